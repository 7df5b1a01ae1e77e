#include "core/HighScoreTable.h"
