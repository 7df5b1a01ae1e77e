#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file so that it is either the old file or the new one, never a mix and never empty.
// The bytes go to a new file beside the target; only when every step has succeeded (each write,
// the flush to the disk, the close) is it renamed over the target. Any failure removes the new
// file and leaves the target as it was.
namespace SafeFile {

struct Result
{
    QString reason; // empty on success, otherwise the system's words, e.g. "No space left on device"
    bool ok() const { return reason.isEmpty(); }
};

// Creates or replaces the file. A symbolic link is followed: its target is replaced and the link
// stays. The permissions of a replaced file are kept.
Result replace(const QString &path, const QByteArray &bytes);

} // namespace SafeFile
