/*
 * Checks how word pairs are searched by a fragment of text, how nouns are picked out of such
 * pairs, and how a bare noun is matched to its entry with article. Qt Test calls a function ending
 * in _data first and then runs the test of the same name once for each row. The search rows share
 * one constant list, so the expected results follow its order. The last test feeds the collected
 * nouns into the article search.
 */
#include "TestMain.h"

#include "core/Finders.h"

// Readable failure messages for pairs.
char *toString(const WordPair &pair)
{
    // QTest::toString allocates the text and QCOMPARE frees it, so a pointer to a temporary must
    // not be returned here.
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pair.german, pair.english));
}

namespace {
// Order matters: findPairs_data expects matches in the order of this list. The two der Hund
// entries differ only in English, so a search that stopped at the first hit would fail.
const WordList Animals{
    {"der Hund", "dog"},
    {QStringLiteral("die Hündin"), "bitch"},
    {"der Mund", "mouth"},
    {"die Katze", "cat"},
    {"der Hund", "hound"},
    {QStringLiteral("die Straße"), "street"},
    {QStringLiteral("das Öl"), "oil"},
    {"der Dieb", "thief"},
};
}

class TestFinders : public QObject
{
    Q_OBJECT

private slots:
    void findPairs_data();
    void findPairs();
    void nounsOf();
    void findArticle_data();
    void findArticle();
    void capitalisedArticleIsNeverFound();
};

void TestFinders::findPairs_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WordList>("expected");

    const int german = int(SearchSide::German);
    const int english = int(SearchSide::English);
    const WordPair hundDog{"der Hund", "dog"};
    const WordPair hundHound{"der Hund", "hound"};
    const WordPair mund{"der Mund", "mouth"};

    QTest::newRow("hund: both pairs of der Hund, not Hündin")
        << german << "hund" << WordList{hundDog, hundHound};
    QTest::newRow("und: substring anywhere") << german << "und" << WordList{hundDog, mund, hundHound};
    QTest::newRow("der: the article is part of the entry")
        << german << "der" << WordList{hundDog, mund, hundHound, {"der Dieb", "thief"}};
    QTest::newRow("letter case ignored") << german << "HUND" << WordList{hundDog, hundHound};
    QTest::newRow("umlaut meets its capital")
        << german << QStringLiteral("HÜNDIN") << WordList{{QStringLiteral("die Hündin"), "bitch"}};
    QTest::newRow("capital umlaut meets its small letter")
        << german << QStringLiteral("öl") << WordList{{QStringLiteral("das Öl"), "oil"}};
    // Ignoring case compares letter by letter: ß stays one character and is not expanded to ss, so
    // strasse does not fit Straße.
    QTest::newRow("sharp s is not ss") << german << "strasse" << WordList{};
    QTest::newRow("sharp s matches itself")
        << german << QStringLiteral("STRAßE") << WordList{{QStringLiteral("die Straße"), "street"}};
    QTest::newRow("no match") << german << "Pferd" << WordList{};
    QTest::newRow("English side") << english << "OU" << WordList{mund, hundHound};
    QTest::newRow("English side does not look at German") << english << "hund" << WordList{};
}

void TestFinders::findPairs()
{
    QFETCH(int, side);
    QFETCH(QString, text);
    QFETCH(WordList, expected);
    QCOMPARE(Finders::findPairs(Animals, SearchSide(side), text), expected);
}

void TestFinders::nounsOf()
{
    // Only entries with a small article, a space and a noun remain: Der Hund, schön, das and
    // dieKatze drop out, the other four keep their order.
    const WordList pairs{{"der Hund", "dog"}, {"Der Hund", "dog"}, {"die Katze", "cat"},
                         {QStringLiteral("schön"), "beautiful"}, {"das", "that"},
                         {"dieKatze", "cat"}, {"der X", "x"}, {"das Haus", "house"}};
    QCOMPARE(Finders::nounsOf(pairs), (QStringList{"der Hund", "die Katze", "der X", "das Haus"}));
    QCOMPARE(Finders::nounsOf({}), QStringList{});
}

void TestFinders::findArticle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found"); // empty: not found

    QTest::newRow("small letters") << "katze" << "die Katze";
    QTest::newRow("as stored") << "Katze" << "die Katze";
    QTest::newRow("capitals") << "KATZE" << "die Katze";
    QTest::newRow("umlaut in other case") << QStringLiteral("ärger") << QStringLiteral("der Ärger");
    // The text is compared with the whole noun after the article, so neither the full entry nor a
    // part such as Hun is found.
    QTest::newRow("with its article") << "die Katze" << "";
    QTest::newRow("part of a noun") << "Hun" << "";
    QTest::newRow("the article alone") << "der" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("first of two articles wins") << "See" << "der See";
}

void TestFinders::findArticle()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    const QStringList nouns{"der Hund", "die Katze", "der See", "die See", QStringLiteral("der Ärger")};
    const std::optional<QString> result = Finders::findArticle(nouns, text);
    // Checked apart from the text, because value_or would make an empty result look the same as
    // none.
    QCOMPARE(result.has_value(), !found.isEmpty());
    QCOMPARE(result.value_or(QString()), found);
}

void TestFinders::capitalisedArticleIsNeverFound()
{
    const WordList pairs{{"Der Hund", "dog"}, {"die Katze", "cat"}};
    // nounsOf has already dropped Der Hund, so the search sees die Katze alone.
    QVERIFY(!Finders::findArticle(Finders::nounsOf(pairs), QStringLiteral("Hund")).has_value());
}

WORTELLO_GUILESS_TEST_MAIN(TestFinders)
#include "tst_finders.moc"
