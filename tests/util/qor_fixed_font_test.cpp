// SPDX-License-Identifier: MIT
// The report's face: monospaced by measure on any system with a monospaced face, whatever the
// face calls itself and whatever the desktop offers as its fixed-width font.
#include "util/qor_fixed_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace karvel;

class FixedFontTest : public QObject {
    Q_OBJECT

private slots:
    void measuresAdvances_data();
    void measuresAdvances();
    void reportFaceIsMonospaced();
};

// DejaVu's faces come with fonts-dejavu-core, which the project installs.
void FixedFontTest::measuresAdvances_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("monospaced");
    QTest::newRow("mono, the report's characters") << "DejaVu Sans Mono" << ReportSample() << true;
    QTest::newRow("proportional, the report's characters")
        << "DejaVu Sans" << ReportSample() << false;
    QTest::newRow("proportional, i and W") << "DejaVu Sans"
                                           << "iW" << false;
    QTest::newRow("proportional, Cyrillic only") << "DejaVu Sans"
                                                 << "шi" << false;
    QTest::newRow("proportional, one character") << "DejaVu Sans"
                                                 << "W" << true;
    QTest::newRow("proportional, nothing") << "DejaVu Sans"
                                           << "" << true;
}

void FixedFontTest::measuresAdvances() {
    QFETCH(QString, face);
    QFETCH(QString, sample);
    QFETCH(bool, monospaced);
    QVERIFY2(QFontDatabase::hasFamily(face), qPrintable(face));
    QFont font(face);
    font.setPointSize(10);
    QCOMPARE(IsMonospaced(font, sample), monospaced);
}

// Without a desktop theme Qt hands the general, proportional font back as the fixed-width one,
// so under the offscreen platform this also checks that such an offer is refused.
void FixedFontTest::reportFaceIsMonospaced() {
    const QFont font = FixedPitchFont(10);
    QCOMPARE(font.pointSizeF(), 10.0);
    QVERIFY2(IsMonospaced(font, ReportSample()), qPrintable(QFontInfo(font).family()));
    if (QFontDatabase::hasFamily(QStringLiteral("Courier New"))) {
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Courier New"));
    }
}

QTEST_MAIN(FixedFontTest)
#include "qor_fixed_font_test.moc"
