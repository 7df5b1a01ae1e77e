#pragma once

#include "core/modFileFunctions.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Word lists made by other programs, read from the bytes of their files, and a list written out
// for them. Every pair that comes in is one the word list file can store; a pair that is not is
// left out and named with its reason, never altered to fit.
//
// Rules for each side of a pair: whitespace around it is removed; it is refused when it is empty,
// holds a line break, is longer than MaxEntryLength characters (the word list's own bound), begins
// with a double quote, holds both a comma and a double quote, or holds a character Windows-1252
// cannot store.
//
// Reading stops as soon as the file can no longer give a list: at the first pair past the room
// the list has left, or when more lines are left out than a list holds pairs. A file larger than
// MaxImportBytes is refused before it is read.
namespace WordImport {

// No file a word list can come from needs more bytes. A list holds MaxWordPairs pairs of two
// sides of at most MaxEntryLength characters. Every character a list can store is in the basic
// plane below U+2200, so it takes at most 3 bytes in UTF-8 and 2 in UTF-16: 6000 bytes for the
// two sides of a pair. The 2192 bytes left of 8 KiB a pair hold the quotes, separators, line
// ends and further columns of a text line, or the markup around a KVTML entry (its translations,
// grades and comments; about 150 bytes in the files KDE writes) - in UTF-16 as well.
inline constexpr qsizetype MaxImportBytes = qsizetype(256) * 1024 * 1024;
static_assert(MaxImportBytes >= qsizetype(MaxWordPairs) * 8192);

// The most text a file's own entities may add when expanded: what every side of a full list
// could hold.
inline constexpr qsizetype MaxExpandedText = qsizetype(MaxWordPairs) * 2 * MaxEntryLength;

// "The file is larger than ..." for a file of `bytes` bytes past MaxImportBytes, or empty.
QString tooLargeError(qint64 bytes);

// The bytes of a file picked for import: a file larger than any list file is refused by its size
// before a byte of it is read, and no more than one byte past MaxImportBytes is read of one that
// grows meanwhile. Anything but a regular file (a FIFO, a device, a socket) is refused unopened.
struct FileBytes
{
    QByteArray bytes;
    QString readError; // the file could not be read: the system's reason
    QString refusal;   // it was read, or its size known, and it is larger than any list file
};
FileBytes readImportFile(const QString &path);

// A KVTML file by its name, or an XML document whatever its name: a word list of text never
// begins with a tag.
bool looksLikeKvtml(const QString &path, const QByteArray &bytes);

struct SkippedPair
{
    int number = 0; // line of a text file where the pair begins, or 1-based entry of a KVTML file
    QString reason;
    friend bool operator==(const SkippedPair &, const SkippedPair &) = default;
};

struct Result
{
    enum class Numbering { Line, Entry };

    WordList pairs;
    QList<SkippedPair> skipped;
    Numbering numbering = Numbering::Line;
    QString error; // the file could not be read as a list at all: then no pairs and nothing skipped
    bool ok() const { return error.isEmpty(); }
};

// "Line 4: the English side is empty", one text for each pair left out, in file order.
QStringList describeSkipped(const Result &result);

// Turns a field written in HTML into plain text. Core has no HTML reader of its own; the window
// that imports supplies one.
using HtmlToText = std::function<QString(const QString &html)>;

// True when the field holds HTML markup (a tag of HTML such as <b>, </i> or <br>) or an HTML
// character reference (&amp;, &nbsp;, &#39;). A lone "<" or "&" (a < b, R&D) is no markup.
bool looksLikeHtml(QStringView field);

// Text with one pair a line. What the first lines of a file say about how to read it:
//  - directives at the top, as flashcard programs write them: "#separator:tab" (tab, comma,
//    semicolon, pipe, space, or the character itself), "#html:true|false", "#columns:...", and
//    "#notetype/deck/tags/guid column:N" for columns that are no side of a pair;
//  - otherwise the separator: of tab, semicolon, comma and pipe the one that splits the first
//    lines into the same number of fields, at least two, reading quotes as RFC 4180 has them.
struct TextLayout
{
    QString error;   // the file is no list at all (empty, binary)
    QChar separator; // the one to use
    bool separatorCertain = false; // a directive named it, or only it split the lines alike
    QList<QChar> candidates;       // when not certain: those to choose from, the likeliest first
    int directiveLines = 0;        // lines at the top that are directives
    enum class Html { Unsaid, Yes, No } html = Html::Unsaid;
    QList<int> otherColumns; // 0-based columns the directives name as no side of a pair
    QStringList columnNames; // from "#columns:"
    QStringList firstLines;  // the first lines after the directives, as they stand in the file
    bool firstLineLooksLikeHeader = false;
    // The 0-based column the header or "#columns:" names German ("Deutsch", "German", "de"),
    // or -1 when none does: a file with English first says so there.
    int namedGermanColumn = -1;

    bool ok() const { return error.isEmpty(); }
};

// Decodes no more than the start of the file; the rest is only checked for its encoding.
TextLayout inspectDelimitedText(const QByteArray &bytes);

// The first records of the file's data lines split by `separator`, as many as firstLines shows.
QList<QStringList> previewRecords(const QByteArray &bytes, const TextLayout &layout,
                                  QChar separator);

// Separator names as the learner reads them: "Tab", "Semicolon (;)", ...
QString separatorName(QChar separator);

struct TextOptions
{
    QChar separator = u'\t';
    int directiveLines = 0;
    bool skipHeader = false; // the first line after the directives is no pair
    int germanColumn = 0;    // 0-based
    int englishColumn = 1;
    bool htmlAllowed = true; // false: the file says its fields are plain text
};

// How to read the file when the learner says nothing else: the layout's separator, German in the
// column the file names German, else in the first column that is a side of a pair, and English
// in the first other one.
TextOptions defaultOptions(const TextLayout &layout);

// The English column when German is in `germanColumn`: the first other column that is a side of
// a pair.
int englishColumnFor(const TextLayout &layout, int germanColumn);

// German and English from the chosen columns, further fields ignored; a field that begins with a
// double quote is quoted as RFC 4180 has it ("" for a quote inside, line breaks allowed). Lines
// end in CR LF, LF or CR; lines with nothing but blanks and separators are passed over. UTF-8
// with or without its byte order mark, UTF-16 with its mark, and Windows-1252 for bytes that are
// not UTF-8. A field holding HTML is turned into plain text by `htmlToText` when one is given
// (a line break in it becomes a space). `existing`: the pairs already in the list the import
// joins.
Result parseDelimitedText(const QByteArray &bytes, const TextOptions &options,
                          qsizetype existing = 0, const HtmlToText &htmlToText = {});

// The same with the layout found by inspectDelimitedText and its likeliest separator.
Result parseDelimitedText(const QByteArray &bytes, bool skipHeader);

// KVTML 2 vocabulary files.
struct KvtmlIdentifier
{
    QString id;
    QString name;
    QString locale;
    friend bool operator==(const KvtmlIdentifier &, const KvtmlIdentifier &) = default;
};

struct KvtmlLanguages
{
    QList<KvtmlIdentifier> identifiers; // in file order
    QString germanId; // the first identifier whose locale is German ("de", "de_DE", "DE-at"),
                      // empty when none is: then the user has to say which one is German
    QString likelyGermanId; // germanId, else the first whose name is "German" or "Deutsch",
                            // else empty: the one to offer first
    QString error;
    bool ok() const { return error.isEmpty(); }
};

KvtmlLanguages readKvtmlLanguages(const QByteArray &bytes);

// The pairs of the file with the identifier germanId as German and the first other identifier as
// English. Skipped pairs carry the entry's place in the file, counted from 1.
Result parseKvtml(const QByteArray &bytes, const QString &germanId, qsizetype existing = 0);

// True when adding `imported` pairs to a list of `existing` pairs passes the most a list can hold;
// the editor then refuses the import whole.
bool exceedsListLimit(qsizetype existing, qsizetype imported);

// UTF-8 without a byte order mark, German TAB English CR LF for every pair; a field holding a tab,
// a double quote or a line break is quoted. parseDelimitedText gives the same pairs back.
QByteArray exportTabSeparated(const WordList &pairs);

} // namespace WordImport
