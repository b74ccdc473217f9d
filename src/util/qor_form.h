// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace karvel {

// Marks the form as scaled (dynamic property "Scaled") and, at a density other than 96,
// scales its size limits: maximum height, maximum width, minimum height, minimum width, in
// that order. A zero limit and Qt's unlimited maximum (QWIDGETSIZE_MAX) mean "no limit" and
// stay as they are.
void ScaleConstraints(QWidget* form);
void ScaleConstraints(QWidget* form, int dpi);

// SetDefaultFont, then ScaleConstraints; run once on every form as it is built.
void AdjustForm(QWidget* form);

// Places a control at a rectangle given in design pixels.
void SetDesignGeometry(QWidget* w, int left, int top, int width, int height);

} // namespace karvel
