// The program's icons: each size drawn from the rendering that suits it, never enlarged, and the
// windows' icon limited to the sizes a desktop draws a window's icon at.

#include "TestMain.h"

#include "ui/AppResources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

// Pixmaps keep premultiplied pixels; the files' images are compared in the same form.
QImage argb(const QImage &image)
{
    // Images in unlike formats never compare equal, even with the same pixels, so both sides of a
    // comparison pass through here first.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap renderingImage(const char *name, int side)
{
    // "wortello" and 48 give ":/icons/wortello-48.png". A missing resource gives a null pixmap,
    // which then fails the image comparison in sizes().
    return QPixmap(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(side));
}

QList<QSize> squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (const int side : sides)
        sizes.append(QSize(side, side));
    return sizes;
}

} // namespace

class tst_appResources : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void sizesOnOffer();
    void disabledIsDrawnApart();
};

void tst_appResources::sizes_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("asked");
    // When this differs from side, the test reduces the file's picture itself before comparing: 40
    // is expected to be the 48 file scaled down to 40.
    QTest::addColumn<int>("rendering"); // the rendering drawn from
    QTest::addColumn<int>("side");      // the size handed back

    QTest::newRow("exact size") << "wortello" << 48 << 48 << 48;
    QTest::newRow("smallest") << "wortello" << 16 << 16 << 16;
    QTest::newRow("between sizes: the next larger, reduced") << "wortello" << 40 << 48 << 40;
    QTest::newRow("below the smallest") << "wortello" << 10 << 16 << 10;
    QTest::newRow("beyond the largest: not enlarged") << "wortello" << 512 << 256 << 256;
    QTest::newRow("window icon beyond its largest") << "window" << 128 << 64 << 64;
    QTest::newRow("list editor") << "listeditor" << 128 << 128 << 128;
}

void tst_appResources::sizes()
{
    QFETCH(QString, icon);
    QFETCH(int, asked);
    QFETCH(int, rendering);
    QFETCH(int, side);

    // A name other than "window" or "listeditor" falls through to the program's icon, so a new
    // icon needs its own branch here as well as its rows.
    const QIcon chosen = icon == QLatin1String("window") ? wortelloWindowIcon()
        : icon == QLatin1String("listeditor")            ? listEditorIcon()
                                                          : wortelloIcon();
    // The ratio is fixed at 1.0 so that the pixels handed back can be compared with the asked size
    // whatever the screen's scaling.
    const QImage shown = argb(chosen.pixmap(QSize(asked, asked), 1.0).toImage());
    QCOMPARE(shown.size(), QSize(side, side));
    QCOMPARE(chosen.actualSize(QSize(asked, asked)), QSize(side, side));
    // The window icon has no files of its own here: asked for 128, it must match wortello-64.png.
    const char *file = icon == QLatin1String("listeditor") ? "listeditor" : "wortello";
    QPixmap expected = renderingImage(file, rendering);
    // Exact sizes skip the scaling, so those rows compare the file's pixels untouched.
    if (side != rendering)
        expected = expected.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(shown, argb(expected.toImage()));
}

void tst_appResources::sizesOnOffer()
{
    // The lists are compared element by element, so the sizes must also come in ascending order.
    QCOMPARE(wortelloIcon().availableSizes(), squares({16, 24, 32, 48, 64, 128, 256}));
    QCOMPARE(wortelloWindowIcon().availableSizes(), squares({16, 24, 32, 48, 64}));
    QCOMPARE(listEditorIcon().availableSizes(), squares({16, 24, 32, 48, 64, 128}));
}

void tst_appResources::disabledIsDrawnApart()
{
    const QIcon icon = wortelloIcon();
    const QImage normal = argb(icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage());
    const QImage disabled = argb(icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage());
    // With equal sizes and one pixel format, the inequality below can only come from the pixels
    // themselves.
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

WORTELLO_TEST_MAIN(tst_appResources)
#include "tst_appResources.moc"
