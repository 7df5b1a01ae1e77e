/*
 * Prepares paths on which a write is bound to fail, putting the old bytes in place while the
 * target can still be written. Disks made along the way belong to the object, so a returned path
 * is of use only while the object lives.
 */
#include "FaultyTargets.h"

#include "TestFiles.h"

#include <QFile>

#include <unistd.h>

FaultyTargets::FaultyTargets(const QByteArray &oldBytes) : m_old(oldBytes) {}

SmallDisk *FaultyTargets::newDisk(const QString &size)
{
    auto disk = std::make_unique<SmallDisk>(size);
    if (!disk->mounted())
        return nullptr;
    m_disks.push_back(std::move(disk));
    // The vector may move its unique_ptrs as it grows, but the disks stay put, so pointers handed
    // out earlier remain good.
    return m_disks.back().get();
}

QString FaultyTargets::readOnlyFile()
{
    if (geteuid() != 0) {
        const QString path = m_dir.filePath(QStringLiteral("readonly.lst"));
        if (!TestFiles::write(path, m_old))
            return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return path;
    }
    SmallDisk *disk = newDisk(QStringLiteral("1m"));
    if (!disk)
        return {};
    const QString path = disk->filePath(QStringLiteral("readonly.lst"));
    // The order matters: once the disk is remounted, the old bytes could no longer be written.
    if (!TestFiles::write(path, m_old) || !disk->makeReadOnly())
        return {};
    return path;
}

QString FaultyTargets::missingFolderFile()
{
    return m_dir.filePath(QStringLiteral("no/such/folder/list.lst"));
}

QString FaultyTargets::fullDiskFile()
{
    SmallDisk *disk = newDisk(QStringLiteral("64k"));
    if (!disk)
        return {};
    const QString path = disk->filePath(QStringLiteral("list.lst"));
    // Full to the brim, so the next write of anything runs out of space.
    if (!TestFiles::write(path, m_old) || !disk->leaveFreeBlocks(0))
        return {};
    return path;
}
