// SPDX-License-Identifier: MIT
#include "ui/controls/picture.h"

#include "karvel_resources.h"

#include <QPainter>

namespace karvel {

TPicture::TPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {}

void TPicture::paintEvent(QPaintEvent* /*event*/) {
    // The cached pixmap is checked against the size in device pixels, so only a resize or a change
    // of pixel ratio renders the picture again. For example, 100x50 at ratio 1.5 needs 150x75.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels) {
        picture_ = Picture(resource_, pixels);
        // With the ratio set, drawPixmap maps the pixmap's device pixels onto the logical rect one
        // to one.
        picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

QPixmap SvgPixmap(const QString& resource, QSize size, const QWidget* widget) {
    // Without a widget the ratio is 1, so the pixmap is exactly `size` pixels.
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
    QPixmap pixmap = Picture(resource, (QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace karvel
