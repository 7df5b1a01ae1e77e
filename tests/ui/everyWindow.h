/*
 * Turns a row tag into a live window and runs the caller's check on it. names() lists the tags and
 * open() takes them apart: those that begin with "main window" or "import" go to helpers with a
 * set-up of their own, the others choose a constructor and end in showAndCheck(). The windows are
 * fed fixed input, such as three word pairs, a full score table and invented learning figures. The
 * check runs before open() returns, and the window pointer is good only inside it. A window that
 * cannot be built or opened gives just a warning, so a caller has to note for itself that its
 * check ran.
 */
#pragma once

// Every window of the program, built the way its own tests build it, shown, and handed to a
// check while it is open: the main window in its states, each dialog, the import dialogs, in
// normal and in large size where the window has it. The row tags name the window and its state.

#include "mainWindowFixture.h"

#include "core/HighScoreTable.h"
#include "core/LearningMemory.h"
#include "core/TestState.h"
#include "core/WordImport.h"
#include "translations/Translations.h"
#include "ui/ImportDialogs.h"
#include "ui/frmAbout.h"
#include "ui/frmArticle.h"
#include "ui/frmBigWord.h"
#include "ui/frmCorrect.h"
#include "ui/frmExtract.h"
#include "ui/frmExtractHelp.h"
#include "ui/frmFindArticle.h"
#include "ui/frmListEditor.h"
#include "ui/frmNewWords.h"
#include "ui/frmProgress.h"
#include "ui/frmScore.h"
#include "ui/frmScoreName.h"
#include "ui/frmSplash.h"
#include "ui/frmTestMode.h"
#include "ui/frmUmlautHelp.h"
#include "ui/frmUpdates.h"
#include "ui/frmWordFinder.h"
#include "ui/frmWrong.h"
#include "ui/frmWrongWords.h"

#include <QMap>
#include <QTranslator>
#include <QTest>

#include <functional>
#include <memory>

namespace EveryWindow {

using Check = std::function<void(QWidget *window)>;

// The program's German texts for as long as it lives, then the English ones again, as the other
// tests of the program read them.
class GermanTexts
{
public:
    // Needs the application object. Build it before the window under check, so the window's texts
    // are looked up in German from the start.
    GermanTexts() { Translations::install({QStringLiteral("de")}); }
    // Finds the translators by their parent: each one below the application object is removed and
    // deleted, whoever installed it, and one with another parent stays. findChildren() returns a
    // list of its own, so deleting inside the loop does not disturb it. English goes in last, or
    // the loop would take it away too.
    ~GermanTexts()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        installEnglishTexts();
    }
    // A copy would end the German texts when the first of the two is destroyed, while the other
    // still stands for them.
    GermanTexts(const GermanTexts &) = delete;
    GermanTexts &operator=(const GermanTexts &) = delete;
};

// A table of scores all better than the one the results window shows, so no name is asked.
class FullScoreStore : public ScoreStore
{
public:
    // The name is one character followed by the rank. Rank 1 reads "Learner 1,1290/1300" and rank
    // 8 "Learner 8,1220/1300". A rest that is no number becomes 0 and, like a rank above 8, gives
    // a null string.
    QString readValue(const QString &name) override
    {
        const int rank = name.mid(1).toInt();
        return rank >= 1 && rank <= 8
            ? QStringLiteral("Learner %1,%2/1300").arg(rank).arg(1300 - 10 * rank)
            : QString();
    }
    // Drops what it is given, so readValue() answers the same before and after a write.
    QString writeValues(const QList<QPair<QString, QString>> &) override { return {}; }
};

// The figures of a list answered for a while: every chart and the table have something.
class FiguresSource : public LearningMemory::CardSource
{
public:
    QList<LearningMemory::CardRecord> cards(const QList<LearningMemory::CardKey> &) override
    {
        return {};
    }
    int dueCount(const QList<LearningMemory::CardKey> &, const QDate &) override { return 0; }
    int newCardsStartedOn(const QDate &) override { return 0; }
    // Builds its figures from the arguments and `answered` alone, without the clock: the same date
    // gives the same charts.
    LearningMemory::Progress progress(const QString &listFile,
                                      const QList<LearningMemory::CardKey> &,
                                      const QDate &today) override
    {
        using namespace LearningMemory;
        Progress figures;
        // The default figures stand for a list nobody has worked on yet.
        if (!answered)
            return figures;
        figures.newCards = 5;
        figures.learningCards = 3;
        figures.knownCards = 2;
        // Round brackets matter here: they make DuePerDayCount entries of 1 each, where braces
        // would make a list of two numbers.
        figures.duePerDay = QList<int>(DuePerDayCount, 1);
        TestRecord test;
        test.listFile = listFile;
        // For the 3rd of January 2027, the date open() passes, the test runs on the 1st from 18:00
        // to 18:10.
        test.start = QDateTime(today.addDays(-2), QTime(18, 0));
        test.end = test.start.addSecs(600);
        test.right = 8;
        test.wrong = 2;
        test.score = 80;
        test.maximum = 100;
        // One record entered twice, so the window has more than one test to draw.
        figures.tests = {test, test};
        // The second kind of mistake has no name, so that case is on show beside a named one.
        figures.mistakes = {{QStringLiteral("noun capital"), 3}, {QString(), 1}};
        figures.hardest = {{QStringLiteral("der Hund"), QStringLiteral("the dog"), 3, 5,
                            QStringLiteral("noun capital")}};
        return figures;
    }
    // Set it before the source is handed to the window; open() clears it for the "nothing
    // answered" tag.
    bool answered = true;
};

// The two texts change places with the direction: with askEnglish false, `ger` holds "the dog" and
// `eng` "der Hund". So `ger` is not the German word in both directions.
inline TestState wrongAnswer(bool askEnglish = true)
{
    TestState state;
    state.askEnglish = askEnglish;
    state.ger = askEnglish ? QStringLiteral("der Hund") : QStringLiteral("the dog");
    state.eng = askEnglish ? QStringLiteral("the dog") : QStringLiteral("der Hund");
    return state;
}

// The numbers fit together: 3 questions, 1 right and 2 in the wrong lists. Those lists are
// parallel, the same index giving the two halves of one pair, so add to both or to neither.
inline TestState endedTest()
{
    TestState state;
    state.askEnglish = true;
    state.totNum = 3;
    state.TestLimit = 3;
    state.total = 3;
    state.score = 1;
    state.scoFinalScore = 100;
    state.wrongGer = {QStringLiteral("der Hund"), QStringLiteral("die T\u00fcr")};
    state.wrongEng = {QStringLiteral("the dog"), QStringLiteral("the door")};
    return state;
}

// The row tags, one per window and state.
inline QStringList names()
{
    // The wording is read by code: open() and its helpers look for beginnings, for parts such as
    // "no list", "test running" and "without", and for the ending ", large". A changed tag needs
    // the matching test changed, and a new one needs a branch in open().
    return {QStringLiteral("main window, no list"),
            QStringLiteral("main window, list open"),
            QStringLiteral("main window, test running"),
            QStringLiteral("main window, no list, large"),
            QStringLiteral("main window, list open, large"),
            QStringLiteral("main window, test running, large"),
            QStringLiteral("configure, practice mode"),
            QStringLiteral("configure, test mode"),
            QStringLiteral("correct"),
            QStringLiteral("wrong, with mistake line"),
            QStringLiteral("wrong, without mistake line"),
            QStringLiteral("wrong, with mistake line, large"),
            QStringLiteral("wrong, without mistake line, large"),
            QStringLiteral("results"),
            QStringLiteral("high scores"),
            QStringLiteral("score name"),
            QStringLiteral("wrong words review"),
            QStringLiteral("list editor"),
            QStringLiteral("extract"),
            QStringLiteral("extract help"),
            QStringLiteral("word finder"),
            QStringLiteral("article finder"),
            QStringLiteral("choose article"),
            QStringLiteral("big word"),
            QStringLiteral("big word, large"),
            QStringLiteral("about"),
            QStringLiteral("special characters"),
            QStringLiteral("program updates"),
            QStringLiteral("splash"),
            QStringLiteral("new words a day"),
            QStringLiteral("progress"),
            QStringLiteral("progress, nothing answered"),
            QStringLiteral("import text file"),
            QStringLiteral("import, choose German")};
}

// For windows that can be shown without exec(). A window that is not exposed in time is still
// checked, after a warning. The caller keeps ownership; the window is only hidden here.
inline void showAndCheck(QWidget *window, const Check &check)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s not exposed", qPrintable(window->objectName()));
    // Posted layout and fit requests are done before the check looks.
    QCoreApplication::processEvents();
    check(window);
    window->hide();
}

// The main window in a state, in normal or large size.
inline void mainWindow(const QString &name, const Check &check)
{
    // make() already shows the window and waits for it, so showAndCheck() is not used. The fixture
    // also brings the timer that answers the windows at the end of a test.
    MainWindowFixture f;
    f.make();
    const bool large = name.endsWith(QLatin1String(", large"));
    if (large)
        f.action("mnuLargeSize")->trigger();
    // Holds for "list open" and "test running" alike: a test needs its list opened first.
    if (!name.contains(QLatin1String("no list")))
        f.openList(f.writeList(QStringLiteral("tiere.lst"), threePairs()));
    if (name.contains(QLatin1String("test running")))
        f.action("mnuStart")->trigger();
    QCoreApplication::processEvents();
    check(f.window.get());
    // Ends the test only after the check has seen it running. Result windows that come up now are
    // answered by the fixture's timer.
    if (name.contains(QLatin1String("test running")))
        f.action("mnuEnd")->trigger();
    // Pairs with the trigger before the check, so a large row uses the action once on the way in
    // and once on the way out.
    if (large)
        f.action("mnuLargeSize")->trigger();
}

// One of the import dialogs, which open and close inside one call: checked while it is open.
inline void importDialog(const QString &name, const Check &check)
{
    QTemporaryDir dir;
    ModalHelper helper;
    // Any tag but "import text file" that reaches this function means the language dialog.
    const QString objectName = name == QLatin1String("import text file")
        ? QStringLiteral("dlgImportText")
        : QStringLiteral("dlgGermanLanguage");
    // Has to be queued before the dialog is asked for, because that call returns only once the
    // dialog is closed. The action runs inside it, and rejecting the dialog at the end lets it
    // return.
    helper.expect(objectName, [&](QWidget *dialog) {
        QCoreApplication::processEvents();
        check(dialog);
        rejectModal(dialog);
    });
    if (objectName == QLatin1String("dlgImportText")) {
        const QByteArray bytes = "German;English\nder Hund;the dog\ndie Katze;the cat\n";
        WordImport::TextLayout layout = WordImport::inspectDelimitedText(bytes);
        layout.separatorCertain = false; // the separator row shows too
        // Without candidates the separator row would have nothing to offer, so semicolon and comma
        // stand in.
        if (layout.candidates.isEmpty())
            layout.candidates = {u';', u','};
        ImportDialogs::askTextLayout(nullptr, QStringLiteral("tiere.csv"), bytes, layout);
    } else {
        // The last argument is the id of the German entry in the list before it.
        ImportDialogs::askGermanLanguage(
            nullptr, QStringLiteral("tiere.kvtml"),
            {{QStringLiteral("1"), QStringLiteral("English"), QStringLiteral("en")},
             {QStringLiteral("2"), QStringLiteral("German"), QStringLiteral("de")}},
            QStringLiteral("2"));
    }
    // Here the check has not run at all; the warning names the dialog that was missing.
    if (!helper.wasHandled(objectName))
        qWarning("%s did not open", qPrintable(objectName));
}

// Builds the window the tag names, shows it and runs `check` on it.
inline void open(const QString &name, const Check &check)
{
    // Both prefixes leave early, as these windows bring their own files and prompter or have to be
    // caught while modal.
    if (name.startsWith(QLatin1String("main window"))) {
        mainWindow(name, check);
        return;
    }
    if (name.startsWith(QLatin1String("import"))) {
        importDialog(name, check);
        return;
    }
    QTemporaryDir dir;
    // A real file, since several of the windows below take a path and not the pairs themselves.
    const QString list = TestFiles::writeList(dir, QStringLiteral("tiere.lst"), threePairs());
    ScriptedPrompter prompter;
    const bool large = name.endsWith(QLatin1String(", large"));
    // Stays null until a branch matches, which is how an unknown tag is noticed further down.
    std::unique_ptr<QWidget> window;
    TestState state = endedTest();
    FullScoreStore scores;
    FiguresSource figures;
    QString fallback;

    if (name.startsWith(QLatin1String("configure"))) {
        state.ModeIsPractice = name.contains(QLatin1String("practice"));
        window = std::make_unique<frmTestMode>(state);
    } else if (name == QLatin1String("correct")) {
        window = std::make_unique<frmCorrect>();
    } else if (name.startsWith(QLatin1String("wrong,"))) {
        // A noun typed without its capital has a line naming the mistake; a word of another
        // pair has none.
        const bool mistake = !name.contains(QLatin1String("without"));
        // Compared with "der Hund" from wrongAnswer(), "der hund" differs in the capital alone.
        // The comma in the "wrong," prefix keeps "wrong words review" out of this branch.
        window = std::make_unique<frmWrong>(wrongAnswer(), mistake ? QStringLiteral("der hund")
                                                                   : QStringLiteral("die Katze"),
                                            large, prompter);
    } else if (name == QLatin1String("results") || name == QLatin1String("high scores")) {
        // Both tags build the same window from the same ended test; only the flag differs.
        window = std::make_unique<frmScore>(state, name == QLatin1String("high scores"), scores,
                                            prompter);
    } else if (name == QLatin1String("score name")) {
        window = std::make_unique<frmScoreName>(prompter);
    } else if (name == QLatin1String("wrong words review")) {
        window = std::make_unique<frmWrongWords>(state, prompter);
    } else if (name == QLatin1String("list editor")) {
        window = std::make_unique<frmListEditor>(list, fallback, prompter);
    } else if (name == QLatin1String("extract")) {
        window = std::make_unique<frmExtract>(threePairs(), prompter);
    } else if (name == QLatin1String("extract help")) {
        window = std::make_unique<frmExtractHelp>();
    } else if (name == QLatin1String("word finder")) {
        window = std::make_unique<frmWordFinder>(list, prompter);
    } else if (name == QLatin1String("article finder")) {
        window = std::make_unique<frmFindArticle>(list, prompter);
    } else if (name == QLatin1String("choose article")) {
        window = std::make_unique<frmArticle>();
    } else if (name.startsWith(QLatin1String("big word"))) {
        window = std::make_unique<frmBigWord>(QStringLiteral("the dog"), nullptr, large);
    } else if (name == QLatin1String("about")) {
        // Fixed figures in place of those of the machine. The LL suffix is needed: 2048 * 1024 *
        // 1024 is 2147483648, one more than a 32-bit int holds.
        window = std::make_unique<frmAbout>(nullptr, [] {
            return std::pair<qint64, qint64>(2048LL * 1024 * 1024, 1024LL * 1024 * 1024);
        });
    } else if (name == QLatin1String("special characters")) {
        window = std::make_unique<frmUmlautHelp>();
    } else if (name == QLatin1String("program updates")) {
        window = std::make_unique<frmUpdates>();
    } else if (name == QLatin1String("splash")) {
        window = std::make_unique<frmSplash>();
    } else if (name == QLatin1String("new words a day")) {
        window = std::make_unique<frmNewWords>(prompter);
    } else if (name.startsWith(QLatin1String("progress"))) {
        // Comes before the window is built, so the window cannot read the figures with the wrong
        // setting.
        figures.answered = !name.contains(QLatin1String("nothing"));
        window = std::make_unique<frmProgress>(
            figures, list,
            QList<LearningMemory::CardKey>{{QStringLiteral("der Hund"), QStringLiteral("the dog"),
                                            LearningMemory::Direction::EnglishToGerman}},
            QDate(2027, 1, 3));
    }
    // Reached by a tag that no branch knows, for example one added to names() alone. The check is
    // then not called.
    if (!window) {
        qWarning("no window named %s", qPrintable(name));
        return;
    }
    // Lends the window for the check; it is destroyed when this function returns.
    showAndCheck(window.get(), check);
}

} // namespace EveryWindow
