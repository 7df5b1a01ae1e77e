#pragma once

#include "core/Finders.h"
#include "ui/modFormFunctions.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class PairedLists;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class WordListModel;

// Searches the open word list from either language: every pair whose entry on the searched side
// contains the typed text, ignoring case. Reads the list itself when it is built; changes nothing.
class frmWordFinder : public ProgramDialog
{
    Q_OBJECT
public:
    explicit frmWordFinder(const QString &listFileName, Prompter &prompter = defaultPrompter(),
                           QWidget *parent = nullptr);
    ~frmWordFinder() override;

    // Outer window size in twips, frame included. The width is always Width; the height never
    // goes below MinHeight, and the lists, boxes and buttons follow it.
    static constexpr int Width = 4575;
    static constexpr int MinHeight = 3500;
    static constexpr int DesignHeight = 4140;
    void setWindowHeight(int twips);
    int windowHeight() const { return m_height.twips(); }

    void findFromGerman();
    void findFromEnglish();

    const WordList &pairs() const { return m_pairs; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadList(const QString &path);
    void find(SearchSide side);
    void layOutControls();
    // What a screen reader says of the search labels, and of a search's result.
    void nameSearchLabels();
    void announceResult(SearchSide side, const QString &text, int found);
    bool germanKey(QKeyEvent *event);
    bool englishKey(QKeyEvent *event);

    Prompter &m_prompter;
    WordList m_pairs;
    WordListModel *m_found; // the rows the last search found
    TwipsHeight m_height;

    QLabel *m_lblGerman;
    QLabel *m_lblEnglish;
    QFrame *m_line;
    QLabel *m_lblGerSearch;
    QLabel *m_lblEngSearch;
    QListView *m_lstGerman;
    QListView *m_lstEnglish;
    PairedLists *m_paired;
    QLineEdit *m_txtGermanIn;
    QLineEdit *m_txtEnglishIn;
    QPushButton *m_btnGerman;
    QPushButton *m_btnEnglish;
};
