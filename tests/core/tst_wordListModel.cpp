/*
 * Drives a word list model through the edits a program would make and checks what a view would
 * then get from it. Each test builds its own model, fills it with setPairs() and compares the
 * results of later calls with literal values, so the tests share no state and can run in any
 * order. Text is read back through index().data() with a role, the way views read it, as well as
 * through the model's own accessors.
 */
#include "core/WordListModel.h"
#include "TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

class TestWordListModel : public QObject
{
    Q_OBJECT
private slots:
    // Every change keeps the model consistent for views (checked by Qt's own model tester) and
    // pairs() always equals what the rows show.
    void editsKeepRowsAndPairsTogether()
    {
        WordListModel model;
        // Attached while the model is still empty, so that it follows each edit below from the
        // first one on; a broken rule counts as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPairs({{"der Hund", "the dog"}, {"gehen", "to go"}});
        model.appendPairs({{"sehen", "to see"}});
        model.insertPair(1, {"die Katze", "the cat"});
        model.setPair(0, {"der Hund", "the hound"});
        // At this point the rows are der Hund, die Katze, gehen, sehen, so index 2 takes out gehen
        // and sehen moves up to row 2.
        model.removePair(2);
        const WordList expected{{"der Hund", "the hound"}, {"die Katze", "the cat"}, {"sehen", "to see"}};
        QCOMPARE(model.pairs(), expected);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 2);
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(model.index(row, WordListModel::GermanColumn).data().toString(), expected[row].german);
            QCOMPARE(model.index(row, WordListModel::EnglishColumn).data().toString(), expected[row].english);
        }
        // Out-of-range edits change nothing.
        model.setPair(7, {"x", "y"});
        model.removePair(-1);
        QCOMPARE(model.pairs(), expected);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void changedRowIsReported()
    {
        WordListModel model;
        model.setPairs({{"a", "b"}, {"c", "d"}});
        // Created after setPairs(), so that only the signals of setPair() are counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setPair(1, {"c", "e"});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        // The second signal argument is the bottom right corner of the changed range, which must
        // reach the English column.
        QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 1);
    }

    // The rows chosen in a view come back in list order, each once.
    void pairsAtKeepsListOrder()
    {
        WordListModel model;
        model.setPairs({{"a", "1"}, {"b", "2"}, {"c", "3"}});
        // Row 2 is asked for twice and before row 0, and row 9 is past the end: the result is rows
        // 0 and 2, once each.
        QCOMPARE(model.pairsAt({2, 0, 2, 9}), (WordList{{"a", "1"}, {"c", "3"}}));
        QVERIFY(model.pairsAt({}).isEmpty());
    }

    // The tooltip carries the whole entry, and markup in it is shown as the characters typed.
    void tooltipShowsWholeEntryLiterally()
    {
        WordListModel model;
        const QString longEntry = QStringLiteral("die Donaudampfschifffahrtsgesellschaftskapitänsmütze");
        model.setPairs({{longEntry, "<b>x</b> & y"}, {"", "z"}});
        const QString german = model.index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY(german.contains(longEntry));
        const QString english = model.index(0, 1).data(Qt::ToolTipRole).toString();
        QVERIFY(english.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; y")));
        QVERIFY(!english.contains(QStringLiteral("<b>")));
        // An empty entry gives an invalid variant, not an empty paragraph.
        QVERIFY(!model.index(1, 0).data(Qt::ToolTipRole).isValid());
    }

    // A row's note goes under both its entries and stays with the row when rows come and go.
    void noteFollowsItsRow()
    {
        WordListModel model;
        model.setPairs({{"der Hund", "the dog"}, {"die Katze", "the cat"}, {"a  b", "c"}});
        // Two notes for three rows: the last row simply has none.
        model.setNotes({QString(), QStringLiteral("Article: die, not <der>")});
        auto tip = [&model](int row, int column) {
            return model.index(row, column).data(Qt::ToolTipRole).toString();
        };
        const QString catTip = QStringLiteral("<p style='white-space:pre-wrap'>die Katze\n"
                                              "Article: die, not &lt;der&gt;</p>");
        QCOMPARE(tip(1, 0), catTip);
        QVERIFY(tip(1, 1).startsWith(QStringLiteral("<p style='white-space:pre-wrap'>the cat\n")));
        QCOMPARE(tip(0, 0), QStringLiteral("<p style='white-space:pre-wrap'>der Hund</p>"));
        // The two spaces must stay in the text; pre-wrap keeps rich text from collapsing them.
        QCOMPARE(tip(2, 0), QStringLiteral("<p style='white-space:pre-wrap'>a  b</p>"));
        // The accessible description is plain text, so the note comes back unescaped here.
        QCOMPARE(model.index(1, 1).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Article: die, not <der>"));
        QVERIFY(!model.index(0, 0).data(Qt::AccessibleDescriptionRole).isValid());

        model.removePair(0);
        QCOMPARE(tip(0, 0), catTip);
        model.insertPair(0, {"neu", "new"});
        QCOMPARE(model.noteAt(0), QString());
        QCOMPARE(tip(1, 0), catTip);

        // A newly set list starts without notes, even for a pair that had one before.
        model.setPairs({{"die Katze", "the cat"}});
        QCOMPARE(model.noteAt(0), QString());
    }
};

WORTELLO_GUILESS_TEST_MAIN(TestWordListModel)
#include "tst_wordListModel.moc"
