/*
 * Checks Fsrs::review and Fsrs::retrievability from three sides: long histories replayed against a
 * reference table read from disk, single reviews and recall values pinned to worked-out numbers,
 * and damaged input that must still give a result within bounds. Each _data slot fills rows, and
 * the slot it is named after runs once per row. The replay feeds each result into the next review,
 * while the pinned and odd rows start from a card of their own. Tolerances differ to suit:
 * relative 1e-4 for the table, relative 1e-6 for pinned reviews, absolute 1e-7 for pinned recall.
 */
#include "TestMain.h"

#include "core/Fsrs.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

using Fsrs::CardState;
using Fsrs::Rating;

namespace {

// One review of the reference table (tools/fsrs-reference writes it): the chance of recall just
// before the review, and the card after it.
struct ReferenceStep
{
    // Counts from 0 within its sequence; readReferenceTable refuses a row whose number is not the
    // count of steps read so far.
    int step = 0;
    int elapsed = 0;
    Rating rating = Rating::Good;
    double retrievability = 0.0;
    double stability = 0.0;
    double difficulty = 0.0;
    int reps = 0;
    int lapses = 0;
    int interval = 0;
};
using ReferenceSequence = QList<ReferenceStep>;

// These words are also the file format: parseRating compares the table's field with them, so
// changing one makes the table unreadable.
const char *ratingName(Rating rating)
{
    switch (rating) {
    case Rating::Again: return "again";
    case Rating::Hard: return "hard";
    case Rating::Good: return "good";
    case Rating::Easy: return "easy";
    }
    return "?";
}

// Tries the name of each rating in turn, so reading and printing share one spelling. The match is
// exact, so "Good" with a capital fails, and *rating then keeps its old value.
bool parseRating(const QByteArray &text, Rating *rating)
{
    for (Rating r : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy}) {
        if (text == ratingName(r)) {
            *rating = r;
            return true;
        }
    }
    return false;
}

// The table's sequences in file order, or an error naming the line that could not be read.
QString readReferenceTable(const QString &path, QList<QPair<QString, ReferenceSequence>> *sequences)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1").arg(path);
    // Blank and comment lines count too, so the number in an error is the one an editor shows.
    int lineNumber = 0;
    bool headerSeen = false;
    while (!file.atEnd()) {
        // Trimming takes tabs as well as the line end: a row whose last field is empty shrinks to
        // nine fields and is refused below.
        const QByteArray line = file.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The first line that is neither blank nor a comment is dropped unread as the header. In a
        // table without one, the step 0 row would be lost and step 1 then reported as out of
        // order.
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        const QList<QByteArray> fields = line.split('\t');
        // One flag per value after the name, all false at first, so a row without exactly ten
        // fields fails the check below just as an unreadable number does.
        bool ok[9] = {};
        ReferenceStep step;
        if (fields.size() == 10) {
            step.step = fields[1].toInt(&ok[0]);
            step.elapsed = fields[2].toInt(&ok[1]);
            ok[2] = parseRating(fields[3], &step.rating);
            step.retrievability = fields[4].toDouble(&ok[3]);
            step.stability = fields[5].toDouble(&ok[4]);
            step.difficulty = fields[6].toDouble(&ok[5]);
            step.reps = fields[7].toInt(&ok[6]);
            step.lapses = fields[8].toInt(&ok[7]);
            step.interval = fields[9].toInt(&ok[8]);
        }
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
            return QStringLiteral("%1 line %2 is not a review").arg(path).arg(lineNumber);
        const QString name = QString::fromUtf8(fields[0]);
        // Only the last sequence is compared, so the rows of one sequence must stand together. A
        // name that returns later opens a second sequence, which has to start at step 0 again.
        if (sequences->isEmpty() || sequences->last().first != name)
            sequences->append({name, {}});
        if (step.step != sequences->last().second.size())
            return QStringLiteral("%1 line %2 is out of order").arg(path).arg(lineNumber);
        sequences->last().second.append(step);
    }
    // A table with nothing but comments and a header counts as an error, so that it can't pass for
    // a comparison that succeeded.
    if (sequences->isEmpty())
        return QStringLiteral("%1 holds no reviews").arg(path);
    return QString();
}

bool closeTo(double actual, double expected)
{
    // Relative, so 250 days may be off by 0.025 but 0.2 days only by 0.00002. An expected 0
    // accepts nothing but 0, and a NaN result fails because comparisons with NaN are false.
    return std::abs(actual - expected) <= 1e-4 * std::abs(expected);
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the namespace
// above, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(CardState)
Q_DECLARE_METATYPE(Rating)
Q_DECLARE_METATYPE(ReferenceSequence)

class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void followsTheReferenceTable_data();
    void followsTheReferenceTable();
    void pinnedReviews_data();
    void pinnedReviews();
    void retrievability_data();
    void retrievability();
    void oddInputsStayInRange_data();
    void oddInputsStayInRange();
};

void TestFsrs::followsTheReferenceTable_data()
{
    QTest::addColumn<ReferenceSequence>("steps");
    QTest::addColumn<QString>("unreadable"); // why the table could not be read, on its own row
    // Gives an empty string when the file is not found, which is turned into an error of its own
    // below.
    const QString path = QFINDTESTDATA("data/fsrs-reference.tsv");
    QList<QPair<QString, ReferenceSequence>> sequences;
    const QString error = path.isEmpty() ? QStringLiteral("data/fsrs-reference.tsv is missing")
                                         : readReferenceTable(path, &sequences);
    if (!error.isEmpty()) {
        // An empty sequence would pass the replay without comparing anything; the error in the
        // second column is what makes this row fail.
        QTest::newRow("the reference table") << ReferenceSequence() << error;
        return;
    }
    for (const auto &[name, steps] : std::as_const(sequences))
        QTest::newRow(qPrintable(name)) << steps << QString();
}

// Each sequence is replayed from a new card, every review starting from the card our own previous
// review left, so that error accumulating over a long history shows.
void TestFsrs::followsTheReferenceTable()
{
    QFETCH(ReferenceSequence, steps);
    QFETCH(QString, unreadable);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    CardState card;
    for (const ReferenceStep &ref : std::as_const(steps)) {
        const QString where = QStringLiteral("step %1 (%2 after %3 days)")
                                  .arg(ref.step)
                                  .arg(QLatin1String(ratingName(ref.rating)))
                                  .arg(ref.elapsed);
        // Returns a QByteArray, which QVERIFY2 takes as a const char pointer; the temporary lives
        // until the check is done, so the text is still there when it is printed.
        auto differs = [&](const char *what, double actual, double expected) {
            return QStringLiteral("%1: %2 %3, expected %4")
                .arg(where, QLatin1String(what))
                .arg(actual, 0, 'g', 10)
                .arg(expected, 0, 'g', 10)
                .toLocal8Bit();
        };

        // Has to be asked of the card as it was before the review, so it comes ahead of the
        // assignment to card at the end of the loop.
        const double recall = Fsrs::retrievability(card, ref.elapsed);
        QVERIFY2(ref.retrievability == 0.0 ? recall == 0.0 : closeTo(recall, ref.retrievability),
                 differs("chance of recall", recall, ref.retrievability));

        const Fsrs::Scheduled next = Fsrs::review(card, ref.rating, ref.elapsed);
        QVERIFY2(closeTo(next.state.stability, ref.stability),
                 differs("stability", next.state.stability, ref.stability));
        QVERIFY2(closeTo(next.state.difficulty, ref.difficulty),
                 differs("difficulty", next.state.difficulty, ref.difficulty));
        QVERIFY2(next.state.reps == ref.reps, differs("reps", next.state.reps, ref.reps));
        QVERIFY2(next.state.lapses == ref.lapses, differs("lapses", next.state.lapses, ref.lapses));
        // Two rules of our own stand above the reference's intervals: a card answered Again comes
        // back the next day (the reference waits out the interval of its post-lapse stability),
        // and no interval passes 36500 days (the reference lets Good and Easy run a day or two
        // past it when it spreads them apart from Hard).
        const int interval = ref.rating == Rating::Again ? 1 : std::min(ref.interval, 36500);
        // A reference interval of 36502, for example, is compared as 36500. The difference does
        // not spread to later steps, because their gaps come from the table and not from the
        // interval given here.
        QVERIFY2(next.intervalDays == interval,
                 differs("due in days", next.intervalDays, interval));
        card = next.state;
    }
}

// Reviews worked out by hand from the FSRS-6 formulas and default parameters.
void TestFsrs::pinnedReviews_data()
{
    QTest::addColumn<CardState>("before");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<int>("elapsedDays");
    // From here on the columns hold what the review should give. The values streamed into a row
    // must follow the column order and match the column types.
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("reps");
    QTest::addColumn<int>("lapses");
    QTest::addColumn<int>("interval");

    const CardState fresh;
    // Its first rating sets the card's memory; Hard, Good and Easy are spread a day apart.
    QTest::newRow("a new card rated Again is due the next day")
        << fresh << Rating::Again << 0 << 0.212 << 6.4133 << 1 << 0 << 1;
    // 1.2931 days rounds to 1, the day Again already has, so Hard moves to 2. Good's 2.3065 rounds
    // to 2 and so moves to 3, while Easy's 8.2956 rounds to 8 and needs no moving.
    QTest::newRow("a new card rated Hard") //
        << fresh << Rating::Hard << 0 << 1.2931 << 5.1121707 << 1 << 0 << 2;
    QTest::newRow("a new card rated Good") //
        << fresh << Rating::Good << 0 << 2.3065 << 2.1181040 << 1 << 0 << 3;
    QTest::newRow("a new card rated Easy has the lowest difficulty")
        << fresh << Rating::Easy << 0 << 8.2956 << 1.0 << 1 << 0 << 8;
    QTest::newRow("a new card ignores the days given")
        << fresh << Rating::Good << 500 << 2.3065 << 2.1181040 << 1 << 0 << 3;

    // Reviewed on the due day, when the chance of recall is exactly the desired retention.
    const CardState learned{100.0, 5.0, 4, 0};
    QTest::newRow("Again on a learned card is due the next day and counts a lapse")
        << learned << Rating::Again << 100 << 3.7472874 << 8.3417624 << 5 << 1 << 1;
    QTest::newRow("Hard on the due day") //
        << learned << Rating::Hard << 100 << 190.26376 << 6.6659954 << 5 << 0 << 190;
    // Good would leave the difficulty at 5.0 but for the slight FSRS pull towards the first
    // difficulty of an Easy card, hence 4.9902284. The interval is the stability rounded,
    // 250.08940 to 250.
    QTest::newRow("Good on the due day") //
        << learned << Rating::Good << 100 << 250.08940 << 4.9902284 << 5 << 0 << 250;
    QTest::newRow("Easy on the due day") //
        << learned << Rating::Easy << 100 << 381.10244 << 3.3144614 << 5 << 0 << 381;

    // Reviewed again the same day: nothing was at risk, so the stability stays, but Good must
    // still come after Hard.
    const CardState today{10.0, 5.0, 3, 1};
    // Stability 10 gives Hard 10 days, so Good gets 11 although its own stability rounds to 10.
    QTest::newRow("Good on the same day keeps the stability and comes after Hard")
        << today << Rating::Good << 0 << 10.0 << 4.9902284 << 4 << 1 << 11;
    QTest::newRow("a review dated before the last one counts as the same day")
        << today << Rating::Good << -3 << 10.0 << 4.9902284 << 4 << 1 << 11;

    // 2.5 must become 3. Spreading the ratings apart would only ask for 2, one more than Again, so
    // the row does test the rounding; rounding halves to even would give 2.
    QTest::newRow("half a day rounds up")
        << CardState{2.5, 5.0, 2, 0} << Rating::Hard << 0 << 2.5 << 6.6659954 << 3 << 0 << 3;
    // After so long a gap the post-lapse formula comes out above 0.3, so the old stability has to
    // act as a cap.
    QTest::newRow("forgetting never leaves a card more stable than it was")
        << CardState{0.3, 5.0, 1, 0} << Rating::Again << 3650 << 0.3 << 8.3417624 << 2 << 1 << 1;
    // Both the stability and the interval stop at 36500, and the difficulty, already at its
    // lowest, stays at 1.0 although Easy would lower it.
    QTest::newRow("the interval never exceeds 36500 days")
        << CardState{30000.0, 1.0, 10, 0} << Rating::Easy << 30000 << 36500.0 << 1.0 << 11 << 0
        << 36500;
    // Stability, difficulty and interval match the new card rated Good, and the 10 days are
    // ignored, but the counts carry on: reps go from 3 to 4 and the lapse is kept.
    QTest::newRow("a card whose memory was lost starts over from its rating")
        << CardState{0.0, 0.0, 3, 1} << Rating::Good << 10 << 2.3065 << 2.1181040 << 4 << 1 << 3;
}

void TestFsrs::pinnedReviews()
{
    QFETCH(CardState, before);
    QFETCH(Rating, rating);
    QFETCH(int, elapsedDays);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, reps);
    QFETCH(int, lapses);
    QFETCH(int, interval);

    const Fsrs::Scheduled next = Fsrs::review(before, rating, elapsedDays);
    QVERIFY2(std::abs(next.state.stability - stability) <= 1e-6 * stability,
             qPrintable(QString::number(next.state.stability, 'g', 10)));
    QVERIFY2(std::abs(next.state.difficulty - difficulty) <= 1e-6 * difficulty,
             qPrintable(QString::number(next.state.difficulty, 'g', 10)));
    QCOMPARE(next.state.reps, reps);
    QCOMPARE(next.state.lapses, lapses);
    QCOMPARE(next.intervalDays, interval);
}

void TestFsrs::retrievability_data()
{
    QTest::addColumn<CardState>("state");
    QTest::addColumn<double>("elapsedDays");
    QTest::addColumn<double>("expected");

    const CardState learned{10.0, 5.0, 2, 0};
    QTest::newRow("certain on the day of the review") << learned << 0.0 << 1.0;
    QTest::newRow("the desired retention after the stability") << learned << 10.0 << 0.9;
    // The FSRS-6 curve is (1 + f * t / S) ^ -0.1542, with f about 0.98 so that t = S gives 0.9.
    // Here t / S is 10, and 10.8 ^ -0.1542 is about 0.693.
    QTest::newRow("ten times the stability later") << learned << 100.0 << 0.69282663;
    QTest::newRow("three days after a Good first rating")
        << CardState{2.3065, 2.1181040, 1, 0} << 3.0 << 0.88094796;
    QTest::newRow("a date before the last review counts as that day") << learned << -2.0 << 1.0;
    QTest::newRow("a new card is not remembered at all") << CardState{} << 5.0 << 0.0;
}

void TestFsrs::retrievability()
{
    QFETCH(CardState, state);
    QFETCH(double, elapsedDays);
    QFETCH(double, expected);
    const double actual = Fsrs::retrievability(state, elapsedDays);
    // An absolute tolerance suits values between 0 and 1 and still leaves some room at the
    // expected 0.0, where a relative one would leave none.
    QVERIFY2(std::abs(actual - expected) <= 1e-7, qPrintable(QString::number(actual, 'g', 12)));
}

// What a damaged store or a clock set back might hand in: the result is always a card the next
// review can work with and a due day within the bounds.
void TestFsrs::oddInputsStayInRange_data()
{
    QTest::addColumn<CardState>("before");
    QTest::addColumn<int>("elapsedDays");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("the longest gap there is") << CardState{5.0, 5.0, 3, 0} << INT_MAX;
    QTest::newRow("the most negative gap there is") << CardState{5.0, 5.0, 3, 0} << INT_MIN;
    QTest::newRow("stability at its bound") << CardState{36500.0, 5.0, 30, 0} << 36500;
    QTest::newRow("stability past its bound") << CardState{1e9, 5.0, 30, 0} << 10;
    QTest::newRow("stability far past any bound") << CardState{1e300, 5.0, 30, 0} << 10;
    QTest::newRow("smallest stability") << CardState{0.001, 10.0, 30, 9} << 1;
    QTest::newRow("difficulty above 10") << CardState{20.0, 12.0, 5, 0} << 20;
    QTest::newRow("difficulty below 1") << CardState{20.0, -3.0, 5, 0} << 20;
    // NaN answers false to < and > alike, so a plain clamp lets it through; it needs a check of
    // its own, as do the infinite and negative rows.
    QTest::newRow("stability not a number") << CardState{nan, 5.0, 5, 1} << 20;
    QTest::newRow("difficulty not a number") << CardState{20.0, nan, 5, 1} << 20;
    QTest::newRow("stability infinite") << CardState{infinity, 5.0, 5, 1} << 20;
    QTest::newRow("negative stability") << CardState{-4.0, 5.0, 5, 1} << 20;
}

void TestFsrs::oddInputsStayInRange()
{
    QFETCH(CardState, before);
    QFETCH(int, elapsedDays);
    // Ratings outside the four as well, as a stored number might hold.
    for (int value = 0; value <= 5; ++value) {
        const auto rating = static_cast<Rating>(value);
        const Fsrs::Scheduled next = Fsrs::review(before, rating, elapsedDays);
        const QByteArray what = QByteArray("rating ") + QByteArray::number(value);
        // Written as two comparisons that must hold, so a NaN stability fails here too.
        QVERIFY2(next.state.stability >= 0.001 && next.state.stability <= 36500.0, what);
        QVERIFY2(next.state.difficulty >= 1.0 && next.state.difficulty <= 10.0, what);
        QVERIFY2(next.intervalDays >= 1 && next.intervalDays <= 36500, what);
        QVERIFY2(rating != Rating::Again || next.intervalDays == 1, what);
        // Each review counts, even one with a rating outside the four.
        QCOMPARE(next.state.reps, before.reps + 1);
        // Asks the new card about the same odd gap, INT_MIN and INT_MAX included: the chance must
        // stay a probability.
        const double recall = Fsrs::retrievability(next.state, elapsedDays);
        QVERIFY2(recall >= 0.0 && recall <= 1.0, what);
    }
}

// The test class is declared in a .cpp file, so moc's output for it has to be included here, after
// the class.
WORTELLO_GUILESS_TEST_MAIN(TestFsrs)
#include "tst_fsrs.moc"
