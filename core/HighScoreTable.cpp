#include "core/HighScoreTable.h"

#include "core/modMathFunctions.h"
#include "core/modStringFunctions.h"

#include <algorithm>
#include <limits>

namespace {
QString valueName(int rank)
{
    return QStringLiteral("s%1").arg(rank);
}
}

void HighScoreTable::loadScores(ScoreStore &store)
{
    m_entries.clear();
    m_boldRank = 0;
    // Empty values are skipped, so a table stored with gaps closes up to ranks 1, 2, 3, ...
    for (int rank = 1; rank <= Ranks; ++rank) {
        const QString stored = store.readValue(valueName(rank));
        if (stored.isEmpty())
            continue;
        const qsizetype comma = stored.indexOf(u',');
        if (comma < 0)
            m_entries.append({stored, QString()});
        else
            m_entries.append({stored.left(comma), stored.mid(comma + 1)});
    }
}

QString HighScoreTable::saveScores(ScoreStore &store) const
{
    // Values beyond the filled ranks are left as they are; the store never loses a value. The
    // table goes in one write, so it is never half old and half new.
    QList<QPair<QString, QString>> values;
    for (int rank = 1; rank <= entryCount(); ++rank) {
        const HighScoreEntry &entry = m_entries.at(rank - 1);
        values.append({valueName(rank), entry.name + u',' + entry.scoreText});
    }
    return store.writeValues(values);
}

int HighScoreTable::scoreValue(const QString &scoreText)
{
    const qsizetype slash = scoreText.indexOf(u'/');
    const QString front = slash < 0 ? scoreText : scoreText.left(slash);

    qsizetype pos = 0;
    bool negative = false;
    if (pos < front.size() && front.at(pos) == u'-') {
        negative = true;
        ++pos;
    }
    // A hand-edited value may hold any number of digits; the value saturates instead of wrapping.
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; pos < front.size(); ++pos) {
        const char16_t c = front.at(pos).unicode();
        if (c < u'0' || c > u'9')
            break;
        value = std::min(value * 10 + (c - u'0'), limit);
    }
    if (negative)
        return int(std::max(-value, qint64(std::numeric_limits<int>::min())));
    return int(std::min(value, qint64(std::numeric_limits<int>::max())));
}

bool HighScoreTable::enters(int newScore) const
{
    if (entryCount() < Ranks)
        return true;
    return newScore > scoreValue(m_entries.at(Ranks - 1).scoreText);
}

int HighScoreTable::insertScore(int newScore, const QString &scoreText, NameAsker &asker)
{
    m_boldRank = 0;
    // A score that would fall off the end of a full table has no rank to take; nobody is asked.
    if (!enters(newScore))
        return 0;

    return placeScore(newScore, scoreText, asker.askName());
}

int HighScoreTable::placeScore(int newScore, const QString &scoreText, const QString &name)
{
    m_boldRank = 0;
    if (!enters(newScore))
        return 0;

    // Below every entry with the same score: the first rank that holds a lower one.
    int index = 0;
    while (index < entryCount() && scoreValue(m_entries.at(index).scoreText) >= newScore)
        ++index;

    m_entries.insert(index, {cleanName(name), scoreText});
    if (m_entries.size() > Ranks)
        m_entries.resize(Ranks);
    m_boldRank = index + 1;
    return m_boldRank;
}

TestResults HighScoreTable::recordResult(int finalScore, int testLimit, int score, int total,
                                         NameAsker &asker, ScoreStore &store)
{
    m_boldRank = 0;

    TestResults results;
    results.scoreLine = QString::number(finalScore) + u'/'
                        + QString::number(modMathFunctions::maximumScore(testLimit));
    results.total = total;
    results.correct = score;
    results.percent = modMathFunctions::resultsPercent(score, total);

    if (enters(finalScore)) {
        const QString name = asker.askName();
        store.exclusive([&] {
            // The name may have taken a while; another copy may have saved a result meanwhile.
            loadScores(store);
            if (placeScore(finalScore, results.scoreLine, name) > 0)
                results.saveFailure = saveScores(store);
        });
    }
    return results;
}

QString HighScoreTable::cleanName(const QString &typed)
{
    return modStringFunctions::removeChar(typed, QStringLiteral(","));
}
