#include "core/MistakeExplainer.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace MistakeExplainer {
namespace {

// Texts shown to the user, in the translation context of this module.
struct Texts
{
    // Gives the free functions below a tr() with the context "MistakeExplainer". Translations are
    // looked up by that name, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(MistakeExplainer)
};

// The plain vowel of an umlaut, or a null character for any other letter.
QChar plainVowelOf(QChar c)
{
    switch (c.unicode()) {
    case 0x00E4: return u'a';
    case 0x00F6: return u'o';
    case 0x00FC: return u'u';
    case 0x00C4: return u'A';
    case 0x00D6: return u'O';
    case 0x00DC: return u'U';
    default: return {};
    }
}

// The letter with case and umlaut taken away: two letters that fold alike differ only in those.
QChar fold(QChar c)
{
    // Lowering comes first, so "Ä" goes by way of "ä" to "a" and folds like "A" and "a".
    const QChar lower = c.toLower();
    const QChar plain = plainVowelOf(lower);
    return plain.isNull() ? lower : plain;
}

Explanation make(Kind kind, const QString &text)
{
    return Explanation{kind, text};
}

std::optional<Explanation> nounCapital(const QString &expected, const QString &typed)
{
    // Index 4 is the first letter after a three-letter article and its space, the "H" of "der
    // Hund"; the size test must stand before at(4).
    if (!modGerLanguage::isNoun(expected) || expected.size() < 5 || !expected.at(4).isUpper())
        return std::nullopt;
    QString lowered = expected;
    lowered[4] = expected.at(4).toLower();
    if (typed != lowered)
        return std::nullopt;
    return make(Kind::NounCapital, Texts::tr("Nouns begin with a capital"));
}

std::optional<Explanation> article(const QString &expected, const QString &typed)
{
    if (!modGerLanguage::isNoun(expected))
        return std::nullopt;
    const QString noun = modGerLanguage::stripArticle(expected);
    // Both texts go through stripArticle(), so the nouns are compared in the same shape. "die
    // Hund" for "der Hund" gives "Article: der, not die".
    if (modGerLanguage::isNoun(typed) && modGerLanguage::stripArticle(typed) == noun) {
        return make(Kind::WrongArticle,
                    Texts::tr("Article: %1, not %2").arg(expected.left(3), typed.left(3)));
    }
    // The stripped noun may still begin with the space after the article, which the trimmed answer
    // lacks.
    if (typed == modStringFunctions::trimLeadingSpaces(noun))
        return make(Kind::MissingArticle, Texts::tr("Nouns take their article: %1").arg(expected));
    return std::nullopt;
}

// The word of the text (between spaces) that holds the position.
std::pair<qsizetype, qsizetype> wordAround(const QString &text, qsizetype at)
{
    const qsizetype start = text.lastIndexOf(u' ', at) + 1;
    const qsizetype space = text.indexOf(u' ', at);
    return {start, (space < 0 ? text.size() : space) - start};
}

// Same length, and every difference an umlaut against its plain vowel, all in one direction.
std::optional<Explanation> umlaut(const QString &expected, const QString &typed)
{
    if (expected.size() != typed.size())
        return std::nullopt;
    QStringList notes;
    int leftOut = 0;
    int added = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QChar want = expected.at(i);
        const QChar got = typed.at(i);
        if (want == got)
            continue;
        if (plainVowelOf(want) == got)
            ++leftOut;
        else if (plainVowelOf(got) == want)
            ++added;
        else
            return std::nullopt;
        // "ä in Bäckerstraße" says which a of the word is meant, as long as the word holds no
        // other ä that was typed right; then the word as typed beside it shows the place.
        const auto [start, length] = wordAround(expected, i);
        const QString word = expected.mid(start, length);
        bool alsoRight = false;
        for (qsizetype j = start; j < start + length; ++j)
            alsoRight = alsoRight || (expected.at(j) == want && typed.at(j) == want);
        const QString note = alsoRight ? Texts::tr("%1, not %2").arg(word, typed.mid(start, length))
                                       : Texts::tr("%1 in %2").arg(want, word);
        if (!notes.contains(note))
            notes.append(note);
    }
    if (leftOut > 0 && added > 0)
        return std::nullopt;
    const QString joined = notes.join(QStringLiteral("; "));
    return make(Kind::Umlaut, leftOut > 0 ? Texts::tr("Umlaut: %1").arg(joined)
                                          : Texts::tr("No umlaut: %1").arg(joined));
}

// How the German letters are written where a keyboard lacks them.
QStringList writtenOutForms(QChar c)
{
    switch (c.unicode()) {
    case 0x00E4: return {QStringLiteral("ae")};
    case 0x00F6: return {QStringLiteral("oe")};
    case 0x00FC: return {QStringLiteral("ue")};
    case 0x00C4: return {QStringLiteral("Ae"), QStringLiteral("AE")};
    case 0x00D6: return {QStringLiteral("Oe"), QStringLiteral("OE")};
    case 0x00DC: return {QStringLiteral("Ue"), QStringLiteral("UE")};
    case 0x00DF: return {QStringLiteral("ss")};
    default: return {};
    }
}

std::optional<Explanation> umlautWrittenOut(const QString &expected, const QString &typed)
{
    QStringList notes;
    // The place in the typed text; it moves by one for an equal letter and by two for a
    // written-out form. With "Strasse" for "Straße", four equal letters bring it to 4, "ss" to 6
    // and "e" to 7, the full length.
    qsizetype j = 0;
    for (const QChar want : expected) {
        if (j < typed.size() && typed.at(j) == want) {
            ++j;
            continue;
        }
        // A letter never begins its own written-out form, so there is no choice to make here.
        bool matched = false;
        for (const QString &form : writtenOutForms(want)) {
            if (QStringView(typed).mid(j).startsWith(form)) {
                const QString note = Texts::tr("%1, not %2").arg(want).arg(form);
                if (!notes.contains(note))
                    notes.append(note);
                j += form.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return std::nullopt;
    }
    // Leftover typed letters, such as the "n" of "Strassen" for "Straße", mean a second mistake.
    if (j != typed.size() || notes.isEmpty())
        return std::nullopt;
    return make(Kind::UmlautWrittenOut,
                Texts::tr("Write %1").arg(notes.join(QStringLiteral("; "))));
}

// "text" begins with the word and a space, the word in any case ("The dog").
bool beginsWithWord(const QString &text, const QString &word)
{
    // The size test demands at least one character after the space and keeps at() in range.
    // "today" does not begin with the word "to", as no space follows it.
    return text.size() > word.size() + 1 && text.at(word.size()) == u' '
        && QStringView(text).left(word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The text is the word, or begins with it.
bool isOrBeginsWithWord(const QString &text, const QString &word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0 || beginsWithWord(text, word);
}

QString afterWord(const QString &text, const QString &word)
{
    return modStringFunctions::trimLeadingSpaces(text.mid(word.size() + 1));
}

std::optional<Explanation> englishParticle(const QString &expected, const QString &typed)
{
    const QString to = QStringLiteral("to");
    const QString the = QStringLiteral("the");
    for (const QString &word : {to, the}) {
        if (beginsWithWord(expected, word) && typed == afterWord(expected, word)) {
            return make(Kind::EnglishParticle,
                        (word == to ? Texts::tr("Verbs take \"to\": %1")
                                    : Texts::tr("Nouns take \"the\": %1"))
                            .arg(expected));
        }
        // Where the answer begins with the word itself, one more of it is a word doubled.
        if (!isOrBeginsWithWord(expected, word) && beginsWithWord(typed, word)
            && afterWord(typed, word) == expected) {
            return make(Kind::EnglishParticle,
                        (word == to ? Texts::tr("No \"to\" here: %1")
                                    : Texts::tr("No \"the\" here: %1"))
                            .arg(expected));
        }
    }
    return std::nullopt;
}

// One word typed twice in a row ("the the dog"), the two alike but for case, and all else right.
std::optional<Explanation> wordDoubled(const QString &expected, const QString &typed)
{
    qsizetype start = 0;
    while (start < typed.size()) {
        const qsizetype space = typed.indexOf(u' ', start);
        if (space < 0)
            break;
        const qsizetype next = space + 1;
        const qsizetype nextEnd = [&] {
            const qsizetype after = typed.indexOf(u' ', next);
            return after < 0 ? typed.size() : after;
        }();
        const QStringView first = QStringView(typed).mid(start, space - start);
        const QStringView second = QStringView(typed).mid(next, nextEnd - next);
        // Only a word of the length the answer is short of can be the one too many.
        const bool rightLength = typed.size() - (next - start) == expected.size();
        if (rightLength && !first.isEmpty() && first.compare(second, Qt::CaseInsensitive) == 0) {
            // Either copy may be the one too many.
            const QString withoutFirst = typed.left(start) + typed.mid(next);
            const QString withoutSecond = typed.left(space) + typed.mid(nextEnd);
            if (withoutFirst == expected || withoutSecond == expected) {
                const QStringView kept = withoutFirst == expected ? second : first;
                return make(Kind::WordDoubled,
                            Texts::tr("Word doubled: \"%1\"").arg(kept.toString()));
            }
        }
        start = next;
    }
    return std::nullopt;
}

// A character of a word, as the learner thinks of it; digits go with the letters.
bool isLetter(QChar c)
{
    return c.isLetterOrNumber();
}

bool isSpace(QChar c)
{
    return c == u' ';
}

QString quoted(QChar c)
{
    return u'"' + QString(c) + u'"';
}

// The one slip that turns the expected answer into the typed one, where there is one.
struct Slip
{
    enum Type { Replaced, Left, Added, Swapped } type;
    qsizetype at; // in the expected answer; for Added, in the typed one
};

std::optional<Slip> singleSlip(const QString &expected, const QString &typed)
{
    const qsizetype shorter = std::min(expected.size(), typed.size());
    qsizetype i = 0;
    while (i < shorter && expected.at(i) == typed.at(i))
        ++i;
    const QStringView e(expected);
    const QStringView t(typed);
    if (expected.size() == typed.size() + 1 && e.mid(i + 1) == t.mid(i))
        return Slip{Slip::Left, i};
    if (typed.size() == expected.size() + 1 && t.mid(i + 1) == e.mid(i))
        return Slip{Slip::Added, i};
    if (expected.size() != typed.size() || i == expected.size())
        return std::nullopt;
    if (e.mid(i + 1) == t.mid(i + 1))
        return Slip{Slip::Replaced, i};
    if (i + 1 < expected.size() && expected.at(i) == typed.at(i + 1)
        && expected.at(i + 1) == typed.at(i) && e.mid(i + 2) == t.mid(i + 2))
        return Slip{Slip::Swapped, i};
    return std::nullopt;
}

std::optional<Explanation> oneSlip(const QString &expected, const QString &typed)
{
    const auto slip = singleSlip(expected, typed);
    if (!slip)
        return std::nullopt;
    const QString &holder = slip->type == Slip::Added ? typed : expected;
    const QChar c = holder.at(slip->at);
    // The characters of the slip: what was left out, added, replaced (both) or swapped.
    QString involved(c);
    if (slip->type == Slip::Replaced)
        involved += typed.at(slip->at);
    else if (slip->type == Slip::Swapped)
        involved += expected.at(slip->at + 1);
    // Half of a character outside the basic plane tells nothing on its own.
    if (std::any_of(involved.cbegin(), involved.cend(), [](QChar x) { return x.isSurrogate(); }))
        return std::nullopt;
    // For a one-letter word any other letter would count.
    const bool longEnough = expected.size() >= 2;
    const auto letterOff = [&]() -> std::optional<Explanation> {
        if (!longEnough)
            return std::nullopt;
        return make(Kind::OneLetterOff, Texts::tr("One letter off"));
    };

    switch (slip->type) {
    case Slip::Left:
        if (isSpace(c))
            return make(Kind::Space, Texts::tr("A space is missing"));
        if (!isLetter(c))
            return make(Kind::Punctuation, Texts::tr("%1 is missing").arg(quoted(c)));
        return letterOff();
    case Slip::Added:
        if (isSpace(c))
            return make(Kind::Space, Texts::tr("No space here"));
        if (!isLetter(c))
            return make(Kind::Punctuation, Texts::tr("No %1 here").arg(quoted(c)));
        return letterOff();
    case Slip::Replaced: {
        const QChar got = typed.at(slip->at);
        if (isLetter(c) && isLetter(got))
            return fold(c) == fold(got) ? std::nullopt : letterOff();
        if (isLetter(c) || isLetter(got))
            return std::nullopt; // a letter for a space or a mark: what was meant is unclear
        if (isSpace(c))
            return make(Kind::Punctuation, Texts::tr("A space, not %1").arg(quoted(got)));
        if (isSpace(got))
            return make(Kind::Punctuation, Texts::tr("%1, not a space").arg(quoted(c)));
        return make(Kind::Punctuation, Texts::tr("%1, not %2").arg(quoted(c), quoted(got)));
    }
    case Slip::Swapped: {
        const QChar next = expected.at(slip->at + 1);
        if (isSpace(c) || isSpace(next))
            return make(Kind::Space, Texts::tr("The space is in the wrong place"));
        if (!isLetter(c) || !isLetter(next)) {
            const QChar mark = isLetter(c) ? next : c;
            return make(Kind::Punctuation, Texts::tr("%1 is in the wrong place").arg(quoted(mark)));
        }
        // "Aal" typed "aAl" moves a capital, not a letter.
        if (fold(c) == fold(next))
            return std::nullopt;
        return make(Kind::LettersSwapped,
                    Texts::tr("%1, not %2")
                        .arg(expected.mid(slip->at, 2), typed.mid(slip->at, 2)));
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<Explanation> explainMistake(const QString &expectedText, const QString &typedText,
                                          Side side, const QString &prompt)
{
    const QString expected = modStringFunctions::trimSpaces(expectedText);
    const QString typed = modStringFunctions::trimSpaces(typedText);
    if (typed.isEmpty() || expected.isEmpty() || typed == expected)
        return std::nullopt;
    if (typed == modStringFunctions::trimSpaces(prompt))
        return make(Kind::TypedPrompt, Texts::tr("That is the word asked"));
    if (auto found = wordDoubled(expected, typed))
        return found;

    if (side == Side::German) {
        if (auto found = nounCapital(expected, typed))
            return found;
        if (auto found = article(expected, typed))
            return found;
        if (auto found = umlaut(expected, typed))
            return found;
        if (auto found = umlautWrittenOut(expected, typed))
            return found;
    } else if (auto found = englishParticle(expected, typed)) {
        return found;
    }

    return oneSlip(expected, typed);
}

} // namespace MistakeExplainer
