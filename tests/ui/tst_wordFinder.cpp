/*
 * Drives the word finder window through its controls and checks what searches, keys, clicks and
 * resizing do to its two lists, two input boxes and two search labels. initTestCase() writes one
 * list of nine pairs, which most of the tests open. A test builds its own window with a
 * ScriptedPrompter, whose recorded calls show which messages the window asked for, and reaches the
 * child controls by object name, mostly through Finder. The expected rows depend on the content
 * and order of the shared list, so a change to it has to be carried into the test data.
 */
#include "TestFiles.h"
#include "ModalHelper.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "ui/frmWordFinder.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "ListViews.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A search without a match puts this text as a single row into both lists, so an empty list means
// that no search has run yet.
const QString NoItems = QStringLiteral("No items found");

using namespace ListViews;

// The window and its controls, found by name as a learner's script would address them.
struct Finder
{
    // findChild() returns null when no child has both the name and the type asked for, so a
    // renamed control leaves a null pointer here and does not stop the construction.
    explicit Finder(frmWordFinder &w)
        : window(w),
          lstGerman(w.findChild<QListView *>(QStringLiteral("lstGerman"))),
          lstEnglish(w.findChild<QListView *>(QStringLiteral("lstEnglish"))),
          txtGermanIn(w.findChild<QLineEdit *>(QStringLiteral("txtGermanIn"))),
          txtEnglishIn(w.findChild<QLineEdit *>(QStringLiteral("txtEnglishIn"))),
          btnGerman(w.findChild<QPushButton *>(QStringLiteral("btnGerman"))),
          btnEnglish(w.findChild<QPushButton *>(QStringLiteral("btnEnglish"))),
          lblGerSearch(w.findChild<QLabel *>(QStringLiteral("lblGerSearch"))),
          lblEngSearch(w.findChild<QLabel *>(QStringLiteral("lblEngSearch")))
    {
    }
    // Has to hold before the pointers are used. opening() verifies it, so a missing control is
    // reported there as a failed check.
    bool complete() const
    {
        return lstGerman && lstEnglish && txtGermanIn && txtEnglishIn && btnGerman && btnEnglish
               && lblGerSearch && lblEngSearch;
    }
    // The window owns the controls, so a Finder must not be used after its window is gone. The
    // tests declare the window first, which makes it outlive the Finder.
    frmWordFinder &window;
    QListView *lstGerman;
    QListView *lstEnglish;
    QLineEdit *txtGermanIn;
    QLineEdit *txtEnglishIn;
    QPushButton *btnGerman;
    QPushButton *btnEnglish;
    QLabel *lblGerSearch;
    QLabel *lblEngSearch;
};

} // namespace

class WordFinderTest : public QObject
{
    Q_OBJECT

private:
    // Holds the list files of all test functions and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Path of the shared list. It is empty until initTestCase() has run.
    QString m_animals;

    QString writeList(const QString &name, const WordList &pairs)
    {
        return TestFiles::writeList(m_dir, name, pairs);
    }

private slots:
    // Qt Test runs this once, before the test functions and their data functions, so
    // opening_data() can already put m_animals into its rows.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The entries are picked to collide: "und" is in Hund and Mund, "der" is also inside
        // Feder, Hündin differs from Hund by its umlaut, and "die Bank" is there twice with
        // different translations. Results are expected in this order.
        m_animals = writeList(QStringLiteral("tiere.lst"),
                              {{QStringLiteral("der Hund"), QStringLiteral("the dog")},
                               {QStringLiteral("die Hündin"), QStringLiteral("the bitch")},
                               {QStringLiteral("der Mund"), QStringLiteral("the mouth")},
                               {QStringLiteral("die Feder"), QStringLiteral("the feather")},
                               {QStringLiteral("die Übung"), QStringLiteral("the exercise")},
                               {QStringLiteral("schön"), QStringLiteral("beautiful")},
                               {QStringLiteral("die Bank"), QStringLiteral("the bench")},
                               {QStringLiteral("die Bank"), QStringLiteral("the bank")},
                               {QStringLiteral("der Tisch"), QStringLiteral("the table")}});
    }

    // The three rows cover a readable list, an empty path and a path without a file. The last two
    // both give a window with no pairs and a plain caption, but only the empty path brings up a
    // message.
    void opening_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QStringList>("messages");

        // The caption takes the file name without its extension: tiere.lst becomes 'tiere'. The 9
        // is the number of pairs written by initTestCase().
        QTest::newRow("open list") << m_animals << "Word Finder - 'tiere'" << 9 << QStringList();
        QTest::newRow("no list path held")
            << QString() << "Word Finder" << 0
            << QStringList{QStringLiteral("If you are seeing this message box, then please tell "
                                          "Merrin exactly what you did to get to it.")};
        // gone.lst is never created, so the path is well formed but leads nowhere. The window is
        // expected to open without a word about it.
        QTest::newRow("list file missing")
            << m_dir.filePath(QStringLiteral("gone.lst")) << "Word Finder" << 0 << QStringList();
    }

    void opening()
    {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(int, pairs);
        QFETCH(QStringList, messages);

        // The prompter is declared before the window that gets it, so it is destroyed after the
        // window.
        ScriptedPrompter prompter;
        frmWordFinder window(path, prompter);
        const Finder f(window);
        QVERIFY(f.complete());
        QCOMPARE(window.objectName(), QStringLiteral("frmWordFinder"));
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.pairs().size(), pairs);
        QCOMPARE(prompter.messageTexts(), messages);
        // first() needs a non-empty list. The comparison of the message texts above has already
        // settled that there is a call to look at whenever a message is expected.
        if (!messages.isEmpty()) {
            QCOMPARE(prompter.calls.first().title, QStringLiteral("You should never see this"));
            QCOMPARE(prompter.calls.first().icon, Prompter::Icon::Error);
            QCOMPARE(prompter.calls.first().buttons, Prompter::Buttons::Ok);
        }

        // Nothing is shown until the first search.
        QCOMPARE(rowCount(f.lstGerman), 0);
        QCOMPARE(rowCount(f.lstEnglish), 0);
        QVERIFY(f.lblGerSearch->text().isEmpty());
        QVERIFY(f.lblEngSearch->text().isEmpty());
        QCOMPARE(f.btnGerman->text(), QStringLiteral("Find From &German"));
        QCOMPARE(f.btnEnglish->text(), QStringLiteral("Find From &English"));
        // These two labels are not part of Finder, as no other test needs them.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblGerman"))->text(),
                 QStringLiteral("German"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblEnglish"))->text(),
                 QStringLiteral("English"));

        // A fixed window with only a close box.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // The two search buttons are the only push buttons, so the window is closed through its
        // frame and not by a button of its own.
        QVERIFY(window.findChildren<QPushButton *>().size() == 2);
    }

    void unreadableListIsReportedAndNotSearched()
    {
        // One pair more than a list may hold.
        QByteArray bytes;
        // A pair is two lines, German then English, each ended by CR LF. That makes 20 bytes a
        // pair and 655360 bytes in all.
        for (int i = 0; i < 32768; ++i)
            bytes += "das Wort\r\nthe word\r\n";
        const QString path = m_dir.filePath(QStringLiteral("huge.lst"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write, on a full disk for instance, would leave fewer pairs and make the test
        // fail later for the wrong reason.
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing flushes what QFile still buffers, so the window reads the complete file.
        file.close();

        ScriptedPrompter prompter;
        frmWordFinder window(path, prompter);
        // Exactly one message, which also makes the first() calls below valid.
        QCOMPARE(prompter.calls.size(), 1);
        // Only the start of the text is fixed, so whatever follows it may change without breaking
        // the test. On failure the full text is printed.
        QVERIFY2(prompter.calls.first().text.startsWith(
                     QStringLiteral("The list 'huge.lst' could not be read.")),
                 qPrintable(prompter.calls.first().text));
        QCOMPARE(prompter.calls.first().title, QStringLiteral("Word Finder"));
        QCOMPARE(prompter.calls.first().icon, Prompter::Icon::Error);
        QCOMPARE(window.windowTitle(), QStringLiteral("Word Finder"));
        // The pairs that would have fitted are not kept either: the list is refused as a whole.
        QVERIFY(window.pairs().isEmpty());
    }

    // "fromGerman" picks the box and button to use. The other two columns are the rows expected in
    // the German and English lists, whichever side was searched, and rows with the same index
    // belong together.
    void search_data()
    {
        QTest::addColumn<bool>("fromGerman");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("german");
        QTest::addColumn<QStringList>("english");

        QTest::newRow("hund: only der Hund, not die Hündin")
            << true << "hund" << QStringList{"der Hund"} << QStringList{"the dog"};
        QTest::newRow("und: substring anywhere")
            << true << "und" << QStringList{"der Hund", "der Mund"}
            << QStringList{"the dog", "the mouth"};
        // Feder matches because "der" are its last three letters: the text may stand anywhere in
        // the entry, not just at the start of a word.
        QTest::newRow("der: the article is part of the entry")
            << true << "der" << QStringList{"der Hund", "der Mund", "die Feder", "der Tisch"}
            << QStringList{"the dog", "the mouth", "the feather", "the table"};
        QTest::newRow("capitals find lower case")
            << true << "HUND" << QStringList{"der Hund"} << QStringList{"the dog"};
        QTest::newRow("umlaut meets its capital")
            << true << QString::fromUtf8("üBUNG") << QStringList{QString::fromUtf8("die Übung")}
            << QStringList{"the exercise"};
        // Both rows must survive. Merging equal German entries would lose one of the two
        // translations.
        QTest::newRow("same German entry twice, each with its translation")
            << true << "Bank" << QStringList{"die Bank", "die Bank"}
            << QStringList{"the bench", "the bank"};
        QTest::newRow("no match from German")
            << true << "Katze" << QStringList{NoItems} << QStringList{NoItems};
        // "the b" contains a space and so crosses a word boundary. It finds bitch, bench and bank,
        // but not "beautiful", which has no article.
        QTest::newRow("from English: German rows stay left")
            << false << "the b" << QStringList{QString::fromUtf8("die Hündin"), "die Bank", "die Bank"}
            << QStringList{"the bitch", "the bench", "the bank"};
        QTest::newRow("no match from English")
            << false << "cat" << QStringList{NoItems} << QStringList{NoItems};
        QTest::newRow("German text searched from English finds nothing")
            << false << "Hund" << QStringList{NoItems} << QStringList{NoItems};
    }

    // Runs two searches in one window. The first goes from the opposite side and leaves text
    // behind; the second is the one under test and has to replace rows and labels alike.
    void search()
    {
        QFETCH(bool, fromGerman);
        QFETCH(QString, text);
        QFETCH(QStringList, german);
        QFETCH(QStringList, english);

        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        // Something in the other box and the other label, which the search must clear.
        (fromGerman ? f.txtEnglishIn : f.txtGermanIn)->setText(QStringLiteral("Maus"));
        (fromGerman ? f.btnEnglish : f.btnGerman)->click();
        // Proves that the label really holds something. Otherwise the later check that it is empty
        // would pass even if the search never cleared it.
        QVERIFY(!(fromGerman ? f.lblEngSearch : f.lblGerSearch)->text().isEmpty());

        (fromGerman ? f.txtGermanIn : f.txtEnglishIn)->setText(text);
        (fromGerman ? f.txtEnglishIn : f.txtGermanIn)->setText(QStringLiteral("Maus"));
        (fromGerman ? f.btnGerman : f.btnEnglish)->click();

        QCOMPARE(rowsOf(f.lstGerman), german);
        QCOMPARE(rowsOf(f.lstEnglish), english);
        // The label repeats the text as it was typed: a search for "HUND" shows "HUND", although
        // the entry found is "der Hund".
        QCOMPARE((fromGerman ? f.lblGerSearch : f.lblEngSearch)->text(), text);
        QCOMPARE((fromGerman ? f.lblEngSearch : f.lblGerSearch)->text(), QString());
        // Both boxes are emptied, the unused one with "Maus" in it included.
        QCOMPARE(f.txtGermanIn->text(), QString());
        QCOMPARE(f.txtEnglishIn->text(), QString());
        // A new search selects nothing; -1 stands for no current row.
        QCOMPARE(currentRowOf(f.lstGerman), -1);
        // A search without a match is answered in the lists and never by a message box.
        QVERIFY(prompter.calls.isEmpty());
    }

    // A search empties the boxes, so after the first one both buttons and both Enter keys work on
    // empty text. Rows, labels and selection must then stay as that first search and the selection
    // left them.
    void emptyBoxChangesNothing()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.txtGermanIn->setText(QStringLiteral("und"));
        f.btnGerman->click();
        // Row 1 is "der Mund". A selection other than none is needed to notice a search that fills
        // the lists again with the same rows, since search() shows that this drops the selection.
        setCurrentRow(f.lstGerman, 1);

        f.btnGerman->click();
        f.btnEnglish->click();
        f.txtGermanIn->setFocus();
        QTest::keyClick(f.txtGermanIn, Qt::Key_Return);
        f.txtEnglishIn->setFocus();
        QTest::keyClick(f.txtEnglishIn, Qt::Key_Return);

        QCOMPARE(rowsOf(f.lstGerman), (QStringList{"der Hund", "der Mund"}));
        QCOMPARE(rowsOf(f.lstEnglish), (QStringList{"the dog", "the mouth"}));
        QCOMPARE(f.lblGerSearch->text(), QStringLiteral("und"));
        QCOMPARE(f.lblEngSearch->text(), QString());
        QCOMPARE(currentRowOf(f.lstGerman), 1);
        // The English list was never touched directly; its row follows the one set in the German
        // list.
        QCOMPARE(currentRowOf(f.lstEnglish), 1);
    }

    void enterSearchesFromItsOwnBoxOnly()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        // Keyboard focus is given only in an active window, so being visible is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The spies count button presses. If Enter also reached a default button, the search would
        // run a second time on a box that is already empty, and the rows alone would not show it.
        QSignalSpy germanClicks(f.btnGerman, &QPushButton::clicked);
        QSignalSpy englishClicks(f.btnEnglish, &QPushButton::clicked);

        f.txtGermanIn->setFocus();
        QTest::keyClicks(f.txtGermanIn, QStringLiteral("tisch"));
        QTest::keyClick(f.txtGermanIn, Qt::Key_Return);
        QCOMPARE(rowsOf(f.lstEnglish), QStringList{"the table"});
        QCOMPARE(f.lblGerSearch->text(), QStringLiteral("tisch"));

        f.txtEnglishIn->setFocus();
        QTest::keyClicks(f.txtEnglishIn, QStringLiteral("dog"));
        // The Enter key of the number pad has its own key code, different from Key_Return, so both
        // are tried.
        QTest::keyClick(f.txtEnglishIn, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(rowsOf(f.lstGerman), QStringList{"der Hund"});
        QCOMPARE(f.lblEngSearch->text(), QStringLiteral("dog"));
        QCOMPARE(f.lblGerSearch->text(), QString());

        // Enter ran the search through its box; no button was pressed on top of it.
        QCOMPARE(germanClicks.count(), 0);
        QCOMPARE(englishClicks.count(), 0);
        // Enter must not close the window, as it can in a dialog that takes the key as acceptance.
        QVERIFY(window.isVisible());
    }

    // In the German box Alt with a vowel key types the umlaut, and Shift makes it a capital. The
    // English box must ignore the same keys.
    void umlautKeysInGermanBoxOnly()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        f.txtGermanIn->setFocus();
        QTest::keyClicks(f.txtGermanIn, QStringLiteral("H"));
        QTest::keyClick(f.txtGermanIn, Qt::Key_U, Qt::AltModifier);
        QTest::keyClicks(f.txtGermanIn, QStringLiteral("ndin"));
        QCOMPARE(f.txtGermanIn->text(), QString::fromUtf8("Hündin"));
        // With the cursor at the start, the new letter shows that the umlaut goes in at the cursor
        // and is not appended.
        QTest::keyClick(f.txtGermanIn, Qt::Key_Home);
        QTest::keyClick(f.txtGermanIn, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        // B has no umlaut, so the key must leave the text alone: "ÄHündin" holds the one new
        // letter from the line above.
        QTest::keyClick(f.txtGermanIn, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(f.txtGermanIn->text(), QString::fromUtf8("ÄHündin"));
        // Takes the extra Ä out again, as "ÄHündin" would find nothing.
        f.txtGermanIn->setText(QString::fromUtf8("Hündin"));
        QTest::keyClick(f.txtGermanIn, Qt::Key_Return);
        QCOMPARE(rowsOf(f.lstGerman), QStringList{QString::fromUtf8("die Hündin")});

        f.txtEnglishIn->setFocus();
        QTest::keyClicks(f.txtEnglishIn, QStringLiteral("b"));
        QTest::keyClick(f.txtEnglishIn, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(f.txtEnglishIn, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClicks(f.txtEnglishIn, QStringLiteral("ank"));
        // "b" and "ank" join up without a gap, so neither Alt key between them left a character.
        QCOMPARE(f.txtEnglishIn->text(), QStringLiteral("bank"));
    }

    // The access keys come from the & in the captions checked by opening(): Alt+G for "Find From
    // &German" and Alt+E for "Find From &English".
    void accessKeysRunTheSearches()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        f.txtEnglishIn->setFocus();
        QTest::keyClicks(f.txtEnglishIn, QStringLiteral("mouth"));
        // A button's access key presses it with a short animation.
        QTest::keyClick(f.txtEnglishIn, Qt::Key_E, Qt::AltModifier);
        // The click comes after the key press has returned, so the rows are polled until they
        // match. Once they do, the search has run and the label can be compared directly.
        QTRY_COMPARE(rowsOf(f.lstGerman), QStringList{"der Mund"});
        QCOMPARE(f.lblEngSearch->text(), QStringLiteral("mouth"));

        f.txtGermanIn->setFocus();
        QTest::keyClicks(f.txtGermanIn, QStringLiteral("tisch"));
        // Sent to the German box, which handles some Alt keys itself for the umlauts. Alt+G must
        // still get through to the button.
        QTest::keyClick(f.txtGermanIn, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(rowsOf(f.lstEnglish), QStringList{"the table"});
    }

    void selectionFollowsAClickInEitherList()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.txtGermanIn->setText(QStringLiteral("die"));
        f.btnGerman->click();
        // "die" finds Hündin, Feder, Übung and both Bank entries, so the rows 2 and 4 clicked
        // below exist.
        QCOMPARE(rowCount(f.lstGerman), 5);

        // A list view gets its mouse events through its viewport, so the click goes there and not
        // to the view itself.
        auto click = [](QListView *list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowRect(list, row).center());
        };
        click(f.lstGerman, 2);
        // Current row and selected rows are separate states in a view, so both are compared: the
        // row must be current and also the only one marked.
        QCOMPARE(currentRowOf(f.lstEnglish), 2);
        QCOMPARE(selectedRowsOf(f.lstEnglish), QList<int>{2});
        QCOMPARE(textAt(f.lstEnglish, 2), QStringLiteral("the exercise"));

        // The other direction, on a different row, so that a selection left from the first click
        // cannot pass for the right one.
        click(f.lstEnglish, 4);
        QCOMPARE(currentRowOf(f.lstGerman), 4);
        QCOMPARE(selectedRowsOf(f.lstGerman), QList<int>{4});
    }

    // Heights are outer heights in twips. Those from 3500 upwards are kept; 2000 is raised to
    // 3500.
    void layoutFollowsTheHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expected");
        QTest::newRow("design height") << 4140 << 4140;
        QTest::newRow("taller") << 6000 << 6000;
        QTest::newRow("exactly the least height") << 3500 << 3500;
        QTest::newRow("too low comes back to the least height") << 2000 << 3500;
    }

    void layoutFollowsTheHeight()
    {
        QFETCH(int, height);
        QFETCH(int, expected);

        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        const Finder f(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The layout is set through the window's own height in twips, and windowHeight() gives
        // back the height after the lower limit was applied.
        window.setWindowHeight(height);
        QCOMPARE(window.windowHeight(), expected);

        // Inner area: the outer size without the frame of 90 × 405 twips.
        QCOMPARE(window.size(), QSize(tw(4575 - 90), tw(expected - 405)));
        QTRY_COMPARE(window.size(), QSize(tw(4575 - 90), tw(expected - 405)));
        // The lists take up all the change in height: 1815 twips at 4140, 1175 at 3500 and 3675 at
        // 6000.
        for (const QListView *list : {f.lstGerman, f.lstEnglish})
            QCOMPARE(list->height(), tw(expected - 2325));
        // The boxes keep their distance from the lower edge, with their tops at 2760 twips for a
        // height of 4140 and 2120 for 3500.
        for (const QLineEdit *box : {f.txtGermanIn, f.txtEnglishIn})
            QCOMPARE(box->y(), tw(expected - 1380));
        for (const QPushButton *button : {f.btnGerman, f.btnEnglish}) {
            QCOMPARE(button->y(), tw(expected - 900));
            // bottom() is the last pixel row inside the rectangle, so the button fits when it is
            // less than the height.
            QVERIFY(button->geometry().bottom() < window.height());
        }
        // Lists, boxes and buttons must follow one another without overlap, at the least height
        // too, where they are closest.
        QVERIFY(f.lstGerman->geometry().bottom() < f.txtGermanIn->y());
        QVERIFY(f.txtGermanIn->geometry().bottom() < f.btnGerman->y());
    }

    // exec() does not return until the window closes, so the steps to run inside it are registered
    // with the ModalHelper beforehand.
    void runsAsAModalWindow()
    {
        ScriptedPrompter prompter;
        frmWordFinder window(m_animals, prompter);
        QStringList seen;
        ModalHelper modal;
        modal.expect(QStringLiteral("frmWordFinder"), [&seen](QWidget *w) {
            auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtGermanIn"));
            QTest::keyClicks(box, QStringLiteral("mund"));
            QTest::keyClick(box, Qt::Key_Return);
            // The rows are copied out while the window is still open, into a variable that
            // outlives the callback.
            seen = rowsOf(w->findChild<QListView *>(QStringLiteral("lstEnglish")));
            // Ends the event loop of exec(); without it the test would hang there.
            w->close();
        });
        window.exec();
        // Without this, a callback that never ran would show up only as an empty list of rows.
        QVERIFY(modal.allHandled());
        QCOMPARE(seen, QStringList{"the mouth"});
    }
};

WORTELLO_TEST_MAIN(WordFinderTest)
#include "tst_wordFinder.moc"
