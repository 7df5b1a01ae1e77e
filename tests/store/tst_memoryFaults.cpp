/*
 * Puts the store through faults around it: folders that cannot be made, read-only and full disks,
 * a second process, removed or damaged files, and a kill while answering. What the store says
 * through its callback gathers in m_said, and the tests check that a lasting fault is told once.
 * Where a second process is needed, the program starts itself again, and main() turns that copy
 * into a child that answers cards instead of testing.
 */
#include "SmallDisk.h"
#include "StoreTestTools.h"
#include "TestMain.h"

#include "store/MemoryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace StoreTestTools;
using Fsrs::Rating;

namespace {

const QDate Today(2027, 1, 3);
const QDateTime Noon(Today, QTime(12, 0));

// A copy of this program started with these in its environment answers instead of testing: it
// records WORTELLO_STORE_CHILD_ANSWERS answers (or answers until killed, when 0) into the
// store at WORTELLO_STORE_CHILD_PATH, each after reading its card back, as the window will.
const char *const ChildPath = "WORTELLO_STORE_CHILD_PATH";
const char *const ChildAnswers = "WORTELLO_STORE_CHILD_ANSWERS";
const char *const ChildName = "WORTELLO_STORE_CHILD_NAME";

// One answer as the program gives it: the card read back, one more review, the new state.
bool answer(MemoryStore &store, const CardKey &k, const QDateTime &time)
{
    // A card not yet stored comes back new, so its reps go from 0 to 1. The rest follows from
    // reps: the third answer gives reps 3, stability 4.0 and a due day three days on. As each
    // answer adds one review and one rep, sum(reps) over the cards must equal the number of
    // reviews, which tests below rely on.
    const CardRecord before = store.cards({k}).value(0);
    CardRecord next = before;
    next.state.reps = before.state.reps + 1;
    next.state.stability = 1.0 + next.state.reps;
    next.lastReview = time.date();
    next.due = time.date().addDays(next.state.reps);
    return store.recordReview(review(k, time), next);
}

// The exit code tells the parent what went wrong: 2 when the store does not open, 3 when an answer
// is not kept. What the store says goes to stderr, where the parent can read it.
int runChild()
{
    MemoryStore store(qEnvironmentVariable(ChildPath), [] { return Noon; },
                      [](const QString &text) { std::fprintf(stderr, "said: %s\n", qPrintable(text)); });
    if (!store.open())
        return 2;
    // A missing or unreadable number also gives 0, which means answering until killed.
    const int answers = qEnvironmentVariableIntValue(ChildAnswers);
    const QString name = qEnvironmentVariable(ChildName);
    std::printf("ready\n");
    // Output to a pipe is buffered, so without the flush the parent would wait in vain for
    // "ready". It is printed only once the store is open.
    std::fflush(stdout);
    for (int i = 0; answers == 0 || i < answers; ++i) {
        // The answers go round 40 cards, so 300 of them give the first 20 cards eight reviews and
        // the others seven.
        if (!answer(store, key(name + QString::number(i % 40), QStringLiteral("card")),
                    Noon.addMSecs(i)))
            return 3;
    }
    return 0;
}

// The parent object owns the process. start() does not wait for the child to get going, so callers
// wait for its first output before they count on it.
QProcess *startChild(QObject *parent, const QString &path, int answers, const QString &name)
{
    auto *child = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildPath), path);
    environment.insert(QString::fromLatin1(ChildAnswers), QString::number(answers));
    environment.insert(QString::fromLatin1(ChildName), name);
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

// A file that cannot be read gives empty bytes, which match none of the non-empty contents the
// tests expect.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMemoryFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void aFolderThatCannotBeMadeIsSaidOnce_data();
    void aFolderThatCannotBeMadeIsSaidOnce();
    void aMissingFolderIsMade();
    void aReadOnlyDiskIsSaidOnce();
    void aFullDiskIsSaidOnceAndTheAnswersFollowWhenThereIsRoom();
    void twoInstancesAnsweringAtOnceKeepEveryAnswer();
    void aFileRemovedWhileRunningIsWrittenAgainWithAllItHeld();
    void aDamagedFileIsKeptAsideAndANewStoreStarts_data();
    void aDamagedFileIsKeptAsideAndANewStoreStarts();
    void aKillDuringAnAnswerLeavesTheLastWholeAnswer();

private:
    std::unique_ptr<MemoryStore> makeStore(const QString &path)
    {
        // The clock reads m_now each time it is asked, so a test can move the day. Both callbacks
        // hold this test object, which must outlive the store.
        return std::make_unique<MemoryStore>(path, [this] { return m_now; },
                                             [this](const QString &text) { m_said << text; });
    }
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_said;
    QDateTime m_now = Noon;
};

void TestMemoryFaults::init()
{
    // Replacing the folder object deletes the folder of the test before, with its database.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_said.clear();
    m_now = Noon;
}

void TestMemoryFaults::aFolderThatCannotBeMadeIsSaidOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("blocker");
    // Both obstacles hold for root too, unlike missing write bits: no folder can be made below a
    // plain file, and a folder cannot be opened as a database.
    QTest::newRow("folder under a file") << "plain/Wortello/memory.sqlite" << "plain";
    QTest::newRow("the file's name is a folder") << "memory.sqlite" << "";
}

void TestMemoryFaults::aFolderThatCannotBeMadeIsSaidOnce()
{
    QFETCH(QString, path);
    QFETCH(QString, blocker);
    if (!blocker.isEmpty())
        QVERIFY(QFile(m_dir->filePath(blocker)).open(QIODevice::WriteOnly));
    else
        QVERIFY(QDir(m_dir->path()).mkdir(path));
    auto store = makeStore(m_dir->filePath(path));
    QVERIFY(!store->open());
    const CardKey dog = key("der Hund", "dog");
    // Repeated failures must not repeat the message; m_said is counted after these three and the
    // calls below.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!store->recordReview(review(dog, Noon), after(dog, i + 1, Today, Today)));
    // Without a file, beginTest() gives 0 as the id and the reads answer as an empty store would.
    QCOMPARE(store->beginTest({0, "/a.lst", Noon, {}, TestMode::Test}), 0);
    QCOMPARE(store->dueCount({dog}, Today), 0);
    QVERIFY(store->cards({dog}).value(0).isNew());
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said[0].contains("cannot open its learning memory"), qPrintable(m_said[0]));
    QCOMPARE(store->status(), m_said[0]);
}

void TestMemoryFaults::aMissingFolderIsMade()
{
    const QString path = m_dir->filePath("new/deeper/memory.sqlite");
    auto store = makeStore(path);
    const CardKey dog = key("der Hund", "dog");
    // There is no open() before this: the first answer opens the store and makes both missing
    // folders.
    QVERIFY(store->recordReview(review(dog, Noon), after(dog, 1, Today, Today)));
    QCOMPARE(scalar(path, "SELECT count(*) FROM reviews"), QStringLiteral("1"));
    QVERIFY(m_said.isEmpty());
}

void TestMemoryFaults::aReadOnlyDiskIsSaidOnce()
{
    // A folder without write bits stops no one when the tests run as root; a read-only mount
    // stops everyone.
    SmallDisk disk(QStringLiteral("1m"));
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    QVERIFY(disk.makeReadOnly());
    auto store = makeStore(disk.filePath("memory.sqlite"));
    QVERIFY(!store->open());
    const CardKey dog = key("der Hund", "dog");
    QVERIFY(!store->recordReview(review(dog, Noon), after(dog, 1, Today, Today)));
    QVERIFY(!store->recordReview(review(dog, Noon), after(dog, 2, Today, Today)));
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said[0].contains(disk.filePath("memory.sqlite")), qPrintable(m_said[0]));
}

void TestMemoryFaults::aFullDiskIsSaidOnceAndTheAnswersFollowWhenThereIsRoom()
{
    SmallDisk disk(QStringLiteral("256k"));
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    const QString path = disk.filePath("memory.sqlite");
    auto store = makeStore(path);
    QVERIFY(store->open());
    // One answer while there is room, so the file and its tables exist and the later failures are
    // failures to write, not to open.
    QVERIFY(answer(*store, key("Anfang", "start"), Noon));
    QVERIFY(disk.leaveFreeBlocks(0));

    // Not a block left for the log: every answer fails, and the test goes on.
    const int failed = 3;
    for (int i = 0; i < failed; ++i)
        QVERIFY(!answer(*store, key(QStringLiteral("Wort %1").arg(i), "word"), Noon.addSecs(i)));
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said[0].contains("cannot write"), qPrintable(m_said[0]));
    // Answers that could not be written wait in the store instead of being dropped.
    QCOMPARE(store->pendingCount(), failed);

    QVERIFY(QFile::remove(disk.filePath("filler")));
    // With the filler gone, the next answer takes the three waiting ones along. The file then
    // holds 3 + 2 = 5 reviews: "Anfang", three times "Wort" and "Ende".
    QVERIFY2(answer(*store, key("Ende", "end"), Noon.addSecs(100)), qPrintable(store->status()));
    QCOMPARE(store->pendingCount(), 0);
    // Closes the store first, so the checks below see the file as it is left behind.
    store.reset();
    QCOMPARE(scalar(path, "SELECT count(*) FROM reviews"), QString::number(failed + 2));
    QCOMPARE(scalar(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(m_said.size(), 1);
}

void TestMemoryFaults::twoInstancesAnsweringAtOnceKeepEveryAnswer()
{
    const QString path = m_dir->filePath("memory.sqlite");
    const int answers = 300;
    QProcess *child = startChild(this, path, answers, QStringLiteral("child"));
    // Waits until the child has its store open, so that the two processes write at the same time.
    QVERIFY(child->waitForReadyRead(10000));
    auto store = makeStore(path);
    // Parent and child use different card names. answer() reads a card and writes it back in two
    // steps, so on a shared card one process could overwrite the other's reps and the sum below
    // would fall short of 600.
    for (int i = 0; i < answers; ++i)
        QVERIFY(answer(*store, key(QStringLiteral("parent%1").arg(i % 40), "card"), Noon.addMSecs(i)));
    QVERIFY(child->waitForFinished(60000));
    QVERIFY2(child->exitCode() == 0, child->readAllStandardError().constData());
    QCOMPARE(scalar(path, "SELECT count(*) FROM reviews"), QString::number(2 * answers));
    QCOMPARE(scalar(path, "SELECT sum(reps) FROM cards"), QString::number(2 * answers));
    QVERIFY(m_said.isEmpty());
}

void TestMemoryFaults::aFileRemovedWhileRunningIsWrittenAgainWithAllItHeld()
{
    const QString path = m_dir->filePath("memory.sqlite");
    auto store = makeStore(path);
    for (int i = 0; i < 5; ++i)
        QVERIFY(answer(*store, key(QString::number(i), "card"), Noon));
    // The write-ahead log and its index go too, so nothing is left under the store's names. Unix
    // allows removing files that are still open.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + suffix);
    QVERIFY(!QFileInfo::exists(path));

    QVERIFY(answer(*store, key("after", "card"), Noon));
    QVERIFY(answer(*store, key("after", "card"), Noon));
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said[0].contains("was removed while Wortello was running"), qPrintable(m_said[0]));
    // Five answers before the loss and two after make 7 reviews. The cards are "0" to "4" with one
    // rep each and "after" with two, hence "6 7".
    QCOMPARE(scalar(path, "SELECT count(*) FROM reviews"), QStringLiteral("7"));
    QCOMPARE(scalar(path, "SELECT count(*) || ' ' || sum(reps) FROM cards"), QStringLiteral("6 7"));
    QVERIFY(!QFileInfo::exists(path + ".restore"));
}

void TestMemoryFaults::aDamagedFileIsKeptAsideAndANewStoreStarts_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("garbage bytes") << "garbage";
    QTest::newRow("truncated database") << "truncated";
    QTest::newRow("garbage in the middle") << "scribbled";
}

void TestMemoryFaults::aDamagedFileIsKeptAsideAndANewStoreStarts()
{
    QFETCH(QString, damage);
    const QString path = m_dir->filePath("memory.sqlite");
    QByteArray bytes;
    if (damage == QLatin1String("garbage")) {
        bytes = QByteArray(5000, '\x5a');
    } else {
        {
            // The inner block closes the store before the bytes are read: on its last close SQLite
            // folds the log into the main file, which would otherwise lack recent answers.
            auto store = makeStore(path);
            for (int i = 0; i < 400; ++i)
                QVERIFY(answer(*store, key(QStringLiteral("Wort %1").arg(i), "word"), Noon));
        }
        bytes = bytesOf(path);
        // With more than 64 KiB, the 8192 bytes overwritten from the middle lie far behind the
        // file's header, so the damage is not visible on the first page.
        QVERIFY(bytes.size() > 16 * 4096);
        if (damage == QLatin1String("truncated"))
            bytes.truncate(bytes.size() / 2);
        else
            bytes.replace(bytes.size() / 2, 8192, QByteArray(8192, '\x01'));
    }
    // A log left behind could be replayed over the damaged file and change what is tested.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Another day than Today, so the date in the name of the file set aside must come from the
    // store's clock.
    m_now = QDateTime(QDate(2027, 2, 14), QTime(9, 0));
    auto store = makeStore(path);
    QVERIFY(store->open());
    const QString aside = path + ".corrupt-2027-02-14";
    QCOMPARE(bytesOf(aside), bytes);
    QCOMPARE(m_said.size(), 1);
    QVERIFY2(m_said[0].contains(aside), qPrintable(m_said[0]));
    QVERIFY(answer(*store, key("neu", "new"), Noon));
    QCOMPARE(scalar(path, "SELECT count(*) FROM reviews"), QStringLiteral("1"));

    // The same day again keeps the first one too.
    store.reset();
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write("not a database at all, not even close to one"), 44);
    }
    store = makeStore(path);
    QVERIFY(store->open());
    QCOMPARE(bytesOf(aside), bytes);
    // The day's name is already taken, so the second damaged file gets "-2" and the first keeps
    // its bytes.
    QCOMPARE(bytesOf(aside + "-2"), QByteArray("not a database at all, not even close to one"));
}

void TestMemoryFaults::aKillDuringAnAnswerLeavesTheLastWholeAnswer()
{
    const QString path = m_dir->filePath("memory.sqlite");
    const int rounds = 20;
    int lastCount = 0;
    for (int round = 0; round < rounds; ++round) {
        // Zero answers means the child goes on until killed. Each round has its own name prefix
        // and so adds cards of its own to the same file.
        QProcess *child = startChild(this, path, 0, QStringLiteral("round%1-").arg(round));
        QVERIFY(child->waitForReadyRead(10000));
        // Waits 5 to 64 ms, at random, so that the kills land at different points of an answer.
        QThread::msleep(5 + QRandomGenerator::global()->bounded(60));
        ::kill(pid_t(child->processId()), SIGKILL);
        QVERIFY(child->waitForFinished(10000));
        // Shows that the child died from the signal and did not stop by itself with code 2 or 3.
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        delete child;

        auto store = makeStore(path);
        QVERIFY(store->open());
        QCOMPARE(scalar(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
        // Every review kept came with its card's new state, and no state without its review.
        const QString reviews = scalar(path, "SELECT count(*) FROM reviews");
        // A review without its card state, or the reverse, would make the two differ. With no
        // cards the sum is NULL, which coalesce turns into 0.
        QCOMPARE(scalar(path, "SELECT coalesce(sum(reps), 0) FROM cards"), reviews);
        // The file is shared by all rounds, so a smaller count would mean that answers kept
        // earlier were lost.
        QVERIFY(reviews.toInt() >= lastCount);
        lastCount = reviews.toInt();
    }
    QVERIFY2(lastCount > rounds, "the children answered too little to be killed mid-answer");
    QVERIFY(m_said.isEmpty());
}

int main(int argc, char **argv)
{
    // Must come before prepareTestEnvironment() and QTest: a child only answers cards. It still
    // needs an application object, as Qt loads its SQL drivers through it.
    if (qEnvironmentVariableIsSet(ChildPath)) {
        QCoreApplication app(argc, argv);
        return runChild();
    }
    prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    TestMemoryFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memoryFaults.moc"
