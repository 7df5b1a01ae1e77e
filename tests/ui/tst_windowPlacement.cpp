// Where the dialogs open, checked under a real X server and window manager: the offscreen
// platform has no frames and places everything at once, so it cannot show what goes wrong when
// a window manager frames a window after Qt has placed it. The test starts its own Xvfb and
// openbox and skips when either is missing.

#include "mainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A private X display with a window manager, for the life of the test program.
class VirtualDesktop
{
public:
    ~VirtualDesktop()
    {
        stop(m_wm);
        stop(m_server);
    }

    // Empty when the desktop runs; otherwise why it does not.
    QString start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            return QStringLiteral("needs Xvfb and openbox");

        // Xvfb picks a free display itself and writes its number once it accepts clients.
        int ready[2];
        if (pipe(ready) != 0)
            return QStringLiteral("no pipe");
        const QByteArray fd = QByteArray::number(ready[1]);
        m_server = spawn({xvfb.toLocal8Bit(), "-displayfd", fd, "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp"},
                         ready[0]);
        close(ready[1]);
        const QByteArray number = readLine(ready[0], 10000);
        close(ready[0]);
        if (number.isEmpty())
            return QStringLiteral("Xvfb did not start");
        m_display = ":" + number;
        qputenv("DISPLAY", m_display);

        // openbox runs the start-up command once it manages the screen.
        const QString marker = m_dir.filePath(QStringLiteral("openbox-ready"));
        m_wm = spawn({openbox.toLocal8Bit(), "--sm-disable", "--startup",
                      "touch " + marker.toLocal8Bit()},
                     -1);
        for (int waited = 0; !QFile::exists(marker); waited += 20) {
            if (waited > 10000)
                return QStringLiteral("openbox did not start");
            usleep(20 * 1000);
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }

private:
    static pid_t spawn(const QList<QByteArray> &args, int closeInChild)
    {
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        if (closeInChild >= 0)
            close(closeInChild);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        QList<char *> argv;
        for (const QByteArray &arg : args)
            argv.append(const_cast<char *>(arg.constData()));
        argv.append(nullptr);
        execv(argv.at(0), argv.data());
        _exit(127);
    }

    static QByteArray readLine(int fd, int timeoutMs)
    {
        QByteArray line;
        pollfd wait{fd, POLLIN, 0};
        while (!line.endsWith('\n') && poll(&wait, 1, timeoutMs) > 0) {
            char c;
            if (read(fd, &c, 1) != 1)
                break;
            line.append(c);
        }
        return line.trimmed();
    }

    static void stop(pid_t pid)
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    QTemporaryDir m_dir;
    pid_t m_server = -1;
    pid_t m_wm = -1;
    QByteArray m_display;
};

QString g_desktopProblem;

constexpr int Openings = 10;
constexpr int Tolerance = 3; // pixels

// How far the centre of the window's frame lies from the centre of its owner's frame, once the
// window manager has framed it and it has come to rest. Null when it is centred.
QString misplacement(QWidget *window)
{
    const QWindow *owner = window->parentWidget()->window()->windowHandle();
    const QWindow *handle = window->windowHandle();
    // Centred on the owner, but kept whole on the screen.
    const auto expected = [&] {
        QRect frame = handle->frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        const QRect area = handle->screen()->availableGeometry();
        frame.moveLeft(qBound(area.left(), frame.left(), area.right() + 1 - frame.width()));
        frame.moveTop(qBound(area.top(), frame.top(), area.bottom() + 1 - frame.height()));
        return frame.topLeft();
    };
    const auto offset = [&] { return handle->frameGeometry().topLeft() - expected(); };
    const auto centred = [&] {
        const QPoint off = offset();
        return !handle->frameMargins().isNull() && qAbs(off.x()) <= Tolerance
               && qAbs(off.y()) <= Tolerance;
    };
    // A window found centred must also stay so. A loaded machine can take seconds to frame a
    // window, so the wait is generous; a centred window ends it at once.
    if (QTest::qWaitFor(centred, 5000)) {
        QTest::qWait(150);
        if (centred())
            return {};
    }
    const QPoint off = offset();
    return QStringLiteral("%1 off by (%2, %3): frame %4,%5 %6x%7, owner %8,%9 %10x%11")
        .arg(window->objectName())
        .arg(off.x())
        .arg(off.y())
        .arg(handle->frameGeometry().x())
        .arg(handle->frameGeometry().y())
        .arg(handle->frameGeometry().width())
        .arg(handle->frameGeometry().height())
        .arg(owner->frameGeometry().x())
        .arg(owner->frameGeometry().y())
        .arg(owner->frameGeometry().width())
        .arg(owner->frameGeometry().height());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { clearSettings(); }

    void dialogsOpenCentredOnTheMainWindow_data();
    void dialogsOpenCentredOnTheMainWindow();
};

void TestWindowPlacement::initTestCase()
{
    if (!g_desktopProblem.isEmpty())
        QSKIP(qPrintable(g_desktopProblem));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestWindowPlacement::dialogsOpenCentredOnTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opening");

    QTest::newRow("Wrong") << "frmWrong" << "wrong answer";
    QTest::newRow("Correct!") << "frmCorrect" << "right answer";
    QTest::newRow("Word Finder") << "frmWordFinder" << "mnuOpenWordFinder";
    QTest::newRow("Find Article") << "frmFindArticle" << "mnuArticle";
    QTest::newRow("List editor") << "frmListEditor" << "mnuListEdit";
    QTest::newRow("Configure Test") << "frmTestMode" << "mnuSelectMode";
}

void TestWindowPlacement::dialogsOpenCentredOnTheMainWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, opening);

    QStringList faults;
    for (int opened = 0; opened < Openings; ++opened) {
        MainWindowFixture f;
        const QString path = f.writeList(QStringLiteral("tiere.lst"), threePairs());
        frmWortello &main = f.openList(path);
        // Once the window manager has framed the main window and it has come to rest in the
        // middle of the screen, move it as a learner might.
        QVERIFY(QTest::qWaitFor([&] { return !main.windowHandle()->frameMargins().isNull(); }));
        QTest::qWait(500);
        // Owners in different places, the screen's edges included.
        const QRect screen = main.screen()->availableGeometry();
        const QPoint places[] = {screen.center() - main.rect().center(), {0, 0},
                                 {screen.width() / 2, screen.height() / 3}, {37, 250}};
        main.move(places[opened % 4]);
        QTest::qWait(50);

        ModalHelper modal;
        const auto check = [&faults, window](QWidget *dialog) {
            const QString fault = misplacement(dialog);
            if (!fault.isEmpty())
                faults.append(fault);
            rejectModal(dialog);
        };
        if (opening == QLatin1String("wrong answer") || opening == QLatin1String("right answer")) {
            f.action("mnuStart")->trigger();
            modal.expect(window, check);
            f.answer(opening == QLatin1String("right answer") ? main.state().ger
                                                              : QStringLiteral("falsch"));
        } else {
            modal.expect(window, check);
            f.action(qPrintable(opening))->trigger();
        }
        QVERIFY2(modal.wasHandled(window), qPrintable(window + " did not open"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    VirtualDesktop desktop;
    g_desktopProblem = desktop.start();
    QApplication app(argc, argv);
    TestWindowPlacement test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowPlacement.moc"
