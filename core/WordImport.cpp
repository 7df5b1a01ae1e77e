/*
 * Turns the bytes of a delimited text file or a KVTML file into German/English pairs, and writes a
 * list of pairs back as tab-separated text. Faults that spoil the file as a whole come back
 * through failure(); after that, candidate pairs go through take(), which stores them trimmed or
 * records why they were left out. Delimited text is decoded first and then split and judged record
 * by record, while KVTML is read completely into a KvtmlDocument before a pair is made. No state
 * is kept between calls, so readKvtmlLanguages and parseKvtml each parse the bytes anew, linked
 * only by the identifier passed as germanId.
 */
#include "core/WordImport.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace WordImport {
namespace {

// Texts shown to the user, in the translation context of this module.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(WordImport)
};

// Wider than what RecordScanner ends a record at, which is CR and LF. A vertical tab or U+2028
// therefore stays inside its field during splitting and is caught here. The sides are trimmed
// before this test, so it concerns breaks between other characters.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Why this side cannot become an entry of a word list, or empty when it can.
QString problemWith(const QString &entry, bool german)
{
    // Both wordings are marked for translation where they are written.
    const auto say = [german](const char *germanText, const char *englishText) {
        // The macros below only mark the literals for extraction; the lookup happens here. The
        // context must be the same "WordImport" in both places, or the translation is not found.
        return QCoreApplication::translate("WordImport", german ? germanText : englishText);
    };
    if (entry.isEmpty()) {
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side is empty"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side is empty"));
    }
    // Every kind of line break ends a line somewhere, not only the CR and LF a list cannot hold.
    const bool lineBreak = std::any_of(entry.cbegin(), entry.cend(), isLineBreak);
    // The line break test goes first, so a side that has a break and is also too long is reported
    // for the break, and checkEntry is not called for it.
    const EntryCheck check =
        lineBreak ? EntryCheck{EntryFault::LineBreak, {}} : modFileFunctions::checkEntry(entry);
    // There is no default label, so a compiler that warns about incomplete switches can point out
    // a newly added EntryFault. An unhandled value would reach the empty return below, which means
    // the side is accepted.
    switch (check.fault) {
    case EntryFault::None:
        break;
    case EntryFault::LineBreak:
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side holds a line break"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side holds a line break"));
    case EntryFault::TooLong:
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side is longer than %1 characters"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side is longer than %1 characters"))
            .arg(MaxEntryLength);
    case EntryFault::Unencodable:
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side holds the character '%1', "
                                                   "which a word list cannot store"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side holds the character '%1', "
                                                   "which a word list cannot store"))
            .arg(check.character);
    // A word list reads a leading quote as the start of a quoted entry, and a quoted entry ends
    // at the next quote: so no entry may begin with one, and one that has to be quoted may hold
    // none.
    case EntryFault::LeadingQuote:
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side begins with a double quote, "
                                                   "which a word list cannot store"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side begins with a double quote, "
                                                   "which a word list cannot store"));
    // The sides are trimmed, so only a comma makes one need quotes.
    case EntryFault::QuoteAndComma:
    case EntryFault::QuoteAndLeadingSpace:
    case EntryFault::QuoteAndTrailingSpace:
        return say(QT_TRANSLATE_NOOP("WordImport", "the German side holds both a comma and a "
                                                   "double quote, which a word list cannot store"),
                   QT_TRANSLATE_NOOP("WordImport", "the English side holds both a comma and a "
                                                   "double quote, which a word list cannot store"));
    }
    return {};
}

// Adds the pair, or its reason to the skipped ones.
void take(Result &result, int number, const QString &germanText, const QString &englishText)
{
    // Trimming comes before the checks, and the trimmed text is also what is stored: " Haus " is
    // judged and kept as "Haus".
    const QString german = germanText.trimmed();
    const QString english = englishText.trimmed();
    // A pair gets one reason at most. Without the separate text for two empty sides, the German
    // check would answer first and hide that the English side is empty too.
    QString reason = german.isEmpty() && english.isEmpty() ? Texts::tr("both sides are empty")
                                                           : problemWith(german, true);
    if (reason.isEmpty())
        reason = problemWith(english, false);
    if (reason.isEmpty())
        result.pairs.append(WordPair{german, english});
    else
        result.skipped.append(SkippedPair{number, reason});
}

// The result of a file that cannot be read as a list: pairs and skipped stay empty, and the
// non-empty error makes ok() false.
Result failure(const QString &error, Result::Numbering numbering)
{
    Result result;
    result.numbering = numbering;
    result.error = error;
    return result;
}

bool hasUtf16Or32Mark(const QByteArray &bytes)
{
    // Without a byte order mark this is empty. UTF-16 and UTF-32 store plain Latin letters with
    // zero bytes, so NUL bytes behind such a mark do not show that a file is binary.
    const auto encoding = QStringConverter::encodingForData(bytes);
    return encoding && *encoding != QStringConverter::Utf8;
}

// The errors every file shares: nothing in it, or bytes no text file holds.
QString emptyOrBinary(const QByteArray &bytes)
{
    // Works on raw bytes, so a file that holds nothing but a byte order mark gets past this test.
    // parseDelimitedText tests for emptiness again after decoding.
    if (bytes.trimmed().isEmpty())
        return Texts::tr("The file is empty.");
    if (bytes.contains('\0') && !hasUtf16Or32Mark(bytes))
        return Texts::tr("The file holds binary data (NUL bytes), not a word list.");
    return {};
}

// UTF-8 (its mark dropped), UTF-16 or UTF-32 behind their marks, else Windows-1252.
QString decodeText(const QByteArray &bytes)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    // Unmarked bytes are tried as UTF-8 first, because Windows-1252 text with umlauts rarely
    // passes as valid UTF-8. The bytes 0xFC 0x72 ("ür" in Windows-1252) are invalid there, so they
    // set the error and are decoded by the fallback below.
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    // The conversion to QString is what runs the decoder, so hasError() has to be asked after this
    // line.
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text;
    // The three mark bytes have to go before the fallback, or they would become three visible
    // characters at the front of the first field.
    const bool utf8Mark = bytes.startsWith("\xEF\xBB\xBF");
    return modFileFunctions::decodeWindows1252(utf8Mark ? bytes.mid(3) : bytes);
}

// One record as scanned. When problem is set, fields may still hold those read before the fault,
// so problem has to be tested first. line is where the record begins, even if a quoted field
// carries it over several lines.
struct Record
{
    int line = 0;
    QStringList fields;
    QString problem; // the record could not be split into fields
};

// Splits text into records of fields. A field that begins with a double quote runs to the closing
// quote; "" inside it is one quote, and it may span lines.
class RecordScanner
{
public:
    RecordScanner(const QString &text, QChar separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Call only while atEnd() is false; at the end it would still return a record with one empty
    // field. Each pass of the loop reads one field and goes on after a separator, so "a," gives
    // "a" and an empty second field. An empty line gives a single empty field, which isBlank later
    // passes over.
    Record next()
    {
        Record record;
        record.line = m_line;
        for (;;) {
            // A quote opens a quoted field only as the very first character. In 5" pipe it is
            // ordinary text and stays in the field.
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
                if (!readQuoted(record))
                    return record;
            } else {
                const qsizetype begin = m_pos;
                while (m_pos < m_text.size() && !isFieldEnd(m_text.at(m_pos)))
                    ++m_pos;
                record.fields.append(m_text.mid(begin, m_pos - begin));
            }
            if (m_pos < m_text.size() && m_text.at(m_pos) == m_separator) {
                ++m_pos;
                continue;
            }
            // Here the position is at a line break or at the end of the text, since both kinds of
            // field stop at a separator, a break or the end and separators were handled above.
            consumeLineEnd();
            return record;
        }
    }

private:
    bool isFieldEnd(QChar c) const { return c == m_separator || c == u'\r' || c == u'\n'; }

    void consumeLineEnd()
    {
        if (m_pos >= m_text.size())
            return;
        // Takes the character without testing it, so callers must already stand on a line break.
        // CR LF is consumed as one break and counts as one line.
        const QChar c = m_text.at(m_pos++);
        if (c == u'\r' && m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
            ++m_pos;
        ++m_line;
    }

    // False when the record is broken; the scanner then stands at the start of the next one.
    bool readQuoted(Record &record)
    {
        ++m_pos;
        QString field;
        for (;;) {
            if (m_pos >= m_text.size()) {
                // The position is already at the end of the text, so this record is the last one
                // and the caller's loop stops after it.
                record.problem = Texts::tr("a double quote opened on this line is never closed, "
                                       "so the rest of the file was not read");
                return false;
            }
            const QChar c = m_text.at(m_pos);
            if (c == u'"') {
                // The doubled quote has to be tested before the closing one. In "a ""b""" the
                // pairs before and after b each add one quote, and the last quote closes the
                // field, giving a "b".
                if (m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'"') {
                    field += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            // Counts breaks inside the field so that later records keep their true line numbers.
            // For CR LF the CR is passed over and the LF counts, so the pair adds one; a lone CR
            // counts itself. The break stays in the field, and problemWith refuses it if it
            // remains after trimming.
            if (c == u'\n' || (c == u'\r' && !(m_pos + 1 < m_text.size()
                                               && m_text.at(m_pos + 1) == u'\n'))) {
                ++m_line;
            }
            field += c;
            ++m_pos;
        }
        // For "ja"x,yes the rest of the line is dropped as well, so that scanning resumes at the
        // next line and one bad record does not cost those after it.
        if (m_pos < m_text.size() && !isFieldEnd(m_text.at(m_pos))) {
            record.problem = Texts::tr("text follows a closing double quote");
            while (m_pos < m_text.size() && m_text.at(m_pos) != u'\r' && m_text.at(m_pos) != u'\n')
                ++m_pos;
            consumeLineEnd();
            return false;
        }
        record.fields.append(field);
        return true;
    }

    // A reference, not a copy: the string given to the constructor must outlive the scanner, so a
    // temporary must not be passed.
    const QString &m_text;
    const QChar m_separator;
    qsizetype m_pos = 0;
    // The line the position is on, counted from 1.
    int m_line = 1;
};

// True as well for a line of nothing but separators, which splits into empty fields.
bool isBlank(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The language code has to end after "de" or go on with "_" or "-", so "de_DE" passes and "del"
// does not. The prefix test guarantees two characters and the size test excludes exactly two, so
// at(2) exists when it is reached.
bool isGermanLocale(const QString &locale)
{
    const QString trimmed = locale.trimmed();
    return trimmed.startsWith(QLatin1String("de"), Qt::CaseInsensitive)
        && (trimmed.size() == 2 || trimmed.at(2) == u'_' || trimmed.at(2) == u'-');
}

struct KvtmlEntry
{
    QHash<QString, QString> texts; // by identifier
};

// When error is set, the two lists may hold what was read before the fault, so callers must look
// at error first.
struct KvtmlDocument
{
    QList<KvtmlIdentifier> identifiers;
    QList<KvtmlEntry> entries;
    QString error;
};

// Expects the reader on the start tag of the identifier and leaves it on the matching end tag.
// Each child must be consumed whole, by readElementText or skipCurrentElement, or the loop would
// lose its level in the document.
KvtmlIdentifier readIdentifier(QXmlStreamReader &xml)
{
    KvtmlIdentifier identifier;
    identifier.id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            identifier.name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (xml.name() == QLatin1String("locale"))
            identifier.locale = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return identifier;
}

// Keeps the same contract as readIdentifier: it starts on the entry's start tag and ends on its
// end tag. The first text found for an identifier is kept and later ones are skipped.
KvtmlEntry readEntry(QXmlStreamReader &xml)
{
    KvtmlEntry entry;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("translation")) {
            xml.skipCurrentElement();
            continue;
        }
        // Has to be read before the inner loop moves the reader on, because attributes() belongs
        // to the current element.
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        while (xml.readNextStartElement()) {
            // Only the word itself; comparisons, conjugations and the like hold texts of their own.
            if (xml.name() == QLatin1String("text") && !entry.texts.contains(id))
                entry.texts.insert(id, xml.readElementText(QXmlStreamReader::SkipChildElements));
            else
                xml.skipCurrentElement();
        }
    }
    return entry;
}

KvtmlDocument readKvtml(const QByteArray &bytes)
{
    KvtmlDocument document;
    if (const QString error = emptyOrBinary(bytes); !error.isEmpty()) {
        document.error = error;
        return document;
    }

    QXmlStreamReader xml(bytes);
    // If no root element is found, control goes straight to the error check below, which reports
    // the XML fault.
    if (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("kvtml")) {
            document.error = Texts::tr("The file is not a KVTML vocabulary file.");
            return document;
        }
        const QString version = xml.attributes().value(QLatin1String("version")).toString();
        // A missing version attribute gives an empty string and is refused here too.
        if (!version.startsWith(u'2')) {
            document.error = Texts::tr("Only KVTML files of version 2 can be read.");
            return document;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("identifiers")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("identifier"))
                        document.identifiers.append(readIdentifier(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else if (xml.name() == QLatin1String("entries")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("entry"))
                        document.entries.append(readEntry(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Read on to the end: a fault after the last entry still makes the file broken.
    while (!xml.atEnd())
        xml.readNext();
    // Comes before the count of identifiers, so a damaged file is reported as invalid XML and not
    // as one lacking languages.
    if (xml.hasError()) {
        document.error = Texts::tr("The file is not valid XML (line %1: %2).")
                             .arg(xml.lineNumber())
                             .arg(xml.errorString());
        return document;
    }
    // One identifier is needed for the German side and another for the English side.
    if (document.identifiers.size() < 2)
        document.error = Texts::tr("The file does not name two languages.");
    return document;
}

} // namespace

QStringList describeSkipped(const Result &result)
{
    QStringList lines;
    lines.reserve(result.skipped.size());
    for (const SkippedPair &skipped : result.skipped) {
        const QString where = result.numbering == Result::Numbering::Line
            ? Texts::tr("Line %1: %2")
            : Texts::tr("Entry %1: %2");
        // The number goes in first and the reason last, so a percent sign with a digit inside a
        // reason is not taken for a placeholder.
        lines.append(where.arg(skipped.number).arg(skipped.reason));
    }
    return lines;
}

Result parseDelimitedText(const QByteArray &bytes, bool skipHeader)
{
    if (const QString error = emptyOrBinary(bytes); !error.isEmpty())
        return failure(error, Result::Numbering::Line);
    const QString text = decodeText(bytes);
    // The test on the bytes lets NUL bytes pass behind a UTF-16 or UTF-32 mark. A NUL character
    // that remains after decoding is refused here.
    if (text.contains(QChar(0)))
        return failure(Texts::tr("The file holds binary data (NUL bytes), not a word list."),
                       Result::Numbering::Line);
    if (text.trimmed().isEmpty())
        return failure(Texts::tr("The file is empty."), Result::Numbering::Line);

    // The separator is decided by the first line alone: a tab there means tab-separated.
    qsizetype firstLineEnd = 0;
    while (firstLineEnd < text.size() && text.at(firstLineEnd) != u'\r'
           && text.at(firstLineEnd) != u'\n')
        ++firstLineEnd;
    // The header line decides too, even when skipHeader drops it afterwards. A tab that first
    // appears on a later line does not change the separator.
    const bool tabs = QStringView(text).left(firstLineEnd).contains(u'\t');

    Result result;
    RecordScanner scanner(text, tabs ? QChar(u'\t') : QChar(u','));
    bool first = true;
    while (!scanner.atEnd()) {
        const Record record = scanner.next();
        // A broken header that ran to the end of the file took the whole list with it: say so.
        if (std::exchange(first, false) && skipHeader
            && (record.problem.isEmpty() || !scanner.atEnd())) {
            // The header is dropped as a record, not as a line, so a quoted heading that spans two
            // lines goes whole.
            continue;
        }
        if (!record.problem.isEmpty()) {
            result.skipped.append(SkippedPair{record.line, record.problem});
            continue;
        }
        // Has to come before the field count, or an empty line would be reported as missing its
        // English side.
        if (isBlank(record.fields))
            continue;
        if (record.fields.size() < 2) {
            result.skipped.append(
                SkippedPair{record.line, Texts::tr("the English side is missing")});
            continue;
        }
        take(result, record.line, record.fields.at(0), record.fields.at(1));
    }
    // The error is empty here even if no pair was accepted; a caller has to look at pairs and
    // skipped to tell.
    return result;
}

KvtmlLanguages readKvtmlLanguages(const QByteArray &bytes)
{
    const KvtmlDocument document = readKvtml(bytes);
    KvtmlLanguages languages;
    languages.error = document.error;
    // On an error the identifiers stay empty, even if some were read before the fault.
    if (!languages.ok())
        return languages;
    languages.identifiers = document.identifiers;
    for (const KvtmlIdentifier &identifier : document.identifiers) {
        if (isGermanLocale(identifier.locale)) {
            languages.germanId = identifier.id;
            break;
        }
    }
    return languages;
}

Result parseKvtml(const QByteArray &bytes, const QString &germanId)
{
    const KvtmlDocument document = readKvtml(bytes);
    if (!document.error.isEmpty())
        return failure(document.error, Result::Numbering::Entry);

    bool found = false;
    QString englishId;
    // The loop does not stop at the German identifier, because the English one may come after it.
    // With the identifiers 0, 1 and 2 and germanId 1, English becomes 0 and 2 is ignored; with
    // germanId 0, English becomes 1.
    for (const KvtmlIdentifier &identifier : document.identifiers) {
        if (identifier.id == germanId)
            found = true;
        else if (englishId.isNull())
            englishId = identifier.id;
    }
    if (!found) {
        return failure(
            Texts::tr("The file has no language with the identifier '%1'.").arg(germanId),
            Result::Numbering::Entry);
    }

    Result result;
    result.numbering = Result::Numbering::Entry;
    for (qsizetype i = 0; i < document.entries.size(); ++i) {
        const KvtmlEntry &entry = document.entries.at(i);
        // value() gives an empty string when the entry lacks a language, so take() records it as
        // skipped. The index counts skipped entries too, which keeps the reported numbers equal to
        // the places in the file.
        take(result, int(i + 1), entry.texts.value(germanId), entry.texts.value(englishId));
    }
    return result;
}

bool exceedsListLimit(qsizetype existing, qsizetype imported)
{
    // Reaching MaxWordPairs exactly is still allowed.
    return existing + imported > MaxWordPairs;
}

QByteArray exportTabSeparated(const WordList &pairs)
{
    const auto field = [](const QString &entry) {
        // A comma needs no quoting, because the tab in the first line makes parseDelimitedText
        // split at tabs.
        const bool quote = entry.contains(u'\t') || entry.contains(u'"') || entry.contains(u'\r')
            || entry.contains(u'\n');
        if (!quote)
            return entry;
        QString quoted = entry;
        // Inner quotes are doubled before the outer ones are added, or the outer ones would be
        // doubled as well. The entry say "ja" becomes "say ""ja""".
        quoted.replace(u'"', QLatin1String("\"\""));
        return u'"' + quoted + u'"';
    };
    QString text;
    for (const WordPair &pair : pairs)
        text += field(pair.german) + u'\t' + field(pair.english) + QLatin1String("\r\n");
    return text.toUtf8();
}

} // namespace WordImport
