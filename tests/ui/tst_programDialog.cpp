// The common ground of the program's dialogs: the twips they are laid out in, their frame, the
// icon they take from the window that opens them, and where they first appear.

#include "WidgetTestMain.h"

#include "ui/ProgramDialog.h"
#include "ui/modFormFunctions.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

// Filled with one colour, so a single pixel is enough to tell later which icon a window carries.
QIcon plainIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QColor colourOf(const QIcon &icon)
{
    // Reads a pixel near the middle, away from the edges, where scaling could blend the colour.
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

// Lets the data table of the frame test store Border values, which pass through QVariant between
// the data function and the test.
Q_DECLARE_METATYPE(ProgramDialog::Border)

class TestProgramDialog : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void heightFollowsTheWindow_data();
    void heightFollowsTheWindow();
    void frame_data();
    void frame();
    void iconAndPlaceComeFromTheOwnersWindow();
    void centredOnlyWhenFirstShown();
    void centredOnTheScreenWhenAsked();
};

// A pixel is 15 twips, so 4470 / 15 = 298. Halves go towards the larger number on both sides of
// zero: 22.5 twips are 1.5 pixels and give 2, while -22.5 are -1.5 and give -1. Rounding away from
// zero would give -2.
void TestProgramDialog::twipsToPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("nothing") << 0.0 << 0;
    QTest::newRow("just under half a pixel") << 7.0 << 0;
    QTest::newRow("half a pixel goes up") << 7.5 << 1;
    QTest::newRow("a pixel and a half goes up") << 22.5 << 2;
    QTest::newRow("the main window's width") << 4470.0 << 298;
    QTest::newRow("a fraction from scaling by 3/2") << 4477.5 << 299;
    QTest::newRow("half a pixel up to the left goes to zero") << -7.5 << 0;
    QTest::newRow("just over half a pixel to the left") << -8.0 << -1;
    QTest::newRow("a pixel and a half to the left") << -22.5 << -1;
}

void TestProgramDialog::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);

    QCOMPARE(tw(twips), pixels);
    // The negative value is converted by itself, because tw(-7.5) is 0 and not the negative of
    // tw(7.5), which is 1.
    QCOMPARE(twRect(twips, -twips, twips, 15), QRect(pixels, tw(-twips), pixels, 1));
}

void TestProgramDialog::heightFollowsTheWindow_data()
{
    // An outer height of at least 4000 twips of which the frame takes 690, under a menu of 20
    // pixels: the least inner height is 20 + 221 pixels (3310 twips, rounded up).
    QTest::addColumn<int>("from");     // twips
    QTest::addColumn<int>("pixels");   // given to the window
    QTest::addColumn<int>("expected"); // twips

    QTest::newRow("the least height stays exact") << 5000 << 241 << 4000;
    QTest::newRow("below the least height") << 5000 << 100 << 4000;
    // 5007 less the frame of 690 leaves 4317 twips, or 287.8 pixels, rounded to 288; with the menu
    // that is 308. Converting 308 back would give 5010, so an unchanged pixel height must leave
    // the stored twips alone.
    QTest::newRow("the height it has is kept, fractions and all") << 5007 << 308 << 5007;
    // 337 less the menu of 20 is 317 pixels, or 4755 twips; the frame of 690 brings it to 5445.
    QTest::newRow("dragged taller by 30 pixels") << 5000 << 337 << 5445;
}

void TestProgramDialog::heightFollowsTheWindow()
{
    QFETCH(int, from);
    QFETCH(int, pixels);
    QFETCH(int, expected);

    TwipsHeight height(from, 4000, 690);
    height.follow(pixels, 20);
    QCOMPARE(height.twips(), expected);
    // The least height applies already on construction, before any window size is followed.
    QCOMPARE(TwipsHeight(3000, 4000, 690).twips(), 4000);
}

void TestProgramDialog::frame_data()
{
    QTest::addColumn<ProgramDialog::Border>("border");
    QTest::addColumn<bool>("dialogFrame");

    QTest::newRow("fixed dialog") << ProgramDialog::Border::FixedDialog << true;
    QTest::newRow("fixed") << ProgramDialog::Border::Fixed << false;
    QTest::newRow("sizable") << ProgramDialog::Border::Sizable << false;
}

void TestProgramDialog::frame()
{
    QFETCH(ProgramDialog::Border, border);
    QFETCH(bool, dialogFrame);

    ProgramDialog dialog(nullptr, border);
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The window type is a number within the mask and not a single flag, so it is cut out and
    // compared as a whole.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(bool(flags & Qt::MSWindowsFixedSizeDialogHint), dialogFrame);

    dialog.setFixedTwips(3000, 1507.5);
    // 1507.5 twips are 100.5 pixels and round up to 101. Equal minimum and maximum sizes are what
    // keeps the window from being resized.
    QCOMPARE(dialog.minimumSize(), QSize(200, 101));
    QCOMPARE(dialog.maximumSize(), QSize(200, 101));
}

void TestProgramDialog::iconAndPlaceComeFromTheOwnersWindow()
{
    // The application's icon differs from the owner's, so green proves that the icon came from the
    // owner's window and red that the dialog without an owner fell back to the application.
    QApplication::setWindowIcon(plainIcon(Qt::red));
    QWidget owner;
    owner.setWindowIcon(plainIcon(Qt::green));
    owner.setGeometry(100, 80, 600, 400);
    // Opened from a control deep inside the window, as a menu command or a button does.
    auto *panel = new QWidget(&owner);
    panel->setGeometry(0, 0, 100, 50);
    auto *button = new QWidget(panel);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    ProgramDialog dialog(button, ProgramDialog::Border::Fixed);
    QCOMPARE(colourOf(dialog.windowIcon()), QColor(Qt::green));
    dialog.setFixedTwips(3000, 1500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The window system may place the window some time after it is exposed, so the position is
    // awaited instead of being read once.
    QTRY_COMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());

    ProgramDialog unowned(nullptr, ProgramDialog::Border::Fixed);
    QCOMPARE(colourOf(unowned.windowIcon()), QColor(Qt::red));
}

void TestProgramDialog::centredOnlyWhenFirstShown()
{
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    ProgramDialog dialog(&owner, ProgramDialog::Border::Sizable);
    dialog.resize(200, 100);
    dialog.show();
    // Waits until the first centring is done; otherwise it could still arrive after the move below
    // and be taken for a second one.
    QTRY_COMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());

    // Shown again after the learner moved it (the list editor hides while a window it opened is
    // up): it comes back where the learner left it.
    dialog.hide();
    dialog.move(20, 30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Gives an unwanted second centring time to happen; a comparison straight after showing could
    // pass before it.
    QTest::qWait(100);
    QCOMPARE(dialog.pos(), QPoint(20, 30));
}

void TestProgramDialog::centredOnTheScreenWhenAsked()
{
    QWidget owner;
    // Small and in the corner, so that on a larger screen the centre of the owner and the centre
    // of the screen are clearly different places.
    owner.setGeometry(0, 0, 300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    ProgramDialog dialog(&owner, ProgramDialog::Border::FixedDialog,
                         ProgramDialog::Place::OnScreen);
    dialog.setFixedTwips(3000, 1500);
    dialog.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = dialog.frameGeometry().size();
    // Both halves are cut to whole numbers before they are subtracted: a screen 1080 high and a
    // frame of 131 give 540 - 65 = 475, where halving the difference would give 474.
    QTRY_COMPARE(dialog.frameGeometry().topLeft(),
                 QPoint(screen.x() + screen.width() / 2 - frame.width() / 2,
                        screen.y() + screen.height() / 2 - frame.height() / 2));
}

WORTELLO_TEST_MAIN(TestProgramDialog)
#include "tst_programDialog.moc"
