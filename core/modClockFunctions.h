#pragma once

#include <QString>

QString twoDigits(int n);

// mm:ss, minutes not limited to two digits (6000 s gives 100:00).
QString formatElapsed(int seconds);
