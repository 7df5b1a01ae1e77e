/*
 * Carries out the score table's reads, writes and exclusive steps through modRegistry, with reads
 * and writes bound to the same root and key path.
 */
#include "settings/SettingsScoreStore.h"

#include "settings/modRegistry.h"

QString SettingsScoreStore::readValue(const QString &valueName)
{
    return modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                   valueName, QString());
}

QString SettingsScoreStore::writeValues(const QList<QPair<QString, QString>> &values)
{
    // Only the reason text of the save result is passed on.
    return modRegistry::saveSettings(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                     values)
        .reason;
}

void SettingsScoreStore::exclusive(const std::function<void()> &step)
{
    modRegistry::withSettingsLocked(step);
}
