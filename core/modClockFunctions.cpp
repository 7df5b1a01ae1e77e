/*
 * Formats a number of seconds as zero-padded minutes and seconds.
 */
#include "core/modClockFunctions.h"

#include "core/modMathFunctions.h"

QString modClockFunctions::twoDigits(int n)
{
    return n >= 10 ? QString::number(n) : QLatin1Char('0') + QString::number(n);
}

QString modClockFunctions::formatElapsed(int seconds)
{
    const int secs = modMathFunctions::intMod(seconds, 60);
    // Taking off the remainder makes the division exact: 125 gives 120 / 60 = 2, shown as 02:05.
    const int minutes = (seconds - secs) / 60;
    return modClockFunctions::twoDigits(minutes) + QLatin1Char(':')
           + modClockFunctions::twoDigits(secs);
}
