#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Rules of German entries: nouns carry their article ("der ", "die ", "das ") in front.

namespace modGerLanguage {
bool isNoun(const QString &text);
QString stripArticle(const QString &text);
bool sameNounInList(const QStringList &entries, const QString &text);
} // namespace modGerLanguage

// Key codes and shift state as an input box reports them on key-down: letters report the code
// of the capital letter; shift bits 1 Shift, 2 Ctrl, 4 Alt.
namespace KeyCode {
inline constexpr int Enter = 13;
inline constexpr int A = 65;
inline constexpr int O = 79;
inline constexpr int S = 83;
inline constexpr int U = 85;
inline constexpr int Comma = 188;
}
namespace ShiftBit {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}

struct TextEdit
{
    QString text;
    int caret = 0;
    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

namespace modGerLanguage {
// Alt+A/O/U/S type ä ö ü ß, Alt+Shift the capitals (ß stays ß). The letter goes in at the caret;
// a window with a selection passes the selection's start. No value: the key does nothing here.
std::optional<TextEdit> umlautKey(const QString &text, int caret, int keyCode, int shiftState);
} // namespace modGerLanguage
