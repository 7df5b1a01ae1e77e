/*
 * Checks that the window for a wrong answer and the review window show entries whole and
 * literally, however long they are and even if they look like markup. Both windows are fed from a
 * TestState filled by hand, so no test has to be played through. For the wrong answer the label
 * geometry is measured after the window is shown, over several text lengths and both sizes. For
 * the review window the row texts and the rendered tooltips are compared with the entries.
 */
#include "TestMain.h"

#include "ScriptedPrompter.h"
#include "ui/frmWrong.h"
#include "ui/frmWrongWords.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include "ListViews.h"

#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace {

// Has a single space, so wrapping at words has just one place to break it.
const QString LongNoun = QStringLiteral("die Donaudampfschifffahrtsgesellschaft");
const QString LongPhrase =
    QStringLiteral("to take everything that is said with a pinch of salt and think twice");
const QString GermanPhrase =
    QStringLiteral("alles, was gesagt wird, mit Vorsicht genießen und zweimal nachdenken");
// Longer than any screen is wide: it has to wrap.
const QString EndlessPhrase = QStringLiteral(
    "to keep on saying the same long sentence over and over again so that no window on any "
    "screen could ever hold it on a single line however wide that window may have grown in the "
    "meantime, which is exactly the case this row is about");

// Fills in only the fields set here; the others keep the defaults of TestState.
TestState wrongAnswer(const QString &ger, const QString &eng, bool askEnglish = true)
{
    TestState state;
    state.askEnglish = askEnglish;
    state.ger = ger;
    state.eng = eng;
    return state;
}

QLabel *labelOf(const QWidget *window, const char *name)
{
    return window->findChild<QLabel *>(QString::fromLatin1(name));
}

// The whole text of the label is drawn: it fits on its line, or it wraps and every line fits.
bool showsWhole(const QLabel *label)
{
    // A wrapping label is measured by the height its text needs at the present width, a single
    // line by the width it would like to have. Either result counts only once the window is laid
    // out.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width();
}

// What a tooltip shows, as plain text: rich text is rendered, plain text shown as it is.
QString shownTooltip(const QString &tip)
{
    // Qt makes the same guess for a tooltip. Raw "<b>x</b>" would be rendered and come out as "x",
    // so it matches the entry only if the window escaped it.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace

class TestWrongWindows : public QObject
{
    Q_OBJECT

private slots:
    void wrongShowsWholeEntries_data();
    void wrongShowsWholeEntries();
    void wrongShowsEntriesAsPlainText();
    void reviewRowsShowWholeEntryAsTooltip();
};

void TestWrongWindows::wrongShowsWholeEntries_data()
{
    QTest::addColumn<QString>("ger");
    QTest::addColumn<QString>("eng");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("largeSize");

    // Four kinds of entry in two sizes make eight rows. The suffix keeps the row names apart.
    for (const bool large : {false, true}) {
        const char *size = large ? ", large size" : "";
        QTest::addRow("long German noun%s", size)
            << LongNoun << QStringLiteral("the Danube steamship company")
            << QStringLiteral("die Donaudampfschiffahrtsgesellschaft") << large;
        QTest::addRow("long English phrase%s", size)
            << LongPhrase << GermanPhrase << QStringLiteral("to take it easy") << large;
        // The first 60 characters serve as the typed answer, so one row has an endless entry next
        // to a shorter guess.
        QTest::addRow("phrase longer than the screen%s", size)
            << EndlessPhrase << GermanPhrase << EndlessPhrase.left(60) << large;
        QTest::addRow("short words keep the normal size%s", size)
            << QStringLiteral("der Hund") << QStringLiteral("dog") << QStringLiteral("der Katze")
            << large;
    }
}

void TestWrongWindows::wrongShowsWholeEntries()
{
    QFETCH(QString, ger);
    QFETCH(QString, eng);
    QFETCH(QString, typed);
    QFETCH(bool, largeSize);

    ScriptedPrompter prompter;
    frmWrong dialog(wrongAnswer(ger, eng), typed, largeSize, prompter);
    // Labels get their final geometry when the window is shown, so nothing is measured before
    // this.
    dialog.show();

    const QRect inside = dialog.rect();
    for (const char *name : {"dispEng", "dispGer", "dispGuess", "lblPleaseType"}) {
        const QLabel *label = labelOf(&dialog, name);
        QVERIFY2(showsWhole(label), name);
        // A label may hold its whole text and still reach past the window's edge, which
        // showsWhole() would not notice.
        QVERIFY2(inside.contains(label->geometry()), name);
    }
    // Nothing is drawn over another control.
    QList<QWidget *> controls = dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Compares direct children only, since nested widgets naturally lie over their parent.
    // Starting j at i + 1 takes each pair once: four controls give six comparisons.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls.at(i)->geometry().intersects(controls.at(j)->geometry()),
                     qPrintable(controls.at(i)->objectName() + u' ' + controls.at(j)->objectName()));
        }
    }
    // The window never grows past the screen.
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(dialog.width() < screen.width());
    QVERIFY(dialog.height() < screen.height());

    // Large size is one and a half times the normal one, a tenth instead of a fifteenth of
    // ClientWidth: 3000 would give 300 and 200 pixels.
    const int designWidth = largeSize ? frmWrong::ClientWidth * 3 / 30 : frmWrong::ClientWidth / 15;
    // Only "der Hund", with 8 characters, is this short. Long entries may widen the window, so no
    // fixed width is expected for them.
    if (ger.size() < 10)
        QCOMPARE(dialog.width(), designWidth);

    // The correction box and the button stay centred under the rows.
    const auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("inputBox"));
    const auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKbutton"));
    // center() works in whole pixels, so an even and an odd width can differ by one although both
    // are centred.
    QVERIFY(qAbs(box->geometry().center().x() - inside.center().x()) <= 1);
    QVERIFY(qAbs(ok->geometry().center().x() - inside.center().x()) <= 1);
}

void TestWrongWindows::wrongShowsEntriesAsPlainText()
{
    ScriptedPrompter prompter;
    const QString markup = QStringLiteral("<b>x</b>");
    frmWrong dialog(wrongAnswer(markup, QStringLiteral("<i>y</i>")), QStringLiteral("<u>z</u>"),
                    false, prompter);
    // The format decides whether the tags are drawn as typed; a label left to detect the format
    // itself would show a bold x for "<b>x</b>".
    for (const char *name : {"dispEng", "dispGer", "dispGuess"})
        QCOMPARE(labelOf(&dialog, name)->textFormat(), Qt::PlainText);
    // text() returns the string as it was set, whatever the format. This shows that the entry was
    // not escaped on the way, which a plain text label would display.
    QCOMPARE(labelOf(&dialog, "dispGer")->text(), markup);
    QCOMPARE(labelOf(&dialog, "dispGuess")->text(), QStringLiteral("<u>z</u>"));
}

void TestWrongWindows::reviewRowsShowWholeEntryAsTooltip()
{
    TestState state;
    state.askEnglish = true;
    // The two lists run in parallel: row i pairs wrongGer[i] with wrongEng[i]. The last German
    // entry has two spaces and a literal "&amp;", both of which careless conversion to rich text
    // would change.
    state.wrongGer = {LongNoun, QStringLiteral("<b>x</b>"), QStringLiteral("a  &amp; b")};
    state.wrongEng = {EndlessPhrase, QStringLiteral("<i>y</i>"), QStringLiteral("c & d")};
    ScriptedPrompter prompter;
    frmWrongWords window(state, prompter);

    const QListView *german = window.findChild<QListView *>(QStringLiteral("lstGerman"));
    const QListView *english = window.findChild<QListView *>(QStringLiteral("lstEnglish"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(ListViews::textAt(german, row), state.wrongGer.at(row));
        // The tooltip is compared as the user would see it, so the window is free to supply plain
        // or escaped rich text.
        QCOMPARE(shownTooltip(ListViews::indexAt(german, row).data(Qt::ToolTipRole).toString()),
                 state.wrongGer.at(row));
        QCOMPARE(shownTooltip(ListViews::indexAt(english, row).data(Qt::ToolTipRole).toString()),
                 state.wrongEng.at(row));
    }
}

WORTELLO_TEST_MAIN(TestWrongWindows)
#include "tst_wrongWindows.moc"
