#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

// The text of the settings file: INI as QSettings reads and writes it, so a file written by
// either loads in the other. Keys are QSettings keys ("group/name"; a name without a group sits in
// [General]). Values are kept as the bytes found in the file and are decoded only as plain text:
// a value QSettings would turn into another type (a list, bytes, a serialized variant, a point)
// is no text here, and it is never decoded, only written back as it was.
class SettingsText
{
public:
    // How much of a file is read at most. The program keeps a dozen short values; a file beyond
    // these bounds is not ours to honour: what lies past them reads as missing, and the store
    // never rewrites such a file, so nothing there is lost.
    static constexpr qsizetype MaxBytes = 4 * 1024 * 1024;
    static constexpr qsizetype MaxKeys = 10000;

    // Reads the first MaxBytes of `data` (up to the last whole line) and at most MaxKeys keys;
    // for a key given twice the later one counts.
    static SettingsText parse(QByteArrayView data);

    // Whether the data went on past the bounds, so that this text is not all of it.
    bool isCut() const { return m_cut; }

    // The whole file: sections in the order they came in the file, keys in file order, new keys
    // after them in key order.
    QByteArray serialize() const;

    // The stored text; nothing when the key is missing or its value is not text.
    std::optional<QString> text(const QString &key) const;
    void setText(const QString &key, const QString &text);

    qsizetype size() const { return m_entries.size(); }

    // The escaped forms of the file, also used for values and section names.
    static QByteArray escapedKey(const QString &key);
    static QByteArray escapedText(const QString &text);

private:
    struct Entry
    {
        QByteArray raw;     // the value as it stands after "=" in the file
        qsizetype position; // order in the file; new keys come after every read one
    };
    QMap<QString, Entry> m_entries;
    bool m_cut = false;
};
