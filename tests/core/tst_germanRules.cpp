/*
 * Checks the rules for German nouns with their article, two small string helpers and the Alt key
 * combinations that type umlauts and sharp s. Mostly a table of rows feeds a test of the same
 * name, which makes one call and compares the outcome. The noun rules build on one form: a small
 * der, die or das, a space and something after it. The key tests use two tables, one for
 * combinations that change the text and one for those that must give no edit.
 */
#include "TestMain.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"

class TestGermanRules : public QObject
{
    Q_OBJECT

private slots:
    void isNoun_data();
    void isNoun();
    void stripArticle_data();
    void stripArticle();
    void sameNounInList_data();
    void sameNounInList();
    void isCapitalAt_data();
    void isCapitalAt();
    void removeChar_data();
    void removeChar();
    void removeCharAnyLength();
    void umlautKey_data();
    void umlautKey();
    void umlautKeyIgnores_data();
    void umlautKeyIgnores();
};

void TestGermanRules::isNoun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noun");

    QTest::newRow("der Hund") << "der Hund" << true;
    QTest::newRow("die Katze") << "die Katze" << true;
    QTest::newRow("das Haus") << "das Haus" << true;
    QTest::newRow("capitalised article is no noun") << "Der Hund" << false;
    // Three letters of article, one space and one letter make 5, the shortest noun accepted.
    QTest::newRow("five characters are enough") << "der X" << true;
    QTest::newRow("article alone") << "der" << false;
    QTest::newRow("article and space alone") << "der " << false;
    // Five characters as typed, so a check of the length alone would accept it; trailing spaces do
    // not count as a noun.
    QTest::newRow("article with trailing spaces") << "der  " << false;
    QTest::newRow("leading spaces before the article") << "  die Katze" << true;
    QTest::newRow("leading spaces and a one-letter noun") << "   das X" << true;
    QTest::newRow("no space after the article") << "dieKatze" << false;
    // Only the first character after the article has to be a space; what follows may start with
    // another one.
    QTest::newRow("two spaces after the article") << "die  Katze" << true;
    QTest::newRow("other article") << "den Hund" << false;
    QTest::newRow("tab is no space") << "der\tHund" << false;
    QTest::newRow("leading tab is not trimmed") << "\tder Hund" << false;
    QTest::newRow("article inside the text") << "Hund, der" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("verb") << "gehen" << false;
}

void TestGermanRules::isNoun()
{
    QFETCH(QString, text);
    QFETCH(bool, noun);
    QCOMPARE(modGerLanguage::isNoun(text), noun);
}

void TestGermanRules::stripArticle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");

    QTest::newRow("das Haus") << "das Haus" << "Haus";
    QTest::newRow("umlaut noun") << QStringLiteral("die \u00DCbung") << QStringLiteral("\u00DCbung");
    // Text that isNoun rejects gives an empty string, not the text unchanged, so the result cannot
    // serve as a display form of any entry.
    QTest::newRow("no noun gives empty") << "Haus" << "";
    QTest::newRow("capitalised article gives empty") << "Der Hund" << "";
    // The article and one space are cut as a fixed four characters: "die  Katze" loses "die " and
    // keeps the second space.
    QTest::newRow("second space is kept") << "die  Katze" << " Katze";
    // Counted on the text as it stands: leading spaces are not taken off first.
    QTest::newRow("leading spaces count among the four") << "  die Katze" << "e Katze";
    QTest::newRow("empty") << "" << "";
}

void TestGermanRules::stripArticle()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(modGerLanguage::stripArticle(text), stripped);
}

void TestGermanRules::sameNounInList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    const QStringList seeBank{"der See", "Bank"};
    QTest::newRow("same noun, other article") << seeBank << "die See" << true;
    QTest::newRow("same noun, same article") << seeBank << "der See" << true;
    // An entry must itself be a noun with article to match by noun: Bank does not match die Bank,
    // though the word is equal.
    QTest::newRow("entry without article is not the noun") << seeBank << "die Bank" << false;
    QTest::newRow("other noun") << seeBank << "der Hund" << false;
    QTest::newRow("letter case of the noun counts") << seeBank << "die see" << false;
    QTest::newRow("match after other entries")
        << QStringList{"gehen", "der Hund", "das Haus"} << "die Haus" << true;
    // Here neither side has an article, so only the equality of the whole texts makes the match.
    QTest::newRow("exact entry that is no noun") << QStringList{"Bank"} << "Bank" << true;
    QTest::newRow("empty list") << QStringList{} << "der See" << false;
}

void TestGermanRules::sameNounInList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(modGerLanguage::sameNounInList(entries, text), found);
}

void TestGermanRules::isCapitalAt_data()
{
    QTest::addColumn<QString>("text");
    // Positions count from 1: position 5 of "der Hund" is the H after three letters and a space.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("capital");

    QTest::newRow("der Hund at 5") << "der Hund" << 5 << true;
    QTest::newRow("der hund at 5") << "der hund" << 5 << false;
    // Only A to Z count as capitals, so a noun such as Übung gives false at its first letter.
    QTest::newRow("capital umlaut is not counted") << QStringLiteral("die \u00DCbung") << 5 << false;
    QTest::newRow("beyond the end") << "der" << 5 << false;
    QTest::newRow("first position") << "Hund" << 1 << true;
    QTest::newRow("A is the first capital") << "A" << 1 << true;
    QTest::newRow("Z is the last capital") << "Z" << 1 << true;
    QTest::newRow("@ lies just below A") << "@" << 1 << false;
    QTest::newRow("[ lies just above Z") << "[" << 1 << false;
    QTest::newRow("last character") << "abC" << 3 << true;
    // Positions below 1 or past the end must give false instead of reading outside the text.
    QTest::newRow("position 0") << "Hund" << 0 << false;
    QTest::newRow("negative position") << "Hund" << -1 << false;
    QTest::newRow("empty text") << "" << 1 << false;
}

void TestGermanRules::isCapitalAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, capital);
    QCOMPARE(modStringFunctions::isCapitalAt(text, position), capital);
}

void TestGermanRules::removeChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("result");

    QTest::newRow("commas") << "a,b,,c" << "," << "abc";
    QTest::newRow("nothing to remove") << "abc" << "," << "abc";
    // Only x is removed from "xyzxy", which leaves "yzy"; removing y as well would leave "z".
    QTest::newRow("only the first character of the second string")
        << "xyzxy" << "xy" << "yzy";
    QTest::newRow("empty second string removes nothing") << "a,b" << "" << "a,b";
    QTest::newRow("every character removed") << ",,," << "," << "";
    QTest::newRow("exact comparison") << "aAa" << "a" << "A";
    QTest::newRow("umlaut") << QStringLiteral("M\u00E4dchen") << QStringLiteral("\u00E4")
                            << "Mdchen";
    QTest::newRow("empty text") << "" << "," << "";
}

void TestGermanRules::removeChar()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, result);
    QCOMPARE(modStringFunctions::removeChar(text, chars), result);
}

void TestGermanRules::removeCharAnyLength()
{
    // Far more than the 61 characters an old fixed buffer held.
    QString text;
    QString expected;
    // Builds 1000 characters, a letter and a comma in turn, with the letters running from a to z
    // over and over; the 500 letters must remain.
    for (int i = 0; i < 500; ++i) {
        const QChar letter(u'a' + i % 26);
        text += letter;
        text += u',';
        expected += letter;
    }
    QCOMPARE(modStringFunctions::removeChar(text, QStringLiteral(",")), expected);
}

void TestGermanRules::umlautKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("newCaret");

    // A value streamed into a row must have the very type of its column, so the flags are held as
    // int.
    const int alt = ShiftBit::Alt;
    const int altShift = ShiftBit::Alt | ShiftBit::Shift;

    QTest::newRow("Alt+A inside a word") << "Mdchen" << 1 << int(KeyCode::A) << alt
                                         << QStringLiteral("M\u00E4dchen") << 2;
    QTest::newRow("Alt+Shift+U at the start") << "bung" << 0 << int(KeyCode::U) << altShift
                                              << QStringLiteral("\u00DCbung") << 1;
    QTest::newRow("Alt+O at the end") << "sch" << 3 << int(KeyCode::O) << alt
                                      << QStringLiteral("sch\u00F6") << 4;
    QTest::newRow("Alt+U") << "" << 0 << int(KeyCode::U) << alt << QStringLiteral("\u00FC") << 1;
    QTest::newRow("Alt+Shift+A") << "" << 0 << int(KeyCode::A) << altShift
                                 << QStringLiteral("\u00C4") << 1;
    QTest::newRow("Alt+Shift+O") << "" << 0 << int(KeyCode::O) << altShift
                                 << QStringLiteral("\u00D6") << 1;
    QTest::newRow("Alt+S") << "Stra" << 4 << int(KeyCode::S) << alt
                           << QStringLiteral("Stra\u00DF") << 5;
    // Shift selects the capital for A, O and U, but S gives ß either way.
    QTest::newRow("Alt+Shift+S is still the small sharp s")
        << "STRA" << 4 << int(KeyCode::S) << altShift << QStringLiteral("STRA\u00DF") << 5;
    // umlautKey gets no selection, just the caret: 1 in "Hund" gives "Häund", with nothing
    // replaced.
    QTest::newRow("selected text stays, letter goes in at its start")
        << "Hund" << 1 << int(KeyCode::A) << alt << QStringLiteral("H\u00E4und") << 2;
    // Caret 9 is taken as 2, the length of "ab", so the new caret is 3.
    QTest::newRow("caret past the end lands at the end")
        << "ab" << 9 << int(KeyCode::A) << alt << QStringLiteral("ab\u00E4") << 3;
}

void TestGermanRules::umlautKey()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(QString, newText);
    QFETCH(int, newCaret);

    const std::optional<TextEdit> edit = modGerLanguage::umlautKey(text, caret, key, shift);
    // QVERIFY leaves the test on failure, so an empty optional is not dereferenced below.
    QVERIFY(edit.has_value());
    QCOMPARE(edit->text, newText);
    QCOMPARE(edit->caret, newCaret);
}

void TestGermanRules::umlautKeyIgnores_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");

    // Ctrl rules the combination out even with Alt held, so it is not enough for the flags to
    // contain Alt.
    QTest::newRow("Ctrl+Alt+A") << int(KeyCode::A) << (ShiftBit::Ctrl | ShiftBit::Alt);
    QTest::newRow("Ctrl+Alt+Shift+A")
        << int(KeyCode::A) << (ShiftBit::Ctrl | ShiftBit::Alt | ShiftBit::Shift);
    QTest::newRow("A alone") << int(KeyCode::A) << 0;
    QTest::newRow("Shift+A") << int(KeyCode::A) << int(ShiftBit::Shift);
    QTest::newRow("Ctrl+A") << int(KeyCode::A) << int(ShiftBit::Ctrl);
    QTest::newRow("Alt+B") << int('B') << int(ShiftBit::Alt);
    QTest::newRow("Alt+E") << int('E') << int(ShiftBit::Alt);
    QTest::newRow("Alt+Enter") << int(KeyCode::Enter) << int(ShiftBit::Alt);
    // 'a' is 97, a code other than KeyCode::A; the case of the letter comes from the Shift flag
    // and not from the code.
    QTest::newRow("Alt+small a code") << int('a') << int(ShiftBit::Alt);
}

void TestGermanRules::umlautKeyIgnores()
{
    QFETCH(int, key);
    QFETCH(int, shift);
    // Text and caret are valid, so an empty result can come only from the key and its flags.
    QVERIFY(!modGerLanguage::umlautKey(QStringLiteral("Hund"), 2, key, shift).has_value());
}

WORTELLO_GUILESS_TEST_MAIN(TestGermanRules)
#include "tst_germanRules.moc"
