#include "settings/modRegistry.h"

#include "settings/SettingsText.h"

#include "core/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <QSettings>

#ifdef Q_OS_WIN
#include <QVariant>
#else
#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace {

const QStringList &appKeyComponents()
{
    static const QStringList components = QString::fromLatin1(AppKeyPath).split(u'\\');
    return components;
}

QStringList keyComponents(const QString &keyPath)
{
    QString path = keyPath;
    path.replace(u'/', u'\\');
    return path.split(u'\\', Qt::SkipEmptyParts);
}

// Key names compare without regard to case, as they always have for this store.
bool isBelowAppKey(const QStringList &components)
{
    const QStringList &app = appKeyComponents();
    if (components.size() < app.size())
        return false;
    for (qsizetype i = 0; i < app.size(); ++i) {
        if (components.at(i).compare(app.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The program's own key is the top of the file; its subkeys are groups. Any other key keeps its
// whole path below a group named after its root, so nothing written there can land on our values.
QString settingsKey(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    QStringList components = keyComponents(keyPath);
    if (root == RegistryRoot::LocalMachine && isBelowAppKey(components)) {
        components.remove(0, appKeyComponents().size());
    } else {
        components.prepend(root == RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                                              : QStringLiteral("HKEY_CLASSES_ROOT"));
    }
    // The unnamed value of a key cannot be an empty QSettings key.
    components.append(valueName.isEmpty() ? QStringLiteral("(Default)") : valueName);
    return components.join(u'/');
}

} // namespace

QString modRegistry::settingsConfigHome()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString modRegistry::settingsFilePath()
{
    return modRegistry::settingsConfigHome() + QStringLiteral("/Kestrelworks/Wortello.conf");
}

namespace {

QString zeroCut(QString text)
{
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

} // namespace

#ifdef Q_OS_WIN

QString modRegistry::getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                                const QString &defaultValue)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrelworks"),
                    QStringLiteral("Wortello"));
    const QVariant value = store.value(settingsKey(root, keyPath, valueName));
    if (store.status() != QSettings::NoError || value.typeId() != QMetaType::QString)
        return defaultValue;
    return zeroCut(value.toString());
}

SafeFile::Result modRegistry::saveSettings(RegistryRoot root, const QString &keyPath,
                                           const QList<QPair<QString, QString>> &values)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrelworks"),
                    QStringLiteral("Wortello"));
    for (const auto &[name, text] : values)
        store.setValue(settingsKey(root, keyPath, name), text);
    store.sync();
    if (store.status() != QSettings::NoError)
        return {QStringLiteral("The registry could not be written")};
    return {};
}

void modRegistry::withSettingsLocked(const std::function<void()> &step)
{
    step();
}

#else

namespace {

// What was last read from (or written to) the store, with the version of the file it matches.
// Only a settled stamp (see FileStamp) is trusted without reading the file again.
struct StoreCache
{
    QString path;
    FileStamp stamp;
    SettingsText text;
    bool valid = false;
};

// The program touches the store from its one user-interface thread only.
StoreCache &storeCache()
{
    static StoreCache cache;
    return cache;
}

int &lockDepth()
{
    static int depth = 0;
    return depth;
}

// Why the lock of the step running now could not be had; its saves fail with it at once rather
// than wait for the lock a second time.
QString &heldLockFailure()
{
    static QString reason;
    return reason;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The store as the file holds it now: read again only when the file is another one than last time.
const SettingsText &currentStore(const QString &path)
{
    StoreCache &cache = storeCache();
    // Anything but a regular file there (a FIFO would block the start) reads as an empty store.
    QFile file;
    FileStamp stamp;
    const bool opened = SafeFile::openRegular(file, path);
    if (opened)
        stamp = FileStamp::ofOpen(file);
    const bool readable = opened && stamp.exists;
    if (cache.valid && cache.stamp.settled() && cache.path == path
        && cache.stamp.sameVersionAs(stamp))
        return cache.text;

    cache.path = path;
    cache.stamp = stamp;
    // A missing or unreadable file is an empty store. Reading stops one byte past the bound, so
    // the parser can tell a file that ends there from one cut off.
    cache.text = readable ? SettingsText::parse(file.read(SettingsText::MaxBytes + 1)) : SettingsText();
    cache.valid = true;
    return cache.text;
}

// The lock beside the store; every writer of the store, QSettings included, takes it. It is
// QLockFile's own file (QSettings takes it the same way), judged like this:
// - a lock that names its owner is QLockFile's to judge: taken over at once when that process is
//   gone from this host, waited for while it lives;
// - a lock that names no owner (empty, no process id on its first line, or unreadable) was left
//   by a process killed between creating it and writing its owner, and is taken over once it is
//   YoungLockMs old. Until then it may be a live owner's that is filling it in; and a live
//   QLockFile holds a flock on its lock from the moment after creating it, which is tested
//   before the lock is taken away, so a lock being filled in is never taken;
// - anything but a regular file in its place is nobody's lock: it is left as it is and the lock
//   fails, naming it.
class StoreLock
{
public:
    explicit StoreLock(const QString &storePath) : m_file(storePath + QStringLiteral(".lock"))
    {
        const QString path = m_file.fileName();
        QDeadlineTimer deadline(LockWaitMs);
        for (;;) {
            const LockLook look = lookAtLock(path);
            if (look.state == LockState::NotRegular) {
                m_reason = notRegularLock(path);
                return;
            }
            errno = 0;
            if (m_file.tryLock(0)) {
                m_locked = true;
                return;
            }
            if (m_file.error() != QLockFile::LockFailedError) {
                failWith(errno);
                return;
            }
            const bool takenOver = look.state == LockState::NamesNoOwner && takeOverUnowned(path);
            if (deadline.hasExpired()) {
                m_reason = QStringLiteral("The settings are locked by another program");
                return;
            }
            if (!takenOver)
                QThread::msleep(PollMs);
        }
    }

    bool locked() const { return m_locked; }
    QString reason() const { return m_reason; }

private:
    // Writers hold the lock only while they write; waiting longer means something is wrong.
    static constexpr int LockWaitMs = 10000;
    static constexpr qint64 YoungLockMs = 1000;
    static constexpr int PollMs = 20;

    enum class LockState { Missing, NotRegular, NamesOwner, NamesNoOwner };
    struct LockLook
    {
        LockState state = LockState::Missing;
        qint64 ageMs = 0;
        dev_t device = 0;
        ino_t inode = 0;
    };

    static QString notRegularLock(const QString &path)
    {
        return QStringLiteral("The settings lock %1 is not a regular file").arg(path);
    }

    // What stands at `path` now; the file is opened only when it is a regular one, and never
    // waited on.
    static LockLook lookAtLock(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        LockLook look;
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0)
            return look;
        if (!S_ISREG(info.st_mode)) {
            look.state = LockState::NotRegular;
            return look;
        }
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        look.ageMs = (now.tv_sec - info.st_mtim.tv_sec) * 1000
                     + (now.tv_nsec - info.st_mtim.tv_nsec) / 1000000;
        look.device = info.st_dev;
        look.inode = info.st_ino;
        look.state = LockState::NamesNoOwner;
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                look.state = LockState::Missing;
            return look; // unreadable: it names nobody we could ask
        }
        char head[32];
        const ssize_t n = ::read(fd, head, sizeof head);
        ::close(fd);
        // QLockFile writes "<pid>\n<program>\n<host>\n..." in one call.
        qint64 pid = 0;
        ssize_t i = 0;
        for (; i < n && head[i] >= '0' && head[i] <= '9' && pid < (qint64(1) << 40); ++i)
            pid = pid * 10 + (head[i] - '0');
        if (i > 0 && i < n && head[i] == '\n' && pid > 0)
            look.state = LockState::NamesOwner;
        return look;
    }

    // Removes a lock that names no owner when it is old enough and nobody holds it, under the
    // guard QLockFile itself takes before removing a stale lock. True when it is gone.
    static bool takeOverUnowned(const QString &path)
    {
        const QString guardPath = path + QStringLiteral(".rmlock");
        if (lookAtLock(guardPath).state == LockState::NotRegular)
            return false;
        QLockFile guard(guardPath);
        if (!guard.tryLock(0))
            return false;
        const LockLook look = lookAtLock(path);
        if (look.state == LockState::Missing)
            return true;
        // A time in the future says nothing about the age; such a lock counts as old.
        if (look.state != LockState::NamesNoOwner || (look.ageMs >= 0 && look.ageMs < YoungLockMs))
            return false;
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // One we may not read cannot be tested for a holder either. QLockFile makes its lock
            // readable by its own user, so one that is not, past its first second, is left over.
            return errno == EACCES && ::unlink(name.constData()) == 0;
        }
        struct stat opened {};
        bool removed = false;
        if (::fstat(fd, &opened) == 0 && opened.st_dev == look.device && opened.st_ino == look.inode
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removed = ::unlink(name.constData()) == 0;
        ::close(fd);
        return removed;
    }

    void failWith(int error)
    {
        switch (m_file.error()) {
        case QLockFile::PermissionError:
            m_reason = systemReason(error ? error : EACCES);
            break;
        default:
            m_reason = error ? systemReason(error) : QStringLiteral("The settings could not be locked");
            break;
        }
    }

    QLockFile m_file;
    bool m_locked = false;
    QString m_reason;
};

class LockDepthGuard
{
public:
    explicit LockDepthGuard(const QString &failure = QString())
    {
        if (lockDepth()++ == 0)
            heldLockFailure() = failure;
    }
    ~LockDepthGuard()
    {
        if (--lockDepth() == 0)
            heldLockFailure().clear();
    }
    LockDepthGuard(const LockDepthGuard &) = delete;
    LockDepthGuard &operator=(const LockDepthGuard &) = delete;
};

void makeStoreFolder(const QString &path)
{
    // When the folder cannot be made, the write that follows fails and names the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

// With the lock held: the file read afresh, the values set, the whole file written once.
SafeFile::Result writeLocked(const QString &path, const QList<QPair<QString, QString>> &values)
{
    // What is not a regular file is not ours to replace; SafeFile refuses it too, this names it.
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return {QStringLiteral("The settings file %1 is not a regular file").arg(path)};

    SettingsText text = currentStore(path);
    // Writing a file that was read only in part would drop the rest, and writing one that grows
    // past the bounds would drop the rest at the next reading: such a file stays as it is.
    const QString tooLarge = QStringLiteral("The settings file %1 holds more than Wortello reads "
                                            "(%2 values or 4 MiB), so it is left as it is")
                                 .arg(path)
                                 .arg(SettingsText::MaxKeys);
    if (text.isCut())
        return {tooLarge};
    for (const auto &[key, value] : values)
        text.setText(key, value);
    const QByteArray bytes = text.serialize();
    if (text.size() > SettingsText::MaxKeys || bytes.size() > SettingsText::MaxBytes)
        return {tooLarge};
    const SafeFile::Result result = SafeFile::replace(path, bytes);
    if (!result.ok())
        return result;

    StoreCache &cache = storeCache();
    const FileStamp written = FileStamp::of(path);
    if (written.exists) {
        cache.path = path;
        cache.stamp = written;
        cache.text = std::move(text);
        cache.valid = true;
    } else {
        cache.valid = false;
    }
    return result;
}

// Code that opens the store by organisation and application name gets QSettings' own default
// location, which moves to ~/.qttest while QStandardPaths' test mode is on; pointing that location
// here makes it find this same file.
void pointQSettingsHere()
{
    const QString home = modRegistry::settingsConfigHome();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
}

} // namespace

QString modRegistry::getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                                const QString &defaultValue)
{
    pointQSettingsHere();
    const std::optional<QString> text =
        currentStore(modRegistry::settingsFilePath()).text(settingsKey(root, keyPath, valueName));
    return text ? zeroCut(*text) : defaultValue;
}

SafeFile::Result modRegistry::saveSettings(RegistryRoot root, const QString &keyPath,
                                           const QList<QPair<QString, QString>> &values)
{
    QList<QPair<QString, QString>> keyed;
    keyed.reserve(values.size());
    for (const auto &[name, text] : values)
        keyed.append({settingsKey(root, keyPath, name), text});

    pointQSettingsHere();
    const QString path = modRegistry::settingsFilePath();
    makeStoreFolder(path);
    if (lockDepth() > 0) {
        if (!heldLockFailure().isEmpty())
            return {heldLockFailure()};
        return writeLocked(path, keyed);
    }
    StoreLock lock(path);
    if (!lock.locked())
        return {lock.reason()};
    return writeLocked(path, keyed);
}

void modRegistry::withSettingsLocked(const std::function<void()> &step)
{
    if (lockDepth() > 0) {
        step();
        return;
    }
    const QString path = modRegistry::settingsFilePath();
    makeStoreFolder(path);
    StoreLock lock(path);
    LockDepthGuard held(lock.locked() ? QString() : lock.reason());
    step();
}

#endif

SafeFile::Result modRegistry::saveSetting(RegistryRoot root, const QString &keyPath,
                                          const QString &valueName, const QString &text)
{
    return modRegistry::saveSettings(root, keyPath, {{valueName, text}});
}
