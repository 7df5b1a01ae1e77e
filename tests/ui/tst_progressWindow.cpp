/*
 * Checks the progress window against fixed figures: its charts, the table of hardest pairs, the
 * sentences that sum them up, and its use by keyboard and at different widths. A FakeSource hands
 * a prepared Progress to frmProgress, and the tests then find the child widgets by object name and
 * compare their contents. The small helpers turn series, bar sets and table rows into plain lists
 * for that. Expected numbers follow from answeredList(), so a change there has to be carried
 * through to the tests that use it. The source is declared before the window in each test, so it
 * outlives it.
 */
#include "MarkingTranslator.h"
#include "TestMain.h"

#include "core/LearningMemory.h"
#include "ui/frmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>

using namespace LearningMemory;

namespace {

// A fixed day keeps the expected texts independent of the clock. It lies just after a new year, so
// the tests of 10 and 20 days before fall on 24 and 14 December 2026.
const QDate Today(2027, 1, 3);

QDateTime at(int daysBefore)
{
    return QDateTime(Today.addDays(-daysBefore), QTime(18, 30));
}

// Makes a test that took ten minutes and ended at 18:30 on the given day. Right and wrong are
// counts of answers, while score and maximum are points, so the percent right cannot be read off
// the score.
TestRecord finished(int daysBefore, int right, int wrong, int score, int maximum)
{
    TestRecord test;
    test.listFile = QStringLiteral("/lists/animals.lst");
    test.start = at(daysBefore).addSecs(-600);
    test.end = at(daysBefore);
    test.mode = TestMode::Test;
    test.right = right;
    test.wrong = wrong;
    test.score = score;
    test.maximum = maximum;
    return test;
}

// Builds the full list of days from (day, count) pairs. Days not named stay 0, a day named twice
// keeps its last count, and a day must be from 0 to DuePerDayCount - 1. An empty argument still
// gives a full list of zeros, which is not the same as an empty list.
QList<int> dueDays(const QList<QPair<int, int>> &counts)
{
    QList<int> days(DuePerDayCount, 0);
    for (const auto &[day, count] : counts)
        days[day] = count;
    return days;
}

// A list answered for three weeks, with figures that tell each chart's values apart.
Progress answeredList()
{
    Progress progress;
    progress.newCards = 5;
    progress.learningCards = 3;
    progress.knownCards = 2;
    progress.duePerDay = dueDays({{0, 4}, {2, 1}, {9, 7}});
    // With ten answers in each test, the percents right are 40, 80 and 60, against scores of 35,
    // 90 and 70. No test has the same number for both, so mixed up lines would show.
    progress.tests = {finished(20, 4, 6, 35, 100), finished(10, 8, 2, 90, 100),
                      finished(1, 6, 4, 70, 120)};
    // The same kind spelled another way is one bar; a kind this version does not know keeps its
    // stored word.
    progress.mistakes = {{QStringLiteral("noun capital"), 5}, {QStringLiteral("umlaut"), 3},
                         {QString(), 2}, {QStringLiteral("wrong article"), 2},
                         {QStringLiteral("tone"), 1}, {QStringLiteral("noun-capital"), 1}};
    // The two numbers are the wrong answers and all answers of the pair: 4 of 6 and 2 of 5. The
    // last field is the stored kind of mistake, and the second pair has none.
    progress.hardest = {{QStringLiteral("der Hund"), QStringLiteral("the dog"), 4, 6,
                         QStringLiteral("noun capital")},
                        {QStringLiteral("die T\u00fcr"), QStringLiteral("the door"), 2, 5, QString()}};
    return progress;
}

// Gives the figures it was made with, and notes what it was asked.
class FakeSource : public CardSource
{
public:
    // The figures are returned whatever is asked, so they need not fit the list file or the keys a
    // test passes in. The other overrides return empty results, since these tests take their
    // figures from progress() alone.
    explicit FakeSource(Progress figures) : m_figures(std::move(figures)) {}

    QList<CardRecord> cards(const QList<CardKey> &) override { return {}; }
    int dueCount(const QList<CardKey> &, const QDate &) override { return 0; }
    int newCardsStartedOn(const QDate &) override { return 0; }
    Progress progress(const QString &listFile, const QList<CardKey> &keys,
                      const QDate &today) override
    {
        ++calls;
        askedFile = listFile;
        askedKeys = keys;
        askedDay = today;
        return m_figures;
    }

    int calls = 0;
    QString askedFile;
    QList<CardKey> askedKeys;
    QDate askedDay;

private:
    Progress m_figures;
};

const QString ListFile = QStringLiteral("/lists/animals.lst");

// One pair asked in both directions, which makes two cards. The order matters, because the list
// that reaches the source is compared as a whole.
QList<CardKey> someKeys()
{
    return {{QStringLiteral("der Hund"), QStringLiteral("the dog"), Direction::GermanToEnglish},
            {QStringLiteral("der Hund"), QStringLiteral("the dog"), Direction::EnglishToGerman}};
}

QString summaryOf(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    // A missing label gives a text with its name, such as "<no lblDueSummary>", so the failed
    // comparison says which one was not found.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Returns the first series of the named chart, or nullptr if the chart is missing, is empty or
// holds another type. The type must fit exactly enough for the cast: a QHorizontalBarSeries is not
// a QBarSeries, so asking for the wrong one finds nothing.
template<typename Series>
Series *seriesOf(const QWidget &window, const char *view)
{
    const auto *chartView = window.findChild<QChartView *>(QString::fromLatin1(view));
    if (!chartView || chartView->chart()->series().isEmpty())
        return nullptr;
    return qobject_cast<Series *>(chartView->chart()->series().constFirst());
}

// A null set gives an empty list, as the loop condition tests the pointer before it uses it.
QList<qreal> valuesOf(const QBarSet *set)
{
    QList<qreal> values;
    for (int i = 0; set && i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

QList<qreal> valuesOf(const QPieSeries *series)
{
    QList<qreal> values;
    for (const QPieSlice *slice : series->slices())
        values.append(slice->value());
    return values;
}

// Takes the y values only; the x values hold the times of the tests.
QList<qreal> heightsOf(const QLineSeries *series)
{
    QList<qreal> values;
    for (const QPointF &point : series->points())
        values.append(point.y());
    return values;
}

QStringList rowOf(const QTableWidget *table, int row)
{
    QStringList cells;
    // A cell without an item becomes an empty text, so the columns after it keep their places in
    // the comparison.
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Brings the tab holding the table of hardest pairs to the front, wherever the width put it.
QTableWidget *showHardest(const QWidget &window)
{
    auto *tabs = window.findChild<QTabWidget *>();
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tblHardest"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // isAncestorOf() looks through every level of nesting, so the right page is found both
        // when the table shares it with a chart and when it has a page to itself. The page must be
        // in front before the table can take the focus.
        if (tabs->widget(tab)->isAncestorOf(table))
            tabs->setCurrentIndex(tab);
    }
    return table;
}

QString longDate(int daysBefore)
{
    // Uses the default locale instead of a written date, so the expected sentences follow the
    // locale the test runs in.
    return QLocale().toString(Today.addDays(-daysBefore), QLocale::LongFormat);
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheOpenListOnce();
    void cardsByState();
    void dueCardsOfTheNextDays();
    void everyTestOverTime();
    void mistakesByKindMostFrequentOnTop();
    void hardestPairsAreATableTheKeyboardMoves();
    void kindLabels_data();
    void kindLabels();
    void nothingAnsweredYet_data();
    void nothingAnsweredYet();
    void oneOfEachReadsInTheSingular();
    void eachChartIsNamedAndSummarised_data();
    void eachChartIsNamedAndSummarised();
    void hardestPairsHaveATabOfTheirOwnWhenNarrow();
    void closes_data();
    void closes();
    void textsAreLookedUp();
};

void TestProgressWindow::asksForTheOpenListOnce()
{
    FakeSource source(answeredList());
    const QList<CardKey> keys = someKeys();
    frmProgress window(source, ListFile, keys, Today);
    QCOMPARE(window.objectName(), QStringLiteral("frmProgress"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Progress - 'animals'"));
    // The window is never shown here, so this one call must come from the constructor. It also
    // means that all the charts share one answer instead of asking one by one.
    QCOMPARE(source.calls, 1);
    QCOMPARE(source.askedFile, ListFile);
    QCOMPARE(source.askedKeys, keys);
    QCOMPARE(source.askedDay, Today);
    // Something has been answered: no sentence saying there is nothing yet.
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("lblNothing")));
}

void TestProgressWindow::cardsByState()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *states = seriesOf<QPieSeries>(window, "chtStates");
    QVERIFY(states);
    // The slices stand in the order new, learning, known, and the labels below are checked by the
    // same positions.
    QCOMPARE(valuesOf(states), (QList<qreal>{5, 3, 2}));
    QCOMPARE(states->slices().at(0)->label(), QStringLiteral("New: 5"));
    QCOMPARE(states->slices().at(1)->label(), QStringLiteral("Learning: 3"));
    QCOMPARE(states->slices().at(2)->label(), QStringLiteral("Known: 2"));
    QCOMPARE(summaryOf(window, "lblStatesSummary"),
             QStringLiteral("Of the 10 cards of this list: 5 new, 3 learning, 2 known. A card is one pair asked one way; it is known once it would be "
                            "remembered for three weeks."));
}

void TestProgressWindow::dueCardsOfTheNextDays()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *due = seriesOf<QBarSeries>(window, "chtDue");
    QVERIFY(due);
    // One set of bars, one bar a day: not a series for each day.
    QCOMPARE(due->count(), 1);
    QList<qreal> expected(DuePerDayCount, 0);
    expected[0] = 4;
    expected[2] = 1;
    expected[9] = 7;
    QCOMPARE(valuesOf(due->barSets().constFirst()), expected);
    // Today, then a date each week, at the bar of its day.
    const auto axes = due->attachedAxes();
    // The axis is found by its type, as the order of the attached axes is not relied on. The type
    // check is also what makes the static_cast below valid.
    const auto axis = std::find_if(axes.cbegin(), axes.cend(), [](const QAbstractAxis *a) {
        return a->type() == QAbstractAxis::AxisTypeCategory;
    });
    QVERIFY(axis != axes.cend());
    auto *days = static_cast<QCategoryAxis *>(*axis);
    QStringList weekly = {QStringLiteral("Today")};
    // Counted from 3 January, these are the 10th, 17th, 24th and 31st. With "Today" that makes
    // five labels.
    for (const int day : {7, 14, 21, 28})
        weekly.append(QLocale().toString(Today.addDays(day), QStringLiteral("d MMM")));
    QCOMPARE(days->categoriesLabels(), weekly);
    // The third label belongs to day 14 and ends at 14.0, right at the centre of that day's bar,
    // since bar n is centred on x = n.
    QCOMPARE(days->endValue(weekly.at(2)), 14.0);
    // Half a unit is left on either side, so that the first and the last bar are seen in full
    // width.
    QCOMPARE(days->min(), -0.5);
    QCOMPARE(days->max(), DuePerDayCount - 0.5);
    // The 12 cards are 4 + 1 + 7, so today's are counted in. Day 9 has the most and falls on 12
    // January.
    QCOMPARE(summaryOf(window, "lblDueSummary"),
             QStringLiteral("4 cards are due today, those left over from earlier days included. "
                            "Over the next 30 days 12 cards fall due; the busiest day is %1, with 7.")
                 .arg(QLocale().toString(Today.addDays(9), QStringLiteral("d MMMM"))));
}

void TestProgressWindow::everyTestOverTime()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *view = window.findChild<QChartView *>(QStringLiteral("chtTests"));
    QVERIFY(view);
    // Two lines whatever the number of tests.
    QCOMPARE(view->chart()->series().size(), 2);
    auto *score = qobject_cast<QLineSeries *>(view->chart()->series().at(0));
    auto *percent = qobject_cast<QLineSeries *>(view->chart()->series().at(1));
    QVERIFY(score && percent);
    // The first line shows the points as stored, not scaled to the maximum: the last test stays at
    // 70 although its maximum is 120. The second line is right answers out of all answers, so 6 of
    // 10 gives 60.
    QCOMPARE(heightsOf(score), (QList<qreal>{35, 90, 70}));
    QCOMPARE(heightsOf(percent), (QList<qreal>{40, 80, 60}));
    // A test is placed by the time it ended, in milliseconds since the epoch, not by its start ten
    // minutes earlier.
    QCOMPARE(score->points().constLast().x(), qreal(at(1).toMSecsSinceEpoch()));
    // The last test and the best one differ on purpose of the figures: the newest had 6 of 10
    // right, the one ten days before had 8 of 10.
    QCOMPARE(summaryOf(window, "lblTestsSummary"),
             QStringLiteral("3 tests of this list have been finished. The last, on %1, scored 70 "
                            "of 120 with 60% right. The best had 80% right, on %2.")
                 .arg(longDate(1), longDate(10)));
}

void TestProgressWindow::mistakesByKindMostFrequentOnTop()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *mistakes = seriesOf<QHorizontalBarSeries>(window, "chtMistakes");
    QVERIFY(mistakes);
    QCOMPARE(mistakes->count(), 1);
    // Bars go from the bottom up.
    QCOMPARE(valuesOf(mistakes->barSets().constFirst()), (QList<qreal>{1, 2, 2, 3, 6}));
    const auto axes = mistakes->attachedAxes();
    const auto axis = std::find_if(axes.cbegin(), axes.cend(), [](const QAbstractAxis *a) {
        return a->type() == QAbstractAxis::AxisTypeBarCategory;
    });
    QVERIFY(axis != axes.cend());
    // "Other" and "Articles" both have 2. The summary names them in the order of the figures,
    // "Other" first, and the chart has the same order turned round.
    QCOMPARE(static_cast<QBarCategoryAxis *>(*axis)->categories(),
             (QStringList{"tone", "Articles", "Other", "Umlauts", "Capitals"}));
    QCOMPARE(summaryOf(window, "lblMistakesSummary"),
             QStringLiteral("14 wrong answers on this list, by kind: Capitals: 6, Umlauts: 3, "
                            "Other: 2, Articles: 2, tone: 1."));
}

void TestProgressWindow::hardestPairsAreATableTheKeyboardMoves()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tblHardest"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // The percent is the share of right answers: 4 of 6 were wrong, so 2 of 6 were right, which
    // gives 33%. For the second pair 3 of 5 gives 60%.
    QCOMPARE(rowOf(table, 0),
             (QStringList{"der Hund", "the dog", "4", "6", "33%", "Capitals"}));
    QCOMPARE(rowOf(table, 1),
             (QStringList{QStringLiteral("die T\u00fcr"), "the door", "2", "5", "60%", "Other"}));
    QCOMPARE(table->accessibleName(), QStringLiteral("Hardest pairs"));
    const QString summary =
        QStringLiteral("The 2 pairs answered wrongly most often, hardest first. The hardest is "
                       "\"der Hund\" - \"the dog\", answered wrongly in 4 of 6 answers.");
    QCOMPARE(summaryOf(window, "lblHardestSummary"), summary);
    QCOMPARE(table->accessibleDescription(), summary);
    // The buddy ties the caption to the table, so a shortcut in the caption would lead to the
    // table and screen readers can connect the two.
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblHardest"))->buddy(), table);

    // Read only; the arrows move from pair to pair and Tab leaves the table.
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!table->tabKeyNavigation());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    showHardest(window)->setFocus();
    // Focus arrives only once the window is active, which the window system may report later, so
    // the test waits for it.
    QTRY_VERIFY(table->hasFocus());
    // Row 0 has to be current as soon as the table has the focus, without a click. Otherwise the
    // first Down would not lead to the second pair.
    QCOMPARE(table->currentRow(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->selectedItems().constFirst()->text(), QStringLiteral("die T\u00fcr"));
}

void TestProgressWindow::kindLabels_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("label");
    QTest::newRow("no known kind") << QString() << "Other";
    QTest::newRow("capital of a noun") << "noun capital" << "Capitals";
    QTest::newRow("article") << "wrong article" << "Articles";
    QTest::newRow("article left out") << "missing article" << "Missing articles";
    QTest::newRow("umlaut") << "umlaut" << "Umlauts";
    QTest::newRow("umlaut written out") << "umlaut written out" << "Umlauts written out";
    QTest::newRow("prompt typed") << "typed prompt" << "Prompt typed back";
    QTest::newRow("English particle") << "english particle" << "\"to\" and \"the\"";
    QTest::newRow("word doubled") << "word doubled" << "Doubled words";
    QTest::newRow("space") << "space" << "Spaces";
    QTest::newRow("punctuation") << "punctuation" << "Punctuation";
    QTest::newRow("letters swapped") << "letters swapped" << "Swapped letters";
    QTest::newRow("one letter") << "one letter off" << "One letter off";
    // Spaces, hyphens, underscores and inner capitals only separate the words, so these spellings
    // lead to the same label as the plain ones. A kind without a label of its own comes back as it
    // was stored, while a blank one counts as no kind at all.
    QTest::newRow("spelt as a name") << "NounCapital" << "Capitals";
    QTest::newRow("spelt with underscores") << "one_letter_off" << "One letter off";
    QTest::newRow("unknown kind kept") << "tone" << "tone";
    QTest::newRow("only spaces") << "  " << "Other";
}

void TestProgressWindow::kindLabels()
{
    QFETCH(QString, stored);
    QFETCH(QString, label);
    // kindLabel() is static, so no window and no source are needed here.
    QCOMPARE(frmProgress::kindLabel(stored), label);
}

void TestProgressWindow::nothingAnsweredYet_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<QList<int>>("duePerDay");
    QTest::addColumn<QString>("statesSummary");
    // The three rows differ in kind: many new cards, a single one for the wording in the singular,
    // and a list without cards. The last also passes an empty duePerDay instead of a list of
    // zeros.
    QTest::newRow("new list") << 24 << dueDays({})
                              << "All 24 cards of this list are new: none has been answered yet.";
    QTest::newRow("one pair asked one way")
        << 1 << dueDays({}) << "The one card of this list is new: it has not been answered yet.";
    // A store that could not be read answers with no figures at all.
    QTest::newRow("no figures") << 0 << QList<int>() << "This list has no cards.";
}

void TestProgressWindow::nothingAnsweredYet()
{
    QFETCH(int, cards);
    QFETCH(QList<int>, duePerDay);
    QFETCH(QString, statesSummary);
    // Only the new cards and the days are filled in. Tests, mistakes and hardest pairs stay empty,
    // as they are for a list never answered.
    Progress progress;
    progress.newCards = cards;
    progress.duePerDay = duePerDay;
    FakeSource source(progress);
    frmProgress window(source, ListFile, someKeys(), Today);
    // isVisible() is true only for a widget whose window is shown, so the check on the sentence
    // below needs this.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *nothing = window.findChild<QLabel *>(QStringLiteral("lblNothing"));
    QVERIFY(nothing);
    QVERIFY(nothing->isVisible());
    QCOMPARE(nothing->text(), QStringLiteral("Nothing from this list has been answered yet: the "
                                             "pictures fill in as you test yourself on it."));
    QCOMPARE(summaryOf(window, "lblStatesSummary"),
             statesSummary
                 + QStringLiteral(" A card is one pair asked one way; it is known once it would be "
                                  "remembered for three weeks."));
    QCOMPARE(summaryOf(window, "lblDueSummary"),
             QStringLiteral("Nothing is due yet: a card is given its next day once it has been "
                            "answered."));
    QCOMPARE(summaryOf(window, "lblTestsSummary"),
             QStringLiteral("No test of this list has been finished yet."));
    QCOMPARE(summaryOf(window, "lblMistakesSummary"),
             QStringLiteral("No mistake has been made on this list yet."));
    QCOMPARE(summaryOf(window, "lblHardestSummary"),
             QStringLiteral("No pair of this list has been answered wrongly yet."));

    // Empty pictures, every tab drawn without a fault.
    QCOMPARE(valuesOf(seriesOf<QPieSeries>(window, "chtStates")), (QList<qreal>{qreal(cards), 0, 0}));
    // An empty duePerDay must still give DuePerDayCount bars of height 0, the same as a list full
    // of zeros.
    QCOMPARE(valuesOf(seriesOf<QBarSeries>(window, "chtDue")->barSets().constFirst()),
             QList<qreal>(DuePerDayCount, 0));
    // The line series must exist and have no points; if the chart had no series at all, seriesOf()
    // would return nullptr.
    QVERIFY(seriesOf<QLineSeries>(window, "chtTests")->points().isEmpty());
    QCOMPARE(seriesOf<QHorizontalBarSeries>(window, "chtMistakes")->barSets().constFirst()->count(), 0);
    QCOMPARE(window.findChild<QTableWidget *>(QStringLiteral("tblHardest"))->rowCount(), 0);
    auto *tabs = window.findChild<QTabWidget *>();
    // grab() paints the page into a pixmap, so the drawing code of each tab runs with the empty
    // figures. Bringing the tab to the front first gives its page its real size.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QVERIFY(!tabs->currentWidget()->grab().isNull());
    }
}

void TestProgressWindow::oneOfEachReadsInTheSingular()
{
    Progress progress;
    progress.newCards = 1;
    progress.learningCards = 1;
    progress.duePerDay = dueDays({{0, 1}});
    // One wrong answer out of one gives 0% right, and 0 of 10 points. A result of zero must still
    // count as a finished test.
    progress.tests = {finished(0, 0, 1, 0, 10)};
    progress.mistakes = {{QStringLiteral("noun capital"), 1}};
    progress.hardest = {{QStringLiteral("der Hund"), QStringLiteral("the dog"), 1, 1,
                         QStringLiteral("noun capital")}};
    FakeSource source(progress);
    frmProgress window(source, ListFile, someKeys(), Today);
    QCOMPARE(summaryOf(window, "lblDueSummary"),
             QStringLiteral("One card is due today, any left over from earlier days included. Over "
                            "the next 30 days only one card falls due: today."));
    // The only test is both the last and the best, so %1 stands twice in the text and a single
    // arg() fills both places.
    QCOMPARE(summaryOf(window, "lblTestsSummary"),
             QStringLiteral("One test of this list has been finished. The last, on %1, scored 0 of "
                            "10 with 0% right. The best had 0% right, on %1.")
                 .arg(longDate(0)));
    QCOMPARE(summaryOf(window, "lblMistakesSummary"),
             QStringLiteral("One wrong answer on this list, by kind: Capitals: 1."));
    QCOMPARE(summaryOf(window, "lblHardestSummary"),
             QStringLiteral("The one pair answered wrongly. The hardest is \"der Hund\" - "
                            "\"the dog\", answered wrongly in 1 of 1 answer."));
}

// Each row names a chart, the label with its summary and the name read out for the chart. The
// table of hardest pairs has the same checks in its own test, as it is not a QChartView.
void TestProgressWindow::eachChartIsNamedAndSummarised_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("name");
    QTest::newRow("cards") << "chtStates" << "lblStatesSummary" << "Cards by state";
    QTest::newRow("due") << "chtDue" << "lblDueSummary" << "Cards due each day";
    QTest::newRow("tests") << "chtTests" << "lblTestsSummary" << "Score and percent of every test";
    QTest::newRow("mistakes") << "chtMistakes" << "lblMistakesSummary" << "Wrong answers by kind";
}

void TestProgressWindow::eachChartIsNamedAndSummarised()
{
    QFETCH(QString, view);
    QFETCH(QString, summary);
    QFETCH(QString, name);
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    auto *chart = window.findChild<QChartView *>(view);
    auto *label = window.findChild<QLabel *>(summary);
    QVERIFY(chart && label);
    QCOMPARE(chart->accessibleName(), name);
    QVERIFY(!label->text().isEmpty());
    // The description must be the very text of the label, so someone using a screen reader gets
    // the same figures as someone who sees the label.
    QCOMPARE(chart->accessibleDescription(), label->text());
    // Tab reaches the chart, and the summary can be read from the keyboard.
    QVERIFY(chart->focusPolicy() & Qt::TabFocus);
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // Both on the same page.
    QCOMPARE(chart->parentWidget()->parentWidget(), label->parentWidget()->parentWidget());
}

void TestProgressWindow::hardestPairsHaveATabOfTheirOwnWhenNarrow()
{
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    // The width is set before the window is shown, so it opens in the wide layout and the later
    // changes of width are the only switches.
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>();
    // Tab 3 holds the chart of mistakes. The pointers taken here are used again after both
    // resizes, so the table must be moved between the pages and not made anew.
    auto *mistakes = tabs->widget(3);
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tblHardest"));
    auto *caption = window.findChild<QLabel *>(QStringLiteral("lblHardest"));
    tabs->setCurrentIndex(3);
    // Wide: beside the chart of mistakes, under its caption.
    QCOMPARE(tabs->count(), 4);
    QVERIFY(mistakes->isAncestorOf(table));
    QTRY_VERIFY(caption->isVisible());
    // The two widgets have different parents, so both positions are turned into window coordinates
    // before they are compared.
    QVERIFY(table->mapTo(&window, QPoint()).x()
            > window.findChild<QChartView *>(QStringLiteral("chtMistakes"))->mapTo(&window, QPoint()).x());
    // With the focus in the table, the switch to the narrow layout has something to carry over to
    // the new tab.
    table->setFocus();

    // Narrow: a tab of its own, which the focus follows.
    window.resize(640, 700);
    // The count goes from 4 to 5 when the table leaves the page of mistakes. The test waits for
    // it, since the change may come some time after resize() returns.
    QTRY_COMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(4), QStringLiteral("&Hardest pairs"));
    QVERIFY(tabs->widget(4)->isAncestorOf(table));
    // The front tab moves from 3 to 4 together with the table. Without this the focused table
    // would end up on a hidden page and lose the focus.
    QCOMPARE(tabs->currentIndex(), 4);
    QTRY_VERIFY(table->hasFocus());
    QVERIFY(!caption->isVisible());

    window.resize(1100, 700);
    QTRY_COMPARE(tabs->count(), 4);
    QVERIFY(mistakes->isAncestorOf(table));
    // Back at the full width the fifth tab is gone, and the page that took the table back is in
    // front, not the first one.
    QCOMPARE(tabs->currentIndex(), 3);
    QTRY_VERIFY(table->isVisible() && caption->isVisible());
}

void TestProgressWindow::closes_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Close button") << false;
}

void TestProgressWindow::closes()
{
    QFETCH(bool, byEscape);
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("btnClose"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    if (byEscape) {
        // From wherever the focus is: here the table of hardest pairs.
        QTableWidget *table = showHardest(window);
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        // The key goes to the widget that has the focus, not straight to the window. It therefore
        // has to pass from the table up to the window, and a table that kept Escape for itself
        // would fail the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(close, Qt::LeftButton);
    }
    // The window is a local object, so closing it may hide it but must not delete it.
    QTRY_VERIFY(!window.isVisible());
}

void TestProgressWindow::textsAreLookedUp()
{
    // The translator puts square brackets around each text it is asked for, so a text without them
    // was not looked up. It has to be installed before the window is built, because the
    // constructor sets the texts.
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    FakeSource source(answeredList());
    frmProgress window(source, ListFile, someKeys(), Today);
    // The texts are already set by now and keep their brackets. Anything looked up from here on
    // would come without them.
    QCoreApplication::removeTranslator(&translator);

    // The file's name is quoted with the language's own marks.
    QCOMPARE(window.windowTitle(), QStringLiteral("[Progress - ['animals']]"));
    QCOMPARE(window.findChild<QTabWidget *>()->tabText(0), QStringLiteral("[C&ards]"));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tblHardest"));
    QCOMPARE(rowOf(table, 0).constLast(), QStringLiteral("[Capitals]"));
    // Column 5 is the last of the six and holds the kind of mistake, the same column that
    // constLast() reads in the line for the row.
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("[Usual mistake]"));
    QVERIFY(summaryOf(window, "lblMistakesSummary").startsWith(u'['));
}

// The class with Q_OBJECT stands in a source file, so the output of moc is included after it,
// where the class is already complete.
WORTELLO_TEST_MAIN(TestProgressWindow)
#include "tst_progressWindow.moc"
