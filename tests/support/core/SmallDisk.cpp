/*
 * Mounts a tmpfs on a temporary folder through the system's mount program, then fills, remounts or
 * detaches it. The result of the mount is kept in m_mounted, and without it neither the remount
 * nor the unmount is tried.
 */
#include "SmallDisk.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}
} // namespace

SmallDisk::SmallDisk(const QString &size)
{
    if (::geteuid() != 0 || !m_dir.isValid())
        return;
    m_mounted = run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
}

SmallDisk::~SmallDisk()
{
    // The lazy unmount detaches the disk even while a file on it is open. It runs before m_dir is
    // destroyed, which removes the folder.
    if (m_mounted)
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
}

bool SmallDisk::leaveFreeBlocks(unsigned long blocks)
{
    const QByteArray name = QFile::encodeName(m_dir.filePath(QStringLiteral("filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'x');
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    // Rounds the filler down to whole 4096-byte blocks before cutting: a filler of 61440 bytes
    // with 2 blocks asked for shrinks to 53248.
    const off_t full = ::lseek(fd, 0, SEEK_END) / 4096 * 4096;
    const bool cut = ::ftruncate(fd, full - off_t(blocks) * 4096) == 0;
    ::close(fd);
    // The file system's own count must agree too, not just the truncation succeed.
    return cut && freeBlocks() == blocks;
}

unsigned long SmallDisk::freeBlocks() const
{
    struct statvfs info {};
    const QByteArray name = QFile::encodeName(m_dir.path());
    return ::statvfs(name.constData(), &info) == 0 ? info.f_bavail : 0;
}

bool SmallDisk::makeReadOnly()
{
    return m_mounted
           && run(QStringLiteral("mount"),
                  {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()});
}
