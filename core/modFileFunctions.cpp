#include "core/modFileFunctions.h"
#include "core/SafeFile.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>
#include <array>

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

void decodeWindows1252Into(const char *bytes, qsizetype size, QString &out)
{
    out.resize(size);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(fromWindows1252(static_cast<unsigned char>(bytes[i])));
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
    for (qsizetype i = 0; i < size; ++i) {
        if (p[i] >= 0x80)
            return true;
    }
    return false;
}

constexpr unsigned char Utf8Bom[3] = {0xEF, 0xBB, 0xBF};

bool startsWithUtf8Bom(const QByteArray &bytes)
{
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == Utf8Bom[0]
        && static_cast<unsigned char>(bytes[1]) == Utf8Bom[1]
        && static_cast<unsigned char>(bytes[2]) == Utf8Bom[2];
}

// A run of bytes holding one entry.
struct Range
{
    qsizetype begin = 0;
    qsizetype size = 0;
};

class EntryScanner
{
public:
    EntryScanner(const char *data, qsizetype size) : m_p(data), m_end(size) {}

    bool atEnd() const { return m_pos >= m_end; }

    Range next()
    {
        while (m_pos < m_end && m_p[m_pos] == ' ')
            ++m_pos;

        if (m_pos < m_end && m_p[m_pos] == '"') {
            const qsizetype begin = m_pos + 1;
            qsizetype close = begin;
            while (close < m_end && m_p[close] != '"')
                ++close;
            m_pos = close < m_end ? close + 1 : m_end;
            // Whatever follows the closing quote up to the end of the field is not part of it.
            while (m_pos < m_end && !isFieldEnd(m_p[m_pos]))
                ++m_pos;
            consumeFieldEnd();
            return {begin, close - begin};
        }

        const qsizetype begin = m_pos;
        while (m_pos < m_end && !isFieldEnd(m_p[m_pos]))
            ++m_pos;
        qsizetype stop = m_pos;
        // Answers are trimmed, so a trailing space would make an entry impossible to answer.
        while (stop > begin && m_p[stop - 1] == ' ')
            --stop;
        consumeFieldEnd();
        return {begin, stop - begin};
    }

private:
    static bool isFieldEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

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

// Splits the bytes into entries and hands every pair to `onPair` as two byte ranges. Works on
// bytes because every character that structures the file (space, quote, comma, CR, LF) is ASCII,
// which never occurs inside a UTF-8 sequence. False when the file holds more than MaxWordPairs
// pairs; `onPair` has then been called for the first MaxWordPairs of them.
template<typename OnPair>
bool scanPairs(const char *data, qsizetype size, OnPair onPair)
{
    EntryScanner scanner(data, size);
    int pairs = 0;
    while (!scanner.atEnd()) {
        const Range german = scanner.next();
        Range english{};
        if (scanner.atEnd()) {
            // The file ends after a German entry: a trailing blank line is no pair, but a word the
            // learner typed is kept with an empty English side.
            if (german.size == 0)
                break;
        } else {
            english = scanner.next();
        }
        if (pairs == MaxWordPairs)
            return false;
        ++pairs;
        onPair(german, english);
    }
    return true;
}

QString quotedName(const QString &path)
{
    return QStringLiteral("'%1'").arg(fileNameOf(path));
}

QString tooManyPairsMessage(const QString &what)
{
    return QStringLiteral("%1 holds more than %2 word pairs, the most a word list can have. "
                          "Please split it into smaller lists.")
        .arg(what)
        .arg(MaxWordPairs);
}

const QString InMemoryName = QStringLiteral("The word list");

QString fileLabel(const QString &path)
{
    return QStringLiteral("The word list %1").arg(quotedName(path));
}

WordListRead parseBytes(const QByteArray &bytes, const QString &what)
{
    qsizetype start = 0;
    bool utf8 = false;
    const auto *raw = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (startsWithUtf8Bom(bytes)) {
        start = 3;
        // A mark in front of bytes that are not UTF-8 after all: trust the bytes.
        utf8 = isValidUtf8(raw + 3, bytes.size() - 3);
    } else {
        utf8 = hasNonAscii(raw, bytes.size()) && isValidUtf8(raw, bytes.size());
    }

    const char *data = bytes.constData() + start;
    WordListRead result;
    WordList pairs;
    auto decode = [data, utf8](Range range) {
        if (range.size == 0)
            return QString();
        if (utf8)
            return QString::fromUtf8(data + range.begin, range.size);
        QString text;
        decodeWindows1252Into(data + range.begin, range.size, text);
        return text;
    };
    const bool ok = scanPairs(data, bytes.size() - start, [&](Range german, Range english) {
        pairs.append(WordPair{decode(german), decode(english)});
    });
    if (!ok) {
        result.error = tooManyPairsMessage(what);
        return result;
    }
    result.pairs = std::move(pairs);
    return result;
}

WordPairCount countBytes(const QByteArray &bytes, const QString &what)
{
    const qsizetype start = startsWithUtf8Bom(bytes) ? 3 : 0;
    WordPairCount result;
    int count = 0;
    if (!scanPairs(bytes.constData() + start, bytes.size() - start,
                   [&count](Range, Range) { ++count; })) {
        result.error = tooManyPairsMessage(what);
        return result;
    }
    result.count = count;
    return result;
}

// The whole file in memory, or the reason it could not be read.
bool readFileBytes(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The word list %1 could not be opened: %2")
                     .arg(quotedName(path), file.errorString());
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("The word list %1 could not be read to its end: %2")
                     .arg(quotedName(path), file.errorString());
        return false;
    }
    return true;
}

// The first character of the text that Windows-1252 cannot store, as it would be displayed
// (a character outside the basic plane is two code units), or empty when there is none.
QString firstUnencodable(const QString &text)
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

void encodeInto(const QString &text, char *&dst)
{
    for (const QChar c : text)
        *dst++ = char(toWindows1252(c.unicode()));
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    decodeWindows1252Into(bytes.constData(), bytes.size(), text);
    return text;
}

bool canEncodeWindows1252(const QString &text)
{
    return firstUnencodable(text).isEmpty();
}

WordListRead parseWordList(const QByteArray &bytes)
{
    return parseBytes(bytes, InMemoryName);
}

WordPairCount countWordPairsIn(const QByteArray &bytes)
{
    return countBytes(bytes, InMemoryName);
}

WordListRead readWordList(const QString &path)
{
    QByteArray bytes;
    WordListRead result;
    if (!readFileBytes(path, &bytes, &result.error))
        return result;
    return parseBytes(bytes, fileLabel(path));
}

WordPairCount countWordPairs(const QString &path)
{
    QByteArray bytes;
    WordPairCount result;
    if (!readFileBytes(path, &bytes, &result.error))
        return result;
    return countBytes(bytes, fileLabel(path));
}

bool encodeWordList(const WordList &rows, QByteArray *out, QString *error)
{
    qsizetype size = 0;
    for (const WordPair &row : rows) {
        for (const QString *entry : {&row.german, &row.english}) {
            const QString bad = firstUnencodable(*entry);
            if (!bad.isEmpty()) {
                if (error) {
                    *error = QStringLiteral("The entry '%1' holds the character '%2', which a "
                                            "word list file cannot store. Nothing was saved.")
                                 .arg(*entry, bad);
                }
                return false;
            }
            size += entry->size() + 2;
        }
    }

    QByteArray bytes(size, Qt::Uninitialized);
    char *dst = bytes.data();
    for (const WordPair &row : rows) {
        encodeInto(row.german, dst);
        *dst++ = '\r';
        *dst++ = '\n';
        encodeInto(row.english, dst);
        *dst++ = '\r';
        *dst++ = '\n';
    }
    if (out)
        *out = std::move(bytes);
    return true;
}

QString writeWordList(const QString &path, const WordList &rows)
{
    QByteArray bytes;
    QString error;
    if (!encodeWordList(rows, &bytes, &error))
        return error;

    // Written beside the old file and renamed over it, so a failure leaves the old list whole.
    const SafeFile::Result written = SafeFile::replace(path, bytes);
    if (!written.ok()) {
        return QStringLiteral("The word list %1 could not be saved: %2")
            .arg(quotedName(path), written.reason);
    }
    return {};
}

bool fileExists(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

QString fileNameOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

QString missingFileMessage(const QString &path)
{
    return QStringLiteral("File not found: '%1'").arg(fileNameOf(path));
}
