// SPDX-License-Identifier: MIT
#include "karvel_resources.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

namespace karvel {
namespace {

// Sizes drawn from the 32 x 32 design. 24 is left out on purpose: three quarters of the design
// would blur its one-pixel letters, so QIcon scales the 32 image down instead. Larger sizes
// are the desktop's business (the installed theme icons); drawing them here would only cost
// start-up time.
constexpr std::array<int, 3> kLargeSides{32, 48, 64};

QPixmap RenderSquare(const char* path, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer{QString::fromLatin1(path)};
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(RenderSquare(kAppIcon16Picture, 16));
    for (const int side : kLargeSides) {
        icon.addPixmap(RenderSquare(kAppIconPicture, side));
    }
    return icon;
}

} // namespace karvel
