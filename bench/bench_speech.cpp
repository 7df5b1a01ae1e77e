// Speech as the learner meets it: the real main window under X, the real speech-dispatcher with
// espeak-ng, its sound sent to libao's null driver; keys are real key presses through the X
// server (XTest), so they take the window system's road to the window.
//  1. F8 during a test, to the first sound (the speaker reports Speaking); each round after the
//     word before has ended.
//  2. Enter on a right answer to the next word painted (the "Correct!" box closed as soon as it
//     shows), three ways, taken in turn: nothing sounding; the word asked still sounding (F8 just
//     before); and with "Speak the right answer after each word" on, the answer starting to sound
//     as the next word comes.
// The daemon runs in a runtime folder of this program alone and is ended with it.
//
//   bench_speech [ROUNDS]      (default 15; DISPLAY names an X server with a window manager)
// prints the median and the least of each, in milliseconds.

#include "core/modFileFunctions.h"
#include "ui/Speaker.h"
#include "ui/frmWortello.h"
#include "ui/frmWortelloControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

void pressKey(Display *display, KeySym key)
{
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void report(const char *what, QList<double> ms)
{
    if (ms.isEmpty()) {
        std::printf("%-58s no rounds\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const qsizetype n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf("%-58s N=%lld median %7.2f ms  min %7.2f ms\n", what, static_cast<long long>(n),
                median, ms.first());
}

// Closes the "Correct!" box as soon as it shows, and stops the clock when the prompt has been
// painted with a new word.
class Watch : public QObject
{
public:
    QElapsedTimer clock;
    QString awaitedPrompt;
    double paintedAt = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmCorrect")) {
            auto *box = static_cast<QDialog *>(watched);
            QTimer::singleShot(0, box, &QDialog::accept);
        } else if (event->type() == QEvent::Paint && !awaitedPrompt.isEmpty()
                   && watched->objectName() == QLatin1String("engDisplay")) {
            if (static_cast<PromptLabel *>(watched)->prompt() == awaitedPrompt && paintedAt < 0)
                paintedAt = double(clock.nsecsElapsed()) / 1e6;
        }
        return QObject::eventFilter(watched, event);
    }
};

pid_t daemonPid(const QString &pidFile)
{
    QFile file(pidFile);
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toLongLong()) : 0;
}

void endDaemon(const QString &pidFile)
{
    const pid_t pid = daemonPid(pidFile);
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    waitFor([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid || ::kill(pid, 0) != 0; }, 5000);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    // Everything the program and the daemon keep goes to a folder of this run.
    QTemporaryDir home;
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qunsetenv("SPEECHD_ADDRESS");
    writeFile(home.path() + QStringLiteral("/config/speech-dispatcher/speechd.conf"),
              "AudioOutputMethod \"libao\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n");
    writeFile(home.path() + QStringLiteral("/.libao"), "default_driver=null\n");
    const QString pidFile = runtime + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid");

    QApplication app(argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    WordList pairs;
    for (int i = 1; i <= rounds * 3 + 5; ++i)
        pairs.append({QStringLiteral("das Wort %1").arg(i), QStringLiteral("the word %1").arg(i)});
    const QString list = home.path() + QStringLiteral("/woerter.lst");
    if (!modFileFunctions::writeWordList(list, pairs).ok()) {
        std::fprintf(stderr, "cannot write the list\n");
        return 2;
    }

    int status = 0;
    {
        frmWortelloOptions options;
        options.registerFileType = false;
        options.speechEngine = QStringLiteral("speechd");
        frmWortello window(defaultPrompter(), clockSeededUniformSource(), nullptr, options);
        Speaker &speaker = window.speaker();
        QTextToSpeech::State state = QTextToSpeech::Ready;
        double speakingAt = -1;
        QElapsedTimer keyClock;
        QObject::connect(&speaker, &Speaker::stateChanged, [&](QTextToSpeech::State now) {
            state = now;
            if (now == QTextToSpeech::Speaking && speakingAt < 0)
                speakingAt = double(keyClock.nsecsElapsed()) / 1e6;
        });
        Watch watch;
        app.installEventFilter(&watch);

        // The window's own thread keeps going while the engine starts: the longest gap between
        // ticks of a 5 ms timer from the first show to the engine's answer.
        QElapsedTimer startUp;
        QElapsedTimer sinceTick;
        double longestGap = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        startUp.start();
        sinceTick.start();
        ticker.start();
        window.show();
        if (!waitFor([&] { return speaker.checked(); }, 30000) || !speaker.available(true)
            || !speaker.available(false)) {
            std::fprintf(stderr, "speech does not work here: %s\n",
                         qPrintable(speaker.whyNot(false) + u' ' + speaker.whyNot(true)));
            endDaemon(pidFile);
            return 1;
        }
        ticker.stop();
        std::printf("%-58s %7.2f ms\n", "show to the engine's answer (once, in its own thread)",
                    double(startUp.elapsed()));
        std::printf("%-58s %7.2f ms\n", "longest the window's thread was held meanwhile",
                    longestGap);

        window.setListFileName(list);
        window.doOpen();
        window.state().ModeIsPractice = true;
        window.state().doRandom = false;
        window.state().askEnglish = true;
        window.findChild<QAction *>(QStringLiteral("mnuStart"))->trigger();
        window.activateWindow();
        auto *guess = window.findChild<QLineEdit *>(QStringLiteral("guess"));
        auto *speakAnswer = window.findChild<QAction *>(QStringLiteral("mnuSpeakAnswer"));
        if (!waitFor([&] { return window.isActiveWindow() && guess->hasFocus(); }, 5000)) {
            std::fprintf(stderr, "the window did not get the keyboard\n");
            status = 1;
        }
        auto idle = [&] { return waitFor([&] { return state == QTextToSpeech::Ready; }, 10000); };

        QList<double> keyToSound;
        for (int i = 0; i < rounds && status == 0; ++i) {
            idle();
            speakingAt = -1;
            keyClock.start();
            pressKey(display, XK_F8);
            if (!waitFor([&] { return speakingAt >= 0; }, 10000)) {
                std::fprintf(stderr, "no sound after F8\n");
                status = 1;
                break;
            }
            keyToSound.append(speakingAt);
        }

        enum Way { Silent, WordSounding, AnswerSpoken };
        QList<double> enterToWord[3];
        // The words come in file order, each answered right once.
        int asked = 0;
        for (int i = 0; i < rounds * 3 && status == 0; ++i, ++asked) {
            const Way way = Way(i % 3);
            idle();
            speakAnswer->setChecked(way == AnswerSpoken);
            if (way == WordSounding) {
                speakingAt = -1;
                keyClock.start();
                pressKey(display, XK_F8);
                waitFor([&] { return speakingAt >= 0; }, 10000);
            }
            guess->setText(window.state().ger);
            watch.awaitedPrompt = pairs.value(asked + 1).english;
            watch.paintedAt = -1;
            watch.clock.start();
            pressKey(display, XK_Return);
            if (!waitFor([&] { return watch.paintedAt >= 0; }, 10000)) {
                std::fprintf(stderr, "the next word did not show\n");
                status = 1;
                break;
            }
            enterToWord[way].append(watch.paintedAt);
        }
        speakAnswer->setChecked(false);

        report("F8 to the first sound", keyToSound);
        report("Enter to the next word, nothing sounding", enterToWord[Silent]);
        report("Enter to the next word, the word asked sounding", enterToWord[WordSounding]);
        report("Enter to the next word, the answer spoken after it", enterToWord[AnswerSpoken]);
        app.removeEventFilter(&watch);
        window.close();
    }
    XCloseDisplay(display);
    endDaemon(pidFile);
    return status;
}
