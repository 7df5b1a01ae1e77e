/*
 * Drives the word list editor's model with scripted answers in place of dialogs and compares what
 * it asks, what it warns about and what ends up in the list. A test builds a model with
 * modelWith(), hands add() a ScriptedPrompts object, then reads back the outcome, the recorded
 * calls, the pairs, the selected row and the changed flag. The larger tests are table driven: Qt
 * Test runs the _data() slot first and then the slot of the same name once per row. Recorded calls
 * are compared as whole strings, so the wording, the titles and the order of the prompts are all
 * part of what is fixed here.
 */
#include "TestMain.h"

#include "core/ListEditorModel.h"

#include <QSignalSpy>

// Readable failure messages for pairs.
char *toString(const WordPair &pair)
{
    // QTest::toString() returns a newly allocated string, which Qt Test frees after printing, so
    // this must not return a pointer to a local buffer. QCOMPARE finds the overload through the
    // argument type.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pair.german, pair.english));
}

namespace {
// Answers the editor's questions from a script and records every call as "kind|title|text".
class ScriptedPrompts : public EditorPrompts
{
public:
    // Used up from the front, one per question, so the answers must stand in the order in which
    // the model asks.
    QList<bool> answers;
    QStringList articles;
    QStringList calls;
    // Set when the model asks more than the script foresees. The call still gets a harmless reply
    // (No, or no article), so a test that cares has to look at this flag or at calls.
    bool ranOut = false;

    bool askYesNo(const QString &text, const QString &title) override
    {
        // The call is recorded before the script is looked at, so an unforeseen question also
        // shows up in calls. Title comes before text here, the reverse of the parameter order.
        calls.append(QStringLiteral("ask|") + title + u'|' + text);
        if (answers.isEmpty()) {
            ranOut = true;
            return false;
        }
        // takeFirst() must not be called on an empty list, hence the early return above.
        return answers.takeFirst();
    }
    QString chooseArticle() override
    {
        calls.append(QStringLiteral("article"));
        if (articles.isEmpty()) {
            ranOut = true;
            return QString();
        }
        return articles.takeFirst();
    }
    void warn(const QString &text, const QString &title) override
    {
        calls.append(QStringLiteral("warn|") + title + u'|' + text);
    }
};

// The row is selected after loading because a Replace load drops the selection; the other way
// round each model would start with row -1. A model made here also starts with listChanged()
// false.
ListEditorModel modelWith(const WordList &pairs, int selected = -1)
{
    ListEditorModel model;
    model.load(pairs, LoadMode::Replace);
    model.setSelectedRow(selected);
    return model;
}

// One side of the list in row order, so that a test can compare positions without spelling out
// whole pairs.
QStringList column(const ListEditorModel &model, bool german)
{
    QStringList entries;
    for (const WordPair &pair : model.pairs())
        entries.append(german ? pair.german : pair.english);
    return entries;
}

const WordList HundDog{{"der Hund", "dog"}};
const WordList HundKatze{{"der Hund", "dog"}, {"die Katze", "cat"}};
// Single small letters and digits raise no noun or capital question, so tests about rows and
// selection can use this list without scripting answers.
const WordList Five{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};

// Builds the record that askYesNo() leaves for a change. For changeQuestion("der Hund", "dog",
// "hound") the known word is "der Hund", and "dog" is the partner to be replaced by "hound".
// Either side can be the known one.
QString changeQuestion(const QString &known, const QString &oldPartner, const QString &newPartner)
{
    return QStringLiteral("ask|Change?|'") + known + QStringLiteral("' already exists in list.\r\n")
           + QStringLiteral("Would you like to change '") + oldPartner + QStringLiteral("' to '")
           + newPartner + u'?';
}

// The whole record, kind and title included, as warn() writes it, so it can stand directly in a
// list of expected calls.
const QString ArticleWarning = QStringLiteral(
    "warn|Noun already in list|German word is already in the list with a different article");
const QString DuplicateWarning =
    QStringLiteral("warn|Duplicate Words|Both words already exist in list");
}

class TestListEditorModel : public QObject
{
    Q_OBJECT

private slots:
    void add_data();
    void add();
    void entriesTheFileCannotHoldAreRefused_data();
    void entriesTheFileCannotHoldAreRefused();
    void addToEmptyListSelectsRowZero();
    void addInsertsAfterSelectedRow();
    void changeIsMarkedAndKeepsCount();
    void listLimit();
    void remove_data();
    void remove();
    void loadReplaceAndAppend();
    void everyEditIsSignalledByTheRows();
    void addButton_data();
    void addButton();
    void commaKey();
};

// Each row streams its values in the order of the addColumn() calls and with exactly their types;
// a value of another type stops the run with an assertion. The named lists such as none and yes
// exist to give the values the right type.
void TestListEditorModel::add_data()
{
    QTest::addColumn<WordList>("list");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("articles");
    QTest::addColumn<bool>("added");
    QTest::addColumn<WordList>("expectedList");
    // In the order in which the calls must come. An empty list means the entry has to go through
    // without a single question or warning.
    QTest::addColumn<QStringList>("expectedCalls");

    const QList<bool> none;
    const QList<bool> yes{true};
    const QList<bool> no{false};
    const QStringList der{"der"};

    QTest::newRow("lower-case word, no question")
        << WordList{} << "hund" << "dog" << none << QStringList{} << true
        << WordList{{"hund", "dog"}} << QStringList{};
    // A first capital without an article triggers two steps: the Yes leads to the article chooser,
    // and its "der" is put in front, giving "der Hund".
    QTest::newRow("capital word, noun with der")
        << WordList{} << "Hund" << "dog" << yes << der << true
        << WordList{{"der Hund", "dog"}}
        << QStringList{"ask|Noun?|Is 'Hund' a noun?", "article"};
    QTest::newRow("capital word, not a noun")
        << WordList{} << "Hund" << "dog" << no << QStringList{} << true
        << WordList{{"Hund", "dog"}} << QStringList{"ask|Noun?|Is 'Hund' a noun?"};
    // The article script holds one entry, so the chooser's call is foreseen and ranOut stays
    // false. The pair is still added, just without an article.
    QTest::newRow("capital word, noun but no article chosen")
        << WordList{} << "Hund" << "dog" << yes << QStringList{""} << true
        << WordList{{"Hund", "dog"}}
        << QStringList{"ask|Noun?|Is 'Hund' a noun?", "article"};
    QTest::newRow("noun question shows the trimmed word")
        << WordList{} << "Hund  " << "  dog " << yes << der << true
        << WordList{{"der Hund", "dog"}}
        << QStringList{"ask|Noun?|Is 'Hund' a noun?", "article"};
    // The noun question goes by the first character as typed, here a space, while the stored word
    // is trimmed. With the spaces behind the word, as in the row before, the question does come.
    QTest::newRow("leading space: no noun question")
        << WordList{} << " Hund" << "dog" << none << QStringList{} << true
        << WordList{{"Hund", "dog"}} << QStringList{};
    QTest::newRow("small noun, capital accepted")
        << WordList{} << "der hund" << "dog" << yes << QStringList{} << true
        << WordList{{"der Hund", "dog"}}
        << QStringList{"ask|Capitalize Noun?|Do you mean, der Hund?"};
    QTest::newRow("small noun, capital declined")
        << WordList{} << "der hund" << "dog" << no << QStringList{} << true
        << WordList{{"der hund", "dog"}}
        << QStringList{"ask|Capitalize Noun?|Do you mean, der Hund?"};
    // Unlike the noun question, the capital offer looks past leading spaces: "  das haus" is
    // recognised as article plus small noun, and the question already shows the trimmed text.
    QTest::newRow("capital offer on the text without leading spaces")
        << WordList{} << "  das haus" << "house" << yes << QStringList{} << true
        << WordList{{"das Haus", "house"}}
        << QStringList{"ask|Capitalize Noun?|Do you mean, das Haus?"};
    QTest::newRow("umlaut noun offered a capital")
        << WordList{} << QStringLiteral("der ärger") << "anger" << yes << QStringList{} << true
        << WordList{{QStringLiteral("der Ärger"), "anger"}}
        << QStringList{QStringLiteral("ask|Capitalize Noun?|Do you mean, der Ärger?")};
    QTest::newRow("capital umlaut is offered again")
        << WordList{} << QStringLiteral("der Ärger") << "anger" << no << QStringList{} << true
        << WordList{{QStringLiteral("der Ärger"), "anger"}}
        << QStringList{QStringLiteral("ask|Capitalize Noun?|Do you mean, der Ärger?")};
    // Articles are matched in small letters only. "Der Hund" therefore counts as a capital word
    // without an article, and the chosen "der" lands in front of the whole text.
    QTest::newRow("capital article is no noun, asks the noun question")
        << WordList{} << "Der Hund" << "dog" << yes << der << true
        << WordList{{"der Der Hund", "dog"}}
        << QStringList{"ask|Noun?|Is 'Der Hund' a noun?", "article"};
    // The capital of U+00B5 is the Greek capital mu, U+039C. Since the file cannot store that,
    // accepting the offer would turn a valid entry into a refused one, so no question is asked and
    // the small letter stays.
    QTest::newRow("capital the file cannot store is not offered")
        << WordList{} << QStringLiteral("der \u00b5-Meson") << "muon" << none << QStringList{}
        << true << WordList{{QStringLiteral("der \u00b5-Meson"), "muon"}} << QStringList{};
    // The nouns are compared without their articles, so "die Hund" meets "der Hund". This is
    // decided before any change of partner is offered, although "hound" is new.
    QTest::newRow("same noun, other article")
        << HundDog << "die Hund" << "hound" << none << QStringList{} << false << HundDog
        << QStringList{ArticleWarning};
    // The comparison with the list runs again on the word completed by the chooser. The result is
    // the article warning, whereas the same "der Hund" typed in full leads to the change question
    // in a later row.
    QTest::newRow("noun question leads to the same noun")
        << HundDog << "Hund" << "hound" << yes << der << false << HundDog
        << QStringList{"ask|Noun?|Is 'Hund' a noun?", "article", ArticleWarning};
    // The same-noun rule needs an article on both sides. The stored "Hund" has none, so both
    // entries may stand side by side.
    QTest::newRow("an entry without article is no same noun")
        << WordList{{"Hund", "dog"}} << "die Hund" << "hound" << none << QStringList{} << true
        << WordList{{"Hund", "dog"}, {"die Hund", "hound"}} << QStringList{};
    // The German word sits in row 0 and the English one in row 1. Neither has a new partner to
    // offer, so the pair counts as a duplicate even though the two do not belong together in the
    // list.
    QTest::newRow("both words in different pairs")
        << HundKatze << "der Hund" << "cat" << none << QStringList{} << false << HundKatze
        << QStringList{DuplicateWarning};
    // A change is not an addition: the outcome is not Added although the list differs afterwards.
    // That is why the added column is false here and expectedList is still a new one.
    QTest::newRow("change English partner, yes")
        << HundDog << "der Hund" << "hound" << yes << QStringList{} << false
        << WordList{{"der Hund", "hound"}}
        << QStringList{changeQuestion("der Hund", "dog", "hound")};
    QTest::newRow("change English partner, no")
        << HundDog << "der Hund" << "hound" << no << QStringList{} << false << HundDog
        << QStringList{changeQuestion("der Hund", "dog", "hound")};
    // Words are compared with their case. "Dog" is unknown beside "dog", so only the German word
    // is found and its partner may be replaced.
    QTest::newRow("a different case is a change")
        << HundDog << "der Hund" << "Dog" << yes << QStringList{} << false
        << WordList{{"der Hund", "Dog"}}
        << QStringList{changeQuestion("der Hund", "dog", "Dog")};
    QTest::newRow("change German partner")
        << HundDog << QStringLiteral("der Köter") << "dog" << yes << QStringList{} << false
        << WordList{{QStringLiteral("der Köter"), "dog"}}
        << QStringList{changeQuestion("dog", "der Hund", QStringLiteral("der Köter"))};
    // The search uses the trimmed word, since "  der Hund " finds its row, but the question quotes
    // it as typed. The new partner is trimmed both in the question and in the list.
    QTest::newRow("change question: known word untrimmed, new partner trimmed")
        << HundDog << "  der Hund " << " hound " << yes << QStringList{} << false
        << WordList{{"der Hund", "hound"}}
        << QStringList{changeQuestion("  der Hund ", "dog", "hound")};
    // When a word occurs twice, row 0 is the one named and changed; row 1 keeps "hound".
    QTest::newRow("change names the first matching row")
        << WordList{{"der Hund", "dog"}, {"der Hund", "hound"}} << "der Hund" << "cur" << yes
        << QStringList{} << false << WordList{{"der Hund", "cur"}, {"der Hund", "hound"}}
        << QStringList{changeQuestion("der Hund", "dog", "cur")};
    QTest::newRow("two empty boxes add two empty entries")
        << WordList{} << "" << "" << none << QStringList{} << true << WordList{{"", ""}}
        << QStringList{};
    QTest::newRow("two empty boxes with both empty entries in the list")
        << WordList{{"", ""}} << "" << "" << none << QStringList{} << false << WordList{{"", ""}}
        << QStringList{DuplicateWarning};
    QTest::newRow("pasted commas and line breaks are dropped")
        << WordList{} << "der Hu,nd,\r\n" << "d,og\n" << none << QStringList{} << true
        << WordList{{"der Hund", "dog"}} << QStringList{};
    // Commas are dropped before the list is searched. Otherwise "der ,Hund" would look new and
    // become a second "der Hund" once stored.
    QTest::newRow("dropped commas count when comparing")
        << HundDog << "der ,Hund" << "dog," << none << QStringList{} << false << HundDog
        << QStringList{DuplicateWarning};
    QTest::newRow("German text outside the file's characters")
        << HundDog << QStringLiteral("die \u0141\u00f3d\u017a") << "Lodz" << none << QStringList{}
        << false << HundDog
        << QStringList{QStringLiteral(
               "warn|Invalid Character|'die \u0141\u00f3d\u017a' contains a character that a word "
               "list file cannot store. The words were not added.")};
    // "Hund" would normally raise the noun question. That only the warning is expected shows that
    // both words are checked for storable characters before anything is asked. The warning quotes
    // the word trimmed.
    QTest::newRow("English text outside the file's characters")
        << HundDog << "Hund" << QStringLiteral(" dog \U0001F415 ") << none << QStringList{}
        << false << HundDog
        << QStringList{QStringLiteral(
               "warn|Invalid Character|'dog \U0001F415' contains a character that a word list "
               "file cannot store. The words were not added.")};
    QTest::newRow("the euro sign is stored")
        << WordList{} << "der Euro" << QStringLiteral("\u20ac") << none << QStringList{} << true
        << WordList{{"der Euro", QStringLiteral("\u20ac")}} << QStringList{};
    // The quote is the first character only after trimming, so the check has to work on the
    // trimmed word; on the raw text the two spaces would hide it.
    QTest::newRow("word beginning with a double quote")
        << WordList{} << "  \"Guten Tag\" sagen" << "to say hello" << none << QStringList{}
        << false << WordList{}
        << QStringList{"warn|Invalid Character|'\"Guten Tag\" sagen' begins with a double quote, "
                       "which a word list file cannot store at the start of a word. The words "
                       "were not added."};
}

void TestListEditorModel::add()
{
    QFETCH(WordList, list);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, articles);
    QFETCH(bool, added);
    QFETCH(WordList, expectedList);
    QFETCH(QStringList, expectedCalls);

    // No row is selected, so an added pair goes to the end, which is where the expected lists have
    // it.
    ListEditorModel model = modelWith(list);
    ScriptedPrompts prompts;
    prompts.answers = answers;
    prompts.articles = articles;

    // Outcomes other than Added are lumped together as false here;
    // entriesTheFileCannotHoldAreRefused() tells them apart.
    QCOMPARE(model.add(german, english, prompts) == AddOutcome::Added, added);
    QCOMPARE(prompts.calls, expectedCalls);
    // A No from an exhausted script looks just like a scripted No, so the flag is checked
    // separately.
    QVERIFY(!prompts.ranOut);
    QCOMPARE(model.pairs(), expectedList);
    // The flag has to follow the content, not the outcome: an accepted change sets it although
    // nothing was added, and a declined one leaves it unset.
    QCOMPARE(model.listChanged(), model.pairs() != list);
    // Only exactly one pair takes the singular; an empty list reads "0 words".
    QCOMPARE(model.countLabel(), expectedList.size() == 1
                                     ? QStringLiteral("1 word")
                                     : QStringLiteral("%1 words").arg(expectedList.size()));
}

// Makes the enum usable as a test data column with addColumn() and QFETCH. It has to stand at
// global scope and before the first such use.
Q_DECLARE_METATYPE(AddOutcome)

void TestListEditorModel::entriesTheFileCannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("articles");
    QTest::addColumn<AddOutcome>("outcome");
    QTest::addColumn<QStringList>("expectedCalls");

    // Small letters keep the noun question away. The expected warning and some rows rely on
    // MaxEntryLength being 1000, so a new limit means changing the numbers written out below as
    // well.
    const QString longest(MaxEntryLength, u'x');
    const QString tooLong = longest + u'x';
    // Only the first 40 characters of the entry are quoted, followed by an ellipsis, which keeps
    // the message readable for very long pastes.
    const auto tooLongWarning = [](const QString &entry) {
        return QStringLiteral("warn|Entry Too Long|The entry '%1\u2026' is longer than 1000 "
                              "characters, the longest a word list entry can be. The words were "
                              "not added.")
            .arg(entry.left(40));
    };
    const QList<bool> none;

    QTest::newRow("German entry of 1001 characters")
        << tooLong << "word" << none << QStringList{} << AddOutcome::GermanNotStorable
        << QStringList{tooLongWarning(tooLong)};
    QTest::newRow("English entry of 1001 characters")
        << "der Hund" << tooLong << none << QStringList{} << AddOutcome::EnglishNotStorable
        << QStringList{tooLongWarning(tooLong)};
    QTest::newRow("1000 characters are taken")
        << longest << "word" << none << QStringList{} << AddOutcome::Added << QStringList{};
    // 1004 characters are typed and 1000 remain after trimming: the length is measured on what
    // would be stored.
    QTest::newRow("the spaces around do not count")
        << "  " + longest + "  " << "word" << none << QStringList{} << AddOutcome::Added
        << QStringList{};
    // Two halves of 500 and a comma make 1001 characters as typed, and 1000 once the comma is
    // dropped.
    QTest::newRow("a pasted comma does not count")
        << longest.left(500) + u',' + longest.left(500) << "word" << none << QStringList{}
        << AddOutcome::Added << QStringList{};
    // The chosen article makes the entry longer than the file holds.
    const QString noun = u'H' + QString(MaxEntryLength - 2, u'x');
    // The noun has 1 + 998 = 999 characters and passes as typed. "der " brings it to 1003, so the
    // limit has to be applied again after the article is chosen.
    QTest::newRow("too long once the article is put in front")
        << noun << "word" << QList<bool>{true} << QStringList{"der"}
        << AddOutcome::GermanNotStorable
        << QStringList{QStringLiteral("ask|Noun?|Is '%1' a noun?").arg(noun), "article",
                       tooLongWarning("der " + noun)};
    // With "der Hund" in the list a new English partner would be a change: it is refused before
    // the change is offered.
    QTest::newRow("a change to a partner of 1001 characters")
        << "der Hund" << tooLong << QList<bool>{true} << QStringList{}
        << AddOutcome::EnglishNotStorable << QStringList{tooLongWarning(tooLong)};
    QTest::newRow("a character the file cannot store")
        << "der Hund" << QStringLiteral("\U0001F415") << none << QStringList{}
        << AddOutcome::EnglishNotStorable
        << QStringList{QStringLiteral("warn|Invalid Character|'\U0001F415' contains a character "
                                      "that a word list file cannot store. The words were not "
                                      "added.")};
}

void TestListEditorModel::entriesTheFileCannotHoldAreRefused()
{
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, articles);
    QFETCH(AddOutcome, outcome);
    QFETCH(QStringList, expectedCalls);

    // With row 1 selected, the last one, an accepted pair lands in row 2, which is the row read
    // below.
    ListEditorModel model = modelWith(HundKatze, 1);
    ScriptedPrompts prompts;
    prompts.answers = answers;
    prompts.articles = articles;
    QCOMPARE(model.add(german, english, prompts), outcome);
    QCOMPARE(prompts.calls, expectedCalls);
    if (outcome == AddOutcome::Added) {
        QCOMPARE(model.count(), 3);
        // The accepted rows all come down to a German entry of exactly the limit. The cast gives
        // both sides of QCOMPARE the same type, which the macro requires.
        QCOMPARE(model.pairs().at(2).german.size(), qsizetype(MaxEntryLength));
        return;
    }
    // Nothing in the list has changed, the partner of "der Hund" included.
    QCOMPARE(model.pairs(), HundKatze);
    QVERIFY(!model.listChanged());
}

// An empty list has no row to insert after, so the first pair goes to row 0 and becomes the
// selection.
void TestListEditorModel::addToEmptyListSelectsRowZero()
{
    ListEditorModel model;
    QCOMPARE(model.countLabel(), QStringLiteral("0 words"));
    ScriptedPrompts prompts;
    QCOMPARE(model.add(QStringLiteral("hund"), QStringLiteral("dog"), prompts), AddOutcome::Added);
    QCOMPARE(model.selectedRow(), 0);
    QCOMPARE(model.countLabel(), QStringLiteral("1 word"));
    QVERIFY(model.listChanged());
}

// The new pair goes directly below the selection and is selected itself, so several words added in
// a row keep their order. With row 2 selected, "x" gets row 3 and "d" moves to row 4. Without a
// selection it goes to the end.
void TestListEditorModel::addInsertsAfterSelectedRow()
{
    ScriptedPrompts prompts;
    ListEditorModel model = modelWith(Five, 2);
    QCOMPARE(model.add(QStringLiteral("x"), QStringLiteral("9"), prompts), AddOutcome::Added);
    QCOMPARE(model.selectedRow(), 3);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE(column(model, true), (QStringList{"a", "b", "c", "x", "d", "e"}));
    QCOMPARE(column(model, false), (QStringList{"1", "2", "3", "9", "4", "5"}));

    ListEditorModel last = modelWith(Five, 4);
    QCOMPARE(last.add(QStringLiteral("x"), QStringLiteral("9"), prompts), AddOutcome::Added);
    QCOMPARE(last.selectedRow(), 5);
    QCOMPARE(column(last, true).last(), QStringLiteral("x"));

    ListEditorModel none = modelWith(Five, -1);
    QCOMPARE(none.add(QStringLiteral("x"), QStringLiteral("9"), prompts), AddOutcome::Added);
    QCOMPARE(none.selectedRow(), 5);
    QCOMPARE(column(none, true).last(), QStringLiteral("x"));
    // The same recorder served all three models, so this one check covers all the additions above.
    QVERIFY(prompts.calls.isEmpty());
}

void TestListEditorModel::changeIsMarkedAndKeepsCount()
{
    ListEditorModel model = modelWith(HundKatze, 0);
    ScriptedPrompts prompts;
    prompts.answers = {false};
    // The English "cat" is known from row 1 and the German "cat" is new, so the question is
    // whether to replace "die Katze"; the scripted answer is No.
    QCOMPARE(model.add(QStringLiteral("cat"), QStringLiteral("cat"), prompts), AddOutcome::Refused);
    // The row of the known word is selected while the question is asked, also on No.
    QCOMPARE(model.selectedRow(), 1);
    QVERIFY(!model.listChanged());

    // Moves the selection away again, so that finding row 1 below proves the second call selected
    // it.
    model.setSelectedRow(0);
    prompts.answers = {true};
    // Refused also covers an accepted change, because no pair was added. Whether the list was
    // altered has to be read from listChanged().
    QCOMPARE(model.add(QStringLiteral("die Mieze"), QStringLiteral("cat"), prompts),
             AddOutcome::Refused);
    QCOMPARE(model.selectedRow(), 1);
    QVERIFY(model.listChanged());
    QCOMPARE(model.countLabel(), QStringLiteral("2 words"));
    QCOMPARE(column(model, true), (QStringList{"der Hund", "die Mieze"}));
}

void TestListEditorModel::listLimit()
{
    WordList full;
    // Numbers as German words are all different and raise no noun or article question, so the
    // calls below come from the limit alone.
    for (int i = 0; i < MaxWordPairs; ++i)
        full.append({QString::number(i), QStringLiteral("e%1").arg(i)});
    ListEditorModel model = modelWith(full, 10);

    ScriptedPrompts prompts;
    // The limit matters only for a pair that would be added, and the warning names the limit in
    // figures.
    QCOMPARE(model.add(QStringLiteral("neu"), QStringLiteral("new"), prompts), AddOutcome::Refused);
    QCOMPARE(prompts.calls,
             QStringList{"warn|List Full|The list already holds 32767 word pairs, the most a word "
                         "list can hold. The words were not added."});
    QCOMPARE(model.count(), MaxWordPairs);
    QVERIFY(!model.listChanged());

    // Changing a pair does not make the list longer, so it is still offered.
    prompts.calls.clear();
    prompts.answers = {true};
    // "0" is the German word of row 0, so its partner "e0" is replaced by "zero" and the count
    // stays at the limit.
    QCOMPARE(model.add(QStringLiteral("0"), QStringLiteral("zero"), prompts), AddOutcome::Refused);
    QCOMPARE(column(model, false).first(), QStringLiteral("zero"));

    QString error;
    // The limit applies to the total after appending. The load fails as a whole and leaves the
    // list as it was, rather than filling it up as far as it goes.
    QVERIFY(!model.load({{"a", "b"}}, LoadMode::Append, &error));
    QVERIFY(error.contains(QStringLiteral("32767")));
    QCOMPARE(model.count(), MaxWordPairs);

    ListEditorModel fresh;
    // One pair over the limit. The message names the size of the refused list, 32768, and the
    // model stays empty.
    full.append(WordPair{"a", "b"});
    QVERIFY(!fresh.load(full, LoadMode::Replace, &error));
    QVERIFY(error.contains(QStringLiteral("32768")));
    QCOMPARE(fresh.count(), 0);
}

// After a removal the selection stays on the same row number, so the next pair moves into it. If
// that number no longer exists it falls back to the new last row, and to -1 when the list is
// empty.
void TestListEditorModel::remove_data()
{
    QTest::addColumn<WordList>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<WordList>("expectedList");
    QTest::addColumn<int>("expectedSelected");

    QTest::newRow("middle row: the next takes its place")
        << Five << 2 << true << WordList{{"a", "1"}, {"b", "2"}, {"d", "4"}, {"e", "5"}} << 2;
    QTest::newRow("first row")
        << Five << 0 << true << WordList{{"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}} << 0;
    QTest::newRow("last row: the new last is selected")
        << Five << 4 << true << WordList{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}} << 3;
    QTest::newRow("only pair: empty list, no selection")
        << WordList{{"a", "1"}} << 0 << true << WordList{} << -1;
    QTest::newRow("no selection: nothing happens") << Five << -1 << false << Five << -1;
}

void TestListEditorModel::remove()
{
    QFETCH(WordList, list);
    QFETCH(int, selected);
    QFETCH(bool, removed);
    QFETCH(WordList, expectedList);
    QFETCH(int, expectedSelected);

    ListEditorModel model = modelWith(list, selected);
    QCOMPARE(model.removeSelected(), removed);
    QCOMPARE(model.pairs(), expectedList);
    QCOMPARE(model.selectedRow(), expectedSelected);
    // Without a selection removeSelected() returns false and must not mark the list as changed.
    QCOMPARE(model.listChanged(), removed);
    QCOMPARE(model.countLabel(), expectedList.size() == 1
                                     ? QStringLiteral("1 word")
                                     : QStringLiteral("%1 words").arg(expectedList.size()));
}

void TestListEditorModel::loadReplaceAndAppend()
{
    ListEditorModel model = modelWith(Five, 3);
    QVERIFY(!model.listChanged());

    // Appending adds to the user's list, so the selection stays and the list counts as changed.
    // Replacing, further down, gives a fresh list: no selection, not changed.
    QVERIFY(model.load({{"f", "6"}}, LoadMode::Append));
    QCOMPARE(model.count(), 6);
    QCOMPARE(model.selectedRow(), 3);
    QVERIFY(model.listChanged());

    // Append has just set the flag. Clearing it here means that the check after the Replace load
    // shows whether that load sets it.
    model.setListChanged(false);
    QVERIFY(model.load(HundDog, LoadMode::Replace));
    QCOMPARE(model.pairs(), HundDog);
    QCOMPARE(model.selectedRow(), -1);
    QVERIFY(!model.listChanged());

    // Row 5 does not exist in a list of one pair, and the model answers with no selection instead
    // of keeping a row that is out of range.
    model.setSelectedRow(5);
    QCOMPARE(model.selectedRow(), -1);

    // Set by hand so that the check below proves clear() resets it.
    model.setListChanged(true);
    model.clear();
    QCOMPARE(model.count(), 0);
    QVERIFY(!model.listChanged());
}

void TestListEditorModel::everyEditIsSignalledByTheRows()
{
    // The window's lists show the rows model and learn of each edit only through its signals.
    ListEditorModel model = modelWith(HundKatze, 0);
    const WordListModel &rows = model.rows();
    // The spies are attached after modelWith(), so the signals of the first load are not counted.
    // They collect over the whole test, and later comparisons therefore include the earlier
    // entries.
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    // First and last row of each signal: rows as indexes for dataChanged, as numbers otherwise.
    auto rowsOf = [](const QSignalSpy &spy) {
        QList<std::pair<int, int>> seen;
        for (const QList<QVariant> &args : spy) {
            // Argument 1 tells the signals apart: dataChanged carries its bottom-right index
            // there, the row signals their first row as a number. Argument 0 would not do, since
            // it is an index in both cases.
            if (args.size() == 3 && args.at(1).canConvert<QModelIndex>())
                seen.append({args.at(0).toModelIndex().row(), args.at(1).toModelIndex().row()});
            else
                seen.append({args.at(1).toInt(), args.at(2).toInt()});
        }
        return seen;
    };

    ScriptedPrompts prompts;
    QCOMPARE(model.add(QStringLiteral("die Maus"), QStringLiteral("mouse"), prompts),
             AddOutcome::Added);
    QCOMPARE(rowsOf(inserted), (QList<std::pair<int, int>>{{1, 1}}));

    prompts.answers = {true};
    QCOMPARE(model.add(QStringLiteral("die Mieze"), QStringLiteral("cat"), prompts),
             AddOutcome::Refused);
    // The mouse was inserted as row 1 and pushed the cat from row 1 to row 2.
    QCOMPARE(rowsOf(changed), (QList<std::pair<int, int>>{{2, 2}}));
    QCOMPARE(rows.pairAt(2), (WordPair{"die Mieze", "cat"}));

    model.setSelectedRow(0);
    QVERIFY(model.removeSelected());
    QCOMPARE(rowsOf(removed), (QList<std::pair<int, int>>{{0, 0}}));

    QVERIFY(model.load(HundDog, LoadMode::Append));
    // After the removal two pairs are left in rows 0 and 1, so the appended one arrives as row 2.
    // The first entry is still the insertion of the mouse.
    QCOMPARE(rowsOf(inserted), (QList<std::pair<int, int>>{{1, 1}, {2, 2}}));
    QCOMPARE(reset.size(), 0);
    QVERIFY(model.load(HundDog, LoadMode::Replace));
    model.clear();
    // One reset for the Replace load and one for clear(). The check for 0 just before shows that
    // the edits and Append do without a reset, which would cost a view its selection.
    QCOMPARE(reset.size(), 2);
    QCOMPARE(rows.count(), 0);
}

void TestListEditorModel::addButton_data()
{
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("both filled") << "Hund" << "dog" << true;
    QTest::newRow("German empty") << "" << "dog" << false;
    QTest::newRow("English empty") << "Hund" << "" << false;
    QTest::newRow("both empty") << "" << "" << false;
    // The texts are not trimmed for this decision; one blank on each side is enough to enable the
    // button.
    QTest::newRow("blanks count as text") << " " << "  " << true;
}

void TestListEditorModel::addButton()
{
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(bool, enabled);
    QCOMPARE(addButtonEnabled(german, english), enabled);
}

// afterCommaKey() removes every comma in the text, not just the last one typed: "a,b,,c" becomes
// "abc", and a lone comma leaves nothing.
void TestListEditorModel::commaKey()
{
    QCOMPARE(afterCommaKey(QStringLiteral("a,b,,c")), QStringLiteral("abc"));
    QCOMPARE(afterCommaKey(QStringLiteral(",")), QString());
    QCOMPARE(QString::fromLatin1(NotValidCharacterText), QStringLiteral("Not a valid character"));
    QCOMPARE(QString::fromLatin1(NotValidCharacterTitle), QStringLiteral("Error"));
}

// The .moc file included next holds the meta-object code for the Q_OBJECT class above. As the
// class is defined in a .cpp file, the include is needed and has to follow the class.
WORTELLO_GUILESS_TEST_MAIN(TestListEditorModel)
#include "tst_listEditorModel.moc"
