#pragma once

#include <QString>

namespace modColours {
// Bits per pixel of the primary display; -1 when there is no display to ask.
int colourDepth();

// Resource path of the background photo for a display of the given depth: the 24-bit rendering
// above 15 bits per pixel, the 256-colour one otherwise (also for -1 and -2).
QString photoForDepth(int depth);
} // namespace modColours
