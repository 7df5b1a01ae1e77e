#pragma once
// Spaced repetition: FSRS-6 with its published default parameters, desired retention 0.9, no
// fuzz, no same-day steps, intervals of at most 36500 days.
namespace Fsrs {
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct CardState
{
    double stability = 0.0;  // days until the chance of recall falls to the desired retention
    double difficulty = 0.0; // 1 (easy) to 10 (hard)
    int reps = 0;            // reviews so far
    int lapses = 0;          // reviews answered Again after the card was learned
    bool isNew() const { return reps == 0; }
    friend bool operator==(const CardState &, const CardState &) = default;
};

struct Scheduled
{
    CardState state;
    int intervalDays = 0; // the card is due this many days after the day of the review
};

// The card after a review rated `rating`, `elapsedDays` whole days after its last review (ignored
// for a new card).
Scheduled review(const CardState &before, Rating rating, int elapsedDays);

// The chance of recall `elapsedDays` after the last review.
double retrievability(const CardState &state, double elapsedDays);
} // namespace Fsrs
