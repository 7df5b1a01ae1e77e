/*
 * Drives the list editor's import and export through its real menu actions and dialogs, and checks
 * the list, labels and messages that result. A test writes its input into a temporary folder,
 * opens the editor on it, queues one scripted answer per expected dialog, then triggers the
 * action; the answers run while the action is under way, so they have to be queued before it. The
 * answers also record what a dialog showed, in locals of the test that are compared afterwards.
 * Error messages go another way: the editor hands them to a scripted prompter, whose recorded
 * calls are read back. The order of the dialogs that came up is checked too, so a question too
 * many or too few fails the test.
 */
#include "TestFiles.h"
#include "FaultyTargets.h"
#include "ModalHelper.h"
#include "../settings/FifoRescue.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "core/WordImport.h"
#include "core/modFileFunctions.h"
#include "ui/frmListEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include "ListViews.h"

#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace {

using ListViews::rowsOf;

// Takes German and English texts in turn: {"gehen", "to go", "sehen", "to see"} becomes two pairs.
// Stopping at i + 1 < size keeps both at() calls in range; an empty list gives no pairs, and a
// last text without a partner is dropped.
WordList pairsOf(const QStringList &flat)
{
    WordList pairs;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        pairs.append({flat.at(i), flat.at(i + 1)});
    return pairs;
}

// Bytes of a word list file: the German and the English text stand on lines of their own, ended by
// CR LF, so n pairs give 2n lines. The number in the text makes the pairs distinct.
QByteArray generatedList(int pairs)
{
    QByteArray bytes;
    for (int i = 0; i < pairs; ++i)
        bytes += "Wort" + QByteArray::number(i) + "\r\nword" + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Unlike generatedList(), a pair here is one comma-separated line. The texts begin with "neu" and
// "new" rather than "Wort" and "word", so an imported pair can be told from one that was already
// in the list.
QByteArray generatedCsv(int pairs)
{
    QByteArray bytes;
    for (int i = 0; i < pairs; ++i)
        bytes += "neu" + QByteArray::number(i) + ",new" + QByteArray::number(i) + "\n";
    return bytes;
}

// A KVTML 2 document; each entry gives one text per identifier, in the identifiers' order.
QByteArray kvtml(const QList<WordImport::KvtmlIdentifier> &identifiers,
                 const QList<QStringList> &entries)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<kvtml version=\"2.0\">\n <identifiers>\n");
    for (const WordImport::KvtmlIdentifier &identifier : identifiers) {
        // The three values go into one arg() call, which fills the places in a single pass; with
        // chained calls, a "%2" inside an id or name would itself be replaced. Ids, names and
        // locales are not escaped, so they must hold no XML special characters.
        xml += QStringLiteral("  <identifier id=\"%1\"><name>%2</name><locale>%3</locale>"
                              "</identifier>\n")
                   .arg(identifier.id, identifier.name, identifier.locale);
    }
    xml += QStringLiteral(" </identifiers>\n <entries>\n");
    for (qsizetype e = 0; e < entries.size(); ++e) {
        xml += QStringLiteral("  <entry id=\"%1\">").arg(e);
        for (qsizetype t = 0; t < identifiers.size(); ++t) {
            // Looks up a text by the identifier's position, so an entry needs at least as many
            // texts as there are identifiers. The texts are escaped and may hold characters such
            // as "&".
            xml += QStringLiteral("<translation id=\"%1\"><text>%2</text></translation>")
                       .arg(identifiers.at(t).id, entries.at(e).at(t).toHtmlEscaped());
        }
        xml += QStringLiteral("</entry>\n");
    }
    xml += QStringLiteral(" </entries>\n</kvtml>\n");
    return xml.toUtf8();
}

// What the learner does in the file dialogs: picks (or types) a name and presses Open/Save.
ModalHelper::Action pickFile(const QString &path, QStringList *filters = nullptr,
                             QString *suffix = nullptr, QString *prefilled = nullptr)
{
    // Captures the pointers by value, but what they point to belongs to the caller and has to live
    // until the dialog has been answered.
    return [=](QWidget *window) {
        // A window of another kind is rejected rather than left open, so the action that waits for
        // it can go on and the test fails at its own checks.
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (!dialog) {
            rejectModal(window);
            return;
        }
        if (filters)
            *filters = dialog->nameFilters();
        if (suffix)
            *suffix = dialog->defaultSuffix();
        // Read before the name is typed, so this is the name the editor proposed; value(0) gives
        // an empty string when nothing is preselected.
        if (prefilled)
            *prefilled = dialog->selectedFiles().value(0);
        // Typed into the name box: selectFile() leaves a box that has the focus alone.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            rejectModal(window);
            return;
        }
        // QFileDialog declares accept() protected, so the call below goes through the QDialog
        // base. As accept() is virtual, the file dialog's own version still runs, and that one
        // completes a name with the default suffix: "out" becomes "out.txt".
        name->setText(path);
        // The dialog's own checks run, as for the Open or Save button.
        static_cast<QDialog *>(dialog)->accept();
    };
}

// The texts of the message box that ends an import. They stay empty when no box came up.
struct Summary
{
    QString title;
    QString text;
    QString details;
};

// Passing null for `seen` still closes the box, for tests that need the summary out of the way but
// do not look at its text.
ModalHelper::Action readSummary(Summary *seen)
{
    return [seen](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (box && seen)
            *seen = {box->windowTitle(), box->text(), box->detailedText()};
        acceptModal(window);
    };
}

// Two pairs in the word list format, the usual starting list: tests expect a count of 2 or "2
// words" as long as nothing was imported.
const QByteArray VerbsBytes = "gehen\r\nto go\r\nsehen\r\nto see\r\n";

// What the text dialog showed when it came up.
struct TextDialogSeen
{
    QString firstLines;
    bool header = false;
    QStringList separators; // empty: the separator was not asked
    QStringList columns;
    QString english;
};

// Answers the text dialog: the separator by its name (empty: as offered), the header box and
// the German column (-1: as offered).
ModalHelper::Action answerText(TextDialogSeen *seen, std::optional<bool> header = std::nullopt,
                               int germanColumn = -1, const QString &separator = QString())
{
    // Records the offer, answers, then records the result. The separator is set first because the
    // column list depends on it: "Hund, der;dog, the" has two columns by semicolon and three by
    // comma, so a German column chosen earlier could refer to other columns.
    return [=](QWidget *window) {
        auto *lines = window->findChild<QPlainTextEdit *>(QStringLiteral("txtFirstLines"));
        auto *box = window->findChild<QCheckBox *>(QStringLiteral("chkHeader"));
        auto *separators = window->findChild<QComboBox *>(QStringLiteral("cboSeparator"));
        auto *german = window->findChild<QComboBox *>(QStringLiteral("cboGerman"));
        auto *english = window->findChild<QLabel *>(QStringLiteral("lblEnglishColumn"));
        // All five widgets are needed; if one is missing under its object name, the dialog is
        // cancelled and nothing is imported.
        if (!lines || !box || !separators || !german || !english) {
            rejectModal(window);
            return;
        }
        if (seen) {
            seen->firstLines = lines->toPlainText();
            seen->header = box->isChecked();
            // isHidden() asks whether the box itself was hidden, whatever the state of its
            // parents. A hidden box means the separator was settled without the learner, and the
            // recorded list stays empty.
            if (!separators->isHidden()) {
                for (int i = 0; i < separators->count(); ++i)
                    seen->separators.append(separators->itemText(i));
            }
        }
        // Matches the whole caption, such as "Comma (,)". A caption that is not on offer gives
        // index -1 and leaves the box without a selection.
        if (!separator.isEmpty())
            separators->setCurrentIndex(separators->findText(separator));
        if (header)
            box->setChecked(*header);
        // The index counts from 0 while the captions count from 1, so germanColumn 1 picks "Column
        // 2: der Hund".
        if (germanColumn >= 0)
            german->setCurrentIndex(germanColumn);
        // Only now do the columns reflect the chosen separator and header, and the label names the
        // English column that goes with the chosen German one.
        if (seen) {
            for (int i = 0; i < german->count(); ++i)
                seen->columns.append(german->itemText(i));
            seen->english = english->text();
        }
        acceptModal(window);
    };
}

} // namespace

// QtTest runs the private slots as tests, with init() before and cleanup() after each data row. A
// slot ending in _data supplies the rows for the slot of the same name without the ending, so the
// two have to be renamed together.
class TestImportExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyMenuItemHasItsOwnAccessKey();
    void importedTextIsMergedAndSummarised_data();
    void importedTextIsMergedAndSummarised();
    void kvtmlWithoutGermanAsksForIt_data();
    void kvtmlWithoutGermanAsksForIt();
    void importPastTheLimitIsRefusedWhole_data();
    void importPastTheLimitIsRefusedWhole();
    void fifoIsRefusedUnopened();
    void malformedFileLeavesTheListAsItWas_data();
    void malformedFileLeavesTheListAsItWas();
    void exportThenImportGivesTheSamePairs();
    void textDialogChoosesHowTheFileIsRead_data();
    void textDialogChoosesHowTheFileIsRead();
    void htmlFieldsArriveAsPlainText();
    void importStartsBesideTheListThenWhereTheLastOneWas();
    void fileLargerThanAnyListIsRefusedUnread();
    void failedExportShowsTheSystemsReason_data();
    void failedExportShowsTheSystemsReason();

private:
    frmListEditor *openEditor(const QString &mainList = QString());
    QString write(const QString &name, const QByteArray &bytes);
    // Runs "Import Words…" on the file; the summary, when one comes, is stored in `summary`.
    void importFile(const QString &path, ModalHelper &modal, Summary *summary = nullptr);
    QStringList errorsShown() const;

    // Finds an action by its object name, as list() does for the two views; a name changed in the
    // editor has to be changed in the tests as well.
    QAction *action(const char *name) const
    {
        return m_editor->findChild<QAction *>(QString::fromLatin1(name));
    }
    QListView *list(const char *name) const
    {
        return m_editor->findChild<QListView *>(QString::fromLatin1(name));
    }
    QString countLabel() const
    {
        return m_editor->findChild<QLabel *>(QStringLiteral("lblNumWords"))->text();
    }

    // The members are destroyed in reverse order, so the editor goes first, before the prompter,
    // the fallback name and the folder it was given to work with.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedPrompter m_prompter;
    QString m_fallback;
    std::unique_ptr<frmListEditor> m_editor;
};

// Gives each run a new folder, an empty record of prompts and cleared settings, so that nothing
// remembered by one test, such as the last import folder, reaches the next.
void TestImportExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompter.reset();
    m_fallback.clear();
    clearSettings();
}

void TestImportExport::cleanup()
{
    // The editor goes before the folder that holds its files.
    m_editor.reset();
    m_dir.reset();
}

// Replaces the current editor, if there is one. The new editor is constructed before the
// assignment destroys the old one, so pointers to the old editor's widgets are dangling after this
// call. The returned pointer remains owned by m_editor.
frmListEditor *TestImportExport::openEditor(const QString &mainList)
{
    m_editor = std::make_unique<frmListEditor>(mainList, m_fallback, m_prompter);
    m_editor->show();
    return m_editor.get();
}

QString TestImportExport::write(const QString &name, const QByteArray &bytes)
{
    return TestFiles::writeList(*m_dir, name, bytes);
}

// Queues the dialogs of a whole import and then triggers it. Pass `summary` only when the import
// should succeed: without it no summary box is expected, as for a file that is refused after the
// text dialog.
void TestImportExport::importFile(const QString &path, ModalHelper &modal, Summary *summary)
{
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    // A KVTML file names its languages itself and brings up no text dialog. The ending is compared
    // case-sensitively.
    if (!path.endsWith(QLatin1String(".kvtml")))
        modal.expect(QStringLiteral("dlgImportText"), answerText(nullptr));
    if (summary)
        modal.expect(QStringLiteral("msgImportSummary"), readSummary(summary));
    action("mnuImport")->trigger();
}

// Gives each error as "title|text". Questions and messages with another icon are left out, so a
// test that wants no prompts whatever has to look at m_prompter.calls as well.
QStringList TestImportExport::errorsShown() const
{
    QStringList errors;
    for (const ScriptedPrompter::Call &call : m_prompter.calls) {
        if (call.kind == QLatin1String("message") && call.icon == Prompter::Icon::Error)
            errors.append(call.title + u'|' + call.text);
    }
    return errors;
}

// Takes the letter after the first "&" of each entry in the File menu. Letters are compared in
// lower case, since "&Save" and "&send" would answer to the same key.
void TestImportExport::everyMenuItemHasItsOwnAccessKey()
{
    openEditor();
    auto *file = m_editor->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QSet<QChar> keys;
    for (QAction *item : file->actions()) {
        if (item->isSeparator())
            continue;
        const QString text = item->text();
        const qsizetype amp = text.indexOf(u'&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        const QChar key = text.at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(text));
        keys.insert(key);
    }
    // The set holds one key per entry that is not a separator, so this also fixes the number of
    // entries. Without it an empty menu would pass; a new entry means raising the number.
    QCOMPARE(keys.size(), 9);
}

void TestImportExport::importedTextIsMergedAndSummarised_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("details");

    const QString skipped = QStringLiteral("Line 3: the English side is missing\n"
                                           "Line 4: the German side is empty");
    QTest::newRow("header skipped")
        << true
        << QStringList{"der Hund", "dog", "sch\u00f6n", "beautiful"}
        << QStringLiteral("2 word pairs were imported from 'tiere.csv'.\n"
                          "2 lines were left out; the details say why.")
        << skipped;
    // With the header box cleared, the first line is read like any other, so the count goes from 2
    // pairs to 3 and "Deutsch" / "Englisch" becomes the first imported pair.
    QTest::newRow("header kept as a pair")
        << false
        << QStringList{"Deutsch", "Englisch", "der Hund", "dog", "sch\u00f6n", "beautiful"}
        << QStringLiteral("3 word pairs were imported from 'tiere.csv'.\n"
                          "2 lines were left out; the details say why.")
        << skipped;
}

// Imports a CSV file with two defective lines into a list that already has two pairs. Good lines
// are appended, defective ones are reported, and the editor goes on treating verbs.lst as its
// file.
void TestImportExport::importedTextIsMergedAndSummarised()
{
    QFETCH(bool, header);
    QFETCH(QStringList, imported);
    QFETCH(QString, summary);
    QFETCH(QString, details);

    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    const QString csv = write(QStringLiteral("tiere.csv"), "Deutsch,Englisch\r\n"
                                                           "der Hund,dog\r\n"
                                                           "Haus\r\n"
                                                           ",cat\r\n"
                                                           "sch\xc3\xb6n,beautiful\r\n");
    openEditor(verbs);
    // Selects the second row rather than the first, so that the later check can tell a kept
    // selection from one reset to the top.
    ListViews::setCurrentRow(list("lstGerman"), 1);

    ModalHelper modal;
    Summary seen;
    TextDialogSeen shown;
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(csv));
    modal.expect(QStringLiteral("dlgImportText"), answerText(&shown, header));
    modal.expect(QStringLiteral("msgImportSummary"), readSummary(&seen));
    action("mnuImport")->trigger();
    QCOMPARE(modal.handled(), (QStringList{"dlgImportWords", "dlgImportText", "msgImportSummary"}));

    // The learner sees the lines the question is about; a header of language names is offered
    // as one, and the comma was certain.
    QCOMPARE(shown.firstLines, QStringLiteral("Deutsch,Englisch\nder Hund,dog\nHaus\n,cat\n"
                                              "sch\u00f6n,beautiful"));
    QVERIFY(shown.header);
    QVERIFY(shown.separators.isEmpty());
    QVERIFY(m_prompter.calls.isEmpty());

    // Imported pairs come after the existing ones, in the order of the file. The model and both
    // views are compared separately, since a view that missed the change would show the old rows.
    const QStringList all = QStringList{"gehen", "to go", "sehen", "to see"} + imported;
    QCOMPARE(m_editor->model().pairs(), pairsOf(all));
    QStringList german, english;
    for (const WordPair &pair : pairsOf(all)) {
        german.append(pair.german);
        english.append(pair.english);
    }
    QCOMPARE(rowsOf(list("lstGerman")), german);
    QCOMPARE(rowsOf(list("lstEnglish")), english);
    QCOMPARE(ListViews::currentRowOf(list("lstGerman")), 1);
    QCOMPARE(countLabel(), QStringLiteral("%1 words").arg(german.size()));
    // The import counts as an unsaved change: Save becomes available and the model reports the
    // list as changed.
    QVERIFY(action("mnuSave")->isEnabled());
    QVERIFY(m_editor->model().listChanged());
    // The list keeps its own file: Save writes verbs.lst, never the imported file.
    QCOMPARE(m_editor->currentFileName(), verbs);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("ListEditor - 'verbs'"));
    QCOMPARE(m_editor->handBackFileName(), verbs);

    QCOMPARE(seen.title, QStringLiteral("Import Words"));
    QCOMPARE(seen.text, summary);
    QCOMPARE(seen.details, details);
}

// The cases turn on how much the file says about its languages. A German locale settles the matter
// without a question; a language merely named "Deutsch" is still asked about, but offered first.
// An offered language reads "name (locale)", or the name alone when the locale is empty.
void TestImportExport::kvtmlWithoutGermanAsksForIt_data()
{
    using Id = WordImport::KvtmlIdentifier;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("offered"); // empty: no question
    QTest::addColumn<QString>("offeredFirst");
    QTest::addColumn<QString>("choice");      // empty: the question is cancelled
    QTest::addColumn<QStringList>("imported");

    const QList<Id> noGerman{{"a", "English", "en"}, {"b", "Deutsch", ""}};
    const QList<QStringList> entries{{"the dog", "der Hund"}, {"to go", "gehen"}};
    QTest::newRow("German chosen by the learner")
        << kvtml(noGerman, entries) << QStringList{"English (en)", "Deutsch"}
        << QStringLiteral("Deutsch") << QStringLiteral("Deutsch")
        << QStringList{"der Hund", "the dog", "gehen", "to go"};
    // The choice decides which text becomes the German side, whatever the language is called, so
    // the same entries come out with their sides exchanged.
    QTest::newRow("the other language chosen")
        << kvtml(noGerman, entries) << QStringList{"English (en)", "Deutsch"}
        << QStringLiteral("Deutsch") << QStringLiteral("English (en)")
        << QStringList{"the dog", "der Hund", "to go", "gehen"};
    QTest::newRow("question cancelled")
        << kvtml(noGerman, entries) << QStringList{"English (en)", "Deutsch"}
        << QStringLiteral("Deutsch") << QString() << QStringList{};
    // Neither language suggests German, so the first in the file is preselected. Choosing the
    // second puts "der Hund" on the German side, because it is the second text of its entry.
    QTest::newRow("nothing looks German: the first offered")
        << kvtml({{"a", "English", "en"}, {"b", "Nederlands", "nl"}}, entries)
        << QStringList{"English (en)", "Nederlands (nl)"} << QStringLiteral("English (en)")
        << QStringLiteral("Nederlands (nl)") << QStringList{"der Hund", "the dog", "gehen", "to go"};
    QTest::newRow("German found by its locale")
        << kvtml({{"0", "English", "en"}, {"1", "German", "de_DE"}}, entries) << QStringList{}
        << QString() << QString() << QStringList{"der Hund", "the dog", "gehen", "to go"};
}

// The expected dialogs follow from the row: the language question only if languages are offered,
// the summary only if pairs are imported.
void TestImportExport::kvtmlWithoutGermanAsksForIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, offered);
    QFETCH(QString, offeredFirst);
    QFETCH(QString, choice);
    QFETCH(QStringList, imported);

    const QString path = write(QStringLiteral("tiere.kvtml"), bytes);
    openEditor();
    ModalHelper modal;
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    QStringList items;
    QString label;
    QString first;
    if (!offered.isEmpty()) {
        // Captures by reference, which holds because the lambda runs inside trigger(), while the
        // locals of this test still exist.
        modal.expect(QStringLiteral("dlgGermanLanguage"), [&](QWidget *window) {
            auto *dialog = qobject_cast<QInputDialog *>(window);
            if (!dialog) {
                rejectModal(window);
                return;
            }
            items = dialog->comboBoxItems();
            label = dialog->labelText();
            // Read before a choice is made, so this is the preselected language.
            first = dialog->findChild<QComboBox *>()->currentText();
            if (choice.isEmpty()) {
                dialog->reject();
                return;
            }
            auto *combo = dialog->findChild<QComboBox *>();
            combo->setCurrentIndex(combo->findText(choice));
            dialog->accept();
        });
    }
    Summary seen;
    if (!imported.isEmpty())
        modal.expect(QStringLiteral("msgImportSummary"), readSummary(&seen));
    action("mnuImport")->trigger();
    QStringList expectedDialogs{"dlgImportWords"};
    if (!offered.isEmpty())
        expectedDialogs.append("dlgGermanLanguage");
    if (!imported.isEmpty())
        expectedDialogs.append("msgImportSummary");
    QCOMPARE(modal.handled(), expectedDialogs);

    // When no question came up the lambda did not run, and both values are still empty, as the row
    // "German found by its locale" expects.
    QCOMPARE(items, offered);
    QCOMPARE(first, offeredFirst);
    if (!offered.isEmpty())
        QCOMPARE(label, QStringLiteral("Which language of 'tiere.kvtml' is German?"));
    QCOMPARE(m_editor->model().pairs(), pairsOf(imported));
    // A cancelled question leaves the list empty and also unchanged, so there is nothing to save.
    QCOMPARE(m_editor->model().listChanged(), !imported.isEmpty());
    QVERIFY(m_prompter.calls.isEmpty());
    if (!imported.isEmpty())
        QCOMPARE(seen.text, QStringLiteral("2 word pairs were imported from 'tiere.kvtml'."));
}

void TestImportExport::importPastTheLimitIsRefusedWhole_data()
{
    QTest::addColumn<int>("importedPairs");
    QTest::addColumn<bool>("taken");
    // The existing list leaves room for 7 pairs. Seven fill it exactly and are taken; with eight,
    // none is taken, not even the seven that would fit.
    QTest::newRow("fills the list to the last pair") << 7 << true;
    QTest::newRow("one pair too many") << 8 << false;
}

void TestImportExport::importPastTheLimitIsRefusedWhole()
{
    QFETCH(int, importedPairs);
    QFETCH(bool, taken);

    // With the limit of 32767 that the error text names, the list starts at 32760 pairs: 32760 + 7
    // reaches the limit and 32760 + 8 passes it by one.
    const int existing = MaxWordPairs - 7;
    const QString big = write(QStringLiteral("big.lst"), generatedList(existing));
    const QString csv = write(QStringLiteral("more.csv"), generatedCsv(importedPairs));
    openEditor(big);

    ModalHelper modal;
    Summary seen;
    // The refusal comes after the text dialog, as the pairs are counted only once it is known how
    // to read the file; the summary is expected only when the import is taken.
    importFile(csv, modal, taken ? &seen : nullptr);
    QCOMPARE(modal.handled(),
             (taken ? QStringList{"dlgImportWords", "dlgImportText", "msgImportSummary"}
                    : QStringList{"dlgImportWords", "dlgImportText"}));

    // A refused import leaves the count at `existing`, and Save stays disabled because nothing
    // changed.
    const int expected = taken ? MaxWordPairs : existing;
    QCOMPARE(m_editor->model().count(), expected);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), expected);
    QCOMPARE(countLabel(), QStringLiteral("%1 words").arg(expected));
    QCOMPARE(action("mnuSave")->isEnabled(), taken);
    if (taken) {
        QVERIFY(errorsShown().isEmpty());
        // generatedCsv() numbers from 0, so the last of 7 pairs is "neu6" / "new6".
        QCOMPARE(m_editor->model().pairs().constLast(), (WordPair{"neu6", "new6"}));
    } else {
        // The reading stopped at the first pair past the room, so how many more there were is
        // not known.
        QCOMPARE(errorsShown(),
                 QStringList{QStringLiteral("Error|Could not import 'more.csv': The list would "
                                            "hold more than 32767 word pairs, but a word list "
                                            "holds at most 32767.")});
    }
}

// The column `error` holds the beginning of the message, so a row may leave the end open. A
// relative name is written into the test folder with `bytes`; an absolute one is used where it is,
// and its `bytes` are ignored.
void TestImportExport::malformedFileLeavesTheListAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QTest::newRow("bad XML") << QStringLiteral("broken.kvtml")
                             << QByteArray("<?xml version=\"1.0\"?><kvtml version=\"2.0\">"
                                           "<identifiers><identifier id=\"0\"></kvtml>")
                             << QStringLiteral("Could not import 'broken.kvtml': The file is not "
                                               "valid XML (line 1: ");
    // The content decides, not the ending: XML in a .txt file is judged as KVTML and refused
    // without the text dialog.
    QTest::newRow("XML under a text name")
        << QStringLiteral("list.txt") << QByteArray("<?xml version=\"1.0\"?><html></html>")
        << QStringLiteral("Could not import 'list.txt': The file is not a KVTML vocabulary file.");
    // The length 16 is given because the data contains NUL bytes; without it the array would end
    // at the first one and the case would lose what it tests.
    QTest::newRow("binary data") << QStringLiteral("photo.csv")
                                 << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << QStringLiteral("Could not import 'photo.csv': The file holds "
                                                   "binary data (NUL bytes), not a word list.");
    QTest::newRow("empty file") << QStringLiteral("empty.tsv") << QByteArray()
                                << QStringLiteral("Could not import 'empty.tsv': The file is "
                                                  "empty.");
    // The message names the file without its folder, hence 'mem'.
    QTest::newRow("unreadable") << QStringLiteral("/proc/self/mem") << QByteArray()
                                << QStringLiteral("Could not read 'mem': Input/output error");
}

// Opening a FIFO for reading blocks until some process opens it for writing, so the import has to
// recognise the file type beforehand. A blocked import would hang the whole test run, which is why
// the watch is set up before the action is triggered.
void TestImportExport::fifoIsRefusedUnopened()
{
    const QString fifo = m_dir->filePath(QStringLiteral("queue.csv"));
    QVERIFY(FifoRescue::make(fifo));
    // Should the import open it after all, a writer lets it go and the test fails, not hangs.
    FifoRescue::Watch watch({fifo});
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    const WordList before = m_editor->model().pairs();

    ModalHelper modal;
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(fifo));
    action("mnuImport")->trigger();
    QCOMPARE(modal.handled(), QStringList{"dlgImportWords"});
    QCOMPARE(errorsShown(), QStringList{QStringLiteral(
                                "Error|Could not import 'queue.csv': It is not a regular file, so "
                                "it holds no word list.")});
    // The error text alone would not show whether the FIFO had been opened first; this does.
    QVERIFY(!watch.rescued());
    QCOMPARE(m_editor->model().pairs(), before);
}

void TestImportExport::malformedFileLeavesTheListAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QString path = name;
    if (QFileInfo(name).isRelative()) {
        path = write(name, bytes);
    } else {
        // Opens, but every read fails: the start of the address space is never mapped.
        QFile mem(name);
        // The operators fix the order: error() is asked only after the file was opened and
        // readAll() has run, so it tells how the read went. Where the file is absent or can be
        // read, the row is skipped instead of failing.
        if (!mem.open(QIODevice::ReadOnly) || (mem.readAll(), mem.error() == QFile::NoError))
            QSKIP("no file here that opens but cannot be read");
    }
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);
    openEditor(verbs);
    const WordList before = m_editor->model().pairs();

    ModalHelper modal;
    // No text dialog is queued, since these files are refused before there is anything to ask
    // about.
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    action("mnuImport")->trigger();
    QCOMPARE(modal.handled(), QStringList{"dlgImportWords"});

    const QStringList errors = errorsShown();
    QCOMPARE(errors.size(), 1);
    // Compared by its beginning, because a row may give only part of the message; the whole text
    // is printed on failure.
    QVERIFY2(errors.first().startsWith(QStringLiteral("Error|") + error), qPrintable(errors.first()));
    // Nothing asked about a header of something that is no list.
    QCOMPARE(m_prompter.calls.size(), 1);
    QCOMPARE(m_editor->model().pairs(), before);
    QCOMPARE(ListViews::rowCount(list("lstGerman")), before.size());
    QCOMPARE(countLabel(), QStringLiteral("2 words"));
    QVERIFY(!action("mnuSave")->isEnabled());
}

// Exports a list, empties the editor and imports the result, which must give the same pairs. The
// literal is split after \xdf because the "e" that follows is a hex digit and would be taken into
// the escape.
void TestImportExport::exportThenImportGivesTheSamePairs()
{
    // Entries a spreadsheet would mangle without quoting, and letters outside ASCII.
    const QByteArray listBytes = "der Hund\r\ndog\r\nsch\xf6n\r\nbeautiful\r\n"
                                 "sagen\r\nto say \"hi\"\r\nder Stra\xdf" "enbahn\r\ntram\r\n";
    const QString verbs = write(QStringLiteral("verbs.lst"), listBytes);
    openEditor(verbs);
    const WordList pairs = m_editor->model().pairs();
    QCOMPARE(pairs.size(), 4);

    // One helper serves both halves, so handled() still lists the export dialog when the import is
    // checked.
    ModalHelper modal;
    QStringList filters;
    QString suffix;
    QString prefilled;
    // Typed without its extension: the dialog adds ".txt".
    modal.expect(QStringLiteral("dlgExportWords"),
                 pickFile(m_dir->filePath(QStringLiteral("out")), &filters, &suffix, &prefilled));
    action("mnuExport")->trigger();
    QCOMPARE(modal.handled(), QStringList{"dlgExportWords"});
    QCOMPARE(filters, QStringList{QStringLiteral("Tab-separated text (*.txt *.tsv)")});
    QCOMPARE(suffix, QStringLiteral("txt"));
    // The proposed name is that of the open list with its ending changed, in the same folder:
    // verbs.lst gives verbs.txt.
    QCOMPARE(prefilled, m_dir->filePath(QStringLiteral("verbs.txt")));
    QVERIFY(m_prompter.calls.isEmpty());

    const QString exported = m_dir->filePath(QStringLiteral("out.txt"));
    QCOMPARE(TestFiles::read(exported), WordImport::exportTabSeparated(pairs));
    // Exporting is no save: the list is as unsaved as it was, and keeps its file.
    QVERIFY(!action("mnuSave")->isEnabled());
    QCOMPARE(m_editor->currentFileName(), verbs);

    // Import appends to what is there. Without an empty list first, the check would find 8 pairs
    // instead of 4.
    action("mnuNew")->trigger();
    Summary seen;
    importFile(exported, modal, &seen);
    QCOMPARE(modal.handled(), (QStringList{"dlgExportWords", "dlgImportWords", "dlgImportText",
                                           "msgImportSummary"}));
    QCOMPARE(m_editor->model().pairs(), pairs);
    // Four pairs out of four also shows that the header box was offered cleared: importFile()
    // leaves it as it is, and a header would have cost the first pair.
    QCOMPARE(seen.text, QStringLiteral("4 word pairs were imported from 'out.txt'."));
    QVERIFY(seen.details.isEmpty());
}

// A germanColumn of -1 and an empty separator mean that the offer is accepted. An empty
// `separatorsOffered` means that the separator must not be asked.
void TestImportExport::textDialogChoosesHowTheFileIsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("germanColumn");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("separatorsOffered");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("imported");

    // The header box is left as offered, and the first line is not among the imported pairs. The
    // captions take their sample from the line after it, "the dog", and the quoted comma in
    // "expensive, dear" does not split the field.
    QTest::newRow("English first: German is the second column")
        << QByteArray("English,German\r\nthe dog,der Hund\r\n\"expensive, dear\",teuer\r\n") << 1
        << QString() << QStringList{}
        << QStringList{"Column 1: the dog", "Column 2: der Hund"}
        << QStringLiteral("Column 1: the dog")
        << QStringList{"der Hund", "the dog", "teuer", "expensive, dear"};
    // By comma, "Hund, der;dog, the" falls into "Hund", "der;dog" and "the", without the spaces
    // after the commas. The first two columns become the pair and the third is passed over.
    QTest::newRow("separator left open: the learner takes the comma")
        << QByteArray("Hund, der;dog, the\r\nKatze, die;cat, the\r\n") << -1
        << QStringLiteral("Comma (,)") << QStringList{"Semicolon (;)", "Comma (,)"}
        << QStringList{"Column 1: Hund", "Column 2: der;dog", "Column 3: the"}
        << QStringLiteral("Column 2: der;dog")
        << QStringList{"Hund", "der;dog", "Katze", "die;cat"};
    // The same bytes as in the row above, now with the preselected semicolon: two columns, and the
    // commas remain part of the texts.
    QTest::newRow("separator left open: as offered")
        << QByteArray("Hund, der;dog, the\r\nKatze, die;cat, the\r\n") << -1 << QString()
        << QStringList{"Semicolon (;)", "Comma (,)"}
        << QStringList{"Column 1: Hund, der", "Column 2: dog, the"}
        << QStringLiteral("Column 2: dog, the")
        << QStringList{"Hund, der", "dog, the", "Katze, die", "cat, the"};
}

void TestImportExport::textDialogChoosesHowTheFileIsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, germanColumn);
    QFETCH(QString, separator);
    QFETCH(QStringList, separatorsOffered);
    QFETCH(QStringList, columns);
    QFETCH(QString, english);
    QFETCH(QStringList, imported);

    const QString path = write(QStringLiteral("deck.csv"), bytes);
    openEditor();
    ModalHelper modal;
    TextDialogSeen shown;
    Summary summary;
    // The three dialogs are queued by hand rather than through importFile(), which would not
    // record what the text dialog showed.
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    modal.expect(QStringLiteral("dlgImportText"),
                 answerText(&shown, std::nullopt, germanColumn, separator));
    modal.expect(QStringLiteral("msgImportSummary"), readSummary(&summary));
    action("mnuImport")->trigger();
    QCOMPARE(modal.handled(), (QStringList{"dlgImportWords", "dlgImportText", "msgImportSummary"}));

    QCOMPARE(shown.separators, separatorsOffered);
    QCOMPARE(shown.columns, columns);
    QCOMPARE(shown.english, english);
    QCOMPARE(m_editor->model().pairs(), pairsOf(imported));
}

// Imports flashcards whose fields contain HTML. The copy in the test folder keeps the fixture
// itself out of the editor's reach and gives the file a name of the test's own.
void TestImportExport::htmlFieldsArriveAsPlainText()
{
    QFile fixture(QFINDTESTDATA("../core/data/flashcards.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QString path = write(QStringLiteral("deck.txt"), fixture.readAll());
    openEditor();
    ModalHelper modal;
    TextDialogSeen shown;
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    modal.expect(QStringLiteral("dlgImportText"), answerText(&shown));
    modal.expect(QStringLiteral("msgImportSummary"), readSummary(nullptr));
    action("mnuImport")->trigger();
    QCOMPARE(modal.handled(), (QStringList{"dlgImportWords", "dlgImportText", "msgImportSummary"}));

    // The directives are no pairs, the separator they name is not asked, and the columns of
    // the note's id, type and deck are passed over.
    QVERIFY(shown.separators.isEmpty());
    QVERIFY(shown.firstLines.startsWith(QLatin1String("e!Xk3\tBasic")));
    // Index 3 is the fourth column. Its caption still shows the markup of the file, whereas the
    // imported pair below has plain text; value() gives an empty string instead of failing hard
    // when there are fewer columns.
    QCOMPARE(shown.columns.value(3), QStringLiteral("Column 4: die <b>Stra\u00DFe</b>"));
    QCOMPARE(shown.english, QStringLiteral("Column 5: the street"));
    QCOMPARE(m_editor->model().pairs(),
             (WordList{{QStringLiteral("die Stra\u00DFe"), "the street"},
                       {"der Hund (Tier)", "the dog"},
                       {"Forschung & Entwicklung", "R&D"},
                       {"a < b", "less"}}));
}

// Opens the import dialog three times and notes the folder each time: beside the list at first,
// then in Downloads, where the last import came from, and there again in a new editor.
void TestImportExport::importStartsBesideTheListThenWhereTheLastOneWas()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Downloads")));
    const QString downloads = m_dir->filePath(QStringLiteral("Downloads"));
    const QString csv = TestFiles::writeList(*m_dir, QStringLiteral("Downloads/tiere.csv"),
                                             "Hund,dog\n");
    const QString verbs = write(QStringLiteral("verbs.lst"), VerbsBytes);

    QStringList folders;
    // Wraps an answer so that the folder is read before the answer closes the dialog. The wrapped
    // answer is copied, while `folders` is shared by reference and collects all three visits in
    // order.
    const auto noteFolder = [&folders](ModalHelper::Action then) {
        return [&folders, then](QWidget *window) {
            if (auto *dialog = qobject_cast<QFileDialog *>(window))
                folders.append(dialog->directory().absolutePath());
            then(window);
        };
    };
    openEditor(verbs);
    ModalHelper modal;
    modal.expect(QStringLiteral("dlgImportWords"), noteFolder(pickFile(csv)));
    modal.expect(QStringLiteral("dlgImportText"), answerText(nullptr));
    modal.expect(QStringLiteral("msgImportSummary"), readSummary(nullptr));
    action("mnuImport")->trigger();
    // Cancelling is enough here, as only the starting folder matters, and no further dialogs
    // follow.
    modal.expect(QStringLiteral("dlgImportWords"), noteFolder(rejectModal));
    action("mnuImport")->trigger();
    // A later opening of the editor still knows it.
    openEditor(verbs);
    modal.expect(QStringLiteral("dlgImportWords"), noteFolder(rejectModal));
    action("mnuImport")->trigger();
    // Three dialogs from the completed import and one from each of the two cancelled ones.
    QCOMPARE(modal.handled().size(), 5);

    QCOMPARE(folders, (QStringList{QDir(m_dir->path()).absolutePath(), downloads, downloads}));
}

void TestImportExport::fileLargerThanAnyListIsRefusedUnread()
{
    // Sparse: the size is there, the bytes never are.
    const QString path = write(QStringLiteral("huge.csv"), "Hund,dog\n");
    QFile file(path);
    // One byte over the limit is the smallest size to be refused. The message rounds up, so it
    // speaks of 257 MB against the 256 MB allowed.
    QVERIFY(file.resize(WordImport::MaxImportBytes + 1));
    file.close();
    openEditor(write(QStringLiteral("verbs.lst"), VerbsBytes));

    ModalHelper modal;
    modal.expect(QStringLiteral("dlgImportWords"), pickFile(path));
    action("mnuImport")->trigger();
    // No question about its lines: nothing of it was read.
    QCOMPARE(modal.handled(), QStringList{"dlgImportWords"});
    QCOMPARE(errorsShown(),
             QStringList{QStringLiteral("Error|Could not import 'huge.csv': The file is larger "
                                        "than any word list (257 MB; a word list file holds no "
                                        "more than 256 MB).")});
    QCOMPARE(m_editor->model().count(), 2);
    QVERIFY(!action("mnuSave")->isEnabled());
}

// The reasons are the operating system's own error texts, expected in English.
void TestImportExport::failedExportShowsTheSystemsReason_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing" << "No such file or directory";
    QTest::newRow("full disk") << "full" << "No space left on device";
}

// Exports into a folder that cannot take the file. The message has to carry the system's reason,
// and neither a file nor a change to the list may remain.
void TestImportExport::failedExportShowsTheSystemsReason()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);

    FaultyTargets targets("old");
    QString target = where == QLatin1String("missing") ? targets.missingFolderFile()
                                                       : targets.fullDiskFile();
    // An empty path means that the fault could not be set up here. It has to be checked before the
    // next step, which would otherwise derive a folder from an empty name.
    if (target.isEmpty())
        QSKIP("this fault needs root");
    // A new file beside the target: an existing one would first ask to be replaced.
    target = QFileInfo(target).dir().filePath(QStringLiteral("words.txt"));

    openEditor(write(QStringLiteral("verbs.lst"), VerbsBytes));
    ModalHelper modal;
    modal.expect(QStringLiteral("dlgExportWords"), pickFile(target));
    action("mnuExport")->trigger();
    QCOMPARE(modal.handled(), QStringList{"dlgExportWords"});

    QCOMPARE(errorsShown(), QStringList{QStringLiteral("Cannot export|Could not export to "
                                                       "'words.txt': %1").arg(reason)});
    // A write that fails on a full disk could leave a partial file behind; the target must not
    // exist in either case.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(m_editor->model().count(), 2);
}

// The class with Q_OBJECT is defined in this .cpp, so its meta-object code has to be included
// here, below the class; the name of the .moc file follows that of the source.
WORTELLO_TEST_MAIN(TestImportExport)
#include "tst_importExport.moc"
