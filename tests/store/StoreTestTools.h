/*
 * Builds keys, cards and reviews with fixed defaults and runs SQL on a store's file over a
 * separate connection. A test passes one key to both review() and after(), so that the two records
 * name the same card, hands them to the store and then checks the file with rows() or scalar().
 */
#pragma once

#include "core/LearningMemory.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

// What the store tests share: records made in one line, and a look at the file through a
// connection of the test's own, as a learner with sqlite3 would see it.
namespace StoreTestTools {

using namespace LearningMemory;

inline CardKey key(const QString &german, const QString &english,
                   Direction direction = Direction::EnglishToGerman)
{
    return CardKey{german, english, direction};
}

inline CardRecord after(const CardKey &key, int reps, const QDate &lastReview, const QDate &due,
                        double stability = 3.0, int lapses = 0)
{
    CardRecord card;
    card.key = key;
    card.state.stability = stability;
    card.state.difficulty = 5.0;
    card.state.reps = reps;
    card.state.lapses = lapses;
    card.lastReview = lastReview;
    card.due = due;
    return card;
}

inline ReviewRecord review(const CardKey &key, const QDateTime &time,
                           Fsrs::Rating rating = Fsrs::Rating::Good,
                           const QString &mistake = {}, qint64 testId = 0)
{
    ReviewRecord record;
    record.key = key;
    record.time = time;
    record.rating = rating;
    record.seconds = 2.5;
    record.mistakeKind = mistake;
    record.testId = testId;
    return record;
}

// The rows of a query on the file, each row's columns joined by "|"; "error: …" when it fails.
inline QStringList rows(const QString &path, const QString &sql)
{
    // Qt keeps connections by name, and adding a name twice replaces the first, so each call takes
    // a fresh number.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("store-test-look-%1").arg(++serial);
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only, so a look cannot create a missing file; the timeout waits up to five seconds
        // for a lock the store holds.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            result << QStringLiteral("error: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                result << QStringLiteral("error: ") + query.lastError().text();
            } else {
                while (query.next()) {
                    QStringList columns;
                    // A NULL column becomes empty text: 1, NULL, 2 gives "1||2".
                    for (int i = 0; i < query.record().count(); ++i)
                        columns << query.value(i).toString();
                    result << columns.join(QLatin1Char('|'));
                }
            }
        }
        db.close();
    }
    // Runs after the inner block because Qt wants the database and query objects gone before their
    // connection is removed.
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The first row only; no rows give a null string, and a failed query gives its "error: …" text.
inline QString scalar(const QString &path, const QString &sql)
{
    const QStringList all = rows(path, sql);
    return all.isEmpty() ? QString() : all.first();
}

} // namespace StoreTestTools
