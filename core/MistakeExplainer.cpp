/*
 * Turns a wrong answer into one short line naming its kind, or into nothing when no single kind
 * fits. explainMistake() trims both texts, settles the simple cases and then tries the checks for
 * the language side one after another; the first explanation ends the search. The checks share no
 * state, but they rely on being given trimmed, non-empty texts that differ. oneLetterOff() comes
 * last for both sides and uses fold() to leave a pure case or umlaut difference without a line.
 */
#include "core/MistakeExplainer.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"

#include <QCoreApplication>
#include <QStringList>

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
        QString note;
        // For "schön" typed as "schon", index 3 holds ö against o and counts as left out; the
        // reverse counts as added. The case must agree, so Ö against o ends the check.
        if (plainVowelOf(want) == got) {
            ++leftOut;
            note = Texts::tr("%1, not %2").arg(want, got);
        } else if (plainVowelOf(got) == want) {
            ++added;
            note = Texts::tr("%1, not %2").arg(want, got);
        } else {
            return std::nullopt;
        }
        if (!notes.contains(note))
            notes.append(note);
    }
    // Both counts are zero for equal texts, which would get a "No umlaut" line with nothing after
    // it; explainMistake() filters those out beforehand.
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

QString afterWord(const QString &text, const QString &word)
{
    return modStringFunctions::trimLeadingSpaces(text.mid(word.size() + 1));
}

std::optional<Explanation> englishParticle(const QString &expected, const QString &typed)
{
    const QString to = QStringLiteral("to");
    const QString the = QStringLiteral("the");
    for (const QString &word : {to, the}) {
        // Apart from the particle the texts must match exactly, case included: "go" for "to go" is
        // named, "Go" is not.
        if (beginsWithWord(expected, word) && typed == afterWord(expected, word)) {
            return make(Kind::EnglishParticle,
                        (word == to ? Texts::tr("Verbs take \"to\": %1")
                                    : Texts::tr("Nouns take \"the\": %1"))
                            .arg(expected));
        }
        if (beginsWithWord(typed, word) && afterWord(typed, word) == expected) {
            return make(Kind::EnglishParticle,
                        (word == to ? Texts::tr("No \"to\" here: %1")
                                    : Texts::tr("No \"the\" here: %1"))
                            .arg(expected));
        }
    }
    return std::nullopt;
}

// One letter wrong, missing or added, or two neighbouring letters swapped.
bool oneLetterOff(const QString &a, const QString &b)
{
    if (a.size() < 2)
        return false; // for a one-letter word any other letter would count
    const QString &longer = a.size() >= b.size() ? a : b;
    const QString &shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;

    qsizetype i = 0;
    while (i < shorter.size() && longer.at(i) == shorter.at(i))
        ++i;
    // i is now the length of the common start. Skipping one letter of the longer word must make
    // the rests equal: for "Hund" and "Hnd" i is 1 and both rests are "nd".
    if (longer.size() != shorter.size())
        return QStringView(longer).mid(i + 1) == QStringView(shorter).mid(i);
    if (i == shorter.size())
        return false;
    // One differing letter with equal rests: "Hunt" for "Hund" counts, while "schon" for "schön"
    // does not, as ö and o fold alike.
    if (QStringView(longer).mid(i + 1) == QStringView(shorter).mid(i + 1))
        return fold(longer.at(i)) != fold(shorter.at(i));
    // "Hnud" for "Hund" differs from index 1 on; the two letters cross over and the rest "d" is
    // equal.
    return i + 1 < longer.size() && longer.at(i) == shorter.at(i + 1)
        && longer.at(i + 1) == shorter.at(i)
        && QStringView(longer).mid(i + 2) == QStringView(shorter).mid(i + 2);
}

} // namespace

std::optional<Explanation> explainMistake(const QString &expectedText, const QString &typedText,
                                          Side side, const QString &prompt)
{
    const QString expected = modStringFunctions::trimSpaces(expectedText);
    const QString typed = modStringFunctions::trimSpaces(typedText);
    if (typed.isEmpty() || expected.isEmpty() || typed == expected)
        return std::nullopt;
    // Tested ahead of the language checks, so a prompt that also happens to fit one of them is
    // still named as the prompt.
    if (typed == modStringFunctions::trimSpaces(prompt))
        return make(Kind::TypedPrompt, Texts::tr("That is the word asked"));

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

    if (oneLetterOff(expected, typed))
        return make(Kind::OneLetterOff, Texts::tr("One letter off"));
    return std::nullopt;
}

} // namespace MistakeExplainer
