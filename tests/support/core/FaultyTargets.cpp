#include "FaultyTargets.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

FaultyTargets::FaultyTargets(const QByteArray &oldBytes) : m_old(oldBytes) {}

FaultyTargets::~FaultyTargets()
{
    for (auto it = m_mounts.crbegin(); it != m_mounts.crend(); ++it)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), *it});
}

QByteArray FaultyTargets::contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool FaultyTargets::mountTmpfs(const QString &dir, const QString &options)
{
    if (geteuid() != 0)
        return false;
    QDir().mkpath(dir);
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                 QStringLiteral("tmpfs"), dir});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit
        || mount.exitCode() != 0)
        return false;
    m_mounts.append(dir);
    return true;
}

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

QString FaultyTargets::readOnlyFile()
{
    if (geteuid() != 0) {
        const QString path = m_dir.filePath(QStringLiteral("readonly.lst"));
        if (!writeFile(path, m_old))
            return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return path;
    }
    const QString dir = m_dir.filePath(QStringLiteral("ro"));
    if (!mountTmpfs(dir, QStringLiteral("size=1m")))
        return {};
    const QString path = dir + QStringLiteral("/readonly.lst");
    if (!writeFile(path, m_old))
        return {};
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}) != 0)
        return {};
    return path;
}

QString FaultyTargets::missingFolderFile()
{
    return m_dir.filePath(QStringLiteral("no/such/folder/list.lst"));
}

QString FaultyTargets::fullDiskFile()
{
    const QString dir = m_dir.filePath(QStringLiteral("full"));
    if (!mountTmpfs(dir, QStringLiteral("size=64k")))
        return {};
    const QString path = dir + QStringLiteral("/list.lst");
    if (!writeFile(path, m_old))
        return {};
    // Fill what is left, so the next write of anything runs out of space.
    QFile filler(dir + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return {};
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    return path;
}
