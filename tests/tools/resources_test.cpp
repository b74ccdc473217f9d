// SPDX-License-Identifier: MIT
// The pictures as the program gets them: through the resource system of an executable that only
// links karvel_resources, drawn by Qt Svg at 1x and 2x.
#include "karvel_resources.h"
#include "pixel_checks.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Checks the SVG pictures at the resource paths from karvel_resources: each loads at its declared
// size, shows the expected ink at chosen points at 1x and 2x, draws its schematic labels in red
// inside their boxes, puts chosen edges on whole pixels, and its prebuilt raster copies match a
// fresh rendering. Render draws a picture into a transparent ARGB32 image of its default size
// times the scale, and AtScale maps a point in picture units to the pixel that covers it at that
// scale; most tests pair the two. Render sets no render hints, while builtCopiesMatchTheirMasters
// turns antialiasing on for its own rendering.
QImage Render(const QString& path, int scale) {
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory; the fill gives every pixel the picture leaves
    // uncovered a defined transparent value, which the Transparent checks rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    return image;
}

// Floor picks the pixel whose square contains the point: {2.5, 8.5} is pixel (2, 8) at 1x and (5,
// 17) at 2x, and a corner point {0.2, 0.2} is pixel (0, 0) at both scales.
QPoint AtScale(const QPointF& design, int scale) {
    return QPoint(int(std::floor(design.x() * scale)), int(std::floor(design.y() * scale)));
}

// A point of each part that a picture must show, in the picture's own units, with the ink
// expected there at 1x and at 2x.
struct PartCheck {
    // Also the QTest row name.
    const char* name;
    // A resource path from karvel_resources.
    const char* path;
    // In picture units, which equal 1x pixels because picturesLoadAtTheirSize holds each view box
    // to the picture's size.
    QPointF point;
    Ink ink;
};

// Each entry becomes one data row of picturesShowTheirParts. Points on half units sit mid-pixel at
// 1x and mid-square at 2x, so they stay away from the antialiased edges of a part: {10.5, 5.5} is
// pixel (10, 5) at 1x and (21, 11) at 2x.
constexpr std::array kPartChecks{
    PartCheck{"help: corner outside the disc", karvel::kHelpPicture, {0.2, 0.2}, Ink::Transparent},
    PartCheck{"help: disc beside the mark", karvel::kHelpPicture, {2.5, 8.5}, Ink::Blue},
    PartCheck{"help: dot of the mark", karvel::kHelpPicture, {8, 12}, Ink::White},
    PartCheck{"help: hook of the mark", karvel::kHelpPicture, {10.5, 5.5}, Ink::White},
    PartCheck{
        "about: corner outside the disc", karvel::kAboutPicture, {15.8, 0.2}, Ink::Transparent},
    PartCheck{"about: disc beside the letter", karvel::kAboutPicture, {4, 8}, Ink::Blue},
    PartCheck{"about: dot of the i", karvel::kAboutPicture, {8, 4}, Ink::White},
    PartCheck{"about: gap under the dot", karvel::kAboutPicture, {8, 5.5}, Ink::Blue},
    PartCheck{"about: stem of the i", karvel::kAboutPicture, {8, 9}, Ink::White},
    PartCheck{
        "warning: corner outside the disc", karvel::kWarningPicture, {0.5, 0.5}, Ink::Transparent},
    PartCheck{"warning: yellow disc", karvel::kWarningPicture, {8, 16}, Ink::Yellow},
    PartCheck{"warning: bar of the mark", karvel::kWarningPicture, {16, 10}, Ink::DarkRed},
    PartCheck{"warning: gap above the dot", karvel::kWarningPicture, {16, 21}, Ink::Yellow},
    PartCheck{"warning: dot of the mark", karvel::kWarningPicture, {16, 24}, Ink::DarkRed},
    PartCheck{"schematic: white ground", karvel::kSchematicPicture, {2, 2}, Ink::White},
    PartCheck{"schematic: middle of R1", karvel::kSchematicPicture, {125, 73}, Ink::White},
    PartCheck{"schematic: side of R1", karvel::kSchematicPicture, {113, 73}, Ink::Blue},
    PartCheck{"schematic: side of R2", karvel::kSchematicPicture, {137, 163}, Ink::Blue},
    PartCheck{"schematic: top left terminal", karvel::kSchematicPicture, {41, 23}, Ink::Blue},
    PartCheck{"schematic: middle right terminal", karvel::kSchematicPicture, {212, 123}, Ink::Blue},
    PartCheck{"schematic: wire above R1", karvel::kSchematicPicture, {125, 37}, Ink::Black},
    PartCheck{"schematic: tap wire", karvel::kSchematicPicture, {170, 118}, Ink::Black},
    PartCheck{"schematic: bottom rail", karvel::kSchematicPicture, {80, 208}, Ink::Black},
    PartCheck{"schematic: junction dot", karvel::kSchematicPicture, {125, 118}, Ink::Black},
    PartCheck{"schematic: Uo arrow", karvel::kSchematicPicture, {41, 118}, Ink::Green},
    PartCheck{"schematic: U1 arrow", karvel::kSchematicPicture, {212, 73}, Ink::Green},
    PartCheck{"schematic: U2 arrow", karvel::kSchematicPicture, {212, 163}, Ink::Green},
    PartCheck{"schematic: current arrow", karvel::kSchematicPicture, {113, 112}, Ink::Green},
    PartCheck{"icon: top rail", karvel::kAppIconPicture, {16, 5}, Ink::Red},
    PartCheck{"icon: bottom rail", karvel::kAppIconPicture, {6, 27}, Ink::Red},
    PartCheck{"icon: R1", karvel::kAppIconPicture, {15, 11}, Ink::Blue},
    PartCheck{"icon: R2", karvel::kAppIconPicture, {15, 21}, Ink::Blue},
    PartCheck{"icon: U", karvel::kAppIconPicture, {4, 14}, Ink::Dark},
    PartCheck{"icon: stem of R1", karvel::kAppIconPicture, {20.5, 12.5}, Ink::Dark},
    PartCheck{"icon: tile", karvel::kAppIconPicture, {11, 16}, Ink::White},
    PartCheck{"icon: rounded corner", karvel::kAppIconPicture, {0.2, 0.2}, Ink::Transparent},
    PartCheck{"icon 16: top rail", karvel::kAppIcon16Picture, {8, 0}, Ink::Red},
    PartCheck{"icon 16: R1", karvel::kAppIcon16Picture, {6, 4}, Ink::Blue},
    PartCheck{"icon 16: U", karvel::kAppIcon16Picture, {1, 7}, Ink::Dark},
    PartCheck{"icon 16: inside the U", karvel::kAppIcon16Picture, {2, 7}, Ink::White},
    PartCheck{"icon 16: R of R2", karvel::kAppIcon16Picture, {9, 12}, Ink::Dark},
};

} // namespace

// Every slot renders or loads through the resource paths; none writes files.
class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesLoadAtTheirSize_data();
    void picturesLoadAtTheirSize();
    void picturesShowTheirParts_data();
    void picturesShowTheirParts();
    void schematicLabelsAreDrawn_data();
    void schematicLabelsAreDrawn();
    void edgesFallOnWholePixelsAt1x_data();
    void edgesFallOnWholePixelsAt1x();
    void appIconUsesTheSmallDrawingAt16();
    void builtCopiesMatchTheirMasters_data();
    void builtCopiesMatchTheirMasters();
};

// The same sizes reappear in builtCopiesMatchTheirMasters_data and must agree with these.
void ResourcesTest::picturesLoadAtTheirSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("schematic") << QString(karvel::kSchematicPicture) << QSize(231, 236);
    QTest::newRow("help") << QString(karvel::kHelpPicture) << QSize(16, 16);
    QTest::newRow("about") << QString(karvel::kAboutPicture) << QSize(16, 16);
    QTest::newRow("warning") << QString(karvel::kWarningPicture) << QSize(32, 32);
    QTest::newRow("icon") << QString(karvel::kAppIconPicture) << QSize(32, 32);
    QTest::newRow("icon 16") << QString(karvel::kAppIcon16Picture) << QSize(16, 16);
}

void ResourcesTest::picturesLoadAtTheirSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Checked first so that a picture missing from the resources fails with its path rather than
    // as an invalid renderer.
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + " is not registered"));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    // A view box at the origin and of the same size makes one picture unit one pixel at 1x, which
    // the point tables of the other tests assume.
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    for (const int scale : {1, 2}) {
        const QImage image = Render(path, scale);
        // Every picture covers most of its square (the button discs about two thirds of it)
        // and is drawn in more than two colours.
        const QRect all = image.rect();
        // Strictly under half: a 16 x 16 picture may have at most 127 transparent pixels.
        QVERIFY(CountInk(image, all, Ink::Transparent) < all.width() * all.height() / 2);
        // Distinct raw pixel values; a single flat fill on a transparent ground would give only
        // two.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        QVERIFY(colours.size() > 2);
    }
}

void ResourcesTest::picturesShowTheirParts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<Ink>("ink");
    for (const PartCheck& check : kPartChecks) {
        // The row carries the point in picture units; each scale converts it in the test itself.
        QTest::newRow(check.name) << QString(check.path) << check.point << check.ink;
    }
}

void ResourcesTest::picturesShowTheirParts() {
    QFETCH(QString, path);
    QFETCH(QPointF, point);
    QFETCH(Ink, ink);
    // The same part must show at both scales, so one row checks two pixels.
    for (const int scale : {1, 2}) {
        const QImage image = Render(path, scale);
        const QPoint pixel = AtScale(point, scale);
        // The message reports the colour found as #AARRGGBB.
        QVERIFY2(IsInk(image.pixelColor(pixel), ink),
                 qPrintable(QString("at %1x, pixel (%2, %3) is %4")
                                .arg(scale)
                                .arg(pixel.x())
                                .arg(pixel.y())
                                .arg(image.pixelColor(pixel).name(QColor::HexArgb))));
    }
}

void ResourcesTest::schematicLabelsAreDrawn_data() {
    QTest::addColumn<QRect>("box"); // where the label stands, at 1x
    // Boxes are in 1x pixels; the test renders only at 1x.
    QTest::newRow("Uo") << QRect(11, 106, 22, 26);
    QTest::newRow("R1") << QRect(143, 64, 24, 18);
    QTest::newRow("R2") << QRect(143, 154, 24, 18);
    QTest::newRow("U1") << QRect(181, 64, 24, 18);
    QTest::newRow("U2") << QRect(181, 154, 24, 18);
    QTest::newRow("Iд") << QRect(83, 109, 24, 18);
}

void ResourcesTest::schematicLabelsAreDrawn() {
    QFETCH(QRect, box);
    // Only 1x, because the label boxes are given in 1x pixels.
    const QImage image = Render(karvel::kSchematicPicture, 1);
    // A label of two characters at 16 px puts well over 20 red pixels into its box; a missing
    // text, a wrong colour or a label moved away leaves none there.
    QVERIFY(CountInk(image, box, Ink::Red) > 20);
    // And the red stays with the label: the same box higher up holds none.
    QCOMPARE(CountInk(image, box.adjusted(0, -30, 0, -30), Ink::Red), 0);
}

// Each row names a pixel just inside a line or shape edge and its neighbour outside, with the
// exact colours each must have.
void ResourcesTest::edgesFallOnWholePixelsAt1x_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("inside");  // last pixel of a line or shape
    QTest::addColumn<QPoint>("outside"); // first pixel beside it
    QTest::addColumn<QColor>("line");
    QTest::addColumn<QColor>("ground");
    const QColor white(Qt::white);
    // For this wire, column 124 is its last pixel and 123 the ground beside it.
    QTest::newRow("schematic: wire") << QString(karvel::kSchematicPicture) << QPoint(124, 37)
                                     << QPoint(123, 37) << QColor(Qt::black) << white;
    QTest::newRow("schematic: rail") << QString(karvel::kSchematicPicture) << QPoint(80, 27)
                                     << QPoint(80, 26) << QColor(Qt::black) << white;
    // Here the outside pixel lies to the right, inside the resistor body, whose ground is white.
    QTest::newRow("schematic: resistor side")
        << QString(karvel::kSchematicPicture) << QPoint(113, 73) << QPoint(114, 73)
        << QColor(0x00, 0x50, 0xc8) << white;
    // The warning bar lies on the yellow disc, so its ground is the disc colour, not white.
    QTest::newRow("warning: bar") << QString(karvel::kWarningPicture) << QPoint(14, 10)
                                  << QPoint(13, 10) << QColor(0xa0, 0x00, 0x00)
                                  << QColor(0xff, 0xd4, 0x2a);
    QTest::newRow("help: dot") << QString(karvel::kHelpPicture) << QPoint(7, 11) << QPoint(6, 11)
                               << white << QColor(0x2f, 0x74, 0xdc);
    QTest::newRow("about: stem") << QString(karvel::kAboutPicture) << QPoint(7, 9) << QPoint(6, 9)
                                 << white << QColor(0x2f, 0x74, 0xdc);
    QTest::newRow("icon: rail") << QString(karvel::kAppIconPicture) << QPoint(16, 4)
                                << QPoint(16, 3) << QColor(0xd2, 0x14, 0x14) << white;
    // The 16 x 16 rail lies on row 0, so its outside pixel is the row below it.
    QTest::newRow("icon 16: rail") << QString(karvel::kAppIcon16Picture) << QPoint(8, 0)
                                   << QPoint(8, 1) << QColor(0xd2, 0x14, 0x14) << white;
}

// A line that straddles a pixel boundary is drawn as two half-tone rows; on the grid its edge
// pixel has the full colour and its neighbour the untouched ground.
void ResourcesTest::edgesFallOnWholePixelsAt1x() {
    QFETCH(QString, path);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    QFETCH(QColor, line);
    QFETCH(QColor, ground);
    const QImage image = Render(path, 1);
    // QColor equality compares all four channels exactly, so any blending of line and ground at
    // these pixels fails.
    QCOMPARE(image.pixelColor(inside), line);
    QCOMPARE(image.pixelColor(outside), ground);
}

void ResourcesTest::appIconUsesTheSmallDrawingAt16() {
    // The icon must carry both drawings, so each size below comes from its own drawing rather than
    // a scaled one.
    const QIcon icon = karvel::AppIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The 16 x 16 drawing runs its rail along the top edge, where the 32 x 32 design has the
    // grey rim of its tile.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    QCOMPARE(small.size(), QSize(16, 16));
    QVERIFY(IsInk(small.pixelColor(8, 0), Ink::Red));
    const QImage large = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(large.size(), QSize(32, 32));
    QVERIFY(IsInk(large.pixelColor(16, 4), Ink::Red));
    // This tells the drawings apart at 32: if the 32 pixmap came from the 16 drawing scaled up,
    // its top row would be red.
    QVERIFY(!IsInk(large.pixelColor(16, 0), Ink::Red));
}

void ResourcesTest::builtCopiesMatchTheirMasters_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("pixels");
    // Rows come out named like "schematic x1" and "help x2", each size being the picture's 1x size
    // times the ratio.
    for (const int ratio : {1, 2}) {
        const QString at = QStringLiteral(" x%1").arg(ratio);
        QTest::newRow(qPrintable("schematic" + at))
            << QString(karvel::kSchematicPicture) << QSize(231, 236) * ratio;
        QTest::newRow(qPrintable("help" + at))
            << QString(karvel::kHelpPicture) << QSize(16, 16) * ratio;
        QTest::newRow(qPrintable("warning" + at))
            << QString(karvel::kWarningPicture) << QSize(32, 32) * ratio;
    }
    // 48 x 48 is neither of the icon's two drawing sizes.
    QTest::newRow("icon 48") << QString(karvel::kAppIconPicture) << QSize(48, 48);
    // 231 x 236 times 1.5 is 346.5 x 354, with the width rounded up to 347; per its row name no
    // copy of this size is built, and the result must still equal a fresh rendering.
    QTest::newRow("not built: schematic at 1.5")
        << QString(karvel::kSchematicPicture) << QSize(347, 354);
}

// The copies rendered during the build and shown without drawing must show what the SVG master
// draws at that size: the same pixels, to within the rounding of antialiased edges.
void ResourcesTest::builtCopiesMatchTheirMasters() {
    QFETCH(QString, path);
    QFETCH(QSize, pixels);
    // Converted so that shown and drawn are read in the same pixel format and their channels
    // compare like with like.
    const QImage shown = karvel::Picture(path, pixels)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), pixels);
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&drawn);
    // Antialiasing is switched on here so that the reference is drawn the same way as the copy it
    // is checked against.
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    int different = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // The largest of the four channel differences: (200, 10, 10, 255) against (203, 10,
            // 10, 255) gives 3 and counts as different, while 2 passes as rounding.
            const int gap =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            different += gap > 2 ? 1 : 0;
        }
    }
    // Every pixel must lie within the rounding bound; no count of differing pixels is tolerated.
    QCOMPARE(different, 0);
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
