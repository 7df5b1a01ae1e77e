#pragma once

#include "ui/Prompter.h"

#include <QList>
#include <QStringList>

// A Prompter for tests: records every call and gives the scripted answers in order. Without a
// scripted answer a message returns its first button (Ok or Yes) and a file dialog "".
class ScriptedPrompter : public Prompter
{
public:
    struct Call
    {
        QString kind; // "message", "open", "save"
        QString text; // message text, or the dialog's prefilled name
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &prefill) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &prefill) override;

    QList<Answer> answers;      // for message()
    QStringList fileNames;      // for openFileName()/saveFileName()
    QList<Call> calls;

    QStringList messageTexts() const;
    void reset() { answers.clear(); fileNames.clear(); calls.clear(); }
};
