// The real engine: speech-dispatcher with espeak-ng says a German word. Its sound goes to libao's
// null driver, and the daemon runs in a runtime folder of this test alone, ended with the test.

#include "TestMain.h"

#include "ui/Speaker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>

namespace {

// The speech-dispatcher this test started, found by the pid file in its runtime folder, ends
// with the test whatever happens.
struct DaemonOfThisTest
{
    QString pidFile;

    pid_t pid() const
    {
        QFile file(pidFile);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return pid_t(file.readAll().trimmed().toLongLong());
    }

    static bool gone(pid_t pid)
    {
        // A child of ours that has ended is reaped here; one of anyone else is seen gone.
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        return ::kill(pid, 0) != 0;
    }

    bool end() const
    {
        const pid_t daemon = pid();
        if (daemon <= 0 || gone(daemon))
            return true;
        ::kill(daemon, SIGTERM);
        if (QTest::qWaitFor([daemon] { return gone(daemon); }, 5000))
            return true;
        ::kill(daemon, SIGKILL);
        return QTest::qWaitFor([daemon] { return gone(daemon); }, 2000);
    }

    ~DaemonOfThisTest() { end(); }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_speechEngine : public QObject
{
    Q_OBJECT

private slots:
    void aGermanWordIsSpoken();
};

void tst_speechEngine::aGermanWordIsSpoken()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qunsetenv("SPEECHD_ADDRESS");
    // The test's own settings folder and home (TestMain): speech-dispatcher reads its settings
    // from there and libao its driver.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QVERIFY(writeFile(config + QStringLiteral("/speech-dispatcher/speechd.conf"),
                      "AudioOutputMethod \"libao\"\n"
                      "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                      "DefaultModule espeak-ng\n"));
    QVERIFY(writeFile(QDir::homePath() + QStringLiteral("/.libao"), "default_driver=null\n"));
    DaemonOfThisTest daemon{runtime.path() + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid")};

    {
        Speaker speaker(QStringLiteral("speechd"));
        QSignalSpy states(&speaker, &Speaker::stateChanged);
        speaker.start();
        QTRY_VERIFY_WITH_TIMEOUT(speaker.checked(), 20000);
        const QString why = speaker.whyNot(true);
        // A machine whose speech-dispatcher cannot start says so; a missing German voice with an
        // engine that runs is a fault.
        if (!why.isEmpty() && !why.startsWith(QStringLiteral("No German voice")))
            QSKIP(qPrintable(QStringLiteral("The speech engine cannot start here: ") + why));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(speaker.locale(true).language(), QLocale::German);
        QCOMPARE(speaker.locale(false).language(), QLocale::English);

        speaker.speak(QStringLiteral("der Hund"), true);
        auto seen = [&states](QTextToSpeech::State state) {
            for (const QList<QVariant> &signal : std::as_const(states)) {
                if (signal.first().value<QTextToSpeech::State>() == state)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(seen(QTextToSpeech::Speaking), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(states.last().first().value<QTextToSpeech::State>(),
                                  QTextToSpeech::Ready, 10000);
    }
    QVERIFY(daemon.pid() > 0);
    QVERIFY(daemon.end());
}

WORTELLO_TEST_MAIN(tst_speechEngine)
#include "tst_speechEngine.moc"
