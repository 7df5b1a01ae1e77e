#pragma once

#include <QFont>

class QWidget;

// Keeps the texts of a window's labels, buttons, check boxes and radio buttons whole where a
// longer language no longer fits them into the room the window's layout gives them. A text that
// fits is never touched, so a window whose texts all fit looks exactly as it was laid out. For a
// text that does not fit, a label first wraps at its words when its height holds the lines;
// otherwise the control's type gets smaller, a pixel at a time, down to a floor. A text still
// too long at the floor keeps the floor type and says its whole text in its tooltip and to a
// screen reader.
//
// The fit follows the window: it is made again whenever a text, a font or the room of a control
// changes, when the language or the window's font changes, and each time the window is shown.
// What it changed is undone before each new fit, so growing a window and shrinking it again
// (the large size) ends where it started.
namespace TextFit {

// Watches the window from now on; the fit is made when the window is shown. Call once, for a
// top-level window (the program's dialogs do it in their common base).
void watch(QWidget *window);

// The font the window gave the control: its own font unless the fit made it smaller.
QFont wantedFont(const QWidget *control);

// Whether the control's text, as the control draws it now, is wider or taller than its room.
// False for a widget that is no label, button, check box or radio button, or has no text.
bool isCut(const QWidget *control);

// Whether the fit changed the control (smaller type, or wrapping of a label).
bool isFitted(const QWidget *control);

// The least size of the type a fit goes down to, in pixels, for a control whose window gave it
// `wantedPixels`.
double floorPixels(double wantedPixels);

} // namespace TextFit
