#pragma once

#include <QString>
#include <QtGlobal>

// The about box's memory display, from the total and available physical memory in bytes.
struct MemoryDisplay
{
    QString total;      // "512mb", "16384kb"
    QString available;  // "100mb", "30000kb"
    bool availableLow = false; // less than a quarter free: shown in red
};

namespace modMemoryDisplay {
MemoryDisplay memoryDisplay(qint64 totalBytes, qint64 availableBytes);
} // namespace modMemoryDisplay
