#include "settings/modLargeSizeReg.h"

#include "settings/modRegistry.h"

namespace {

const QString LargeSizeValue = QStringLiteral("LargeSize");

void storeLargeSize(const QString &text)
{
    saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), LargeSizeValue, text);
}

} // namespace

void largeSizeOn()
{
    storeLargeSize(QStringLiteral("Yes"));
}

void largeSizeOff()
{
    storeLargeSize(QStringLiteral("No"));
}

bool isLargeSize()
{
    // Exactly "Yes": "yes" or anything else is the normal size.
    return getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), LargeSizeValue,
                      QString())
           == QLatin1String("Yes");
}
