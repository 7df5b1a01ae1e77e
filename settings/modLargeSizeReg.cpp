/*
 * Keeps the large-size switch as the text "Yes" or "No" in one stored value; each call goes
 * straight to modRegistry, with no copy held here.
 */
#include "settings/modLargeSizeReg.h"

#include "settings/modRegistry.h"

namespace {

const QString LargeSizeValue = QStringLiteral("LargeSize");

void storeLargeSize(const QString &text)
{
    modRegistry::saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                             LargeSizeValue, text);
}

} // namespace

void modLargeSizeReg::largeSizeOn()
{
    storeLargeSize(QStringLiteral("Yes"));
}

void modLargeSizeReg::largeSizeOff()
{
    // Off is written as a value, not removed; isLargeSize only compares with "Yes".
    storeLargeSize(QStringLiteral("No"));
}

bool modLargeSizeReg::isLargeSize()
{
    // Exactly "Yes": "yes" or anything else is the normal size.
    return modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                   LargeSizeValue, QString())
           == QLatin1String("Yes");
}
