#include "core/modCollectionFunctions.h"

#include <algorithm>

void modCollectionFunctions::recordWrongPair(QStringList &wrongGer, QStringList &wrongEng,
                                             const QString &ger, const QString &eng)
{
    // The same English prompt may belong to two different pairs, so only both sides together
    // make a pair already recorded.
    const qsizetype rows = std::min(wrongGer.size(), wrongEng.size());
    for (qsizetype i = 0; i < rows; ++i) {
        if (wrongGer.at(i) == ger && wrongEng.at(i) == eng)
            return;
    }
    wrongGer.append(ger);
    wrongEng.append(eng);
}
