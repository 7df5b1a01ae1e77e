// Speaking the words from the main window: the word asked on F8, and the right answer after each
// word when the learner has asked for that. Every entry is spoken in its own language.

#include "ui/frmWortello.h"

#include "settings/modSpeakAnswer.h"
#include "ui/Speaker.h"
#include "ui/frmWortelloControls.h"

#include <QAction>
#include <QMenu>

void frmWortello::createSpeech()
{
    m_speaker = new Speaker(m_options.speechEngine, this);
    m_speaker->setObjectName(QStringLiteral("speaker"));
    // The engine takes its time to answer; the window is on the screen first.
    m_speaker->startAfterFirstPaint(m_panel);
    m_speaker->stopOnClose(this);

    // After the commands the learner knows, which keep their places.
    mnuTest->addSeparator()->setObjectName(QStringLiteral("mnuLineSpeech"));
    mnuSpeakWord = mnuTest->addAction(tr("Speak &Word"));
    mnuSpeakWord->setObjectName(QStringLiteral("mnuSpeakWord"));
    mnuSpeakWord->setShortcut(QKeySequence(Qt::Key_F8));
    // Why it cannot be used, when it cannot, is in its tooltip.
    mnuTest->setToolTipsVisible(true);
    connect(mnuSpeakWord, &QAction::triggered, this, &frmWortello::speakWordAsked);

    mnuSpeakAnswer = mnuMode->addAction(tr("&Speak the right answer after each word"));
    mnuSpeakAnswer->setObjectName(QStringLiteral("mnuSpeakAnswer"));
    mnuSpeakAnswer->setCheckable(true);
    mnuSpeakAnswer->setChecked(modSpeakAnswer::speakAnswer());
    mnuMode->setToolTipsVisible(true);
    // A checkable action has already changed its tick when it reports the click.
    connect(mnuSpeakAnswer, &QAction::triggered, this, &frmWortello::mnuSpeakAnswer_Click);
    // The test options may have changed which side is answered since the menu last showed.
    connect(mnuMode, &QMenu::aboutToShow, this, &frmWortello::updateSpeechCommands);

    connect(m_speaker, &Speaker::changed, this, &frmWortello::updateSpeechCommands);
    connect(engDisplay, &PromptLabel::promptChanged, this, &frmWortello::updateSpeechCommands);
    updateSpeechCommands();
}

void frmWortello::updateSpeechCommands()
{
    // The prompt is German when the English side is answered.
    const bool promptGerman = !m_state.askEnglish;
    const bool asked = !engDisplay->prompt().isEmpty();
    const bool speaks = m_speaker->available(promptGerman);
    mnuSpeakWord->setEnabled(asked && speaks);
    mnuSpeakWord->setToolTip(speaks ? tr("Speaks the word asked (F8)")
                                    : m_speaker->whyNot(promptGerman));

    // The option stays a choice of its own: it can be set, and unset, before speech works.
    const bool answerGerman = m_state.askEnglish;
    mnuSpeakAnswer->setToolTip(m_speaker->available(answerGerman)
                                   ? tr("Speaks the right answer after Correct! and after Wrong")
                                   : m_speaker->whyNot(answerGerman));
}

void frmWortello::speakWordAsked()
{
    if (!mnuSpeakWord->isEnabled())
        return;
    m_speaker->speak(engDisplay->prompt(), !m_state.askEnglish);
}

void frmWortello::speakRightAnswer()
{
    if (mnuSpeakAnswer->isChecked())
        m_speaker->speak(m_state.ger, m_state.askEnglish);
}

void frmWortello::mnuSpeakAnswer_Click(bool checked)
{
    const SafeFile::Result saved = modSpeakAnswer::saveSpeakAnswer(checked);
    if (saved.ok())
        return;
    // The tick shows what is stored, which is what the next start will do.
    mnuSpeakAnswer->setChecked(!checked);
    m_prompter.error(this, tr("The setting to speak the right answer could not be saved: %1")
                               .arg(saved.reason),
                     tr("Speak the Right Answer"));
    comeBackToFront();
}
