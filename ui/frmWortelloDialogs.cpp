// The windows of other families that the main window opens from its menus, and the results and
// review at the end of a test.

#include "ui/frmWortello.h"

#include "settings/SettingsScoreStore.h"
#include "ui/frmAbout.h"
#include "ui/frmFindArticle.h"
#include "ui/frmListEditor.h"
#include "ui/frmScore.h"
#include "ui/frmTestMode.h"
#include "ui/frmUmlautHelp.h"
#include "ui/frmUpdates.h"
#include "ui/frmWordFinder.h"
#include "ui/frmWrongWords.h"

void frmWortello::openListEditor()
{
    {
        frmListEditor editor(m_listFileName, m_fallbackPath, m_prompter, this, m_speaker);
        editor.exec();
        m_listFileName = editor.handBackFileName();
    }
    // The list may have been changed, saved under another name or replaced: count it anew.
    doOpen();
    comeBackToFront();
}

void frmWortello::openWordFinder()
{
    execThenComeBack<frmWordFinder>(m_listFileName, m_prompter, this);
}

void frmWortello::openArticleFinder()
{
    execThenComeBack<frmFindArticle>(m_listFileName, m_prompter, this);
}

void frmWortello::openConfiguration()
{
    {
        frmTestMode dialog(m_state, this);
        dialog.exec();
    }
    // Another side asked is another set of cards.
    syncListMemory();
    comeBackToFront();
}

void frmWortello::openHighScores()
{
    SettingsScoreStore store;
    execThenComeBack<frmScore>(m_state, true, store, m_prompter, this);
}

void frmWortello::showResults()
{
    SettingsScoreStore store;
    frmScore scores(m_state, false, store, m_prompter, this);
    scores.exec();
}

void frmWortello::reviewWrongWords()
{
    frmWrongWords review(m_state, m_prompter, this);
    review.exec();
}

void frmWortello::openUmlautHelp()
{
    execThenComeBack<frmUmlautHelp>(this);
}

void frmWortello::openUpdates()
{
    execThenComeBack<frmUpdates>(this);
}

void frmWortello::openAbout()
{
    execThenComeBack<frmAbout>(this);
}
