#include "TestFiles.h"
#include "TestMain.h"

#include "FifoRescue.h"
#include "SmallDisk.h"

#include "core/HighScoreTable.h"
#include "core/TestState.h"
#include "settings/SettingsScoreStore.h"
#include "settings/SettingsText.h"
#include "settings/modLargeSizeReg.h"
#include "settings/modLoadTestModes.h"
#include "settings/modRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString App = QString::fromLatin1(AppKeyPath);

// Set in the environment of a copy of this program that finishes a test at the same time as
// the parent: the shared settings folder, and the folder where the two meet.
const char *const RaceConfigVariable = "WORTELLO_TEST_RACE_CONFIG_HOME";
const char *const RaceMeetingVariable = "WORTELLO_TEST_RACE_MEETING";

QString stored(const QString &valueName, const QString &defaultValue = QStringLiteral("<default>"))
{
    return modRegistry::getSetting(RegistryRoot::LocalMachine, App, valueName, defaultValue);
}

// A store as the program leaves it after some use: eight high scores and every option.
const QByteArray UsedStore = "[General]\n"
                             "LargeSize=No\n"
                             "ModeIsPractice=True\n"
                             "askEnglish=True\n"
                             "checkGrammar=True\n"
                             "doRandom=True\n"
                             "s1=\"Anna,800/900\"\n"
                             "s2=\"Ben,700/900\"\n"
                             "s3=\"Cleo,600/900\"\n"
                             "s4=\"Dora,500/900\"\n"
                             "s5=\"Emil,400/900\"\n"
                             "s6=\"Fritz,300/900\"\n"
                             "s7=\"Gerd,200/900\"\n"
                             "s8=\"Hanna,100/900\"\n";

// The options and scores of UsedStore, as every reader sees them.
void checkUsedStoreReadsBack()
{
    TestState state;
    modLoadTestModes::loadTestModes(state);
    QVERIFY(state.ModeIsPractice && state.doRandom && state.askEnglish && state.checkGrammar);
    QVERIFY(!modLargeSizeReg::isLargeSize());
    SettingsScoreStore scores;
    HighScoreTable table;
    table.loadScores(scores);
    QCOMPARE(table.entryCount(), 8);
    QCOMPARE(table.entries().first(), (HighScoreEntry{QStringLiteral("Anna"), QStringLiteral("800/900")}));
    QCOMPARE(table.entries().last(), (HighScoreEntry{QStringLiteral("Hanna"), QStringLiteral("100/900")}));
}

class NamedAsker : public NameAsker
{
public:
    explicit NamedAsker(std::function<QString()> ask) : m_ask(std::move(ask)) {}
    QString askName() override { return m_ask(); }

private:
    std::function<QString()> m_ask;
};

// The two copies meet here: each says it has its name and waits for the other, so both have
// read the table before either saves.
bool meet(const QString &meeting, const QString &me, const QString &other)
{
    if (!TestFiles::write(meeting + u'/' + me, "ready"))
        return false;
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(meeting + u'/' + other)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// One finished test as the results window runs it: the table read when the window opens,
// the name asked, the entry placed and saved. Returns the rank shown in bold.
int finishTest(const QString &name, int finalScore, const QString &meeting, const QString &me,
               const QString &other)
{
    SettingsScoreStore store;
    HighScoreTable table;
    table.loadScores(store);
    NamedAsker asker([&] {
        if (!meet(meeting, me, other))
            qFatal("the other copy did not come");
        return name;
    });
    table.recordResult(finalScore, 24, 20, 24, asker, store);
    return table.boldRank();
}

QString lockPath()
{
    return modRegistry::settingsFilePath() + QStringLiteral(".lock");
}

// Sets the file's modification time `seconds` back from now.
bool age(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                               QFileDevice::FileModificationTime);
}

// A new high score as the results window records it; the reason it was not kept, empty when it was.
QString saveHighScore(const QString &name, int finalScore)
{
    SettingsScoreStore store;
    HighScoreTable table;
    table.loadScores(store);
    NamedAsker asker([&] { return name; });
    return table.recordResult(finalScore, 30, 25, 30, asker, store).saveFailure;
}

// The id of a process that has just ended: nothing runs under it now.
qint64 goneProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        qFatal("could not run `true`");
    const qint64 pid = process.processId();
    if (!process.waitForFinished())
        qFatal("`true` did not end");
    if (pid <= 0 || (::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
        qFatal("no ended process to name");
    return pid;
}

} // namespace

class TestSettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fullDiskKeepsEveryStoredValue_data();
    void fullDiskKeepsEveryStoredValue();
    void fullDiskWriteNamesTheReason();
    void nestedVariantReadsAsDefault();
    void storePastTheBoundIsNeverRewritten_data();
    void storePastTheBoundIsNeverRewritten();
    void nonRegularFileIsNeitherReadNorReplaced_data();
    void nonRegularFileIsNeitherReadNorReplaced();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();
    void lockBeingFilledInIsNotTakenOver();
    void resultsFinishedAtOnceAreBothKept();
    void raceChild();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestSettingsFaults::init()
{
    if (qEnvironmentVariableIsSet(RaceConfigVariable))
        return;
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestSettingsFaults::fullDiskKeepsEveryStoredValue_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("freeBlocks");
    for (const char *action : {"Display > Large Size", "Configure > OK", "new high score"}) {
        QTest::addRow("%s, no free block", action) << QString::fromLatin1(action) << 0;
        QTest::addRow("%s, one free block", action) << QString::fromLatin1(action) << 1;
    }
}

void TestSettingsFaults::fullDiskKeepsEveryStoredValue()
{
    QFETCH(QString, action);
    QFETCH(int, freeBlocks);

    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    qputenv("XDG_CONFIG_HOME", disk.path().toLocal8Bit());
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), UsedStore));
    checkUsedStoreReadsBack();
    QVERIFY(disk.leaveFreeBlocks(freeBlocks));

    if (action == QLatin1String("Display > Large Size")) {
        modLargeSizeReg::largeSizeOn();
    } else if (action == QLatin1String("Configure > OK")) {
        modLoadTestModes::saveTestModes(TestState{});
    } else {
        SettingsScoreStore scores;
        HighScoreTable table;
        table.loadScores(scores);
        NamedAsker asker([] { return QStringLiteral("Zoe"); });
        table.recordResult(750, 30, 25, 30, asker, scores);
    }

    QCOMPARE(TestFiles::read(modRegistry::settingsFilePath(), "<missing>"), UsedStore);
    checkUsedStoreReadsBack();
    QCOMPARE(QDir(disk.path() + QStringLiteral("/Kestrelworks")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Wortello.conf")});
}

void TestSettingsFaults::fullDiskWriteNamesTheReason()
{
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    qputenv("XDG_CONFIG_HOME", disk.path().toLocal8Bit());
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), UsedStore));
    QVERIFY(disk.leaveFreeBlocks(1));

    const SafeFile::Result failed = modRegistry::saveSetting(
        RegistryRoot::LocalMachine, App, QStringLiteral("LargeSize"), QStringLiteral("Yes"));
    QCOMPARE(failed.reason, QStringLiteral("No space left on device"));
    QCOMPARE(stored(QStringLiteral("LargeSize")), QStringLiteral("No"));

    // With room again the same write lands, next to every other value.
    QVERIFY(QFile::remove(disk.path() + QStringLiteral("/filler")));
    QVERIFY(modRegistry::saveSetting(RegistryRoot::LocalMachine, App, QStringLiteral("LargeSize"),
                                     QStringLiteral("Yes"))
                .ok());
    QVERIFY(modLargeSizeReg::isLargeSize());
    QCOMPARE(stored(QStringLiteral("s8")), QStringLiteral("Hanna,100/900"));
}

void TestSettingsFaults::nestedVariantReadsAsDefault()
{
    // A typed value nested 30000 levels deep: a list holding a list holding ... an integer,
    // escaped byte by byte as a serialized variant is. Decoding it runs out of stack.
    QByteArray nested;
    nested.reserve(30000 * 32 + 64);
    for (int level = 0; level < 30000; ++level)
        nested += "\\x0\\x0\\x0\\x9\\x0\\x0\\x0\\x1";
    nested += "\\x0\\x0\\x0\\x2\\x0\\x0\\x0\\x5";
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(),
                             "[General]\ndoRandom=@Variant(" + nested
                                 + ")\ns1=\"Anna,1/2\"\nLargeSize=Yes\n"));

    QCOMPARE(stored(QStringLiteral("doRandom"), QStringLiteral("True")), QStringLiteral("True"));
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    TestState state;
    modLoadTestModes::loadTestModes(state);
    QVERIFY(state.doRandom);
    QVERIFY(modLargeSizeReg::isLargeSize());

    // Writing another value keeps the typed one as it stood, undecoded.
    modLargeSizeReg::largeSizeOff();
    QVERIFY(TestFiles::read(modRegistry::settingsFilePath(), "<missing>")
                .contains("doRandom=@Variant(" + nested + ")\n"));
    QCOMPARE(stored(QStringLiteral("LargeSize")), QStringLiteral("No"));
}

void TestSettingsFaults::storePastTheBoundIsNeverRewritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("tooLarge"); // false: the file is within the bounds until written

    // Our values first, junk keys after them, and a high score at the very end.
    QByteArray manyKeys = "[General]\ns1=\"Anna,1/2\"\n";
    manyKeys.reserve(2000000 * 13 + 64);
    for (int key = 0; key < 2000000; ++key)
        manyKeys += 'k' + QByteArray::number(key) + "=v\n";
    manyKeys += "s2=\"Ben,1/3\"\n";
    QTest::newRow("two million keys, far past both bounds") << manyKeys << true;

    QByteArray wide = "[General]\ns1=\"Anna,1/2\"\n";
    while (wide.size() < SettingsText::MaxBytes)
        wide += 'w' + QByteArray::number(wide.size()) + '=' + QByteArray(1000, 'x') + '\n';
    wide += "s2=\"Ben,1/3\"\n";
    QTest::newRow("long values, past the byte bound only") << wide << true;

    QByteArray oneTooMany = "[General]\ns1=\"Anna,1/2\"\n";
    for (int key = 1; key < SettingsText::MaxKeys; ++key)
        oneTooMany += 'k' + QByteArray::number(key) + "=v\n";
    oneTooMany += "s2=\"Ben,1/3\"\n";
    QTest::newRow("one key past the key bound") << oneTooMany << true;

    // Exactly at the key bound: read whole, but one more key would put the last one past it.
    QByteArray full = oneTooMany;
    full.replace("s2=\"Ben,1/3\"\n", "");
    full += "s2=\"Ben,1/3\"\n";
    full.replace("k1=v\n", "");
    QTest::newRow("at the key bound, a new key would pass it") << full << false;
}

void TestSettingsFaults::storePastTheBoundIsNeverRewritten()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, tooLarge);
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), file));

    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    // Past the bound nothing is read.
    QCOMPARE(stored(QStringLiteral("s2")), tooLarge ? QStringLiteral("<default>") : QStringLiteral("Ben,1/3"));

    // Another value is refused rather than written over what was not read, and so is a high
    // score; the file stays as it was, the score at its end included.
    const SafeFile::Result refused = modRegistry::saveSetting(
        RegistryRoot::LocalMachine, App, QStringLiteral("LargeSize"), QStringLiteral("Yes"));
    QCOMPARE(refused.reason,
             QStringLiteral("The settings file %1 holds more than Wortello reads (10000 values or "
                            "4 MiB), so it is left as it is")
                 .arg(modRegistry::settingsFilePath()));
    QVERIFY(!modLargeSizeReg::isLargeSize());
    QCOMPARE(saveHighScore(QStringLiteral("Zoe"), 750), refused.reason);
    QVERIFY(TestFiles::read(modRegistry::settingsFilePath(), "<missing>") == file);
}

void TestSettingsFaults::nonRegularFileIsNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("where");  // "store" or "lock"
    QTest::addColumn<QString>("what");   // "fifo", "link to fifo", "link to device", "folder"
    QTest::addColumn<QString>("reason"); // %1: the store's path, %2: the lock's

    const QString storeReason = QStringLiteral("The settings file %1 is not a regular file");
    const QString lockReason = QStringLiteral("The settings lock %2 is not a regular file");
    QTest::newRow("FIFO as the settings file") << "store" << "fifo" << storeReason;
    QTest::newRow("settings file linked to a FIFO") << "store" << "link to fifo" << storeReason;
    QTest::newRow("settings file linked to a device") << "store" << "link to device" << storeReason;
    QTest::newRow("folder as the settings file") << "store" << "folder" << storeReason;
    QTest::newRow("FIFO as the lock") << "lock" << "fifo" << lockReason;
    QTest::newRow("lock linked to a FIFO") << "lock" << "link to fifo" << lockReason;
}

void TestSettingsFaults::nonRegularFileIsNeitherReadNorReplaced()
{
    QFETCH(QString, where);
    QFETCH(QString, what);
    QFETCH(QString, reason);

    const QString path = where == u"store" ? modRegistry::settingsFilePath() : lockPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString fifo = m_config->filePath(QStringLiteral("elsewhere.fifo"));
    QStringList fifos;
    if (what == u"fifo") {
        QVERIFY(FifoRescue::make(path));
        fifos = {path};
    } else if (what == u"link to fifo") {
        QVERIFY(FifoRescue::make(fifo));
        QVERIFY(QFile::link(fifo, path));
        fifos = {fifo};
    } else if (what == u"link to device") {
        // A device of its own: a fault here must never reach the system's /dev/zero.
        const QString device = m_config->filePath(QStringLiteral("zero"));
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(device, path));
    } else {
        QVERIFY(QDir().mkpath(path));
    }

    FifoRescue::Watch watch(fifos);
    TestState state;
    modLoadTestModes::loadTestModes(state); // what the start reads: all defaults
    QVERIFY(state.ModeIsPractice && state.doRandom && state.askEnglish && state.checkGrammar);
    QVERIFY(!modLargeSizeReg::isLargeSize());
    QVERIFY2(!watch.rescued(), "the start waited on the FIFO");

    const QString expected = QString(reason)
                                 .replace(QLatin1String("%1"), modRegistry::settingsFilePath())
                                 .replace(QLatin1String("%2"), lockPath());
    QCOMPARE(modRegistry::saveSetting(RegistryRoot::LocalMachine, App, QStringLiteral("LargeSize"),
                                      QStringLiteral("Yes"))
                 .reason,
             expected);
    QCOMPARE(saveHighScore(QStringLiteral("Zoe"), 750), expected);
    QVERIFY2(!watch.rescued(), "a save waited on the FIFO");

    // Whatever stood there still does.
    if (!fifos.isEmpty())
        QVERIFY(FifoRescue::isFifo(fifos.first()));
    if (what.startsWith(u"link"))
        QVERIFY(QFileInfo(path).isSymLink());
    if (what == u"folder")
        QVERIFY(QFileInfo(path).isDir());
    QVERIFY(!QFile::exists(lockPath()) || where == u"lock");
}

void TestSettingsFaults::lockLeftBehindIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<int>("ageSeconds");

    QTest::newRow("empty, left by a process killed before writing its owner") << QByteArray() << 5;
    QTest::newRow("empty and a moment old") << QByteArray() << 0;
    QTest::newRow("owner's id cut off") << QByteArray("12") << 5;
    QTest::newRow("no process id") << QByteArray("wortello\n") << 5;
    const QByteArray gone = QByteArray::number(goneProcessId()) + '\n'
                            + QCoreApplication::applicationName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    QTest::newRow("names a process that is gone") << gone << 0;
}

void TestSettingsFaults::lockLeftBehindIsTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, ageSeconds);
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), UsedStore));
    QVERIFY(TestFiles::write(lockPath(), lock));
    QVERIFY(age(lockPath(), ageSeconds));

    QCOMPARE(saveHighScore(QStringLiteral("Zoe"), 850), QString());
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Zoe,850/1000"));
    QCOMPARE(stored(QStringLiteral("s2")), QStringLiteral("Anna,800/900"));
    QVERIFY(!QFile::exists(lockPath()));

    // Settings saved outside a high score take it over alike.
    QVERIFY(TestFiles::write(lockPath(), lock));
    QVERIFY(age(lockPath(), ageSeconds));
    modLargeSizeReg::largeSizeOn();
    QVERIFY(modLargeSizeReg::isLargeSize());
}

void TestSettingsFaults::lockBeingFilledInIsNotTakenOver()
{
    // A live owner between creating its lock and writing itself into it: the file is empty and
    // old enough to be taken, but the owner holds it, as QLockFile does from the start.
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), UsedStore));
    QVERIFY(TestFiles::write(lockPath(), QByteArray()));
    QVERIFY(age(lockPath(), 5));
    const QByteArray name = QFile::encodeName(lockPath());
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

    // The owner finishes after a while; its lock must still be its own file then.
    std::atomic<bool> intact{false};
    std::thread owner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        struct stat atPath {};
        struct stat held {};
        intact = ::stat(name.constData(), &atPath) == 0 && ::fstat(fd, &held) == 0
                 && atPath.st_ino == held.st_ino;
        ::unlink(name.constData());
        ::close(fd);
    });
    const QString failure = saveHighScore(QStringLiteral("Zoe"), 850);
    owner.join();

    QVERIFY(intact);
    QCOMPARE(failure, QString());
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Zoe,850/1000"));
}

void TestSettingsFaults::resultsFinishedAtOnceAreBothKept()
{
    // Two copies of the program finish a test at the same moment; each read the table when
    // its results window opened.
    QVERIFY(modRegistry::saveSettings(RegistryRoot::LocalMachine, App,
                                      {{QStringLiteral("s1"), QStringLiteral("Old,100/800")}})
                .ok());
    QTemporaryDir meeting;
    QVERIFY(meeting.isValid());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RaceConfigVariable), m_config->path());
    environment.insert(QString::fromLatin1(RaceMeetingVariable), meeting.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("raceChild")});
    QVERIFY(child.waitForStarted());

    const int parentRank = finishTest(QStringLiteral("Parent"), 600, meeting.path(),
                                      QStringLiteral("parent"), QStringLiteral("child"));
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestSettingsFaults::raceChild()"), output.constData());

    // Whichever saved first, both results are in the table, each at the rank its window showed.
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Parent,600/800"));
    QCOMPARE(stored(QStringLiteral("s2")), QStringLiteral("Child,500/800"));
    QCOMPARE(stored(QStringLiteral("s3")), QStringLiteral("Old,100/800"));
    QCOMPARE(parentRank, 1);
    QVERIFY2(output.contains("child rank 1") || output.contains("child rank 2"), output.constData());
}

void TestSettingsFaults::raceChild()
{
    const QString config = qEnvironmentVariable(RaceConfigVariable);
    if (config.isEmpty())
        QSKIP("runs in the copy of this program that resultsFinishedAtOnceAreBothKept starts");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    const int rank = finishTest(QStringLiteral("Child"), 500, qEnvironmentVariable(RaceMeetingVariable),
                                QStringLiteral("child"), QStringLiteral("parent"));
    qInfo("child rank %d", rank);
}

WORTELLO_GUILESS_TEST_MAIN(TestSettingsFaults)
#include "tst_settingsFaults.moc"
