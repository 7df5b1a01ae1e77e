/*
 * Reads settings text in INI form into entries, hands out single values as text and writes the
 * entries back. parse cuts the data into logical lines with nextLine and stores each value
 * undecoded beside its key and position; decoding waits until text asks for it. serialize
 * therefore writes untouched values back byte for byte, while comments and lines without "=" are
 * not kept. escapedKey mirrors unescapedKey, and escapedText mirrors unescapedValue together with
 * textOf, so a change on one side needs its match on the other.
 */
#include "settings/SettingsText.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Position of a key that setText adds. It sorts behind the positions parse gives out, so new keys
// land at the end of their section, by name among themselves.
constexpr qsizetype NewKeyPosition = std::numeric_limits<qsizetype>::max();
constexpr char HexDigits[] = "0123456789ABCDEF";

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes at which nextLine has to decide something. All are ASCII, so no byte of a longer UTF-8
// character is mistaken for one.
bool isLineSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// Value of a hex digit in either case, or -1, which callers take as the end or the failure of an
// escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// start and equals are offsets into the whole data, not into the line.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // position of the first "=" outside quotes, -1 when none
};

// One logical line from `pos` on. A quoted value may run over line breaks and a backslash takes
// the next character (a line break too) along; ";" outside quotes ends the line, and a line that
// starts with ";" is a comment and is skipped.
bool nextLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && isLineSpace(data[line.start]))
        ++line.start;

    qsizetype i = line.start;
    while (i < size) {
        while (i < size && !isLineSpecial(data[i]))
            ++i;
        if (i == size)
            break;
        const char c = data[i++];
        if (c == '=') {
            // A later "=" belongs to the value: "a=b=c" has the key "a" and the value "b=c".
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // A break right at the start is what a skipped comment leaves behind; the line then
            // begins after it.
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                // CR LF counts as one break; if just its first half were taken, the second would
                // end the line.
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == line.start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                // The ";" stays unread: for "a=1;note" this call gives "a=1", and the next one
                // starts at ";" and skips the note as a comment.
                --i;
                break;
            }
        }
    }
    pos = i;
    line.length = i - line.start;
    // The length is 0 only when the data is used up, so false ends parse's loop, and parse may
    // look at a line's first byte without a check.
    return line.length > 0;
}

// "\" stands for "/", "%XX" and "%UXXXX" for one character; other bytes are UTF-8.
QString unescapedKey(QByteArrayView bytes)
{
    QString key;
    QByteArray plain;
    // Plain bytes are gathered and decoded together, since one UTF-8 character may span several.
    // An escape flushes them first, or its character would land in front of them.
    auto flush = [&] {
        key += QString::fromUtf8(plain);
        plain.clear();
    };
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\\') {
            flush();
            key += u'/';
            ++i;
            continue;
        }
        // An escape gives one UTF-16 unit: "a%20b" becomes "a b", "%U20AC" the euro sign. With too
        // few bytes left, or a digit that is not hex, the "%" stays as an ordinary character.
        if (c == '%' && i + 1 < bytes.size()) {
            const qsizetype first = bytes[i + 1] == 'U' ? i + 2 : i + 1;
            const int digits = bytes[i + 1] == 'U' ? 4 : 2;
            if (first + digits <= bytes.size()) {
                int value = 0;
                bool ok = true;
                for (int d = 0; d < digits && ok; ++d) {
                    const int v = hexValue(bytes[first + d]);
                    ok = v >= 0;
                    value = value * 16 + v;
                }
                if (ok) {
                    flush();
                    key += QChar(char16_t(value));
                    i = first + digits;
                    continue;
                }
            }
        }
        plain += c;
        ++i;
    }
    flush();
    return key;
}

// Text before `limit` is out of reach: a blank that an escape produced stays, while plain blanks
// after it go.
void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == u' ' || text.at(n - 1) == u'\t'))
        --n;
    text.truncate(n);
}

// For a list, `text` holds at most the last item, so isList has to be checked first.
struct Unescaped
{
    QString text;
    bool isList = false; // a comma outside quotes makes the value a list, which is no text
};

// The value part of a line: quotes, C-style escapes (named, \x hex, octal), a backslash before a
// line break continues the value; unquoted spaces at either end do not count.
Unescaped unescapedValue(QByteArrayView s)
{
    // Normal copies text until the end, a closing quote, a comma or a numeric escape. Hex and
    // Octal collect digits and return to Normal. The quote flags live outside the states, so a
    // numeric escape inside quotes does not end the quoting.
    enum class State { SkipSpaces, Normal, Hex, Octal, End };
    Unescaped out;
    QString &text = out.text;
    bool inQuotes = false;
    bool quoted = false;
    quint32 escape = 0;
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const qsizetype size = s.size();
    State state = State::SkipSpaces;

    while (state != State::End) {
        switch (state) {
        case State::SkipSpaces:
            while (i < size && (s[i] == ' ' || s[i] == '\t'))
                ++i;
            state = State::Normal;
            break;
        case State::Normal: {
            chopLimit = text.size();
            // End is the outcome unless a branch below picks another state before it leaves the
            // loop.
            state = State::End;
            // Turns false when the value breaks off at a lone backslash or a bare "\x"; trailing
            // blanks then stay.
            bool chopAtEnd = true;
            while (i < size) {
                const char c = s[i];
                if (c == '\\') {
                    ++i;
                    if (i >= size) {
                        chopAtEnd = false;
                        break;
                    }
                    const char e = s[i++];
                    static const char named[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},
                                                    {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},
                                                    {'\'', '\''}, {'\\', '\\'}};
                    const auto hit = std::find_if(std::begin(named), std::end(named),
                                                  [e](const char(&pair)[2]) { return pair[0] == e; });
                    if (hit != std::end(named)) {
                        text += QLatin1Char((*hit)[1]);
                        chopLimit = text.size();
                        continue;
                    }
                    if (e == 'x') {
                        escape = 0;
                        if (i >= size) {
                            chopAtEnd = false;
                            break;
                        }
                        // Without a hex digit after it, "\x" is dropped like an unknown escape:
                        // "\xg" gives "g".
                        if (hexValue(s[i]) >= 0) {
                            state = State::Hex;
                            break;
                        }
                    } else if (e >= '0' && e <= '7') {
                        // The first digit is already read, so it seeds the sum: "\101" runs
                        // through 1, 8 and 65 and gives "A".
                        escape = quint32(e - '0');
                        state = State::Octal;
                        break;
                    } else if (e == '\n' || e == '\r') {
                        if (i < size && (s[i] == '\n' || s[i] == '\r') && s[i] != e)
                            ++i;
                    }
                    // Any other escaped character is dropped.
                    chopLimit = text.size();
                    continue;
                }
                if (c == '"') {
                    ++i;
                    quoted = true;
                    inQuotes = !inQuotes;
                    // Blanks after a closing quote do not count and later text joins on: a quoted
                    // a, a space and a plain b give "ab".
                    if (!inQuotes) {
                        state = State::SkipSpaces;
                        break;
                    }
                    continue;
                }
                if (c == ',' && !inQuotes) {
                    if (!quoted)
                        chopTrailingSpaces(text, chopLimit);
                    out.isList = true;
                    text.clear();
                    quoted = false;
                    ++i;
                    state = State::SkipSpaces;
                    break;
                }
                // Starting one past i lets a comma inside quotes into the text and makes sure the
                // loop moves on.
                qsizetype j = i + 1;
                while (j < size && s[j] != '\\' && s[j] != '"' && s[j] != ',')
                    ++j;
                text += QString::fromUtf8(s.sliced(i, j - i));
                i = j;
            }
            if (state == State::End && chopAtEnd && !quoted)
                chopTrailingSpaces(text, chopLimit);
            break;
        }
        case State::Hex:
        case State::Octal: {
            const bool hex = state == State::Hex;
            while (i < size) {
                const int v = hex ? hexValue(s[i]) : (s[i] >= '0' && s[i] <= '7' ? s[i] - '0' : -1);
                if (v < 0)
                    break;
                // The number of digits is not limited, and the low 16 bits are what remains:
                // "\x1F600" gives U+F600. This is why escapedText also escapes a hex digit that
                // follows a numeric escape.
                escape = escape * (hex ? 16 : 8) + quint32(v);
                ++i;
            }
            text += QChar(char16_t(escape & 0xFFFF));
            state = i < size ? State::Normal : State::End;
            break;
        }
        case State::End:
            break;
        }
    }
    return out;
}

// The argument count of "@Point(1 2)" and its kind: items are separated by single spaces.
qsizetype argumentCount(const QString &value, qsizetype open)
{
    // For "@Point(1 2)" open is 6 and the size 11, so the three characters "1 2" are searched: one
    // space, two arguments.
    return value.mid(open + 1, value.size() - open - 2).count(u' ') + 1;
}

// What QSettings would make of the value, as far as it is text: the typed forms are not.
std::optional<QString> textOf(const QByteArray &raw)
{
    Unescaped value = unescapedValue(raw);
    if (value.isList)
        return std::nullopt;
    QString &s = value.text;
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        // Eight characters of prefix and the closing bracket go: "@String(ab)" has 11 characters,
        // and two from position 8 remain.
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        if (s.startsWith(QLatin1String("@ByteArray(")) || s.startsWith(QLatin1String("@Variant("))
            || s.startsWith(QLatin1String("@DateTime(")) || s == QLatin1String("@Invalid()"))
            return std::nullopt;
        // With another number of arguments it is no typed form: "@Point(1 2 3)" is returned as
        // text.
        if ((s.startsWith(QLatin1String("@Rect(")) && argumentCount(s, 5) == 4)
            || (s.startsWith(QLatin1String("@Size(")) && argumentCount(s, 5) == 2)
            || (s.startsWith(QLatin1String("@Point(")) && argumentCount(s, 6) == 2))
            return std::nullopt;
    }
    // Takes off the "@" that escapedText puts in front: "@@home" gives "@home".
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

} // namespace

SettingsText SettingsText::parse(QByteArrayView data)
{
    SettingsText result;
    // Oversized data is cut back to its last line break, so no value is stored from half a line.
    // Without a break nothing is left.
    if (data.size() > MaxBytes) {
        result.m_cut = true;
        data = data.first(MaxBytes);
        const qsizetype lastBreak = data.lastIndexOf('\n');
        data = data.first(lastBreak < 0 ? 0 : lastBreak + 1);
    }

    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QString section;
    qsizetype position = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (text[0] == '[') {
            const qsizetype close = text.indexOf(']');
            QByteArray name = (close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).toByteArray().trimmed();
            // Keys under "[General]" carry no prefix. A section really named General is written
            // "[%General]" and gives the prefix "General/"; it is handled apart because
            // unescapedKey would keep that "%".
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                if (name.compare("%general", Qt::CaseInsensitive) == 0)
                    section = QString::fromLatin1(name.mid(1));
                else
                    section = unescapedKey(name);
                section += u'/';
            }
            continue;
        }
        if (line.equals < 0)
            continue;
        qsizetype keyEnd = line.equals;
        while (keyEnd > line.start && (data[keyEnd - 1] == ' ' || data[keyEnd - 1] == '\t'))
            --keyEnd;
        const QString key = section + unescapedKey(data.sliced(line.start, keyEnd - line.start));
        // Everything after the "=", leading blanks included: "k = v" stores " v". The copy lets
        // the entry outlive `data`.
        const QByteArray raw =
            data.sliced(line.equals + 1, line.start + line.length - line.equals - 1).toByteArray();
        auto existing = result.m_entries.find(key);
        if (existing != result.m_entries.end()) {
            // For a repeated key the last value wins, but the key keeps its first position.
            existing->raw = raw;
            continue;
        }
        // Checked after the search for duplicates, so repeating a known key does not count against
        // the limit.
        if (result.m_entries.size() >= MaxKeys) {
            result.m_cut = true;
            break;
        }
        result.m_entries.insert(key, Entry{raw, position++});
    }
    return result;
}

// Splits each key at its first "/": "a/b/c" goes under "[a]" as "b\c", which parse joins to the
// same key again.
QByteArray SettingsText::serialize() const
{
    struct Item
    {
        qsizetype position;
        QString name;
        // Points into m_entries, which must not change while the items are in use.
        const QByteArray *raw;
    };
    struct Section
    {
        qsizetype position = NewKeyPosition;
        QList<Item> items;
    };
    QMap<QString, Section> sections;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString sectionName = slash < 0 ? QString() : it.key().left(slash);
        Section &section = sections[sectionName];
        // A section stands where its earliest key stood, so a key added to it does not move it;
        // one with new keys alone goes to the end.
        section.position = std::min(section.position, it->position);
        section.items.append({it->position, it.key().mid(slash + 1), &it->raw});
    }

    QList<QString> order = sections.keys();
    std::stable_sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        return std::tie(sections[a].position, a) < std::tie(sections[b].position, b);
    });

    QByteArray out;
    for (const QString &name : order) {
        QByteArray header = escapedKey(name);
        if (header.isEmpty())
            header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "%General";
        if (!out.isEmpty())
            out += '\n';
        out += '[' + header + "]\n";

        QList<Item> &items = sections[name].items;
        std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return std::tie(a.position, a.name) < std::tie(b.position, b.name);
        });
        for (const Item &item : items)
            out += escapedKey(item.name) + '=' + *item.raw + '\n';
    }
    return out;
}

// No value means either that the key is absent or that its value is a list or a typed form.
std::optional<QString> SettingsText::text(const QString &key) const
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return std::nullopt;
    return textOf(it->raw);
}

// An existing key keeps its position, so changing a value does not reorder the output.
void SettingsText::setText(const QString &key, const QString &text)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        m_entries.insert(key, Entry{escapedText(text), NewKeyPosition});
    else
        it->raw = escapedText(text);
}

// Letters, digits, "_", "-" and "." stay; a space becomes "%20", and "%" itself "%25", so it is
// not read back as an escape. Beyond 0xFF each UTF-16 unit takes the "%U" form.
QByteArray SettingsText::escapedKey(const QString &key)
{
    QByteArray out;
    out.reserve(key.size());
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                   || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c / 16];
            out += HexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

QByteArray SettingsText::escapedText(const QString &text)
{
    // A zero character would end the text for any C reader, so such a text is marked as a
    // string of its own; a text that starts with "@" gets a second one, so it never reads as a
    // typed value.
    QString s = text;
    if (s.contains(QChar(u'\0')))
        s = QStringLiteral("@String(") + s + u')';
    else if (s.startsWith(u'@'))
        s.prepend(u'@');

    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHex = false; // a hex digit after "\x1" or "\0" would join that escape
    qsizetype runStart = -1;
    auto flushRun = [&](qsizetype end) {
        if (runStart >= 0)
            out += QStringView(s).sliced(runStart, end - runStart).toUtf8();
        runStart = -1;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // The flag stays set, because the next hex digit would join this escape in turn: character
        // 1 followed by "ab" is written "\x1\x61\x62".
        if (escapeNextIfHex && c < 0x80 && hexValue(char(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        const char *named = nullptr;
        switch (c) {
        case u'\a': named = "\\a"; break;
        case u'\b': named = "\\b"; break;
        case u'\f': named = "\\f"; break;
        case u'\n': named = "\\n"; break;
        case u'\r': named = "\\r"; break;
        case u'\t': named = "\\t"; break;
        case u'\v': named = "\\v"; break;
        case u'"': named = "\\\""; break;
        case u'\\': named = "\\\\"; break;
        default: break;
        }
        if (named || c <= 0x1F) {
            // Pending plain text has to go out before the escape to keep the order.
            flushRun(i);
            if (named) {
                out += named;
            } else if (c == 0) {
                out += "\\0";
                escapeNextIfHex = true;
            } else {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            }
            continue;
        }
        // Plain text is encoded in whole runs, which keeps the two halves of a surrogate pair
        // together for toUtf8.
        if (runStart < 0)
            runStart = i;
    }
    flushRun(s.size());
    // Unquoted, a ";" would end the line, a "," would make a list, and spaces at either end would
    // be dropped on reading.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}
