#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace modKeys {
// Key codes and shift state of a key event in the form the program's rules take them
// (see core/modGerLanguage.h): letters and digits their ASCII code, Enter 13, and 188 for a key
// that types a comma, whichever key it is on the learner's keyboard.
int keyCodeOf(const QKeyEvent *event);
int shiftStateOf(const QKeyEvent *event);

// Runs `handler` on every key press that reaches `widget`, before the widget sees it; the
// handler returns true to swallow the key. Also claims Alt+letter shortcuts for the widget when
// the handler swallows them, so menus' access keys do not steal the umlaut keys.
void onKeyDown(QWidget *widget, std::function<bool(QKeyEvent *)> handler);

// Applies the umlaut keys to a line edit's key event; true when it typed a letter.
bool applyUmlautKey(QLineEdit *edit, const QKeyEvent *event);

// True for Alt with a key that types a character (Ctrl not held). Such a key puts nothing into a
// box of its own: only the umlaut keys type a letter with Alt held.
bool isAltCharacter(const QKeyEvent *event);
} // namespace modKeys
