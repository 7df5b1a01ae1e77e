#pragma once

#include "core/LearningMemory.h"

#include <QStringList>

#include <vector>

// The tables of the learning memory and the way from each version of them to the next. The
// version lives in PRAGMA user_version: 0 is an empty file, step i takes version i to i + 1.
// Steps are only ever added at the end, so an old file walks every step it has not seen.
namespace MemorySchema {

const std::vector<QStringList> &steps();
inline int currentVersion() { return int(steps().size()); }

// The texts the tables hold, readable by a learner who queries the file.
QString directionText(LearningMemory::Direction direction); // "de-en" or "en-de"
LearningMemory::Direction directionFromText(const QString &text);
QString sideText(LearningMemory::Direction direction); // the language shown: "german" or "english"
LearningMemory::Direction directionFromSide(const QString &text);
QString modeText(LearningMemory::TestMode mode); // "practice" or "test"
LearningMemory::TestMode modeFromText(const QString &text);

} // namespace MemorySchema
