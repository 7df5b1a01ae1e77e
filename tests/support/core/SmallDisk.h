#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A tiny tmpfs that can be filled up to a chosen number of free blocks. Needs root.
class SmallDisk
{
public:
    SmallDisk()
    {
        if (::geteuid() != 0 || !m_dir.isValid())
            return;
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=64k"),
                                       QStringLiteral("tmpfs"), m_dir.path()})
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Fills the disk with a file of its own, then gives back exactly `blocks` blocks.
    bool leaveFreeBlocks(unsigned long blocks)
    {
        const QByteArray name = QFile::encodeName(m_dir.path() + QStringLiteral("/filler"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        const off_t full = ::lseek(fd, 0, SEEK_END) / 4096 * 4096;
        const bool cut = ::ftruncate(fd, full - off_t(blocks) * 4096) == 0;
        ::close(fd);
        return cut && freeBlocks() == blocks;
    }

    unsigned long freeBlocks() const
    {
        struct statvfs info {};
        const QByteArray name = QFile::encodeName(m_dir.path());
        return ::statvfs(name.constData(), &info) == 0 ? info.f_bavail : 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
