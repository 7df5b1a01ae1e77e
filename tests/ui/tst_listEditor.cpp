/*
 * Drives the word list editor window through keys, clicks and menu actions, then checks what it
 * shows, what it asks and what bytes lie on disk. A test usually writes list files into a
 * temporary folder, opens the editor with openEditor() and feeds it pairs with addPair(). Message
 * boxes and file dialogs are answered by a scripted prompter: answers and file names must be
 * queued before the action that asks, and the recorded calls are compared afterwards. The article
 * and extract dialogs run their own event loop, so ModalHelper has to be told how to handle them
 * before they open. The editor, the prompter and the fallback name are shared members, renewed
 * around each test.
 */
#include "TestFiles.h"
#include "FaultyTargets.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "core/modFileFunctions.h"
#include "ui/frmArticle.h"
#include "ui/frmListEditor.h"
#include "ui/modFormFunctions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include "ListViews.h"

#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using Answer = Prompter::Answer;
// The data tables below hold Answer and QList<Answer> columns, which Qt Test keeps in QVariants,
// so the type must be known to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Prompter::Answer)

namespace {

// A scripted prompter that can also look at the window while a question is open.
class WatchingPrompter : public ScriptedPrompter
{
public:
    // Called with the message text while the question is still unanswered. It may be empty. init()
    // clears it, because a test's lambda captures local variables that are gone when the test
    // ends.
    std::function<void(const QString &)> onMessage;

    // Runs the hook first and only then lets the base class answer, so the hook sees the editor in
    // the state the user would see behind the open box.
    Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override
    {
        // Calling an empty std::function would throw, and most tests set no hook.
        if (onMessage)
            onMessage(text);
        return ScriptedPrompter::message(parent, text, title, icon, buttons);
    }
};

using ListViews::rowsOf;
using ListViews::selectedOf;

// "title|text" of every message shown, in order.
QStringList messagesOf(const ScriptedPrompter &prompter)
{
    // File dialogs are recorded in the same list of calls with the kinds "open" and "save" and are
    // left out here. Tests that must know that no dialog came up compare calls.size() as well.
    QStringList seen;
    for (const ScriptedPrompter::Call &call : prompter.calls) {
        if (call.kind == QLatin1String("message"))
            seen.append(call.title + u'|' + call.text);
    }
    return seen;
}

// The file of a list of n generated pairs.
QByteArray generatedList(int pairs)
{
    // Pair i is "Wort<i>" and "word<i>", numbered from 0, so a row's number can be read from its
    // text: row 152 holds Wort152 and word152.
    QByteArray bytes;
    // A pair with a five-digit number takes 2 x (4 + 5 + 2) = 22 bytes, so 24 for each pair is
    // enough for the longest lists used here without growing the array again.
    bytes.reserve(pairs * 24);
    for (int i = 0; i < pairs; ++i)
        bytes += "Wort" + QByteArray::number(i) + "\r\nword" + QByteArray::number(i) + "\r\n";
    return bytes;
}

// A list file has the German entry on one line and its English partner on the next, each line
// ended by CR LF. Tests compare files with these bytes, so a changed line end would show.
const QByteArray VerbsBytes = "gehen\r\nto go\r\nsehen\r\nto see\r\n";
// The byte F6 is the ö of the single-byte encoding the files use; the editor must show the entry
// as "schön". The escape ends before the n, as n is no hex digit.
const QByteArray AnimalsBytes = "der Hund\r\ndog\r\ndie Katze\r\ncat\r\nsch\xf6n\r\nbeautiful\r\n";

} // namespace

// Qt Test runs the private slots as tests, and a slot with the same name plus _data fills the
// table for its test. init() and cleanup() run around every row of a table, so one row cannot see
// the editor or the files of the row before it.
class TestListEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The window and its controls.
    void startsEmptyWithItsControls();
    void layoutFollowsTheHeight();
    void addsByButtonAndByEnter();
    void addInsertsAfterTheSelectedRow();
    void addRulesAskThroughTheWindow_data();
    void addRulesAskThroughTheWindow();
    void refusalsWarnAndChangesAsk();
    void overlongEntryIsRefusedAtAdd_data();
    void overlongEntryIsRefusedAtAdd();
    void removeSelectsTheNextRow();
    void clickingARowFillsTheBoxesAndAlignsTheLists();
    void typedPairSurvivesTabbingThroughTheLists_data();
    void typedPairSurvivesTabbingThroughTheLists();
    void commaKeyIsRefused_data();
    void commaKeyIsRefused();
    void umlautKeysOnlyInTheGermanBox();
    void boxesSelectAllOnFocus();
    void ctrlXCutsASelectionOtherwiseExits_data();
    void ctrlXCutsASelectionOtherwiseExits();
    void escapeNeverCloses();
    void articleDialogGivesTheChosenRow_data();
    void articleDialogGivesTheChosenRow();

    // The file commands.
    void opensWithTheMainWindowsList();
    void opensWithAMissingMainWindowList();
    void unreadMainListStartsANewList_data();
    void unreadMainListStartsANewList();
    void failingReadsNeverBecomeTheSaveTarget();
    void namesAndEntriesShowAsPlainText();
    void captionNamesTheFile_data();
    void captionNamesTheFile();
    void saveWritesEveryRowByteForByte();
    void saveAsNamesTheListAndKeepsSaveAtHand();
    void cancelledSaveAsWritesNothing();
    void emptyListIsNotSaved();
    void mergeAppendsEveryPairAndKeepsTheListsFile();
    void mergeIntoAListWithoutFileKeepsThePlainCaption();
    void openReplacesWithoutAQuestion();
    void closingHandsBackTheListsName_data();
    void closingHandsBackTheListsName();
    void removingEveryPairClosesWithoutAQuestion();
    void failedSaveKeepsListAndFile_data();
    void failedSaveKeepsListAndFile();
    void failedSaveOfTheListsOwnFileKeepsItWhole();
    void listsPastTheLimitAreRefused();
    void extractHidesTheEditorAndLeavesItAsItWas();

private:
    // Must be called before the control helpers below, which look inside m_editor. The main list
    // is the file the editor is started with; an empty name starts it without a list.
    frmListEditor *openEditor(const QString &mainList = QString());
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString write(const QString &name, const QByteArray &bytes);
    void addPair(const QString &german, const QString &english);
    // Leaves through the menu, so the question to save is asked as for a user. The editor object
    // stays alive after its window is hidden, which lets tests read handBackFileName() afterwards.
    void closeEditor() { action("mnuExit")->trigger(); }

    // Finds a control by its object name. A wrong name ends the whole run with that name in the
    // output, instead of handing a null pointer to the calling test.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(name); }
    QListView *list(const char *name) const { return child<QListView>(name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }

    // Holds the files of one test. Destroying it deletes the folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The editor goes on using this prompter after its construction, so it must outlive m_editor.
    // Members are destroyed in reverse order, which is why it is declared before it.
    WatchingPrompter m_prompter;
    // Handed to the editor, which writes the name of a list file into it once the file has been
    // read, a merged one included: opening verbs.lst and merging more.lst leaves more.lst here. A
    // refused file leaves it as it was.
    QString m_fallback;
    // Declared last so that it is destroyed first, while the prompter and the fallback name it
    // works with still exist.
    std::unique_ptr<frmListEditor> m_editor;
};

// Gives each test, and each row of a data table, an empty folder, a prompter with no queued
// answers and no fallback name.
void TestListEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompter.reset();
    // reset() does not touch this hook: refusalsWarnAndChangesAsk() sets it once and still relies
    // on it after a reset(). It therefore has to be cleared separately here.
    m_prompter.onMessage = nullptr;
    m_fallback.clear();
}

// The editor goes before the folder, so no window is left that works with files already deleted.
void TestListEditor::cleanup()
{
    m_editor.reset();
    m_dir.reset();
}

// Builds the editor, shows it and waits until it is active. The constructor already reads the main
// list and may report an error, so whatever the prompter is to answer must be queued before this
// call.
frmListEditor *TestListEditor::openEditor(const QString &mainList)
{
    m_editor = std::make_unique<frmListEditor>(mainList, m_fallback, m_prompter);
    m_editor->show();
    // Qt reports a focus widget only for the active window, and many tests compare
    // QApplication::focusWidget(). If activation fails there is only a warning here; the focus
    // checks then fail where they stand.
    QApplication::setActiveWindow(m_editor.get());
    if (!QTest::qWaitForWindowActive(m_editor.get()))
        qWarning("the editor did not become active");
    return m_editor.get();
}

// Writes bytes as they are, with no change of line ends or encoding, and returns the full path.
// QVERIFY cannot be used in a function that returns a value, so a failed write ends the run.
QString TestListEditor::write(const QString &name, const QByteArray &bytes)
{
    const QString file = path(name);
    if (!TestFiles::write(file, bytes))
        qFatal("cannot write the test file");
    return file;
}

// Sets both texts directly, so the key handling of the boxes plays no part, and adds with Enter in
// the English box. It replaces whatever a selected row had put into the boxes.
void TestListEditor::addPair(const QString &german, const QString &english)
{
    box("txtGerman")->setText(german);
    box("txtEnglish")->setText(english);
    QTest::keyClick(box("txtEnglish"), Qt::Key_Return);
}

// --- The window and its controls -----------------------------------------------------------

void TestListEditor::startsEmptyWithItsControls()
{
    // With no main list the editor starts unnamed, with nothing to save and nothing to merge into
    // or extract from; the checks below hold this first state down to texts, tool tips and
    // shortcuts.
    openEditor();
    QCOMPARE(m_editor->objectName(), QStringLiteral("frmListEditor"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor"));
    QVERIFY(QFile::exists(QStringLiteral(":/icons/listeditor.svg")));
    QVERIFY(!m_editor->windowIcon().isNull());
    // The window must offer neither button. A set bit of either flag makes the expression non-zero
    // and fails the check.
    QVERIFY(!(m_editor->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(label("lblGerman")->text(), QStringLiteral("German"));
    QCOMPARE(label("lblEnglish")->text(), QStringLiteral("English"));
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("0 words"));
    QCOMPARE(label("lblNumWords")->toolTip(), QStringLiteral("Total number of words in loaded list"));
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 0);
    QCOMPARE(ListViews::rowCount(list("lstEnglish")), 0);
    QCOMPARE(list("lstGerman")->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list("lstEnglish")->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(box("txtGerman")->text(), QString());
    // Typing can begin at once in the German box, without a click.
    QCOMPARE(QApplication::focusWidget(), box("txtGerman"));

    QCOMPARE(button("btnAdd")->text(), QStringLiteral("Add &Words"));
    QCOMPARE(button("btnAdd")->toolTip(), QStringLiteral("Add words in input boxes to the list"));
    QVERIFY(!button("btnAdd")->isEnabled());
    QCOMPARE(button("btnRemove")->text(), QStringLiteral("&Remove"));
    QCOMPARE(button("btnRemove")->toolTip(), QStringLiteral("Remove selected words"));
    // Remove stays enabled on an empty list; pressing it with no row selected does nothing, which
    // removeSelectsTheNextRow() checks.
    QVERIFY(button("btnRemove")->isEnabled());

    // The menu, top to bottom, with its shortcuts and initial states.
    const QList<QAction *> items = m_editor->findChild<QMenuBar *>()->actions().constFirst()
                                       ->menu()->actions();
    QCOMPARE(m_editor->findChild<QMenuBar *>()->actions().constFirst()->text(),
             QStringLiteral("&File"));
    // One expected menu entry. An empty name stands for a separator, for which the other fields
    // are not looked at.
    struct Item { const char *name; const char *text; QKeySequence key; bool enabled; };
    const QList<Item> expected = {
        {"mnuNew", "&New List", QKeySequence(QStringLiteral("Ctrl+N")), true},
        {"mnuOpen", "&Open List", QKeySequence(QStringLiteral("Ctrl+O")), true},
        {"mnuAdd", "Add &List to Current", QKeySequence(), false},
        {"", "", QKeySequence(), true},
        {"mnuSaveAs", "Save List &As", QKeySequence(), true},
        {"mnuSave", "&Save List", QKeySequence(QStringLiteral("Ctrl+S")), false},
        {"mnuExtract", "&Extract Words to File", QKeySequence(), false},
        {"", "", QKeySequence(), true},
        {"mnuImport", "&Import Words\u2026", QKeySequence(), true},
        {"mnuExport", "Ex&port Words\u2026", QKeySequence(), true},
        {"", "", QKeySequence(), true},
        {"mnuExit", "E&xit ListEditor", QKeySequence(QStringLiteral("Ctrl+X")), true},
    };
    // Comparing the sizes first keeps the loop in range: a failed QCOMPARE leaves the test, so
    // items.at(i) and expected.at(i) both exist below.
    QCOMPARE(items.size(), expected.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &want = expected.at(i);
        if (!*want.name) {
            QVERIFY(items.at(i)->isSeparator());
            continue;
        }
        QCOMPARE(items.at(i)->objectName(), QString::fromLatin1(want.name));
        // The ellipsis in two of the texts is not ASCII, so the narrow literals are read as UTF-8
        // and not as Latin-1.
        QCOMPARE(items.at(i)->text(), QString::fromUtf8(want.text));
        QCOMPARE(items.at(i)->shortcut(), want.key);
        QCOMPARE(items.at(i)->isEnabled(), want.enabled);
    }
    QVERIFY(m_prompter.calls.isEmpty());
}

// The width is fixed and the height has a lower bound. Extra height goes to the two lists, while
// the boxes and buttons below them keep their size and move down. Heights given to the window are
// in layout units, which tw() and twRect() turn into pixels.
void TestListEditor::layoutFollowsTheHeight()
{
    openEditor();
    const int width = m_editor->width();
    QCOMPARE(width, tw(4695 - 120));
    // The window opens at its least height.
    QCOMPARE(m_editor->windowHeight(), 4000);

    // A height of 3000 lies below the least height, so the window stays at 4000 instead of taking
    // it.
    m_editor->setWindowHeight(3000);
    QCOMPARE(m_editor->windowHeight(), 4000);

    m_editor->setWindowHeight(5000);
    QCOMPARE(m_editor->windowHeight(), 5000);
    // At 5000 the lists run from 360 to 360 + 2840 = 3200. The boxes follow at 3335 and the
    // buttons at 3840, so nothing overlaps.
    QCOMPARE(box("txtGerman")->geometry(), twRect(240, 3335, 1935, 285));
    QCOMPARE(box("txtEnglish")->geometry(), twRect(2400, 3335, 1935, 285));
    QCOMPARE(list("lstGerman")->geometry(), twRect(240, 360, 1935, 2840));
    QCOMPARE(list("lstEnglish")->geometry(), twRect(2400, 360, 1935, 2840));
    QCOMPARE(button("btnAdd")->geometry(), twRect(1800, 3840, 975, 375));
    QCOMPARE(button("btnRemove")->geometry(), twRect(3360, 3840, 975, 375));
    QCOMPARE(m_editor->width(), width);

    // Dragging the border: the width stays, the controls follow the height.
    const int listHeight = list("lstGerman")->height();
    // Remembered in pixels before the resize, because the checks after it compare differences of
    // 30 pixels and not layout units.
    const int addTop = button("btnAdd")->y();
    // Asks for 50 pixels more width as well, to show that this part is refused while the 30 pixels
    // of height are taken.
    m_editor->resize(width + 50, m_editor->height() + 30);
    // The resize is worked off by the event loop, so the first check waits for it; the others then
    // see the finished layout.
    QTRY_COMPARE(list("lstGerman")->height(), listHeight + 30);
    QCOMPARE(list("lstEnglish")->height(), listHeight + 30);
    QCOMPARE(button("btnAdd")->y(), addTop + 30);
    QCOMPARE(box("txtEnglish")->y(), tw(3335) + 30);
    QCOMPARE(m_editor->width(), width);
    // 30 pixels count as 30 x 15 = 450 units, which makes 5450 in all. Neither 5000 nor 5450 is a
    // multiple of 15, so rounding to whole pixels may shift the result by less than one pixel.
    QVERIFY(qAbs(m_editor->windowHeight() - (5000 + 30 * 15)) < 15);
    // The controls stand inside the window.
    const QWidget *add = button("btnAdd");
    // The button's lower edge is translated into window coordinates, as its own position is
    // relative to its parent, which need not be the window.
    QVERIFY(add->mapTo(m_editor.get(), QPoint(0, add->height())).y() < m_editor->height());

    // Dragging the border far too small ends at the same least height as setWindowHeight().
    m_editor->resize(width, 10);
    QTRY_COMPARE(m_editor->windowHeight(), 4000);
}

// Follows one pair from typing to the list by both ways of adding, then shows where they differ:
// the button needs text in both boxes, Enter in the English box does not.
void TestListEditor::addsByButtonAndByEnter()
{
    openEditor();
    QLineEdit *german = box("txtGerman");
    QLineEdit *english = box("txtEnglish");

    QTest::keyClicks(german, QStringLiteral("hund"));
    // Text in one box is not enough; the button waits for the second.
    QVERIFY(!button("btnAdd")->isEnabled());
    QTest::keyClick(german, Qt::Key_Return); // moves on to the English box
    QCOMPARE(QApplication::focusWidget(), english);
    QTest::keyClicks(english, QStringLiteral("dog"));
    QVERIFY(button("btnAdd")->isEnabled());
    QTest::mouseClick(button("btnAdd"), Qt::LeftButton);

    QCOMPARE(rowsOf(list("lstGerman")), QStringList{QStringLiteral("hund")});
    QCOMPARE(rowsOf(list("lstEnglish")), QStringList{QStringLiteral("dog")});
    // A pair just added is the selected one in both lists, which decides where the next pair goes.
    QCOMPARE(selectedOf(list("lstGerman")), 0);
    QCOMPARE(selectedOf(list("lstEnglish")), 0);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("1 word"));
    QCOMPARE(german->text(), QString());
    QCOMPARE(english->text(), QString());
    // The boxes are empty and the focus is back in the German box, so the next pair can be typed
    // straight on.
    QCOMPARE(QApplication::focusWidget(), german);
    QVERIFY(action("mnuSave")->isEnabled());
    QVERIFY(m_prompter.calls.isEmpty());

    // Blanks count as text for the button.
    german->setText(QStringLiteral(" "));
    english->setText(QStringLiteral(" "));
    QVERIFY(button("btnAdd")->isEnabled());
    german->clear();
    english->clear();
    QVERIFY(!button("btnAdd")->isEnabled());

    // Enter in the English box adds also while the button is disabled: two empty entries.
    QTest::keyClick(english, Qt::Key_Return);
    // The empty pair is stored as a real row and counted, although the button would not have added
    // it.
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{QStringLiteral("hund"), QString()}));
    QCOMPARE(selectedOf(list("lstEnglish")), 1);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("2 words"));
    // ... but only once.
    QTest::keyClick(english, Qt::Key_Return);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 2);
    // The second empty pair meets the first as a duplicate: both of its words, empty as they are,
    // exist in the list already.
    QCOMPARE(messagesOf(m_prompter),
             QStringList{QStringLiteral("Duplicate Words|Both words already exist in list")});
}

// A new pair goes in directly after the selected row, not at the end. With row 2 of five selected
// it becomes row 3, and the old rows 3 and 4 move down to 4 and 5.
void TestListEditor::addInsertsAfterTheSelectedRow()
{
    openEditor(write(QStringLiteral("five.lst"), generatedList(5)));
    QListView *english = list("lstEnglish");
    // The viewport receives a list view's mouse events, and rowRect() gives the place of the row
    // in it. The click is made in the English list to show that the German one follows.
    QTest::mouseClick(english->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ListViews::rowRect(english, 2).center());
    QCOMPARE(selectedOf(list("lstGerman")), 2);

    addPair(QStringLiteral("neu"), QStringLiteral("new"));
    QCOMPARE(rowsOf(list("lstGerman")),
             (QStringList{"Wort0", "Wort1", "Wort2", "neu", "Wort3", "Wort4"}));
    QCOMPARE(rowsOf(english), (QStringList{"word0", "word1", "word2", "new", "word3", "word4"}));
    QCOMPARE(selectedOf(list("lstGerman")), 3);
    QCOMPARE(selectedOf(english), 3);
    // The editor's model must take the pair at the same place as the two views, or a row number
    // would mean one pair on screen and another in the model.
    QStringList modelGerman;
    for (const WordPair &pair : m_editor->model().pairs())
        modelGerman.append(pair.german);
    QCOMPARE(modelGerman, rowsOf(list("lstGerman")));
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("6 words"));
}

// Each row gives a German entry, the answers to the questions it raises, how the article dialog is
// handled, the entry that ends up in the list and the expected messages. A capital word without an
// article raises the noun question; an article with a small noun raises the offer of a capital.
void TestListEditor::addRulesAskThroughTheWindow_data()
{
    QTest::addColumn<QString>("german");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("articleWay"); // how frmArticle is answered; "" when not shown
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("messages");

    const QString noun = QStringLiteral("Noun?|Is 'Hund' a noun?");
    QTest::newRow("noun named, der chosen by double-click")
        << "Hund" << QList<Answer>{Answer::Yes} << "double-click der" << "der Hund"
        << QStringList{noun};
    QTest::newRow("noun named, die chosen with OK")
        << "Hund" << QList<Answer>{Answer::Yes} << "ok die" << "die Hund" << QStringList{noun};
    // Closing the article dialog with nothing chosen does not stop the adding: the word goes in
    // without an article.
    QTest::newRow("noun named, closed with nothing chosen")
        << "Hund" << QList<Answer>{Answer::Yes} << "close box" << "Hund" << QStringList{noun};
    QTest::newRow("capital word that is no noun")
        << "Hund" << QList<Answer>{Answer::No} << "" << "Hund" << QStringList{noun};
    // The entry names its article already, so no article dialog is expected, only the question
    // about the capital.
    QTest::newRow("capital offered and taken")
        << "der hund" << QList<Answer>{Answer::Yes} << "" << "der Hund"
        << QStringList{QStringLiteral("Capitalize Noun?|Do you mean, der Hund?")};
    QTest::newRow("capital offered and declined")
        << "der hund" << QList<Answer>{Answer::No} << "" << "der hund"
        << QStringList{QStringLiteral("Capitalize Noun?|Do you mean, der Hund?")};
}

// Adds one pair with its answers scripted beforehand and checks three things: that the article
// dialog came up exactly when the row says so, what was added, and which questions were asked.
void TestListEditor::addRulesAskThroughTheWindow()
{
    QFETCH(QString, german);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, articleWay);
    QFETCH(QString, added);
    QFETCH(QStringList, messages);

    openEditor();
    m_prompter.answers = answers;
    ModalHelper modal;
    // Expected only for rows that name a way to answer it. For the others wasHandled() must stay
    // false, which the comparison after addPair() checks.
    if (!articleWay.isEmpty()) {
        modal.expect(QStringLiteral("frmArticle"), [articleWay](QWidget *dialog) {
            auto *articles = dialog->findChild<QListWidget *>(QStringLiteral("lstArticle"));
            // The last word is the article: "double-click der" gives "der". For "close box" it
            // gives "box", which matches no entry, so the rectangle stays empty and is not used.
            const QString chosen = articleWay.section(u' ', -1);
            const QList<QListWidgetItem *> found = articles->findItems(chosen, Qt::MatchExactly);
            const QRect rect = found.isEmpty() ? QRect() : articles->visualItemRect(found.first());
            if (articleWay.startsWith(QLatin1String("double-click"))) {
                // A real double-click begins with a single click that selects the row, so that one
                // is sent first.
                QTest::mouseClick(articles->viewport(), Qt::LeftButton, {}, rect.center());
                QTest::mouseDClick(articles->viewport(), Qt::LeftButton, {}, rect.center());
            } else if (articleWay.startsWith(QLatin1String("ok"))) {
                QTest::mouseClick(articles->viewport(), Qt::LeftButton, {}, rect.center());
                clickChild(dialog, QStringLiteral("btnOk"));
            } else {
                dialog->close();
            }
        });
    }
    addPair(german, QStringLiteral("dog"));

    QCOMPARE(modal.wasHandled(QStringLiteral("frmArticle")), !articleWay.isEmpty());
    QVERIFY(modal.allHandled());
    QCOMPARE(rowsOf(list("lstGerman")), QStringList{added});
    QCOMPARE(messagesOf(m_prompter), messages);
    // All questions of these rules are Yes/No questions with the question icon; refusals look
    // different, as refusalsWarnAndChangesAsk() shows.
    for (const ScriptedPrompter::Call &call : m_prompter.calls) {
        QCOMPARE(call.icon, Prompter::Icon::Question);
        QCOMPARE(call.buttons, Prompter::Buttons::YesNo);
    }
    QCOMPARE(box("txtGerman")->text(), QString());
    QCOMPARE(box("txtEnglish")->text(), QString());
}

// Tells apart the two outcomes for a word already in the list. A pair that may not go in is
// refused with a warning and changes nothing; a known German word with a new English partner leads
// to a question, and Yes replaces the partner in its row.
void TestListEditor::refusalsWarnAndChangesAsk()
{
    openEditor(write(QStringLiteral("animals.lst"), AnimalsBytes));
    QListView *german = list("lstGerman");
    QListView *english = list("lstEnglish");
    // Row 2 is selected so that a later jump to row 0 can only come from the question about "der
    // Hund".
    ListViews::setCurrentRow(german, 2);
    QVERIFY(!action("mnuSave")->isEnabled());

    // The two words stand in different pairs, "der Hund" with "dog" and "die Katze" with "cat",
    // yet the pair is refused, as each word is in the list by itself.
    addPair(QStringLiteral("der Hund"), QStringLiteral("cat"));
    // The noun is the one of row 0 and only the article differs, which gets a warning of its own.
    addPair(QStringLiteral("die Hund"), QStringLiteral("hound"));
    QCOMPARE(messagesOf(m_prompter),
             (QStringList{
                 QStringLiteral("Duplicate Words|Both words already exist in list"),
                 QStringLiteral("Noun already in list|German word is already in the list with a "
                                "different article")}));
    for (const ScriptedPrompter::Call &call : m_prompter.calls) {
        QCOMPARE(call.icon, Prompter::Icon::Warning);
        QCOMPARE(call.buttons, Prompter::Buttons::Ok);
    }
    QCOMPARE(ListViews::rowCount(german), 3);
    // A refused pair does not count as a change, so Save stays disabled.
    QVERIFY(!action("mnuSave")->isEnabled());
    QCOMPARE(box("txtGerman")->text(), QString());

    // A new partner for a word of the list: the pair's row is selected while it is asked.
    QList<int> rowWhileAsked;
    // Notes the selected row of both lists at the moment of the question; afterwards it could have
    // changed again.
    m_prompter.onMessage = [&](const QString &) {
        rowWhileAsked << selectedOf(german) << selectedOf(english);
    };
    const QString change = QStringLiteral("'der Hund' already exists in list.\r\n"
                                          "Would you like to change 'dog' to 'hound?");
    // Drops the two refusals recorded so far. The hook set above stays in place.
    m_prompter.reset();
    m_prompter.answers = {Answer::No};
    addPair(QStringLiteral("der Hund"), QStringLiteral("hound"));
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Change?|") + change});
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Question);
    // One question was asked, so there are two entries, one for each list. Both are 0, although
    // row 2 was selected before.
    QCOMPARE(rowWhileAsked, (QList<int>{0, 0}));
    QCOMPARE(rowsOf(english), (QStringList{"dog", "cat", "beautiful"}));
    QVERIFY(!action("mnuSave")->isEnabled());

    m_prompter.reset();
    m_prompter.answers = {Answer::Yes};
    // With Yes the English word is replaced inside row 0: the order and the count of three stay,
    // and the list now counts as changed.
    addPair(QStringLiteral("der Hund"), QStringLiteral("hound"));
    QCOMPARE(rowsOf(german), (QStringList{"der Hund", "die Katze", QStringLiteral("schön")}));
    QCOMPARE(rowsOf(english), (QStringList{"hound", "cat", "beautiful"}));
    QCOMPARE(selectedOf(german), 0);
    QCOMPARE(selectedOf(english), 0);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("3 words"));
    QVERIFY(action("mnuSave")->isEnabled());
    QCOMPARE(box("txtGerman")->text(), QString());
    QCOMPARE(box("txtEnglish")->text(), QString());
}

// Covers the length limit for each box, for both ways of adding and for the case that would
// otherwise lead to a question about changing a partner.
void TestListEditor::overlongEntryIsRefusedAtAdd_data()
{
    QTest::addColumn<int>("pickedRow"); // the row of the animals clicked first; -1: none
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QString>("focused"); // the box that held the refused entry

    // One character past the limit. The message names the limit as 1000 characters, and quotes
    // just the first 40 of the entry, followed by an ellipsis.
    const QString tooLong(MaxEntryLength + 1, u'x');
    QTest::newRow("German entry, added with Enter") << -1 << tooLong << "word" << false
                                                    << "txtGerman";
    QTest::newRow("English entry, added with the button") << -1 << "wort" << tooLong << true
                                                          << "txtEnglish";
    // The picked pair fills the boxes; a new English entry for "der Hund" would change its
    // partner.
    QTest::newRow("a new partner for a pair of the list") << 0 << "der Hund" << tooLong << false
                                                          << "txtEnglish";
}

// An entry past the limit must be stopped at Add, before any question and without touching the
// list. The second half repeats the pair one character shorter to show that the limit itself is
// still allowed.
void TestListEditor::overlongEntryIsRefusedAtAdd()
{
    QFETCH(int, pickedRow);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(bool, byButton);
    QFETCH(QString, focused);

    openEditor(write(QStringLiteral("animals.lst"), AnimalsBytes));
    QListView *germanList = list("lstGerman");
    const QStringList before = rowsOf(germanList);
    const QStringList englishBefore = rowsOf(list("lstEnglish"));
    // Clicking the row first puts its pair into the boxes; the check makes sure that the click has
    // hit the wanted row.
    if (pickedRow >= 0) {
        ListViews::clickRow(germanList, pickedRow);
        QCOMPARE(box("txtGerman")->text(), before.at(pickedRow));
    }
    box("txtGerman")->setText(german);
    box("txtEnglish")->setText(english);
    if (byButton)
        QTest::mouseClick(button("btnAdd"), Qt::LeftButton);
    else
        QTest::keyClick(box("txtEnglish"), Qt::Key_Return);

    // Refused with the reason Save would give, and nothing asked before it.
    QCOMPARE(messagesOf(m_prompter),
             QStringList{QStringLiteral("Entry Too Long|The entry '%1\u2026' is longer than 1000 "
                                        "characters, the longest a word list entry can be. The "
                                        "words were not added.")
                             .arg(QString(40, u'x'))});
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Warning);
    QCOMPARE(rowsOf(germanList), before);
    QCOMPARE(rowsOf(list("lstEnglish")), englishBefore);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("3 words"));
    // The list was neither extended nor altered, so there is nothing to save.
    QVERIFY(!action("mnuSave")->isEnabled());
    // As after any refused pair, the boxes are empty again.
    QVERIFY(box("txtGerman")->text().isEmpty());
    QVERIFY(box("txtEnglish")->text().isEmpty());

    // One character less, and the same Add takes it.
    const auto shorter = [](const QString &text) {
        // Cuts only the text that is too long, from MaxEntryLength + 1 to MaxEntryLength
        // characters. The partner, such as "wort", stays as it is.
        return text.size() > MaxEntryLength ? text.chopped(1) : text;
    };
    box("txtGerman")->setText(shorter(german));
    box("txtEnglish")->setText(shorter(english));
    m_prompter.reset();
    m_prompter.answers = {Answer::Yes}; // the change of the partner, where it is one
    QTest::keyClick(box("txtEnglish"), Qt::Key_Return);
    // The name of the box that held the long text tells which list must now contain it.
    const char *side = focused == QLatin1String("txtGerman") ? "lstGerman" : "lstEnglish";
    QVERIFY(rowsOf(list(side)).contains(QString(MaxEntryLength, u'x')));
    QVERIFY(action("mnuSave")->isEnabled());
}

// After a removal the row that moves up is selected, or the new last row if the last one was
// removed. Remove can therefore be pressed again and again until the list is empty, and no
// question is asked.
void TestListEditor::removeSelectsTheNextRow()
{
    const QString file = write(QStringLiteral("animals.lst"), AnimalsBytes);
    openEditor(file);
    QListView *german = list("lstGerman");

    // Nothing selected: nothing happens.
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QCOMPARE(ListViews::rowCount(german), 3);
    QVERIFY(!action("mnuSave")->isEnabled());

    // Selecting a row from code fills the boxes just as a click does.
    ListViews::setCurrentRow(german, 2);
    QCOMPARE(box("txtGerman")->text(), QStringLiteral("schön"));
    // Row 2 is the last of three. No row moves up into its place, so the selection falls back to
    // row 1.
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    // The new last row is selected and shown in the boxes.
    QCOMPARE(rowsOf(german), (QStringList{"der Hund", "die Katze"}));
    QCOMPARE(selectedOf(german), 1);
    QCOMPARE(selectedOf(list("lstEnglish")), 1);
    QCOMPARE(box("txtEnglish")->text(), QStringLiteral("cat"));
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("2 words"));
    QCOMPARE(QApplication::focusWidget(), box("txtGerman"));
    QVERIFY(action("mnuSave")->isEnabled());

    // Removing row 0 of two leaves "cat" as the new row 0, which is selected in turn. The second
    // click takes that one too.
    ListViews::setCurrentRow(german, 0);
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QCOMPARE(rowsOf(list("lstEnglish")), QStringList{"cat"});
    QCOMPARE(selectedOf(german), 0);
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QCOMPARE(ListViews::rowCount(german), 0);
    QCOMPARE(ListViews::rowCount(list("lstEnglish")), 0);
    // With no pair left there is no row to select, and the boxes are emptied along with the list.
    QCOMPARE(selectedOf(german), -1);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("0 words"));
    QCOMPARE(box("txtGerman")->text(), QString());
    QVERIFY(m_prompter.calls.isEmpty());
}

// The two views act as one list of pairs: they share the scroll position and the selected row,
// whichever of them is used. 300 rows are enough to need scrolling.
void TestListEditor::clickingARowFillsTheBoxesAndAlignsTheLists()
{
    openEditor(write(QStringLiteral("long.lst"), generatedList(300)));
    QListView *german = list("lstGerman");
    QListView *english = list("lstEnglish");

    // Scrolling the English list must carry the German one along. It also brings row 152 into
    // view, which is needed because the click goes to a point of the viewport.
    english->verticalScrollBar()->setValue(150);
    QCOMPARE(german->verticalScrollBar()->value(), 150);
    QTest::mouseClick(english->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ListViews::rowRect(english, 152).center());
    QCOMPARE(selectedOf(german), 152);
    QCOMPARE(selectedOf(english), 152);
    QCOMPARE(german->verticalScrollBar()->value(), english->verticalScrollBar()->value());
    QCOMPARE(box("txtGerman")->text(), QStringLiteral("Wort152"));
    QCOMPARE(box("txtEnglish")->text(), QStringLiteral("word152"));
    // The model keeps the selected row as well; the views and the model have to agree on it.
    QCOMPARE(m_editor->model().selectedRow(), 152);

    // Keys in the German list move both lists.
    german->setFocus();
    // The End key goes to the last row, 299 when counted from 0, and the English list follows
    // without having the focus.
    QTest::keyClick(german, Qt::Key_End);
    QCOMPARE(selectedOf(english), 299);
    QCOMPARE(german->verticalScrollBar()->value(), english->verticalScrollBar()->value());
    QCOMPARE(box("txtEnglish")->text(), QStringLiteral("word299"));

    // An altered pair goes back in as a new row after the selected one.
    addPair(QStringLiteral("enden"), QStringLiteral("end"));
    // The pair went in behind row 299, so it is row 300 and the list has 301. Showing the new row
    // must leave both lists scrolled alike.
    QCOMPARE(ListViews::rowCount(english), 301);
    QCOMPARE(ListViews::textAt(english, 300), QStringLiteral("end"));
    QCOMPARE(german->verticalScrollBar()->value(), english->verticalScrollBar()->value());
}

// The first row covers lists without a current row: Qt gives a list view one when it gets the
// focus, and that must not be taken for a choice of the user.
void TestListEditor::typedPairSurvivesTabbingThroughTheLists_data()
{
    QTest::addColumn<int>("selected"); // row selected before typing, -1 none
    QTest::newRow("no row selected") << -1;
    QTest::newRow("a row selected, its pair altered") << 1;
}

// Moving the focus through the window with Tab must neither overwrite what was typed nor change
// the selection. Picking a row with a key afterwards must still fill the boxes.
void TestListEditor::typedPairSurvivesTabbingThroughTheLists()
{
    QFETCH(int, selected);

    openEditor(write(QStringLiteral("animals.lst"), AnimalsBytes));
    QListView *german = list("lstGerman");
    QListView *english = list("lstEnglish");
    if (selected >= 0) {
        QTest::mouseClick(german->viewport(), Qt::LeftButton, Qt::NoModifier,
                          ListViews::rowRect(german, selected).center());
        QCOMPARE(box("txtGerman")->text(), ListViews::textAt(german, selected));
    }
    // Neither word is in the list, so a box that was filled from a row would show at once.
    box("txtGerman")->setText(QStringLiteral("laufen"));
    box("txtEnglish")->setText(QStringLiteral("to run"));
    box("txtGerman")->setFocus();

    // Tab on through the buttons into both lists, and once more round to the German box.
    QStringList passed;
    // Seven Tab presses, each sent to the widget that has the focus at that moment. Texts and
    // selection are compared after every stop, so a failure shows up at the first stop that does
    // harm.
    for (int i = 0; i < 8 && passed.size() < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        passed.append(QApplication::focusWidget()->objectName());
        QCOMPARE(box("txtGerman")->text(), QStringLiteral("laufen"));
        QCOMPARE(box("txtEnglish")->text(), QStringLiteral("to run"));
        QCOMPARE(selectedOf(german), selected);
        QCOMPARE(selectedOf(english), selected);
    }
    // Proves that the round really went through both lists; without it the checks above could pass
    // with the lists left out of the Tab order.
    QVERIFY2(passed.contains(QStringLiteral("lstGerman"))
                 && passed.contains(QStringLiteral("lstEnglish")),
             qPrintable(passed.join(u' ')));

    // A row the learner then picks with the keys does fill the boxes.
    german->setFocus();
    QTest::keyClick(german, Qt::Key_End);
    QCOMPARE(box("txtGerman")->text(), QStringLiteral("sch\u00f6n"));
    QCOMPARE(box("txtEnglish")->text(), QStringLiteral("beautiful"));
}

// Sets the character a key types against its scan code. What counts is the comma itself: it is
// refused from scan code 58 as well as 59, while other characters from code 59 are let through.
void TestListEditor::commaKeyIsRefused_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    // Kept as a plain int, which a test table can hold without more ado, and turned back into
    // Qt::KeyboardModifiers in the test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // X11 key code 59 is the key that types "," on a US keyboard and ";" on a French one.
    for (const char *name : {"txtGerman", "txtEnglish"}) {
        // The box name becomes part of the row's name, so the rows of the two boxes can be told
        // apart in the output.
        const QByteArray in = QByteArray(" in ") + name;
        QTest::newRow("comma" + in) << name << int(Qt::Key_Comma) << none << 59u << "," << true;
        QTest::newRow("comma from another key (AZERTY)" + in)
            << name << int(Qt::Key_Comma) << none << 58u << "," << true;
        QTest::newRow("semicolon on the comma key (AZERTY)" + in)
            << name << int(Qt::Key_Semicolon) << none << 59u << ";" << false;
        QTest::newRow("Shift with the comma key types <" + in)
            << name << int(Qt::Key_Less) << shift << 59u << "<" << false;
        // F1 has scan code 59 on Windows; it types nothing.
        QTest::newRow("F1" + in) << name << int(Qt::Key_F1) << none << 59u << "" << false;
    }
}

// Sends one key press into "a,bcd" and looks at the text and the cursor. A comma is refused with a
// warning and takes commas already in the text with it; any other key behaves as usual.
void TestListEditor::commaKeyIsRefused()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    openEditor();
    QLineEdit *edit = box(qPrintable(boxName));
    edit->setFocus();
    // A pasted comma is there already; the comma key takes it out as well.
    edit->setText(QStringLiteral("a,b"));
    // setText() leaves the cursor at the end, so the box now holds "a,bcd". The cursor then goes
    // to 2, directly behind the comma.
    QTest::keyClicks(edit, QStringLiteral("cd"));
    edit->setCursorPosition(2);
    // The event is built by hand because QTest::keyClick() has no argument for the native scan
    // code, which the rows vary.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
                    typed);
    QApplication::sendEvent(edit, &press);
    if (refused) {
        QCOMPARE(messagesOf(m_prompter),
                 QStringList{QStringLiteral("Error|Not a valid character")});
        QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Warning);
        // The comma from before is gone as well: "a,bcd" becomes "abcd". The cursor moves from 2
        // to 1, since a character before it has been taken out, and so stays between a and b.
        QCOMPARE(edit->text(), QStringLiteral("abcd"));
        QCOMPARE(edit->cursorPosition(), 1);
    } else {
        QCOMPARE(messagesOf(m_prompter), QStringList());
        // The typed text stands at position 2: a semicolon gives "a,;bcd", and F1, which types
        // nothing, leaves "a,bcd".
        QCOMPARE(edit->text(), QStringLiteral("a,") + typed + QStringLiteral("bcd"));
    }
}

// Alt with A, O, U or S types a German letter into the German box at the cursor. In the English
// box the same keys add nothing.
void TestListEditor::umlautKeysOnlyInTheGermanBox()
{
    openEditor();
    QLineEdit *german = box("txtGerman");
    QLineEdit *english = box("txtEnglish");

    QTest::keyClicks(german, QStringLiteral("Mdchen"));
    // The cursor goes between M and d, to show that the letter is inserted there and not appended.
    // It then stands behind the new letter, at 2.
    german->setCursorPosition(1);
    QTest::keyClick(german, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(german->text(), QStringLiteral("Mädchen"));
    QCOMPARE(german->cursorPosition(), 2);
    german->clear();
    // Shift gives the capital, so Alt+Shift+U types Ü. With S the result is ß even with Shift.
    QTest::keyClick(german, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(german, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(german, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(german->text(), QStringLiteral("Üßö"));

    english->setFocus();
    QTest::keyClicks(english, QStringLiteral("x"));
    // Neither ä nor a plain a may appear in the English box.
    QTest::keyClick(english, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(english->text(), QStringLiteral("x"));
    QVERIFY(m_prompter.calls.isEmpty());
}

// Getting the focus selects the whole text, by mouse and by keyboard, so typing replaces what is
// there.
void TestListEditor::boxesSelectAllOnFocus()
{
    openEditor();
    QLineEdit *german = box("txtGerman");
    QLineEdit *english = box("txtEnglish");
    german->setText(QStringLiteral("der Hund"));
    english->setText(QStringLiteral("dog"));

    // A click normally sets the cursor and drops the selection. The selecting has to win over
    // that, so the checks wait for it instead of looking at once.
    QTest::mouseClick(english, Qt::LeftButton, Qt::NoModifier, QPoint(3, english->height() / 2));
    QTRY_COMPARE(english->selectedText(), QStringLiteral("dog"));
    QTest::keyClick(english, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), german);
    QTRY_COMPARE(german->selectedText(), QStringLiteral("der Hund"));
}

// Ctrl+X is both the usual key for cutting and the shortcut of mnuExit. An empty value in the last
// column marks the rows where the editor is expected to close.
void TestListEditor::ctrlXCutsASelectionOtherwiseExits_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("selectFrom"); // -1: nothing selected
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("left");   // the box's text afterwards
    QTest::addColumn<QString>("cut");    // what the clipboard holds; "" when the editor exits

    QTest::newRow("whole German text selected") << "txtGerman" << 0 << 8 << "" << "der Hund";
    // The selection is 4 characters from position 4, "Hund"; the blank before it stays in the box.
    QTest::newRow("part of the German text") << "txtGerman" << 4 << 4 << "der " << "Hund";
    QTest::newRow("part of the English text") << "txtEnglish" << 0 << 1 << "og" << "d";
    QTest::newRow("nothing selected in the German box") << "txtGerman" << -1 << 0 << "der Hund" << "";
    QTest::newRow("nothing selected in the English box") << "txtEnglish" << -1 << 0 << "dog" << "";
}

// A selection in the focused box makes Ctrl+X cut; without one the key reaches the menu and the
// editor exits.
void TestListEditor::ctrlXCutsASelectionOtherwiseExits()
{
    QFETCH(QString, boxName);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, left);
    QFETCH(QString, cut);

    openEditor();
    box("txtGerman")->setText(QStringLiteral("der Hund"));
    box("txtEnglish")->setText(QStringLiteral("dog"));
    QLineEdit *edit = box(qPrintable(boxName));
    edit->setFocus();
    // Emptied first, so that text cut in an earlier row cannot make the comparison pass.
    QApplication::clipboard()->clear();
    if (selectFrom >= 0)
        edit->setSelection(selectFrom, selectLength);
    else
        edit->deselect();

    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    const bool exits = cut.isEmpty();
    QCOMPARE(m_editor->isVisible(), !exits);
    QCOMPARE(edit->text(), left);
    if (!exits)
        QCOMPARE(QApplication::clipboard()->text(), cut);
    // No question to save either: text standing in the boxes is not part of the list, and the list
    // itself has not changed.
    QVERIFY(m_prompter.calls.isEmpty());
}

void TestListEditor::escapeNeverCloses()
{
    openEditor();
    QLineEdit *german = box("txtGerman");
    german->setText(QStringLiteral("Hund"));
    german->selectAll();
    // There is no Cancel button to press, and nothing may close past the question to save.
    QTest::keyClick(german, Qt::Key_Escape);
    QVERIFY(m_editor->isVisible());
    // Tried from a list too, since a key goes first to the widget it is sent to, and a list may
    // treat it differently from a text box.
    QTest::keyClick(list("lstGerman"), Qt::Key_Escape);
    QVERIFY(m_editor->isVisible());
}

// Row numbers follow the dialog's order: 0 der, 1 die, 2 das, and -1 for no choice. Closing the
// dialog by its close box does not undo a choice: with die chosen the result is still "die".
void TestListEditor::articleDialogGivesTheChosenRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("article");
    QTest::newRow("double-click on das") << 2 << "double-click" << "das";
    QTest::newRow("OK with die") << 1 << "ok" << "die";
    QTest::newRow("Enter with der") << 0 << "enter" << "der";
    QTest::newRow("close box with die chosen") << 1 << "close box" << "die";
    QTest::newRow("OK with nothing chosen") << -1 << "ok" << "";
    QTest::newRow("Escape with nothing chosen") << -1 << "escape" << "";
}

// Runs the article dialog without the editor. How it is closed makes no difference to the result,
// which is the selected article, or an empty string when none is selected.
void TestListEditor::articleDialogGivesTheChosenRow()
{
    QFETCH(int, row);
    QFETCH(QString, way);
    QFETCH(QString, article);

    frmArticle dialog;
    ModalHelper modal;
    // Set up before exec(), which does not return until the dialog is closed.
    modal.expect(QStringLiteral("frmArticle"), [&](QWidget *window) {
        auto *articles = window->findChild<QListWidget *>(QStringLiteral("lstArticle"));
        auto *ok = window->findChild<QPushButton *>(QStringLiteral("btnOk"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Choose Article"));
        QCOMPARE(rowsOf(articles), (QStringList{"der", "die", "das"}));
        // Nothing is preselected, so closing the dialog at once yields no article and not the
        // first one.
        QCOMPARE(articles->selectedItems().size(), 0);
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QVERIFY(ok->isDefault());
        if (row >= 0) {
            const QPoint at = articles->visualItemRect(articles->item(row)).center();
            QTest::mouseClick(articles->viewport(), Qt::LeftButton, {}, at);
            if (way == QLatin1String("double-click"))
                QTest::mouseDClick(articles->viewport(), Qt::LeftButton, {}, at);
        }
        // There is no branch for the double-click, as that closes the dialog by itself.
        if (way == QLatin1String("ok"))
            ok->click();
        else if (way == QLatin1String("enter"))
            QTest::keyClick(articles, Qt::Key_Return);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(articles, Qt::Key_Escape);
        else if (way == QLatin1String("close box"))
            window->close();
    });
    dialog.exec();
    // If the handler had not run, the checks inside it would have been passed over without a word.
    QVERIFY(modal.wasHandled(QStringLiteral("frmArticle")));
    QVERIFY(!dialog.isVisible());
    // The dialog is already closed here; the choice must still be readable, as the caller asks for
    // it after exec().
    QCOMPARE(dialog.article(), article);
}

// --- The file commands -------------------------------------------------------------------

void TestListEditor::opensWithTheMainWindowsList()
{
    // The editor starts with the pairs of the main window's list, no row selected and nothing to
    // save. Merging and extracting are enabled because there are pairs.
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"gehen", "sehen"}));
    QCOMPARE(rowsOf(list("lstEnglish")), (QStringList{"to go", "to see"}));
    QCOMPARE(selectedOf(list("lstGerman")), -1);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("2 words"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
    QCOMPARE(m_editor->currentFileName(), verbs);
    QVERIFY(!action("mnuSave")->isEnabled());
    QVERIFY(action("mnuAdd")->isEnabled());
    QVERIFY(action("mnuExtract")->isEnabled());
    QCOMPARE(m_fallback, verbs);
    QVERIFY(m_prompter.calls.isEmpty());

    // Nothing changed: closing asks nothing and hands the list back.
    closeEditor();
    // Closing hides the window; the object is still there to say which list the main window should
    // go on with.
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->handBackFileName(), verbs);
    QVERIFY(m_prompter.calls.isEmpty());
}

// A list file that no longer exists is reported, but its name is kept in the caption and handed
// back. That differs from a file that is there and cannot be read, after which the editor has no
// name.
void TestListEditor::opensWithAMissingMainWindowList()
{
    const QString gone = path(QStringLiteral("gone.lst"));
    openEditor(gone);
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Error|File not found: 'gone.lst'")});
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Error);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'gone'"));
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 0);
    QVERIFY(!action("mnuAdd")->isEnabled());
    QVERIFY(!action("mnuExtract")->isEnabled());
    QCOMPARE(m_editor->handBackFileName(), gone);
}

void TestListEditor::unreadMainListStartsANewList_data()
{
    QTest::addColumn<QString>("kind");
    // The main window counted the list; since then it has grown past what a list may hold.
    QTest::newRow("more pairs than a list holds") << "too long";
    QTest::newRow("a folder in the list's place") << "folder";
}

// A list that could not be read must not become the file that Save writes to, or the next Save
// would replace its content with the few pairs on screen. The editor starts unnamed, yet still
// hands back the main window's own list when it closes.
void TestListEditor::unreadMainListStartsANewList()
{
    QFETCH(QString, kind);

    QString big = path(QStringLiteral("big.lst"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(big));
    else
        write(QStringLiteral("big.lst"), generatedList(MaxWordPairs + 1));
    // Read before the editor is opened and compared after each attempt to save. For the folder
    // row, the check with isDir() near the end shows that the folder is still there.
    const QByteArray bytes = TestFiles::read(big);
    openEditor(big);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Error);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 0);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor"));
    // The empty name is what makes Save ask. The name to hand back is kept apart from it and is
    // still the file the main window gave.
    QCOMPARE(m_editor->currentFileName(), QString());
    QVERIFY(!action("mnuAdd")->isEnabled());
    QVERIFY(!action("mnuExtract")->isEnabled());
    // Closed at once, the main window gets its own list back.
    QCOMPARE(m_editor->handBackFileName(), big);

    // A plain Save asks for a name rather than writing over the file that was not read.
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    // No file name is queued after this, so the save dialog that follows counts as cancelled and
    // nothing is written.
    m_prompter.reset();
    QTest::keyClick(box("txtGerman"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("save"));
    // The dialog does not even offer the name of the unread list, so it cannot be confirmed by
    // mistake.
    QCOMPARE(m_prompter.calls.constFirst().text, QString());
    QCOMPARE(TestFiles::read(big), bytes);

    // The same when closing and answering Yes.
    m_prompter.reset();
    // Yes leads on to the save dialog, again cancelled, so the recorded calls are the question and
    // then the dialog.
    m_prompter.answers = {Answer::Yes};
    closeEditor();
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Save?|Save list before exit?")});
    QCOMPARE(m_prompter.calls.last().kind, QStringLiteral("save"));
    QCOMPARE(TestFiles::read(big), bytes);
    QCOMPARE(QFileInfo(big).isDir(), kind == QLatin1String("folder"));
    QCOMPARE(m_editor->handBackFileName(), big);
}

// Every read of one list fails with EIO, as on a failing disk. This function runs twice: the
// test run starts it again in a child process under strace, which injects the failures; the
// child drives the editor, and the parent checks what the file holds afterwards.
void TestListEditor::failingReadsNeverBecomeTheSaveTarget()
{
    // Set only in the child process, where it holds the path of the failing file. The parent finds
    // it empty and takes the branch that starts the child.
    const QString failing = qEnvironmentVariable("WORTELLO_FAILING_LIST");
    if (failing.isEmpty()) {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        // Inside this block the name hides the list() helper; the block works with the file alone
        // and needs no controls.
        const QString list = write(QStringLiteral("failing.lst"), VerbsBytes);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WORTELLO_FAILING_LIST"), list);
        child.setProcessEnvironment(env);
        // Joins the error output of strace with the test output of the child, as both are searched
        // below.
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString reads = QStringLiteral("read,pread64,readv,preadv");
        // The path filter limits the failures to this one file; without it reads of libraries and
        // settings would fail too, and the program would not start. The last arguments run this
        // same test program with this one test.
        child.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                             QStringLiteral("/dev/null"), QStringLiteral("-P"), list,
                             QStringLiteral("-e"), QStringLiteral("trace=") + reads,
                             QStringLiteral("-e"), QStringLiteral("inject=%1:error=EIO").arg(reads),
                             QCoreApplication::applicationFilePath(),
                             QStringLiteral("failingReadsNeverBecomeTheSaveTarget")});
        // Two minutes, as a traced program runs much slower than usual.
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // Where tracing is forbidden, strace complains about ptrace and the test program prints no
        // "Totals" line. That is a limit of the machine, so the test is skipped. With a "Totals"
        // line the child did run and its result counts.
        if (output.contains(QStringLiteral("ptrace")) && !output.contains(QStringLiteral("Totals")))
            QSKIP("strace may not trace here");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(output));
        // The exit code is 0 for a skipped test as well, so the line that reports the pass is
        // asked for too.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestListEditor::"
                                                "failingReadsNeverBecomeTheSaveTarget()")),
                 qPrintable(output));
        // Checked by the parent because reads of this file fail in the child.
        QCOMPARE(TestFiles::read(list), VerbsBytes);
        return;
    }

    // Opened with the main window's list: reported, and the editor starts as a new list.
    openEditor(failing);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Error);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor"));
    QCOMPARE(m_editor->currentFileName(), QString());
    // Without a name of its own the editor still hands back the list it was given, as in
    // unreadMainListStartsANewList().
    QCOMPARE(m_editor->handBackFileName(), failing);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    m_prompter.reset();
    QTest::keyClick(box("txtGerman"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("save"));

    // Merged into a list of its own: refused, and the list keeps its pairs and its file.
    const QString animals = write(QStringLiteral("animals.lst"), AnimalsBytes);
    m_prompter.reset();
    // The names are used up in order: animals.lst for the Open dialog, the failing file for the
    // merge.
    m_prompter.fileNames = {animals, failing};
    action("mnuOpen")->trigger();
    action("mnuAdd")->trigger();
    // Two file dialogs and one error. Opening animals.lst raised no question about the unsaved
    // pair, and the failed merge added nothing to its three pairs.
    QCOMPARE(m_prompter.calls.size(), 3);
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Error);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 3);
    QCOMPARE(m_editor->currentFileName(), animals);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'animals'"));
    // The fallback name follows files that were really read, so the refused one does not show up
    // in it.
    QCOMPARE(m_fallback, animals);

    // Opened by Open List: refused, and the list stays with its own file, where Save writes.
    m_prompter.reset();
    m_prompter.fileNames = {failing};
    action("mnuOpen")->trigger();
    QCOMPARE(m_prompter.calls.size(), 2);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 3);
    QCOMPARE(m_editor->currentFileName(), animals);
    // Save is still enabled from the pair added at the start: neither opening another list nor the
    // refused file takes the mark of a change away.
    QVERIFY(action("mnuSave")->isEnabled());
    m_prompter.reset();
    QTest::keyClick(box("txtGerman"), Qt::Key_S, Qt::ControlModifier);
    // Save knows its file again and writes without a dialog. The result is byte for byte the list
    // as it was opened, so nothing of the failing file got in.
    QVERIFY(m_prompter.calls.isEmpty());
    QVERIFY(!action("mnuSave")->isEnabled());
    QCOMPARE(TestFiles::read(animals), AnimalsBytes);
}

// Names and entries that look like HTML must appear letter by letter in the caption, the lists and
// the message boxes. Real message boxes are needed for this, as the scripted prompter shows none.
void TestListEditor::namesAndEntriesShowAsPlainText()
{
    const QString rich = QStringLiteral("<b>x</b>");
    const QString named = write(QStringLiteral("<b>x.lst"), "<b>x</b>\r\ndog\r\n");

    // The real message boxes, looked at while they are open and answered with their first button.
    struct Shown { QString text; Qt::TextFormat format; };
    QList<Shown> shown;
    // A message box blocks the code that opened it but runs an event loop, in which this timer
    // goes on firing. It can so inspect the box and close it from outside.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        // Most ticks find no box, or one that is not on screen yet; those are passed over and the
        // next tick looks again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The text and format are copied before the click, because the box may be gone once it is
        // answered.
        shown.append({box->text(), box->textFormat()});
        box->buttons().constFirst()->click();
    });
    watch.start();

    // Built here and not with openEditor(), which would hand over the scripted prompter.
    m_editor = std::make_unique<frmListEditor>(named, m_fallback, defaultPrompter());
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - '<b>x'"));
    QCOMPARE(rowsOf(list("lstGerman")), QStringList{rich});

    // The German entry is in the list with "dog", so the new partner raises the question about a
    // change, with the entry quoted in it.
    addPair(rich, QStringLiteral("hound"));
    m_editor.reset();
    // This editor is not shown: its constructor alone tries to read the list and reports that the
    // file was not found.
    m_editor = std::make_unique<frmListEditor>(path(QStringLiteral("<i>gone.lst")), m_fallback,
                                               defaultPrompter());
    watch.stop();

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).text, QStringLiteral("'<b>x</b>' already exists in list.\r\n"
                                              "Would you like to change 'dog' to 'hound?"));
    QCOMPARE(shown.at(1).text, QStringLiteral("File not found: '<i>gone.lst'"));
    // By default a message box guesses whether its text is rich text, and would then show a bold x
    // in place of "<b>x</b>".
    for (const Shown &box : shown)
        QCOMPARE(box.format, Qt::PlainText);
}

// The caption shows the file name up to its first dot, so "my.verbs.lst" appears as 'my'. Without
// a dot the whole name is shown.
void TestListEditor::captionNamesTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain name") << "verbs.lst" << "ListEditor - 'verbs'";
    QTest::newRow("name with two dots") << "my.verbs.lst" << "ListEditor - 'my'";
    QTest::newRow("name without extension") << "verbs" << "ListEditor - 'verbs'";
}

// The full path is kept for saving whatever the caption shortens. New List then drops the name,
// the pairs and the count, while the fallback still names the file.
void TestListEditor::captionNamesTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, caption);

    openEditor();
    const QString file = write(fileName, VerbsBytes);
    m_prompter.fileNames = {file};
    action("mnuOpen")->trigger();
    QCOMPARE(m_editor->windowTitle(), caption);
    QCOMPARE(m_editor->currentFileName(), file);
    // The open dialog starts blank and has no title of its own.
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("open"));
    QCOMPARE(m_prompter.calls.constFirst().text, QString());
    QCOMPARE(m_prompter.calls.constFirst().title, QString());

    action("mnuNew")->trigger();
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor"));
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 0);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("0 words"));
    QCOMPARE(m_fallback, file);
}

// Saves a new list twice, first through the dialog and then straight to the known file, and
// compares the bytes written.
void TestListEditor::saveWritesEveryRowByteForByte()
{
    openEditor();
    addPair(QStringLiteral("der Hund"), QStringLiteral("the dog"));
    addPair(QStringLiteral("schön"), QStringLiteral("beautiful"));
    const QString file = path(QStringLiteral("new.lst"));

    // Without a file name Save List asks for one.
    m_prompter.fileNames = {file};
    QTest::keyClick(box("txtGerman"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("save"));
    QCOMPARE(m_prompter.calls.constFirst().text, QString());
    // Spelt out in hex so that the encoding and the line ends are fixed: ö is the single byte F6,
    // and each entry ends with 0D 0A. The four entries make 10 + 9 + 7 + 11 = 37 bytes.
    QCOMPARE(TestFiles::read(file), QByteArray("\x64\x65\x72\x20\x48\x75\x6E\x64\x0D\x0A\x74\x68\x65\x20"
                                       "\x64\x6F\x67\x0D\x0A\x73\x63\x68\xF6\x6E\x0D\x0A\x62\x65"
                                       "\x61\x75\x74\x69\x66\x75\x6C\x0D\x0A"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'new'"));
    // A save through the dialog leaves Save enabled. The plain save further down disables it.
    QVERIFY(action("mnuSave")->isEnabled());

    // With the name known, Save List writes straight to it.
    addPair(QStringLiteral("gehen"), QStringLiteral("to go"));
    action("mnuSave")->trigger();
    QCOMPARE(m_prompter.calls.size(), 1);
    QVERIFY(TestFiles::read(file).endsWith("gehen\r\nto go\r\n"));
    // The 37 bytes from before and two new entries of 5 characters with their line ends, 2 x 7 =
    // 14. A larger size would mean that something was written twice.
    QCOMPARE(TestFiles::read(file).size(), 37 + 14);
    QVERIFY(!action("mnuSave")->isEnabled());

    closeEditor();
    // Still the one call from the first save: after the plain save the list counts as unchanged,
    // so closing asks nothing.
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_editor->handBackFileName(), file);
}

// Save As writes a copy, makes the new file the list's own and leaves Save enabled. Closing
// directly afterwards therefore still asks whether to save.
void TestListEditor::saveAsNamesTheListAndKeepsSaveAtHand()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    const QString other = path(QStringLiteral("other.lst"));
    m_prompter.fileNames = {other};
    action("mnuSaveAs")->trigger();
    QCOMPARE(m_prompter.calls.constFirst().kind, QStringLiteral("save"));
    // The dialog starts from the list's present file name, unlike for a list that has none.
    QCOMPARE(m_prompter.calls.constFirst().text, verbs);
    QCOMPARE(m_prompter.calls.constFirst().title, QString());
    QCOMPARE(TestFiles::read(other), VerbsBytes);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'other'"));
    QVERIFY(action("mnuSave")->isEnabled());

    // No closes the window without writing, and the list handed back is the one just saved under
    // the new name.
    m_prompter.answers = {Answer::No};
    closeEditor();
    QCOMPARE(messagesOf(m_prompter), QStringList{QStringLiteral("Save?|Save list before exit?")});
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Warning);
    QCOMPARE(m_prompter.calls.last().buttons, Prompter::Buttons::YesNoCancel);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->handBackFileName(), other);
}

// Cancelling the dialog leaves file, name, caption and the pending change as they were.
void TestListEditor::cancelledSaveAsWritesNothing()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    action("mnuSaveAs")->trigger(); // no file name scripted: cancelled
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(TestFiles::read(verbs), VerbsBytes);
    QCOMPARE(m_editor->currentFileName(), verbs);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
    QVERIFY(action("mnuSave")->isEnabled());
    // The folder holds nothing but the list, so the cancelled command has left no empty or
    // temporary file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"verbs.lst"});
}

// Both save commands refuse a list without pairs, before any file dialog opens, and so cannot
// empty the existing file.
void TestListEditor::emptyListIsNotSaved()
{
    // Every pair removed: the list has changed, but there is nothing to write.
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    ListViews::setCurrentRow(list("lstGerman"), 0);
    // Two clicks are enough for the two pairs, because the remaining row is selected after the
    // first one.
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    for (const char *command : {"mnuSave", "mnuSaveAs"}) {
        m_prompter.reset();
        // A name is queued although no dialog should come. If one did, empty.lst would be written
        // and the listing of the folder at the end would show it.
        m_prompter.fileNames = {path(QStringLiteral("empty.lst"))};
        QVERIFY(action(command)->isEnabled());
        action(command)->trigger();
        QCOMPARE(messagesOf(m_prompter),
                 QStringList{QStringLiteral("Cannot save|Cannot save empty list")});
        QCOMPARE(m_prompter.calls.size(), 1);
        QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Warning);
    }
    QCOMPARE(TestFiles::read(verbs), VerbsBytes);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"verbs.lst"});
}

// Merging appends the pairs of another file as they are, without the duplicate check that Add
// makes, and keeps the list's own name for saving.
void TestListEditor::mergeAppendsEveryPairAndKeepsTheListsFile()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    // The first pair is in verbs.lst as well; it must appear twice after the merge.
    const QString more = write(QStringLiteral("more.lst"), "sehen\r\nto see\r\nlaufen\r\nto run\r\n");
    openEditor(verbs);
    ListViews::setCurrentRow(list("lstGerman"), 0);

    m_prompter.fileNames = {more};
    action("mnuAdd")->trigger();
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"gehen", "sehen", "sehen", "laufen"}));
    QCOMPARE(rowsOf(list("lstEnglish")), (QStringList{"to go", "to see", "to see", "to run"}));
    QCOMPARE(selectedOf(list("lstGerman")), 0);
    QCOMPARE(selectedOf(list("lstEnglish")), 0);
    // Row 0 stays selected in both lists, but the boxes, which selecting it had filled, are empty
    // after the merge.
    QCOMPARE(box("txtGerman")->text(), QString());
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("4 words"));
    QVERIFY(action("mnuSave")->isEnabled());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
    QCOMPARE(m_editor->currentFileName(), verbs);
    // The fallback now names the merged file, while currentFileName() still names the list's own:
    // the two must not be mixed up.
    QCOMPARE(m_fallback, more);

    action("mnuSave")->trigger();
    QCOMPARE(TestFiles::read(verbs),
             QByteArray("gehen\r\nto go\r\nsehen\r\nto see\r\nsehen\r\nto see\r\nlaufen\r\nto run\r\n"));
    // The merged file has only been read; Save wrote to verbs.lst.
    QCOMPARE(TestFiles::read(more), QByteArray("sehen\r\nto see\r\nlaufen\r\nto run\r\n"));
}

// A merge does not give an unnamed list the name of the merged file. Otherwise Save would write
// the joined list over verbs.lst without asking.
void TestListEditor::mergeIntoAListWithoutFileKeepsThePlainCaption()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    action("mnuNew")->trigger();
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    m_prompter.fileNames = {verbs};
    action("mnuAdd")->trigger();
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"laufen", "gehen", "sehen"}));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor"));
    QCOMPARE(m_editor->currentFileName(), QString());
}

// Open List replaces the pairs at once, even with an unsaved pair in the list; there is no
// question here, unlike when closing.
void TestListEditor::openReplacesWithoutAQuestion()
{
    openEditor();
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    ListViews::setCurrentRow(list("lstGerman"), 0);
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    m_prompter.fileNames = {verbs};
    action("mnuOpen")->trigger();
    QCOMPARE(messagesOf(m_prompter), QStringList());
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"gehen", "sehen"}));
    // The row selected before belonged to the old list, so no selection is carried over.
    QCOMPARE(selectedOf(list("lstGerman")), -1);
    QCOMPARE(selectedOf(list("lstEnglish")), -1);
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("2 words"));
    // The mark of an unsaved change outlives the opening, so Save is enabled although the list is
    // the same as its file.
    QVERIFY(action("mnuSave")->isEnabled());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));

    // A cancelled dialog changes nothing.
    m_prompter.reset();
    // No name is queued, which stands for a cancelled dialog.
    action("mnuOpen")->trigger();
    QCOMPARE(m_editor->currentFileName(), verbs);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 2);
}

// Each row starts from verbs.lst, then New List and one new pair. It gives the answer to the
// question on closing, the name for the save dialog and the list the main window should get back.
// Cancelling the save dialog after Yes still closes the editor.
void TestListEditor::closingHandsBackTheListsName_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("saveAs"); // "" cancels the save dialog
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("New List, then No") << Answer::No << "" << true << "verbs.lst";
    QTest::newRow("New List, then Yes and saved as new.lst")
        << Answer::Yes << "new.lst" << true << "new.lst";
    QTest::newRow("New List, then Yes and the dialog cancelled")
        << Answer::Yes << "" << true << "verbs.lst";
    QTest::newRow("New List, then Cancel") << Answer::Cancel << "" << false << "";
}

// After New List the pair on screen belongs to no file. If it is saved, its new file is handed
// back; if not, the list the editor was opened with. Only Cancel keeps the window open.
void TestListEditor::closingHandsBackTheListsName()
{
    QFETCH(Answer, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(QString, handedBack);

    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    action("mnuNew")->trigger();
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));

    m_prompter.answers = {answer};
    // Left without a name, the save dialog counts as cancelled.
    if (!saveAs.isEmpty())
        m_prompter.fileNames = {path(saveAs)};
    closeEditor();
    // value(0) gives an empty string if no message was shown, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(messagesOf(m_prompter).value(0), QStringLiteral("Save?|Save list before exit?"));
    QCOMPARE(m_editor->isVisible(), !closes);
    if (closes)
        QCOMPARE(m_editor->handBackFileName(), path(handedBack));
    else
        QCOMPARE(ListViews::rowCount(list("lstGerman")), 1);
    // Whatever the answer, the list opened first is not written: New List has cut the link to it.
    QCOMPARE(TestFiles::read(verbs), VerbsBytes);
    if (!saveAs.isEmpty())
        QCOMPARE(TestFiles::read(path(saveAs)), QByteArray("laufen\r\nto run\r\n"));
    // A fresh editor after New List twice still knows where the list came from.
    action("mnuNew")->trigger();
    QCOMPARE(m_fallback, saveAs.isEmpty() ? verbs : path(saveAs));
}

// An emptied list has changed, so Save is enabled, but an empty list cannot be saved. Closing
// therefore asks nothing and leaves the file with its pairs.
void TestListEditor::removingEveryPairClosesWithoutAQuestion()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    ListViews::setCurrentRow(list("lstGerman"), 1);
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QTest::mouseClick(button("btnRemove"), Qt::LeftButton);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), 0);
    QVERIFY(action("mnuSave")->isEnabled());
    closeEditor();
    QVERIFY(!m_editor->isVisible());
    QVERIFY(m_prompter.calls.isEmpty());
    QCOMPARE(TestFiles::read(verbs), VerbsBytes);
    QCOMPARE(m_editor->handBackFileName(), verbs);
}

void TestListEditor::failedSaveKeepsListAndFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("full disk") << "full disk";
}

// Tries to save to a place that cannot be written, first with Save As and then on closing. Both
// times an error is shown and the target, the pairs and the name stay as they were; on closing,
// the window stays open too, so the pairs are not lost.
void TestListEditor::failedSaveKeepsListAndFile()
{
    QFETCH(QString, target);

    FaultyTargets targets(VerbsBytes);
    const QString bad = target == QLatin1String("read-only") ? targets.readOnlyFile()
                        : target == QLatin1String("missing folder") ? targets.missingFolderFile()
                                                                     : targets.fullDiskFile();
    // An empty path means that the place could not be set up on this machine, for which the test
    // is skipped and not failed.
    if (bad.isEmpty())
        QSKIP("this place cannot be made here");
    const QByteArray before = TestFiles::read(bad);

    // Larger than what is left on the full disk.
    const QByteArray bigBytes = generatedList(5000);
    // 5000 generated pairs make 97780 bytes. The list is kept in a file of its own, so it can be
    // merged again for the second half.
    const QString big = write(QStringLiteral("big.lst"), bigBytes);
    openEditor(big);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));

    // Save List As to the place: an error naming the file, nothing else changes.
    m_prompter.fileNames = {bad};
    action("mnuSaveAs")->trigger();
    const QStringList messages = messagesOf(m_prompter);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.constFirst().startsWith(QStringLiteral("Cannot save|")),
             qPrintable(messages.constFirst()));
    QVERIFY2(messages.constFirst().contains(modFileFunctions::fileNameOf(bad)),
             qPrintable(messages.constFirst()));
    QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Error);
    QCOMPARE(TestFiles::read(bad), before);
    QCOMPARE(m_editor->currentFileName(), big);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'big'"));
    // 5000 pairs from the file and the one added; the failed save has not dropped it.
    QCOMPARE(m_editor->model().count(), 5001);
    QVERIFY(action("mnuSave")->isEnabled());

    // Asked on closing: the list cannot be written there, so the editor stays open.
    m_prompter.reset();
    // New List and a merge give 5000 pairs without a file name, so closing has to ask and then
    // open the save dialog.
    action("mnuNew")->trigger();
    m_prompter.fileNames = {big};
    action("mnuAdd")->trigger();
    m_prompter.answers = {Answer::Yes};
    // Queued after the merge has used up its own name, so this one answers the save dialog on
    // closing.
    m_prompter.fileNames = {bad};
    closeEditor();
    // The question and then the error. messagesOf() leaves out the two file dialogs between and
    // before them.
    QCOMPARE(messagesOf(m_prompter).size(), 2);
    QCOMPARE(messagesOf(m_prompter).constFirst(), QStringLiteral("Save?|Save list before exit?"));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->model().count(), 5000);
    QVERIFY(action("mnuSave")->isEnabled());
    QCOMPARE(TestFiles::read(bad), before);
    QCOMPARE(TestFiles::read(big), bigBytes);
}

// Here the list's own file is the one that cannot be written, so Ctrl+S goes to it without a
// dialog. The one call recorded is the error, and both the old bytes on disk and the new pair on
// screen are kept.
void TestListEditor::failedSaveOfTheListsOwnFileKeepsItWhole()
{
    FaultyTargets targets(VerbsBytes);
    const QString readOnly = targets.readOnlyFile();
    if (readOnly.isEmpty())
        QSKIP("no read-only file can be made here");
    openEditor(readOnly);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    QTest::keyClick(box("txtGerman"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_prompter.calls.constFirst().icon, Prompter::Icon::Error);
    QVERIFY(m_prompter.calls.constFirst().text.contains(QStringLiteral("readonly.lst")));
    QCOMPARE(TestFiles::read(readOnly), VerbsBytes);
    QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"gehen", "sehen", "laufen"}));
    // The change is still pending, so the user can try again or save under another name.
    QVERIFY(action("mnuSave")->isEnabled());
}

// A list holds at most 32767 pairs. A file that would lead past that is refused as a whole, by
// Open as well as by a merge, and is not cut off at the limit.
void TestListEditor::listsPastTheLimitAreRefused()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    const QString tooLong = write(QStringLiteral("toolong.lst"), generatedList(32768));
    // Within the limit by itself, but with the three pairs on screen it comes to 32766 + 3 =
    // 32769.
    const QString almost = write(QStringLiteral("almost.lst"), generatedList(32766));
    openEditor(verbs);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    ListViews::setCurrentRow(list("lstGerman"), 1);

    // Opened, and merged so that the list would pass 32767 pairs: both refused whole.
    for (const auto &[command, file] : {std::pair{"mnuOpen", tooLong}, std::pair{"mnuAdd", almost}}) {
        m_prompter.reset();
        m_prompter.fileNames = {file};
        action(command)->trigger();
        // The file dialog and the error. The message must name the limit.
        QCOMPARE(m_prompter.calls.size(), 2);
        QCOMPARE(m_prompter.calls.last().icon, Prompter::Icon::Error);
        QVERIFY2(m_prompter.calls.last().text.contains(QStringLiteral("32767")),
                 qPrintable(m_prompter.calls.last().text));
        QCOMPARE(rowsOf(list("lstGerman")), (QStringList{"gehen", "sehen", "laufen"}));
        // Even the selected row survives, so the refusal has to come before anything in the window
        // is touched.
        QCOMPARE(selectedOf(list("lstEnglish")), 1);
        QCOMPARE(m_editor->currentFileName(), verbs);
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
        QCOMPARE(m_fallback, verbs);
    }

    // The greatest list opens whole.
    const QString greatest = write(QStringLiteral("greatest.lst"), generatedList(32767));
    m_prompter.reset();
    m_prompter.fileNames = {greatest};
    // Exactly at the limit the list opens with no message. Rows count from 0, so the last one is
    // 32766.
    action("mnuOpen")->trigger();
    QVERIFY(messagesOf(m_prompter).isEmpty());
    QCOMPARE(label("lblNumWords")->text(), QStringLiteral("32767 words"));
    QCOMPARE(ListViews::textAt(list("lstEnglish"), 32766), QStringLiteral("word32766"));
}

// Extracting works on the pairs on screen, not on the file. The editor is out of sight while the
// extract window is open and comes back unchanged.
void TestListEditor::extractHidesTheEditorAndLeavesItAsItWas()
{
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    addPair(QStringLiteral("laufen"), QStringLiteral("to run"));
    const QStringList before = rowsOf(list("lstGerman"));

    bool editorHidden = false;
    QStringList offered;
    ModalHelper modal;
    // Looks at the editor while the extract window is open, the one time when it should be hidden,
    // then closes that window so that trigger() can return.
    modal.expect(QStringLiteral("frmExtract"), [&](QWidget *window) {
        editorHidden = !m_editor->isVisible();
        offered = rowsOf(window->findChild<QListView *>(QStringLiteral("lstEnglish")));
        window->close();
    });
    action("mnuExtract")->trigger();
    QVERIFY(modal.wasHandled(QStringLiteral("frmExtract")));
    QVERIFY(editorHidden);
    // The pair not yet saved is offered too.
    QCOMPARE(offered, (QStringList{"to go", "to see", "to run"}));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(rowsOf(list("lstGerman")), before);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
    // Extracting has neither saved the new pair nor dropped it: the change is still pending and
    // the file is as before.
    QVERIFY(action("mnuSave")->isEnabled());
    QCOMPARE(TestFiles::read(verbs), VerbsBytes);
}

// The program's arguments have to reach Qt Test, as failingReadsNeverBecomeTheSaveTarget() starts
// it again with its own name as the argument. The moc file is included below because the Q_OBJECT
// class is declared in a source file and not in a header.
WORTELLO_TEST_MAIN(TestListEditor)
#include "tst_listEditor.moc"
