// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace karvel {

// Gives the form the platform's standard dialog face. Only the face changes: size, weight,
// style and colour stay as designed, and children that inherit the form's font follow it.
void SetDefaultFont(QWidget* form);

} // namespace karvel
