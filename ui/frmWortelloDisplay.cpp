// The display options of the main window: the background photo and the large size.

#include "ui/frmWortello.h"

#include "settings/modLargeSizeReg.h"
#include "ui/frmWortelloControls.h"
#include "ui/modColours.h"
#include "ui/modFormFunctions.h"
#include "ui/modObject.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {
constexpr int GuessShrink = 195; // twips the answer box gives up in large size
}

QList<QWidget *> frmWortello::scaledControls() const
{
    return {txtCorrect,   txtWrong,          txtPercent, lblCorrect, lblWrong,
            lblPercent,   btnStartEnd,       lblCurrent, lblLongest, lblStreak,
            lblRemaining, btnGuess,          guess,      longestStreakDisp,
            streakDisp,   numWordsd,         engDisplay, imgShowBigWord,
            lblTimer};
}

bool frmWortello::isLargeSizeShown() const
{
    return mnuLargeSize->isChecked();
}

bool frmWortello::isPhotoShown() const
{
    return mnuShowPhoto->isChecked();
}

void frmWortello::setPhotoShown(bool shown)
{
    mnuShowPhoto->setChecked(shown);
    QColor text;
    QColor line;
    if (shown) {
        // Chosen anew each time: the display may have changed since the last time. Only the
        // rendering shown is decoded; QPixmap keeps it in its cache for the next time.
        m_panel->setPhoto(QPixmap(modColours::photoForDepth(modColours::colourDepth())));
        text = Qt::white;
        line = QColor(0xC0, 0xFF, 0xFF);
    } else {
        m_panel->setPhoto(QPixmap());
        text = QApplication::palette().color(QPalette::ButtonText);
        line = text;
    }
    for (QLabel *label : std::initializer_list<QLabel *>{lblStreak, lblCurrent, lblLongest,
                                                         numWordsd, engDisplay, lblRemaining,
                                                         lblTimer, lblDue}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
    }
    lineStreak->setColour(line);
}

void frmWortello::doubleSize(QWidget *control)
{
    modObject::scaleObject(control, 3, 2);
}

void frmWortello::halveSize(QWidget *control)
{
    modObject::scaleObject(control, 2, 3);
}

void frmWortello::scaleLine(int a, int b)
{
    // The border width is whole pixels, rounded half to even (1 becomes 2, 2 becomes 1).
    lineStreak->setBorderWidth(int(std::nearbyint(double(lineStreak->borderWidth()) * a / b)));
    const QLineF ends = lineStreak->ends();
    lineStreak->setEnds(QLineF(a * ends.x1() / b, a * ends.y1() / b, a * ends.x2() / b,
                               a * ends.y2() / b));
}

void frmWortello::setClientTwips(double width, double height)
{
    m_clientTwips = QRectF(0, 0, width, height);
    m_panel->setFixedSize(tw(width), tw(height));
    // The window takes its new size now, so that centring sees it.
    if (layout())
        layout()->activate();
}

void frmWortello::enlargeWindow()
{
    setPhotoShown(false);
    m_guessHeightBeforeLarge = modObject::twipsGeometry(guess).height();
    for (QWidget *control : scaledControls())
        doubleSize(control);
    doubleSize(lblDue);
    scaleLine(3, 2);
    // The box gives up height, but never so much that its larger type is cut off.
    modObject::setTwipsHeight(guess,
                              std::max(modObject::twipsGeometry(guess).height() - GuessShrink,
                                       modObject::textBoxMinimumTwips(guess)));
    // The frame and the menu bar keep their size on every desktop; the client area grows by
    // half.
    setClientTwips(m_clientTwips.width() * 3 / 2, m_clientTwips.height() * 3 / 2);
    mnuShowPhoto->setEnabled(false);
    mnuLargeSize->setChecked(true);
    modLargeSizeReg::largeSizeOn();
}

void frmWortello::restoreWindow()
{
    for (QWidget *control : scaledControls())
        halveSize(control);
    halveSize(lblDue);
    scaleLine(2, 3);
    modObject::setTwipsHeight(guess, m_guessHeightBeforeLarge);
    setClientTwips(m_clientTwips.width() * 2 / 3, m_clientTwips.height() * 2 / 3);
    setPhotoShown(true);
    mnuShowPhoto->setEnabled(true);
    mnuLargeSize->setChecked(false);
    modLargeSizeReg::largeSizeOff();
}

void frmWortello::recentreWindow()
{
    hide();
    modFormFunctions::centreForm(this);
    show();
}

void frmWortello::mnuLargeSize_Click()
{
    // The action has already flipped its tick; the size it shows now is the other one.
    const bool wasLarge = !mnuLargeSize->isChecked();
    hide();
    if (wasLarge)
        restoreWindow();
    else
        enlargeWindow();
    recentreWindow();
    // Hiding took the window out of the front and the keyboard away from a question waiting
    // for its answer; shown again, the window manager need not hand either back.
    comeBackToFront();
}
