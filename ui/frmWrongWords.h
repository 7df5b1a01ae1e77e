#pragma once

#include "core/TestState.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class PairedLists;
class QLabel;
class QListView;
class QPushButton;
class WordListModel;

// "Wrong Words": the pairs answered wrongly in the test just ended, German under "German"
// whichever side was asked, with a command to save them as a word list of their own.
class frmWrongWords : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmWrongWords(const TestState &state, Prompter &prompter = defaultPrompter(),
                           QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void saveToFile();
    void layoutForHeight();

    Prompter &m_prompter;
    QLabel *m_lblEnglish;
    QLabel *m_lblGerman;
    WordListModel *m_rows;
    QListView *m_lstEnglish;
    QListView *m_lstGerman;
    QPushButton *m_btnSave;
    QPushButton *m_btnClose;
    PairedLists *m_pairs;
};
