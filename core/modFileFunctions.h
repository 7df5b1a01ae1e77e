#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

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

// How reading or writing a list ended, with what the message about it needs.
enum class ListStatus {
    Ok,
    Missing,          // nothing is at the path
    NotAFile,         // something is there, but no file (a folder, for one)
    Unopenable,       // a file that cannot be opened: `reason`
    Unreadable,       // a file that could not be read to its end: `reason`
    TooManyPairs,     // more than MaxWordPairs pairs
    EntryTooLong,     // on `line`, an entry longer than MaxEntryLength characters
    UnclosedQuote,    // on `line`, a double quote that is never closed
    EntryNotStorable, // `entry` in `row` cannot be written: `check`
    WriteFailed,      // the file could not be replaced: `reason`
};

// Why an entry cannot be written so that it reads back as it is.
enum class EntryFault {
    None,
    LineBreak,
    TooLong,
    Unencodable, // a character Windows-1252 cannot store
    LeadingQuote,
    QuoteAndComma,
    QuoteAndLeadingSpace,
    QuoteAndTrailingSpace,
};

struct EntryCheck
{
    EntryFault fault = EntryFault::None;
    QString character; // Unencodable: the first such character, as it would be displayed
};

namespace modFileFunctions {
// The writer's rule for one entry: whether a word list file can carry it so that it reads back as
// it is. Refused are a line break, more than MaxEntryLength characters, a character Windows-1252
// cannot store, a leading double quote, and a double quote in an entry that goes in quotes (one
// with a comma or with a space at either end).
EntryCheck checkEntry(const QString &entry);
} // namespace modFileFunctions

struct ListResult
{
    ListStatus status = ListStatus::Ok;
    WordList pairs{};   // a read that succeeded: every pair of the file
    int line = 0;       // the line of the file (from 1) holding the refused entry
    int row = 0;        // the row (from 1) of the entry that cannot be written
    QString entry{};    // that entry
    EntryCheck check{}; // why it cannot be written
    QString reason{};   // the system's words, e.g. "No space left on device"

    bool ok() const { return status == ListStatus::Ok; }
    // Nothing that could be opened as a file is at the path.
    bool notFound() const
    {
        return status == ListStatus::Missing || status == ListStatus::NotAFile
            || status == ListStatus::Unopenable;
    }
};

namespace modFileFunctions {
// Reads a file on disk. A file that is not there or cannot be opened, cannot be read to its end,
// holds more than MaxWordPairs pairs, an entry longer than MaxEntryLength or a double quote that is
// never closed before a line end gives its status and no pairs.
ListResult readWordList(const QString &path);

// The same rules over bytes already in memory.
ListResult parseWordList(const QByteArray &bytes);
} // namespace modFileFunctions

struct EncodedList
{
    QByteArray bytes;  // the file's bytes; empty when refused
    ListResult result; // Ok, or EntryNotStorable naming the first entry no bytes can carry
};

namespace modFileFunctions {
// Encodes the rows in the file format so that they read back as they are: an entry with a comma
// or with spaces at either end goes in double quotes, and a list whose Windows-1252 bytes would
// read as UTF-8 is written as UTF-8 behind a byte-order mark. Refuses the whole list when an entry
// fails checkEntry.
EncodedList encodeWordList(const WordList &rows);

// Creates or replaces the file. On failure the old file is left untouched.
ListResult writeWordList(const QString &path, const WordList &rows);

// The learner's message about a result that is not Ok. `path` names the file; an empty one
// speaks of bytes in memory as "the word list".
QString listMessage(const ListResult &result, const QString &path);

bool fileExists(const QString &path);
QString fileNameOf(const QString &path);
} // namespace modFileFunctions

inline const char *const MissingFileTitle = QT_TRANSLATE_NOOP("modFileFunctions", "Error");

namespace modFileFunctions {
// The title of the box that says a list file is not there or cannot be opened, translated.
QString missingFileTitle();
} // namespace modFileFunctions

namespace modFileFunctions {
// Windows-1252 conversion of single characters and whole texts.
QString decodeWindows1252(const QByteArray &bytes);
bool canEncodeWindows1252(const QString &text);
// The first character of the text that Windows-1252 cannot store, as it would be displayed (a
// character outside the basic plane is two code units), or empty when there is none.
QString firstUnencodable(const QString &text);
} // namespace modFileFunctions
