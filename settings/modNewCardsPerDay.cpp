/*
 * Keeps one whole number in the settings store, within Minimum and Maximum in both directions:
 * reading replaces a bad value by the default, saving clamps it.
 */
#include "settings/modNewCardsPerDay.h"

#include "core/LearningMemory.h"
#include "settings/modRegistry.h"

#include <algorithm>

namespace {
const QString NewCardsPerDayValue = QStringLiteral("NewCardsPerDay");
}

int modNewCardsPerDay::newCardsPerDay()
{
    const QString text = modRegistry::getSetting(RegistryRoot::LocalMachine,
                                                 QString::fromLatin1(AppKeyPath),
                                                 NewCardsPerDayValue, QString());
    bool ok = false;
    const int count = text.toInt(&ok);
    // A missing value arrives as an empty text, which toInt refuses. A stored 0 is valid and comes
    // back as 0, not as the default.
    if (!ok || count < Minimum || count > Maximum)
        return LearningMemory::DefaultNewCardsPerDay;
    return count;
}

SafeFile::Result modNewCardsPerDay::saveNewCardsPerDay(int count)
{
    // Clamped, not refused: 12000 is stored as 9999 and -5 as 0.
    return modRegistry::saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                    NewCardsPerDayValue,
                                    QString::number(std::clamp(count, Minimum, Maximum)));
}
