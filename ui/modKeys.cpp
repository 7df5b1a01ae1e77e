/*
 * Translates Qt key events into plain numbers, a key code and a set of shift bits, and passes them
 * to the umlaut rules, which work on text and a caret position. A filter object hooked onto a
 * widget hands each key press to a callback first. Such a callback can call the line edit
 * function, whose result says whether the key was used up.
 */
#include "ui/modKeys.h"

#include "core/modGerLanguage.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

int modKeys::keyCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return KeyCode::Enter;
    // The comma is known by the character the key types: which key that is depends on the
    // keyboard layout, and its code means another key on another system.
    if (event->text() == QLatin1String(","))
        return KeyCode::Comma;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // Qt's codes of letters are those of the capitals
    // Qt numbers these keys by their ASCII character, so the 7 key gives 0x37, which is 55.
    // Arrows, function keys and Ä (0xC4) fall outside and give 0.
    if (key >= 0x20 && key <= 0x7e)
        return key;
    return 0;
}

int modKeys::shiftStateOf(const QKeyEvent *event)
{
    // Other modifiers, such as the keypad's, are dropped, so exact comparisons of the state still
    // hold with them set.
    const Qt::KeyboardModifiers mods = event->modifiers();
    int state = 0;
    if (mods & Qt::ShiftModifier)
        state |= ShiftBit::Shift;
    if (mods & Qt::ControlModifier)
        state |= ShiftBit::Ctrl;
    if (mods & Qt::AltModifier)
        state |= ShiftBit::Alt;
    return state;
}

namespace {

class KeyDownFilter : public QObject
{
public:
    // The widget is the parent, so the filter is deleted along with it.
    KeyDownFilter(QWidget *widget, std::function<bool(QKeyEvent *)> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // Alt with A/O/U/S is ours while the box has the focus.
            auto *key = static_cast<QKeyEvent *>(event);
            const int state = modKeys::shiftStateOf(key);
            const int code = modKeys::keyCodeOf(key);
            if ((state == ShiftBit::Alt || state == (ShiftBit::Alt | ShiftBit::Shift))
                && (code == KeyCode::A || code == KeyCode::O || code == KeyCode::U
                    || code == KeyCode::S)) {
                // Accepting makes Qt send the key on as an ordinary KeyPress instead of firing a
                // shortcut; the handler runs then.
                event->accept();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            return m_handler(static_cast<QKeyEvent *>(event));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent *)> m_handler;
};

} // namespace

void modKeys::onKeyDown(QWidget *widget, std::function<bool(QKeyEvent *)> handler)
{
    widget->installEventFilter(new KeyDownFilter(widget, std::move(handler)));
}

bool modKeys::applyUmlautKey(QLineEdit *edit, const QKeyEvent *event)
{
    // With a selection the cursor may stand at either end, so its start is taken.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const auto result = modGerLanguage::umlautKey(edit->text(), caret, modKeys::keyCodeOf(event),
                                                  modKeys::shiftStateOf(event));
    if (!result)
        return false;
    // setText moves the cursor to the end, so the caret must be set afterwards.
    edit->setText(result->text);
    edit->setCursorPosition(result->caret);
    return true;
}

bool modKeys::isAltCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !event->text().isEmpty();
}
