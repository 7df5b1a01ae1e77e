#include "core/WordImport.h"

#include "core/WordImportRules.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace WordImport {
namespace detail {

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

namespace {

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

bool hasUtf16Or32Mark(const QByteArray &bytes)
{
    // Without a byte order mark this is empty. UTF-16 and UTF-32 store plain Latin letters with
    // zero bytes, so NUL bytes behind such a mark do not show that a file is binary.
    const auto encoding = QStringConverter::encodingForData(bytes);
    return encoding && *encoding != QStringConverter::Utf8;
}

} // namespace

// The result of a file that cannot be read as a list: pairs and skipped stay empty, and the
// non-empty error makes ok() false.
Result failure(const QString &error, Result::Numbering numbering)
{
    Result result;
    result.numbering = numbering;
    result.error = error;
    return result;
}

QString emptyOrBinary(const QByteArray &bytes)
{
    if (const QString large = tooLargeError(bytes.size()); !large.isEmpty())
        return large;
    // Looked at in place: trimming a copy would cost as much memory as the file.
    const bool blank = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        return c == ' ' || (c >= '\t' && c <= '\r');
    });
    if (blank)
        return Texts::tr("The file is empty.");
    if (bytes.contains('\0') && !hasUtf16Or32Mark(bytes))
        return Texts::tr("The file holds binary data (NUL bytes), not a word list.");
    return {};
}

Collector::Collector(Result::Numbering numbering, qsizetype existing)
    : m_room(std::max<qsizetype>(0, MaxWordPairs - existing))
{
    m_result.numbering = numbering;
}

bool Collector::take(int number, const QString &germanText, const QString &englishText)
{
    if (stopped())
        return false;
    const QString german = germanText.trimmed();
    const QString english = englishText.trimmed();
    QString reason = german.isEmpty() && english.isEmpty() ? Texts::tr("both sides are empty")
                                                           : problemWith(german, true);
    if (reason.isEmpty())
        reason = problemWith(english, false);
    if (!reason.isEmpty())
        return skip(number, reason);
    // The first pair past the room left is where the list would grow past its bound: nothing
    // after it can change that.
    if (m_result.pairs.size() >= m_room) {
        fail(Texts::tr("The list would hold more than %1 word pairs, but a word list holds at "
                       "most %1.")
                 .arg(MaxWordPairs));
        return false;
    }
    m_result.pairs.append(WordPair{german, english});
    return true;
}

bool Collector::skip(int number, const QString &reason)
{
    if (stopped())
        return false;
    // The details name every pair left out; a file that leaves out more than a list holds is
    // no word list, and naming them all would only fill the memory.
    if (m_result.skipped.size() >= MaxWordPairs) {
        fail(m_result.numbering == Result::Numbering::Line
                 ? Texts::tr("More than %1 lines of the file cannot be imported, so it is not a "
                             "word list.")
                       .arg(MaxWordPairs)
                 : Texts::tr("More than %1 entries of the file cannot be imported, so it is not a "
                             "word list.")
                       .arg(MaxWordPairs));
        return false;
    }
    m_result.skipped.append(SkippedPair{number, reason});
    return true;
}

void Collector::fail(const QString &error)
{
    if (!stopped())
        m_result = failure(error, m_result.numbering);
}

Result Collector::finish()
{
    return std::move(m_result);
}

} // namespace detail

using namespace detail;

namespace {

// How the bytes of a text file become characters: the encoding behind a byte order mark, else
// UTF-8, and Windows-1252 for bytes that are not valid in either.
struct Decoding
{
    std::optional<QStringConverter::Encoding> encoding; // none: Windows-1252
    qsizetype skip = 0;                                  // bytes of a mark in front of 1252
};

constexpr qsizetype ChunkBytes = 1 << 20;

Decoding chooseDecoding(const QByteArray &bytes)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    const QStringConverter::Encoding encoding = marked.value_or(QStringConverter::Utf8);
    // Checked in pieces into one buffer, so a large file costs no copy of its text.
    QStringDecoder decoder(encoding);
    QList<QChar> buffer(ChunkBytes + 8);
    for (qsizetype at = 0; at < bytes.size() && !decoder.hasError(); at += ChunkBytes)
        decoder.appendToBuffer(buffer.data(), slice(bytes, at, ChunkBytes));
    if (!decoder.hasError())
        return Decoding{encoding, 0};
    return Decoding{std::nullopt, bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0};
}

// The characters of a text file, decoded a piece at a time as they are read.
class CharSource
{
public:
    CharSource(const QByteArray &bytes, const Decoding &decoding, qsizetype maxBytes = -1)
        : m_bytes(bytes), m_end(maxBytes < 0 ? bytes.size() : std::min(maxBytes, bytes.size())),
          m_next(decoding.skip), m_windows1252(!decoding.encoding)
    {
        if (decoding.encoding)
            m_decoder = QStringDecoder(*decoding.encoding);
    }
    explicit CharSource(QString text) : m_buffer(std::move(text)), m_end(0), m_next(0) {}

    bool atEnd() { return m_pos >= m_buffer.size() && !available(1); }
    // The character `ahead` places on, or a NUL past the end.
    QChar peek(qsizetype ahead = 0)
    {
        if (m_pos + ahead < m_buffer.size())
            return m_buffer.at(m_pos + ahead);
        return available(ahead + 1) ? m_buffer.at(m_pos + ahead) : QChar();
    }
    QChar get()
    {
        if (m_pos < m_buffer.size())
            return m_buffer.at(m_pos++);
        return available(1) ? m_buffer.at(m_pos++) : QChar();
    }
    // True when the end of what may be read has been reached before the end of the file.
    bool truncated() const { return m_end < m_bytes.size(); }

private:
    bool available(qsizetype count)
    {
        while (m_buffer.size() - m_pos < count) {
            if (m_next >= m_end)
                return false;
            m_buffer.remove(0, m_pos);
            m_pos = 0;
            const qsizetype take = std::min(ChunkBytes, m_end - m_next);
            const QByteArrayView piece = slice(m_bytes, m_next, take);
            m_next += take;
            if (m_windows1252)
                m_buffer += modFileFunctions::decodeWindows1252(piece.toByteArray());
            else
                m_buffer += m_decoder(piece);
        }
        return true;
    }

    const QByteArray m_bytes;
    QString m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end;
    qsizetype m_next;
    bool m_windows1252 = false;
    QStringDecoder m_decoder;
};

struct Field
{
    QString text;
    bool overlong = false; // more was there than kept
};

struct Record
{
    int line = 0;
    qsizetype fieldCount = 0;
    QVarLengthArray<Field, 4> kept; // the first fields, as many as the scanner keeps
    bool blank = true; // nothing but blanks and separators
    QString problem;   // the record could not be split into fields
    bool hasNul = false;
    bool reachedEnd = false; // the record ran to the end of what was read
};

// Splits text into records of fields. A field that begins with a double quote runs to the
// closing quote; "" inside it is one quote, and it may span lines. Only the first `keep` fields
// are kept, each up to `cap` characters: a record is never larger than a pair can use, however
// long its line.
class RecordScanner
{
public:
    RecordScanner(CharSource &source, QChar separator, int keep, qsizetype cap, int firstLine = 1)
        : m_in(source), m_separator(separator), m_keep(keep), m_cap(cap), m_line(firstLine)
    {
    }

    bool atEnd() { return m_in.atEnd(); }
    // Anything but blanks was read: separators and quotes count.
    bool sawText() const { return m_sawText; }

    Record next()
    {
        Record record;
        record.line = m_line;
        for (;;) {
            Field *field = nullptr;
            if (record.fieldCount < m_keep) {
                record.kept.append(Field{});
                field = &record.kept.last();
            }
            ++record.fieldCount;
            if (m_in.peek() == u'"') {
                if (!readQuoted(record, field))
                    return record;
            } else {
                while (!m_in.atEnd() && !isFieldEnd(m_in.peek()))
                    add(record, field, m_in.get());
            }
            if (!m_in.atEnd() && m_in.peek() == m_separator) {
                m_sawText = m_sawText || !m_separator.isSpace();
                m_in.get();
                continue;
            }
            record.reachedEnd = m_in.atEnd();
            consumeLineEnd();
            return record;
        }
    }

    // Passes over one line as it stands, quotes and all.
    void skipLine()
    {
        while (!m_in.atEnd() && m_in.peek() != u'\r' && m_in.peek() != u'\n')
            m_sawText = !m_in.get().isSpace() || m_sawText;
        consumeLineEnd();
    }

private:
    bool isFieldEnd(QChar c) const { return c == m_separator || c == u'\r' || c == u'\n'; }

    void add(Record &record, Field *field, QChar c)
    {
        if (c.isNull()) {
            record.hasNul = true;
        } else if (!c.isSpace()) {
            record.blank = false;
            m_sawText = true;
        }
        if (!field)
            return;
        if (field->text.size() < m_cap)
            field->text += c;
        else
            field->overlong = true;
    }

    void consumeLineEnd()
    {
        if (m_in.atEnd())
            return;
        const QChar c = m_in.get();
        if (c == u'\r' && m_in.peek() == u'\n')
            m_in.get();
        ++m_line;
    }

    // False when the record is broken; the scanner then stands at the start of the next one.
    bool readQuoted(Record &record, Field *field)
    {
        m_in.get();
        m_sawText = true;
        for (;;) {
            if (m_in.atEnd()) {
                record.problem = Texts::tr("a double quote opened on this line is never closed, "
                                           "so the rest of the file was not read");
                record.reachedEnd = true;
                return false;
            }
            const QChar c = m_in.get();
            if (c == u'"') {
                if (m_in.peek() == u'"') {
                    m_in.get();
                    add(record, field, c);
                    continue;
                }
                break;
            }
            if (c == u'\n' || (c == u'\r' && m_in.peek() != u'\n'))
                ++m_line;
            add(record, field, c);
        }
        if (!m_in.atEnd() && !isFieldEnd(m_in.peek())) {
            record.problem = Texts::tr("text follows a closing double quote");
            skipLine();
            return false;
        }
        return true;
    }

    CharSource &m_in;
    const QChar m_separator;
    const int m_keep;
    const qsizetype m_cap;
    int m_line;
    bool m_sawText = false;
};

// A side longer than this, markup and all, cannot become an entry even when it is HTML: it is
// left out as too long without being kept whole.
constexpr qsizetype FieldCap = qsizetype(MaxEntryLength) * 64;

// How much of a file the first lines are looked for in, and how many are looked at.
constexpr qsizetype HeadBytes = 64 * 1024;
constexpr int SampleRecords = 10;
constexpr int ShownLines = 5;
constexpr int ShownColumns = 16;
constexpr qsizetype ShownLineLength = 200;

constexpr std::array<char16_t, 4> Candidates{u'\t', u';', u',', u'|'};

struct Directives
{
    int lines = 0;
    std::optional<QChar> separator;
    TextLayout::Html html = TextLayout::Html::Unsaid;
    QList<int> otherColumns;
    QString columns;
};

std::optional<QChar> namedSeparator(const QString &value)
{
    const QString name = value.trimmed().toLower();
    if (name == QLatin1String("tab"))
        return QChar(u'\t');
    if (name == QLatin1String("comma"))
        return QChar(u',');
    if (name == QLatin1String("semicolon"))
        return QChar(u';');
    if (name == QLatin1String("pipe"))
        return QChar(u'|');
    if (name == QLatin1String("space"))
        return QChar(u' ');
    if (value.size() == 1 && !isLineBreak(value.at(0)) && value.at(0) != u'"')
        return value.at(0);
    return std::nullopt;
}

// The lines "#key:value" at the top of the file, as flashcard programs write them.
Directives readDirectives(const QStringList &lines)
{
    static const QRegularExpression directive(
        QStringLiteral("^#(separator|html|columns|notetype|deck|tags|guid)( column)?:(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    Directives found;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = directive.match(line);
        if (!match.hasMatch())
            break;
        const QString key = match.captured(1).toLower();
        const bool column = !match.captured(2).isEmpty();
        const QString value = match.captured(3);
        if (column) {
            bool number = false;
            const int n = value.trimmed().toInt(&number);
            if (number && n >= 1)
                found.otherColumns.append(n - 1);
        } else if (key == QLatin1String("separator")) {
            found.separator = namedSeparator(value);
        } else if (key == QLatin1String("html")) {
            const QString flag = value.trimmed().toLower();
            if (flag == QLatin1String("true"))
                found.html = TextLayout::Html::Yes;
            else if (flag == QLatin1String("false"))
                found.html = TextLayout::Html::No;
        } else if (key == QLatin1String("columns")) {
            found.columns = value;
        }
        ++found.lines;
    }
    return found;
}

// The start of the file as text, and whether the file goes on past it.
struct Head
{
    QString text;
    bool truncated = false;
};

Head headOf(const QByteArray &bytes)
{
    CharSource source(bytes, chooseDecoding(bytes), HeadBytes);
    Head head;
    while (!source.atEnd())
        head.text += source.get();
    head.truncated = source.truncated();
    return head;
}

QStringList linesOf(const QString &text, qsizetype count)
{
    QStringList lines;
    qsizetype at = 0;
    while (at < text.size() && lines.size() < count) {
        qsizetype end = at;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        lines.append(text.mid(at, end - at));
        at = end;
        if (at < text.size() && text.at(at) == u'\r')
            ++at;
        if (at < text.size() && text.at(at) == u'\n')
            ++at;
    }
    return lines;
}

// The text after the directive lines.
QString afterLines(const QString &text, int lines)
{
    CharSource source(text);
    RecordScanner scanner(source, QChar(u'\n'), 0, 0);
    for (int i = 0; i < lines; ++i)
        scanner.skipLine();
    QString rest;
    while (!source.atEnd())
        rest += source.get();
    return rest;
}

QList<Record> sampleRecords(const QString &data, bool truncated, QChar separator, int keep,
                            int count)
{
    QList<Record> records;
    CharSource source(data);
    RecordScanner scanner(source, separator, keep, ShownLineLength);
    while (!scanner.atEnd() && records.size() < count) {
        Record record = scanner.next();
        // A record cut off by the end of what was looked at says nothing about its fields.
        if (record.reachedEnd && truncated)
            break;
        if (!record.blank || !record.problem.isEmpty())
            records.append(std::move(record));
    }
    return records;
}

bool isHeaderWord(QString field)
{
    static const QStringList words{
        QStringLiteral("deutsch"),     QStringLiteral("german"),      QStringLiteral("englisch"),
        QStringLiteral("english"),     QStringLiteral("de"),          QStringLiteral("en"),
        QStringLiteral("wort"),        QStringLiteral("word"),        QStringLiteral("front"),
        QStringLiteral("back"),        QStringLiteral("vorderseite"), QStringLiteral("r\u00FCckseite"),
        QStringLiteral("frage"),       QStringLiteral("antwort"),     QStringLiteral("question"),
        QStringLiteral("answer"),      QStringLiteral("\u00FCbersetzung"),
        QStringLiteral("translation"), QStringLiteral("term"),        QStringLiteral("begriff"),
        QStringLiteral("definition"),  QStringLiteral("bedeutung"),   QStringLiteral("meaning")};
    return words.contains(field.trimmed().toLower());
}

// The first column, a side of a pair, whose name says it is German.
int germanColumnNamed(const QStringList &names, const QList<int> &otherColumns)
{
    static const QStringList words{QStringLiteral("deutsch"), QStringLiteral("german"),
                                   QStringLiteral("de")};
    for (int column = 0; column < names.size(); ++column) {
        if (!otherColumns.contains(column) && words.contains(names.at(column).trimmed().toLower()))
            return column;
    }
    return -1;
}

} // namespace

QString tooLargeError(qint64 bytes)
{
    if (bytes <= MaxImportBytes)
        return {};
    return Texts::tr("The file is larger than any word list (%1 MB; a word list file holds no "
                     "more than %2 MB).")
        .arg((bytes + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(MaxImportBytes / (1024 * 1024));
}

FileBytes readImportFile(const QString &path)
{
    FileBytes read;
    const QFileInfo info(path);
    // A FIFO, a device or a socket gives no file of words, and opening a FIFO would wait for a
    // writer forever with the editor's list unsaved.
    if (info.exists() && !info.isFile()) {
        read.refusal = Texts::tr("It is not a regular file, so it holds no word list.");
        return read;
    }
    read.refusal = tooLargeError(info.size());
    if (!read.refusal.isEmpty())
        return read;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const qint64 limit = MaxImportBytes + 1;
        const qint64 expected = std::min(file.size(), limit);
        read.bytes.resize(qsizetype(expected));
        qint64 got = 0;
        while (got < expected) {
            const qint64 n = file.read(read.bytes.data() + got, expected - got);
            if (n <= 0)
                break;
            got += n;
        }
        read.bytes.truncate(qsizetype(got));
        // A file that grew since, or one whose size says nothing, is read on up to the bound.
        while (got == expected && read.bytes.size() < limit) {
            const QByteArray more = file.read(std::min<qint64>(1 << 20, limit - read.bytes.size()));
            if (more.isEmpty())
                break;
            read.bytes += more;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        read.readError = file.errorString();
        read.bytes.clear();
        return read;
    }
    read.refusal = tooLargeError(read.bytes.size());
    return read;
}

bool looksLikeKvtml(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0)
        return true;
    QByteArray start = bytes.left(512);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    return start.startsWith("<?xml") || start.startsWith("<kvtml");
}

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

bool looksLikeHtml(QStringView field)
{
    static const QRegularExpression markup(
        QStringLiteral("<\\/?(?:a|abbr|b|big|blockquote|br|center|cite|code|del|div|em|font|"
                       "h[1-6]|hr|i|img|ins|li|mark|ol|p|pre|q|rp|rt|ruby|s|small|span|strike|"
                       "strong|sub|sup|table|tbody|td|th|thead|tr|tt|u|ul)(?:\\s[^<>]*)?\\/?>"
                       "|&(?:[A-Za-z][A-Za-z0-9]{1,31}|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});"),
        QRegularExpression::CaseInsensitiveOption);
    // Most fields hold neither character: they need no pattern.
    if (!field.contains(u'<') && !field.contains(u'&'))
        return false;
    return markup.match(field.toString()).hasMatch();
}

TextLayout inspectDelimitedText(const QByteArray &bytes)
{
    TextLayout layout;
    if (const QString error = emptyOrBinary(bytes); !error.isEmpty()) {
        layout.error = error;
        return layout;
    }
    const Head head = headOf(bytes);
    if (head.text.contains(QChar(0))) {
        layout.error = Texts::tr("The file holds binary data (NUL bytes), not a word list.");
        return layout;
    }
    if (head.text.trimmed().isEmpty() && !head.truncated) {
        layout.error = Texts::tr("The file is empty.");
        return layout;
    }

    // Directives come first, and only a handful of them.
    const Directives directives = readDirectives(linesOf(head.text, 16));
    layout.directiveLines = directives.lines;
    layout.html = directives.html;
    layout.otherColumns = directives.otherColumns;
    const QString data = afterLines(head.text, directives.lines);
    layout.firstLines = linesOf(data, ShownLines);
    for (QString &line : layout.firstLines)
        line.truncate(ShownLineLength);

    if (directives.separator) {
        layout.separator = *directives.separator;
        layout.separatorCertain = true;
    } else {
        // Each candidate by how alike it splits the first records, then by how many it splits.
        struct Score
        {
            QChar separator;
            bool consistent = false;
            int split = 0;
        };
        QList<Score> scores;
        for (const char16_t candidate : Candidates) {
            const QList<Record> records =
                sampleRecords(data, head.truncated, QChar(candidate), 0, SampleRecords);
            // Alike: the lines it splits all get the same number of fields, and they are most
            // of them (a stray line with one word is a fault of its own, not of the separator).
            Score score{QChar(candidate)};
            score.consistent = true;
            qsizetype fields = 0;
            for (const Record &record : records) {
                if (!record.problem.isEmpty() || record.fieldCount < 2)
                    continue;
                if (fields != 0 && record.fieldCount != fields)
                    score.consistent = false;
                fields = record.fieldCount;
                ++score.split;
            }
            score.consistent = score.consistent && score.split * 2 > records.size();
            scores.append(score);
        }
        std::stable_sort(scores.begin(), scores.end(), [](const Score &a, const Score &b) {
            return std::pair(a.consistent, a.split) > std::pair(b.consistent, b.split);
        });
        const qsizetype consistent = std::count_if(
            scores.cbegin(), scores.cend(), [](const Score &score) { return score.consistent; });
        layout.separator = scores.first().separator;
        layout.separatorCertain = consistent == 1;
        if (!layout.separatorCertain) {
            for (const Score &score : scores) {
                if (consistent == 0 || score.consistent)
                    layout.candidates.append(score.separator);
            }
        }
    }
    if (!directives.columns.isEmpty()) {
        layout.columnNames = directives.columns.split(layout.separator);
        layout.namedGermanColumn = germanColumnNamed(layout.columnNames, layout.otherColumns);
    } else {
        // A header names the columns; "#columns:" already did, so the first line is a pair then.
        const QList<Record> first =
            sampleRecords(data, head.truncated, layout.separator, ShownColumns, 1);
        QStringList names;
        if (!first.isEmpty()) {
            for (const Field &field : first.first().kept)
                names.append(field.text);
        }
        const auto namesBoth = [&](int germanColumn) {
            const int englishColumn = englishColumnFor(layout, germanColumn);
            return germanColumn >= 0 && names.size() > std::max(germanColumn, englishColumn)
                && isHeaderWord(names.at(germanColumn)) && isHeaderWord(names.at(englishColumn));
        };
        // Only a line that is a header can say where German stands.
        const int named = germanColumnNamed(names, layout.otherColumns);
        if (namesBoth(named))
            layout.namedGermanColumn = named;
        layout.firstLineLooksLikeHeader =
            layout.namedGermanColumn >= 0 || namesBoth(defaultOptions(layout).germanColumn);
    }
    return layout;
}

QList<QStringList> previewRecords(const QByteArray &bytes, const TextLayout &layout,
                                  QChar separator)
{
    QList<QStringList> rows;
    if (!layout.ok())
        return rows;
    const Head head = headOf(bytes);
    const QString data = afterLines(head.text, layout.directiveLines);
    for (const Record &record :
         sampleRecords(data, head.truncated, separator, ShownColumns, ShownLines)) {
        QStringList fields;
        for (const Field &field : record.kept)
            fields.append(field.text);
        rows.append(fields);
    }
    return rows;
}

QString separatorName(QChar separator)
{
    switch (separator.unicode()) {
    case u'\t':
        return Texts::tr("Tab");
    case u';':
        return Texts::tr("Semicolon (;)");
    case u',':
        return Texts::tr("Comma (,)");
    case u'|':
        return Texts::tr("Pipe (|)");
    case u' ':
        return Texts::tr("Space");
    default:
        return QStringLiteral("%1").arg(separator);
    }
}

int englishColumnFor(const TextLayout &layout, int germanColumn)
{
    for (int column = 0;; ++column) {
        if (column != germanColumn && !layout.otherColumns.contains(column))
            return column;
    }
}

TextOptions defaultOptions(const TextLayout &layout)
{
    TextOptions options;
    options.separator = layout.separator.isNull() ? QChar(u'\t') : layout.separator;
    options.directiveLines = layout.directiveLines;
    options.skipHeader = layout.firstLineLooksLikeHeader;
    options.germanColumn = std::max(0, layout.namedGermanColumn);
    while (layout.otherColumns.contains(options.germanColumn))
        ++options.germanColumn;
    options.englishColumn = englishColumnFor(layout, options.germanColumn);
    options.htmlAllowed = layout.html != TextLayout::Html::No;
    return options;
}

Result parseDelimitedText(const QByteArray &bytes, const TextOptions &options,
                          qsizetype existing, const HtmlToText &htmlToText)
{
    if (const QString error = emptyOrBinary(bytes); !error.isEmpty())
        return failure(error, Result::Numbering::Line);

    CharSource source(bytes, chooseDecoding(bytes));
    const int keep = std::max(options.germanColumn, options.englishColumn) + 1;
    RecordScanner scanner(source, options.separator, keep, FieldCap);
    for (int i = 0; i < options.directiveLines; ++i)
        scanner.skipLine();

    // A field in HTML becomes its text; an entry holds no line break, so one the markup made
    // (<br>, a new paragraph) is a space.
    const auto side = [&](const Record &record, int column) {
        const Field &field = record.kept.at(column);
        if (field.overlong)
            return QString(MaxEntryLength + 1, u'x');
        if (!options.htmlAllowed || !htmlToText || !looksLikeHtml(field.text))
            return field.text;
        static const QRegularExpression lineBreaks(
            QStringLiteral("\\s*[\\r\\n\\x{2028}\\x{2029}\\x{0085}\\v\\f]+\\s*"));
        QString text = htmlToText(field.text);
        text.replace(lineBreaks, QStringLiteral(" "));
        text.remove(QChar::ObjectReplacementCharacter);
        text.replace(QChar::Nbsp, u' ');
        return text;
    };

    Collector collector(Result::Numbering::Line, existing);
    bool first = true;
    while (!scanner.atEnd() && !collector.stopped()) {
        const Record record = scanner.next();
        if (record.hasNul) {
            return failure(Texts::tr("The file holds binary data (NUL bytes), not a word list."),
                           Result::Numbering::Line);
        }
        // A broken header that ran to the end of the file took the whole list with it: say so.
        if (std::exchange(first, false) && options.skipHeader
            && (record.problem.isEmpty() || !scanner.atEnd())) {
            continue;
        }
        if (!record.problem.isEmpty()) {
            collector.skip(record.line, record.problem);
            continue;
        }
        if (record.blank)
            continue;
        if (record.fieldCount <= options.germanColumn) {
            collector.skip(record.line, Texts::tr("the German side is missing"));
            continue;
        }
        if (record.fieldCount <= options.englishColumn) {
            collector.skip(record.line, Texts::tr("the English side is missing"));
            continue;
        }
        collector.take(record.line, side(record, options.germanColumn),
                       side(record, options.englishColumn));
    }
    if (!scanner.sawText() && !collector.stopped())
        return failure(Texts::tr("The file is empty."), Result::Numbering::Line);
    return collector.finish();
}

Result parseDelimitedText(const QByteArray &bytes, bool skipHeader)
{
    const TextLayout layout = inspectDelimitedText(bytes);
    if (!layout.ok())
        return failure(layout.error, Result::Numbering::Line);
    TextOptions options = defaultOptions(layout);
    options.skipHeader = skipHeader;
    return parseDelimitedText(bytes, options);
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
