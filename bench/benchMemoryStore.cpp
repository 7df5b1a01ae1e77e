// The learning memory at the size of the largest list: 32767 pairs asked both ways (65534 cards)
// with a year of answers behind them. Times, over N rounds each, the median, the minimum and the
// maximum of: recording one answer, the due count of the list (a list not asked about before, and
// the same list again, as after every answer), the Progress figures of the list, and opening the
// store.
//
//   bench_memory_store [--rounds N] [--folder DIR] [--keep]
//       (default 21 rounds, in a temporary folder removed afterwards unless --keep)
#include "learningBench.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

using namespace LearningMemory;
using namespace LearningBench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int rounds = LearningBench::rounds(arguments);
    const QString folder = argument(arguments, QLatin1String("--folder"));
    QTemporaryDir temporary(temporaryIn(folder, QLatin1String("bench-memory")));
    temporary.setAutoRemove(!arguments.contains(QLatin1String("--keep")));
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    const QList<CardKey> keys = bothWays(wordPairs());
    const QList<CardKey> other = bothWays(wordPairs(QStringLiteral("x")));
    YearOfAnswers year;
    year.mistakeKinds = {"noun capital", "wrong article", "umlaut", "one letter off",
                         "letters swapped", ""};
    if (!writeYear(path, keys, year))
        return 1;

    MemoryStore store = storeAt(path, Noon);
    report("open (with the check of every page)", timed(1, [&](int) { store.open(); }));
    std::printf("reviews in the file: %s\n", [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "count");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT count(*) FROM reviews"));
        query.next();
        return query.value(0).toString().toLatin1();
    }().constData());
    QSqlDatabase::removeDatabase("count");

    report("record one answer", timed(rounds * 10, [&](int i) {
               const CardKey &key = keys[i * 97 % keys.size()];
               CardRecord after{key, {}, Today, Today.addDays(4)};
               after.state = {4.2, 5.1, 10 + i, 1};
               ReviewRecord review{key, Noon.addSecs(i), Fsrs::Rating::Good, 4, 2.5, {}, 0};
               store.recordReview(review, after);
           }));
    report("due count, a list new to the store", timed(rounds, [&](int i) {
               store.dueCount(i % 2 ? other : keys, Today);
           }));
    store.dueCount(keys, Today);
    report("due count, the same list again", timed(rounds, [&](int) {
               store.dueCount(keys, Today);
           }));
    std::printf("due today: %d\n", store.dueCount(keys, Today));
    report("Progress figures, a list new to the store", timed(rounds, [&](int i) {
               store.progress(QStringLiteral("/lists/big.lst"), i % 2 ? other : keys, Today);
           }));
    report("Progress figures, the same list again", timed(rounds, [&](int) {
               store.progress(QStringLiteral("/lists/big.lst"), keys, Today);
           }));
    const Progress progress = store.progress(QStringLiteral("/lists/big.lst"), keys, Today);
    std::printf("progress: %d new, %d learning, %d known, %lld kinds, hardest %s (%d wrong)\n",
                progress.newCards, progress.learningCards, progress.knownCards,
                qlonglong(progress.mistakes.size()),
                progress.hardest.isEmpty() ? "-" : qPrintable(progress.hardest[0].german),
                progress.hardest.isEmpty() ? 0 : progress.hardest[0].wrong);
    return 0;
}
