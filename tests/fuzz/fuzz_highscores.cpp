// Arbitrary texts as the stored high-score values "s1" … "s8": loading never fails, ranks stay
// within eight and in order of entry, a new entry lands where the ranking says, and what is
// saved through the real settings store loads back the same.
#include "core/HighScoreTable.h"
#include "settings/SettingsScoreStore.h"
#include "settings/modRegistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

class MemoryStore : public ScoreStore
{
public:
    QString readValue(const QString &name) override { return values.value(name); }
    QString writeValues(const QList<QPair<QString, QString>> &newValues) override
    {
        for (const auto &[name, text] : newValues)
            values[name] = text;
        return QString();
    }
    QHash<QString, QString> values;
};

class FixedName : public NameAsker
{
public:
    explicit FixedName(QString name) : m_name(std::move(name)) {}
    QString askName() override { return m_name; }

private:
    QString m_name;
};

void check(bool condition)
{
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');

    MemoryStore memory;
    for (int k = 0; k < HighScoreTable::Ranks && k < lines.size(); ++k)
        memory.values[QStringLiteral("s%1").arg(k + 1)] = lines.at(k);

    HighScoreTable table;
    table.loadScores(memory);
    check(table.entryCount() >= 0 && table.entryCount() <= HighScoreTable::Ranks);

    // The line after the eight values, when there is one, is the new entry's name.
    const QString name = lines.size() > HighScoreTable::Ranks ? lines.at(HighScoreTable::Ranks)
                                                              : QStringLiteral("Fuzz");
    const int newScore = int(size % 2000) - 500;
    const bool enters = table.enters(newScore);
    const int before = table.entryCount();
    FixedName asker(name);
    if (enters) {
        const int rank = table.insertScore(newScore, QStringLiteral("%1/800").arg(newScore), asker);
        check(rank >= 1 && rank <= table.entryCount());
        check(table.entryCount() == qMin(before + 1, int(HighScoreTable::Ranks)));
        check(!table.entries().at(rank - 1).name.contains(u','));
        check(table.boldRank() == rank);
        // Everything above the new entry ranks at least as high.
        for (int r = 1; r < rank; ++r)
            check(HighScoreTable::scoreValue(table.entries().at(r - 1).scoreText) >= newScore);
    }

    // Through the real store: saved entries load back exactly, apart from a zero character,
    // which ends a stored text. Every write reaches the disk, so only one input in eight takes
    // this road; the table logic above runs on every input.
    if (size % 8 != 0)
        return 0;
    SettingsScoreStore store;
    table.saveScores(store);
    for (int k = 1; k <= table.entryCount(); ++k) {
        const QString raw = QStringLiteral("s%1").arg(k);
        const HighScoreEntry &entry = table.entries().at(k - 1);
        QString expected = entry.name + u',' + entry.scoreText;
        expected.truncate(expected.indexOf(QChar(0)) < 0 ? expected.size()
                                                         : expected.indexOf(QChar(0)));
        check(modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                      raw, QString())
              == expected);
    }
    return 0;
}
