// The learning memory as the main window uses it, at the size of the largest list: 32767 pairs
// whose cards were answered before. Times, over N rounds each, the median, the minimum and the
// maximum of: reading the list's cards when it is opened (a list new to the store, and the same
// list again, as at the start of each test), what one answer adds before the next question (the
// review scheduled and written, and the due count shown), and the choice of a due-words test.
//
//   bench_learning [--rounds N] [--folder DIR]      (default 21 rounds, in a temporary folder)
#include "core/LearningSession.h"
#include "learningBench.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using namespace LearningMemory;
using namespace LearningBench;

namespace {

const QDateTime Morning(Today, QTime(9, 0));

// Every card of the list answered before, falling due over two months around today.
bool fill(const QString &path)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            done = query.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO cards (german, english, direction, stability, difficulty, reps, "
                "lapses, first_review, last_review, due) SELECT 'das Wort ' || i, "
                "'the word ' || i, 'en-de', 5.0 + i % 60, 5.0, 3, 0, '2026-06-01', "
                "date('2027-01-03', '-' || (i % 7) || ' days'), "
                "date('2027-01-03', ((i % 60) - 5) || ' days') FROM n").arg(LargestListPairs - 1));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int rounds = LearningBench::rounds(arguments);
    const QString folder = argument(arguments, QLatin1String("--folder"));
    QTemporaryDir temporary(temporaryIn(folder, QLatin1String("bench-learning")));
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    {
        MemoryStore store(path);
        if (!store.open() || !fill(path))
            return 1;
    }
    const WordList pairs = wordPairs();
    const WordList other = wordPairs(QStringLiteral("x"));

    MemoryStore store = storeAt(path, Morning);
    report("open the store", timed(1, [&](int) { store.open(); }));
    LearningSession session(store, store);
    report("the cards of a list new to the store", timed(rounds, [&](int i) {
               session.load(QStringLiteral("/lists/a.lst"), i % 2 ? other : pairs,
                            Direction::EnglishToGerman);
           }));
    session.load(QStringLiteral("/lists/a.lst"), pairs, Direction::EnglishToGerman);
    report("the cards of the same list again", timed(rounds, [&](int) {
               session.load(QStringLiteral("/lists/a.lst"), pairs, Direction::EnglishToGerman);
           }));
    std::printf("due today: %d\n", session.dueCount(Today));

    session.beginTest(TestMode::Practice, Morning);
    int shown = 0;
    report("one answer: review written, due count shown", timed(rounds * 10, [&](int i) {
               AnswerOutcome outcome;
               outcome.pair = pairs[i * 97 % LargestListPairs];
               outcome.direction = Direction::EnglishToGerman;
               outcome.typed = i % 5 ? outcome.pair.german : QStringLiteral("das wort");
               outcome.verdict = judgeGuess(outcome.typed, outcome.pair.german, true);
               outcome.time = Morning.addSecs(i);
               outcome.milliseconds = 2500;
               session.record(outcome);
               shown += session.dueCount(Today);
           }));
    report("the due count alone", timed(rounds * 10, [&](int) { shown += session.dueCount(Today); }));
    report("the words of a due-words test", timed(rounds, [&](int) {
               shown += int(session.dueWords(Today, DefaultNewCardsPerDay).pairs.size());
           }));
    return shown < 0;
}
