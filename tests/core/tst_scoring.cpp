/*
 * Pins down the numbers behind a test result: final score, percentages, maximum score, rounding,
 * square roots, modulo and the clock text. Most slots feed rows of fixed input to one function of
 * modMathFunctions or modClockFunctions and compare the result exactly. Two sweeps check rules of
 * the final score over whole ranges of input, where single rows could miss a bad case. A third
 * checks the whole part of the root text, which the speed marks are divided by. The slots share no
 * state, so their order does not matter, but a change to the score formula touches several of them
 * at once.
 */
#include "TestMain.h"

#include "core/modClockFunctions.h"
#include "core/modMathFunctions.h"

#include <algorithm>
#include <cmath>

// Qt Test runs each private slot as a test, while a slot whose name ends in _data only fills the
// table for the slot it is named after. Both names of such a pair must change together, or the
// test is left without the columns it fetches.
class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void finalScore_data();
    void finalScore();
    void practiceWithMistakesNeverBeatsAPerfectRun();
    void anotherMistakeNeverRaisesTheScore_data();
    void anotherMistakeNeverRaisesTheScore();
    void speedDivisorIsTheWholeRootOfSecondsPerWord();
    void statsPercent_data();
    void statsPercent();
    void resultsPercent_data();
    void resultsPercent();
    void maximumScore_data();
    void maximumScore();
    void formatElapsed_data();
    void formatElapsed();
    void twoDigits_data();
    void twoDigits();
    void intMod_data();
    void intMod();
    void roundTo_data();
    void roundTo();
    void squareRootText_data();
    void squareRootText();
    void squareRootOfANumber();
};

// The rows fit ten times the sum of right answers, longest run and speed marks, plus a whole third
// of the test as bonus for a perfect run. Speed marks are the pairs divided by the whole root of
// the seconds per pair, with halves rounded to even. First row: 150 / 24 = 6.25, root 2.5, divisor
// 2, 24 / 2 = 12 marks, and 10 x (20 + 12 + 12) = 440.
void TestScoring::finalScore_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("testLimit");
    QTest::addColumn<int>("score");

    QTest::newRow("24 words, 20 right, run 12, 150 s") << 24 << 20 << 12 << 150 << 24 << 440;
    // 3.5 s per word has the whole root 1, so all 10 speed marks count: 10 + 10 + 10 and a bonus
    // of 3 make 33, times ten. At 40 s the divisor becomes 2, which halves the speed marks and
    // gives 280.
    QTest::newRow("10 words all right in 35 s: the maximum") << 10 << 10 << 10 << 35 << 10 << 330;
    QTest::newRow("10 words all right in 40 s") << 10 << 10 << 10 << 40 << 10 << 280;
    // With no right answer and no run, the score of these four rows is the speed marks alone. Each
    // has 4 s per word and divisor 2, which leaves a quotient ending in .5. Rounding halves up
    // would turn 2.5 into 3 and 4.5 into 5 and break two of the rows.
    QTest::newRow("speed 2.5 rounds to the even 2") << 5 << 0 << 0 << 20 << 5 << 20;
    QTest::newRow("speed 3.5 rounds to the even 4") << 7 << 0 << 0 << 28 << 7 << 40;
    QTest::newRow("speed 4.5 rounds to the even 4") << 9 << 0 << 0 << 36 << 9 << 40;
    QTest::newRow("speed 1.5 rounds to the even 2") << 3 << 0 << 0 << 12 << 3 << 20;
    // 90 s over 10 words is 9 s each, divisor 3, and 3.33 becomes 3 marks. One second less gives a
    // root of 2.98, divisor 2 and 5 marks, so this row and the next hold both sides of a step.
    QTest::newRow("speed 3.33 rounds down") << 10 << 0 << 0 << 90 << 10 << 30;
    QTest::newRow("just under 9 s per word: divisor 2") << 10 << 0 << 0 << 89 << 10 << 50;
    // A run of 9 costs one mark for the run and the whole bonus of 3: 33 marks become 29.
    QTest::newRow("bonus needs the run to be the whole test") << 10 << 10 << 9 << 35 << 10 << 290;
    QTest::newRow("no answer: 0") << 0 << 0 << 0 << 12 << 0 << 0;
    // Zero answers must be caught before any division, because here both the time and the count
    // are 0.
    QTest::newRow("no answer and no time: 0") << 0 << 0 << 0 << 0 << 0 << 0;
    // 2 s over 3 words has a root of about 0.82, whose whole part is 0. The divisor must not fall
    // below 1, which gives 3 + 3 + 3 + 1 = 10 marks.
    QTest::newRow("under a second per word: full speed marks") << 3 << 3 << 3 << 2 << 3 << 100;
    QTest::newRow("one word within its first second") << 1 << 1 << 1 << 0 << 1 << 30;
    // In double precision 49 x (1 / 49) is just below 1, and the whole part of it is taken.
    QTest::newRow("quotient rounding drops a correct answer") << 49 << 1 << 1 << 49 << 49 << 490;
    // 3 s per word gives divisor 1, so 3 x 2000 + 666 = 6666 marks. The score of 66660 does not
    // fit in 16 bits.
    QTest::newRow("past 16 bits: 2000 words") << 2000 << 2000 << 2000 << 6000 << 2000 << 66660;
    // 40000 / 100 = 400 s per word, divisor 20, 5 speed marks: 50 + 10 + 5 = 65.
    QTest::newRow("clock past 16 bits") << 100 << 50 << 10 << 40000 << 100 << 650;
    QTest::newRow("practice: 4 pairs without a mistake at 9 s each")
        << 4 << 4 << 4 << 36 << 4 << 100;
    // Practice mode asks a missed pair again, so answers outnumber the pairs of the test. Each
    // pair earns its marks once, and the pace is the time per pair, mistakes or not.
    QTest::newRow("practice: 3 pairs missed once, then all right at once")
        << 6 << 3 << 3 << 6 << 3 << 90;
    // 60 s over 10 pairs is 6 s each, so divisor 2 and 5 speed marks: 10 + 10 + 5 = 25. The
    // missing 30 points against the perfect run are the bonus, which the mistakes have cost.
    QTest::newRow("practice: 10 pairs missed once in 60 s, below the perfect 280")
        << 20 << 10 << 10 << 60 << 10 << 250;
    QTest::newRow("practice: slow with mistakes") << 20 << 10 << 4 << 200 << 10 << 160;
    QTest::newRow("practice: under a second per answer") << 8 << 4 << 4 << 5 << 4 << 120;
    // Spread over the 15 answers, 36 s would look like 2.4 s each and earn the full speed marks.
    // Over the 4 pairs it is 9 s, divisor 3 and one mark: 4 + 4 + 1 = 9.
    QTest::newRow("practice: 11 instant mistakes do not speed up 4 pairs at 9 s each")
        << 15 << 4 << 4 << 36 << 4 << 90;
    // 15 x (15 / 22) is just below 15 in double precision: the pairs count, not the answers.
    QTest::newRow("practice: quotient rounding of the answers does not count")
        << 22 << 15 << 15 << 300 << 15 << 340;
}

void TestScoring::finalScore()
{
    QFETCH(int, n);
    QFETCH(int, c);
    QFETCH(int, longest);
    QFETCH(int, seconds);
    QFETCH(int, testLimit);
    QFETCH(int, score);
    QCOMPARE(modMathFunctions::computeFinalScore(n, c, longest, seconds, testLimit), score);
}

void TestScoring::practiceWithMistakesNeverBeatsAPerfectRun()
{
    // Every practice run of a few pairs with some pairs missed, at a pace of whole seconds per
    // answer: it stays within the maximum shown and below a perfect run of the same list at the
    // same pace, whatever the longest run was.
    for (int pairs = 1; pairs <= 12; ++pairs) {
        const int maximum = modMathFunctions::maximumScore(pairs);
        for (int misses = 1; misses <= 2 * pairs; ++misses) {
            const int answers = pairs + misses;
            for (int pace = 0; pace <= 30; ++pace) {
                const int perfect =
                    modMathFunctions::computeFinalScore(pairs, pairs, pairs, pace * pairs, pairs);
                for (int longest = 0; longest <= pairs; ++longest) {
                    // The clock grows with the answers, so each mistake also slows the pace per
                    // pair. Three pairs with three misses at 1 s per answer take 6 s and score 90,
                    // while the perfect run takes 3 s and scores 100.
                    const int score = modMathFunctions::computeFinalScore(answers, pairs, longest,
                                                                          pace * answers, pairs);
                    QVERIFY2(score <= maximum && score <= perfect,
                             qPrintable(QStringLiteral("%1 pairs, %2 misses, %3 s per answer, run "
                                                       "%4: %5 against %6 (maximum %7)")
                                            .arg(pairs).arg(misses).arg(pace).arg(longest)
                                            .arg(score).arg(perfect).arg(maximum)));
                }
            }
        }
    }
}

void TestScoring::anotherMistakeNeverRaisesTheScore_data()
{
    QTest::addColumn<int>("fewestPairs");
    QTest::addColumn<int>("mostPairs");
    QTest::addColumn<int>("mostMistakes"); // beyond those the test mode already counts
    QTest::addColumn<int>("slowestPace");  // seconds per pair

    QTest::newRow("one pair, long runs of mistakes") << 1 << 1 << 60 << 40;
    QTest::newRow("a few pairs") << 2 << 7 << 16 << 30;
    QTest::newRow("fifteen pairs, where the quotient rounds") << 15 << 15 << 12 << 12;
    // The pace is per pair, so this row sweeps the clock from 0 to 24 x 6 = 144 s. With 31 counts
    // of wrong answers it already makes over half a million comparisons; wider ranges quickly cost
    // run time.
    QTest::newRow("a list of 24") << 24 << 24 << 30 << 6;
}

void TestScoring::anotherMistakeNeverRaisesTheScore()
{
    QFETCH(int, fewestPairs);
    QFETCH(int, mostPairs);
    QFETCH(int, mostMistakes);
    QFETCH(int, slowestPace);

    // Every run that reaches its target: in test mode one answer a pair (some of them wrong), in
    // practice mode every pair right once after any number of mistakes. One more wrong answer,
    // with the same right answers, the same longest run and the same time on the clock, may
    // never raise the score.
    int compared = 0;
    for (int pairs = fewestPairs; pairs <= mostPairs; ++pairs) {
        for (int right = 0; right <= pairs; ++right) {
            const int firstWrong = pairs - right;
            // The longest run counts on its own; a few lengths of it are enough.
            QList<int> runs = {0, 1, right / 2, right - 1, right};
            // Small counts produce impossible and repeated lengths: for right = 0 the list is 0,
            // 1, 0, -1, 0 and only one 0 may remain. std::unique drops neighbours only, so the
            // sort has to come before it.
            runs.removeIf([right](int run) { return run < 0 || run > right; });
            std::sort(runs.begin(), runs.end());
            runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
            // The first count makes right + wrong equal to pairs, the number of answers in test
            // mode. The later ones add mistakes on top of that.
            for (int wrong = firstWrong; wrong <= firstWrong + mostMistakes; ++wrong) {
                for (int seconds = 0; seconds <= slowestPace * pairs; ++seconds) {
                    for (const int longest : runs) {
                        const int before = modMathFunctions::computeFinalScore(
                            right + wrong, right, longest, seconds, pairs);
                        const int after = modMathFunctions::computeFinalScore(
                            right + wrong + 1, right, longest, seconds, pairs);
                        ++compared;
                        // The message is built only on a failure, which keeps the formatting out
                        // of the innermost loop. QFAIL then leaves the slot at the first
                        // counterexample.
                        if (after > before) {
                            QFAIL(qPrintable(QStringLiteral(
                                "%1 pairs, %2 right, longest run %3, %4 s: %5 wrong answers "
                                "score %6, %7 score %8")
                                .arg(pairs).arg(right).arg(longest).arg(seconds).arg(wrong)
                                .arg(before).arg(wrong + 1).arg(after)));
                        }
                    }
                }
            }
        }
    }
    // Without this, ranges that let no loop body run would pass with nothing compared.
    QVERIFY(compared > 0);
}

void TestScoring::speedDivisorIsTheWholeRootOfSecondsPerWord()
{
    // The divisor read back from the root's text must be the largest d with d x d x n <= t for
    // every count that occurs. The places where d steps up are where it can go wrong: a text with
    // too few digits would read 2.9999... as 3 and give the speed of a quicker test.
    for (int n = 1; n <= 1000; n += (n < 60 ? 1 : 37)) {
        for (qint64 d = 1; d * d * n <= 32767; ++d) {
            const int step = int(d * d * n);
            // For n = 10 and d = 3 the step is at 90 s: 89 must read 2, while 90 and 91 must read
            // 3. The next step is at least 3 x n seconds later, so step + 1 never reaches it.
            for (const int t : {step - 1, step, step + 1}) {
                const qint64 expected = t < step ? d - 1 : d;
                const double read = modMathFunctions::squareRootText(double(t) / n).toDouble();
                QVERIFY2(qint64(std::floor(read)) == expected,
                         qPrintable(QStringLiteral("n %1, t %2: read %3, expected %4")
                                        .arg(n).arg(t).arg(read, 0, 'g', 17).arg(expected)));
            }
        }
    }
}

// The quotient is formed in double precision and then cut, not rounded: 29 / 50 x 100 comes out
// just under 58 and gives 57. The results percentage gives 58 for the same input, so the two
// functions are not interchangeable.
void TestScoring::statsPercent_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");

    QTest::newRow("2 of 3") << 2 << 3 << 66;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    QTest::newRow("no answer yet") << 0 << 0 << 0;
    QTest::newRow("29 of 50 falls just below 58") << 29 << 50 << 57;
    QTest::newRow("29 of 100 falls just below 29") << 29 << 100 << 28;
    QTest::newRow("all right") << 7 << 7 << 100;
    QTest::newRow("past 16 bits") << 40000 << 50000 << 80;
}

void TestScoring::statsPercent()
{
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(int, percent);
    QCOMPARE(modMathFunctions::statsPercent(score, total), percent);
}

// Multiplying before dividing keeps this exact: 29 x 100 / 50 = 58. What remains is still cut, as
// in 200 / 3 = 66.
void TestScoring::resultsPercent_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");

    QTest::newRow("29 of 50 in whole numbers") << 29 << 50 << 58;
    QTest::newRow("29 of 100 in whole numbers") << 29 << 100 << 29;
    QTest::newRow("2 of 3") << 2 << 3 << 66;
    QTest::newRow("total 0") << 0 << 0 << 0;
    QTest::newRow("score x 100 past 16 bits") << 400 << 500 << 80;
    // The product 3000000 needs more than 16 bits; divided by 32767 it is 91.55, cut to 91.
    QTest::newRow("largest list") << 30000 << 32767 << 91;
    QTest::newRow("long practice test past 16 bits") << 32767 << 65534 << 50;
}

void TestScoring::resultsPercent()
{
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(int, percent);
    QCOMPARE(modMathFunctions::resultsPercent(score, total), percent);
}

// Three marks a word plus a whole third of the words, times ten: 24 words give 72 + 8 = 80, and 20
// words give 60 + 6 = 66. A single word has no whole third, hence 30.
void TestScoring::maximumScore_data()
{
    QTest::addColumn<int>("testLimit");
    QTest::addColumn<int>("maximum");

    QTest::newRow("24 words") << 24 << 800;
    QTest::newRow("20 words") << 20 << 660;
    QTest::newRow("10 words: the best a 10-word test reaches") << 10 << 330;
    QTest::newRow("1 word") << 1 << 30;
    QTest::newRow("no words") << 0 << 0;
    QTest::newRow("3 x limit past 16 bits") << 32767 << 1092230;
}

void TestScoring::maximumScore()
{
    QFETCH(int, testLimit);
    QFETCH(int, maximum);
    QCOMPARE(modMathFunctions::maximumScore(testLimit), maximum);
    // A perfect, quick test reaches exactly the maximum.
    if (testLimit > 0)
        QCOMPARE(modMathFunctions::computeFinalScore(testLimit, testLimit, testLimit, testLimit,
                                                     testLimit),
                 maximum);
}

// Minutes are not carried over into hours and may grow beyond two digits: 40000 = 666 x 60 + 40.
void TestScoring::formatElapsed_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << 0 << "00:00";
    QTest::newRow("first tick") << 1 << "00:01";
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("one minute") << 60 << "01:00";
    QTest::newRow("ten minutes") << 600 << "10:00";
    QTest::newRow("an hour") << 3600 << "60:00";
    QTest::newRow("three digits of minutes") << 6000 << "100:00";
    QTest::newRow("end of 16 bits") << 32767 << "546:07";
    QTest::newRow("past 16 bits") << 40000 << "666:40";
}

void TestScoring::formatElapsed()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(modClockFunctions::formatElapsed(seconds), text);
}

// Two digits is the least width, not a limit: 123 keeps all its digits.
void TestScoring::twoDigits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "00";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "10";
    QTest::newRow("123") << 123 << "123";
}

void TestScoring::twoDigits()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(modClockFunctions::twoDigits(n), text);
}

// The result takes the sign of the divisor, unlike the % of C++, which gives -7 for -7 % 60. Here
// -7 + 60 = 53, and 7 - 60 = -53.
void TestScoring::intMod_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");

    QTest::newRow("-7 mod 60 takes the sign of 60") << -7 << 60 << 53;
    QTest::newRow("7 mod 60") << 7 << 60 << 7;
    QTest::newRow("125 mod 60") << 125 << 60 << 5;
    QTest::newRow("60 mod 60") << 60 << 60 << 0;
    QTest::newRow("-60 mod 60") << -60 << 60 << 0;
    QTest::newRow("0 mod 60") << 0 << 60 << 0;
    QTest::newRow("7 mod -60 takes the sign of -60") << 7 << -60 << -53;
    QTest::newRow("-7 mod -60") << -7 << -60 << -7;
    QTest::newRow("past 16 bits") << 100000 << 60 << 40;
}

void TestScoring::intMod()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QCOMPARE(modMathFunctions::intMod(a, b), result);
}

// Halves go towards positive infinity, so -1.5 becomes -1 where std::round would give -2. The
// values 1.125, 2.5 and -1.5 are exact in binary and therefore true halves.
void TestScoring::roundTo_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("result");

    QTest::newRow("1.125 to 2 places goes up") << 1.125 << 2 << 1.13;
    QTest::newRow("2.5 to 0 places goes up") << 2.5 << 0 << 3.0;
    QTest::newRow("-1.5 to 0 places goes up to -1") << -1.5 << 0 << -1.0;
    QTest::newRow("-1.6 to 0 places") << -1.6 << 0 << -2.0;
    QTest::newRow("pi to 3 places") << 3.14159 << 3 << 3.142;
    QTest::newRow("below the half goes down") << 7.8349 << 2 << 7.83;
    QTest::newRow("memory in megabytes") << 1983.4567 << 2 << 1983.46;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
}

void TestScoring::roundTo()
{
    QFETCH(double, x);
    QFETCH(int, places);
    QFETCH(double, result);
    // QCOMPARE allows doubles a tiny relative difference, so the result need not match a literal
    // such as 1.13 to the last bit.
    QCOMPARE(modMathFunctions::roundTo(x, places), result);
}

// Spaces around the number are accepted, but the rest must be a number as a whole, otherwise the
// result is the error text. A negative value gives the root of its absolute value followed by "
// i", so that text cannot be read back as a number.
void TestScoring::squareRootText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    const QString invalid = QStringLiteral("ERROR: Invalid numeric argument");
    QTest::newRow("letters") << "abc" << invalid;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("spaces only") << "   " << invalid;
    QTest::newRow("number with letters") << "16abc" << invalid;
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("negative zero") << "-0" << "0";
    QTest::newRow("16") << "16" << "4";
    QTest::newRow("-16") << "-16" << "4 i";
    QTest::newRow("-4") << "-4" << "2 i";
    QTest::newRow("6.25 seconds per word") << "6.25" << "2.5";
    QTest::newRow("spaces around") << "  6.25  " << "2.5";
    QTest::newRow("exponent") << "1e4" << "100";
    QTest::newRow("large square") << "1073676289" << "32767";
}

void TestScoring::squareRootText()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(modMathFunctions::squareRootText(value), text);
}

void TestScoring::squareRootOfANumber()
{
    QCOMPARE(modMathFunctions::squareRootText(6.25), QStringLiteral("2.5"));
    QCOMPARE(modMathFunctions::squareRootText(-4.0), QStringLiteral("2 i"));
    QCOMPARE(modMathFunctions::squareRootText(0.0), QStringLiteral("0"));

    bool ok = false;
    const double root2 = modMathFunctions::squareRootText(QStringLiteral("2")).toDouble(&ok);
    QVERIFY(ok);
    // Squaring the parsed text shows whether enough digits were written. A text cut to 1.41421
    // would be off by about 0.00001 and fail.
    QVERIFY(std::abs(root2 * root2 - 2.0) < 1e-15);
    const double third = modMathFunctions::squareRootText(1.0 / 3.0).toDouble(&ok);
    QVERIFY(ok);
    QVERIFY(std::abs(third * third - 1.0 / 3.0) < 1e-15);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here as well, after the class.
WORTELLO_GUILESS_TEST_MAIN(TestScoring)
#include "tst_scoring.moc"
