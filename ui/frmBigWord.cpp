#include "ui/frmBigWord.h"

#include "ui/modFormFunctions.h"
#include "ui/modObject.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int LabelLeft = 135;
constexpr int LabelTop = 180;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonTop = 780;
// Room the label leaves beside it in a window widened for it, in twips.
constexpr int LabelMargins = 360;
// What the window manager's frame may take around the window beyond FrameWidth, in pixels:
// the window is kept that much inside the free area of the screen.
constexpr int FrameAllowanceX = 40;
constexpr int FrameAllowanceY = 80;

// The widest single word of the text, in pixels of the type: wrapping never breaks a word.
int widestWord(const QFontMetrics &metrics, const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

frmBigWord::frmBigWord(const QString &prompt, QWidget *parent, bool largeSize)
    : ProgramDialog(parent, Border::Fixed)
{
    setObjectName(QStringLiteral("frmBigWord"));
    setWindowTitle(tr("Wortello"));
    // Every length of the window, and its type, half as large again in the large size.
    const double scale = largeSize ? 1.5 : 1.0;

    lblBigWord = new QLabel(prompt, this);
    lblBigWord->setObjectName(QStringLiteral("lblBigWord"));
    lblBigWord->setTextFormat(Qt::PlainText);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFont(modObject::formFont(8.25 * scale));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The button has the focus when the window opens; its description is read with it, so the
    // word is heard as it is shown.
    btnClose->setAccessibleDescription(tr("The word asked: %1").arg(prompt));

    // The free area of the screen the window opens on, as outer twips the window may take.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const double mostOuterWidth = twipsOf(area.width() - FrameAllowanceX);
    const double mostClientHeight = twipsOf(area.height() - FrameAllowanceY);
    const double margins = LabelMargins * scale;
    const int mostLabelWidth = std::max(1, tw(mostOuterWidth - margins));

    // The largest type, from the usual size down, in which the prompt fits: on one line, or
    // wrapped at the words into the width of the screen.
    bool wrapped = false;
    double points = PromptPoints * scale;
    for (;; points = std::max(LeastPromptPoints, points - 1)) {
        lblBigWord->setFont(modObject::formFont(points));
        lblBigWord->setWordWrap(false);
        lblBigWord->adjustSize();
        wrapped = lblBigWord->width() > mostLabelWidth;
        if (wrapped) {
            lblBigWord->setWordWrap(true);
            lblBigWord->resize(mostLabelWidth, lblBigWord->heightForWidth(mostLabelWidth));
        }
        const double extra = twipsOf(lblBigWord->height() - lblBigWord->fontMetrics().height());
        const bool fits = widestWord(lblBigWord->fontMetrics(), prompt) <= mostLabelWidth
                          && ClientHeight * scale + std::max(0.0, extra) <= mostClientHeight;
        if (fits || points <= LeastPromptPoints)
            break;
    }

    // The rule works on outer widths, of which the frame takes FrameWidth.
    const double labelWidth = twipsOf(lblBigWord->width());
    const double labelHeight = twipsOf(lblBigWord->height());
    // Lines beyond the first push the button and the bottom edge down.
    const double extraHeight =
        wrapped ? std::max(0.0, labelHeight - twipsOf(lblBigWord->fontMetrics().height())) : 0.0;
    const double buttonWidth = ButtonWidth * scale;
    double outerWidth = NormalWidth * scale;
    double labelLeft = LabelLeft * scale;
    double buttonLeft = (outerWidth - FrameWidth - buttonWidth) / 2.0;
    if (labelWidth + margins > 1560 * scale) {
        outerWidth = labelWidth + margins;
        buttonLeft = outerWidth / 2 - buttonWidth / 2.0 - FrameWidth / 2.0;
    } else {
        labelLeft = outerWidth / 2 - labelWidth / 2 - FrameWidth / 2.0;
    }
    modObject::placeTwips(lblBigWord, labelLeft, LabelTop * scale, labelWidth, labelHeight);
    modObject::placeTwips(btnClose, buttonLeft, ButtonTop * scale + extraHeight, buttonWidth,
                          ButtonHeight * scale);
    setFixedTwips(outerWidth - FrameWidth, ClientHeight * scale + extraHeight);
    btnClose->setFocus();
}
