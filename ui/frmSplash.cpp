/*
 * Builds a frameless start window: one frame covers it and carries the logo and the texts. The
 * timer, a key and a click on the frame all lead to closeSplash(), and done() stops the timer
 * however the dialog ends. Mouse presses reach the window through eventFilter(), which tells
 * background from content by the watched object. The timer starts in the constructor, so its time
 * runs from creation and not from the first showing.
 */
#include "ui/frmSplash.h"

#include "ui/AppResources.h"
#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"
#include "ui/modObject.h"
#include "version.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

// The families are tried in order; the style hint steers Qt to another serif font where none of
// them is installed.
QFont serif(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Nimbus Roman"), QStringLiteral("Times")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// Chosen when the program is compiled; a platform that is neither Windows nor macOS reads "for
// Linux".
QString platformText()
{
#if defined(Q_OS_WIN)
    return frmSplash::tr("for Windows");
#elif defined(Q_OS_MACOS)
    return frmSplash::tr("for macOS");
#else
    return frmSplash::tr("for Linux");
#endif
}

} // namespace

QString frmSplash::versionText(int major, int minor, int revision)
{
    return tr("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}

frmSplash::frmSplash(QWidget *parent) : QDialog(parent)
{
    initAppResources();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(tr("Wortello"));
    // No title bar and no buttons; a splash window stays out of the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowIcon(wortelloIcon());
    setFixedSize(tw(ClientWidth), tw(ClientHeight));
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    // Needs setFixedSize() above: rect() must already have the final size to cover the window.
    Frame1->setGeometry(rect());
    Frame1->installEventFilter(this);

    auto label = [this](const char *name, const QString &text, const QFont &font,
                        Qt::Alignment align, int left, int top, int width, int height) {
        auto *l = new QLabel(text, Frame1);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->setAlignment(align | Qt::AlignVCenter);
        modObject::placeTwips(l, left, top, width, height);
        l->installEventFilter(this);
        return l;
    };

    auto *imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(wortelloIcon().pixmap(128, 128));
    modObject::placeTwips(imgLogo, 300, 900, 1920, 1920);
    imgLogo->installEventFilter(this);

    label("lblCompanyProduct", tr("Kestrelworks"), serif(18, true), Qt::AlignLeft,
          2520, 480, 3120, 435);
    label("lblProductName", tr("Wortello"), serif(32.25, true), Qt::AlignLeft, 2520,
          1020, 3120, 810);
    label("lblPlatform", platformText(), serif(14.25, true), Qt::AlignRight, 2520, 1890, 3120, 375);
    label("lblVersion",
          versionText(wortello::VersionMajor, wortello::VersionMinor, wortello::VersionRevision),
          serif(12, true), Qt::AlignRight, 2520, 2310, 3120, 330);
    label("lblCopyright", tr("Copyright \u00A9 Kestrelworks. Licensed under the GNU GPL 3 or later."),
          serif(9, false), Qt::AlignRight, 600, 3360, 5040, 270);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(Interval);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::closeSplash);
    Timer1->start();
    TextFit::watch(this);
}

void frmSplash::closeSplash()
{
    Timer1->stop();
    accept();
}

// accept() and reject() both end here. A timer left running would later call accept() on a closed
// window and overwrite its result.
void frmSplash::done(int result)
{
    Timer1->stop();
    QDialog::done(result);
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // The key is not passed on to QDialog, where Esc would reject; here it accepts like the
    // others.
    event->accept();
    closeSplash();
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The background closes the window; the pictures and texts on it do not.
        if (watched == Frame1)
            closeSplash();
        // Swallowed for the labels too: a press they ignore would travel up to Frame1 and close
        // the window.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    modFormFunctions::centreForm(this);
    // Key presses go to the focused widget of the active window, so keyPressEvent() needs both
    // calls.
    activateWindow();
    setFocus();
}
