#include "core/judgeGuess.h"
