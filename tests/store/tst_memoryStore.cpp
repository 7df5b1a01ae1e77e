/*
 * Checks the store against its own file: what opening sets up, what answers and tests leave in the
 * tables, and which due counts and progress figures come back. Each test function, and each data
 * row, gets a fresh folder and a store whose clock stands at Noon. It writes through
 * recordReview(), beginTest() and finishTest(), then asks the store or reads the rows by SQL. Many
 * tests skip open(), since the first call that needs the file opens it.
 */
#include "StoreTestTools.h"
#include "TestMain.h"

#include "store/MemorySchema.h"
#include "store/MemoryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace StoreTestTools;
using Fsrs::Rating;

namespace {

const QDate Today(2027, 1, 3);
const QDateTime Noon(Today, QTime(12, 0));

} // namespace

class TestMemoryStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void nothingHappensBeforeOpen();
    void defaultFileFollowsXdgDataHome();
    void openSetsUpTheCurrentVersionInWalMode();
    void aFileOfEveryOlderVersionIsBroughtUpToDate();
    void aFileOfANewerVersionIsLeftUntouched();

    void answersKeepTheCardsNewState();
    void aPairIsOneCardPerDirectionWhateverTheList();
    void theSamePairInTwoListsIsOneCard();
    void cardsComeInTheOrderAskedWithNewOnesForTheRest();
    void keysSurviveQuotesAndUnusualCharacters();
    void daysAreReadAsWritten_data();
    void daysAreReadAsWritten();

    void dueCount_data();
    void dueCount();
    void dueCountFollowsTheListAskedAbout();
    void newCardsAreCountedOnTheDayOfTheirFirstAnswer();

    void testsAreKeptFromStartToFinish();
    void aTestWhoseStartWasNotKeptIsKeptWhole();

    void progressCountsCardsByState();
    void progressDuePerDayStartsWithTheOverdue();
    void progressShowsEveryFinishedTestOfTheListInOrder();
    void progressCountsMistakesByKind();
    void progressNamesTheHardestPairsWithTheirCommonMistake();
    void progressOfAListNeverAnswered();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("memory.sqlite")); }
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_said;
    std::unique_ptr<MemoryStore> makeStore()
    {
        return std::make_unique<MemoryStore>(path(), [] { return Noon; },
                                             [this](const QString &text) { m_said << text; });
    }
};

void TestMemoryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_said.clear();
}

void TestMemoryStore::nothingHappensBeforeOpen()
{
    {
        auto store = makeStore();
        QVERIFY(!store->isOpen());
        QVERIFY(!QFileInfo::exists(path()));
        QVERIFY(store->open());
        // Opening an open store again succeeds and changes nothing that the checks below look at.
        QVERIFY(store->open());
        QVERIFY(QFileInfo::exists(path()));
        // The program's other connections are untouched: the store uses one of its own.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    }
    QVERIFY(m_said.isEmpty());
}

void TestMemoryStore::defaultFileFollowsXdgDataHome()
{
    // Qt's test mode puts the data folder in the test's own home, never the learner's.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The slash at the end keeps a neighbour such as /home/ab2 from passing as a folder inside
    // /home/ab.
    QVERIFY(data.startsWith(qEnvironmentVariable("HOME") + QLatin1Char('/')));
    QCOMPARE(MemoryStore::defaultPath(),
             QDir(data).filePath(QStringLiteral("Kestrelworks/Wortello/memory.sqlite")));
}

void TestMemoryStore::openSetsUpTheCurrentVersionInWalMode()
{
    {
        auto store = makeStore();
        QVERIFY(store->open());
        QVERIFY(store->recordReview(review(key("der Hund", "dog"), Noon),
                                    after(key("der Hund", "dog"), 1, Today, Today.addDays(3))));
        QCOMPARE(scalar(path(), QStringLiteral("PRAGMA user_version")),
                 QString::number(MemorySchema::currentVersion()));
        // Asked over a second connection: WAL mode is recorded in the file, so it shows there and
        // not only in the store's own connection.
        QCOMPARE(scalar(path(), QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    }
    // The sqlite_ names are left out because SQLite adds tables and indexes of its own. The list
    // is exact, so a table or index added to the schema has to be added here too.
    QCOMPARE(rows(path(), QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', "
                                         "'index') AND name NOT LIKE 'sqlite_%' ORDER BY name")),
             (QStringList{"cards", "cards_due", "cards_first_review", "reviews", "reviews_card",
                          "reviews_wrong", "tests", "tests_list"}));
    // After a first answer, first_review and last_review are the same day; due is Today plus three
    // days, 2027-01-06.
    QCOMPARE(rows(path(), QStringLiteral("SELECT german, english, direction, reps, first_review, "
                                         "last_review, due FROM cards")),
             QStringList{"der Hund|dog|en-de|1|2027-01-03|2027-01-03|2027-01-06"});
    // Good is stored as 3, and 2.5 seconds comes from review(). The two empty columns at the end
    // are the mistake and the test: a testId of 0 does not show up as "0".
    QCOMPARE(rows(path(), QStringLiteral("SELECT time, rating, seconds, mistake, test FROM reviews")),
             QStringList{QString::number(Noon.toMSecsSinceEpoch()) + "|3|2.5||"});
}

void TestMemoryStore::aFileOfEveryOlderVersionIsBroughtUpToDate()
{
    // Each older version as an earlier program left it: its own steps run, nothing else.
    for (int version = 0; version < MemorySchema::currentVersion(); ++version) {
        // The store of the round before was closed at the end of its round, so each version starts
        // without a file.
        QFile::remove(path());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old");
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Version n is what the first n steps leave: for version 2, steps 0 and 1 run and
            // user_version becomes 2. Version 0 is a database without any tables.
            for (int step = 0; step < version; ++step)
                for (const QString &statement : MemorySchema::steps()[size_t(step)])
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
            db.close();
        }
        QSqlDatabase::removeDatabase("old");
        auto store = makeStore();
        QVERIFY(store->open());
        QCOMPARE(scalar(path(), QStringLiteral("PRAGMA user_version")),
                 QString::number(MemorySchema::currentVersion()));
        // The version number alone would not show that the tables fit; writing an answer uses
        // them.
        QVERIFY(store->recordReview(review(key("die Katze", "cat"), Noon),
                                    after(key("die Katze", "cat"), 1, Today, Today.addDays(1))));
    }
    QVERIFY(m_said.isEmpty());
}

void TestMemoryStore::aFileOfANewerVersionIsLeftUntouched()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE future (x)")));
        // One above the current version, together with a table this program does not know, stands
        // for a file from a later program.
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1")
                               .arg(MemorySchema::currentVersion() + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    // Read after the connection is closed, so the bytes are final before the store sees the file.
    const QByteArray before = [this] {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    auto store = makeStore();
    QVERIFY(!store->open());
    // Refused when opening, the file must stay closed to later calls too: the answer is not kept
    // and the count is 0. All three calls together give one message.
    QVERIFY(!store->recordReview(review(key("der Hund", "dog"), Noon),
                                 after(key("der Hund", "dog"), 1, Today, Today.addDays(1))));
    QCOMPARE(store->dueCount({key("der Hund", "dog")}, Today), 0);
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said.first().contains("newer Wortello"), qPrintable(m_said.first()));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing every byte also catches small changes: a mere switch to WAL mode would alter the
    // header.
    QCOMPARE(file.readAll(), before);
}

void TestMemoryStore::answersKeepTheCardsNewState()
{
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    CardRecord first = after(dog, 1, Today, Today.addDays(1), 2.3);
    QVERIFY(store->recordReview(review(dog, Noon, Rating::Again), first));
    // Stability, lapses and, below, difficulty differ from the defaults in after() and from the
    // first answer, so a column that is not updated shows up.
    CardRecord second = after(dog, 2, Today.addDays(1), Today.addDays(9), 8.75, 1);
    second.state.difficulty = 6.125;
    QVERIFY(store->recordReview(review(dog, Noon.addDays(1)), second));

    const QList<CardRecord> cards = store->cards({dog});
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards[0].key, dog);
    QCOMPARE(cards[0].state, second.state);
    QCOMPARE(cards[0].lastReview, second.lastReview);
    QCOMPARE(cards[0].due, second.due);
    // The first answer's day stays the card's start.
    QCOMPARE(scalar(path(), QStringLiteral("SELECT first_review FROM cards")),
             QStringLiteral("2027-01-03"));
    QCOMPARE(scalar(path(), QStringLiteral("SELECT count(*) FROM reviews")), QStringLiteral("2"));
}

void TestMemoryStore::aPairIsOneCardPerDirectionWhateverTheList()
{
    auto store = makeStore();
    const CardKey toGerman = key("der Hund", "dog", Direction::EnglishToGerman);
    const CardKey toEnglish = key("der Hund", "dog", Direction::GermanToEnglish);
    QVERIFY(store->recordReview(review(toGerman, Noon), after(toGerman, 1, Today, Today.addDays(4))));
    // Only the direction that was answered has a card; asking for the other gives a new one and,
    // as the query below shows, adds no row.
    const QList<CardRecord> cards = store->cards({toGerman, toEnglish});
    QCOMPARE(cards[0].state.reps, 1);
    QVERIFY(cards[1].isNew());
    QCOMPARE(rows(path(), QStringLiteral("SELECT direction FROM cards")), QStringList{"en-de"});
}

void TestMemoryStore::theSamePairInTwoListsIsOneCard()
{
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    const qint64 first = store->beginTest({0, "/lists/animals.lst", Noon, {}, TestMode::Test});
    QVERIFY(store->recordReview(review(dog, Noon, Rating::Good, {}, first),
                                after(dog, 1, Today, Today.addDays(3))));
    const qint64 second = store->beginTest({0, "/lists/pets.lst", Noon, {}, TestMode::Test});
    QVERIFY(store->recordReview(review(dog, Noon.addSecs(60), Rating::Good, {}, second),
                                after(dog, 2, Today, Today.addDays(9))));
    // One card with two reps: the second list carried on the card the first had started. The list
    // is not part of the key; a review leads to it only through its test, as the join below does.
    QCOMPARE(scalar(path(), QStringLiteral("SELECT count(*) || ' ' || max(reps) FROM cards")),
             QStringLiteral("1 2"));
    QCOMPARE(rows(path(), QStringLiteral("SELECT t.list_file FROM reviews r JOIN tests t "
                                         "ON t.id = r.test ORDER BY r.id")),
             (QStringList{"/lists/animals.lst", "/lists/pets.lst"}));
}

void TestMemoryStore::cardsComeInTheOrderAskedWithNewOnesForTheRest()
{
    auto store = makeStore();
    const CardKey a = key("der Apfel", "apple");
    const CardKey b = key("die Birne", "pear");
    const CardKey c = key("die Kirsche", "cherry");
    QVERIFY(store->recordReview(review(c, Noon), after(c, 3, Today, Today.addDays(30))));
    QVERIFY(store->recordReview(review(a, Noon), after(a, 1, Today, Today.addDays(1))));
    // The order differs from the order of writing and c appears twice, so entry i of the answer
    // must belong to key i of the question. A version that returned the rows as the table holds
    // them would fail here.
    const QList<CardRecord> cards = store->cards({b, c, a, c});
    QCOMPARE(cards.size(), 4);
    QCOMPARE(cards[0].key, b);
    QVERIFY(cards[0].isNew());
    QVERIFY(cards[0].due.isNull());
    QCOMPARE(cards[1].state.reps, 3);
    QCOMPARE(cards[2].state.reps, 1);
    QCOMPARE(cards[3].state.reps, 3);
    // Asking for no keys gives no cards, not the whole table.
    QVERIFY(store->cards({}).isEmpty());
}

void TestMemoryStore::keysSurviveQuotesAndUnusualCharacters()
{
    auto store = makeStore();
    // The control text is split in two literals because a hex escape takes in all hex digits after
    // it, and the c of "control" is one. The last pair has two empty texts and is still a card
    // like the others.
    const QList<CardKey> odd = {
        key("\"Zitat\"", "quote \\ backslash"),
        key(QString::fromUtf8("die Straße"), QString::fromUtf8("street — ✓")),
        key("Tab\there", "line\x01" "control"),
        key("", ""),
    };
    for (const CardKey &k : odd)
        QVERIFY(store->recordReview(review(k, Noon), after(k, 1, Today, Today)));
    // All four cards are due, so a key that did not survive the way into the file and back would
    // lower the count.
    QCOMPARE(store->dueCount(odd, Today), odd.size());
    for (const CardRecord &card : store->cards(odd))
        QCOMPARE(card.state.reps, 1);
}

void TestMemoryStore::daysAreReadAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("day");
    QTest::newRow("an ISO day") << "2027-01-03" << QDate(2027, 1, 3);
    QTest::newRow("the first year") << "0001-01-01" << QDate(1, 1, 1);
    QTest::newRow("the last year") << "9999-12-31" << QDate(9999, 12, 31);
    QTest::newRow("a leap day") << "2028-02-29" << QDate(2028, 2, 29);
    // Must give no day at all; SQLite's own date functions would roll it over to 2 March.
    QTest::newRow("no such day") << "2027-02-30" << QDate();
    QTest::newRow("no leading zeros") << "2027-1-3" << QDate();
    QTest::newRow("a time of day after it") << "2027-01-03 10:00" << QDate(2027, 1, 3);
    QTest::newRow("a year of five digits") << "12027-01-03" << QDate();
    // SQLite would read "now" as the current day, and a bare number like the one in the next row
    // as a Julian day. Both rows catch a reader that leaves the parsing to it.
    QTest::newRow("a word") << "now" << QDate();
    QTest::newRow("a day number") << "2461409.5" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

// A file edited by hand, or by a program of its own, may hold other texts than the days this
// store writes: a day with a time after it is that day, anything else is no day, never another.
void TestMemoryStore::daysAreReadAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QDate, day);
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    const CardKey cat = key("die Katze", "cat");
    QVERIFY(store->recordReview(review(dog, Noon), after(dog, 2, Today, Today.addDays(5))));
    {
        // The edit is made over another connection while the store stays open, so cards() has to
        // read the file as it now is.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("edit-days"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(db);
        // No WHERE is needed: the dog is the only card in the table, as the cat was never
        // answered.
        query.prepare(QStringLiteral("UPDATE cards SET last_review = ?, due = ?"));
        query.addBindValue(text);
        query.addBindValue(text);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit-days"));
    // The key listed twice, around one without a card, gets the same days both times.
    const QList<CardRecord> cards = store->cards({dog, cat, dog});
    QCOMPARE(cards.size(), 3);
    for (const qsizetype i : {0, 2}) {
        // A text that is no day costs the card its dates only; the other values stay.
        QCOMPARE(cards[i].state.reps, 2);
        QCOMPARE(cards[i].lastReview, day);
        QCOMPARE(cards[i].due, day);
    }
    QVERIFY(cards[1].isNew());
    QVERIFY(cards[1].due.isNull());
}

void TestMemoryStore::dueCount_data()
{
    // Both numbers are days from Today: the first sets when the card is due, the second the day
    // asked about. A card counts when its due day is that day or earlier.
    QTest::addColumn<int>("dueInDays");
    QTest::addColumn<int>("askedInDays");
    QTest::addColumn<int>("expected");
    QTest::newRow("due today") << 0 << 0 << 1;
    QTest::newRow("due yesterday is overdue") << -1 << 0 << 1;
    QTest::newRow("due tomorrow") << 1 << 0 << 0;
    QTest::newRow("due tomorrow asked tomorrow") << 1 << 1 << 1;
    QTest::newRow("due next year asked in a week") << 365 << 7 << 0;
}

void TestMemoryStore::dueCount()
{
    QFETCH(int, dueInDays);
    QFETCH(int, askedInDays);
    QFETCH(int, expected);
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    const CardKey cat = key("die Katze", "cat");
    QVERIFY(store->recordReview(review(dog, Noon), after(dog, 1, Today, Today.addDays(dueInDays))));
    // A card never answered is new, not due, however the day moves.
    QCOMPARE(store->dueCount({dog, cat}, Today.addDays(askedInDays)), expected);
}

void TestMemoryStore::dueCountFollowsTheListAskedAbout()
{
    auto store = makeStore();
    QList<CardKey> big;
    for (int i = 0; i < 500; ++i) {
        big << key(QStringLiteral("Wort %1").arg(i), QStringLiteral("word %1").arg(i));
        // Every fifth of the 500 words gets a card due today, which makes 100. The first ten words
        // hold two of them, 0 and 5.
        if (i % 5 == 0)
            QVERIFY(store->recordReview(review(big.last(), Noon),
                                        after(big.last(), 1, Today, Today)));
    }
    const QList<CardKey> small = big.mid(0, 10);
    QCOMPARE(store->dueCount(big, Today), 100);
    QCOMPARE(store->dueCount(small, Today), 2);
    // The big list is counted again after the small one, so a count remembered for one list and
    // given for the other would show.
    QCOMPARE(store->dueCount(big, Today), 100);
    // An answer between two counts of the same list is counted.
    QVERIFY(store->recordReview(review(big[1], Noon), after(big[1], 1, Today, Today)));
    // Word 1 had no card before, so answering it raises the count from 100 to 101.
    QCOMPARE(store->dueCount(big, Today), 101);
    QCOMPARE(store->dueCount({}, Today), 0);
}

void TestMemoryStore::newCardsAreCountedOnTheDayOfTheirFirstAnswer()
{
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    const CardKey cat = key("die Katze", "cat");
    QVERIFY(store->recordReview(review(dog, Noon), after(dog, 1, Today, Today.addDays(1))));
    QVERIFY(store->recordReview(review(dog, Noon.addDays(1)),
                                after(dog, 2, Today.addDays(1), Today.addDays(5))));
    QVERIFY(store->recordReview(review(cat, Noon.addDays(1)),
                                after(cat, 1, Today.addDays(1), Today.addDays(2))));
    // The dog was first answered Today and the cat a day later. The dog's second answer falls on
    // the cat's day but starts nothing, so that day counts 1 and not 2.
    QCOMPARE(store->newCardsStartedOn(Today), 1);
    QCOMPARE(store->newCardsStartedOn(Today.addDays(1)), 1);
    QCOMPARE(store->newCardsStartedOn(Today.addDays(2)), 0);
}

void TestMemoryStore::testsAreKeptFromStartToFinish()
{
    auto store = makeStore();
    TestRecord test{0, "/lists/animals.lst", Noon, {}, TestMode::Practice,
                    Direction::GermanToEnglish, 0, 0, 0, 0};
    // The id given here ties finishTest() to the row already written; without it the end could not
    // be added to the same test.
    test.id = store->beginTest(test);
    QVERIFY(test.id > 0);
    // A test that is still running has NULL as its end, which is how progress() can tell it from a
    // finished one.
    QCOMPARE(scalar(path(), QStringLiteral("SELECT ended IS NULL FROM tests")), QStringLiteral("1"));
    test.end = Noon.addSecs(95);
    test.right = 7;
    test.wrong = 3;
    test.score = 640;
    test.maximum = 1000;
    QVERIFY(store->finishTest(test));
    // The times are in milliseconds, so 95 seconds give 95000. The side is the language asked
    // from: GermanToEnglish is stored as "german".
    QCOMPARE(rows(path(), QStringLiteral("SELECT list_file, ended - started, mode, side, right, "
                                         "wrong, score, maximum FROM tests")),
             QStringList{"/lists/animals.lst|95000|practice|german|7|3|640|1000"});
}

void TestMemoryStore::aTestWhoseStartWasNotKeptIsKeptWhole()
{
    auto store = makeStore();
    const TestRecord test{0, "/lists/animals.lst", Noon, Noon.addSecs(30), TestMode::Test,
                          Direction::EnglishToGerman, 2, 1, 200, 300};
    // An id of 0 means that no start was written, so finishTest() has to add the whole row, with
    // the list, the start and the mode.
    QVERIFY(store->finishTest(test));
    QCOMPARE(rows(path(), QStringLiteral("SELECT list_file, ended - started, mode, side, right, "
                                         "wrong, score, maximum FROM tests")),
             QStringList{"/lists/animals.lst|30000|test|english|2|1|200|300"});
}

void TestMemoryStore::progressCountsCardsByState()
{
    auto store = makeStore();
    const QList<CardKey> list = {key("a", "1"), key("b", "2"), key("c", "3"), key("d", "4"),
                                 key("a", "1", Direction::GermanToEnglish)};
    // Just below KnownStability is still learning, exactly at it is known. The fifth key is the
    // first pair in the other direction and counts as a card of its own.
    QVERIFY(store->recordReview(review(list[0], Noon),
                                after(list[0], 1, Today, Today, KnownStability - 0.01)));
    QVERIFY(store->recordReview(review(list[1], Noon),
                                after(list[1], 4, Today, Today, KnownStability)));
    QVERIFY(store->recordReview(review(list[4], Noon), after(list[4], 1, Today, Today, 90.0)));
    // A card of another list is none of this list's business.
    QVERIFY(store->recordReview(review(key("x", "y"), Noon), after(key("x", "y"), 1, Today, Today)));
    const Progress progress = store->progress("/lists/a.lst", list, Today);
    // The new ones are "c" and "d", which have no answers; the learning one is "a" towards German;
    // the known ones are "b" and "a" towards English.
    QCOMPARE(progress.newCards, 2);
    QCOMPARE(progress.learningCards, 1);
    QCOMPARE(progress.knownCards, 2);
}

void TestMemoryStore::progressDuePerDayStartsWithTheOverdue()
{
    auto store = makeStore();
    QList<CardKey> list;
    // Days from Today: -10, -1 and 0 all fall into the first slot, the two 1s into the second and
    // 29 into the last. Cards due in 30 or 400 days lie past the chart and are left out, as is the
    // new card added below.
    const QList<int> dueIn = {-10, -1, 0, 1, 1, 29, 30, 400};
    for (int i = 0; i < dueIn.size(); ++i) {
        list << key(QString::number(i), QString::number(i));
        QVERIFY(store->recordReview(review(list.last(), Noon),
                                    after(list.last(), 1, Today, Today.addDays(dueIn[i]))));
    }
    list << key("new", "new");
    const Progress progress = store->progress("/lists/a.lst", list, Today);
    QList<int> expected(DuePerDayCount, 0);
    expected[0] = 3;
    expected[1] = 2;
    expected[29] = 1;
    QCOMPARE(progress.duePerDay, expected);
}

void TestMemoryStore::progressShowsEveryFinishedTestOfTheListInOrder()
{
    auto store = makeStore();
    // Keeps a finished one-minute test worth 100 points per answer, so the percentages below
    // follow from right and wrong alone.
    const auto finished = [&](const QString &list, const QDateTime &start, int right, int wrong) {
        TestRecord test{0, list, start, {}, TestMode::Test, Direction::EnglishToGerman, 0, 0, 0, 0};
        test.id = store->beginTest(test);
        test.end = start.addSecs(60);
        test.right = right;
        test.wrong = wrong;
        test.score = right * 100;
        test.maximum = (right + wrong) * 100;
        QVERIFY(store->finishTest(test));
    };
    // Written with the later test first, so the expected order must come from the start times and
    // not from the order of writing.
    finished("/lists/a.lst", Noon.addDays(2), 3, 1);
    finished("/lists/b.lst", Noon.addDays(1), 1, 1);
    finished("/lists/a.lst", Noon, 1, 3);
    // A test still running (or one whose end was never written) is no point on the chart.
    store->beginTest({0, "/lists/a.lst", Noon.addDays(3), {}, TestMode::Test});

    // The key list is empty: finished tests are found by the list's file name, not by its cards.
    const Progress progress = store->progress("/lists/a.lst", {}, Today);
    QCOMPARE(progress.tests.size(), 2);
    QCOMPARE(progress.tests[0].start, Noon);
    // One right of four answers is 25 percent with 100 points; three of four is 75 percent, out of
    // 400.
    QCOMPARE(progress.tests[0].percent(), 25.0);
    QCOMPARE(progress.tests[0].score, 100);
    QCOMPARE(progress.tests[1].start, Noon.addDays(2));
    QCOMPARE(progress.tests[1].end, Noon.addDays(2).addSecs(60));
    QCOMPARE(progress.tests[1].percent(), 75.0);
    QCOMPARE(progress.tests[1].maximum, 400);
}

void TestMemoryStore::progressCountsMistakesByKind()
{
    auto store = makeStore();
    const CardKey dog = key("der Hund", "dog");
    const CardKey cat = key("die Katze", "cat");
    const CardKey other = key("das Pferd", "horse");
    // One running number for all cards; the figures checked here come from the reviews, so it need
    // not match any single card.
    int reps = 0;
    const auto answer = [&](const CardKey &k, Rating rating, const QString &mistake) {
        ++reps;
        QVERIFY(store->recordReview(review(k, Noon, rating, mistake),
                                    after(k, reps, Today, Today.addDays(1))));
    };
    answer(dog, Rating::Hard, "noun capital");
    answer(cat, Rating::Hard, "noun capital");
    answer(cat, Rating::Again, "wrong article");
    // A wrong answer without a kind is counted under the empty text, whereas the right answer
    // after it is not counted at all.
    answer(dog, Rating::Again, "");
    answer(dog, Rating::Good, "");
    answer(other, Rating::Again, "wrong article");
    const Progress progress = store->progress("/lists/a.lst", {dog, cat}, Today);
    // The most frequent kind comes first, and equal counts follow in the order of the text, so ""
    // stands before "wrong article". The horse is not in the list asked about, so its mistake is
    // missing here.
    QCOMPARE(progress.mistakes, (QList<MistakeCount>{{"noun capital", 2}, {"", 1},
                                                     {"wrong article", 1}}));
}

void TestMemoryStore::progressNamesTheHardestPairsWithTheirCommonMistake()
{
    auto store = makeStore();
    QList<CardKey> list;
    // Pair i is answered wrongly i times and then rightly; pair 3 in the other direction too, as
    // often wrongly as pair 13 in all but in more answers, so it comes after it.
    for (int i = 0; i < 14; ++i) {
        // The number is padded to two digits in the German text only, hence "Wort 03" beside "word
        // 3" below.
        const CardKey k = key(QStringLiteral("Wort %1").arg(i, 2, 10, QLatin1Char('0')),
                              QStringLiteral("word %1").arg(i));
        list << k;
        int reps = 0;
        // For pair 13, n runs from 0 to 12: five of these are multiples of 3 and give "space", the
        // other eight give "umlaut", which is thus its common mistake.
        for (int n = 0; n < i; ++n)
            QVERIFY(store->recordReview(review(k, Noon, Rating::Again, n % 3 ? "umlaut" : "space"),
                                        after(k, ++reps, Today, Today.addDays(1))));
        QVERIFY(store->recordReview(review(k, Noon), after(k, ++reps, Today, Today.addDays(2))));
    }
    CardKey back = list[3];
    back.direction = Direction::GermanToEnglish;
    list << back;
    // Ten more wrong answers for pair 3 make 3 + 10 = 13, and with the two right ones 4 + 11 = 15
    // reviews. "letters swapped" then leads with 10, against two for "umlaut" and one for "space".
    for (int n = 1; n <= 10; ++n)
        QVERIFY(store->recordReview(review(back, Noon, Rating::Again, "letters swapped"),
                                    after(back, n, Today, Today.addDays(1))));
    QVERIFY(store->recordReview(review(back, Noon), after(back, 11, Today, Today.addDays(2))));

    const Progress progress = store->progress("/lists/a.lst", list, Today);
    QCOMPARE(progress.hardest.size(), HardestPairCount);
    QCOMPARE(progress.hardest[0].german, QStringLiteral("Wort 13"));
    QCOMPARE(progress.hardest[0].wrong, 13);
    QCOMPARE(progress.hardest[0].reviews, 14);
    QCOMPARE(progress.hardest[0].commonMistake, QStringLiteral("umlaut"));
    // Both directions are added up into one pair. It ties with pair 13 at 13 wrong answers, and
    // the one with fewer reviews, 14 against 15, goes first.
    QCOMPARE(progress.hardest[1].german, QStringLiteral("Wort 03"));
    QCOMPARE(progress.hardest[1].english, QStringLiteral("word 3"));
    QCOMPARE(progress.hardest[1].wrong, 13);
    QCOMPARE(progress.hardest[1].reviews, 15);
    QCOMPARE(progress.hardest[1].commonMistake, QStringLiteral("letters swapped"));
    QCOMPARE(progress.hardest[2].german, QStringLiteral("Wort 12"));
    // After the tie come pairs 12, 11, 10 and so on down by one, so index 2 is pair 12 and index 9
    // is pair 5.
    QCOMPARE(progress.hardest[9].german, QStringLiteral("Wort 05"));
}

void TestMemoryStore::progressOfAListNeverAnswered()
{
    auto store = makeStore();
    const Progress progress = store->progress("/lists/new.lst", {key("a", "1"), key("b", "2")}, Today);
    QCOMPARE(progress.newCards, 2);
    QCOMPARE(progress.learningCards + progress.knownCards, 0);
    // The chart keeps its full length with zeros, so whoever draws it need not treat an unanswered
    // list as a special case.
    QCOMPARE(progress.duePerDay, QList<int>(DuePerDayCount, 0));
    QVERIFY(progress.tests.isEmpty());
    QVERIFY(progress.mistakes.isEmpty());
    QVERIFY(progress.hardest.isEmpty());
    QVERIFY(m_said.isEmpty());
}

WORTELLO_GUILESS_TEST_MAIN(TestMemoryStore)
#include "tst_memoryStore.moc"
