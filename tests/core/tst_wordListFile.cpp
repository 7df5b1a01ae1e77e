/*
 * Qt Test cases that pin down how a word list is read from bytes, written back, stored on disk and
 * described in messages to the learner. Most cases come as a data function that fills a table and
 * a body that fetches one row, calls modFileFunctions and compares pairs, bytes, status or message
 * text. Reading goes from raw bytes through parseWordList to pairs, writing from pairs through
 * encodeWordList to bytes, and several cases chain both ways to show that nothing changes on the
 * round trip. Failures travel in a ListResult, which listMessage turns into a sentence. The cases
 * share only constants and a byte generator, and those that touch the disk make their own places
 * for it, so the order in which they run does not matter.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include "FaultyTargets.h"

#include "core/modFileFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <unistd.h>

// Lets a whole ListResult travel through QVariant, which is how message_data() hands its
// hand-built results to message().
Q_DECLARE_METATYPE(ListResult)

// Readable failure messages for pairs.
char *toString(const WordPair &pair)
{
    // QCOMPARE finds this overload through the argument type when a comparison fails, and it frees
    // the returned buffer itself. Both values go into one arg() call, so an entry that contains
    // "%2" is printed as it stands and not taken for a place marker.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pair.german, pair.english));
}

namespace {

// (der Hund, the dog) and (schön, beautiful), CR LF after every entry, ö as the one byte F6.
const QByteArray ExampleBytes = QByteArray::fromHex(
    "6465722048756E640D0A74686520646F670D0A736368F66E0D0A62656175746966756C0D0A");
// The same two pairs as ExampleBytes, in memory. Tests compare the two constants in both
// directions, so a change to one needs the matching change to the other.
const WordList ExamplePairs{{"der Hund", "the dog"}, {QStringLiteral("sch\u00F6n"), "beautiful"}};

// n distinct pairs in the file format.
QByteArray manyPairs(int n)
{
    // Pair 1 becomes "w1", CR LF, "e1", CR LF. The number in each entry makes a lost or shifted
    // pair visible, and n pairs take exactly 2n lines, which the line counts in
    // parseRefused_data() rely on.
    QByteArray bytes;
    // Sixteen bytes are the most a pair needs up to 99999: two letters, two numbers of five digits
    // and two CR LF. That covers the largest list built here, MaxWordPairs + 1, without growing
    // the array.
    bytes.reserve(n * 16);
    for (int i = 1; i <= n; ++i)
        bytes += "w" + QByteArray::number(i) + "\r\ne" + QByteArray::number(i) + "\r\n";
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not run as a test but fills the table for the slot of the same name without the ending, so
// the two names must change together.
class TestWordListFile : public QObject
{
    Q_OBJECT

private slots:
    void exampleIsThe37Bytes();
    void parse_data();
    void parse();
    void entriesReadBehaveAsStringsOfTheirOwn();
    void entriesSpreadOverBlocks();
    void parseRefused_data();
    void parseRefused();
    void writeReadsBack_data();
    void writeReadsBack();
    void readWriteReadOfGeneratedFiles();
    void readFromDisk();
    void writeReplacesOldContents();
    void windows1252CoversEveryByte();
    void windows1252Characters_data();
    void windows1252Characters();
    void writeRefuses_data();
    void writeRefuses();
    void pairLimit();
    void pairLimitFromDiskNamesFileAndLimit();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void fileExists_data();
    void fileExists();
    void fileNameOf_data();
    void fileNameOf();
    void readStatus_data();
    void readStatus();
    void message_data();
    void message();
};

void TestWordListFile::exampleIsThe37Bytes()
{
    // The entries have 8, 7, 5 and 9 bytes and four line ends add 8, which makes 37. A slip in the
    // hex text is caught here, before the constant serves as the yardstick for the reader and the
    // writer.
    QCOMPARE(ExampleBytes.size(), 37);

    const EncodedList encoded = modFileFunctions::encodeWordList(ExamplePairs);
    QVERIFY(encoded.result.ok());
    QCOMPARE(encoded.bytes, ExampleBytes);

    const ListResult read = modFileFunctions::parseWordList(ExampleBytes);
    QVERIFY(read.ok());
    QCOMPARE(read.pairs, ExamplePairs);
}

// Each row is one whole file and the pairs it must give. The reader takes entries one after
// another and pairs them by position, German first, so one separator too many or too few moves all
// the entries behind it.
void TestWordListFile::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WordList>("expected");

    const QString schoen = QStringLiteral("sch\u00F6n");

    QTest::newRow("empty file: no pairs") << QByteArray() << WordList{};
    QTest::newRow("only spaces: no pairs") << QByteArray("   ") << WordList{};
    QTest::newRow("missing final CR LF reads the same")
        << ExampleBytes.chopped(2) << ExamplePairs;
    // The comma ends "Hund", so "der" becomes its English side and "dog" the next German entry.
    // The seven entries make three full pairs, and "house" is left over with an empty partner. The
    // reader accepts this silently, as it cannot tell it from a list meant that way.
    QTest::newRow("comma in a hand-edited line: the sides trade places after it")
        << QByteArray("Hund, der\r\ndog\r\nKatze\r\ncat\r\nHaus\r\nhouse\r\n")
        << WordList{{"Hund", "der"}, {"dog", "Katze"}, {"cat", "Haus"}, {"house", ""}};
    QTest::newRow("quoted entry keeps its comma, loses its quotes")
        << QByteArray("\"Hund, der\"\r\ndog\r\n") << WordList{{"Hund, der", "dog"}};
    // The closing quote ends the entry, but the separator after it still has to be found: " junk"
    // is dropped, and the CR LF is taken as the end of this entry, not as an empty entry of its
    // own.
    QTest::newRow("text after the closing quote is skipped up to the line end")
        << QByteArray("\"a\" junk\r\nb\r\n") << WordList{{"a", "b"}};
    QTest::newRow("text after the closing quote is skipped up to the comma")
        << QByteArray("\"a\"junk,b\r\n") << WordList{{"a", "b"}};
    QTest::newRow("quoted entry runs over a line end to its closing quote")
        << QByteArray("\"a\r\nb\"\r\nc\r\n") << WordList{{"a\r\nb", "c"}};
    // With no line end behind the opening quote the end of the file closes the entry. As soon as a
    // line break follows the quote the same text is refused, as the last row of
    // parseRefused_data() shows.
    QTest::newRow("unclosed quote on the last line runs to the end of the file")
        << QByteArray("x\r\n\"abc") << WordList{{"x", "abc"}};
    // Spaces before the opening quote are skipped like any leading spaces, while those between the
    // quotes belong to the entry. The writer depends on this to keep spaces at either end.
    QTest::newRow("quoted entry keeps its inner spaces")
        << QByteArray("  \" der Hund \"\r\ndog\r\n") << WordList{{" der Hund ", "dog"}};
    QTest::newRow("leading spaces are skipped")
        << QByteArray("   der Hund\r\n  the dog\r\n") << WordList{{"der Hund", "the dog"}};
    QTest::newRow("trailing spaces of an unquoted entry are removed")
        << QByteArray("der Hund   \r\nthe dog \r\n") << WordList{{"der Hund", "the dog"}};
    // The blank line fills the English side of "a". Were it skipped, "b" would become the
    // translation of "a" and "c" would be left alone.
    QTest::newRow("an empty line is one empty entry")
        << QByteArray("a\r\n\r\nb\r\nc\r\n") << WordList{{"a", ""}, {"b", "c"}};
    QTest::newRow("a comma met at once gives an empty entry")
        << QByteArray(",b\r\n") << WordList{{"", "b"}};
    QTest::newRow("pairs may share a line through a comma")
        << QByteArray("a,b\r\nc,d") << WordList{{"a", "b"}, {"c", "d"}};
    // After "a" and "b" one empty entry remains at the end, and an empty entry without a partner
    // makes no pair. A leftover with text in it does, see the row with the lone German entry.
    QTest::newRow("trailing blank line is no pair")
        << QByteArray("a\r\nb\r\n\r\n") << WordList{{"a", "b"}};
    // A byte-order mark left over at the end, as when marked files are joined, counts as empty, so
    // it follows the same rule as a trailing blank line.
    QTest::newRow("stray byte-order mark at the end is no pair")
        << QByteArray("a\r\nb\r\n\xEF\xBB\xBF") << WordList{{"a", "b"}};
    QTest::newRow("stray byte-order mark at the end of a marked file is no pair")
        << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n\xEF\xBB\xBF\r\n") << WordList{{"a", "b"}};
    QTest::newRow("quoted byte-order mark at the end is no pair")
        << QByteArray("a\r\nb\r\n\"\xEF\xBB\xBF\"") << WordList{{"a", "b"}};
    // Inside the list the mark still holds its place as an empty entry. Dropping it here would
    // shift "b" and "c" by one side.
    QTest::newRow("byte-order mark alone on a line inside the list is an empty entry")
        << QByteArray("a\r\n\xEF\xBB\xBF\r\nb\r\nc\r\n") << WordList{{"a", ""}, {"b", "c"}};
    // E4 followed by CR is not valid UTF-8, so the whole file is Windows-1252. There the bytes EF
    // BB BF are ordinary letters, and the last entry has text and is kept as a lone German one.
    QTest::newRow("in Windows-1252 the mark's bytes are three letters, kept at the end")
        << QByteArray("\xE4\r\nb\r\n\xEF\xBB\xBF")
        << WordList{{QStringLiteral("\u00E4"), "b"}, {QStringLiteral("\u00EF\u00BB\u00BF"), ""}};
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
    // Only CR followed by LF counts as one line end. Here LF ends "a", CR ends an empty entry and
    // CR LF ends "b", which makes three entries and therefore a second pair with an empty English
    // side.
    QTest::newRow("LF CR is two line ends: an empty entry between")
        << QByteArray("a\n\rb\r\n") << WordList{{"a", ""}, {"b", ""}};
    QTest::newRow("Windows-1252 letters")
        << QByteArray::fromHex("E4F6FCC4D6DCDF0D0A8084939496809F0D0A")
        << WordList{{QStringLiteral("\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF"),
                     QStringLiteral("\u20AC\u201E\u201C\u201D\u2013\u20AC\u0178")}};
    // The first sixteen bytes are plain ASCII, which fits both encodings. B0 cannot start a UTF-8
    // sequence, so the file is Windows-1252 throughout, and the lone 80 near the end reads as the
    // euro sign.
    QTest::newRow("one Windows-1252 code far into the file decides for the whole file")
        << QByteArray("0123456789abcdef\xB0\xE4\r\nx\r\n" + QByteArray(40, 'y') + "\r\n\x80\r\n")
        << WordList{{QStringLiteral("0123456789abcdef\u00B0\u00E4"), "x"},
                    {QString(40, u'y'), QStringLiteral("\u20AC")}};
    // Windows-1252 leaves these five codes open. Each is read as the control character of the same
    // number, so it can be written back as the same byte and no input byte is lost.
    QTest::newRow("undefined Windows-1252 codes become their control characters")
        << QByteArray::fromHex("818D8F909D0D0A780D0A")
        << WordList{{QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), "x"}};
    QTest::newRow("valid UTF-8 with non-ASCII letters is read as UTF-8")
        << QByteArray("sch\xC3\xB6n\r\nbeautiful\r\n\xE2\x82\xAC\r\neuro\r\n")
        << WordList{{schoen, "beautiful"}, {QStringLiteral("\u20AC"), "euro"}};
    // The literal is split after the mark because a hex escape in C++ takes in all hex digits that
    // follow: "\xBFd" would be read as one escape that includes the "d" of "der".
    QTest::newRow("UTF-8 byte-order mark is not part of the first entry")
        << QByteArray("\xEF\xBB\xBF" "der Hund\r\nthe dog\r\n") << WordList{{"der Hund", "the dog"}};
    QTest::newRow("byte-order mark before UTF-8 letters")
        << QByteArray("\xEF\xBB\xBF" "sch\xC3\xB6n\r\nx\r\n") << WordList{{schoen, "x"}};
    // The mark promises UTF-8, but F6 followed by "n" breaks it, so the content decides for
    // Windows-1252. The mark is still dropped from the front, and the writer has to allow for
    // that, see the row about a first entry that looks like one.
    QTest::newRow("byte-order mark before Windows-1252 bytes: the bytes win")
        << QByteArray("\xEF\xBB\xBF" "sch\xF6" "n\r\nx\r\n") << WordList{{schoen, "x"}};
    // C0 AF would be a two-byte form of the slash, which UTF-8 forbids. A lenient check would
    // accept it, while here the two bytes stay two Windows-1252 letters.
    QTest::newRow("overlong UTF-8 form is no UTF-8")
        << QByteArray("\xC0\xAF\r\nx\r\n") << WordList{{QStringLiteral("\u00C0\u00AF"), "x"}};
    // The first line alone is good UTF-8, but the last byte C3 starts a sequence that never ends.
    // This turns the whole file to Windows-1252, so C3 B6 in the first line becomes two letters as
    // well.
    QTest::newRow("UTF-8 sequence cut off at the end is no UTF-8")
        << QByteArray("sch\xC3\xB6n\r\n\xC3") << WordList{{QStringLiteral("sch\u00C3\u00B6n"),
                                                             QStringLiteral("\u00C3")}};
    QTest::newRow("entry of exactly the longest length")
        << QByteArray("a\r\n" + QByteArray(MaxEntryLength, 'x') + "\r\n")
        << WordList{{"a", QString(MaxEntryLength, u'x')}};
    // The limit applies to characters after decoding. A check on the byte count would refuse this
    // entry, which has twice MaxEntryLength bytes.
    QTest::newRow("UTF-8 entry of the longest length in characters, twice that in bytes")
        << QByteArray("a\r\n" + QByteArray("\xC3\xB6").repeated(MaxEntryLength) + "\r\n")
        << WordList{{"a", QString(MaxEntryLength, QChar(0xF6))}};
    // The line holds MaxEntryLength + 5 characters with its spaces. The length is judged after
    // trimming, so it still fits.
    QTest::newRow("spaces around an entry do not count towards its length")
        << QByteArray("a\r\n  " + QByteArray(MaxEntryLength, 'x') + "   \r\n")
        << WordList{{"a", QString(MaxEntryLength, u'x')}};
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 may not carry. In
    // Windows-1252 the bytes are an i with acute, a no-break space and the euro sign.
    QTest::newRow("encoded surrogate is no UTF-8")
        << QByteArray("\xED\xA0\x80\r\nx\r\n")
        << WordList{{QStringLiteral("\u00ED\u00A0\u20AC"), "x"}};
    // Four bytes become two UTF-16 units, and nothing follows them in the input. This tests that
    // such a character is complete at the very end and that parse() still finds a 0 behind it.
    QTest::newRow("character beyond 16 bits, last in the file without line end")
        << QByteArray("a,\xF0\x9D\x84\x9E") << WordList{{"a", QStringLiteral("\U0001D11E")}};
    // One separator byte lies between neighbouring entries, the tightest case for the terminating
    // 0 that parse() looks for after each.
    QTest::newRow("one-letter entries with nothing between them but commas")
        << QByteArray("a,b,c,d") << WordList{{"a", "b"}, {"c", "d"}};
}

void TestWordListFile::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WordList, expected);

    // The empty path makes listMessage leave out the file name, which suits bytes that came from
    // memory.
    const ListResult read = modFileFunctions::parseWordList(bytes);
    QVERIFY2(read.ok(), qPrintable(modFileFunctions::listMessage(read, {})));
    QCOMPARE(read.pairs, expected);
    // Text handed on as UTF-16 (to the system, to fonts) is read up to a 0.
    for (const WordPair &pair : read.pairs) {
        for (const QString &entry : {pair.german, pair.english})
            QCOMPARE(entry.utf16()[entry.size()], u'\0');
    }
}

// The strings of a read must copy, change and outlive each other like any QString, although their
// characters lie next to each other in memory.
void TestWordListFile::entriesReadBehaveAsStringsOfTheirOwn()
{
    // Every entry of a read shares one block of characters with the others; none may notice.
    QString kept;
    {
        // The inner scope matters: at its end both the result and its copy are destroyed, so that
        // "kept" is the last user of the characters.
        ListResult read = modFileFunctions::parseWordList("der Hund\r\nthe dog\r\ndie Katze\r\n"
                                                          "the cat\r\n");
        QVERIFY(read.ok());
        WordList copy = read.pairs;
        // "the dog" grows by six characters directly in front of "die Katze". Written in place,
        // the new text would run over its neighbour, so the string has to move to memory of its
        // own first.
        read.pairs[0].english.append(QStringLiteral(" barks"));
        read.pairs[1].german[0] = u'D';
        QCOMPARE(read.pairs, (WordList{{"der Hund", "the dog barks"}, {"Die Katze", "the cat"}}));
        // The copy was taken before the changes and shares its characters with the result. It must
        // still show the old text, which proves that the append and the changed letter both
        // detached.
        QCOMPARE(copy, (WordList{{"der Hund", "the dog"}, {"die Katze", "the cat"}}));
        kept = copy[0].german;
    }
    // The last entry left owns the block and grows over what its neighbours held.
    QVERIFY(kept.isDetached());
    // The string is now longer than the "der Hund" it was read as and must still end in a 0, which
    // is checked two lines below.
    kept.append(QStringLiteral(" und die Katze"));
    QCOMPARE(kept, QStringLiteral("der Hund und die Katze"));
    QCOMPARE(kept.utf16()[kept.size()], u'\0');
    // Giving up the spare room first means that prepend cannot count on free space and has to
    // build the longer text correctly from an exactly sized string.
    kept.squeeze();
    kept.prepend(QStringLiteral("Da ist "));
    QCOMPARE(kept, QStringLiteral("Da ist der Hund und die Katze"));
}

// The expected error is the full message with its line number, so a row checks the kind of failure
// and the place in one comparison. Line numbers start at 1 and count line ends in the file, not
// entries.
void TestWordListFile::parseRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray longEntry(MaxEntryLength + 1, 'x');
    const QString tooLong =
        QStringLiteral("Line %1 of the word list holds an entry longer than 1000 characters.");
    const QString unclosed =
        QStringLiteral("Line %1 of the word list opens a double quote that is never closed.");

    QTest::newRow("entry one character too long") << QByteArray("a\r\nb\r\n" + longEntry + "\r\ny\r\n")
                                                  << tooLong.arg(3);
    QTest::newRow("too long as the first entry, without line end") << longEntry << tooLong.arg(1);
    QTest::newRow("too long in UTF-8 characters")
        << QByteArray("a\r\n" + QByteArray("\xC3\xB6").repeated(MaxEntryLength + 1) + "\r\n")
        << tooLong.arg(2);
    // The long entry is the fourth in the file but stands on the second line. Only the line helps
    // someone looking for it in an editor.
    QTest::newRow("too long after a comma: the line is counted, not the entry")
        << QByteArray("a,b\r\nc," + longEntry) << tooLong.arg(2);
    QTest::newRow("lone CR and lone LF each end a line")
        << QByteArray("a\rb\nc\r\nd\r\n\r\n" + longEntry) << tooLong.arg(6);
    QTest::newRow("quoted entry too long, counted from the line of its opening quote")
        << QByteArray("a\r\n\"" + QByteArray(600, 'x') + "\r\n" + QByteArray(600, 'y') + "\"\r\nb\r\n")
        << tooLong.arg(2);
    QTest::newRow("too long after many pairs: every line before it is counted")
        << QByteArray(manyPairs(100) + longEntry) << tooLong.arg(201);
    QTest::newRow("unclosed quote over two lines")
        << QByteArray("x\r\n\"abc\r\ndef") << unclosed.arg(2);
    // The open quote takes in far more than 1000 characters, so both errors would fit. The
    // unclosed quote must win, because it is the cause and tells the user what to mend.
    QTest::newRow("unclosed quote swallowing a long file")
        << QByteArray("x\r\ny\r\n\"Hund, der\r\n" + manyPairs(1000)) << unclosed.arg(3);
    // One line break after the quote is enough for a refusal, even with no text behind it. This is
    // the border to the accepted case in parse_data(), where the file ends on the line of the
    // quote.
    QTest::newRow("unclosed quote ending in a line break")
        << QByteArray("x\r\n\"abc\n") << unclosed.arg(2);
}

void TestWordListFile::parseRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const ListResult read = modFileFunctions::parseWordList(bytes);
    QCOMPARE(modFileFunctions::listMessage(read, {}), error);
    // A refused file gives no pairs at all, so a caller cannot mistake the part before the error
    // for the list.
    QVERIFY(read.pairs.isEmpty());
}

void TestWordListFile::entriesSpreadOverBlocks()
{
    // Entries of the longest length, more characters than one block holds: the entries at the
    // seams read whole and change alone.
    WordList expected;
    // 700 pairs of entries with 1000 characters each make 1.4 million characters in total.
    QByteArray bytes;
    for (int i = 0; i < 700; ++i) {
        // Each entry is 996 equal letters and a four-digit number. The number ends the German side
        // and begins the English one, so the digits meet where two entries touch, and a read that
        // is off by one character at a seam shows up. For i = 27 the sides are "bbb...1027" and
        // "1027yyy...".
        const QString german =
            QString(MaxEntryLength - 4, QChar(u'a' + i % 26)) + QString::number(1000 + i);
        const QString english =
            QString::number(1000 + i) + QString(MaxEntryLength - 4, QChar(u'z' - i % 26));
        expected.append({german, english});
        bytes += german.toLatin1() + "\r\n" + english.toLatin1() + "\r\n";
    }
    ListResult read = modFileFunctions::parseWordList(bytes);
    QVERIFY(read.ok());
    QCOMPARE(read.pairs, expected);
    for (WordPair &pair : read.pairs) {
        QCOMPARE(pair.german.utf16()[pair.german.size()], u'\0');
        QCOMPARE(pair.english.utf16()[pair.english.size()], u'\0');
        // Only the German sides grow. The loop below then finds damage on the English side if an
        // append wrote into the characters that follow it.
        pair.german.append(u'!');
    }
    for (qsizetype i = 0; i < read.pairs.size(); ++i) {
        QCOMPARE(read.pairs[i].german, expected[i].german + u'!');
        QCOMPARE(read.pairs[i].english, expected[i].english);
    }
}

void TestWordListFile::readFromDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(TestFiles::write(path, ExampleBytes));

    const ListResult read = modFileFunctions::readWordList(path);
    QVERIFY2(read.ok(), qPrintable(modFileFunctions::listMessage(read, path)));
    QCOMPARE(read.pairs, ExamplePairs);

    const QString empty = dir.filePath(QStringLiteral("empty.lst"));
    QVERIFY(TestFiles::write(empty, {}));
    // An empty file is a valid list without pairs, not an error.
    QVERIFY(modFileFunctions::readWordList(empty).ok());
    QVERIFY(modFileFunctions::readWordList(empty).pairs.isEmpty());

    // A refused entry names the file as well as the line.
    const QString longer = dir.filePath(QStringLiteral("lang.lst"));
    // A single entry of 50 million bytes must end in the ordinary refusal with its line number,
    // just like one that is a single character too long.
    QVERIFY(TestFiles::write(longer, "a\r\n" + QByteArray(50'000'000, 'x') + "\r\n"));
    const QString message = QStringLiteral(
        "Line 2 of the word list 'lang.lst' holds an entry longer than 1000 characters.");
    const ListResult refused = modFileFunctions::readWordList(longer);
    QCOMPARE(refused.status, ListStatus::EntryTooLong);
    QCOMPARE(modFileFunctions::listMessage(refused, longer), message);
}

// A row gives the pairs and the exact bytes expected for them. The bytes show that quotes and the
// byte-order mark appear where they are needed and nowhere else, which a round trip alone would
// not reveal.
void TestWordListFile::writeReadsBack_data()
{
    QTest::addColumn<WordList>("pairs");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("entry with a comma is quoted")
        << WordList{{"Hund, der", "dog"}, {"gehen", "to go"}, {"sehen", "to see"}}
        << QByteArray("\"Hund, der\"\r\ndog\r\ngehen\r\nto go\r\nsehen\r\nto see\r\n");
    // Without quotes the reader would skip these spaces and return "der Hund".
    QTest::newRow("leading spaces are kept by quotes")
        << WordList{{"  der Hund", "dog"}} << QByteArray("\"  der Hund\"\r\ndog\r\n");
    QTest::newRow("trailing spaces are kept by quotes")
        << WordList{{"a", "the dog "}} << QByteArray("a\r\n\"the dog \"\r\n");
    QTest::newRow("an entry of spaces only is quoted") << WordList{{" ", "x"}}
                                                       << QByteArray("\" \"\r\nx\r\n");
    // The reader takes a double quote as an opening one only at the start of an entry. Further in
    // it is a plain character and may stand unquoted.
    QTest::newRow("double quotes inside an entry need nothing")
        << WordList{{"a \"b\"", "c\""}} << QByteArray("a \"b\"\r\nc\"\r\n");
    // The last pair is two blank lines at the end of the file. Two empty entries form a full pair
    // and are kept, while a single trailing blank line would be dropped.
    QTest::newRow("empty entries need nothing")
        << WordList{{"", "only English"}, {"only German", ""}, {"", ""}}
        << QByteArray("\r\nonly English\r\nonly German\r\n\r\n\r\n\r\n");
    // The surrounding quotes do not count: the entry has exactly MaxEntryLength characters, though
    // its line in the file is two longer.
    QTest::newRow("quoted entry of the longest length")
        << WordList{{" " + QString(MaxEntryLength - 1, u'x'), "y"}}
        << QByteArray("\" " + QByteArray(MaxEntryLength - 1, 'x') + "\"\r\ny\r\n");
    // Windows-1252 bytes that happen to form UTF-8 would read back as other letters: such a list
    // is written as marked UTF-8, which reads back as it was.
    QTest::newRow("letters whose Windows-1252 bytes look like UTF-8")
        << WordList{{QStringLiteral("\u00C3\u00B6"), "x"}}
        << QByteArray(bom + "\xC3\x83\xC2\xB6\r\nx\r\n");
    // The letter E4 would already keep this file from passing as UTF-8, yet Windows-1252 is still
    // ruled out: the first three bytes would be EF BB BF, which the reader drops from the front in
    // either encoding. The entry would come back as "a".
    QTest::newRow("first entry whose Windows-1252 bytes look like a byte-order mark")
        << WordList{{QStringLiteral("\u00EF\u00BB\u00BFa"), QStringLiteral("\u00E4")}}
        << QByteArray(bom + "\xC3\xAF\xC2\xBB\xC2\xBF" "a\r\n\xC3\xA4\r\n");
    // Followed by CR, the byte E4 is invalid UTF-8, so the reader is sure to choose Windows-1252
    // and C3 B6 comes back as two letters. No mark is needed.
    QTest::newRow("a letter that is no UTF-8 keeps the list in Windows-1252")
        << WordList{{QStringLiteral("\u00C3\u00B6"), QStringLiteral("\u00E4")}}
        << QByteArray("\xC3\xB6\r\n\xE4\r\n");
}

void TestWordListFile::writeReadsBack()
{
    QFETCH(WordList, pairs);
    QFETCH(QByteArray, bytes);

    const EncodedList encoded = modFileFunctions::encodeWordList(pairs);
    QVERIFY2(encoded.result.ok(), qPrintable(modFileFunctions::listMessage(encoded.result, {})));
    QCOMPARE(encoded.bytes, bytes);
    const ListResult read = modFileFunctions::parseWordList(encoded.bytes);
    QVERIFY2(read.ok(), qPrintable(modFileFunctions::listMessage(read, {})));
    QCOMPARE(read.pairs, pairs);
}

// Whatever the reader makes of a file, the writer stores so that it reads back the same, or
// refuses it with a reason.
void TestWordListFile::readWriteReadOfGeneratedFiles()
{
    // The bytes that steer the reader, some letters, and the pieces of UTF-8 and of the mark.
    const QByteArray alphabet("  \",,\r\n\n\rab\xE4\xC3\xB6\xEF\xBB\xBF\x80\xFF");
    // The fixed seed gives the same files on each run, so a failure can be repeated. Spaces,
    // commas, CR and LF stand twice in the alphabet and are drawn twice as often as the rest.
    QRandomGenerator random(20240611);
    int written = 0;
    for (int round = 0; round < 20000; ++round) {
        // Files have 1 to 39 bytes. The contents may start uninitialized because the loop below
        // sets each byte.
        QByteArray bytes(random.bounded(1, 40), Qt::Uninitialized);
        for (char &b : bytes)
            b = alphabet.at(random.bounded(alphabet.size()));
        // Three given bytes in a row seldom come up by chance, so every tenth file gets the mark
        // at its front.
        if (round % 10 == 0)
            bytes.prepend("\xEF\xBB\xBF");

        // A refused file, for instance one with an unclosed quote before a line break, gives no
        // pairs to write back and is passed over.
        const ListResult first = modFileFunctions::parseWordList(bytes);
        if (!first.ok())
            continue;
        const EncodedList encoded = modFileFunctions::encodeWordList(first.pairs);
        // The one acceptable reason for a refusal is an entry the format cannot hold, such as a
        // quoted entry that ran over a line end. Such a refusal must not hand out bytes.
        if (!encoded.result.ok()) {
            QCOMPARE(encoded.result.status, ListStatus::EntryNotStorable);
            QVERIFY(encoded.bytes.isEmpty());
            continue;
        }
        ++written;
        const ListResult second = modFileFunctions::parseWordList(encoded.bytes);
        // The pairs are compared, not the bytes: the writer may choose other quotes, line ends or
        // encoding than the generated file had. On failure both byte strings are shown in hex, as
        // most of them are not printable.
        QVERIFY2(second.ok() && second.pairs == first.pairs,
                 qPrintable(QStringLiteral("%1 -> %2").arg(QString::fromLatin1(bytes.toHex(' ')),
                                                           QString::fromLatin1(encoded.bytes.toHex(' ')))));
    }
    // Most generated lists are storable: the check above did not pass by refusing everything.
    QVERIFY2(written > 10000, qPrintable(QString::number(written)));
}

void TestWordListFile::writeReplacesOldContents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    // The old file is much longer than the 37 bytes that replace it, so remains of it would show
    // at the end.
    QVERIFY(TestFiles::write(path, QByteArray(500, 'x')));

    QVERIFY(modFileFunctions::writeWordList(path, ExamplePairs).ok());
    QCOMPARE(TestFiles::read(path), ExampleBytes);

    // Saving an empty list leaves an empty file in place and does not remove it.
    QVERIFY(modFileFunctions::writeWordList(path, {}).ok());
    QCOMPARE(TestFiles::read(path), QByteArray());
    QVERIFY(QFile::exists(path));
}

void TestWordListFile::windows1252CoversEveryByte()
{
    // Every byte has its own character and comes back as the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = modFileFunctions::decodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    // A size of 256 shows that no byte was dropped or joined with another, and 256 different
    // characters show that no two bytes share one. Together they make the way back unambiguous.
    QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), 256);
    QVERIFY(modFileFunctions::canEncodeWindows1252(text));

    // Line ends and commas aside, the whole range survives a write and a read.
    QString entry;
    // These five are left out because the format gives them a meaning: separators, quotes and
    // trimmed spaces. What remains is 251 characters, starting with U+0000, so a zero byte must
    // not end an entry early.
    for (const QChar c : text) {
        if (c != u'\r' && c != u'\n' && c != u',' && c != u'"' && c != u' ')
            entry += c;
    }
    const EncodedList encoded = modFileFunctions::encodeWordList({{entry, "x"}});
    QVERIFY(encoded.result.ok());
    // The five extra bytes are CR LF, "x" and CR LF. The equal size shows that each character took
    // one byte and that neither quotes nor a mark were added.
    QCOMPARE(encoded.bytes.size(), entry.size() + 5);
    QCOMPARE(modFileFunctions::parseWordList(encoded.bytes).pairs, (WordList{{entry, "x"}}));
}

void TestWordListFile::windows1252Characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("German letters") << QStringLiteral("\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF")
                                    << QByteArray::fromHex("E4F6FCC4D6DCDF");
    // Latin-1 has control characters at 80 to 9F, where Windows-1252 has these signs. A decoder
    // built on Latin-1 would pass the row above and fail here.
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

    QCOMPARE(modFileFunctions::decodeWindows1252(bytes), text);
    const EncodedList encoded = modFileFunctions::encodeWordList({{text, "x"}});
    QVERIFY(encoded.result.ok());
    // None of the byte rows is valid UTF-8, so the writer can stay with plain Windows-1252 and the
    // bytes appear unchanged, without a mark in front.
    QCOMPARE(encoded.bytes, bytes + "\r\nx\r\n");
}

void TestWordListFile::writeRefuses_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("error");

    // Row 2 is fixed in the text because writeRefuses() puts the entry into the second pair.
    const auto unstorable = [](const QString &entry, const QString &character) {
        return QStringLiteral("The entry '%1' in row 2 holds the character '%2', which a word "
                              "list file cannot store. Nothing was saved.")
            .arg(entry, character);
    };
    // Byte 80 stands for the euro sign, so no byte is left for U+0080. The neighbouring U+0081 can
    // be stored, because its code is one of the five undefined ones.
    QTest::newRow("C1 control that Windows-1252 gives a letter")
        << QStringLiteral("a\u0080b") << unstorable(QStringLiteral("a\u0080b"), QStringLiteral("\u0080"));
    QTest::newRow("Hungarian double acute")
        << QStringLiteral("sch\u0151n") << unstorable(QStringLiteral("sch\u0151n"), QStringLiteral("\u0151"));
    // None of the six letters can be stored, and the message names the first.
    QTest::newRow("Cyrillic") << QStringLiteral("\u0441\u043E\u0431\u0430\u043A\u0430")
                              << unstorable(QStringLiteral("\u0441\u043E\u0431\u0430\u043A\u0430"),
                                            QStringLiteral("\u0441"));
    // The character takes two UTF-16 units. The message must show it whole, as half of the pair
    // would be unreadable.
    QTest::newRow("character outside the basic plane")
        << QStringLiteral("dog \U0001F415")
        << unstorable(QStringLiteral("dog \U0001F415"), QStringLiteral("\U0001F415"));

    // The comma calls for quotes, but the format has no way to escape a quote inside them. Written
    // as "Hund, "der"" the entry would end at the second quote and read back as "Hund, " with the
    // rest skipped.
    QTest::newRow("comma together with a double quote")
        << QStringLiteral("Hund, \"der\"")
        << QStringLiteral("The entry 'Hund, \"der\"' in row 2 holds a comma and a double quote, "
                          "which a word list file cannot store together. Nothing was saved.");
    QTest::newRow("leading space together with a double quote")
        << QStringLiteral(" a\"b")
        << QStringLiteral("The entry ' a\"b' in row 2 begins with a space and holds a double "
                          "quote, which a word list file cannot store together. Nothing was saved.");
    QTest::newRow("trailing space together with a double quote")
        << QStringLiteral("a\"b ")
        << QStringLiteral("The entry 'a\"b ' in row 2 ends with a space and holds a double "
                          "quote, which a word list file cannot store together. Nothing was saved.");
    // Written as it is, this entry would open a quote and read back as "quoted" without the
    // quotes, with " middle" skipped.
    QTest::newRow("leading double quote")
        << QStringLiteral("\"quoted\" middle")
        << QStringLiteral("The entry '\"quoted\" middle' in row 2 begins with a double quote, "
                          "which a word list file cannot store. Nothing was saved.");
    QTest::newRow("line feed")
        << QStringLiteral("a\nb")
        << QStringLiteral("The entry 'a b' in row 2 holds a line break, which a word list file "
                          "cannot store. Nothing was saved.");
    // The reader accepts such an entry in a file made elsewhere, but the writer refuses it. In the
    // message each break character becomes a space, two for CR LF, which keeps the sentence on one
    // line.
    QTest::newRow("carriage return, as a quoted entry over two lines reads")
        << QStringLiteral("a\r\nb")
        << QStringLiteral("The entry 'a  b' in row 2 holds a line break, which a word list file "
                          "cannot store. Nothing was saved.");
    // The message shows the first 40 characters and an ellipsis. The result itself keeps the full
    // entry, which writeRefuses() compares.
    QTest::newRow("one character too long, shown cut short")
        << QString(MaxEntryLength + 1, u'x')
        << QStringLiteral("The entry '%1\u2026' in row 2 is longer than 1000 characters, the "
                          "longest a word list entry can be. Nothing was saved.")
               .arg(QString(40, u'x'));
}

// One bad entry must stop the whole save: an existing file keeps its contents and a new one does
// not appear. The rows are tried through writeWordList and through encodeWordList, which have to
// agree on the message.
void TestWordListFile::writeRefuses()
{
    QFETCH(QString, entry);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tiere.lst"));
    QVERIFY(TestFiles::write(path, ExampleBytes));

    // The bad entry is the English side of the second row: nothing of the first row is written.
    const WordList rows{{"der Hund", "the dog"}, {"die Katze", entry}};
    const ListResult refused = modFileFunctions::writeWordList(path, rows);
    QCOMPARE(refused.status, ListStatus::EntryNotStorable);
    // Rows count from 1, as the message shows them, so the second pair is row 2.
    QCOMPARE(refused.row, 2);
    QCOMPARE(refused.entry, entry);
    QCOMPARE(modFileFunctions::listMessage(refused, path), error);
    QCOMPARE(TestFiles::read(path), ExampleBytes);

    const QString fresh = dir.filePath(QStringLiteral("new.lst"));
    QCOMPARE(modFileFunctions::listMessage(modFileFunctions::writeWordList(fresh, rows), fresh),
             error);
    QVERIFY(!QFile::exists(fresh));
    // Neither refused save left another visible file in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tiere.lst")});

    const EncodedList encoded = modFileFunctions::encodeWordList(rows);
    QCOMPARE(modFileFunctions::listMessage(encoded.result, {}), error);
    QVERIFY(encoded.bytes.isEmpty());

    // The same entry on the German side of the first row.
    const EncodedList first = modFileFunctions::encodeWordList({{entry, "x"}});
    QCOMPARE(first.result.status, ListStatus::EntryNotStorable);
    QCOMPARE(first.result.row, 1);
}

void TestWordListFile::pairLimit()
{
    // The largest list allowed. Its last pair carries the number 32767, so comparing that pair
    // also shows that nothing was lost or shifted on the way.
    const QByteArray most = manyPairs(MaxWordPairs);
    const ListResult read = modFileFunctions::parseWordList(most);
    QVERIFY2(read.ok(), qPrintable(modFileFunctions::listMessage(read, {})));
    QCOMPARE(read.pairs.size(), MaxWordPairs);
    QCOMPARE(read.pairs.last(), (WordPair{"w32767", "e32767"}));

    // A trailing blank line is still no pair, so it does not push the list over the limit.
    QCOMPARE(modFileFunctions::parseWordList(most + "\r\n").pairs.size(), MaxWordPairs);

    // Two ways to go one over the limit: a full extra pair, and a single entry without a partner,
    // which would still become a pair with an empty English side.
    for (const QByteArray &tooMany : {manyPairs(MaxWordPairs + 1), QByteArray(most + "extra")}) {
        const ListResult refused = modFileFunctions::parseWordList(tooMany);
        QCOMPARE(refused.status, ListStatus::TooManyPairs);
        QVERIFY(refused.pairs.isEmpty());
    }
}

void TestWordListFile::pairLimitFromDiskNamesFileAndLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.lst"));
    QVERIFY(TestFiles::write(path, manyPairs(MaxWordPairs + 1)));

    const ListResult read = modFileFunctions::readWordList(path);
    QCOMPARE(read.status, ListStatus::TooManyPairs);
    QVERIFY(read.pairs.isEmpty());
    const QString message = modFileFunctions::listMessage(read, path);
    QVERIFY2(message.contains(QStringLiteral("'huge.lst'")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("32767")), qPrintable(message));
    // The message names the file but leaves out the path of its folder.
    QVERIFY2(!message.contains(dir.path()), "the folder is noise for the learner");
}

// Places where a save must fail, each with a number of pairs. For the manyPairs() format 20000
// pairs are about 298 kB, while two pairs are just 16 bytes. An empty reason means that the
// wording is not checked.
void TestWordListFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("reason");
    // The reason of a read-only file depends on who runs the test (see FaultyTargets).
    QTest::newRow("read-only file") << "readonly" << 20000 << QString();
    QTest::newRow("folder that does not exist") << "missingFolder" << 20000
                                                << QStringLiteral("No such file or directory");
    QTest::newRow("full disk, list larger than the space left")
        << "fullDisk" << 20000 << QStringLiteral("No space left on device");
    // A small list stays in the write buffer until the end: its failed flush must not pass as
    // success, nor leave an empty file in place of the old one.
    QTest::newRow("full disk, small list") << "fullDisk" << 2
                                           << QStringLiteral("No space left on device");
}

// A failed save must report the cause and leave the list that was there before byte for byte as it
// was.
void TestWordListFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(int, pairs);
    QFETCH(QString, reason);

    FaultyTargets targets(ExampleBytes);
    QString path;
    if (target == u"readonly")
        path = targets.readOnlyFile();
    else if (target == u"missingFolder")
        path = targets.missingFolderFile();
    else
        path = targets.fullDiskFile();
    // An empty path means the place could not be set up here. The row is then skipped, as a
    // failure would say nothing about the writer.
    if (path.isEmpty())
        QSKIP("this machine cannot provide the faulty place");

    const WordList rows = modFileFunctions::parseWordList(manyPairs(pairs)).pairs;
    const ListResult written = modFileFunctions::writeWordList(path, rows);
    QCOMPARE(written.status, ListStatus::WriteFailed);
    const QString error = modFileFunctions::listMessage(written, path);
    const QString name = modFileFunctions::fileNameOf(path);
    QVERIFY2(error.startsWith(QStringLiteral("The word list '%1' could not be saved: ").arg(name)),
             qPrintable(error));
    if (!reason.isEmpty())
        QVERIFY2(error.endsWith(reason), qPrintable(error));

    if (target == u"missingFolder") {
        // The writer does not create the missing folder to make the save succeed.
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(TestFiles::read(path), ExampleBytes);
        // No half-written file is left beside the list either.
        const QStringList left = QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.filter(QStringLiteral(".tmp")).isEmpty(), qPrintable(left.join(u' ')));
    }
}

// A file exists in this sense if it is a regular file that can be opened for reading. An empty one
// counts, a folder with a fitting name does not.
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
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("tiere.lst")), ExampleBytes));
    QVERIFY(TestFiles::write(dir.filePath(QStringLiteral("empty.lst")), {}));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("folder.lst"))));
    const QString secret = dir.filePath(QStringLiteral("secret.lst"));
    QVERIFY(TestFiles::write(secret, ExampleBytes));
    // Write permission alone leaves the file in place but makes opening it for reading fail.
    // Permissions do not stop root, hence the skip below.
    QFile::setPermissions(secret, QFile::WriteOwner);

    if (name == u"secret.lst" && geteuid() == 0)
        QSKIP("root may read any file");

    QCOMPARE(modFileFunctions::fileExists(name.isEmpty() ? QString() : dir.filePath(name)), exists);
}

// Both kinds of slash separate on any system, so a Windows path gives its file name here on Unix
// as well. Whichever separator comes last decides, and a path that ends in one has an empty name.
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
    QCOMPARE(modFileFunctions::fileNameOf(path), name);
}

// Three reasons why no list can be read, kept apart in the status although the learner sees the
// same message for all of them.
void TestWordListFile::readStatus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ListStatus>("status");

    QTest::newRow("no such file") << "weg.lst" << ListStatus::Missing;
    QTest::newRow("file in a missing folder") << "nowhere/weg.lst" << ListStatus::Missing;
    QTest::newRow("empty path") << "" << ListStatus::Missing;
    // A folder is no word list, not an empty one.
    QTest::newRow("folder") << "ordner.lst" << ListStatus::NotAFile;
    QTest::newRow("file that may not be read") << "secret.lst" << ListStatus::Unopenable;
}

void TestWordListFile::readStatus()
{
    QFETCH(QString, name);
    QFETCH(ListStatus, status);

    QTemporaryDir dir;
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("ordner.lst"))));
    const QString secret = dir.filePath(QStringLiteral("secret.lst"));
    QVERIFY(TestFiles::write(secret, ExampleBytes));
    QFile::setPermissions(secret, QFile::WriteOwner);
    if (name == u"secret.lst" && geteuid() == 0)
        QSKIP("root may read any file");

    // An empty name has to stay an empty path. Passed through dir.filePath() it would point at the
    // temporary folder itself and give NotAFile instead of Missing.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    const ListResult read = modFileFunctions::readWordList(path);
    QCOMPARE(read.status, status);
    // notFound() holds for all three states of this table, so a caller need not list them.
    QVERIFY(read.notFound());
    QVERIFY(read.pairs.isEmpty());
    // The system's own text is kept in the result even though listMessage does not show it for
    // this status.
    if (status == ListStatus::Unopenable)
        QCOMPARE(read.reason, QStringLiteral("Permission denied"));
}

// The results are put together by hand, which covers states that are hard to bring about with real
// files, such as a read error halfway. The helpers below fill in just the fields that a status
// uses and leave the others at their defaults.
void TestWordListFile::message_data()
{
    QTest::addColumn<ListResult>("result");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

    const auto result = [](ListStatus status) {
        ListResult r;
        r.status = status;
        return r;
    };
    const auto onLine = [&result](ListStatus status, int line) {
        ListResult r = result(status);
        r.line = line;
        return r;
    };
    const auto because = [&result](ListStatus status, const QString &reason) {
        ListResult r = result(status);
        r.reason = reason;
        return r;
    };
    // The character matters for Unencodable alone, so the other faults leave it empty.
    const auto refused = [&result](const QString &entry, int row, EntryFault fault,
                                   const QString &character = {}) {
        ListResult r = result(ListStatus::EntryNotStorable);
        r.entry = entry;
        r.row = row;
        r.check = {fault, character};
        return r;
    };
    const QString path = QStringLiteral("/home/anna/listen/tiere.lst");
    const QString windowsPath = QStringLiteral("C:\\Listen\\verben.lst");

    QTest::newRow("missing") << result(ListStatus::Missing) << path
                             << QStringLiteral("File not found: 'tiere.lst'");
    QTest::newRow("missing, Windows path") << result(ListStatus::Missing) << windowsPath
                                           << QStringLiteral("File not found: 'verben.lst'");
    QTest::newRow("not a file") << result(ListStatus::NotAFile) << path
                                << QStringLiteral("File not found: 'tiere.lst'");
    // The reason is set but must not appear: a file that cannot be opened reads like a missing one
    // to the learner.
    QTest::newRow("cannot be opened")
        << because(ListStatus::Unopenable, QStringLiteral("Permission denied")) << path
        << QStringLiteral("File not found: 'tiere.lst'");
    // Here the reason is shown, because the file was found and opened and "not found" would
    // mislead.
    QTest::newRow("cannot be read to its end")
        << because(ListStatus::Unreadable, QStringLiteral("Input/output error")) << path
        << QStringLiteral("The word list 'tiere.lst' could not be read to its end: "
                          "Input/output error");
    QTest::newRow("too many pairs in a file") << result(ListStatus::TooManyPairs) << path
        << QStringLiteral("The word list 'tiere.lst' holds more than 32767 word pairs, the most a "
                          "word list can have. Please split it into smaller lists.");
    // With an empty path the quoted name disappears from the sentence, without leaving empty
    // quotes or a double space.
    QTest::newRow("too many pairs in memory") << result(ListStatus::TooManyPairs) << QString()
        << QStringLiteral("The word list holds more than 32767 word pairs, the most a word list "
                          "can have. Please split it into smaller lists.");
    QTest::newRow("entry too long") << onLine(ListStatus::EntryTooLong, 7) << path
        << QStringLiteral("Line 7 of the word list 'tiere.lst' holds an entry longer than 1000 "
                          "characters.");
    QTest::newRow("unclosed quote") << onLine(ListStatus::UnclosedQuote, 3) << path
        << QStringLiteral("Line 3 of the word list 'tiere.lst' opens a double quote that is never "
                          "closed.");
    QTest::newRow("unclosed quote in memory") << onLine(ListStatus::UnclosedQuote, 1) << QString()
        << QStringLiteral("Line 1 of the word list opens a double quote that is never closed.");
    QTest::newRow("entry with a character Windows-1252 lacks")
        << refused(QStringLiteral("sch\u0151n"), 4, EntryFault::Unencodable, QStringLiteral("\u0151"))
        << path
        << QStringLiteral("The entry 'sch\u0151n' in row 4 holds the character '\u0151', which a "
                          "word list file cannot store. Nothing was saved.");
    QTest::newRow("entry with a leading quote")
        << refused(QStringLiteral("\"a"), 1, EntryFault::LeadingQuote) << path
        << QStringLiteral("The entry '\"a' in row 1 begins with a double quote, which a word list "
                          "file cannot store. Nothing was saved.");
    QTest::newRow("write failed")
        << because(ListStatus::WriteFailed, QStringLiteral("No space left on device")) << path
        << QStringLiteral("The word list 'tiere.lst' could not be saved: No space left on device");
    // If the name were filled in first and the reason in a second arg() call, the "%1" inside the
    // name would be replaced by the reason. Both have to go in together.
    QTest::newRow("a file name holding a place marker is shown as it is")
        << because(ListStatus::WriteFailed, QStringLiteral("Disk quota exceeded"))
        << QStringLiteral("/tmp/%1 %2.lst")
        << QStringLiteral("The word list '%1 %2.lst' could not be saved: Disk quota exceeded");
}

void TestWordListFile::message()
{
    QFETCH(ListResult, result);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(modFileFunctions::listMessage(result, path), text);
}

// These lines stay below the class: the moc file holds the generated meta-object code for its
// Q_OBJECT macro and needs the full class definition in front of it.
WORTELLO_GUILESS_TEST_MAIN(TestWordListFile)
#include "tst_wordListFile.moc"
