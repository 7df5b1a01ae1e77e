#pragma once

#include "ui/ProgramDialog.h"

class QLabel;
class QPushButton;

// The "Correct!" box after a right answer; its button has the focus, so Enter or Space closes it.
class frmCorrect : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmCorrect(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_label;
    QPushButton *m_ok;
};
