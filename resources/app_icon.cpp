// SPDX-License-Identifier: MIT
#include "karvel_resources.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <array>
#include <bit>

namespace karvel {
namespace {

// Sizes drawn from the 32 x 32 design. 24 is left out on purpose: three quarters of the design
// would blur its one-pixel letters, so QIcon scales the 32 image down instead. Larger sizes
// are the desktop's business (the installed theme icons); drawing them here would only cost
// start-up time.
constexpr std::array<int, 3> kLargeSides{32, 48, 64};

// Raw pixels as the build writes them: width and height, then premultiplied ARGB, all 32-bit
// little-endian, which is how an x86-64 QImage of that format holds its pixels.
static_assert(std::endian::native == std::endian::little,
              "the raw pictures hold little-endian pixels");

QPixmap FromRaw(const QByteArray& data, QSize pixels) {
    constexpr qsizetype kHeader = 8;
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    if (data.size() != kHeader + bytes) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(data.constData()) + kHeader, pixels.width(),
                       pixels.height(), pixels.width() * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image.copy());
}

} // namespace

QPixmap Picture(const QString& master, QSize pixels) {
    // ":/karvel/schematic.svg" at 231 x 236 -> ":/karvel/raster/schematic-231x236.argb32"
    const QString name = master.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    const QResource raster(QStringLiteral(":/karvel/raster/%1-%2x%3.argb32")
                               .arg(name)
                               .arg(pixels.width())
                               .arg(pixels.height()));
    if (raster.isValid()) {
        return FromRaw(raster.uncompressedData(), pixels);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(master);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(Picture(QString::fromLatin1(kAppIcon16Picture), QSize(16, 16)));
    for (const int side : kLargeSides) {
        icon.addPixmap(Picture(QString::fromLatin1(kAppIconPicture), QSize(side, side)));
    }
    return icon;
}

} // namespace karvel
