// The main window's shell: its controls and menus, the three states, opening lists by menu and
// by drop, and closing.

#include "mainWindowFixture.h"

#include "ui/frmBigWord.h"
#include "ui/modFormFunctions.h"
#include "ui/modMain.h"
#include "ui/modObject.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTextDocument>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

using States = QMap<QString, bool>;
// menus_data() keeps key sequences in a table column, and QTest stores and fetches column values
// by their metatype.
Q_DECLARE_METATYPE(QKeySequence)

namespace {

// The controls whose enabled state is compared after a change of phase. Each name must belong to a
// child of the main window, because enabledStates() uses the result of the lookup directly. The
// order is free, since the states end up in a map sorted by name.
const QStringList Commands = {
    "mnuOpenList", "mnuListEdit", "mnuOpenWordFinder", "mnuArticle", "Exit",       "mnuStart",
    "mnuEnd",      "mnuHighScores", "mnuMode",        "mnuSelectMode", "mnuShowPhoto", "mnuLargeSize",
    "mnuUmlaut",   "mnuUpdates",  "mnuAbout",         "btnStartEnd", "btnGuess",   "guess",
    "imgShowBigWord", "actShowBigWord"};

// Reads the live state of every name in Commands. The prefix decides the lookup: "mnu", "act" and
// the single name "Exit" are searched as QAction, the rest as QWidget. A new action whose name has
// neither prefix needs its own case here, as "Exit" has.
States enabledStates(const frmWortello &w)
{
    States states;
    for (const QString &name : Commands) {
        if (name.startsWith(QLatin1String("mnu")) || name.startsWith(QLatin1String("act"))
            || name == QLatin1String("Exit"))
            states[name] = w.findChild<QAction *>(name)->isEnabled();
        else
            states[name] = w.findChild<QWidget *>(name)->isEnabled();
    }
    return states;
}

// Builds the full map from the short list of disabled names: whatever is not listed is expected to
// be enabled. Comparing whole maps therefore also catches a command that is wrongly off. A name
// that is missing from Commands has no effect here.
States expectedStates(const QStringList &disabled)
{
    States states;
    for (const QString &name : Commands)
        states[name] = !disabled.contains(name);
    return states;
}

// Plays a drag and drop without a real mouse drag. Both events are handled before the function
// returns, so the mime data can live on the stack.
void sendDrop(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // The enter event has to come first: Qt passes a drop on to the widget that accepted the drag
    // before it, so a drop sent alone would reach nobody.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The class has no fields: a test that needs a window
// builds its own fixture, so nothing carries over from one row to the next through the object.
class tst_mainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test and every row of its table, so settings saved by one row
    // cannot change the start of the next.
    void init() { clearSettings(); }

    void controls_data();
    void controls();
    void menus_data();
    void menus();
    void threeStates();
    void statesAlongTheWay_data();
    void statesAlongTheWay();
    void doOpenShowsTheList();
    void openDialog_data();
    void openDialog();
    void missingListAtOpen();
    void missingListAtTestStart();
    void markupInAFileNameShowsLiterally_data();
    void markupInAFileNameShowsLiterally();
    void markupInAPromptShowsLiterally();
    void commandLine_data();
    void commandLine();
    void startEndButtonAndKeys();
    void allAsksEveryPairOfTheListAtStart();
    void drops_data();
    void drops();
    void closingEndsATestAtOnce();
};

// One row per control as it stands in a fresh window with no list open. Positions and sizes are in
// twips, and controls() converts them before comparing.
void tst_mainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("lblCorrect") << "lblCorrect" << QRect(600, 240, 735, 255) << "Correct" << "";
    QTest::newRow("txtCorrect") << "txtCorrect" << QRect(720, 480, 495, 255) << "0"
                                << "The number of words guessed correctly";
    QTest::newRow("lblWrong") << "lblWrong" << QRect(1440, 240, 495, 255) << "Wrong" << "";
    QTest::newRow("txtWrong") << "txtWrong" << QRect(1440, 480, 495, 255) << "0"
                              << "The number of words guessed incorrectly";
    QTest::newRow("lblPercent") << "lblPercent" << QRect(960, 840, 735, 255) << "Percent" << "";
    QTest::newRow("txtPercent") << "txtPercent" << QRect(1080, 1080, 495, 255) << "0"
                                << "The percentage of words asked that were guessed correctly";
    QTest::newRow("btnStartEnd") << "btnStartEnd" << QRect(2880, 360, 1095, 735) << "&Start Test"
                                 << "Click to start the test after a list has been loaded";
    QTest::newRow("lblStreak") << "lblStreak" << QRect(2760, 1560, 1335, 255) << "Streak" << "";
    QTest::newRow("lblCurrent") << "lblCurrent" << QRect(2640, 1800, 735, 255) << "Current" << "";
    QTest::newRow("lblLongest") << "lblLongest" << QRect(3480, 1800, 735, 255) << "Longest" << "";
    QTest::newRow("streakDisp") << "streakDisp" << QRect(2760, 2040, 495, 255) << "0"
                                << "The current number of words gotten right in a row";
    QTest::newRow("longestStreakDisp") << "longestStreakDisp" << QRect(3600, 2040, 495, 255) << "0"
                                       << "The most number of words gotten right in a row";
    QTest::newRow("engDisplay") << "engDisplay" << QRect(360, 2280, 2055, 255) << "" << "";
    // The picture label has neither text nor picture until a test runs, so its text is compared
    // too and must be empty.
    QTest::newRow("imgShowBigWord") << "imgShowBigWord" << QRect(2370, 2220, 285, 285) << ""
                                    << "";
    QTest::newRow("guess") << "guess" << QRect(360, 2520, 2295, 285) << "" << "";
    QTest::newRow("btnGuess") << "btnGuess" << QRect(2880, 2475, 1095, 360) << "Guess"
                              << "Click to submit your guess (you can also press enter)";
    QTest::newRow("lblTimer") << "lblTimer" << QRect(360, 2880, 615, 255) << "" << "";
    QTest::newRow("lblRemaining") << "lblRemaining" << QRect(1320, 2880, 1335, 255) << "" << "";
    QTest::newRow("numWordsd") << "numWordsd" << QRect(2880, 2880, 1215, 255) << "" << "";
}

void tst_mainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    MainWindowFixture f;
    frmWortello &w = f.make();
    auto *control = w.findChild<QWidget *>(name);
    QVERIFY(control);
    // The expected rectangle goes through twRect(), the conversion to pixels, because geometry()
    // reports pixels relative to the parent.
    QCOMPARE(control->geometry(), twRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->toolTip(), toolTip);
    // A label that shows a picture drops through all three branches, since it is neither a button
    // nor an edit field, and its text is then not compared.
    if (auto *label = qobject_cast<QLabel *>(control); label && label->pixmap().isNull())
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        QCOMPARE(edit->text(), text);
}

// The texts include the "&" that marks the access key, so moving an access key fails the row as
// well. An empty QKeySequence states that the action has no shortcut.
void tst_mainWindow::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("open list") << "mnuOpenList" << "&Open List" << QKeySequence("Ctrl+O");
    QTest::newRow("list editor") << "mnuListEdit" << "Open List&Editor" << QKeySequence("Ctrl+E");
    QTest::newRow("word finder") << "mnuOpenWordFinder" << "Open &WordFinder"
                                 << QKeySequence("Ctrl+W");
    QTest::newRow("article finder") << "mnuArticle" << "Open &ArticleFinder"
                                    << QKeySequence("Ctrl+A");
    QTest::newRow("exit") << "Exit" << "E&xit" << QKeySequence();
    QTest::newRow("start") << "mnuStart" << "Start &Test" << QKeySequence("F4");
    QTest::newRow("end") << "mnuEnd" << "&End Test" << QKeySequence("F5");
    QTest::newRow("high scores") << "mnuHighScores" << "View &High Scores" << QKeySequence();
    QTest::newRow("configure menu") << "mnuMode" << "&Configure" << QKeySequence();
    QTest::newRow("configure options") << "mnuSelectMode" << "&Configure Options" << QKeySequence();
    QTest::newRow("photo") << "mnuShowPhoto" << "Show &Photo in Background" << QKeySequence();
    QTest::newRow("large size") << "mnuLargeSize" << "&Large Size" << QKeySequence();
    QTest::newRow("special characters") << "mnuUmlaut" << "&Special Characters (ü,ß)"
                                        << QKeySequence();
    QTest::newRow("updates") << "mnuUpdates" << "Program &Updates" << QKeySequence();
    QTest::newRow("about") << "mnuAbout" << "&About Wortello" << QKeySequence();
}

void tst_mainWindow::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    MainWindowFixture f;
    frmWortello &w = f.make();
    auto *action = w.findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // With no list open the title is the bare program name; opening a list adds the list's name in
    // quotes.
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello"));
    // Ticks at start: the photo on, the large size off.
    QCOMPARE(action->isChecked(), name == QLatin1String("mnuShowPhoto"));
}

// Takes one window through no list, list open, test running and back to list open, and compares
// every command at each stop. statesAlongTheWay() reaches the same phases by other routes.
void tst_mainWindow::threeStates()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    // Opening a list, the list editor, the high scores and the display options need no list, so
    // they are absent here and must be enabled.
    const QStringList noList = {"mnuOpenWordFinder", "mnuArticle", "mnuStart", "mnuEnd", "mnuMode",
                                "btnStartEnd", "btnGuess", "guess", "imgShowBigWord",
                                "actShowBigWord"};
    QCOMPARE(enabledStates(w), expectedStates(noList));

    f.openList(f.writeList("tiere.lst", threePairs()));
    // An open list frees the finders, the configuration and the start of a test. What remains
    // disabled makes sense only while a word is being asked.
    const QStringList listOpen = {"mnuEnd", "btnGuess", "guess", "imgShowBigWord", "actShowBigWord"};
    QCOMPARE(enabledStates(w), expectedStates(listOpen));
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("&Start Test"));

    f.action("mnuStart")->trigger();
    // The set turns round during a test: ending, guessing and the big word become available, while
    // whatever could change the list or the test settings is locked.
    const QStringList running = {"mnuOpenList", "mnuListEdit", "mnuOpenWordFinder", "mnuArticle",
                                 "mnuStart",    "mnuHighScores", "mnuMode"};
    QCOMPARE(enabledStates(w), expectedStates(running));
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("End Test"));
    // The label carries its picture only while a test runs, so the picture is a second sign of the
    // phase besides the enabled state.
    QVERIFY(!f.child<QLabel>("imgShowBigWord")->pixmap().isNull());
    QVERIFY(w.testRunning());

    f.action("mnuEnd")->trigger();
    QCOMPARE(enabledStates(w), expectedStates(listOpen));
    // The caption after a test has no "&", unlike the one at program start. The difference tells a
    // window that has ended a test from one that has not yet run any.
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("Start Test"));
    QVERIFY(f.child<QLabel>("imgShowBigWord")->pixmap().isNull());
}

// Each row is a route written as step words, with the phase and button caption it must end in.
// statesAlongTheWay() carries out the words in order and passes over a word it does not know, so a
// new word needs a branch there as well.
void tst_mainWindow::statesAlongTheWay_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("caption");

    // The phases are stored as int so that the table column and the map of disabled commands can
    // share a plain type.
    const int none = int(frmWortello::Phase::NoList);
    const int open = int(frmWortello::Phase::ListOpen);
    const int running = int(frmWortello::Phase::TestRunning);
    QTest::newRow("program start") << QStringList{} << none << "&Start Test";
    QTest::newRow("missing list, none open") << QStringList{"openMissing"} << none << "&Start Test";
    QTest::newRow("list opened") << QStringList{"open"} << open << "&Start Test";
    // A failed open must not throw away the list that is already there: the phase stays ListOpen
    // instead of falling back to NoList.
    QTest::newRow("missing list over an open one")
        << QStringList{"open", "openMissing"} << open << "&Start Test";
    QTest::newRow("test started") << QStringList{"open", "start"} << running << "End Test";
    QTest::newRow("ended by the menu") << QStringList{"open", "start", "end"} << open << "Start Test";
    QTest::newRow("ended by the button")
        << QStringList{"open", "start", "button"} << open << "Start Test";
    QTest::newRow("started by the button") << QStringList{"open", "button"} << running << "End Test";
    QTest::newRow("ended by the last answer")
        << QStringList{"open", "start", "answerAll"} << open << "Start Test";
    // With nothing to ask, the window is back in ListOpen as soon as the step is done. The caption
    // without "&" is the one left by an ended test, not the one from program start.
    QTest::newRow("started on an empty list")
        << QStringList{"openEmpty", "start"} << open << "Start Test";
    QTest::newRow("second test") << QStringList{"open", "start", "end", "start"} << running
                                 << "End Test";
    // Opening a list does not restore the first caption: after one ended test it stays "Start
    // Test" without the access key.
    QTest::newRow("another list after a test")
        << QStringList{"open", "start", "end", "open"} << open << "Start Test";
}

void tst_mainWindow::statesAlongTheWay()
{
    QFETCH(QStringList, steps);
    QFETCH(int, phase);
    QFETCH(QString, caption);

    // The commands on offer in each phase, whatever way led there.
    const QMap<int, QStringList> disabledIn = {
        {int(frmWortello::Phase::NoList),
         {"mnuOpenWordFinder", "mnuArticle", "mnuStart", "mnuEnd", "mnuMode", "btnStartEnd",
          "btnGuess", "guess", "imgShowBigWord", "actShowBigWord"}},
        {int(frmWortello::Phase::ListOpen),
         {"mnuEnd", "btnGuess", "guess", "imgShowBigWord", "actShowBigWord"}},
        {int(frmWortello::Phase::TestRunning),
         {"mnuOpenList", "mnuListEdit", "mnuOpenWordFinder", "mnuArticle", "mnuStart",
          "mnuHighScores", "mnuMode"}},
    };

    MainWindowFixture f;
    frmWortello &w = f.make();
    const QString list = f.writeList("tiere.lst", threePairs());
    // The empty list is a real file with no pairs, which differs from the missing file of the
    // "openMissing" step: it opens, and only the start of a test finds nothing to ask.
    const QString empty = f.writeList("leer.lst", {});
    ModalHelper modals;
    for (const QString &step : steps) {
        if (step == QLatin1String("open") || step == QLatin1String("openEmpty")) {
            f.openList(step == QLatin1String("open") ? list : empty);
        } else if (step == QLatin1String("openMissing")) {
            // The prompter hands this path to the open dialog. The file is never written, so the
            // choice succeeds and the opening fails.
            f.prompter.fileNames = {f.dir.filePath(QStringLiteral("fehlt.lst"))};
            f.action("mnuOpenList")->trigger();
        } else if (step == QLatin1String("start")) {
            f.action("mnuStart")->trigger();
        } else if (step == QLatin1String("end")) {
            f.action("mnuEnd")->trigger();
        } else if (step == QLatin1String("button")) {
            f.button("btnStartEnd")->click();
        } else if (step == QLatin1String("answerAll")) {
            // One answer for each of the three pairs. The last one ends the test without any
            // further step.
            for (int i = 0; i < threePairs().size(); ++i) {
                // The reaction to the dialog must be registered before the answer is given,
                // because the answer opens the dialog and does not return until it is closed.
                modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
                // The right answer is read from the window's state on every pass, so the loop does
                // not depend on the order in which the pairs are asked.
                f.answer(w.state().ger);
            }
            QVERIFY(modals.allHandled());
        }
    }

    QCOMPARE(int(w.phase()), phase);
    // testRunning() and phase() have to agree on every route, so both are checked against the same
    // expected value.
    QCOMPARE(w.testRunning(), phase == int(frmWortello::Phase::TestRunning));
    QCOMPARE(enabledStates(w), expectedStates(disabledIn.value(phase)));
    QCOMPARE(f.button("btnStartEnd")->text(), caption);
    QCOMPARE(f.child<QLabel>("imgShowBigWord")->pixmap().isNull(),
             phase != int(frmWortello::Phase::TestRunning));
}

// Calls doOpen() directly, without the menu or the dialog. The name has to be set first through
// setListFileName().
void tst_mainWindow::doOpenShowsTheList()
{
    MainWindowFixture f;
    WordList pairs;
    for (int i = 0; i < 24; ++i)
        pairs.append({QStringLiteral("das Wort%1").arg(i), QStringLiteral("word %1").arg(i)});
    frmWortello &w = f.make();
    QVERIFY(!w.doOpen()); // no name yet: nothing happens
    QVERIFY(f.prompter.calls.isEmpty());

    // Counts left over from a supposed earlier test. Without them the zeros checked below would
    // prove nothing, as a fresh window starts at zero anyway.
    w.state().total = 5;
    w.state().score = 3;
    w.setListFileName(f.writeList("tiere.lst", pairs));
    QVERIFY(w.doOpen());
    // The 24 pairs written above must all be counted, both in the state and in the text "24
    // words".
    QCOMPARE(w.state().totNum, 24);
    QCOMPARE(f.text("numWordsd"), QStringLiteral("24 words"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello - 'tiere'"));
    QCOMPARE(w.state().total, 0);
    QCOMPARE(w.state().score, 0);
    QCOMPARE(f.text("txtCorrect"), QStringLiteral("0"));
    QCOMPARE(f.text("txtWrong"), QStringLiteral("0"));

    // An empty list opens like any other.
    w.setListFileName(f.writeList("leer.lst", {}));
    QVERIFY(w.doOpen());
    QCOMPARE(f.text("numWordsd"), QStringLiteral("0 words"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello - 'leer'"));
}

// Each row says whether tiere.lst is open beforehand, what the dialog returns, and which list,
// title and messages must be left.
void tst_mainWindow::openDialog_data()
{
    QTest::addColumn<bool>("listOpen");
    QTest::addColumn<QString>("chosen"); // "" cancels, "missing" names a file that is not there
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("no list, chosen") << false << "neu.lst" << "neu.lst" << "Wortello - 'neu'"
                                     << QStringList();
    QTest::newRow("no list, cancelled") << false << "" << "" << "Wortello" << QStringList();
    QTest::newRow("list open, chosen") << true << "neu.lst" << "neu.lst" << "Wortello - 'neu'"
                                       << QStringList();
    // Cancelling over an open list counts as opening it again: openDialog() sets the total to 4
    // and the score to 2 beforehand and expects the total and the count on display to be 0
    // afterwards.
    QTest::newRow("list open, cancelled reopens it")
        << true << "" << "tiere.lst" << "Wortello - 'tiere'" << QStringList();
    // A missing file brings the message, but name and title must still be those of the list that
    // was open.
    QTest::newRow("list open, missing file chosen")
        << true << "missing" << "tiere.lst" << "Wortello - 'tiere'"
        << QStringList{QStringLiteral("File not found: 'weg.lst'")};
}

void tst_mainWindow::openDialog()
{
    QFETCH(bool, listOpen);
    QFETCH(QString, chosen);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedTitle);
    QFETCH(QStringList, messages);

    MainWindowFixture f;
    const QString tiere = f.writeList("tiere.lst", threePairs());
    // Only the first two pairs.
    const QString neu = f.writeList("neu.lst", threePairs().mid(0, 2));
    frmWortello &w = f.make();
    if (listOpen) {
        f.openList(tiere);
        // Marks of a test in progress of counting, so that a later zero shows that the counts were
        // really reset.
        w.state().total = 4;
        w.state().score = 2;
        f.label("txtCorrect")->setText(QStringLiteral("2"));
    }
    // For an empty choice no file name is given to the prompter, which is how a row plays the
    // cancelled dialog.
    if (chosen == QLatin1String("neu.lst"))
        f.prompter.fileNames = {neu};
    else if (chosen == QLatin1String("missing"))
        f.prompter.fileNames = {f.dir.filePath(QStringLiteral("weg.lst"))};

    f.action("mnuOpenList")->trigger();

    QCOMPARE(f.prompter.calls.first().kind, QStringLiteral("open"));
    QCOMPARE(f.prompter.calls.first().title, QStringLiteral("Open List"));
    // With a list open, the dialog starts from that list's full path; without one it starts from
    // an empty name.
    QCOMPARE(f.prompter.calls.first().text, listOpen ? tiere : QString());
    QCOMPARE(f.prompter.messageTexts(), messages);
    QCOMPARE(w.listFileName(), expectedName.isEmpty() ? QString() : f.dir.filePath(expectedName));
    QCOMPARE(w.windowTitle(), expectedTitle);
    QCOMPARE(f.action("mnuStart")->isEnabled(), !expectedName.isEmpty());
    // Two cases are left out: cancelling with no list, where nothing is opened, and the missing
    // file, where no list is read.
    if (!expectedName.isEmpty() && messages.isEmpty()) {
        // Opening, also the same list again, counts it anew and starts the counts from zero.
        QCOMPARE(f.text("txtCorrect"), QStringLiteral("0"));
        QCOMPARE(w.state().total, 0);
    }
}

// The path lies in the fixture's folder but the file is never written. Exactly one error box may
// appear, naming the file without its folder, and the window must look as if no open had been
// tried.
void tst_mainWindow::missingListAtOpen()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    w.setListFileName(f.dir.filePath(QStringLiteral("tiere.lst")));
    QVERIFY(!w.doOpen());
    QCOMPARE(f.prompter.calls.size(), 1);
    QCOMPARE(f.prompter.calls[0].text, QStringLiteral("File not found: 'tiere.lst'"));
    QCOMPARE(f.prompter.calls[0].title, QStringLiteral("Error"));
    QCOMPARE(f.prompter.calls[0].icon, Prompter::Icon::Error);
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello"));
    QVERIFY(!f.action("mnuStart")->isEnabled());
    QCOMPARE(f.text("numWordsd"), QString());
}

// File names that Qt could take for something other than plain text. The caption column holds what
// the title bar must show, with ".lst" removed.
void tst_mainWindow::markupInAFileNameShowsLiterally_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("bold tag") << "<b>fett.lst" << "Wortello - '<b>fett'";
    QTest::newRow("picture tag") << "<img src=x>.lst" << "Wortello - '<img src=x>'";
    QTest::newRow("entity") << "&lt;b&gt;.lst" << "Wortello - '&lt;b&gt;'";
    // In a window title Qt replaces "[*]" with the mark for unsaved changes, or with nothing. Set
    // unescaped, this title would lose those three characters.
    QTest::newRow("modified mark") << "neu[*].lst" << "Wortello - 'neu[*]'";
}

void tst_mainWindow::markupInAFileNameShowsLiterally()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // The real message boxes, for the "File not found" box.
    MainWindowFixture f;
    // Declared before the window that is built on it, and so destroyed after it. The fixture is
    // used here only for its folder and for writing the list.
    QtPrompter prompter;
    frmWortelloOptions options;
    options.registerFileType = false;
    frmWortello w(prompter, [] { return 0.0; }, nullptr, options);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // doOpen() blocks inside the message box, so the box has to be read and closed from a timer,
    // which keeps firing in the box's own event loop. Ticks that find no message box do nothing.
    // If no box ever came, the text would stay empty and the comparison below would fail.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Text and format are copied out before accept(), since the box may be gone once doOpen()
        // returns.
        shown = box->text();
        format = box->textFormat();
        box->accept();
    });
    answer.start();
    w.setListFileName(f.dir.filePath(name));
    QVERIFY(!w.doOpen());
    QCOMPARE(shown, QStringLiteral("File not found: '%1'").arg(name));
    // The text alone is not enough: text() returns the same string whether the box draws it as
    // markup or not. Only the plain format makes the tags visible.
    QCOMPARE(format, Qt::PlainText);

    // Opened, the name shows in the caption as it is written.
    f.writeList(name, threePairs());
    QVERIFY(w.doOpen());
    // Asks the native window for its title, because windowTitle() returns the string as it was
    // set, before Qt has dealt with "[*]".
    QCOMPARE(w.windowHandle()->title(), caption);
}

// Follows one prompt through the three places that show it: the label, its tool tip and the big
// word window.
void tst_mainWindow::markupInAPromptShowsLiterally()
{
    // Taken as rich text, the picture tag would make Qt read a file that has no end, and the bold
    // tag would vanish from view.
    const QString prompt = QStringLiteral("<img src=\"/dev/zero\"> <b>x</b>");
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", {{QStringLiteral("der Hund"), prompt}}));
    f.action("mnuStart")->trigger();
    QLabel *label = f.label("engDisplay");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // The label shows the prompt cut to its own width with an ellipsis, so the expected text is
    // worked out with the same font and width instead of being written down.
    QCOMPARE(label->text(), label->fontMetrics().elidedText(prompt, Qt::ElideRight,
                                                            label->contentsRect().width()));
    // The tool tip, unlike the label, is read as HTML. Rendering it and taking the plain text must
    // give back the prompt character for character, which works only if the tags were escaped.
    QTextDocument tip;
    tip.setHtml(label->toolTip());
    QCOMPARE(tip.toPlainText(), prompt);

    QString big;
    Qt::TextFormat bigFormat = Qt::AutoText;
    ModalHelper modals;
    // Runs while the click below is still waiting for the window to close. The text and format are
    // copied to locals because the label cannot be relied on after btnClose.
    modals.expect(QStringLiteral("frmBigWord"), [&](QWidget *window) {
        auto *bigWord = window->findChild<QLabel *>(QStringLiteral("lblBigWord"));
        big = bigWord->text();
        bigFormat = bigWord->textFormat();
        clickChild(window, QStringLiteral("btnClose"));
    });
    QTest::mouseClick(f.child<QWidget>("imgShowBigWord"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(modals.allHandled());
    QCOMPARE(big, prompt);
    QCOMPARE(bigFormat, Qt::PlainText);
    // Looking at the big word must not end the test.
    QVERIFY(w.testRunning());
}

// Arguments are raw bytes, as a program receives them, while the expected text is decoded.
// commandLine() puts the temporary folder in place of "%" on both sides.
void tst_mainWindow::commandLine_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments"); // after the program's name; "%" is the folder
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("namesList");
    QTest::addColumn<QString>("unreachable");

    using Bytes = QList<QByteArray>;
    QTest::newRow("a list") << Bytes{"%/tiere.lst"} << "%/tiere.lst" << true << "";
    QTest::newRow("capital LST") << Bytes{"%/TIERE.LST"} << "%/TIERE.LST" << true << "";
    // Arguments are joined again with one space, so "meine" and "tiere.lst" become "meine
    // tiere.lst".
    QTest::newRow("a name split at its space")
        << Bytes{"%/meine", "tiere.lst"} << "%/meine tiere.lst" << true << "";
    // Quote marks that are part of the argument stay in the text, and such a text does not count
    // as the name of a list.
    QTest::newRow("quoted: no list") << Bytes{"\"%/tiere.lst\""} << "\"%/tiere.lst\"" << false
                                     << "";
    QTest::newRow("nothing") << Bytes{} << "" << false << "";
    QTest::newRow("UTF-8 umlaut") << Bytes{"%/\xc3\xa4pfel.lst"} << "%/\u00e4pfel.lst" << true
                                  << "";
    // The byte E4 is "ä" in Latin-1 but not valid UTF-8 in this place, so decoding turns it into
    // the replacement character U+FFFD. As a file with exactly these bytes exists, its name is
    // reported, read as Latin-1.
    QTest::newRow("Latin-1 umlaut, file there")
        << Bytes{"%/\xe4pfel.lst"} << "%/\ufffdpfel.lst" << true << "\u00e4pfel.lst";
    // The same broken byte, but no file has this name. The text still counts as a list name, and
    // no unreachable name is reported.
    QTest::newRow("Latin-1 umlaut, no such file")
        << Bytes{"%/\xe4rger.lst"} << "%/\ufffdrger.lst" << true << "";
}

void tst_mainWindow::commandLine()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, text);
    QFETCH(bool, namesList);
    QFETCH(QString, unreachable);

    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Files named by their raw bytes: Qt could create neither the Latin-1 name nor read it back.
    for (const QByteArray &name : {QByteArray("\xe4pfel.lst"), QByteArray("\xc3\xa4pfel.lst"),
                                  QByteArray("tiere.lst")}) {
        // Only creates the file and leaves it empty. The plain system call takes the bytes as they
        // are, with no decoding on the way.
        const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }

    QList<QByteArray> argv = {"wortello"};
    // Copied by value on purpose: replace() changes the array in place, and the fetched row should
    // stay as it is.
    for (QByteArray argument : arguments)
        argv.append(argument.replace('%', folder));
    // The pointers refer to the bytes held in argv, so argv must not be changed or destroyed
    // before readCommandLine() has returned.
    QList<const char *> pointers;
    for (const QByteArray &argument : argv)
        pointers.append(argument.constData());

    const CommandLineList line =
        modMain::readCommandLine(int(pointers.size()), pointers.constData());
    QCOMPARE(line.text, QString(text).replace(QLatin1Char('%'), dir.path()));
    QCOMPARE(line.namesList, namesList);
    QCOMPARE(line.unreachableName, unreachable);
    // Rows with an unreachable name check the message. Of the others, only those whose file was
    // created above go on to open it; "meine tiere.lst", for instance, is not on disk and ends
    // with the comparisons before this.
    if (!unreachable.isEmpty()) {
        QCOMPARE(modMain::unreachableNameMessage(unreachable),
                 QStringLiteral("The name of the file '\u00e4pfel.lst' is not in UTF-8, so "
                                "Wortello cannot open it. Rename the file, then open it again."));
    } else if (namesList && QFile::exists(line.text)) {
        // A name that survives decoding reaches its file.
        MainWindowFixture f;
        frmWortello &w = f.make();
        w.setListFileName(line.text);
        QVERIFY(w.doOpen());
    }
}

// The list is opened normally and its file removed afterwards, so the loss shows up only when the
// next test reads the list again.
void tst_mainWindow::missingListAtTestStart()
{
    MainWindowFixture f;
    const QString path = f.writeList("tiere.lst", threePairs());
    frmWortello &w = f.openList(path);

    // An earlier test left pairs in the pools; they must not be asked.
    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    f.action("mnuStart")->trigger();
    f.answer(QStringLiteral("der Hund"));
    QVERIFY(modals.allHandled());
    f.action("mnuEnd")->trigger();
    // One of three pairs was answered, so two are left. They are what a failed start could wrongly
    // go on asking.
    QCOMPARE(w.state().gerList.size(), 2);

    QVERIFY(QFile::remove(path));
    f.action("mnuStart")->trigger();

    QCOMPARE(f.prompter.messageTexts(), QStringList{QStringLiteral("File not found: 'tiere.lst'")});
    QVERIFY(!w.testRunning());
    // The window goes back to the open list, not to the state without one: a test can be tried
    // again once the file is back.
    QVERIFY(f.action("mnuStart")->isEnabled());
    QVERIFY(f.action("mnuOpenList")->isEnabled());
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("Start Test"));
    QVERIFY(!f.guess()->isEnabled());
    QVERIFY(!f.button("btnGuess")->isEnabled());
    // No prompt, no count of remaining words and no running clock: the failed start must leave no
    // trace of a test on display.
    QCOMPARE(f.text("engDisplay"), QString());
    QCOMPARE(f.text("lblRemaining"), QString());
    QVERIFY(!f.clock()->isActive());
}

void tst_mainWindow::startEndButtonAndKeys()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    w.activateWindow();
    // Shortcuts such as F4 and F5 work only in the active window, so the key presses below have to
    // wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::mouseClick(f.button("btnStartEnd"), Qt::LeftButton);
    QVERIFY(w.testRunning());
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the dog"));
    // The same button ends the test it started; ending it also clears the prompt.
    QTest::mouseClick(f.button("btnStartEnd"), Qt::LeftButton);
    QVERIFY(!w.testRunning());
    QCOMPARE(f.text("engDisplay"), QString());

    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(w.testRunning());
    QCOMPARE(f.text("lblRemaining"), QStringLiteral("3 remaining"));
    QTest::keyClick(&w, Qt::Key_F5);
    QVERIFY(!w.testRunning());
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("Start Test"));
}

// Guards against "All" being stored as the number of pairs at the time it was chosen. In that case
// the second list would be asked for 3 pairs instead of 10.
void tst_mainWindow::allAsksEveryPairOfTheListAtStart()
{
    // "All" chosen on a list of 3 pairs stays chosen when a list of 10 is opened afterwards.
    MainWindowFixture f;
    WordList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append({QStringLiteral("das Wort %1").arg(i), QStringLiteral("word %1").arg(i)});
    const QString longer = f.writeList("zehn.lst", ten);
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));

    ModalHelper modals;
    // Registered before the menu is triggered, since the dialog holds up trigger() until it is
    // closed.
    modals.expect(QStringLiteral("frmTestMode"), [](QWidget *dialog) {
        // A click on each option's round button, as the learner makes it.
        for (const char *option : {"optModeTest", "optAll"}) {
            auto *button = dialog->findChild<QWidget *>(QString::fromLatin1(option));
            // The click lands 6 pixels from the left edge at half height, on the round button
            // itself and not in the middle of the widget.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        }
        clickChild(dialog, QStringLiteral("btnClose"));
    });
    f.action("mnuSelectMode")->trigger();
    QVERIFY(modals.allHandled());
    QVERIFY(!w.state().ModeIsPractice);
    QVERIFY(w.state().optAll);

    f.prompter.fileNames = {longer};
    f.action("mnuOpenList")->trigger();
    QCOMPARE(f.text("numWordsd"), QStringLiteral("10 words"));

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(w.testRunning());
    // The number comes from the list that is open when the test starts: 10, not the 3 of the list
    // on which "All" was chosen.
    QCOMPARE(f.text("lblRemaining"), QStringLiteral("10 remaining"));
    for (int i = 1; i <= 10; ++i) {
        // Checked before each answer, so a test that stops early says where: if it ended after 3
        // pairs, the pass with i = 4 reports "ended after 3".
        QVERIFY2(w.testRunning(), qPrintable(QStringLiteral("ended after %1").arg(i - 1)));
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        f.answer(w.state().ger);
    }
    QVERIFY(modals.allHandled());
    QVERIFY(!w.testRunning());
}

// tiere.lst is open at the start of every row. The column "starts" means that a test is running
// after the drop, whether the drop began it or it was running already.
void tst_mainWindow::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("duringTest");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("listAfter");

    QTest::newRow("list file") << QStringList{"neu.lst"} << false << true << "neu.lst";
    // Capital letters are not accepted here, although the command line takes "TIERE.LST" as a
    // list.
    QTest::newRow("capital LST") << QStringList{"NEU.LST"} << false << false << "tiere.lst";
    QTest::newRow("text file") << QStringList{"neu.txt"} << false << false << "tiere.lst";
    QTest::newRow("only the first file counts")
        << QStringList{"neu.txt", "neu.lst"} << false << false << "tiere.lst";
    QTest::newRow("first of two lists") << QStringList{"neu.lst", "tiere.lst"} << false << true
                                        << "neu.lst";
    // A drop during a test is ignored: the test goes on and the open list stays.
    QTest::newRow("during a test") << QStringList{"neu.lst"} << true << true << "tiere.lst";
    QTest::newRow("missing list keeps the open one")
        << QStringList{"weg.lst"} << false << false << "tiere.lst";
}

void tst_mainWindow::drops()
{
    QFETCH(QStringList, files);
    QFETCH(bool, duringTest);
    QFETCH(bool, starts);
    QFETCH(QString, listAfter);

    MainWindowFixture f;
    const QString tiere = f.writeList("tiere.lst", threePairs());
    // The files that must be refused are written as well, so a refusal comes from the name and not
    // from a file that is absent. Only weg.lst is left unwritten.
    for (const char *name : {"neu.lst", "NEU.LST", "neu.txt"})
        f.writeList(QString::fromLatin1(name), {{QStringLiteral("gehen"), QStringLiteral("to go")}});
    frmWortello &w = f.openList(tiere);
    if (duringTest)
        f.action("mnuStart")->trigger();

    QList<QUrl> urls;
    for (const QString &name : files)
        urls.append(QUrl::fromLocalFile(f.dir.filePath(name)));
    sendDrop(&w, urls);
    // Runs the event loop for a moment, so that anything the window queued while handling the drop
    // is done before the checks.
    QTest::qWait(50);

    QCOMPARE(w.listFileName(), f.dir.filePath(listAfter));
    QCOMPARE(w.testRunning(), starts);
    // Running alone does not prove that the drop was taken, because in the row "during a test" the
    // test was started earlier. Title and prompt show which list is in use.
    if (starts && !duringTest) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Wortello - 'neu'"));
        QCOMPARE(f.text("engDisplay"), QStringLiteral("to go"));
    } else {
        QCOMPARE(w.windowTitle(), QStringLiteral("Wortello - 'tiere'"));
    }
    // Only a missing list brings a message. A file with another ending, or one dropped during a
    // test, is passed over without a word.
    const bool missing = files.first() == QLatin1String("weg.lst");
    QCOMPARE(f.prompter.messageTexts(),
             missing ? QStringList{QStringLiteral("File not found: 'weg.lst'")} : QStringList());
}

// Leaving in the middle of a test asks nothing: the prompter must have no calls at all. The clock
// has to stop too, so that it does not tick on behind a hidden window.
void tst_mainWindow::closingEndsATestAtOnce()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    QVERIFY(f.clock()->isActive());
    f.action("Exit")->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(!f.clock()->isActive());
    QVERIFY(f.prompter.calls.isEmpty());
}

// The moc include below has to stay at the end of this source, because the class with Q_OBJECT is
// defined here and not in a header.
WORTELLO_TEST_MAIN(tst_mainWindow)
#include "tst_mainWindow.moc"
