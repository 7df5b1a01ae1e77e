/*
 * Tests, filters and trims texts, returning new strings and leaving the arguments unchanged.
 */
#include "core/modStringFunctions.h"

bool modStringFunctions::isCapitalAt(const QString &text, int position)
{
    if (position < 1 || position > text.size())
        return false;
    const char16_t c = text.at(position - 1).unicode();
    return c >= u'A' && c <= u'Z';
}

QString modStringFunctions::removeChar(const QString &text, const QString &chars)
{
    // at(0) below needs a character, so an empty set of characters returns the text as it is.
    if (chars.isEmpty())
        return text;
    QString result = text;
    result.remove(chars.at(0));
    return result;
}

QString modStringFunctions::trimLeadingSpaces(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

QString modStringFunctions::trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    // In a text of spaces alone start has already reached end, so the result is empty.
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}
