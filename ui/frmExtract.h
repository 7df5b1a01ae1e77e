#pragma once

#include "core/modFileFunctions.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class PairedLists;
class QListView;
class QPushButton;
class WordListModel;

// "Extract Words to File": saves the pairs selected in a copy of the editor's list as a new word
// list. The editor's list is only read.
class frmExtract : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmExtract(const WordList &pairs, Prompter &prompter = defaultPrompter(),
                        QWidget *parent = nullptr);

    // "&Save Selected Words": asks for the file, writes the selected rows in row order, and
    // closes after a write that succeeded.
    void saveSelectedWords();

private:
    void fillExtractLists(const WordList &pairs);
    // The first entry of the rows (in row order) that a word list file cannot hold, named by its
    // row in the list; Ok when every entry can be written.
    ListResult firstUnstorable(const QList<int> &rows) const;
    void showHelp();

    Prompter &m_prompter;
    QString m_fileName;

    WordListModel *m_rows;
    QListView *m_lstGerman;
    QListView *m_lstEnglish;
    PairedLists *m_paired;
    QPushButton *m_btnSaveAs;
    QPushButton *m_btnHelp;
};
