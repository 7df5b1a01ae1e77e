#pragma once

#include "core/TestState.h"

// The main window's test options right after the program's first start (practice mode, random
// order, English asked, grammar checked, no number of words chosen), with a list of totNum pairs.
inline TestState firstStart(int totNum)
{
    TestState state;
    state.ModeIsPractice = true;
    state.doRandom = true;
    state.askEnglish = true;
    state.checkGrammar = true;
    state.selectedNumWords = 0;
    state.optAll = false;
    state.totNum = totNum;
    return state;
}
