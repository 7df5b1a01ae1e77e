#pragma once

#include "core/LearningMemory.h"
#include "core/MistakeExplainer.h"
#include "core/TestEngine.h"
#include "core/modFileFunctions.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the learner knows of the open list, and how each answer of a test becomes a review.
//
// The cards of the list (in the direction asked) are read from the store once, when the list is
// opened and at the start of each test; after that every answer updates them here, so the due
// count and the next schedule never wait for the store on the way to the next question.
namespace LearningMemory {

// The names the store keeps for the kinds of mistakes: short, stable, the same in every language
// (the windows translate them for the learner).
QString mistakeKindName(MistakeExplainer::Kind kind);
// The kind a stored name stands for, however its words are spelt or joined ("noun capital",
// "NounCapital", "noun_capital"); none for a name of no known kind.
std::optional<MistakeExplainer::Kind> mistakeKindFromName(const QString &name);

// The rating an answer earns from what was typed: right is Good; wrong only by the capital of a
// German noun is Hard (the word itself was recalled); any other wrong answer is Again. Easy is
// never given: the program cannot tell an easy answer from a right one.
Fsrs::Rating ratingOf(bool right, const std::optional<MistakeExplainer::Kind> &mistake);

// The kind of mistake the Wrong window names for an answer, if any.
std::optional<MistakeExplainer::Kind> mistakeOf(const AnswerOutcome &outcome);

CardKey cardKeyOf(const WordPair &pair, Direction direction);
QList<CardKey> cardKeysOf(const WordList &pairs, Direction direction);

// Which of a list's words a due-words test asks.
struct DueWords
{
    WordList pairs;        // the due cards, then the new ones allowed today, in list order
    int due = 0;           // of them due
    int fresh = 0;         // of them new
    int newLeft = 0;       // new cards the daily limit still allowed
    bool hasNewCards = false; // the list holds cards never answered
    QDate nextDue;         // the earliest day a card answered before falls due; null when none
};

class LearningSession
{
public:
    LearningSession(ReviewSink &sink, CardSource &source);

    // The list the learner works on now, with the direction asked; its cards are read at once.
    // The same pairs and direction again only read the cards afresh.
    void load(const QString &listFile, const WordList &pairs, Direction direction);
    void clear();
    QString listFile() const { return m_listFile; }
    Direction direction() const { return m_direction; }
    const QList<CardKey> &keys() const { return m_keys; }
    bool isLoaded() const { return m_loaded; }

    // The list's cards due on `day` or earlier, each card once however often the list holds it.
    int dueCount(const QDate &day) const;

    // The words of a due-words test on `day`: every card due, then the new cards of the list in
    // its order, up to `newCardsPerDay` less those of any list already started that day.
    DueWords dueWords(const QDate &day, int newCardsPerDay) const;

    // A test over the loaded list starts; its first answer to each card will be a review.
    void beginTest(TestMode mode, const QDateTime &start);
    bool testRunning() const { return m_test.has_value(); }
    // An answer of the running test. The first answer to a card in this test is kept as a review
    // and returned; the same card asked again later in the test is no review.
    std::optional<ReviewRecord> record(const AnswerOutcome &outcome);
    // The test reached its end; its counts are kept with it.
    void finishTest(const QDateTime &end, int right, int wrong, int score, int maximum);
    // The test was ended early: its reviews stay, the test keeps no result.
    void abandonTest();

    std::optional<CardRecord> card(const CardKey &key) const;

private:
    ReviewSink &m_sink;
    CardSource &m_source;
    QString m_listFile;
    Direction m_direction = Direction::EnglishToGerman;
    QList<CardKey> m_keys; // in list order, as often as the list holds them
    QHash<CardKey, CardRecord> m_cards;
    bool m_loaded = false;
    std::optional<TestRecord> m_test;
    QSet<CardKey> m_reviewed; // cards answered in the running test
};

} // namespace LearningMemory
