#pragma once

#include "core/TestState.h"
#include "ui/ProgramDialog.h"
#include "ui/Prompter.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class Speaker;

// The "Wrong" dialog: shows the prompt, the expected answer and the struck-through guess, and
// stays open until the expected answer has been typed (or its close box is used).
class frmWrong : public ProgramDialog
{
    Q_OBJECT
public:
    // `typed` is the text of the answer box as it was submitted. With a speaker, the right
    // answer can be heard (btnSpeak, F8); without one the window has no speech at all.
    frmWrong(const TestState &state, const QString &typed, bool largeSize,
             Prompter &prompter = defaultPrompter(), QWidget *parent = nullptr,
             Speaker *speaker = nullptr);

    static constexpr int ClientWidth = 5280;
    static constexpr int ClientHeight = 2985;

    // The line naming the kind of mistake, or an empty text when no kind can be told for certain.
    // The expected answer is German when the test shows English (askEnglish).
    static QString mistakeLine(const QString &expected, const QString &typed, bool askEnglish,
                               const QString &prompt);

    // Checks the correction: closes the dialog when it matches, otherwise asks again.
    void confirm();
    // Says the right answer in its own language.
    void speakAnswer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool inputKeyDown(QKeyEvent *event);
    void enlarge();
    void fitEntries();
    void describeForScreenReaders();
    void createSpeech();
    void placeSpeakButton();
    void updateSpeech();

    Prompter &m_prompter;
    QString m_expected;
    QLabel *lblEnglish;
    QLabel *dispEng;
    QLabel *lblGerman;
    QLabel *dispGer;
    QLabel *lblYourGuess;
    QLabel *dispGuess;
    QLabel *lblMistake;
    int m_clientHeight;
    QLabel *lblPleaseType;
    QLineEdit *inputBox;
    QPushButton *OKbutton;
    Speaker *m_speaker;
    bool m_answerGerman;
    QPushButton *btnSpeak = nullptr;
    QAction *m_speakKey = nullptr;
};
