/*
 * Runs the modal dialogs for importing and exporting words, each built on the stack and finished
 * when its function returns. The choosing functions return an empty string when the learner
 * cancels, so callers have to test for that before going on. Every dialog gets its object name
 * before exec(), since it can only be found by that name while exec() is blocking.
 */
#include "ui/ImportDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Texts shown to the learner, in the translation context of this module.
struct Texts
{
    // Provides a static tr() in the context "ImportDialogs", as free functions have no QObject
    // class to take it from.
    Q_DECLARE_TR_FUNCTIONS(ImportDialogs)
};
} // namespace

namespace ImportDialogs {

QString importFileName(QWidget *parent)
{
    QFileDialog dialog(parent, Texts::tr(ImportTitle));
    dialog.setObjectName(QStringLiteral("dlgImportWords"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({Texts::tr("Text files (*.txt *.csv *.tsv)"),
                           Texts::tr("KVTML files (*.kvtml)"), Texts::tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString exportFileName(QWidget *parent, const QString &prefill)
{
    QFileDialog dialog(parent, Texts::tr(ExportTitle));
    dialog.setObjectName(QStringLiteral("dlgExportWords"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Texts::tr("Tab-separated text (*.txt *.tsv)"));
    // Added when the typed name has no suffix: "animals" becomes "animals.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!prefill.isEmpty())
        dialog.selectFile(prefill);
    // QFileDialog asks before replacing an existing file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askGermanLanguage(QWidget *parent, const QString &fileName,
                          const QList<WordImport::KvtmlIdentifier> &identifiers)
{
    // "English (en)"; a file that names its languages poorly still shows something to pick.
    QStringList items;
    // Each identifier adds exactly one item, so both lists share their indexes, which the lookup
    // at the end depends on. Two entries named "English" with locale "en" and ids 0 and 1 become
    // "English (en)" and "English (en) [1]"; without the id, indexOf would find the first for
    // either choice.
    for (const WordImport::KvtmlIdentifier &identifier : identifiers) {
        QString item = identifier.name.isEmpty() ? identifier.id : identifier.name;
        if (!identifier.locale.isEmpty())
            item += QStringLiteral(" (%1)").arg(identifier.locale);
        if (items.contains(item))
            item += QStringLiteral(" [%1]").arg(identifier.id);
        items.append(item);
    }

    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgGermanLanguage"));
    dialog.setWindowTitle(Texts::tr(ImportTitle));
    dialog.setLabelText(Texts::tr("Which language of '%1' is German?").arg(fileName));
    dialog.setComboBoxItems(items);
    // Without free typing, the returned text is one of the items.
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const qsizetype chosen = items.indexOf(dialog.textValue());
    return chosen < 0 ? QString() : identifiers.at(chosen).id;
}

void showSummary(QWidget *parent, const QString &text, const QStringList &skipped)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("msgImportSummary"));
    box.setWindowTitle(Texts::tr(ImportTitle));
    // Lines left out turn the summary into a warning, even when other pairs came in.
    box.setIcon(skipped.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The details are a scrolling text area, readable however many lines were left out.
    if (!skipped.isEmpty())
        box.setDetailedText(skipped.join(u'\n'));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace ImportDialogs
