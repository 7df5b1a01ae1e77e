#pragma once

#include "core/SafeFile.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// The settings store. Callers name a registry root and key path as on Windows; on every platform
// the key path "Software\Kestrelworks\Wortello" is the per-user store of organisation
// "Kestrelworks", application "Wortello": on Windows the registry through QSettings, elsewhere
// the INI file $XDG_CONFIG_HOME/Kestrelworks/Wortello.conf in QSettings' own format, so either can
// read what the other wrote.
//
// The file holds plain texts only. A value of another type reads as the default and is never
// decoded; a file larger than SettingsText::MaxBytes or with more than SettingsText::MaxKeys keys
// is read only that far and is never written, so what lies past the bounds is kept. Anything but
// a regular file in the store's place (a FIFO, a device) reads as an empty store, is never opened
// and is never replaced. What was read is kept in memory until the file changes on disk.
enum class RegistryRoot { LocalMachine, ClassesRoot };

inline const char *const AppKeyPath = "Software\\Kestrelworks\\Wortello";

namespace modRegistry {
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; read afresh at every call.
QString settingsConfigHome();
// The file of the store: settingsConfigHome() + "/Kestrelworks/Wortello.conf".
QString settingsFilePath();

// The stored text, or the default when the value is missing, unreadable or not text.
QString getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                   const QString &defaultValue);

// Stores the text by writing the whole store once. A write that cannot be completed changes
// nothing stored before: the text is lost and every other value stays. Nothing is shown to the
// user; the result carries the system's reason for a caller that wants it.
SafeFile::Result saveSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                             const QString &text);

// Several values (name, text) under one key, stored in one write: all of them or none.
SafeFile::Result saveSettings(RegistryRoot root, const QString &keyPath,
                              const QList<QPair<QString, QString>> &values);

// Runs `step` holding the store's lock (a lock file beside the store, the one QSettings takes as
// well), so no other copy of the program writes in between: what `step` reads is what is stored
// now, and what it saves lands on exactly that. A lock left by a process that is gone, or that
// names no owner and is more than a second old, is taken over at once; a live owner is waited for
// up to ten seconds. When the lock cannot be had, `step` runs all the same and its saves fail at
// once with the reason.
void withSettingsLocked(const std::function<void()> &step);
} // namespace modRegistry
