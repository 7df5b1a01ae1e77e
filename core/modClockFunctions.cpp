#include "core/modClockFunctions.h"

#include "core/modMathFunctions.h"

QString twoDigits(int n)
{
    return n >= 10 ? QString::number(n) : QLatin1Char('0') + QString::number(n);
}

QString formatElapsed(int seconds)
{
    const int secs = intMod(seconds, 60);
    const int minutes = (seconds - secs) / 60;
    return twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
}
