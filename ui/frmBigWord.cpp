/*
 * Shows one prompt in large type above a Close button, in a constructor that measures the label
 * first, derives the window width and both left edges from it, and then fixes the size.
 */
#include "ui/frmBigWord.h"

#include "ui/modFormFunctions.h"
#include "ui/modObject.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int LabelLeft = 135;
constexpr int LabelTop = 180;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonTop = 780;
}

frmBigWord::frmBigWord(const QString &prompt, QWidget *parent) : ProgramDialog(parent, Border::Fixed)
{
    setObjectName(QStringLiteral("frmBigWord"));
    setWindowTitle(tr("Wortello"));

    lblBigWord = new QLabel(prompt, this);
    lblBigWord->setObjectName(QStringLiteral("lblBigWord"));
    lblBigWord->setTextFormat(Qt::PlainText);
    lblBigWord->setFont(modObject::formFont(18));
    // The label takes its final size here, after the font is set, because the layout below reads
    // its width and height.
    lblBigWord->adjustSize();

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFont(modObject::formFont());
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The rule works on outer widths, of which the frame takes FrameWidth.
    const double labelWidth = twipsOf(lblBigWord->width());
    const double labelHeight = twipsOf(lblBigWord->height());
    double outerWidth = NormalWidth;
    double labelLeft = LabelLeft;
    double buttonLeft = (NormalWidth - FrameWidth - ButtonWidth) / 2.0;
    // 360 is the 135 margin on both sides plus the frame's 90. A label 2000 wide gives an outer
    // width of 2360 and a client width of 2270; one of 600 keeps 2145 and starts at 727.5.
    if (labelWidth + 360 > 1560) {
        outerWidth = labelWidth + 360;
        buttonLeft = outerWidth / 2 - ButtonWidth / 2.0 - FrameWidth / 2.0;
    } else {
        labelLeft = outerWidth / 2 - labelWidth / 2 - FrameWidth / 2.0;
    }
    modObject::placeTwips(lblBigWord, labelLeft, LabelTop, labelWidth, labelHeight);
    modObject::placeTwips(btnClose, buttonLeft, ButtonTop, ButtonWidth, ButtonHeight);
    setFixedTwips(outerWidth - FrameWidth, ClientHeight);
    btnClose->setFocus();
}
