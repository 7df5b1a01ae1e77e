#pragma once

#include <QString>

// The settings store. Callers name a registry root and key path as on Windows; on every platform
// the key path "Software\Kestrelworks\Wortello" is the per-user QSettings store of organisation
// "Kestrelworks", application "Wortello" (on Linux $XDG_CONFIG_HOME/Kestrelworks/Wortello.conf).
enum class RegistryRoot { LocalMachine, ClassesRoot };

inline const char *const AppKeyPath = "Software\\Kestrelworks\\Wortello";

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; read afresh at every call.
QString settingsConfigHome();
// The file of the store: settingsConfigHome() + "/Kestrelworks/Wortello.conf".
QString settingsFilePath();

// The stored text, or the default when the value is missing, unreadable or not text.
QString getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                   const QString &defaultValue);
// Stores the text; a failed write is silent.
void saveSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                 const QString &text);
