/*
 * Checks the article finder window against word lists written to a temporary folder, from the
 * nouns it reads on construction to what a search shows. One list is written before the first test
 * and shared; each test builds its own window on a list path, with a scripted prompter that
 * records messages instead of showing them. The controls are reached by object name, then driven
 * with mouse and key events or set directly. Lists that are absent, empty, without nouns or
 * unreadable must leave the window greyed, with the reason in the result label.
 */
#include "TestFiles.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "ui/frmFindArticle.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Finds the window's controls by object name; a pointer is null when no child has that name and
// type. The window owns the widgets, so this must not outlive it.
struct ArticleFinder
{
    explicit ArticleFinder(frmFindArticle &w)
        : lblEnterNoun(w.findChild<QLabel *>(QStringLiteral("lblEnterNoun"))),
          txtNounIn(w.findChild<QLineEdit *>(QStringLiteral("txtNounIn"))),
          lblWholeWord(w.findChild<QLabel *>(QStringLiteral("lblWholeWord"))),
          btnFind(w.findChild<QPushButton *>(QStringLiteral("btnFind")))
    {
    }
    bool complete() const { return lblEnterNoun && txtNounIn && lblWholeWord && btnFind; }
    QList<QWidget *> controls() const { return {lblEnterNoun, txtNounIn, lblWholeWord, btnFind}; }
    QLabel *lblEnterNoun;
    QLineEdit *txtNounIn;
    QLabel *lblWholeWord;
    QPushButton *btnFind;
};

} // namespace

class ArticleFinderTest : public QObject
{
    Q_OBJECT

private:
    // Holds the lists for the whole run and is removed along with the test object.
    QTemporaryDir m_dir;
    // Path of the shared list. Of its seven entries five count as nouns: "schnell" has no article
    // and "Der Tisch" has a capitalised one.
    QString m_nouns;

    QString writeList(const QString &name, const QByteArray &bytes)
    {
        return TestFiles::writeList(m_dir, name, bytes);
    }

private slots:
    // The literal for Mädchen is split after \xe4 because a hex escape takes every hex digit that
    // follows, and the d and c of "dchen" are hex digits.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Windows-1252 bytes: E4 is ä.
        m_nouns = writeList(QStringLiteral("nomen.lst"),
                            "schnell\r\nfast\r\n"
                            "der Hund\r\nthe dog\r\n"
                            "die Katze\r\nthe cat\r\n"
                            "der See\r\nthe lake\r\n"
                            "die See\r\nthe sea\r\n"
                            "Der Tisch\r\nthe table\r\n"
                            "das M\xe4" "dchen\r\nthe girl\r\n");
    }

    void opensReadyWithTheNouns()
    {
        ScriptedPrompter prompter;
        frmFindArticle window(m_nouns, prompter);
        const ArticleFinder f(window);
        QVERIFY(f.complete());
        window.show();
        // No widget has the application's focus until the window is active, so the focus check
        // below depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(window.objectName(), QStringLiteral("frmFindArticle"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Find Article"));
        // File order is kept, and both entries for See stay, since they differ in their article.
        QCOMPARE(window.nouns(),
                 (QStringList{"der Hund", "die Katze", "der See", "die See",
                              QString::fromUtf8("das Mädchen")}));
        QVERIFY(prompter.calls.isEmpty());
        for (QWidget *control : f.controls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(f.lblWholeWord->text(), QString());
        QCOMPARE(f.lblEnterNoun->text(), QStringLiteral("Enter noun to find its article "));
        QCOMPARE(f.btnFind->text(), QStringLiteral("Find Article"));
        QVERIFY(f.lblWholeWord->font().bold());
        QCOMPARE(QApplication::focusWidget(), f.txtNounIn);

        QCOMPARE(window.size(), QSize(tw(2715), tw(1665)));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // A default button in a dialog is also pressed by Enter, which would run the search twice
        // when Enter is typed in the box.
        QVERIFY(!f.btnFind->isDefault());
    }

    void find_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The box is checked as well because a search writes the trimmed text back into it.
        QTest::addColumn<QString>("boxAfter");

        // Case is ignored for the match, but the answer shows the entry as the list has it.
        QTest::newRow("lower case") << "katze" << "die Katze" << "katze";
        QTest::newRow("as stored") << "Katze" << "die Katze" << "Katze";
        QTest::newRow("upper case") << "KATZE" << "die Katze" << "KATZE";
        QTest::newRow("umlaut in another case")
            << QString::fromUtf8("MÄDCHEN") << QString::fromUtf8("das Mädchen")
            << QString::fromUtf8("MÄDCHEN");
        // The text is matched against the noun without its article, so "die Katze" does not match
        // "Katze".
        QTest::newRow("with its article: not found") << "die Katze" << "Not found" << "die Katze";
        QTest::newRow("article alone: not found") << "die" << "Not found" << "die";
        QTest::newRow("part of the noun: not found") << "Hun" << "Not found" << "Hun";
        QTest::newRow("longer than the noun: not found") << "Hunde" << "Not found" << "Hunde";
        // "see" fits both "der See" and "die See"; the earlier entry wins.
        QTest::newRow("two articles: the first in the list") << "see" << "der See" << "see";
        QTest::newRow("capitalised article is no noun") << "Tisch" << "Not found" << "Tisch";
        QTest::newRow("entry without article is no noun") << "schnell" << "Not found" << "schnell";
        QTest::newRow("spaces around are trimmed back into the box")
            << "  Hund   " << "der Hund" << "Hund";
        QTest::newRow("inner spaces stay") << " die  Katze " << "Not found" << "die  Katze";
        QTest::newRow("empty box") << "" << "Not found" << "";
        // Trimming leaves nothing, so this ends like the empty box.
        QTest::newRow("spaces only") << "   " << "Not found" << "";
    }

    void find()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, boxAfter);

        ScriptedPrompter prompter;
        frmFindArticle window(m_nouns, prompter);
        const ArticleFinder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicks(f.btnFind, &QPushButton::clicked);

        // By the button.
        f.txtNounIn->setText(typed);
        // A marker text shows that this search wrote the label; without it, the second search
        // could pass on the first one's result.
        f.lblWholeWord->setText(QStringLiteral("stale"));
        QTest::mouseClick(f.btnFind, Qt::LeftButton);
        QCOMPARE(f.lblWholeWord->text(), shown);
        QCOMPARE(f.txtNounIn->text(), boxAfter);
        QCOMPARE(clicks.count(), 1);

        // By Enter in the box: the search runs, and the button is not pressed on top of it.
        f.txtNounIn->setFocus();
        // The first search may have trimmed the box, so the raw text is put back to test trimming
        // by Enter too.
        f.txtNounIn->setText(typed);
        f.lblWholeWord->setText(QStringLiteral("stale"));
        QTest::keyClick(f.txtNounIn, Qt::Key_Return);
        QCOMPARE(f.lblWholeWord->text(), shown);
        QCOMPARE(f.txtNounIn->text(), boxAfter);
        // Still one, from the mouse click above: Enter must search without a click of the button.
        QCOMPARE(clicks.count(), 1);
        // Enter must not close the dialog either.
        QVERIFY(window.isVisible());
        QVERIFY(prompter.calls.isEmpty());
    }

    void umlautKeysInTheNounBox()
    {
        ScriptedPrompter prompter;
        frmFindArticle window(m_nouns, prompter);
        const ArticleFinder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        f.txtNounIn->setFocus();
        QTest::keyClicks(f.txtNounIn, QStringLiteral("m"));
        // Alt+A types ä and Alt+X adds nothing, so the box grows from "m" to "mä" and then to
        // "mädchen".
        QTest::keyClick(f.txtNounIn, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(f.txtNounIn, Qt::Key_X, Qt::AltModifier); // no letter of its own
        QTest::keyClicks(f.txtNounIn, QStringLiteral("dchen"));
        QCOMPARE(f.txtNounIn->text(), QString::fromUtf8("mädchen"));
        // Enter on the number pad is a different key code from Return, so it needs its own check.
        QTest::keyClick(f.txtNounIn, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.lblWholeWord->text(), QString::fromUtf8("das Mädchen"));

        f.txtNounIn->clear();
        QTest::keyClick(f.txtNounIn, Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier);
        // Shift makes no difference to ß, whereas Alt+Shift+O gives the capital Ö.
        QTest::keyClick(f.txtNounIn, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(f.txtNounIn, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(f.txtNounIn->text(), QString::fromUtf8("Ößü"));
    }

    void greyedWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("messages");

        // With no path there is nothing to report, so the window greys without a message; a path
        // whose file is gone gives the same label but one message.
        QTest::newRow("no list path held") << QString() << "No list open" << QStringList();
        QTest::newRow("list file deleted after it was opened")
            << m_dir.filePath(QStringLiteral("geloescht.lst")) << "No list open"
            << QStringList{QStringLiteral("File not found: 'geloescht.lst'")};
        // "Der Tisch" fails on its capital and "dieKatze" on the missing space after the article,
        // so none of the three entries is a noun.
        QTest::newRow("list without nouns")
            << writeList(QStringLiteral("adjektive.lst"),
                         "schnell\r\nfast\r\nDer Tisch\r\nthe table\r\ndieKatze\r\ncat\r\n")
            << "No nouns in list" << QStringList();
        // A file of zero bytes is read without error, so the label speaks of nouns and not of an
        // unopened list.
        QTest::newRow("empty list")
            << writeList(QStringLiteral("leer.lst"), QByteArray()) << "No nouns in list"
            << QStringList();
    }

    void greyedWindow()
    {
        QFETCH(QString, path);
        QFETCH(QString, outcome);
        QFETCH(QStringList, messages);

        if (path.endsWith(QStringLiteral("geloescht.lst"))) {
            // Opened, then deleted before the finder reads it.
            writeList(QStringLiteral("geloescht.lst"), "der Hund\r\nthe dog\r\n");
            // The file must be gone before the window is built, because the constructor is what
            // reads it.
            QVERIFY(QFile::remove(path));
        }
        ScriptedPrompter prompter;
        frmFindArticle window(path, prompter);
        const ArticleFinder f(window);
        // The window is never shown here, so the messages must come from its construction.
        QCOMPARE(prompter.messageTexts(), messages);
        for (const ScriptedPrompter::Call &call : prompter.calls) {
            QCOMPARE(call.title, QStringLiteral("Error"));
            QCOMPARE(call.icon, Prompter::Icon::Error);
            QCOMPARE(call.buttons, Prompter::Buttons::Ok);
        }
        QCOMPARE(f.lblWholeWord->text(), outcome);
        // The labels are greyed too, not just the box and the button.
        for (QWidget *control : f.controls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(window.nouns().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("Find Article"));
    }

    void unreadableListIsReportedAndGreyed()
    {
        QByteArray bytes;
        // Each pass adds 20 bytes, two lines of 10 with their line ends, so the file holds 32768
        // pairs in 655360 bytes.
        for (int i = 0; i < 32768; ++i)
            bytes += "das Wort\r\nthe word\r\n";
        const QString path = writeList(QStringLiteral("riesig.lst"), bytes);

        ScriptedPrompter prompter;
        frmFindArticle window(path, prompter);
        const ArticleFinder f(window);
        QCOMPARE(prompter.calls.size(), 1);
        // Just the start of the message is checked, leaving the text after it free to change.
        QVERIFY2(prompter.calls.first().text.startsWith(
                     QStringLiteral("The list 'riesig.lst' could not be read.")),
                 qPrintable(prompter.calls.first().text));
        // The title is the window's own here, whereas a deleted file is reported under "Error".
        QCOMPARE(prompter.calls.first().title, QStringLiteral("Find Article"));
        QCOMPARE(prompter.calls.first().icon, Prompter::Icon::Error);
        QCOMPARE(f.lblWholeWord->text(), QStringLiteral("No list open"));
        QVERIFY(!f.txtNounIn->isEnabled());
        QVERIFY(!f.btnFind->isEnabled());
    }

    void runsAsAModalWindow()
    {
        ScriptedPrompter prompter;
        frmFindArticle window(m_nouns, prompter);
        QString seen;
        ModalHelper modal;
        // The steps are registered before exec(), which blocks until the window closes. They run
        // inside its event loop, and the result is copied out before close() lets exec() return.
        modal.expect(QStringLiteral("frmFindArticle"), [&seen](QWidget *w) {
            auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtNounIn"));
            QTest::keyClicks(box, QStringLiteral("hund"));
            QTest::keyClick(box, Qt::Key_Return);
            seen = w->findChild<QLabel *>(QStringLiteral("lblWholeWord"))->text();
            w->close();
        });
        window.exec();
        // Fails if the window never came up under the expected name.
        QVERIFY(modal.allHandled());
        QCOMPARE(seen, QStringLiteral("der Hund"));
    }
};

WORTELLO_TEST_MAIN(ArticleFinderTest)
#include "tst_articleFinder.moc"
