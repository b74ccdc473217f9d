// SPDX-License-Identifier: MIT
#include "url_recorder.h"
#include "util/qor_build_settings.h"
#include "util/qor_desktop.h"
#include "util/qor_form.h"
#include "util/qor_gradient.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <array>
#include <climits>

using namespace karvel;

namespace {

// The logical DPI the program should see: QT_FONT_DPI reaches it only when Qt's own
// high-DPI scaling is off; with that scaling on, Qt turns the setting into a device pixel
// ratio and keeps the logical DPI at 96.
int ExpectedScreenDpi() {
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number. An unset
    // scaling variable reads as an empty string, which is not "0", so Qt's scaling counts as on
    // unless it is turned off explicitly.
    const int fontDpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    const bool qtScales = qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") != QLatin1String("0");
    return (fontDpi == 0 || qtScales) ? kDesignDpi : fontDpi;
}

// Design values and what they become at the densities the tests run at.
struct DensityRow {
    // Each field is the design value scaled by dpi / 96. At 120, 56 becomes 70 and 400 becomes
    // 500. At 144, the button's 75 x 25 becomes 112.5 and 37.5, which round half to even to 112
    // and 38.
    int dpi;
    int v56;
    int v400;
    QRect okButton; // design 288, 172, 75 x 25
};
constexpr std::array<DensityRow, 3> kDensities{{
    {96, 56, 400, QRect(288, 172, 75, 25)},
    {120, 70, 500, QRect(360, 215, 94, 31)},
    {144, 84, 600, QRect(432, 258, 112, 38)},
}};

// Returns null for a density the table lacks. Callers QVERIFY the pointer, so an untested screen
// fails the test instead of being dereferenced.
const DensityRow* DensityFor(int dpi) {
    for (const DensityRow& row : kDensities) {
        if (row.dpi == dpi) {
            return &row;
        }
    }
    return nullptr;
}

// Picks "MS Shell Dlg 2" when the font database has it, and otherwise the system's general font
// family. AdjustForm's result is compared against this face.
QString DialogFace() {
    if (QFontDatabase::hasFamily(QStringLiteral("MS Shell Dlg 2"))) {
        return QStringLiteral("MS Shell Dlg 2");
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

using karvel::test::UrlRecorder;

// Each private slot is one test. A slot ending in _data fills the rows that QtTest feeds to the
// slot of the same name.
class QorUtilsTest : public QObject {
    Q_OBJECT

private slots:
    void scaleValue_data();
    void scaleValue();
    void screenDpiIsTheLogicalDpi();
    void scaleConstraints_data();
    void scaleConstraints();
    void adjustForm_data();
    void adjustForm();
    void designGeometry();
    void gradientRect_data();
    void gradientRect();
    void gradientRectLeavesOutsideAlone();
    void openWithDesktop();
    void buildSettings();
};

// At 96 every value comes back unchanged, the int limits included. Elsewhere the result is value ×
// dpi / 96, rounded to nearest with exact halves going to even: 57 at 144 gives 85.5, which
// becomes 86, and 6 at 72 gives 4.5, which becomes 4.
void QorUtilsTest::scaleValue_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("expected");
    for (const int v : {0, 1, -1, 56, -57, 1000000, INT_MAX, INT_MIN}) {
        QTest::addRow("96: %d", v) << v << 96 << v;
    }
    QTest::newRow("120: 56") << 56 << 120 << 70;
    QTest::newRow("120: 57") << 57 << 120 << 71;
    QTest::newRow("120: 12") << 12 << 120 << 15;
    QTest::newRow("120: 161") << 161 << 120 << 201;
    QTest::newRow("144: 56") << 56 << 144 << 84;
    QTest::newRow("144: 57") << 57 << 144 << 86;
    QTest::newRow("144: 161") << 161 << 144 << 242;
    QTest::newRow("144: 3 (4.5 to even 4)") << 3 << 144 << 4;
    QTest::newRow("144: 5 (7.5 to even 8)") << 5 << 144 << 8;
    QTest::newRow("144: 1 (1.5 to even 2)") << 1 << 144 << 2;
    QTest::newRow("120: 2 (2.5 to even 2)") << 2 << 120 << 2;
    QTest::newRow("120: 6 (7.5 to even 8)") << 6 << 120 << 8;
    QTest::newRow("120: -2 (-2.5 to even -2)") << -2 << 120 << -2;
    QTest::newRow("120: -6 (-7.5 to even -8)") << -6 << 120 << -8;
    QTest::newRow("144: -3 (-4.5 to even -4)") << -3 << 144 << -4;
    QTest::newRow("72: 2 (1.5 to even 2)") << 2 << 72 << 2;
    QTest::newRow("72: 6 (4.5 to even 4)") << 6 << 72 << 4;
    QTest::newRow("120: 7 (8.75 rounds up)") << 7 << 120 << 9;
    QTest::newRow("120: 5 (6.25 rounds down)") << 5 << 120 << 6;
    // 2^30 x 120 overflows 32 bits; the result itself still fits.
    QTest::newRow("120: 2^30") << (1 << 30) << 120 << 1342177280;
    QTest::newRow("120: -2^30") << -(1 << 30) << 120 << -1342177280;
    // INT_MAX × 1.25 does not fit in an int, and the expected result stays at INT_MAX instead of
    // wrapping.
    QTest::newRow("120: INT_MAX held") << INT_MAX << 120 << INT_MAX;
    QTest::newRow("120: INT_MIN held") << INT_MIN << 120 << INT_MIN;
}

void QorUtilsTest::scaleValue() {
    QFETCH(int, value);
    QFETCH(int, dpi);
    QFETCH(int, expected);
    QCOMPARE(ScaleValue(value, dpi), expected);
}

// ScaleValue with no DPI given must match the screen's row, and the screen must be one of the
// densities in the table.
void QorUtilsTest::screenDpiIsTheLogicalDpi() {
    QCOMPARE(ScreenDpi(), ExpectedScreenDpi());
    const DensityRow* row = DensityFor(ScreenDpi());
    QVERIFY(row != nullptr);
    QCOMPARE(ScaleValue(56), row->v56);
}

// 0 and QWIDGETSIZE_MAX (16777215) mean no limit and stay as they are. At 120, a minimum height of
// 10 gives 12.5, which becomes 12. The 16000000 maximum would become 20000000, so it is expected
// at QWIDGETSIZE_MAX instead.
void QorUtilsTest::scaleConstraints_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<QSize>("expectedMin");
    QTest::addColumn<QSize>("expectedMax");
    constexpr int kNone = QWIDGETSIZE_MAX;
    QTest::newRow("96 changes nothing")
        << 96 << QSize(10, 20) << QSize(400, 300) << QSize(10, 20) << QSize(400, 300);
    QTest::newRow("96 unlimited") << 96 << QSize(0, 0) << QSize(kNone, kNone) << QSize(0, 0)
                                  << QSize(kNone, kNone);
    QTest::newRow("120 zero and unlimited stay")
        << 120 << QSize(0, 10) << QSize(400, kNone) << QSize(0, 12) << QSize(500, kNone);
    QTest::newRow("120 zero maximum stays")
        << 120 << QSize(0, 0) << QSize(0, 200) << QSize(0, 0) << QSize(0, 250);
    QTest::newRow("144 halves to even")
        << 144 << QSize(3, 5) << QSize(57, 161) << QSize(4, 8) << QSize(86, 242);
    QTest::newRow("120 huge maximum kept within Qt's limit")
        << 120 << QSize(0, 0) << QSize(16000000, 100) << QSize(0, 0) << QSize(kNone, 125);
}

void QorUtilsTest::scaleConstraints() {
    QFETCH(int, dpi);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(QSize, expectedMin);
    QFETCH(QSize, expectedMax);
    QWidget form;
    form.setMinimumSize(minSize);
    form.setMaximumSize(maxSize);
    ScaleConstraints(&form, dpi);
    QCOMPARE(form.minimumSize(), expectedMin);
    QCOMPARE(form.maximumSize(), expectedMax);
    // After scaling, the form must carry the "Scaled" property set to true.
    QCOMPARE(form.property("Scaled"), QVariant(true));
}

void QorUtilsTest::adjustForm_data() {
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("8 pt") << 8 << false << false;
    QTest::newRow("8 pt bold") << 8 << true << false;
    QTest::newRow("10 pt italic") << 10 << false << true;
}

// Only the face changes; children that take the form's font follow it, and a child's own
// weight survives. The size limits go through ScaleConstraints at the screen's DPI.
void QorUtilsTest::adjustForm() {
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QWidget form;
    // The design face must be replaced, while size, bold and italic are kept.
    QFont design(QStringLiteral("MS Sans Serif"), pointSize);
    design.setBold(bold);
    design.setItalic(italic);
    form.setFont(design);
    // Only the maximum width is limited, so it scales to v400 while the minimum width and the
    // unlimited maximum height stay as they are.
    form.setMaximumWidth(400);
    auto* inherits = new QLabel(QStringLiteral("a"), &form);
    auto* ownWeight = new QLabel(QStringLiteral("b"), &form);
    QFont heavy;
    heavy.setWeight(QFont::Black);
    // This label sets its own font with Black weight. After AdjustForm it must take the new face
    // and keep that weight.
    ownWeight->setFont(heavy);

    AdjustForm(&form);

    QCOMPARE(form.font().family(), DialogFace());
    QVERIFY(form.font().family() != QLatin1String("MS Sans Serif"));
    QCOMPARE(form.font().pointSize(), pointSize);
    QCOMPARE(form.font().bold(), bold);
    QCOMPARE(form.font().italic(), italic);
    QCOMPARE(inherits->font().family(), DialogFace());
    QCOMPARE(inherits->font().pointSize(), pointSize);
    QCOMPARE(ownWeight->font().family(), DialogFace());
    QCOMPARE(ownWeight->font().weight(), QFont::Black);
    QCOMPARE(form.property("Scaled"), QVariant(true));
    const DensityRow* density = DensityFor(ScreenDpi());
    QVERIFY(density != nullptr);
    QCOMPARE(form.maximumWidth(), density->v400);
    QCOMPARE(form.minimumWidth(), 0);
    QCOMPARE(form.maximumHeight(), QWIDGETSIZE_MAX);
}

void QorUtilsTest::designGeometry() {
    QWidget parent;
    QWidget child(&parent);
    // The button's design rectangle is scaled one number at a time. At 120, 288, 172, 75 and 25
    // become 360, 215, 93.75 → 94 and 31.25 → 31.
    SetDesignGeometry(&child, 288, 172, 75, 25);
    const DensityRow* density = DensityFor(ScreenDpi());
    QVERIFY(density != nullptr);
    QCOMPARE(child.geometry(), density->okButton);
}

void QorUtilsTest::gradientRect_data() {
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("area");
    const QRect band(0, 0, 372, 56);
    QTest::newRow("white to yellow, across")
        << qRgb(255, 255, 255) << qRgb(255, 255, 0) << 1 << band;
    QTest::newRow("white to yellow, down") << qRgb(255, 255, 255) << qRgb(255, 255, 0) << 0 << band;
    QTest::newRow("direction 2 runs down") << qRgb(0, 0, 0) << qRgb(200, 100, 50) << 2 << band;
    QTest::newRow("rising channels, across")
        << qRgb(0, 10, 255) << qRgb(255, 200, 0) << 1 << QRect(7, 3, 100, 20);
    // The top byte of a colour value is not a channel and must not leak into the fill.
    QTest::newRow("top byte ignored") << (0xFF000000u | qRgb(0, 0, 0))
                                      << (0x12000000u | qRgb(250, 0, 0)) << 1 << QRect(0, 0, 50, 4);
    // With a single band, the last-band tolerance is 256 and cannot fail, so the first-band check
    // is what counts here.
    QTest::newRow("single column")
        << qRgb(10, 20, 30) << qRgb(200, 200, 200) << 1 << QRect(5, 5, 1, 10);
}

// Each band (column across, row down) is one colour; the first band is exactly the start
// colour, every channel moves monotonically towards the end colour, and the last band lies
// within one step of it.
void QorUtilsTest::gradientRect() {
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(int, direction);
    QFETCH(QRect, area);
    // The image is larger than the area and filled with magenta, so any unpainted pixel shows. The
    // right and bottom edges are passed as left + width and top + height, one past the last pixel.
    QImage image(area.right() + 10, area.bottom() + 10, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        GradientRect(painter, area.left(), area.top(), area.left() + area.width(),
                     area.top() + area.height(), start, end, direction);
    }
    // Only direction 1 runs across, so 0 and 2 both count as down. steps is the number of bands,
    // and length is the number of pixels in each band.
    const bool across = direction == 1;
    const int steps = across ? area.width() : area.height();
    const int length = across ? area.height() : area.width();
    const auto at = [&](int step, int along) {
        return across ? image.pixel(area.left() + step, area.top() + along)
                      : image.pixel(area.left() + along, area.top() + step);
    };
    // qRgb drops the top byte of start, and pixel() of an RGB32 image reads with its top byte set,
    // so the top byte of start plays no part in this comparison.
    QCOMPARE(at(0, 0), qRgb(qRed(start), qGreen(start), qBlue(start)));
    const std::array<int (*)(QRgb), 3> channels{qRed, qGreen, qBlue};
    for (int step = 0; step < steps; ++step) {
        const QRgb colour = at(step, 0);
        for (int along = 1; along < length; ++along) {
            QCOMPARE(at(step, along), colour);
        }
        if (step == 0) {
            continue;
        }
        // For every channel, the distance to the end colour must never grow from one band to the
        // next.
        for (const auto channel : channels) {
            const int previous = channel(at(step - 1, 0));
            const int now = channel(colour);
            const int target = channel(end);
            QVERIFY2(std::abs(target - now) <= std::abs(target - previous),
                     qPrintable(QStringLiteral("step %1 moves away from the end").arg(step)));
        }
    }
    for (const auto channel : channels) {
        // This is one step of the ramp plus one. 372 columns across allow 1, and 56 rows down
        // allow 255/56 + 1 = 5.
        const int tolerance = 255 / steps + 1;
        QVERIFY(std::abs(channel(at(steps - 1, 0)) - channel(end)) <= tolerance);
    }
}

// Paints one real area, one with no width (left == right) and one reversed (left > right). Every
// pixel must then be magenta exactly when it lies outside [10, 30) × [5, 25).
void QorUtilsTest::gradientRectLeavesOutsideAlone() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        GradientRect(painter, 10, 5, 30, 25, qRgb(255, 255, 255), qRgb(0, 0, 0), 1);
        GradientRect(painter, 5, 5, 5, 25, qRgb(0, 0, 255), qRgb(0, 0, 255), 1);   // empty
        GradientRect(painter, 30, 5, 20, 25, qRgb(0, 0, 255), qRgb(0, 0, 255), 0); // reversed
    }
    const QRect filled(10, 5, 20, 20); // [10, 30) x [5, 25)
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool magenta = image.pixel(x, y) == QColor(Qt::magenta).rgb();
            QVERIFY2(magenta != filled.contains(x, y),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void QorUtilsTest::openWithDesktop() {
    UrlRecorder files;
    UrlRecorder mail;
    UrlRecorder web;
    // Each scheme goes to a recorder's "record" slot, so opening a URL only logs it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "record");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "record");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &web, "record");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &web, "record");
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/opt/karvel/help.pdf"));
    const QUrl address(QStringLiteral("mailto:info@karvel.example"));
    const QUrl site(QStringLiteral("https://karvel.example"));

    QVERIFY(OpenWithDesktop(help));
    QVERIFY(OpenWithDesktop(address));
    QVERIFY(OpenWithDesktop(site));

    // The handlers are removed before the comparisons, because a failing QCOMPARE returns from the
    // test at once and would leave them installed.
    for (const char* scheme : {"file", "mailto", "https", "http"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QCOMPARE(files.urls, QList<QUrl>{help});
    QCOMPARE(mail.urls, QList<QUrl>{address});
    QCOMPARE(web.urls, QList<QUrl>{site});
}

// The settings come from the build's cache variables; whatever they are set to, the links
// must be usable and the copyright line complete.
void QorUtilsTest::buildSettings() {
    // The holder must not be blank, the year must be exactly four digits, the email must contain
    // "@" and form a valid mailto link, and the site must be a valid http or https URL with a
    // host.
    QVERIFY(!CopyrightHolder().trimmed().isEmpty());
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}$")).match(CopyrightYear()).hasMatch());
    const QUrl mail(QStringLiteral("mailto:") + MakerEmail());
    QVERIFY2(mail.isValid() && MakerEmail().contains(QLatin1Char('@')), qPrintable(MakerEmail()));
    const QUrl web(MakerUrl());
    QVERIFY2(web.isValid() && web.scheme().startsWith(QLatin1String("http")) &&
                 !web.host().isEmpty(),
             qPrintable(MakerUrl()));
}

// Creates the application object and runs every test slot. The .moc include supplies the
// meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(QorUtilsTest)
#include "qorUtils_test.moc"
