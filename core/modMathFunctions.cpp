#include "core/modMathFunctions.h"

#include "core/modStringFunctions.h"

#include <cmath>
#include <algorithm>

double modMathFunctions::roundTo(double x, int places)
{
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale + 0.5) / scale;
}

int modMathFunctions::intMod(int a, int b)
{
    if (b == 0 || b == -1) // no remainder to speak of; -1 also avoids INT_MIN / -1
        return 0;
    int quotient = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --quotient; // C++ truncates towards zero; the whole part here is rounded down
    return a - b * quotient;
}

QString modMathFunctions::squareRootText(const QString &value)
{
    const QString text = modStringFunctions::trimSpaces(value);
    bool numeric = false;
    double x = text.toDouble(&numeric);
    if (!numeric || !std::isfinite(x))
        return QStringLiteral("ERROR: Invalid numeric argument");

    QString suffix;
    if (x < 0) {
        x = -x;
        suffix = QStringLiteral(" i");
    }
    if (x == 0)
        return QStringLiteral("0");

    // Newton's method from the library's root: it settles at once or within a few rounds, and the
    // counter stops a pair of values that would take turns forever.
    double r = std::sqrt(x);
    double next = r;
    for (int counter = 50;; --counter) {
        next = (r + x / r) / 2;
        if (next == r || counter <= 0)
            break;
        r = next;
    }
    // 17 significant digits give back the very double, so the whole part read from the text is
    // the whole part of the root.
    return modStringFunctions::trimSpaces(QString::number(next, 'g', 17) + suffix);
}

QString modMathFunctions::squareRootText(double value)
{
    return modMathFunctions::squareRootText(QString::number(value, 'g', 17));
}

int modMathFunctions::statsPercent(int score, int total)
{
    const double divisor = total == 0 ? 1.0 : double(total);
    return int(std::floor((double(score) / divisor) * 100.0));
}

int modMathFunctions::resultsPercent(int score, int total)
{
    if (total == 0)
        return 0;
    // 64-bit, since score * 100 leaves 16 bits from 328 correct answers on.
    const qint64 numerator = qint64(score) * 100;
    qint64 quotient = numerator / total;
    if (numerator % total != 0 && ((numerator < 0) != (total < 0)))
        --quotient;
    return int(quotient);
}

int modMathFunctions::maximumScore(int testLimit)
{
    return (testLimit / 3 + 3 * testLimit) * 10;
}

namespace {
// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int roundHalfToEven(double x)
{
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5)
        return int(down) + 1;
    if (fraction < 0.5)
        return int(down);
    return std::fmod(down, 2.0) == 0 ? int(down) : int(down) + 1;
}
} // namespace

int modMathFunctions::computeFinalScore(int n, int c, int longestStreak, int elapsedSeconds,
                                        int testLimit)
{
    // No answer at all (a target of 0): nothing to score, and every term would divide by 0.
    if (n <= 0)
        return 0;

    // Practice mode asks a missed pair again, so a run with mistakes gives more answers than the
    // test has pairs. Each pair earns its marks once: the terms count the pairs, and the pace is
    // the time per pair. Shared over every answer, the time would shrink with each quick wrong
    // answer and the speed marks would grow, so mistakes would raise a slow run's score. A run
    // of one answer a pair (test mode, or practice without a mistake) counts its answers.
    const int speedAnswers = std::clamp(testLimit, 0, n);
    const int counted = speedAnswers > 0 ? speedAnswers : n;

    const int scoCorrect = int(std::floor(counted * (double(c) / counted)));
    const int scoStreak = int(std::floor(counted * (double(longestStreak) / counted)));
    const int scoBonus = longestStreak == n ? n / 3 : 0;

    const double secondsPerWord = double(std::max(elapsedSeconds, 0)) / counted;
    bool numeric = false;
    const double root = modMathFunctions::squareRootText(secondsPerWord).toDouble(&numeric);
    const int divisor = numeric ? int(std::floor(root)) : 0;
    // Under one second per word the divisor is 0: that is as fast as it gets, full marks.
    const int scoSpeed = divisor <= 0 ? speedAnswers
                                      : roundHalfToEven(double(speedAnswers) / divisor);

    return (scoCorrect + scoStreak + scoBonus + scoSpeed) * 10;
}
