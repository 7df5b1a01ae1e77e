// The learning memory of the main window: every first answer to a pair in a test is kept as a
// review, the open list's due count, Test Due Words, the daily limit of new words and Progress.

#include "ui/frmWortello.h"

#include "core/LearningSession.h"
#include "core/modMathFunctions.h"
#include "settings/modNewCardsPerDay.h"
#include "store/MemoryStore.h"
#include "ui/ListGateway.h"
#include "ui/frmNewWords.h"
#include "ui/frmProgress.h"
#include "ui/frmWortelloControls.h"
#include "ui/modObject.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using namespace LearningMemory;

namespace {

Direction directionAsked(const TestState &state)
{
    return state.askEnglish ? Direction::EnglishToGerman : Direction::GermanToEnglish;
}

QString listName(const QString &path)
{
    return modFileFunctions::fileNameOf(path);
}

} // namespace

void frmWortello::createMemory()
{
    // The store's faults come while a test runs; they are said without stopping it.
    m_memory = std::make_unique<MemoryStore>(
        MemoryStore::defaultPath(), m_clock,
        [this](const QString &message) { sayMemoryFault(message); });
    m_learning = std::make_unique<LearningSession>(*m_memory, *m_memory);
}

void frmWortello::createMemoryControls()
{
    // In the free space left of the streaks, on the height of their captions: no control of
    // the window moves for it.
    lblDue = new QLabel(m_panel);
    lblDue->setObjectName(QStringLiteral("lblDue"));
    lblDue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblDue->setTextFormat(Qt::PlainText);
    lblDue->setFont(modObject::formFont());
    lblDue->setToolTip(tr("The words of this list due for review today (Test Due Words)"));
    modObject::placeTwips(lblDue, 360, 1800, 2055, 255);
    nameCount(lblDue, tr("Words due today"));
}

void frmWortello::createMemoryMenus()
{
    // After the test commands the learner knows, which keep their places.
    mnuTest->addSeparator()->setObjectName(QStringLiteral("mnuLineDue"));
    mnuTestDue = mnuTest->addAction(tr("Test &Due Words"));
    mnuTestDue->setObjectName(QStringLiteral("mnuTestDue"));
    mnuTestDue->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuProgress = mnuTest->addAction(tr("&Progress"));
    mnuProgress->setObjectName(QStringLiteral("mnuProgress"));
    mnuProgress->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuNewWords = mnuTest->addAction(tr("&New Words a Day..."));
    mnuNewWords->setObjectName(QStringLiteral("mnuNewWords"));
    connect(mnuTestDue, &QAction::triggered, this, &frmWortello::mnuTestDue_Click);
    connect(mnuProgress, &QAction::triggered, this, &frmWortello::openProgress);
    connect(mnuNewWords, &QAction::triggered, this, &frmWortello::openNewWords);
}

void frmWortello::applyMemoryPhase(Phase phase)
{
    const bool listOpen = phase != Phase::NoList;
    const bool running = phase == Phase::TestRunning;
    mnuTestDue->setEnabled(listOpen && !running);
    mnuProgress->setEnabled(listOpen && !running);
    mnuNewWords->setEnabled(!running);
    if (!listOpen)
        showCount(lblDue, QString());
}

QDate frmWortello::today() const
{
    return m_clock().date();
}

void frmWortello::startMemory()
{
    if (m_memoryStarted)
        return;
    m_memoryStarted = true;
    m_memory->open();
    syncListMemory();
}

void frmWortello::setListMemory(const WordList &pairs)
{
    // The same pairs again (a test started on the list just opened, or started once more) keep
    // the cards already read for them, which the answers have kept up to date since.
    if (pairs != m_memoryPairs) {
        m_memoryPairs = pairs;
        m_memoryPairsChanged = true;
    }
    syncListMemory();
}

void frmWortello::syncListMemory()
{
    // Until the window has painted, the list waits: start-up does not wait for the store.
    if (!m_memoryStarted)
        return;
    if (m_phase == Phase::NoList) {
        m_learning->clear();
        showCount(lblDue, QString());
        return;
    }
    const Direction direction = directionAsked(m_state);
    if (m_memoryPairsChanged || !m_learning->isLoaded() || m_learning->direction() != direction
        || m_learning->listFile() != m_listFileName) {
        m_learning->load(m_listFileName, m_memoryPairs, direction);
        m_memoryPairsChanged = false;
    }
    if (m_phase == Phase::TestRunning && m_memoryTestStart.isValid() && !m_learning->testRunning())
        m_learning->beginTest(m_state.ModeIsPractice ? TestMode::Practice : TestMode::Test,
                              m_memoryTestStart);
    showDueCount();
}

void frmWortello::showDueCount()
{
    if (!m_learning->isLoaded()) {
        showCount(lblDue, QString());
        return;
    }
    const int due = m_learning->dueCount(today());
    showCount(lblDue, tr("%n due today", nullptr, due), QString::number(due));
}

void frmWortello::beginMemoryTest()
{
    m_memoryTestStart = m_clock();
    syncListMemory();
}

void frmWortello::recordInMemory(const AnswerOutcome &outcome)
{
    // An answer before the first paint (a test started from the command line and answered at
    // once) opens the store now.
    startMemory();
    if (m_learning->record(outcome))
        showDueCount();
}

void frmWortello::finishMemoryTest()
{
    if (m_learning->testRunning())
        m_learning->finishTest(m_clock(), m_state.score, m_state.total - m_state.score,
                               m_state.scoFinalScore,
                               modMathFunctions::maximumScore(m_state.TestLimit));
    m_memoryTestStart = {};
}

void frmWortello::abandonMemoryTest()
{
    m_learning->abandonTest();
    m_memoryTestStart = {};
}

void frmWortello::sayMemoryFault(const QString &message)
{
    // Said beside the test, never in its way: the box does not take the keyboard from the
    // answer box, and the test goes on while it stands.
    if (m_memoryFault)
        m_memoryFault->close();
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Learning Memory"), message,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("msgMemoryFault"));
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    m_memoryFault = box;
    box->show();
}

void frmWortello::mnuTestDue_Click()
{
    if (m_phase != Phase::ListOpen)
        return;
    // The list as it is now on disk, and its cards as the store has them now.
    const ListResult read = ListGateway::read(this, m_prompter, m_listFileName, {});
    if (!read.ok()) {
        comeBackToFront();
        return;
    }
    if (read.pairs.isEmpty()) {
        m_prompter.information(this,
                               tr("The word list '%1' holds no words.").arg(listName(m_listFileName)),
                               tr("Empty List"));
        comeBackToFront();
        return;
    }
    // The pairs first: a store opened only now reads their cards once.
    setListMemory(read.pairs);
    startMemory();
    const QDate day = today();
    const DueWords words = m_learning->dueWords(day, modNewCardsPerDay::newCardsPerDay());
    if (words.pairs.isEmpty()) {
        m_prompter.information(this, nothingDueText(words), tr("Test Due Words"));
        comeBackToFront();
        return;
    }
    m_dueTest = true;
    menuInitsStart();
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    // The words chosen are asked, each of them, whatever number of words test mode is set to.
    startTestOver(words.pairs, TestEngine::Target::EveryPair);
    doTest();
    comeBackToFront();
}

QString frmWortello::nothingDueText(const DueWords &words) const
{
    const QString name = listName(m_listFileName);
    const QString next = words.nextDue.isNull()
                             ? QString()
                             : QLocale().toString(words.nextDue, QLocale::LongFormat);
    if (words.nextDue.isNull())
        return tr("Every word of '%1' is new, and today's limit of %n new words is reached. "
                  "Come back tomorrow, or raise the limit in Test > New Words a Day.",
                  nullptr, modNewCardsPerDay::newCardsPerDay())
            .arg(name);
    if (words.hasNewCards)
        return tr("No word of '%1' is due today, and today's new words have been started. The "
                  "next word is due on %2.")
            .arg(name, next);
    return tr("No word of '%1' is due today. The next word is due on %2.").arg(name, next);
}

void frmWortello::showDueResults()
{
    // A due-words test is not the list's test: it enters no high score, and says its figures.
    const StatsView stats = m_engine.updateStats();
    m_prompter.information(this,
                           tr("Test Due Words is done: %1 right, %2 wrong, %3 percent.")
                               .arg(stats.correct)
                               .arg(stats.wrong)
                               .arg(stats.percent),
                           tr("Test Due Words"));
}

void frmWortello::openProgress()
{
    if (m_phase != Phase::ListOpen)
        return;
    startMemory();
    syncListMemory();
    execThenComeBack<frmProgress>(*m_memory, m_listFileName, m_learning->keys(), today(), this);
}

void frmWortello::openNewWords()
{
    execThenComeBack<frmNewWords>(m_prompter, this);
}
