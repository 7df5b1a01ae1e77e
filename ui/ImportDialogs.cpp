/*
 * Builds modal dialogs on the stack and runs them with exec(), so a call returns only once the
 * learner has answered and nothing is kept between calls. Cancelling comes back as an empty string
 * or an empty optional, which callers must test before using the answer. The layout dialog is the
 * one with moving parts: a chosen separator splits the given bytes again, the split fills the
 * German column box, and the German choice decides the English column. The code here opens no list
 * file; it hands back names, choices and text.
 */
#include "ui/ImportDialogs.h"

#include "ui/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
// Texts shown to the learner, in the translation context of this module.
struct Texts
{
    // Gives the struct a static tr() whose context matches the one in which the header marks
    // ImportTitle and ExportTitle. Those two are plain strings, translated only when passed
    // through this tr(), so the two context names must stay the same.
    Q_DECLARE_TR_FUNCTIONS(ImportDialogs)
};
} // namespace

namespace ImportDialogs {

QString importFileName(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, Texts::tr(ImportTitle), folder);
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
    // Added to a typed name that has no suffix: "animals" is returned as "animals.txt", while
    // "animals.tsv" stays as it is.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!prefill.isEmpty())
        dialog.selectFile(prefill);
    // QFileDialog asks before replacing an existing file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askGermanLanguage(QWidget *parent, const QString &fileName,
                          const QList<WordImport::KvtmlIdentifier> &identifiers,
                          const QString &likely)
{
    // "English (en)"; a file that names its languages poorly still shows something to pick.
    QStringList items;
    // The items stay in the order of the identifiers, because the position of the chosen text is
    // used further down to find the id.
    for (const WordImport::KvtmlIdentifier &identifier : identifiers) {
        QString item = identifier.name.isEmpty() ? identifier.id : identifier.name;
        if (!identifier.locale.isEmpty())
            item += QStringLiteral(" (%1)").arg(identifier.locale);
        // Two languages of the same name and locale would be one text, and the lookup by text
        // would always find the first. With ids 0 and 1, both named "English" and without a
        // locale, the items are "English" and "English [1]".
        if (items.contains(item))
            item += QStringLiteral(" [%1]").arg(identifier.id);
        items.append(item);
    }

    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgGermanLanguage"));
    dialog.setWindowTitle(Texts::tr(ImportTitle));
    dialog.setLabelText(Texts::tr("Which language of '%1' is German?").arg(fileName));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    for (qsizetype i = 0; i < identifiers.size(); ++i) {
        // An empty guess selects nothing, even if an identifier has an empty id.
        if (!likely.isEmpty() && identifiers.at(i).id == likely)
            dialog.setTextValue(items.at(i));
    }
    TextFit::watch(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The dialog returns the text, not its position. With no identifiers there is nothing to find,
    // and the result is empty as after cancelling.
    const qsizetype chosen = items.indexOf(dialog.textValue());
    return chosen < 0 ? QString() : identifiers.at(chosen).id;
}

namespace {

// "Column 2: the dog", from the first data line, or the name "#columns:" gave the column.
QString columnItem(int column, const QList<QStringList> &rows, const QStringList &names,
                   bool skipHeader)
{
    QString sample = column < names.size() ? names.at(column).trimmed() : QString();
    // Steps past the header only when a second line exists, so a file of one line still shows its
    // entry with the box ticked.
    const qsizetype row = skipHeader && rows.size() > 1 ? 1 : 0;
    if (sample.isEmpty() && row < rows.size() && column < rows.at(row).size())
        sample = rows.at(row).at(column).trimmed();
    // Columns count from 0 in the code and from 1 for the learner. The number is filled in before
    // the sample, so a "%1" inside the file's own text is left alone.
    return sample.isEmpty() ? Texts::tr("Column %1").arg(column + 1)
                            : Texts::tr("Column %1: %2").arg(column + 1).arg(sample);
}

} // namespace

// The handlers below capture local variables by reference; that holds because exec() runs inside
// this function while they are alive.
std::optional<TextChoice> askTextLayout(QWidget *parent, const QString &fileName,
                                        const QByteArray &bytes,
                                        const WordImport::TextLayout &layout)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgImportText"));
    dialog.setWindowTitle(Texts::tr(ImportTitle));

    auto *linesLabel = new QLabel(Texts::tr("The first &lines of '%1':").arg(fileName), &dialog);
    auto *lines = new QPlainTextEdit(layout.firstLines.join(u'\n'), &dialog);
    lines->setObjectName(QStringLiteral("txtFirstLines"));
    lines->setReadOnly(true);
    lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines->setTabChangesFocus(true);
    lines->viewport()->setAccessibleName(Texts::tr("The first lines of '%1'").arg(fileName));
    linesLabel->setBuddy(lines);

    auto *header = new QCheckBox(Texts::tr("The &first line is a header, not a word pair"),
                                 &dialog);
    header->setObjectName(QStringLiteral("chkHeader"));
    header->setChecked(layout.firstLineLooksLikeHeader);

    auto *separator = new QComboBox(&dialog);
    separator->setObjectName(QStringLiteral("cboSeparator"));
    const QList<QChar> separators =
        layout.separatorCertain ? QList<QChar>{layout.separator} : layout.candidates;
    // A separator that is certain still goes into the box, as its only entry, though the box is
    // hidden: the split and the returned choice both read it from there.
    for (const QChar c : separators)
        separator->addItem(WordImport::separatorName(c), QVariant::fromValue(c));

    auto *german = new QComboBox(&dialog);
    german->setObjectName(QStringLiteral("cboGerman"));
    auto *english = new QLabel(&dialog);
    english->setObjectName(QStringLiteral("lblEnglishColumn"));

    auto *form = new QFormLayout;
    if (!layout.separatorCertain)
        form->addRow(Texts::tr("&Separator:"), separator);
    else
        separator->hide();
    form->addRow(Texts::tr("&German column:"), german);
    form->addRow(Texts::tr("English column:"), english);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setAccessibleName(Texts::tr("Buttons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *box = new QVBoxLayout(&dialog);
    box->addWidget(linesLabel);
    box->addWidget(lines);
    box->addWidget(header);
    box->addLayout(form);
    box->addWidget(buttons);

    // The columns as the chosen separator splits the first lines; the German choice is kept
    // where the new split still has that column.
    QList<QStringList> rows;
    const auto showEnglish = [&] {
        // The box has index -1 while it is empty, which counts as the first column here.
        const int column = WordImport::englishColumnFor(layout, std::max(0, german->currentIndex()));
        english->setText(columnItem(column, rows, layout.columnNames, header->isChecked()));
        // Read apart from its caption, and heard while the German column is being chosen.
        const QString spoken = Texts::tr("English column: %1").arg(english->text());
        english->setAccessibleName(spoken);
        german->setAccessibleDescription(spoken);
    };
    const auto fillColumns = [&] {
        const QChar chosen = separator->currentData().value<QChar>();
        rows = WordImport::previewRecords(bytes, layout, chosen);
        qsizetype columns = 2;
        for (const QStringList &row : rows)
            columns = std::max(columns, row.size());
        // The box is empty only on the first fill, which therefore takes the default column; later
        // fills keep the learner's choice.
        const int keep = german->currentIndex() >= 0
            ? german->currentIndex()
            : WordImport::defaultOptions(layout).germanColumn;
        // Clearing and refilling would report index changes from a half-filled box. With its
        // signals blocked, the English column is worked out once, by hand, at the end.
        const QSignalBlocker blocker(german);
        german->clear();
        // Lists at least two columns, and enough for the kept index to exist. If index 3 was
        // chosen and the new split has two columns, four entries are listed.
        for (int column = 0; column < std::max<qsizetype>(columns, keep + 1); ++column)
            german->addItem(columnItem(column, rows, layout.columnNames, header->isChecked()));
        german->setCurrentIndex(keep);
        showEnglish();
    };
    QObject::connect(separator, &QComboBox::currentIndexChanged, &dialog, fillColumns);
    QObject::connect(german, &QComboBox::currentIndexChanged, &dialog, showEnglish);
    // The tick changes which line the samples come from, not the split, so the entries are renamed
    // in place and the rows stay.
    QObject::connect(header, &QCheckBox::toggled, &dialog, [&] {
        const int keep = german->currentIndex();
        for (int column = 0; column < german->count(); ++column)
            german->setItemText(column,
                                columnItem(column, rows, layout.columnNames, header->isChecked()));
        german->setCurrentIndex(keep);
        showEnglish();
    });
    // The separators were added before the signal was connected, so the first fill has to be
    // called here.
    fillColumns();
    header->setFocus();
    TextFit::watch(&dialog);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TextChoice{separator->currentData().value<QChar>(), header->isChecked(),
                      std::max(0, german->currentIndex())};
}

QString htmlToText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

void showSummary(QWidget *parent, const QString &text, const QStringList &skipped)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("msgImportSummary"));
    box.setWindowTitle(Texts::tr(ImportTitle));
    box.setIcon(skipped.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
    // Left to itself, the box would guess the format and could show text that looks like HTML as
    // formatted text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The details are a scrolling text area, readable however many lines were left out.
    if (!skipped.isEmpty())
        box.setDetailedText(skipped.join(u'\n'));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace ImportDialogs
