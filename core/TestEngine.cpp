#include "core/TestEngine.h"

#include "core/modCollectionFunctions.h"
#include "core/modMathFunctions.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>

UniformSource clockSeededUniformSource()
{
    // Re-seeded from the clock before every draw. The draw counter keeps two draws within the
    // same clock tick apart.
    return [draws = quint64(0)]() mutable {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        const auto ticks = static_cast<quint64>(now);
        std::seed_seq seed{quint32(ticks), quint32(ticks >> 32), quint32(++draws)};
        std::mt19937_64 generator(seed);
        // 53 random bits: a fraction that is never 1.
        return double(generator() >> 11) * 0x1.0p-53;
    };
}

TestClock systemTestClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

QString AnswerOutcome::prompt() const
{
    return direction == LearningMemory::Direction::EnglishToGerman ? pair.english : pair.german;
}

QString AnswerOutcome::expected() const
{
    return direction == LearningMemory::Direction::EnglishToGerman ? pair.german : pair.english;
}

TestEngine::TestEngine(TestState &state, UniformSource random, TestClock clock)
    : m_state(state), m_random(std::move(random)), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = systemTestClock();
}

void TestEngine::start(const WordList &pairs, Target target)
{
    TestState &s = m_state;
    m_askEnglish = s.askEnglish;
    m_pending.reset();
    s.gerList.clear();
    s.engList.clear();
    s.gerList.reserve(pairs.size());
    s.engList.reserve(pairs.size());
    for (const WordPair &pair : pairs) {
        // gerList always holds what must be typed, engList what is shown.
        s.gerList.append(s.askEnglish ? pair.german : pair.english);
        s.engList.append(s.askEnglish ? pair.english : pair.german);
    }

    const int poolSize = int(s.gerList.size());
    // "All" means every pair of the list read now, not the size of the list that was open when
    // it was chosen. A number of words is kept, but never more pairs than there are: a shorter
    // list may have been opened since.
    if (s.ModeIsPractice || s.optAll || target == Target::EveryPair)
        s.TestLimit = poolSize;
    else
        s.TestLimit = std::clamp(s.selectedNumWords, 0, poolSize);

    s.total = 0;
    s.score = 0;
    s.streak = 0;
    s.longestStreak = 0;
    s.recnum = 1;
    s.wrongGer.clear();
    s.wrongEng.clear();
    s.wrongTyped.clear();
    resetClock();
}

int TestEngine::progress() const
{
    return m_state.ModeIsPractice ? m_state.score : m_state.total;
}

int TestEngine::remaining() const
{
    return std::max(m_state.TestLimit - progress(), 0);
}

bool TestEngine::isFinished() const
{
    return progress() >= m_state.TestLimit || m_state.gerList.isEmpty()
        || m_state.engList.isEmpty();
}

void TestEngine::getwords()
{
    if (m_state.gerList.isEmpty() || m_state.engList.isEmpty())
        return;
    m_askedAt = m_clock();
    if (m_state.doRandom) {
        chooseWordRandom();
        return;
    }
    m_state.recnum = 1;
    m_state.ger = m_state.gerList.first();
    m_state.eng = m_state.engList.first();
}

void TestEngine::chooseWordRandom()
{
    const int size = int(std::min(m_state.gerList.size(), m_state.engList.size()));
    if (size == 0)
        return;
    const double r = m_random();
    // A source outside 0 <= r < 1 must still land on a pair.
    const double position = std::isfinite(r) ? std::floor(r * size) : 0.0;
    m_state.recnum = int(std::clamp(position, 0.0, double(size - 1))) + 1;
    m_state.ger = m_state.gerList.at(m_state.recnum - 1);
    m_state.eng = m_state.engList.at(m_state.recnum - 1);
}

void TestEngine::retireCurrent()
{
    const qsizetype index = m_state.recnum - 1;
    if (index < 0 || index >= m_state.gerList.size() || index >= m_state.engList.size())
        return;
    m_state.gerList.removeAt(index);
    m_state.engList.removeAt(index);
}

void TestEngine::requeueCurrent()
{
    const qsizetype index = m_state.recnum - 1;
    if (index < 0 || index >= m_state.gerList.size() || index >= m_state.engList.size())
        return;
    m_state.gerList.append(m_state.gerList.at(index));
    m_state.engList.append(m_state.engList.at(index));
    m_state.gerList.removeAt(index);
    m_state.engList.removeAt(index);
}

AnswerOutcome TestEngine::answer(const QString &typed)
{
    AnswerOutcome outcome;
    outcome.direction = m_askEnglish ? LearningMemory::Direction::EnglishToGerman
                                     : LearningMemory::Direction::GermanToEnglish;
    outcome.pair = m_askEnglish ? WordPair{m_state.ger, m_state.eng}
                                : WordPair{m_state.eng, m_state.ger};
    outcome.typed = typed;
    outcome.time = m_clock();
    // A clock set back while the question stood gives no time at all rather than a negative one.
    if (m_askedAt.isValid() && outcome.time.isValid())
        outcome.milliseconds = std::max<qint64>(m_askedAt.msecsTo(outcome.time), 0);
    outcome.verdict = judgeGuess(typed, m_state.ger, m_state.checkGrammar);
    if (outcome.right())
        beginCorrect();
    else
        outcome.oops = beginWrong(typed);
    m_pending = outcome.verdict;
    return outcome;
}

StatsView TestEngine::finishAnswer()
{
    // Without an answer there is nothing to count.
    if (!m_pending)
        return updateStats();
    if (*m_pending == Judgement::Correct)
        finishCorrect();
    else
        finishWrong();
    m_pending.reset();
    return countAnswer();
}

void TestEngine::beginCorrect()
{
    ++m_state.score;
}

void TestEngine::finishCorrect()
{
    ++m_state.streak;
    retireCurrent();
}

void TestEngine::keepTypedAnswer(const QString &typed)
{
    // The review explains the latest attempt at each pair: the mistake still being made.
    QStringList &kept = m_state.wrongTyped;
    while (kept.size() < m_state.wrongGer.size())
        kept.append(QString());
    for (qsizetype i = m_state.wrongGer.size() - 1; i >= 0; --i) {
        if (m_state.wrongGer.at(i) == m_state.ger && m_state.wrongEng.at(i) == m_state.eng) {
            kept[i] = typed;
            return;
        }
    }
}

bool TestEngine::beginWrong(const QString &typed)
{
    m_state.streak = 0;
    // Only a truly empty box earns the remark; a few spaces at least show an attempt.
    const bool oops = typed.isEmpty() && int(std::floor(m_random() * 4)) == 1;
    modCollectionFunctions::recordWrongPair(m_state.wrongGer, m_state.wrongEng, m_state.ger,
                                            m_state.eng);
    keepTypedAnswer(typed);
    return oops;
}

void TestEngine::finishWrong()
{
    if (m_state.ModeIsPractice)
        requeueCurrent();
    else
        retireCurrent();
}

StatsView TestEngine::countAnswer()
{
    ++m_state.total;
    return updateStats();
}

StatsView TestEngine::updateStats()
{
    TestState &s = m_state;
    if (s.longestStreak < s.streak)
        s.longestStreak = s.streak;
    StatsView view;
    view.correct = s.score;
    view.wrong = s.total - s.score;
    view.percent = modMathFunctions::statsPercent(s.score, s.total);
    view.streak = s.streak;
    view.longestStreak = s.longestStreak;
    return view;
}

void TestEngine::tick()
{
    if (m_state.elapsedSeconds < INT_MAX)
        ++m_state.elapsedSeconds;
}

void TestEngine::resetClock()
{
    m_state.elapsedSeconds = 0;
}

int TestEngine::computeFinalScore()
{
    m_state.scoFinalScore =
        modMathFunctions::computeFinalScore(m_state.total, m_state.score, m_state.longestStreak,
                                            m_state.elapsedSeconds, m_state.TestLimit);
    return m_state.scoFinalScore;
}

void TestEngine::endTest()
{
    TestState &s = m_state;
    m_pending.reset();
    s.wrongGer.clear();
    s.wrongEng.clear();
    s.wrongTyped.clear();
    s.total = 0;
    s.score = 0;
    s.streak = 0;
    s.longestStreak = 0;
    s.recnum = 1;
    resetClock();
}
