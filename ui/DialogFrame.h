#pragma once

class QDialog;
class QString;
class QWidget;

// The frame of the program's small windows: a title, a close box and no minimise or maximise
// button; the client area is fixed to the given size in twips.
void setFixedDialogFrame(QDialog *dialog, int widthTwips, int heightTwips);

// A window shows the icon of the window that opened it (the program's icon when it has none).
void takeOwnerIcon(QWidget *window);

// Centres the window on the window that owns it, or on the screen when nothing owns it, and
// keeps it there while the window manager frames it.
void centreOnOwnerWindow(QWidget *window);

// The least width of a window whose title bar shows the whole title: the title in the title
// bar's type, with room for the icon and the close box.
int widthForTitle(const QString &title);
