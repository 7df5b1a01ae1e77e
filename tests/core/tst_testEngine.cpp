/*
 * Drives TestEngine through whole tests without a window and checks the TestState it leaves
 * behind. A test fills in the options, calls start, then repeats getwords and an answer until
 * isFinished. The answer goes either through the single begin, finish and count steps or through
 * answer and finishAnswer, which enclose the feedback. Scripted random fractions and a settable
 * clock make picks and times predictable. The remaining tests cover the judging of typed text, the
 * record of wrong pairs and the default random source.
 */
#include "TestMain.h"

#include "core/TestEngine.h"
#include "core/judgeGuess.h"
#include "core/modClockFunctions.h"
#include "core/modCollectionFunctions.h"

#include <QSet>

#include <deque>
#include <limits>

namespace {

// Hands out the scripted fractions in order and counts the draws.
struct ScriptedSource
{
    std::deque<double> fractions;
    int draws = 0;

    // The returned function keeps a pointer to this object, so the object must outlive the engine
    // and stay where it is. The tests therefore declare it before the engine.
    UniformSource source()
    {
        return [this] {
            ++draws;
            // A script that has run out goes on with 0.0 instead of failing. The draws are still
            // counted, so a test can notice surplus ones through that number.
            if (fractions.empty())
                return 0.0;
            const double r = fractions.front();
            fractions.pop_front();
            return r;
        };
    }
};

// The prefixes make the two sides of a pair differ, so a test that reads the wrong side fails.
WordList pairsNamed(const QStringList &names)
{
    WordList pairs;
    for (const QString &name : names)
        pairs.append({QStringLiteral("de ") + name, QStringLiteral("en ") + name});
    return pairs;
}

WordList numberedPairs(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names.append(QString::number(i));
    return pairsNamed(names);
}

// One answer through the engine in the order the main window runs it around its feedback.
void answer(TestEngine &engine, bool right, const QString &typed = QStringLiteral("typed"))
{
    // The default text is not empty on purpose: an empty wrong answer draws a random number for
    // the Oops message, which would use up a scripted fraction and upset the count of draws.
    if (right) {
        engine.beginCorrect();
        engine.finishCorrect();
    } else {
        engine.beginWrong(typed);
        engine.finishWrong();
    }
    // Counting comes last, after the pair has left the pool or moved to its end. The total grows
    // here for right and wrong answers alike.
    engine.countAnswer();
}

} // namespace

// Every slot builds its own state and engine. The engine works on the caller's TestState, not on a
// copy: tests change fields after construction and read the results straight from it, so the state
// must outlive the engine.
class TestTestEngine : public QObject
{
    Q_OBJECT

private slots:
    void practiceSequentialAsksWrongPairAgainLast();
    void testModeLimits_data();
    void testModeLimits();
    void everyPairHandedOver();
    void randomTestModeDrawsWithoutRepeat();
    void randomPracticeRequeuesToTheEnd();
    void randomPickStaysInsideThePool();
    void askEnglishFalseSwapsTheSides();
    void remainingCounts_data();
    void remainingCounts();
    void neverPicksFromAnEmptyPool();
    void wrongPairRecord();
    void oopsOnlyForAnEmptyBox_data();
    void oopsOnlyForAnEmptyBox();
    void streakAndStats();
    void clockTickAndReset();
    void startClearsTheLastTest();
    void endTestClearsCountersKeepsPools();
    void finalScoreOfAWholeTest();
    void clockSeededSourceStaysInRange();
    void judgeGuess_data();
    void judgeGuess();
    void answerOutcome_data();
    void answerOutcome();
    void answerStepsAroundTheFeedback_data();
    void answerStepsAroundTheFeedback();
    void answerTimeFromTheQuestion();
};

// In practice mode the limit is the number of pairs, not of answers. B is missed once, goes to the
// end of the pool and is asked again after C, which makes 4 answers for 3 right ones.
void TestTestEngine::practiceSequentialAsksWrongPairAgainLast()
{
    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = true;
    TestEngine engine(state);
    engine.start(pairsNamed({"A", "B", "C"}));
    QCOMPARE(state.TestLimit, 3);

    QStringList asked;
    bool bWrongOnce = false;
    while (!engine.isFinished()) {
        // Stops a loop that would never finish if the engine kept asking.
        QVERIFY(asked.size() < 10);
        engine.getwords();
        asked.append(state.eng);
        const bool right = state.ger != u"de B" || bWrongOnce;
        if (!right)
            bWrongOnce = true;
        answer(engine, right);
    }
    QCOMPARE(asked, (QStringList{"en A", "en B", "en C", "en B"}));
    QCOMPARE(state.total, 4);
    QCOMPARE(state.score, 3);
    QVERIFY(state.gerList.isEmpty());
    // Getting B right later does not take it off the wrong list.
    QCOMPARE(state.wrongGer, QStringList{"de B"});
    QCOMPARE(state.wrongEng, QStringList{"en B"});
}

// The limit is the smaller of the chosen number and the pairs available: 10 chosen of 3 gives 3.
// With optAll set the chosen number is ignored, so 3 chosen of 10 gives 10.
void TestTestEngine::testModeLimits_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("allWrong");
    QTest::addColumn<int>("limit");

    QTest::newRow("2 of 3") << 3 << 2 << false << false << 2;
    QTest::newRow("2 of 3, all wrong: wrong answers count too") << 3 << 2 << false << true << 2;
    QTest::newRow("all 3") << 3 << 3 << false << false << 3;
    QTest::newRow("target above the pairs read is limited") << 3 << 10 << false << true << 3;
    QTest::newRow("0 words chosen: ends at once") << 3 << 0 << false << false << 0;
    QTest::newRow("empty list") << 0 << 5 << false << false << 0;
    // "All" chosen on a list of 3, then a longer list opened: every pair of the new list.
    QTest::newRow("All asks every pair of a longer list") << 10 << 3 << true << false << 10;
    QTest::newRow("All on a shorter list") << 2 << 3 << true << true << 2;
}

void TestTestEngine::testModeLimits()
{
    QFETCH(int, pairs);
    QFETCH(int, selected);
    QFETCH(bool, all);
    QFETCH(bool, allWrong);
    QFETCH(int, limit);

    TestState state;
    state.ModeIsPractice = false;
    state.askEnglish = true;
    state.selectedNumWords = selected;
    state.optAll = all;
    TestEngine engine(state);
    const WordList list = numberedPairs(pairs);
    engine.start(list);
    QCOMPARE(state.TestLimit, limit);

    QStringList asked;
    while (!engine.isFinished()) {
        QVERIFY(asked.size() <= pairs);
        engine.getwords();
        asked.append(state.ger);
        answer(engine, !allWrong);
    }
    QStringList expected;
    for (int i = 0; i < limit; ++i)
        expected.append(list.at(i).german);
    QCOMPARE(asked, expected);
    QCOMPARE(state.total, limit);
    QCOMPARE(state.score, allWrong ? 0 : limit);
    // Test mode removes a pair from the pool even after a wrong answer, so the pool always shrinks
    // by the number asked.
    QCOMPARE(state.gerList.size(), pairs - limit);
}

void TestTestEngine::everyPairHandedOver()
{
    // Test mode with no number confirmed yet, or fewer words chosen: the pairs handed over are
    // chosen already, and every one is asked.
    for (const int selected : {0, 2, 10}) {
        TestState state;
        state.askEnglish = true;
        state.selectedNumWords = selected;
        TestEngine engine(state);
        // EveryPair overrides the chosen number, including 0, which would otherwise end the test
        // at once.
        engine.start(numberedPairs(4), TestEngine::Target::EveryPair);
        QCOMPARE(state.TestLimit, 4);
        int asked = 0;
        while (!engine.isFinished()) {
            QVERIFY(asked < 10);
            engine.getwords();
            // Right and wrong answers alternate, which shows that a mistake neither repeats a pair
            // nor shortens the test.
            answer(engine, asked % 2 == 0);
            ++asked;
        }
        QCOMPARE(asked, 4);
    }
}

void TestTestEngine::randomTestModeDrawsWithoutRepeat()
{
    TestState state;
    state.ModeIsPractice = false;
    state.doRandom = true;
    state.askEnglish = true;
    state.selectedNumWords = 5;
    // One fraction for each of the five picks. The wrong answers in between must not draw, or the
    // later picks would shift.
    ScriptedSource random{{0.99, 0.0, 0.5, 0.999, 0.25}};
    TestEngine engine(state, random.source());
    engine.start(numberedPairs(20));

    // Position = whole part of r x pool size, plus 1, over the shrinking pool:
    // 20 -> 20; 19 -> 1; 18 [2..19] -> 10th = 11; 17 -> 17th = 19; 16 [2..10,12..18] -> 5th = 6.
    const QStringList expectedRecnums{"20", "1", "10", "17", "5"};
    QStringList asked;
    QStringList recnums;
    while (!engine.isFinished()) {
        QVERIFY(asked.size() < 20);
        engine.getwords();
        asked.append(state.ger);
        recnums.append(QString::number(state.recnum));
        // recnum counts from 1, hence the - 1. The picked pair is still in the pool here; it
        // leaves only when the answer is finished.
        QCOMPARE(state.gerList.at(state.recnum - 1), state.ger);
        answer(engine, asked.size() % 2 == 0);
    }
    QCOMPARE(recnums, expectedRecnums);
    QCOMPARE(asked, (QStringList{"de 20", "de 1", "de 11", "de 19", "de 6"}));
    QCOMPARE(random.draws, 5);
    QCOMPARE(state.gerList.size(), 15);
    for (const QString &word : asked)
        QVERIFY(!state.gerList.contains(word));
}

void TestTestEngine::randomPracticeRequeuesToTheEnd()
{
    TestState state;
    state.ModeIsPractice = true;
    state.doRandom = true;
    state.askEnglish = true;
    // 0.4 x 3 = 1.2 gives position 2, which is B. After B has moved to the end, 0.9 x 3 = 2.7
    // gives position 3, which is B again.
    ScriptedSource random{{0.4, 0.9}};
    TestEngine engine(state, random.source());
    engine.start(pairsNamed({"A", "B", "C"}));

    engine.getwords();
    QCOMPARE(state.recnum, 2);
    QCOMPARE(state.ger, QStringLiteral("de B"));
    answer(engine, false);
    QCOMPARE(state.gerList, (QStringList{"de A", "de C", "de B"}));
    QCOMPARE(state.engList, (QStringList{"en A", "en C", "en B"}));

    // A requeued pair stays in the draw and may come again at once.
    engine.getwords();
    QCOMPARE(state.recnum, 3);
    QCOMPARE(state.ger, QStringLiteral("de B"));
    QCOMPARE(engine.remaining(), 3);
}

void TestTestEngine::randomPickStaysInsideThePool()
{
    // A source that misbehaves must still land on a pair, never beside the pool.
    for (const double r : {1.0, 1.5, -0.25, std::numeric_limits<double>::quiet_NaN()}) {
        TestState state;
        state.ModeIsPractice = true;
        state.doRandom = true;
        state.askEnglish = true;
        TestEngine engine(state, [r] { return r; });
        engine.start(pairsNamed({"A", "B", "C"}));
        engine.getwords();
        QVERIFY2(state.recnum >= 1 && state.recnum <= 3, qPrintable(QString::number(r)));
        QCOMPARE(state.ger, state.gerList.at(state.recnum - 1));
    }
}

// gerList holds the side to be typed and engList the side shown, whatever their languages. With
// askEnglish false the English words therefore stand in gerList, and the wrong lists follow the
// same swap.
void TestTestEngine::askEnglishFalseSwapsTheSides()
{
    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = false;
    TestEngine engine(state);
    engine.start({{"der Hund", "the dog"}, {"die Katze", "the cat"}});

    QCOMPARE(state.gerList, (QStringList{"the dog", "the cat"}));
    QCOMPARE(state.engList, (QStringList{"der Hund", "die Katze"}));
    engine.getwords();
    QCOMPARE(state.eng, QStringLiteral("der Hund"));
    QCOMPARE(state.ger, QStringLiteral("the dog"));

    engine.beginWrong(QStringLiteral("a dog"));
    QCOMPARE(state.wrongGer, QStringList{"the dog"});
    QCOMPARE(state.wrongEng, QStringList{"der Hund"});
}

// In practice mode only a right answer lowers the count, and the chosen number 0 has no effect. In
// test mode six answers bring 10 down to 4, right or wrong.
void TestTestEngine::remainingCounts_data()
{
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answers"); // r right, w wrong
    QTest::addColumn<QList<int>>("remaining");

    QTest::newRow("practice: a wrong answer leaves it")
        << true << 3 << 0 << "rww" << QList<int>{3, 2, 2, 2};
    QTest::newRow("practice: down to the end")
        << true << 3 << 0 << "rwrr" << QList<int>{3, 2, 2, 1, 0};
    QTest::newRow("test mode: every answer counts down")
        << false << 12 << 10 << "rwrwwr" << QList<int>{10, 9, 8, 7, 6, 5, 4};
}

void TestTestEngine::remainingCounts()
{
    QFETCH(bool, practice);
    QFETCH(int, pairs);
    QFETCH(int, selected);
    QFETCH(QString, answers);
    QFETCH(QList<int>, remaining);

    TestState state;
    state.ModeIsPractice = practice;
    state.askEnglish = true;
    state.selectedNumWords = selected;
    TestEngine engine(state);
    engine.start(numberedPairs(pairs));

    // The braces make a list with this one value, the count before the first answer. Parentheses
    // would make a list of that length.
    QList<int> seen{engine.remaining()};
    for (const QChar a : answers) {
        engine.getwords();
        answer(engine, a == u'r');
        seen.append(engine.remaining());
    }
    QCOMPARE(seen, remaining);
}

void TestTestEngine::neverPicksFromAnEmptyPool()
{
    TestState state;
    state.ModeIsPractice = false;
    state.askEnglish = true;
    state.selectedNumWords = 2;
    ScriptedSource random{{0.5}};
    TestEngine engine(state, random.source());
    engine.start({});
    QVERIFY(engine.isFinished());
    QCOMPARE(engine.remaining(), 0);

    // Even with a target that the pools cannot meet (set from outside), nothing is picked.
    state.TestLimit = 5;
    state.ger = QStringLiteral("before");
    for (const bool randomOrder : {false, true}) {
        state.doRandom = randomOrder;
        QVERIFY(engine.isFinished());
        engine.getwords();
        // These steps are called directly as well, because each of them has to cope with an empty
        // pool on its own.
        engine.chooseWordRandom();
        engine.retireCurrent();
        engine.requeueCurrent();
        QCOMPARE(state.ger, QStringLiteral("before"));
    }
    // No fraction may be drawn either, so the check for an empty pool has to come before the draw.
    QCOMPARE(random.draws, 0);
}

void TestTestEngine::wrongPairRecord()
{
    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = true;
    TestEngine engine(state);
    engine.start({{"die Bank", "the bank"}, {"die Bank", "the bench"}, {"das Ufer", "the bank"}});

    // Each pair wrong twice, in file order: every pair is recorded once, in the order it first
    // went wrong; pairs sharing one side are still different pairs.
    for (int round = 0; round < 2; ++round) {
        // Each wrong pair goes to the end of the pool, so after three answers the original order
        // is back and the second round meets the same pairs again.
        for (int i = 0; i < 3; ++i) {
            engine.getwords();
            answer(engine, false);
        }
    }
    QCOMPARE(state.wrongGer, (QStringList{"die Bank", "die Bank", "das Ufer"}));
    QCOMPARE(state.wrongEng, (QStringList{"the bank", "the bench", "the bank"}));

    QStringList ger{"a", "b"};
    QStringList eng{"b", "a"};
    // Both texts occur in the lists, but never at the same position, so this is a new pair.
    // Looking up each side separately would wrongly take it as known. The next call, b with a,
    // matches position 2 and adds nothing.
    modCollectionFunctions::recordWrongPair(ger, eng, QStringLiteral("a"), QStringLiteral("a"));
    QCOMPARE(ger, (QStringList{"a", "b", "a"}));
    modCollectionFunctions::recordWrongPair(ger, eng, QStringLiteral("b"), QStringLiteral("a"));
    QCOMPARE(ger.size(), 3);
    QCOMPARE(eng, (QStringList{"b", "a", "a"}));
}

// Oops appears for a draw from 0.25 up to but not including 0.5, and only when nothing at all was
// typed. Spaces count as typed text and do not even cause a draw.
void TestTestEngine::oopsOnlyForAnEmptyBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("oops");
    QTest::addColumn<int>("draws");

    QTest::newRow("empty, draw in the second quarter") << "" << 0.25 << true << 1;
    QTest::newRow("empty, end of the second quarter") << "" << 0.4999 << true << 1;
    QTest::newRow("empty, first quarter") << "" << 0.0 << false << 1;
    QTest::newRow("empty, third quarter") << "" << 0.5 << false << 1;
    QTest::newRow("empty, last quarter") << "" << 0.99 << false << 1;
    QTest::newRow("spaces only: no draw") << "   " << 0.25 << false << 0;
    QTest::newRow("a word: no draw") << "Hund" << 0.25 << false << 0;
}

void TestTestEngine::oopsOnlyForAnEmptyBox()
{
    QFETCH(QString, typed);
    QFETCH(double, fraction);
    QFETCH(bool, oops);
    QFETCH(int, draws);

    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = true;
    ScriptedSource random{{fraction}};
    TestEngine engine(state, random.source());
    engine.start(pairsNamed({"A"}));
    engine.getwords();
    // Set after start, which clears the streak; the check below can then see that beginWrong
    // itself breaks the run.
    state.streak = 4;

    QCOMPARE(engine.beginWrong(typed), oops);
    QCOMPARE(random.draws, draws);
    QCOMPARE(state.streak, 0);
    QCOMPARE(state.wrongGer, QStringList{"de A"});
}

// The steps are written out here instead of using the helper, because the view returned by
// countAnswer is what is being checked.
void TestTestEngine::streakAndStats()
{
    TestState state;
    state.ModeIsPractice = false;
    state.askEnglish = true;
    state.selectedNumWords = 6;
    TestEngine engine(state);
    engine.start(numberedPairs(6));

    // Before the first answer the total is 0, and the percentage must be 0 rather than a division
    // by zero.
    const StatsView none = engine.updateStats();
    QCOMPARE(none.percent, 0);
    QCOMPARE(none.correct, 0);
    QCOMPARE(none.wrong, 0);

    struct Step { bool right; int correct; int wrong; int percent; int streak; int longest; };
    // The percentage is cut to a whole number: 2 of 3 gives 66. The streak restarts after each
    // mistake, while the longest one stays at 2 because the later run reaches only 1.
    const Step steps[] = {
        {true, 1, 0, 100, 1, 1},
        {true, 2, 0, 100, 2, 2},
        {false, 2, 1, 66, 0, 2},
        {true, 3, 1, 75, 1, 2},
        {false, 3, 2, 60, 0, 2},
        {false, 3, 3, 50, 0, 2},
    };
    for (const Step &step : steps) {
        engine.getwords();
        if (step.right) {
            engine.beginCorrect();
            engine.finishCorrect();
        } else {
            engine.beginWrong(QStringLiteral("x"));
            engine.finishWrong();
        }
        const StatsView view = engine.countAnswer();
        QCOMPARE(view.correct, step.correct);
        QCOMPARE(view.wrong, step.wrong);
        QCOMPARE(view.percent, step.percent);
        QCOMPARE(view.streak, step.streak);
        QCOMPARE(view.longestStreak, step.longest);
        QCOMPARE(state.longestStreak, step.longest);
    }
    QVERIFY(engine.isFinished());
}

void TestTestEngine::clockTickAndReset()
{
    TestState state;
    TestEngine engine(state);
    for (int i = 0; i < 61; ++i)
        engine.tick();
    QCOMPARE(state.elapsedSeconds, 61);
    QCOMPARE(modClockFunctions::formatElapsed(state.elapsedSeconds), QStringLiteral("01:01"));
    engine.resetClock();
    QCOMPARE(state.elapsedSeconds, 0);

    // The clock may run past 16 bits and stops at the top instead of going negative.
    state.elapsedSeconds = std::numeric_limits<int>::max() - 1;
    // The first tick reaches the largest int and the second must leave it there, since adding 1
    // would overflow, which is undefined for a signed int.
    engine.tick();
    engine.tick();
    QCOMPARE(state.elapsedSeconds, std::numeric_limits<int>::max());
}

// Every field gets a value that a fresh test must not have, so one that start forgets to clear
// shows up. recnum goes back to 1, not 0, because positions count from 1.
void TestTestEngine::startClearsTheLastTest()
{
    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = true;
    state.total = 7;
    state.score = 5;
    state.streak = 3;
    state.longestStreak = 4;
    state.elapsedSeconds = 99;
    state.recnum = 3;
    state.gerList = QStringList{"old"};
    state.engList = QStringList{"old"};
    state.wrongGer = QStringList{"old"};
    state.wrongEng = QStringList{"old"};
    TestEngine engine(state);
    engine.start(pairsNamed({"A", "B"}));

    QCOMPARE(state.gerList, (QStringList{"de A", "de B"}));
    QCOMPARE(state.engList, (QStringList{"en A", "en B"}));
    QCOMPARE(state.total, 0);
    QCOMPARE(state.score, 0);
    QCOMPARE(state.streak, 0);
    QCOMPARE(state.longestStreak, 0);
    QCOMPARE(state.elapsedSeconds, 0);
    QCOMPARE(state.recnum, 1);
    QVERIFY(state.wrongGer.isEmpty());
    QVERIFY(state.wrongEng.isEmpty());
}

void TestTestEngine::endTestClearsCountersKeepsPools()
{
    TestState state;
    state.ModeIsPractice = true;
    state.doRandom = true;
    state.askEnglish = true;
    // 0.9 x 3 = 2.7 picks the third pair, C, which is answered right and leaves. 0.9 x 2 = 1.8
    // then picks B, which is missed and goes back to the end, where it already was.
    ScriptedSource random{{0.9, 0.9}};
    TestEngine engine(state, random.source());
    engine.start(pairsNamed({"A", "B", "C"}));
    engine.getwords();
    answer(engine, true);
    engine.getwords();
    answer(engine, false);
    engine.tick();
    engine.tick();
    QCOMPARE(state.recnum, 2);

    engine.endTest();
    QCOMPARE(state.total, 0);
    QCOMPARE(state.score, 0);
    QCOMPARE(state.streak, 0);
    QCOMPARE(state.longestStreak, 0);
    QCOMPARE(state.elapsedSeconds, 0);
    QCOMPARE(state.recnum, 1);
    QVERIFY(state.wrongGer.isEmpty());
    QVERIFY(state.wrongEng.isEmpty());
    // The pairs not yet learnt survive the end of the test, unlike the counters and the list of
    // wrong pairs.
    QCOMPARE(state.gerList, (QStringList{"de A", "de B"}));
}

void TestTestEngine::finalScoreOfAWholeTest()
{
    TestState state;
    state.ModeIsPractice = false;
    state.askEnglish = true;
    state.selectedNumWords = 10;
    TestEngine engine(state);
    engine.start(numberedPairs(12));
    while (!engine.isFinished()) {
        engine.getwords();
        // Four ticks a word make 40 s for 10 words: divisor 2, 5 speed marks, and 10 x (10 + 10 +
        // 5 + 3) = 280. The two pairs that are not asked play no part.
        for (int s = 0; s < 4; ++s)
            engine.tick();
        answer(engine, true);
    }
    QCOMPARE(state.elapsedSeconds, 40);
    QCOMPARE(engine.computeFinalScore(), 280);
    QCOMPARE(state.scoFinalScore, 280);

    // Practice mode over 3 pairs, each missed once before all come right: the speed term counts
    // no more answers than there are pairs, so the score stays below the perfect 100.
    state.ModeIsPractice = true;
    state.doRandom = false;
    // The same engine is started again, so the score below also depends on start clearing the
    // clock, the counters and the longest run of the first test.
    engine.start(numberedPairs(3));
    for (const bool right : {false, false, false, true, true, true}) {
        QVERIFY(!engine.isFinished());
        engine.getwords();
        engine.tick();
        answer(engine, right);
    }
    QVERIFY(engine.isFinished());
    QCOMPARE(state.total, 6);
    // 6 s over 3 pairs is 2 s each, which keeps the divisor at 1. The three misses cost the bonus
    // of 1, so 3 + 3 + 3 = 9 marks.
    QCOMPARE(engine.computeFinalScore(), 90);
    state.ModeIsPractice = false;

    // A test that ended before any answer scores 0 and does not fail.
    state.selectedNumWords = 0;
    engine.start(numberedPairs(3));
    QVERIFY(engine.isFinished());
    QCOMPARE(engine.computeFinalScore(), 0);
    QCOMPARE(state.scoFinalScore, 0);
}

void TestTestEngine::clockSeededSourceStaysInRange()
{
    const UniformSource source = clockSeededUniformSource();
    QSet<double> seen;
    for (int i = 0; i < 2000; ++i) {
        const double r = source();
        QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r)));
        // The set keeps distinct values only, so its size tells how many fractions were new. The
        // check below leaves room for up to 99 repeats in 2000 draws.
        seen.insert(r);
    }
    // Re-seeding in a tight loop must not hand out the same fraction again and again.
    QVERIFY(seen.size() > 1900);
}

// The rows that warn have grammar checking on, an expected text with a capital from A to Z, and a
// typed text that is wrong, not empty and without such a capital. Any capital from A to Z in the
// wrong answers here rules the warning out, even when it stands in the article.
void TestTestEngine::judgeGuess_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("checkGrammar");
    QTest::addColumn<int>("judgement");

    const int correct = int(Judgement::Correct);
    const int wrong = int(Judgement::Wrong);
    const int warning = int(Judgement::WrongCapitalWarning);

    QTest::newRow("exact") << "der Hund" << "der Hund" << true << correct;
    QTest::newRow("spaces around are trimmed") << "  der Hund  " << "der Hund" << false << correct;
    QTest::newRow("small noun, grammar on: warning") << "der hund" << "der Hund" << true << warning;
    QTest::newRow("small noun, grammar off: wrong") << "der hund" << "der Hund" << false << wrong;
    QTest::newRow("capitalised article is no noun: no warning")
        << "Der hund" << "der Hund" << true << wrong;
    QTest::newRow("other word without capital still warns")
        << "der katze" << "der Hund" << true << warning;
    QTest::newRow("other noun with capital: wrong") << "der Katze" << "der Hund" << true << wrong;
    QTest::newRow("verb typed with a capital") << "Gehen" << "gehen" << true << wrong;
    QTest::newRow("noun typed for a verb: no warning") << "der gang" << "gehen" << true << wrong;
    QTest::newRow("empty answer") << "" << "der Hund" << true << wrong;
    QTest::newRow("leading spaces: capital looked for after them")
        << "  der hund" << "der Hund" << true << warning;
    // The typed capital lies outside A to Z and so counts as none, while the expected U is inside.
    // Widening the test to all capital letters would change this row to plain wrong.
    QTest::newRow("capital umlaut is no A to Z capital")
        << QStringLiteral("die \u00DCbung") << "die Uebung" << true << warning;
    QTest::newRow("umlauts compared exactly")
        << QStringLiteral("die \u00DCbung") << QStringLiteral("die \u00DCbung") << true << correct;
    // Trimming removes spaces only; a general trim of white space would turn this answer into a
    // correct one.
    QTest::newRow("tab is not trimmed") << "der Hund\t" << "der Hund" << true << wrong;
    QTest::newRow("English side compared exactly") << "The dog" << "the dog" << true << wrong;
}

void TestTestEngine::judgeGuess()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, checkGrammar);
    QFETCH(int, judgement);
    // The leading :: is needed because inside this class the plain name means the test slot, not
    // the function under test.
    QCOMPARE(int(::judgeGuess(typed, expected, checkGrammar)), judgement);
}

void TestTestEngine::answerOutcome_data()
{
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<bool>("checkGrammar");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("oops");

    const int correct = int(Judgement::Correct);
    const int wrong = int(Judgement::Wrong);
    const int warning = int(Judgement::WrongCapitalWarning);
    QTest::newRow("German typed, right") << true << true << " der Hund " << correct << false;
    QTest::newRow("German typed, small noun") << true << true << "der hund" << warning << false;
    QTest::newRow("German typed, small noun, check off") << true << false << "der hund" << wrong
                                                         << false;
    QTest::newRow("English typed, right") << false << true << "the dog" << correct << false;
    QTest::newRow("English typed, wrong") << false << true << "The dog" << wrong << false;
    QTest::newRow("empty box, Oops drawn") << true << true << "" << wrong << true;
}

void TestTestEngine::answerOutcome()
{
    QFETCH(bool, askEnglish);
    QFETCH(bool, checkGrammar);
    QFETCH(QString, typed);
    QFETCH(int, verdict);
    QFETCH(bool, oops);

    TestState state;
    state.askEnglish = askEnglish;
    state.checkGrammar = checkGrammar;
    state.ModeIsPractice = true;
    const QDateTime at(QDate(2024, 3, 1), QTime(9, 0));
    // The fixed fraction 0.3 lies in the quarter that shows Oops, so the empty answer in the table
    // must produce it. The fixed clock lets the time be compared exactly.
    TestEngine engine(state, [] { return 0.3; }, [&] { return at; });
    engine.start({{"der Hund", "the dog"}, {"die Katze", "the cat"}});
    engine.getwords();
    // Changing the side in the middle of a test does not change the pair being asked.
    state.askEnglish = !askEnglish;

    const AnswerOutcome outcome = engine.answer(typed);
    // The pair keeps its German and English sides in place whichever side was asked; the direction
    // alone decides which is the prompt and which the expected answer.
    QCOMPARE(outcome.pair, (WordPair{"der Hund", "the dog"}));
    QCOMPARE(outcome.direction, askEnglish ? LearningMemory::Direction::EnglishToGerman
                                           : LearningMemory::Direction::GermanToEnglish);
    QCOMPARE(outcome.prompt(), askEnglish ? QStringLiteral("the dog") : QStringLiteral("der Hund"));
    QCOMPARE(outcome.expected(), askEnglish ? QStringLiteral("der Hund") : QStringLiteral("the dog"));
    QCOMPARE(int(outcome.verdict), verdict);
    QCOMPARE(outcome.right(), verdict == int(Judgement::Correct));
    // The outcome keeps the text as it was typed, including the spaces that the judgement ignores.
    QCOMPARE(outcome.typed, typed);
    QCOMPARE(outcome.time, at);
    QCOMPARE(outcome.oops, oops);
}

void TestTestEngine::answerStepsAroundTheFeedback_data()
{
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("scoreDuring");
    QTest::addColumn<QStringList>("poolAfter");

    QTest::newRow("practice, right: retired") << true << true << 1 << QStringList{"de B", "de C"};
    QTest::newRow("practice, wrong: asked again last")
        << true << false << 0 << QStringList{"de B", "de C", "de A"};
    QTest::newRow("test, wrong: retired") << false << false << 0 << QStringList{"de B", "de C"};
}

void TestTestEngine::answerStepsAroundTheFeedback()
{
    QFETCH(bool, practice);
    QFETCH(bool, right);
    QFETCH(int, scoreDuring);
    QFETCH(QStringList, poolAfter);

    TestState state;
    state.ModeIsPractice = practice;
    state.askEnglish = true;
    state.selectedNumWords = 3;
    state.streak = 2;
    TestEngine engine(state, [] { return 0.0; });
    engine.start(pairsNamed({"A", "B", "C"}));
    // start has set the streak to 0, so the run of 2 has to be put in again before the answer.
    state.streak = 2;
    engine.getwords();

    engine.answer(right ? QStringLiteral("de A") : QStringLiteral("x"));
    // While the feedback shows: a right answer is counted, a wrong one has broken the run and is
    // recorded; the pools and the total wait for the feedback to close.
    QCOMPARE(state.score, scoreDuring);
    // A right answer does not lengthen the run until the feedback closes: it is 2 here and 3 after
    // finishAnswer. A wrong one breaks it at once.
    QCOMPARE(state.streak, right ? 2 : 0);
    QCOMPARE(state.wrongGer, right ? QStringList() : QStringList{"de A"});
    QCOMPARE(state.gerList.size(), 3);
    QCOMPARE(state.total, 0);

    const StatsView stats = engine.finishAnswer();
    QCOMPARE(state.gerList, poolAfter);
    QCOMPARE(state.total, 1);
    QCOMPARE(stats.correct, scoreDuring);
    QCOMPARE(stats.streak, right ? 3 : 0);

    // A second call without an answer counts nothing.
    engine.finishAnswer();
    QCOMPARE(state.total, 1);
    QCOMPARE(state.gerList, poolAfter);
}

void TestTestEngine::answerTimeFromTheQuestion()
{
    TestState state;
    state.ModeIsPractice = true;
    state.askEnglish = true;
    QDateTime now(QDate(2024, 3, 1), QTime(9, 0));
    // The clock reads the variable by reference, so changing now moves the engine's time forwards
    // or backwards without waiting.
    TestEngine engine(state, [] { return 0.0; }, [&] { return now; });
    engine.start(pairsNamed({"A", "B"}));

    engine.getwords();
    now = now.addMSecs(2350);
    // getwords starts the measurement and answer ends it, so the difference is the 2350 ms added
    // in between.
    QCOMPARE(engine.answer(QStringLiteral("x")).milliseconds, 2350);
    // The feedback takes its time; the next question's time starts when it is asked.
    now = now.addSecs(30);
    engine.finishAnswer();
    engine.getwords();
    now = now.addMSecs(800);
    // A was missed and went to the end of the pool, so B is next and A comes last. The 30 s of
    // feedback are left out because getwords took a new starting time.
    QCOMPARE(engine.answer(QStringLiteral("de B")).milliseconds, 800);
    engine.finishAnswer();

    // A clock set back in between gives no time rather than a negative one.
    engine.getwords();
    now = now.addSecs(-60);
    QCOMPARE(engine.answer(QStringLiteral("de A")).milliseconds, 0);
}

WORTELLO_GUILESS_TEST_MAIN(TestTestEngine)
#include "tst_testEngine.moc"
