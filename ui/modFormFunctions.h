#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Window and control sizes are given in twips: 15 twips to a device-independent pixel.
constexpr int tw(int twips)
{
    return (twips * 2 + 15) / 30; // nearest pixel, halves up
}
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// prefix + "'" + file name without folder, cut before its first dot + "'".
QString captionFromFile(const QString &prefix, const QString &path);
void setCaptionFromFile(QWidget *window, const QString &prefix, const QString &path);

// Moves the window (outer frame) to the middle of the primary screen.
void centreForm(QWidget *window);
// Centres a dialog's frame on its owner's frame (or on the screen without one), kept whole on
// the owner's screen.
// Both place the window at once and, for a short while after it is shown, once more whenever
// the window manager moves it or puts its frame round it: the frame's size is known only then.
void centreOnOwner(QWidget *dialog, const QWidget *owner);

int screenWidth();
int screenHeight();

// A tooltip that shows the text exactly as it is, markup and runs of spaces included, wrapped
// when it is long.
QString literalToolTip(const QString &text);
