#pragma once

#include "core/modFileFunctions.h"

#include <QStringList>
#include <optional>

enum class SearchSide { German, English };

namespace Finders {
// Every pair whose entry on the side contains the text, ignoring case, in list order.
WordList findPairs(const WordList &pairs, SearchSide side, const QString &text);

// The German entries of the list that are nouns, as stored, in list order.
QStringList nounsOf(const WordList &pairs);

// The first noun whose text after the article equals the text, ignoring case.
std::optional<QString> findArticle(const QStringList &nouns, const QString &text);
} // namespace Finders
