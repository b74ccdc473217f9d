// SPDX-License-Identifier: MIT
// karvel_svgrender <in.svg> <out.png|out.argb32> <width> [height]
//
// Renders an SVG picture, stretched to exactly the requested pixel size, onto a transparent
// canvas and saves it as PNG. Without a height the picture keeps the aspect ratio of its own
// default size. The build uses it to make the PNG sizes of the pictures from their SVG masters.
// An output named *.argb32 gets the raw pixels instead, for the program to show without any
// decoding: the width and the height as 32-bit little-endian numbers, then the premultiplied
// ARGB pixels row by row, each a 32-bit little-endian number.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>
#include <optional>

namespace {

constexpr int kMaxPixels = 8192;

int Fail(const QString& message) {
    QTextStream(stderr) << "karvel_svgrender: " << message << '\n';
    return 1;
}

// A side length in pixels, or nothing when the text is not a whole number in 1..kMaxPixels.
std::optional<int> ReadPixels(const char* text) {
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    if (!ok || value < 1 || value > kMaxPixels) {
        return std::nullopt;
    }
    return value;
}

int HeightForWidth(const QSvgRenderer& renderer, int width) {
    const QSize own = renderer.defaultSize();
    if (own.width() <= 0 || own.height() <= 0) {
        return width;
    }
    const double height = std::round(double(width) * own.height() / own.width());
    return std::max(1, int(height));
}

QImage Render(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool SaveRaw(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(image.width()) << quint32(image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << quint32(row[x]);
        }
    }
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    // A converter never shows a window; do not ask for a display unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        return Fail("usage: karvel_svgrender <in.svg> <out.png|out.argb32> <width> [height]");
    }
    const auto width = ReadPixels(argv[3]);
    const auto height = argc == 5 ? ReadPixels(argv[4]) : std::optional<int>(1);
    if (!width || !height) {
        return Fail(QString("width and height must be whole numbers from 1 to %1").arg(kMaxPixels));
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        return Fail("cannot read an SVG picture from " + input);
    }
    const QSize size(*width, argc == 5 ? *height : HeightForWidth(renderer, *width));
    const QImage image = Render(renderer, size);
    const bool written = output.endsWith(QLatin1String(".argb32")) ? SaveRaw(image, output)
                                                                   : image.save(output, "PNG");
    if (!written) {
        return Fail("cannot write " + output);
    }
    return 0;
}
