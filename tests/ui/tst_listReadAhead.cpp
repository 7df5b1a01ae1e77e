#include "mainWindowFixture.h"

#include "ui/ListGateway.h"

#include <QDir>
#include <QFile>

#include <future>

// A list named at start is read on another thread while the window is built. The window's first
// opening of that very file takes that read, but only while the file is still the one that was
// read; otherwise it reads the file as always, and the learner sees the same either way.
class tst_listReadAhead : public QObject
{
    Q_OBJECT

    // A list saved long ago, as a learner's lists are: only such a file counts as unchanged.
    static bool makeOld(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                QFileDevice::FileModificationTime);
    }

    // A read that finished with `pairs`, stamped from the file as it is now. Its pairs differ
    // from the file's, so the window shows which of the two it took.
    static ListGateway::ReadAhead finishedRead(const QString &path, const WordList &pairs)
    {
        std::promise<ListResult> done;
        done.set_value(ListResult{.pairs = pairs});
        return {.path = path, .stamp = FileStamp::of(path), .result = done.get_future().share()};
    }

    static frmWortello &make(MainWindowFixture &f, ListGateway::ReadAhead ahead)
    {
        frmWortelloOptions options;
        options.registerFileType = false;
        options.listReadAhead = std::move(ahead);
        f.window = std::make_unique<frmWortello>(f.prompter, [] { return 0.0; }, nullptr,
                                                 std::move(options));
        f.window->show();
        return *f.window;
    }

    static const WordList onFile() { return {{"der Hund", "the dog"}, {"die Katze", "the cat"}}; }

private slots:
    void init() { clearSettings(); }

    void takenOnlyForTheSameUnchangedFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");

        QTest::newRow("unchanged") << "" << true;
        QTest::newRow("saved again since") << "save" << false;
        QTest::newRow("read for another file") << "other path" << false;
        // Modified moments before the read: a second save in the same second could go unseen.
        QTest::newRow("saved just before the read") << "recent" << false;
    }

    void takenOnlyForTheSameUnchangedFile()
    {
        QFETCH(QString, change);
        QFETCH(bool, taken);

        MainWindowFixture f;
        const QString path = f.writeList(QStringLiteral("tiere.lst"), onFile());
        if (change != u"recent")
            QVERIFY(makeOld(path));
        const QString readPath =
            change == u"other path" ? f.writeList(QStringLiteral("andere.lst"), threePairs()) : path;
        if (change == u"other path")
            QVERIFY(makeOld(readPath));

        ListGateway::ReadAhead ahead = finishedRead(readPath, threePairs());
        if (change == u"save")
            QVERIFY(writeWordList(path, {{"das Pferd", "the horse"}}).ok());
        const int expected = taken ? 3 : change == u"save" ? 1 : 2;
        const QString firstPrompt = taken ? "the dog" : change == u"save" ? "the horse" : "the dog";

        frmWortello &w = make(f, std::move(ahead));
        f.openList(path);
        QCOMPARE(f.text("numWordsd"), QStringLiteral("%1 words").arg(expected));
        // The test that follows runs over the very pairs that were counted.
        f.action("mnuStart")->trigger();
        QCOMPARE(w.state().TestLimit, expected);
        QCOMPARE(f.text("engDisplay"), firstPrompt);
        QVERIFY(f.prompter.calls.isEmpty());
    }

    void aRealReadAheadSeesTheFileAsItIsWhenOpened()
    {
        MainWindowFixture f;
        const QString path = f.writeList(QStringLiteral("tiere.lst"), onFile());
        QVERIFY(makeOld(path));
        ListGateway::ReadAhead ahead = ListGateway::readAhead(path);
        ahead.result.wait();
        QCOMPARE(ahead.result.get().pairs, onFile());

        QVERIFY(writeWordList(path, {{"das Pferd", "the horse"}}).ok());
        make(f, std::move(ahead));
        f.openList(path);
        QCOMPARE(f.text("numWordsd"), QStringLiteral("1 words"));
        f.action("mnuStart")->trigger();
        QCOMPARE(f.text("engDisplay"), QStringLiteral("the horse"));
    }

    void takenOnce()
    {
        MainWindowFixture f;
        const QString path = f.writeList(QStringLiteral("tiere.lst"), onFile());
        QVERIFY(makeOld(path));
        make(f, finishedRead(path, threePairs()));
        f.openList(path);
        QCOMPARE(f.text("numWordsd"), QStringLiteral("3 words"));
        // Opening the same file again reads it.
        f.openList(path);
        QCOMPARE(f.text("numWordsd"), QStringLiteral("2 words"));
    }

    // A list that cannot be opened is reported exactly as when the window reads it itself.
    void failuresAreReportedAsWithoutIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("missing file") << "missing" << QByteArray();
        QTest::newRow("a folder") << "folder" << QByteArray();
        QTest::newRow("quote never closed") << "file" << QByteArray("\"der Hund\r\nthe dog\r\n");
        QTest::newRow("entry too long")
            << "file" << QByteArray(MaxEntryLength + 1, 'a') + "\r\nthe dog\r\n";
        QByteArray tooMany;
        for (int i = 0; i <= MaxWordPairs; ++i)
            tooMany += "a\r\nb\r\n";
        QTest::newRow("too many pairs") << "file" << tooMany;
    }

    void failuresAreReportedAsWithoutIt()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.lst"));
        if (kind == u"file") {
            QVERIFY(TestFiles::write(path, bytes));
            QVERIFY(makeOld(path));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(path));
        }

        QList<QList<ScriptedPrompter::Call>> seen;
        for (const bool readAhead : {false, true}) {
            MainWindowFixture f;
            frmWortello &w = make(f, readAhead ? ListGateway::readAhead(path) : ListGateway::ReadAhead{});
            w.setListFileName(path);
            QVERIFY(!w.doOpen());
            QCOMPARE(w.phase(), frmWortello::Phase::NoList);
            QCOMPARE(f.prompter.calls.size(), 1);
            seen.append(f.prompter.calls);
        }
        const ScriptedPrompter::Call &plain = seen.at(0).first();
        const ScriptedPrompter::Call &ahead = seen.at(1).first();
        QCOMPARE(ahead.text, plain.text);
        QCOMPARE(ahead.title, plain.title);
        QCOMPARE(ahead.icon, plain.icon);
    }
};

WORTELLO_TEST_MAIN(tst_listReadAhead)
#include "tst_listReadAhead.moc"
