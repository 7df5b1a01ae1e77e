/*
 * Operates the dialog that edits the test options, by click, key press and focus, and checks its
 * controls, the TestState behind it and the saved settings. frmTestMode fills its controls from
 * the state it is given and changes state and settings only when it is accepted. The tests
 * therefore compare snapshots taken with optionsOf() and read the settings back through stored().
 * Controls are looked up by object name, and a missing one ends the run. Tests that follow the
 * keyboard focus must first make the window active with showActive(), as otherwise no widget has
 * the focus.
 */
#include "TestMain.h"
#include "TestStates.h"

#include "ModalHelper.h"
#include "settings/modLoadTestModes.h"
#include "settings/modRegistry.h"
#include "ui/frmTestMode.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Starts from the first-start defaults and switches to Test Mode, the mode in which the number box
// can be used. Random order, asking English, the grammar check and the choice of a number of words
// keep their defaults.
TestState testModeState(int totNum, int selected)
{
    TestState state = firstStart(totNum);
    state.ModeIsPractice = false;
    state.selectedNumWords = selected;
    return state;
}

// Never returns null. A control that has the right name but is not a T counts as missing too, and
// qFatal() then ends the run with the name.
template <typename T>
T *child(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QRadioButton *option(const QWidget *w, const char *name) { return child<QRadioButton>(w, name); }
QCheckBox *check(const QWidget *w, const char *name) { return child<QCheckBox>(w, name); }
QLineEdit *numberBox(const QWidget *w) { return child<QLineEdit>(w, "txtNumWords"); }
QString info(const QWidget *w) { return child<QLabel>(w, "lblInfo")->text(); }

// Types into the number box as the learner does, one key at a time, after clearing it.
void typeNumber(QWidget *window, const QString &keys)
{
    QLineEdit *box = numberBox(window);
    box->setFocus();
    box->selectAll();
    // The dialog reacts to every change of the text, so the box must accept being empty for a
    // moment. If it refilled itself here, the keys would be added to that number. With no keys to
    // type, the box is left empty.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

// The fallback "unset" tells a setting that was never written from one written as "False". The
// cancel test depends on that difference.
QString stored(const char *name)
{
    return modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                   QString::fromLatin1(name), QStringLiteral("unset"));
}

// The options the dialog can change, as one comparable value. Tests fill it by position, and five
// bools in a row would compile in any order, so a change of the order here must be carried over to
// optionsOf() and to those lists.
struct Options
{
    bool ModeIsPractice, doRandom, askEnglish, checkGrammar, optAll;
    int selectedNumWords, TestLimit;
    bool operator==(const Options &) const = default;
};
Options optionsOf(const TestState &s)
{
    return {s.ModeIsPractice, s.doRandom, s.askEnglish, s.checkGrammar, s.optAll,
            s.selectedNumWords, s.TestLimit};
}

// Shows the dialog and makes it the active window, so that keys move the focus as they do for a
// learner.
bool showActive(QWidget *dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    // Activation is only requested above and arrives later as an event, so it has to be waited
    // for. The result is false if it does not come in time, and callers must check it before they
    // send keys to the focus widget.
    return QTest::qWaitForWindowActive(dialog);
}

// A lost focus gives "(none)", so it shows up by name in a failed comparison and is not mistaken
// for a widget without an object name.
QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

const QString RandomPractice = QStringLiteral(
    "Asks all the words in random order until you get them all right. If you get a word wrong, it "
    "will ask you it again.");
// Expected in two cases in Test Mode: when all words are chosen, and when a number is to be given
// but the box is empty.
const QString RandomAll = QStringLiteral(
    "Asks all the words in random order. If you get a word wrong, it will not be asked again.");
const QString SequentialAll = QStringLiteral(
    "Asks all the words in sequential order. If you get a word wrong, it will not be asked again.");

} // namespace

class TestTestModeDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The tests that accept the dialog write settings,
    // while the cancel test expects to find none.
    void init() { clearSettings(); }

    void firstOpeningShowsDefaults();
    void askGermanDisablesGrammar();
    void numberBoxCorrectedWhileTyping_data();
    void numberBoxCorrectedWhileTyping();
    void modeAndWordsChoiceSwitchControls();
    void askEnglishRestoresSavedGrammar();
    void okWritesStateAndSettings();
    void okInPracticeModeChoosesAll();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void tabReachesEachGroupAtItsCheckedButton_data();
    void tabReachesEachGroupAtItsCheckedButton();
    void arrowKeysChooseWithinTheGroup_data();
    void arrowKeysChooseWithinTheGroup();
};

void TestTestModeDialog::firstOpeningShowsDefaults()
{
    TestState state = firstStart(24);
    frmTestMode dialog(state);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Test"));
    QCOMPARE(dialog.size(), QSize(tw(5010), tw(3795)));
    QVERIFY(option(&dialog, "optModePractice")->isChecked());
    QVERIFY(!option(&dialog, "optModeTest")->isChecked());
    QVERIFY(check(&dialog, "chkRandom")->isChecked());
    QCOMPARE(numberBox(&dialog)->text(), QStringLiteral("24"));
    QVERIFY(option(&dialog, "optWords")->isChecked());
    QCOMPARE(option(&dialog, "optWords")->text(), QStringLiteral("        Words"));
    // Practice Mode asks the whole list, so the choice of words is greyed out. optWords is still
    // checked underneath and applies again as soon as Test Mode is chosen.
    for (const char *name : {"optWords", "optAll"})
        QVERIFY(!option(&dialog, name)->isEnabled());
    QVERIFY(!numberBox(&dialog)->isEnabled());
    QVERIFY(option(&dialog, "optAskEnglish")->isChecked());
    QVERIFY(check(&dialog, "chkGrammar")->isChecked());
    QVERIFY(check(&dialog, "chkGrammar")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "lblNumWords")->text(), QStringLiteral("24 words in list"));
    QCOMPARE(info(&dialog), RandomPractice);
    QVERIFY(child<QLabel>(&dialog, "lblInfo")->wordWrap());
    QCOMPARE(child<QLabel>(&dialog, "lblGrammar")->text(),
             QStringLiteral("Check for capitalized nouns, etc."));

    auto *ok = child<QPushButton>(&dialog, "btnClose");
    auto *cancel = child<QPushButton>(&dialog, "btnCancel");
    // The ampersand is part of the text and marks the letter that works as the Alt shortcut. It is
    // not shown on the button.
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->toolTip(), QStringLiteral("Save changes and close"));
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    QCOMPARE(cancel->toolTip(), QStringLiteral("Close without saving changes"));

    // The box holds the longest list's size without scrolling.
    const QLineEdit *box = numberBox(&dialog);
    // The extra 4 pixels allow for the box being wider than the space it has for text.
    QVERIFY(box->width() > box->fontMetrics().horizontalAdvance(QStringLiteral("32767")) + 4);
}

void TestTestModeDialog::askGermanDisablesGrammar()
{
    TestState state = testModeState(24, 5);
    // checkGrammar is still true in this state. The unticked box below therefore comes from the
    // language choice alone, not from a saved option.
    state.askEnglish = false;
    frmTestMode dialog(state);

    QVERIFY(option(&dialog, "optAskGerman")->isChecked());
    QVERIFY(!check(&dialog, "chkGrammar")->isChecked());
    // Frame, label and box are checked one by one, as the whole group has to look unavailable.
    QVERIFY(!child<QGroupBox>(&dialog, "FrameGrammar")->isEnabled());
    QVERIFY(!child<QLabel>(&dialog, "lblGrammar")->isEnabled());
    QVERIFY(!check(&dialog, "chkGrammar")->isEnabled());
    QVERIFY(option(&dialog, "optModeTest")->isChecked());
    QVERIFY(numberBox(&dialog)->isEnabled());
    // The saved number is shown as it is and not replaced by the list size of 24.
    QCOMPARE(numberBox(&dialog)->text(), QStringLiteral("5"));
}

void TestTestModeDialog::numberBoxCorrectedWhileTyping_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    const auto asks = [](const char *n) {
        return QStringLiteral("Asks %1 words selected randomly. If you get a word wrong, it will "
                              "not be asked again.")
            .arg(QLatin1String(n));
    };
    // The list has 10 words. "1" is accepted, then "2" makes it 12, which is too many, and the
    // text is replaced by 10 while typing goes on.
    QTest::newRow("12 of 10 becomes 10") << true << "12" << "10" << asks("10");
    QTest::newRow("7 stays") << true << "7" << "7" << asks("7");
    QTest::newRow("letter becomes list size") << true << "x" << "10" << asks("10");
    // Zero words cannot be asked, so 0 is treated like a letter and gives the whole list.
    QTest::newRow("zero becomes list size") << true << "0" << "10" << asks("10");
    // After "12" has become "10", the 3 makes a number above 10 again wherever the cursor stands
    // (103, 130 or 310), so the box returns to 10.
    QTest::newRow("typing on after a replacement") << true << "123" << "10" << asks("10");
    // An empty box is not corrected, or nobody could clear it to type another number. The
    // description already speaks of all the words, which is also what accepting an empty box
    // gives.
    QTest::newRow("empty stays empty, random") << true << "" << "" << RandomAll;
    QTest::newRow("empty stays empty, sequential") << false << "" << "" << SequentialAll;
    QTest::newRow("sequential number")
        << false << "4" << "4"
        << QStringLiteral("Asks 4 words in sequential order. If you get a word wrong, it will not "
                          "be asked again.");
}

void TestTestModeDialog::numberBoxCorrectedWhileTyping()
{
    QFETCH(bool, random);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, description);

    // The box starts at 3, a number that no row expects, so a passing text must come from the
    // typing.
    TestState state = testModeState(10, 3);
    state.doRandom = random;
    frmTestMode dialog(state);
    dialog.show();
    typeNumber(&dialog, keys);

    QCOMPARE(numberBox(&dialog)->text(), text);
    QCOMPARE(info(&dialog), description);
}

void TestTestModeDialog::modeAndWordsChoiceSwitchControls()
{
    TestState state = testModeState(10, 3);
    frmTestMode dialog(state);
    dialog.show();

    // Choosing all words puts the list size into the box in place of the 3 and locks it.
    option(&dialog, "optAll")->click();
    QCOMPARE(numberBox(&dialog)->text(), QStringLiteral("10"));
    QVERIFY(!numberBox(&dialog)->isEnabled());
    QCOMPARE(info(&dialog), RandomAll);

    option(&dialog, "optWords")->click();
    // The earlier 3 is not brought back. The number that stood there for "all" remains as the
    // starting point.
    QCOMPARE(numberBox(&dialog)->text(), QStringLiteral("10"));
    QVERIFY(numberBox(&dialog)->isEnabled());

    option(&dialog, "optModePractice")->click();
    QVERIFY(!option(&dialog, "optWords")->isEnabled());
    QVERIFY(!option(&dialog, "optAll")->isEnabled());
    QVERIFY(!numberBox(&dialog)->isEnabled());
    QCOMPARE(info(&dialog), RandomPractice);

    // Practice Mode is still on from the click before, so this changes only the order in the
    // description. The steps in this test build on each other.
    check(&dialog, "chkRandom")->click();
    QCOMPARE(info(&dialog),
             QStringLiteral("Asks all the words in sequential order until you get them all right. "
                            "If you get a word wrong, it will ask you it again."));

    option(&dialog, "optModeTest")->click();
    QVERIFY(option(&dialog, "optWords")->isEnabled());
    QVERIFY(option(&dialog, "optAll")->isEnabled());
    // The box becomes usable again because optWords is still checked from above. With optAll
    // checked it would stay locked in Test Mode too.
    QVERIFY(numberBox(&dialog)->isEnabled());
}

void TestTestModeDialog::askEnglishRestoresSavedGrammar()
{
    TestState state = firstStart(10);
    state.checkGrammar = false;
    frmTestMode dialog(state);
    dialog.show();

    QVERIFY(!check(&dialog, "chkGrammar")->isChecked());
    // Ticked by hand, so the box now differs from the saved option, which is false. The steps
    // below need that difference.
    check(&dialog, "chkGrammar")->click();
    QVERIFY(check(&dialog, "chkGrammar")->isChecked());
    option(&dialog, "optAskGerman")->click();
    QVERIFY(!check(&dialog, "chkGrammar")->isChecked());
    QVERIFY(!check(&dialog, "chkGrammar")->isEnabled());
    option(&dialog, "optAskEnglish")->click();
    // Coming back to English restores the saved false and not the tick made by hand a moment ago.
    QVERIFY(!check(&dialog, "chkGrammar")->isChecked());
    QVERIFY(check(&dialog, "chkGrammar")->isEnabled());
}

void TestTestModeDialog::okWritesStateAndSettings()
{
    TestState state = firstStart(10);
    frmTestMode dialog(state);
    dialog.show();
    // Test Mode has to come first: in Practice Mode the number box is disabled and would not take
    // the number typed below.
    option(&dialog, "optModeTest")->click();
    check(&dialog, "chkRandom")->click();
    typeNumber(&dialog, QStringLiteral("7"));
    option(&dialog, "optAskGerman")->click();
    QTest::keyClick(numberBox(&dialog), Qt::Key_Return); // Enter: the default button

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // In order: not practice, not random, not English, no grammar check, not all words, 7 words,
    // limit 0. The grammar check was never clicked; choosing German switched it off. The limit is
    // 0 here, while accepting in Practice Mode sets it to the list size.
    QCOMPARE(optionsOf(state), (Options{false, false, false, false, false, 7, 0}));
    QCOMPARE(stored("ModeIsPractice"), QStringLiteral("False"));
    QCOMPARE(stored("doRandom"), QStringLiteral("False"));
    QCOMPARE(stored("askEnglish"), QStringLiteral("False"));
    QCOMPARE(stored("checkGrammar"), QStringLiteral("False"));

    // The next start reads the same choices back.
    TestState next = firstStart(10);
    // The first-start defaults for these four options are all true, so the false values below can
    // only have come from the settings.
    modLoadTestModes::loadTestModes(next);
    QCOMPARE(next.ModeIsPractice, false);
    QCOMPARE(next.doRandom, false);
    QCOMPARE(next.askEnglish, false);
    QCOMPARE(next.checkGrammar, false);

    // An empty box means the whole list.
    frmTestMode again(state);
    again.show();
    typeNumber(&again, QString());
    child<QPushButton>(&again, "btnClose")->click();
    // The 7 is replaced by the list size of 10, but optAll stays false: the choice is still "a
    // number of words", with the number at its maximum.
    QCOMPARE(state.selectedNumWords, 10);
    QCOMPARE(state.optAll, false);
}

void TestTestModeDialog::okInPracticeModeChoosesAll()
{
    TestState state = testModeState(12, 4);
    frmTestMode dialog(state);
    option(&dialog, "optModePractice")->click();
    child<QPushButton>(&dialog, "btnClose")->click();
    // Practice turns on optAll and sets the limit to the 12 words of the list. The earlier choice
    // of 4 words stays in the state, although it has no effect while optAll is set.
    QCOMPARE(optionsOf(state), (Options{true, true, true, true, true, 4, 12}));
    QCOMPARE(stored("ModeIsPractice"), QStringLiteral("True"));

    frmTestMode next(state);
    // optAll wins over the saved number, so the box shows 12 and not the 4 that is still in the
    // state.
    QVERIFY(option(&next, "optAll")->isChecked());
    QCOMPARE(numberBox(&next)->text(), QStringLiteral("12"));
}

void TestTestModeDialog::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestTestModeDialog::cancelChangesNothing()
{
    QFETCH(QString, how);

    TestState state = firstStart(10);
    // A copy taken before the dialog exists, since the dialog works on the state itself and not on
    // a copy.
    const Options before = optionsOf(state);
    frmTestMode dialog(state);
    dialog.show();
    // Mode, order, number and language are all changed, and German takes the grammar tick away as
    // well. A choice that reached the state too early would show up in the comparison.
    option(&dialog, "optModeTest")->click();
    check(&dialog, "chkRandom")->click();
    typeNumber(&dialog, QStringLiteral("3"));
    option(&dialog, "optAskGerman")->click();

    if (how == QLatin1String("cancel"))
        child<QPushButton>(&dialog, "btnCancel")->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(optionsOf(state), before);
    // Not even the unchanged values may be written, so the settings must still be missing and not
    // merely equal to the defaults.
    for (const char *name : {"ModeIsPractice", "doRandom", "askEnglish", "checkGrammar"})
        QCOMPARE(stored(name), QStringLiteral("unset"));
}

void TestTestModeDialog::tabReachesEachGroupAtItsCheckedButton_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("chain");

    // A group of radio buttons is one stop, at its checked button. The number box and the grammar
    // box are stops too, because a number of words and English are chosen.
    QTest::newRow("number of words, ask English")
        << true << false
        << QStringList{"optModeTest", "optWords", "txtNumWords", "chkRandom", "optAskEnglish",
                       "chkGrammar", "btnCancel", "btnClose"};
    // Two stops fewer: choosing all words disables the number box and choosing German disables the
    // grammar box, and Tab passes over disabled controls.
    QTest::newRow("all words, ask German")
        << false << true
        << QStringList{"optModeTest", "optAll", "chkRandom", "optAskGerman", "btnCancel",
                       "btnClose"};
}

void TestTestModeDialog::tabReachesEachGroupAtItsCheckedButton()
{
    QFETCH(bool, askEnglish);
    QFETCH(bool, all);
    QFETCH(QStringList, chain);

    TestState state = testModeState(10, 4);
    state.askEnglish = askEnglish;
    state.optAll = all;
    frmTestMode dialog(state);
    QVERIFY(showActive(&dialog));

    // Once round with Tab from the last control, then back again with Shift+Tab.
    child<QPushButton>(&dialog, "btnClose")->setFocus();
    QStringList forward;
    // One key press for each entry of the chain, so the round ends on btnClose, where it began.
    // Keys go to whichever widget has the focus at that moment, as they would from a keyboard.
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(focusName());
    }
    QCOMPARE(forward, chain);

    QStringList backward;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Prepending turns the backward walk into forward order, so it can be compared with the
        // same chain. The first stop, btnCancel, ends up last in the list, and btnClose, reached
        // last, comes first.
        backward.prepend(focusName());
    }
    QStringList expectedBack = chain;
    expectedBack.move(expectedBack.size() - 1, 0); // ends where it started, on btnClose
    QCOMPARE(backward, expectedBack);
}

void TestTestModeDialog::arrowKeysChooseWithinTheGroup_data()
{
    QTest::addColumn<QString>("start");
    // The key travels through the table as a plain int and is turned back into a Qt::Key when it
    // is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("up from Test Mode") << "optModeTest" << int(Qt::Key_Up) << "optModePractice";
    // The arrows stop at the ends of a group. They neither wrap round to the first button nor move
    // on into the next group.
    QTest::newRow("down from Test Mode stays") << "optModeTest" << int(Qt::Key_Down)
                                               << "optModeTest";
    QTest::newRow("down from Words") << "optWords" << int(Qt::Key_Down) << "optAll";
    QTest::newRow("up from Words stays") << "optWords" << int(Qt::Key_Up) << "optWords";
    QTest::newRow("down from Ask English") << "optAskEnglish" << int(Qt::Key_Down)
                                           << "optAskGerman";
    QTest::newRow("up from Ask English stays") << "optAskEnglish" << int(Qt::Key_Up)
                                               << "optAskEnglish";
}

void TestTestModeDialog::arrowKeysChooseWithinTheGroup()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, chosen);

    TestState state = testModeState(10, 4);
    frmTestMode dialog(state);
    QVERIFY(showActive(&dialog));
    QRadioButton *from = option(&dialog, qPrintable(start));
    from->setFocus();
    QCOMPARE(focusName(), start);

    // An arrow key must move the focus and check the button it lands on in one step, and both are
    // verified below.
    QTest::keyClick(from, Qt::Key(key));

    QCOMPARE(focusName(), chosen);
    QVERIFY(option(&dialog, qPrintable(chosen))->isChecked());
    // The choice is the learner's, with all that follows from it; the other groups keep theirs.
    const QStringList stayChecked = {"optModeTest", "optWords", "optAskEnglish"};
    for (const QString &name : stayChecked) {
        // True for a start button that the key press may have unchecked. With optAskGerman chosen,
        // optAskEnglish is skipped, while optModeTest and optWords must still be checked.
        const bool sameGroup =
            (name.startsWith(QLatin1String("optMode")) && chosen.startsWith(QLatin1String("optMode")))
            || (name.startsWith(QLatin1String("optAsk")) && chosen.startsWith(QLatin1String("optAsk")))
            || (name == QLatin1String("optWords") && chosen == QLatin1String("optAll"));
        if (!sameGroup)
            QVERIFY2(option(&dialog, qPrintable(name))->isChecked(), qPrintable(name));
    }
    // A choice made by arrow key must have the same effects on the other controls as a click: the
    // number box locked, the description changed or the grammar box disabled.
    if (chosen == QLatin1String("optAll"))
        QVERIFY(!numberBox(&dialog)->isEnabled());
    if (chosen == QLatin1String("optModePractice"))
        QCOMPARE(info(&dialog), RandomPractice);
    if (chosen == QLatin1String("optAskGerman"))
        QVERIFY(!check(&dialog, "chkGrammar")->isEnabled());
}

WORTELLO_TEST_MAIN(TestTestModeDialog)
#include "tst_testModeDialog.moc"
