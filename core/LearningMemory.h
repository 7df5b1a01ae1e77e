#pragma once

#include "core/Fsrs.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>

// What the learner knows, as the scheduler and the windows see it: plain records and the two
// sides of the store (answers go in through a ReviewSink, cards and the Progress figures come out
// of a CardSource). The store behind them never stops a test: a call that cannot be kept reports
// its fault through the store's own channel and answers as if nothing were known.
namespace LearningMemory {

// The language shown first, then the one typed.
enum class Direction { GermanToEnglish, EnglishToGerman };

// A card is one pair asked in one direction, whichever list it came from.
struct CardKey
{
    QString german;
    QString english;
    Direction direction = Direction::EnglishToGerman;
    friend bool operator==(const CardKey &, const CardKey &) = default;
};

inline size_t qHash(const CardKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.german, key.english, int(key.direction));
}

struct CardRecord
{
    CardKey key;
    Fsrs::CardState state;
    QDate lastReview; // null for a card never reviewed
    QDate due;        // null for a card never reviewed
    bool isNew() const { return state.isNew(); }
    bool isDueOn(const QDate &day) const { return !isNew() && due <= day; }
};

struct ReviewRecord
{
    CardKey key;
    QDateTime time;
    Fsrs::Rating rating = Fsrs::Rating::Good;
    int elapsedDays = 0;
    double seconds = 0.0;  // from the prompt to the answer
    QString mistakeKind;   // empty for a right answer or a mistake of no known kind
    qint64 testId = 0;     // 0 when the test itself could not be kept
};

enum class TestMode { Practice, Test };

struct TestRecord
{
    qint64 id = 0;
    QString listFile;
    QDateTime start;
    QDateTime end; // null while the test runs
    TestMode mode = TestMode::Practice;
    Direction direction = Direction::EnglishToGerman;
    int right = 0;
    int wrong = 0;
    int score = 0;
    int maximum = 0;
    // The share of right answers, as the statistics show it: 0 before the first answer.
    double percent() const { return right + wrong == 0 ? 0.0 : 100.0 * right / (right + wrong); }
};

// A card counts as known once it would be remembered for three weeks; before that it is learning.
constexpr double KnownStability = 21.0;
constexpr int DuePerDayCount = 30;
constexpr int HardestPairCount = 10;
constexpr int DefaultNewCardsPerDay = 20;

struct MistakeCount
{
    QString kind; // empty: wrong answers of no known kind
    int count = 0;
    friend bool operator==(const MistakeCount &, const MistakeCount &) = default;
};

struct HardPair
{
    QString german;
    QString english;
    int wrong = 0;           // wrong answers in both directions
    int reviews = 0;         // answers in both directions
    QString commonMistake;   // the most frequent known kind among them; empty when none is known
};

// The figures of the Progress window for one list.
struct Progress
{
    int newCards = 0; // never answered
    int learningCards = 0;
    int knownCards = 0;
    // Cards due on each of the next DuePerDayCount days, today first; today's count holds the
    // cards overdue from earlier days too.
    QList<int> duePerDay;
    QList<TestRecord> tests;        // every finished test of the list, oldest first
    QList<MistakeCount> mistakes;   // most frequent first
    QList<HardPair> hardest;        // most wrong answers first, at most HardestPairCount
};

class ReviewSink
{
public:
    virtual ~ReviewSink() = default;
    // The id the test's answers carry; 0 when it could not be kept (finishTest then keeps the
    // whole record).
    virtual qint64 beginTest(const TestRecord &test) = 0;
    // One answer and the card's state after it, kept together or not at all.
    virtual bool recordReview(const ReviewRecord &review, const CardRecord &after) = 0;
    virtual bool finishTest(const TestRecord &test) = 0;
};

class CardSource
{
public:
    virtual ~CardSource() = default;
    // The record of every key, in the order given; a key never answered gives a new card.
    virtual QList<CardRecord> cards(const QList<CardKey> &keys) = 0;
    // How many of the keys' cards have been answered and are due on `day` or earlier.
    virtual int dueCount(const QList<CardKey> &keys, const QDate &day) = 0;
    // How many cards, of any list, were answered for the first time on `day`: the daily limit of
    // new cards counts these.
    virtual int newCardsStartedOn(const QDate &day) = 0;
    virtual Progress progress(const QString &listFile, const QList<CardKey> &keys,
                              const QDate &today) = 0;
};

} // namespace LearningMemory
