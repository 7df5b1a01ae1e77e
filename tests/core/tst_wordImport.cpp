/*
 * Feeds word lists, as byte arrays or fixture files, to the import functions of WordImport and
 * compares the pairs, the skipped-entry messages and the error text word for word. A method ending
 * in _data fills a table, and the method of the same name without the suffix then runs once per
 * row and fetches the columns by name, so names and types must agree in both. Small builders in
 * the unnamed namespace write KVTML documents, load fixtures and stand in for the HTML reader.
 * Where a layout is involved, the bytes go through inspectDelimitedText(), then defaultOptions(),
 * then parseDelimitedText(). The last tests write pairs out and read them back.
 */
#include "TestMain.h"

#include "core/WordImport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>

using namespace WordImport;

// The text comes from QTest::toString(), which allocates it with new[]; whoever receives it has to
// delete[] it, as Qt Test does after printing a failed comparison.
char *toString(const WordPair &pair)
{
    // Both texts go into one arg() call, which fills the placeholders in a single pass. With two
    // chained calls, a "%2" inside the German text would be replaced as well.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pair.german, pair.english));
}

namespace {

// Written as an escape, so the value does not hang on the encoding in which the compiler reads
// this source. The rows below also need it in Windows-1252, where the letter is the single byte
// F6.
const QString Schoen = QStringLiteral("sch\u00F6n");
const QString Euro = QStringLiteral("\u20AC");

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// A KVTML 2 document with the given identifiers (id, locale) and entries (one text per
// identifier, in the same order; an empty text leaves that translation out).
QByteArray kvtmlFile(const QList<QPair<QString, QString>> &identifiers,
                 const QList<QStringList> &entries)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"kvtml2.dtd\">\n"
                                 "<kvtml version=\"2.0\">\n"
                                 " <information><title>Tiere</title></information>\n"
                                 " <identifiers>\n");
    for (const auto &[id, locale] : identifiers) {
        // The id and the locale are inserted without escaping, so they must be plain text. The
        // name is built from the id, as in "Language 1", and so never tells which language it is;
        // a test that needs a telling name replaces it afterwards.
        xml += QStringLiteral("  <identifier id=\"%1\"><name>Language %1</name>"
                              "<locale>%2</locale></identifier>\n")
                   .arg(id, locale);
    }
    xml += QStringLiteral(" </identifiers>\n <entries>\n");
    for (qsizetype e = 0; e < entries.size(); ++e) {
        // The ids count from 0, while the messages for skipped entries count from 1: the entry
        // with id 0 is reported as "Entry 1".
        xml += QStringLiteral("  <entry id=\"%1\">\n").arg(e);
        for (qsizetype t = 0; t < entries.at(e).size(); ++t) {
            // Only the translation is dropped. An entry whose texts are all empty still gets its
            // opening and closing tag, so it is counted and the entries after it keep their
            // numbers.
            if (entries.at(e).at(t).isEmpty())
                continue;
            // The position of a text picks its identifier, so an entry may not hold more texts
            // than there are identifiers. Escaping lets a text hold quotes, ampersands or angle
            // brackets without breaking the XML.
            xml += QStringLiteral("   <translation id=\"%1\"><text>%2</text></translation>\n")
                       .arg(identifiers.at(t).first, entries.at(e).at(t).toHtmlEscaped());
        }
        xml += QStringLiteral("  </entry>\n");
    }
    xml += QStringLiteral(" </entries>\n</kvtml>\n");
    return xml.toUtf8();
}

// German has the identifier "0" here, which is why tests using this list pass "0" to parseKvtml().
const QList<QPair<QString, QString>> GermanEnglish{{"0", "de"}, {"1", "en"}};

// One entity of `size` characters, used `uses` times in the first German text.
QByteArray entityFile(int size, int uses)
{
    QByteArray xml = kvtmlFile(GermanEnglish, {{"Hund", "dog"}});
    // This has to match the DOCTYPE written by kvtmlFile() to the letter. replace() changes
    // nothing when it finds no match, and the entity would then be used without being declared.
    xml.replace("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"kvtml2.dtd\">",
                "<!DOCTYPE kvtml [<!ENTITY e \"" + QByteArray(size, 'a') + "\">]>");
    // Each use costs three bytes in the file but `size` characters once expanded. With 4000 and
    // 17000, about 51,000 bytes of references stand for 68 million characters.
    QByteArray uses_;
    for (int i = 0; i < uses; ++i)
        uses_ += "&e;";
    xml.replace("<text>Hund</text>", "<text>" + uses_ + "</text>");
    return xml;
}

QByteArray fixture(const char *name)
{
    // A fixture that is not found gives an empty path, open() fails and the result is an empty
    // array, so nothing fails here. filesAsToolsWriteThem() checks for that itself, and in kvtml()
    // the unexpected error shows it.
    QFile file(QFINDTESTDATA(QStringLiteral("data/") + QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Marks where the HTML reader was asked, so a test sees which fields went through it.
QString markedHtml(const QString &html)
{
    QString text = html;
    // Tags go first, while an escaped "<" is still "&lt;". Decoded earlier, it could pair up with
    // a later ">" and take real text away with it.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&nbsp;"), QString(QChar::Nbsp));
    // "the <b>street</b>" comes back as "[the street]". A side without brackets in an expected
    // pair is therefore one that was never handed to the HTML reader.
    return u'[' + text + u']';
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs each _data slot just
// before its test. A slot without such a partner, like exportBytes(), runs once and holds its own
// values.
class TestWordImport : public QObject
{
    Q_OBJECT

private slots:
    void delimitedText_data();
    void delimitedText();
    void kvtml_data();
    void kvtml();
    void listLimit_data();
    void listLimit();
    void refusedBeforeTheyGrow_data();
    void refusedBeforeTheyGrow();
    void readingStopsAtTheFirstPairPastTheRoom_data();
    void readingStopsAtTheFirstPairPastTheRoom();
    void fileTooLargeIsNamed();
    void layoutOfTheFirstLines_data();
    void layoutOfTheFirstLines();
    void filesAsToolsWriteThem_data();
    void filesAsToolsWriteThem();
    void germanColumnNamedByTheFile_data();
    void germanColumnNamedByTheFile();
    void htmlIsRecognised_data();
    void htmlIsRecognised();
    void kvtmlOffersTheLanguageNamedGerman();
    void exportBytes();
    void exportReadsBack();
};

// Rows built by `row` expect no error, even when lines are left out: a line that cannot be
// imported is reported in `skipped` and the reading goes on. Rows built by `broken` expect the
// whole file to be refused, with neither pairs nor messages.
void TestWordImport::delimitedText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("skipHeader");
    QTest::addColumn<WordList>("pairs");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QString>("error");

    const auto row = [](const char *tag, const QByteArray &bytes, const WordList &pairs,
                        const QStringList &skipped = {}, bool skipHeader = false) {
        QTest::newRow(tag) << bytes << skipHeader << pairs << skipped << QString();
    };
    const auto broken = [](const char *tag, const QByteArray &bytes, const QString &error) {
        // The values must follow the order of the columns and have exactly the declared types,
        // hence the spelled-out WordList{} and QStringList{} instead of plain braces.
        QTest::newRow(tag) << bytes << false << WordList{} << QStringList{} << error;
    };

    // Separators and quoting.
    row("tab separated", "der Hund\tthe dog\ngehen\tto go\n",
        {{"der Hund", "the dog"}, {"gehen", "to go"}});
    row("comma separated", "der Hund,the dog\r\ngehen,to go\r\n",
        {{"der Hund", "the dog"}, {"gehen", "to go"}});
    // A line with one field has a missing side, while "Hund," in a later row has an empty one. The
    // two cases have different messages.
    row("further fields ignored", "Hund,dog,noun,3\nKatze\n", {{"Hund", "dog"}},
        {"Line 2: the English side is missing"});
    row("quoted comma", "\"Hund, der\",dog\n", {{"Hund, der", "dog"}});
    row("doubled quote inside", "\"sagt \"\"ja\"\"\",says yes\n", {{"sagt \"ja\"", "says yes"}});
    // A quote opens a quoted field only at the very start of the field. Further in it is an
    // ordinary character and needs no doubling.
    row("quote inside an unquoted field", "sagt \"ja\",says yes\n", {{"sagt \"ja\"", "says yes"}});
    row("quoted tab in a tab file", "\"a\tb\"\tc\n", {{"a\tb", "c"}});
    row("comma in a tab file", "Hund, der\tdog, the\n", {{"Hund, der", "dog, the"}});
    // The first line holds no tab, so the comma separates the fields of the whole file. The tab in
    // the second line then belongs to the German text.
    row("tab after the first line of a comma file", "Hund,dog\nKatze\tcat,Mieze\n",
        {{"Hund", "dog"}, {"Katze\tcat", "Mieze"}});
    row("quoted line break skipped, lines still counted",
        "\"zwei\r\nZeilen\",two lines\r\nHund,dog\r\n\"a\nb\nc\",x\nKatze,cat\n",
        {{"Hund", "dog"}, {"Katze", "cat"}},
        {"Line 1: the German side holds a line break",
         "Line 4: the German side holds a line break"});
    // The open quote swallows everything up to the end of the file, "Katze,cat" included. The
    // pairs read before it are kept, and the loss is reported as one skipped line rather than as
    // an error.
    row("unclosed quote stops the reading", "Hund,dog\n\"offen,open\nKatze,cat\n",
        {{"Hund", "dog"}},
        {"Line 2: a double quote opened on this line is never closed, so the rest of the file "
         "was not read"});
    // Only the line at fault is left out; the field was closed properly, so the reader still knows
    // where the next line begins.
    row("text after a closing quote", "\"Ja\" sagen,to say yes\nHund,dog\n", {{"Hund", "dog"}},
        {"Line 1: text follows a closing double quote"});

    // Lines.
    row("CR LF, LF and CR line ends", "a,1\r\nb,2\nc,3\rd,4", {{"a", "1"}, {"b", "2"}, {"c", "3"},
                                                              {"d", "4"}});
    // Lines holding nothing but separators and white space are passed over without a message. A
    // message is due only when one side has text and the other has none.
    row("blank lines passed over", "\n,\n  \n\t\t\nHund,dog\n\n", {{"Hund", "dog"}});
    row("spaces around comma-separated fields", "  Hund  ,  dog \n", {{"Hund", "dog"}});
    row("spaces around tab-separated fields", "  Hund  \t  dog \n", {{"Hund", "dog"}});
    // One tab makes this a tab file although a comma comes first. White space is cut from the ends
    // of a field only, so the two spaces before the comma stay.
    row("a tab anywhere in the first line", "  Hund  ,\t dog \n", {{"Hund  ,", "dog"}});
    row("header skipped", "German,English\nHund,dog\n", {{"Hund", "dog"}}, {}, true);
    row("header kept", "German,English\nHund,dog\n", {{"German", "English"}, {"Hund", "dog"}});
    // Even a header that is to be dropped is read under the quoting rules. Its open quote runs on
    // over "Hund,dog", so no pair is left and the message has to say why.
    row("unclosed quote in a skipped header", "\"German,English\nHund,dog\n", {},
        {"Line 1: a double quote opened on this line is never closed, so the rest of the file "
         "was not read"},
        true);
    // Dropping the only line leaves no pairs, yet that is not the "empty" error, since the file
    // did hold text.
    row("header skip with a single line", "Deutsch\tEnglisch\n", {}, {}, true);

    // The entries a word list can store.
    row("empty sides", "Hund,\n,dog\n\"\",\"  \"\nKatze,cat\n", {{"Katze", "cat"}},
        {"Line 1: the English side is empty", "Line 2: the German side is empty"});
    // The limits apply to the decoded text, not to the bytes of the file: the tripled quote
    // decodes to one opening quote plus one that belongs to the text, giving "Ja" sagen with its
    // quotes.
    row("leading quote", "\"\"\"Ja\"\" sagen\",to say yes\n", {},
        {"Line 1: the German side begins with a double quote, which a word list cannot store"});
    // The decoded text both begins with a quote and holds a comma beside quotes. The leading quote
    // is the reason that gets reported, so it has to be checked first.
    row("leading quote after a comma", "gut,\"\"\"fine\"\", well\"\n", {},
        {"Line 1: the English side begins with a double quote, which a word list cannot store"});
    // A comma alone or a quote alone can be stored, as rows above show; only the two together in
    // one side are refused.
    row("comma with a quote inside", "\"Ja, \"\"gut\"\"\",yes\n", {},
        {"Line 1: the German side holds both a comma and a double quote, which a word list "
         "cannot store"});
    row("longest entry", QByteArray(1000, 'a') + ",long\n", {{QString(1000, u'a'), "long"}});
    // With the row before it this fixes the limit from both sides: 1000 characters are accepted
    // and 1001 are not.
    row("entry too long", "x," + QByteArray(1001, 'b') + "\n", {},
        {"Line 1: the English side is longer than 1000 characters"});
    // Every letter of this word is outside what can be stored; the message names just the first
    // one, U+0441.
    row("Cyrillic cannot be stored", utf8(u"Hund,\u0441\u043E\u0431\u0430\u043A\u0430\n"_qs), {},
        {u"Line 1: the English side holds the character '\u0441', which a word list cannot "
         "store"_qs});
    // In a QString this character takes two UTF-16 units. The message has to quote both, since one
    // half alone is no character.
    row("emoji named whole", utf8(u"Hund \U0001F415,dog\n"_qs), {},
        {u"Line 1: the German side holds the character '\U0001F415', which a word list cannot "
         "store"_qs});
    row("euro and umlauts kept", utf8(Schoen + ",beautiful\nder " + Euro + ",the euro\n"),
        {{Schoen, "beautiful"}, {"der " + Euro, "the euro"}});

    // Encodings.
    row("UTF-8 with byte order mark", "\xEF\xBB\xBF" + utf8(Schoen + "\tbeautiful\n"),
        {{Schoen, "beautiful"}});
    // The byte F6 followed by "n" is not valid UTF-8, so the text has to be read as Windows-1252,
    // where F6 is the umlaut and 80 the euro sign.
    row("Windows-1252", "sch\xF6n,beautiful\n\x80,euro\n",
        {{Schoen, "beautiful"}, {Euro, "euro"}});
    // The mark promises UTF-8 but the bytes after it are not. The mark is still dropped from the
    // text, or it would stick to the front of the first German word.
    row("mark in front of Windows-1252", "\xEF\xBB\xBFsch\xF6n,beautiful\n",
        {{Schoen, "beautiful"}});
    // In UTF-16 each plain letter carries a zero byte. The mark must be recognised before the test
    // for NUL bytes, or this file would be refused as binary data.
    row("UTF-16 with byte order mark",
        QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(
            QString(Schoen + "\tbeautiful\r\n")),
        {{Schoen, "beautiful"}});

    // Files that are no list at all.
    broken("empty file", "", "The file is empty.");
    broken("only blank lines", "  \r\n\r\n", "The file is empty.");
    broken("only a byte order mark", "\xEF\xBB\xBF", "The file is empty.");
    // The length is given because the array would otherwise end at the first NUL: nine bytes of
    // text and three binary ones make 12.
    broken("NUL bytes", QByteArray("Hund,dog\n\0\x01\x02", 12),
           "The file holds binary data (NUL bytes), not a word list.");
}

// The error is compared first. A failed QCOMPARE leaves the function, so for a file refused by
// surprise the report shows the reason instead of an empty list of pairs.
void TestWordImport::delimitedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, skipHeader);
    QFETCH(WordList, pairs);
    QFETCH(QStringList, skipped);
    QFETCH(QString, error);

    const Result result = parseDelimitedText(bytes, skipHeader);
    QCOMPARE(result.error, error);
    QCOMPARE(result.pairs, pairs);
    QCOMPARE(describeSkipped(result), skipped);
}

void TestWordImport::kvtml_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("germanId"); // as found in the file; empty: the user must choose
    QTest::addColumn<QString>("chosenId"); // the user's choice; empty: the one found
    QTest::addColumn<WordList>("pairs");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("likelyId"); // the one offered first; null: germanId

    const auto row = [](const char *tag, const QByteArray &bytes, const QString &germanId,
                        const QString &chosenId, const WordList &pairs,
                        const QStringList &skipped = {}, const QString &likelyId = {}) {
        QTest::newRow(tag) << bytes << germanId << chosenId << pairs << skipped << QString()
                           << likelyId;
    };
    // These files offer no German language, so "0" is passed as the choice; parseKvtml() then gets
    // an identifier and must fail because of the file itself.
    const auto broken = [](const char *tag, const QByteArray &bytes, const QString &error) {
        QTest::newRow(tag) << bytes << QString() << QStringLiteral("0") << WordList{}
                           << QStringList{} << error << QString();
    };

    row("German first", kvtmlFile(GermanEnglish, {{"der Hund", "the dog"}, {Schoen, "beautiful"}}),
        "0", {}, {{"der Hund", "the dog"}, {Schoen, "beautiful"}});
    row("German second, de_DE", kvtmlFile({{"0", "en"}, {"1", "de_DE"}}, {{"the dog", "der Hund"}}),
        "1", {}, {{"der Hund", "the dog"}});
    // The locale is matched without regard to case and with a hyphen as well as an underscore. The
    // identifiers need not be numbers either.
    row("DE-at in capitals", kvtmlFile({{"a", "en_GB"}, {"b", "DE-at"}}, {{"the dog", "der Hund"}}),
        "b", {}, {{"der Hund", "the dog"}});
    // The English side is taken from the first language that is not the German one, whatever its
    // locale. Here that is French, although the file also has a language marked "en".
    row("English is the first other language",
        kvtmlFile({{"0", "fr"}, {"1", "de"}, {"2", "en"}}, {{"le chien", "der Hund", "the dog"}}), "1",
        {}, {{"der Hund", "le chien"}});
    row("no German: the user chooses",
        kvtmlFile({{"0", "en"}, {"1", "nl"}}, {{"the dog", "de hond"}}), "", "1",
        {{"de hond", "the dog"}});
    // The locale "dex" begins with "de" but goes on with another letter, so comparing just the
    // first two letters would wrongly find German here.
    row("Danish is not German", kvtmlFile({{"0", "da"}, {"1", "dex"}, {"2", "en"}}, {{"a", "b", "c"}}),
        "", "0", {{"a", "b"}});
    // An entry with no text at all is reported, unlike a blank line in a text file. In the fourth
    // entry the curly quotes can be stored, so the message has to name the arrow.
    row("entries that cannot be stored",
        kvtmlFile(GermanEnglish, {{"der Hund", ""},
                              {"", ""},
                              {"Katze, die", "\"cat\""},
                              {"sagen", u"to say \u201Cyes\u201D \u2192 ok"_qs},
                              {"gehen", "to go"}}),
        "0", {}, {{"gehen", "to go"}},
        {"Entry 1: the English side is empty", "Entry 2: both sides are empty",
         "Entry 3: the English side begins with a double quote, which a word list cannot store",
         u"Entry 4: the English side holds the character '\u2192', which a word list cannot "
         "store"_qs});

    QByteArray nested = kvtmlFile(GermanEnglish, {{"gehen", "to go"}});
    // The conjugated form is placed before the entry's own text. A reader that took the first text
    // element at any depth below the translation would return "gehe" instead of "gehen".
    nested.replace("<translation id=\"0\">",
                   "<translation id=\"0\"><conjugation><tense>Pr\xC3\xA4sens</tense><singular>"
                   "<firstperson><text>gehe</text></firstperson></singular></conjugation>");
    row("nested texts are not the word", nested, "0", {}, {{"gehen", "to go"}});

    // Written by hand the way KDE's own example files are laid out: identifiers with their
    // articles, grades, comparisons and conjugations beside the texts, and lessons and word
    // types that name entries again by their id.
    row("KDE layout: German by its locale", fixture("kvtml-german-by-locale.kvtml"), "1", {},
        {{"das Haus", "the house"},
         {QStringLiteral("gro\u00DF"), "big"},
         {"Forschung & Entwicklung", "research & development"},
         {"gehen", "to go"}},
        {"Entry 4: the German side is empty"});
    // No locale: the learner is asked, and the language named "Deutsch" is offered first.
    row("KDE layout: German only by its name", fixture("kvtml-german-by-name.kvtml"), "", "1",
        {{"der Hund", "the dog"}, {"die Katze", "the cat"}}, {}, "1");

    // The words in the brackets are those of Qt's XML stream reader, so these rows also depend on
    // its wording.
    broken("bad XML", "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
                      "<identifier id=\"0\"></kvtml>",
           "The file is not valid XML (line 1: Opening and ending tag mismatch.).");
    QByteArray trailing = kvtmlFile(GermanEnglish, {{"Hund", "dog"}});
    broken("garbage after the document", trailing + "<kvtml>",
           "The file is not valid XML (line 16: Extra content at end of document.).");
    // Windows-1252 in a file that says it is UTF-8.
    QByteArray badByte = kvtmlFile(GermanEnglish, {{"Hund", "dog"}, {"schoen", "nice"}});
    badByte.replace("schoen", "sch\xF6n");
    broken("badly encoded byte named on its line", badByte,
           "The file is not valid XML (line 15: Encountered incorrectly encoded content.).");
    broken("not KVTML", "<?xml version=\"1.0\"?><html><body/></html>",
           "The file is not a KVTML vocabulary file.");
    // The root element has the right name but there is no version 2 on it, so this gets a message
    // of its own, apart from the one for files that are not KVTML.
    broken("KVTML version 1", "<?xml version=\"1.0\"?><kvtml><e><o>Hund</o><t>dog</t></e></kvtml>",
           "Only KVTML files of version 2 can be read.");
    broken("one language only", kvtmlFile({{"0", "de"}}, {{"Hund"}}),
           "The file does not name two languages.");
    broken("empty file", "", "The file is empty.");
    // The XML declaration is 21 bytes, the NUL one and the closing element eight, 30 in all.
    // Without the length the array would stop before the NUL and test something else.
    broken("NUL bytes", QByteArray("<?xml version=\"1.0\"?>\0<kvtml/>", 30),
           "The file holds binary data (NUL bytes), not a word list.");
    // Neither helper fits this row: the languages are read without trouble and German is found as
    // "0", and only the later choice of "7" makes parseKvtml() fail.
    QTest::newRow("chosen language not in the file")
        << kvtmlFile(GermanEnglish, {{"Hund", "dog"}}) << QStringLiteral("0") << QStringLiteral("7")
        << WordList{} << QStringList{}
        << QStringLiteral("The file has no language with the identifier '7'.") << QString();
}

// Follows the two steps of an import: the languages are read first, then the entries with the
// identifier that was found or chosen. Both steps read the whole byte array afresh.
void TestWordImport::kvtml()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, germanId);
    QFETCH(QString, chosenId);
    QFETCH(WordList, pairs);
    QFETCH(QStringList, skipped);
    QFETCH(QString, error);
    QFETCH(QString, likelyId);

    const KvtmlLanguages languages = readKvtmlLanguages(bytes);
    if (languages.ok()) {
        QCOMPARE(languages.germanId, germanId);
        // Null and empty differ here. Null means that the row leaves the column out and expects
        // the same identifier as germanId, which may itself be empty.
        QCOMPARE(languages.likelyGermanId, likelyId.isNull() ? germanId : likelyId);
        QVERIFY(languages.identifiers.size() >= 2);
    } else {
        QCOMPARE(languages.error, error);
    }

    // This also runs when the languages could not be read, so parseKvtml() has to refuse such a
    // file with the same words on its own.
    const Result result = parseKvtml(bytes, chosenId.isEmpty() ? germanId : chosenId);
    QCOMPARE(result.error, error);
    QCOMPARE(result.pairs, pairs);
    QCOMPARE(describeSkipped(result), skipped);
}

void TestWordImport::listLimit_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("imported");
    QTest::addColumn<bool>("exceeds");

    QTest::newRow("import fills an empty list") << 0 << MaxWordPairs << false;
    QTest::newRow("one pair past the limit") << 1 << MaxWordPairs << true;
    // A full list is not over the limit. It becomes so with the first pair added, as the next row
    // shows.
    QTest::newRow("full list, nothing imported") << MaxWordPairs << 0 << false;
    QTest::newRow("full list, one imported") << MaxWordPairs << 1 << true;
    // 30000 and 2767 add up to 32767, the limit itself. Being written as plain numbers, they make
    // this row fail if MaxWordPairs is ever lowered.
    QTest::newRow("together exactly the limit") << 30000 << 2767 << false;
}

void TestWordImport::listLimit()
{
    QFETCH(int, existing);
    QFETCH(int, imported);
    QFETCH(bool, exceeds);
    QCOMPARE(exceedsListLimit(existing, imported), exceeds);
}

void TestWordImport::refusedBeforeTheyGrow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("kvtml");
    QTest::addColumn<QString>("error");

    const QString entities = QStringLiteral(
        "The file declares entities that would expand into more text than any word list holds.");
    // 4000 characters 17,000 times: 68 million, past what a full list holds.
    QTest::newRow("entity bomb") << entityFile(4000, 17000) << true << entities;
    // A full list has 32767 pairs with two sides of at most 1000 characters, or 65,534,000
    // characters. An entity of 100 used 660,000 times gives 66,000,000, so the sum has to be
    // watched and not just the size of one entity.
    QTest::newRow("many small entities add up") << entityFile(100, 660000) << true << entities;
    QByteArray lines;
    // The loop runs to MaxWordPairs inclusive and so writes 32768 lines, one more than may be left
    // out. None has a separator, so none gives a pair.
    for (int i = 0; i <= MaxWordPairs; ++i)
        lines += "nur Deutsch\n";
    QTest::newRow("more lines left out than a list holds")
        << lines << false
        << QStringLiteral("More than 32767 lines of the file cannot be imported, so it is not a "
                          "word list.");
    QByteArray entries;
    for (int i = 0; i <= MaxWordPairs; ++i)
        entries += "<entry><translation id=\"0\"><text>x</text></translation></entry>";
    // The entries are put into a document written without any. Each has a German text only, so all
    // 32768 are left out, one more than allowed.
    QByteArray kvtml = kvtmlFile(GermanEnglish, {});
    kvtml.replace("<entries>", "<entries>" + entries);
    QTest::newRow("more entries left out than a list holds")
        << kvtml << true
        << QStringLiteral("More than 32767 entries of the file cannot be imported, so it is not "
                          "a word list.");
}

void TestWordImport::refusedBeforeTheyGrow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, kvtml);
    QFETCH(QString, error);

    const Result result = kvtml ? parseKvtml(bytes, QStringLiteral("0")) : parseDelimitedText(bytes, false);
    QCOMPARE(result.error, error);
    // A refusal drops what was gathered on the way. The caller gets the error alone, not thousands
    // of messages about skipped lines.
    QVERIFY(result.pairs.isEmpty());
    QVERIFY(result.skipped.isEmpty());
    // The languages are read before the entries, so a file that expands too far must already be
    // refused there. The word "entities" picks out just the two rows concerned.
    if (kvtml && error.contains(QLatin1String("entities")))
        QCOMPARE(readKvtmlLanguages(bytes).error, error);
}

void TestWordImport::readingStopsAtTheFirstPairPastTheRoom_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("converted"); // fields the HTML reader saw before the reading stopped
    QTest::addColumn<QString>("error");

    const QString tooMany = QStringLiteral(
        "The list would hold more than 32767 word pairs, but a word list holds at most 32767.");
    // Each pair costs two conversions, and the reading ends with the first pair that no longer
    // fits. Room for one pair therefore means two pairs read and 4 conversions, and a full list
    // means one pair and 2. With room for three, the fourth pair is still read, which gives 8 as
    // in the row where all four fit.
    QTest::newRow("room for every pair") << MaxWordPairs - 4 << 8 << QString();
    QTest::newRow("room for three") << MaxWordPairs - 3 << 8 << tooMany;
    QTest::newRow("room for one") << MaxWordPairs - 1 << 4 << tooMany;
    QTest::newRow("full list") << MaxWordPairs << 2 << tooMany;
}

void TestWordImport::readingStopsAtTheFirstPairPastTheRoom()
{
    QFETCH(int, existing);
    QFETCH(int, converted);
    QFETCH(QString, error);

    // Four pairs in HTML: each pair read costs two conversions, so the count shows where the
    // reading ended.
    const QByteArray bytes = "<b>a</b>\t<b>1</b>\n<b>b</b>\t<b>2</b>\n<b>c</b>\t<b>3</b>\n"
                             "<b>d</b>\t<b>4</b>\n";
    int calls = 0;
    // The counter is captured by reference, so it must outlive the parsing. It is handed to
    // parseDelimitedText() only; inspecting the layout beforehand does not add to the count.
    const HtmlToText counting = [&calls](const QString &html) {
        ++calls;
        return markedHtml(html);
    };
    const Result result = parseDelimitedText(bytes, defaultOptions(inspectDelimitedText(bytes)),
                                             existing, counting);
    QCOMPARE(result.error, error);
    QCOMPARE(calls, converted);
    // Running out of room yields no pairs at all, not the ones that would still have fitted.
    QCOMPARE(result.pairs.size(), error.isEmpty() ? 4 : 0);

    // The same room for KVTML entries.
    const Result kvtml = parseKvtml(
        kvtmlFile(GermanEnglish, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}),
        QStringLiteral("0"), existing);
    QCOMPARE(kvtml.error, error);
}

void TestWordImport::fileTooLargeIsNamed()
{
    // The limit itself is still allowed. Only the size is passed, so no file of that size is
    // needed.
    QCOMPARE(tooLargeError(MaxImportBytes), QString());
    // The cast comes first so that the product is computed in 64 bits: 5,368,709,120 does not fit
    // into an int. Divided by 1024 twice, it gives the 5120 MB of the message.
    QCOMPARE(tooLargeError(qint64(5) * 1024 * 1024 * 1024),
             QStringLiteral("The file is larger than any word list (5120 MB; a word list file "
                            "holds no more than 256 MB)."));
}

void TestWordImport::layoutOfTheFirstLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("certain");
    QTest::addColumn<QString>("candidates");
    QTest::addColumn<int>("directiveLines");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("firstLines");

    QTest::newRow("tab") << QByteArray("der Hund\tthe dog\ngehen\tto go\n") << "\t" << true << ""
                         << 0 << false << QStringList{"der Hund\tthe dog", "gehen\tto go"};
    // The semicolon splits every line, while the comma occurs in the last line alone, so the
    // choice is certain. The first line names the two languages and is taken for a header.
    QTest::newRow("semicolon with commas in the text")
        << QByteArray("Deutsch;Englisch\nder Hund;the dog\nteuer, kostspielig;expensive\n") << ";"
        << true << "" << 0 << true
        << QStringList{"Deutsch;Englisch", "der Hund;the dog", "teuer, kostspielig;expensive"};
    // The first lines are handed back as they stand in the file, with their quotes.
    QTest::newRow("quoted semicolons")
        << QByteArray("\"der Hund\";\"the dog\"\n\"gehen\";\"to go\"\n") << ";" << true << "" << 0
        << false << QStringList{"\"der Hund\";\"the dog\"", "\"gehen\";\"to go\""};
    QTest::newRow("pipe") << QByteArray("Hund|dog\nKatze|cat\n") << "|" << true << "" << 0
                          << false << QStringList{"Hund|dog", "Katze|cat"};
    // A single line with both characters does not settle the matter. The semicolon is proposed,
    // and the candidates list it first with the comma behind it.
    QTest::newRow("comma and semicolon alike") << QByteArray("Hund, der;dog, the\n") << ";"
                                               << false << ";," << 0 << false
                                               << QStringList{"Hund, der;dog, the"};
    // With nothing to go by, the tab is proposed and all four separators are offered, the tab
    // first.
    QTest::newRow("no separator splits the lines")
        << QByteArray("Hund\nKatze\n") << "\t" << false << "\t;,|" << 0 << false
        << QStringList{"Hund", "Katze"};
    // Directive lines are counted but kept out of the first lines, so what is shown begins with
    // the first pair.
    QTest::newRow("directive names the separator")
        << QByteArray("#separator:tab\n#html:true\nder Hund\tthe dog\n") << "\t" << true << ""
        << 2 << false << QStringList{"der Hund\tthe dog"};
    // The directive may give the character itself instead of a name such as "tab" or "Comma".
    QTest::newRow("directive with the character itself")
        << QByteArray("#separator:;\nHund;dog\n") << ";" << true << "" << 1 << false
        << QStringList{"Hund;dog"};
    // The columns are already named by the directive. The line after it is data, even though it
    // repeats those names.
    QTest::newRow("columns directive: no header")
        << QByteArray("#separator:Comma\n#columns:Front,Back\nFront,Back\n") << "," << true << ""
        << 2 << false << QStringList{"Front,Back"};
    QTest::newRow("a hash that is no directive")
        << QByteArray("#1 Hund,dog\n") << "," << true << "" << 0 << false
        << QStringList{"#1 Hund,dog"};
}

void TestWordImport::layoutOfTheFirstLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(bool, certain);
    QFETCH(QString, candidates);
    QFETCH(int, directiveLines);
    QFETCH(bool, header);
    QFETCH(QStringList, firstLines);

    const TextLayout layout = inspectDelimitedText(bytes);
    QVERIFY2(layout.ok(), qPrintable(layout.error));
    QCOMPARE(QString(layout.separator), separator);
    QCOMPARE(layout.separatorCertain, certain);
    // The candidates are joined in their order, so the comparison covers the order too and a
    // failure prints them as one text.
    QString offered;
    for (QChar c : layout.candidates)
        offered += c;
    QCOMPARE(offered, candidates);
    QCOMPARE(layout.directiveLines, directiveLines);
    QCOMPARE(layout.firstLineLooksLikeHeader, header);
    QCOMPARE(layout.firstLines, firstLines);
}

void TestWordImport::filesAsToolsWriteThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator"); // found without asking the learner
    QTest::addColumn<int>("germanColumn"); // -1: as the file says
    QTest::addColumn<bool>("skipHeader");
    QTest::addColumn<WordList>("pairs");
    QTest::addColumn<QStringList>("skipped");

    QTest::newRow("spreadsheet in a German locale")
        << fixture("libreoffice-de.csv") << ";" << -1 << true
        << WordList{{"der Hund", "the dog"},
                    {"teuer, kostspielig", "expensive"},
                    {QStringLiteral("die Stra\u00DFe; der Weg"), "the street"},
                    {"sagt \"ja\"", "says yes"}}
        << QStringList{};
    QTest::newRow("English first, German chosen as the second column")
        << fixture("python-english-first.csv") << "," << 1 << true
        << WordList{{"der Hund", "the dog"}, {"teuer", "expensive, dear"},
                    {"sagt ja", "says \"yes\""}}
        << QStringList{};
    // "the street" and "less" carry no brackets: even in a file with HTML, plain fields are not
    // handed to the HTML reader.
    QTest::newRow("flashcard export: directives, other columns and HTML")
        << fixture("flashcards.txt") << "\t" << -1 << false
        << WordList{{QStringLiteral("[die Stra\u00DFe]"), "the street"},
                    {"[der Hund(Tier)]", "[the dog]"},
                    {"[Forschung & Entwicklung]", "[R&D]"},
                    {"[a < b]", "less"}}
        << QStringList{};

    // The bytes LibreOffice Calc 7.4 and Python's csv module write. Calc quotes only a field
    // that holds the separator or a quote, ends lines in LF and writes an empty row as bare
    // separators; Python ends lines in CR LF. A third column (the lesson) is no side of a pair.
    const QString strasse = QStringLiteral("die Stra\u00DFe; der Weg");
    // Shared by the UTF-8 and the Windows-1252 fixture, which must give the same pairs once
    // decoded.
    const WordList calcPairs{{"der Hund", "the dog"},
                             {"teuer, kostspielig", "expensive"},
                             {strasse, "the street; the way"},
                             {"sagt \"ja\"", "says \"yes\""},
                             {QStringLiteral("die \u00C4pfel"), "the apples"},
                             {QStringLiteral("gr\u00F6\u00DFer, Gr\u00F6\u00DFe"), "bigger, size"}};
    QTest::newRow("Calc, German locale, semicolon, UTF-8")
        << fixture("libreoffice-7.4-german-semicolon.csv") << ";" << -1 << true << calcPairs
        << QStringList{};
    QTest::newRow("Calc, German locale, semicolon, Windows-1252")
        << fixture("libreoffice-7.4-german-semicolon-windows-1252.csv") << ";" << -1 << true
        << calcPairs << QStringList{};
    // The header names German as the second column: it is the one offered.
    QTest::newRow("Calc, English first, comma, semicolons unquoted")
        << fixture("libreoffice-7.4-english-first-comma.csv") << "," << -1 << true
        << WordList{{"der Hund", "the dog"},
                    {"teuer, kostspielig", "expensive"},
                    {strasse, "the street; the way"},
                    {"sagt \"ja\"", "says \"yes\""},
                    {QStringLiteral("die \u00C4pfel"), "the apples"},
                    {QStringLiteral("der Fu\u00DF"), "the foot"}}
        << QStringList{};
    QTest::newRow("Python csv, default dialect")
        << fixture("python-csv-default.csv") << "," << -1 << true
        << WordList{{"der Hund", "the dog"},
                    {"teuer, kostspielig", "expensive"},
                    {strasse, "the street"},
                    {"sagt \"ja\"", "says \"yes\""},
                    {QStringLiteral("die \u00C4pfel"), "the apples"},
                    {QStringLiteral("gr\u00F6\u00DFer"), "bigger"}}
        << QStringList{};
    QTest::newRow("Python csv, semicolon, English first")
        << fixture("python-csv-semicolon-english-first.csv") << ";" << -1 << true
        << WordList{{"der Hund", "the dog"},
                    {"teuer, kostspielig", "expensive"},
                    {strasse, "the street; the way"},
                    {"sagt \"ja\"", "says \"yes\""},
                    {QStringLiteral("der Fu\u00DF"), "the foot"}}
        << QStringList{};
}

void TestWordImport::filesAsToolsWriteThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(int, germanColumn);
    QFETCH(bool, skipHeader);
    QFETCH(WordList, pairs);
    QFETCH(QStringList, skipped);
    // An unreadable fixture comes back as an empty array. Stopping here keeps that apart from a
    // wrong result of the parser.
    QVERIFY(!bytes.isEmpty());

    const TextLayout layout = inspectDelimitedText(bytes);
    QVERIFY2(layout.ok(), qPrintable(layout.error));
    QCOMPARE(QString(layout.separator), separator);
    QVERIFY(layout.separatorCertain);
    TextOptions options = defaultOptions(layout);
    QCOMPARE(options.skipHeader, skipHeader);
    // Does what a learner's choice of another column would do. The English column has to be worked
    // out again, or both sides could point at the same column.
    if (germanColumn >= 0) {
        options.germanColumn = germanColumn;
        options.englishColumn = englishColumnFor(layout, germanColumn);
    }
    const Result result = parseDelimitedText(bytes, options, 0, markedHtml);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(describeSkipped(result), skipped);
    QCOMPARE(result.pairs, pairs);
}

void TestWordImport::germanColumnNamedByTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("germanColumn"); // as offered to the learner
    QTest::addColumn<int>("englishColumn");
    QTest::addColumn<bool>("header");

    QTest::newRow("German named first") << QByteArray("Deutsch;Englisch\nHund;dog\n") << 0 << 1
                                        << true;
    QTest::newRow("German named second") << QByteArray("English,German\ndog,Hund\n") << 1 << 0
                                         << true;
    QTest::newRow("language codes") << QByteArray("EN\tDE\ndog\tHund\n") << 1 << 0 << true;
    // The directive counts columns from 1 and the options count from 0. Its column 1 is "id", at
    // position 0, which is passed over; that leaves English at 1 and German at 2.
    QTest::newRow("German named after a passed-over column")
        << QByteArray("#separator:comma\n#guid column:1\nid,English,German\nx1,dog,Hund\n") << 2
        << 1 << true;
    // The names come from the directive, so they settle the columns but there is no header line to
    // skip.
    QTest::newRow("German named by the columns directive")
        << QByteArray("#separator:tab\n#columns:Back\tGerman\ndog\tHund\n") << 1 << 0 << false;
    // A pair whose one side happens to be a language's name is still a pair.
    QTest::newRow("a pair naming the language") << QByteArray("der Hund,German\nHund,dog\n") << 0
                                                << 1 << false;
    // Without any name to go by, the first column is German and the second English.
    QTest::newRow("no header") << QByteArray("Hund,dog\nKatze,cat\n") << 0 << 1 << false;
}

void TestWordImport::germanColumnNamedByTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, germanColumn);
    QFETCH(int, englishColumn);
    QFETCH(bool, header);

    const TextLayout layout = inspectDelimitedText(bytes);
    QVERIFY2(layout.ok(), qPrintable(layout.error));
    const TextOptions options = defaultOptions(layout);
    QCOMPARE(options.germanColumn, germanColumn);
    QCOMPARE(options.englishColumn, englishColumn);
    QCOMPARE(options.skipHeader, header);
}

void TestWordImport::htmlIsRecognised_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("html");

    QTest::newRow("bold") << "the <b>street</b>" << true;
    QTest::newRow("line break") << "Hund<br>dog" << true;
    QTest::newRow("self-closed break") << "Hund<br />dog" << true;
    QTest::newRow("tag with attributes") << "<span style=\"color: red\">rot</span>" << true;
    QTest::newRow("non-breaking space") << "the&nbsp;dog" << true;
    QTest::newRow("ampersand reference") << "R&amp;D" << true;
    QTest::newRow("numeric reference") << "it&#39;s" << true;
    QTest::newRow("less-than sign") << "a < b" << false;
    QTest::newRow("bare ampersand") << "R&D" << false;
    // Angle brackets alone do not make a tag; the name between them counts. Otherwise the word
    // would be removed as markup.
    QTest::newRow("angle brackets round a word") << "<Hund>" << false;
    QTest::newRow("plain text") << "der Hund" << false;
}

void TestWordImport::htmlIsRecognised()
{
    QFETCH(QString, field);
    QFETCH(bool, html);
    QCOMPARE(looksLikeHtml(field), html);
}

void TestWordImport::kvtmlOffersTheLanguageNamedGerman()
{
    QByteArray bytes = kvtmlFile({{"0", ""}, {"1", ""}, {"2", ""}}, {{"the dog", "der Hund", "le chien"}});
    // No language has a locale here, so the name is the only hint. It is enough to offer the
    // language first, but germanId stays empty and the learner still has to choose.
    bytes.replace("<name>Language 1</name>", "<name>Deutsch</name>");
    const KvtmlLanguages languages = readKvtmlLanguages(bytes);
    QVERIFY2(languages.ok(), qPrintable(languages.error));
    QCOMPARE(languages.germanId, QString());
    QCOMPARE(languages.likelyGermanId, QStringLiteral("1"));

    // The languages can be read from a file without a single entry. A German locale settles the
    // choice, and the likely identifier is then the same one.
    const KvtmlLanguages byLocale = readKvtmlLanguages(kvtmlFile({{"0", "en"}, {"1", "de"}}, {}));
    QCOMPARE(byLocale.likelyGermanId, QStringLiteral("1"));
}

void TestWordImport::exportBytes()
{
    const WordList pairs{{"der Hund", "the dog"}, {Schoen, "sagt \"ja\""}, {"a\tb", "c"}};
    // Quotes are written only around a field that holds a quote or a tab. Every line ends in CR
    // LF, the last one included, and no byte order mark comes first.
    QCOMPARE(exportTabSeparated(pairs),
             "der Hund\tthe dog\r\n" + utf8(Schoen)
                 + "\t\"sagt \"\"ja\"\"\"\r\n\"a\tb\"\tc\r\n");
    // An empty list gives no bytes at all, which parseDelimitedText() would refuse as an empty
    // file.
    QCOMPARE(exportTabSeparated({}), QByteArray());
}

void TestWordImport::exportReadsBack()
{
    // Each pair could be spoiled by a round trip: commas, quotes, letters outside ASCII and a tab
    // within a side. The commas come through unquoted because the first line holds a tab, which
    // makes the reader treat the file as tab separated.
    const WordList pairs{
        {"der Hund", "the dog"},
        {"Hund, der", "dog, the"},
        {"sagt \"ja\"", "says \"yes\""},
        {QStringLiteral("die \u00C4pfel \u00FCber \u00DF"), QStringLiteral("apples \u00E9")},
        {"der " + Euro, QStringLiteral("the euro \u201Esign\u201C")},
        {"Tab\tinside", "x"},
        {"German", "English"}, // a header-like pair is still a pair when no header is skipped
    };
    const QByteArray bytes = exportTabSeparated(pairs);
    const Result back = parseDelimitedText(bytes, false);
    QVERIFY2(back.ok(), qPrintable(back.error));
    // Checked before the pairs, so a side that was refused on the way back shows up with its
    // reason.
    QCOMPARE(describeSkipped(back), QStringList());
    QCOMPARE(back.pairs, pairs);
}

// The include after this line brings in what moc generates. It is needed because the class with
// Q_OBJECT is defined in a .cpp file; without it the program would not link.
WORTELLO_GUILESS_TEST_MAIN(TestWordImport)
#include "tst_wordImport.moc"
