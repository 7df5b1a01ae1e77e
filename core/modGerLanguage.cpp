/*
 * Recognises German nouns by the article in front and turns Alt key presses into umlauts and ß.
 * isNoun decides whether stripArticle cuts anything off, and sameNounInList compares the results
 * of stripArticle. umlautKey stands apart from these: it works only on its arguments and returns a
 * new text.
 */
#include "core/modGerLanguage.h"

#include "core/modStringFunctions.h"

#include <algorithm>
#include <array>

namespace {
const std::array<QString, 3> Articles = {QStringLiteral("der "), QStringLiteral("die "),
                                         QStringLiteral("das ")};
}

bool modGerLanguage::isNoun(const QString &text)
{
    // An article with its space takes four characters, so "der A" passes, while "der " trims to
    // three and fails.
    if (modStringFunctions::trimSpaces(text).size() < 5)
        return false;
    const QString lead = modStringFunctions::trimLeadingSpaces(text);
    for (const QString &article : Articles) {
        if (lead.startsWith(article))
            return true;
    }
    return false;
}

QString modGerLanguage::stripArticle(const QString &text)
{
    return modGerLanguage::isNoun(text) ? text.mid(4) : QString();
}

bool modGerLanguage::sameNounInList(const QStringList &entries, const QString &text)
{
    const QString stripped = modGerLanguage::stripArticle(text);
    for (const QString &entry : entries) {
        if (entry == text || modGerLanguage::stripArticle(entry) == stripped)
            return true;
    }
    return false;
}

std::optional<TextEdit> modGerLanguage::umlautKey(const QString &text, int caret, int keyCode,
                                                  int shiftState)
{
    // The state must match exactly: Alt is 4 and Alt with Shift 5, so Ctrl+Alt (6) is refused.
    const bool shifted = shiftState == (ShiftBit::Alt | ShiftBit::Shift);
    if (shiftState != ShiftBit::Alt && !shifted)
        return std::nullopt;

    QChar letter;
    switch (keyCode) {
    case KeyCode::A: letter = shifted ? QChar(0x00C4) : QChar(0x00E4); break;
    case KeyCode::O: letter = shifted ? QChar(0x00D6) : QChar(0x00F6); break;
    case KeyCode::U: letter = shifted ? QChar(0x00DC) : QChar(0x00FC); break;
    case KeyCode::S: letter = QChar(0x00DF); break;
    default: return std::nullopt;
    }
    // A caret outside the text moves to the nearer end: caret 9 in "Tr" inserts at 2 and returns
    // 3.
    const int at = std::clamp(caret, 0, int(text.size()));
    return TextEdit{text.left(at) + letter + text.mid(at), at + 1};
}
