/*
 * Carries a learner's answers from a test to the scheduler and the store, and picks the words to
 * ask on a day. Loading a list fills a working copy of its cards, which the due figures read and
 * which each recorded answer moves on. Answers are recorded only between the start of a test and
 * its finish or abandonment. Each answer is classed as right or as a kind of mistake, rated,
 * scheduled, handed to the sink and then written into the working copy.
 */
#include "core/LearningSession.h"

#include <algorithm>

namespace LearningMemory {

// These names go into the review records and mistakeKindFromName reads them back, so changing the
// letters of one makes records under the old name unreadable as a kind.
QString mistakeKindName(MistakeExplainer::Kind kind)
{
    using Kind = MistakeExplainer::Kind;
    switch (kind) {
    case Kind::TypedPrompt:
        return QStringLiteral("typed prompt");
    case Kind::NounCapital:
        return QStringLiteral("noun capital");
    case Kind::WrongArticle:
        return QStringLiteral("wrong article");
    case Kind::MissingArticle:
        return QStringLiteral("missing article");
    case Kind::Umlaut:
        return QStringLiteral("umlaut");
    case Kind::UmlautWrittenOut:
        return QStringLiteral("umlaut written out");
    case Kind::EnglishParticle:
        return QStringLiteral("english particle");
    case Kind::WordDoubled:
        return QStringLiteral("word doubled");
    case Kind::Space:
        return QStringLiteral("space");
    case Kind::Punctuation:
        return QStringLiteral("punctuation");
    case Kind::LettersSwapped:
        return QStringLiteral("letters swapped");
    case Kind::OneLetterOff:
        return QStringLiteral("one letter off");
    }
    return QString();
}

namespace {

// The letters and digits of a name, in small letters: what is left of any spelling of its words.
QString nameKey(const QString &name)
{
    // Case, spaces and punctuation drop out, so "Noun-Capital" and "noun capital" both become
    // "nouncapital".
    QString key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            key.append(c.toLower());
    }
    return key;
}

} // namespace

std::optional<MistakeExplainer::Kind> mistakeKindFromName(const QString &name)
{
    using Kind = MistakeExplainer::Kind;
    const QString key = nameKey(name);
    if (key.isEmpty())
        return std::nullopt;
    // The range rests on the order of the enumerators: a kind numbered outside these two would get
    // no match here.
    for (int k = int(Kind::TypedPrompt); k <= int(Kind::OneLetterOff); ++k) {
        if (nameKey(mistakeKindName(Kind(k))) == key)
            return Kind(k);
    }
    return std::nullopt;
}

Fsrs::Rating ratingOf(bool right, const std::optional<MistakeExplainer::Kind> &mistake)
{
    if (right)
        return Fsrs::Rating::Good;
    // Hard still counts as remembered: Fsrs::review then adds no lapse and uses the recall
    // formula, whereas Again adds a lapse to a card that is not new.
    if (mistake == MistakeExplainer::Kind::NounCapital)
        return Fsrs::Rating::Hard;
    return Fsrs::Rating::Again;
}

std::optional<MistakeExplainer::Kind> mistakeOf(const AnswerOutcome &outcome)
{
    if (outcome.right())
        return std::nullopt;
    // The side is that of the typed language, not of the prompt.
    const auto side = outcome.direction == Direction::EnglishToGerman
                          ? MistakeExplainer::Side::German
                          : MistakeExplainer::Side::English;
    const auto explanation =
        MistakeExplainer::explainMistake(outcome.expected(), outcome.typed, side, outcome.prompt());
    if (!explanation)
        return std::nullopt;
    return explanation->kind;
}

CardKey cardKeyOf(const WordPair &pair, Direction direction)
{
    // The texts are taken exactly as they stand, so a pair respelled in the list is a different
    // card with its own history.
    return CardKey{pair.german, pair.english, direction};
}

QList<CardKey> cardKeysOf(const WordList &pairs, Direction direction)
{
    QList<CardKey> keys;
    keys.reserve(pairs.size());
    for (const WordPair &pair : pairs)
        keys.append(cardKeyOf(pair, direction));
    return keys;
}

LearningSession::LearningSession(ReviewSink &sink, CardSource &source)
    : m_sink(sink), m_source(source)
{
}

void LearningSession::load(const QString &listFile, const WordList &pairs, Direction direction)
{
    QList<CardKey> keys = cardKeysOf(pairs, direction);
    // The store keeps the keys it was last asked about; the very same list again costs it
    // nothing, so the keys are handed over unchanged when they are.
    if (!m_loaded || keys != m_keys)
        m_keys = std::move(keys);
    m_listFile = listFile;
    m_direction = direction;
    m_cards.clear();
    m_cards.reserve(m_keys.size());
    const QList<CardRecord> records = m_source.cards(m_keys);
    // A pair listed twice has one key and so one record, which is why dueCount counts it once
    // although m_keys holds it twice.
    for (const CardRecord &record : records)
        m_cards.insert(record.key, record);
    // A store that could not answer gives fewer records: the missing keys are new cards.
    for (const CardKey &key : std::as_const(m_keys)) {
        if (!m_cards.contains(key))
            m_cards.insert(key, CardRecord{key, {}, {}, {}});
    }
    m_loaded = true;
}

void LearningSession::clear()
{
    m_listFile.clear();
    m_keys.clear();
    m_cards.clear();
    m_loaded = false;
    // The sink is not told: a running test is dropped here just as in abandonTest.
    m_test.reset();
    m_reviewed.clear();
}

int LearningSession::dueCount(const QDate &day) const
{
    int due = 0;
    for (const CardRecord &record : m_cards)
        due += record.isDueOn(day) ? 1 : 0;
    return due;
}

DueWords LearningSession::dueWords(const QDate &day, int newCardsPerDay) const
{
    DueWords words;
    for (const CardRecord &record : m_cards) {
        // New cards must be sorted out first: their due date is null and would otherwise be taken
        // as the next due day.
        if (record.isNew())
            words.hasNewCards = true;
        else if (!record.isDueOn(day) && (words.nextDue.isNull() || record.due < words.nextDue))
            words.nextDue = record.due;
    }
    // The store is asked only when a new card exists to be limited.
    const int startedToday = words.hasNewCards ? m_source.newCardsStartedOn(day) : 0;
    // With a limit of 20 and 5 cards started today 15 are left; with 25 started the result is 0,
    // not -5.
    words.newLeft = std::max(newCardsPerDay - startedToday, 0);

    QSet<CardKey> taken;
    taken.reserve(m_cards.size());
    // New words are gathered apart so that they follow all the due ones, each group in list order.
    WordList fresh;
    for (const CardKey &key : m_keys) {
        if (taken.contains(key))
            continue;
        // Dereferenced unchecked: load gives every key in m_keys a record, and the two must go on
        // changing together.
        const CardRecord &record = m_cards.find(key).value();
        if (record.isDueOn(day)) {
            taken.insert(key);
            words.pairs.append(WordPair{key.german, key.english});
            ++words.due;
        } else if (record.isNew() && words.fresh < words.newLeft) {
            taken.insert(key);
            fresh.append(WordPair{key.german, key.english});
            ++words.fresh;
        }
    }
    words.pairs.append(fresh);
    return words;
}

void LearningSession::beginTest(TestMode mode, const QDateTime &start)
{
    TestRecord test;
    test.listFile = m_listFile;
    test.start = start;
    test.mode = mode;
    test.direction = m_direction;
    // The id must be set before the copy into m_test, since record stamps each review with it.
    test.id = m_sink.beginTest(test);
    m_test = test;
    m_reviewed.clear();
}

std::optional<ReviewRecord> LearningSession::record(const AnswerOutcome &outcome)
{
    if (!m_test)
        return std::nullopt;
    const CardKey key = cardKeyOf(outcome.pair, outcome.direction);
    // Only the first answer to a card in a test is rated; a repeat returns nothing and leaves the
    // schedule alone.
    if (m_reviewed.contains(key))
        return std::nullopt;
    m_reviewed.insert(key);

    auto found = m_cards.find(key);
    if (found == m_cards.end()) {
        // Not a card of the list loaded (the list changed under the test): its record comes from
        // the store, so that a card known there is not taken for a new one.
        const QList<CardRecord> stored = m_source.cards({key});
        found = m_cards.insert(key, stored.isEmpty() ? CardRecord{key, {}, {}, {}} : stored.first());
    }
    // Bound only after the possible insertion above, because inserting into the hash can move its
    // records.
    CardRecord &card = found.value();

    const QDate day = outcome.time.date();
    const auto mistake = mistakeOf(outcome);
    ReviewRecord review;
    review.key = key;
    review.time = outcome.time;
    review.rating = ratingOf(outcome.right(), mistake);
    // A card last answered on a later day (the clock was set back) counts as answered today.
    review.elapsedDays = card.isNew() || card.lastReview.isNull()
                             ? 0
                             : int(std::max<qint64>(card.lastReview.daysTo(day), 0));
    review.seconds = double(outcome.milliseconds) / 1000.0;
    review.mistakeKind = mistake ? mistakeKindName(*mistake) : QString();
    review.testId = m_test->id;

    // A new card answered right gets stability 2.3065. Hard would wait 2 days, and Good must wait
    // at least one more, so it is due in 3 days.
    const Fsrs::Scheduled next = Fsrs::review(card.state, review.rating, review.elapsedDays);
    CardRecord after{key, next.state, day, day.addDays(next.intervalDays)};
    // The store says a fault itself and keeps the answer to write later; the card here moves on
    // either way, as the learner did.
    m_sink.recordReview(review, after);
    card = after;
    return review;
}

void LearningSession::finishTest(const QDateTime &end, int right, int wrong, int score, int maximum)
{
    if (!m_test)
        return;
    // The copy still holds the list, start, mode and direction from beginTest, so the sink
    // receives a whole record even when the id is 0.
    TestRecord test = *m_test;
    test.end = end;
    test.right = right;
    test.wrong = wrong;
    test.score = score;
    test.maximum = maximum;
    m_sink.finishTest(test);
    m_test.reset();
    m_reviewed.clear();
}

void LearningSession::abandonTest()
{
    // Reviews already handed to the sink are not taken back, and the cards keep their new states;
    // only the closing figures are never sent.
    m_test.reset();
    m_reviewed.clear();
}

std::optional<CardRecord> LearningSession::card(const CardKey &key) const
{
    // Gives a copy, with the answers recorded so far included; a key neither loaded nor answered
    // gives nothing rather than a new card.
    const auto found = m_cards.constFind(key);
    if (found == m_cards.cend())
        return std::nullopt;
    return found.value();
}

} // namespace LearningMemory
