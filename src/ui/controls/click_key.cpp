// SPDX-License-Identifier: MIT
#include "ui/controls/click_key.h"

#include <QKeyEvent>

namespace karvel {

bool ClickOnKey(QKeyEvent* event, const std::function<void()>& click) {
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The keypad modifier is masked off so that keypad Enter counts as plain. Any other modifier,
    // such as Ctrl+Space, returns false and leaves the event to the caller.
    if (!clickKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // A repeat is accepted as well, so a held key neither clicks again nor reaches the parent.
    event->accept();
    if (!event->isAutoRepeat()) {
        click();
    }
    return true;
}

} // namespace karvel
