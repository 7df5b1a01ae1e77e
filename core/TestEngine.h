#pragma once

#include "core/TestState.h"
#include "core/modFileFunctions.h"

#include <functional>

// A source of uniform fractions r with 0 <= r < 1. The default re-seeds from a high-resolution
// clock before every draw.
using UniformSource = std::function<double()>;
UniformSource clockSeededUniformSource();

struct StatsView
{
    int correct = 0;
    int wrong = 0;
    int percent = 0;
    int streak = 0;
    int longestStreak = 0;
};

// The window-free flow of a test over a TestState. The main window drives it:
//   start(pairs) -> while (!isFinished()) { pickNext(); ...answer...; } -> finish() -> endTest()
class TestEngine
{
public:
    explicit TestEngine(TestState &state, UniformSource random = clockSeededUniformSource());

    // Fills the pools from the pairs by the side asked, sets TestLimit (every pair in practice
    // mode and with "All" chosen, else the number of words chosen, limited to the pairs read)
    // and resets the clock counters.
    void start(const WordList &pairs);

    int progress() const;       // score in practice mode, total in test mode
    int remaining() const;      // TestLimit - progress
    bool isFinished() const;    // progress reached TestLimit, or nothing left to ask

    void getwords();            // picks the next pair into ger/eng
    void chooseWordRandom();
    void retireCurrent();
    void requeueCurrent();

    // Steps of an answer, in the order the main window runs them around its feedback windows.
    void beginCorrect();                    // score + 1
    void finishCorrect();                   // streak + 1, retire the pair
    bool beginWrong(const QString &typed);  // streak 0, record the pair and what was typed;
                                            // true: show "Oops!"
    void finishWrong();                     // requeue (practice) or retire (test)
    StatsView countAnswer();                // total + 1, then updateStats

    StatsView updateStats();
    void tick();                            // one clock second
    void resetClock();
    int computeFinalScore();                // into scoFinalScore
    // A finished test has a score worth ranking only when at least one answer was right: a test
    // that asked nothing, or had every answer wrong, enters no high score.
    bool earnedAScore() const { return m_state.score > 0; }
    void endTest();                         // clears counters and the wrong-words record

    TestState &state() { return m_state; }

private:
    void keepTypedAnswer(const QString &typed);

    TestState &m_state;
    UniformSource m_random;
};
