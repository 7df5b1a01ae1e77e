#pragma once

#include <QString>

namespace modClockFunctions {
QString twoDigits(int n);

// mm:ss, minutes not limited to two digits (6000 s gives 100:00).
QString formatElapsed(int seconds);
} // namespace modClockFunctions
