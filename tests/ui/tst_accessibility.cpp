// What a screen reader gets: the names of the main window's controls, the feedback windows read
// out as they appear, and a whole test done by keyboard alone; the lists, the results, the
// finders and the other windows as Qt hands them to a screen reader; where the focus goes when a
// window closes. tests/atspi reads the running program over AT-SPI as a screen reader does.

#include "mainWindowFixture.h"

#include "core/HighScoreTable.h"
#include "core/WordListModel.h"
#include "ui/PairedLists.h"
#include "ui/frmAbout.h"
#include "ui/frmBigWord.h"
#include "ui/frmExtract.h"
#include "ui/frmFindArticle.h"
#include "ui/frmListEditor.h"
#include "ui/frmScore.h"
#include "ui/frmTestMode.h"
#include "ui/frmWordFinder.h"
#include "ui/frmWrongWords.h"

#include <QAccessible>
#include <QFileInfo>
#include <QListView>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

namespace {

// Alerts as a screen reader would receive them: the window and what its interface says.
struct Alert
{
    QString window;
    QString name;
    QString description;
    QString text; // the message of a message box, through its text interface or its label
};

QList<Alert> g_alerts;

// The lists a Focus event named, and the row, in order: where a screen reader goes.
QList<QPair<QString, int>> g_focusEvents;

void recordAlert(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && event->object()) {
        g_focusEvents.append({event->object()->objectName(), event->child()});
        return;
    }
    if (event->type() != QAccessible::Alert)
        return;
    QAccessibleInterface *face = event->accessibleInterface();
    Alert alert;
    alert.window = event->object() ? event->object()->objectName() : QString();
    if (face) {
        alert.name = face->text(QAccessible::Name);
        alert.description = face->text(QAccessible::Description);
        // A message box carries its message in a child label.
        for (int i = 0; i < face->childCount(); ++i) {
            if (QAccessibleInterface *child = face->child(i);
                child && child->role() == QAccessible::StaticText)
                alert.text += child->text(QAccessible::Name) + u'\n';
        }
    }
    g_alerts.append(alert);
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Set in the copy of this program that runs with a screen reader's bus.
constexpr char ChildMarker[] = "WORTELLO_ACCESSIBILITY_CHILD";
constexpr char BusLauncher[] = "/usr/libexec/at-spi-bus-launcher";

// Qt passes accessibility events on only while an assistive technology listens, which needs an
// X display and the accessibility bus of a D-Bus session; the offscreen platform has neither. So
// the checks of what is announced run in a copy of this program started on a private X display
// with its own session and bus. Empty when that copy passed; otherwise why not, or why it could
// not run.
QString runWithScreenReaderBus(const char *function, bool *skipped)
{
    *skipped = false;
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    const QString xauth = QStandardPaths::findExecutable(QStringLiteral("xauth"));
    if (xvfbRun.isEmpty() || session.isEmpty() || xauth.isEmpty()
        || !QFileInfo(QString::fromLatin1(BusLauncher)).isExecutable()) {
        *skipped = true;
        return QStringLiteral("needs xvfb-run, xauth, dbus-run-session and at-spi2-core");
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildMarker), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral("%1 & bus=$!; \"$@\"; status=$?; kill $bus; exit $status")
                               .arg(QString::fromLatin1(BusLauncher));
    child.start(xvfbRun, {QStringLiteral("-a"), session, QStringLiteral("--"), QStringLiteral("sh"),
                          QStringLiteral("-c"), script, QStringLiteral("sh"),
                          QCoreApplication::applicationFilePath(), QString::fromLatin1(function)});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the copy on the private display did not finish");
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return {};
    return QString::fromLocal8Bit(child.readAll());
}

// The running test function, and its row when it has rows, as the command line names them.
QByteArray currentTestWithRow()
{
    QByteArray name = QTest::currentTestFunction();
    if (const char *row = QTest::currentDataTag())
        name += ':' + QByteArray(row);
    return name;
}

// Runs the calling test function in the copy with the screen reader's bus, unless this is it.
#define RUN_WITH_SCREEN_READER_BUS()                                                               \
    do {                                                                                           \
        if (!qEnvironmentVariableIsSet(ChildMarker)) {                                             \
            bool skipped = false;                                                                  \
            const QString problem = runWithScreenReaderBus(currentTestWithRow().constData(),      \
                                                           &skipped);                              \
            if (skipped)                                                                           \
                QSKIP(qPrintable(problem));                                                        \
            QVERIFY2(problem.isEmpty(), qPrintable(problem));                                      \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// The offscreen platform has no window manager, and its activation of windows as they come and
// go can arrive late. These make the window in front active, as a window manager does; which
// control then has the keyboard is the program's doing and is what the test checks.
void activateAgain(QWidget *window)
{
    if (QApplication::activeWindow() != window)
        window->activateWindow();
}

// A control whose role a row of a table does not check.
constexpr int anyRole = -1;

// The table's values in memory.
class MemoryScoreStore : public ScoreStore
{
public:
    QString readValue(const QString &valueName) override { return values.value(valueName); }
    QString writeValues(const QList<QPair<QString, QString>> &newValues) override
    {
        for (const auto &[name, text] : newValues)
            values.insert(name, text);
        return QString();
    }
    QMap<QString, QString> values;
};

QAccessibleInterface *faceOf(const QWidget *window, const QString &control)
{
    auto *widget = window->findChild<QWidget *>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Each window that shows a list in two columns, on a list of its own pairs.
std::unique_ptr<QDialog> pairedListWindow(const QString &kind, const QString &path,
                                          const WordList &pairs, ScriptedPrompter &prompter)
{
    if (kind == QLatin1String("review")) {
        TestState state;
        state.askEnglish = true;
        for (const WordPair &pair : pairs) {
            state.wrongGer.append(pair.german);
            state.wrongEng.append(pair.english);
        }
        return std::make_unique<frmWrongWords>(state, prompter);
    }
    if (kind == QLatin1String("editor")) {
        static QString fallback;
        return std::make_unique<frmListEditor>(path, fallback, prompter);
    }
    if (kind == QLatin1String("finder")) {
        auto finder = std::make_unique<frmWordFinder>(path, prompter);
        // Every pair here has "e" on its German side.
        finder->findChild<QLineEdit *>(QStringLiteral("txtGermanIn"))->setText(QStringLiteral("e"));
        finder->findFromGerman();
        return finder;
    }
    return std::make_unique<frmExtract>(pairs, prompter);
}

bool hasKeyboard(QWidget *dialog)
{
    // Settled when the dialog is still in front after the pending window events have run.
    int steady = 0;
    for (int tries = 0; tries < 100 && steady < 2; ++tries) {
        activateAgain(dialog);
        QTest::qWait(20);
        const bool inFront = QApplication::activeWindow() == dialog
            && dialog->isAncestorOf(QApplication::focusWidget());
        steady = inFront ? steady + 1 : 0;
    }
    return steady >= 2;
}

// Presses a key where the focus is, as the keyboard does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClicks(focus, text);
}

} // namespace

class tst_accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordAlert);
        // In the copy with the bus, Qt turns accessibility on once it has connected to it.
        if (qEnvironmentVariableIsSet(ChildMarker))
            QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        clearSettings();
        g_alerts.clear();
    }

    void mainWindowNames_data();
    void mainWindowNames();
    void everyShownControlHasAName();
    void countsAndPromptAreSpoken();
    void feedbackWindowsAreReadOut();
    void messageBoxesAreReadOut();
    void wholeTestByKeyboardAlone();

    void pairedListsHoldOnlyTheirOwnColumn_data();
    void pairedListsHoldOnlyTheirOwnColumn();
    void pairedListsFollowTheirRows();
    void movingInOneListFocusesOnlyItsRows_data();
    void movingInOneListFocusesOnlyItsRows();
    void resultsWindowReadsEachRowAsOneLine_data();
    void resultsWindowReadsEachRowAsOneLine();
    void resultsAreHeardWhenTheWindowOpens_data();
    void resultsAreHeardWhenTheWindowOpens();
    void findersSayTheirResult_data();
    void findersSayTheirResult();
    void startButtonSaysWhatItDoes();
    void windowsSayWhatTheirControlsAre_data();
    void windowsSayWhatTheirControlsAre();
    void focusComesBackToTheMainWindow_data();
    void focusComesBackToTheMainWindow();
    void startWithoutAListFocusesTheWindow();
};

void tst_accessibility::mainWindowNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("answer box") << "guess" << "Answer";
    QTest::newRow("guess button") << "btnGuess" << "Guess";
    QTest::newRow("start button") << "btnStartEnd" << "Start Test";
    QTest::newRow("prompt before a test") << "engDisplay" << "Word asked";
    QTest::newRow("big word picture") << "imgShowBigWord" << "Show big word";
    QTest::newRow("correct count") << "txtCorrect" << "Correct answers: 0";
    QTest::newRow("wrong count") << "txtWrong" << "Wrong answers: 0";
    QTest::newRow("percent") << "txtPercent" << "Percent: 0";
    QTest::newRow("current streak") << "streakDisp" << "Current streak: 0";
    QTest::newRow("longest streak") << "longestStreakDisp" << "Longest streak: 0";
    QTest::newRow("clock before a test") << "lblTimer" << "Time";
    QTest::newRow("remaining before a test") << "lblRemaining" << "Words remaining";
    QTest::newRow("words in the list") << "numWordsd" << "Words in list: 3";
    QTest::newRow("caption of a count") << "lblCorrect" << "Correct";
}

void tst_accessibility::mainWindowNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", threePairs()));
    QWidget *widget = f.window->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(nameOf(widget), name);
}

void tst_accessibility::everyShownControlHasAName()
{
    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();

    QStringList unnamed;
    for (QWidget *widget : f.window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(f.window.get()) || widget->objectName().isEmpty())
            continue;
        if (nameOf(widget).trimmed().isEmpty())
            unnamed.append(widget->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u',')));
    f.action("mnuEnd")->trigger();
}

void tst_accessibility::countsAndPromptAreSpoken()
{
    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    QCOMPARE(nameOf(f.label("engDisplay")), QStringLiteral("the dog"));
    QCOMPARE(f.guess()->accessibleDescription(), QStringLiteral("Translate: the dog"));
    QCOMPARE(nameOf(f.label("lblRemaining")), QStringLiteral("Words remaining: 3"));

    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    f.answer(QStringLiteral("der Hund"));
    QVERIFY(modals.allHandled());

    QCOMPARE(nameOf(f.label("txtCorrect")), QStringLiteral("Correct answers: 1"));
    QCOMPARE(nameOf(f.label("txtPercent")), QStringLiteral("Percent: 100"));
    QCOMPARE(nameOf(f.label("streakDisp")), QStringLiteral("Current streak: 1"));
    QCOMPARE(nameOf(f.label("lblRemaining")), QStringLiteral("Words remaining: 2"));
    QCOMPARE(f.guess()->accessibleDescription(), QStringLiteral("Translate: the cat"));
    f.window->timerTick();
    QCOMPARE(nameOf(f.label("lblTimer")), QStringLiteral("Time: ") + f.text("lblTimer"));
    f.action("mnuEnd")->trigger();
}

void tst_accessibility::feedbackWindowsAreReadOut()
{
    RUN_WITH_SCREEN_READER_BUS();
    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", threePairs()), /*practice=*/true, /*random=*/false,
               /*askEnglish=*/true, /*checkGrammar=*/false);
    f.action("mnuStart")->trigger();

    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    f.answer(QStringLiteral("der Hund"));
    modals.expect(QStringLiteral("frmWrong"), retype(QStringLiteral("die Katze")));
    f.answer(QStringLiteral("die katze"));
    QVERIFY(modals.allHandled());
    f.action("mnuEnd")->trigger();

    QStringList windows;
    for (const Alert &alert : std::as_const(g_alerts))
        windows.append(alert.window);
    QCOMPARE(windows, (QStringList{"frmCorrect", "frmWrong"}));

    QCOMPARE(g_alerts[0].name, QStringLiteral("Correct!"));
    QCOMPARE(g_alerts[0].description, QStringLiteral("That's correct!"));

    // The Wrong window says the right answer, the guess and the kind of mistake.
    QCOMPARE(g_alerts[1].name, QStringLiteral("Wrong"));
    QCOMPARE(g_alerts[1].description,
             QStringLiteral("Wrong. English Word: the cat. Correct German Word: die Katze. "
                            "Your Guess: die katze. Nouns begin with a capital. "
                            "Please type in the correct answer below"));
}

void tst_accessibility::messageBoxesAreReadOut()
{
    RUN_WITH_SCREEN_READER_BUS();
    // The capital warning and "Oops!" are message boxes of the program's prompter.
    const QStringList texts = {QStringLiteral("Don't forget to capitalize your nouns!"),
                               QStringLiteral("You're not even going to try?!")};
    for (const QString &text : texts) {
        g_alerts.clear();
        ModalHelper modals;
        modals.expect(QString(), [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        defaultPrompter().warning(nullptr, text, QStringLiteral("Title"));
        QVERIFY(modals.allHandled());
        QCOMPARE(g_alerts.size(), 1);
        QVERIFY2(g_alerts[0].text.contains(text) || g_alerts[0].description.contains(text)
                     || g_alerts[0].name.contains(text),
                 qPrintable(g_alerts[0].name + u'|' + g_alerts[0].description + u'|'
                            + g_alerts[0].text));
    }
}

void tst_accessibility::wholeTestByKeyboardAlone()
{
    MainWindowFixture f;
    f.endWindows.timer.stop(); // every window here is answered by keys
    const WordList pairs = {{QStringLiteral("der Hund"), QStringLiteral("the dog")},
                            {QStringLiteral("die Katze"), QStringLiteral("the cat")}};
    frmWortello &w = f.openList(f.writeList("tiere.lst", pairs), /*practice=*/true,
                                /*random=*/false, /*askEnglish=*/true, /*checkGrammar=*/false);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), f.guess());

    ModalHelper modals;
    const auto enter = [](QWidget *window) {
        QVERIFY(hasKeyboard(window));
        press(Qt::Key_Return);
    };
    modals.expect(QStringLiteral("frmCorrect"), enter);
    type(QStringLiteral("der Hund"));
    press(Qt::Key_Return);
    QVERIFY(modals.allHandled());
    QVERIFY(!QTest::currentTestFailed());

    // A wrong answer: the correction is typed where the focus already is.
    modals.expect(QStringLiteral("frmWrong"), [](QWidget *window) {
        QVERIFY(hasKeyboard(window));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("inputBox"));
        type(QStringLiteral("die Katze"));
        press(Qt::Key_Return);
    });
    // The focus comes back to the answer box once the main window is active again.
    activateAgain(&w);
    QTRY_COMPARE(QApplication::focusWidget(), f.guess());
    type(QStringLiteral("die Kaze"));
    press(Qt::Key_Return);
    QVERIFY(modals.allHandled());
    QVERIFY(!QTest::currentTestFailed());

    QString resultsRead;
    QStringList reviewRead;
    modals.expect(QStringLiteral("frmCorrect"), enter);
    modals.expect(QStringLiteral("frmScoreName"), [](QWidget *window) {
        QVERIFY(hasKeyboard(window));
        type(QStringLiteral("Tester"));
        press(Qt::Key_Return);
    });
    modals.expect(QStringLiteral("frmScore"), [&](QWidget *window) {
        resultsRead = window->findChild<QLabel *>(QStringLiteral("lblScore"))->text();
        enter(window);
    });
    modals.expect(QStringLiteral("frmWrongWords"), [&](QWidget *window) {
        // Tab reaches the lists; arrows walk their rows.
        QVERIFY(hasKeyboard(window));
        for (int i = 0; i < 4 && !qobject_cast<QListView *>(QApplication::focusWidget()); ++i)
            press(Qt::Key_Tab);
        auto *list = qobject_cast<QListView *>(QApplication::focusWidget());
        QVERIFY2(list, "no list can be reached by Tab");
        press(Qt::Key_Home);
        reviewRead.append(list->currentIndex().data().toString());
        press(Qt::Key_Escape);
    });
    activateAgain(&w);
    QTRY_COMPARE(QApplication::focusWidget(), f.guess());
    type(QStringLiteral("die Katze"));
    press(Qt::Key_Return);
    QVERIFY2(modals.allHandled(), qPrintable(modals.pending().join(u',')));

    QVERIFY(!resultsRead.isEmpty());
    QCOMPARE(reviewRead.size(), 1);
    QVERIFY(reviewRead[0] == QStringLiteral("die Katze") || reviewRead[0] == QStringLiteral("the cat"));
    QVERIFY(!w.testRunning());
    QVERIFY(w.state().wrongGer.isEmpty());
}

void tst_accessibility::pairedListsHoldOnlyTheirOwnColumn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");

    const QStringList german = {"der Hund", "die Katze", "das Pferd"};
    const QStringList english = {"the dog", "the cat", "the horse"};
    for (const char *window : {"review", "editor", "finder", "extract"}) {
        QTest::addRow("%s, German", window) << window << "lstGerman" << german;
        QTest::addRow("%s, English", window) << window << "lstEnglish" << english;
    }
}

void tst_accessibility::pairedListsHoldOnlyTheirOwnColumn()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QStringList, entries);

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs());
    const std::unique_ptr<QDialog> dialog = pairedListWindow(window, path, threePairs(), prompter);
    QAccessibleInterface *face = faceOf(dialog.get(), list);
    QVERIFY(face && face->tableInterface());
    // A screen reader says "list with N items" from these, and names each row by its child.
    QCOMPARE(face->tableInterface()->columnCount(), 1);
    QCOMPARE(face->tableInterface()->rowCount(), entries.size());
    QCOMPARE(face->childCount(), entries.size());
    QStringList named;
    for (int i = 0; i < face->childCount(); ++i)
        named.append(face->child(i)->text(QAccessible::Name));
    QCOMPARE(named, entries);
}

void tst_accessibility::pairedListsFollowTheirRows()
{
    // Rows are changed, added and removed under the lists; each list keeps to its column.
    WordListModel rows;
    rows.setPairs(threePairs());
    QWidget host;
    auto *german = new QListView(&host);
    auto *english = new QListView(&host);
    PairedLists paired(german, english, &rows, PairedLists::Mode::Editor);
    WordListModel *model = &rows;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(english);
    const auto names = [face] {
        QStringList result;
        for (int i = 0; i < face->childCount(); ++i)
            result.append(face->child(i)->text(QAccessible::Name));
        return result;
    };
    QSignalSpy changed(english->model(), &QAbstractItemModel::dataChanged);
    model->setPair(1, {QStringLiteral("die Kuh"), QStringLiteral("the cow")});
    QCOMPARE(changed.size(), 1);
    model->insertPair(0, {QStringLiteral("der Esel"), QStringLiteral("the donkey")});
    model->removePair(3);
    QCOMPARE(names(), (QStringList{"the donkey", "the dog", "the cow"}));
    model->clear();
    QCOMPARE(face->childCount(), 0);
}

void tst_accessibility::movingInOneListFocusesOnlyItsRows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");

    // Each way the lists are paired: the review follows keys, the others selection changes.
    QTest::newRow("review, English") << "review" << "lstEnglish";
    QTest::newRow("finder, German") << "finder" << "lstGerman";
    QTest::newRow("editor, English") << "editor" << "lstEnglish";
}

void tst_accessibility::movingInOneListFocusesOnlyItsRows()
{
    RUN_WITH_SCREEN_READER_BUS();
    QFETCH(QString, window);
    QFETCH(QString, list);

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs());
    const std::unique_ptr<QDialog> dialog = pairedListWindow(window, path, threePairs(), prompter);
    dialog->show();
    dialog->activateWindow(); // the private display has no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto *moved = dialog->findChild<QListView *>(list);
    moved->setFocus();
    QTRY_VERIFY(moved->hasFocus());
    g_focusEvents.clear();
    // The partner follows to the same row, but the screen reader stays in the list moved in.
    QTest::keyClick(moved, Qt::Key_End);
    QTest::keyClick(moved, Qt::Key_Up);
    QTest::keyClick(moved, Qt::Key_Home);
    const QList<QPair<QString, int>> expected = {{list, 2}, {list, 1}, {list, 0}};
    QCOMPARE(g_focusEvents, expected);
}

void tst_accessibility::resultsWindowReadsEachRowAsOneLine_data()
{
    QTest::addColumn<bool>("viewOnly");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name"); // empty: kept from the screen reader

    QTest::newRow("a stored entry") << false << "lblHSName1" << "Rank 1: Ann, 70 of 100";
    QTest::newRow("the new entry") << false << "lblHSName2" << "Rank 2: Eve, 50 of 60";
    QTest::newRow("an empty rank") << false << "lblHSName3" << "Rank 3: empty";
    QTest::newRow("the last rank") << false << "lblHSName8" << "Rank 8: empty";
    QTest::newRow("score beside a name") << false << "lblHSscore1" << "";
    QTest::newRow("score of an empty rank") << false << "lblHSscore3" << "";
    QTest::newRow("heading of a figure") << false << "lblHeading1" << "";
    QTest::newRow("total") << false << "lblTotal" << "Total: 2";
    QTest::newRow("correct") << false << "lblCorrect" << "Correct: 2";
    QTest::newRow("percent") << false << "lblPercent" << "Percent: 100";
    QTest::newRow("score line") << false << "lblScore" << "Score: 50 of 60";
    QTest::newRow("viewed, a stored entry") << true << "lblHSName1" << "Rank 1: Ann, 70 of 100";
    QTest::newRow("viewed, an empty rank") << true << "lblHSName2" << "Rank 2: empty";
    QTest::newRow("viewed, the empty score line") << true << "lblScore" << "";
}

void tst_accessibility::resultsWindowReadsEachRowAsOneLine()
{
    QFETCH(bool, viewOnly);
    QFETCH(QString, control);
    QFETCH(QString, name);

    MemoryScoreStore store;
    store.values.insert(QStringLiteral("s1"), QStringLiteral("Ann,70/100"));
    TestState state;
    state.scoFinalScore = 50;
    state.TestLimit = 2; // a maximum of 60
    state.score = 2;
    state.total = 2;
    ScriptedPrompter prompter;
    ModalHelper modals;
    if (!viewOnly) {
        modals.expect(QStringLiteral("frmScoreName"), [](QWidget *window) {
            auto *name = window->findChild<QLineEdit *>(QStringLiteral("txtName"));
            name->setText(QStringLiteral("Eve"));
            clickChild(window, QStringLiteral("btnOK"));
        });
    }
    frmScore scores(state, viewOnly, store, prompter);
    QVERIFY(modals.allHandled());
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));
    QAccessibleInterface *face = faceOf(&scores, control);
    QVERIFY(face);
    if (name.isEmpty()) {
        // Said by the name beside it, or below the window's edge: passed over.
        QVERIFY(face->state().invisible);
        QCOMPARE(face->text(QAccessible::Name), QString());
    } else {
        QVERIFY(!face->state().invisible);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
}

void tst_accessibility::resultsAreHeardWhenTheWindowOpens_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("description");

    QTest::newRow("first result ever") << QStringList()
                                       << "Your score: 50 of 60. Rank 1 of the high scores.";
    QTest::newRow("below a better one") << QStringList{"Ann,70/100"}
                                        << "Your score: 50 of 60. Rank 2 of the high scores.";
    QStringList full;
    for (int i = 0; i < HighScoreTable::Ranks; ++i)
        full.append(QStringLiteral("Ann,90/100"));
    QTest::newRow("full table of better ones")
        << full << "Your score: 50 of 60. Not among the high scores.";
}

void tst_accessibility::resultsAreHeardWhenTheWindowOpens()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, description);

    MemoryScoreStore store;
    for (qsizetype i = 0; i < stored.size(); ++i)
        store.values.insert(QStringLiteral("s%1").arg(i + 1), stored.at(i));
    TestState state;
    state.scoFinalScore = 50;
    state.TestLimit = 2;
    state.score = 2;
    state.total = 2;
    ScriptedPrompter prompter;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmScoreName"), [](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Eve"));
        clickChild(window, QStringLiteral("btnOK"));
    });
    frmScore scores(state, false, store, prompter);
    // The control that has the focus when the window opens says the result: a screen reader
    // reads it with the window.
    auto *ok = scores.findChild<QPushButton *>(QStringLiteral("btnOK"));
    QCOMPARE(scores.focusWidget(), ok);
    QCOMPARE(ok->accessibleDescription(), description);
}

void tst_accessibility::findersSayTheirResult_data()
{
    QTest::addColumn<QString>("finder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption"); // the accessible name of the result label
    QTest::addColumn<QString>("heard");   // the description of the box typed in

    QTest::newRow("words found") << "words" << "Hund" << "German search: Hund"
                                 << "1 pair found for Hund";
    QTest::newRow("several words found") << "words" << "d" << "German search: d"
                                         << "3 pairs found for d";
    QTest::newRow("no word found") << "words" << "xyz" << "German search: xyz"
                                   << "No items found for xyz";
    QTest::newRow("article found") << "article" << "katze" << "Result: die Katze"
                                   << "Result: die Katze";
    QTest::newRow("no article found") << "article" << "Hun" << "Result: Not found"
                                      << "Result: Not found";
}

void tst_accessibility::findersSayTheirResult()
{
    QFETCH(QString, finder);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, heard);

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs());
    std::unique_ptr<QDialog> window;
    QLineEdit *box = nullptr;
    QLabel *result = nullptr;
    if (finder == QLatin1String("words")) {
        auto *words = new frmWordFinder(path, prompter);
        window.reset(words);
        box = words->findChild<QLineEdit *>(QStringLiteral("txtGermanIn"));
        result = words->findChild<QLabel *>(QStringLiteral("lblGerSearch"));
        QCOMPARE(nameOf(result), QStringLiteral("German search"));
    } else {
        window = std::make_unique<frmFindArticle>(path, prompter);
        box = window->findChild<QLineEdit *>(QStringLiteral("txtNounIn"));
        result = window->findChild<QLabel *>(QStringLiteral("lblWholeWord"));
        QCOMPARE(nameOf(result), QStringLiteral("Result"));
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(nameOf(result), caption);
    QCOMPARE(box->accessibleDescription(), heard);
}

void tst_accessibility::startButtonSaysWhatItDoes()
{
    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", threePairs()));
    QPushButton *button = f.button("btnStartEnd");
    const QString toStart = QStringLiteral("Click to start the test after a list has been loaded");
    QCOMPARE(button->accessibleDescription(), toStart);
    f.action("mnuStart")->trigger();
    QCOMPARE(button->accessibleDescription(),
             QStringLiteral("Click to end the test (F5). A test ended early gets no score."));
    QCOMPARE(button->toolTip(), toStart);
    f.action("mnuEnd")->trigger();
    QCOMPARE(button->accessibleDescription(), toStart);
}

void tst_accessibility::windowsSayWhatTheirControlsAre_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    QTest::newRow("configure, words to ask")
        << "frmTestMode" << "frameTestModeOptions" << "Words to ask" << int(QAccessible::Grouping);
    QTest::newRow("configure, separator")
        << "frmTestMode" << "lineSeparator" << "" << int(QAccessible::Separator);
    QTest::newRow("configure, grammar check box")
        << "frmTestMode" << "chkGrammar" << "Check for capitalized nouns, etc." << anyRole;
    QTest::newRow("about, logo") << "frmAbout" << "picIcon" << "Wortello logo" << anyRole;
    QTest::newRow("about, separator")
        << "frmAbout" << "lineSeparator1" << "" << int(QAccessible::Separator);
    QTest::newRow("about, total memory") << "frmAbout" << "lblTotalPhys" << "Total memory: 1024kb"
                                         << anyRole;
    QTest::newRow("about, available memory")
        << "frmAbout" << "lblAvailPhys" << "Available memory: 512kb" << anyRole;
    QTest::newRow("word finder, separator")
        << "frmWordFinder" << "lineHeadings" << "" << int(QAccessible::Separator);
    QTest::newRow("big word, its button") << "frmBigWord" << "btnClose" << "Close" << anyRole;
}

void tst_accessibility::windowsSayWhatTheirControlsAre()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    TestState state;
    state.totNum = 3;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<QDialog> dialog;
    if (window == QLatin1String("frmTestMode"))
        dialog = std::make_unique<frmTestMode>(state);
    else if (window == QLatin1String("frmAbout"))
        dialog = std::make_unique<frmAbout>(nullptr, [] {
            return std::pair<qint64, qint64>(1024 * 1024, 512 * 1024);
        });
    else if (window == QLatin1String("frmWordFinder"))
        dialog = std::make_unique<frmWordFinder>(
            TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs()), prompter);
    else
        dialog = std::make_unique<frmBigWord>(QStringLiteral("the dog"));
    QAccessibleInterface *face = faceOf(dialog.get(), control);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    if (role != anyRole)
        QCOMPARE(int(face->role()), role);
    if (window == QLatin1String("frmBigWord"))
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("The word asked: the dog"));
    // Nothing that only shows text takes the focus.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        QVERIFY2(label->focusPolicy() == Qt::NoFocus, qPrintable(label->objectName()));
}

void tst_accessibility::focusComesBackToTheMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window"); // the window to close; empty: the prompter answers

    QTest::newRow("open list, a list chosen") << "mnuOpenList" << "";
    QTest::newRow("list editor closed") << "mnuListEdit" << "frmListEditor";
    QTest::newRow("word finder closed") << "mnuOpenWordFinder" << "frmWordFinder";
    QTest::newRow("article finder closed") << "mnuArticle" << "frmFindArticle";
    QTest::newRow("configuration cancelled") << "mnuSelectMode" << "frmTestMode";
    QTest::newRow("high scores closed") << "mnuHighScores" << "frmScore";
    QTest::newRow("about closed") << "mnuAbout" << "frmAbout";
}

void tst_accessibility::focusComesBackToTheMainWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, window);

    MainWindowFixture f;
    f.endWindows.timer.stop(); // the high scores are closed here
    const QString path = f.writeList("tiere.lst", threePairs());
    frmWortello &w = f.openList(path);
    f.prompter.fileNames = {path};
    // The window that was in front is gone; the focus is nowhere on the main window.
    f.guess()->setFocus();
    ModalHelper modals;
    if (!window.isEmpty())
        modals.expect(window, rejectModal);
    f.action(qPrintable(command))->trigger();
    QVERIFY(modals.allHandled());
    // In front again, with the focus on what a learner uses next: Start Test.
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QCOMPARE(QApplication::focusWidget(), f.button("btnStartEnd"));
}

void tst_accessibility::startWithoutAListFocusesTheWindow()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Nothing else works before a list is open; the window says how to open one.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("clientArea"));
    QCOMPARE(nameOf(focus), QStringLiteral("Wortello"));
    QVERIFY(focus->accessibleDescription().contains(QStringLiteral("Open List")));
    // Once a list is open, the window's own stop is gone from the keys.
    f.openList(f.writeList("tiere.lst", threePairs()));
    QCOMPARE(focus->focusPolicy(), Qt::NoFocus);
    QCOMPARE(focus->accessibleDescription(), QString());
}

WORTELLO_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
