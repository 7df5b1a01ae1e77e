#pragma once

#include <QDateTime>
#include <QString>

class QFile;

// What a file looked like when it was read: enough to tell later whether it may have changed
// since, so that a file read moments ago need not be read again. The word lists and the settings
// store both keep what they read by this one stamp and this one rule.
struct FileStamp
{
    bool exists = false;
    // Which file it was, where the system can tell: a file put in its place is another file
    // even when it has the same size and times.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // since the epoch, as finely as the file system keeps it
    qint64 changedNs = 0;
    qint64 takenNs = 0;    // when the stamp was taken

    // Taken just before the file is read: by its path, or from the file already opened to read
    // it (so the stamp is of the very file read, whatever is renamed over the path meanwhile).
    static FileStamp of(const QString &path);
    static FileStamp ofOpen(const QFile &file);

    // The same version of the same file (or no file both times); when each stamp was taken does
    // not count.
    bool sameVersionAs(const FileStamp &other) const;

    // A file modified within two seconds before the stamp was taken is never trusted to be
    // unchanged: some file systems keep modification times in whole seconds, and a second write
    // in the same second would go unnoticed. A missing file has nothing to miss.
    static constexpr qint64 SettleNs = 2'000'000'000;
    bool settled() const;

    // True when the file at path still is the one stamped, and the stamp is settled.
    bool stillDescribes(const QString &path) const;
};
