// The KVTML 2 reader of WordImport.
#include "core/WordImport.h"

#include "core/WordImportRules.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace WordImport {

using namespace detail;

namespace {

// How far one reference to an entity of the file may expand; Qt refuses a document past it.
constexpr int EntityLimit = 4096;

bool isGermanLocale(const QString &locale)
{
    const QString trimmed = locale.trimmed();
    return trimmed.startsWith(QLatin1String("de"), Qt::CaseInsensitive)
        && (trimmed.size() == 2 || trimmed.at(2) == u'_' || trimmed.at(2) == u'-');
}

// "German", "Deutsch", "German (Austria)", in any letter case.
bool isGermanName(const QString &name)
{
    static const QRegularExpression german(QStringLiteral("^\\s*(german|deutsch)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return german.match(name).hasMatch();
}

// The encoding the XML reader reads the bytes in: the one behind a byte order mark, else the
// one the declaration names, else UTF-8.
QStringConverter::Encoding xmlEncoding(const QByteArray &bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return *marked;
    static const QRegularExpression declared(
        QStringLiteral("^\\s*<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(256)));
    if (match.hasMatch()) {
        if (const auto named = QStringConverter::encodingForName(match.captured(1).toLatin1()))
            return *named;
    }
    return QStringConverter::Utf8;
}

// The line (from 1) of the first byte that is no character of the file's encoding, if any. The
// XML reader decodes ahead of where it reads and names the line it stands on instead.
std::optional<qint64> lineOfUndecodable(const QByteArray &bytes)
{
    const QStringConverter::Encoding encoding = xmlEncoding(bytes);
    constexpr qsizetype Piece = 64 * 1024;
    QStringDecoder decoder(encoding);
    qsizetype start = 0;
    for (; start < bytes.size(); start += Piece) {
        const QString decoded = decoder(slice(bytes, start, Piece));
        if (decoder.hasError())
            break;
    }
    if (start >= bytes.size())
        return std::nullopt;
    // The faulty piece byte by byte, from the start of a character.
    qsizetype at = start;
    if (encoding == QStringConverter::Utf8) {
        while (at > 0 && at > start - 4 && (uchar(bytes.at(at)) & 0xC0) == 0x80)
            --at;
    }
    QStringDecoder exact(encoding);
    for (; at < bytes.size(); ++at) {
        const QString decoded = exact(slice(bytes, at, 1));
        if (exact.hasError())
            break;
    }
    const QByteArray before = bytes.left(at);
    const bool single = encoding == QStringConverter::Utf8 || encoding == QStringConverter::Latin1
        || encoding == QStringConverter::System;
    const qint64 lineFeeds = single ? before.count('\n') : QString(QStringDecoder(encoding)(before)).count(u'\n');
    return lineFeeds + 1;
}

// Entities the file declares for itself expand when the reader meets them, each use by up to
// EntityLimit characters. Counted over the whole file before it is read, so that a few
// thousand uses of one cannot build gigabytes of text.
QString entityError(const QByteArray &bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    QHash<QString, qsizetype> sizes;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            break;
        if (token != QXmlStreamReader::DTD)
            continue;
        for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
            const QStringView value = entity.value();
            const bool nested = value.contains(u'&') || value.contains(u'%');
            sizes.insert(entity.name().toString(),
                         nested ? EntityLimit : std::min<qsizetype>(value.size(), EntityLimit));
        }
    }
    if (sizes.isEmpty())
        return {};

    const QString tooMuch = Texts::tr("The file declares entities that would expand into more "
                                      "text than any word list holds.");
    constexpr qsizetype Piece = 1 << 20;
    constexpr qsizetype LongestName = 256;
    QStringDecoder decoder(xmlEncoding(bytes));
    QString carry;
    qsizetype expanded = 0;
    for (qsizetype start = 0; start < bytes.size(); start += Piece) {
        const bool last = start + Piece >= bytes.size();
        const QString text = carry + QString(decoder(slice(bytes, start, Piece)));
        qsizetype scanEnd = text.size();
        // A reference cut by the end of the piece is counted with the next one.
        const qsizetype lastAmp = text.lastIndexOf(u'&');
        if (!last && lastAmp >= 0 && text.size() - lastAmp <= LongestName
            && text.indexOf(u';', lastAmp) < 0) {
            scanEnd = lastAmp;
        }
        for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < scanEnd;
             at = text.indexOf(u'&', at + 1)) {
            const qsizetype semicolon = text.indexOf(u';', at + 1);
            if (semicolon < 0 || semicolon - at > LongestName)
                continue;
            const auto found = sizes.constFind(text.mid(at + 1, semicolon - at - 1));
            if (found == sizes.constEnd())
                continue;
            expanded += *found;
            if (expanded > MaxExpandedText)
                return tooMuch;
        }
        carry = text.mid(scanEnd);
    }
    return {};
}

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

// The two texts of an entry that make its pair; the texts of other languages are passed over.
struct EntryTexts
{
    QString german;
    QString english;
    bool hasGerman = false;
    bool hasEnglish = false;
};

EntryTexts readEntry(QXmlStreamReader &xml, const QString &germanId, const QString &englishId)
{
    EntryTexts entry;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("translation")) {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        const bool german = id == germanId;
        const bool english = !german && id == englishId;
        while (xml.readNextStartElement()) {
            // Only the word itself; comparisons, conjugations and the like hold texts of their own.
            bool &has = german ? entry.hasGerman : entry.hasEnglish;
            if (xml.name() == QLatin1String("text") && (german || english) && !has) {
                (german ? entry.german : entry.english) =
                    xml.readElementText(QXmlStreamReader::SkipChildElements);
                has = true;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return entry;
}

struct Pairing
{
    QString germanId;
    QString englishId;
    Collector *collector;
};

// Reads the document: its identifiers, and with `pairing` its entries into the collector, which
// may stop the reading. Returns the error of a file that is no KVTML 2 vocabulary.
QString readKvtml(const QByteArray &bytes, QList<KvtmlIdentifier> &identifiers,
                  const Pairing *pairing)
{
    if (const QString error = emptyOrBinary(bytes); !error.isEmpty())
        return error;
    if (const QString error = entityError(bytes); !error.isEmpty())
        return error;

    // Through a device the reader decodes a piece at a time; handed the bytes it would decode
    // them all at once, a second copy of the file as large again.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    xml.setEntityExpansionLimit(EntityLimit);
    int number = 0;
    if (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("kvtml"))
            return Texts::tr("The file is not a KVTML vocabulary file.");
        const QString version = xml.attributes().value(QLatin1String("version")).toString();
        if (!version.startsWith(u'2'))
            return Texts::tr("Only KVTML files of version 2 can be read.");
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("identifiers")) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("identifier"))
                        identifiers.append(readIdentifier(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else if (xml.name() == QLatin1String("entries") && pairing) {
                while (xml.readNextStartElement()) {
                    if (xml.name() != QLatin1String("entry")) {
                        xml.skipCurrentElement();
                        continue;
                    }
                    const EntryTexts entry = readEntry(xml, pairing->germanId, pairing->englishId);
                    if (xml.hasError())
                        break;
                    // The file was read whole before: what is left cannot make it a list again.
                    if (!pairing->collector->take(++number, entry.german, entry.english))
                        return {};
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Read on to the end: a fault after the last entry still makes the file broken.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        qint64 line = xml.lineNumber();
        // Qt's own text, in the language Qt speaks; kept out of the program's translation.
        static const char *const undecodable = "Encountered incorrectly encoded content.";
        if (xml.errorString() == QCoreApplication::translate("QXmlStream", undecodable)) {
            line = lineOfUndecodable(bytes).value_or(line);
        }
        return Texts::tr("The file is not valid XML (line %1: %2).")
            .arg(line)
            .arg(xml.errorString());
    }
    if (identifiers.size() < 2)
        return Texts::tr("The file does not name two languages.");
    return {};
}

} // namespace

KvtmlLanguages readKvtmlLanguages(const QByteArray &bytes)
{
    KvtmlLanguages languages;
    QList<KvtmlIdentifier> identifiers;
    languages.error = readKvtml(bytes, identifiers, nullptr);
    if (!languages.ok())
        return languages;
    languages.identifiers = identifiers;
    for (const KvtmlIdentifier &identifier : identifiers) {
        if (isGermanLocale(identifier.locale)) {
            languages.germanId = identifier.id;
            break;
        }
    }
    languages.likelyGermanId = languages.germanId;
    for (const KvtmlIdentifier &identifier : identifiers) {
        if (!languages.likelyGermanId.isEmpty())
            break;
        if (isGermanName(identifier.name))
            languages.likelyGermanId = identifier.id;
    }
    return languages;
}

Result parseKvtml(const QByteArray &bytes, const QString &germanId, qsizetype existing)
{
    // The first reading checks the whole file and finds its languages, wherever in the file they
    // stand; the second takes the pairs and stops as soon as they cannot make a list.
    QList<KvtmlIdentifier> identifiers;
    if (const QString error = readKvtml(bytes, identifiers, nullptr); !error.isEmpty())
        return failure(error, Result::Numbering::Entry);

    bool found = false;
    QString englishId;
    for (const KvtmlIdentifier &identifier : identifiers) {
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

    Collector collector(Result::Numbering::Entry, existing);
    const Pairing pairing{germanId, englishId, &collector};
    QList<KvtmlIdentifier> again;
    if (const QString error = readKvtml(bytes, again, &pairing); !error.isEmpty())
        return failure(error, Result::Numbering::Entry);
    return collector.finish();
}

} // namespace WordImport
