#pragma once

#include <QString>

// The settings store. The design names registry roots and key paths; on every platform the
// key path "Software\Kestrelworks\Wortello" is the per-user QSettings store of organisation
// "Kestrelworks", application "Wortello" (on Linux $XDG_CONFIG_HOME/Kestrelworks/Wortello.conf).
enum class RegistryRoot { LocalMachine, ClassesRoot };

inline const char *const AppKeyPath = "Software\\Kestrelworks\\Wortello";

// The stored text, or the default when the value is missing, unreadable or not text.
QString getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                   const QString &defaultValue);
// Stores the text; a failed write is silent.
void saveSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                 const QString &text);
