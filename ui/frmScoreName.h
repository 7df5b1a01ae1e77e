#pragma once

#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "High Score!": asks the learner's name for a new entry of the high-score table.
class frmScoreName : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmScoreName(Prompter &prompter = defaultPrompter(), QWidget *parent = nullptr);

    // The name exactly as typed (spaces included) once the window has closed.
    QString name() const;

    // The window only closes with a name, whether by OK, Enter, Esc or the close box.
    void accept() override;
    void reject() override;

private:
    bool keyDown(QKeyEvent *event);

    Prompter &m_prompter;
    QLabel *m_lblCaption;
    QLineEdit *m_txtName;
    QPushButton *m_btnOK;
};
