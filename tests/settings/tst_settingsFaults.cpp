#include "TestFiles.h"
#include "TestMain.h"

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
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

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
    void hugeStoreIsReadUpToTheBound();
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

void TestSettingsFaults::hugeStoreIsReadUpToTheBound()
{
    // Two million keys, ours first and one more at the very end.
    QByteArray huge = "[General]\ns1=\"Anna,1/2\"\n";
    huge.reserve(2000000 * 13 + 64);
    for (int key = 0; key < 2000000; ++key)
        huge += 'k' + QByteArray::number(key) + "=v\n";
    huge += "LargeSize=Yes\n";
    QVERIFY(huge.size() > SettingsText::MaxBytes);
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), huge));

    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    QCOMPARE(stored(QStringLiteral("k0")), QStringLiteral("v"));
    // Past the bound nothing is read.
    QVERIFY(!modLargeSizeReg::isLargeSize());
    QCOMPARE(stored(QStringLiteral("k1999999")), QStringLiteral("<default>"));

    // A write keeps what was read, within the bounds, and the value written reads back.
    modLargeSizeReg::largeSizeOn();
    QVERIFY(modLargeSizeReg::isLargeSize());
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    const QByteArray written = TestFiles::read(modRegistry::settingsFilePath(), "<missing>");
    QVERIFY(written.size() <= SettingsText::MaxBytes);
    QCOMPARE(SettingsText::parse(written).size(), SettingsText::MaxKeys);

    // Long values fill the byte bound before the key bound; a new value still fits.
    QByteArray wide = "[General]\ns1=\"Anna,1/2\"\n";
    while (wide.size() < SettingsText::MaxBytes)
        wide += 'w' + QByteArray::number(wide.size()) + '=' + QByteArray(1000, 'x') + '\n';
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), wide));
    QVERIFY(!modLargeSizeReg::isLargeSize());
    modLargeSizeReg::largeSizeOn();
    QVERIFY(modLargeSizeReg::isLargeSize());
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    QVERIFY(TestFiles::read(modRegistry::settingsFilePath(), "<missing>").size()
            <= SettingsText::MaxBytes);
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
