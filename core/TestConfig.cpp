#include "core/TestConfig.h"

#include <algorithm>

#include <QCoreApplication>

namespace {
// The number box takes whole numbers written with the digits 0-9 alone; a sign, a decimal point
// or anything else makes the text no usable number of words.
bool isWholeNumberText(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Value of a text that passed isWholeNumberText, saturated so that a long row of digits is simply
// a very large number.
qint64 wholeNumberValue(const QString &text)
{
    constexpr qint64 cap = qint64(1) << 40;
    qint64 value = 0;
    for (const QChar c : text)
        value = std::min(value * 10 + (c.unicode() - u'0'), cap);
    return value;
}
}

void TestConfig::open(const TestState &state)
{
    m_totNum = state.totNum;
    m_random = state.doRandom;
    m_practice = state.ModeIsPractice;
    setNumberText(QString::number(state.selectedNumWords));
    if (state.optAll)
        chooseAll();
    else
        chooseNumber();
    m_savedGrammar = state.checkGrammar;
    if (state.askEnglish)
        chooseAskEnglish();
    else
        chooseAskGerman();
}

void TestConfig::choosePractice()
{
    m_practice = true;
}

void TestConfig::chooseTest()
{
    m_practice = false;
}

void TestConfig::setRandom(bool ticked)
{
    m_random = ticked;
}

void TestConfig::chooseAll()
{
    m_all = true;
    setNumberText(QString::number(m_totNum));
}

void TestConfig::chooseNumber()
{
    m_all = false;
    m_numberText = correctNumberText(m_numberText, m_totNum);
}

void TestConfig::setNumberText(const QString &text)
{
    m_numberText = correctNumberText(text, m_totNum);
}

void TestConfig::chooseAskEnglish()
{
    m_askEnglish = true;
    // The stored setting, not the tick this dialog showed before "Ask German" cleared it.
    m_grammar = m_savedGrammar;
}

void TestConfig::chooseAskGerman()
{
    m_askEnglish = false;
    // The grammar checks only look at German answers.
    m_grammar = false;
}

void TestConfig::setGrammar(bool ticked)
{
    if (grammarEnabled())
        m_grammar = ticked;
}

void TestConfig::apply(TestState &state) const
{
    state.ModeIsPractice = m_practice;
    if (m_practice) {
        state.TestLimit = m_totNum;
        state.optAll = true;
    } else {
        if (m_all || !isWholeNumberText(m_numberText))
            state.selectedNumWords = m_totNum;
        else
            state.selectedNumWords = int(std::min<qint64>(wholeNumberValue(m_numberText), m_totNum));
        state.optAll = m_all;
    }
    state.doRandom = m_random;
    state.checkGrammar = m_grammar;
    state.askEnglish = m_askEnglish;
}

QString TestConfig::wordsInListText() const
{
    return tr("%n words in list", nullptr, m_totNum);
}

QString TestConfig::description() const
{
    if (m_practice) {
        return m_random ? tr("Asks all the words in random order until you get them all "
                             "right. If you get a word wrong, it will ask you it again.")
                        : tr("Asks all the words in sequential order until you get them "
                             "all right. If you get a word wrong, it will ask you it again.");
    }
    if (!m_all && !m_numberText.isEmpty()) {
        // The box's own text, as typed: the count the learner asked for.
        return (m_random ? tr("Asks %1 words selected randomly. If you get a word wrong, it will "
                              "not be asked again.")
                         : tr("Asks %1 words in sequential order. If you get a word wrong, it "
                              "will not be asked again."))
            .arg(m_numberText);
    }
    return m_random ? tr("Asks all the words in random order. If you get a word wrong, "
                         "it will not be asked again.")
                    : tr("Asks all the words in sequential order. If you get a word "
                         "wrong, it will not be asked again.");
}

QString TestConfig::correctNumberText(const QString &text, int totNum)
{
    if (text.isEmpty())
        return text;
    // Anything but a whole number from 1 to totNum becomes the whole list, so OK can only ever
    // store a number of words the test is able to ask.
    if (!isWholeNumberText(text))
        return QString::number(totNum);
    const qint64 value = wholeNumberValue(text);
    if (value == 0 || value > totNum)
        return QString::number(totNum);
    return text;
}
