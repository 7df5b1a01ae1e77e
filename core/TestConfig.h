#pragma once

#include "core/TestState.h"

#include <QCoreApplication>
#include <QString>

// The state and rules of the "Configure Test" dialog, apart from its window.
class TestConfig
{
    Q_DECLARE_TR_FUNCTIONS(TestConfig)

public:
    // Reads the main window's state, in the order the dialog opens.
    void open(const TestState &state);

    // Learner actions.
    void choosePractice();
    void chooseTest();
    void setRandom(bool ticked);
    void chooseAll();
    void chooseNumber();
    void setNumberText(const QString &text); // a typed change; corrected at once
    void chooseAskEnglish();
    void chooseAskGerman();
    void setGrammar(bool ticked);

    // OK: writes into the state; the caller then stores the four options.
    void apply(TestState &state) const;

    // What the window shows.
    bool isPractice() const { return m_practice; }
    bool isRandom() const { return m_random; }
    bool isAll() const { return m_all; }
    QString numberText() const { return m_numberText; }
    bool isAskEnglish() const { return m_askEnglish; }
    bool isGrammar() const { return m_grammar; }
    bool wordsChoiceEnabled() const { return !m_practice; }  // optWords and optAll
    bool numberBoxEnabled() const { return !m_practice && !m_all; }
    bool grammarEnabled() const { return m_askEnglish; }    // FrameGrammar, lblGrammar, chkGrammar
    QString wordsInListText() const;                          // "24 words in list"
    QString description() const;

    // The correction applied to every new text of the number box.
    static QString correctNumberText(const QString &text, int totNum);

private:
    bool m_practice = true;
    bool m_random = true;
    bool m_all = false;
    QString m_numberText;
    bool m_askEnglish = true;
    bool m_grammar = true;
    bool m_savedGrammar = true; // the main window's checkGrammar when the dialog opened
    int m_totNum = 0;
};
