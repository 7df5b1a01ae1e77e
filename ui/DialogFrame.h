#pragma once

class QDialog;
class QWidget;

// The frame of the program's small windows: a title, a close box and no minimise or maximise
// button; the client area is fixed to the given size in twips.
void setFixedDialogFrame(QDialog *dialog, int widthTwips, int heightTwips);

// A window shows the icon of the window that opened it (the program's icon when it has none).
void takeOwnerIcon(QWidget *window);

// Centres the window on the window that owns it, or on the screen when nothing owns it.
void centreOnOwnerWindow(QWidget *window);
