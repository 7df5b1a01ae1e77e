#pragma once

#include "core/modFileFunctions.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Files the tests lay out before a window or a reader sees them, and read back afterwards.
namespace TestFiles {

// Writes the bytes, creating the file's folder; false when any step fails.
bool write(const QString &path, const QByteArray &bytes);

// The file's bytes; `ifUnreadable` when it is missing or cannot be read.
QByteArray read(const QString &path, const QByteArray &ifUnreadable = {});

// A word list as the program stores it: every entry in Windows-1252 followed by CR LF, in double
// quotes when it holds a comma or a space at either end. An entry no list file can carry (a line
// break, a character outside Latin-1, a leading double quote, a double quote in an entry that
// needs quotes) stops the run, as the test would otherwise read something else than it wrote.
QByteArray listBytes(const WordList &pairs);

// Writes `bytes` (or the list) as `name` in the folder and returns its path; stops the run when
// the file cannot be written.
QString writeList(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QString writeList(const QTemporaryDir &dir, const QString &name, const WordList &pairs);

} // namespace TestFiles
