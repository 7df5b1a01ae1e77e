/*
 * Shows the program's message boxes and word-list file dialogs through Qt and turns their outcome
 * into plain values: an Answer, a bool or a path. The shorthands of the base class end in the
 * virtual message(), so another Prompter has to supply only that and the two file-name methods.
 * Both file dialogs run through one helper, which remembers for the rest of the run whether a file
 * has been chosen.
 */
#include "ui/Prompter.h"

#include "ui/AppResources.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QUrl>
#include <QMessageBox>

namespace {
// Texts shown to the learner, in the translation context of this module.
struct Texts
{
    // Gives tr() the context "Prompter", the one under which the header marks WordListFilter;
    // under another context its translation would not be found.
    Q_DECLARE_TR_FUNCTIONS(Prompter)
};
} // namespace

void Prompter::information(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, text, title, Icon::Information, Buttons::Ok);
}

void Prompter::warning(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, text, title, Icon::Warning, Buttons::Ok);
}

void Prompter::error(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, text, title, Icon::Error, Buttons::Ok);
}

bool Prompter::askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    // Any answer but Yes comes out as false, so a caller that must tell No from Cancel has to use
    // message().
    return message(parent, text, title, icon, Buttons::YesNo) == Answer::Yes;
}

Prompter::Answer QtPrompter::message(QWidget *parent, const QString &text, const QString &title,
                                     Icon icon, Buttons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // Left to itself, Qt guesses the format, and a text that looks like HTML would not be shown as
    // written.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Ok has no case of its own and arrives here: a box with only Ok reports Ok, while an
    // unexpected result from a box with a choice counts as Cancel.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

namespace {
QString runFileDialog(QWidget *parent, const QString &title, const QString &prefill, bool save)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Texts::tr(WordListFilter));
    // A name typed without an ending gets this one: "animals" comes back as "animals.lst".
    dialog.setDefaultSuffix(QStringLiteral("lst"));
    // The sample lists that come with the program sit in the side bar; until a file has been
    // chosen in this run, and with no list to start from, an Open dialog starts among them.
    static bool fileChosen = false;
    const QString examples = examplesFolder();
    if (!examples.isEmpty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        places.append(QUrl::fromLocalFile(examples));
        dialog.setSidebarUrls(places);
        if (!save && prefill.isEmpty() && !fileChosen)
            dialog.setDirectory(examples);
    }
    if (!prefill.isEmpty())
        dialog.selectFile(prefill);
    // QFileDialog asks before replacing an existing file when saving.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Set only once a file is accepted, in an Open or a Save dialog alike; cancelling does not
    // count as choosing.
    fileChosen = true;
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString QtPrompter::openFileName(QWidget *parent, const QString &title, const QString &prefill)
{
    return runFileDialog(parent, title.isEmpty() ? Texts::tr("Open") : title, prefill, false);
}

QString QtPrompter::saveFileName(QWidget *parent, const QString &title, const QString &prefill)
{
    return runFileDialog(parent, title.isEmpty() ? Texts::tr("Save As") : title, prefill, true);
}

Prompter &defaultPrompter()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static QtPrompter prompter;
    return prompter;
}
