/*
 * Fills a learning store with invented answers through raw SQL and supplies the timing helpers
 * around it. The path for data is wordPairs, then bothWays, then writeYear, which lets MemoryStore
 * open the file first because the inserts need its tables to exist. fillYear then writes cards,
 * their reviews and the finished tests over a second connection, all or nothing. Its random
 * generator has a fixed seed, so the same keys and settings give the same rows on each run.
 * Figures go from timed to report, which needs at least one of them.
 */
#include "learningBench.h"

#include "core/LearningSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <utility>

using namespace LearningMemory;

namespace LearningBench {

namespace {

// Writes the year through a connection of its own, in one transaction.
bool fillYear(const QString &path, const QList<CardKey> &keys, const YearOfAnswers &year)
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
            QSqlQuery test(db);
            test.prepare(QStringLiteral("INSERT INTO tests (list_file, started, ended, mode, side, "
                                        "right, wrong, score, maximum) "
                                        "VALUES (?, ?, ?, 'test', 'german', ?, ?, ?, ?)"));
            QString fault;
            // Keeps the error text of the statement that failed; the loops stop running statements
            // once done is false, so no later one overwrites it.
            const auto run = [&fault](QSqlQuery &statement) {
                if (statement.exec())
                    return true;
                fault = statement.lastError().text();
                return false;
            };
            // Days after a card's first answer. The latest possible answer is 99 + 240 = 339 days
            // after the start, 26 days before Today, so a card that is asked gets all nine and
            // answers.front() below has an element.
            const int days[] = {0, 1, 3, 7, 15, 30, 60, 120, 240};
            // All draws share this one sequence, so adding, removing or reordering a draw changes
            // every value after it.
            QRandomGenerator random(7);
            const QDate start = Today.addDays(-365);
            done = true;
            for (int k = 0; done && k < keys.size(); ++k) {
                const CardKey &key = keys[k];
                // With keys in the order of bothWays, index 9 is the German to English card of the
                // fifth pair. A skipped card gets no row at all, and uses no draws.
                if (year.everyTenthCardNew && k % 10 == 9)
                    continue;
                const int offset = int(random.bounded(100));
                int reps = 0;
                int lapses = 0;
                QDate last;
                std::vector<std::pair<QDate, int>> answers;
                for (const int day : days) {
                    const QDate on = start.addDays(offset + day);
                    if (on > Today)
                        break;
                    // One draw in seven gives 1 or 2 with equal chance, the rest give 3; a rating
                    // below 3 counts as wrong further down.
                    const int rating = random.bounded(7) == 0 ? 1 + int(random.bounded(2)) : 3;
                    answers.emplace_back(on, rating);
                    ++reps;
                    // Only a 1 after the first answer is a lapse: ratings 1, 3, 1, 2 make one
                    // lapse, not two.
                    lapses += rating == 1 && reps > 1;
                    last = on;
                }
                card.addBindValue(key.german);
                card.addBindValue(key.english);
                card.addBindValue(key.direction == Direction::GermanToEnglish ? "de-en" : "en-de");
                // Stability and difficulty are drawn, not worked out from the answers above. A
                // least stability of 5 gives values from 5 to just under 65.
                card.addBindValue(year.leastStability + random.bounded(60.0));
                card.addBindValue(1.0 + random.bounded(9.0));
                card.addBindValue(reps);
                card.addBindValue(lapses);
                card.addBindValue(answers.front().first.toString(Qt::ISODate));
                card.addBindValue(last.toString(Qt::ISODate));
                // Due dates run from 5 days before Today to 54 after it, so about one card in ten
                // is due by Today.
                card.addBindValue(Today.addDays(int(random.bounded(60)) - 5).toString(Qt::ISODate));
                if (!run(card)) {
                    done = false;
                    break;
                }
                // Read before the next card is inserted, as it ties the reviews below to this
                // card.
                const qint64 id = card.lastInsertId().toLongLong();
                QDate previous;
                for (const auto &[on, rating] : answers) {
                    answer.addBindValue(id);
                    answer.addBindValue(QDateTime(on, QTime(12, 0)).toMSecsSinceEpoch());
                    answer.addBindValue(rating);
                    // The first answer has no previous date and stores 0; the later ones store the
                    // gaps 1, 2, 4, 8, 15, 30, 60 and 120.
                    answer.addBindValue(previous.isValid() ? int(previous.daysTo(on)) : 0);
                    answer.addBindValue(3.5);
                    const QStringList &kinds = year.mistakeKinds;
                    // A wrong answer picks from this list by index, so mistakeKinds must hold at
                    // least one entry.
                    answer.addBindValue(rating < 3 ? kinds[int(random.bounded(kinds.size()))]
                                                   : QString(QLatin1String("")));
                    previous = on;
                    done = done && run(answer);
                }
            }
            // Goes from the oldest day to yesterday and leaves out one day in seven: 313 tests in
            // all.
            for (int day = 365; done && !year.testsOf.isEmpty() && day > 0; --day) {
                if (day % 7 == 3)
                    continue;
                const QDateTime started(Today.addDays(-day), QTime(19, 0));
                const int right = 20 + int(random.bounded(80));
                const int wrong = int(random.bounded(30));
                test.addBindValue(year.testsOf);
                test.addBindValue(started.toMSecsSinceEpoch());
                test.addBindValue(started.addSecs(900).toMSecsSinceEpoch());
                test.addBindValue(right);
                test.addBindValue(wrong);
                test.addBindValue(right * 10);
                test.addBindValue((right + wrong) * 10);
                done = run(test);
            }
            // Without the commit, closing the connection rolls the transaction back, so a failed
            // run leaves none of its rows.
            if (done && !query.exec(QStringLiteral("COMMIT"))) {
                done = false;
                fault = query.lastError().text();
            }
            if (!done)
                std::fprintf(stderr, "fill: %s\n", qPrintable(fault));
        }
        db.close();
    }
    // Must stay outside the block above: Qt requires the database handle and its queries to be
    // gone before their connection is removed.
    QSqlDatabase::removeDatabase("fill");
    return done;
}

void sayOnStderr(const QString &text)
{
    std::fprintf(stderr, "said: %s\n", qPrintable(text));
}

} // namespace

WordList wordPairs(const QString &tag)
{
    WordList pairs;
    pairs.reserve(LargestListPairs);
    for (int i = 0; i < LargestListPairs; ++i)
        pairs.append({QStringLiteral("das Wort%1 %2").arg(tag).arg(i),
                      QStringLiteral("the word%1 %2").arg(tag).arg(i)});
    return pairs;
}

// Pair i lands at indexes 2i and 2i + 1, which fillYear's choice of unasked cards depends on.
QList<CardKey> bothWays(const WordList &pairs)
{
    QList<CardKey> keys;
    keys.reserve(2 * pairs.size());
    for (const WordPair &pair : pairs) {
        keys.append(cardKeyOf(pair, Direction::EnglishToGerman));
        keys.append(cardKeyOf(pair, Direction::GermanToEnglish));
    }
    return keys;
}

bool writeYear(const QString &path, const QList<CardKey> &keys, const YearOfAnswers &year)
{
    {
        MemoryStore store(path);
        if (!store.open())
            return false;
    }
    QElapsedTimer fill;
    fill.start();
    if (!fillYear(path, keys, year))
        return false;
    std::printf("a year of answers for %lld cards written in %.1f s\n", qlonglong(keys.size()),
                double(fill.elapsed()) / 1000);
    return true;
}

MemoryStore storeAt(const QString &path, const QDateTime &now)
{
    // The lambda copies the time, since the store may call it after the reference parameter has
    // ended.
    return MemoryStore(path, [now] { return now; }, sayOnStderr);
}

QString argument(const QStringList &arguments, QLatin1String name, const QString &otherwise)
{
    QString value = otherwise;
    // Stops one short of the end, so a name without a value after it is ignored and the earlier
    // value or the default stands.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == name)
            value = arguments[i + 1];
    }
    return value;
}

int rounds(const QStringList &arguments)
{
    const QString given = argument(arguments, QLatin1String("--rounds"), QStringLiteral("21"));
    // Text that is not a number converts to 0 and so gives 1 round, not the default.
    return std::max(1, given.toInt());
}

QString temporaryIn(const QString &folder, QLatin1String name)
{
    return (folder.isEmpty() ? QDir::tempPath() : folder) + u'/' + name + QLatin1String("-XXXXXX");
}

std::vector<double> timed(int rounds, const std::function<void(int)> &step)
{
    std::vector<double> ms;
    ms.reserve(size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    // For an even number of rounds this takes the upper of the two middle values, such as the
    // third of four, not their mean.
    std::printf("%-52s rounds %4zu  median %9.3f ms  min %9.3f ms  max %9.3f ms\n", what,
                ms.size(), ms[ms.size() / 2], ms.front(), ms.back());
}

} // namespace LearningBench
