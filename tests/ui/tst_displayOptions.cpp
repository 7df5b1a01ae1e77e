// The display options (background photo, large size), the scaling of controls, and the splash
// window shown at start.

#include "mainWindowFixture.h"

#include "settings/modLargeSizeReg.h"
#include "settings/modRegistry.h"
#include "ui/frmSplash.h"
#include "ui/frmWortelloControls.h"
#include "ui/frmWrong.h"
#include "ui/modColours.h"
#include "ui/modObject.h"
#include "version.h"

#include <QApplication>
#include <QFrame>

namespace {

// One control's place in whole pixels and in twips, with its font size. Twips keep fractions that
// the pixels round away, so comparing both also catches a small drift that the pixels alone would
// hide.
struct ControlShape
{
    QRect pixels;
    QRectF twips;
    double pointSize;
    friend bool operator==(const ControlShape &, const ControlShape &) = default;
};

// The entries keep the order of scaledControls(). The tests match controls by index, so that order
// must stay the same from one call to the next.
QList<ControlShape> shapes(const frmWortello &w)
{
    QList<ControlShape> list;
    for (QWidget *control : w.scaledControls())
        list.append(
            {control->geometry(), modObject::twipsGeometry(control), control->font().pointSizeF()});
    return list;
}

// The labels whose text colour changes with the photo. photoToggleColours() expects seven of them,
// so a name added here needs its expected counts raised too.
const char *const PhotoLabels[] = {"lblStreak",  "engDisplay",   "lblCurrent", "lblLongest",
                                   "numWordsd", "lblRemaining", "lblTimer"};

} // namespace

class tst_displayOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and each data row, so a large size stored by
    // one test does not decide how the next window starts.
    void init() { clearSettings(); }

    void scaleObjectReturnsExactly();
    void largeSizeAndBack();
    void largeSizeBringsThePhotoBack();
    void largeSizeStoredAndAppliedAtStart();
    void largeSizeDuringATest();
    void photoToggleColours();
    void photoByColourDepth_data();
    void photoByColourDepth();
    void wrongDialogInLargeSize();
    void splashVersionText();
    void splashCloses_data();
    void splashCloses();
};

void tst_displayOptions::scaleObjectReturnsExactly()
{
    QWidget parent;
    QLabel label(QStringLiteral("x"), &parent);
    label.setFont(modObject::formFont());
    // At 15 twips to the pixel this is (158, 148) with a side of 19 pixels.
    modObject::placeTwips(&label, 2370, 2220, 285, 285);
    // Repeating the round trip makes an error that grows with each pass visible. The side of 427.5
    // twips is 28.5 pixels, shown as 29. Scaling back from those pixels would give 29 * 15 * 2 / 3
    // = 290 twips instead of 285, so the fraction has to survive between the two calls.
    for (int round = 0; round < 10; ++round) {
        modObject::scaleObject(&label, 3, 2);
        QCOMPARE(modObject::twipsGeometry(&label), QRectF(3555, 3330, 427.5, 427.5));
        QCOMPARE(label.font().pointSizeF(), 12.375);
        QCOMPARE(label.geometry(), QRect(237, 222, 29, 29));
        modObject::scaleObject(&label, 2, 3);
    }
    QCOMPARE(modObject::twipsGeometry(&label), QRectF(2370, 2220, 285, 285));
    QCOMPARE(label.geometry(), QRect(158, 148, 19, 19));
    QCOMPARE(label.font().pointSizeF(), 8.25);
    // The parent is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the label itself was left hidden by the scaling.
    QVERIFY(label.isVisibleTo(&parent));
}

void tst_displayOptions::largeSizeAndBack()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    auto *panel = f.child<PhotoPanel>("clientArea");
    auto *line = f.child<LineControl>("lineStreak");
    // Taken before the first switch and compared as a whole after the second, so each scaled
    // control must come back to its place and font size.
    const QList<ControlShape> normal = shapes(w);
    QCOMPARE(normal.size(), 19);
    QCOMPARE(panel->size(), QSize(298, 211));
    const QSize normalWindow = w.size();

    f.action("mnuLargeSize")->trigger();

    auto *start = f.button("btnStartEnd");
    // Each value is one and a half times the normal one: 2880, 360, 1095 and 735 twips. In pixels
    // the size is 109.5 by 73.5, which rounds up to 110 by 74.
    QCOMPARE(modObject::twipsGeometry(start), QRectF(4320, 540, 1642.5, 1102.5));
    QCOMPARE(start->geometry(), QRect(288, 36, 110, 74));
    // Fonts are compared with the sizes noted before the switch, control by control, so this holds
    // for differing normal sizes as well.
    for (int i = 0; i < normal.size(); ++i)
        QCOMPARE(w.scaledControls()[i]->font().pointSizeF(), normal[i].pointSize * 3 / 2);
    QCOMPARE(f.label("txtCorrect")->font().pointSizeF(), 12.375);
    QCOMPARE(line->borderWidth(), 2);
    QCOMPARE(line->ends(), QLineF(3960, 2250, 6300, 2250));
    // The answer box gives up 195 twips of its enlarged height, but keeps room for its type.
    const double guessHeight = modObject::twipsGeometry(f.guess()).height();
    // The enlarged height would be 427.5 twips, so the box may shrink to 232.5 at the least. The
    // font can demand more than that, which is why a range is checked here and the font's own
    // height just below.
    QVERIFY(guessHeight >= 285 * 3 / 2.0 - 195);
    QVERIFY(guessHeight < 285 * 3 / 2.0);
    QVERIFY(f.guess()->height() >= f.guess()->fontMetrics().height());
    // The normal panel of 298 by 211 pixels grows to 447 by 316.5, and the half pixel rounds up.
    QCOMPARE(panel->size(), QSize(447, 317));
    QVERIFY(w.size().width() > normalWindow.width());
    QVERIFY(f.action("mnuLargeSize")->isChecked());
    QVERIFY(!f.action("mnuShowPhoto")->isChecked());
    // Large size does not only take the photo away, it also blocks the menu entry that would bring
    // it back.
    QVERIFY(!f.action("mnuShowPhoto")->isEnabled());
    QVERIFY(panel->photo().isNull());
    QVERIFY(modLargeSizeReg::isLargeSize());
    QVERIFY(w.isVisible());

    f.action("mnuLargeSize")->trigger();

    QCOMPARE(shapes(w), normal);
    QCOMPARE(line->borderWidth(), 1);
    QCOMPARE(line->ends(), QLineF(2640, 1500, 4200, 1500));
    QCOMPARE(panel->size(), QSize(298, 211));
    QCOMPARE(w.size(), normalWindow);
    QVERIFY(!f.action("mnuLargeSize")->isChecked());
    QVERIFY(f.action("mnuShowPhoto")->isChecked());
    QVERIFY(f.action("mnuShowPhoto")->isEnabled());
    QVERIFY(!panel->photo().isNull());
    QVERIFY(!modLargeSizeReg::isLargeSize());
    // The default passed here is an empty string, so the check proves that "No" was really written
    // and not that the value is merely absent.
    QCOMPARE(modRegistry::getSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                     QStringLiteral("LargeSize"), QString()),
             QStringLiteral("No"));
    QVERIFY(w.isVisible());
}

// The photo is switched off by hand first, yet it is shown at the end: leaving large size turns
// the photo on and does not restore the earlier choice.
void tst_displayOptions::largeSizeBringsThePhotoBack()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    f.action("mnuShowPhoto")->trigger();
    QVERIFY(!w.isPhotoShown());
    f.action("mnuLargeSize")->trigger();
    f.action("mnuLargeSize")->trigger();
    QVERIFY(w.isPhotoShown());
    QCOMPARE(f.label("lblStreak")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void tst_displayOptions::largeSizeStoredAndAppliedAtStart()
{
    // The setting has to be stored before make(), because the window takes its size from it while
    // starting.
    modLargeSizeReg::largeSizeOn();
    MainWindowFixture f;
    frmWortello &w = f.make();
    QVERIFY(w.isLargeSizeShown());
    QVERIFY(!w.isPhotoShown());
    QVERIFY(!f.action("mnuShowPhoto")->isEnabled());
    // These are the same pixels that largeSizeAndBack() expects after the menu switch, so both
    // ways into large size must give one layout.
    QCOMPARE(f.button("btnStartEnd")->geometry(), QRect(288, 36, 110, 74));
    QCOMPARE(f.child<PhotoPanel>("clientArea")->size(), QSize(447, 317));

    // Back to normal from a large start gives the normal geometry.
    f.action("mnuLargeSize")->trigger();
    QCOMPARE(f.button("btnStartEnd")->geometry(), twRect(2880, 360, 1095, 735));
    QCOMPARE(f.guess()->geometry(), twRect(360, 2520, 2295, 285));
    QVERIFY(!modLargeSizeReg::isLargeSize());
}

void tst_displayOptions::largeSizeDuringATest()
{
    MainWindowFixture f;
    frmWortello &w = f.openList(f.writeList("tiere.lst", threePairs()));
    f.action("mnuStart")->trigger();
    QTest::keyClicks(f.guess(), QStringLiteral("der"));
    // The switch comes in the middle of an answer. The typed text, the question asked and the
    // focus must all outlast it, or the user would lose the answer or type into nothing.
    f.action("mnuLargeSize")->trigger();
    QVERIFY(w.testRunning());
    QCOMPARE(f.guess()->text(), QStringLiteral("der"));
    QCOMPARE(f.text("engDisplay"), QStringLiteral("the dog"));
    // Asks the window for its own focus child, which holds even when the window is not the active
    // one on the desktop.
    QCOMPARE(w.focusWidget(), f.guess());
}

void tst_displayOptions::photoToggleColours()
{
    MainWindowFixture f;
    frmWortello &w = f.make();
    auto *panel = f.child<PhotoPanel>("clientArea");
    auto *line = f.child<LineControl>("lineStreak");
    // Reads the colours afresh at each call, the labels in the order of PhotoLabels and the line
    // last, which makes eight entries.
    auto colours = [&] {
        QList<QColor> list;
        for (const char *name : PhotoLabels)
            list.append(f.label(name)->palette().color(QPalette::WindowText));
        list.append(line->colour());
        return list;
    };
    // With the photo the line has a colour of its own after the seven white labels. Without it all
    // eight share the palette's button text colour.
    QList<QColor> withPhoto(7, QColor(Qt::white));
    withPhoto.append(QColor(0xC0, 0xFF, 0xFF));
    QList<QColor> without(8, QApplication::palette().color(QPalette::ButtonText));

    QVERIFY(w.isPhotoShown());
    QVERIFY(!panel->photo().isNull());
    QCOMPARE(colours(), withPhoto);

    f.action("mnuShowPhoto")->trigger();
    QVERIFY(!f.action("mnuShowPhoto")->isChecked());
    QVERIFY(panel->photo().isNull());
    QCOMPARE(colours(), without);

    f.action("mnuShowPhoto")->trigger();
    QVERIFY(f.action("mnuShowPhoto")->isChecked());
    QVERIFY(!panel->photo().isNull());
    QCOMPARE(colours(), withPhoto);
    // The headings over the counts stay in the desktop's colours.
    QCOMPARE(f.label("lblCorrect")->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
}

// The rows for 15 and 16 bits stand on both sides of the switch between the two pictures. The
// negative depths stand for displays without a usable depth and must fall to the palette picture.
void tst_displayOptions::photoByColourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("photo");

    const QString full = QStringLiteral(":/photo/photo24.png");
    const QString palette = QStringLiteral(":/photo/photo256.png");
    QTest::newRow("32 bits") << 32 << full;
    QTest::newRow("16 bits, or four planes") << 16 << full;
    QTest::newRow("15 bits") << 15 << palette;
    QTest::newRow("256 colours") << 8 << palette;
    QTest::newRow("display not reachable") << -1 << palette;
    QTest::newRow("odd planes") << -2 << palette;
}

void tst_displayOptions::photoByColourDepth()
{
    QFETCH(int, depth);
    QFETCH(QString, photo);
    QCOMPARE(modColours::photoForDepth(depth), photo);

    // The window shows the rendering its display calls for, unscaled.
    MainWindowFixture f;
    f.make();
    // This part does not depend on the data row. The expected picture is worked out from the depth
    // of the display the test runs on, so it holds on differing machines.
    const QImage shown = f.child<PhotoPanel>("clientArea")->photo().toImage();
    const QImage expected = QImage(modColours::photoForDepth(modColours::colourDepth()));
    // The picture is larger than the normal panel of 298 by 211 pixels, so a version fitted to the
    // panel would fail here.
    QCOMPARE(shown.size(), QSize(304, 255));
    // QImage's comparison takes the pixel format into account, and a picture that has been through
    // a QPixmap may come back in another one. Both are brought to the same format first.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

void tst_displayOptions::wrongDialogInLargeSize()
{
    TestState state;
    state.ger = QStringLiteral("der Hund");
    state.eng = QStringLiteral("the dog");
    state.askEnglish = true;
    ScriptedPrompter prompter;
    // The two dialogs differ only in the large size flag, so the small one serves as the measure
    // for the big one.
    frmWrong normal(state, QStringLiteral("die Katze"), false, prompter);
    frmWrong large(state, QStringLiteral("die Katze"), true, prompter);

    QCOMPARE(normal.size(), QSize(tw(frmWrong::ClientWidth), tw(frmWrong::ClientHeight)));
    // The factor is applied to the twips before they become pixels, so rounding happens once.
    QCOMPARE(large.size(), QSize(tw(frmWrong::ClientWidth * 1.5),
                                 tw(frmWrong::ClientHeight * 1.5)));
    // The input box is left out of this list because its height does not follow the factor of 1.5.
    // It is checked by itself at the end.
    for (const char *name : {"lblEnglish", "dispEng", "dispGer", "lblPleaseType", "OKbutton"}) {
        auto *small = normal.findChild<QWidget *>(QString::fromLatin1(name));
        auto *big = large.findChild<QWidget *>(QString::fromLatin1(name));
        const QRectF from = modObject::twipsGeometry(small);
        QCOMPARE(modObject::twipsGeometry(big),
                 QRectF(from.x() * 1.5, from.y() * 1.5, from.width() * 1.5, from.height() * 1.5));
        QCOMPARE(big->font().pointSizeF(), small->font().pointSizeF() * 1.5);
    }
    QVERIFY(large.findChild<QLabel *>(QStringLiteral("dispGer"))->font().bold());
    auto *box = large.findChild<QLineEdit *>(QStringLiteral("inputBox"));
    // The box must stay below the full 427.5 twips, but never so low that its own type is cut off.
    QVERIFY(modObject::twipsGeometry(box).height() < 285 * 1.5);
    QVERIFY(box->height() >= box->fontMetrics().height());
}

void tst_displayOptions::splashVersionText()
{
    // Only the major number is set off by a point. Minor and revision follow each other directly,
    // so 3, 1, 2 reads as 3.12.
    QCOMPARE(frmSplash::versionText(3, 1, 2), QStringLiteral("Version 3.12"));
    QCOMPARE(frmSplash::versionText(1, 0, 0), QStringLiteral("Version 1.00"));
    frmSplash splash;
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             frmSplash::versionText(wortello::VersionMajor, wortello::VersionMinor,
                                    wortello::VersionRevision));
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblProductName"))->text(),
             QStringLiteral("Wortello"));
    QCOMPARE(splash.size(), QSize(tw(frmSplash::ClientWidth), tw(frmSplash::ClientHeight)));
    auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    // The timer already runs once the splash is constructed, before it is shown.
    QCOMPARE(timer->interval(), 4000);
    QVERIFY(timer->isActive());
}

void tst_displayOptions::splashCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");

    QTest::newRow("any key") << "key" << true;
    QTest::newRow("click on the background") << "background" << true;
    QTest::newRow("click on the name") << "name" << false;
    QTest::newRow("its timer") << "timer" << true;
}

void tst_displayOptions::splashCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    frmSplash splash;
    auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    bool visibleAfter = true;
    bool timerAfter = true;
    ModalHelper modals;
    // exec() blocks until the splash closes, so the steps are handed over beforehand and run while
    // it is open.
    modals.expect(QStringLiteral("frmSplash"), [&](QWidget *window) {
        if (how == QLatin1String("key")) {
            // Shift alone types nothing, which makes it a strict case of "any key".
            QTest::keyClick(window, Qt::Key_Shift);
        } else if (how == QLatin1String("background")) {
            QTest::mouseClick(window->findChild<QFrame *>(QStringLiteral("Frame1")), Qt::LeftButton,
                              {}, QPoint(8, 8));
        } else if (how == QLatin1String("name")) {
            QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("lblProductName")),
                              Qt::LeftButton);
        } else {
            // Restarting with 1 ms spares the test the full 4 seconds. The wait then runs the
            // event loop so that the timeout is delivered.
            timer->start(1);
            QTest::qWait(50);
        }
        // Both states are noted before the close() below, which would otherwise hide whether the
        // action itself closed the splash.
        visibleAfter = window->isVisible();
        timerAfter = timer->isActive();
        window->close(); // whatever happened, the test goes on
    });
    splash.exec();
    QVERIFY(modals.allHandled());
    QCOMPARE(visibleAfter, !closes);
    // A click on the name leaves the splash open, so its timer is not checked at that point. After
    // exec() it must have stopped in either case.
    if (closes)
        QVERIFY(!timerAfter);
    QVERIFY(!timer->isActive());
}

WORTELLO_TEST_MAIN(tst_displayOptions)
#include "tst_displayOptions.moc"
