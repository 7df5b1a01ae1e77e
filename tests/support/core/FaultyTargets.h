#pragma once

#include "SmallDisk.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Places where a word list cannot be written, for the fault tests of every writer:
//  - a read-only file (a file with its write bits cleared; when the tests run as root, who may
//    write anyway, a file on a tmpfs remounted read-only instead);
//  - a file in a folder that does not exist;
//  - a file on a full disk (a tiny tmpfs filled to the brim; needs root).
// Each target holds `oldBytes` first (except the missing folder), so a test can check that a
// failed write left it intact. Unavailable targets return an empty path: QSKIP then.
class FaultyTargets
{
public:
    explicit FaultyTargets(const QByteArray &oldBytes);

    QString readOnlyFile();
    QString missingFolderFile();
    QString fullDiskFile();

    QByteArray oldBytes() const { return m_old; }

private:
    SmallDisk *newDisk(const QString &size);
    QByteArray m_old;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<SmallDisk>> m_disks;
};
