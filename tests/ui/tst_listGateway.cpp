// What the learner sees when a window reads or writes a list: the same outcome told differently
// as each window's policy says.
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "WidgetTestMain.h"

#include "ui/ListGateway.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every box the prompter was asked for, as "title|text", errors and information told apart.
QStringList boxesOf(const ScriptedPrompter &prompter)
{
    // One string per call, in call order, so comparing two lists checks the number and order of
    // boxes as well as their wording.
    QStringList boxes;
    for (const ScriptedPrompter::Call &call : prompter.calls) {
        // An icon that is neither error nor information becomes "other". No data row expects that,
        // so such a box fails the comparison.
        const QString icon = call.icon == Prompter::Icon::Error         ? QStringLiteral("error")
                             : call.icon == Prompter::Icon::Information ? QStringLiteral("info")
                                                                         : QStringLiteral("other");
        boxes.append(icon + u'|' + call.title + u'|' + call.text);
    }
    return boxes;
}

// %1 takes the bare file name and %2 the reason, so a framed message has the reason on its second
// line.
const QString FinderFraming = QStringLiteral("The list '%1' could not be read.\n%2");

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Because Q_OBJECT stands in a .cpp file, the moc output has to be included at the end.
class tst_listGateway : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void anUnchangedListIsNotReadAgain();
};

void tst_listGateway::read_data()
{
    // Decides what read() puts at the path before the gateway is called; "missing" leaves it
    // empty.
    QTest::addColumn<QString>("kind"); // "list", "missing", "folder" or "unclosed"
    QTest::addColumn<bool>("reportNotFound");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("framing");
    QTest::addColumn<QStringList>("boxes");

    const QString notFound = QStringLiteral("error|Error|File not found: 'liste.lst'");
    const QString unclosed = QStringLiteral(
        "Line 2 of the word list 'liste.lst' opens a double quote that is never closed.");

    QTest::newRow("a list is read without a word") << "list" << true << "Error" << QString()
                                                   << QStringList();
    QTest::newRow("missing, reported") << "missing" << true << "Error" << QString()
                                       << QStringList{notFound};
    // No box is expected, yet read() still requires ok() to be false: the policy silences the
    // message, not the result.
    QTest::newRow("missing, passed over") << "missing" << false << "Word Finder" << FinderFraming
                                          << QStringList();
    QTest::newRow("a folder is passed over as a missing file")
        << "folder" << false << "Word Finder" << FinderFraming << QStringList();
    // The row passes "Find Article" and a framing, but expects the title "Error" and the bare
    // text, so both settings apply only to a file that is there and cannot be read.
    QTest::newRow("not found is neither framed nor under the window's title")
        << "folder" << true << "Find Article" << FinderFraming << QStringList{notFound};
    QTest::newRow("unreadable list, plain") << "unclosed" << true << "Error" << QString()
                                            << QStringList{QStringLiteral("error|Error|") + unclosed};
    QTest::newRow("unreadable list, framed under the window's title")
        << "unclosed" << true << "Find Article" << FinderFraming
        << QStringList{QStringLiteral("error|Find Article|The list 'liste.lst' could not be read.\n") + unclosed};
    // Same policy as the passed-over missing file, but here the file exists, so its failure has to
    // be shown.
    QTest::newRow("silence covers only a missing file")
        << "unclosed" << false << "Word Finder" << FinderFraming
        << QStringList{QStringLiteral("error|Word Finder|The list 'liste.lst' could not be read.\n") + unclosed};
}

void tst_listGateway::read()
{
    QFETCH(QString, kind);
    QFETCH(bool, reportNotFound);
    QFETCH(QString, title);
    QFETCH(QString, framing);
    QFETCH(QStringList, boxes);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.lst"));
    // A folder under the list's own name: the path exists but cannot be read as a list.
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind != u"missing") {
        // The file object ends with this block, which flushes and closes it. The gateway would
        // otherwise open the file while the text might still sit in the write buffer.
        QFile file(path);
        // Opened without the Text flag, so the \r\n endings below reach the disk unchanged on
        // every platform.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == u"list" ? "der Hund\r\nthe dog\r\n" : "der Hund\r\n\"the dog\r\n");
    }

    ScriptedPrompter prompter;
    const ListGateway::ReadPolicy policy{
        .reportNotFound = reportNotFound, .failureTitle = title, .framing = framing};
    const ListResult read = ListGateway::read(nullptr, prompter, path, policy);

    QCOMPARE(boxesOf(prompter), boxes);
    QCOMPARE(read.ok(), kind == u"list");
    // A failed read has to hand back no pairs at all, not the part of the file before the fault.
    const WordList expected = kind == u"list" ? WordList{{"der Hund", "the dog"}} : WordList{};
    QCOMPARE(read.pairs, expected);
}

void tst_listGateway::write_data()
{
    QTest::addColumn<WordList>("rows");
    QTest::addColumn<bool>("reachable"); // false: the file's folder does not exist
    QTest::addColumn<bool>("alwaysNameFile");
    QTest::addColumn<QString>("successText");
    QTest::addColumn<QStringList>("boxes");

    const WordList good{{"der Hund", "the dog"}};
    // The second pair is the bad one, hence "row 2", counted from 1. The message shows its line
    // break as a space: "a\nb" becomes 'a b'.
    const WordList lineBreak{{"der Hund", "the dog"}, {"a\nb", "x"}};
    const QString entryText = QStringLiteral(
        "The entry 'a b' in row 2 holds a line break, which a word list file cannot store. "
        "Nothing was saved.");

    QTest::newRow("saved, with a word of thanks")
        << good << true << false << "Words successfully saved"
        << QStringList{QStringLiteral("info|Saved|Words successfully saved")};
    // An empty success text means no box, although the file is written.
    QTest::newRow("saved in silence") << good << true << false << QString() << QStringList();
    QTest::newRow("refused entry as it is") << lineBreak << true << false << QString()
                                            << QStringList{QStringLiteral("error|Cannot save|") + entryText};
    // A success text is set here too, but only the error box is expected: a refused save must not
    // be followed by thanks.
    QTest::newRow("refused entry behind the file's name")
        << lineBreak << true << true << "Words successfully saved"
        << QStringList{QStringLiteral("error|Cannot save|The word list 'liste.lst' could not be saved: ")
                           + entryText};
    // The entry quotes the file's name: the message still says which list was not saved.
    QTest::newRow("refused entry that quotes the file's name")
        << WordList{{"'liste.lst'\n", "x"}} << true << true << QString()
        << QStringList{QStringLiteral(
               "error|Cannot save|The word list 'liste.lst' could not be saved: The entry "
               "''liste.lst' ' in row 1 holds a line break, which a word list file cannot store. "
               "Nothing was saved.")};
    // A failed write names the file already, and only once.
    for (const bool always : {false, true}) {
        // Both rows expect the identical box. If the policy added the name to a reason that
        // already has it, the row with always set to true would fail.
        QTest::addRow("failed write, file named %s", always ? "by policy" : "by the reason")
            << good << false << always << "Words successfully saved"
            << QStringList{QStringLiteral("error|Cannot save|The word list 'liste.lst' could not "
                                          "be saved: No such file or directory")};
    }
}

void tst_listGateway::write()
{
    QFETCH(WordList, rows);
    QFETCH(bool, reachable);
    QFETCH(bool, alwaysNameFile);
    QFETCH(QString, successText);
    QFETCH(QStringList, boxes);

    QTemporaryDir dir;
    // The folder "nowhere" is never created, so the write fails on opening the file, whatever the
    // rows hold.
    const QString path = dir.filePath(reachable ? QStringLiteral("liste.lst")
                                                : QStringLiteral("nowhere/liste.lst"));
    ScriptedPrompter prompter;
    const ListGateway::WritePolicy policy{.failureTitle = QStringLiteral("Cannot save"),
                                          .alwaysNameFile = alwaysNameFile,
                                          .successText = successText,
                                          .successTitle = QStringLiteral("Saved")};
    const bool saved = ListGateway::write(nullptr, prompter, path, rows, policy);

    QCOMPARE(boxesOf(prompter), boxes);
    // True only for the good list: the line break list has two rows, and the entry that quotes the
    // file name has one row but a different German side.
    const bool storable = rows.size() == 1 && rows.constFirst().german == u"der Hund";
    QCOMPARE(saved, reachable && storable);
    // A refused or failed save must leave nothing behind, not even an empty file.
    QCOMPARE(QFile::exists(path), saved);
    if (saved)
        QCOMPARE(modFileFunctions::readWordList(path).pairs, rows);
}

void tst_listGateway::anUnchangedListIsNotReadAgain()
{
    QTemporaryDir dir;
    // A list saved long ago, as a learner's lists are.
    const auto writeOld = [&](const WordList &pairs) {
        // Both calls use the same folder and name, so the second overwrites the first list and the
        // path stays the same.
        const QString path = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), pairs);
        QFile file(path);
        // ReadWrite keeps the content just written, where WriteOnly alone would empty the file.
        // The file has to be open for its time to be set.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // An hour back, because a file modified moments ago does not count as unchanged and would
        // be read again.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    };
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    const WordList dogs{{"der Hund", "the dog"}};
    const WordList cats{{"die Katze", "the cat"}, {"der Kater", "the tomcat"}};
    // Shared by all four reads, so the count at the end covers the whole test.
    ScriptedPrompter prompter;

    writeOld(dogs);
    // Kept as a const object to the end: it never detaches from its pairs, and their memory cannot
    // be reused while later reads are compared with it.
    const ListResult first = ListGateway::read(nullptr, prompter, path, {});
    QCOMPARE(first.pairs, dogs);
    // The same unchanged file: the very pairs read before, not a new read of the file.
    const ListResult again = ListGateway::read(nullptr, prompter, path, {});
    QCOMPARE(again.pairs, dogs);
    // Equal pairs would also come from a second read; only shared storage shows that the first
    // result was handed out again.
    QVERIFY(again.pairs.isSharedWith(first.pairs));

    // Changed on disk, even with an old modification time: read again.
    writeOld(cats);
    const ListResult changed = ListGateway::read(nullptr, prompter, path, {});
    QCOMPARE(changed.pairs, cats);
    QVERIFY(!changed.pairs.isSharedWith(first.pairs));

    // Gone: reported as gone, not answered from memory.
    QVERIFY(QFile::remove(path));
    const ListResult gone = ListGateway::read(nullptr, prompter, path, {});
    // The status tells a missing file apart from a list that is merely empty.
    QCOMPARE(gone.status, ListStatus::Missing);
    QVERIFY(gone.pairs.isEmpty());
    // Three quiet reads and one report: the default policy announces the missing file, and the
    // reads before it showed nothing.
    QCOMPARE(prompter.calls.size(), 1);
}

WORTELLO_TEST_MAIN(tst_listGateway)
#include "tst_listGateway.moc"
