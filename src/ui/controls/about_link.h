// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QEnterEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace karvel {

// A label that reports the pointer entering and leaving it and a left-button click on it, so
// the About window can treat its address captions as links. The keyboard reaches it with Tab;
// while it has the focus it is underlined and framed by the focus line, and Return, Enter or
// Space click it.
class TAboutLink : public QLabel {
    Q_OBJECT

public:
    TAboutLink(const QString& objectName, const QString& caption, QWidget* parent);
    // Reports a click, as the mouse or the keyboard does; assistive tools press it this way.
    void click();

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};

} // namespace karvel
