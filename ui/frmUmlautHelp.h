#pragma once

#include "ui/ProgramDialog.h"

// "Special Characters": how to type the umlauts and ß.
class frmUmlautHelp : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmUmlautHelp(QWidget *parent = nullptr);
};
