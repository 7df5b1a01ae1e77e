/*
 * Records a file's identity, size and times together with the moment of looking, and compares such
 * records to tell whether the file may have changed. Both ways of taking a stamp read the clock
 * first, then the file's data, and fill the result through one shared helper per platform. The
 * check against a path takes a fresh stamp and compares it with the old one.
 */
#include "core/FileStamp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <time.h>
#endif

namespace {

#ifdef Q_OS_UNIX
qint64 nanoseconds(const timespec &time)
{
    // Widened before multiplying, so a 32-bit time_t cannot overflow: 3 s and 5 ns give
    // 3000000005.
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

qint64 nowNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

FileStamp fromStat(bool ok, const struct stat &info, qint64 taken)
{
    FileStamp stamp;
    stamp.takenNs = taken;
    if (!ok)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    return stamp;
}
#else
qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

FileStamp fromInfo(const QFileInfo &info, qint64 taken)
{
    FileStamp stamp;
    stamp.takenNs = taken;
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    // Device and inode stay 0 here, so sameVersionAs rests on size and times alone.
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    return stamp;
}
#endif

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    // Read before the file: a write in between then counts as more recent, which leaves the stamp
    // unsettled.
    const qint64 taken = nowNs();
#ifdef Q_OS_UNIX
    struct stat info {};
    const bool ok = !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
    return fromStat(ok, info, taken);
#else
    return fromInfo(QFileInfo(path), taken);
#endif
}

FileStamp FileStamp::ofOpen(const QFile &file)
{
    const qint64 taken = nowNs();
#ifdef Q_OS_UNIX
    struct stat info {};
    const bool ok = file.isOpen() && file.handle() >= 0 && ::fstat(file.handle(), &info) == 0;
    return fromStat(ok, info, taken);
#else
    if (!file.isOpen())
        return fromInfo(QFileInfo(), taken);
    return fromInfo(QFileInfo(file.fileName()), taken);
#endif
}

bool FileStamp::sameVersionAs(const FileStamp &other) const
{
    if (exists != other.exists)
        return false;
    return !exists
           || (device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs && changedNs == other.changedNs);
}

bool FileStamp::settled() const
{
    return !exists || takenNs - modifiedNs >= SettleNs;
}

bool FileStamp::stillDescribes(const QString &path) const
{
    // Two stamps of a missing file match and are settled, so existence is demanded separately.
    return exists && settled() && sameVersionAs(of(path));
}
