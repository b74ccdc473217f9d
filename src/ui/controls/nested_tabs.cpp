// SPDX-License-Identifier: MIT
#include "ui/controls/nested_tabs.h"

#include <QKeyEvent>

namespace karvel {

void TNestedTabs::keyPressEvent(QKeyEvent* event) {
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (pageKey && event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore(); // on to the tabs around
        return;
    }
    QTabWidget::keyPressEvent(event);
}

} // namespace karvel
