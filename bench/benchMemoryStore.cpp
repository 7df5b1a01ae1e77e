// The learning memory at the size of the largest list: 32767 pairs asked both ways (65534 cards)
// with a year of answers behind them. Times, over N rounds each, the median and the minimum of:
// recording one answer, the due count of the list (a list not asked about before, and the same
// list again, as after every answer), the Progress figures of the list, and opening the store.
//
//   bench_memory_store [--rounds N] [--folder DIR] [--keep]
//       (default 21 rounds, in a temporary folder removed afterwards unless --keep)
#include "store/MemoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace LearningMemory;

namespace {

const QDate Today(2027, 1, 3);
const QDateTime Noon(Today, QTime(12, 0));
constexpr int Pairs = 32767;

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s rounds %3zu  median %9.3f ms  min %9.3f ms\n", what, ms.size(),
                ms[ms.size() / 2], ms.front());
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

QList<CardKey> listKeys(const QString &tag)
{
    QList<CardKey> keys;
    keys.reserve(2 * Pairs);
    for (int i = 0; i < Pairs; ++i) {
        const QString german = QStringLiteral("das Wort%1 %2").arg(tag).arg(i);
        const QString english = QStringLiteral("the word%1 %2").arg(tag).arg(i);
        keys.append({german, english, Direction::EnglishToGerman});
        keys.append({german, english, Direction::GermanToEnglish});
    }
    return keys;
}

// A year of answers, written straight into the tables: every card answered on a widening
// schedule, about one answer in seven wrong, the state of its last answer kept.
bool fillYear(const QString &path, const QList<CardKey> &keys)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN"));
            QSqlQuery card(db);
            card.prepare(QStringLiteral("INSERT INTO cards (german, english, direction, stability, "
                                        "difficulty, reps, lapses, first_review, last_review, due) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            QSqlQuery answer(db);
            answer.prepare(QStringLiteral("INSERT INTO reviews (card, time, rating, elapsed_days, "
                                          "seconds, mistake) VALUES (?, ?, ?, ?, ?, ?)"));
            const QStringList kinds = {"noun capital", "wrong article", "umlaut", "one letter off",
                                       "letters swapped", ""};
            const int days[] = {0, 1, 3, 7, 15, 30, 60, 120, 240};
            QRandomGenerator random(7);
            const QDate start = Today.addDays(-365);
            done = true;
            for (const CardKey &key : keys) {
                const int offset = int(random.bounded(100));
                int reps = 0;
                int lapses = 0;
                QDate last;
                std::vector<std::pair<QDate, int>> answers;
                for (const int day : days) {
                    const QDate on = start.addDays(offset + day);
                    if (on > Today)
                        break;
                    const int rating = random.bounded(7) == 0 ? 1 + int(random.bounded(2)) : 3;
                    answers.emplace_back(on, rating);
                    ++reps;
                    lapses += rating == 1 && reps > 1;
                    last = on;
                }
                card.addBindValue(key.german);
                card.addBindValue(key.english);
                card.addBindValue(key.direction == Direction::GermanToEnglish ? "de-en" : "en-de");
                card.addBindValue(5.0 + random.bounded(60.0));
                card.addBindValue(1.0 + random.bounded(9.0));
                card.addBindValue(reps);
                card.addBindValue(lapses);
                card.addBindValue(answers.front().first.toString(Qt::ISODate));
                card.addBindValue(last.toString(Qt::ISODate));
                card.addBindValue(Today.addDays(int(random.bounded(60)) - 5).toString(Qt::ISODate));
                if (!card.exec()) {
                    done = false;
                    break;
                }
                const qint64 id = card.lastInsertId().toLongLong();
                int previous = 0;
                for (const auto &[on, rating] : answers) {
                    answer.addBindValue(id);
                    answer.addBindValue(QDateTime(on, QTime(12, 0)).toMSecsSinceEpoch());
                    answer.addBindValue(rating);
                    answer.addBindValue(previous);
                    answer.addBindValue(3.5);
                    answer.addBindValue(rating < 3 ? kinds[int(random.bounded(kinds.size()))]
                                                   : QString(QLatin1String("")));
                    previous = int(start.daysTo(on));
                    done = done && answer.exec();
                }
            }
            done = done && query.exec(QStringLiteral("COMMIT"));
            if (!done)
                std::fprintf(stderr, "fill: %s\n", qPrintable(card.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
    return done;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 21;
    QString folder;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--folder"))
            folder = arguments[i + 1];
    }
    QTemporaryDir temporary(folder.isEmpty() ? QDir::tempPath() + "/bench-memory-XXXXXX"
                                             : folder + "/bench-memory-XXXXXX");
    temporary.setAutoRemove(!arguments.contains(QLatin1String("--keep")));
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    const QList<CardKey> keys = listKeys(QString());
    const QList<CardKey> other = listKeys(QStringLiteral("x"));
    {
        MemoryStore store(path);
        if (!store.open())
            return 1;
    }
    QElapsedTimer fill;
    fill.start();
    if (!fillYear(path, keys))
        return 1;
    std::printf("a year of answers for %lld cards written in %.1f s\n", qlonglong(keys.size()),
                double(fill.elapsed()) / 1000);

    MemoryStore store(path, [] { return Noon; },
                      [](const QString &text) { std::fprintf(stderr, "said: %s\n", qPrintable(text)); });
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
