#pragma once

#include "core/ListEditorModel.h"
#include "core/WordImport.h"
#include "ui/modFormFunctions.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

#include <optional>

class PairedLists;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QMenuBar;
class QPushButton;
class Speaker;

// The list editor: builds and edits a word list, reads and writes list files, and hands the
// name of its list back to the main window when it closes. The rules of Add and Remove live in
// ListEditorModel; this window shows its state and passes the learner's actions on.
class frmListEditor : public ProgramDialog
{
    Q_OBJECT
public:
    // mainListFileName: the main window's open list ("" when none). fallbackPath belongs to the
    // main window, which keeps it between openings of the editor. With a speaker, the entries
    // can be heard ("&Speak Entry", F8).
    frmListEditor(const QString &mainListFileName, QString &fallbackPath,
                  Prompter &prompter = defaultPrompter(), QWidget *parent = nullptr,
                  Speaker *speaker = nullptr);
    ~frmListEditor() override;

    // The list file name the main window takes when the editor has closed: the editor's file,
    // or the fallback path when the list has none.
    QString handBackFileName() const;

    const ListEditorModel &model() const { return m_model; }
    QString currentFileName() const { return m_fileName; }
    // The article chosen the last time "Choose Article" was shown.
    QString article() const { return m_article; }

    // Outer window size in twips, as on the system the lists come from: border, caption and
    // menu bar included. The width is always Width; the height never goes below MinHeight.
    static constexpr int Width = 4695;
    static constexpr int MinHeight = 4000;
    void setWindowHeight(int twips);
    int windowHeight() const { return m_height.twips(); }

    // Reads the file into the list (append: after the rows already there). False, with the
    // reason shown, when the file is missing, unreadable or would make the list too long; the
    // list then stays as it was.
    bool loadList(const QString &path, LoadMode mode);

    // The commands of the window, as its menu and buttons run them.
    void newList();
    void openList();
    void addListToCurrent();
    void saveList();
    void saveListAs();
    void addWords();
    void removeWords();
    void extractWords();
    // Pairs from a text or KVTML file of another program, merged into the list; the list out
    // as tab-separated text.
    void importWords();
    void exportWords();
    // Says the entry of the focused box, or of the selected row: German in the German voice,
    // English in the English one.
    void speakEntry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Prompts;
    enum class SaveOutcome { Written, NotWritten, Failed };
    enum class LoadResult { Read, Missing, NotRead };

    void createControls();
    void createMenu();
    void createSpeechMenu();
    void updateSpeech();
    // The language of the entry F8 speaks: English where the focus is on the English side.
    bool speechGerman() const;
    void layOutControls();
    int menuHeight() const;

    LoadResult readIntoList(const QString &path, LoadMode mode);
    SaveOutcome runSaveList();
    SaveOutcome runSaveListAs();
    bool writeListTo(const QString &path);
    bool warnIfEmpty();
    bool maySaveBeforeClosing();
    std::optional<WordImport::Result> readImport(const QString &path, const QByteArray &bytes);
    void updateCaption();
    void syncState();
    void fillInputBoxes();
    void showModelSelection();

    bool germanKey(QKeyEvent *event);
    bool englishKey(QKeyEvent *event);
    void commaKey(QLineEdit *box);

    ListEditorModel m_model;
    Prompter &m_prompter;
    QString &m_fallbackPath;
    QString m_fileName;
    QString m_article;
    // The row whose pair the input boxes were last filled from (-1: none); the boxes keep
    // what the learner typed until another row is selected.
    static constexpr int NoBoxesRow = -2; // the pair at that row is gone
    int m_boxesRow = -1;
    TwipsHeight m_height;

    QMenuBar *m_menuBar;
    QWidget *m_client;
    QLabel *m_lblGerman;
    QLabel *m_lblNumWords;
    QLabel *m_lblEnglish;
    QListView *m_lstGerman;
    QListView *m_lstEnglish;
    PairedLists *m_paired;
    QLineEdit *m_txtGerman;
    QLineEdit *m_txtEnglish;
    QPushButton *m_btnAdd;
    QPushButton *m_btnRemove;

    QAction *m_mnuNew;
    QAction *m_mnuOpen;
    QAction *m_mnuAdd;
    QAction *m_mnuSaveAs;
    QAction *m_mnuSave;
    QAction *m_mnuExtract;
    QAction *m_mnuImport;
    QAction *m_mnuExport;
    QAction *m_mnuExit;
    Speaker *m_speaker;
    QAction *m_mnuSpeak = nullptr;
    QMetaObject::Connection m_focusWatch;
};
