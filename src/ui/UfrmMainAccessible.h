// SPDX-License-Identifier: MIT
#pragma once

#include "ui/form/accessible_texts.h"

#include <span>

class QWidget;

namespace karvel {

// What a screen reader says about the main window's controls: the frame's own table, then each
// page's table, kept beside the page, under the page's sheet. Called once, when the controls of
// every page exist.
void SetMainAccessibleTexts(QWidget* frmMain, std::span<const AccessiblePage> pages);

} // namespace karvel
