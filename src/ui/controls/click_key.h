// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QKeyEvent;

namespace karvel {

// The keys that click a pressable label (a limit text, a link): Return, Enter or Space without
// modifiers. Runs `click` for such a key, except for the repeats of a held key (each click may
// open a modal window), and reports whether the key was one of them.
bool ClickOnKey(QKeyEvent* event, const std::function<void()>& click);

} // namespace karvel
