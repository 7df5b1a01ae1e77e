// The test run of the main window: the questions, the judging of answers with their feedback
// windows, the statistics and the clock.

#include "ui/frmWortello.h"

#include "core/judgeGuess.h"
#include "core/LearningSession.h"
#include "core/modClockFunctions.h"
#include "core/modFileFunctions.h"
#include "core/modGerLanguage.h"
#include "ui/frmBigWord.h"
#include "ui/frmCorrect.h"
#include "ui/frmWortelloControls.h"
#include "ui/ListGateway.h"
#include "ui/frmWrong.h"
#include "ui/modKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

bool frmWortello::startTestPrep()
{
    btnGuess->setEnabled(true);
    guess->setEnabled(true);

    // The list is read again in full, so that changes saved in the editor are picked up; the
    // gateway hands over the pairs it read on opening while the file is unchanged.
    const ListResult read = ListGateway::read(this, m_prompter, m_listFileName, {});
    if (!read.ok())
        return false;
    if (read.pairs.isEmpty()) {
        // Nothing to ask: no test, and nothing that could be taken for a result.
        m_prompter.information(this,
                               tr("The word list '%1' holds no words.")
                                   .arg(modFileFunctions::fileNameOf(m_listFileName)),
                               tr("Empty List"));
        return false;
    }
    m_dueTest = false;
    setListMemory(read.pairs);
    startTestOver(read.pairs, TestEngine::Target::AsConfigured);
    return true;
}

void frmWortello::startTestOver(const WordList &pairs, TestEngine::Target target)
{
    m_engine.start(pairs, target);
    beginMemoryTest();

    showCount(longestStreakDisp, QStringLiteral("0"));
    updateStats();
    resetClock();
    tmrTimer->start();
}

void frmWortello::doTest()
{
    if (m_engine.isFinished()) {
        finishTest();
        return;
    }
    showCount(lblRemaining, tr("%n remaining", nullptr, m_engine.remaining()),
              QString::number(m_engine.remaining()));
    m_engine.getwords();
    engDisplay->setPrompt(m_state.eng);
    // Read with the box when the focus comes back to it after each answer.
    guess->setAccessibleDescription(tr("Translate: %1").arg(m_state.eng));
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    guess->clear();
    if (isEnabled())
        guess->setFocus();
}

void frmWortello::finishTest()
{
    tmrTimer->stop();
    m_engine.computeFinalScore();
    finishMemoryTest();
    engDisplay->clearPrompt();
    guess->clear();
    showResultsAndReview();
}

void frmWortello::showResultsAndReview()
{
    // The results, with scoFinalScore and the counts still set; endTest then offers the review
    // of the wrong words. A test without a single right answer has earned no place among the
    // best: no name is asked and nothing is written. Its counts stay on show in this window.
    if (m_dueTest)
        showDueResults();
    else if (m_engine.earnedAScore())
        showResults();
    menuInitsEnd();
    endTest();
}

void frmWortello::endTest()
{
    if (!m_state.wrongGer.isEmpty())
        reviewWrongWords();
    m_engine.endTest();
    abandonMemoryTest();
    m_dueTest = false;

    btnGuess->setEnabled(false);
    guess->setEnabled(false);
    engDisplay->clearPrompt();
    guess->clear();
    showCount(lblRemaining, QString());
    guess->setAccessibleDescription(QString());
    resetClock();
}

void frmWortello::btnGuess_Click()
{
    btnGuess->setEnabled(false);
    const AnswerOutcome outcome = m_engine.answer(guess->text());
    // Kept before the feedback shows, while the learner reads it.
    recordInMemory(outcome);
    switch (outcome.verdict) {
    case Judgement::Correct:
        correct();
        break;
    case Judgement::WrongCapitalWarning:
        m_prompter.warning(this, tr("Don't forget to capitalize your nouns!"),
                           tr("Always Capitalize the Nouns!"));
        wrong(outcome);
        break;
    case Judgement::Wrong:
        wrong(outcome);
        break;
    }
    showStats(m_engine.finishAnswer());
    doTest();
    // Every window of the answer, and at the end of the test the results and the review, has
    // closed by now.
    comeBackToFront();
}

void frmWortello::correct()
{
    frmCorrect box(this);
    box.exec();
    speakRightAnswer();
}

void frmWortello::wrong(const AnswerOutcome &outcome)
{
    if (outcome.oops)
        m_prompter.message(this, tr("You're not even going to try?!"),
                           tr("Oops!"), Prompter::Icon::Question, Prompter::Buttons::Ok);
    frmWrong dialog(m_state, outcome.typed, isLargeSizeShown(), m_prompter, this, m_speaker);
    dialog.exec();
    speakRightAnswer();
}

void frmWortello::updateStats()
{
    showStats(m_engine.updateStats());
}

void frmWortello::showStats(const StatsView &stats)
{
    showCount(txtCorrect, QString::number(stats.correct));
    showCount(txtWrong, QString::number(stats.wrong));
    showCount(txtPercent, QString::number(stats.percent));
    showCount(streakDisp, QString::number(stats.streak));
    showCount(longestStreakDisp, QString::number(stats.longestStreak));
}

void frmWortello::timerTick()
{
    m_engine.tick();
    showClock();
}

void frmWortello::showClock()
{
    showCount(lblTimer, modClockFunctions::formatElapsed(m_state.elapsedSeconds));
}

void frmWortello::resetClock()
{
    showCount(lblTimer, QString());
    m_engine.resetClock();
    tmrTimer->stop();
}

bool frmWortello::guessKeyDown(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) == KeyCode::Enter && btnGuess->isEnabled()) {
        // Auto-repeat of a held Enter would answer the next question unseen.
        if (!event->isAutoRepeat())
            btnGuess->click();
        return true;
    }
    return modKeys::applyUmlautKey(guess, event);
}

bool frmWortello::btnGuessKeyDown(QKeyEvent *event)
{
    const int shift = modKeys::shiftStateOf(event);
    const int code = modKeys::keyCodeOf(event);
    if (shift > ShiftBit::Shift || code < 48)
        return false;
    // Only the keys that stand for a printable character of their own continue the answer.
    if (code > 126)
        return false;
    QChar character(code);
    if (!(shift & ShiftBit::Shift))
        character = character.toLower();
    guess->setText(guess->text() + character);
    guess->setFocus();
    guess->end(false);
    return true;
}

void frmWortello::imgShowBigWord_Click()
{
    execThenComeBack<frmBigWord>(engDisplay->prompt(), this, isLargeSizeShown());
}
