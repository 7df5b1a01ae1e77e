// What a screen reader gets: the names of the main window's controls, the feedback windows read
// out as they appear, and a whole test done by keyboard alone.

#include "mainWindowFixture.h"

#include <QAccessible>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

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

void recordAlert(QAccessibleEvent *event)
{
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

// Runs the calling test function in the copy with the screen reader's bus, unless this is it.
#define RUN_WITH_SCREEN_READER_BUS()                                                               \
    do {                                                                                           \
        if (!qEnvironmentVariableIsSet(ChildMarker)) {                                             \
            bool skipped = false;                                                                  \
            const QString problem = runWithScreenReaderBus(QTest::currentTestFunction(), &skipped);\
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

WORTELLO_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
