/*
 * Checks when a FileStamp taken from a path or an open file may still be relied on to describe
 * what is on disk. Each test works in its own temporary directory: it writes a small file, may set
 * its modification time back, takes a stamp, changes the file and compares. Setting the time back
 * stands in for waiting, so the tests need no sleeps.
 */
#include "TestMain.h"

#include "core/FileStamp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A failed check in this helper or in ageBy returns from the helper only; the calling test is
// marked failed but runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Moves the modification time back, as if the file had been written that long ago.
void ageBy(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                             QFileDevice::FileModificationTime));
}

} // namespace

class TestFileStamp : public QObject
{
    Q_OBJECT

private slots:
    void stillDescribes_data();
    void stillDescribes();
    void missingFile();
    void openFileIsTheOneRead();
};

// Ages 1 and 3 lie on either side of the settling limit: a stamp taken one second after the write
// is refused even though nothing changed.
void TestFileStamp::stillDescribes_data()
{
    QTest::addColumn<int>("age");        // seconds since the file was written
    QTest::addColumn<QString>("change"); // what happens after the stamp
    QTest::addColumn<bool>("trusted");

    QTest::newRow("settled and untouched") << 3 << "" << true;
    QTest::newRow("written just now: never trusted") << 0 << "" << false;
    QTest::newRow("written a second ago: not yet settled") << 1 << "" << false;
    QTest::newRow("rewritten in place, same size and time") << 3 << "same size" << false;
    QTest::newRow("grown") << 3 << "grown" << false;
    QTest::newRow("another file put in its place, same size and time") << 3 << "replaced" << false;
    QTest::newRow("removed") << 3 << "removed" << false;
}

void TestFileStamp::stillDescribes()
{
    QFETCH(int, age);
    QFETCH(QString, change);
    QFETCH(bool, trusted);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.lst"));
    writeFile(path, "der Hund\ndog\n");
    // At age 0 the file keeps the time of the write itself.
    if (age > 0)
        ageBy(path, age);
    const FileStamp stamp = FileStamp::of(path);
    QVERIFY(stamp.exists);
    // Read before the change, so that it can be put back afterwards and the modification time
    // gives nothing away.
    const QDateTime modified = QFileInfo(path).lastModified();

    if (change == u"same size" || change == u"grown") {
        // Both word pairs take 13 bytes, so the "same size" row changes neither size nor
        // modification time; the grown text takes 15.
        writeFile(path, change == u"grown" ? "der Hund\ndog\nx\n" : "die Katz\ncat\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    } else if (change == u"replaced") {
        // Written while the first file still exists, so the two cannot share an inode.
        const QString other = dir.filePath(QStringLiteral("other.lst"));
        writeFile(other, "die Katz\ncat\n");
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // QFile::rename does not overwrite an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
    } else if (change == u"removed") {
        QVERIFY(QFile::remove(path));
    }
    QCOMPARE(stamp.stillDescribes(path), trusted);
}

void TestFileStamp::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.lst"));
    const FileStamp stamp = FileStamp::of(path);
    QVERIFY(!stamp.exists);
    // Nothing there has nothing to miss, but there is nothing to keep either.
    QVERIFY(stamp.settled());
    // Two stamps of an absent file count as the same version, yet stillDescribes refuses them.
    QVERIFY(stamp.sameVersionAs(FileStamp::of(path)));
    QVERIFY(!stamp.stillDescribes(path));
    writeFile(path, "x");
    QVERIFY(!stamp.sameVersionAs(FileStamp::of(path)));
    QVERIFY(!FileStamp::of(QString()).exists);
}

void TestFileStamp::openFileIsTheOneRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wortello.conf"));
    writeFile(path, "a=1\n");
    ageBy(path, 5);
    // Opened before the swap, so the handle stays on the old file after its name is gone.
    QFile read(path);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const FileStamp before = FileStamp::of(path);

    // Another writer renames its new file over the path while ours is open.
    const QString next = dir.filePath(QStringLiteral("next"));
    // Also 4 bytes long, so size cannot tell the new file from the old.
    writeFile(next, "a=2\n");
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(next, path));

    const FileStamp opened = FileStamp::ofOpen(read);
    QVERIFY(opened.exists);
    QVERIFY(opened.settled());
    // Taking the old file's last link away moved its change time, so only its identity and
    // content are the same.
    QCOMPARE(opened.inode, before.inode);
    QCOMPARE(opened.size, before.size);
    QCOMPARE(opened.modifiedNs, before.modifiedNs);
    QVERIFY(!opened.sameVersionAs(FileStamp::of(path)));
    QVERIFY(!FileStamp::ofOpen(QFile(path)).exists); // not opened: no stamp
}

// The moc include has to follow because the Q_OBJECT class is declared in this source file, not in
// a header.
WORTELLO_GUILESS_TEST_MAIN(TestFileStamp)
#include "tst_fileStamp.moc"
