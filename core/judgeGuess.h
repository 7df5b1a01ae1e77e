#pragma once

#include <QString>

enum class Judgement { Correct, Wrong, WrongCapitalWarning };

// Exact comparison of the trimmed typed text with the expected answer; the capitalisation
// warning comes with a wrong noun typed without a capital after its article.
Judgement judgeGuess(const QString &typed, const QString &expected, bool checkGrammar);
