// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>

class QKeyEvent;

namespace karvel {

// Tabs inside a page of the window's own tabs. Ctrl+Tab and Ctrl+Shift+Tab are left to the
// outer tabs, so that they go on switching the window's pages wherever the focus is; the inner
// tabs change with a click, or with the arrow keys on their tab bar.
class TNestedTabs : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace karvel
