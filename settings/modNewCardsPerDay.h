#pragma once

#include "core/SafeFile.h"

// How many words the learner has never answered a due-words test may add in one day, kept as the
// value "NewCardsPerDay" beside the test options.
namespace modNewCardsPerDay {
constexpr int Minimum = 0;
constexpr int Maximum = 9999;
// The stored number; the default when it is missing, not a whole number or out of range.
int newCardsPerDay();
SafeFile::Result saveNewCardsPerDay(int count);
} // namespace modNewCardsPerDay
