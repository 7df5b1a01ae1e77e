#pragma once

#include <QDateTime>
#include <QString>

// What a file looked like when it was read: enough to tell later whether it may have changed
// since, so that a list read moments ago need not be read again.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    QDateTime taken; // when the stamp was taken

    friend bool operator==(const FileStamp &, const FileStamp &) = default;

    // Taken just before the file is read.
    static FileStamp of(const QString &path);

    // True when the file at path still is the one stamped. A file modified within two seconds
    // before the stamp was taken never counts as unchanged: some file systems keep modification
    // times in whole seconds, and a second write in the same second would go unnoticed.
    bool stillDescribes(const QString &path) const;
};
