#pragma once

#include <QList>
#include <QString>

// Where the table's eight values "s1" … "s8" are kept (the settings store in the program).
class ScoreStore
{
public:
    virtual ~ScoreStore() = default;
    virtual QString readValue(const QString &valueName) = 0;          // "" when missing
    virtual void writeValue(const QString &valueName, const QString &text) = 0;
};

// Asks the learner for a name (the "High Score!" window in the program).
class NameAsker
{
public:
    virtual ~NameAsker() = default;
    virtual QString askName() = 0;
};

struct HighScoreEntry
{
    QString name;
    QString scoreText; // "F/M", e.g. "670/800"
    friend bool operator==(const HighScoreEntry &, const HighScoreEntry &) = default;
};

struct TestResults
{
    QString scoreLine; // F/M
    int total = 0;
    int correct = 0;
    int percent = 0;
};

class HighScoreTable
{
public:
    static constexpr int Ranks = 8;

    void loadScores(ScoreStore &store);
    void saveScores(ScoreStore &store) const;

    const QList<HighScoreEntry> &entries() const { return m_entries; }
    int entryCount() const { return int(m_entries.size()); }
    int boldRank() const { return m_boldRank; } // 1-based rank of the new entry, 0 for none

    static int scoreValue(const QString &scoreText);
    bool enters(int newScore) const;

    // Asks the name and puts the entry at its rank; returns that rank.
    int insertScore(int newScore, const QString &scoreText, NameAsker &asker);

    // The results of a finished test and, when they enter, the new entry written back.
    // Returns the results to show.
    TestResults showResults(int finalScore, int testLimit, int score, int total, NameAsker &asker,
                            ScoreStore &store);

    // Commas are the separator of the stored form, so a name never keeps one.
    static QString cleanName(const QString &typed);

private:
    QList<HighScoreEntry> m_entries;
    int m_boldRank = 0;
};
