#pragma once

#include "core/TestState.h"

#include <QString>

namespace modLoadTestModes {
// Reads "ModeIsPractice", "doRandom", "askEnglish", "checkGrammar" into the state.
void loadTestModes(TestState &state);
// Stores the same four options of the state.
void saveTestModes(const TestState &state);
QString boolToText(bool value);
} // namespace modLoadTestModes
