#pragma once

#include <QString>

namespace modStringFunctions {
// True when the character at the 1-based position is one of A to Z.
bool isCapitalAt(const QString &text, int position);

// The text without every occurrence of the first character of `chars`.
QString removeChar(const QString &text, const QString &chars);

// Removes leading and trailing spaces only (not tabs or other blanks).
QString trimSpaces(const QString &text);
QString trimLeadingSpaces(const QString &text);
} // namespace modStringFunctions
