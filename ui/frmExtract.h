#pragma once

#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

#include <QStringList>

class PairedLists;
class QListWidget;
class QPushButton;

// "Extract Words to File": saves the pairs selected in a copy of the editor's list as a new word
// list. The editor's list is only read.
class frmExtract : public ProgramDialog
{
    Q_OBJECT
public:
    frmExtract(const QStringList &german, const QStringList &english,
               Prompter &prompter = defaultPrompter(), QWidget *parent = nullptr);

    // "&Save Selected Words": asks for the file, writes the selected rows in row order, and
    // closes after a write that succeeded.
    void saveSelectedWords();

private:
    void fillExtractLists(const QStringList &german, const QStringList &english);
    void showHelp();

    Prompter &m_prompter;
    QString m_fileName;

    QListWidget *m_lstGerman;
    QListWidget *m_lstEnglish;
    PairedLists *m_paired;
    QPushButton *m_btnSaveAs;
    QPushButton *m_btnHelp;
};
