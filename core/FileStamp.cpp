/*
 * Captures a file's size and times, and later compares them with a fresh stamp.
 */
#include "core/FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    stamp.taken = QDateTime::currentDateTimeUtc();
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toUTC();
    stamp.changed = info.metadataChangeTime().toUTC();
    return stamp;
}

bool FileStamp::stillDescribes(const QString &path) const
{
    // A missing file kept size -1, and a modification time later than the stamp gives a negative
    // distance; both are refused.
    if (size < 0 || !modified.isValid() || modified.msecsTo(taken) < 2000)
        return false;
    const FileStamp now = of(path);
    return now.size == size && now.modified == modified && now.changed == changed;
}
