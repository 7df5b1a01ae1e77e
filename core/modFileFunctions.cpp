#include "core/modFileFunctions.h"
#include "core/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five codes Windows leaves undefined
// (81 8D 8F 90 9D) stand for the C1 control characters of the same number, as Windows maps them.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr char16_t fromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char16_t(byte);
}

// The byte for a character, or -1 when Windows-1252 has none.
int toWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighControlRange.size()); ++i) {
        if (HighControlRange[i] == c)
            return 0x80 + i;
    }
    return -1;
}

constexpr auto Windows1252Table = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = fromWindows1252(static_cast<unsigned char>(b));
    return table;
}();

// Writes the characters of `size` Windows-1252 bytes at `out`, one for each byte.
void writeWindows1252Characters(const char *bytes, qsizetype size, char16_t *out)
{
    for (qsizetype i = 0; i < size; ++i)
        out[i] = Windows1252Table[static_cast<unsigned char>(bytes[i])];
}

// Eight bytes at a time: a word with the lowest byte equal to `c` marked, among others above it.
// Only the lowest mark is exact, which is all a search for the first match needs.
constexpr quint64 OnesPerByte = 0x0101010101010101ULL;
constexpr quint64 HighBitPerByte = 0x8080808080808080ULL;

inline quint64 bytesEqualTo(quint64 word, unsigned char c)
{
    const quint64 x = word ^ (OnesPerByte * c);
    return (x - OnesPerByte) & ~x & HighBitPerByte;
}

inline quint64 loadWord(const char *p)
{
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const unsigned char *p, qsizetype size)
{
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (size - i <= extra)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

bool hasNonAscii(const unsigned char *p, qsizetype size)
{
    qsizetype i = 0;
    for (; size - i >= 8; i += 8) {
        if (loadWord(reinterpret_cast<const char *>(p + i)) & HighBitPerByte)
            return true;
    }
    for (; i < size; ++i) {
        if (p[i] >= 0x80)
            return true;
    }
    return false;
}

// Whether any byte is one of 0x80-0x9F, where Windows-1252 and Latin-1 part ways.
bool hasWindows1252Only(const unsigned char *p, qsizetype size)
{
    qsizetype i = 0;
    for (; size - i >= 8; i += 8) {
        const quint64 word = loadWord(reinterpret_cast<const char *>(p + i));
        // 100x xxxx: high bit set, next one clear.
        if (word & ~(word << 1) & HighBitPerByte)
            break;
    }
    for (; i < size; ++i) {
        if ((p[i] & 0xE0) == 0x80)
            return true;
    }
    return false;
}

constexpr unsigned char Utf8Bom[3] = {0xEF, 0xBB, 0xBF};

bool isUtf8Bom(const char *p, qsizetype size)
{
    return size >= 3 && static_cast<unsigned char>(p[0]) == Utf8Bom[0]
        && static_cast<unsigned char>(p[1]) == Utf8Bom[1]
        && static_cast<unsigned char>(p[2]) == Utf8Bom[2];
}

bool startsWithUtf8Bom(const QByteArray &bytes)
{
    return isUtf8Bom(bytes.constData(), bytes.size());
}

// Whether the reader takes these bytes for UTF-8 rather than Windows-1252.
bool readsAsUtf8(const QByteArray &bytes)
{
    const auto *raw = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (startsWithUtf8Bom(bytes))
        return isValidUtf8(raw + 3, bytes.size() - 3);
    return hasNonAscii(raw, bytes.size()) && isValidUtf8(raw, bytes.size());
}

// A run of bytes holding one entry.
struct Range
{
    qsizetype begin = 0;
    qsizetype size = 0;
};

struct Field
{
    Range text;
    qsizetype start = 0; // where the field begins: its first character or its opening quote
    bool quoted = false;
    bool closed = true; // a quoted field met its closing quote
};

class EntryScanner
{
public:
    EntryScanner(const char *data, qsizetype size) : m_p(data), m_end(size) {}

    bool atEnd() const { return m_pos >= m_end; }

    Field next()
    {
        while (m_pos < m_end && m_p[m_pos] == ' ')
            ++m_pos;

        Field field;
        field.start = m_pos;
        if (m_pos < m_end && m_p[m_pos] == '"') {
            const qsizetype begin = m_pos + 1;
            const void *quote = std::memchr(m_p + begin, '"', size_t(m_end - begin));
            const qsizetype close = quote ? static_cast<const char *>(quote) - m_p : m_end;
            field.quoted = true;
            field.closed = close < m_end;
            field.text = {begin, close - begin};
            m_pos = field.closed ? close + 1 : m_end;
            // Whatever follows the closing quote up to the end of the field is not part of it.
            while (m_pos < m_end && !isFieldEnd(m_p[m_pos]))
                ++m_pos;
            consumeFieldEnd();
            return field;
        }

        const qsizetype begin = m_pos;
        m_pos = findFieldEnd(m_pos);
        qsizetype stop = m_pos;
        // Answers are trimmed, so a trailing space would make an entry impossible to answer.
        while (stop > begin && m_p[stop - 1] == ' ')
            --stop;
        consumeFieldEnd();
        field.text = {begin, stop - begin};
        return field;
    }

private:
    static bool isFieldEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

    // The first comma, CR or LF from `pos` on, or the end.
    qsizetype findFieldEnd(qsizetype pos) const
    {
        if constexpr (std::endian::native == std::endian::little) {
            for (; m_end - pos >= 8; pos += 8) {
                const quint64 word = loadWord(m_p + pos);
                const quint64 ends = bytesEqualTo(word, ',') | bytesEqualTo(word, '\r')
                    | bytesEqualTo(word, '\n');
                if (ends)
                    return pos + std::countr_zero(ends) / 8;
            }
        }
        while (pos < m_end && !isFieldEnd(m_p[pos]))
            ++pos;
        return pos;
    }

    // A comma, CR LF, a lone LF or a lone CR.
    void consumeFieldEnd()
    {
        if (m_pos >= m_end)
            return;
        const char c = m_p[m_pos++];
        if (c == '\r' && m_pos < m_end && m_p[m_pos] == '\n')
            ++m_pos;
    }

    const char *m_p;
    qsizetype m_end;
    qsizetype m_pos = 0;
};

// The line (from 1) on which the byte at `offset` stands; CR LF, a lone CR and a lone LF each
// end a line.
int lineAt(const char *data, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= offset || data[i + 1] != '\n')))
            ++line;
    }
    return line;
}

struct Scan
{
    enum Outcome { Whole, TooManyPairs, TooLong, Unclosed };
    Outcome outcome = Whole;
    qsizetype where = 0; // start of the field that was refused
};

// The characters of the entries of a list read from a file, in blocks of up to 2 MB: each
// entry is a string that shares its block, as copies of one string share theirs, and is followed
// by the 0 that Qt keeps after a string's characters. The largest list is then two allocations
// instead of 65534 of 80 bytes for some 25 characters each, and a block is freed with the last
// entry that uses it. Changing an entry gives it characters of its own, as changing a shared
// string always does; while one entry alone is left it owns its whole block.
class EntryBuffer
{
public:
    // Where the next entry's characters go: room for `units` UTF-16 units and the 0 behind them.
    // `bytesLeft` counts the file's bytes from the entry's first one to the end: an entry never
    // has more units than bytes, and every entry but the last one of the file is followed by at
    // least one byte (a comma or a line end) that its 0 can stand for, so a new block is never
    // larger than the rest of the file can fill.
    char16_t *reserve(qsizetype units, qsizetype bytesLeft)
    {
        if (m_end - m_next < units + 1) {
            const qsizetype capacity = std::max(units + 1, std::min(BlockUnits, bytesLeft + 1));
            auto [header, data] = QTypedArrayData<char16_t>::allocate(capacity);
            Q_CHECK_PTR(header);
            m_block = QString::DataPointer(header, data, 0);
            m_next = data;
            m_end = data + header->constAllocatedCapacity();
        }
        return m_next;
    }

    // The `size` units written at reserve() as an entry of their own.
    QString commit(qsizetype size)
    {
        Q_ASSERT(size >= 0 && m_next + size < m_end);
        m_next[size] = 0;
        QString::DataPointer entry(m_block); // one more user of the block
        entry.ptr = m_next;
        entry.size = size;
        m_next += size + 1;
        return QString(std::move(entry));
    }

private:
    static constexpr qsizetype BlockUnits = qsizetype(1) << 20;

    QString::DataPointer m_block; // the reader's own hold on its current block
    char16_t *m_next = nullptr;
    char16_t *m_end = nullptr;
};

// How the bytes of an entry become characters, and what the reader checks on them.
class EntryRules
{
public:
    enum Decoding { Latin1, Windows1252, Utf8 };
    EntryRules(const char *data, qsizetype size, Decoding decoding)
        : m_data(data), m_size(size), m_utf8(decoding == Utf8),
          m_windows1252(decoding == Windows1252),
          m_decoder(m_utf8 ? QStringDecoder::Utf8 : QStringDecoder::Latin1)
    {
    }

    // The decoder drops a byte-order mark in front of UTF-8, so an entry of nothing but the mark
    // is as empty as one of no bytes.
    bool isEmpty(Range range) const
    {
        return range.size == 0 || (m_utf8 && range.size == 3 && isUtf8Bom(m_data + range.begin, 3));
    }

    bool isTooLong(Range range) const
    {
        if (range.size <= MaxEntryLength)
            return false; // never more characters than bytes
        if (!m_utf8)
            return true;
        const char *p = m_data + range.begin;
        qsizetype characters = 0;
        for (qsizetype i = 0; i < range.size; ++i)
            characters += (static_cast<unsigned char>(p[i]) & 0xC0) != 0x80;
        if (isUtf8Bom(p, range.size))
            --characters;
        return characters > MaxEntryLength;
    }

    // The entry's characters, written into `buffer`.
    QString decode(Range range, EntryBuffer &buffer) const
    {
        if (range.size == 0)
            return {};
        const char *bytes = m_data + range.begin;
        char16_t *out = buffer.reserve(range.size, m_size - range.begin);
        if (m_windows1252) {
            writeWindows1252Characters(bytes, range.size, out);
            return buffer.commit(range.size);
        }
        // Each entry decodes as a text of its own, so a mark in front of UTF-8 is dropped.
        m_decoder.resetState();
        QChar *end = m_decoder.appendToBuffer(reinterpret_cast<QChar *>(out),
                                              QByteArrayView(bytes, range.size));
        return buffer.commit(reinterpret_cast<char16_t *>(end) - out);
    }

    // A quote that is never closed swallows the rest of the file; across a line end that is no
    // entry anybody meant.
    bool isUnclosed(const Field &field) const
    {
        if (field.closed)
            return false;
        const char *p = m_data + field.text.begin;
        return std::any_of(p, p + field.text.size, [](char c) { return c == '\r' || c == '\n'; });
    }

private:
    const char *m_data;
    qsizetype m_size;
    bool m_utf8;
    bool m_windows1252;               // a byte where Windows-1252 differs from Latin-1 occurs
    mutable QStringDecoder m_decoder; // UTF-8, or Latin-1 when Windows-1252 reads the same
};

// Splits the bytes into entries and hands every pair to `onPair` as two byte ranges. Works on
// bytes because every character that structures the file (space, quote, comma, CR, LF) is ASCII,
// which never occurs inside a UTF-8 sequence. Stops at the first field the reader refuses, or
// when the file holds more than MaxWordPairs pairs; `onPair` has then been called for the pairs
// before it.
template<typename OnPair>
Scan scanPairs(const char *data, qsizetype size, const EntryRules &rules, OnPair onPair)
{
    EntryScanner scanner(data, size);
    const auto refusal = [&rules](const Field &field) -> std::optional<Scan> {
        if (rules.isUnclosed(field))
            return Scan{Scan::Unclosed, field.start};
        if (rules.isTooLong(field.text))
            return Scan{Scan::TooLong, field.start};
        return std::nullopt;
    };

    int pairs = 0;
    while (!scanner.atEnd()) {
        const Field german = scanner.next();
        if (const auto refused = refusal(german))
            return *refused;
        Field english;
        if (scanner.atEnd()) {
            // The file ends after a German entry: a trailing blank line is no pair, but a word the
            // learner typed is kept with an empty English side.
            if (rules.isEmpty(german.text))
                break;
        } else {
            english = scanner.next();
            if (const auto refused = refusal(english))
                return *refused;
        }
        if (pairs == MaxWordPairs)
            return {Scan::TooManyPairs, german.start};
        ++pairs;
        onPair(german.text, english.text);
    }
    return {};
}

// Texts shown to the learner, in the translation context of this module.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(WordListFile)
};

QString quotedName(const QString &path)
{
    // The quotation marks are the language's own.
    return Texts::tr("'%1'", "a file's name in a message").arg(modFileFunctions::fileNameOf(path));
}

// The reader's verdict on a scan.
ListResult scanResult(const Scan &scan, const char *data)
{
    ListResult result;
    switch (scan.outcome) {
    case Scan::Whole:
        break;
    case Scan::TooManyPairs:
        result.status = ListStatus::TooManyPairs;
        break;
    case Scan::TooLong:
        result.status = ListStatus::EntryTooLong;
        result.line = lineAt(data, scan.where);
        break;
    case Scan::Unclosed:
        result.status = ListStatus::UnclosedQuote;
        result.line = lineAt(data, scan.where);
        break;
    }
    return result;
}

// Where the entries begin (past a byte-order mark) and how they are decoded.
struct Layout
{
    qsizetype start = 0;
    EntryRules::Decoding decoding = EntryRules::Windows1252;
};

Layout layoutOf(const QByteArray &bytes)
{
    Layout layout;
    layout.start = startsWithUtf8Bom(bytes) ? 3 : 0;
    if (readsAsUtf8(bytes)) {
        layout.decoding = EntryRules::Utf8;
    } else if (!hasWindows1252Only(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                   bytes.size())) {
        layout.decoding = EntryRules::Latin1;
    }
    return layout;
}

// The pairs of a file of whole lines, each pair two lines: what the list is reserved for.
qsizetype likelyPairs(const char *data, qsizetype size)
{
    qsizetype lines = std::count(data, data + size, '\n');
    if (lines == 0)
        lines = std::count(data, data + size, '\r'); // lone CR line ends
    return std::min<qsizetype>((lines + 1) / 2, MaxWordPairs);
}

ListResult parseBytes(const QByteArray &bytes)
{
    const Layout layout = layoutOf(bytes);
    const char *data = bytes.constData() + layout.start;
    const qsizetype size = bytes.size() - layout.start;
    const EntryRules rules(data, size, layout.decoding);

    WordList pairs;
    pairs.reserve(likelyPairs(data, size));
    EntryBuffer buffer;
    const Scan scan = scanPairs(data, size, rules, [&](Range german, Range english) {
        pairs.append(WordPair{rules.decode(german, buffer), rules.decode(english, buffer)});
    });
    ListResult result = scanResult(scan, data);
    if (result.ok())
        result.pairs = std::move(pairs);
    return result;
}

// What the writer needs to know of an entry, gathered in one pass.
struct EntryTraits
{
    bool lineBreak = false;
    bool quote = false;
    bool comma = false;
    qsizetype characters = 0;
};

EntryTraits traitsOf(const QString &entry)
{
    EntryTraits traits;
    for (const QChar c : entry) {
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
            traits.lineBreak = true;
            break;
        case u'"':
            traits.quote = true;
            break;
        case u',':
            traits.comma = true;
            break;
        default:
            break;
        }
        traits.characters += !c.isLowSurrogate();
    }
    return traits;
}

// The reader skips leading spaces and trims trailing ones of an unquoted entry, and ends it at a
// comma; quotes keep all of these.
bool needsQuotes(const QString &entry, const EntryTraits &traits)
{
    return traits.comma || entry.startsWith(u' ') || entry.endsWith(u' ');
}

EntryCheck checkEntryWithTraits(const QString &entry, const EntryTraits &traits)
{
    if (traits.lineBreak)
        return {EntryFault::LineBreak, {}};
    if (traits.characters > MaxEntryLength)
        return {EntryFault::TooLong, {}};
    const QString bad = modFileFunctions::firstUnencodable(entry);
    if (!bad.isEmpty())
        return {EntryFault::Unencodable, bad};
    // A quoted entry ends at its next double quote, so an entry that needs quotes may hold none.
    if (entry.startsWith(u'"'))
        return {EntryFault::LeadingQuote, {}};
    if (traits.quote && needsQuotes(entry, traits)) {
        const EntryFault fault = traits.comma    ? EntryFault::QuoteAndComma
            : entry.startsWith(u' ')             ? EntryFault::QuoteAndLeadingSpace
                                                 : EntryFault::QuoteAndTrailingSpace;
        return {fault, {}};
    }
    return {};
}

// Why no bytes can carry the entry, as the end of a sentence that begins with the entry.
QString whyUnstorable(const EntryCheck &check)
{
    switch (check.fault) {
    case EntryFault::None:
        break;
    case EntryFault::LineBreak:
        return Texts::tr("holds a line break, which a word list file cannot store");
    case EntryFault::TooLong:
        return Texts::tr("is longer than %1 characters, the longest a word list entry can be")
            .arg(MaxEntryLength);
    case EntryFault::Unencodable:
        return Texts::tr("holds the character '%1', which a word list file cannot store")
            .arg(check.character);
    case EntryFault::LeadingQuote:
        return Texts::tr("begins with a double quote, which a word list file cannot store");
    case EntryFault::QuoteAndComma:
        return Texts::tr("holds a comma and a double quote, which a word list file cannot store "
                         "together");
    case EntryFault::QuoteAndLeadingSpace:
        return Texts::tr("begins with a space and holds a double quote, which a word list file "
                         "cannot store together");
    case EntryFault::QuoteAndTrailingSpace:
        return Texts::tr("ends with a space and holds a double quote, which a word list file "
                         "cannot store together");
    }
    return {};
}

// An entry as a message shows it: on one line and cut short when long.
QString shownEntry(const QString &entry)
{
    constexpr qsizetype Shown = 40;
    QString shown = entry;
    shown.replace(u'\r', u' ').replace(u'\n', u' ');
    if (shown.size() <= Shown)
        return shown;
    const qsizetype cut = shown.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
    return shown.left(cut) + QChar(0x2026);
}

enum class Encoding { Windows1252, MarkedUtf8 };

QByteArray encodeRows(const WordList &rows, const QList<bool> &quoted, qsizetype characters,
                      Encoding encoding)
{
    QByteArray bytes;
    if (encoding == Encoding::Windows1252) {
        bytes = QByteArray(characters, Qt::Uninitialized);
        char *dst = bytes.data();
        qsizetype i = 0;
        for (const WordPair &row : rows) {
            for (const QString *entry : {&row.german, &row.english}) {
                const bool quote = quoted.at(i++);
                if (quote)
                    *dst++ = '"';
                for (const QChar c : *entry)
                    *dst++ = char(toWindows1252(c.unicode()));
                if (quote)
                    *dst++ = '"';
                *dst++ = '\r';
                *dst++ = '\n';
            }
        }
        return bytes;
    }

    bytes.reserve(characters * 2 + 3);
    bytes.append(reinterpret_cast<const char *>(Utf8Bom), 3);
    qsizetype i = 0;
    for (const WordPair &row : rows) {
        for (const QString *entry : {&row.german, &row.english}) {
            const bool quote = quoted.at(i++);
            if (quote)
                bytes += '"';
            bytes += entry->toUtf8();
            if (quote)
                bytes += '"';
            bytes += "\r\n";
        }
    }
    return bytes;
}

} // namespace

QString modFileFunctions::firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (toWindows1252(c.unicode()) >= 0)
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return text.mid(i, 2);
        return QString(c);
    }
    return {};
}

QString modFileFunctions::decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    writeWindows1252Characters(bytes.constData(), bytes.size(),
                               reinterpret_cast<char16_t *>(text.data()));
    return text;
}

bool modFileFunctions::canEncodeWindows1252(const QString &text)
{
    return modFileFunctions::firstUnencodable(text).isEmpty();
}

ListResult modFileFunctions::parseWordList(const QByteArray &bytes)
{
    return parseBytes(bytes);
}

ListResult modFileFunctions::readWordList(const QString &path)
{
    ListResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.status = ListStatus::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = ListStatus::NotAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ListStatus::Unopenable;
        result.reason = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = ListStatus::Unreadable;
        result.reason = file.errorString();
        return result;
    }
    return parseBytes(bytes);
}

EntryCheck modFileFunctions::checkEntry(const QString &entry)
{
    return checkEntryWithTraits(entry, traitsOf(entry));
}

EncodedList modFileFunctions::encodeWordList(const WordList &rows)
{
    EncodedList encoded;
    QList<bool> quoted;
    quoted.reserve(rows.size() * 2);
    qsizetype characters = 0;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (const QString *entry : {&rows.at(row).german, &rows.at(row).english}) {
            const EntryTraits traits = traitsOf(*entry);
            const EntryCheck check = checkEntryWithTraits(*entry, traits);
            if (check.fault != EntryFault::None) {
                encoded.result.status = ListStatus::EntryNotStorable;
                encoded.result.row = int(row + 1);
                encoded.result.entry = *entry;
                encoded.result.check = check;
                return encoded;
            }
            const bool quote = needsQuotes(*entry, traits);
            quoted.append(quote);
            characters += entry->size() + 2 + (quote ? 2 : 0);
        }
    }

    encoded.bytes = encodeRows(rows, quoted, characters, Encoding::Windows1252);
    // Letters whose Windows-1252 bytes happen to form UTF-8 (or a byte-order mark) would read
    // back as other letters; marked UTF-8 is the one form that reads back as they are.
    if (readsAsUtf8(encoded.bytes) || startsWithUtf8Bom(encoded.bytes))
        encoded.bytes = encodeRows(rows, quoted, characters, Encoding::MarkedUtf8);
    return encoded;
}

ListResult modFileFunctions::writeWordList(const QString &path, const WordList &rows)
{
    const EncodedList encoded = modFileFunctions::encodeWordList(rows);
    if (!encoded.result.ok())
        return encoded.result;

    // Written beside the old file and renamed over it, so a failure leaves the old list whole.
    const SafeFile::Result written = SafeFile::replace(path, encoded.bytes);
    ListResult result;
    if (!written.ok()) {
        result.status = ListStatus::WriteFailed;
        result.reason = written.reason;
    }
    return result;
}

QString modFileFunctions::listMessage(const ListResult &result, const QString &path)
{
    // How the message names the list: with the file's name for a file on disk.
    const QString list = path.isEmpty() ? Texts::tr("the word list")
                                        : Texts::tr("the word list %1").arg(quotedName(path));
    const QString List = list.at(0).toUpper() + list.mid(1);
    switch (result.status) {
    case ListStatus::Ok:
        break;
    case ListStatus::Missing:
    case ListStatus::NotAFile:
    case ListStatus::Unopenable:
        return Texts::tr("File not found: '%1'").arg(modFileFunctions::fileNameOf(path));
    case ListStatus::Unreadable:
        return Texts::tr("The word list %1 could not be read to its end: %2")
            .arg(quotedName(path), result.reason);
    case ListStatus::TooManyPairs:
        return Texts::tr("%1 holds more than %2 word pairs, the most a word list can have. "
                         "Please split it into smaller lists.")
            .arg(List)
            .arg(MaxWordPairs);
    case ListStatus::EntryTooLong:
        return Texts::tr("Line %1 of %2 holds an entry longer than %3 characters.")
            .arg(result.line)
            .arg(list)
            .arg(MaxEntryLength);
    case ListStatus::UnclosedQuote:
        return Texts::tr("Line %1 of %2 opens a double quote that is never closed.")
            .arg(result.line)
            .arg(list);
    case ListStatus::EntryNotStorable:
        return Texts::tr("The entry '%1' in row %2 %3. Nothing was saved.")
            .arg(shownEntry(result.entry))
            .arg(result.row)
            .arg(whyUnstorable(result.check));
    case ListStatus::WriteFailed:
        return Texts::tr("The word list %1 could not be saved: %2")
            .arg(quotedName(path), result.reason);
    }
    return {};
}

QString modFileFunctions::missingFileTitle()
{
    return QCoreApplication::translate("modFileFunctions", MissingFileTitle);
}

bool modFileFunctions::fileExists(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

QString modFileFunctions::fileNameOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}
