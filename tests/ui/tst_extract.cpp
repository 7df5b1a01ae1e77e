/*
 * Drives the extract window with simulated clicks and keys, then compares the file it writes, the
 * messages it shows and whether it stays open. Each test fills the window through open(), selects
 * rows in the German list, queues a file name in the scripted prompter and triggers the save. The
 * prompter stands in for the file dialog and the message boxes and records each call, so the tests
 * read the course of a save from its list of calls. A fresh temporary folder and an emptied
 * prompter precede every test, and the window is destroyed after it.
 */
#include "TestFiles.h"
#include "FaultyTargets.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "ui/frmExtract.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include "ListViews.h"

#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// A click on a row: the row and the keyboard modifiers held.
using Clicks = QList<std::pair<int, int>>;

namespace {

// Numbers from 0, so a count of 12 ends in 11, and the number in an entry is also its row. A count
// of 0 gives the empty list that one of the tests needs.
QStringList numbered(const QString &stem, int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows.append(stem + QString::number(i));
    return rows;
}

using ListViews::selectedRowsOf;

// Flattens the recorded message boxes to "title|text" and passes over the file dialogs, so a test
// can compare the messages alone even though each save attempt also records a dialog.
QStringList messagesOf(const ScriptedPrompter &prompter)
{
    QStringList seen;
    for (const ScriptedPrompter::Call &call : prompter.calls) {
        if (call.kind == QLatin1String("message"))
            seen.append(call.title + u'|' + call.text);
    }
    return seen;
}

} // namespace

class TestExtract : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithACopyOfTheList();
    void savesTheSelectedRowsInRowOrder_data();
    void savesTheSelectedRowsInRowOrder();
    void cancelledDialogKeepsTheWindowAndSelection();
    void failedWriteKeepsTheWindowOpen_data();
    void failedWriteKeepsTheWindowOpen();
    void refusedEntryIsNamedByItsRowInTheList_data();
    void refusedEntryIsNamedByItsRowInTheList();
    void nothingSelectedWritesAnEmptyFile_data();
    void nothingSelectedWritesAnEmptyFile();
    void helpExplainsTheSelection();

private:
    void open(const QStringList &german, const QStringList &english);
    void click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // The widget belongs to the window, so the pointer must not be kept beyond the test: cleanup()
    // destroys the window.
    QListView *list(const char *name) const
    {
        return m_window->findChild<QListView *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return m_window->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the window, so it is destroyed after it; the window reports its dialogs to
    // this object while it lives.
    ScriptedPrompter m_prompter;
    std::unique_ptr<frmExtract> m_window;
};

// Qt Test runs this before each test function and again before each data row, so no row sees files
// or recorded calls of the row before.
void TestExtract::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompter.reset();
}

// The window goes first, while the folder it may have written to still exists.
void TestExtract::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

// Pairs the two lists row by row. The German list sets the number of rows, so the English one must
// be at least as long.
void TestExtract::open(const QStringList &german, const QStringList &english)
{
    WordList pairs;
    for (qsizetype row = 0; row < german.size(); ++row)
        pairs.append({german.at(row), english.at(row)});
    m_window = std::make_unique<frmExtract>(pairs, m_prompter);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // A window that does not become active gives only a warning; the test goes on and its own
    // checks decide.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the extract window did not become active");
}

void TestExtract::click(int row, Qt::KeyboardModifiers mods)
{
    ListViews::clickRow(list("lstGerman"), row, mods);
}

void TestExtract::opensWithACopyOfTheList()
{
    const QStringList german = numbered(QStringLiteral("Wort"), 12);
    const QStringList english = numbered(QStringLiteral("word"), 12);
    open(german, english);

    QCOMPARE(m_window->objectName(), QStringLiteral("frmExtract"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Extract Words to File"));
    QVERIFY(!m_window->windowIcon().isNull());
    QListView *lstGerman = list("lstGerman");
    QListView *lstEnglish = list("lstEnglish");
    QCOMPARE(ListViews::rowsOf(lstGerman), german);
    QCOMPARE(ListViews::rowsOf(lstEnglish), english);
    // Extended selection is what lets Shift take in a range and Ctrl switch a single row, on which
    // the click sequences in the other tests depend.
    QCOMPARE(lstGerman->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(lstGerman->isEnabled());
    QVERIFY(!lstEnglish->isEnabled());
    QVERIFY(selectedRowsOf(lstGerman).isEmpty());
    QVERIFY(selectedRowsOf(lstEnglish).isEmpty());
    QCOMPARE(button("btnSaveAs")->text(), QStringLiteral("&Save Selected Words"));
    // As the default button it also answers Enter pressed in the list, which the saving test uses
    // as its second way to save.
    QVERIFY(button("btnSaveAs")->isDefault());
    QCOMPARE(button("btnHelp")->text(), QStringLiteral("&Help"));
}

// Each row gives a click sequence and the exact bytes expected. The order of the clicks must not
// matter: pairs are written from the top row down, German line first, each line ended by CR LF.
void TestExtract::savesTheSelectedRowsInRowOrder_data()
{
    QTest::addColumn<Clicks>("clicks"); // row, modifiers
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("englishRow"); // the row the English list shows selected
    QTest::addColumn<QByteArray>("written");

    // Clicks holds plain integers, so the modifiers are converted here and turned back into
    // Qt::KeyboardModifiers when the clicks are played.
    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    const QByteArray rows2to5and8 = "Wort2\r\nword2\r\nWort3\r\nword3\r\nWort4\r\nword4\r\n"
                                    "Wort5\r\nword5\r\nWort8\r\nword8\r\n";
    // The plain click selects row 2, Shift extends that to 2 to 5, and Ctrl adds row 8 and makes
    // it current, so the English list shows row 8 alone.
    QTest::newRow("rows 2 to 5 with Shift, row 8 with Ctrl, saved with the button")
        << Clicks{{2, 0}, {5, shift}, {8, ctrl}} << false << 8 << rows2to5and8;
    // Row 8 is picked first and row 5 added; Ctrl with Shift then adds the range from 5 up to 2.
    // Row 2 ends as the current row, yet the file is the same as in the row above.
    QTest::newRow("picked bottom up, saved with Enter")
        << Clicks{{8, 0}, {5, ctrl}, {2, ctrl | shift}} << true << 2
        << rows2to5and8;
    // Ctrl on row 3 takes it out of 2 to 5 but leaves it the current row. A current row that is
    // not selected shows nothing in the English list, hence -1.
    QTest::newRow("a row taken out again with Ctrl")
        << Clicks{{2, 0}, {5, shift}, {3, ctrl}} << false << -1
        << QByteArray("Wort2\r\nword2\r\nWort4\r\nword4\r\nWort5\r\nword5\r\n");
    // The list holds the pair of row 0 again in row 9.
    QTest::newRow("a pair that is in the list twice is written twice")
        << Clicks{{0, 0}, {9, ctrl}} << false << 9
        << QByteArray("Wort0\r\nword0\r\nWort0\r\nword0\r\n");
}

void TestExtract::savesTheSelectedRowsInRowOrder()
{
    QFETCH(Clicks, clicks);
    QFETCH(bool, byEnter);
    QFETCH(int, englishRow);
    QFETCH(QByteArray, written);

    QStringList german = numbered(QStringLiteral("Wort"), 12);
    QStringList english = numbered(QStringLiteral("word"), 12);
    // Every data row gets this duplicate, but only the last one selects row 9. It proves that rows
    // are saved by position and that equal text is not merged.
    german[9] = german.at(0);
    english[9] = english.at(0);
    open(german, english);
    for (const auto &[row, mods] : clicks)
        click(row, Qt::KeyboardModifiers(mods));
    // The English list follows the current row, when that is selected, and nothing more.
    const QList<int> englishSelected = englishRow < 0 ? QList<int>() : QList<int>{englishRow};
    QCOMPARE(selectedRowsOf(list("lstEnglish")), englishSelected);

    const QString file = m_dir->filePath(QStringLiteral("some.lst"));
    // The name the scripted file dialog will hand back; with this list left empty the dialog
    // counts as cancelled.
    m_prompter.fileNames = {file};
    if (byEnter)
        QTest::keyClick(list("lstGerman"), Qt::Key_Return);
    else
        QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);

    // The first call is the file dialog and the last the success message, so a message shown
    // before the dialog would fail here. The empty text means that no name is offered on a first
    // attempt.
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("save"));
    QCOMPARE(m_prompter.calls.constFirst().title, QStringLiteral("Save Selected Words to File"));
    QCOMPARE(m_prompter.calls.constFirst().text, QString());
    QCOMPARE(TestFiles::read(file), written);
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Saved|Words successfully saved")});
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Information);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
}

void TestExtract::cancelledDialogKeepsTheWindowAndSelection()
{
    open(numbered(QStringLiteral("Wort"), 12), numbered(QStringLiteral("word"), 12));
    click(4);
    click(6, Qt::ShiftModifier);
    QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton); // no file name: cancelled
    // One call is the dialog itself: cancelling must bring up no message of success or failure.
    QCOMPARE(m_prompter.calls.size(), 1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(selectedRowsOf(list("lstGerman")), (QList<int>{4, 5, 6}));
    QCOMPARE(ListViews::currentRowOf(list("lstEnglish")), 6);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestExtract::failedWriteKeepsTheWindowOpen_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("full disk") << "full disk";
}

// A save that fails must leave the window, the selection and the target as they were, so that the
// user can try another place at once. The second half does just that in the same window.
void TestExtract::failedWriteKeepsTheWindowOpen()
{
    QFETCH(QString, target);
    FaultyTargets targets("alt\r\nold\r\n");
    const QString bad = target == QLatin1String("read-only") ? targets.readOnlyFile()
                        : target == QLatin1String("missing folder") ? targets.missingFolderFile()
                                                                     : targets.fullDiskFile();
    // An empty path means that this kind of target could not be set up, so the row is skipped
    // rather than failed.
    if (bad.isEmpty())
        QSKIP("this place cannot be made here");
    const QByteArray before = TestFiles::read(bad);

    // More than a full disk has room for.
    open(numbered(QStringLiteral("Wort"), 5000), numbered(QStringLiteral("word"), 5000));
    list("lstGerman")->setFocus();
    // One key selects all rows. The entries are 5 to 8 characters long, which with line ends makes
    // 48,890 bytes for each language and 97,780 bytes in all.
    QTest::keyClick(list("lstGerman"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedRowsOf(list("lstGerman")).size(), 5000);

    m_prompter.fileNames = {bad};
    QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
    const QStringList messages = messagesOf(m_prompter);
    QCOMPARE(messages.size(), 1);
    // Only the file name is looked for, so the three causes are free to give different reasons in
    // the message.
    QVERIFY2(messages.constFirst().contains(QFileInfo(bad).fileName()), qPrintable(messages.constFirst()));
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Error);
    QVERIFY(!messages.constFirst().contains(QStringLiteral("successfully")));
    QVERIFY(m_window->isVisible());
    QCOMPARE(selectedRowsOf(list("lstGerman")).size(), 5000);
    QCOMPARE(TestFiles::read(bad), before);

    // Another place then works; the dialog offers the name tried last.
    const QString good = m_dir->filePath(QStringLiteral("good.lst"));
    // Clears the calls of the failed attempt, so that the first call recorded from here on is the
    // second file dialog.
    m_prompter.reset();
    m_prompter.fileNames = {good};
    QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
    QCOMPARE(m_prompter.calls.constFirst().text, bad);
    QVERIFY(TestFiles::read(good).startsWith("Wort0\r\nword0\r\nWort1\r\n"));
    QVERIFY(!m_window->isVisible());
}

// The message counts rows from 1 and in the whole list, not within the selection: longRow 5 is
// shown as 6, although it is the second of the selected rows 0, 5 and 7.
void TestExtract::refusedEntryIsNamedByItsRowInTheList_data()
{
    QTest::addColumn<QList<int>>("clicked"); // the first plain, the others with Ctrl
    QTest::addColumn<int>("longRow");
    QTest::addColumn<bool>("german"); // the side of the long entry
    QTest::addColumn<int>("shownRow"); // the row the message names, counted from 1

    QTest::newRow("second and third row, the third too long")
        << QList<int>{1, 2} << 2 << true << 3;
    QTest::newRow("picked bottom up, the English entry too long")
        << QList<int>{7, 5, 0} << 5 << false << 6;
    QTest::newRow("the only row selected") << QList<int>{6} << 6 << true << 7;
}

void TestExtract::refusedEntryIsNamedByItsRowInTheList()
{
    QFETCH(QList<int>, clicked);
    QFETCH(int, longRow);
    QFETCH(bool, german);
    QFETCH(int, shownRow);

    QStringList germanRows = numbered(QStringLiteral("Wort"), 8);
    QStringList englishRows = numbered(QStringLiteral("word"), 8);
    // One character over the limit, the shortest entry that must be refused.
    const QString tooLong(MaxEntryLength + 1, u'x');
    (german ? germanRows : englishRows)[longRow] = tooLong;
    open(germanRows, englishRows);
    // A plain click replaces the selection, so only the first may be plain; Ctrl then adds the
    // others one by one.
    for (qsizetype i = 0; i < clicked.size(); ++i)
        click(clicked.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    QCOMPARE(selectedRowsOf(list("lstGerman")).size(), clicked.size());

    const QString file = m_dir->filePath(QStringLiteral("some.lst"));
    m_prompter.fileNames = {file};
    QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);

    // The entry is quoted by its first 40 characters and an ellipsis, which keeps the message
    // short however long the entry is.
    QCOMPARE(messagesOf(m_prompter),
             QStringList{QStringLiteral("Cannot save|The entry '%1\u2026' in row %2 is longer than "
                                        "1000 characters, the longest a word list entry can be. "
                                        "Nothing was saved.")
                             .arg(QString(40, u'x'))
                             .arg(shownRow)});
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Error);
    // The check has to come before the file is created; otherwise a refused save would leave an
    // empty or partial file behind.
    QVERIFY(!QFile::exists(file));
    QVERIFY(m_window->isVisible());
    QCOMPARE(selectedRowsOf(list("lstGerman")).size(), clicked.size());
}

void TestExtract::nothingSelectedWritesAnEmptyFile_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("list with rows, none selected") << 5;
    QTest::newRow("empty list") << 0;
}

// Saving without a selection is not an error: the file is created with 0 bytes, success is
// reported and the window closes.
void TestExtract::nothingSelectedWritesAnEmptyFile()
{
    QFETCH(int, rows);
    open(numbered(QStringLiteral("Wort"), rows), numbered(QStringLiteral("word"), rows));
    const QString file = m_dir->filePath(QStringLiteral("none.lst"));
    m_prompter.fileNames = {file};
    QTest::mouseClick(button("btnSaveAs"), Qt::LeftButton);
    QVERIFY(QFile::exists(file));
    QCOMPARE(QFileInfo(file).size(), 0);
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Saved|Words successfully saved")});
    QVERIFY(!m_window->isVisible());
}

void TestExtract::helpExplainsTheSelection()
{
    open(numbered(QStringLiteral("Wort"), 3), numbered(QStringLiteral("word"), 3));
    ModalHelper modal;
    QString title;
    QString text;
    bool wordWrap = false;
    QString okText;
    bool okDefault = false;
    // The handler must be registered before the click on Help, because the modal window holds up
    // that click until it is closed. The handler only copies values out; QCOMPARE inside it would
    // leave the handler alone, not the test, so the checks follow later.
    modal.expect(QStringLiteral("frmExtractHelp"), [&](QWidget *window) {
        title = window->windowTitle();
        const auto *content = window->findChild<QLabel *>(QStringLiteral("lblContent"));
        text = content ? content->text() : QString();
        wordWrap = content && content->wordWrap();
        auto *ok = window->findChild<QPushButton *>(QStringLiteral("btnOK"));
        okText = ok ? ok->text() : QString();
        okDefault = ok && ok->isDefault();
        // Closing the help here is what lets the click on Help return.
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(button("btnHelp"), Qt::LeftButton);
    // Without this check a help window that never came up would show only as wrong texts below,
    // since the locals would still hold their defaults.
    QVERIFY(modal.wasHandled(QStringLiteral("frmExtractHelp")));
    QCOMPARE(title, QStringLiteral("Help on Extracting Words"));
    QCOMPARE(text, QStringLiteral(
                       "With this program you can save certain words from a list to another "
                       "file. Select consecutive words by clicking the first word you want, then "
                       "holding down SHIFT and clicking on the last. You can also select single "
                       "words by holding down CTRL and clicking."));
    QVERIFY(wordWrap);
    QCOMPARE(okText, QStringLiteral("&Ok"));
    QVERIFY(okDefault);
    // The help closed by its button; the extract window is still there.
    QVERIFY(m_window->isVisible());
    QVERIFY(m_prompter.calls.isEmpty());
}

WORTELLO_TEST_MAIN(TestExtract)
#include "tst_extract.moc"
