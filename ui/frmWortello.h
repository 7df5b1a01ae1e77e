#pragma once

#include "core/modFileFunctions.h"
#include "core/TestEngine.h"
#include "core/TestState.h"
#include "ui/Prompter.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <utility>

class ImageControl;
class MemoryStore;
class QMessageBox;
namespace LearningMemory {
class LearningSession;
struct DueWords;
} // namespace LearningMemory
class LineControl;
class PhotoPanel;
class PictureButton;
class PromptLabel;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class Speaker;

struct frmWortelloOptions
{
    // Writes the ".lst" file type for the user at start; tests that need no desktop entry turn
    // it off.
    bool registerFileType = true;
    // The time of day of the test and of the learning memory: the system clock unless a test
    // sets the days itself.
    TestClock clock;
    // The speech engine the words are spoken with: Qt's default one unless a test names another.
    QString speechEngine;
};

// The main window: opens a list, runs tests over it and opens every other window. It owns the
// test state that the other windows read and write.
class frmWortello : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmWortello(Prompter &prompter = defaultPrompter(),
                         UniformSource random = clockSeededUniformSource(),
                         QWidget *parent = nullptr, frmWortelloOptions options = {});
    ~frmWortello() override;

    // Client area at normal size, in twips.
    static constexpr int ClientWidth = 4470;
    static constexpr int ClientHeight = 3165;

    // Where the window stands; the commands on offer follow from it alone.
    enum class Phase { NoList, ListOpen, TestRunning };
    Phase phase() const { return m_phase; }

    TestState &state() { return m_state; }
    const TestState &state() const { return m_state; }

    // The path of the open list; empty while none is open.
    QString listFileName() const { return m_listFileName; }
    void setListFileName(const QString &path) { m_listFileName = path; }

    // Opens the list named by the list file name: counts it, shows the count and the caption and
    // enables the commands of an open list. False when no list was opened.
    bool doOpen();

    void mnuStart_Click();
    void mnuEnd_Click();
    // A test over the open list's words due today, with the new words the day still allows.
    void mnuTestDue_Click();
    // Enter the phase of a running test, and of an open list with no test.
    void menuInitsStart();
    void menuInitsEnd();

    // Refills the pools from the list's file and starts the clock. False, after telling the
    // learner, when the file cannot be read any more or holds no pairs.
    bool startTestPrep();
    // The next question, or the end of the test when its target is reached.
    void doTest();
    void endTest();
    void updateStats();
    void timerTick();
    bool testRunning() const;

    void doubleSize(QWidget *control);
    void halveSize(QWidget *control);
    void enlargeWindow();
    void restoreWindow();
    void recentreWindow();
    bool isLargeSizeShown() const;
    bool isPhotoShown() const;

    // The 19 controls that follow the display size.
    QList<QWidget *> scaledControls() const;

    // Speaks the words for this window and the windows it opens.
    Speaker &speaker() const { return *m_speaker; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window (frmWortello.cpp).
    void createControls();
    void createMenus();
    void loadWindow();
    void mnuOpenList_Click();
    void btnStartEnd_Click();
    void openDroppedFile(const QString &path);
    bool acceptsDrop(const QDropEvent *event) const;
    // Enters a phase: enables and disables the commands and the start/end button to suit it.
    void applyPhase(Phase phase);
    // After a window of its own has closed: the main window in front again, with the focus on
    // the control the learner uses next. The window manager hands the focus back in its own
    // time, or not at all when two windows close at once; a screen reader then says nothing and
    // no shortcut works, so the window asks for it itself.
    void comeBackToFront();
    QWidget *nextControl() const;
    // Shows a window of its own until it closes; the window is gone, its focus with it, before
    // the main window comes back to the front.
    template <typename Window, typename... Args>
    void execThenComeBack(Args &&...args)
    {
        {
            Window window(std::forward<Args>(args)...);
            window.exec();
        }
        comeBackToFront();
    }

    // The test run (frmWortelloRun.cpp).
    void btnGuess_Click();
    void startTestOver(const WordList &pairs, TestEngine::Target target);
    void correct();
    void wrong(const AnswerOutcome &outcome);
    void finishTest();
    void showResultsAndReview();
    void showStats(const StatsView &stats);
    void resetClock();
    void showClock();
    bool guessKeyDown(QKeyEvent *event);
    bool btnGuessKeyDown(QKeyEvent *event);
    void imgShowBigWord_Click();

    // The learning memory (frmWortelloMemory.cpp).
    void createMemory();
    void createMemoryControls();
    void createMemoryMenus();
    void applyMemoryPhase(Phase phase);
    QDate today() const;
    // Opens the store once the window has painted, and brings the open list's cards in.
    void startMemory();
    void setListMemory(const WordList &pairs);
    void syncListMemory();
    void showDueCount();
    void beginMemoryTest();
    void recordInMemory(const AnswerOutcome &outcome);
    void finishMemoryTest();
    void abandonMemoryTest();
    void sayMemoryFault(const QString &message);
    QString nothingDueText(const LearningMemory::DueWords &words) const;
    void showDueResults();
    void openProgress();
    void openNewWords();

    // Speaking the words (frmWortelloSpeech.cpp).
    void createSpeech();
    void updateSpeechCommands();
    void speakWordAsked();
    // After the feedback of an answer, when the learner has asked for it.
    void speakRightAnswer();
    void mnuSpeakAnswer_Click(bool checked);

    // Display options (frmWortelloDisplay.cpp).
    void setPhotoShown(bool shown);
    void mnuLargeSize_Click();
    void scaleLine(int a, int b);
    void setClientTwips(double width, double height);

    // Windows of other families, opened from the menus (frmWortelloDialogs.cpp).
    void openListEditor();
    void openWordFinder();
    void openArticleFinder();
    void openConfiguration();
    void openHighScores();
    void openUmlautHelp();
    void openUpdates();
    void openAbout();
    void showResults();
    void reviewWrongWords();

    Prompter &m_prompter;
    frmWortelloOptions m_options;
    TestState m_state;
    TestClock m_clock;
    TestEngine m_engine;
    std::unique_ptr<MemoryStore> m_memory;
    std::unique_ptr<LearningMemory::LearningSession> m_learning;
    bool m_memoryStarted = false;
    // The pairs of the open list, for its cards; handed to the memory once it has started.
    WordList m_memoryPairs;
    bool m_memoryPairsChanged = false;
    QDateTime m_memoryTestStart; // of the running test; invalid while none runs
    bool m_dueTest = false;      // the running test asks the due words
    QPointer<QMessageBox> m_memoryFault;
    Phase m_phase = Phase::NoList;
    QString m_listFileName;
    // The list editor hands this back when its list has no file; it outlives the editor.
    QString m_fallbackPath;
    bool m_centred = false;
    QRectF m_clientTwips;
    double m_guessHeightBeforeLarge = 285;

    PhotoPanel *m_panel = nullptr;
    QLabel *lblCorrect = nullptr;
    QLabel *txtCorrect = nullptr;
    QLabel *lblWrong = nullptr;
    QLabel *txtWrong = nullptr;
    QLabel *lblPercent = nullptr;
    QLabel *txtPercent = nullptr;
    QPushButton *btnStartEnd = nullptr;
    LineControl *lineStreak = nullptr;
    QLabel *lblStreak = nullptr;
    QLabel *lblCurrent = nullptr;
    QLabel *lblLongest = nullptr;
    QLabel *streakDisp = nullptr;
    QLabel *longestStreakDisp = nullptr;
    PromptLabel *engDisplay = nullptr;
    ImageControl *imgShowBigWord = nullptr;
    ImageControl *imgHiddenBigWord = nullptr;
    QLineEdit *guess = nullptr;
    PictureButton *btnGuess = nullptr;
    QLabel *lblTimer = nullptr;
    QLabel *lblRemaining = nullptr;
    QLabel *numWordsd = nullptr;
    QLabel *lblDue = nullptr;
    QTimer *tmrTimer = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuOpenList = nullptr;
    QAction *mnuListEdit = nullptr;
    QAction *mnuOpenWordFinder = nullptr;
    QAction *mnuArticle = nullptr;
    QAction *Exit = nullptr;
    QMenu *mnuTest = nullptr;
    QAction *mnuStart = nullptr;
    QAction *mnuEnd = nullptr;
    QAction *mnuHighScores = nullptr;
    QAction *mnuTestDue = nullptr;
    QAction *mnuProgress = nullptr;
    QAction *mnuNewWords = nullptr;
    QMenu *mnuMode = nullptr;
    QAction *mnuSelectMode = nullptr;
    QMenu *mnuDisplay = nullptr;
    QAction *mnuShowPhoto = nullptr;
    QAction *mnuLargeSize = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuUmlaut = nullptr;
    QAction *mnuUpdates = nullptr;
    QAction *mnuAbout = nullptr;
    // Not in a menu: the key that shows the prompt in large letters, like imgShowBigWord.
    QAction *actShowBigWord = nullptr;
    Speaker *m_speaker = nullptr;
    QAction *mnuSpeakWord = nullptr;
    QAction *mnuSpeakAnswer = nullptr;
};
