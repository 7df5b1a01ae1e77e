// The learning memory as the main window uses it, at the size of the largest list: 32767 pairs
// whose cards were answered before. Times, over N rounds each, the median, the minimum and the
// maximum of: reading the list's cards when it is opened (a list new to the store, and the same
// list again, as at the start of each test), what one answer adds before the next question (the
// review scheduled and written, and the due count shown), and the choice of a due-words test.
//
//   bench_learning [--rounds N] [--folder DIR]      (default 21 rounds, in a temporary folder)
#include "core/LearningSession.h"
#include "store/MemoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace LearningMemory;

namespace {

const QDate Today(2027, 1, 3);
const QDateTime Morning(Today, QTime(9, 0));
constexpr int Pairs = 32767;

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s rounds %4zu  median %8.3f ms  min %8.3f ms  max %8.3f ms\n", what,
                ms.size(), ms[ms.size() / 2], ms.front(), ms.back());
}

std::vector<double> timed(int rounds, const std::function<void(int)> &step)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

WordList listPairs(const QString &tag)
{
    WordList pairs;
    pairs.reserve(Pairs);
    for (int i = 0; i < Pairs; ++i)
        pairs.append({QStringLiteral("das Wort%1 %2").arg(tag).arg(i),
                      QStringLiteral("the word%1 %2").arg(tag).arg(i)});
    return pairs;
}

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
                "date('2027-01-03', ((i % 60) - 5) || ' days') FROM n").arg(Pairs - 1));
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
    int rounds = 21;
    QString folder = QDir::tempPath();
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--folder"))
            folder = arguments[i + 1];
    }
    QTemporaryDir temporary(folder + QStringLiteral("/bench-learning-XXXXXX"));
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    {
        MemoryStore store(path);
        if (!store.open() || !fill(path))
            return 1;
    }
    const WordList pairs = listPairs(QString());
    const WordList other = listPairs(QStringLiteral("x"));

    MemoryStore store(path, [] { return Morning; },
                      [](const QString &text) { std::fprintf(stderr, "said: %s\n", qPrintable(text)); });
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
               outcome.pair = pairs[i * 97 % Pairs];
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
