/*
 * Checks that two list views showing the two halves of one word list stay on the same row and the
 * same scroll position in the editor, extract, finder and review modes. Most tests build a
 * Fixture, which puts a PairedLists over two real QListViews and a 60-row model in a shown window.
 * They then send mouse, key and wheel events, or change the model, and compare what both views
 * show. The last test builds the same parts by hand, because it needs a selection made before the
 * window is shown.
 */
#include "TestMain.h"

#include "core/WordListModel.h"
#include "ui/PairedLists.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QWidget>
#include <memory>

namespace {

using Mode = PairedLists::Mode;

// Two lists of 60 rows side by side in a shown window, about eight rows high each.
struct Fixture
{
    explicit Fixture(Mode mode)
    {
        host.resize(400, 220);
        german = new QListView(&host);
        english = new QListView(&host);
        german->setGeometry(10, 10, 180, 140);
        english->setGeometry(200, 10, 180, 140);
        // Neither list is given a model here, so PairedLists has to do that. The rows come
        // afterwards and reach both lists as a change to a model already in use.
        paired = std::make_unique<PairedLists>(german, english, &rows, mode);
        WordList pairs;
        for (int i = 0; i < 60; ++i)
            pairs.append({QStringLiteral("Wort %1").arg(i), QStringLiteral("word %1").arg(i)});
        rows.setPairs(pairs);
        host.show();
        ok = QTest::qWaitForWindowExposed(&host);
    }

    QListView *list(bool germanSide) const { return germanSide ? german : english; }

    // Scrolls first because visualRect() of a row out of view lies outside the viewport, and a
    // click there would miss the row. The scrolling alone can already move the other list.
    void click(QListView *list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        list->scrollTo(indexOf(list, row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods,
                          list->visualRect(indexOf(list, row)).center());
    }

    static QModelIndex indexOf(const QListView *list, int row)
    {
        // The column is asked of the list itself, so one helper serves both languages.
        return list->model()->index(row, list->modelColumn());
    }

    // Members are destroyed from the bottom up: paired goes before host, host takes the two lists
    // it owns with it, and the model goes last. Keep this order, or a view could outlive the rows
    // it shows.
    WordListModel rows;
    QWidget host;
    QListView *german;
    QListView *english;
    std::unique_ptr<PairedLists> paired;
    // A QVERIFY in the constructor would leave only the constructor, not the test, so the result
    // is kept here and each test checks it after building the fixture.
    bool ok = false;
};

// Current and selected are separate states in Qt. A row that is current but not selected counts as
// -1 here, the same as no row.
int selectedOf(const QListView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

QList<int> selectedRowsOf(const QListView *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    // selectedIndexes() promises no order, so the rows are sorted before a test compares them with
    // a fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString textAt(const QListView *list, int row)
{
    return list->model()->index(row, list->modelColumn()).data().toString();
}

// The raw scroll bar values can be compared because both lists have the same height and the same
// number of rows.
int topOf(const QListView *list)
{
    return list->verticalScrollBar()->value();
}

// Both lists on the same selected row and the same top row.
#define VERIFY_ALIGNED(f, row)                                                                     \
    do {                                                                                           \
        QCOMPARE(selectedOf((f).german), (row));                                                   \
        QCOMPARE(selectedOf((f).english), (row));                                                  \
        QCOMPARE(topOf((f).english), topOf((f).german));                                           \
    } while (false)

} // namespace

// Qt Test runs the private slots as tests and takes a slot whose name ends in _data as the source
// of rows for the test of the same name. Rename such a pair together.
class TestPairedLists : public QObject
{
    Q_OBJECT

private slots:
    void userActionsLeaveBothListsAligned_data();
    void userActionsLeaveBothListsAligned();
    void scrollingOneListScrollsTheOther_data();
    void scrollingOneListScrollsTheOther();
    void reviewDoesNotFollowSelectionChangesOfCommands();
    void editorHookSeesThePartnerAlreadyMoved();
    void extractMirrorsTheCurrentRowOnly();
    void rowChangesKeepTheRowsPaired();
    void selectRowAlignsAlsoBeforeTheListsAreShown();
};

void TestPairedLists::userActionsLeaveBothListsAligned_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<QString>("action");

    const QList<std::pair<const char *, Mode>> modes = {
        {"editor", Mode::Editor}, {"extract", Mode::Extract},
        {"finder", Mode::Finder}, {"review", Mode::Review}};
    // Four modes with two sides each, less the English side of extract, make 7 cases; with four
    // actions that gives 28 rows.
    for (const auto &[name, mode] : modes) {
        for (const bool inGerman : {true, false}) {
            // The English list of the extract window cannot be used.
            if (mode == Mode::Extract && !inGerman)
                continue;
            const char *side = inGerman ? "german" : "english";
            for (const char *action : {"click", "down key", "page down", "end key"}) {
                QTest::addRow("%s, %s list, %s", name, side, action)
                    << mode << inGerman << QString::fromLatin1(action);
            }
        }
    }
}

void TestPairedLists::userActionsLeaveBothListsAligned()
{
    QFETCH(Mode, mode);
    QFETCH(bool, inGerman);
    QFETCH(QString, action);

    Fixture f(mode);
    QVERIFY(f.ok);
    QListView *list = f.list(inGerman);
    list->setFocus();

    // From a row far down, so that every action has to scroll the other list as well.
    f.click(list, 30);
    VERIFY_ALIGNED(f, 30);

    int expected = -1;
    if (action == QLatin1String("click")) {
        f.click(list, 45);
        expected = 45;
    } else if (action == QLatin1String("down key")) {
        QTest::keyClick(list, Qt::Key_Down);
        expected = 31;
    } else if (action == QLatin1String("page down")) {
        QTest::keyClick(list, Qt::Key_PageDown);
        // How far a page goes depends on the row height of the style, so the row is read from the
        // list. It must lie beyond 31, or the key would have done no more than one step down from
        // 30.
        expected = list->currentIndex().row();
        QVERIFY(expected > 31);
    } else {
        QTest::keyClick(list, Qt::Key_End);
        expected = 59;
    }
    VERIFY_ALIGNED(f, expected);
    // Two lists that never scrolled would also agree, both at 0. This rules that out.
    QVERIFY(topOf(f.german) > 0);
}

void TestPairedLists::scrollingOneListScrollsTheOther_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("inGerman");
    QTest::newRow("editor, german list") << Mode::Editor << true;
    QTest::newRow("editor, english list") << Mode::Editor << false;
    QTest::newRow("extract, german list") << Mode::Extract << true;
    QTest::newRow("finder, english list") << Mode::Finder << false;
    QTest::newRow("review, german list") << Mode::Review << true;
    QTest::newRow("review, english list") << Mode::Review << false;
}

void TestPairedLists::scrollingOneListScrollsTheOther()
{
    QFETCH(Mode, mode);
    QFETCH(bool, inGerman);

    Fixture f(mode);
    QVERIFY(f.ok);
    QListView *list = f.list(inGerman);
    QListView *other = f.list(!inGerman);

    // With the scroll bar ...
    list->verticalScrollBar()->setValue(17);
    QCOMPARE(topOf(other), 17);
    // ... and with the mouse wheel over the rows.
    const QPoint centre = list->viewport()->rect().center();
    // An angle delta of -120 is one notch of an ordinary wheel, turned to scroll down. The rows
    // moved per notch depend on the platform's settings, so the checks below ask only for more
    // than 17 and for equal positions.
    QWheelEvent wheel(centre, list->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QVERIFY(topOf(list) > 17);
    QCOMPARE(topOf(other), topOf(list));
    // Scrolling selects nothing.
    QCOMPARE(selectedOf(f.german), -1);
    QCOMPARE(selectedOf(f.english), -1);
}

void TestPairedLists::reviewDoesNotFollowSelectionChangesOfCommands()
{
    // In the review only the learner's own actions mirror; a row set by code stays one-sided.
    Fixture f(Mode::Review);
    QVERIFY(f.ok);
    // Setting the index through the view changes the selection without any mouse or key event,
    // which is how a command would do it.
    f.german->setCurrentIndex(Fixture::indexOf(f.german, 4));
    QCOMPARE(selectedOf(f.german), 4);
    QCOMPARE(selectedOf(f.english), -1);

    // A press on the English list brings the German list over to the English row.
    f.click(f.english, 6);
    VERIFY_ALIGNED(f, 6);
}

void TestPairedLists::editorHookSeesThePartnerAlreadyMoved()
{
    Fixture f(Mode::Editor);
    QVERIFY(f.ok);
    QList<std::pair<int, int>> seen;
    f.paired->setMirrorHook(
        [&f, &seen] { seen.append({selectedOf(f.german), selectedOf(f.english)}); });

    f.click(f.english, 3);
    QVERIFY(!seen.isEmpty());
    // Only the last call is compared, as a click may pass through more than one step. What counts
    // is that the hook finds both lists on row 3 in the end.
    QCOMPARE(seen.constLast(), std::make_pair(3, 3));

    seen.clear();
    f.paired->selectRow(-1);
    // Here the number of calls matters too: clearing the selection with -1 calls the hook exactly
    // once, with both lists already cleared.
    QCOMPARE(seen, (QList<std::pair<int, int>>{{-1, -1}}));
    VERIFY_ALIGNED(f, -1);
}

void TestPairedLists::extractMirrorsTheCurrentRowOnly()
{
    Fixture f(Mode::Extract);
    QVERIFY(f.ok);
    QVERIFY(!f.english->isEnabled());
    QCOMPARE(f.german->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The plain click selects 2, Shift extends that to 2 to 5, and Ctrl adds 8 and makes it the
    // current row.
    f.click(f.german, 2);
    f.click(f.german, 5, Qt::ShiftModifier);
    f.click(f.german, 8, Qt::ControlModifier);

    QCOMPARE(selectedRowsOf(f.german), (QList<int>{2, 3, 4, 5, 8}));
    // The English list stands on the current row, not on the whole set.
    QCOMPARE(selectedRowsOf(f.english), QList<int>{8});
    VERIFY_ALIGNED(f, 8);

    // A press on the disabled English list changes nothing.
    QTest::mouseClick(f.english->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.english->visualRect(Fixture::indexOf(f.english, 9)).center());
    VERIFY_ALIGNED(f, 8);
    QCOMPARE(selectedRowsOf(f.german).size(), 5);
}

void TestPairedLists::rowChangesKeepTheRowsPaired()
{
    Fixture f(Mode::Editor);
    QVERIFY(f.ok);
    int hookCalls = 0;
    f.paired->setMirrorHook([&hookCalls] { ++hookCalls; });

    // The list starts 0, 1, 2. Inserting gives 0, neu, 1, 2; removing row 0 gives neu, 1, 2;
    // replacing row 1 gives neu, zwei, 2. The count goes 60, 61, 60, 60, 61, so the appended pair
    // ends up in row 60.
    f.rows.insertPair(1, {QStringLiteral("neu"), QStringLiteral("new")});
    f.rows.removePair(0);
    f.rows.setPair(1, {QStringLiteral("zwei"), QStringLiteral("two")});
    f.rows.appendPairs({{QStringLiteral("ende"), QStringLiteral("end")}});
    QCOMPARE(hookCalls, 0);
    QCOMPARE(f.paired->count(), 61);
    QCOMPARE(f.english->model()->rowCount(), 61);
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("neu"), QStringLiteral("new")},
        {QStringLiteral("zwei"), QStringLiteral("two")},
        {QStringLiteral("Wort 2"), QStringLiteral("word 2")},
        {QStringLiteral("ende"), QStringLiteral("end")},
    };
    for (const int row : {0, 1, 2, 60}) {
        // The expected pairs are stored without gaps, so row 60 is looked up at position 3.
        const auto &pair = expected.at(row == 60 ? 3 : row);
        QCOMPARE(textAt(f.german, row), pair.first);
        QCOMPARE(textAt(f.english, row), pair.second);
    }

    // Removing rows at the bottom while it is in view pulls both lists up alike.
    f.paired->selectRow(60);
    VERIFY_ALIGNED(f, 60);
    const int top = topOf(f.german);
    QVERIFY(top > 0);
    // The selected row goes first: the lists move their current rows on their own, which is
    // no step of the learner's to mirror.
    const int hookCallsBefore = hookCalls;
    // Takes the list from 61 rows to 51, always from the end, so the first removal hits the
    // selected row 60.
    for (int i = 0; i < 10; ++i)
        f.rows.removePair(f.rows.count() - 1);
    QCOMPARE(hookCalls, hookCallsBefore);
    // The lists shorten their scroll range when they lay out their rows again.
    QTRY_VERIFY(topOf(f.german) < top);
    QCOMPARE(topOf(f.english), topOf(f.german));
}

void TestPairedLists::selectRowAlignsAlsoBeforeTheListsAreShown()
{
    // The editor selects rows while it builds itself, before it is on the screen.
    WordListModel rows;
    QWidget host;
    auto *german = new QListView(&host);
    auto *english = new QListView(&host);
    german->setGeometry(0, 0, 150, 120);
    english->setGeometry(160, 0, 150, 120);
    PairedLists paired(german, english, &rows, Mode::Editor);
    WordList pairs;
    for (int i = 0; i < 100; ++i)
        pairs.append({QString::number(i), QString::number(i)});
    rows.setPairs(pairs);
    // Row 90 of 100 is far below the visible part, and the lists have not been shown yet. The
    // scrolling therefore has to survive until they are.
    paired.selectRow(90);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(selectedOf(german), 90);
    QCOMPARE(selectedOf(english), 90);
    // Equal top rows alone would pass with both lists still at the start, so the selected row must
    // also be in view.
    QVERIFY(german->visualRect(german->model()->index(90, 0))
                .intersects(german->viewport()->rect()));
    QCOMPARE(topOf(english), topOf(german));
}

WORTELLO_TEST_MAIN(TestPairedLists)
#include "tst_pairedLists.moc"
