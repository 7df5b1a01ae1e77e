#pragma once

#include <QStringList>

// The main window's test state. The main window owns the one instance; the dialogs that read or
// write it get a reference. gerList/ger/wrongGer always hold what the learner must type and
// engList/eng/wrongEng what is shown, whichever side is asked.
struct TestState
{
    int total = 0;
    int score = 0;
    QString ger;
    QString eng;
    int recnum = 1;
    int totNum = 0;
    QStringList gerList;
    QStringList engList;
    bool askEnglish = false;
    bool checkGrammar = false;
    QStringList wrongGer;
    QStringList wrongEng;
    // Index-aligned with wrongGer: the answer typed the last time that pair went wrong.
    QStringList wrongTyped;
    int TestLimit = 0;
    bool ModeIsPractice = false;
    bool doRandom = false;
    int selectedNumWords = 0;
    bool optAll = false;
    int scoFinalScore = 0;

    // Counters of the running test.
    int streak = 0;
    int longestStreak = 0;
    int elapsedSeconds = 0;
};
