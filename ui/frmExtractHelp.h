#pragma once

#include "ui/ProgramDialog.h"

class QLabel;
class QPushButton;

// "Help on Extracting Words": how to select the words to extract.
class frmExtractHelp : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmExtractHelp(QWidget *parent = nullptr);

private:
    QLabel *m_lblContent;
    QPushButton *m_btnOK;
};
