#include "mainWindowFixture.h"

#include <QFile>

// Opening a list reads it whole; the test started next takes those pairs only while the file
// is the one that was read. Any change in between, even one that keeps the size and the
// modification time, makes the test read the file again.
class tst_listReadOnce : public QObject
{
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void changedListIsReadAgain_data()
    {
        QTest::addColumn<WordList>("changed");
        QTest::addColumn<bool>("keepModificationTime");
        QTest::addColumn<QString>("firstPrompt");

        QTest::newRow("unchanged") << WordList{} << false << "the dog";
        QTest::newRow("saved with another pair")
            << WordList{{"die Katze", "the cat"}, {"gehen", "to go"}} << false << "the cat";
        // Same byte count, modification time put back: only the change time tells.
        QTest::newRow("same size, same time") << WordList{{"der Hahn", "the hen"}} << true << "the hen";
    }

    void changedListIsReadAgain()
    {
        QFETCH(WordList, changed);
        QFETCH(bool, keepModificationTime);
        QFETCH(QString, firstPrompt);

        MainWindowFixture f;
        const QString path = f.writeList(QStringLiteral("tiere.lst"), {{"der Hund", "the dog"}});
        // A list saved long ago, as a learner's lists are.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        frmWortello &w = f.openList(path, /*practice=*/true, /*random=*/false);
        QCOMPARE(f.text("numWordsd"), QStringLiteral("1 word"));

        if (!changed.isEmpty()) {
            // A change a learner makes comes later than the file's last one by more than the
            // file system's clock step (a few milliseconds on Linux): within one step the two
            // change times are the same, and nothing could tell the file had changed.
            QTest::qWait(20);
            QVERIFY(modFileFunctions::writeWordList(path, changed).ok());
            if (keepModificationTime) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
            }
        }
        f.action("mnuStart")->trigger();
        QCOMPARE(f.text("engDisplay"), firstPrompt);
        QCOMPARE(w.state().TestLimit, changed.isEmpty() ? 1 : int(changed.size()));
    }
};

WORTELLO_TEST_MAIN(tst_listReadOnce)
#include "tst_listReadOnce.moc"
