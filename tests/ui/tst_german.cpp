// The program as a German-speaking learner starts it: the main window, its menus, the test
// settings and Qt's own standard buttons speak German, counts take the German singular and
// plural, the access keys leave Alt+A, O, U and S to the boxes that type umlauts with them, and
// the language follows the learner's list of preferred languages.

#include "TestStates.h"
#include "everyWindow.h"

#include "translations/Translations.h"
#include "ui/frmNewWords.h"
#include "ui/frmTestMode.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>

Q_DECLARE_METATYPE(Translations::Language)

namespace {

WordList pairsOf(int count)
{
    WordList pairs;
    for (int i = 0; i < count; ++i)
        pairs.append({QStringLiteral("das Wort %1").arg(i), QStringLiteral("the word %1").arg(i)});
    return pairs;
}

// Whether the box keeps the key for itself while it has the focus, as a box that types ä for
// Alt+A does: the key then never reaches the window's access keys.
bool boxTakes(QWidget *box, const QKeySequence &key)
{
    const QKeyCombination combination = key[0];
    QKeyEvent override(QEvent::ShortcutOverride, combination.key(),
                       combination.keyboardModifiers());
    override.setAccepted(false); // as Qt asks a focused widget before it looks for a shortcut
    QCoreApplication::sendEvent(box, &override);
    return override.isAccepted();
}

// The texts of the window that carry access keys: its menu bar's titles, and the buttons,
// group boxes, labels of a control and tabs it shows.
QStringList keyedTexts(QWidget *window)
{
    QStringList texts;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            if (action->isVisible())
                texts.append(action->text());
        }
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            texts.append(box->title());
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            texts.append(label->text());
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts.append(tabs->tabText(tab));
        }
    }
    return texts;
}

} // namespace

class TestGerman : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    void languageFollowsThePreferences_data();
    void languageFollowsThePreferences();
    void mainWindowAndMenus_data();
    void mainWindowAndMenus();
    void shortcutsStayAndShowTheGermanWay();
    void wordCountOfTheOpenList_data();
    void wordCountOfTheOpenList();
    void configureTest_data();
    void configureTest();
    void standardButtonsAreQtsGerman();
    void answerBoxTakesTheUmlautKeys_data();
    void answerBoxTakesTheUmlautKeys();
    void accessKeysLeaveTheUmlautKeysToTheBoxes_data();
    void accessKeysLeaveTheUmlautKeysToTheBoxes();
};

void TestGerman::languageFollowsThePreferences_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<Translations::Language>("language");

    using L = Translations::Language;
    QTest::newRow("German of Germany") << QStringList{"de-DE"} << L::German;
    QTest::newRow("German of Austria, underscore") << QStringList{"de_AT"} << L::German;
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << L::English;
    QTest::newRow("French passed over for German") << QStringList{"fr-FR", "de-DE"} << L::German;
    QTest::newRow("only a language the program lacks") << QStringList{"fr"} << L::English;
    QTest::newRow("no preference at all") << QStringList{} << L::English;
}

void TestGerman::languageFollowsThePreferences()
{
    QFETCH(QStringList, preferences);
    QFETCH(Translations::Language, language);
    QCOMPARE(Translations::choose(preferences), language);
}

void TestGerman::mainWindowAndMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The menu bar's titles.
    QTest::newRow("File menu") << "mnuFile" << "&Datei";
    QTest::newRow("Test menu") << "mnuTest" << "&Test";
    QTest::newRow("Configure menu") << "mnuMode" << "&Einstellungen";
    QTest::newRow("Display menu") << "mnuDisplay" << "A&nsicht";
    QTest::newRow("Help menu") << "mnuHelp" << "&Hilfe";
    // Their commands.
    QTest::newRow("Open List") << "mnuOpenList" << "&Wortliste öffnen";
    QTest::newRow("Exit") << "Exit" << "&Beenden";
    QTest::newRow("Start Test") << "mnuStart" << "Test &starten";
    QTest::newRow("End Test") << "mnuEnd" << "Test &beenden";
    QTest::newRow("View High Scores") << "mnuHighScores" << "Bestenliste &anzeigen";
    QTest::newRow("Test Due Words") << "mnuTestDue" << "&Fällige Wörter testen";
    QTest::newRow("Configure Options") << "mnuSelectMode" << "&Optionen einstellen…";
    QTest::newRow("Large Size") << "mnuLargeSize" << "&Große Schrift";
    QTest::newRow("About Wortello") << "mnuAbout" << "Ü&ber Wortello";
}

void TestGerman::mainWindowAndMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    MainWindowFixture f;
    frmWortello &w = f.make();
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello"));
    // A menu and the command that opens it share the name; the menu carries the title.
    if (const auto *menu = w.findChild<QMenu *>(name))
        QCOMPARE(menu->title(), text);
    else
        QCOMPARE(f.action(qPrintable(name))->text(), text);
}

void TestGerman::shortcutsStayAndShowTheGermanWay()
{
    MainWindowFixture f;
    f.make();
    const QAction *open = f.action("mnuOpenList");
    // The key bound is the one an English-speaking learner presses; Qt's German names it "Strg".
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(open->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+O"));
}

void TestGerman::wordCountOfTheOpenList_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("count");

    QTest::newRow("one word, singular") << 1 << "1 Wort";
    QTest::newRow("two words, plural") << 2 << "2 Wörter";
    QTest::newRow("24 words") << 24 << "24 Wörter";
}

void TestGerman::wordCountOfTheOpenList()
{
    QFETCH(int, pairs);
    QFETCH(QString, count);

    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList(QStringLiteral("liste.lst"), pairsOf(pairs)));
    QCOMPARE(f.text("numWordsd"), count);
    // The list's name in German quotation marks.
    QCOMPARE(w.windowTitle(), QStringLiteral("Wortello - \u201eliste\u201c"));
    QCOMPARE(f.button("btnStartEnd")->text(), QStringLiteral("Test &starten"));
}

void TestGerman::configureTest_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("count");

    QTest::newRow("one word, singular") << 1 << "1 Wort in der Liste";
    QTest::newRow("24 words, plural") << 24 << "24 Wörter in der Liste";
    // German counts nothing in the plural.
    QTest::newRow("no word, plural") << 0 << "0 Wörter in der Liste";
}

void TestGerman::configureTest()
{
    QFETCH(int, pairs);
    QFETCH(QString, count);

    TestState state = firstStart(pairs);
    frmTestMode dialog(state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Test einstellen"));
    QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("optModePractice"))->text(),
             QStringLiteral("Übungsmodus"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(),
             QStringLiteral("&Abbrechen"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblNumWords"))->text(), count);
    // The first start asks all the words in random order, in practice mode.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblInfo"))->text(),
             QStringLiteral("Fragt alle Wörter in zufälliger Reihenfolge ab, bis Sie alle richtig "
                            "beantwortet haben. Falsch beantwortete Wörter werden wiederholt."));
}

void TestGerman::standardButtonsAreQtsGerman()
{
    // The program's own dialog with Qt's standard buttons: their texts come from Qt's German.
    ScriptedPrompter prompter;
    frmNewWords newWords(prompter);
    QCOMPARE(newWords.windowTitle(), QStringLiteral("Neue Wörter pro Tag"));
    QCOMPARE(newWords.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(),
             QStringLiteral("Abbrechen"));

    // A question as the program asks it: Yes and No with their German access keys.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Nomen?"),
                         QStringLiteral("Ist „Baum“ ein Nomen?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
}

void TestGerman::answerBoxTakesTheUmlautKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("taken");

    QTest::newRow("Alt+A types ä") << QKeySequence(Qt::ALT | Qt::Key_A) << true;
    QTest::newRow("Alt+Shift+U types Ü") << QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_U) << true;
    QTest::newRow("Alt+S types ß") << QKeySequence(Qt::ALT | Qt::Key_S) << true;
    QTest::newRow("Alt+D opens the File menu") << QKeySequence(Qt::ALT | Qt::Key_D) << false;
}

// What the check of the access keys below relies on: it asks each box as Qt does.
void TestGerman::answerBoxTakesTheUmlautKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(bool, taken);

    MainWindowFixture f;
    f.openList(f.writeList(QStringLiteral("liste.lst"), pairsOf(3)));
    f.action("mnuStart")->trigger();
    QVERIFY(f.guess()->isEnabled());
    QCOMPARE(boxTakes(f.guess(), key), taken);
    f.action("mnuEnd")->trigger();
}

void TestGerman::accessKeysLeaveTheUmlautKeysToTheBoxes_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : EveryWindow::names())
        QTest::newRow(qPrintable(name)) << name;
}

// An access key whose Alt key a box of the same window types as an umlaut works only while
// that box does not have the focus: German words offer such letters everywhere ("&Ansicht").
void TestGerman::accessKeysLeaveTheUmlautKeysToTheBoxes()
{
    QFETCH(QString, window);

    QStringList clashes;
    bool opened = false;
    EveryWindow::open(window, [&](QWidget *shown) {
        opened = true;
        QList<QLineEdit *> boxes;
        for (QLineEdit *box : shown->findChildren<QLineEdit *>()) {
            if (box->window() == shown && box->isVisibleTo(shown) && box->isEnabled())
                boxes.append(box);
        }
        for (const QString &text : keyedTexts(shown)) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            for (QLineEdit *box : std::as_const(boxes)) {
                if (boxTakes(box, key))
                    clashes.append(QStringLiteral("'%1': %2 types in %3")
                                       .arg(text, key.toString(), box->objectName()));
            }
        }
    });
    QVERIFY(opened);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

// The learner's language is German: the program's texts and Qt's own, not the English that the
// other window tests install.
int main(int argc, char **argv)
{
    prepareTestEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Translations::install({QStringLiteral("de")});
    TestGerman test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_german.moc"
