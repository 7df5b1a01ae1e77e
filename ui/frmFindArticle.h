#pragma once

#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

#include <QStringList>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Gives the article of a noun of the open word list: the learner types the noun without its
// article and sees the list's entry for it, article included. Reads the list itself when it is
// built; changes nothing.
class frmFindArticle : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmFindArticle(const QString &listFileName, Prompter &prompter = defaultPrompter(),
                            QWidget *parent = nullptr);

    void find();

    const QStringList &nouns() const { return m_nouns; }

private:
    // Empty when the window is ready, else the text the greyed window shows.
    QString loadNouns(const QString &path);
    bool nounKey(QKeyEvent *event);
    // Shows the outcome of a search, or why there is none, with its caption for a screen reader.
    void showResult(const QString &text);

    Prompter &m_prompter;
    QStringList m_nouns;

    QLabel *m_lblEnterNoun;
    QLineEdit *m_txtNounIn;
    QLabel *m_lblWholeWord;
    QPushButton *m_btnFind;
};
