#include "core/Finders.h"

#include "core/modGerLanguage.h"

// Qt's case-insensitive comparison folds case per character: umlauts meet their capitals, while
// "ß" stays apart from "ss" (folding it would change the length).

WordList Finders::findPairs(const WordList &pairs, SearchSide side, const QString &text)
{
    WordList found;
    for (const WordPair &pair : pairs) {
        const QString &entry = side == SearchSide::German ? pair.german : pair.english;
        if (entry.contains(text, Qt::CaseInsensitive))
            found.append(pair);
    }
    return found;
}

QStringList Finders::nounsOf(const WordList &pairs)
{
    QStringList nouns;
    for (const WordPair &pair : pairs) {
        if (modGerLanguage::isNoun(pair.german))
            nouns.append(pair.german);
    }
    return nouns;
}

std::optional<QString> Finders::findArticle(const QStringList &nouns, const QString &text)
{
    for (const QString &noun : nouns) {
        // The article and its space are the first four characters of a stored noun.
        if (noun.mid(4).compare(text, Qt::CaseInsensitive) == 0)
            return noun;
    }
    return std::nullopt;
}
