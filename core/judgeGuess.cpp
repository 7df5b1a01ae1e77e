#include "core/judgeGuess.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"

Judgement judgeGuess(const QString &typed, const QString &expected, bool checkGrammar)
{
    if (modStringFunctions::trimSpaces(typed) == expected)
        return Judgement::Correct;

    // The warning also comes when the word itself is wrong: a typed noun without a capital after
    // its article is worth the reminder either way.
    if (checkGrammar && typed.size() >= 5 && modGerLanguage::isNoun(expected)
        && modGerLanguage::isNoun(typed)
        && !modStringFunctions::isCapitalAt(modStringFunctions::trimLeadingSpaces(typed), 5))
        return Judgement::WrongCapitalWarning;

    return Judgement::Wrong;
}
