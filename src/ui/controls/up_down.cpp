// SPDX-License-Identifier: MIT
#include "ui/controls/up_down.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace karvel {
namespace {

// An arrow of an up-down. The arrows cover the whole up-down, so they draw its focus: while the
// up-down has it, the two together are framed in the selection colour, two pixels wide.
class TUpDownArrow : public QToolButton {
public:
    // `upper` picks which arrow edge gets the horizontal line: the top one for the upper arrow,
    // the bottom one for the lower. The parent is the up-down.
    TUpDownArrow(bool upper, QWidget* upDown) : QToolButton(upDown), upper_(upper) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        // The focus belongs to the up-down, because the arrows never take it. The up-down's focus
        // handlers repaint the arrows so that this check is run again.
        if (!parentWidget()->hasFocus()) {
            return;
        }
        constexpr int kLine = 2;
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Highlight);
        const QRect r = rect();
        // Each arrow paints two-pixel bars on its left and right sides, and the upper one a top
        // line while the lower one a bottom line, so together they close a frame round both. For a
        // width of 20, right() is 19, and the right bar covers 18 and 19.
        painter.fillRect(r.left(), r.top(), kLine, r.height(), colour);
        painter.fillRect(r.right() - kLine + 1, r.top(), kLine, r.height(), colour);
        painter.fillRect(r.left(), upper_ ? r.top() : r.bottom() - kLine + 1, r.width(), kLine,
                         colour);
    }

private:
    bool upper_;
};

} // namespace

TUpDown::TUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), up_(new TUpDownArrow(true, this)), down_(new TUpDownArrow(false, this)),
      minimum_(minimum), maximum_(maximum), position_(position) {
    // Only Tab reaches the up-down, and the arrows take no focus, so a mouse click on an arrow
    // leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow repeats clicked, and each repeat moves the position by one step.
        arrow->setAutoRepeat(true);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAccessibleName(QStringLiteral("Увеличить"));
    down_->setAccessibleName(QStringLiteral("Уменьшить"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // setValue clamps the new position, so a click past either end changes nothing and emits
    // nothing.
    connect(up_, &QToolButton::clicked, this, [this] { setValue(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(position_ - 1); });
}

void TUpDown::setValue(int position) {
    // For example, with a range of 0..10, setValue(12) gives 10; if the position is already 10, it
    // returns without a signal.
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped == position_) {
        return;
    }
    const int previous = position_;
    position_ = clamped;
    // The signal carries both the new and the previous position, and assistive tools are told
    // afterwards.
    emit valueChanged(position_, previous);
    AnnounceValue();
}

// The position is clamped as in setValue, but no valueChanged is emitted; only assistive tools are
// told of the change.
void TUpDown::restoreValue(int position) {
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped != position_) {
        position_ = clamped;
        AnnounceValue();
    }
}

// The event names only the position, but a changed text is announced too; an unchanged text
// announces nothing.
void TUpDown::setValueText(const QString& text) {
    if (text != valueText_) {
        valueText_ = text;
        AnnounceValue();
    }
}

void TUpDown::AnnounceValue() {
    QAccessibleValueChangeEvent event(this, position_);
    QAccessible::updateAccessibility(&event);
}

void TUpDown::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The arrows draw the focus frame, so they are repainted whenever the focus comes or goes.
    up_->update();
    down_->update();
}

void TUpDown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    up_->update();
    down_->update();
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
    // Up raises the position and Down lowers it, each by one within the range; other keys go to
    // QWidget.
    if (event->key() == Qt::Key_Up) {
        setValue(position_ + 1);
    } else if (event->key() == Qt::Key_Down) {
        setValue(position_ - 1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TUpDown::resizeEvent(QResizeEvent* /*event*/) {
    // With an odd height the lower arrow takes the spare pixel: a height of 21 gives 10 for up and
    // 11 for down.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace karvel
