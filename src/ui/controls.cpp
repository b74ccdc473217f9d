// SPDX-License-Identifier: MIT
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVariant>

namespace karvel {

// The tag lives in the object's dynamic property "Tag". An object whose property was never set
// yields an invalid QVariant, which converts to 0, so it reads as tag 0.
int Tag(const QObject* object) { return object->property("Tag").toInt(); }

void SetTag(QObject* object, int tag) { object->setProperty("Tag", tag); }

// Each arrow click steps the position by one through setValue, so the range clamp and the change
// signal apply to mouse steps as they do to keys.
TUpDown::TUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)),
      minimum_(minimum), maximum_(maximum), position_(position) {
    // The widget itself takes Tab focus while its arrows never do, so arrow keys always reach
    // keyPressEvent. Auto-repeat keeps stepping while an arrow is held down.
    setFocusPolicy(Qt::TabFocus);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { setValue(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(position_ - 1); });
}

// The signal fires only when the clamped value differs from the current one. For example, with
// range 0..10 at 10, an up step asks for 11, clamps to 10 and emits nothing.
void TUpDown::setValue(int position) {
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped == position_) {
        return;
    }
    const int previous = position_;
    position_ = clamped;
    emit valueChanged(position_, previous);
}

// This sets the clamped value without emitting valueChanged, so listeners are not told.
void TUpDown::restoreValue(int position) { position_ = std::clamp(position, minimum_, maximum_); }

// Up and Down step like the arrow buttons. Every other key goes to QWidget for its default
// handling.
void TUpDown::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        setValue(position_ + 1);
    } else if (event->key() == Qt::Key_Down) {
        setValue(position_ - 1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

// The up arrow takes the top half, and the down arrow takes the rest, so an odd height gives the
// extra pixel to the lower one: at height 21, up is 10 and down is 11.
void TUpDown::resizeEvent(QResizeEvent* /*event*/) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(1);
}

// A release outside the label emits nothing, so dragging off before letting go cancels the click.
// QLabel still receives the event either way.
void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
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
    // Each side is a 1-pixel fill. The right and bottom use QRect's right() and bottom(), which
    // name the last pixel inside the rectangle.
    auto bevel = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    bevel(rect(), p.color(QPalette::Light), p.color(QPalette::Dark));           // raised
    // The inner rectangle, inset 3 pixels, swaps the colours so it reads as sunk inside the raised
    // edge.
    bevel(rect().adjusted(3, 3, -3, -3), p.color(QPalette::Dark), p.color(QPalette::Light)); // lowered
    if (!caption_.isEmpty()) {
        painter.setPen(p.color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

// The renderer is a child of the widget, so it is deleted with the widget.
TPicture::TPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {}

void TPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The SVG is stretched to the whole widget, so its aspect follows the widget's.
    renderer_->render(&painter, QRectF(rect()));
}

QPixmap SvgPixmap(const QString& resource, QSize size, const QWidget* widget) {
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    // The pixmap is sized in device pixels, so it stays sharp on high-DPI screens. At 16x16 with
    // ratio 2 it holds 32x32 pixels and shows as 16x16. Without a widget, the ratio is 1.
    QPixmap pixmap(size * ratio);
    // The fill keeps every pixel the SVG leaves unpainted transparent.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Painting ends before the ratio is set and the pixmap is handed back.
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace karvel
