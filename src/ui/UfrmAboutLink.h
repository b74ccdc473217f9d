// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QEnterEvent;
class QEvent;
class QMouseEvent;

namespace karvel {

// A label that reports the pointer entering and leaving it and a left-button click on it, so
// the About window can treat its address captions as links.
class TAboutLink : public QLabel {
    Q_OBJECT

public:
    TAboutLink(const QString& objectName, const QString& caption, QWidget* parent);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};

} // namespace karvel
