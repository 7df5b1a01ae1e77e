#pragma once

#include "ui/ProgramDialog.h"

// "Program Updates": where to ask for new versions.
class frmUpdates : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmUpdates(QWidget *parent = nullptr);
};
