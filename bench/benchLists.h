#pragma once

#include "core/modFileFunctions.h"

// A list of `count` distinct pairs, a third of them nouns with umlauts here and there, like a
// real German list.
WordList makeBenchList(int count);
// Writes it to a temporary file that lives until the process ends; returns its path.
QString benchListFile(int count);
