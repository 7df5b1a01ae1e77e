/*
 * Checks a table of at most eight high scores: reading it from a store, ranking a new result,
 * asking for a name and saving. A store in memory logs reads and writes, and a scripted name
 * source answers at once and can change the store while it is being asked. A typical test fills
 * the store, loads a table, records a result and then looks at the returned results, the table and
 * the stored texts s1 to s8. Those texts hold name, comma, final score, slash and maximum. Once
 * the name is known, the table must be read again under the store's lock before it is written,
 * which the last test checks.
 */
#include "TestMain.h"

#include "core/HighScoreTable.h"

#include <QMap>

#include <functional>

namespace {
// The settings store in memory; every write is also logged, so a test can tell what was written,
// in how many writes, and whether the table was read again under the store's lock first.
class MemoryStore : public ScoreStore
{
public:
    QMap<QString, QString> values;
    QStringList written;
    int writes = 0;
    int writesOutsideLock = 0;
    bool readUnderLock = false;

    QString readValue(const QString &valueName) override
    {
        readUnderLock = readUnderLock || m_locked;
        // A name not in the map gives an empty string, so an unused rank and one stored empty look
        // the same to the table.
        return values.value(valueName);
    }
    QString writeValues(const QList<QPair<QString, QString>> &newValues) override
    {
        ++writes;
        if (!m_locked)
            ++writesOutsideLock;
        for (const auto &[name, text] : newValues) {
            values.insert(name, text);
            written.append(name);
        }
        return QString();
    }
    void exclusive(const std::function<void()> &step) override
    {
        m_locked = true;
        step();
        m_locked = false;
    }

private:
    bool m_locked = false;
};

class ScriptedNames : public NameAsker
{
public:
    explicit ScriptedNames(QString name = QStringLiteral("Carl")) : m_name(std::move(name)) {}
    int asked = 0;
    std::function<void()> whileAsking; // what happens elsewhere while the learner types
    QString askName() override
    {
        ++asked;
        if (whileAsking)
            whileAsking();
        return m_name;
    }

private:
    QString m_name;
};

MemoryStore storeWith(const QStringList &s1ToS8)
{
    MemoryStore store;
    for (int i = 0; i < s1ToS8.size(); ++i)
        store.values.insert(QStringLiteral("s%1").arg(i + 1), s1ToS8.at(i));
    return store;
}

// A full table: 800, 700, ... 100, each held by a name A..H.
QStringList fullStoredTable()
{
    QStringList values;
    // For i = 0 this gives "A,800/900", for i = 7 "H,100/900", so a new score needs at least 101
    // to enter.
    for (int i = 0; i < 8; ++i)
        values.append(QStringLiteral("%1,%2/900").arg(QChar(u'A' + i)).arg(800 - 100 * i));
    return values;
}

// Returns eight texts whatever the store holds; a missing rank gives a null string, which compares
// equal to the "" in the expected lists.
QStringList storedValues(const MemoryStore &store)
{
    QStringList values;
    for (int rank = 1; rank <= 8; ++rank)
        values.append(store.values.value(QStringLiteral("s%1").arg(rank)));
    return values;
}
}

class TestHighScores : public QObject
{
    Q_OBJECT

private slots:
    void firstEverResultEntersAtRankOne();
    void insertionRank_data();
    void insertionRank();
    void fullTable_data();
    void fullTable();
    void gapsAreCompactedAndLaterValuesUntouched();
    void commaInTypedNameIsDropped();
    void loadSplitsAtFirstComma_data();
    void loadSplitsAtFirstComma();
    void scoreValue_data();
    void scoreValue();
    void resultsBeyondSixteenBits();
    void resultsWithNoWordAsked();
    void resultSavedWhileNameWasAskedStays_data();
    void resultSavedWhileNameWasAskedStays();
};

void TestHighScores::firstEverResultEntersAtRankOne()
{
    MemoryStore store;
    ScriptedNames names(QStringLiteral("Anna"));
    HighScoreTable table;
    table.loadScores(store);
    QCOMPARE(table.entryCount(), 0);

    // The second argument gives the maximum (24 makes 800), the third is the number of correct
    // answers and the fourth the total: 20 * 100 / 24 is 83.3, reported as 83.
    const TestResults results = table.recordResult(670, 24, 20, 24, names, store);

    QCOMPARE(results.scoreLine, QStringLiteral("670/800"));
    QCOMPARE(results.total, 24);
    QCOMPARE(results.correct, 20);
    QCOMPARE(results.percent, 83);
    QCOMPARE(names.asked, 1);
    QCOMPARE(table.boldRank(), 1);
    // One entry in the table means one value written; ranks without an entry are not stored as
    // empty texts.
    QCOMPARE(store.written, QStringList{QStringLiteral("s1")});
    QCOMPARE(store.values.value(QStringLiteral("s1")), QStringLiteral("Anna,670/800"));
    QVERIFY(results.saveFailure.isEmpty());
}

void TestHighScores::insertionRank_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("expectedRank");
    QTest::addColumn<QStringList>("expectedStored");

    // A newcomer must be strictly better to pass an entry, so 670 lands below Anna's 670 and the
    // earlier result keeps its place.
    QTest::newRow("equal score goes directly below")
        << QStringList{"Anna,670/800", "Ben,500/800"} << 670 << 2
        << QStringList{"Anna,670/800", "Carl,670/660", "Ben,500/800", "", "", "", "", ""};
    QTest::newRow("better score goes above")
        << QStringList{"Anna,670/800", "Ben,500/800"} << 600 << 2
        << QStringList{"Anna,670/800", "Carl,600/660", "Ben,500/800", "", "", "", "", ""};
    QTest::newRow("only the part before the slash ranks: 670/800 above 600/900")
        << QStringList{"Anna,600/900"} << 670 << 1
        << QStringList{"Carl,670/660", "Anna,600/900", "", "", "", "", "", ""};
    QTest::newRow("zero against positive entries goes after the last")
        << QStringList{"Anna,670/800", "Ben,500/800"} << 0 << 3
        << QStringList{"Anna,670/800", "Ben,500/800", "Carl,0/660", "", "", "", "", ""};
    // -30 is below -20 and above -50; a ranking that dropped the minus would turn the order round.
    QTest::newRow("negative scores rank by their sign")
        << QStringList{"Anna,-20/660", "Ben,-50/660"} << -30 << 2
        << QStringList{"Anna,-20/660", "Carl,-30/660", "Ben,-50/660", "", "", "", "", ""};
}

void TestHighScores::insertionRank()
{
    QFETCH(QStringList, stored);
    QFETCH(int, finalScore);
    QFETCH(int, expectedRank);
    QFETCH(QStringList, expectedStored);

    MemoryStore store = storeWith(stored);
    ScriptedNames names;
    HighScoreTable table;
    table.loadScores(store);
    table.recordResult(finalScore, 20, 10, 20, names, store);

    QCOMPARE(table.boldRank(), expectedRank);
    QCOMPARE(storedValues(store), expectedStored);
}

void TestHighScores::fullTable_data()
{
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("expectedRank");
    QTest::addColumn<QStringList>("expectedStored");

    // A full table takes just a score above its last one: 100 against 100 leaves it as it is, and
    // rank 0 stands for not entered.
    QTest::newRow("equal to rank 8 does not enter") << 100 << 0 << fullStoredTable();
    QTest::newRow("below rank 8 does not enter") << 50 << 0 << fullStoredTable();
    QStringList pushedOut = fullStoredTable();
    // Index 7 is rank 8. The insertion moves H to a ninth place, which removeLast cuts off.
    pushedOut.insert(7, QStringLiteral("Carl,150/660"));
    pushedOut.removeLast();
    QTest::newRow("just above rank 8 pushes it out") << 150 << 8 << pushedOut;
    QStringList best = fullStoredTable();
    best.prepend(QStringLiteral("Carl,900/660"));
    best.removeLast();
    QTest::newRow("best score moves everyone down") << 900 << 1 << best;
}

void TestHighScores::fullTable()
{
    QFETCH(int, finalScore);
    QFETCH(int, expectedRank);
    QFETCH(QStringList, expectedStored);

    MemoryStore store = storeWith(fullStoredTable());
    ScriptedNames names;
    HighScoreTable table;
    table.loadScores(store);
    // Asked before recordResult, which changes the table and with it the answer: after 150 has
    // entered, another 150 would not.
    QCOMPARE(table.enters(finalScore), expectedRank > 0);
    table.recordResult(finalScore, 20, 10, 20, names, store);

    QCOMPARE(table.boldRank(), expectedRank);
    QCOMPARE(table.entryCount(), 8);
    QCOMPARE(storedValues(store), expectedStored);
    if (expectedRank == 0) {
        QCOMPARE(names.asked, 0);
        QVERIFY(store.written.isEmpty());
    } else {
        QCOMPARE(names.asked, 1);
        QCOMPARE(store.written.size(), 8);
        // The whole table in one write, so a table half old and half new cannot come about.
        QCOMPARE(store.writes, 1);
    }

    // Called on its own with a score that cannot enter, the insertion asks nobody.
    HighScoreTable direct;
    direct.loadScores(store);
    ScriptedNames other;
    // The lowest stored score is 100 or more in every row, so -1 cannot enter and the rank
    // returned is 0.
    QCOMPARE(direct.insertScore(-1, QStringLiteral("-1/660"), other), 0);
    QCOMPARE(other.asked, 0);
    QCOMPARE(direct.boldRank(), 0);
}

void TestHighScores::gapsAreCompactedAndLaterValuesUntouched()
{
    MemoryStore store;
    // s1 is empty and s3, s5, s7 and s8 are missing. Loading skips them and closes the gaps, so
    // the three entries get ranks 1 to 3.
    store.values = {{"s1", ""}, {"s2", "Anna,500/800"}, {"s4", "Ben,300/800"}, {"s6", "Dora,200/800"}};
    HighScoreTable table;
    table.loadScores(store);
    QCOMPARE(table.entries(),
             (QList<HighScoreEntry>{{"Anna", "500/800"}, {"Ben", "300/800"}, {"Dora", "200/800"}}));

    ScriptedNames names;
    table.recordResult(400, 24, 20, 24, names, store);

    // Four entries are written to s1 to s4 and nothing beyond. s6 keeps its old text, so Dora is
    // stored at both s4 and s6 afterwards.
    QCOMPARE(store.written, (QStringList{"s1", "s2", "s3", "s4"}));
    QCOMPARE(storedValues(store), (QStringList{"Anna,500/800", "Carl,400/800", "Ben,300/800",
                                               "Dora,200/800", "", "Dora,200/800", "", ""}));
    QCOMPARE(table.boldRank(), 2);
}

void TestHighScores::commaInTypedNameIsDropped()
{
    MemoryStore store;
    // The comma separates name and score in the stored text, so a typed one would make loading cut
    // the name short. Spaces stay as typed.
    ScriptedNames names(QStringLiteral(" Mc,Donald, "));
    HighScoreTable table;
    table.loadScores(store);
    table.recordResult(10, 3, 1, 3, names, store);
    QCOMPARE(store.values.value("s1"), QStringLiteral(" McDonald ,10/100"));

    HighScoreTable reread;
    reread.loadScores(store);
    QCOMPARE(reread.entries(), (QList<HighScoreEntry>{{" McDonald ", "10/100"}}));
}

void TestHighScores::loadSplitsAtFirstComma_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scoreText");
    QTest::addColumn<int>("rankingValue");

    QTest::newRow("name and score") << "Anna,670/800" << "Anna" << "670/800" << 670;
    QTest::newRow("no comma: name with empty score") << "Anna" << "Anna" << "" << 0;
    // The score text is what follows the first comma, here "Donald,670/800"; it starts with no
    // digit and counts 0, so the 670 further on plays no part in ranking.
    QTest::newRow("comma left in a name, rest not a digit")
        << "Mc,Donald,670/800" << "Mc" << "Donald,670/800" << 0;
    // Digits are read up to the first other character: "3rd,670/800" gives 3.
    QTest::newRow("comma left in a name, rest begins with digits")
        << "Ann,3rd,670/800" << "Ann" << "3rd,670/800" << 3;
    QTest::newRow("empty name") << ",500/800" << "" << "500/800" << 500;
}

void TestHighScores::loadSplitsAtFirstComma()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, scoreText);
    QFETCH(int, rankingValue);

    MemoryStore store = storeWith({stored});
    HighScoreTable table;
    table.loadScores(store);
    QCOMPARE(table.entries(), (QList<HighScoreEntry>{{name, scoreText}}));
    QCOMPARE(HighScoreTable::scoreValue(scoreText), rankingValue);
}

void TestHighScores::scoreValue_data()
{
    QTest::addColumn<QString>("scoreText");
    QTest::addColumn<int>("value");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("final over maximum") << "670/800" << 670;
    QTest::newRow("negative final score") << "-25/660" << -25;
    QTest::newRow("no slash") << "42" << 42;
    QTest::newRow("no slash, digits then letters") << "12abc" << 12;
    QTest::newRow("letter first") << "abc/800" << 0;
    // Leading spaces are not skipped, unlike in many number parsers, so the 5 is not reached.
    QTest::newRow("space first") << " 5/10" << 0;
    QTest::newRow("minus alone") << "-/10" << 0;
    QTest::newRow("beyond 16 bits") << "364100/364100" << 364100;
    // Digits beyond the range of int end at its limit instead of wrapping, so a huge stored number
    // cannot come out negative and rank last.
    QTest::newRow("too many digits saturates") << "99999999999999999999/1" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit int; negating that literal would
    // give a wider type than the column's.
    QTest::newRow("too many negative digits saturates") << "-99999999999999999999/1" << -2147483647 - 1;
}

void TestHighScores::scoreValue()
{
    QFETCH(QString, scoreText);
    QFETCH(int, value);
    QCOMPARE(HighScoreTable::scoreValue(scoreText), value);
}

void TestHighScores::resultsBeyondSixteenBits()
{
    MemoryStore store;
    ScriptedNames names;
    HighScoreTable table;
    table.loadScores(store);
    // 328 * 100 and 3 * 10923 both pass 32767.
    const TestResults results = table.recordResult(40000, 10923, 328, 400, names, store);
    QCOMPARE(results.scoreLine, QStringLiteral("40000/364100"));
    // 328 * 100 / 400 is 82. In 16 bits the product 32800 would wrap to -32736 and spoil the
    // percentage.
    QCOMPARE(results.percent, 82);

    table.loadScores(store);
    QCOMPARE(HighScoreTable::scoreValue(table.entries().at(0).scoreText), 40000);
}

void TestHighScores::resultsWithNoWordAsked()
{
    MemoryStore store;
    ScriptedNames names;
    HighScoreTable table;
    table.loadScores(store);
    const TestResults results = table.recordResult(0, 0, 0, 0, names, store);
    QCOMPARE(results.scoreLine, QStringLiteral("0/0"));
    // With no word asked the divisor would be 0, so the percentage has to come out as 0 without
    // dividing.
    QCOMPARE(results.percent, 0);
    QCOMPARE(results.total, 0);
}

void TestHighScores::resultSavedWhileNameWasAskedStays_data()
{
    QTest::addColumn<QStringList>("before");     // the table when the results opened
    QTest::addColumn<QStringList>("meanwhile");  // saved by another copy while the name was asked
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("expectedRank");
    QTest::addColumn<QStringList>("expectedStored");

    QTest::newRow("a better result came in")
        << QStringList{"Anna,500/800"} << QStringList{"Xena,700/800", "Anna,500/800"} << 600 << 2
        << QStringList{"Xena,700/800", "Carl,600/660", "Anna,500/800", "", "", "", "", ""};
    QTest::newRow("a worse result came in")
        << QStringList{"Anna,500/800"} << QStringList{"Anna,500/800", "Xena,100/800"} << 600 << 1
        << QStringList{"Carl,600/660", "Anna,500/800", "Xena,100/800", "", "", "", "", ""};
    // The rank follows the order of saving: Xena was stored first, so the equal 600 goes to rank 2
    // although the table was empty when the name was asked.
    QTest::newRow("an equal result came in first and stays above")
        << QStringList{} << QStringList{"Xena,600/800"} << 600 << 2
        << QStringList{"Xena,600/800", "Carl,600/660", "", "", "", "", "", ""};
    // Seven entries leave room, so 120 gets as far as asking for the name. Then Xena fills rank 8
    // with 150, and 120 no longer enters.
    QStringList seven = fullStoredTable();
    seven.removeLast();
    QStringList filled = seven;
    filled.append(QStringLiteral("Xena,150/800"));
    QTest::newRow("the table filled up and no longer has room")
        << seven << filled << 120 << 0 << filled;
}

void TestHighScores::resultSavedWhileNameWasAskedStays()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, meanwhile);
    QFETCH(int, finalScore);
    QFETCH(int, expectedRank);
    QFETCH(QStringList, expectedStored);

    MemoryStore store = storeWith(before);
    HighScoreTable table;
    table.loadScores(store);
    ScriptedNames names;
    names.whileAsking = [&] {
        store.values = storeWith(meanwhile).values;
        // Forgets the reads made so far, so only a read under the lock after the name was asked
        // can set it again. The table still holds what it loaded before the change.
        store.readUnderLock = false;
    };
    table.recordResult(finalScore, 20, 10, 20, names, store);

    QCOMPARE(names.asked, 1);
    QVERIFY(store.readUnderLock);
    QCOMPARE(store.writesOutsideLock, 0);
    QCOMPARE(store.writes, expectedRank > 0 ? 1 : 0);
    QCOMPARE(storedValues(store), expectedStored);
    QCOMPARE(table.boldRank(), expectedRank);
    QStringList shown;
    for (const HighScoreEntry &entry : table.entries())
        shown.append(entry.name + u',' + entry.scoreText);
    // Comes after the comparison with the store, which needs the empty ranks, while
    // table.entries() has none. A null QString equals "", so the empty texts go too.
    expectedStored.removeAll(QString());
    QCOMPARE(shown, expectedStored);
}

WORTELLO_GUILESS_TEST_MAIN(TestHighScores)
#include "tst_highScores.moc"
