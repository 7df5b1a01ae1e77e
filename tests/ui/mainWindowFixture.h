#pragma once

// Shared set-up of the main window's tests: word lists on disk, a scripted prompter, a scripted
// source of random fractions, and the window itself.

#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"
#include "core/modFileFunctions.h"
#include "ui/frmWortello.h"
#include "ui/modFormFunctions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Answers the windows at the end of a test that the test at hand does not look at: the name
// of a new high score, the results and the review of wrong words. Records what it saw.
struct EndOfTestWindows
{
    QStringList seen;
    QString scoreLine; // the final score as the results window showed it, "F/M"
    QTimer timer;

    EndOfTestWindows()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            const QString name = modal->objectName();
            if (name == QLatin1String("frmScoreName")) {
                modal->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Tester"));
                clickChild(modal, QStringLiteral("btnOK"));
            } else if (name == QLatin1String("frmScore")) {
                if (auto *line = modal->findChild<QLabel *>(QStringLiteral("lblScore")))
                    scoreLine = line->text();
                clickChild(modal, QStringLiteral("btnOK"));
            } else if (name == QLatin1String("frmWrongWords")) {
                clickChild(modal, QStringLiteral("btnClose"));
            } else {
                return;
            }
            seen.append(name);
        });
        timer.start();
    }
};

struct MainWindowFixture
{
    EndOfTestWindows endWindows;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QList<double> draws; // fractions handed out by the random source, in order; 0 when empty
    std::unique_ptr<frmWortello> window;

    QString writeList(const QString &name, const WordList &pairs)
    {
        const QString path = dir.filePath(name);
        const ListResult written = writeWordList(path, pairs);
        if (!written.ok())
            qFatal("cannot write the test list: %s", qPrintable(listMessage(written, path)));
        return path;
    }

    frmWortello &make()
    {
        frmWortelloOptions options;
        options.registerFileType = false;
        window = std::make_unique<frmWortello>(
            prompter, [this] { return draws.isEmpty() ? 0.0 : draws.takeFirst(); }, nullptr,
            options);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("main window not exposed");
        return *window;
    }

    // Opens the list in the window and sets the test options the way the configuration would.
    frmWortello &openList(const QString &path, bool practice = true, bool random = false,
                          bool askEnglish = true, bool checkGrammar = true)
    {
        frmWortello &w = window ? *window : make();
        w.setListFileName(path);
        if (!w.doOpen())
            qWarning("list did not open");
        TestState &s = w.state();
        s.ModeIsPractice = practice;
        s.doRandom = random;
        s.askEnglish = askEnglish;
        s.checkGrammar = checkGrammar;
        return w;
    }

    template <class T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    QString text(const char *name) const { return label(name)->text(); }
    QLineEdit *guess() const { return child<QLineEdit>("guess"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QTimer *clock() const { return child<QTimer>("tmrTimer"); }

    // Types an answer into the answer box and presses Enter, as a learner does.
    void answer(const QString &typed) const
    {
        guess()->clear();
        QTest::keyClicks(guess(), typed);
        QTest::keyClick(guess(), Qt::Key_Return);
    }
};

// Answers of the feedback windows for ModalHelper.
inline void closeCorrect(QWidget *box)
{
    clickChild(box, QStringLiteral("btnOk"));
}

inline ModalHelper::Action retype(const QString &text)
{
    return [text](QWidget *dialog) {
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("inputBox"));
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

inline const WordList threePairs()
{
    return {{QStringLiteral("der Hund"), QStringLiteral("the dog")},
            {QStringLiteral("die Katze"), QStringLiteral("the cat")},
            {QStringLiteral("das Pferd"), QStringLiteral("the horse")}};
}
