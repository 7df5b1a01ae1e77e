#include "settings/SettingsScoreStore.h"

#include "settings/modRegistry.h"

QString SettingsScoreStore::readValue(const QString &valueName)
{
    return getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), valueName,
                      QString());
}

void SettingsScoreStore::writeValue(const QString &valueName, const QString &text)
{
    saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), valueName, text);
}
