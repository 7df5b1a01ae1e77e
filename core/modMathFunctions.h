#pragma once

#include <QString>

namespace modMathFunctions {
// Whole part of x * 10^places + 0.5, divided by 10^places (halves go upward).
double roundTo(double x, int places);

// a - b * floor(a / b); takes the sign of b. b must not be 0.
int intMod(int a, int b);

// Square root by Newton's method from a numeric text: "ERROR: Invalid numeric argument" for a
// text that is no number, "0" for zero, "<root> i" for a negative value.
QString squareRootText(const QString &value);
QString squareRootText(double value);

// Percentage shown beside the counts while a test runs: floor((score / total) * 100) in double
// precision, total 0 taken as 1.
int statsPercent(int score, int total);

// Percentage of the results window: floor(score * 100 / total) in integers; 0 when total is 0.
int resultsPercent(int score, int total);

// Highest final score a test of testLimit words can reach: (testLimit / 3 + 3 * testLimit) * 10.
int maximumScore(int testLimit);

// Final score of a test: n answers, c correct, longest run L, t seconds, over a test of
// testLimit pairs. Each pair earns its marks once: where practice gave more answers than there
// are pairs, the terms count the pairs and the pace is the time per pair.
int computeFinalScore(int n, int c, int longestStreak, int elapsedSeconds, int testLimit);
} // namespace modMathFunctions
