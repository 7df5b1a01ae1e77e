/*
 * Drives the window of wrongly answered words through its real widgets and checks the rows it
 * shows, the bytes it writes and the dialogs it raises. Each test fills a TestState, passes it
 * with a scripted prompter to a new window, and acts on lists and buttons found by object name.
 * File names have to be queued in the prompter before Save is clicked, because the click runs the
 * whole save at once. Afterwards the prompter's call log and the file on disk tell what happened.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include "FaultyTargets.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "core/modFileFunctions.h"
#include "ui/frmWrongWords.h"
#include "ui/modFormFunctions.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include "ListViews.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Also notes what the chosen file held at the moment each message appeared, so a test can tell
// that the success box came after the file was written.
class RecordingPrompter : public ScriptedPrompter
{
public:
    // The snapshot is taken before the base class answers, so fileAtMessage gains one entry per
    // message, in the order the messages appeared.
    Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override
    {
        fileAtMessage.append(TestFiles::read(lastSaveName));
        return ScriptedPrompter::message(parent, text, title, icon, buttons);
    }
    // Only a non-empty answer replaces lastSaveName, so after a cancelled dialog a message would
    // still be checked against the file chosen before it.
    QString saveFileName(QWidget *parent, const QString &title, const QString &prefill) override
    {
        const QString chosen = ScriptedPrompter::saveFileName(parent, title, prefill);
        if (!chosen.isEmpty())
            lastSaveName = chosen;
        return chosen;
    }

    QString lastSaveName;
    QList<QByteArray> fileAtMessage;
};

// A test in which "der Hund"/"dog" and "die Tür"/"door" went wrong, asked from the given side.
TestState endedTest(bool askEnglish)
{
    TestState state;
    state.askEnglish = askEnglish;
    const QStringList german = {QStringLiteral("der Hund"), QStringLiteral("die T\u00fcr")};
    const QStringList english = {QStringLiteral("dog"), QStringLiteral("door")};
    // The two fields follow the direction of the test, not the language: with askEnglish false,
    // wrongGer holds "dog" and "door" and wrongEng holds the German words. The window has to undo
    // this swap, which is what the two data rows of the first test check.
    state.wrongGer = askEnglish ? german : english;
    state.wrongEng = askEnglish ? english : german;
    return state;
}

// One word per line, each German word directly before its English one, with CRLF line ends. The
// umlaut is the single byte FC, where UTF-8 would need two. The hex escape ends before the "r"
// because that is no hex digit.
const QByteArray SavedBytes = "der Hund\r\ndog\r\ndie T\xfcr\r\ndoor\r\n";

using ListViews::rowsOf;

// The search covers all descendants and gives null when nothing matches, so the names used in
// these tests must equal the object names set in the window.
QListView *listOf(const QWidget *window, const char *name)
{
    return window->findChild<QListView *>(QString::fromLatin1(name));
}

QPushButton *buttonOf(const QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class TestWrongWords : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and again before every data row, so no row starts with settings left
    // by another.
    void init() { clearSettings(); }

    void rowsAndSavedFileKeepGermanFirst_data();
    void rowsAndSavedFileKeepGermanFirst();
    void savingTwiceReplacesFile();
    void cancelledSaveWritesNothing();
    void failedSaveNamesFileAndKeepsRows_data();
    void failedSaveNamesFileAndKeepsRows();
    void clickInOneListSelectsSameRowInOther();
    void layoutFollowsHeight_data();
    void layoutFollowsHeight();
    void enterCloses();
};

// Both directions share the same expected rows and bytes, so a window that forgot to swap the
// lists back would fail on the "German asked" row.
void TestWrongWords::rowsAndSavedFileKeepGermanFirst_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::newRow("English asked") << true;
    QTest::newRow("German asked") << false;
}

void TestWrongWords::rowsAndSavedFileKeepGermanFirst()
{
    QFETCH(bool, askEnglish);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wrong.lst"));
    RecordingPrompter prompter;
    prompter.fileNames = {path};
    frmWrongWords window(endedTest(askEnglish), prompter);

    QCOMPARE(window.windowTitle(), QStringLiteral("Wrong Words"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblGerman"))->text(), QStringLiteral("German"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblEnglish"))->text(), QStringLiteral("English"));
    QCOMPARE(rowsOf(listOf(&window, "lstGerman")),
             (QStringList{QStringLiteral("der Hund"), QStringLiteral("die T\u00fcr")}));
    QCOMPARE(rowsOf(listOf(&window, "lstEnglish")),
             (QStringList{QStringLiteral("dog"), QStringLiteral("door")}));
    // English on the left, German on the right.
    QVERIFY(listOf(&window, "lstEnglish")->x() < listOf(&window, "lstGerman")->x());

    auto *save = buttonOf(&window, "btnSave");
    QCOMPARE(save->text(), QStringLiteral("&Save to File"));
    save->click();

    QCOMPARE(TestFiles::read(path), SavedBytes);
    // Exactly two calls are allowed: the file dialog, then the success box. A further question or
    // a repeated message would fail here.
    QCOMPARE(prompter.calls.size(), 2);
    QCOMPARE(prompter.calls.at(0).kind, QStringLiteral("save"));
    QCOMPARE(prompter.calls.at(0).title, QStringLiteral("Save As"));
    QCOMPARE(prompter.calls.at(1).text, QStringLiteral("List saved successfully"));
    QCOMPARE(prompter.calls.at(1).title, QStringLiteral("Success"));
    QCOMPARE(prompter.calls.at(1).icon, Prompter::Icon::Information);
    // A single entry equal to the full bytes proves that the file was complete when the success
    // box appeared. Had the box come first, the snapshot would differ from SavedBytes.
    QCOMPARE(prompter.fileAtMessage, QList<QByteArray>{SavedBytes});

    // The saved list opens again as the same pairs.
    const ListResult read = modFileFunctions::readWordList(path);
    QVERIFY(read.ok());
    QCOMPARE(read.pairs.size(), 2);
    // Checks the second pair because it carries the umlaut, which has to survive the way to byte
    // FC and back.
    QCOMPARE(read.pairs.at(1), (WordPair{QStringLiteral("die T\u00fcr"), QStringLiteral("door")}));
}

void TestWrongWords::savingTwiceReplacesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wrong.lst"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the window writes
        // to the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // These 47 bytes are longer than the 30 of SavedBytes. A save that overwrote without
        // truncating would leave 17 old bytes at the end, and one that appended would keep them
        // all.
        old.write("a much longer list that was there before\r\nold\r\n");
    }
    RecordingPrompter prompter;
    prompter.fileNames = {path, path};
    frmWrongWords window(endedTest(true), prompter);
    buttonOf(&window, "btnSave")->click();
    buttonOf(&window, "btnSave")->click();

    QCOMPARE(TestFiles::read(path), SavedBytes);
    QCOMPARE(prompter.messageTexts(),
             (QStringList{QStringLiteral("List saved successfully"),
                          QStringLiteral("List saved successfully")}));
}

void TestWrongWords::cancelledSaveWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wrong.lst"));
    RecordingPrompter prompter;
    // One name for two clicks: the first save uses it up, and the second finds the queue empty.
    prompter.fileNames = {path};
    frmWrongWords window(endedTest(true), prompter);
    buttonOf(&window, "btnSave")->click(); // saved
    // With the first file gone, a write by the second click would show up as a new file, even if
    // the window reused the earlier name.
    QVERIFY(QFile::remove(path));

    buttonOf(&window, "btnSave")->click(); // the dialog answers "" (cancelled)
    QVERIFY(!QFile::exists(path));
    // The three calls are dialog, success box, dialog. Nothing follows the cancelled dialog,
    // neither a success box nor an error.
    QCOMPARE(prompter.calls.size(), 3);
    QCOMPARE(prompter.calls.at(2).kind, QStringLiteral("save"));
    QCOMPARE(prompter.messageTexts().size(), 1);
    // Hidden files are listed too, so a temporary file left behind under a dot name would also be
    // noticed.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestWrongWords::failedSaveNamesFileAndKeepsRows_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("read-only file") << "readOnly";
    QTest::newRow("missing folder") << "missingFolder";
    QTest::newRow("full disk") << "fullDisk";
}

void TestWrongWords::failedSaveNamesFileAndKeepsRows()
{
    QFETCH(QString, target);

    const QByteArray old = "der Baum\r\ntree\r\n";
    FaultyTargets targets(old);
    // Any name other than the first two falls through to the full disk, so a new data row needs
    // its own branch here.
    const QString path = target == QLatin1String("readOnly")        ? targets.readOnlyFile()
                         : target == QLatin1String("missingFolder") ? targets.missingFolderFile()
                                                                    : targets.fullDiskFile();
    // An empty path means the target could not be set up. The row is then skipped, not counted as
    // a failure.
    if (path.isEmpty())
        QSKIP("this machine cannot offer such a target");

    RecordingPrompter prompter;
    prompter.fileNames = {path};
    frmWrongWords window(endedTest(true), prompter);
    // The window must be shown first, since a window that was never shown would fail the later
    // check that it is still visible.
    window.show();
    buttonOf(&window, "btnSave")->click();

    QCOMPARE(prompter.calls.size(), 2);
    const ScriptedPrompter::Call &shown = prompter.calls.at(1);
    QCOMPARE(shown.icon, Prompter::Icon::Error);
    QCOMPARE(shown.title, QStringLiteral("Error"));
    // The message has to name the file in single quotes; the rest of its wording is left open.
    QVERIFY2(shown.text.contains(u'\'' + modFileFunctions::fileNameOf(path) + u'\''),
             qPrintable(shown.text));
    QVERIFY(!prompter.messageTexts().contains(QStringLiteral("List saved successfully")));
    // A failed save must leave the earlier content intact. In the missing folder there was no
    // earlier file to compare.
    if (target != QLatin1String("missingFolder"))
        QCOMPARE(TestFiles::read(path), old);
    QVERIFY(window.isVisible());
    QCOMPARE(rowsOf(listOf(&window, "lstGerman")),
             (QStringList{QStringLiteral("der Hund"), QStringLiteral("die T\u00fcr")}));
    QCOMPARE(rowsOf(listOf(&window, "lstEnglish")).size(), 2);
}

void TestWrongWords::clickInOneListSelectsSameRowInOther()
{
    TestState state;
    state.askEnglish = true;
    // Forty rows are meant to overflow the list, so that there is something to scroll in the
    // second half of the test.
    for (int i = 0; i < 40; ++i) {
        state.wrongGer.append(QStringLiteral("das Wort %1").arg(i));
        state.wrongEng.append(QStringLiteral("word %1").arg(i));
    }
    ScriptedPrompter prompter;
    frmWrongWords window(state, prompter);
    window.show();
    // The click position is taken from the laid-out rows, so the window has to be on screen before
    // it is computed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListView *german = listOf(&window, "lstGerman");
    QListView *english = listOf(&window, "lstEnglish");
    QCOMPARE(german->selectionMode(), QAbstractItemView::SingleSelection);

    // Item views receive mouse events on their viewport, so the click is sent there and not to the
    // list widget itself.
    QTest::mouseClick(english->viewport(), Qt::LeftButton, {},
                      ListViews::rowRect(english, 3).center());
    QCOMPARE(ListViews::currentRowOf(english), 3);
    // The current row and the selected row are separate states of a view, so the other list is
    // checked for both.
    QCOMPARE(ListViews::currentRowOf(german), 3);
    QCOMPARE(ListViews::selectedOf(german), 3);

    german->scrollTo(ListViews::indexAt(german, 30), QAbstractItemView::PositionAtTop);
    // Without this check the comparison below would also pass if neither list had moved, as 0
    // equals 0.
    QVERIFY(german->verticalScrollBar()->value() > 0);
    QCOMPARE(english->verticalScrollBar()->value(), german->verticalScrollBar()->value());
}

void TestWrongWords::layoutFollowsHeight_data()
{
    QTest::addColumn<int>("setHeight"); // twips, client area
    QTest::addColumn<int>("height");

    QTest::newRow("usual height") << 3480 << 3480;
    QTest::newRow("taller") << 4500 << 4500;
    // A request for 1200 must end at 2145, the least height. The other two rows expect to get
    // exactly what they ask for.
    QTest::newRow("below the least height") << 1200 << 2145;
}

void TestWrongWords::layoutFollowsHeight()
{
    QFETCH(int, setHeight);
    QFETCH(int, height);

    ScriptedPrompter prompter;
    frmWrongWords window(endedTest(true), prompter);
    window.show();
    window.setFixedHeight(tw(setHeight));
    QCOMPARE(window.height(), tw(height));
    QCOMPARE(window.width(), tw(4680));
    // The lists take up the height that is left and the buttons keep their distance from the
    // bottom. At 2145 twips that gives lists of 1260 and buttons at 1710, each term being
    // converted to pixels on its own.
    for (const char *list : {"lstGerman", "lstEnglish"})
        QCOMPARE(listOf(&window, list)->height(), tw(height) - tw(885));
    for (const char *button : {"btnSave", "btnClose"}) {
        QCOMPARE(buttonOf(&window, button)->y(), tw(height) - tw(435));
        QVERIFY(buttonOf(&window, button)->geometry().bottom() < window.height());
    }
    // At the usual height the same places are also checked as directly converted values, 3480 -
    // 885 = 2595 and 3480 - 435 = 3045, which catches a rounding difference between the two ways.
    if (setHeight == 3480) {
        QCOMPARE(listOf(&window, "lstGerman")->height(), tw(2595));
        QCOMPARE(buttonOf(&window, "btnClose")->y(), tw(3045));
    }
}

void TestWrongWords::enterCloses()
{
    ScriptedPrompter prompter;
    frmWrongWords window(endedTest(true), prompter);
    auto *close = buttonOf(&window, "btnClose");
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QVERIFY(close->isDefault());

    ModalHelper helper;
    bool closed = false;
    // The handler has to be registered before exec(), which blocks in its own event loop until the
    // dialog closes.
    helper.expect(QStringLiteral("frmWrongWords"), [&closed](QWidget *shown) {
        QTest::keyClick(shown, Qt::Key_Return);
        closed = !shown->isVisible();
        // If Enter did not close the window, rejecting it lets exec() return, so the test fails on
        // its checks and does not hang.
        if (!closed)
            rejectModal(shown);
    });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(closed);
    QVERIFY(helper.wasHandled(QStringLiteral("frmWrongWords")));
    QVERIFY(prompter.calls.isEmpty());
}

// Q_OBJECT stands in a .cpp file here, so the output of moc has to be included after the class, as
// the last line does.
WORTELLO_TEST_MAIN(TestWrongWords)
#include "tst_wrongWords.moc"
