#pragma once

#include "core/LearningMemory.h"
#include "core/TestState.h"
#include "core/judgeGuess.h"
#include "core/modFileFunctions.h"

#include <QDateTime>

#include <functional>
#include <optional>

// A source of uniform fractions r with 0 <= r < 1. The default re-seeds from a high-resolution
// clock before every draw.
using UniformSource = std::function<double()>;
UniformSource clockSeededUniformSource();

// The time of day, for how long an answer took and for the day it was given on. The default is
// the system clock, in local time: the learner's days are the days of the calendar on the wall.
using TestClock = std::function<QDateTime()>;
TestClock systemTestClock();

// One answer, as the engine judged it.
struct AnswerOutcome
{
    WordPair pair;       // the pair asked, German and English as the list holds them
    LearningMemory::Direction direction = LearningMemory::Direction::EnglishToGerman;
    Judgement verdict = Judgement::Wrong;
    QString typed;       // exactly what was in the answer box
    qint64 milliseconds = 0; // from the question shown to the answer
    QDateTime time;      // when the answer was given
    bool oops = false;   // an empty box that earned "You're not even going to try?!"

    bool right() const { return verdict == Judgement::Correct; }
    // The entries shown and expected, as the pools hold them.
    QString prompt() const;
    QString expected() const;
};

struct StatsView
{
    int correct = 0;
    int wrong = 0;
    int percent = 0;
    int streak = 0;
    int longestStreak = 0;
};

// The window-free flow of a test over a TestState. The main window drives it:
//   start(pairs) -> while (!isFinished()) { getwords(); answer(typed); ...feedback...;
//   finishAnswer(); } -> computeFinalScore() -> endTest()
class TestEngine
{
public:
    explicit TestEngine(TestState &state, UniformSource random = clockSeededUniformSource(),
                        TestClock clock = systemTestClock());

    // What a test asks: the target of the mode and the words chosen, or every pair handed over
    // (a test of the words due, which are chosen already).
    enum class Target { AsConfigured, EveryPair };

    // Fills the pools from the pairs by the side asked, sets TestLimit (every pair in practice
    // mode, with "All" chosen or with Target::EveryPair, else the number of words chosen,
    // limited to the pairs read) and resets the clock counters.
    void start(const WordList &pairs, Target target = Target::AsConfigured);

    int progress() const;       // score in practice mode, total in test mode
    int remaining() const;      // TestLimit - progress
    bool isFinished() const;    // progress reached TestLimit, or nothing left to ask

    void getwords();            // picks the next pair into ger/eng; the question's time starts

    // An answer to the current question: judged, and the steps taken that come before its
    // feedback (a right answer counts at once; a wrong one breaks the run, is recorded among the
    // wrong words and may earn "Oops!"). The window shows the feedback, then calls finishAnswer:
    // the pool rule of the mode, then the answer counted and the statistics.
    AnswerOutcome answer(const QString &typed);
    StatsView finishAnswer();
    void chooseWordRandom();
    void retireCurrent();
    void requeueCurrent();

    // The steps of an answer that answer() and finishAnswer() take, in their order.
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
    TestClock m_clock;
    QDateTime m_askedAt;
    // The side asked, as it was when the test started.
    bool m_askEnglish = false;
    std::optional<Judgement> m_pending; // the answer between answer() and finishAnswer()
};
