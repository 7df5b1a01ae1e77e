#include "ui/modFormFunctions.h"

#include "core/modFileFunctions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <iterator>

QString modFormFunctions::captionFromFile(const QString &prefix, const QString &path)
{
    QString name = modFileFunctions::fileNameOf(path);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    // The quotation marks are the language's own.
    return prefix
        + QCoreApplication::translate("modFormFunctions", "'%1'", "a file's name in a window title")
              .arg(name);
}

void modFormFunctions::setCaptionFromFile(QWidget *window, const QString &prefix,
                                          const QString &path)
{
    // A title's "[*]" is the mark of unsaved changes, and only a doubled one is shown as it is:
    // a file named "neu[*].lst" must not lose part of its name.
    QString caption = modFormFunctions::captionFromFile(prefix, path);
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(caption);
}

namespace {

// The frame round a window: the window manager's once it has framed the window; before that
// a guess from the owner's (a dialog gets the same title bar as the window it belongs to), or
// none.
// While a window manager takes a window in, the frame Qt reports can be nonsense for a moment
// (negative, or as large as the window).
bool isPlausibleFrame(const QMargins &frame, const QSize &inner)
{
    const int most = std::max(64, std::min(inner.width(), inner.height()) / 2);
    for (const int side : {frame.left(), frame.top(), frame.right(), frame.bottom()}) {
        if (side < 0 || side > most)
            return false;
    }
    return !frame.isNull();
}

QMargins frameOf(const QWidget *window, const QWidget *owner)
{
    if (const QWindow *handle = window->windowHandle(); handle && handle->isVisible()) {
        const QMargins frame = handle->frameMargins();
        if (isPlausibleFrame(frame, window->size()))
            return frame;
    }
    if (const QWindow *ownerHandle = owner ? owner->windowHandle() : nullptr) {
        const QMargins frame = ownerHandle->frameMargins();
        if (isPlausibleFrame(frame, owner->size()))
            return frame;
    }
    return {};
}

QRect outerGeometry(const QWidget *window, const QWidget *owner)
{
    return window->geometry().marginsAdded(frameOf(window, owner));
}

// Puts the frame's top-left corner at the point. The inner area is placed, not the frame:
// where the frame goes then is the window manager's plain rule, known or not yet known.
void moveFrameTo(QWidget *window, const QWidget *owner, const QPoint &frameTopLeft)
{
    const QMargins frame = frameOf(window, owner);
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

QRect ownerGeometry(const QWidget *owner)
{
    if (const QWindow *handle = owner->windowHandle(); handle && handle->isVisible())
        return handle->frameGeometry();
    return owner->frameGeometry();
}

// The frame's top-left corner that centres it on the owner (or the primary screen), kept
// whole on the owner's screen where it fits.
QPoint centredTopLeft(const QWidget *window, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize outer = outerGeometry(window, owner).size();
    qint64 left = 0;
    qint64 top = 0;
    if (owner) {
        const QRect frame = ownerGeometry(owner);
        // 64-bit arithmetic: screens of any size.
        left = frame.x() + (qint64(frame.width()) - outer.width()) / 2;
        top = frame.y() + (qint64(frame.height()) - outer.height()) / 2;
        if (screen) {
            const QRect area = screen->availableGeometry();
            left = std::max<qint64>(area.x(), std::min<qint64>(left, area.x() + qint64(area.width())
                                                                          - outer.width()));
            top = std::max<qint64>(area.y(), std::min<qint64>(top, area.y() + qint64(area.height())
                                                                       - outer.height()));
        }
    } else {
        const QRect area = screen ? screen->geometry() : QRect();
        left = area.x() + qint64(area.width()) / 2 - outer.width() / 2;
        top = area.y() + qint64(area.height()) / 2 - outer.height() / 2;
    }
    return QPoint(int(left), int(top));
}

// Keeps a window centred while the window manager frames it. Qt places a window before the
// window manager has put a frame round it, so the first placement can only guess the frame's
// size; and a window manager may move a new window once more as it maps it. For a short while
// after the window is shown, every move, resize and a few timed checks put it back in the
// middle. After that the window is the learner's to move.
class CentreKeeper : public QObject
{
public:
    static constexpr int SettleMs = 1000;
    static constexpr int MaxMoves = 8;

    CentreKeeper(QWidget *window, const QWidget *owner)
        : QObject(window), m_window(window), m_owner(owner)
    {
        setObjectName(QStringLiteral("centreKeeper"));
        window->installEventFilter(this);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    }

    // Centres the window now and keeps it centred for a while from its next showing (or from
    // now, when it is already shown).
    void arm(const QWidget *owner)
    {
        m_owner = owner;
        m_moves = 0;
        moveFrameTo(m_window, m_owner, centredTopLeft(m_window, m_owner));
        if (m_window->isVisible())
            startSettling();
        else
            m_waitingForShow = true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
                if (m_waitingForShow) {
                    m_waitingForShow = false;
                    startSettling();
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (m_isSettling && !m_settling.hasExpired())
                    QTimer::singleShot(0, this, [this] { check(); });
                break;
            case QEvent::Hide:
                m_isSettling = false;
                m_timer.stop();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void startSettling()
    {
        m_settling = QDeadlineTimer(SettleMs);
        m_isSettling = true;
        m_step = 0;
        m_confirmed = 0;
        m_last = {};
        check();
    }

    void check()
    {
        if (!m_isSettling || m_settling.hasExpired() || !m_window->isVisible()) {
            m_isSettling = false;
            return;
        }
        // Only a state seen twice running is acted on: a window being framed passes through
        // states that last a moment.
        const Reading reading{m_window->geometry(), frameOf(m_window, m_owner),
                              m_owner ? ownerGeometry(m_owner) : QRect()};
        const bool steady = reading == m_last;
        m_last = reading;
        if (steady) {
            const QPoint wanted = centredTopLeft(m_window, m_owner);
            const QPoint now = outerGeometry(m_window, m_owner).topLeft();
            if ((wanted - now).manhattanLength() > 1) {
                m_confirmed = 0;
                if (m_moves++ < MaxMoves)
                    moveFrameTo(m_window, m_owner, wanted);
            } else if (isFramed(m_window) && ++m_confirmed >= 3) {
                // Framed, and found in the middle three times running: the window manager is
                // done with it.
                m_isSettling = false;
                m_timer.stop();
                return;
            }
        } else {
            m_confirmed = 0;
        }
        // Checks at growing intervals catch a frame that arrives without a move.
        static constexpr int Steps[] = {20, 20, 50, 100, 150, 200, 300};
        m_timer.start(Steps[std::min<int>(m_step++, int(std::size(Steps)) - 1)]);
    }

    static bool isFramed(const QWidget *window)
    {
        const QWindow *handle = window->windowHandle();
        return handle && isPlausibleFrame(handle->frameMargins(), window->size());
    }

    struct Reading
    {
        QRect inner;
        QMargins frame;
        QRect owner;
        bool operator==(const Reading &) const = default;
    };

    QWidget *m_window;
    QPointer<const QWidget> m_owner;
    QTimer m_timer;
    QDeadlineTimer m_settling;
    bool m_isSettling = false;
    bool m_waitingForShow = false;
    int m_step = 0;
    int m_moves = 0;
    int m_confirmed = 0;
    Reading m_last;
};

void keepCentred(QWidget *window, const QWidget *owner)
{
    // One keeper for each window, found again by its name.
    auto *keeper = static_cast<CentreKeeper *>(
        window->findChild<QObject *>(QStringLiteral("centreKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new CentreKeeper(window, owner);
    keeper->arm(owner);
}

} // namespace

void modFormFunctions::centreForm(QWidget *window)
{
    keepCentred(window, nullptr);
}

void modFormFunctions::centreOnOwner(QWidget *dialog, const QWidget *owner)
{
    keepCentred(dialog, owner ? owner->window() : nullptr);
}

QString modFormFunctions::literalToolTip(const QString &text)
{
    // As rich text, so that the escaped entry is shown literally and long entries wrap.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

namespace {

const char HiddenProperty[] = "hiddenFromScreenReaders";
const char RoleProperty[] = "screenReaderRole";

// What a screen reader finds of a hidden control: an object that is not on the screen and says
// nothing, so it is passed over when a window is read.
class HiddenControl : public QAccessibleWidget
{
public:
    explicit HiddenControl(QWidget *control) : QAccessibleWidget(control, QAccessible::StaticText)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *programControls(const QString &, QObject *object)
{
    auto *control = qobject_cast<QWidget *>(object);
    if (!control)
        return nullptr;
    if (control->property(HiddenProperty).toBool())
        return new HiddenControl(control);
    if (const QVariant role = control->property(RoleProperty); role.isValid())
        return new QAccessibleWidget(control, QAccessible::Role(role.toInt()));
    return nullptr;
}

// Makes the next interface Qt hands out for the control come from programControls.
void renewInterface(QWidget *control)
{
    static const bool installed = [] {
        QAccessible::installFactory(programControls);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made before now (when the control was built while a screen reader listened)
    // stays in Qt's cache; it goes, so that the next one asked for is the new kind.
    if (QAccessibleInterface *earlier = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}

} // namespace

void modFormFunctions::hideFromScreenReaders(QWidget *control)
{
    control->setProperty(HiddenProperty, true);
    renewInterface(control);
}

void modFormFunctions::setScreenReaderRole(QWidget *control, QAccessible::Role role)
{
    control->setProperty(RoleProperty, int(role));
    renewInterface(control);
}

void modFormFunctions::selectableByMouse(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
}
