#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Where the table's eight values "s1" … "s8" are kept (the settings store in the program).
class ScoreStore
{
public:
    virtual ~ScoreStore() = default;
    virtual QString readValue(const QString &valueName) = 0; // "" when missing
    // Stores the values (name, text) in one write, all of them or none. Returns the reason of a
    // failed write, empty on success.
    virtual QString writeValues(const QList<QPair<QString, QString>> &values) = 0;
    // Runs `step` with no other writer of the store in between: what it reads is stored now,
    // and what it writes lands on exactly that.
    virtual void exclusive(const std::function<void()> &step) { step(); }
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
    QString saveFailure; // the reason the new entry could not be stored; empty when it was
};

class HighScoreTable
{
public:
    static constexpr int Ranks = 8;

    void loadScores(ScoreStore &store);
    // Writes ranks 1 to entryCount in one write; returns the reason when that failed.
    QString saveScores(ScoreStore &store) const;

    const QList<HighScoreEntry> &entries() const { return m_entries; }
    int entryCount() const { return int(m_entries.size()); }
    int boldRank() const { return m_boldRank; } // 1-based rank of the new entry, 0 for none

    static int scoreValue(const QString &scoreText);
    bool enters(int newScore) const;

    // Asks the name and puts the entry at its rank; returns that rank.
    int insertScore(int newScore, const QString &scoreText, NameAsker &asker);
    // Puts the entry at its rank and returns it; 0 when a full table has no room for it.
    int placeScore(int newScore, const QString &scoreText, const QString &name);

    // The results of a finished test and, when they enter, the new entry written back. The name
    // is asked first; then the stored table is read again and the entry placed and saved in one
    // step that no other copy of the program can split, so a result saved meanwhile stays.
    // Returns the results to show.
    TestResults recordResult(int finalScore, int testLimit, int score, int total, NameAsker &asker,
                             ScoreStore &store);

    // Commas are the separator of the stored form, so a name never keeps one.
    static QString cleanName(const QString &typed);

private:
    QList<HighScoreEntry> m_entries;
    int m_boldRank = 0;
};
