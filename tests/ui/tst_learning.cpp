// Learning over days through the real windows: a list answered on one day, the program started
// again the next, the due count, a test of the words due and the Progress window.

#include "TestFiles.h"
#include "mainWindowFixture.h"

#include "core/Fsrs.h"
#include "settings/SettingsScoreStore.h"
#include "settings/modNewCardsPerDay.h"
#include "settings/modRegistry.h"
#include "store/MemoryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>

using Fsrs::Rating;

namespace {

const QDate Day1(2025, 3, 3);

WordList fourPairs()
{
    return {{QStringLiteral("der Hund"), QStringLiteral("the dog")},
            {QStringLiteral("die Katze"), QStringLiteral("the cat")},
            {QStringLiteral("das Pferd"), QStringLiteral("the horse")},
            {QStringLiteral("die Maus"), QStringLiteral("the mouse")}};
}

// The main window of one run of the program, on a clock the test sets.
struct Run
{
    ScriptedPrompter prompter;
    std::unique_ptr<frmWortello> window;

    Run(const QDateTime *now)
    {
        frmWortelloOptions options;
        options.registerFileType = false;
        options.clock = [now] { return *now; };
        window = std::make_unique<frmWortello>(prompter, [] { return 0.0; }, nullptr, options);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
    }
    template <class T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString due() const { return child<QLabel>("lblDue")->text(); }
    QString prompt() const { return child<QLabel>("engDisplay")->text(); }
    void answer(const QString &typed) const
    {
        auto *box = child<QLineEdit>("guess");
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

QString dueText(int n)
{
    return n == 1 ? QStringLiteral("1 due today") : QStringLiteral("%1 due today").arg(n);
}

} // namespace

class tst_learning : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void learningOverDays();
    void nothingDueSaysWhenTheNextWordIs();
    void newWordsADayLimitsTheNewCards();
    void aFaultIsSaidWithoutStoppingTheTest();

private:
    QTemporaryDir *m_dir = nullptr;
};

void tst_learning::init()
{
    clearSettings();
    m_dir = new QTemporaryDir;
    // Each test starts with no memory at all.
    QFile::remove(MemoryStore::defaultPath());
}

void tst_learning::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

void tst_learning::learningOverDays()
{
    const QString list = TestFiles::writeList(*m_dir, QStringLiteral("tiere.lst"), fourPairs());
    QDateTime now(Day1, QTime(18, 0));

    // Day 1: practice in list order. The cat loses only its capital, the horse is wrong, the
    // dog and the mouse are right; practice asks the two again and they come right.
    {
        Run run(&now);
        EndOfTestWindows endWindows;
        run.window->setListFileName(list);
        QVERIFY(run.window->doOpen());
        QTRY_COMPARE(run.due(), dueText(0));
        TestState &s = run.window->state();
        s.ModeIsPractice = true;
        s.doRandom = false;
        s.askEnglish = true;
        s.checkGrammar = true;
        run.window->mnuStart_Click();

        ModalHelper modals;
        const auto right = [&](const QString &typed) {
            modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
            run.answer(typed);
        };
        const auto wrong = [&](const QString &typed, const QString &expected) {
            modals.expect(QStringLiteral("frmWrong"), retype(expected));
            run.answer(typed);
        };
        right(QStringLiteral("der Hund"));
        wrong(QStringLiteral("die katze"), QStringLiteral("die Katze"));
        now = now.addSecs(5);
        wrong(QStringLiteral("das Pfred"), QStringLiteral("das Pferd"));
        right(QStringLiteral("die Maus"));
        // Asked again in the same test: no second review.
        right(QStringLiteral("die Katze"));
        right(QStringLiteral("das Pferd"));
        QTRY_VERIFY(modals.allHandled());
        QTRY_COMPARE(run.window->phase(), frmWortello::Phase::ListOpen);
        QVERIFY(endWindows.seen.contains(QStringLiteral("frmScore")));
        QCOMPARE(run.due(), dueText(0));
    }

    // What the store keeps: one review for each pair, rated from what was typed.
    QSqlDatabase::database(); // nothing of ours: the check below opens its own connection
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(MemoryStore::defaultPath());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral(
            "SELECT c.german, r.rating, r.mistake, r.elapsed_days FROM reviews r JOIN cards c "
            "ON c.id = r.card ORDER BY r.id")));
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(query.value(0).toString(),
                                                     query.value(1).toString(),
                                                     query.value(2).toString(),
                                                     query.value(3).toString());
        QCOMPARE(rows, (QStringList{"der Hund 3  0", "die Katze 2 noun capital 0",
                                    "das Pferd 1 letters swapped 0", "die Maus 3  0"}));
        QVERIFY(query.exec(QStringLiteral("SELECT list_file, mode, side, right, wrong FROM tests")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), list);
        QCOMPARE(query.value(1).toString(), QStringLiteral("practice"));
        QCOMPARE(query.value(3).toInt(), 4);
        QCOMPARE(query.value(4).toInt(), 2);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    // Which words the schedule makes due on day 2.
    const Rating day1[] = {Rating::Good, Rating::Hard, Rating::Again, Rating::Good};
    QStringList dueOnDay2;
    for (int i = 0; i < 4; ++i) {
        if (Fsrs::review({}, day1[i], 0).intervalDays <= 1)
            dueOnDay2 << fourPairs().at(i).english;
    }
    QVERIFY(dueOnDay2.contains(QStringLiteral("the horse"))); // Again is due the next day
    QVERIFY(!dueOnDay2.contains(QStringLiteral("the dog")));
    const QString highScoreAfterDay1 = modRegistry::getSetting(
        RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), QStringLiteral("s1"), {});
    QVERIFY(!highScoreAfterDay1.isEmpty());

    // Day 2: the program starts again and shows the due count without anything opened.
    now = QDateTime(Day1.addDays(1), QTime(8, 0));
    Run run(&now);
    run.window->setListFileName(list);
    QVERIFY(run.window->doOpen());
    QTRY_COMPARE(run.due(), dueText(int(dueOnDay2.size())));

    // Test Due Words asks exactly those, in the configured mode and side.
    TestState &s = run.window->state();
    s.ModeIsPractice = false;
    s.selectedNumWords = 0; // no number confirmed: a due-words test still asks every due word
    s.doRandom = false;
    s.askEnglish = true;
    run.prompter.reset();
    QStringList asked;
    ModalHelper modals;
    run.child<QAction>("mnuTestDue")->trigger();
    QCOMPARE(run.window->phase(), frmWortello::Phase::TestRunning);
    for (int i = 0; i < 10 && run.window->phase() == frmWortello::Phase::TestRunning; ++i) {
        asked << run.prompt();
        const QString expected = s.ger;
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        run.answer(expected);
        QTRY_VERIFY(modals.allHandled());
        if (run.window->phase() == frmWortello::Phase::TestRunning)
            QCOMPARE(run.due(), dueText(int(dueOnDay2.size()) - i - 1));
    }
    QCOMPARE(asked, dueOnDay2);
    QCOMPARE(run.due(), dueText(0));
    // Its figures are said, and no high score is asked or written.
    QCOMPARE(run.prompter.calls.size(), 1);
    QCOMPARE(run.prompter.calls.first().title, QStringLiteral("Test Due Words"));
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                     QStringLiteral("s1"), {}),
             highScoreAfterDay1);

    // Progress shows the list's figures.
    QString statesSummary;
    modals.expect(QStringLiteral("frmProgress"), [&](QWidget *window) {
        if (auto *label = window->findChild<QLabel *>(QStringLiteral("lblStatesSummary")))
            statesSummary = label->text();
        window->close();
    });
    run.child<QAction>("mnuProgress")->trigger();
    QTRY_VERIFY(modals.allHandled());
    QVERIFY2(statesSummary.contains(QStringLiteral("Of the 4 cards of this list: 0 new")),
             qPrintable(statesSummary));
}

void tst_learning::nothingDueSaysWhenTheNextWordIs()
{
    const QString list = TestFiles::writeList(*m_dir, QStringLiteral("zwei.lst"),
                                              {{QStringLiteral("der Hund"), QStringLiteral("the dog")}});
    QDateTime now(Day1, QTime(10, 0));
    Run run(&now);
    run.window->setListFileName(list);
    QVERIFY(run.window->doOpen());
    TestState &s = run.window->state();
    s.ModeIsPractice = true;
    s.askEnglish = true;

    // The new word comes in a due-words test and is right: due again only days later.
    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    run.child<QAction>("mnuTestDue")->trigger();
    run.answer(QStringLiteral("der Hund"));
    QTRY_VERIFY(modals.allHandled());
    QTRY_COMPARE(run.window->phase(), frmWortello::Phase::ListOpen);

    run.prompter.reset();
    run.child<QAction>("mnuTestDue")->trigger();
    QCOMPARE(run.window->phase(), frmWortello::Phase::ListOpen);
    QCOMPARE(run.prompter.calls.size(), 1);
    const QDate next = Day1.addDays(Fsrs::review({}, Rating::Good, 0).intervalDays);
    QCOMPARE(run.prompter.calls.first().text,
             QStringLiteral("No word of 'zwei.lst' is due today. The next word is due on %1.")
                 .arg(QLocale().toString(next, QLocale::LongFormat)));
}

void tst_learning::newWordsADayLimitsTheNewCards()
{
    WordList pairs;
    for (int i = 0; i < 5; ++i)
        pairs.append({QStringLiteral("das Wort%1").arg(i), QStringLiteral("word %1").arg(i)});
    const QString list = TestFiles::writeList(*m_dir, QStringLiteral("neu.lst"), pairs);
    QDateTime now(Day1, QTime(10, 0));
    Run run(&now);
    run.window->setListFileName(list);
    QVERIFY(run.window->doOpen());
    run.window->state().ModeIsPractice = true;

    // Set to 2 through the dialog under the Test menu.
    ModalHelper modals;
    modals.expect(QStringLiteral("frmNewWords"), [](QWidget *dialog) {
        auto *box = dialog->findChild<QSpinBox *>(QStringLiteral("spnNewWords"));
        QCOMPARE(box->value(), 20);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    run.child<QAction>("mnuNewWords")->trigger();
    QTRY_VERIFY(modals.allHandled());
    QCOMPARE(modNewCardsPerDay::newCardsPerDay(), 2);

    // Two new words, and only two, the first of the list.
    QStringList asked;
    run.child<QAction>("mnuTestDue")->trigger();
    while (run.window->phase() == frmWortello::Phase::TestRunning && asked.size() < 5) {
        asked << run.prompt();
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        run.answer(run.window->state().ger);
        QTRY_VERIFY(modals.allHandled());
    }
    QCOMPARE(asked, (QStringList{"word 0", "word 1"}));

    // The limit of the day is reached: the next due-words test has nothing to ask.
    run.prompter.reset();
    run.child<QAction>("mnuTestDue")->trigger();
    QCOMPARE(run.window->phase(), frmWortello::Phase::ListOpen);
    QCOMPARE(run.prompter.calls.size(), 1);
    QVERIFY2(run.prompter.calls.first().text.contains(QStringLiteral("today's new words")),
             qPrintable(run.prompter.calls.first().text));

    // The next day brings two more.
    now = now.addDays(1);
    asked.clear();
    run.child<QAction>("mnuTestDue")->trigger();
    while (run.window->phase() == frmWortello::Phase::TestRunning && asked.size() < 5) {
        asked << run.prompt();
        modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
        run.answer(run.window->state().ger);
        QTRY_VERIFY(modals.allHandled());
    }
    QCOMPARE(asked, (QStringList{"word 2", "word 3"}));
}

void tst_learning::aFaultIsSaidWithoutStoppingTheTest()
{
    // The memory's folder cannot be made: a file stands where it should be.
    const QString folder = QFileInfo(MemoryStore::defaultPath()).absolutePath();
    QDir(folder).removeRecursively();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString list = TestFiles::writeList(*m_dir, QStringLiteral("tiere.lst"), fourPairs());
    QDateTime now(Day1, QTime(10, 0));
    EndOfTestWindows endWindows;
    Run run(&now);
    run.window->setListFileName(list);
    QVERIFY(run.window->doOpen());
    run.window->state().ModeIsPractice = false;
    run.window->state().selectedNumWords = 2;
    run.window->mnuStart_Click();
    ModalHelper modals;
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    run.answer(QStringLiteral("der Hund"));
    QTRY_VERIFY(modals.allHandled());

    // Said once, in a box that leaves the answer box the keyboard; the test goes on.
    QTRY_VERIFY(run.window->findChild<QMessageBox *>(QStringLiteral("msgMemoryFault")));
    auto *box = run.window->findChild<QMessageBox *>(QStringLiteral("msgMemoryFault"));
    QVERIFY(!box->isModal());
    QCOMPARE(run.window->phase(), frmWortello::Phase::TestRunning);
    QTRY_COMPARE(QApplication::focusWidget(), run.child<QLineEdit>("guess"));
    QCOMPARE(run.prompt(), QStringLiteral("the cat"));
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    run.answer(QStringLiteral("die Katze"));
    QTRY_VERIFY(modals.allHandled());
    QCOMPARE(run.window->findChildren<QMessageBox *>(QStringLiteral("msgMemoryFault")).size(), 1);
    QFile::remove(folder);
}

WORTELLO_TEST_MAIN(tst_learning)
#include "tst_learning.moc"
