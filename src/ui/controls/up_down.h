// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QResizeEvent;
class QToolButton;

namespace karvel {

// An up-down: two arrow buttons stepping a position between a minimum and a maximum, with no
// wrap-around. Up raises the position. A change is reported only when the position really
// changes, with the position it left, so that a handler can refuse it. It takes the focus with
// Tab, and while it has it the arrows are framed in the selection colour.
class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    TUpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);
    int value() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setValue(int position);
    // Puts the position back without reporting it.
    void restoreValue(int position);
    // What the position stands for, in words a screen reader can say ("10%"): the up-down only
    // steps positions, and the page that owns it knows their meaning.
    QString valueText() const { return valueText_; }
    void setValueText(const QString& text);

signals:
    void valueChanged(int position, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AnnounceValue();

    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    QString valueText_;
};

} // namespace karvel
