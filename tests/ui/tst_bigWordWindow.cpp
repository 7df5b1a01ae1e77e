// The big word window: a prompt of any length stays within the screen, read whole, and the
// window grows in the large display size.

#include "TestMain.h"
#include "ui/frmBigWord.h"
#include "ui/modFormFunctions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Joins the copies with single spaces, so 3 copies of the nine-word sentence give 27 words; the
// fit test later splits the prompt at those same spaces.
QString repeated(const QString &text, int times)
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts.append(text);
    return parts.join(u' ');
}

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestBigWordWindow : public QObject
{
    Q_OBJECT

private slots:
    void promptFitsTheScreen_data();
    void promptFitsTheScreen();
    void largeSizeIsHalfAsLargeAgain();
};

// The rows walk through the ways a long prompt is made to fit: a wider window first, then line
// breaks, and smaller type only when neither is enough. A row with both flags false expects one
// line in the usual size.
void TestBigWordWindow::promptFitsTheScreen_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("smaller"); // the type below its usual size

    const QString sentence = QStringLiteral("the tram stop at the corner of the street");
    QTest::newRow("short prompt") << "Hund" << false << false << false;
    QTest::newRow("prompt that widens the window") << sentence << false << false << false;
    QTest::newRow("prompt wider than the screen") << repeated(sentence, 3) << false << true
                                                  << false;
    QTest::newRow("the same in the large size") << repeated(sentence, 3) << true << true << false;
    // Ninety letters without a space leave no place to break a line, so this prompt must shrink
    // rather than wrap.
    QTest::newRow("one word wider than the screen") << QString(90, u'x') << false << false
                                                    << true;
    QTest::newRow("more lines than the screen holds") << repeated(sentence, 60) << false << true
                                                      << true;
}

void TestBigWordWindow::promptFitsTheScreen()
{
    QFETCH(QString, prompt);
    QFETCH(bool, large);
    QFETCH(bool, wraps);
    QFETCH(bool, smaller);

    // The window is not shown here, so the geometry checked below has to be in place when the
    // constructor returns.
    frmBigWord window(prompt, nullptr, large);
    auto *label = window.findChild<QLabel *>(QStringLiteral("lblBigWord"));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("btnClose"));
    QVERIFY(label && close);
    QCOMPARE(label->text(), prompt);

    // Inside the free area of the screen, frame and all.
    const QRect area = freeArea();
    // QWidget::width() leaves out the window frame, so its share is added before the comparison
    // with the screen.
    QVERIFY2(window.width() + tw(frmBigWord::FrameWidth) <= area.width(),
             qPrintable(QStringLiteral("%1 wide on %2").arg(window.width()).arg(area.width())));
    QVERIFY2(window.height() <= area.height(),
             qPrintable(QStringLiteral("%1 high on %2").arg(window.height()).arg(area.height())));
    // The whole prompt is on the window: every line, no word cut at the edge, the button below.
    QCOMPARE(label->wordWrap(), wraps);
    QVERIFY(window.rect().contains(label->geometry()));
    // heightForWidth() gives the height the broken text needs at the label's present width; a
    // label lower than that would cut off the last lines.
    if (wraps)
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
    const QFontMetrics metrics = label->fontMetrics();
    for (const QString &word : prompt.split(u' '))
        QVERIFY(metrics.horizontalAdvance(word) <= label->width());
    QVERIFY(close->geometry().top() >= label->geometry().bottom());
    QVERIFY(window.rect().contains(close->geometry()));
    // The large size has its own usual type, 1.5 times PromptPoints, so a large prompt counts as
    // reduced only below that figure.
    const double usualPoints = frmBigWord::PromptPoints * (large ? 1.5 : 1.0);
    QCOMPARE(label->font().pointSizeF() < usualPoints, smaller);
    QVERIFY(label->font().pointSizeF() >= frmBigWord::LeastPromptPoints);
    // A screen reader hears the word with the button that has the focus.
    QCOMPARE(close->accessibleDescription(), QStringLiteral("The word asked: ") + prompt);
}

void TestBigWordWindow::largeSizeIsHalfAsLargeAgain()
{
    frmBigWord normal(QStringLiteral("Hund"));
    frmBigWord large(QStringLiteral("Hund"), nullptr, true);
    const auto font = [](const QWidget &window, const char *name) {
        return window.findChild<QWidget *>(QString::fromLatin1(name))->font().pointSizeF();
    };
    QCOMPARE(font(large, "lblBigWord"), 1.5 * font(normal, "lblBigWord"));
    QCOMPARE(font(large, "btnClose"), 1.5 * font(normal, "btnClose"));
    // Only the full width grows by half; the frame's share is taken off once, unscaled. The
    // scaling happens before tw(), as for the button below, whose 1095 by 375 becomes 1642.5 by
    // 562.5 before conversion.
    QCOMPARE(large.width(), tw(frmBigWord::NormalWidth * 1.5 - frmBigWord::FrameWidth));
    QCOMPARE(large.height(), tw(frmBigWord::ClientHeight * 1.5));
    const QSize button = large.findChild<QPushButton *>(QStringLiteral("btnClose"))->size();
    QCOMPARE(button, QSize(tw(1095 * 1.5), tw(375 * 1.5)));
}

WORTELLO_TEST_MAIN(TestBigWordWindow)
#include "tst_bigWordWindow.moc"
