#pragma once

#include "ui/ProgramDialog.h"

class QLabel;
class QPushButton;

// The current prompt in large type, for a prompt too long or too small to read on the main
// window. The window widens to a long prompt; a short one is centred. It never grows past the
// screen: a prompt too long for one line there is wrapped, and the type is made smaller only
// when a single word, or the wrapped lines, still do not fit. In the large display size the
// window, its type and its button are half as large again.
class frmBigWord : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmBigWord(const QString &prompt, QWidget *parent = nullptr, bool largeSize = false);

    // Outer width for a short prompt, and the part of it the frame takes, in twips.
    static constexpr int NormalWidth = 2145;
    static constexpr int FrameWidth = 90;
    static constexpr int ClientHeight = 1320;
    // The type of the prompt at normal size, and the least it is made to fit the screen.
    static constexpr double PromptPoints = 18;
    static constexpr double LeastPromptPoints = 6;

private:
    QLabel *lblBigWord;
    QPushButton *btnClose;
};
