/*
 * Drives the high score window and the name window it opens, with scripted answers in place of a
 * person. A case fills a score store, registers the answer for the name window, then builds
 * frmScore, whose constructor does the whole entry: it ranks the result, asks for the name and
 * saves. What follows compares three traces of that work: the texts and bold fonts of the labels,
 * the values written to the store, and the messages the prompter recorded. Because the constructor
 * does the work, store contents, simulated failures and expected windows must be in place before
 * it runs.
 */
#include "TestMain.h"

#include "../settings/FifoRescue.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "settings/SettingsScoreStore.h"
#include "settings/modRegistry.h"
#include "ui/frmScore.h"
#include "ui/frmScoreName.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <memory>

namespace {

// The table's values in memory, with every write recorded.
class MemoryScoreStore : public ScoreStore
{
public:
    // A name that was never stored gives a null QString, which is how an unused rank reads.
    QString readValue(const QString &valueName) override { return values.value(valueName); }
    QString writeValues(const QList<QPair<QString, QString>> &newValues) override
    {
        // The failure is returned before the loop, so a failing write leaves both values and
        // written untouched, as a test of a failed save relies on.
        if (!failure.isEmpty())
            return failure;
        // Names are recorded in the order they arrive and repeats are kept, so a test can check
        // the order of the writes and that no name was written twice.
        for (const auto &[name, text] : newValues) {
            values.insert(name, text);
            written.append(name);
        }
        // An empty string means success; other text is the reason the save failed.
        return QString();
    }

    QMap<QString, QString> values;
    QStringList written;
    QString failure; // when set, every write fails with it and changes nothing
};

// Stores the entries under s1, s2 and so on, the list index plus one. An empty string in the list
// still takes its number, so {"", "Bert,500/800"} leaves s1 blank and puts Bert in s2.
MemoryScoreStore storeWith(const QStringList &stored)
{
    MemoryScoreStore store;
    for (qsizetype i = 0; i < stored.size(); ++i)
        store.values.insert(QStringLiteral("s%1").arg(i + 1), stored.at(i));
    return store;
}

// The defaults describe a test of 24 words with 20 right. With them a final score of 670 is
// expected to show as 670/800 and 83 percent.
TestState finishedTest(int finalScore, int testLimit = 24, int score = 20, int total = 24)
{
    TestState state;
    state.scoFinalScore = finalScore;
    state.TestLimit = testLimit;
    state.score = score;
    state.total = total;
    return state;
}

// Answers the name window with the given name.
void answerName(ModalHelper &helper, const QString &name)
{
    // This only registers the answer; it runs once the name window is open. It must therefore be
    // called before the frmScore constructor, which waits for that window to close. The name is
    // captured by value because the lambda outlives this call.
    helper.expect(QStringLiteral("frmScoreName"), [name](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(name);
        clickChild(window, QStringLiteral("btnOK"));
    });
}

// Ends the test program with the missing label's name instead of handing back null. QVERIFY cannot
// do this here, since on failure it returns without a value from the function it stands in.
QLabel *labelOf(const QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    if (!label)
        qFatal("no label %s", qPrintable(name));
    return label;
}

// "name,score" of every shown row, up to the last filled one.
QStringList shownRows(const frmScore &window)
{
    QStringList rows;
    for (int rank = 1; rank <= 8; ++rank) {
        const QString name = labelOf(&window, QStringLiteral("lblHSName%1").arg(rank))->text();
        const QString score = labelOf(&window, QStringLiteral("lblHSscore%1").arg(rank))->text();
        // A rank is left out only when both of its labels are blank. Positions in the returned
        // list therefore match ranks only as long as no blank rank lies between filled ones.
        if (!name.isEmpty() || !score.isEmpty())
            rows.append(name + u',' + score);
    }
    return rows;
}

// Gives the one rank shown in bold, 0 when there is none, and -1 when the marking is inconsistent.
int boldRankShown(const frmScore &window)
{
    int bold = 0;
    for (int rank = 1; rank <= 8; ++rank) {
        const bool name = labelOf(&window, QStringLiteral("lblHSName%1").arg(rank))->font().bold();
        const bool score = labelOf(&window, QStringLiteral("lblHSscore%1").arg(rank))->font().bold();
        if (name != score)
            return -1; // half a row in bold is a fault of its own
        // A second bold row turns the result into -1, and as -1 also counts as true, a third row
        // keeps it there.
        if (name)
            bold = bold ? -1 : rank;
    }
    return bold;
}

// Eight entries falling by 100 from P1 with 800/800, so P7 holds 200 and a new score has to beat
// 100 to enter.
QStringList fullTable()
{
    QStringList stored;
    for (int rank = 1; rank <= 8; ++rank)
        stored.append(QStringLiteral("P%1,%2/800").arg(rank).arg(900 - rank * 100));
    return stored; // P8 holds 100/800
}

// Sends a key that types a comma, as the keyboard delivers it (X11 key code 59).
void pressCommaKey(QWidget *target, Qt::KeyboardModifiers modifiers)
{
    // The text is given explicitly, so the event carries a comma even when Ctrl is among the
    // modifiers. sendEvent delivers it at once, and the caller can check the result on the next
    // line.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Comma, modifiers, 59, 0, 0, QStringLiteral(","));
    QApplication::sendEvent(target, &press);
}

} // namespace

// QtTest runs each private slot as a test and pairs it by name with the slot ending in _data,
// whose rows it is run for. Renaming one of a pair means renaming the other.
class TestScoreWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row, so an entry
    // saved by one case does not turn up in the table of the next.
    void init() { clearSettings(); }

    void firstResultEntersSettingsStore();
    void resultEntersTable_data();
    void resultEntersTable();
    void resultsFrameShowsCounts_data();
    void resultsFrameShowsCounts();
    void viewOnlyShowsTableAndChangesNothing();
    void okClosesScoreWindow();
    void markupInStoredTextShowsLiterally_data();
    void markupInStoredTextShowsLiterally();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

    void nameWindowRefusesEmptyName_data();
    void nameWindowRefusesEmptyName();
    void nameWindowKeepsNameAsTyped();
    void commaKeyIsRefused_data();
    void commaKeyIsRefused();
};

// Follows one result through the real settings store: entered by one window, read straight from
// the settings, then shown by a second window.
void TestScoreWindows::firstResultEntersSettingsStore()
{
    SettingsScoreStore store;
    ScriptedPrompter prompter;
    ModalHelper helper;
    answerName(helper, QStringLiteral("Anna"));
    TestState state = finishedTest(670);
    {
        frmScore window(state, false, store, prompter);
        QVERIFY(helper.wasHandled(QStringLiteral("frmScoreName")));
        QCOMPARE(shownRows(window), QStringList{QStringLiteral("Anna,670/800")});
        QCOMPARE(boldRankShown(window), 1);
    }
    // Reads the value without going through the store, which pins down the key and the text format
    // in which the entry is kept.
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                     QStringLiteral("s1"), QString()),
             QStringLiteral("Anna,670/800"));

    // A later look at the table, as after a restart, finds the entry and marks nothing.
    SettingsScoreStore again;
    // The state still holds 670, yet the view must show one row only: with viewOnly set, the
    // result is not entered a second time. The new store object makes sure the row comes from the
    // settings and not from something the first store remembered.
    frmScore view(state, true, again, prompter);
    QCOMPARE(shownRows(view), QStringList{QStringLiteral("Anna,670/800")});
    QCOMPARE(boldRankShown(view), 0);
    // Both windows share this prompter, so the check covers the save as well as the view.
    QVERIFY(prompter.calls.isEmpty());
}

// Each row gives the table before the test, the final score, the rank it should take and the table
// afterwards. Scores are ordered by the number before the slash.
void TestScoreWindows::resultEntersTable_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("boldRank"); // 0: the result does not enter and no name is asked
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty table") << QStringList{} << 670 << 1
                                 << QStringList{QStringLiteral("Anna,670/800")};
    QTest::newRow("equal score goes below")
        << QStringList{QStringLiteral("Bert,670/800")} << 670 << 2
        << QStringList{QStringLiteral("Bert,670/800"), QStringLiteral("Anna,670/800")};
    QTest::newRow("better score goes above")
        << QStringList{QStringLiteral("Bert,600/900")} << 670 << 1
        << QStringList{QStringLiteral("Anna,670/800"), QStringLiteral("Bert,600/900")};
    // Zero is a valid result and not a sign of an empty rank: it takes rank 3, the first free one.
    QTest::newRow("zero after positive entries")
        << QStringList{QStringLiteral("A,300/800"), QStringLiteral("B,200/800")} << 0 << 3
        << QStringList{QStringLiteral("A,300/800"), QStringLiteral("B,200/800"),
                       QStringLiteral("Anna,0/800")};
    // s1 is blank and Bert is in s2. Anna's 600 takes rank 1 and Bert follows directly at rank 2,
    // with no blank rank kept.
    QTest::newRow("stored gap closes up")
        << QStringList{QString(), QStringLiteral("Bert,500/800")} << 600 << 1
        << QStringList{QStringLiteral("Anna,600/800"), QStringLiteral("Bert,500/800")};

    // An equal score goes below the existing one, which here would be rank 9. The result stays out
    // and the table is unchanged.
    QTest::newRow("full table, equal to rank 8") << fullTable() << 100 << 0 << fullTable();
    QStringList pushed = fullTable();
    pushed.removeLast();
    pushed.append(QStringLiteral("Anna,150/800"));
    // 150 lies between P7 with 200 and P8 with 100, so Anna takes rank 8 and P8 drops out.
    QTest::newRow("full table, better than rank 8") << fullTable() << 150 << 8 << pushed;
}

// Checks one row in the window and in the store, including that a result which does not enter
// causes no write.
void TestScoreWindows::resultEntersTable()
{
    QFETCH(QStringList, stored);
    QFETCH(int, finalScore);
    QFETCH(int, boldRank);
    QFETCH(QStringList, rows);

    MemoryScoreStore store = storeWith(stored);
    ScriptedPrompter prompter;
    ModalHelper helper;
    // An answer is prepared only when the name window should open; the check of wasHandled further
    // down then covers both directions, asked when needed and not asked otherwise.
    if (boldRank > 0)
        answerName(helper, QStringLiteral("Anna"));
    TestState state = finishedTest(finalScore);
    frmScore window(state, false, store, prompter);

    // The name window has come and gone before the results are ever shown.
    QVERIFY(!window.isVisible());
    QCOMPARE(helper.wasHandled(QStringLiteral("frmScoreName")), boldRank > 0);
    QCOMPARE(shownRows(window), rows);
    QCOMPARE(boldRankShown(window), boldRank);

    if (boldRank == 0) {
        QVERIFY(store.written.isEmpty());
    } else {
        QStringList expectedNames;
        for (int rank = 1; rank <= rows.size(); ++rank) {
            const QString name = QStringLiteral("s%1").arg(rank);
            expectedNames.append(name);
            QCOMPARE(store.values.value(name), rows.at(rank - 1));
        }
        // The whole table is expected to be written, from s1 to the last filled rank, each name
        // once and in order. In the case of the equal score that is s1 and s2, although only s2 is
        // new.
        QCOMPARE(store.written, expectedNames);
    }
}

void TestScoreWindows::resultsFrameShowsCounts_data()
{
    QTest::addColumn<int>("finalScore");
    QTest::addColumn<int>("testLimit");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("percent");

    QTest::newRow("two of three") << 50 << 3 << 2 << 3 << "50/100" << "66";
    QTest::newRow("twenty of twenty-four") << 670 << 24 << 20 << 24 << "670/800" << "83";
    QTest::newRow("negative final score") << -20 << 3 << 0 << 3 << "-20/100" << "0";
    // With a total of 0 the percentage must come out as 0, without a division by zero.
    QTest::newRow("no word asked") << 0 << 0 << 0 << 0 << "0/0" << "0";
}

void TestScoreWindows::resultsFrameShowsCounts()
{
    QFETCH(int, finalScore);
    QFETCH(int, testLimit);
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(QString, scoreLine);
    QFETCH(QString, percent);

    MemoryScoreStore store;
    ScriptedPrompter prompter;
    ModalHelper helper;
    // The store is empty, so every row enters the table, even the one with -20, and the name is
    // asked each time.
    answerName(helper, QStringLiteral("Anna"));
    TestState state = finishedTest(finalScore, testLimit, score, total);
    frmScore window(state, false, store, prompter);

    QCOMPARE(labelOf(&window, QStringLiteral("lblScore"))->text(), scoreLine);
    QCOMPARE(labelOf(&window, QStringLiteral("lblTotal"))->text(), QString::number(total));
    QCOMPARE(labelOf(&window, QStringLiteral("lblCorrect"))->text(), QString::number(score));
    QCOMPARE(labelOf(&window, QStringLiteral("lblPercent"))->text(), percent);
    // The stored entry is the name, a comma and the very text shown in lblScore, sign included.
    QCOMPARE(store.values.value(QStringLiteral("s1")), QStringLiteral("Anna,") + scoreLine);

    window.show();
    // A child widget reports itself visible only once its window is shown, so this has to come
    // after show().
    QVERIFY(window.findChild<QGroupBox *>(QStringLiteral("frameScores"))->isVisible());
    QCOMPARE(window.size(), QSize(tw(3735), tw(4305)));
    QCOMPARE(window.windowTitle(), QStringLiteral("High Scores"));
    const QLabel *line = labelOf(&window, QStringLiteral("lblScore"));
    QCOMPARE(line->font().pointSize(), 18);
    // The large score line must end above the button, or the two would overlap.
    QVERIFY(line->geometry().bottom() < window.findChild<QPushButton *>("btnOK")->y());
}

void TestScoreWindows::viewOnlyShowsTableAndChangesNothing()
{
    // Not full: a results window would let any score in; the view lets nothing in.
    MemoryScoreStore store = storeWith({QStringLiteral("Bert,670/800"), QStringLiteral("Cleo,12/30")});
    ScriptedPrompter prompter;
    // 900 would beat both stored entries, so a view that wrongly entered results would show a
    // third row.
    TestState state = finishedTest(900);
    frmScore window(state, true, store, prompter);
    window.show();

    QCOMPARE(shownRows(window),
             (QStringList{QStringLiteral("Bert,670/800"), QStringLiteral("Cleo,12/30")}));
    QCOMPARE(boldRankShown(window), 0);
    // Before show() this would hold for every window; only on a shown window does it prove that
    // the frame is hidden.
    QVERIFY(!window.findChild<QGroupBox *>(QStringLiteral("frameScores"))->isVisible());
    QCOMPARE(window.height(), tw(3300));
    QCOMPARE(window.width(), tw(3735));
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("btnOK"));
    QCOMPARE(ok->y(), tw(2455));
    QVERIFY(ok->geometry().bottom() < window.height());
    // The view is lower than the results window, tw(3300) against tw(4305), and the score label
    // has to lie at or beyond its bottom edge, out of sight.
    QVERIFY(labelOf(&window, QStringLiteral("lblScore"))->y() >= window.height());
    QVERIFY(store.written.isEmpty());
    QVERIFY(prompter.calls.isEmpty());
}

// Return has to reach the default button and close the window with Accepted.
void TestScoreWindows::okClosesScoreWindow()
{
    MemoryScoreStore store;
    ScriptedPrompter prompter;
    TestState state;
    frmScore window(state, true, store, prompter);
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("btnOK"));
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QVERIFY(ok->isDefault());

    ModalHelper helper;
    bool closed = false;
    // exec() does not return until the window closes, so the key press is registered beforehand
    // and sent from inside its event loop.
    helper.expect(QStringLiteral("frmScore"), [&closed](QWidget *shown) {
        QTest::keyClick(shown, Qt::Key_Return);
        closed = !shown->isVisible();
        // If Return did not close the window, it is rejected here so that exec() returns and the
        // checks below fail instead of the test hanging.
        if (!closed)
            rejectModal(shown);
    });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(closed);
    QVERIFY(helper.wasHandled(QStringLiteral("frmScore")));
    QVERIFY(store.written.isEmpty());
}

void TestScoreWindows::markupInStoredTextShowsLiterally_data()
{
    QTest::addColumn<bool>("viewOnly");
    QTest::newRow("view the table") << true;
    QTest::newRow("results with a new entry") << false;
}

// Stored names and scores, and a name just typed, may contain markup, which the labels must show
// character by character.
void TestScoreWindows::markupInStoredTextShowsLiterally()
{
    QFETCH(bool, viewOnly);
    // Rendered as rich text, the picture would be read from the file at every look at the table.
    const QString picture = QStringLiteral("<img src=\"%1/no-such-picture.png\">").arg(QDir::tempPath());
    MemoryScoreStore store = storeWith({picture + QStringLiteral(",700/800<b>!</b>"),
                                        QStringLiteral("<i>Ben</i>,600/800")});
    ScriptedPrompter prompter;
    ModalHelper helper;
    if (!viewOnly)
        answerName(helper, QStringLiteral("<u>Anna</u>"));
    // 650 falls between the stored 700 and 600, so in the results case the new entry is expected
    // in the middle.
    TestState state = finishedTest(650);
    frmScore window(state, viewOnly, store, prompter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList expected = {picture + QStringLiteral(",700/800<b>!</b>")};
    if (!viewOnly)
        expected.append(QStringLiteral("<u>Anna</u>,650/800"));
    expected.append(QStringLiteral("<i>Ben</i>,600/800"));
    QCOMPARE(shownRows(window), expected);
    // text() returns the same string whether a label renders it as markup or not, so the
    // comparison above cannot tell the difference. The text format can: a QLabel left at its
    // default guesses from the content.
    for (QLabel *label : window.findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

    ScriptedPrompter namePrompter;
    frmScoreName nameWindow(namePrompter);
    for (QLabel *label : nameWindow.findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

void TestScoreWindows::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the disk is full") << "full disk";
    QTest::newRow("the settings lock is a FIFO") << "lock fifo";
}

// Runs the same failed save against two stores: one in memory that returns an error, and the real
// settings with a FIFO in place of the lock file. Either way Anna's 670 ranks first, above Bert's
// 600 or in an empty table.
void TestScoreWindows::failedSaveIsReported()
{
    QFETCH(QString, fault);
    MemoryScoreStore memory = storeWith({QStringLiteral("Bert,600/800")});
    SettingsScoreStore settings;
    ScoreStore *store = &memory;
    QString reason = QStringLiteral("No space left on device");
    const QString lock = modRegistry::settingsFilePath() + QStringLiteral(".lock");
    std::unique_ptr<FifoRescue::Watch> watch;
    if (fault == u"full disk") {
        memory.failure = reason;
    } else {
        // The folder of the lock file may not exist yet, and a FIFO cannot be created in a missing
        // folder.
        QVERIFY(QDir().mkpath(QFileInfo(lock).absolutePath()));
        QVERIFY(FifoRescue::make(lock));
        // Opening a FIFO can block until the other end is opened. The watch has to be running
        // before frmScore is built, since the save happens in its constructor.
        watch = std::make_unique<FifoRescue::Watch>(QStringList{lock});
        store = &settings;
        reason = QStringLiteral("The settings lock %1 is not a regular file").arg(lock);
    }

    ScriptedPrompter prompter;
    ModalHelper helper;
    answerName(helper, QStringLiteral("Anna"));
    TestState state = finishedTest(670);
    frmScore window(state, false, *store, prompter);
    if (watch) {
        // The right error text is not enough: the save must also have refused the FIFO by itself,
        // without the watch having to free it.
        QVERIFY2(!watch->rescued(), "the save waited on the FIFO");
        watch.reset();
        // The FIFO is removed before the settings are read again below, so that it no longer
        // stands in the lock's place.
        QVERIFY(QFile::remove(lock));
    }

    QCOMPARE(prompter.calls.size(), 1);
    const ScriptedPrompter::Call &call = prompter.calls.first();
    QCOMPARE(call.kind, QStringLiteral("message"));
    QCOMPARE(call.text, QStringLiteral("Your high score could not be saved: ") + reason);
    QCOMPARE(call.title, QStringLiteral("High Scores"));
    QCOMPARE(call.icon, Prompter::Icon::Error);
    QCOMPARE(call.buttons, Prompter::Buttons::Ok);
    // The window still shows where the result ranked; nothing of it was stored.
    QCOMPARE(boldRankShown(window), 1);
    QVERIFY(memory.written.isEmpty());
    // For the FIFO case this is the check that counts, as the memory store is not used there at
    // all.
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                     QStringLiteral("s1"), QString()),
             QString());
}

// Four ways out of the window, each with an empty name and with one of spaces only, which counts
// as empty: eight rows.
void TestScoreWindows::nameWindowRefusesEmptyName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");

    for (const QString &how : {QStringLiteral("ok"), QStringLiteral("enter"),
                               QStringLiteral("close box"), QStringLiteral("escape")}) {
        QTest::addRow("empty, %s", qPrintable(how)) << QString() << how;
        QTest::addRow("spaces only, %s", qPrintable(how)) << QStringLiteral("   ") << how;
    }
}

namespace {
// Leaves the window in the named way; a word other than the first three means Escape. All four act
// before returning, so the caller can check visibility straight away.
void closeNameWindow(QDialog &window, const QString &how)
{
    if (how == QLatin1String("ok"))
        window.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    else if (how == QLatin1String("enter"))
        QTest::keyClick(window.findChild<QLineEdit *>(QStringLiteral("txtName")), Qt::Key_Return);
    else if (how == QLatin1String("close box"))
        window.close();
    else
        QTest::keyClick(&window, Qt::Key_Escape);
}
} // namespace

// Tries to leave without a name, which must keep the window open with one warning, then leaves the
// same way with a name.
void TestScoreWindows::nameWindowRefusesEmptyName()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);

    ScriptedPrompter prompter;
    frmScoreName window(prompter);
    QCOMPARE(window.windowTitle(), QStringLiteral("High Score!"));
    QCOMPARE(labelOf(&window, QStringLiteral("lblCaption"))->text(),
             QStringLiteral("Please enter your name"));
    auto *txtName = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QVERIFY(txtName->text().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::focusWidget(), txtName);

    txtName->setText(typed);
    closeNameWindow(window, how);
    QVERIFY(window.isVisible());
    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.at(0).text, QStringLiteral("Please enter your name"));
    QCOMPARE(prompter.calls.at(0).title, QStringLiteral("No name"));
    QCOMPARE(prompter.calls.at(0).icon, Prompter::Icon::Warning);
    QCOMPARE(prompter.calls.at(0).buttons, Prompter::Buttons::Ok);

    // With a name the same way out closes the window.
    txtName->setText(QStringLiteral("Dora"));
    closeNameWindow(window, how);
    QVERIFY(!window.isVisible());
    // With a name present, even Escape and the close box count as Accepted, so the name is kept
    // and not discarded as in an ordinary dialog.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.name(), QStringLiteral("Dora"));
    // Still the one warning from the refused attempt; the second one adds none.
    QCOMPARE(prompter.calls.size(), 1);
}

// Spaces matter only for deciding whether a name is empty. Around a real name they are kept, and
// name() returns them unchanged.
void TestScoreWindows::nameWindowKeepsNameAsTyped()
{
    ScriptedPrompter prompter;
    frmScoreName window(prompter);
    window.show();
    auto *txtName = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QTest::keyClicks(txtName, QStringLiteral("  Emil Ko "));
    // Key_Enter is the key on the number pad; the main Return key is covered by the "enter" rows
    // of the empty name test.
    QTest::keyClick(txtName, Qt::Key_Enter);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.name(), QStringLiteral("  Emil Ko "));
    QVERIFY(prompter.calls.isEmpty());
}

// An entry is stored as name, comma and score, so a comma within the name would blur where the
// name ends.
void TestScoreWindows::commaKeyIsRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");

    QTest::newRow("comma") << "Anna" << Qt::KeyboardModifiers() << "Anna";
    // The modifier is wrapped because QtTest requires the value to have exactly the column's type,
    // and a bare Qt::ControlModifier is of a different one.
    QTest::newRow("ctrl comma") << "Anna" << Qt::KeyboardModifiers(Qt::ControlModifier) << "Anna";
    // setText stands in for pasting and brings in two commas without a key press. The comma key
    // that follows is refused and the two are taken out as well, leaving "Anna".
    QTest::newRow("pasted commas removed too")
        << "A,n,na" << Qt::KeyboardModifiers() << "Anna";
}

void TestScoreWindows::commaKeyIsRefused()
{
    QFETCH(QString, before);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);

    ScriptedPrompter prompter;
    frmScoreName window(prompter);
    window.show();
    auto *txtName = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    txtName->setText(before);
    pressCommaKey(txtName, modifiers);

    QCOMPARE(txtName->text(), after);
    // One message per key press, even in the row where two other commas are removed at the same
    // time.
    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.at(0).text, QStringLiteral("Not a valid character"));
    QCOMPARE(prompter.calls.at(0).title, QStringLiteral("Error"));
    QCOMPARE(prompter.calls.at(0).icon, Prompter::Icon::Warning);
    QVERIFY(window.isVisible());
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc file has to be
// included here, after the class, for the slots to be found and linked.
WORTELLO_TEST_MAIN(TestScoreWindows)
#include "tst_scoreWindows.moc"
