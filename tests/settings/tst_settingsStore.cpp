/*
 * Writes settings through modRegistry and the modules above it, and checks that the same text
 * comes back, that QSettings and the store read each other's files, and that missing or non-text
 * values fall back to defaults. Before each test, init points XDG_CONFIG_HOME at a fresh temporary
 * folder, and the store finds its file through that variable. Tests that must prove what is on
 * disk call moveToCopyOfStore, which redirects the variable to a copy of the file. One test starts
 * this program a second time and passes its folder in another environment variable, so that a new
 * process reads the saved options.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include "core/HighScoreTable.h"
#include "core/TestState.h"
#include "settings/SettingsScoreStore.h"
#include "settings/modLargeSizeReg.h"
#include "settings/modLoadTestModes.h"
#include "settings/modRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString App = QString::fromLatin1(AppKeyPath);

// Set in the environment of a copy of this program started to read the store as a new process.
const char *const ParentConfigVariable = "WORTELLO_TEST_PARENT_CONFIG_HOME";

// The marker text is stored by no test, so a result of "<default>" means that no text was found,
// while an empty result means that empty text was stored.
QString stored(const QString &valueName, const QString &defaultValue = QStringLiteral("<default>"))
{
    return modRegistry::getSetting(RegistryRoot::LocalMachine, App, valueName, defaultValue);
}

// The result of the write is dropped. A write that fails therefore shows only when the value is
// read back, which is what failedWriteIsSilent builds on.
void store(const QString &valueName, const QString &text)
{
    modRegistry::saveSetting(RegistryRoot::LocalMachine, App, valueName, text);
}

// Gives false when there is no file to remove, so a caller that checks the result also checks that
// something had been written before.
bool clearStore()
{
    return QFile::remove(modRegistry::settingsFilePath());
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. The _data slots supply rows
// instead, and init and cleanup run around every test and, where there are rows, around every
// single row. Each row therefore starts with an empty config folder and may reuse the same value
// names.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storeFileFollowsXdgConfigHome();
    void textRoundTripsThroughTheFile_data();
    void textRoundTripsThroughTheFile();
    void qsettingsAndStoreReadEachOther_data();
    void qsettingsAndStoreReadEachOther();
    void handWrittenValueReadsAsQSettingsReadsIt_data();
    void handWrittenValueReadsAsQSettingsReadsIt();
    void missingValueGivesDefault();
    void valueThatIsNotTextGivesDefault_data();
    void valueThatIsNotTextGivesDefault();
    void zeroCharacterCutsTheText();
    void keyPathsKeepTheirValuesApart();
    void clearSettingsEmptiesTheStore();
    void failedWriteIsSilent();

    void firstStartDefaults();
    void loadTestModesReadsTrueAndFalseInAnyCase_data();
    void loadTestModesReadsTrueAndFalseInAnyCase();
    void saveTestModesStoresEachOptionUnderItsName_data();
    void saveTestModesStoresEachOptionUnderItsName();
    void largeSizeIsExactlyYes_data();
    void largeSizeIsExactlyYes();
    void largeSizeOnAndOff();
    void highScoresRoundTrip();

    void savedOptionsSurviveARestart();
    void optionsReadInNewProcess();

private:
    // Copies the store file into a fresh folder and points the store there, so what follows
    // reads the bytes on disk rather than what this process has in memory.
    void moveToCopyOfStore();

    // Folder of the running test. It stays null in the child process, where init returns early, so
    // code that runs there must not use it.
    std::unique_ptr<QTemporaryDir> m_config;
    // Has to be a member, not a local of moveToCopyOfStore: QTemporaryDir deletes its folder when
    // destroyed, and the test reads from the copy after that method has returned.
    std::unique_ptr<QTemporaryDir> m_copy;
};

void TestSettingsStore::init()
{
    // In the child process the test itself points the store at the parent's folder, so no folder
    // of its own is made here.
    if (qEnvironmentVariableIsSet(ParentConfigVariable))
        return;
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // Takes effect in the running process because settingsFilePath follows the present value of
    // the variable, which storeFileFollowsXdgConfigHome checks.
    qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
}

void TestSettingsStore::cleanup()
{
    // storeFileFollowsXdgConfigHome switches the test paths off. Switching them on again here, not
    // at the end of that test, also covers a check that fails halfway, since cleanup runs after a
    // failed test too.
    QStandardPaths::setTestModeEnabled(true);
    // XDG_CONFIG_HOME goes on naming the deleted folder until the next init sets it anew, so
    // nothing may use the store in between.
    m_copy.reset();
}

// Needs a store file that has already been written. A failed check in here returns only from this
// helper: the calling test is marked as failed but still runs on.
void TestSettingsStore::moveToCopyOfStore()
{
    m_copy = std::make_unique<QTemporaryDir>();
    QVERIFY(m_copy->isValid());
    const QString target = m_copy->path() + QStringLiteral("/Kestrelworks/Wortello.conf");
    // QFile::copy makes no folders, so the one for the target has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(QFile::copy(modRegistry::settingsFilePath(), target));
    qputenv("XDG_CONFIG_HOME", m_copy->path().toLocal8Bit());
    // Without this check, a store still bound to the first folder would let the later reads pass
    // on the original file.
    QCOMPARE(modRegistry::settingsFilePath(), target);
}

void TestSettingsStore::storeFileFollowsXdgConfigHome()
{
    const QString expected = m_config->path() + QStringLiteral("/Kestrelworks/Wortello.conf");
    // The config folder is empty at this point, so this write also shows that the store makes its
    // own subfolder.
    store(QStringLiteral("s1"), QStringLiteral("Anna,1/1"));
    QCOMPARE(modRegistry::settingsFilePath(), expected);
    QVERIFY(QFile::exists(expected));

    // As in the real program, without Qt's test paths, which move QSettings' own default.
    QStandardPaths::setTestModeEnabled(false);
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
    store(QStringLiteral("s1"), QStringLiteral("Ben,2/2"));
    QVERIFY(QFile::exists(other.path() + QStringLiteral("/Kestrelworks/Wortello.conf")));
    // Built from the two names alone, without a path, so it shows that the store uses the very
    // file QSettings picks by itself.
    QSettings byName(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrelworks"),
                     QStringLiteral("Wortello"));
    QCOMPARE(byName.fileName(), other.path() + QStringLiteral("/Kestrelworks/Wortello.conf"));
    QCOMPARE(byName.value(QStringLiteral("s1")).toString(), QStringLiteral("Ben,2/2"));

    // A relative XDG_CONFIG_HOME is not a base directory; HOME is a temporary folder here.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    // Only the path is compared. Nothing is written, so no file appears under the home folder.
    QCOMPARE(modRegistry::settingsFilePath(),
             QDir::homePath() + QStringLiteral("/.config/Kestrelworks/Wortello.conf"));
}

void TestSettingsStore::textRoundTripsThroughTheFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("high-score entry") << QStringLiteral("Anna,670/800");
    QTest::newRow("several commas") << QStringLiteral("a,b,,c,");
    QTest::newRow("comma and spaces") << QStringLiteral("a, b");
    QTest::newRow("slashes") << QStringLiteral("a/b//c");
    // The text ends in one backslash. Written without an escape, it would join the next line of
    // the file to this value.
    QTest::newRow("backslashes") << QStringLiteral("C:\\Listen\\a.lst\\");
    // Spaces around an unquoted value are dropped on reading, so this text survives only if it is
    // written in quotes.
    QTest::newRow("leading and trailing spaces") << QStringLiteral("  Jörg  ");
    QTest::newRow("only spaces") << QStringLiteral("   ");
    QTest::newRow("umlauts, sharp s, euro") << QStringLiteral("Äpfel öffnen Übermaß € „ja“");
    QTest::newRow("looks like a number") << QStringLiteral("5");
    QTest::newRow("looks like a decimal") << QStringLiteral("-1.50");
    QTest::newRow("looks like a boolean") << QStringLiteral("true");
    // A leading at sign marks a typed value in the file, so plain text that starts with one must
    // be told apart. QSettings does this by doubling the sign: @home is written as @@home.
    QTest::newRow("at sign first") << QStringLiteral("@home");
    // The doubled backslashes of the literal put real backslashes and digits in the text, not zero
    // characters, so nothing is cut off here.
    QTest::newRow("looks like a stored variant") << QStringLiteral("@Variant(\\0\\0\\0\\x2)");
    QTest::newRow("looks like stored bytes") << QStringLiteral("@ByteArray(x)");
    QTest::newRow("looks like a stored point") << QStringLiteral("@Point(1 2)");
    QTest::newRow("looks like an invalid value") << QStringLiteral("@Invalid()");
    QTest::newRow("semicolon and equals") << QStringLiteral("a;b=c");
    QTest::newRow("double quotes") << QStringLiteral("\"quoted\", \"x\"");
    QTest::newRow("comment and section signs") << QStringLiteral("#x [General] ;y");
    QTest::newRow("tab and line break") << QStringLiteral("a\tb\nc\r");
    QTest::newRow("percent signs") << QStringLiteral("100%25 %");
    // QString() is null, but it compares equal to the empty text that comes back.
    QTest::newRow("empty text") << QString();
}

void TestSettingsStore::textRoundTripsThroughTheFile()
{
    QFETCH(QString, text);
    store(QStringLiteral("s1"), text);
    // A second value, written after the first, shows that quotes, line breaks or a final backslash
    // in the text do not spill over into another entry. This write also has to carry s1 along
    // unchanged.
    store(QStringLiteral("s2"), QStringLiteral("neighbour"));
    QCOMPARE(stored(QStringLiteral("s1")), text);
    moveToCopyOfStore();
    QCOMPARE(stored(QStringLiteral("s1")), text);
    QCOMPARE(stored(QStringLiteral("s2")), QStringLiteral("neighbour"));
}

void TestSettingsStore::qsettingsAndStoreReadEachOther_data()
{
    // Rows are added to the table of the test that is being prepared, so calling the other data
    // method gives this test the same column and rows.
    textRoundTripsThroughTheFile_data();
}

// Stores written by earlier versions of the program (through QSettings) keep loading, and
// what the program writes now still loads in QSettings.
void TestSettingsStore::qsettingsAndStoreReadEachOther()
{
    QFETCH(QString, text);
    // The store hands out text only up to the first zero character, while QSettings keeps the
    // rest. Without such a character indexOf gives -1 and the whole text is expected.
    const QString cut = text.left(text.indexOf(QChar(u'\0')) < 0 ? text.size()
                                                                 : text.indexOf(QChar(u'\0')));
    // A key below App becomes a group of the same name in the file, so this path and the QSettings
    // key "Fenster Größe/v" meet at the same value. The space and the umlauts make the group name
    // go through escaping as well.
    const QString subKey = App + QStringLiteral("\\Fenster Größe");
    {
        // The inner block matters: QSettings writes its changes to disk when it is destroyed, and
        // the store reads the file right after.
        QSettings older(modRegistry::settingsFilePath(), QSettings::IniFormat);
        older.setValue(QStringLiteral("s1"), text);
        older.setValue(QStringLiteral("Fenster Größe/v"), text);
        // The section [General] holds the keys without a group, so a group really named General is
        // written under a different heading. The store has to keep it apart from the values of App
        // itself.
        older.setValue(QStringLiteral("General/v"), QStringLiteral("group called General"));
    }
    QCOMPARE(stored(QStringLiteral("s1")), cut);
    QCOMPARE(
        modRegistry::getSetting(RegistryRoot::LocalMachine, subKey, QStringLiteral("v"), QString()),
        cut);
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, App + QStringLiteral("\\General"),
                                     QStringLiteral("v"), QString()),
             QStringLiteral("group called General"));

    // Starts the other direction with no file, so that QSettings below sees only what the store
    // wrote.
    QVERIFY(clearStore());
    store(QStringLiteral("s2"), text);
    modRegistry::saveSetting(RegistryRoot::LocalMachine, subKey, QStringLiteral("w"), text);
    // A root other than LocalMachine gets a group named after it, and an empty value name is
    // written as "(Default)". The last check below spells out the resulting key.
    modRegistry::saveSetting(RegistryRoot::ClassesRoot, QStringLiteral(".LST"), QString(), text);
    QSettings newer(modRegistry::settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(newer.status(), QSettings::NoError);
    // The type is checked before the text because an unquoted comma would turn the value into a
    // list and a leading at sign into some other type.
    QCOMPARE(newer.value(QStringLiteral("s2")).typeId(), int(QMetaType::QString));
    QCOMPARE(newer.value(QStringLiteral("s2")).toString(), text);
    QCOMPARE(newer.value(QStringLiteral("Fenster Größe/w")).toString(), text);
    QCOMPARE(newer.value(QStringLiteral("HKEY_CLASSES_ROOT/.LST/(Default)")).toString(), text);
}

void TestSettingsStore::handWrittenValueReadsAsQSettingsReadsIt_data()
{
    QTest::addColumn<QByteArray>("line");
    // The trailing comma stands outside quotes, so this is a list of "Anna" and an empty text, and
    // the default is expected.
    QTest::newRow("plain") << QByteArray("v=Anna,");
    QTest::newRow("quoted with comma") << QByteArray("v=\"Anna,1/2\"");
    QTest::newRow("spaces around") << QByteArray("v =   Anna  ");
    QTest::newRow("escaped tab then spaces") << QByteArray("v=  a  \\t  ");
    QTest::newRow("quoted spaces kept") << QByteArray("v=\"  a  \"");
    QTest::newRow("quote in the middle") << QByteArray("v=a \"b c\" d");
    QTest::newRow("named escapes") << QByteArray("v=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\");
    // A hex escape goes on for as long as hex digits follow: \x41 is A, \x20ac is the single
    // character €, and \x7 ends at the g.
    QTest::newRow("hex escapes") << QByteArray("v=\\x41\\x20ac\\x7g");
    // Octal 101 is 65, the letter A. Then \0 gives a zero character, because x is no octal digit,
    // so the store is expected to return just "A".
    QTest::newRow("octal escapes") << QByteArray("v=\\101\\0x\\7");
    QTest::newRow("unknown escape dropped") << QByteArray("v=a\\qb");
    QTest::newRow("backslash at the end") << QByteArray("v=ab  \\");
    QTest::newRow("continued on the next line") << QByteArray("v=ab\\\ncd");
    QTest::newRow("quoted line break") << QByteArray("v=\"a\nb\"");
    QTest::newRow("semicolon ends the value") << QByteArray("v=a;b");
    QTest::newRow("quoted semicolon") << QByteArray("v=\"a;b\"");
    QTest::newRow("equals in the value") << QByteArray("v=a=b");
    QTest::newRow("UTF-8") << QByteArray("v=J\xC3\xB6rg \xE2\x82\xAC");
    QTest::newRow("list") << QByteArray("v=a, b");
    QTest::newRow("quoted list") << QByteArray("v=\"a\", \"b\"");
    QTest::newRow("doubled at sign") << QByteArray("v=@@home");
    QTest::newRow("single at sign") << QByteArray("v=@home");
    QTest::newRow("marked string with zero") << QByteArray("v=@String(a\\0b)");
    QTest::newRow("marked string unclosed") << QByteArray("v=@String(ab");
    QTest::newRow("variant unclosed") << QByteArray("v=@Variant(ab");
    QTest::newRow("date and time") << QByteArray("v=@DateTime(ab)");
    QTest::newRow("rectangle") << QByteArray("v=@Rect(1 2 3 4)");
    QTest::newRow("rectangle of three") << QByteArray("v=@Rect(1 2 3)");
    QTest::newRow("size") << QByteArray("v=@Size(1 2)");
    QTest::newRow("point of one") << QByteArray("v=@Point(1)");
    QTest::newRow("unknown kind") << QByteArray("v=@Foo(1)");
    // The value is there but empty, so empty text is expected and not the default.
    QTest::newRow("empty") << QByteArray("v=");
    // Hex 76 is the letter v, so the key has to be decoded before it is compared.
    QTest::newRow("key escapes") << QByteArray("%76=x");
    QTest::newRow("later line wins") << QByteArray("v=first\nv=second");
    QTest::newRow("comment line") << QByteArray("; v=comment\nv=value");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFv=x");
    QTest::newRow("line without equals") << QByteArray("junk\nv=x");
    // The row that also sets w, and the reason why the test reads two names.
    QTest::newRow("carriage returns") << QByteArray("v=x\r\nw=y\r\n");
    QTest::newRow("section in other case") << QByteArray("[GENERAL]\nv=x");
    // Inside a section the key is Fenster/v, so a plain v does not exist and the default is
    // expected.
    QTest::newRow("other section") << QByteArray("[Fenster]\nv=x");
    QTest::newRow("unclosed section") << QByteArray("[Fenster\nv=x");
}

// Whatever stands in the file, the store reads the text QSettings reads there, or the default
// where QSettings reads something other than text.
void TestSettingsStore::handWrittenValueReadsAsQSettingsReadsIt()
{
    QFETCH(QByteArray, line);
    // Most rows have no section heading. Keys that stand before the first heading count as having
    // no group, just like those under [General].
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), line + '\n'));
    const QSettings reference(modRegistry::settingsFilePath(), QSettings::IniFormat);
    // A name that is not in the file gives a QVariant without a type, which fails the string test
    // below and leaves the marker as the expected result. In this way w also checks the missing
    // case in the rows that do not set it.
    for (const QString &name : {QStringLiteral("v"), QStringLiteral("w")}) {
        const QVariant value = reference.value(name);
        QString expected = QStringLiteral("<default>");
        if (value.typeId() == QMetaType::QString) {
            expected = value.toString();
            if (expected.indexOf(QChar(u'\0')) >= 0)
                expected.truncate(expected.indexOf(QChar(u'\0')));
        }
        QCOMPARE(stored(name), expected);
    }
}

void TestSettingsStore::missingValueGivesDefault()
{
    QVERIFY(!QFile::exists(modRegistry::settingsFilePath()));
    QCOMPARE(stored(QStringLiteral("doRandom"), QStringLiteral("True")), QStringLiteral("True"));
    store(QStringLiteral("s1"), QStringLiteral("x"));
    QCOMPARE(stored(QStringLiteral("s2"), QString()), QString());
    // Value names depend on letter case, so s1 is not found as S1. Key paths do not, as
    // keyPathsKeepTheirValuesApart shows.
    QCOMPARE(stored(QStringLiteral("S1")), QStringLiteral("<default>"));
}

void TestSettingsStore::valueThatIsNotTextGivesDefault_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("list written by hand") << QByteArray("doRandom=False, False");
    QTest::newRow("unquoted trailing comma") << QByteArray("doRandom=False,");
    QTest::newRow("number as a typed variant") << QByteArray("doRandom=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
    QTest::newRow("raw bytes") << QByteArray("doRandom=@ByteArray(False)");
    QTest::newRow("point") << QByteArray("doRandom=@Point(1 2)");
    QTest::newRow("invalid") << QByteArray("doRandom=@Invalid()");
}

void TestSettingsStore::valueThatIsNotTextGivesDefault()
{
    QFETCH(QByteArray, line);
    // A good value follows the odd one, so the test also sees whether a line that is not text
    // disturbs its neighbour.
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(),
                             "[General]\n" + line + "\ns1=\"Anna,1/2\"\n"));
    QCOMPARE(stored(QStringLiteral("doRandom"), QStringLiteral("True")), QStringLiteral("True"));
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna,1/2"));
    TestState state;
    modLoadTestModes::loadTestModes(state);
    // doRandom starts false in a new TestState, so true can only come from the default that
    // loadTestModes applies.
    QVERIFY(state.doRandom);

    // Values of another type written through QSettings itself.
    {
        // Closed at the end of the block so that the values are on disk before the store looks for
        // them.
        QSettings direct(modRegistry::settingsFilePath(), QSettings::IniFormat);
        direct.setValue(QStringLiteral("s2"), QByteArray("Ben,1/2"));
        direct.setValue(QStringLiteral("s3"), QPoint(1, 2));
        direct.setValue(QStringLiteral("s4"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    }
    for (const QString &name : {QStringLiteral("s2"), QStringLiteral("s3"), QStringLiteral("s4")})
        QCOMPARE(stored(name), QStringLiteral("<default>"));
    moveToCopyOfStore();
    for (const QString &name : {QStringLiteral("s2"), QStringLiteral("s3"), QStringLiteral("s4")})
        QCOMPARE(stored(name), QStringLiteral("<default>"));
}

void TestSettingsStore::zeroCharacterCutsTheText()
{
    store(QStringLiteral("s1"), QStringLiteral("Anna") + QChar(u'\0') + QStringLiteral(",1/2"));
    // With the zero character first, nothing is left. The value still exists, so empty text comes
    // back and not the marker.
    store(QStringLiteral("s2"), QString(QChar(u'\0')) + QStringLiteral("rest"));
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna"));
    QCOMPARE(stored(QStringLiteral("s2")), QString());
    moveToCopyOfStore();
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Anna"));
    QCOMPARE(stored(QStringLiteral("s2")), QString());

    // The file gets a backslash and a 0, which is the escape for a zero character. Here the cut
    // has to happen on reading, since the store did not write this value.
    QVERIFY(TestFiles::write(modRegistry::settingsFilePath(), "[General]\ns3=\"Ben\\0,3/4\"\n"));
    QCOMPARE(stored(QStringLiteral("s3")), QStringLiteral("Ben"));
}

void TestSettingsStore::keyPathsKeepTheirValuesApart()
{
    // Four keys each get a value named v with a different text, so a mix-up of path, subkey or
    // root shows up as the wrong word.
    modRegistry::saveSetting(RegistryRoot::LocalMachine, App, QStringLiteral("v"),
                             QStringLiteral("app"));
    modRegistry::saveSetting(RegistryRoot::LocalMachine, App + QStringLiteral("\\Window"),
                             QStringLiteral("v"), QStringLiteral("sub"));
    modRegistry::saveSetting(RegistryRoot::LocalMachine, QStringLiteral("Software\\Other"),
                             QStringLiteral("v"), QStringLiteral("other"));
    modRegistry::saveSetting(RegistryRoot::ClassesRoot, App, QStringLiteral("v"),
                             QStringLiteral("classes"));
    // An empty name is the key's unnamed value, which has to stay separate from v under the same
    // key.
    modRegistry::saveSetting(RegistryRoot::LocalMachine, App, QString(), QStringLiteral("unnamed"));
    moveToCopyOfStore();

    // Key names are the same in any letter case and with stray separators.
    for (const QString &path : {App, QStringLiteral("SOFTWARE\\kestrelworks\\WORTELLO"),
                                QStringLiteral("\\Software\\Kestrelworks\\Wortello\\")})
        QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, path, QStringLiteral("v"),
                                         QString()),
                 QStringLiteral("app"));
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, App + QStringLiteral("\\Window"),
                                     QStringLiteral("v"), QString()),
             QStringLiteral("sub"));
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, QStringLiteral("Software\\Other"),
                                     QStringLiteral("v"), QString()),
             QStringLiteral("other"));
    QCOMPARE(
        modRegistry::getSetting(RegistryRoot::ClassesRoot, App, QStringLiteral("v"), QString()),
        QStringLiteral("classes"));
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, App, QString(), QString()),
             QStringLiteral("unnamed"));

    // The program's own values sit at the top of the file, where QSettings users find them.
    QSettings byPath(modRegistry::settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(byPath.value(QStringLiteral("v")).toString(), QStringLiteral("app"));
}

void TestSettingsStore::clearSettingsEmptiesTheStore()
{
    store(QStringLiteral("s1"), QStringLiteral("Anna,1/2"));
    modLargeSizeReg::largeSizeOn();
    // The checks below ask only that the values read as missing; whether the file itself remains
    // is left open.
    clearSettings();
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("<default>"));
    QVERIFY(!modLargeSizeReg::isLargeSize());
}

void TestSettingsStore::failedWriteIsSilent()
{
    // The folder of the store cannot be made: a plain file stands where it would go.
    const QString blocker = m_config->path() + QStringLiteral("/Kestrelworks");
    QVERIFY(TestFiles::write(blocker, "not a folder"));
    // From here on, a warning logged during this test fails it. It has to stand before the writes,
    // because "silent" covers log messages as well as results.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    store(QStringLiteral("s1"), QStringLiteral("lost"));
    modLoadTestModes::saveTestModes(TestState{});
    modLargeSizeReg::largeSizeOn();
    // The store must not have replaced the plain file with a folder to get its write through.
    QVERIFY(QFileInfo(blocker).isFile());

    // The lost values read as their defaults.
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("<default>"));
    QVERIFY(!modLargeSizeReg::isLargeSize());
    TestState state;
    modLoadTestModes::loadTestModes(state);
    // The lost save held four options set to False, so true in all of them shows both that nothing
    // was stored and that the defaults were applied.
    QVERIFY(state.ModeIsPractice && state.doRandom && state.askEnglish && state.checkGrammar);
}

void TestSettingsStore::firstStartDefaults()
{
    TestState state; // all four options start false in memory
    modLoadTestModes::loadTestModes(state);
    QVERIFY(state.ModeIsPractice);
    QVERIFY(state.doRandom);
    QVERIFY(state.askEnglish);
    QVERIFY(state.checkGrammar);
    QVERIFY(!modLargeSizeReg::isLargeSize());
    SettingsScoreStore scores;
    HighScoreTable table;
    table.loadScores(scores);
    QCOMPARE(table.entryCount(), 0);
    // A rank without a score reads as empty text, not as an error or a marker.
    for (int rank = 1; rank <= HighScoreTable::Ranks; ++rank)
        QCOMPARE(scores.readValue(QStringLiteral("s%1").arg(rank)), QString());
    // Reading wrote nothing.
    QVERIFY(!QFile::exists(modRegistry::settingsFilePath()));
}

void TestSettingsStore::loadTestModesReadsTrueAndFalseInAnyCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("false in small letters") << QStringLiteral("false") << false;
    QTest::newRow("FALSE in capitals") << QStringLiteral("FALSE") << false;
    QTest::newRow("fAlSe mixed") << QStringLiteral("fAlSe") << false;
    QTest::newRow("TRUE in capitals") << QStringLiteral("TRUE") << true;
    QTest::newRow("empty text gives the default") << QString() << true;
    QTest::newRow("No gives the default") << QStringLiteral("No") << true;
    QTest::newRow("0 gives the default") << QStringLiteral("0") << true;
    // The text is compared without trimming, so the leading space makes it an unknown word and the
    // default, true, applies.
    QTest::newRow("False with a space gives the default") << QStringLiteral(" False") << true;
}

void TestSettingsStore::loadTestModesReadsTrueAndFalseInAnyCase()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    for (const QString &name : {QStringLiteral("ModeIsPractice"), QStringLiteral("doRandom"),
                               QStringLiteral("askEnglish"), QStringLiteral("checkGrammar")})
        store(name, text);
    TestState state;
    // Set to the opposite of what is expected, so an option that the load leaves untouched fails
    // the check.
    state.ModeIsPractice = state.doRandom = state.askEnglish = state.checkGrammar = !expected;
    modLoadTestModes::loadTestModes(state);
    QCOMPARE(state.ModeIsPractice, expected);
    QCOMPARE(state.doRandom, expected);
    QCOMPARE(state.askEnglish, expected);
    QCOMPARE(state.checkGrammar, expected);
}

void TestSettingsStore::saveTestModesStoresEachOptionUnderItsName_data()
{
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("grammar");
    QTest::newRow("all off") << false << false << false << false;
    QTest::newRow("all on") << true << true << true << true;
    QTest::newRow("practice and grammar") << true << false << false << true;
    QTest::newRow("random and English") << false << true << true << false;
    // The one row in which random and English differ, so it is the row that notices those two
    // being swapped.
    QTest::newRow("only English") << false << false << true << false;
}

void TestSettingsStore::saveTestModesStoresEachOptionUnderItsName()
{
    QFETCH(bool, practice);
    QFETCH(bool, random);
    QFETCH(bool, english);
    QFETCH(bool, grammar);
    TestState modes;
    modes.ModeIsPractice = practice;
    modes.doRandom = random;
    modes.askEnglish = english;
    modes.checkGrammar = grammar;
    modLoadTestModes::saveTestModes(modes);
    QCOMPARE(stored(QStringLiteral("ModeIsPractice")), modLoadTestModes::boolToText(practice));
    QCOMPARE(stored(QStringLiteral("doRandom")), modLoadTestModes::boolToText(random));
    QCOMPARE(stored(QStringLiteral("askEnglish")), modLoadTestModes::boolToText(english));
    QCOMPARE(stored(QStringLiteral("checkGrammar")), modLoadTestModes::boolToText(grammar));
    // The checks above use boolToText for the expected text and would pass with other words too.
    // These two fix the words that stand in the file.
    QCOMPARE(modLoadTestModes::boolToText(true), QStringLiteral("True"));
    QCOMPARE(modLoadTestModes::boolToText(false), QStringLiteral("False"));

    moveToCopyOfStore();
    TestState state;
    state.ModeIsPractice = !practice;
    state.doRandom = !random;
    state.askEnglish = !english;
    state.checkGrammar = !grammar;
    modLoadTestModes::loadTestModes(state);
    QCOMPARE(state.ModeIsPractice, practice);
    QCOMPARE(state.doRandom, random);
    QCOMPARE(state.askEnglish, english);
    QCOMPARE(state.checkGrammar, grammar);
}

void TestSettingsStore::largeSizeIsExactlyYes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("large");
    QTest::newRow("Yes") << QStringLiteral("Yes") << true;
    QTest::newRow("yes in small letters") << QStringLiteral("yes") << false;
    QTest::newRow("YES in capitals") << QStringLiteral("YES") << false;
    // Neither letter case nor spaces are forgiven here, unlike the test options, which accept any
    // letter case.
    QTest::newRow("Yes with a trailing space") << QStringLiteral("Yes ") << false;
    QTest::newRow("No") << QStringLiteral("No") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("True") << QStringLiteral("True") << false;
}

void TestSettingsStore::largeSizeIsExactlyYes()
{
    QFETCH(QString, text);
    QFETCH(bool, large);
    store(QStringLiteral("LargeSize"), text);
    QCOMPARE(modLargeSizeReg::isLargeSize(), large);
}

void TestSettingsStore::largeSizeOnAndOff()
{
    modLargeSizeReg::largeSizeOn();
    QCOMPARE(stored(QStringLiteral("LargeSize")), QStringLiteral("Yes"));
    QVERIFY(modLargeSizeReg::isLargeSize());
    modLargeSizeReg::largeSizeOff();
    // Switching off writes "No" and does not remove the value.
    QCOMPARE(stored(QStringLiteral("LargeSize")), QStringLiteral("No"));
    QVERIFY(!modLargeSizeReg::isLargeSize());
}

void TestSettingsStore::highScoresRoundTrip()
{
    SettingsScoreStore scores;
    // An empty text as the result stands for a write without an error.
    QCOMPARE(scores.writeValues({{QStringLiteral("s1"), QStringLiteral("Jörg Müller,670/800")},
                                 {QStringLiteral("s2"), QStringLiteral(" Anna ,12/20")}}),
             QString());
    QCOMPARE(stored(QStringLiteral("s1")), QStringLiteral("Jörg Müller,670/800"));
    moveToCopyOfStore();

    HighScoreTable table;
    table.loadScores(scores);
    QCOMPARE(table.entryCount(), 2);
    QCOMPARE(table.entries().at(0), (HighScoreEntry{QStringLiteral("Jörg Müller"), QStringLiteral("670/800")}));
    // An entry is split into name and score at the comma. The spaces around the name belong to it
    // and must not be trimmed.
    QCOMPARE(table.entries().at(1), (HighScoreEntry{QStringLiteral(" Anna "), QStringLiteral("12/20")}));
    QCOMPARE(scores.readValue(QStringLiteral("s3")), QString());

    // The store points at the copy by now, so this writes there. Joining name and score again has
    // to give exactly the text that was read.
    table.saveScores(scores);
    QCOMPARE(scores.readValue(QStringLiteral("s2")), QStringLiteral(" Anna ,12/20"));
}

void TestSettingsStore::savedOptionsSurviveARestart()
{
    // A new TestState has all four options false, the opposite of their defaults, so the child can
    // see these values only by really reading the file.
    modLoadTestModes::saveTestModes(TestState{});
    modLargeSizeReg::largeSizeOn();
    SettingsScoreStore().writeValues({{QStringLiteral("s1"), QStringLiteral("Jörg, der Erste,670/800")}});

    // A copy of this program, with its own temporary home, reads the same store.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tells the child's init to make no folder and the child's test where to read. m_config has to
    // stay alive until the child has finished.
    environment.insert(QString::fromLatin1(ParentConfigVariable), m_config->path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The argument makes Qt Test run only the slot of that name.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("optionsReadInNewProcess")});
    // Gives false on a timeout, and also when the child could not be started.
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // An exit code of 0 is not enough, because a skipped test ends with 0 as well. The PASS line
    // shows that the child got past its QSKIP and ran the checks.
    QVERIFY2(output.contains("PASS   : TestSettingsStore::optionsReadInNewProcess()"), output.constData());
}

void TestSettingsStore::optionsReadInNewProcess()
{
    const QString parentConfig = qEnvironmentVariable(ParentConfigVariable);
    // In an ordinary run of the whole program the variable is not set, and this slot has nothing
    // to read.
    if (parentConfig.isEmpty())
        QSKIP("runs in the copy of this program that savedOptionsSurviveARestart starts");
    // Has to come before the first read, which would otherwise look in the config folder inherited
    // from the environment.
    qputenv("XDG_CONFIG_HOME", parentConfig.toLocal8Bit());
    TestState state;
    // The parent saved all four as false, so starting from true shows that each one was loaded.
    state.ModeIsPractice = state.doRandom = state.askEnglish = state.checkGrammar = true;
    modLoadTestModes::loadTestModes(state);
    QVERIFY(!state.ModeIsPractice);
    QVERIFY(!state.doRandom);
    QVERIFY(!state.askEnglish);
    QVERIFY(!state.checkGrammar);
    QVERIFY(modLargeSizeReg::isLargeSize());
    QCOMPARE(SettingsScoreStore().readValue(QStringLiteral("s1")),
             QStringLiteral("Jörg, der Erste,670/800"));
}

WORTELLO_GUILESS_TEST_MAIN(TestSettingsStore)
#include "tst_settingsStore.moc"
