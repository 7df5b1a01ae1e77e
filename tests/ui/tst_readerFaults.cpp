// Every window that reads a word list, fed the files a learner's disk may hold: each opens
// the list correctly or refuses it with a message; none crashes, hangs or shows a wrong list.
#include "TestFiles.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"
#include "core/Finders.h"
#include "core/modFileFunctions.h"
#include "ui/frmFindArticle.h"
#include "ui/frmListEditor.h"
#include "ui/frmWordFinder.h"
#include "ui/frmWortello.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray pairsBytes(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "der Hund" + QByteArray::number(i) + "\r\nthe dog\r\n";
    return bytes;
}

} // namespace

class tst_readerFaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }
    void everyReader_data();
    void everyReader();
};

void tst_readerFaults::everyReader_data()
{
    QTest::addColumn<QByteArray>("bytes");   // file contents
    QTest::addColumn<QString>("kind");       // "file", "missing" or "folder"
    QTest::addColumn<int>("pairs");          // pairs a correct reading gives, -1: refused
    QTest::addColumn<QString>("firstGerman");

    QByteArray binary(4096, '\0');
    QRandomGenerator generator(7);
    for (char &c : binary)
        c = char(generator.bounded(256));

    QTest::newRow("missing file") << QByteArray() << "missing" << -1 << QString();
    QTest::newRow("a folder") << QByteArray() << "folder" << -1 << QString();
    QTest::newRow("binary file") << binary << "file"
                                 << modFileFunctions::parseWordList(binary).pairs.size()
                                 << modFileFunctions::parseWordList(binary).pairs.value(0).german;
    QTest::newRow("40000 pairs") << pairsBytes(40000) << "file" << -1 << QString();
    QTest::newRow("one 10 MB line") << QByteArray(10 * 1024 * 1024, 'a') << "file" << -1 << QString();
    QTest::newRow("CR-only line ends") << QByteArray("der Hund\rthe dog\rgehen\rto go\r") << "file"
                                       << 2 << QStringLiteral("der Hund");
    QTest::newRow("UTF-8 with umlauts")
        << QByteArray("der B\xc3\xa4r\r\nthe bear\r\nsch\xc3\xb6n\r\nbeautiful\r\n") << "file" << 2
        << QStringLiteral("der Bär");
}

void tst_readerFaults::everyReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(int, pairs);
    QFETCH(QString, firstGerman);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("liste.lst"));
    if (kind == u"file") {
        QVERIFY(TestFiles::write(path, bytes));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    }
    const bool refused = pairs < 0;

    // The main window counts the list when it opens it.
    {
        ScriptedPrompter prompter;
        frmWortelloOptions options;
        options.registerFileType = false;
        frmWortello window(prompter, clockSeededUniformSource(), nullptr, options);
        window.setListFileName(path);
        QCOMPARE(window.doOpen(), !refused);
        if (refused) {
            QCOMPARE(prompter.calls.size(), 1);
            QVERIFY(!prompter.calls.first().text.isEmpty());
        } else {
            QCOMPARE(window.state().totNum, pairs);
            QVERIFY(prompter.calls.isEmpty());
        }
    }
    // The list editor shows every pair, or tells why it cannot.
    {
        ScriptedPrompter prompter;
        QString fallback;
        frmListEditor editor(path, fallback, prompter);
        editor.show();
        QApplication::processEvents();
        if (refused) {
            QCOMPARE(editor.model().count(), 0);
            QCOMPARE(prompter.calls.size(), 1);
        } else {
            QCOMPARE(editor.model().count(), pairs);
            if (pairs > 0)
                QCOMPARE(editor.model().pairs().first().german, firstGerman);
        }
    }
    // The word finder reads every pair (a missing file silently gives an empty finder).
    {
        ScriptedPrompter prompter;
        frmWordFinder finder(path, prompter);
        QCOMPARE(finder.pairs().size(), refused ? 0 : pairs);
        if (kind == u"file" && refused)
            QCOMPARE(prompter.calls.size(), 1);
    }
    // The article finder keeps the nouns, or shows the greyed window after its message.
    {
        ScriptedPrompter prompter;
        frmFindArticle finder(path, prompter);
        if (refused) {
            QVERIFY(finder.nouns().isEmpty());
            QCOMPARE(prompter.calls.size(), 1);
            QVERIFY(!finder.findChild<QLabel *>(QStringLiteral("lblWholeWord"))->isEnabled());
        } else {
            QCOMPARE(finder.nouns(), Finders::nounsOf(modFileFunctions::readWordList(path).pairs));
        }
    }
}

WORTELLO_TEST_MAIN(tst_readerFaults)
#include "tst_readerFaults.moc"
