#pragma once

#include <QString>
#include <QTemporaryDir>

// A tiny tmpfs of its own, for the tests of a full or read-only disk: mounted on a fresh folder,
// unmounted when it goes. Needs root; mounted() is false otherwise, and the test skips.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &size = QStringLiteral("64k"));
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Fills the disk with a file of its own, then gives back exactly `blocks` blocks.
    bool leaveFreeBlocks(unsigned long blocks);
    unsigned long freeBlocks() const;

    // From now on nothing on the disk can be written, not even by root.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
