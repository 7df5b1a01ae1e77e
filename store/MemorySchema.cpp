/*
 * Holds the SQL that builds the learning memory's tables and the words that stand for directions
 * and modes in their text columns. MemoryStore::setUp runs the steps from the file's version
 * onwards in one transaction and raises user_version after each, so a failing step leaves the file
 * at its old version. The words written here must be those the CHECK constraints allow, or the
 * insert fails.
 */
#include "MemorySchema.h"

namespace MemorySchema {

using LearningMemory::Direction;
using LearningMemory::TestMode;

// A step's index is the version it starts from: a file at 0 runs steps()[0] and is then marked 1.
// A file already past a step never runs it again, so a change inside that step would not reach it.
const std::vector<QStringList> &steps()
{
    // Each text is one statement, because setUp hands each to its own exec call. The CREATE
    // statements fail if their table or index exists, so a step must run only once per file.
    static const std::vector<QStringList> all = {
        // 0 → 1: cards, tests and reviews.
        {
            QStringLiteral(
                "CREATE TABLE cards ("
                " id INTEGER PRIMARY KEY,"
                " german TEXT NOT NULL,"
                " english TEXT NOT NULL,"
                " direction TEXT NOT NULL CHECK (direction IN ('de-en', 'en-de')),"
                " stability REAL NOT NULL,"
                " difficulty REAL NOT NULL,"
                " reps INTEGER NOT NULL,"
                " lapses INTEGER NOT NULL,"
                " first_review TEXT NOT NULL,"
                " last_review TEXT NOT NULL,"
                " due TEXT NOT NULL,"
                " UNIQUE (german, english, direction))"),
            QStringLiteral("CREATE INDEX cards_due ON cards (due)"),
            QStringLiteral("CREATE INDEX cards_first_review ON cards (first_review)"),
            QStringLiteral(
                "CREATE TABLE tests ("
                " id INTEGER PRIMARY KEY,"
                " list_file TEXT NOT NULL,"
                " started INTEGER NOT NULL,"
                " ended INTEGER,"
                " mode TEXT NOT NULL CHECK (mode IN ('practice', 'test')),"
                " side TEXT NOT NULL CHECK (side IN ('german', 'english')),"
                " right INTEGER NOT NULL,"
                " wrong INTEGER NOT NULL,"
                " score INTEGER NOT NULL,"
                " maximum INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX tests_list ON tests (list_file, started)"),
            QStringLiteral(
                "CREATE TABLE reviews ("
                " id INTEGER PRIMARY KEY,"
                " card INTEGER NOT NULL REFERENCES cards (id),"
                " time INTEGER NOT NULL,"
                " rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4),"
                " elapsed_days INTEGER NOT NULL,"
                " seconds REAL NOT NULL,"
                " mistake TEXT NOT NULL DEFAULT '',"
                " test INTEGER REFERENCES tests (id))"),
            QStringLiteral("CREATE INDEX reviews_card ON reviews (card)"),
            // The Progress window asks only for the wrong answers of a list's cards.
            QStringLiteral("CREATE INDEX reviews_wrong ON reviews (card, mistake) WHERE rating < 3"),
        },
    };
    return all;
}

// MemoryStore also joins a list's keys to cards on this text, so a different word would no longer
// find the cards already stored.
QString directionText(Direction direction)
{
    return direction == Direction::GermanToEnglish ? QStringLiteral("de-en") : QStringLiteral("en-de");
}

// The match is exact: any other text, even "DE-EN" or an empty one, reads as EnglishToGerman.
Direction directionFromText(const QString &text)
{
    return text == QLatin1String("de-en") ? Direction::GermanToEnglish : Direction::EnglishToGerman;
}

QString sideText(Direction direction)
{
    return direction == Direction::GermanToEnglish ? QStringLiteral("german") : QStringLiteral("english");
}

// The side is the language shown, so "german" means GermanToEnglish; any other text gives
// EnglishToGerman.
Direction directionFromSide(const QString &text)
{
    return text == QLatin1String("german") ? Direction::GermanToEnglish : Direction::EnglishToGerman;
}

QString modeText(TestMode mode)
{
    return mode == TestMode::Practice ? QStringLiteral("practice") : QStringLiteral("test");
}

// Any text but "practice" reads as Test.
TestMode modeFromText(const QString &text)
{
    return text == QLatin1String("practice") ? TestMode::Practice : TestMode::Test;
}

} // namespace MemorySchema
