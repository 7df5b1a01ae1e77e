#pragma once

#include "core/HighScoreTable.h"
#include "core/TestState.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class QGroupBox;
class QLabel;
class QPushButton;

// "High Scores": the table of the eight best scores, alone (viewOnly) or with the results of the
// test just finished. A result that enters the table asks the name and is written back before the
// window is shown.
class frmScore : public ProgramDialog
{
    Q_OBJECT
public:
    frmScore(TestState &state, bool viewOnly, ScoreStore &store,
             Prompter &prompter = defaultPrompter(), QWidget *parent = nullptr);

private:
    void buildTable();
    void buildResults();
    void showTable();
    void applyViewOnlyLayout();
    void showResults(TestState &state, ScoreStore &store);

    Prompter &m_prompter;
    HighScoreTable m_table;
    QGroupBox *m_frameHighScores = nullptr;
    QGroupBox *m_frameScores = nullptr;
    QLabel *m_lblHSName[HighScoreTable::Ranks] = {};
    QLabel *m_lblHSscore[HighScoreTable::Ranks] = {};
    QLabel *m_lblTotal = nullptr;
    QLabel *m_lblCorrect = nullptr;
    QLabel *m_lblPercent = nullptr;
    QLabel *m_lblScore = nullptr;
    QPushButton *m_btnOK = nullptr;
};
