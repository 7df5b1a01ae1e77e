#include "ui/modObject.h"

#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
const char *const TwipsProperty = "twipsGeometry";
}

void modObject::placeTwips(QWidget *control, const QRectF &twips)
{
    control->setProperty(TwipsProperty, twips);
    control->setGeometry(twRect(twips.left(), twips.top(), twips.width(), twips.height()));
}

void modObject::placeTwips(QWidget *control, double left, double top, double width, double height)
{
    modObject::placeTwips(control, QRectF(left, top, width, height));
}

QRectF modObject::twipsGeometry(const QWidget *control)
{
    const QVariant stored = control->property(TwipsProperty);
    if (stored.isValid())
        return stored.toRectF();
    const QRect pixels = control->geometry();
    return QRectF(twipsOf(pixels.x()), twipsOf(pixels.y()), twipsOf(pixels.width()),
                  twipsOf(pixels.height()));
}

void modObject::setTwipsHeight(QWidget *control, double height)
{
    QRectF twips = modObject::twipsGeometry(control);
    twips.setHeight(height);
    modObject::placeTwips(control, twips);
}

double modObject::textBoxMinimumTwips(const QWidget *box)
{
    // A line of the box's type and a pixel of frame above and below it.
    return twipsOf(box->fontMetrics().height() + 2);
}

void modObject::scaleObject(QWidget *control, int a, int b)
{
    control->hide();

    // From the type the window gave the control, not a smaller one a long text made it take:
    // scaling up and back down then ends where it started.
    QFont font = TextFit::wantedFont(control);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(a * font.pointSizeF() / b);
        control->setFont(font);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(int(std::lround(a * double(font.pixelSize()) / b)));
        control->setFont(font);
    }

    const QRectF from = modObject::twipsGeometry(control);
    modObject::placeTwips(control, a * from.left() / b, a * from.top() / b, a * from.width() / b,
                          a * from.height() / b);

    control->show();
}

QFont modObject::formFont(double pointSize)
{
    QFont font = QApplication::font();
    // The layout was drawn for a narrow sans serif; the wide default of some desktops would
    // clip the captions in their boxes. The desktop's own family is the last resort.
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica"), QApplication::font().family()});
    font.setPointSizeF(pointSize);
    return font;
}
