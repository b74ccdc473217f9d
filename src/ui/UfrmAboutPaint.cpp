// SPDX-License-Identifier: MIT
// The painted face of the About window.
#include "ui/UfrmAbout.h"
#include "ui/UfrmAboutMemory.h"
#include "ui/controls/about_link.h"
#include "util/qor_build_settings.h"
#include "util/qor_contrast.h"
#include "util/qor_gradient.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

namespace karvel {
namespace {

constexpr QRgb kBandStart = qRgb(255, 255, 255);
constexpr QRgb kBandEnd = qRgb(255, 255, 0);
constexpr double kBandContrast = 7.0;

// Design coordinates of the painted rows.
constexpr int kBandBottom = 56;
constexpr int kLowerLine = 160;
constexpr QPoint kIconPos{12, 12};
constexpr QPoint kTitlePos{56, 12};
constexpr QPoint kVersionPos{56, 28};
constexpr int kTextLeft = 56;
constexpr int kCaptionLeft = 184;
constexpr QPoint kMemoryPos{56, 132};
// The copyright line ends this far short of the "Email:" caption at the latest.
constexpr int kCopyrightGap = 4;
// The links' design column, and the least gap between a caption and its link.
constexpr int kLinkLeft = 232;
constexpr int kLinkGap = 6;

constexpr const char* kVersion = "Версия 1.0";
constexpr const char* kRights = "Права защищены.";
constexpr const char* kMailCaption = "Email:";
constexpr const char* kInternetCaption = "Internet:";

// A line one pixel wide with its end point left out, so that a line to the client width stops
// at the window's last pixel. Under Qt's own scaling a design pixel spans several device
// pixels, and only the last device pixel is left out.
void DrawLine(QPainter& painter, const QColor& colour, QPoint from, QPoint to) {
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    if (steps == 0) {
        return;
    }
    painter.setPen(QPen(colour, 0));
    const qreal devicePixel = 1.0 / painter.device()->devicePixelRatioF();
    const QLineF line(from, to);
    painter.drawLine(QLineF(line.p1(), line.pointAt(1.0 - devicePixel / steps)));
}

// The application's icon at the system's large icon size, which the style already gives for
// the screen's DPI; an icon without a picture that large is scaled up to it beforehand, so the
// painter draws it pixel for pixel.
void DrawIcon(QPainter& painter, const QWidget& window, QPoint topLeft) {
    const int size = window.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &window);
    const qreal ratio = painter.device()->devicePixelRatioF();
    QPixmap picture = QApplication::windowIcon().pixmap(QSize(size, size), ratio);
    if (picture.isNull()) {
        return;
    }
    const QSize deviceSize = QSize(size, size) * ratio;
    if (picture.size() != deviceSize) {
        picture = picture.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(topLeft, picture);
}

// Writes text with its top-left corner at (x, y), the way the design places painted texts.
void TextOut(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

QString FullCopyrightLine() {
    return QStringLiteral("© %1 %2").arg(CopyrightYear(), CopyrightHolder()).trimmed();
}

// A long copyright holder would run into the "Email:" caption: it is cut short with an ellipsis.
QString CopyrightLine(const QFontMetrics& metrics) {
    const QString line = FullCopyrightLine();
    const int room = ScaleValue(kCaptionLeft) - ScaleValue(kTextLeft) - ScaleValue(kCopyrightGap);
    return metrics.elidedText(line, Qt::ElideRight, room);
}

NumberSeparators SystemSeparators() {
    const QLocale locale = QLocale::system();
    return NumberSeparators{locale.decimalPoint().toStdString(),
                            locale.groupSeparator().toStdString()};
}

} // namespace

int TfrmAbout::LinkLeft() const {
    const QFontMetrics metrics(font());
    const int captions = std::max(metrics.horizontalAdvance(QString::fromUtf8(kMailCaption)),
                                  metrics.horizontalAdvance(QString::fromUtf8(kInternetCaption)));
    return std::max(ScaleValue(kLinkLeft),
                    ScaleValue(kCaptionLeft) + captions + ScaleValue(kLinkGap));
}

void TfrmAbout::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    FormPaint(painter);
}

void TfrmAbout::FormPaint(QPainter& painter) {
    const int clientWidth = width();
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(font());

    GradientRect(painter, 0, 0, clientWidth, ScaleValue(kBandBottom), kBandStart, kBandEnd, 1);
    DrawLine(painter, shadow, {0, ScaleValue(kBandBottom)}, {clientWidth, ScaleValue(kBandBottom)});
    DrawLine(painter, highlight, {0, ScaleValue(kBandBottom + 1)},
             {clientWidth, ScaleValue(kBandBottom + 1)});

    DrawIcon(painter, *this, {ScaleValue(kIconPos.x()), ScaleValue(kIconPos.y())});

    PaintTexts(painter);

    DrawLine(painter, shadow, {0, ScaleValue(kLowerLine)}, {clientWidth, ScaleValue(kLowerLine)});
    DrawLine(painter, highlight, {0, ScaleValue(kLowerLine + 1)},
             {clientWidth, ScaleValue(kLowerLine + 1)});
}

// The texts beside the links take the links' current tops, so that they stay level with them.
void TfrmAbout::PaintTexts(QPainter& painter) {
    // The band keeps its own light colours under every palette, so its texts take a colour that
    // reads on them rather than the palette's, which is light in a dark palette; the title line
    // asks for the stronger contrast of 7:1, so that a light palette text turns dark, not grey.
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(ReadableOn(text, {QColor(kBandStart), QColor(kBandEnd)}, kBandContrast));
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    const QFont plainFont = painter.font();
    painter.setFont(titleFont);
    TextOut(painter, ScaleValue(kTitlePos.x()), ScaleValue(kTitlePos.y()),
            QApplication::applicationDisplayName());
    painter.setFont(plainFont);

    TextOut(painter, ScaleValue(kVersionPos.x()), ScaleValue(kVersionPos.y()),
            QString::fromUtf8(kVersion));
    painter.setPen(ReadableOn(text, {palette().color(backgroundRole())}));
    const int mailTop = lblMail->y();
    const int internetTop = lblInternet->y();
    TextOut(painter, ScaleValue(kTextLeft), mailTop, CopyrightLine(painter.fontMetrics()));
    TextOut(painter, ScaleValue(kCaptionLeft), mailTop, QString::fromUtf8(kMailCaption));
    TextOut(painter, ScaleValue(kTextLeft), internetTop, QString::fromUtf8(kRights));
    TextOut(painter, ScaleValue(kCaptionLeft), internetTop, QString::fromUtf8(kInternetCaption));
    TextOut(painter, ScaleValue(kMemoryPos.x()), ScaleValue(kMemoryPos.y()),
            MemoryLine(TotalPhysicalMemoryKiB(), SystemSeparators()));
}

QStringList TfrmAbout::PaintedTexts() const {
    return {QApplication::applicationDisplayName(),
            QString::fromUtf8(kVersion),
            FullCopyrightLine(),
            QString::fromUtf8(kMailCaption) + QLatin1Char(' ') + lblMail->text(),
            QString::fromUtf8(kRights),
            QString::fromUtf8(kInternetCaption) + QLatin1Char(' ') + lblInternet->text(),
            MemoryLine(TotalPhysicalMemoryKiB(), SystemSeparators())};
}

} // namespace karvel
