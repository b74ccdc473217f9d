// SPDX-License-Identifier: MIT
#include "ui/controls/keyboard_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace karvel {
namespace {

bool IsMenuKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Lives as a child of its control and watches its events.
class TKeyboardMenu : public QObject {
public:
    TKeyboardMenu(QWidget* control, std::function<void()> open)
        : QObject(control), open_(std::move(open)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || !Opens(event)) {
            return false;
        }
        event->accept();
        open_();
        return true;
    }

private:
    // On X11 the context-menu key comes as a context-menu request and then as a key press; by
    // the time the key press is delivered the menu is open and takes it, so it opens only once.
    static bool Opens(QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return IsMenuKey(static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        default:
            return false;
        }
    }

    std::function<void()> open_;
};

} // namespace

void OpenMenuFromKeyboard(QWidget* control, std::function<void()> open) {
    new TKeyboardMenu(control, std::move(open));
}

} // namespace karvel
