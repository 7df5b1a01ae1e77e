#pragma once

#include "core/modFileFunctions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Word lists made by other programs, read from the bytes of their files, and a list written out
// for them. Every pair that comes in is one the word list file can store; a pair that is not is
// left out and named with its reason, never altered to fit.
//
// Rules for each side of a pair: whitespace around it is removed; it is refused when it is empty,
// holds a line break, is longer than MaxEntryLength characters (the word list's own bound), begins with a double quote, holds
// both a comma and a double quote, or holds a character Windows-1252 cannot store.
namespace WordImport {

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

// Text with one pair a line: German in the first field, English in the second, further fields
// ignored. Tab-separated when the first line holds a tab, otherwise comma-separated; either way a
// field that begins with a double quote is quoted as RFC 4180 has it ("" for a quote inside, line
// breaks allowed). Lines end in CR LF, LF or CR; lines with nothing but blanks and separators are
// passed over. UTF-8 with or without its byte order mark, UTF-16 with its mark, and
// Windows-1252 for bytes that are not UTF-8. With skipHeader the first line is not a pair.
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
    QString error;
    bool ok() const { return error.isEmpty(); }
};

KvtmlLanguages readKvtmlLanguages(const QByteArray &bytes);

// The pairs of the file with the identifier germanId as German and the first other identifier as
// English. Skipped pairs carry the entry's place in the file, counted from 1.
Result parseKvtml(const QByteArray &bytes, const QString &germanId);

// True when adding `imported` pairs to a list of `existing` pairs passes the most a list can hold;
// the editor then refuses the import whole.
bool exceedsListLimit(qsizetype existing, qsizetype imported);

// UTF-8 without a byte order mark, German TAB English CR LF for every pair; a field holding a tab,
// a double quote or a line break is quoted. parseDelimitedText gives the same pairs back.
QByteArray exportTabSeparated(const WordList &pairs);

} // namespace WordImport
