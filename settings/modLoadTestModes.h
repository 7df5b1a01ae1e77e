#pragma once

#include "core/TestState.h"

#include <QString>

// Reads "ModeIsPractice", "doRandom", "askEnglish", "checkGrammar" into the state.
void loadTestModes(TestState &state);
void saveTestModes(bool modeIsPractice, bool doRandom, bool askEnglish, bool checkGrammar);
QString boolToText(bool value);
