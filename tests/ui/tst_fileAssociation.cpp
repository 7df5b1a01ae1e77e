/*
 * Checks how the program registers its word list type on a freedesktop system: a MIME package, a
 * desktop entry and an icon below the user's data folder. The tests pass an AssociationInfo to
 * writeAssociationFiles() and compare both the AssociationWrites it returns and the files on disk.
 * The folders are chosen through XDG_DATA_HOME, XDG_DATA_DIRS and PATH, which belong to the whole
 * process, so init() sets all three again before every test. Later tests put a system-wide
 * installation, a full disk or FIFOs in the way and check what is written, kept or removed.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include "../settings/FifoRescue.h"
#include "SmallDisk.h"

#include "settings/modFileAssociations.h"
#include "ui/AppResources.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// A time no write of ours can produce, so an unchanged file is told from a rewritten one
// whatever the clock's resolution.
const QDateTime OldTime = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// Opened for reading and writing because that keeps the content; opening for writing alone would
// empty the file, and the next registration would rightly write it again.
void makeOld(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(OldTime, QFileDevice::FileModificationTime));
}

// A new QFileInfo for each call reads the time from the disk instead of a cached one.
QDateTime modified(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
}

// A fixed description that does not depend on where the test program lies. It names no icon, so no
// icon is written until a test sets iconPath; each test changes only the fields it is about.
AssociationInfo plainInfo()
{
    AssociationInfo info;
    info.commands = {QStringLiteral("Open")};
    info.commandLines = {QStringLiteral("/usr/bin/wortello %f")};
    info.extension = QStringLiteral(".LST");
    info.properName = QStringLiteral("WortelloList");
    info.fullName = QStringLiteral("Wortello Word List");
    info.contentType = QStringLiteral("Text");
    return info;
}

} // namespace

class TestFileAssociation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstRegistrationWritesBothFiles();
    void secondRegistrationWritesNothing();
    void changedFileIsWrittenAgain();
    void installedFilesMatchTheRegistration();
    void fieldRules_data();
    void fieldRules();
    void svgIconGoesIntoTheUserTheme();
    void verbsBecomeExecAndActions();
    void unnamedTypeWritesNothing();
    void quoteExecArgument_data();
    void quoteExecArgument();
    void execLineIsEscapedForTheEntry();
    void xdgMimeNamesTheType();
    void fullDiskKeepsTheRegistration();
    void systemInstallationWritesNoUserCopies_data();
    void systemInstallationWritesNoUserCopies();
    void systemInstallationRemovesOwnUserCopies_data();
    void systemInstallationRemovesOwnUserCopies();
    void filesThatAreNotRegularAreNotOpened();

private:
    QString dataPath(const QString &relative) const { return m_data->path() + u'/' + relative; }
    QString packagePath() const { return dataPath(QStringLiteral("mime/packages/wortello-list.xml")); }
    QString entryPath() const { return dataPath(QStringLiteral("applications/wortello.desktop")); }
    QString iconPath() const { return dataPath(QStringLiteral("icons/hicolor/scalable/apps/wortello.svg")); }

    // A system data folder of its own for each test, listed in XDG_DATA_DIRS.
    QString systemPath(int folder, const QString &relative) const
    {
        return m_system->path() + QStringLiteral("/share%1/").arg(folder) + relative;
    }
    void useSystemFolders(int count);
    // Installs the system's desktop entry (Exec as given) and, when asked, the MIME package.
    void install(int folder, const QString &exec, bool package);

    // Both folders are replaced in init(), which deletes those of the test before; the last pair
    // goes with the test object.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_system;
    QByteArray m_path; // PATH as the test program found it
};

// The position in the list is the precedence: with a count of 2 the variable reads
// ".../share1:.../share2", and an entry in share1 hides one of the same name in share2. The
// folders themselves are not created here.
void TestFileAssociation::useSystemFolders(int count)
{
    QStringList folders;
    for (int folder = 1; folder <= count; ++folder)
        folders.append(m_system->path() + QStringLiteral("/share%1").arg(folder));
    qputenv("XDG_DATA_DIRS", folders.join(u':').toLocal8Bit());
}

// Builds a system installation from the files in resources, so the tests follow any change to
// those. An empty exec leaves the desktop entry out, while the package can still be installed.
void TestFileAssociation::install(int folder, const QString &exec, bool package)
{
    const QString resources = QFINDTESTDATA("../../resources");
    QVERIFY(!resources.isEmpty());
    QByteArray entry = TestFiles::read(resources + QStringLiteral("/wortello.desktop"));
    // replace() does nothing when the text is not found, so a changed Exec line in the resource
    // would otherwise go unnoticed and the entry would keep the wrong command. The line breaks on
    // both sides tie the match to the whole line.
    QVERIFY(entry.contains("\nExec=wortello %f\n"));
    entry.replace("\nExec=wortello %f\n", "\nExec=" + exec.toUtf8() + '\n');
    if (!exec.isEmpty())
        QVERIFY(TestFiles::write(systemPath(folder, QStringLiteral("applications/wortello.desktop")), entry));
    if (package) {
        QVERIFY(TestFiles::write(systemPath(folder, QStringLiteral("mime/packages/wortello-list.xml")),
                                 TestFiles::read(resources + QStringLiteral("/wortello-list.xml"))));
    }
}

// Runs once, before any test. PATH has to be saved here because a later test puts a folder of its
// own in front of it.
void TestFileAssociation::initTestCase()
{
    initAppResources(); // as the program does before its main window loads
    m_path = qgetenv("PATH");
}

// Gives every test and every data row an empty user folder and an empty system folder, so the
// first registration always starts from nothing.
void TestFileAssociation::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    // The folder changes with each test, so this also shows that the data folder is read from the
    // environment anew and not remembered from an earlier call.
    QCOMPARE(modFileAssociations::associationDataHome(), m_data->path());
    // No installation of this machine's own counts: one empty system folder.
    m_system = std::make_unique<QTemporaryDir>();
    QVERIFY(m_system->isValid());
    useSystemFolders(1);
    // Takes out the bin folder a previous data row may have put in front; that folder was deleted
    // with its temporary directory.
    qputenv("PATH", m_path);
}

// Compares the files byte for byte, so a change to the order of the keys, the spacing or the type
// name shows up here first. With the list type's own description all three files must be new.
void TestFileAssociation::firstRegistrationWritesBothFiles()
{
    const AssociationInfo info = modFileAssociations::listTypeAssociation();
    QCOMPARE(info.commands, QStringList{QStringLiteral("Open")});
    QCOMPARE(info.extension, QStringLiteral(".LST"));
    QCOMPARE(info.properName, QStringLiteral("WortelloList"));
    QCOMPARE(info.fullName, QStringLiteral("Wortello Word List"));
    QCOMPARE(info.contentType, QStringLiteral("Text"));
    QCOMPARE(info.iconIndex, 0);

    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    QVERIFY(writes.mimePackage);
    QVERIFY(writes.desktopEntry);

    QCOMPARE(TestFiles::read(packagePath()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                        "  <mime-type type=\"application/x-wortello-list\">\n"
                        "    <comment>Wortello Word List</comment>\n"
                        "    <sub-class-of type=\"text/plain\"/>\n"
                        "    <icon name=\"wortello\"/>\n"
                        "    <glob pattern=\"*.lst\" case-sensitive=\"false\"/>\n"
                        "  </mime-type>\n"
                        "</mime-info>\n"));
    // The entry starts this very executable with the chosen file.
    const QString program = QCoreApplication::applicationFilePath();
    QVERIFY(QFileInfo(program).isExecutable());
    QCOMPARE(TestFiles::read(entryPath()),
             QByteArray("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Wortello\n"
                        "Exec=" + program.toUtf8() + " %f\n"
                        "Icon=wortello\n"
                        "Terminal=false\n"
                        "MimeType=application/x-wortello-list;\n"
                        "Categories=Education;Languages;\n"
                        "Keywords=vocabulary;German;English;learning;language;words;flashcards;\n"));

    // The program's own icon, from its resources, named in both files above.
    const QByteArray resourceIcon = TestFiles::read(QStringLiteral(":/icons/wortello.svg"));
    // Makes sure there is a real picture to compare with; an empty resource would also match an
    // empty copy.
    QVERIFY(resourceIcon.startsWith("<svg"));
    QVERIFY(writes.icon);
    QCOMPARE(TestFiles::read(iconPath()), resourceIcon);
}

// The registration may run again at every start, so a run that changes nothing must leave the
// files alone. Ageing them first makes any write visible, even one that puts back the same bytes.
void TestFileAssociation::secondRegistrationWritesNothing()
{
    modFileAssociations::writeAssociationFiles(modFileAssociations::listTypeAssociation());
    const QStringList written = {packagePath(), entryPath(), iconPath()};
    for (const QString &path : written)
        makeOld(path);

    // Both ways in are tried, the complete registration and the writing step alone, and the times
    // are checked after both.
    modFileAssociations::registerListType();
    const AssociationWrites again =
        modFileAssociations::writeAssociationFiles(modFileAssociations::listTypeAssociation());
    QVERIFY(!again.any());
    for (const QString &path : written)
        QCOMPARE(modified(path), OldTime);
    // Nothing was written, so no database refresh ran either.
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("mime/mime.cache"))));
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("applications/mimeinfo.cache"))));
}

// Each file is judged on its own: a foreign desktop entry is replaced with the expected one, while
// the matching package beside it keeps its old time.
void TestFileAssociation::changedFileIsWrittenAgain()
{
    AssociationInfo info = plainInfo();
    modFileAssociations::writeAssociationFiles(info);
    const QByteArray entry = TestFiles::read(entryPath());
    QVERIFY(TestFiles::write(entryPath(), "[Desktop Entry]\nName=Someone else\n"));
    makeOld(packagePath());

    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    QVERIFY(writes.desktopEntry);
    QVERIFY(!writes.mimePackage);
    QCOMPARE(TestFiles::read(entryPath()), entry);
    QCOMPARE(modified(packagePath()), OldTime);

    // The full name goes into the comment of the package, so changing it alone is enough to have
    // the package written again.
    info.fullName = QStringLiteral("Wortello Wortliste");
    QVERIFY(modFileAssociations::writeAssociationFiles(info).mimePackage);
    QVERIFY(TestFiles::read(packagePath()).contains("<comment>Wortello Wortliste</comment>"));
}

void TestFileAssociation::installedFilesMatchTheRegistration()
{
    // What `cmake --install` puts in place says the same as the per-user registration, apart
    // from the command, which there is the installed program found on the PATH.
    const QString resources = QFINDTESTDATA("../../resources");
    QVERIFY(!resources.isEmpty());
    AssociationInfo info = modFileAssociations::listTypeAssociation();
    // The one field that has to differ: the registration would name the path of the running
    // executable, the installed entry just the program name.
    info.commandLines = {QStringLiteral("wortello %f")};
    modFileAssociations::writeAssociationFiles(info);
    QCOMPARE(TestFiles::read(packagePath()), TestFiles::read(resources + QStringLiteral("/wortello-list.xml")));
    QCOMPARE(TestFiles::read(entryPath()), TestFiles::read(resources + QStringLiteral("/wortello.desktop")));
}

// One field varies at a time, with the rest as in plainInfo(). An empty glob or superType means
// that the element must be missing altogether, not present with an empty value.
void TestFileAssociation::fieldRules_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("iconIndex");
    QTest::addColumn<QString>("glob");      // expected pattern, empty for no glob
    QTest::addColumn<QString>("superType"); // expected sub-class-of, empty for none
    QTest::addColumn<bool>("iconWritten");

    // The pattern comes out the same with or without the dot and in any case: both "lst" and
    // ".LST" give "*.lst".
    QTest::newRow("extension without a dot") << "lst" << "Text" << "" << 0 << "*.lst" << "text/plain" << false;
    QTest::newRow("extension with a dot in capitals") << ".LST" << "Text" << "" << 0 << "*.lst" << "text/plain" << false;
    // Nothing is left once the dot is taken off. A pattern made from that would be "*." or "*", so
    // no glob is expected.
    QTest::newRow("extension only a dot") << "." << "Text" << "" << 0 << "" << "text/plain" << false;
    QTest::newRow("empty content type") << ".lst" << "" << "" << 0 << "*.lst" << "" << false;
    // "Text" is matched without regard to case and becomes text/plain. A value that is already a
    // MIME type, as in the next row, is used as it stands, and a word with no counterpart gives no
    // parent type.
    QTest::newRow("content type in small letters") << ".lst" << "text" << "" << 0 << "*.lst" << "text/plain" << false;
    QTest::newRow("content type as a MIME type") << ".lst" << "text/csv" << "" << 0 << "*.lst" << "text/csv" << false;
    QTest::newRow("content type with no counterpart") << ".lst" << "Document" << "" << 0 << "*.lst" << "" << false;
    QTest::newRow("empty icon path, index 0") << ".lst" << "Text" << "" << 0 << "*.lst" << "text/plain" << false;
    // The index alone has no effect: without a path there is no icon, whether it is 0 or 3.
    QTest::newRow("empty icon path, other index") << ".lst" << "Text" << "" << 3 << "*.lst" << "text/plain" << false;
    QTest::newRow("icon path given") << ".lst" << "Text" << "wortello.svg" << 0 << "*.lst" << "text/plain" << true;
}

void TestFileAssociation::fieldRules()
{
    QFETCH(QString, extension);
    QFETCH(QString, contentType);
    QFETCH(QString, icon);
    QFETCH(int, iconIndex);
    QFETCH(QString, glob);
    QFETCH(QString, superType);
    QFETCH(bool, iconWritten);

    AssociationInfo info = plainInfo();
    info.extension = extension;
    info.contentType = contentType;
    info.iconIndex = iconIndex;
    if (!icon.isEmpty()) {
        // The source lies outside the icon theme folders, so the copy at iconPath() can only come
        // from the registration. The base name "wortello" is what makes it land there.
        info.iconPath = m_data->path() + QStringLiteral("/source/") + icon;
        QVERIFY(TestFiles::write(info.iconPath, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    }
    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    QVERIFY(writes.mimePackage && writes.desktopEntry);
    QCOMPARE(writes.icon, iconWritten);

    const QByteArray package = TestFiles::read(packagePath());
    const QByteArray entry = TestFiles::read(entryPath());
    // Counting, rather than looking for the text, also catches an element that is written twice.
    QCOMPARE(package.count("<glob "), glob.isEmpty() ? 0 : 1);
    if (!glob.isEmpty())
        QVERIFY(package.contains("<glob pattern=\"" + glob.toUtf8() + "\" case-sensitive=\"false\"/>"));
    QCOMPARE(package.count("<sub-class-of "), superType.isEmpty() ? 0 : 1);
    if (!superType.isEmpty())
        QVERIFY(package.contains("<sub-class-of type=\"" + superType.toUtf8() + "\"/>"));
    // The icon element, the Icon line and the copied file go together here: either all three are
    // there or none is.
    QCOMPARE(package.contains("<icon "), iconWritten);
    QCOMPARE(entry.contains("\nIcon="), iconWritten);
    QCOMPARE(QFile::exists(iconPath()), iconWritten);
    QVERIFY(entry.contains("\nMimeType=application/x-wortello-list;\n"));
}

// Follows three kinds of icon path: a readable SVG is copied and named by its base name, an
// unreadable SVG is named but not copied, and another kind of picture is named by its full path.
void TestFileAssociation::svgIconGoesIntoTheUserTheme()
{
    AssociationInfo info = plainInfo();
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
    // The suffix is recognised in capitals and written in small letters, while the base name keeps
    // its case: Kestrel-Icon.SVG becomes Kestrel-Icon.svg and the icon name Kestrel-Icon.
    info.iconPath = m_data->path() + QStringLiteral("/source/Kestrel-Icon.SVG");
    QVERIFY(TestFiles::write(info.iconPath, svg));
    QVERIFY(modFileAssociations::writeAssociationFiles(info).icon);
    const QString themed = dataPath(QStringLiteral("icons/hicolor/scalable/apps/Kestrel-Icon.svg"));
    QCOMPARE(TestFiles::read(themed), svg);
    QVERIFY(TestFiles::read(entryPath()).contains("\nIcon=Kestrel-Icon\n"));
    QVERIFY(TestFiles::read(packagePath()).contains("<icon name=\"Kestrel-Icon\"/>"));
    // An icon that is already in place with the same bytes is not copied again, the rule the other
    // two files follow.
    makeOld(themed);
    QVERIFY(!modFileAssociations::writeAssociationFiles(info).icon);
    QCOMPARE(modified(themed), OldTime);

    // An icon that cannot be read is still named (an installed copy may exist); nothing is copied.
    QVERIFY(QFile::remove(themed));
    info.iconPath = QStringLiteral(":/no/such/kestrel-icon.svg");
    QVERIFY(!modFileAssociations::writeAssociationFiles(info).icon);
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("icons/hicolor/scalable/apps/kestrel-icon.svg"))));
    QVERIFY(TestFiles::read(entryPath()).contains("\nIcon=kestrel-icon\n"));

    // Other pictures are named by their path.
    info.iconPath = m_data->path() + QStringLiteral("/source/list.png");
    // The picture does exist, so its path in the entry is a choice by file type and not a fallback
    // for a missing file. The package gets no icon element, as the theme holds no icon of that
    // name.
    QVERIFY(TestFiles::write(info.iconPath, "png"));
    QVERIFY(!modFileAssociations::writeAssociationFiles(info).icon);
    QVERIFY(TestFiles::read(entryPath()).contains("\nIcon=" + info.iconPath.toUtf8() + "\n"));
    QVERIFY(!TestFiles::read(packagePath()).contains("<icon "));
}

// The "open" verb becomes the Exec line of the entry wherever it stands in the list and however it
// is written; the other verbs become actions in their given order.
void TestFileAssociation::verbsBecomeExecAndActions()
{
    AssociationInfo info = plainInfo();
    // The repeated verb tests the action names, which must differ within an entry: the first
    // becomes Print, the second Print2, and both still show the name Print to the user.
    info.commands = {QStringLiteral("Print"), QStringLiteral("open"), QStringLiteral("Print")};
    info.commandLines = {QStringLiteral("lp %f"), QStringLiteral("/usr/bin/wortello %f"),
                         QStringLiteral("lp -n 2 %f")};
    modFileAssociations::writeAssociationFiles(info);
    const QByteArray entry = TestFiles::read(entryPath());
    QVERIFY(entry.contains("\nExec=/usr/bin/wortello %f\n"));
    QVERIFY(entry.contains("\nActions=Print;Print2;\n"));
    QVERIFY(entry.contains("\n[Desktop Action Print]\nName=Print\nExec=lp %f\n"));
    QVERIFY(entry.contains("\n[Desktop Action Print2]\nName=Print\nExec=lp -n 2 %f\n"));

    // A verb without its command line is left out rather than read past the end.
    info.commands = {QStringLiteral("Open"), QStringLiteral("Print")};
    info.commandLines = {QStringLiteral("/usr/bin/wortello %f")};
    modFileAssociations::writeAssociationFiles(info);
    // "Action" covers both the Actions key and the heading of an action group, so neither may be
    // left over from the entry written before.
    QVERIFY(!TestFiles::read(entryPath()).contains("Action"));

    // Without any verb there is nothing to start: the type alone is registered.
    QVERIFY(QFile::remove(entryPath()));
    info.commands.clear();
    info.commandLines.clear();
    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    QVERIFY(!writes.desktopEntry);
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(QFile::exists(packagePath()));
}

void TestFileAssociation::unnamedTypeWritesNothing()
{
    AssociationInfo info = plainInfo();
    // Neither spaces nor a dash can serve as a name, so no MIME type can be formed and nothing may
    // be written, not even an empty folder.
    info.properName = QStringLiteral(" - ");
    QVERIFY(!modFileAssociations::writeAssociationFiles(info).any());
    QVERIFY(QDir(m_data->path()).isEmpty());
    // A capital after a small letter starts a new part, so WortelloList becomes wortello-list. A
    // space and an underscore before a capital give one dash, not two, and a digit stays with its
    // word: "Kestrel Word_List2" becomes kestrel-word-list2.
    QCOMPARE(modFileAssociations::mimeTypeForProperName(QStringLiteral("WortelloList")),
             QStringLiteral("application/x-wortello-list"));
    QCOMPARE(modFileAssociations::mimeTypeForProperName(QStringLiteral("Kestrel Word_List2")),
             QStringLiteral("application/x-kestrel-word-list2"));
}

// Quotes are added only when a character calls for them, so a plain path stays as it is. Within
// the quotes a backslash goes before the double quote, backslash, dollar and backtick; a space, a
// single quote or other shell characters need only the quotes.
void TestFileAssociation::quoteExecArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain path") << "/usr/bin/wortello" << "/usr/bin/wortello";
    // Letters outside ASCII are no reason to quote, nor are dots and dashes.
    QTest::newRow("umlaut and dash") << "/opt/Wörter-1.0/wortello" << "/opt/Wörter-1.0/wortello";
    QTest::newRow("space") << "/opt/My Apps/wortello" << "\"/opt/My Apps/wortello\"";
    QTest::newRow("dollar") << "/opt/a$b/wortello" << "\"/opt/a\\$b/wortello\"";
    QTest::newRow("double quote") << "/opt/a\"b/wortello" << "\"/opt/a\\\"b/wortello\"";
    QTest::newRow("backslash") << "/opt/a\\b/wortello" << "\"/opt/a\\\\b/wortello\"";
    QTest::newRow("backtick") << "/opt/a`b/wortello" << "\"/opt/a\\`b/wortello\"";
    QTest::newRow("single quote") << "/opt/Kim's/wortello" << "\"/opt/Kim's/wortello\"";
    // A percent sign starts a field code such as %f in an Exec line, so a literal one is doubled.
    // That is separate from the quoting: here it is doubled without quotes, in the next row within
    // them.
    QTest::newRow("percent") << "/opt/100%/wortello" << "/opt/100%%/wortello";
    QTest::newRow("percent and space") << "/opt/100 %/wortello" << "\"/opt/100 %%/wortello\"";
    QTest::newRow("shell characters") << "/opt/a&b;c|d(e)*?#~<>" << "\"/opt/a&b;c|d(e)*?#~<>\"";
}

void TestFileAssociation::quoteExecArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(modFileAssociations::quoteExecArgument(argument), quoted);
}

// Two layers of escapes apply in turn. The single backslash in a\b becomes two by the quoting and
// four in the file; the dollar gets one backslash by the quoting and has two in the file.
void TestFileAssociation::execLineIsEscapedForTheEntry()
{
    AssociationInfo info = plainInfo();
    // The field code is added after the quoting. Passed through quoteExecArgument() with the path,
    // it would turn into a literal %%f and no file would be handed over.
    info.commandLines = {
        modFileAssociations::quoteExecArgument(QStringLiteral("/opt/a\\b $c/wortello"))
        + QStringLiteral(" %f")};
    modFileAssociations::writeAssociationFiles(info);
    // The quoting's backslashes are doubled again by the escapes of the entry's string values.
    QVERIFY(TestFiles::read(entryPath()).contains("\nExec=\"/opt/a\\\\\\\\b \\\\$c/wortello\" %f\n"));

    // The validator is an extra check where it is installed; without it the test rests on the
    // comparison above.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        return;
    QProcess validate;
    // Puts the error output together with the normal output, so a failure message shows all that
    // the validator said.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entryPath()});
    QVERIFY(validate.waitForFinished(60000));
    QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
}

// Asks the desktop's own tools which type a list file has, so the package is judged by the
// programs that will read it and not only by its text.
void TestFileAssociation::xdgMimeNamesTheType()
{
    // xdg-mime outside a known desktop asks `mimetype`, which reads the shared MIME database;
    // its fallback, `file`, looks only at the content.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (xdgMime.isEmpty() || updater.isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("mimetype")).isEmpty())
        QSKIP("needs xdg-mime, update-mime-database and mimetype (xdg-utils, shared-mime-info, "
              "libfile-mimeinfo-perl)");

    QVERIFY(modFileAssociations::writeAssociationFiles(modFileAssociations::listTypeAssociation())
                .mimePackage);
    // A copy for the child processes alone. Removing the desktop variables here leaves the
    // environment of this process, and so the other tests, untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_data->path());
    for (const char *desktopVariable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                        "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                        "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(desktopVariable));

    // The query reads the database built from the packages, not the package itself, so the update
    // must have finished before the first query.
    QProcess update;
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(updater, {dataPath(QStringLiteral("mime"))});
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitCode() == 0, update.readAll().constData());

    // The second name has a suffix in capitals and a space in it, so it tests the case-insensitive
    // pattern and the passing of the path as one argument.
    for (const QString &name : {QStringLiteral("Vokabeln.lst"), QStringLiteral("KAPITEL 2.LST")}) {
        const QString list = dataPath(QStringLiteral("lists/") + name);
        // The content is ordinary text, so only the file name can lead to the list type.
        QVERIFY(TestFiles::write(list, "der Hund\ndog\n"));
        QProcess query;
        query.setProcessEnvironment(environment);
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), list});
        QVERIFY(query.waitForFinished(60000));
        // The tool ends its answer with a line break, which is trimmed before the comparison.
        QCOMPARE(QString::fromUtf8(query.readAllStandardOutput()).trimmed(),
                 QStringLiteral("application/x-wortello-list"));
    }
}

// With no room for the new files the old ones must stay whole, so a file may be replaced only when
// its new content is completely on the disk. Emptying it first and then writing would lose the old
// registration.
void TestFileAssociation::fullDiskKeepsTheRegistration()
{
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    // Overrides the folder set by init(), which sets its own again before the next test.
    qputenv("XDG_DATA_HOME", disk.path().toLocal8Bit());
    // An earlier registration, of another program version.
    const QString package = disk.path() + QStringLiteral("/mime/packages/wortello-list.xml");
    const QString entry = disk.path() + QStringLiteral("/applications/wortello.desktop");
    const QString icon = disk.path() + QStringLiteral("/icons/hicolor/scalable/apps/wortello.svg");
    // All three differ from what the registration would write, so each of them needs a write and
    // each write has to fail.
    const QByteArray oldPackage = "<?xml version=\"1.0\"?><mime-info/>\n";
    const QByteArray oldEntry = "[Desktop Entry]\nType=Application\nName=Wortello\nExec=/old/wortello %f\n";
    const QByteArray oldIcon = "<svg/>\n";
    QVERIFY(TestFiles::write(package, oldPackage));
    QVERIFY(TestFiles::write(entry, oldEntry));
    QVERIFY(TestFiles::write(icon, oldIcon));
    // Filled up only now, since the old files themselves need room.
    QVERIFY(disk.leaveFreeBlocks(0));

    const AssociationWrites writes =
        modFileAssociations::writeAssociationFiles(modFileAssociations::listTypeAssociation());

    QCOMPARE(TestFiles::read(package), oldPackage);
    QCOMPARE(TestFiles::read(entry), oldEntry);
    QCOMPARE(TestFiles::read(icon), oldIcon);
    QVERIFY(!writes.any());
    const QString reason = QStringLiteral(": No space left on device");
    // The list follows the order of the attempts, icon, package, entry. All three are there, so
    // one failure does not keep the others from being tried.
    QCOMPARE(writes.failures,
             (QStringList{icon + reason, package + reason, entry + reason}));
}

// Copies for the user are needed unless the first desktop entry found starts this very program and
// a package is installed as well. Each row with written set to true breaks one of these
// conditions.
void TestFileAssociation::systemInstallationWritesNoUserCopies_data()
{
    // Exec lines of the system's entries, in the order of XDG_DATA_DIRS ("" for none there);
    // %self stands for this program's path, %link for a link to it in a folder on the PATH.
    QTest::addColumn<QStringList>("execs");
    QTest::addColumn<bool>("package"); // in the last folder
    QTest::addColumn<bool>("fifoEntry");
    QTest::addColumn<bool>("written");

    QTest::newRow("entry starts this program, package there")
        << QStringList{"%self %f"} << true << false << false;
    QTest::newRow("entry starts it by name on the PATH")
        << QStringList{"wortello %f"} << true << false << false;
    QTest::newRow("entry starts it through a link") << QStringList{"%link %f"} << true << false << false;
    QTest::newRow("entry starts it in quotes") << QStringList{"\"%self\" %f"} << true << false << false;
    // The entry is in the first folder and the package in the second. The two are looked for
    // separately, so together they still count as a full installation.
    QTest::newRow("entry and package in different folders")
        << QStringList{"%self %f", ""} << true << false << false;
    QTest::newRow("entry starts another program")
        << QStringList{"/opt/other/wortello %f"} << true << false << true;
    // The name is found on the PATH but leads to a different file, so a command that merely exists
    // is not enough.
    QTest::newRow("name on the PATH is another program")
        << QStringList{"wortello-other %f"} << true << false << true;
    // The entry in the first folder hides the one in the second, so the desktop would start the
    // other program although a fitting entry exists.
    QTest::newRow("entry found first starts another program")
        << QStringList{"/opt/other/wortello %f", "%self %f"} << true << false << true;
    QTest::newRow("entry there, no package") << QStringList{"%self %f"} << false << false << true;
    QTest::newRow("package there, no entry") << QStringList{""} << true << false << true;
    // The empty Exec keeps install() from writing an entry, which leaves the place free for the
    // FIFO.
    QTest::newRow("entry is a FIFO") << QStringList{""} << true << true << true;
}

void TestFileAssociation::systemInstallationWritesNoUserCopies()
{
    QFETCH(QStringList, execs);
    QFETCH(bool, package);
    QFETCH(bool, fifoEntry);
    QFETCH(bool, written);

    const QString self = QCoreApplication::applicationFilePath();
    const QString bin = m_system->path() + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    // Serves both the "wortello" and the %link rows: the command has to be followed through the
    // link to the running executable before the two are compared.
    QVERIFY(QFile::link(self, bin + QStringLiteral("/wortello")));
    QVERIFY(TestFiles::write(bin + QStringLiteral("/wortello-other"), "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/wortello-other"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Placed in front, so this link is found before any wortello the machine itself may have on
    // its PATH.
    qputenv("PATH", bin.toLocal8Bit() + ':' + m_path);

    useSystemFolders(int(execs.size()));
    for (int folder = 1; folder <= execs.size(); ++folder) {
        QString exec = execs.at(folder - 1);
        exec.replace(QLatin1String("%self"), self).replace(QLatin1String("%link"), bin + QStringLiteral("/wortello"));
        // Only the last folder gets the package, so with a single folder entry and package lie
        // together.
        install(folder, exec, package && folder == execs.size());
    }
    const QString systemEntry = systemPath(1, QStringLiteral("applications/wortello.desktop"));
    if (fifoEntry) {
        QVERIFY(QDir().mkpath(QFileInfo(systemEntry).absolutePath()));
        QVERIFY(FifoRescue::make(systemEntry));
    }

    // Must be running before the registration, because opening a FIFO with nobody at the other end
    // blocks, and the test would hang. Without a FIFO in the row there is nothing to watch.
    FifoRescue::Watch watch(fifoEntry ? QStringList{systemEntry} : QStringList{});
    const AssociationWrites writes =
        modFileAssociations::writeAssociationFiles(modFileAssociations::listTypeAssociation());
    QVERIFY(!watch.rescued());
    QCOMPARE(writes.installedSystemWide, !written);
    QCOMPARE(writes.any(), written);
    QCOMPARE(QFile::exists(entryPath()), written);
    QCOMPARE(QFile::exists(packagePath()), written);
    QCOMPARE(QFile::exists(iconPath()), written);
    // Holds for the FIFO row too: an unusable system entry counts as no installation, not as a
    // failed write.
    QVERIFY(writes.failures.isEmpty());
}

// A copy may be removed only if it still has the content this program would write. Changing one of
// the three keeps that one and does not stop the removal of the others.
void TestFileAssociation::systemInstallationRemovesOwnUserCopies_data()
{
    QTest::addColumn<QString>("changed"); // the per-user copy changed since it was written
    QTest::addColumn<bool>("entryRemoved");
    QTest::addColumn<bool>("packageRemoved");
    QTest::addColumn<bool>("iconRemoved");

    QTest::newRow("all three as this program wrote them") << "" << true << true << true;
    QTest::newRow("entry starts another copy of the program") << "entry" << false << true << true;
    QTest::newRow("package changed") << "package" << true << false << true;
    QTest::newRow("icon changed") << "icon" << true << true << false;
}

void TestFileAssociation::systemInstallationRemovesOwnUserCopies()
{
    QFETCH(QString, changed);
    QFETCH(bool, entryRemoved);
    QFETCH(bool, packageRemoved);
    QFETCH(bool, iconRemoved);

    // An earlier start, before the package was installed, made the per-user copies.
    const AssociationInfo info = modFileAssociations::listTypeAssociation();
    // The copies have to be made before install() is called; with the system installation already
    // there, this call would write nothing and leave nothing to remove.
    QVERIFY(modFileAssociations::writeAssociationFiles(info).any());
    if (changed == u"entry") {
        QByteArray entry = TestFiles::read(entryPath());
        const QString self = QCoreApplication::applicationFilePath();
        // Only the command changes. The entry then belongs to another copy of the program and has
        // to stay, although a system-wide entry now exists.
        entry.replace("Exec=" + self.toUtf8(), "Exec=/home/kim/build/wortello");
        QVERIFY(TestFiles::write(entryPath(), entry));
    } else if (changed == u"package") {
        QVERIFY(TestFiles::write(packagePath(), TestFiles::read(packagePath()).replace("Word List", "Wortliste")));
    } else if (changed == u"icon") {
        QVERIFY(TestFiles::write(iconPath(), "<svg/>"));
    }

    install(1, QCoreApplication::applicationFilePath() + QStringLiteral(" %f"), true);
    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    QVERIFY(writes.installedSystemWide);
    // In this case the flags report removals: a flag is set when the user's copy was deleted, so
    // any() is true although nothing was written.
    QCOMPARE(writes.desktopEntry, entryRemoved);
    QCOMPARE(writes.mimePackage, packageRemoved);
    QCOMPARE(writes.icon, iconRemoved);
    QCOMPARE(QFile::exists(entryPath()), !entryRemoved);
    QCOMPARE(QFile::exists(packagePath()), !packageRemoved);
    QCOMPARE(QFile::exists(iconPath()), !iconRemoved);
    QVERIFY(writes.failures.isEmpty());

    // The next start finds nothing more to do.
    QVERIFY(!modFileAssociations::writeAssociationFiles(info).any());
}

// Opening a FIFO can block for ever, so the registration has to look at the kind of file before it
// opens one, both for the files it compares and for the icon it reads.
void TestFileAssociation::filesThatAreNotRegularAreNotOpened()
{
    // FIFOs where the registration compares and writes its files, and as the icon it copies.
    AssociationInfo info = plainInfo();
    info.iconPath = m_data->path() + QStringLiteral("/source/wortello.svg");
    // Three places the registration would compare and write, and last the source of the icon.
    const QStringList fifos{iconPath(), packagePath(), entryPath(), info.iconPath};
    for (const QString &fifo : fifos) {
        QVERIFY(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        QVERIFY(FifoRescue::make(fifo));
    }

    FifoRescue::Watch watch(fifos);
    const AssociationWrites writes = modFileAssociations::writeAssociationFiles(info);
    // A rescue means that the registration was caught waiting on one of the FIFOs, so this is
    // checked before its results.
    QVERIFY2(!watch.rescued(), "the registration waited on a FIFO");
    QVERIFY(!writes.any());
    // The icon is named, not copied: its source could not be read.
    const QString reason = QStringLiteral(": Not a regular file");
    // Only the package and the entry count as failures. Neither the icon nor its source is listed,
    // since an unreadable source means that no copy is attempted.
    QCOMPARE(writes.failures, (QStringList{packagePath() + reason, entryPath() + reason}));
    // The FIFOs must still be there, so the registration may not get past them by putting a
    // regular file in their place.
    for (const QString &fifo : fifos)
        QVERIFY(FifoRescue::isFifo(fifo));
}

WORTELLO_TEST_MAIN(TestFileAssociation)
#include "tst_fileAssociation.moc"
