#include "core/modMemoryDisplay.h"

#include "core/modMathFunctions.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// Shortest decimal text in the user's number format, without group separators: 255.48, 512.
QString shortest(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString inMegabytes(qint64 bytes)
{
    // The unit as the language writes it.
    return QCoreApplication::translate("modMemoryDisplay", "%1mb")
        .arg(shortest(modMathFunctions::roundTo(double(bytes) / 1048576.0, 2)));
}

// Whole kilobytes: memory comes in pages, and a fraction of a kilobyte tells the learner nothing.
QString inKilobytes(qint64 kilobytes)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("modMemoryDisplay", "%1kb").arg(locale.toString(kilobytes));
}
}

MemoryDisplay modMemoryDisplay::memoryDisplay(qint64 totalBytes, qint64 availableBytes)
{
    const qint64 totalKb = totalBytes / 1024;
    const qint64 availableKb = availableBytes / 1024;

    MemoryDisplay display;
    if (totalKb > 18000) {
        display.total = inMegabytes(totalBytes);
        display.available = availableKb > 40000 ? inMegabytes(availableBytes) : inKilobytes(availableKb);
    } else {
        display.total = inKilobytes(totalKb);
        display.available = inKilobytes(availableKb);
    }
    // A quarter of the total may end in a fraction, which still counts against the free memory.
    const qint64 quarter = totalBytes / 4;
    display.availableLow = quarter > availableBytes || (quarter == availableBytes && totalBytes % 4 > 0);
    return display;
}
