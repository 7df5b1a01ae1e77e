/*
 * Runs LearningSession against an in-memory store that serves as both its ReviewSink and its
 * CardSource, so a test can see what the session writes and choose what it reads. A usual test
 * loads a list, begins a test, records judged answers and then finishes or abandons it, checking
 * the returned review, the records the store received and the session's own cards. The helpers
 * build answers and stored cards on fixed dates, which keeps the results free of the clock.
 * Expected schedules come from Fsrs::review itself, so what is checked is the session's use of it
 * and not the formulas.
 */
#include "TestMain.h"

#include "core/LearningSession.h"

using namespace LearningMemory;
using Fsrs::Rating;

namespace {

// The store as the session sees it, in memory: what it was told and what it hands out.
struct FakeMemory : ReviewSink, CardSource
{
    // Written by recordReview and read by cards, so a list loaded again sees the answers given
    // before.
    QHash<CardKey, CardRecord> stored;
    // Runs parallel to afters: entry i of each comes from the same call. Both are filled even
    // while failing, so they show what the session tried to write.
    QList<ReviewRecord> reviews;
    QList<CardRecord> afters;
    QList<TestRecord> begun;
    QList<TestRecord> finished;
    QHash<QDate, int> startedOn;
    // Keeps the key lists as handed over. QList shares its data between copies, which lets a test
    // check that two calls got the very same list.
    QList<QList<CardKey>> cardCalls;
    bool failing = false; // answers as a store that cannot be read

    qint64 beginTest(const TestRecord &test) override
    {
        // Appended before the id is worked out, so the first test gets 41 and the second 42. An id
        // of 0 stands for a test that could not be stored.
        begun.append(test);
        return failing ? 0 : 40 + begun.size();
    }
    bool recordReview(const ReviewRecord &review, const CardRecord &after) override
    {
        reviews.append(review);
        afters.append(after);
        if (!failing)
            stored.insert(after.key, after);
        return !failing;
    }
    bool finishTest(const TestRecord &test) override
    {
        finished.append(test);
        return !failing;
    }
    // One record per key, in the order of the keys; a key not in the store gets a record without
    // state or dates, which is a new card. While failing the list is empty, so the session can't
    // count on one record per key.
    QList<CardRecord> cards(const QList<CardKey> &keys) override
    {
        cardCalls.append(keys);
        QList<CardRecord> records;
        if (failing)
            return records;
        for (const CardKey &key : keys)
            records.append(stored.value(key, CardRecord{key, {}, {}, {}}));
        return records;
    }
    // No real count is negative, so a session that passed this on instead of counting its loaded
    // cards would fail the due count checks.
    int dueCount(const QList<CardKey> &, const QDate &) override { return -1; }
    int newCardsStartedOn(const QDate &day) override { return startedOn.value(day); }
    Progress progress(const QString &, const QList<CardKey> &, const QDate &) override { return {}; }
};

const QDate Day1(2024, 3, 1);
const Direction EnDe = Direction::EnglishToGerman;
const Direction DeEn = Direction::GermanToEnglish;

QDateTime at(const QDate &day, int minute = 0)
{
    // Minutes must stay within 0 to 59; anything else makes the QTime invalid.
    return QDateTime(day, QTime(9, minute));
}

AnswerOutcome outcome(const WordPair &pair, Direction direction, const QString &typed,
                      const QDateTime &time, qint64 ms = 1500)
{
    AnswerOutcome o;
    o.pair = pair;
    o.direction = direction;
    o.typed = typed;
    o.time = time;
    o.milliseconds = ms;
    // Comes last because expected() needs the pair and the direction set above.
    o.verdict = judgeGuess(typed, o.expected(), true);
    return o;
}

const WordPair Hund{"der Hund", "the dog"};
const WordPair Katze{"die Katze", "the cat"};
const WordPair Haus{"das Haus", "the house"};

// A card answered once on `day` with `rating`, due `interval` days later.
CardRecord answered(const WordPair &pair, Direction direction, const QDate &day, int interval)
{
    // The due date comes from `interval` and not from FSRS, so a test can put it on any day; the
    // state is that of a first Good whatever the interval.
    CardRecord record{cardKeyOf(pair, direction), {}, day, day.addDays(interval)};
    record.state = Fsrs::review({}, Rating::Good, 0).state;
    return record;
}

} // namespace

// The slots share no state: each one that needs a session builds its own store and session, so
// they can run in any order or alone.
class TestLearningSession : public QObject
{
    Q_OBJECT

private slots:
    void ratingAndMistakeFromTheAnswer_data();
    void ratingAndMistakeFromTheAnswer();
    void everyKindHasItsOwnName();
    void storedNamesGiveTheirKind_data();
    void storedNamesGiveTheirKind();
    void onlyTheFirstAnswerToACardIsAReview();
    void scheduleFromTheDaysSinceTheLastReview();
    void testRecordAroundTheReviews();
    void noReviewOutsideATest();
    void dueCountFollowsTheAnswers();
    void dueWords_data();
    void dueWords();
    void aStoreThatCannotAnswer();
    void aCardOutsideTheLoadedList();
};

void TestLearningSession::ratingAndMistakeFromTheAnswer_data()
{
    QTest::addColumn<WordPair>("pair");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Rating>("rating");
    // Empty for a right answer, but also for a wrong one that fits no single kind, such as another
    // word or two mistakes at once.
    QTest::addColumn<QString>("kind");

    QTest::newRow("right") << Hund << EnDe << "der Hund" << Rating::Good << "";
    QTest::newRow("right, spaces around") << Hund << EnDe << "  der Hund " << Rating::Good << "";
    QTest::newRow("right, English typed") << Hund << DeEn << "the dog" << Rating::Good << "";
    QTest::newRow("only the capital: Hard") << Hund << EnDe << "der hund" << Rating::Hard
                                            << "noun capital";
    QTest::newRow("only the capital of an umlaut: Hard")
        << WordPair{QStringLiteral("der \u00C4rger"), "the anger"} << EnDe
        << QStringLiteral("der \u00E4rger") << Rating::Hard << "noun capital";
    // The capitalisation warning comes, but the word was not recalled.
    QTest::newRow("warned, but another word") << Hund << EnDe << "der katze" << Rating::Again << "";
    QTest::newRow("capital and article wrong") << Hund << EnDe << "die hund" << Rating::Again << "";
    QTest::newRow("wrong article") << Hund << EnDe << "die Hund" << Rating::Again << "wrong article";
    QTest::newRow("article missing") << Hund << EnDe << "Hund" << Rating::Again
                                     << "missing article";
    QTest::newRow("umlaut") << WordPair{QStringLiteral("die T\u00FCr"), "the door"} << EnDe
                            << "die Tur" << Rating::Again << "umlaut";
    // The capital is forgiven only where the expected word has one; here the answer itself is in
    // small letters, so this is Again and no noun capital.
    QTest::newRow("verb with a capital") << WordPair{"gehen", "to go"} << EnDe << "Gehen"
                                         << Rating::Again << "";
    QTest::newRow("English: the left out") << Hund << DeEn << "dog" << Rating::Again
                                           << "english particle";
    QTest::newRow("English: a capital is no noun capital") << Hund << DeEn << "The dog"
                                                           << Rating::Again << "";
    QTest::newRow("doubled word") << Hund << EnDe << "der der Hund" << Rating::Again
                                  << "word doubled";
    QTest::newRow("the prompt typed") << Hund << EnDe << "the dog" << Rating::Again
                                      << "typed prompt";
    QTest::newRow("empty") << Hund << EnDe << "" << Rating::Again << "";
}

void TestLearningSession::ratingAndMistakeFromTheAnswer()
{
    QFETCH(WordPair, pair);
    QFETCH(Direction, direction);
    QFETCH(QString, typed);
    QFETCH(Rating, rating);
    QFETCH(QString, kind);

    FakeMemory memory;
    // The same object is passed twice, once for each of the two interfaces.
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {pair}, direction);
    session.beginTest(TestMode::Test, at(Day1));
    const auto review = session.record(outcome(pair, direction, typed, at(Day1, 1), 2250));
    // Stops the slot when there is no review, so the lines below may use -> on the result.
    QVERIFY(review);
    QCOMPARE(review->rating, rating);
    QCOMPARE(review->mistakeKind, kind);
    // The answer was given 2250 milliseconds above; the review holds seconds with their fraction.
    QCOMPARE(review->seconds, 2.25);
    QCOMPARE(review->key, cardKeyOf(pair, direction));
    QCOMPARE(memory.reviews.size(), 1);
    QCOMPARE(memory.reviews.first().rating, rating);
    // Easy never comes from an answer.
    QVERIFY(rating != Rating::Easy);
}

void TestLearningSession::everyKindHasItsOwnName()
{
    using Kind = MistakeExplainer::Kind;
    QSet<QString> names;
    // Steps through the enum by number, so TypedPrompt and OneLetterOff must remain its first and
    // last kinds. One added after OneLetterOff is skipped until the bound here and in
    // storedNamesGiveTheirKind_data moves.
    for (int k = int(Kind::TypedPrompt); k <= int(Kind::OneLetterOff); ++k) {
        const QString name = mistakeKindName(Kind(k));
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(k)));
        names.insert(name);
    }
    // A name used twice enters the set once and makes it too small. The + 1 counts on TypedPrompt
    // being 0.
    QCOMPARE(names.size(), int(Kind::OneLetterOff) + 1);
}

void TestLearningSession::storedNamesGiveTheirKind_data()
{
    using Kind = MistakeExplainer::Kind;
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // -1: no known kind
    // Round trip: the name given for each kind must lead back to that kind. The rows after the
    // loop cover other spellings and names that match nothing.
    for (int k = int(Kind::TypedPrompt); k <= int(Kind::OneLetterOff); ++k) {
        const QString name = mistakeKindName(Kind(k));
        QTest::newRow(qPrintable(name)) << name << k;
    }
    QTest::newRow("spelt as a name") << "NounCapital" << int(Kind::NounCapital);
    QTest::newRow("spelt with underscores") << "one_letter_off" << int(Kind::OneLetterOff);
    QTest::newRow("in capitals with spaces around") << " UMLAUT " << int(Kind::Umlaut);
    QTest::newRow("unknown name") << "tone" << -1;
    // Only a whole name counts, although this word occurs in one of the names.
    QTest::newRow("a part of a name") << "letter" << -1;
    QTest::newRow("empty") << QString() << -1;
    // Once spaces and signs are ignored nothing is left, and that must not match a kind.
    QTest::newRow("no letters at all") << " - " << -1;
}

void TestLearningSession::storedNamesGiveTheirKind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const auto found = mistakeKindFromName(name);
    QCOMPARE(found ? int(*found) : -1, kind);
}

void TestLearningSession::onlyTheFirstAnswerToACardIsAReview()
{
    FakeMemory memory;
    LearningSession session(memory, memory);
    // The dog twice in the list: one card.
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze, Hund}, EnDe);
    session.beginTest(TestMode::Practice, at(Day1));

    // The small letter makes this first answer Hard; the right answers that follow must not
    // improve it.
    QVERIFY(session.record(outcome(Hund, EnDe, "der hund", at(Day1, 1))));
    // Practice asks the dog again; the retyping in the Wrong window never reaches the session.
    QVERIFY(!session.record(outcome(Hund, EnDe, "der Hund", at(Day1, 2))));
    QVERIFY(session.record(outcome(Katze, EnDe, "die Katze", at(Day1, 3))));
    QVERIFY(!session.record(outcome(Hund, EnDe, "der Hund", at(Day1, 4))));
    // The other direction is another skill, another card.
    QVERIFY(session.record(outcome(Hund, DeEn, "the dog", at(Day1, 5))));
    // Five answers, three reviews: the dog and the cat from English to German, and the dog the
    // other way, which counts although the list was loaded for EnDe only.
    QCOMPARE(memory.reviews.size(), 3);
    QCOMPARE(memory.reviews.at(0).rating, Rating::Hard);
    QCOMPARE(memory.reviews.at(2).key.direction, DeEn);

    // The next test reviews them again.
    session.finishTest(at(Day1, 6), 2, 1, 100, 130);
    // Beginning a test forgets which cards were answered in the one before, so the dog counts
    // again on the same day.
    session.beginTest(TestMode::Practice, at(Day1, 7));
    QVERIFY(session.record(outcome(Hund, EnDe, "der Hund", at(Day1, 8))));
    QCOMPARE(memory.reviews.size(), 4);
}

void TestLearningSession::scheduleFromTheDaysSinceTheLastReview()
{
    FakeMemory memory;
    // Answered on day 1, due on day 4; asked late, on day 9.
    CardRecord before = answered(Hund, EnDe, Day1, 3);
    // Sets the stored card apart from one with a single review, so the comparison below also shows
    // that the stored state was the start.
    before.state.reps = 2;
    memory.stored.insert(before.key, before);
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze}, EnDe);
    const QDate day9 = Day1.addDays(8);
    session.beginTest(TestMode::Test, at(day9));

    const auto review = session.record(outcome(Hund, EnDe, "der Hund", at(day9, 30)));
    QVERIFY(review);
    // Counted from the last review on day 1 and not from the due date, which would give 5.
    QCOMPARE(review->elapsedDays, 8);
    const Fsrs::Scheduled next = Fsrs::review(before.state, Rating::Good, 8);
    QCOMPARE(memory.afters.first().state, next.state);
    QCOMPARE(memory.afters.first().lastReview, day9);
    QCOMPARE(memory.afters.first().due, day9.addDays(next.intervalDays));
    // The session's own copy has to move on as well, since later due counts are taken from it.
    QCOMPARE(session.card(before.key)->state, next.state);

    // A new card: no days since, the first schedule; Again is due the next day.
    const auto first = session.record(outcome(Katze, EnDe, "die Hund", at(day9, 31)));
    // Katze has no last review to count from, so the gap is 0 and not some huge or negative
    // number.
    QCOMPARE(first->elapsedDays, 0);
    QCOMPARE(memory.afters.last().state, Fsrs::review({}, Rating::Again, 0).state);
    QCOMPARE(memory.afters.last().due, day9.addDays(1));
}

void TestLearningSession::testRecordAroundTheReviews()
{
    FakeMemory memory;
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze}, DeEn);
    session.beginTest(TestMode::Practice, at(Day1));
    QVERIFY(session.testRunning());
    QCOMPARE(memory.begun.size(), 1);
    QCOMPARE(memory.begun.first().listFile, QStringLiteral("/lists/a.lst"));
    QCOMPARE(memory.begun.first().mode, TestMode::Practice);
    QCOMPARE(memory.begun.first().direction, DeEn);
    QCOMPARE(memory.begun.first().start, at(Day1));

    session.record(outcome(Hund, DeEn, "the dog", at(Day1, 1)));
    // 40 plus one test begun: the id handed out by beginTest must reach each review of that test.
    QCOMPARE(memory.reviews.first().testId, 41);
    session.finishTest(at(Day1, 2), 1, 0, 40, 60);
    QVERIFY(!session.testRunning());
    QCOMPARE(memory.finished.size(), 1);
    const TestRecord test = memory.finished.first();
    QCOMPARE(test.id, 41);
    QCOMPARE(test.end, at(Day1, 2));
    QCOMPARE(test.right, 1);
    QCOMPARE(test.wrong, 0);
    QCOMPARE(test.score, 40);
    QCOMPARE(test.maximum, 60);

    // A test ended early keeps its reviews but no result.
    session.beginTest(TestMode::Test, at(Day1, 3));
    session.record(outcome(Katze, DeEn, "cat", at(Day1, 4)));
    // Writes no result. The review of the cat is in the store all the same, because record hands
    // it over at once and not at the end of the test.
    session.abandonTest();
    QCOMPARE(memory.reviews.size(), 2);
    QCOMPARE(memory.reviews.last().testId, 42);
    QCOMPARE(memory.finished.size(), 1);
}

void TestLearningSession::noReviewOutsideATest()
{
    FakeMemory memory;
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund}, EnDe);
    QVERIFY(!session.record(outcome(Hund, EnDe, "der Hund", at(Day1))));
    // With no test running this must do nothing: there is no record to finish, so the store hears
    // of none.
    session.finishTest(at(Day1), 1, 0, 1, 1);
    QVERIFY(memory.reviews.isEmpty());
    QVERIFY(memory.finished.isEmpty());
}

void TestLearningSession::dueCountFollowsTheAnswers()
{
    FakeMemory memory;
    const QDate day2 = Day1.addDays(1);
    for (const WordPair &pair : {Hund, Katze})
        memory.stored.insert(cardKeyOf(pair, EnDe), answered(pair, EnDe, Day1, 1));
    // Due too, but in the other direction: not this test's card.
    memory.stored.insert(cardKeyOf(Haus, DeEn), answered(Haus, DeEn, Day1, 1));
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze, Haus, Hund}, EnDe);
    QCOMPARE(session.dueCount(Day1), 0);
    // Hund stands twice in the list but is one card, and Haus is new in this direction, so only
    // Hund and Katze count.
    QCOMPARE(session.dueCount(day2), 2);

    session.beginTest(TestMode::Test, at(day2));
    session.record(outcome(Hund, EnDe, "der hund", at(day2, 1)));
    QCOMPARE(session.dueCount(day2), 1);
    // A new card answered is not due again the same day.
    session.record(outcome(Haus, EnDe, "xyz", at(day2, 2)));
    QCOMPARE(session.dueCount(day2), 1);
    // Katze is a day overdue and Haus, answered Again, comes back today. Hund was rated Hard,
    // which puts it at least two days after day2, so it is not among them.
    QCOMPARE(session.dueCount(day2.addDays(1)), 2);

    // The same list again reads the cards afresh from the store, with the very same keys.
    const QList<CardKey> keys = session.keys();
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze, Haus, Hund}, EnDe);
    QCOMPARE(memory.cardCalls.size(), 2);
    // Compares addresses, not contents: the session must reuse its key list for an unchanged list.
    // The copy in `keys` holds the old data alive, so a new list can't land on the same address by
    // chance. constData is needed because data() could detach.
    QVERIFY(memory.cardCalls.at(1).constData() == keys.constData());
    QCOMPARE(session.dueCount(day2), 1);
}

void TestLearningSession::dueWords_data()
{
    QTest::addColumn<QString>("cards");   // per pair: d due, l later, n new
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("startedToday");
    QTest::addColumn<QString>("asked");   // the pairs asked, by their letters
    QTest::addColumn<int>("nextDueIn");   // days from today; -1 for none

    // The letters are A to E by position. B and E are due and come first, then the new A and D; C
    // is due later, in 2 + 2 = 4 days.
    QTest::newRow("due first, then new, in list order") << "ndlnd" << 20 << 0 << "BEAD" << 4;
    QTest::newRow("new ones up to the limit") << "nnnn" << 2 << 0 << "AB" << -1;
    // Three allowed less two started today leaves one, so only A is asked. B to D are still new,
    // but new cards have no due date, hence -1.
    QTest::newRow("limit less those started today") << "nnnn" << 3 << 2 << "A" << -1;
    QTest::newRow("limit reached: due ones only") << "ndnd" << 5 << 5 << "BD" << -1;
    // 5 - 9 is negative and must count as no new cards, without cutting into the due ones.
    QTest::newRow("started more than the limit") << "nd" << 5 << 9 << "B" << -1;
    QTest::newRow("limit 0") << "nn" << 0 << 0 << "" << -1;
    QTest::newRow("nothing due yet: the next day") << "llll" << 20 << 0 << "" << 2;
    QTest::newRow("all new, limit reached") << "nnn" << 20 << 20 << "" << -1;
}

void TestLearningSession::dueWords()
{
    QFETCH(QString, cards);
    QFETCH(int, limit);
    QFETCH(int, startedToday);
    QFETCH(QString, asked);
    QFETCH(int, nextDueIn);

    const QDate today = Day1.addDays(10);
    FakeMemory memory;
    memory.startedOn.insert(today, startedToday);
    memory.startedOn.insert(today.addDays(-1), 50); // yesterday's new cards do not count
    WordList pairs;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const QString letter(QChar(char16_t(u'A' + i)));
        // The English side is the small letter, so turning it back into a capital below spells out
        // which pairs were asked.
        const WordPair pair{QStringLiteral("das ") + letter, letter.toLower()};
        pairs.append(pair);
        // Even positions fall due yesterday and odd ones today. In the first row E is thus due
        // before B, yet B is expected first: the list order decides, not the due date.
        if (cards.at(i) == u'd')
            memory.stored.insert(cardKeyOf(pair, EnDe), answered(pair, EnDe, today.addDays(-3), 2 + int(i) % 2));
        else if (cards.at(i) == u'l')
            memory.stored.insert(cardKeyOf(pair, EnDe), answered(pair, EnDe, today, 2 + int(i)));
    }
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), pairs, EnDe);
    const DueWords words = session.dueWords(today, limit);
    QString letters;
    for (const WordPair &pair : words.pairs)
        letters += pair.english.toUpper();
    QCOMPARE(letters, asked);
    QCOMPARE(words.due, int(cards.count(u'd')));
    // Due and fresh together must account for the pairs asked, so fresh counts the new cards
    // picked and not those the limit held back.
    QCOMPARE(words.due + words.fresh, int(asked.size()));
    // Looks at the list alone: with limit 0 it is true although no pair is asked.
    QCOMPARE(words.hasNewCards, cards.contains(u'n'));
    QCOMPARE(words.nextDue.isNull(), nextDueIn < 0);
    if (nextDueIn >= 0)
        QCOMPARE(today.daysTo(words.nextDue), nextDueIn);
}

void TestLearningSession::aStoreThatCannotAnswer()
{
    FakeMemory memory;
    memory.failing = true;
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund, Katze}, EnDe);
    QCOMPARE(session.dueCount(Day1), 0);
    // Without records from the store the words are taken as new, so both are asked, in list order.
    QCOMPARE(session.dueWords(Day1, 20).pairs, (WordList{Hund, Katze}));

    // The test goes on; each answer still schedules its card.
    session.beginTest(TestMode::Test, at(Day1));
    const auto review = session.record(outcome(Hund, EnDe, "der Hund", at(Day1, 1)));
    QVERIFY(review);
    // The failed beginTest gave 0, and the review carries it instead of being dropped.
    QCOMPARE(review->testId, 0);
    // The store refused the write, yet the session's own card must have left the new state, or the
    // rest of the test would work from an old one.
    QVERIFY(!session.card(cardKeyOf(Hund, EnDe))->isNew());
}

void TestLearningSession::aCardOutsideTheLoadedList()
{
    FakeMemory memory;
    const CardRecord known = answered(Haus, EnDe, Day1, 3);
    memory.stored.insert(known.key, known);
    LearningSession session(memory, memory);
    session.load(QStringLiteral("/lists/a.lst"), {Hund}, EnDe);
    session.beginTest(TestMode::Test, at(Day1.addDays(5)));
    // The house is known to the store, not to the list loaded: its own record is the start.
    const auto review = session.record(outcome(Haus, EnDe, "das Haus", at(Day1.addDays(5), 1)));
    // Five days since Day1 can only come from the stored record; a card taken as new would give 0.
    QCOMPARE(review->elapsedDays, 5);
    QCOMPARE(memory.afters.first().state, Fsrs::review(known.state, Rating::Good, 5).state);
}

WORTELLO_GUILESS_TEST_MAIN(TestLearningSession)
#include "tst_learningSession.moc"
