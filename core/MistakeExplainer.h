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
//   on the German side:
//   3. NounCapital: a noun whose first letter after the article is small, all else right
//      (any letter, so "der ärger" for "der Ärger" too);
//   4. WrongArticle: the right noun with another of der/die/das;
//   5. MissingArticle: the noun without its article;
//   6. Umlaut: a, o, u typed for ä, ö, ü (or the other way round), all else right;
//   7. UmlautWrittenOut: ae, oe, ue, ss typed for ä, ö, ü, ß, all else right;
//   on the English side:
//   3. EnglishParticle: "to" or "the" missing in front, or added where it does not belong;
//   on both sides, last:
//   8. OneLetterOff: one letter wrong, missing or added, or two neighbours swapped. A letter that
//      differs only by case and umlaut ("Gehen" for "gehen", "arger" for "Ärger") is not counted:
//      that is a matter of capitals or umlauts, not of a wrong letter, and gives no line.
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
