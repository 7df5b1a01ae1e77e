// The words spoken in their own language: F8 during a test, the Wrong window's button, the
// option to hear the right answer after each word and the list editor, all through the engine
// "mock", which records what it is asked and in which voice.

#include "ListViews.h"
#include "MockSpeech.h"
#include "mainWindowFixture.h"

#include "settings/modRegistry.h"
#include "settings/modSpeakAnswer.h"
#include "ui/Speaker.h"
#include "ui/frmListEditor.h"
#include "ui/frmWrong.h"

#include <QDir>
#include <QListView>

namespace {

// Engine name handed to the Speaker, either through the window's options or straight to its
// constructor. It depends on the plugin folder that initTestCase adds to the library path; the "no
// engine" row further down passes "absent" instead to get the opposite case.
const QString Mock = QStringLiteral("mock");
// The two voices the failure table gives the engine, as language plus country. That table also
// builds a German locale for Austria, to show that the language decides and the country does not.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedKingdom);

// The fixture owns the window through f.window, so the returned reference is good only while the
// fixture lives, and a second call on the same fixture destroys the first window. The random
// source captures the fixture by reference and takes queued draws from the front, giving 0.0 once
// the queue is empty.
frmWortello &makeWindow(MainWindowFixture &f, bool show = true)
{
    frmWortelloOptions options;
    options.registerFileType = false;
    options.speechEngine = Mock;
    f.window = std::make_unique<frmWortello>(
        f.prompter, [&f] { return f.draws.isEmpty() ? 0.0 : f.draws.takeFirst(); }, nullptr,
        options);
    // With show false the window stays unpainted, which engineIsLookedForAfterTheFirstPaint needs
    // to see the state before any engine is looked for.
    if (show) {
        f.window->show();
        // A warning and not QVERIFY: that macro leaves the function with a bare return, which a
        // function returning a reference cannot have. The calling test goes on and fails at its
        // own checks.
        if (!QTest::qWaitForWindowExposed(f.window.get()))
            qWarning("main window not exposed");
    }
    return *f.window;
}

// A window with its test started on the three pairs, the speaker's answer in.
frmWortello &startedTest(MainWindowFixture &f, bool askEnglish)
{
    frmWortello &w = makeWindow(f);
    // Practice mode, in list order and not at random, so the first word is the dog pair and the
    // next one the cat pair. The expected strings of the tests below rest on that order.
    f.openList(f.writeList(QStringLiteral("tiere.lst"), threePairs()), true, false, askEnglish);
    f.action("mnuStart")->trigger();
    // The speaker is started by the window's first paint and answers later, so the test can be
    // running before speech is ready. Without this wait an F8 could come while the command is
    // still disabled.
    if (!QTest::qWaitFor([&w] { return w.speaker().checked(); }))
        qWarning("the speaker did not answer");
    return w;
}

// Builds the state a Wrong window gets. The field ger holds the expected answer and eng the
// prompt, whatever their languages: with askEnglish false, ger is "the dog" and eng is "der Hund".
// So askEnglish true means a German answer to be spoken.
TestState wrongAnswer(bool askEnglish)
{
    TestState state;
    state.askEnglish = askEnglish;
    state.ger = askEnglish ? QStringLiteral("der Hund") : QStringLiteral("the dog");
    state.eng = askEnglish ? QStringLiteral("the dog") : QStringLiteral("der Hund");
    return state;
}

// For tests that build a Speaker of their own: with no main window to paint, nothing else calls
// start(). Returns false if the engine's answer does not come within the default waiting time.
bool answered(Speaker &speaker)
{
    speaker.start();
    return QTest::qWaitFor([&speaker] { return speaker.checked(); });
}

// Takes the history by value and returns the changed copy, so the recorded one stays whole. For
// example "created", "en: the dog", "stopped" becomes "en: the dog", "stopped", which lets a test
// compare speaking and stopping without counting engines.
QStringList withoutCreation(QStringList history)
{
    history.removeAll(QStringLiteral("created"));
    return history;
}

} // namespace

class tst_speech : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function. The path has to be known before an engine is
    // created, because Qt searches the library paths for the plugin at that moment.
    void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(WORTELLO_MOCK_SPEECH_PLUGINS)); }
    void init()
    {
        // Qt Test calls init before each test function and again before each data row. A
        // SpeakAnswer setting saved by one row, or the voices and history left in the mock, would
        // otherwise carry over into the next.
        clearSettings();
        MockSpeech::reset();
    }

    void engineIsLookedForAfterTheFirstPaint();
    void f8SpeaksTheWordAskedInItsLanguage_data();
    void f8SpeaksTheWordAskedInItsLanguage();
    void speakWordOnlyWhileAWordIsAsked();
    void aNewWordStopsTheLastOne_data();
    void aNewWordStopsTheLastOne();
    void rightAnswerAfterEachWord_data();
    void rightAnswerAfterEachWord();
    void speakAnswerOptionIsStored();
    void speakAnswerOptionThatCannotBeSavedStaysAsStored();
    void wrongWindowSpeaksTheRightAnswer_data();
    void wrongWindowSpeaksTheRightAnswer();
    void wrongWindowKeepsItsControlsInPlace_data();
    void wrongWindowKeepsItsControlsInPlace();
    void editorSpeaksTheFocusedEntry_data();
    void editorSpeaksTheFocusedEntry();
    void closingAWindowStopsItsSpeech_data();
    void closingAWindowStopsItsSpeech();
    void speechThatCannotWorkIsDisabledWithItsReason_data();
    void speechThatCannotWorkIsDisabledWithItsReason();
};

// Checks the same window twice, first built but not shown, then after its first paint. The tooltip
// tells the learner which of the two states holds, so its text is compared in both.
void tst_speech::engineIsLookedForAfterTheFirstPaint()
{
    MainWindowFixture f;
    frmWortello &w = makeWindow(f, false);
    // Lets queued events run, so that a start posted by the constructor would show up in the
    // checks that follow.
    QCoreApplication::processEvents();
    QVERIFY(!w.speaker().started());
    QCOMPARE(MockSpeech::enginesCreated(), 0);
    QAction *speakWord = f.action("mnuSpeakWord");
    QVERIFY(!speakWord->isEnabled());
    QCOMPARE(speakWord->toolTip(), QStringLiteral("Looking for a speech engine…"));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.speaker().checked());
    QCOMPARE(MockSpeech::enginesCreated(), 1);
    QCOMPARE(speakWord->toolTip(), QStringLiteral("Speaks the word asked (F8)"));
    // Once: another paint looks for nothing.
    w.update();
    // That something does not happen cannot be waited for with a condition, so the repaint gets a
    // short fixed time before the count is compared again.
    QTest::qWait(20);
    QCOMPARE(MockSpeech::enginesCreated(), 1);
}

void tst_speech::f8SpeaksTheWordAskedInItsLanguage_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<QString>("said");
    // Expected strings have the form language, colon, text, as the mock records them. The language
    // is that of the prompt, so askEnglish true, where the English side is shown, calls for the
    // English voice.
    QTest::newRow("English shown: English voice") << true << "en: the dog";
    QTest::newRow("German shown: German voice") << false << "de: der Hund";
}

void tst_speech::f8SpeaksTheWordAskedInItsLanguage()
{
    QFETCH(bool, askEnglish);
    QFETCH(QString, said);
    MainWindowFixture f;
    startedTest(f, askEnglish);
    QTRY_VERIFY(f.action("mnuSpeakWord")->isEnabled());
    // While the learner types the answer.
    QTest::keyClicks(f.guess(), QStringLiteral("de"));
    // The key goes to the answer box, which has the focus in real use, and not to the window. That
    // shows the box lets F8 through to the command.
    QTest::keyClick(f.guess(), Qt::Key_F8);
    QTRY_COMPARE(MockSpeech::said(), QStringList{said});
    // The key is no character of the answer.
    QCOMPARE(f.guess()->text(), QStringLiteral("de"));
}

void tst_speech::speakWordOnlyWhileAWordIsAsked()
{
    MainWindowFixture f;
    frmWortello &w = makeWindow(f);
    // Once the speaker has answered, a missing engine can no longer be the reason for a disabled
    // command. The three states that follow then depend on the test alone: list open, test
    // running, test ended.
    QTRY_VERIFY(w.speaker().checked());
    QAction *speakWord = f.action("mnuSpeakWord");
    f.openList(f.writeList(QStringLiteral("tiere.lst"), threePairs()));
    QVERIFY(!speakWord->isEnabled());
    f.action("mnuStart")->trigger();
    QVERIFY(speakWord->isEnabled());
    f.action("mnuEnd")->trigger();
    QVERIFY(!speakWord->isEnabled());
    // Sent to the window, as the answer box is disabled when no test runs. The command being
    // disabled is not enough by itself: the key must also leave the mock's list of spoken words
    // empty.
    QTest::keyClick(&w, Qt::Key_F8);
    QTest::qWait(20);
    QVERIFY(MockSpeech::said().isEmpty());
}

void tst_speech::aNewWordStopsTheLastOne_data()
{
    QTest::addColumn<bool>("nextWord");      // answer the first word before the second F8
    QTest::addColumn<bool>("firstFinished"); // the first word has sounded to its end
    QTest::addColumn<QStringList>("history");
    // A "stopped" entry is expected just where a word is cut off while sounding. After a word has
    // ended by itself the second one follows directly, so the middle row has two entries and the
    // others three.
    QTest::newRow("again while it sounds")
        << false << false << QStringList{"en: the dog", "stopped", "en: the dog"};
    QTest::newRow("again after it ended") << false << true
                                          << QStringList{"en: the dog", "en: the dog"};
    QTest::newRow("next word while the first still sounds")
        << true << false << QStringList{"en: the dog", "stopped", "en: the cat"};
}

void tst_speech::aNewWordStopsTheLastOne()
{
    QFETCH(bool, nextWord);
    QFETCH(bool, firstFinished);
    QFETCH(QStringList, history);
    MainWindowFixture f;
    frmWortello &w = startedTest(f, true);
    QTest::keyClick(f.guess(), Qt::Key_F8);
    // The engine reports its state through the event loop. Finishing the word, or checking that it
    // still sounds, makes sense only after the mock has really begun to speak.
    QTRY_VERIFY(MockSpeech::speaking());
    if (firstFinished) {
        MockSpeech::finishSpeaking();
        QTRY_VERIFY(!MockSpeech::speaking());
    }
    if (nextWord) {
        // The expectation has to stand before the answer is given, since the feedback window opens
        // and is dealt with inside f.answer. The scope ends the helper before the second F8.
        ModalHelper modals;
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        f.answer(w.state().ger);
        QVERIFY(modals.allHandled());
        // The feedback window took the activation with it. A shortcut works in the active window,
        // so the second F8 has to wait until the main window has it back.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The next word is there while the first still sounds.
        QCOMPARE(f.text("engDisplay"), QStringLiteral("the cat"));
        QVERIFY(MockSpeech::speaking());
    }
    QTest::keyClick(f.guess(), Qt::Key_F8);
    QTRY_COMPARE(withoutCreation(MockSpeech::history()), history);
}

void tst_speech::rightAnswerAfterEachWord_data()
{
    QTest::addColumn<bool>("optionOn");
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("said");
    // The two rows with the option off cover both feedback windows. In the others the language is
    // that of the answer, the opposite of what F8 says during a test: askEnglish true gives "de:
    // der Hund".
    QTest::newRow("off: nothing after Correct!") << false << true << true << QStringList{};
    QTest::newRow("off: nothing after Wrong") << false << true << false << QStringList{};
    QTest::newRow("after Correct!, German answer") << true << true << true
                                                   << QStringList{"de: der Hund"};
    QTest::newRow("after Wrong, German answer") << true << true << false
                                                << QStringList{"de: der Hund"};
    QTest::newRow("after Wrong, English answer") << true << false << false
                                                 << QStringList{"en: the dog"};
}

void tst_speech::rightAnswerAfterEachWord()
{
    QFETCH(bool, optionOn);
    QFETCH(bool, askEnglish);
    QFETCH(bool, right);
    QFETCH(QStringList, said);
    // Saved before the window exists, because the window takes the option from the settings when
    // it is built; the check of the menu item after startedTest confirms that it did.
    QVERIFY(modSpeakAnswer::saveSpeakAnswer(optionOn).ok());
    MainWindowFixture f;
    frmWortello &w = startedTest(f, askEnglish);
    QCOMPARE(f.action("mnuSpeakAnswer")->isChecked(), optionOn);
    // Copied now, as the state moves on to the next pair during f.answer. The handler of the Wrong
    // window and the call itself both need the answer to the first word.
    const QString answer = w.state().ger;
    const QString nextPrompt = askEnglish ? QStringLiteral("the cat") : QStringLiteral("die Katze");

    // Nothing is said while the feedback window is up; it comes once the window has closed.
    int saidDuringFeedback = -1;
    // The counter declared before this starts at -1, a value no list size can have. Comparing it
    // with 0 afterwards therefore proves two things: the handler ran, and nothing had been said by
    // then.
    ModalHelper modals;
    if (right) {
        modals.expect(QStringLiteral("frmCorrect"), [&](QWidget *box) {
            saidDuringFeedback = int(MockSpeech::said().size());
            closeCorrect(box);
        });
    } else {
        modals.expect(QStringLiteral("frmWrong"), [&](QWidget *dialog) {
            saidDuringFeedback = int(MockSpeech::said().size());
            retype(answer)(dialog);
        });
    }
    f.answer(right ? answer : QStringLiteral("falsch"));
    QVERIFY(modals.allHandled());
    QCOMPARE(saidDuringFeedback, 0);
    // The next word shows at once, whether or not the answer is still being said.
    QCOMPARE(f.text("engDisplay"), nextPrompt);
    QTRY_COMPARE(MockSpeech::said(), said);
    if (!said.isEmpty())
        QVERIFY(MockSpeech::speaking());
}

// Two windows are built one after the other over the same settings. The first switches the option
// on and is destroyed at the end of its block; the second must come up with the item checked, then
// switches it off again.
void tst_speech::speakAnswerOptionIsStored()
{
    const QString app = QString::fromLatin1(AppKeyPath);
    {
        MainWindowFixture f;
        makeWindow(f);
        QAction *option = f.action("mnuSpeakAnswer");
        QVERIFY(option->isCheckable());
        QVERIFY(!option->isChecked());
        QCOMPARE(option->text(), QStringLiteral("&Speak the right answer after each word"));
        option->trigger();
        QVERIFY(option->isChecked());
        // Read back from the settings and not from the window. The default is an empty string, so
        // an entry that was not written fails the comparison with "True".
        QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, app,
                                         QStringLiteral("SpeakAnswer"), QString()),
                 QStringLiteral("True"));
    }
    MainWindowFixture f;
    makeWindow(f);
    QAction *option = f.action("mnuSpeakAnswer");
    QVERIFY(option->isChecked());
    option->trigger();
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, app,
                                     QStringLiteral("SpeakAnswer"), QString()),
             QStringLiteral("False"));
    QVERIFY(f.prompter.calls.isEmpty());
    // Right after "&Configure Options" in its menu.
    const QList<QAction *> items = f.child<QMenu>("mnuMode")->actions();
    QCOMPARE(items.indexOf(f.action("mnuSpeakAnswer")), items.indexOf(f.action("mnuSelectMode")) + 1);
}

void tst_speech::speakAnswerOptionThatCannotBeSavedStaysAsStored()
{
    MainWindowFixture f;
    makeWindow(f);
    // A folder where the settings file belongs: nothing can be written there.
    QFile::remove(modRegistry::settingsFilePath());
    // mkpath creates a folder with the very name of the settings file, so opening that path for
    // writing fails. The window is built before this, while its settings can still be read as
    // usual.
    QVERIFY(QDir().mkpath(modRegistry::settingsFilePath()));
    QAction *option = f.action("mnuSpeakAnswer");
    option->trigger();
    // Triggering a checkable action flips its check mark first. The window has to flip it back
    // after the failed save, or the menu would show a choice that is lost at the next start.
    QVERIFY(!option->isChecked());
    QCOMPARE(f.prompter.calls.size(), 1);
    const ScriptedPrompter::Call &call = f.prompter.calls.first();
    QVERIFY2(call.text.startsWith(
                 QStringLiteral("The setting to speak the right answer could not be saved: ")),
             qPrintable(call.text));
    // The fixed beginning of the message is 58 characters long, so more than 60 means that some
    // text follows the colon.
    QVERIFY(call.text.size() > 60); // with the reason
    QCOMPARE(call.title, QStringLiteral("Speak the Right Answer"));
    QCOMPARE(call.icon, Prompter::Icon::Error);
    // The folder would keep later tests from saving their settings at the same path, so it goes
    // away with its contents.
    QVERIFY(QDir(modRegistry::settingsFilePath()).removeRecursively());
}

void tst_speech::wrongWindowSpeaksTheRightAnswer_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("said");
    QTest::newRow("button, German answer") << true << false << "de: der Hund";
    QTest::newRow("F8 while retyping, German answer") << true << true << "de: der Hund";
    QTest::newRow("F8 while retyping, English answer") << false << true << "en: the dog";
}

void tst_speech::wrongWindowSpeaksTheRightAnswer()
{
    QFETCH(bool, askEnglish);
    QFETCH(bool, byKey);
    QFETCH(QString, said);
    // Declared before the dialog, which gets a pointer to it: locals are destroyed in reverse
    // order, so the speaker outlives the window that uses it.
    Speaker speaker(Mock);
    QVERIFY(answered(speaker));
    ScriptedPrompter prompter;
    frmWrong dialog(wrongAnswer(askEnglish), QStringLiteral("falsch"), false, prompter, nullptr,
                    &speaker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnSpeak"));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->accessibleName(), QStringLiteral("Speak the right answer"));
    QCOMPARE(button->toolTip(), QStringLiteral("Speaks the right answer (F8)"));
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("inputBox"));
    if (byKey) {
        QTest::keyClicks(box, QStringLiteral("der"));
        QTest::keyClick(box, Qt::Key_F8);
        // The box holds just "der" when F8 is pressed, yet the whole answer is expected from the
        // mock. The window speaks the answer of its state, not what has been typed so far.
        QCOMPARE(box->text(), QStringLiteral("der"));
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QTRY_COMPARE(MockSpeech::said(), QStringList{said});
    // Speaking must not count as confirming: the learner still has to type the answer.
    QVERIFY(dialog.isVisible());
}

void tst_speech::wrongWindowKeepsItsControlsInPlace_data()
{
    QTest::addColumn<bool>("largeSize");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("normal size") << false << "falsch" << "der Hund";
    QTest::newRow("large size") << true << "falsch" << "der Hund";
    // Typed and expected differ in one capital here, the case in which the window shows an
    // additional line about the mistake. The last row stretches the window, so the button has to
    // follow a changed width.
    QTest::newRow("with a mistake line") << false << "der hund" << "der Hund";
    QTest::newRow("an entry that widens the window")
        << false << "falsch" << "die Donaudampfschifffahrtsgesellschaftskapitänsmütze";
}

// Builds the same window twice, without and with a speaker, and compares them control by control.
// The button for speech may use only space that was free before. Neither window is shown and the
// speaker is not started, since the layout must not depend on either.
void tst_speech::wrongWindowKeepsItsControlsInPlace()
{
    QFETCH(bool, largeSize);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestState state = wrongAnswer(true);
    state.ger = expected;
    Speaker speaker(Mock);
    ScriptedPrompter prompter;
    frmWrong plain(state, typed, largeSize, prompter);
    frmWrong speaking(state, typed, largeSize, prompter, nullptr, &speaker);
    QCOMPARE(speaking.size(), plain.size());
    // Every control of the window stands where it stands without speech.
    for (QWidget *control : plain.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Controls are matched by object name, so a child without one has no twin to look up.
        if (control->objectName().isEmpty())
            continue;
        auto *twin = speaking.findChild<QWidget *>(control->objectName());
        QVERIFY(twin);
        QCOMPARE(twin->geometry(), control->geometry());
    }
    auto *button = speaking.findChild<QPushButton *>(QStringLiteral("btnSpeak"));
    QVERIFY(button);
    QVERIFY(speaking.rect().contains(button->geometry()));
    for (QWidget *control : plain.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The windows are not shown, so isVisible would be false for all of their controls.
        // isHidden is true just for those hidden on purpose or not yet part of the layout shown,
        // and these may share the button's place.
        if (!control->isHidden() && !control->objectName().isEmpty())
            QVERIFY2(!button->geometry().intersects(control->geometry()),
                     qPrintable(control->objectName()));
    }
    // Its caption fits.
    QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(QStringLiteral("Speak")));
}

void tst_speech::editorSpeaksTheFocusedEntry_data()
{
    QTest::addColumn<QString>("focus"); // the control with the focus
    QTest::addColumn<QString>("typed"); // typed into that box first
    QTest::addColumn<QString>("said");
    // Row 1 of the list, counted from 0, is the cat pair. The box rows type a word that is not in
    // the list, so it can only have come from the box, and the button row shows what is said when
    // the focus is on neither list nor box.
    QTest::newRow("selected row, German list") << "lstGerman" << "" << "de: die Katze";
    QTest::newRow("selected row, English list") << "lstEnglish" << "" << "en: the cat";
    QTest::newRow("German box") << "txtGerman" << "das Huhn" << "de: das Huhn";
    QTest::newRow("English box") << "txtEnglish" << "the hen" << "en: the hen";
    QTest::newRow("a button: the row's German") << "btnRemove" << "" << "de: die Katze";
}

void tst_speech::editorSpeaksTheFocusedEntry()
{
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs());
    Speaker speaker(Mock);
    QVERIFY(answered(speaker));
    ScriptedPrompter prompter;
    QString fallback;
    frmListEditor editor(path, fallback, prompter, nullptr, &speaker);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    // Selects the row through the German list in each case. The row for lstEnglish then moves the
    // focus without another click and still expects "en: the cat", so the selection has to hold
    // for both lists.
    ListViews::clickRow(editor.findChild<QListView *>(QStringLiteral("lstGerman")), 1);
    auto *target = editor.findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    // Focus changes arrive as events. What F8 speaks depends on the focused control, so the key
    // waits until the change has taken place.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (!typed.isEmpty()) {
        auto *box = qobject_cast<QLineEdit *>(target);
        // Emptied first, so that the word spoken is the typed one alone, whatever the box held
        // after the row was clicked.
        box->clear();
        QTest::keyClicks(box, typed);
    }
    QAction *speak = editor.findChild<QAction *>(QStringLiteral("mnuSpeak"));
    QVERIFY(speak->isEnabled());
    QTest::keyClick(target, Qt::Key_F8);
    QTRY_COMPARE(MockSpeech::said(), QStringList{said});
}

void tst_speech::closingAWindowStopsItsSpeech_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sounding"); // a word still sounds when the window closes
    QTest::newRow("Wrong window, answer typed") << "wrong" << true;
    QTest::newRow("Wrong window, close box") << "wrong close box" << true;
    QTest::newRow("list editor") << "editor" << true;
    QTest::newRow("main window") << "main" << true;
    // Stopping the engine silences a screen reader speaking through it too.
    QTest::newRow("Wrong window, the word has ended: nothing to stop") << "wrong" << false;
}

void tst_speech::closingAWindowStopsItsSpeech()
{
    QFETCH(QString, window);
    QFETCH(bool, sounding);
    MainWindowFixture f;
    frmWortello &w = makeWindow(f);
    QTRY_VERIFY(w.speaker().checked());
    Speaker &speaker = w.speaker();
    const QStringList spoken = {QStringLiteral("de: der Hund")};
    // The second argument true asks for the German voice. In a row that is not sounding, the word
    // is finished here, before the window closes, and the speaker then has nothing left to stop.
    auto speakAndWait = [&] {
        speaker.speak(QStringLiteral("der Hund"), true);
        QTRY_VERIFY(MockSpeech::speaking());
        if (!sounding) {
            MockSpeech::finishSpeaking();
            QTRY_VERIFY(!MockSpeech::speaking());
        }
    };
    // A sounding word gives "de: der Hund", "stopped"; a finished one gives the word alone.
    const QStringList expected = sounding ? QStringList{spoken.first(), QStringLiteral("stopped")}
                                          : spoken;

    if (window.startsWith(u"wrong")) {
        ScriptedPrompter prompter;
        // Opened with show() and not as a modal loop, so the test itself can speak, type and close
        // step by step. The main window is the parent and lends its speaker, which therefore lives
        // on after the dialog.
        frmWrong dialog(wrongAnswer(true), QStringLiteral("falsch"), false, prompter, &w,
                        &speaker);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        speakAndWait();
        if (window == u"wrong close box") {
            dialog.close();
        } else {
            auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("inputBox"));
            QTest::keyClicks(box, QStringLiteral("der Hund"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QVERIFY(!dialog.isVisible());
    } else if (window == u"editor") {
        QString fallback;
        frmListEditor editor(QString(), fallback, f.prompter, &w, &speaker);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        speakAndWait();
        editor.close();
        QVERIFY(!editor.isVisible());
    } else {
        speakAndWait();
        w.close();
    }
    // Compared twice with a pause between. For a finished word the first comparison already holds
    // before a late stop could arrive, and a second "stopped" from a sounding one would also come
    // late; the comparison after the pause catches both.
    QTRY_COMPARE(withoutCreation(MockSpeech::history()), expected);
    QTest::qWait(20);
    QCOMPARE(withoutCreation(MockSpeech::history()), expected);
}

void tst_speech::speechThatCannotWorkIsDisabledWithItsReason_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QList<QLocale>>("voices");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("german"); // the language spoken
    QTest::addColumn<QString>("why");

    const QString noGerman = QStringLiteral("No German voice: install speech-dispatcher-espeak-ng");
    const QString noEnglish = QStringLiteral("No English voice: install speech-dispatcher-espeak-ng");
    // An empty last column means that speech works. A missing voice disables one language only:
    // with just an English voice the German word gives the reason, while the English one in the
    // next row is spoken.
    QTest::newRow("no German voice, German word")
        << Mock << QList<QLocale>{English} << "" << true << noGerman;
    QTest::newRow("no German voice, English word")
        << Mock << QList<QLocale>{English} << "" << false << "";
    QTest::newRow("no English voice, English word")
        << Mock << QList<QLocale>{German} << "" << false << noEnglish;
    QTest::newRow("an Austrian voice is a German voice")
        << Mock << QList<QLocale>{QLocale(QLocale::German, QLocale::Austria), English} << "" << true
        << "";
    QTest::newRow("no voice at all")
        << Mock << QList<QLocale>{} << "" << true << noGerman;
    QTest::newRow("no engine")
        << "absent" << QList<QLocale>{German, English} << "" << true
        << "No speech engine: install qt6-speech-speechd-plugin and speech-dispatcher";
    QTest::newRow("the engine fails")
        << Mock << QList<QLocale>{German, English} << "cannot reach the synthesiser" << false
        << "The speech engine failed: cannot reach the synthesiser";
}

void tst_speech::speechThatCannotWorkIsDisabledWithItsReason()
{
    QFETCH(QString, engine);
    QFETCH(QList<QLocale>, voices);
    QFETCH(QString, failure);
    QFETCH(bool, german);
    QFETCH(QString, why);
    // Has to come before the window is shown, as the engine is created after the first paint and
    // takes its voices and failure from this configuration.
    MockSpeech::configure({voices, failure});
    const bool speaks = why.isEmpty();
    const QString ready = QStringLiteral("Speaks the word asked (F8)");

    MainWindowFixture f;
    frmWortelloOptions options;
    options.registerFileType = false;
    options.speechEngine = engine;
    // Built by hand because makeWindow fixes the engine name, which is a column of this table.
    f.window = std::make_unique<frmWortello>(f.prompter, [] { return 0.0; }, nullptr, options);
    frmWortello &w = *f.window;
    w.show();
    // The prompt is in the language spoken: German when the English side is answered.
    f.openList(f.writeList(QStringLiteral("tiere.lst"), threePairs()), true, false, !german);
    f.action("mnuStart")->trigger();
    Speaker &speaker = w.speaker();
    // Checked becomes true even when there is no engine or it fails; it says that the answer is
    // in, not that it is a good one. The reason and the availability are compared only after that.
    QTRY_VERIFY(speaker.checked());
    QCOMPARE(speaker.whyNot(german), why);
    QCOMPARE(speaker.available(german), speaks);

    QAction *speakWord = f.action("mnuSpeakWord");
    QCOMPARE(speakWord->isEnabled(), speaks);
    QCOMPARE(speakWord->toolTip(), speaks ? ready : why);

    // The Wrong window of a word whose answer is in that language.
    frmWrong dialog(wrongAnswer(german), QStringLiteral("falsch"), false, f.prompter, &w, &speaker);
    // wrongAnswer(german) makes the answer, not the prompt, come in the language tested, so the
    // button must be in the same state as the command of the main window.
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnSpeak"));
    QCOMPARE(button->isEnabled(), speaks);
    if (!speaks) {
        QCOMPARE(button->toolTip(), why);
        QCOMPARE(button->accessibleDescription(), why);
    }

    // The editor, with the focus on that language's box.
    QString fallback;
    frmListEditor editor(QString(), fallback, f.prompter, &w, &speaker);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    // The editor's command follows the focused box. With the focus on the other language's box a
    // row with a single voice would give the opposite result.
    auto *box = editor.findChild<QLineEdit *>(german ? QStringLiteral("txtGerman")
                                                      : QStringLiteral("txtEnglish"));
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QAction *speakEntry = editor.findChild<QAction *>(QStringLiteral("mnuSpeak"));
    QCOMPARE(speakEntry->isEnabled(), speaks);
    if (!speaks)
        QCOMPARE(speakEntry->toolTip(), why);
    editor.close();

    // Nothing is said where nothing can be.
    speaker.speak(QStringLiteral("Wort"), german);
    QTest::qWait(20);
    // Calls the speaker directly, past the disabled commands, so that it has to refuse by itself.
    // One entry is expected where speech works, which also shows that opening the windows said
    // nothing.
    QCOMPARE(MockSpeech::said().size(), speaks ? 1 : 0);
}

WORTELLO_TEST_MAIN(tst_speech)
#include "tst_speech.moc"
