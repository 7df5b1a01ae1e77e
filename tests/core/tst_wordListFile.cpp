#include "TestMain.h"

#include "FaultyTargets.h"

#include "core/modFileFunctions.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <unistd.h>

// Readable failure messages for pairs.
char *toString(const WordPair &pair)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pair.german, pair.english));
}

namespace {

// (der Hund, the dog) and (schön, beautiful), CR LF after every entry, ö as the one byte F6.
const QByteArray ExampleBytes = QByteArray::fromHex(
    "6465722048756E640D0A74686520646F670D0A736368F66E0D0A62656175746966756C0D0A");
const WordList ExamplePairs{{"der Hund", "the dog"}, {QStringLiteral("sch\u00F6n"), "beautiful"}};

// n distinct pairs in the file format.
QByteArray manyPairs(int n)
{
    QByteArray bytes;
    bytes.reserve(n * 16);
    for (int i = 1; i <= n; ++i)
        bytes += "w" + QByteArray::number(i) + "\r\ne" + QByteArray::number(i) + "\r\n";
    return bytes;
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    return FaultyTargets::contents(path);
}

} // namespace

class TestWordListFile : public QObject
{
    Q_OBJECT

private slots:
    void exampleIsThe37Bytes();
    void parse_data();
    void parse();
    void readAndCountFromDisk();
    void writeReplacesOldContents();
    void windows1252CoversEveryByte();
    void windows1252Characters_data();
    void windows1252Characters();
    void writeRefusesUnencodable_data();
    void writeRefusesUnencodable();
    void pairLimit();
    void pairLimitFromDiskNamesFileAndLimit();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void readErrorsNameTheFile();
    void fileExists_data();
    void fileExists();
    void fileNameOf_data();
    void fileNameOf();
    void missingFileMessage();
};

void TestWordListFile::exampleIsThe37Bytes()
{
    QCOMPARE(ExampleBytes.size(), 37);

    QByteArray encoded;
    QString error;
    QVERIFY(encodeWordList(ExamplePairs, &encoded, &error));
    QCOMPARE(encoded, ExampleBytes);
    QVERIFY(error.isEmpty());

    const WordListRead read = parseWordList(ExampleBytes);
    QVERIFY(read.ok());
    QCOMPARE(read.pairs, ExamplePairs);
    QCOMPARE(countWordPairsIn(ExampleBytes).count, 2);
}

void TestWordListFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WordList>("expected");

    const QString schoen = QStringLiteral("sch\u00F6n");

    QTest::newRow("empty file: no pairs") << QByteArray() << WordList{};
    QTest::newRow("only spaces: no pairs") << QByteArray("   ") << WordList{};
    QTest::newRow("missing final CR LF reads the same")
        << ExampleBytes.chopped(2) << ExamplePairs;
    QTest::newRow("comma in a hand-edited line: the sides trade places after it")
        << QByteArray("Hund, der\r\ndog\r\nKatze\r\ncat\r\nHaus\r\nhouse\r\n")
        << WordList{{"Hund", "der"}, {"dog", "Katze"}, {"cat", "Haus"}, {"house", ""}};
    QTest::newRow("quoted entry keeps its comma, loses its quotes")
        << QByteArray("\"Hund, der\"\r\ndog\r\n") << WordList{{"Hund, der", "dog"}};
    QTest::newRow("text after the closing quote is skipped up to the line end")
        << QByteArray("\"a\" junk\r\nb\r\n") << WordList{{"a", "b"}};
    QTest::newRow("text after the closing quote is skipped up to the comma")
        << QByteArray("\"a\"junk,b\r\n") << WordList{{"a", "b"}};
    QTest::newRow("quoted entry runs over a line end to its closing quote")
        << QByteArray("\"a\r\nb\"\r\nc\r\n") << WordList{{"a\r\nb", "c"}};
    QTest::newRow("unclosed quote runs to the end of the file")
        << QByteArray("x\r\n\"abc\r\ndef") << WordList{{"x", "abc\r\ndef"}};
    QTest::newRow("quoted entry keeps its inner spaces")
        << QByteArray("  \" der Hund \"\r\ndog\r\n") << WordList{{" der Hund ", "dog"}};
    QTest::newRow("leading spaces are skipped")
        << QByteArray("   der Hund\r\n  the dog\r\n") << WordList{{"der Hund", "the dog"}};
    QTest::newRow("trailing spaces of an unquoted entry are removed")
        << QByteArray("der Hund   \r\nthe dog \r\n") << WordList{{"der Hund", "the dog"}};
    QTest::newRow("an empty line is one empty entry")
        << QByteArray("a\r\n\r\nb\r\nc\r\n") << WordList{{"a", ""}, {"b", "c"}};
    QTest::newRow("a comma met at once gives an empty entry")
        << QByteArray(",b\r\n") << WordList{{"", "b"}};
    QTest::newRow("pairs may share a line through a comma")
        << QByteArray("a,b\r\nc,d") << WordList{{"a", "b"}, {"c", "d"}};
    QTest::newRow("trailing blank line is no pair")
        << QByteArray("a\r\nb\r\n\r\n") << WordList{{"a", "b"}};
    QTest::newRow("trailing line of spaces is no pair")
        << QByteArray("a\r\nb\r\n   ") << WordList{{"a", "b"}};
    QTest::newRow("lone German entry at the end is kept with an empty English side")
        << QByteArray("a\r\nb\r\nc\r\n") << WordList{{"a", "b"}, {"c", ""}};
    QTest::newRow("lone German entry without line end is kept too")
        << QByteArray("a\r\nb\r\nc") << WordList{{"a", "b"}, {"c", ""}};
    QTest::newRow("lone LF ends a line")
        << QByteArray("a\nb\nc\nd\n") << WordList{{"a", "b"}, {"c", "d"}};
    QTest::newRow("lone CR ends a line")
        << QByteArray("a\rb\rc\rd\r") << WordList{{"a", "b"}, {"c", "d"}};
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd\r\n") << WordList{{"a", "b"}, {"c", "d"}};
    QTest::newRow("LF CR is two line ends: an empty entry between")
        << QByteArray("a\n\rb\r\n") << WordList{{"a", ""}, {"b", ""}};
    QTest::newRow("Windows-1252 letters")
        << QByteArray::fromHex("E4F6FCC4D6DCDF0D0A8084939496809F0D0A")
        << WordList{{QStringLiteral("\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF"),
                     QStringLiteral("\u20AC\u201E\u201C\u201D\u2013\u20AC\u0178")}};
    QTest::newRow("undefined Windows-1252 codes become their control characters")
        << QByteArray::fromHex("818D8F909D0D0A780D0A")
        << WordList{{QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), "x"}};
    QTest::newRow("valid UTF-8 with non-ASCII letters is read as UTF-8")
        << QByteArray("sch\xC3\xB6n\r\nbeautiful\r\n\xE2\x82\xAC\r\neuro\r\n")
        << WordList{{schoen, "beautiful"}, {QStringLiteral("\u20AC"), "euro"}};
    QTest::newRow("UTF-8 byte-order mark is not part of the first entry")
        << QByteArray("\xEF\xBB\xBF" "der Hund\r\nthe dog\r\n") << WordList{{"der Hund", "the dog"}};
    QTest::newRow("byte-order mark before UTF-8 letters")
        << QByteArray("\xEF\xBB\xBF" "sch\xC3\xB6n\r\nx\r\n") << WordList{{schoen, "x"}};
    QTest::newRow("byte-order mark before Windows-1252 bytes: the bytes win")
        << QByteArray("\xEF\xBB\xBF" "sch\xF6" "n\r\nx\r\n") << WordList{{schoen, "x"}};
    QTest::newRow("overlong UTF-8 form is no UTF-8")
        << QByteArray("\xC0\xAF\r\nx\r\n") << WordList{{QStringLiteral("\u00C0\u00AF"), "x"}};
    QTest::newRow("UTF-8 sequence cut off at the end is no UTF-8")
        << QByteArray("sch\xC3\xB6n\r\n\xC3") << WordList{{QStringLiteral("sch\u00C3\u00B6n"),
                                                             QStringLiteral("\u00C3")}};
    QTest::newRow("encoded surrogate is no UTF-8")
        << QByteArray("\xED\xA0\x80\r\nx\r\n")
        << WordList{{QStringLiteral("\u00ED\u00A0\u20AC"), "x"}};
}

void TestWordListFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WordList, expected);

    const WordListRead read = parseWordList(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.pairs, expected);

    const WordPairCount count = countWordPairsIn(bytes);
    QVERIFY(count.ok());
    QCOMPARE(count.count, expected.size());
}

void TestWordListFile::readAndCountFromDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(putFile(path, ExampleBytes));

    const WordListRead read = readWordList(path);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.pairs, ExamplePairs);

    const WordPairCount count = countWordPairs(path);
    QVERIFY(count.ok());
    QCOMPARE(count.count, 2);

    const QString empty = dir.filePath(QStringLiteral("empty.lst"));
    QVERIFY(putFile(empty, {}));
    QVERIFY(readWordList(empty).ok());
    QVERIFY(readWordList(empty).pairs.isEmpty());
    QCOMPARE(countWordPairs(empty).count, 0);
}

void TestWordListFile::writeReplacesOldContents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(putFile(path, QByteArray(500, 'x')));

    QCOMPARE(writeWordList(path, ExamplePairs), QString());
    QCOMPARE(fileBytes(path), ExampleBytes);

    // Entries go out exactly as they are: no quotes, no escaping.
    const WordList odd{{"\"quoted\" middle", "a \"b\""}, {"", "only English"}};
    QCOMPARE(writeWordList(path, odd), QString());
    QCOMPARE(fileBytes(path), QByteArray("\"quoted\" middle\r\na \"b\"\r\n\r\nonly English\r\n"));

    QCOMPARE(writeWordList(path, {}), QString());
    QCOMPARE(fileBytes(path), QByteArray());
    QVERIFY(QFile::exists(path));
}

void TestWordListFile::windows1252CoversEveryByte()
{
    // Every byte has its own character and comes back as the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), 256);
    QVERIFY(canEncodeWindows1252(text));

    // Line ends and commas aside, the whole range survives a write and a read.
    QString entry;
    for (const QChar c : text) {
        if (c != u'\r' && c != u'\n' && c != u',' && c != u'"' && c != u' ')
            entry += c;
    }
    QByteArray bytes;
    QString error;
    QVERIFY(encodeWordList({{entry, "x"}}, &bytes, &error));
    QCOMPARE(bytes.size(), entry.size() + 5);
    QCOMPARE(parseWordList(bytes).pairs, (WordList{{entry, "x"}}));
}

void TestWordListFile::windows1252Characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("German letters") << QStringLiteral("\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF")
                                    << QByteArray::fromHex("E4F6FCC4D6DCDF");
    QTest::newRow("euro sign and quotes differ from Latin-1")
        << QStringLiteral("\u20AC\u201E\u201C\u2018\u2019") << QByteArray::fromHex("8084939192");
    QTest::newRow("dashes, ellipsis, trade mark")
        << QStringLiteral("\u2013\u2014\u2026\u2122") << QByteArray::fromHex("96978599");
    QTest::newRow("Czech and French letters of the high range")
        << QStringLiteral("\u0160\u0161\u017D\u017E\u0152\u0153\u0178")
        << QByteArray::fromHex("8A9A8E9E8C9C9F");
    QTest::newRow("undefined codes") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                     << QByteArray::fromHex("818D8F909D");
}

void TestWordListFile::windows1252Characters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(decodeWindows1252(bytes), text);
    QByteArray encoded;
    QString error;
    QVERIFY(encodeWordList({{text, "x"}}, &encoded, &error));
    QCOMPARE(encoded, bytes + "\r\nx\r\n");
}

void TestWordListFile::writeRefusesUnencodable_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("character");

    QTest::newRow("C1 control that Windows-1252 gives a letter")
        << QStringLiteral("a\u0080b") << QStringLiteral("\u0080");
    QTest::newRow("Hungarian double acute") << QStringLiteral("sch\u0151n") << QStringLiteral("\u0151");
    QTest::newRow("Cyrillic") << QStringLiteral("\u0441\u043E\u0431\u0430\u043A\u0430")
                              << QStringLiteral("\u0441");
    QTest::newRow("character outside the basic plane")
        << QStringLiteral("dog \U0001F415") << QStringLiteral("\U0001F415");
}

void TestWordListFile::writeRefusesUnencodable()
{
    QFETCH(QString, entry);
    QFETCH(QString, character);

    QVERIFY(!canEncodeWindows1252(entry));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(putFile(path, ExampleBytes));

    // The bad entry is the English side of the second row: nothing of the first row is written.
    const WordList rows{{"der Hund", "the dog"}, {"die Katze", entry}};
    const QString error = writeWordList(path, rows);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QStringLiteral("'%1'").arg(entry)), qPrintable(error));
    QVERIFY2(error.contains(character), qPrintable(error));
    QCOMPARE(fileBytes(path), ExampleBytes);

    const QString fresh = dir.filePath(QStringLiteral("new.lst"));
    QVERIFY(!writeWordList(fresh, rows).isEmpty());
    QVERIFY(!QFile::exists(fresh));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tiere.lst")});

    QByteArray encoded("untouched");
    QString encodeError;
    QVERIFY(!encodeWordList(rows, &encoded, &encodeError));
    QCOMPARE(encodeError, error);
    QCOMPARE(encoded, QByteArray("untouched"));
}

void TestWordListFile::pairLimit()
{
    const QByteArray most = manyPairs(MaxWordPairs);
    const WordListRead read = parseWordList(most);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.pairs.size(), MaxWordPairs);
    QCOMPARE(read.pairs.last(), (WordPair{"w32767", "e32767"}));
    QCOMPARE(countWordPairsIn(most).count, MaxWordPairs);

    // A trailing blank line is still no pair, so it does not push the list over the limit.
    QCOMPARE(countWordPairsIn(most + "\r\n").count, MaxWordPairs);
    QVERIFY(parseWordList(most + "\r\n").ok());

    for (const QByteArray &tooMany : {manyPairs(MaxWordPairs + 1), QByteArray(most + "extra")}) {
        const WordListRead refused = parseWordList(tooMany);
        QVERIFY(!refused.ok());
        QVERIFY(refused.pairs.isEmpty());
        QVERIFY2(refused.error.contains(QStringLiteral("32767")), qPrintable(refused.error));

        const WordPairCount count = countWordPairsIn(tooMany);
        QVERIFY(!count.ok());
        QCOMPARE(count.count, 0);
        QCOMPARE(count.error, refused.error);
    }
}

void TestWordListFile::pairLimitFromDiskNamesFileAndLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.lst"));
    QVERIFY(putFile(path, manyPairs(MaxWordPairs + 1)));

    const WordListRead read = readWordList(path);
    QVERIFY(!read.ok());
    QVERIFY(read.pairs.isEmpty());
    QVERIFY2(read.error.contains(QStringLiteral("'huge.lst'")), qPrintable(read.error));
    QVERIFY2(read.error.contains(QStringLiteral("32767")), qPrintable(read.error));
    QVERIFY2(!read.error.contains(dir.path()), "the folder is noise for the learner");

    const WordPairCount count = countWordPairs(path);
    QVERIFY(!count.ok());
    QCOMPARE(count.error, read.error);
}

void TestWordListFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("pairs");
    QTest::newRow("read-only file") << "readonly" << 20000;
    QTest::newRow("folder that does not exist") << "missingFolder" << 20000;
    QTest::newRow("full disk, list larger than the write buffer") << "fullDisk" << 20000;
    // A small list stays in the write buffer until the end: its failed flush must not pass as
    // success, nor leave an empty file in place of the old one.
    QTest::newRow("full disk, small list") << "fullDisk" << 2;
}

void TestWordListFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(int, pairs);

    FaultyTargets targets(ExampleBytes);
    QString path;
    if (target == u"readonly")
        path = targets.readOnlyFile();
    else if (target == u"missingFolder")
        path = targets.missingFolderFile();
    else
        path = targets.fullDiskFile();
    if (path.isEmpty())
        QSKIP("this machine cannot provide the faulty place");

    const WordList rows = parseWordList(manyPairs(pairs)).pairs;
    const QString error = writeWordList(path, rows);
    QVERIFY2(!error.isEmpty(), "a failed write must not report success");
    QVERIFY2(error.contains(QStringLiteral("'list.lst'")) || error.contains(QStringLiteral("'readonly.lst'")),
             qPrintable(error));

    if (target == u"missingFolder")
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(FaultyTargets::contents(path), ExampleBytes);
}

void TestWordListFile::readErrorsNameTheFile()
{
    QTemporaryDir dir;

    const QString missing = dir.filePath(QStringLiteral("weg.lst"));
    const WordListRead read = readWordList(missing);
    QVERIFY(!read.ok());
    QVERIFY(read.pairs.isEmpty());
    QVERIFY2(read.error.contains(QStringLiteral("'weg.lst'")), qPrintable(read.error));
    QVERIFY(!countWordPairs(missing).ok());

    // A folder is no word list, not an empty one.
    const QString folder = dir.filePath(QStringLiteral("ordner.lst"));
    QVERIFY(QDir().mkdir(folder));
    const WordListRead fromFolder = readWordList(folder);
    QVERIFY(!fromFolder.ok());
    QVERIFY2(fromFolder.error.contains(QStringLiteral("'ordner.lst'")), qPrintable(fromFolder.error));
    QVERIFY(!countWordPairs(folder).ok());
}

void TestWordListFile::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("readable file") << "tiere.lst" << true;
    QTest::newRow("empty file") << "empty.lst" << true;
    QTest::newRow("folder") << "folder.lst" << false;
    QTest::newRow("no such file") << "missing.lst" << false;
    QTest::newRow("file in a missing folder") << "nowhere/tiere.lst" << false;
    QTest::newRow("empty path") << "" << false;
    QTest::newRow("file that may not be read") << "secret.lst" << false;
}

void TestWordListFile::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);

    QTemporaryDir dir;
    QVERIFY(putFile(dir.filePath(QStringLiteral("tiere.lst")), ExampleBytes));
    QVERIFY(putFile(dir.filePath(QStringLiteral("empty.lst")), {}));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("folder.lst"))));
    const QString secret = dir.filePath(QStringLiteral("secret.lst"));
    QVERIFY(putFile(secret, ExampleBytes));
    QFile::setPermissions(secret, QFile::WriteOwner);

    if (name == u"secret.lst" && geteuid() == 0)
        QSKIP("root may read any file");

    QCOMPARE(::fileExists(name.isEmpty() ? QString() : dir.filePath(name)), exists);
}

void TestWordListFile::fileNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("Windows path") << "C:\\Listen\\tiere.lst" << "tiere.lst";
    QTest::newRow("network path") << "\\\\server\\share\\a.lst" << "a.lst";
    QTest::newRow("Unix path") << "/home/anna/listen/tiere.lst" << "tiere.lst";
    QTest::newRow("no separator: the path itself") << "tiere.lst" << "tiere.lst";
    QTest::newRow("mixed separators, slash last") << "C:\\Listen/neu/tiere.lst" << "tiere.lst";
    QTest::newRow("mixed separators, backslash last") << "/home/anna\\tiere.lst" << "tiere.lst";
    QTest::newRow("path ending in a separator") << "C:\\Listen\\" << "";
    QTest::newRow("empty path") << "" << "";
}

void TestWordListFile::fileNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(::fileNameOf(path), name);
}

void TestWordListFile::missingFileMessage()
{
    QCOMPARE(::missingFileMessage(QStringLiteral("C:\\Listen\\tiere.lst")),
             QStringLiteral("File not found: 'tiere.lst'"));
    QCOMPARE(::missingFileMessage(QStringLiteral("/home/anna/verben.lst")),
             QStringLiteral("File not found: 'verben.lst'"));
    QCOMPARE(QString::fromLatin1(MissingFileTitle), QStringLiteral("Error"));
}

WORTELLO_TEST_MAIN(TestWordListFile)
#include "tst_wordListFile.moc"
