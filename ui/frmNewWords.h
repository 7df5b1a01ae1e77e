#pragma once

#include "ui/ProgramDialog.h"

class Prompter;
class QSpinBox;

// How many words never answered before Test Due Words adds in one day. OK keeps the number in
// the settings store; Cancel and the close box leave it as it was.
class frmNewWords : public ProgramDialog
{
    Q_OBJECT
public:
    frmNewWords(Prompter &prompter, QWidget *parent = nullptr);

    void accept() override;

private:
    Prompter &m_prompter;
    QSpinBox *spnNewWords = nullptr;
};
