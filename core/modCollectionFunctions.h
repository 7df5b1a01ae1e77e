#pragma once

#include <QStringList>

namespace modCollectionFunctions {
// Adds the pair to the record of wrong answers unless the same pair (both sides, exact) is
// already at one position of it.
void recordWrongPair(QStringList &wrongGer, QStringList &wrongEng, const QString &ger,
                     const QString &eng);
} // namespace modCollectionFunctions
