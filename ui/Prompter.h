#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Every message box, question and file dialog of the program goes through a Prompter, so that
// tests can answer them. QtPrompter is the real one.
class Prompter
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompter() = default;

    virtual Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                           Buttons buttons) = 0;

    // File dialogs for word lists: filter "Wortello Word Lists (*.lst)", default suffix "lst".
    // An empty title takes the dialog's standard title. Empty result: cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &prefill) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &prefill) = 0;

    // Shorthands.
    void information(QWidget *parent, const QString &text, const QString &title);
    void warning(QWidget *parent, const QString &text, const QString &title);
    void error(QWidget *parent, const QString &text, const QString &title);
    bool askYesNo(QWidget *parent, const QString &text, const QString &title,
                  Icon icon = Icon::Question);
};

class QtPrompter : public Prompter
{
public:
    Answer message(QWidget *parent, const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &prefill) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &prefill) override;
};

// The prompter windows use when none is passed in.
Prompter &defaultPrompter();

inline const char *const WordListFilter = QT_TRANSLATE_NOOP("Prompter", "Wortello Word Lists (*.lst)");
