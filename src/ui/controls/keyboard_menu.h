// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace karvel {

// Lets the keyboard open a control's menu: while the control has the focus, the context-menu
// key or Shift+F10 runs `open`, and so does a context-menu request that the platform makes from
// the keyboard (X11 turns the context-menu key into one). A request from the mouse goes its
// usual way, so a right click still does what it did before.
void OpenMenuFromKeyboard(QWidget* control, std::function<void()> open);

} // namespace karvel
