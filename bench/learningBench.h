#pragma once

// What the learning memory's benchmarks share: the day they stand on, the largest list's cards,
// a year of answers written straight into a store, and the timing and report of their figures.
#include "core/LearningMemory.h"
#include "core/modFileFunctions.h"
#include "store/MemoryStore.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace LearningBench {

inline const QDate Today(2027, 1, 3);
inline const QDateTime Noon(Today, QTime(12, 0));
// The most pairs a list can hold.
constexpr int LargestListPairs = 32767;

// The largest list as "das Wort<tag> i" and "the word<tag> i": another tag, another list.
WordList wordPairs(const QString &tag = {});
// Each pair asked both ways, English to German first.
QList<LearningMemory::CardKey> bothWays(const WordList &pairs);

// A year of answers: every card answered on a widening schedule, about one answer in seven wrong
// with a kind of mistake drawn from `mistakeKinds`, the state of its last answer kept.
struct YearOfAnswers
{
    double leastStability = 5.0;   // stabilities are drawn from here to 60 days above it
    QStringList mistakeKinds;      // an empty kind is a mistake of no known kind
    bool everyTenthCardNew = false; // the tenth card of every ten is never asked
    QString testsOf;               // the list given a finished test on most days; none if empty
};

// Makes the store's tables at `path` and writes the year into them, saying how long it took.
bool writeYear(const QString &path, const QList<LearningMemory::CardKey> &keys,
               const YearOfAnswers &year);

// A store at `path` whose clock stands at `now` and whose faults are said on stderr.
MemoryStore storeAt(const QString &path, const QDateTime &now);

// The value after `name` on the command line (the last one given), or `otherwise`.
QString argument(const QStringList &arguments, QLatin1String name,
                 const QString &otherwise = {});
// --rounds N, at least 1 (default 21).
int rounds(const QStringList &arguments);
// The template of a temporary folder `name`-XXXXXX in `folder`, or in the system's when empty.
QString temporaryIn(const QString &folder, QLatin1String name);

// Runs `step(0)` to `step(rounds - 1)` and gives the milliseconds of each.
std::vector<double> timed(int rounds, const std::function<void(int)> &step);
// Prints the number of rounds and their median, minimum and maximum.
void report(const char *what, std::vector<double> ms);

} // namespace LearningBench
