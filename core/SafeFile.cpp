#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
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

QString notRegularReason()
{
    return QStringLiteral("Not a regular file");
}

// The part between the target's name and ".tmp": what createSibling puts there.
constexpr int MaxTagLength = 5;

bool isSiblingTag(const char *tag, size_t length)
{
    if (length == 0 || length > MaxTagLength)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const char c = tag[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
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
            // Held until the file is renamed or removed: the sign that its writer is alive. A
            // file system without such locks leaves the file unlocked, and no cleaner can tell
            // then, so none removes it.
            retryOnInterrupt([fd] { return ::flock(fd, LOCK_EX); });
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

// An empty file this young may belong to a writer that has created it and not yet locked it.
constexpr time_t YoungEmptySeconds = 2;

// Removes the files that killed saves of `target` left beside it: see the header for the rule.
void removeLeftSiblings(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray prefix = '.' + QFile::encodeName(info.fileName()) + '.';
    const QByteArray suffix = ".tmp";
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    const uid_t me = ::geteuid();
    while (const dirent *entry = ::readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (length <= size_t(prefix.size() + suffix.size())
            || std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0
            || std::strcmp(entry->d_name + length - suffix.size(), suffix.constData()) != 0
            || !isSiblingTag(entry->d_name + prefix.size(), length - prefix.size() - suffix.size()))
            continue;
        struct stat named {};
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(named.st_mode) || named.st_uid != me)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const bool unheld = ::fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino
                            && opened.st_dev == named.st_dev
                            && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const bool maybeStarting =
            opened.st_size == 0 && now.tv_sec - opened.st_mtim.tv_sec < YoungEmptySeconds;
        // Still the same file under that name, and ours to hold while it goes.
        struct stat again {};
        if (unheld && !maybeStarting
            && ::fstatat(dirFd, entry->d_name, &again, AT_SYMLINK_NOFOLLOW) == 0
            && again.st_ino == opened.st_ino && again.st_dev == opened.st_dev)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

bool openRegular(QFile &file, const QString &path)
{
    if (path.startsWith(u':')) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The check above and the opening are two steps; a FIFO swapped in between opens at once
    // without a writer here and is turned away by the second check.
    const int fd = retryOnInterrupt(
        [&] { return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

Result replace(const QString &path, const QByteArray &bytes)
{
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return {systemReason(EISDIR)};
    // A FIFO, a device or a socket is not a file the bytes could replace; renaming over it would
    // take it away without a word.
    if (replacing && !S_ISREG(old.st_mode))
        return {notRegularReason()};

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
    removeLeftSiblings(target);
    return {};
}

#else

bool openRegular(QFile &file, const QString &path)
{
    if (!path.startsWith(u':') && !QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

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
