#pragma once

#include <QString>

#include <optional>

// Names the kind of a wrong answer in one short line, beside the verdict (which stays the exact
// comparison of judgeGuess). Only mistakes that can be told for certain are named; anything else,
// and two mistakes at once, gives no line.
//
// The answer typed and the prompt are compared with their leading and trailing spaces removed, as
// the verdict compares them. The checks run in this order and the first that applies wins:
//   1. nothing for an empty answer or the expected answer itself;
//   2. TypedPrompt: the answer is exactly the prompt that was shown;
//   3. WordDoubled: one word typed twice in a row, all else right;
//   on the German side:
//   4. NounCapital: a noun whose first letter after the article is small, all else right
//      (any letter, so "der ärger" for "der Ärger" too);
//   5. WrongArticle: the right noun with another of der/die/das;
//   6. MissingArticle: the noun without its article;
//   7. Umlaut: a, o, u typed for ä, ö, ü (or the other way round), all else right; the line
//      names the word, since a long word may hold the plain vowel more than once;
//   8. UmlautWrittenOut: ae, oe, ue, ss typed for ä, ö, ü, ß, all else right;
//   on the English side:
//   4. EnglishParticle: "to" or "the" missing in front, or added where it does not belong (never
//      where the answer itself begins with that word: "the the dog" is a word doubled);
//   on both sides, last, for one slip alone:
//   9. Space: a space missing, added, or swapped with its neighbour;
//      Punctuation: a mark such as "." or "-" missing, added, moved by one place, or typed for
//      another mark or for a space (or the other way round);
//      LettersSwapped: two neighbouring letters swapped ("ie" for "ei");
//      OneLetterOff: one letter wrong, missing or added. A letter that differs only by case and
//      umlaut ("Gehen" for "gehen", "arger" for "Ärger") is not counted: that is a matter of
//      capitals or umlauts, not of a wrong letter, and gives no line. Digits count as letters.
// So the earlier, more telling kinds win where a later one would also fit ("der hund" for
// "der Hund" is a missing capital, not one letter off), and a mix such as "der katze" for
// "die Katze" or "der hund" for "die Hunde" gives no line.
namespace MistakeExplainer {

enum class Side { German, English }; // the language of the expected answer

enum class Kind {
    TypedPrompt,
    NounCapital,
    WrongArticle,
    MissingArticle,
    Umlaut,
    UmlautWrittenOut,
    EnglishParticle,
    WordDoubled,
    Space,
    Punctuation,
    LettersSwapped,
    OneLetterOff,
};

struct Explanation
{
    Kind kind;
    QString text;
};

std::optional<Explanation> explainMistake(const QString &expected, const QString &typed, Side side,
                                          const QString &prompt);

} // namespace MistakeExplainer
