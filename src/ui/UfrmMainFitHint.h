// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QString>

namespace karvel {

// The hint of a selection track bar: the range it is set to, named by its menu item.
inline QString RangeHint(const QAction* item) {
    return QStringLiteral("Диапазон: %1").arg(item->text());
}

} // namespace karvel
