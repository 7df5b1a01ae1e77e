#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Word list files (".lst"): German entry, CR LF, English entry, CR LF for every pair,
// one Windows-1252 byte per character, no header and no trailer.

struct WordPair
{
    QString german;
    QString english;
    friend bool operator==(const WordPair &, const WordPair &) = default;
};

using WordList = QList<WordPair>;

// Every count of pairs and every row index is a signed 16-bit number.
inline constexpr int MaxWordPairs = 32767;

// The longest entry, in characters, that a list may hold. Longer ones are refused when a file is
// read and when it is written: a list meant for learning never needs them, and the windows would
// stall on them.
inline constexpr int MaxEntryLength = 1000;

struct WordListRead
{
    WordList pairs;
    QString error; // empty when the whole file was read
    bool ok() const { return error.isEmpty(); }
};

struct WordPairCount
{
    int count = 0;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Readers of a file on disk. A file that cannot be opened, cannot be read to its end, holds more
// than MaxWordPairs pairs, an entry longer than MaxEntryLength or a double quote that is never
// closed before a line end gives an error and no pairs.
WordListRead readWordList(const QString &path);
WordPairCount countWordPairs(const QString &path);

// The same rules over bytes already in memory.
WordListRead parseWordList(const QByteArray &bytes);
WordPairCount countWordPairsIn(const QByteArray &bytes);

// Encodes the rows in the file format so that they read back as they are: an entry with a comma
// or with spaces at either end goes in double quotes, and a list whose Windows-1252 bytes would
// read as UTF-8 is written as UTF-8 behind a byte-order mark. Fails, naming the entry and its row,
// when no bytes can carry an entry: a line break, a leading double quote, a double quote in an
// entry that needs quotes, more than MaxEntryLength characters, or a character that Windows-1252
// cannot store.
bool encodeWordList(const WordList &rows, QByteArray *out, QString *error);

// Creates or replaces the file. Returns an empty string on success, otherwise the reason it
// failed; the old file is then left untouched.
QString writeWordList(const QString &path, const WordList &rows);

bool fileExists(const QString &path);
QString fileNameOf(const QString &path);

// Text of the message shown for a file that is not there: File not found: 'tiere.lst'
QString missingFileMessage(const QString &path);
inline const char *const MissingFileTitle = "Error";

// Windows-1252 conversion of single characters and whole texts.
QString decodeWindows1252(const QByteArray &bytes);
bool canEncodeWindows1252(const QString &text);
// The first character of the text that Windows-1252 cannot store, as it would be displayed (a
// character outside the basic plane is two code units), or empty when there is none.
QString firstUnencodable(const QString &text);
