// SPDX-License-Identifier: MIT
#pragma once

class QObject;

namespace karvel {

// Small integers that controls and menu items carry (a unit index, a range index, an
// up-down's identity, an item's table index) live in the dynamic property "Tag". An object
// that was never given one reads 0.
int Tag(const QObject* object);
void SetTag(QObject* object, int tag);

} // namespace karvel
