// Shows each main window of Wortello on the sample lists and saves a picture of it, for the
// README. Run under a real X display (scripts/screenshots uses xvfb-run).
//   wortello_screenshots <examples folder> <output folder>
#include "settings/modRegistry.h"
#include "ui/AppResources.h"
#include "ui/frmAbout.h"
#include "ui/frmFindArticle.h"
#include "ui/frmListEditor.h"
#include "ui/frmScore.h"
#include "settings/SettingsScoreStore.h"
#include "ui/frmTestMode.h"
#include "ui/frmWordFinder.h"
#include "ui/frmWortello.h"
#include "ui/frmWrong.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Set once in main before the first call of save(), which builds every file name from it.
QString outDir;

// Problems are only reported as warnings, so one picture that fails does not stop the ones after
// it.
void save(QWidget *window, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", qPrintable(name));
    // Being exposed only means that the window has reached the screen. The extra 150 ms keep the
    // event loop running so that pending layout and painting can finish before the grab.
    QTest::qWait(150);
    if (!window->grab().save(outDir + u'/' + name + QStringLiteral(".png")))
        qWarning("could not save %s", qPrintable(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(wortelloIcon());
    // Checked after QApplication is built, because its constructor removes the options Qt itself
    // understands and lowers argc.
    if (argc < 3) {
        qWarning("usage: wortello_screenshots <examples folder> <output folder>");
        return 2;
    }
    const QString examples = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(outDir);
    const QString animals = examples + QStringLiteral("/animals.lst");

    // A table with a few entries, in this run's own settings folder.
    const QString key = QString::fromLatin1(AppKeyPath);
    const QStringList scores = {QStringLiteral("Anna,1130/1300"), QStringLiteral("Ben,980/1300"),
                                QStringLiteral("Clara,720/800"), QStringLiteral("David,450/660")};
    // The names count from 1: i = 0 writes s1 and i = 3 writes s4. This has to happen before the
    // score table at the end is opened.
    for (int i = 0; i < scores.size(); ++i)
        modRegistry::saveSetting(RegistryRoot::LocalMachine, key, QStringLiteral("s%1").arg(i + 1),
                                 scores[i]);

    frmWortelloOptions options;
    options.registerFileType = false;
    frmWortello main(defaultPrompter(), clockSeededUniformSource(), nullptr, options);
    main.show();
    main.setListFileName(animals);
    main.doOpen();
    // Both flags are set between opening the list and starting, so that the test begins with them.
    main.state().ModeIsPractice = true;
    main.state().doRandom = false;
    main.mnuStart_Click();
    main.findChild<QLineEdit *>(QStringLiteral("guess"))->setText(QStringLiteral("der Hu"));
    save(&main, QStringLiteral("main-window"));

    {
        // Each dialog lives in a block of its own and is destroyed before the next one opens, so
        // that no two of them overlap.
        frmWrong wrong(main.state(), QStringLiteral("der hund"), false, defaultPrompter(), &main);
        save(&wrong, QStringLiteral("wrong-answer"));
    }
    // The line under the guess for other kinds of mistake.
    const struct
    {
        const char *ger;
        const char *eng;
        const char *typed;
        const char *name;
    } mistakes[] = {{"die Katze", "the cat", "der Katze", "wrong-article"},
                    {"der Bär", "the bear", "der Bar", "wrong-umlaut"}};
    for (const auto &mistake : mistakes) {
        // A copy, so the words put in for the picture leave the state of the main window as it
        // was.
        TestState state = main.state();
        // The literals contain umlauts and are decoded as UTF-8; the picture names are plain
        // ASCII, for which Latin-1 is enough.
        state.ger = QString::fromUtf8(mistake.ger);
        state.eng = QString::fromUtf8(mistake.eng);
        frmWrong wrong(state, QString::fromUtf8(mistake.typed), false, defaultPrompter(), &main);
        save(&wrong, QString::fromLatin1(mistake.name));
    }

    QString fallback;
    {
        frmListEditor editor(animals, fallback, defaultPrompter(), &main);
        save(&editor, QStringLiteral("list-editor"));
    }
    {
        frmWordFinder finder(animals, defaultPrompter(), &main);
        // Shown before the search, so the results arrive in a visible window. The second show()
        // inside save() then changes nothing.
        finder.show();
        finder.findChild<QLineEdit *>(QStringLiteral("txtGermanIn"))->setText(QStringLiteral("ch"));
        finder.findFromGerman();
        save(&finder, QStringLiteral("word-finder"));
    }
    {
        frmFindArticle finder(animals, defaultPrompter(), &main);
        finder.show();
        finder.findChild<QLineEdit *>(QStringLiteral("txtNounIn"))->setText(QStringLiteral("eichhörnchen"));
        finder.findChild<QPushButton *>(QStringLiteral("btnFind"))->click();
        save(&finder, QStringLiteral("article-finder"));
    }
    {
        frmTestMode config(main.state(), &main);
        save(&config, QStringLiteral("configure-test"));
    }
    {
        // Declared before the table that uses it, so it is destroyed after the table.
        SettingsScoreStore store;
        frmScore table(main.state(), true, store, defaultPrompter(), &main);
        save(&table, QStringLiteral("high-scores"));
    }
    // Also reached when a picture could not be saved; only the warnings tell of that.
    return 0;
}
