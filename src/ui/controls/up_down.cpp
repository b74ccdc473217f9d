// SPDX-License-Identifier: MIT
#include "ui/controls/up_down.h"

#include "karvel_resources.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVariant>

namespace karvel {
namespace {

// An arrow of an up-down. The arrows cover the whole up-down, so they draw its focus: while the
// up-down has it, the two together are framed in the selection colour, two pixels wide.
class TUpDownArrow : public QToolButton {
public:
    TUpDownArrow(bool upper, QWidget* upDown) : QToolButton(upDown), upper_(upper) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        if (!parentWidget()->hasFocus()) {
            return;
        }
        constexpr int kLine = 2;
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Highlight);
        const QRect r = rect();
        painter.fillRect(r.left(), r.top(), kLine, r.height(), colour);
        painter.fillRect(r.right() - kLine + 1, r.top(), kLine, r.height(), colour);
        painter.fillRect(r.left(), upper_ ? r.top() : r.bottom() - kLine + 1, r.width(), kLine,
                         colour);
    }

private:
    bool upper_;
};

} // namespace

int Tag(const QObject* object) {
    return object->property("Tag").toInt();
}

void SetTag(QObject* object, int tag) {
    object->setProperty("Tag", tag);
}

bool ClickOnKey(QKeyEvent* event, const std::function<void()>& click) {
    const int key = event->key();
    const bool clickKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!clickKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    event->accept();
    if (!event->isAutoRepeat()) {
        click();
    }
    return true;
}

TUpDown::TUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), up_(new TUpDownArrow(true, this)), down_(new TUpDownArrow(false, this)),
      minimum_(minimum), maximum_(maximum), position_(position) {
    setFocusPolicy(Qt::TabFocus);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAccessibleName(QStringLiteral("Увеличить"));
    down_->setAccessibleName(QStringLiteral("Уменьшить"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { setValue(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(position_ - 1); });
}

void TUpDown::setValue(int position) {
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped == position_) {
        return;
    }
    const int previous = position_;
    position_ = clamped;
    emit valueChanged(position_, previous);
    AnnounceValue();
}

void TUpDown::restoreValue(int position) {
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped != position_) {
        position_ = clamped;
        AnnounceValue();
    }
}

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
    up_->update();
    down_->update();
}

void TUpDown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    up_->update();
    down_->update();
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        setValue(position_ + 1);
    } else if (event->key() == Qt::Key_Down) {
        setValue(position_ - 1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TUpDown::resizeEvent(QResizeEvent* /*event*/) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(1);
}

void TStaticText::click() {
    emit clicked();
}

void TStaticText::keyPressEvent(QKeyEvent* event) {
    if (!ClickOnKey(event, [this] { click(); })) {
        QLabel::keyPressEvent(event);
    }
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
    QLabel::mouseReleaseEvent(event);
}

// The focus fills the box inside its frame, so that the frame line an upper text shares with the
// lower one stays as it is.
void TStaticText::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the frame; the text is drawn here
    QPainter painter(this);
    QColor textColour = palette().color(foregroundRole());
    if (hasFocus()) {
        painter.fillRect(contentsRect(), palette().color(QPalette::Highlight));
        textColour = palette().color(QPalette::HighlightedText);
    }
    const QRect box = contentsRect().adjusted(indent(), 0, -1, 0);
    QFont f = font();
    for (int advance = QFontMetrics(f).horizontalAdvance(text());
         advance > box.width() && f.pointSizeF() > 1;
         advance = QFontMetrics(f).horizontalAdvance(text())) {
        f.setPointSizeF(f.pointSizeF() * 0.95);
    }
    painter.setFont(f);
    painter.setPen(textColour);
    painter.drawText(box, static_cast<int>(alignment()), text());
}

TBevelPanel::TBevelPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void TBevelPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TBevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& p = palette();
    auto bevel = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    bevel(rect(), p.color(QPalette::Light), p.color(QPalette::Dark)); // raised
    bevel(rect().adjusted(3, 3, -3, -3), p.color(QPalette::Dark),
          p.color(QPalette::Light)); // lowered
    if (!caption_.isEmpty()) {
        painter.setPen(p.color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

TPicture::TPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {}

void TPicture::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels) {
        picture_ = Picture(resource_, pixels);
        picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

QPixmap SvgPixmap(const QString& resource, QSize size, const QWidget* widget) {
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    QPixmap pixmap = Picture(resource, (QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace karvel
