// SPDX-License-Identifier: MIT
#include "util/qor_fixed_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace karvel {
namespace {

constexpr const char* kPreferredFace = "Courier New";

} // namespace

QString ReportSample() {
    return QStringLiteral("0123456789 .,[]±%=-:ioWMUR Исходныеданые:Расчет Iд Pд мВтОмкА");
}

bool IsMonospaced(const QFont& font, const QString& sample) {
    const QFontMetricsF metrics(font);
    for (const QChar c : sample) {
        // Each character's advance is compared with the first's. An empty sample never enters the
        // loop, so front() is not reached and the result is true.
        if (metrics.horizontalAdvance(c) != metrics.horizontalAdvance(sample.front())) {
            return false;
        }
    }
    return true;
}

QFont FixedPitchFont(qreal pointSize) {
    const QString preferred = QString::fromLatin1(kPreferredFace);
    // Courier New is returned without measuring, as soon as the family exists.
    if (QFontDatabase::hasFamily(preferred)) {
        QFont font(preferred);
        font.setPointSizeF(pointSize);
        font.setStyleHint(QFont::TypeWriter);
        return font;
    }
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    desktop.setPointSizeF(pointSize);
    // Measured after the requested size is set, so the advances compared are the ones the report
    // will get.
    if (IsMonospaced(desktop, ReportSample())) {
        return desktop;
    }
    // This last resort is returned unmeasured; the TypeWriter hint steers font matching towards a
    // fixed-pitch face.
    QFont monospace(QStringLiteral("monospace"));
    monospace.setPointSizeF(pointSize);
    monospace.setStyleHint(QFont::TypeWriter);
    return monospace;
}

} // namespace karvel
