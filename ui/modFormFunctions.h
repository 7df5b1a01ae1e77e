#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

#include <algorithm>

class QLabel;
class QWidget;

// Window and control sizes are given in twips, 15 to a device-independent pixel. Every
// conversion between the two goes through these.
inline constexpr int TwipsPerPixel = 15;

// The nearest whole pixel of a length in twips, halves up (also below zero).
constexpr int tw(double twips)
{
    const double pixels = twips / TwipsPerPixel + 0.5;
    const int whole = int(pixels); // towards zero; one less below zero unless exact
    return whole > pixels ? whole - 1 : whole;
}
inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
// A length in pixels as twips.
constexpr double twipsOf(double pixels)
{
    return pixels * TwipsPerPixel;
}

// The outer height in twips of a window whose controls follow its bottom edge, as the layout
// was drawn: frame included, never below the least height. The window's inner height in pixels
// is the height without the frame, below what stands over the layout (a menu bar).
class TwipsHeight
{
public:
    TwipsHeight(int twips, int minimum, int frame) : m_minimum(minimum), m_frame(frame)
    {
        set(twips);
    }

    int twips() const { return m_twips; }
    void set(int twips) { m_twips = std::max(twips, m_minimum); }

    int pixels(int above = 0) const { return above + tw(m_twips - m_frame); }
    int minimumPixels(int above = 0) const { return above + tw(m_minimum - m_frame); }

    // Takes on an inner height that someone else gave the window (the learner dragging its
    // border, a window manager). At or below the least height's pixels it is the least height.
    void follow(int pixels, int above = 0)
    {
        if (pixels <= minimumPixels(above))
            m_twips = m_minimum;
        else if (pixels != this->pixels(above))
            set(int(twipsOf(pixels - above)) + m_frame);
    }

private:
    int m_minimum;
    int m_frame;
    int m_twips = 0;
};

namespace modFormFunctions {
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

// A tooltip that shows the text exactly as it is, markup and runs of spaces included, wrapped
// when it is long.
QString literalToolTip(const QString &text);

// Keeps a control out of what a screen reader reads, for a control whose content the accessible
// name of another one already says (the score beside a name, read with it as one line). It is
// still drawn and laid out as before.
void hideFromScreenReaders(QWidget *control);
// What a screen reader is told a control is, where Qt tells it wrongly: a plain frame that
// only draws a line or holds a few controls together is told as a window frame.
void setScreenReaderRole(QWidget *control, QAccessible::Role role);
// A label whose text (an address) the learner may copy with the mouse. Selectable text takes the
// focus on a click and so becomes a stop for a screen reader's focus, although there is nothing
// to do there.
void selectableByMouse(QLabel *label);
} // namespace modFormFunctions
