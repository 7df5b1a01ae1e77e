#include "Fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Fsrs {
namespace {

// The 21 published FSRS-6 default parameters, w[0] to w[20].
constexpr std::array<double, 21> W{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// The forgetting curve R(t) = (1 + Factor * t / S) ^ Decay, with Factor chosen so that R is 0.9
// when t equals S: Factor = 0.9 ^ (1 / Decay) - 1.
constexpr double Decay = -W[20];
constexpr double Factor = 0.9803464944134797;

constexpr double MinStability = 0.001;
constexpr double MaxStability = 36500.0;
constexpr int MaxInterval = 36500;

double forgettingCurve(double elapsedDays, double stability)
{
    return std::pow(1.0 + Factor * elapsedDays / stability, Decay);
}

double initialStability(int grade)
{
    return std::max(W[grade - 1], 0.1);
}

// Not clamped: Easy's value lies below 1 and is the target the difficulty drifts back to.
double initialDifficulty(int grade)
{
    return W[4] - std::exp((grade - 1) * W[5]) + 1.0;
}

// Each step is damped by the distance left to 10, so the difficulty nears the ceiling ever more
// slowly instead of hitting it, and every review pulls it a little towards that of a new card
// rated Easy, so a card once found hard can become easy again.
double nextDifficulty(double difficulty, int grade)
{
    const double step = -W[6] * (grade - 3);
    const double moved = difficulty + step * (10.0 - difficulty) / 9.0;
    return std::clamp(W[7] * initialDifficulty(4) + (1.0 - W[7]) * moved, 1.0, 10.0);
}

double stabilityAfterRecall(double difficulty, double stability, double recall, int grade)
{
    const double hardPenalty = grade == 2 ? W[15] : 1.0;
    const double easyBonus = grade == 4 ? W[16] : 1.0;
    const double growth = std::exp(W[8]) * (11.0 - difficulty) * std::pow(stability, -W[9])
                          * (std::exp((1.0 - recall) * W[10]) - 1.0) * hardPenalty * easyBonus;
    return std::clamp(stability * (1.0 + growth), MinStability, MaxStability);
}

// Forgetting never leaves a card more stable than it was.
double stabilityAfterLapse(double difficulty, double stability, double recall)
{
    const double relearned = W[11] * std::pow(difficulty, -W[12])
                             * (std::pow(stability + 1.0, W[13]) - 1.0)
                             * std::exp((1.0 - recall) * W[14]);
    return std::clamp(relearned, MinStability, stability);
}

// At the desired retention of 0.9 the interval is the stability itself, in whole days.
int intervalFor(double stability)
{
    return std::clamp(static_cast<int>(std::lround(stability)), 1, MaxInterval);
}

} // namespace

Scheduled review(const CardState &before, Rating rating, int elapsedDays)
{
    // A rating from outside the four (a damaged store) counts as the nearest one.
    const int grade = std::clamp(static_cast<int>(rating), 1, 4);
    // A card whose memory is missing or damaged starts over as if it were new, keeping its counts.
    const bool learned = !before.isNew() && std::isfinite(before.stability)
                         && std::isfinite(before.difficulty) && before.stability >= MinStability;
    const double stability = std::min(before.stability, MaxStability);
    const double difficulty = std::clamp(before.difficulty, 1.0, 10.0);
    // A review dated before the last one (a clock set back) counts as the same day.
    const double recall = learned ? forgettingCurve(std::max(elapsedDays, 0), stability) : 1.0;

    auto stabilityAfter = [&](int g) {
        if (!learned)
            return initialStability(g);
        return g == 1 ? stabilityAfterLapse(difficulty, stability, recall)
                      : stabilityAfterRecall(difficulty, stability, recall, g);
    };

    // A forgotten card comes back the next day, whatever its new stability. Each better rating
    // waits at least a day longer than the one below it, even where their stabilities round to
    // the same day; the maximum still holds over that spreading.
    int interval = 1;
    for (int g = 2; g <= grade; ++g)
        interval = std::max(intervalFor(stabilityAfter(g)), interval + 1);

    Scheduled next;
    next.state.stability = stabilityAfter(grade);
    next.state.difficulty = learned ? nextDifficulty(difficulty, grade)
                                    : std::clamp(initialDifficulty(grade), 1.0, 10.0);
    next.state.reps = before.reps + 1;
    next.state.lapses = before.lapses + (grade == 1 && !before.isNew() ? 1 : 0);
    next.intervalDays = std::min(interval, MaxInterval);
    return next;
}

double retrievability(const CardState &state, double elapsedDays)
{
    if (state.isNew() || !(state.stability >= MinStability))
        return 0.0;
    return forgettingCurve(elapsedDays > 0.0 ? elapsedDays : 0.0,
                           std::min(state.stability, MaxStability));
}

} // namespace Fsrs
