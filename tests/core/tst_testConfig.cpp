/*
 * Drives the settings of a vocabulary test the way a dialog would, but without a window. open()
 * loads a TestState, the choose and set calls change the choices, and apply() writes them back
 * into a state; until then the state stays as it was. The tests follow the choices that act on one
 * another: practice mode locks the number box, All fills it with the list size, and asking German
 * switches the grammar tick off. The description text is checked as a result of these choices.
 */
#include "TestMain.h"
#include "TestStates.h"

#include "core/TestConfig.h"

namespace {

// Starts from the first-start state and switches to test mode, in which the words choice is open.
// selected may exceed totNum; openingCapsToShorterList() relies on that.
TestState testMode(int totNum, int selected, bool all = false)
{
    TestState state = firstStart(totNum);
    state.ModeIsPractice = false;
    state.selectedNumWords = selected;
    state.optAll = all;
    return state;
}

// These four texts contain no word count. The practice pair applies whatever the number box holds;
// the other pair serves both All and an empty box.
const QString RandomPractice = QStringLiteral(
    "Asks all the words in random order until you get them all right. If you get a word wrong, it "
    "will ask you it again.");
const QString SequentialPractice = QStringLiteral(
    "Asks all the words in sequential order until you get them all right. If you get a word wrong, "
    "it will ask you it again.");
const QString RandomAll = QStringLiteral(
    "Asks all the words in random order. If you get a word wrong, it will not be asked again.");
const QString SequentialAll = QStringLiteral(
    "Asks all the words in sequential order. If you get a word wrong, it will not be asked again.");
} // namespace

class TestTestConfig : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningWithDefaults();
    void openingCapsToShorterList();
    void openingWithAllShowsListSize();
    void numberCorrection_data();
    void numberCorrection();
    void typingTwelveIntoTenPairs();
    void emptyBoxMeansAllWords();
    void allThenNumberKeepsListSize();
    void practiceOkSetsAll();
    void testOkStoresNumber_data();
    void testOkStoresNumber();
    void emptyListStoresZero();
    void askEnglishRestoresSavedGrammar();
    void openingWithAskGermanClearsGrammar();
    void cancelChangesNothing();
    void description_data();
    void description();
};

void TestTestConfig::firstOpeningWithDefaults()
{
    TestConfig config;
    // Nothing but the state passed to open() sets the choices checked below, so these lines also
    // record what firstStart() must provide.
    config.open(firstStart(24));

    QVERIFY(config.isPractice());
    QVERIFY(config.isRandom());
    QVERIFY(!config.isAll());
    QCOMPARE(config.numberText(), QStringLiteral("24"));
    // Practice mode locks both controls, although All is not chosen and the box still shows 24.
    QVERIFY(!config.wordsChoiceEnabled());
    QVERIFY(!config.numberBoxEnabled());
    QVERIFY(config.isAskEnglish());
    QVERIFY(config.isGrammar());
    QVERIFY(config.grammarEnabled());
    QCOMPARE(config.wordsInListText(), QStringLiteral("24 words in list"));
    QCOMPARE(config.description(), RandomPractice);

    // Leaving practice unlocks the controls and brings the number into the description, since 24
    // was entered as a number and not as All.
    config.chooseTest();
    QVERIFY(config.wordsChoiceEnabled());
    QVERIFY(config.numberBoxEnabled());
    QCOMPARE(config.description(),
             QStringLiteral("Asks 24 words selected randomly. If you get a word wrong, it will not be "
                            "asked again."));
}

void TestTestConfig::openingCapsToShorterList()
{
    TestConfig config;
    // The stored 20 comes from a longer list. Opening brings it down to the 10 pairs there are.
    config.open(testMode(10, 20));
    QCOMPARE(config.numberText(), QStringLiteral("10"));
    QVERIFY(config.numberBoxEnabled());
}

void TestTestConfig::openingWithAllShowsListSize()
{
    TestConfig config;
    // With All stored, the box shows the list size and not the stored 4. The box is locked, but
    // the words choice stays open so that the learner can leave All.
    config.open(testMode(10, 4, true));
    QVERIFY(config.isAll());
    QCOMPARE(config.numberText(), QStringLiteral("10"));
    QVERIFY(config.wordsChoiceEnabled());
    QVERIFY(!config.numberBoxEnabled());
    QCOMPARE(config.description(), RandomAll);
}

// Text made of ASCII digits with a value from 1 to the list size stays exactly as typed, and so
// does an empty text; the other rows become the list size.
void TestTestConfig::numberCorrection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("totNum");
    QTest::addColumn<QString>("expected");

    QTest::newRow("within the list stays") << "7" << 10 << "7";
    QTest::newRow("equal to the list stays") << "10" << 10 << "10";
    QTest::newRow("one stays") << "1" << 10 << "1";
    // The text is kept, not the number behind it, so 07 does not turn into 7.
    QTest::newRow("leading zero stays as typed") << "07" << 10 << "07";
    QTest::newRow("above the list becomes its size") << "12" << 10 << "10";
    // Too large for an int, so a conversion that fails on overflow must still end at the list
    // size.
    QTest::newRow("huge number becomes the list size") << "99999999999999999999999" << 10 << "10";
    // Emptiness is let through here; apply() later counts it as the whole list.
    QTest::newRow("empty stays empty") << "" << 10 << "";
    QTest::newRow("letter becomes the list size") << "a" << 10 << "10";
    QTest::newRow("digit then letter becomes the list size") << "5x" << 10 << "10";
    QTest::newRow("zero becomes the list size") << "0" << 10 << "10";
    QTest::newRow("zeros become the list size") << "000" << 10 << "10";
    QTest::newRow("negative becomes the list size") << "-3" << 10 << "10";
    QTest::newRow("fraction becomes the list size") << "2.5" << 10 << "10";
    QTest::newRow("fraction below a half becomes the list size") << "0.4" << 10 << "10";
    // This character is a digit to QChar::isDigit(), so a check built on that function would
    // wrongly let it stay.
    QTest::newRow("non-ASCII digit becomes the list size") << QStringLiteral("\u0663") << 10 << "10";
    // With no words the upper limit is 0, which makes 0 the one number that can come out.
    QTest::newRow("empty list maps every number to 0") << "5" << 0 << "0";
    QTest::newRow("empty list keeps 0") << "0" << 0 << "0";
}

void TestTestConfig::numberCorrection()
{
    QFETCH(QString, typed);
    QFETCH(int, totNum);
    QFETCH(QString, expected);
    QCOMPARE(TestConfig::correctNumberText(typed, totNum), expected);
}

void TestTestConfig::typingTwelveIntoTenPairs()
{
    TestConfig config;
    config.open(testMode(10, 5));
    // Follows the box key by key, since the correction runs on each change: 1 stands, 12 is over
    // 10 and becomes 10, and 10x is no number and becomes 10 again.
    config.setNumberText(QStringLiteral("1"));
    QCOMPARE(config.numberText(), QStringLiteral("1"));
    config.setNumberText(QStringLiteral("12"));
    QCOMPARE(config.numberText(), QStringLiteral("10"));
    config.setNumberText(QStringLiteral("10x"));
    QCOMPARE(config.numberText(), QStringLiteral("10"));
}

void TestTestConfig::emptyBoxMeansAllWords()
{
    TestConfig config;
    // The stored 5 differs from the list size, so the 10 found after apply() must come from the
    // empty box.
    TestState state = testMode(10, 5);
    state.doRandom = false;
    config.open(state);
    config.setNumberText(QString());
    QCOMPARE(config.numberText(), QString());
    QCOMPARE(config.description(), SequentialAll);

    // An empty box stores the list size as a number but does not set All, so the two remain
    // different choices in the saved state.
    config.apply(state);
    QCOMPARE(state.selectedNumWords, 10);
    QVERIFY(!state.optAll);
}

void TestTestConfig::allThenNumberKeepsListSize()
{
    TestConfig config;
    config.open(testMode(10, 3));
    config.chooseAll();
    QCOMPARE(config.numberText(), QStringLiteral("10"));
    QVERIFY(!config.numberBoxEnabled());
    // Going back to a number keeps the 10 that All put in the box; the 3 from before is not
    // brought back.
    config.chooseNumber();
    QCOMPARE(config.numberText(), QStringLiteral("10"));
    QVERIFY(config.numberBoxEnabled());
    QVERIFY(!config.isAll());
}

void TestTestConfig::practiceOkSetsAll()
{
    // Three different numbers, 12 words, 7 selected and a limit of 3, show which field apply()
    // takes its value from.
    TestState state = firstStart(12);
    state.selectedNumWords = 7;
    state.TestLimit = 3;
    TestConfig config;
    config.open(state);
    config.apply(state);

    // OK in practice mode sets the limit to the list size and turns All on, but leaves the
    // selected number at 7.
    QVERIFY(state.ModeIsPractice);
    QCOMPARE(state.TestLimit, 12);
    QVERIFY(state.optAll);
    QCOMPARE(state.selectedNumWords, 7);

    // Opening again finds All set, so the box shows 12 and the kept 7 stays out of sight.
    TestConfig again;
    again.open(state);
    QVERIFY(again.isAll());
    QCOMPARE(again.numberText(), QStringLiteral("12"));
}

void TestTestConfig::testOkStoresNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("selected");

    QTest::newRow("number typed") << "7" << false << 7;
    QTest::newRow("leading zero") << "07" << false << 7;
    QTest::newRow("all chosen") << "" << true << 10;
    QTest::newRow("too many") << "11" << false << 10;
    QTest::newRow("negative") << "-2" << false << 10;
}

void TestTestConfig::testOkStoresNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, all);
    QFETCH(int, selected);

    TestState state = testMode(10, 4);
    state.TestLimit = 3;
    TestConfig config;
    config.open(state);
    // The number goes in first because chooseAll() replaces the text with the list size; the other
    // way round, the typed text would overwrite it.
    config.setNumberText(typed);
    if (all)
        config.chooseAll();
    config.apply(state);

    QVERIFY(!state.ModeIsPractice);
    QCOMPARE(state.selectedNumWords, selected);
    QCOMPARE(state.optAll, all);
    // In test mode apply() leaves the limit alone, unlike in practice mode, where it becomes the
    // list size.
    QCOMPARE(state.TestLimit, 3);
}

void TestTestConfig::emptyListStoresZero()
{
    // The stored 5 is cut to 0 on opening, and apply() must accept that 0 and write it back.
    TestState state = testMode(0, 5);
    TestConfig config;
    config.open(state);
    QCOMPARE(config.numberText(), QStringLiteral("0"));
    QCOMPARE(config.wordsInListText(), QStringLiteral("0 words in list"));
    config.apply(state);
    QCOMPARE(state.selectedNumWords, 0);
}

void TestTestConfig::askEnglishRestoresSavedGrammar()
{
    // Both values are tried, so a tick that always came back on, or always off, would fail one of
    // the rounds.
    for (const bool saved : {true, false}) {
        TestState state = firstStart(10);
        state.checkGrammar = saved;
        TestConfig config;
        config.open(state);
        QCOMPARE(config.isGrammar(), saved);

        // Moves the tick away from the saved value. With saved true it is now off, and after
        // German and English it must be on again: what returns is the value from open(), not the
        // last one set.
        config.setGrammar(!saved);
        config.chooseAskGerman();
        QVERIFY(!config.isGrammar());
        QVERIFY(!config.grammarEnabled());
        // While German is asked the tick is locked, and a call to set it has no effect.
        config.setGrammar(true);
        QVERIFY(!config.isGrammar());

        config.chooseAskEnglish();
        QVERIFY(config.grammarEnabled());
        QCOMPARE(config.isGrammar(), saved);
    }
}

void TestTestConfig::openingWithAskGermanClearsGrammar()
{
    TestState state = firstStart(10);
    state.askEnglish = false;
    TestConfig config;
    config.open(state);
    QVERIFY(!config.isAskEnglish());
    QVERIFY(!config.isGrammar());
    QVERIFY(!config.grammarEnabled());

    // The cleared tick is written back too, so a state saved while German is asked has grammar
    // checking off.
    config.apply(state);
    QVERIFY(!state.askEnglish);
    QVERIFY(!state.checkGrammar);
}

void TestTestConfig::cancelChangesNothing()
{
    // A copy taken before opening, as the state itself is what might have been changed.
    const TestState before = testMode(10, 4);
    TestState state = before;
    {
        // The inner scope destroys the config before the comparison, so a write on destruction
        // would be caught as well.
        TestConfig config;
        config.open(state);
        config.choosePractice();
        config.setRandom(false);
        config.chooseAll();
        config.chooseAskGerman();
        // Cancel: the dialog goes away without apply().
    }
    QCOMPARE(state.ModeIsPractice, before.ModeIsPractice);
    QCOMPARE(state.doRandom, before.doRandom);
    QCOMPARE(state.optAll, before.optAll);
    QCOMPARE(state.selectedNumWords, before.selectedNumWords);
    QCOMPARE(state.askEnglish, before.askEnglish);
    QCOMPARE(state.checkGrammar, before.checkGrammar);
    QCOMPARE(state.TestLimit, before.TestLimit);

    // A new config reads the stored state, so it shows test mode and 4 again and nothing of the
    // abandoned choices.
    TestConfig reopened;
    reopened.open(state);
    QVERIFY(!reopened.isPractice());
    QCOMPARE(reopened.numberText(), QStringLiteral("4"));
}

// Practice outranks the other choices, so its text ignores All and the number. In test mode the
// count appears unless All is chosen or the box is empty, and it appears as typed: 06 stays 06.
void TestTestConfig::description_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("random practice") << true << true << false << "6" << RandomPractice;
    QTest::newRow("random practice, all") << true << true << true << "10" << RandomPractice;
    QTest::newRow("random test, number")
        << true << false << false << "6"
        << "Asks 6 words selected randomly. If you get a word wrong, it will not be asked again.";
    QTest::newRow("random test, all") << true << false << true << "10" << RandomAll;
    QTest::newRow("random test, empty box") << true << false << false << "" << RandomAll;
    QTest::newRow("sequential practice") << false << true << false << "6" << SequentialPractice;
    QTest::newRow("sequential test, number")
        << false << false << false << "6"
        << "Asks 6 words in sequential order. If you get a word wrong, it will not be asked again.";
    QTest::newRow("sequential test, number as typed")
        << false << false << false << "06"
        << "Asks 06 words in sequential order. If you get a word wrong, it will not be asked again.";
    QTest::newRow("sequential test, all") << false << false << true << "10" << SequentialAll;
    QTest::newRow("sequential test, empty box") << false << false << false << "" << SequentialAll;
}

void TestTestConfig::description()
{
    QFETCH(bool, random);
    QFETCH(bool, practice);
    QFETCH(bool, all);
    QFETCH(QString, numberText);
    QFETCH(QString, expected);

    TestConfig config;
    // Opens in test mode with 10 words, so practice has to be chosen where a row wants it, and 6
    // and 06 pass the correction unchanged.
    config.open(testMode(10, 3));
    config.setRandom(random);
    if (practice)
        config.choosePractice();
    // Must come before chooseAll(), which sets the text itself. In practice rows the box is
    // locked, and the number must not reach the description.
    config.setNumberText(numberText);
    if (all)
        config.chooseAll();
    QCOMPARE(config.description(), expected);

    // The side asked and the grammar tick play no part.
    config.chooseAskGerman();
    QCOMPARE(config.description(), expected);
}

WORTELLO_GUILESS_TEST_MAIN(TestTestConfig)
#include "tst_testConfig.moc"
