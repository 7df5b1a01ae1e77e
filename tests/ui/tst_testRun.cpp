// A whole test on screen: questions, answers with their feedback windows, the statistics, the
// clock and the end of a test.

#include "TestFiles.h"
#include "mainWindowFixture.h"

#include "core/modClockFunctions.h"
#include "core/modMathFunctions.h"
#include "settings/SettingsScoreStore.h"
#include "ui/frmBigWord.h"
#include "ui/frmWrong.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>

namespace {

// Records the order of the messages and the feedback windows.
struct Timeline
{
    // Shared by the message prompter and the feedback handlers. One list for both is what makes
    // their order visible, for example a warning before "frmWrong".
    QStringList events;
    ModalHelper modals;

    // Wraps a handler so that its name is logged before it runs; a message shown while the handler
    // works then comes after the window's own entry. The wrapper keeps a pointer to this Timeline,
    // which must outlive the helper's pending handlers.
    ModalHelper::Action log(const QString &name, ModalHelper::Action then)
    {
        return [this, name, then](QWidget *window) {
            events.append(name);
            then(window);
        };
    }
};

// Adds the message's title to a timeline and leaves recording and answering to the scripted
// prompter, so calls can still be inspected as usual.
class LoggingPrompter : public ScriptedPrompter
{
public:
    // Not owned. While it is null, messages are recorded but not logged; the list it points to
    // must live as long as messages can come.
    QStringList *events = nullptr;
    Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override
    {
        if (events)
            events->append(title);
        return ScriptedPrompter::message(parent, text, title, icon, buttons);
    }
};

} // namespace

class tst_testRun : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    void sequentialPracticeWithOneWrongAnswer();
    void practiceMistakesStayBelowAPerfectRun();
    void correctBoxAroundTheCounters();
    void capitalisationWarningComesFirst_data();
    void capitalisationWarningComesFirst();
    void oopsOneTimeInFour_data();
    void oopsOneTimeInFour();
    void wrongDialogAsksForTheAnswer();
    void wrongDialogCloseBoxGoesOn();
    void wrongDialogCaptionsBySide_data();
    void wrongDialogCaptionsBySide();
    void umlautKeys();
    void enterWhileGuessDisabled();
    void typingOntoGuessButton_data();
    void typingOntoGuessButton();
    void clockTicksAlsoDuringFeedback();
    void endingEarly();
    void targetOfZeroEndsAtOnce();
    void emptyListStartsNoTest_data();
    void emptyListStartsNoTest();
    void noRightAnswerEntersNoScore();
    void longPromptIsElidedWithItsWholeTextAtHand();
    void bigWordWindowWidth_data();
    void bigWordWindowWidth();
};

// Runs a practice test from start to end and compares the displays after each answer, then the end
// windows, the score and the cleared state. The second of its four answers is wrong, so its pair
// comes back at the end and three pairs take four answers.
void tst_testRun::sequentialPracticeWithOneWrongAnswer()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    // The clock is driven by hand here, so that the final score is known.
    f.clock()->stop();

    // The first three fields are used before the answer is checked: what is asked, what is typed
    // and what the counter shows. The others are the displays after the feedback window has
    // closed.
    struct Step
    {
        QString prompt;
        QString typed;
        QString remainingBefore;
        QString correct, wrong, percent, streak, longest;
    };
    // The missed cat goes to the end of the pool, so 2 words remain both before and after it. The
    // percentage drops its fraction: 2 right of 3 is 66, 3 of 4 is 75. The streak falls to 0 on
    // the miss while the longest one stays at 1.
    const QList<Step> steps = {
        {"the dog", "der Hund", "3 remaining", "1", "0", "100", "1", "1"},
        {"the cat", "die Maus", "2 remaining", "1", "1", "50", "0", "1"},
        {"the horse", "das Pferd", "2 remaining", "2", "1", "66", "1", "1"},
        {"the cat", "die Katze", "1 remaining", "3", "1", "75", "2", "2"},
    };
    Timeline t;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        QCOMPARE(f.text("engDisplay"), step.prompt);
        QCOMPARE(f.text("lblRemaining"), step.remainingBefore);
        QVERIFY(f.guess()->isEnabled());
        QVERIFY(f.guess()->text().isEmpty());
        // Three ticks for each of the four answers make the 12 seconds that the final score below
        // is computed from.
        w.timerTick();
        w.timerTick();
        w.timerTick();
        // Compared with the pair being asked, so the expected feedback window follows from the
        // step itself. It has to be registered before the answer, which does not return until that
        // window is closed.
        const bool right = step.typed == w.state().ger;
        if (right)
            t.modals.expect(QStringLiteral("frmCorrect"), t.log(QStringLiteral("frmCorrect"), closeCorrect));
        else
            t.modals.expect(QStringLiteral("frmWrong"),
                            t.log(QStringLiteral("frmWrong"), retype(w.state().ger)));
        f.answer(step.typed);
        QVERIFY2(t.modals.allHandled(), qPrintable(t.modals.pending().join(',')));
        // The last answer ends the test and sets the state back to 0, so a total of i + 1 can no
        // longer be found there.
        if (i == steps.size() - 1)
            break; // the test is over; the displays keep their last values
        QCOMPARE(w.state().total, i + 1);
        QCOMPARE(f.text("txtCorrect"), step.correct);
        QCOMPARE(f.text("txtWrong"), step.wrong);
        QCOMPARE(f.text("txtPercent"), step.percent);
        QCOMPARE(f.text("streakDisp"), step.streak);
        QCOMPARE(f.text("longestStreakDisp"), step.longest);
    }
    QCOMPARE(t.events, (QStringList{"frmCorrect", "frmWrong", "frmCorrect", "frmCorrect"}));
    // The first score ever enters the table, so the name comes first, then the results, then
    // the review of the one wrong pair.
    QCOMPARE(f.endWindows.seen, (QStringList{"frmScoreName", "frmScore", "frmWrongWords"}));

    // n 4, c 3, L 2, t 12 over 3 pairs: 4 s a pair, (3 + 2 + 0 + 3 / 2) x 10, 1.5 to the even 2.
    QCOMPARE(w.state().scoFinalScore, modMathFunctions::computeFinalScore(4, 3, 2, 12, 3));
    // The literal stands beside the computed value so that a change in the formula shows up too;
    // the comparison before it would move along with the function.
    QCOMPARE(w.state().scoFinalScore, 70);
    QCOMPARE(f.text("txtCorrect"), QStringLiteral("3"));
    QCOMPARE(f.text("txtWrong"), QStringLiteral("1"));
    QCOMPARE(f.text("longestStreakDisp"), QStringLiteral("2"));
    // The state of no test, and the test state cleared.
    QVERIFY(!w.testRunning());
    // From here on the checks cover what ending must undo: commands and boxes back to their
    // resting state, prompt, counter and clock label emptied, and the running counts at 0 while
    // the three count displays above still show the finished test.
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("Start Test"));
    QVERIFY(f.action("mnuOpenList")->isEnabled());
    QVERIFY(!f.guess()->isEnabled());
    QCOMPARE(f.text("engDisplay"), QString());
    QCOMPARE(f.text("lblRemaining"), QString());
    QCOMPARE(f.text("lblTimer"), QString());
    QCOMPARE(w.state().total, 0);
    QCOMPARE(w.state().score, 0);
    QCOMPARE(w.state().streak, 0);
    QCOMPARE(w.state().recnum, 1);
    QVERIFY(w.state().wrongGer.isEmpty());
    QVERIFY(!f.clock()->isActive());
    QVERIFY(f.prompter.calls.isEmpty());
}

void tst_testRun::practiceMistakesStayBelowAPerfectRun()
{
    // Sequential practice over three pairs: every pair missed once and typed in again, then all
    // three right, a second an answer. Six answers must not earn more than a perfect run of
    // three, whose score is the maximum shown: 100/100.
    MainWindowFixture f;
    // The three misses each send their pair to the end, so after the third one the pool is back in
    // list order. The loop over the right answers reads the state anew each time and does not rely
    // on that.
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    f.clock()->stop();
    ModalHelper modals;
    for (const char *expected : {"der Hund", "die Katze", "das Pferd"}) {
        // retype closes the window by entering the right answer. That correction must not count as
        // a right answer, or the score would go beyond three.
        modals.expect(QStringLiteral("frmWrong"), retype(QString::fromUtf8(expected)));
        w.timerTick();
        f.answer(QStringLiteral("falsch"));
    }
    for (int i = 0; i < 3; ++i) {
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        w.timerTick();
        f.answer(w.state().ger);
    }
    QVERIFY2(modals.allHandled(), qPrintable(modals.pending().join(',')));
    QVERIFY(!w.testRunning());
    QVERIFY(f.endWindows.seen.contains(QStringLiteral("frmScore")));
    // (3 right + run of 3 + no bonus + 3 for speed) x 10.
    QCOMPARE(f.endWindows.scoreLine, QStringLiteral("90/100"));
}

// Looks at the state from inside the feedback window. The score has already gone up there, but
// streak and total change only once the window has closed, and the guess button stays disabled
// meanwhile so that no second answer can be given.
void tst_testRun::correctBoxAroundTheCounters()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();

    // Start values that none of the counters can have, so a handler that did not run cannot pass
    // as a count of 0.
    int scoreDuring = -1, streakDuring = -1, totalDuring = -1;
    QString title, label;
    bool guessButtonDuring = true;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), [&](QWidget *box) {
        scoreDuring = w.state().score;
        streakDuring = w.state().streak;
        totalDuring = w.state().total;
        guessButtonDuring = f.button("btnGuess")->isEnabled();
        title = box->windowTitle();
        label = box->findChild<QLabel *>(QStringLiteral("lblCorrect"))->text();
        // The button has the focus: Enter closes the box.
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    // Spaces around the answer are dropped before it is compared, so this counts as right.
    f.answer(QStringLiteral("  der Hund  "));
    QVERIFY(modals.allHandled());
    QCOMPARE(title, QStringLiteral("Correct!"));
    QCOMPARE(label, QStringLiteral("That's correct!"));
    QCOMPARE(scoreDuring, 1);
    QCOMPARE(streakDuring, 0);
    QCOMPARE(totalDuring, 0);
    QVERIFY(!guessButtonDuring);
    QCOMPARE(w.state().streak, 1);
    QCOMPARE(w.state().total, 1);
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the cat"));
    QVERIFY(f.button("btnGuess")->isEnabled());
}

void tst_testRun::capitalisationWarningComesFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checkGrammar");
    QTest::addColumn<QStringList>("events");

    const QStringList warned = {"Always Capitalize the Nouns!", "frmWrong"};
    const QStringList plain = {"frmWrong"};
    // The warning depends on the typed text: a small article followed by a small noun brings it
    // up, and "der katze" shows that the noun need not be the one asked for. A capital article
    // gives no warning, nor does any text with the check switched off.
    QTest::newRow("noun without capital") << "der hund" << true << warned;
    QTest::newRow("noun without capital, check off") << "der hund" << false << plain;
    QTest::newRow("capital article, small noun") << "Der hund" << true << plain;
    QTest::newRow("another noun without capital") << "der katze" << true << warned;
}

void tst_testRun::capitalisationWarningComesFirst()
{
    QFETCH(QString, typed);
    QFETCH(bool, checkGrammar);
    QFETCH(QStringList, events);

    MainWindowFixture f;
    LoggingPrompter prompter;
    Timeline t;
    // Set before the window is built, so that even a message from its construction would be
    // logged. The window is declared after both prompter and timeline and is therefore destroyed
    // first.
    prompter.events = &t.events;
    // The fixture's prompter is replaced by one that logs into the same timeline.
    frmWortelloOptions options;
    options.registerFileType = false;
    frmWortello w(prompter, [] { return 0.0; }, nullptr, options);
    w.show();
    // The steps are done by hand on this window, since the fixture's helper works on its own.
    // Name, then open, then mode, then start: the test reads the mode and the grammar check from
    // the state when it runs.
    w.setListFileName(f.writeList("tiere.lst", threePairs()));
    QVERIFY(w.doOpen());
    w.state().ModeIsPractice = true;
    w.state().checkGrammar = checkGrammar;
    w.mnuStart_Click();

    t.modals.expect(QStringLiteral("frmWrong"), t.log(QStringLiteral("frmWrong"), retype("der Hund")));
    auto *box = w.findChild<QLineEdit *>(QStringLiteral("guess"));
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);

    QVERIFY(t.modals.allHandled());
    QCOMPARE(t.events, events);
    // Two events mean that the warning came, and its call is then the first the prompter recorded.
    // In the other rows there is no call to look at.
    if (events.size() == 2) {
        QCOMPARE(prompter.calls[0].text, QStringLiteral("Don't forget to capitalize your nouns!"));
        QCOMPARE(prompter.calls[0].icon, Prompter::Icon::Warning);
        QCOMPARE(prompter.calls[0].buttons, Prompter::Buttons::Ok);
    }
    // The pair is noted once for the review, with or without the warning, and as the list has it
    // and not as it was typed.
    QCOMPARE(w.state().wrongGer, QStringList{QStringLiteral("der Hund")});
    QCOMPARE(w.state().wrongEng, QStringList{QStringLiteral("the dog")});
}

void tst_testRun::oopsOneTimeInFour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("draw");
    QTest::addColumn<bool>("oops");

    // The draw, from 0 up to 1, is split into four equal parts, and the remark belongs to the
    // second one. 0.25 is its lower end and counts; 0.10 falls in the first part and 0.60 in the
    // third.
    QTest::newRow("empty, draw in the second quarter") << "" << 0.30 << true;
    QTest::newRow("empty, draw at the quarter") << "" << 0.25 << true;
    QTest::newRow("empty, draw in the first quarter") << "" << 0.10 << false;
    QTest::newRow("empty, draw in the third quarter") << "" << 0.60 << false;
    QTest::newRow("spaces only are an attempt") << "  " << 0.30 << false;
}

void tst_testRun::oopsOneTimeInFour()
{
    QFETCH(QString, typed);
    QFETCH(double, draw);
    QFETCH(bool, oops);

    MainWindowFixture f;
    // A single value is queued, so the answer has to be what uses it: if opening or starting the
    // list drew a number first, the answer would get another value and the row would fail.
    f.draws = {draw};
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();

    bool oopsBeforeWrong = false;
    // A text the label would not show, so that the empty string compared later must have been read
    // from the dialog.
    QString shownGuess = QStringLiteral("unset");
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
        // Read while the Wrong window is open. A call already recorded at that point proves that
        // the remark came before the window, which a look at the calls afterwards could not tell.
        oopsBeforeWrong = !f.prompter.calls.isEmpty();
        shownGuess = dialog->findChild<QLabel *>(QStringLiteral("dispGuess"))->text();
        retype(QStringLiteral("der Hund"))(dialog);
    });
    f.answer(typed);
    QVERIFY(modals.allHandled());
    QCOMPARE(oopsBeforeWrong, oops);
    QCOMPARE(shownGuess, QString()); // trimmed, so spaces show as nothing
    if (oops) {
        QCOMPARE(f.prompter.calls.size(), 1);
        QCOMPARE(f.prompter.calls[0].text, QStringLiteral("You're not even going to try?!"));
        QCOMPARE(f.prompter.calls[0].title, QStringLiteral("Oops!"));
        QCOMPARE(f.prompter.calls[0].icon, Prompter::Icon::Question);
    } else {
        QVERIFY(f.prompter.calls.isEmpty());
    }
    // An empty answer is still an answer: it opens the Wrong window and is counted, with or
    // without the remark.
    QCOMPARE(w.state().total, 1);
}

void tst_testRun::wrongDialogAsksForTheAnswer()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();

    // Filled inside the handler and compared after f.answer has returned. A failing check within
    // the handler would leave only the handler, with the window still open and the answer waiting
    // for it.
    QStringList boxAfterMiss;
    bool stillOpen = false;
    QString english, german, yourGuess, expected, guessShown, pleaseType, okText;
    bool bold = false, struck = false;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
        // Shortens the look-up of a label by name. It captures the dialog pointer by value and is
        // used only while the window is open.
        auto text = [dialog](const char *name) {
            return dialog->findChild<QLabel *>(QString::fromLatin1(name))->text();
        };
        english = text("lblEnglish") + '|' + text("dispEng");
        german = text("lblGerman");
        yourGuess = text("lblYourGuess");
        expected = text("dispGer");
        guessShown = text("dispGuess");
        pleaseType = text("lblPleaseType");
        bold = dialog->findChild<QLabel *>(QStringLiteral("dispGer"))->font().bold();
        struck = dialog->findChild<QLabel *>(QStringLiteral("dispGuess"))->font().strikeOut();
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("OKbutton"));
        okText = ok->text();
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("inputBox"));
        // Other capitals, then a wrong word: each Enter asks once and empties the box.
        for (const QString &attempt : {QStringLiteral("der hund"), QStringLiteral("der Hun")}) {
            // Neither attempt is accepted: the correction must match the answer in its capitals
            // and to the last letter. The box is read after each Enter to show that it was
            // emptied, so the next attempt does not follow on from the old text.
            QTest::keyClicks(box, attempt);
            QTest::keyClick(box, Qt::Key_Return);
            boxAfterMiss.append(box->text());
        }
        // Esc does not leave without the correction.
        QTest::keyClick(box, Qt::Key_Escape);
        // Stored and checked later. Had Esc closed the window, the keys typed next would no longer
        // go to an open dialog.
        stillOpen = dialog->isVisible();
        QTest::keyClicks(box, QStringLiteral("  der Hund "));
        // Confirms by the button, where the wrong attempts used Enter. The spaces around the text
        // are dropped here as well.
        ok->click();
    });
    f.answer(QStringLiteral("der hund "));
    QVERIFY(modals.allHandled());

    QCOMPARE(english, QStringLiteral("English Word|the dog"));
    QCOMPARE(german, QStringLiteral("Correct German Word"));
    QCOMPARE(yourGuess, QStringLiteral("Your Guess:"));
    QCOMPARE(expected, QStringLiteral("der Hund"));
    // Typed as "der hund " with a space at the end, shown without it.
    QCOMPARE(guessShown, QStringLiteral("der hund"));
    QCOMPARE(pleaseType, QStringLiteral("Please type in the correct answer below"));
    QCOMPARE(okText, QStringLiteral("O&k"));
    QVERIFY(bold);
    QVERIFY(struck);
    QCOMPARE(boxAfterMiss, (QStringList{QString(), QString()}));
    QVERIFY(stillOpen);
    // The warning about the capital, then one "Please type" per wrong Enter.
    QCOMPARE(f.prompter.messageTexts(),
             (QStringList{"Don't forget to capitalize your nouns!", "Please type: der Hund",
                          "Please type: der Hund"}));
    QCOMPARE(f.prompter.calls[1].title, QStringLiteral("Wortello"));
    QCOMPARE(f.prompter.calls[1].icon, Prompter::Icon::None);
    QCOMPARE(w.state().total, 1);
    // The right word typed as a correction earns no point; the answer counts as one miss.
    QCOMPARE(w.state().score, 0);
}

void tst_testRun::wrongDialogCloseBoxGoesOn()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    ModalHelper modals;
    // Leaves the window without typing the answer. Esc does not do this, but the close box does,
    // and the test must go on exactly as after a correction.
    modals.expect(QStringLiteral("frmWrong"), [](QWidget *dialog) { dialog->close(); });
    f.answer(QStringLiteral("die Maus"));
    QVERIFY(modals.allHandled());
    // Practice mode: the pair went to the end of the pools, the next one is asked.
    QCOMPARE(w.state().gerList,
             (QStringList{QStringLiteral("die Katze"), QStringLiteral("das Pferd"),
                          QStringLiteral("der Hund")}));
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the cat"));
    QCOMPARE(w.state().total, 1);
}

void tst_testRun::wrongDialogCaptionsBySide_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("promptCaption");
    QTest::addColumn<QString>("answerCaption");
    QTest::addColumn<QString>("expected");

    // Both rows use the same pair with the sides swapped. The labels keep their names, so dispEng
    // holds the prompt and dispGer the answer even when the prompt is German.
    QTest::newRow("English shown") << true << "the dog" << "English Word" << "Correct German Word"
                                   << "der Hund";
    QTest::newRow("German shown") << false << "der Hund" << "German Word" << "Correct English Word"
                                  << "the dog";
}

void tst_testRun::wrongDialogCaptionsBySide()
{
    QFETCH(bool, askEnglish);
    QFETCH(QString, prompt);
    QFETCH(QString, promptCaption);
    QFETCH(QString, answerCaption);
    QFETCH(QString, expected);

    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()), /*practice=*/true,
                                /*random=*/false, askEnglish);
    f.action("mnuStart")->trigger();
    QCOMPARE(f.text("engDisplay"), prompt);

    QStringList seen;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
        for (const char *name : {"lblEnglish", "dispEng", "lblGerman", "dispGer"})
            seen.append(dialog->findChild<QLabel *>(QString::fromLatin1(name))->text());
        retype(expected)(dialog);
    });
    f.answer(QStringLiteral("falsch"));
    QVERIFY(modals.allHandled());
    QCOMPARE(seen, (QStringList{promptCaption, prompt, answerCaption, expected}));
    // wrongGer takes the expected answer and wrongEng the prompt, so with German shown the list
    // called wrongGer holds "the dog".
    QCOMPARE(w.state().wrongGer, QStringList{expected});
    QCOMPARE(w.state().wrongEng, QStringList{prompt});
}

void tst_testRun::umlautKeys()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst",
                                            {{QStringLiteral("schön"), QStringLiteral("beautiful")}}));
    f.action("mnuStart")->trigger();
    QTest::keyClicks(f.guess(), QStringLiteral("sch"));
    // Alt with the letter puts the umlaut into the box in place of the letter: "sch", then Alt+O,
    // then "n" gives "schön".
    QTest::keyClick(f.guess(), Qt::Key_O, Qt::AltModifier);
    QTest::keyClicks(f.guess(), QStringLiteral("n"));
    QCOMPARE(f.guess()->text(), QStringLiteral("schön"));

    // The correction box knows the same keys.
    QString typedInDialog;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("inputBox"));
        QTest::keyClicks(box, QStringLiteral("sch"));
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        QTest::keyClicks(box, QStringLiteral("n"));
        typedInDialog = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Without the umlaut the word is wrong, which is what opens the correction window. It does not
    // count as a spelling to be accepted.
    f.answer(QStringLiteral("schon"));
    QVERIFY(modals.allHandled());
    QCOMPARE(typedInDialog, QStringLiteral("schön"));
    // No message means that the correction was accepted at the first Enter. The total is still 1
    // afterwards because the missed pair, the only one in the list, is asked again and the test
    // has not ended.
    QVERIFY(f.prompter.calls.isEmpty());
    QCOMPARE(w.state().total, 1);
}

void tst_testRun::enterWhileGuessDisabled()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    // Sets by hand the state that holds while a feedback window is open. Enter in the answer box
    // has to respect the disabled button, otherwise an answer could be counted twice.
    f.button("btnGuess")->setEnabled(false);
    f.answer(QStringLiteral("der Hund"));
    QCOMPARE(w.state().total, 0);
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the dog"));
}

void tst_testRun::typingOntoGuessButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");

    // Key and modifiers are stored as int and cast back in the test. "der Hu" in the last column
    // means that the key was not passed on to the answer box.
    QTest::newRow("letter") << int(Qt::Key_N) << int(Qt::NoModifier) << "der Hun";
    QTest::newRow("Shift and letter") << int(Qt::Key_N) << int(Qt::ShiftModifier) << "der HuN";
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "der Hu7";
    QTest::newRow("Ctrl and letter") << int(Qt::Key_N) << int(Qt::ControlModifier) << "der Hu";
    QTest::newRow("Alt and letter") << int(Qt::Key_N) << int(Qt::AltModifier) << "der Hu";
    // The code of the space key is 32, that of the digit 0 is 48, and the letters start at 65.
    // Keys below 48 stay with the button, and for it a space is a press.
    QTest::newRow("space is below 48") << int(Qt::Key_Space) << int(Qt::NoModifier) << "der Hu";
}

void tst_testRun::typingOntoGuessButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    QTest::keyClicks(f.guess(), QStringLiteral("der Hu"));
    // The answer box keeps its text while the focus is on the button, so a forwarded character is
    // added to "der Hu" and does not replace it.
    f.button("btnGuess")->setFocus();

    ModalHelper modals; // a space would press the button: answer what it opens
    if (key == Qt::Key_Space)
        modals.expect(QStringLiteral("frmWrong"), retype(QStringLiteral("der Hund")));
    QTest::keyClick(f.button("btnGuess"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // The press gives the unfinished "der Hu" as an answer, which is wrong and counted once. The
    // text of the box is not compared, since it belongs to the next word by then.
    if (key == Qt::Key_Space) {
        QVERIFY(modals.allHandled());
        QCOMPARE(w.state().total, 1);
        return;
    }
    QCOMPARE(f.guess()->text(), expected);
    // Where the character was passed on, the focus has to move to the box with the cursor at its
    // end; otherwise the next key would be handled by the button again or land inside the word.
    if (expected != QLatin1String("der Hu")) {
        QCOMPARE(w.focusWidget(), f.guess());
        QCOMPARE(f.guess()->cursorPosition(), expected.size());
    }
    QCOMPARE(w.state().total, 0);
}

void tst_testRun::clockTicksAlsoDuringFeedback()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    QVERIFY(f.clock()->isActive());
    QCOMPARE(f.clock()->interval(), 1000);
    // The label stays empty until the first tick, so a new test does not show 00:00.
    QCOMPARE(f.text("lblTimer"), QString());
    // Ticks by hand first, then the real clock.
    f.clock()->stop();
    w.timerTick();
    QCOMPARE(f.text("lblTimer"), QStringLiteral("00:01"));
    // One tick before and 59 here make 60, the step from seconds to a full minute. The real timer
    // is stopped meanwhile, as a tick of its own would spoil the count.
    for (int i = 0; i < 59; ++i)
        w.timerTick();
    QCOMPARE(f.text("lblTimer"), QStringLiteral("01:00"));
    f.clock()->start();

    int secondsAtOpen = -1;
    int secondsBeforeClose = -1;
    QString shownBeforeClose;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
        // Seconds are read when the window opens and again after the wait. The window runs its own
        // event loop inside the answer, and the timer has to go on in that loop.
        secondsAtOpen = w.state().elapsedSeconds;
        // The real clock, left running while the learner reads the feedback.
        QTest::qWait(1500);
        // The wait of 1500 ms is longer than the interval of 1000 ms, so at least one tick falls
        // into it. The test asks for more seconds than before and not for an exact number, which
        // would depend on the machine.
        secondsBeforeClose = w.state().elapsedSeconds;
        shownBeforeClose = f.text("lblTimer");
        retype(QStringLiteral("der Hund"))(dialog);
    }, 10000);
    f.answer(QStringLiteral("falsch"));
    QVERIFY(modals.allHandled());
    QVERIFY(secondsBeforeClose > secondsAtOpen);
    QCOMPARE(shownBeforeClose, modClockFunctions::formatElapsed(secondsBeforeClose));
    QVERIFY(f.clock()->isActive());
}

void tst_testRun::endingEarly()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    ModalHelper modals;
    // One miss before the end gives the state something to clear: a wrong pair, a total and a tick
    // on the clock.
    modals.expect(QStringLiteral("frmWrong"), retype(QStringLiteral("der Hund")));
    f.answer(QStringLiteral("falsch"));
    QVERIFY(modals.allHandled());
    w.timerTick();
    QCOMPARE(w.state().wrongGer.size(), 1);

    f.action("mnuEnd")->trigger();
    QVERIFY(!w.testRunning());
    // Ending by the menu clears the lists and the time as a finished test does, but gives no
    // score.
    QCOMPARE(w.state().scoFinalScore, 0); // no final score for a test ended early
    QVERIFY(w.state().wrongGer.isEmpty());
    QVERIFY(w.state().wrongEng.isEmpty());
    QCOMPARE(w.state().total, 0);
    QCOMPARE(w.state().elapsedSeconds, 0);
    QCOMPARE(f.text("lblTimer"), QString());
    QCOMPARE(f.text("engDisplay"), QString());
    QVERIFY(!f.clock()->isActive());
    // The counts keep showing the test that was ended.
    QCOMPARE(f.text("txtWrong"), QStringLiteral("1"));

    // The next test starts from zero.
    f.action("mnuStart")->trigger();
    QCOMPARE(f.text("txtWrong"), QStringLiteral("0"));
    // The missed pair had been moved to the end of the pool. Three words remaining, with the dog
    // first again, show that the start rebuilds the pool from the list and does not go on with the
    // old one.
    QCOMPARE(f.text("lblRemaining"), QStringLiteral("3 remaining"));
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the dog"));
}

void tst_testRun::targetOfZeroEndsAtOnce()
{
    MainWindowFixture f;
    // Test mode with no number of words chosen yet.
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()), false);
    // The start finds its target already reached: 0 of 0 words are done. It must go through the
    // end of a test without asking a word, leaving the clock stopped and the answer box disabled.
    w.state().selectedNumWords = 0;
    f.action("mnuStart")->trigger();
    QVERIFY(!w.testRunning());
    QCOMPARE(w.state().scoFinalScore, 0);
    QCOMPARE(f.text("engDisplay"), QString());
    QVERIFY(!f.guess()->isEnabled());
    QVERIFY(!f.clock()->isActive());
    // Nothing was asked, so nothing is ranked: no name, no results, no entry.
    QVERIFY(f.endWindows.seen.isEmpty());
    SettingsScoreStore store;
    // The score table is read from the settings themselves. An empty first place shows that no
    // entry was made, which the missing end windows alone would not prove.
    QCOMPARE(store.readValue(QStringLiteral("s1")), QString());
}

void tst_testRun::emptyListStartsNoTest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("practice");

    // Two ways to have no words: a file without a byte and one with a line end but nothing on it.
    // The middle row takes the same file in test mode, where the target is the size of the list.
    QTest::newRow("0-byte list, practice") << QByteArray() << true;
    QTest::newRow("0-byte list, test mode with All") << QByteArray() << false;
    QTest::newRow("a blank line only") << QByteArray("\r\n") << true;
}

void tst_testRun::emptyListStartsNoTest()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, practice);

    MainWindowFixture f;
    const QString path = f.dir.filePath(QStringLiteral("leer.lst"));
    QVERIFY(TestFiles::write(path, bytes));
    frmWortello &w = f.openList(path, practice);
    // Chooses all words as the target; it matters for the row in test mode, where a chosen number
    // would hide the case of a target taken from an empty list.
    w.state().optAll = true;
    QCOMPARE(f.text("numWordsd"), QStringLiteral("0 words"));
    f.action("mnuStart")->trigger();

    // One message says why, and the window is back where it was: a list open and no test.
    QCOMPARE(f.prompter.calls.size(), 1);
    const ScriptedPrompter::Call &call = f.prompter.calls.constFirst();
    // The message names the file without its folder.
    QCOMPARE(call.text, QStringLiteral("The word list 'leer.lst' holds no words."));
    QCOMPARE(call.title, QStringLiteral("Empty List"));
    QCOMPARE(call.icon, Prompter::Icon::Information);
    QCOMPARE(call.buttons, Prompter::Buttons::Ok);
    QVERIFY(!w.testRunning());
    QVERIFY(f.action("mnuStart")->isEnabled());
    QVERIFY(!f.guess()->isEnabled());
    QVERIFY(!f.clock()->isActive());
    QCOMPARE(f.text("lblRemaining"), QString());
    // Gives an end window that might open late the time to do so before the list of those seen is
    // checked.
    QTest::qWait(50);
    QVERIFY(f.endWindows.seen.isEmpty());
    SettingsScoreStore store;
    QCOMPARE(store.readValue(QStringLiteral("s1")), QString());
}

void tst_testRun::noRightAnswerEntersNoScore()
{
    // Test mode over two words, both missed: the review of the wrong words follows, but no name
    // is asked and the table stays empty.
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()), false);
    // Two of the three words. A miss is not asked again in test mode, so the second answer ends
    // the test and the two expected windows ask for the dog and the cat in turn.
    w.state().selectedNumWords = 2;
    f.action("mnuStart")->trigger();
    ModalHelper modals;
    modals.expect(QStringLiteral("frmWrong"), retype(QStringLiteral("der Hund")));
    modals.expect(QStringLiteral("frmWrong"), retype(QStringLiteral("die Katze")));
    f.answer(QStringLiteral("falsch"));
    f.answer(QStringLiteral("falsch"));
    QVERIFY(modals.allHandled());
    QVERIFY(!w.testRunning());
    // The review is the only end window: with no right answer there is no result to show and no
    // name to ask for, unlike in the sequential run above, which has three windows.
    QCOMPARE(f.endWindows.seen, QStringList{QStringLiteral("frmWrongWords")});
    SettingsScoreStore store;
    QCOMPARE(store.readValue(QStringLiteral("s1")), QString());
    // The counts of the test stay on show.
    QCOMPARE(f.text("txtCorrect"), QStringLiteral("0"));
    QCOMPARE(f.text("txtWrong"), QStringLiteral("2"));
}

namespace {
// The text a tooltip shows: Qt renders it as rich text when it looks like markup.
QString shownToolTip(const QString &toolTip)
{
    // Plain text is returned as it is. Marked-up text goes through a document, which drops the
    // tags and turns entities back into characters, so both kinds can be compared with the prompt.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}
} // namespace

void tst_testRun::longPromptIsElidedWithItsWholeTextAtHand()
{
    const QString prompt = QStringLiteral(
        "to look forward to something with great pleasure and some impatience");
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("lang.lst", {{QStringLiteral("sich auf etwas freuen"),
                                                         prompt},
                                                        {QStringLiteral("der Hund"),
                                                         QStringLiteral("the dog")}}));
    f.action("mnuStart")->trigger();
    // Fetched once and used to the end: changes of size and of the word alter this label and do
    // not replace it.
    QLabel *label = f.label("engDisplay");

    // Cut at a word's end or within it, but always with "…", and never wider than the label.
    auto checkElided = [&] {
        // The checks inside this lambda return from the lambda alone when they fail. That is why
        // each call is followed by a look at currentTestFailed, which ends the test itself.
        const QString shown = label->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // Without its last character, the "…", the shown text must be the beginning of the prompt.
        // The next check rules out a label with nothing but the "…".
        QVERIFY(prompt.startsWith(shown.chopped(1)));
        QVERIFY(shown.size() > 1);
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QCOMPARE(shownToolTip(label->toolTip()), prompt);
    };
    checkElided();
    if (QTest::currentTestFailed())
        return;
    const int normalLength = label->text().size();

    // A wider label shows more of the prompt.
    label->resize(label->width() * 3 / 2, label->height());
    checkElided();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(label->text().size() > normalLength);
    // Large size: a larger font on a larger label, still cut to fit.
    f.action("mnuLargeSize")->trigger();
    checkElided();
    if (QTest::currentTestFailed())
        return;

    // A key opens the big word from the answer box, with the whole prompt.
    QString big;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmBigWord"), [&](QWidget *window) {
        big = window->findChild<QLabel *>(QStringLiteral("lblBigWord"))->text();
        clickChild(window, QStringLiteral("btnClose"));
    });
    // F6 works as a shortcut of the active window, so the window must be active before the key is
    // sent to the answer box.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(f.guess(), Qt::Key_F6);
    QVERIFY(modals.allHandled());
    QCOMPARE(big, prompt);
    // F6 left nothing in the box, so the answer can be typed as if the big word had not been
    // opened.
    QVERIFY(f.guess()->text().isEmpty());

    // A short prompt shows whole, with itself as tooltip.
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    // The right answer goes on to the second pair, whose prompt is short enough to be shown whole.
    f.answer(w.state().ger);
    QVERIFY(modals.allHandled());
    QCOMPARE(label->text(), QStringLiteral("the dog"));
    QCOMPARE(shownToolTip(label->toolTip()), QStringLiteral("the dog"));

    // With no test the key does nothing and the prompt has no tooltip.
    f.action("mnuEnd")->trigger();
    QCOMPARE(label->toolTip(), QString());
    QTest::keyClick(&w, Qt::Key_F6);
    QTest::qWait(50);
    // The big word opens as a modal window. If there is none after the short wait, the key had no
    // effect.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_testRun::bigWordWindowWidth_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("widens");

    QTest::newRow("short prompt is centred") << "Hund" << false;
    QTest::newRow("long prompt widens the window")
        << "the tram stop at the corner of the street" << true;
}

void tst_testRun::bigWordWindowWidth()
{
    QFETCH(QString, prompt);
    QFETCH(bool, widens);

    MainWindowFixture f;
    f.openList(f.writeList("tiere.lst", {{QStringLiteral("die Haltestelle"), prompt}}));
    f.action("mnuStart")->trigger();

    QString shown, title;
    QRect label, close;
    int width = 0;
    ModalHelper modals;
    modals.expect(QStringLiteral("frmBigWord"), [&](QWidget *window) {
        auto *big = window->findChild<QLabel *>(QStringLiteral("lblBigWord"));
        shown = big->text();
        title = window->windowTitle();
        label = big->geometry();
        close = window->findChild<QPushButton *>(QStringLiteral("btnClose"))->geometry();
        width = window->width();
        clickChild(window, QStringLiteral("btnClose"));
    });
    // The picture beside the prompt opens the same window that F6 does. The click is placed 5
    // pixels inside its corner, within the picture.
    QTest::mouseClick(f.child<QWidget>("imgShowBigWord"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(modals.allHandled());
    QCOMPARE(shown, prompt);
    QCOMPARE(title, QStringLiteral("Wortello"));
    // The layout is reckoned in twips, 15 to a pixel, so the label's width is turned back into
    // that unit before the limits are compared.
    const int labelTwips = label.width() * 15;
    // Makes sure that the row really is the case it claims, as the width depends on the font. A
    // label of 80 pixels gives 1200 + 360 = 1560 and does not widen the window; one of 81 pixels
    // gives 1575 and does.
    QCOMPARE(labelTwips + 360 > 1560, widens);
    if (widens) {
        // Outer width W + 360, of which the frame takes 90; the button centred.
        QCOMPARE(width, tw(labelTwips + 270));
        // One pixel of difference is allowed, since the middle of an even and of an odd width
        // cannot fall on the same whole pixel.
        QVERIFY(qAbs(close.center().x() - width / 2) <= 1);
    } else {
        // A short word leaves the window at its normal width less the frame. Here it is the label
        // that has to be in the middle, while above it was the button.
        QCOMPARE(width, tw(frmBigWord::NormalWidth - frmBigWord::FrameWidth));
        QVERIFY(qAbs(label.center().x() - width / 2) <= 1);
    }
    // In both cases the word has to end inside the window, so that nothing of it is cut off.
    QVERIFY(label.right() < width);
}

WORTELLO_TEST_MAIN(tst_testRun)
#include "tst_testRun.moc"
