#pragma once

#include "ui/ProgramDialog.h"

class QLabel;
class QPushButton;

// The current prompt in large type, for a prompt too long or too small to read on the main
// window. The window widens to a long prompt; a short one is centred.
class frmBigWord : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmBigWord(const QString &prompt, QWidget *parent = nullptr);

    // Outer width for a short prompt, and the part of it the frame takes, in twips.
    static constexpr int NormalWidth = 2145;
    static constexpr int FrameWidth = 90;
    static constexpr int ClientHeight = 1320;

private:
    QLabel *lblBigWord;
    QPushButton *btnClose;
};
