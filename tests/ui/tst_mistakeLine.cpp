// The line under a wrong answer that names the kind of mistake: in the "Wrong" window during a
// real test, and in the review of the wrong words at its end.

#include "mainWindowFixture.h"

#include "ui/frmWrong.h"

#include "ListViews.h"

#include <QListView>

namespace {

// Answers questions with wrong words and checks the label lblMistake that results, both in the
// live window and in tooltips of the end review. Two tests go through the main window, where the
// modal windows are handled by actions registered with ModalHelper before the answer that opens
// them. The other two build frmWrong directly from a TestState to measure font, position and fit.
// This struct carries what an action saw in the window back to the test that registered it.
struct WrongWindowSeen
{
    bool lineShown = false;
    QString line;
    QRect lineGeometry;
    QRect pleaseTypeGeometry;
    QSize windowSize;
};

// The action keeps a reference to `seen`, so the caller's struct must live until the window has
// been handled; the correction is copied. Everything is copied out of the dialog before retype
// acts on it.
ModalHelper::Action inspectAndRetype(WrongWindowSeen &seen, const QString &correction)
{
    return [&seen, correction](QWidget *dialog) {
        auto *line = dialog->findChild<QLabel *>(QStringLiteral("lblMistake"));
        // A label that is absent and one that is hidden both count as not shown.
        seen.lineShown = line && line->isVisible();
        seen.line = line ? line->text() : QString();
        seen.lineGeometry = line ? line->geometry() : QRect();
        seen.pleaseTypeGeometry =
            dialog->findChild<QLabel *>(QStringLiteral("lblPleaseType"))->geometry();
        seen.windowSize = dialog->size();
        retype(correction)(dialog);
    };
}

} // namespace

class tst_mistakeLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }

    // Qt Test pairs a slot with its _data slot by name and runs it once for each row, with init
    // before each run.
    void wrongWindowNamesTheMistake_data();
    void wrongWindowNamesTheMistake();
    void lineScalesWithTheLargeSize();
    void longLineFitsTheWindow_data();
    void longLineFitsTheWindow();
    void reviewNamesTheLatestMistakeOfEachPair();
};

void tst_mistakeLine::wrongWindowNamesTheMistake_data()
{
    // With askEnglish true the English word is the prompt and German is typed; the two "English
    // side" rows turn this round.
    QTest::addColumn<bool>("askEnglish");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line"); // empty: no line at all

    // The list holds one pair, "die Katze" / "the cat".
    QTest::newRow("noun without capital") << true << "die katze" << "Nouns begin with a capital";
    QTest::newRow("wrong article") << true << "der Katze" << "Article: die, not der";
    QTest::newRow("prompt typed back") << true << "the cat" << "That is the word asked";
    QTest::newRow("English side: the left out") << false << "cat" << "Nouns take \"the\": the cat";
    QTest::newRow("one letter off") << true << "die Kaze" << "One letter off";
    QTest::newRow("letters swapped") << true << "die Kazte" << "tz, not zt";
    QTest::newRow("space missing") << true << "dieKatze" << "A space is missing";
    QTest::newRow("full stop added") << true << "die Katze." << "No \".\" here";
    QTest::newRow("English side: the doubled") << false << "the the cat" << "Word doubled: \"the\"";
    // Wrong article and small k together: each alone gets a line in the rows above, but both at
    // once get none.
    QTest::newRow("two mistakes at once") << true << "der katze" << "";
    QTest::newRow("another word") << true << "der Hund" << "";
    QTest::newRow("empty answer") << true << "" << "";
}

void tst_mistakeLine::wrongWindowNamesTheMistake()
{
    QFETCH(bool, askEnglish);
    QFETCH(QString, typed);
    QFETCH(QString, line);

    MainWindowFixture f;
    const WordList cat = {{QStringLiteral("die Katze"), QStringLiteral("the cat")}};
    f.openList(f.writeList("katze.lst", cat), /*practice=*/false, /*random=*/false, askEnglish,
               /*checkGrammar=*/false);
    f.window->state().optAll = true;
    f.action("mnuStart")->trigger();

    WrongWindowSeen seen;
    ModalHelper modals;
    // Registered before the answer, because the window opens while f.answer runs. The word to
    // retype is also read here, while the pair is still the one being asked.
    modals.expect(QStringLiteral("frmWrong"), inspectAndRetype(seen, f.window->state().ger));
    f.answer(typed);
    // Without this, a window that never opened would leave `seen` at its defaults, and lineShown
    // false would match the rows that expect no line.
    QVERIFY(modals.allHandled());

    QCOMPARE(seen.lineShown, !line.isEmpty());
    if (line.isEmpty()) {
        // No empty row where the line would stand: the window keeps its plain height.
        QCOMPARE(seen.windowSize.height(), tw(frmWrong::ClientHeight));
        return;
    }
    QCOMPARE(seen.line, line);
    // QRect::bottom() is top + height - 1, so labels that just touch pass: a line at 10 with
    // height 20 ends at 29, and a neighbour starting at 30 is fine, one at 29 is not.
    QVERIFY2(seen.lineGeometry.bottom() < seen.pleaseTypeGeometry.top(),
             "the line overlaps the request to retype");
    QVERIFY(seen.windowSize.height() > tw(frmWrong::ClientHeight));
}

void tst_mistakeLine::lineScalesWithTheLargeSize()
{
    // The same answer in both sizes: the large line is drawn half as big again, like the others.
    QList<WrongWindowSeen> sizes;
    // Kept beside the structs, which have no field for a font size. Index 0 is the normal size and
    // 1 the large, from the loop order.
    QList<qreal> pointSizes;
    for (bool large : {false, true}) {
        TestState state;
        state.askEnglish = true;
        state.ger = QStringLiteral("der Hund");
        state.eng = QStringLiteral("the dog");
        frmWrong dialog(state, QStringLiteral("der hund"), large);
        dialog.show();
        // Positions are read only once the window is on screen, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *line = dialog.findChild<QLabel *>(QStringLiteral("lblMistake"));
        QVERIFY(line->isVisible());
        QVERIFY(dialog.rect().contains(line->geometry()));
        pointSizes.append(line->font().pointSizeF());
        WrongWindowSeen seen;
        seen.lineGeometry = line->geometry();
        sizes.append(seen);
    }
    // From 10 points to 15, for example. pointSizeF() is -1 for a font set in pixels, so such
    // fonts would fail here too: -1 against -1.5.
    QCOMPARE(pointSizes[1], pointSizes[0] * 3 / 2);
    // Whole-number division drops the half: a top of 41 gives 61, where the window may have
    // rounded 61.5 to 62. One pixel of difference is therefore allowed.
    QVERIFY(qAbs(sizes[1].lineGeometry.top() - sizes[0].lineGeometry.top() * 3 / 2) <= 1);
}

void tst_mistakeLine::longLineFitsTheWindow_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("normal size") << false;
    QTest::newRow("large size") << true;
}

void tst_mistakeLine::longLineFitsTheWindow()
{
    QFETCH(bool, large);
    // The longest kind of line: a long word, named as typed beside the right one.
    TestState state;
    state.askEnglish = true;
    state.ger = u"die R\u00fcck\u00fcbertragungsanspr\u00fcche"_qs;
    state.eng = QStringLiteral("the claims for restitution");
    frmWrong dialog(state, u"die R\u00fcckubertragungsanspr\u00fcche"_qs, large);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *line = dialog.findChild<QLabel *>(QStringLiteral("lblMistake"));
    QCOMPARE(line->text(), u"Umlaut: R\u00fcck\u00fcbertragungsanspr\u00fcche, not "
                           u"R\u00fcckubertragungsanspr\u00fcche"_qs);
    QVERIFY(line->isVisible());
    QVERIFY2(dialog.rect().contains(line->geometry()), "the line stands outside the window");
    // All of its text is shown: on one line, or wrapped within the height it was given.
    const bool oneLine = line->sizeHint().width() <= line->width();
    // heightForWidth gives the height the wrapped text needs at the label's real width; needing 40
    // pixels in a label 32 high would fail.
    QVERIFY2(oneLine || (line->wordWrap() && line->heightForWidth(line->width()) <= line->height()),
             "the line is cut off");
    const auto *pleaseType = dialog.findChild<QLabel *>(QStringLiteral("lblPleaseType"));
    QVERIFY2(line->geometry().bottom() < pleaseType->geometry().top(),
             "the line overlaps the request to retype");
}

void tst_mistakeLine::reviewNamesTheLatestMistakeOfEachPair()
{
    MainWindowFixture f;
    f.endWindows.timer.stop(); // this test answers the end of the test itself
    const WordList pairs = {{QStringLiteral("der Hund"), QStringLiteral("the dog")},
                            {QStringLiteral("die Katze"), QStringLiteral("the cat")}};
    frmWortello &w = f.openList(f.writeList("tiere.lst", pairs), /*practice=*/true,
                                /*random=*/false, /*askEnglish=*/true, /*checkGrammar=*/false);
    f.action("mnuStart")->trigger();

    ModalHelper modals;
    // Only there because inspectAndRetype needs a target; its contents are not checked.
    WrongWindowSeen ignored;
    // Practice asks in file order and asks a wrong pair again at the end of the pool.
    modals.expect(QStringLiteral("frmWrong"), inspectAndRetype(ignored, QStringLiteral("der Hund")));
    f.answer(QStringLiteral("der hund"));
    modals.expect(QStringLiteral("frmWrong"), inspectAndRetype(ignored, QStringLiteral("die Katze")));
    f.answer(QStringLiteral("Katze"));
    modals.expect(QStringLiteral("frmWrong"), inspectAndRetype(ignored, QStringLiteral("der Hund")));
    QCOMPARE(w.state().ger, QStringLiteral("der Hund"));
    f.answer(QStringLiteral("die Hund"));
    // One entry for each wrong pair, not for each attempt: "die Hund" has replaced "der hund",
    // while "Katze" stays.
    QCOMPARE(w.state().wrongTyped, (QStringList{"die Hund", "Katze"}));

    QStringList germanTips, englishTips;
    // All the windows still to come are registered before the last two answers: one frmCorrect for
    // each answer, then those of the end of the test, which open within the final f.answer.
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    modals.expect(QStringLiteral("frmCorrect"), closeCorrect);
    modals.expect(QStringLiteral("frmScoreName"), [](QWidget *window) {
        window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Tester"));
        clickChild(window, QStringLiteral("btnOK"));
    });
    modals.expect(QStringLiteral("frmScore"), [](QWidget *window) {
        clickChild(window, QStringLiteral("btnOK"));
    });
    modals.expect(QStringLiteral("frmWrongWords"), [&](QWidget *window) {
        for (const char *name : {"lstGerman", "lstEnglish"}) {
            auto *list = window->findChild<QListView *>(QString::fromLatin1(name));
            // Wrapped in QByteArray so that the text is compared; == on two plain C strings would
            // compare their addresses.
            QStringList &tips = QByteArray(name) == "lstGerman" ? germanTips : englishTips;
            for (int row = 0; row < ListViews::rowCount(list); ++row)
                tips.append(ListViews::indexAt(list, row).data(Qt::ToolTipRole).toString());
        }
        clickChild(window, QStringLiteral("btnClose"));
    });
    // The pool is now down to the second round of "die Katze" and the third of "der Hund", so two
    // right answers finish the test.
    QCOMPARE(w.state().ger, QStringLiteral("die Katze"));
    f.answer(QStringLiteral("die Katze"));
    f.answer(QStringLiteral("der Hund"));
    QVERIFY2(modals.allHandled(), qPrintable(modals.pending().join(u',')));

    // Each row's tooltip shows its entry and, under it, the mistake of the last wrong attempt.
    QCOMPARE(germanTips,
             (QStringList{modFormFunctions::literalToolTip("der Hund\nArticle: der, not die"),
                          modFormFunctions::literalToolTip(
                              "die Katze\nNouns take their article: die Katze")}));
    // The mistake belongs to the pair, so the English rows carry the same line as the German ones,
    // even though German was typed. For the first pair it is the article, from the second attempt,
    // and no longer the missing capital.
    QCOMPARE(englishTips,
             (QStringList{modFormFunctions::literalToolTip("the dog\nArticle: der, not die"),
                          modFormFunctions::literalToolTip(
                              "the cat\nNouns take their article: die Katze")}));
}

WORTELLO_TEST_MAIN(tst_mistakeLine)
#include "tst_mistakeLine.moc"
