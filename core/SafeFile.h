#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Replacing a file so that it is either the old file or the new one, never a mix and never empty.
// The bytes go to a new file beside the target; only when every step has succeeded (each write,
// the flush to the disk, the close) is it renamed over the target. Any failure removes the new
// file and leaves the target as it was.
//
// The new file is named ".<target name>.<1 to 5 of 0-9a-z>.tmp" and its writer holds a lock on it
// (flock) until it is renamed or removed; the lock goes with the process, however it ends. So a
// save that was killed leaves a file nobody holds, and the next successful save of the same
// target removes such files: only its own name's pattern, only regular files of this user, never
// one another writer holds, and never an empty one younger than two seconds (a writer between
// creating its file and locking it).
namespace SafeFile {

struct Result
{
    QString reason; // empty on success, otherwise the system's words, e.g. "No space left on device"
    bool ok() const { return reason.isEmpty(); }
};

// Creates or replaces the file. A symbolic link is followed: its target is replaced and the link
// stays. The permissions of a replaced file are kept. Only a regular file is replaced: a folder,
// a FIFO, a device or a socket in its place is left alone and the save fails.
Result replace(const QString &path, const QByteArray &bytes);

// Opens for reading a file the program reads of its own accord (its settings, its registration),
// only when it is a regular file (a symbolic link is followed) or one of the program's resources.
// Anything else is never opened, so a FIFO put in its place cannot block the program; false then,
// as for a file that is missing or may not be read.
bool openRegular(QFile &file, const QString &path);

} // namespace SafeFile
