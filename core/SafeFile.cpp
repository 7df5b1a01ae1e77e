#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace SafeFile {

namespace {

// The file a write lands in: the target of a symbolic link, so that the link itself stays.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int retryOnInterrupt(auto call)
{
    int rc;
    do {
        rc = call();
    } while (rc == -1 && errno == EINTR);
    return rc;
}

// Opens a new, exclusive file beside the target. The mode 0666 is narrowed by the umask, as for
// any new file; a replaced file's own permissions are applied afterwards.
int createSibling(const QString &target, QByteArray *tempName, int *error)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            stem + QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36) + QStringLiteral(".tmp");
        const QByteArray name = QFile::encodeName(candidate);
        const int fd = retryOnInterrupt(
            [&] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (fd >= 0) {
            *tempName = name;
            return fd;
        }
        if (errno != EEXIST) {
            *error = errno;
            return -1;
        }
    }
    *error = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes, int *error)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

Result replace(const QString &path, const QByteArray &bytes)
{
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return {systemReason(EISDIR)};

    int error = 0;
    QByteArray tempName;
    const int fd = createSibling(target, &tempName, &error);
    if (fd < 0)
        return {systemReason(error)};

    auto fail = [&](int code) {
        ::unlink(tempName.constData());
        return Result{systemReason(code)};
    };

    if (!writeAll(fd, bytes, &error)) {
        ::close(fd);
        return fail(error);
    }
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
        ::close(fd);
        return fail(error);
    }
    // Quota-limited and network file systems report a failed write only here or at close.
    if (retryOnInterrupt([fd] { return ::fdatasync(fd); }) != 0) {
        error = errno;
        ::close(fd);
        return fail(error);
    }
    // close() is not retried on EINTR: the descriptor is gone either way on Linux.
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return fail(errno);

    // Make the rename itself durable. The new file is already in place, so a failure here is
    // not a failed save.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

#else

Result replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(resolvedTarget(path));
    if (!file.open(QIODevice::WriteOnly))
        return {file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {reason};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

#endif

} // namespace SafeFile
