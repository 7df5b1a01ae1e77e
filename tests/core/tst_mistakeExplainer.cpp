/*
 * Feeds explainMistake() pairs of expected and typed answers and checks which kind of mistake it
 * names and in what words. All cases sit in one table, where a row gives the two answers, the side
 * of the expected one, the prompt, and either a kind with its text or NoLine. The single test slot
 * turns each row into one call. Many rows fit more than one explanation, or combine two mistakes,
 * so the table also fixes which explanation wins and when nothing is said.
 */
#include "TestMain.h"

#include "core/MistakeExplainer.h"

using namespace MistakeExplainer;

namespace {
// Shares the int column with the values of Kind and stands for an empty result, in which case the
// text column is not compared.
constexpr int NoLine = -1;
}

class TestMistakeExplainer : public QObject
{
    Q_OBJECT

private slots:
    void learnerMistakes_data();
    void learnerMistakes();
};

void TestMistakeExplainer::learnerMistakes_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("german"); // the side of the expected answer
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("kind"); // NoLine when nothing is named
    QTest::addColumn<QString>("text");

    // Named parameters fix the order and types of the columns in one place, and let plain literals
    // and QString values be mixed in the rows below.
    const auto row = [](const char *tag, const QString &expected, const QString &typed, bool german,
                        const QString &prompt, int kind, const QString &text) {
        QTest::newRow(tag) << expected << typed << german << prompt << kind << text;
    };
    // The column holds int so that NoLine fits beside the kinds.
    const auto k = [](Kind kind) { return int(kind); };
    const bool De = true;
    const bool En = false;
    const QString none;

    // Umlauts left out or added.
    // The word with the umlaut is named: "a" alone would not say which a of a long word.
    row("umlaut left out", u"das M\u00e4dchen"_qs, "das Madchen", De, "the girl", k(Kind::Umlaut),
        u"Umlaut: \u00e4 in M\u00e4dchen"_qs);
    row("capital umlaut left out", u"die \u00dcbung"_qs, "die Ubung", De, "the exercise",
        k(Kind::Umlaut), u"Umlaut: \u00dc in \u00dcbung"_qs);
    // Mistakes in different words are listed one after the other, each with its own word, in the
    // order of the answer.
    row("two umlauts left out", u"die B\u00e4ckerstra\u00dfe \u00fcber"_qs,
        u"die Backerstra\u00dfe uber"_qs, De, "x", k(Kind::Umlaut),
        u"Umlaut: \u00e4 in B\u00e4ckerstra\u00dfe; \u00fc in \u00fcber"_qs);
    // Both missing umlauts are the same letter in the same word, so one entry covers them. If only
    // one of the two were missing, that entry would be ambiguous, which the next row settles by
    // showing both spellings.
    row("the same umlaut left out twice in a word", u"der B\u00e4renf\u00e4nger"_qs,
        "der Barenfanger", De, "x", k(Kind::Umlaut), u"Umlaut: \u00e4 in B\u00e4renf\u00e4nger"_qs);
    // Only one of its two \u00fc is missing: the word as typed shows which.
    row("one of two alike umlauts left out", u"die Gem\u00fcsek\u00fcche"_qs,
        u"die Gem\u00fcsekuche"_qs, De, "the vegetable kitchen", k(Kind::Umlaut),
        u"Umlaut: Gem\u00fcsek\u00fcche, not Gem\u00fcsekuche"_qs);
    // Here the plain letter is named, in the word as it should be, since the umlaut is what has to
    // go.
    row("umlaut added", "schon", u"sch\u00f6n"_qs, De, "already", k(Kind::Umlaut),
        u"No umlaut: o in schon"_qs);
    row("umlaut added on one of two alike vowels", "Lokomotive", u"L\u00f6komotive"_qs, De, "x",
        k(Kind::Umlaut), u"No umlaut: Lokomotive, not L\u00f6komotive"_qs);
    // One umlaut too few and one too many are two opposite mistakes, and no single line would
    // describe both.
    row("umlaut left out and another added", u"m\u00fcde Tur"_qs, u"mude T\u00fcr"_qs, De, "x",
        NoLine, none);

    // Umlauts written out.
    row("oe for \u00f6", u"sch\u00f6n"_qs, "schoen", De, "beautiful", k(Kind::UmlautWrittenOut),
        u"Write \u00f6, not oe"_qs);
    row("ss for \u00df", u"der Fu\u00df"_qs, "der Fuss", De, "the foot",
        k(Kind::UmlautWrittenOut), u"Write \u00df, not ss"_qs);
    // The replacements appear in the order of the word and keep the case as typed: "Ue" at the
    // start, then "oe" and "ss".
    row("Ue and ss in one word", u"die \u00dcbergr\u00f6\u00dfe"_qs, "die Uebergroesse", De, "x",
        k(Kind::UmlautWrittenOut), u"Write \u00dc, not Ue; \u00f6, not oe; \u00df, not ss"_qs);
    row("UE in capitals", u"\u00dcBER"_qs, "UEBER", De, "x", k(Kind::UmlautWrittenOut),
        u"Write \u00dc, not UE"_qs);
    row("written out and misspelt", u"sch\u00f6n"_qs, "schoeen", De, "beautiful", NoLine, none);

    // Articles.
    row("wrong article", "die Katze", "der Katze", De, "the cat", k(Kind::WrongArticle),
        "Article: die, not der");
    row("das for der", "der Tisch", "das Tisch", De, "the table", k(Kind::WrongArticle),
        "Article: der, not das");
    row("article missing", "der Hund", "Hund", De, "the dog", k(Kind::MissingArticle),
        "Nouns take their article: der Hund");
    // The typed text is trimmed first; the spaces neither prevent the match nor show up in the
    // message.
    row("article missing, spaces around", "der Hund", "  Hund ", De, "the dog",
        k(Kind::MissingArticle), "Nouns take their article: der Hund");
    // From here to the end of the group: an explanation is given only if correcting that one
    // mistake yields the expected answer. Article and small letter together are two.
    row("wrong article and small letter", "die Katze", "der katze", De, "the cat", NoLine, none);
    row("article missing and small letter", "der Hund", "hund", De, "the dog", NoLine, none);
    row("article in capitals", "der Hund", "Der Hund", De, "the dog", NoLine, none);

    // Capitals of nouns.
    row("noun not capitalised", "der Hund", "der hund", De, "the dog", k(Kind::NounCapital),
        "Nouns begin with a capital");
    row("noun with umlaut not capitalised", u"der \u00c4rger"_qs, u"der \u00e4rger"_qs, De,
        "the trouble", k(Kind::NounCapital), "Nouns begin with a capital");
    row("umlaut and capital both wrong", u"der \u00c4rger"_qs, "der arger", De, "the trouble",
        NoLine, none);
    // The article, the capital and the ending all differ, so neither the article line nor the
    // capital line would be enough.
    row("small letter, other word", "die Hunde", "der hund", De, "the dogs", NoLine, none);
    // Wrong case is explained only for a noun behind its article. For verbs and adjectives it gets
    // no line, not even "One letter off".
    row("case only on a verb", "gehen", "Gehen", De, "to go", NoLine, none);
    row("case only on an adjective", "klein", "KLEIN", De, "small", NoLine, none);

    // One letter off.
    row("letter missing", "gehen", "gehn", De, "to go", k(Kind::OneLetterOff), "One letter off");
    row("letter added", "der Tisch", "der Tissch", De, "the table", k(Kind::OneLetterOff),
        "One letter off");
    row("letter wrong", "das Haus", "das Hous", De, "the house", k(Kind::OneLetterOff),
        "One letter off");
    row("first letter missing", "essen", "ssen", De, "to eat", k(Kind::OneLetterOff),
        "One letter off");
    // Digits count as letters here, unlike spaces and punctuation marks, which have their own
    // kinds further down.
    row("digit wrong", "die 20er Jahre", "die 30er Jahre", De, "the twenties",
        k(Kind::OneLetterOff), "One letter off");

    // Two neighbours swapped: which two.
    row("ie for ei", "das Schwein", "das Schwien", De, "the pig", k(Kind::LettersSwapped),
        "ei, not ie");
    row("ei for ie", "schreiben", "schrieben", De, "to write", k(Kind::LettersSwapped),
        "ei, not ie");
    // The message puts the right order first: "house" has "us" where "hosue" has "su".
    row("English neighbours swapped", "the house", "the hosue", En, "das Haus",
        k(Kind::LettersSwapped), "us, not su");
    // "Aa" and "aA" differ in nothing but case, so this is not taken as a swap. In the next row H
    // and u are different letters, and the pair is shown with the case it was typed in.
    row("swap of a capital and a small letter", "Aal", "aAl", De, "eel", NoLine, none);
    row("swapped and the case changed", "der Hund", "der uHnd", De, "the dog",
        k(Kind::LettersSwapped), "Hu, not uH");

    // Spaces and punctuation marks are no letters.
    row("space missing", "der Hund", "derHund", De, "the dog", k(Kind::Space),
        "A space is missing");
    // The typed text begins with "to ", but without it "day" remains and not "today". So this is a
    // stray space and not a superfluous "to".
    row("space added", "today", "to day", En, "heute", k(Kind::Space), "No space here");
    // Seen by position, "r" and the space have changed places. Because one of the two is a space,
    // this is reported as a misplaced space and not as swapped letters.
    row("space moved", "der Hund", "de rHund", De, "the dog", k(Kind::Space),
        "The space is in the wrong place");
    row("full stop added", "der Hund", "der Hund.", De, "the dog", k(Kind::Punctuation),
        "No \".\" here");
    row("hyphen missing", "die E-Mail", "die EMail", De, "the e-mail", k(Kind::Punctuation),
        "\"-\" is missing");
    row("apostrophe missing", "don't", "dont", En, "nicht", k(Kind::Punctuation),
        "\"'\" is missing");
    row("one mark for another", "Guten Tag!", "Guten Tag.", De, "Hello!", k(Kind::Punctuation),
        "\"!\", not \".\"");
    // With a mark on one side and a space on the other, the kind is Punctuation in both
    // directions, and the space is written out as a word because it would be invisible in quotes.
    row("space for a hyphen", "die E-Mail", "die E Mail", De, "the e-mail",
        k(Kind::Punctuation), "\"-\", not a space");
    row("hyphen for a space", "ice cream", "ice-cream", En, "das Eis", k(Kind::Punctuation),
        "A space, not \"-\"");
    // Again two neighbours in the wrong order, "t." typed as ".t", but only the mark is named.
    row("mark moved", "Ja, gut.", "Ja, gu.t", De, "Yes, good.", k(Kind::Punctuation),
        "\".\" is in the wrong place");
    // A one-letter word still gets the line about a mark, since its letter is right. With "b"
    // typed for "a", further down, nothing of the word is left and no line is given.
    row("mark added to a one-letter word", "a", "a.", En, "ein", k(Kind::Punctuation),
        "No \".\" here");
    // A letter in place of a space is neither a wrong letter nor just a missing space, so nothing
    // is named.
    row("letter typed for the space", "der Hund", "derxHund", De, "the dog", NoLine, none);
    row("space missing and a small letter", "der Hund", "derhund", De, "the dog", NoLine, none);
    row("two letters off", "gehen", "gohn", De, "to go", NoLine, none);
    // "b" and "d" have changed places across the "c". Only direct neighbours count as swapped, and
    // as single letters these are two mistakes.
    row("swap across a gap", "abcde", "adcbe", De, "x", NoLine, none);
    row("one-letter word", "a", "b", En, "x", NoLine, none);
    row("English letter wrong", "the house", "the hoise", En, "das Haus", k(Kind::OneLetterOff),
        "One letter off");

    // "to" and "the" on the English side.
    row("to missing", "to go", "go", En, "gehen", k(Kind::EnglishParticle),
        "Verbs take \"to\": to go");
    row("the missing", "the dog", "dog", En, "der Hund", k(Kind::EnglishParticle),
        "Nouns take \"the\": the dog");
    row("to added", "fast", "to fast", En, "schnell", k(Kind::EnglishParticle),
        "No \"to\" here: fast");
    // Only the leading "to" is taken away, and what remains, "the dog", is the answer including
    // its own "the".
    row("to added before the", "the dog", "to the dog", En, "der Hund",
        k(Kind::EnglishParticle), "No \"to\" here: the dog");
    // The extra word is recognised in any case here and named in small letters. If the word
    // belongs to the answer, as two rows further down, a capital alone is not explained.
    row("The added with a capital", "dogs", "The dogs", En, "Hunde", k(Kind::EnglishParticle),
        "No \"the\" here: dogs");
    row("to missing, verb misspelt", "to go", "goo", En, "gehen", NoLine, none);
    row("case only on the English side", "the dog", "The dog", En, "der Hund", NoLine,
        none);
    row("article das missing", "das Haus", "Haus", De, "the house",
        k(Kind::MissingArticle), "Nouns take their article: das Haus");

    // A word typed twice. The answer that begins with the word still needs it once.
    row("the doubled", "the dog", "the the dog", En, "der Hund", k(Kind::WordDoubled),
        "Word doubled: \"the\"");
    // "to to go" would also fit the line about a superfluous "to". The doubling is reported first,
    // because that other line would suggest the answer has no "to" at all.
    row("to doubled", "to go", "to to go", En, "gehen", k(Kind::WordDoubled),
        "Word doubled: \"to\"");
    row("to doubled, the answer is to", "to", "to to", En, "zu", k(Kind::WordDoubled),
        "Word doubled: \"to\"");
    // The two words are compared without regard to case, and the message uses the small form.
    row("The doubled with a capital", "the dog", "The the dog", En, "der Hund",
        k(Kind::WordDoubled), "Word doubled: \"the\"");
    row("article doubled", "der Hund", "der der Hund", De, "the dog", k(Kind::WordDoubled),
        "Word doubled: \"der\"");
    // The doubled word may stand anywhere in the answer, not only at the beginning.
    row("last word doubled", "sehr gut", "sehr gut gut", De, "very good", k(Kind::WordDoubled),
        "Word doubled: \"gut\"");
    row("doubled and misspelt", "the dog", "the the dgo", En, "der Hund", NoLine, none);

    // The prompt typed back.
    row("prompt typed back", "der Hund", "the dog", De, "the dog", k(Kind::TypedPrompt),
        "That is the word asked");
    // The prompt is compared with the trimmed text, so the blanks around "gehen" do not matter.
    row("prompt typed back, English side", "to go", " gehen ", En, "gehen", k(Kind::TypedPrompt),
        "That is the word asked");
    // "social" is also one letter away from "sozial". The typed-back prompt takes precedence, as
    // it says more about what happened.
    row("prompt one letter from the answer", "sozial", "social", De, "social",
        k(Kind::TypedPrompt), "That is the word asked");

    // Nothing to name.
    row("right answer", "der Hund", "der Hund", De, "the dog", NoLine, none);
    row("right answer with spaces", "der Hund", " der Hund  ", De, "the dog", NoLine, none);
    row("empty answer", "der Hund", "", De, "the dog", NoLine, none);
    // The prompt is blank as well, so the typed text equals it. A blank answer has to be sorted
    // out before that comparison, or it would be taken for the prompt typed back.
    row("blank answer", "der Hund", "   ", De, "   ", NoLine, none);
    row("another word", "der Hund", "die Katze", De, "the dog", NoLine, none);
}

void TestMistakeExplainer::learnerMistakes()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(bool, german);
    QFETCH(QString, prompt);
    QFETCH(int, kind);
    QFETCH(QString, text);

    const auto found =
        explainMistake(expected, typed, german ? Side::German : Side::English, prompt);
    if (kind == NoLine) {
        // On failure this prints the unexpected explanation; the inner check keeps an empty result
        // from being dereferenced.
        QVERIFY2(!found, qPrintable(found ? found->text : QString()));
        return;
    }
    // QVERIFY leaves the function when it fails, so the two lines below never read from an empty
    // result.
    QVERIFY(found);
    QCOMPARE(int(found->kind), kind);
    QCOMPARE(found->text, text);
}

// As with any Q_OBJECT class defined in a .cpp file, the .moc include has to come after the class,
// or its meta-object code would be missing at link time.
WORTELLO_GUILESS_TEST_MAIN(TestMistakeExplainer)
#include "tst_mistakeExplainer.moc"
