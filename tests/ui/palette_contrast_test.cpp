// SPDX-License-Identifier: MIT
// The windows under dark and high-contrast palettes: every text the program paints, on a
// background of its own or of the palette, reads against that background (WCAG's 4.5:1, measured
// on the rendered pixels), pictures show the page through their transparent corners, and the
// About window's web link sits on the window's own colour rather than in a box.
#include "palettes.h"
#include "scratch_settings.h"
#include "ui/UfrmAbout.h"
#include "ui/UfrmAboutMemory.h"
#include "ui/UfrmMain.h"
#include "ui/UfrmReport.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace {

constexpr double kLeastContrast = 4.5;

// A text on a window: what it says, for the message, and its box in the window's logical pixels,
// whose top row lies above the letters and shows the background they stand on.
struct TextArea {
    QString what;
    QRect box;
};

QRect DeviceRect(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

// The strongest contrast in the box between a pixel and the background of its column: the
// letters' own colour where they cover a whole pixel. 1 when nothing stands out.
double InkContrast(const QImage& image, const QRect& box) {
    double strongest = 1.0;
    const QRect inside = box & image.rect();
    for (int x = inside.left(); x <= inside.right(); ++x) {
        const QRgb background = image.pixel(x, inside.top());
        for (int y = inside.top() + 1; y <= inside.bottom(); ++y) {
            strongest = std::max(strongest, Contrast(image.pixel(x, y), background));
        }
    }
    return strongest;
}

QRect InWindow(const QWidget& window, const QWidget& w, const QRect& local) {
    return QRect(w.mapTo(&window, local.topLeft()), local.size());
}

// Every label with a caption (units, captions, hints, limit texts, links), inside its frame.
QList<TextArea> LabelAreas(const QWidget& window) {
    QList<TextArea> areas;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            areas.append({label->objectName() + QLatin1String(" \"") + label->text() + '"',
                          InWindow(window, *label, label->contentsRect())});
        }
    }
    return areas;
}

// The captions of the group boxes, where their frames leave room for them.
QList<TextArea> GroupCaptionAreas(const QWidget& window) {
    QList<TextArea> areas;
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!group->isVisible()) {
            continue;
        }
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, group);
        areas.append({group->objectName(), InWindow(window, *group, caption)});
    }
    return areas;
}

// The schematic's caption strip, inside its bevels.
QList<TextArea> PanelCaptionAreas(const QWidget& window) {
    const auto* strip = window.findChild<QWidget*>(QStringLiteral("pnlSchCap"));
    return {{QStringLiteral("pnlSchCap"),
             InWindow(window, *strip, strip->rect().adjusted(4, 4, -4, -4))}};
}

// The texts the About window paints: at their design places, the rows beside the links level
// with the links.
QList<TextArea> AboutPaintedAreas(const TfrmAbout& about) {
    QFont bold = about.font();
    bold.setBold(true);
    const QFontMetrics plain(about.font());
    const int mailTop = about.findChild<QLabel*>(QStringLiteral("lblMail"))->y();
    const int internetTop = about.findChild<QLabel*>(QStringLiteral("lblInternet"))->y();
    const QLocale locale = QLocale::system();
    const QString memory =
        MemoryLine(TotalPhysicalMemoryKiB(),
                   {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()});
    const auto at = [&plain](const QString& text, int left, int top) {
        return TextArea{text, QRect(left, top, plain.horizontalAdvance(text), plain.height())};
    };
    const QString title = QApplication::applicationDisplayName();
    return {
        {title, QRect(ScaleValue(56), ScaleValue(12), QFontMetrics(bold).horizontalAdvance(title),
                      QFontMetrics(bold).height())},
        at(QStringLiteral("Версия 1.0"), ScaleValue(56), ScaleValue(28)),
        at(QStringLiteral("Email:"), ScaleValue(184), mailTop),
        at(QStringLiteral("Права защищены."), ScaleValue(56), internetTop),
        at(QStringLiteral("Internet:"), ScaleValue(184), internetTop),
        at(memory, ScaleValue(56), ScaleValue(132)),
    };
}

QImage Render(QWidget& window) {
    return window.grab().toImage();
}

void SavePicture(const QImage& image, const QString& what) {
    const QString folder = qEnvironmentVariable("KARVEL_TEST_PICTURES");
    if (!folder.isEmpty()) {
        image.save(QStringLiteral("%1/%2-%3.png")
                       .arg(folder, QLatin1String(QTest::currentDataTag()), what)
                       .replace(QLatin1Char(' '), QLatin1Char('_')));
    }
}

// Fails with every text that reads too faintly, not just the first.
void CheckAreas(const QImage& image, qreal ratio, const QList<TextArea>& areas) {
    QStringList faint;
    for (const TextArea& area : areas) {
        const double contrast = InkContrast(image, DeviceRect(area.box, ratio));
        if (contrast < kLeastContrast) {
            faint.append(QStringLiteral("%1: %2").arg(area.what).arg(contrast, 0, 'f', 2));
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
}

// The pixel at a device point and the one just outside the box to its left are the same colour.
bool SameAsLeftNeighbour(const QImage& image, const QRect& deviceBox) {
    return image.pixel(deviceBox.topLeft()) == image.pixel(deviceBox.topLeft() - QPoint(1, 0));
}

} // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void mainWindow_data() { Palettes(); }
    void mainWindow();
    void aboutWindow_data() { Palettes(); }
    void aboutWindow();
    void reportWindow_data() { Palettes(); }
    void reportWindow();

private:
    static void Palettes();
};

void PaletteContrastTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qInfo("device pixel ratio %.2f", qApp->devicePixelRatio());
}

void PaletteContrastTest::init() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
}

void PaletteContrastTest::cleanupTestCase() {
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void PaletteContrastTest::Palettes() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("fusion dark") << FusionDark();
    QTest::newRow("darker buttons") << DarkerButtons();
    QTest::newRow("high contrast") << HighContrast();
    QTest::newRow("standard light") << QApplication::style()->standardPalette();
}

void PaletteContrastTest::mainWindow() {
    UseScratchSettings();
    TfrmMain main(NumberSeparators{".", " "});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* pages = main.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const QImage image = Render(main);
        SavePicture(image, pages->currentWidget()->objectName());
        CheckAreas(image, main.devicePixelRatioF(),
                   LabelAreas(main) + GroupCaptionAreas(main) + PanelCaptionAreas(main));
    }

    // The warning sign's corners show the page behind it.
    pages->setCurrentIndex(0);
    const QImage image = Render(main);
    const auto* sign = main.findChild<QLabel*>(QStringLiteral("img1"));
    const QRect box = DeviceRect(InWindow(main, *sign, sign->rect()), main.devicePixelRatioF());
    for (const QPoint corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        QCOMPARE(QColor(image.pixel(corner)), QColor(image.pixel(box.topLeft() - QPoint(1, 0))));
    }
}

void PaletteContrastTest::aboutWindow() {
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage image = Render(about);
    SavePicture(image, QStringLiteral("frmAbout"));
    CheckAreas(image, about.devicePixelRatioF(), LabelAreas(about) + AboutPaintedAreas(about));
    const auto* web = about.findChild<QLabel*>(QStringLiteral("lblInternet"));
    QVERIFY2(SameAsLeftNeighbour(image, DeviceRect(web->geometry(), about.devicePixelRatioF())),
             "the web link sits in a box of another colour");
}

void PaletteContrastTest::reportWindow() {
    TfrmReport report(nullptr);
    report.SetText(QStringLiteral("Исходные данные:\nUo = 10.0 В ±10% [9.0...11.0]"));
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    const QImage image = Render(report);
    SavePicture(image, QStringLiteral("frmReport"));
    auto* memo = report.findChild<QPlainTextEdit*>(QStringLiteral("memReport"));
    CheckAreas(image, report.devicePixelRatioF(),
               {{QStringLiteral("memReport"),
                 InWindow(report, *memo->viewport(), memo->viewport()->rect())}});
}

QTEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
