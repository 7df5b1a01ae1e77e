// Saving a word list when one system call of the save fails for real: strace makes the call
// return an error inside a small program that saves a list, and the save must report the
// system's reason and leave the old list as it was. Skipped where strace is missing or may not
// trace.
#include "TestFiles.h"
#include "TestMain.h"

#include "ListWriteProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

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

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWithoutFaultSucceeds();
    void failedCallKeepsOldList_data();
    void failedCallKeepsOldList();

private:
    QString m_strace;
};

void TestWriteFaults::initTestCase()
{
    m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (m_strace.isEmpty())
        QSKIP("strace is not installed");
    if (QProcess::execute(m_strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                                     QStringLiteral("/dev/null"), QStringLiteral("true")})
        != 0)
        QSKIP("strace may not trace here");
    QVERIFY2(QFile::exists(ListWriteProbe::program()), qPrintable(ListWriteProbe::program()));
}

// The probe under strace without a fault: it saves, and the trace shows the calls the faults
// below aim at, so a passing fault test cannot come from a probe that never got that far.
void TestWriteFaults::saveWithoutFaultSucceeds()
{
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

WORTELLO_GUILESS_TEST_MAIN(TestWriteFaults)
#include "tst_writeFaults.moc"
