#pragma once

#include <QFont>
#include <QRectF>

class QWidget;

// A control's position and size in twips are kept with their fractions, so that scaling by 3/2
// and back by 2/3 returns exactly to where it started; only what is shown is rounded to pixels.

namespace modObject {
// Places the control at the given twips and remembers them.
void placeTwips(QWidget *control, double left, double top, double width, double height);
void placeTwips(QWidget *control, const QRectF &twips);

// The remembered twips, or the pixel geometry in twips for a control never placed in twips.
QRectF twipsGeometry(const QWidget *control);

void setTwipsHeight(QWidget *control, double height);

// The least height in twips at which a one-line box still shows its text whole.
double textBoxMinimumTwips(const QWidget *box);

// Multiplies the control's font size, width, height, left and top by a / b, hiding it while it
// changes.
void scaleObject(QWidget *control, int a, int b);

// The type the program's controls are drawn in: the application's family at the given size.
QFont formFont(double pointSize = 8.25);
} // namespace modObject
