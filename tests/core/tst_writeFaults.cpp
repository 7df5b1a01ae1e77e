// Saving a word list when one system call of the save fails for real: strace makes the call
// return an error inside a small program that saves a list, and the save must report the
// system's reason and leave the old list as it was. A save killed half way leaves its new file
// behind, and the next save of the same list removes it, and nothing else. The tests that need
// strace are skipped where it is missing or may not trace.
#include "TestFiles.h"
#include "TestMain.h"

#include "ListWriteProbe.h"

#include "core/SafeFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray OldBytes("der Vogel\r\nthe bird\r\n");

// One traced system call: "1234 write(3, "der"..., 40) = 40".
struct Call
{
    QString name;
    QString firstArgument;
    QString arguments;
    QString result;
};

QList<Call> readTrace(const QString &logPath)
{
    static const QRegularExpression line(
        QStringLiteral(R"(^(?:\d+\s+)?(\w+)\(([^,)]*)(.*)\)\s+=\s+(.*)$)"));
    QList<Call> calls;
    const QList<QByteArray> lines = TestFiles::read(logPath).split('\n');
    for (const QByteArray &text : lines) {
        const QRegularExpressionMatch m = line.match(QString::fromLocal8Bit(text));
        if (m.hasMatch())
            calls.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
    }
    return calls;
}

const QStringList TracedCalls{"openat", "write", "fchmod", "fdatasync", "close", "rename",
                              "renameat", "renameat2"};

struct ProbeRun
{
    int exitCode = -1;
    QString output;
    QList<Call> trace;
};

ProbeRun runProbe(const QString &strace, const QString &target, const QString &inject,
                  const QString &logPath)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), logPath,
                          QStringLiteral("-e"), QStringLiteral("trace=") + TracedCalls.join(u',')};
    if (!inject.isEmpty())
        arguments << QStringLiteral("-e") << QStringLiteral("inject=") + inject;
    arguments << ListWriteProbe::program() << target;

    QProcess process;
    process.start(strace, arguments);
    ProbeRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    run.trace = readTrace(logPath);
    return run;
}

// The file descriptor of the new file the save writes to, and the index of its opening call.
bool findNewFile(const QList<Call> &trace, QString *fd, qsizetype *opened)
{
    for (qsizetype i = 0; i < trace.size(); ++i) {
        const Call &call = trace.at(i);
        if (call.name == u"openat" && call.arguments.contains(QStringLiteral(".tmp\""))
            && call.arguments.contains(QStringLiteral("O_CREAT"))) {
            *fd = call.result.section(u' ', 0, 0);
            *opened = i;
            return true;
        }
    }
    return false;
}

// Whether a call is the one of the save that the fault is meant for: a call on the new file, or
// the rename that puts it in place.
bool isSaveCall(const Call &call, const QString &name, const QString &fd)
{
    if (call.name != name)
        return false;
    return name.startsWith(QStringLiteral("rename")) || call.firstArgument == fd;
}

// The hidden files beside `target` that a save of it writes to.
QStringList newFilesBeside(const QString &target)
{
    const QFileInfo info(target);
    return QDir(info.absolutePath())
        .entryList({u'.' + info.fileName() + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The first child of a process: the program strace runs.
pid_t childOf(qint64 parent)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(children.readAll().trimmed().split(' ').value(0).toLongLong());
}

// Whether the process has ended (gone, or a zombie that has let go of all it held).
bool hasEnded(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z" || line.mid(close + 2, 1) == "X";
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWithoutFaultSucceeds();
    void failedCallKeepsOldList_data();
    void failedCallKeepsOldList();
    void killedSaveIsClearedByTheNextSave();
    void nextSaveRemovesOnlyLeftFilesOfItsTarget_data();
    void nextSaveRemovesOnlyLeftFilesOfItsTarget();
    void whatIsNotARegularFileIsNotReplaced_data();
    void whatIsNotARegularFileIsNotReplaced();

private:
    QString m_strace;
    QString m_straceMissing; // why strace cannot be used here; empty when it can
};

#define REQUIRE_STRACE()                                                                           \
    do {                                                                                           \
        if (!m_straceMissing.isEmpty())                                                            \
            QSKIP(qPrintable(m_straceMissing));                                                    \
    } while (false)

void TestWriteFaults::initTestCase()
{
    QVERIFY2(QFile::exists(ListWriteProbe::program()), qPrintable(ListWriteProbe::program()));
    m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (m_strace.isEmpty())
        m_straceMissing = QStringLiteral("strace is not installed");
    else if (QProcess::execute(m_strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                                          QStringLiteral("/dev/null"), QStringLiteral("true")})
             != 0)
        m_straceMissing = QStringLiteral("strace may not trace here");
}

// The probe under strace without a fault: it saves, and the trace shows the calls the faults
// below aim at, so a passing fault test cannot come from a probe that never got that far.
void TestWriteFaults::saveWithoutFaultSucceeds()
{
    REQUIRE_STRACE();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(TestFiles::write(target, OldBytes));

    const ProbeRun run = runProbe(m_strace, target, {}, dir.filePath(QStringLiteral("trace.log")));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QStringLiteral("saved"));
    QCOMPARE(TestFiles::read(target), ListWriteProbe::savedBytes());

    QString fd;
    qsizetype opened = 0;
    QVERIFY(findNewFile(run.trace, &fd, &opened));
    QStringList saveCalls;
    for (qsizetype i = opened + 1; i < run.trace.size(); ++i) {
        for (const QString &name : TracedCalls) {
            if (isSaveCall(run.trace.at(i), name, fd) && !saveCalls.contains(name))
                saveCalls.append(name);
        }
    }
    for (const char *name : {"write", "fchmod", "fdatasync", "close"})
        QVERIFY2(saveCalls.contains(QLatin1String(name)), qPrintable(saveCalls.join(u' ')));
    QVERIFY2(!saveCalls.filter(QStringLiteral("rename")).isEmpty(), qPrintable(saveCalls.join(u' ')));
}

void TestWriteFaults::failedCallKeepsOldList_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");

    QTest::newRow("writing the data finds the disk full")
        << "write" << "ENOSPC" << "No space left on device";
    QTest::newRow("writing the data fails") << "write" << "EIO" << "Input/output error";
    QTest::newRow("the old list's permissions cannot be set")
        << "fchmod" << "EPERM" << "Operation not permitted";
    QTest::newRow("the flush to the disk fails") << "fdatasync" << "EIO" << "Input/output error";
    QTest::newRow("the flush to the disk finds it full")
        << "fdatasync" << "ENOSPC" << "No space left on device";
    QTest::newRow("closing the new file fails") << "close" << "EIO" << "Input/output error";
    // Network and quota-limited file systems report a full disk only at close.
    QTest::newRow("closing the new file finds the disk full")
        << "close" << "ENOSPC" << "No space left on device";
    QTest::newRow("putting the new file in place fails") << "rename" << "EIO" << "Input/output error";
}

void TestWriteFaults::failedCallKeepsOldList()
{
    QFETCH(QString, call);
    QFETCH(QString, error);
    QFETCH(QString, reason);
    REQUIRE_STRACE();

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dry")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("list")));

    // A run without the fault tells which call of that name in the probe's life belongs to the
    // save; the probe is single-threaded and does the same calls in the same order every time.
    const QString dryTarget = dir.filePath(QStringLiteral("dry/tiere.lst"));
    QVERIFY(TestFiles::write(dryTarget, OldBytes));
    const ProbeRun dry = runProbe(m_strace, dryTarget, {}, dir.filePath(QStringLiteral("dry.log")));
    QCOMPARE(dry.exitCode, 0);
    QString fd;
    qsizetype opened = 0;
    QVERIFY(findNewFile(dry.trace, &fd, &opened));
    QString syscall;
    int nth = 0;
    for (qsizetype i = 0; i < dry.trace.size() && syscall.isEmpty(); ++i) {
        const Call &c = dry.trace.at(i);
        if (c.name == call || (call == u"rename" && c.name.startsWith(call)))
            ++nth;
        if (i > opened && isSaveCall(c, c.name, fd) && c.name.startsWith(call))
            syscall = c.name;
    }
    QVERIFY2(!syscall.isEmpty(), "the save made no such call");

    const QString target = dir.filePath(QStringLiteral("list/tiere.lst"));
    QVERIFY(TestFiles::write(target, OldBytes));
    const QString inject = QStringLiteral("%1:error=%2:when=%3").arg(syscall, error).arg(nth);
    const ProbeRun run = runProbe(m_strace, target, inject, dir.filePath(QStringLiteral("fault.log")));

    // The fault hit the call it was meant for.
    QString faultFd;
    qsizetype faultOpened = 0;
    QVERIFY(findNewFile(run.trace, &faultFd, &faultOpened));
    const auto injected = std::find_if(run.trace.cbegin(), run.trace.cend(), [](const Call &c) {
        return c.result.contains(QStringLiteral("(INJECTED)"));
    });
    QVERIFY2(injected != run.trace.cend(), qPrintable(inject));
    QVERIFY2(isSaveCall(*injected, syscall, faultFd), qPrintable(injected->name + u' ' + injected->firstArgument));

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output,
             QStringLiteral("The word list 'tiere.lst' could not be saved: %1").arg(reason));
    QCOMPARE(TestFiles::read(target), OldBytes);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("list"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("tiere.lst")});
}

void TestWriteFaults::killedSaveIsClearedByTheNextSave()
{
    REQUIRE_STRACE();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(TestFiles::write(target, OldBytes));

    // The save is held just before its flush to the disk, its bytes all written, and killed
    // there as a crash or a shutdown would.
    QProcess strace;
    strace.start(m_strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                            QStringLiteral("/dev/null"), QStringLiteral("-e"),
                            QStringLiteral("trace=fdatasync"), QStringLiteral("-e"),
                            QStringLiteral("inject=fdatasync:delay_enter=60000000"),
                            ListWriteProbe::program(), target});
    QVERIFY(strace.waitForStarted());
    QDeadlineTimer deadline(60000);
    QStringList left;
    while (!deadline.hasExpired()) {
        left = newFilesBeside(target);
        if (left.size() == 1
            && QFileInfo(dir.filePath(left.first())).size() == ListWriteProbe::savedBytes().size())
            break;
        QThread::msleep(10);
    }
    QCOMPARE(left.size(), 1);
    const pid_t probe = childOf(strace.processId());
    QVERIFY(probe > 0);
    QCOMPARE(::kill(probe, SIGKILL), 0);
    // strace keeps its tracee stopped for the rest of the delay; once strace is gone too, the
    // kill takes the probe, which never runs another step of its save.
    strace.kill();
    QVERIFY(strace.waitForFinished(60000));
    QDeadlineTimer ending(60000);
    while (!hasEnded(probe) && !ending.hasExpired())
        QThread::msleep(5);
    QVERIFY(hasEnded(probe));
    QCOMPARE(newFilesBeside(target), left);
    QCOMPARE(TestFiles::read(target), OldBytes);

    const QByteArray newBytes("die Maus\r\nthe mouse\r\n");
    QVERIFY(SafeFile::replace(target, newBytes).ok());
    QCOMPARE(TestFiles::read(target), newBytes);
    QCOMPARE(newFilesBeside(target), QStringList());
}

void TestWriteFaults::nextSaveRemovesOnlyLeftFilesOfItsTarget_data()
{
    QTest::addColumn<QString>("name");  // beside the target tiere.lst
    QTest::addColumn<QString>("kind");  // "file", "held file", "link", "fifo"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");

    const QByteArray part("der Vo");
    QTest::newRow("left by a killed save") << ".tiere.lst.k3x9.tmp" << "file" << part << 0 << true;
    QTest::newRow("left empty by a killed save") << ".tiere.lst.0.tmp" << "file" << QByteArray() << 10 << true;
    QTest::newRow("longest name of the pattern") << ".tiere.lst.9zldr.tmp" << "file" << part << 60 << true;
    QTest::newRow("empty and just made: its writer may be about to lock it")
        << ".tiere.lst.k3x9.tmp" << "file" << QByteArray() << 0 << false;
    QTest::newRow("being written by another save of the same list")
        << ".tiere.lst.k3x9.tmp" << "held file" << part << 60 << false;
    QTest::newRow("another list's") << ".vogel.lst.k3x9.tmp" << "file" << part << 60 << false;
    QTest::newRow("a list whose name starts alike") << ".tiere.lst.bak.k3x9.tmp" << "file" << part << 60 << false;
    QTest::newRow("name part too long") << ".tiere.lst.backup.tmp" << "file" << part << 60 << false;
    QTest::newRow("capitals are not in the pattern") << ".tiere.lst.K3X9.tmp" << "file" << part << 60 << false;
    QTest::newRow("empty name part") << ".tiere.lst..tmp" << "file" << part << 60 << false;
    QTest::newRow("not hidden") << "tiere.lst.k3x9.tmp" << "file" << part << 60 << false;
    QTest::newRow("other ending") << ".tiere.lst.k3x9.tmp~" << "file" << part << 60 << false;
    QTest::newRow("symbolic link of that name") << ".tiere.lst.k3x9.tmp" << "link" << part << 60 << false;
    QTest::newRow("FIFO of that name") << ".tiere.lst.k3x9.tmp" << "fifo" << part << 60 << false;
}

void TestWriteFaults::nextSaveRemovesOnlyLeftFilesOfItsTarget()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("tiere.lst"));
    const QString other = dir.filePath(name);
    const QString linked = dir.filePath(QStringLiteral("linked.txt"));
    QVERIFY(TestFiles::write(target, OldBytes));
    int held = -1;
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
    } else if (kind == u"link") {
        QVERIFY(TestFiles::write(linked, bytes));
        QVERIFY(QFile::link(linked, other));
    } else {
        QVERIFY(TestFiles::write(other, bytes));
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        if (kind == u"held file") {
            // Another process's save holds its file so; a lock of another descriptor is as good.
            held = ::open(QFile::encodeName(other).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
    }

    QVERIFY(SafeFile::replace(target, ListWriteProbe::savedBytes()).ok());
    if (held >= 0)
        ::close(held);
    QCOMPARE(TestFiles::read(target), ListWriteProbe::savedBytes());
    QCOMPARE(QFileInfo(other).exists() || QFileInfo(other).isSymLink(), !removed);
    if (kind == u"link")
        QCOMPARE(TestFiles::read(linked), bytes);
    // Only the files set up here are left: the save's own new file is gone.
    QStringList expected{QStringLiteral("tiere.lst")};
    if (!removed)
        expected.append(name);
    if (kind == u"link")
        expected.append(QStringLiteral("linked.txt"));
    expected.sort();
    QStringList present = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    present.sort();
    QCOMPARE(present, expected);
}

void TestWriteFaults::whatIsNotARegularFileIsNotReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "Not a regular file";
    QTest::newRow("link to a FIFO") << "link to fifo" << "Not a regular file";
    QTest::newRow("link to a device") << "link to device" << "Not a regular file";
    QTest::newRow("folder") << "folder" << "Is a directory";
}

void TestWriteFaults::whatIsNotARegularFileIsNotReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("tiere.lst"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    if (kind.endsWith(u"fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == u"fifo")
        QVERIFY(QFile::rename(fifo, target));
    else if (kind == u"link to fifo")
        QVERIFY(QFile::link(fifo, target));
    else if (kind == u"link to device") {
        // A device of its own: a fault here must never reach the system's /dev/null.
        const QString device = dir.filePath(QStringLiteral("null"));
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(device, target));
    } else
        QVERIFY(QDir().mkpath(target));
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &before), 0);

    QCOMPARE(SafeFile::replace(target, OldBytes).reason, reason);
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(newFilesBeside(target), QStringList());
}

WORTELLO_GUILESS_TEST_MAIN(TestWriteFaults)
#include "tst_writeFaults.moc"
