// SPDX-License-Identifier: MIT
// Contrast ratios and readable text colours.
#include "util/qor_contrast.h"

#include <QTest>

using namespace karvel;

// Each *_data slot fills a table whose rows QtTest runs, one by one, through the slot of the same
// name without the suffix; QFETCH reads the columns by name.
class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void readable_data();
    void readable();
    void severalBackgrounds();
};

void ContrastTest::ratio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // The argument order must not matter: the ratio always sets the lighter colour over the darker
    // one.
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    // Worked by hand from the sRGB curve: luminances 0.2152 and 0.0356.
    QTest::newRow("dark palette link") << QColor(42, 130, 218) << QColor(53, 53, 53) << 3.099;
    // Yellow's luminance is 0.2126 + 0.7152 = 0.9278, and (0.9278 + 0.05) / (0 + 0.05) gives
    // 19.556.
    QTest::newRow("pure yellow on black") << QColor(Qt::yellow) << QColor(Qt::black) << 19.556;
}

void ContrastTest::ratio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    QVERIFY2(std::abs(ContrastRatio(a, b) - expected) < 0.005,
             qPrintable(QString::number(ContrastRatio(a, b))));
}

void ContrastTest::readable_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("darkOrLight"); // the end the result must have moved towards
    // An invalid QColor in the third column means the preferred colour must come back unchanged.
    QTest::newRow("already reads: kept") << QColor(Qt::blue) << QColor(239, 239, 239) << QColor();
    QTest::newRow("dark palette link: lighter")
        << QColor(42, 130, 218) << QColor(53, 53, 53) << QColor(Qt::white);
    QTest::newRow("white text on a light band: dark")
        << QColor(Qt::white) << QColor(Qt::yellow) << QColor(Qt::black);
    // Grey 119 has a luminance of about 0.1845. Black on it gives 0.2345 / 0.05 = 4.69, while
    // white gives 1.05 / 0.2345 = 4.48, so only black reaches 4.5.
    QTest::newRow("grey on mid grey: black or white")
        << QColor(118, 118, 118) << QColor(119, 119, 119) << QColor(Qt::black);
}

void ContrastTest::readable() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(QColor, darkOrLight);
    const QColor result = ReadableOn(preferred, {background});
    // The call passes no threshold, yet every result is held to at least 4.5:1 against its
    // background.
    QVERIFY2(ContrastRatio(result, background) >= 4.5, qPrintable(result.name()));
    if (!darkOrLight.isValid()) {
        QCOMPARE(result, preferred);
    } else {
        // A mix towards that end: no channel moved the other way.
        const bool lighter = darkOrLight == QColor(Qt::white);
        // Each channel is checked on its own, so a mix that moved one channel the wrong way fails.
        for (const auto& [got, had] : {std::pair{result.red(), preferred.red()},
                                       std::pair{result.green(), preferred.green()},
                                       std::pair{result.blue(), preferred.blue()}}) {
            QVERIFY(lighter ? got >= had : got <= had);
        }
        QVERIFY(result != preferred);
    }
}

// Every colour of a band counts; where no colour reads on all of them, the better of black and
// white is taken.
void ContrastTest::severalBackgrounds() {
    const QColor band = ReadableOn(Qt::white, {QColor(Qt::white), QColor(Qt::yellow)}, 7.0);
    QVERIFY(ContrastRatio(band, Qt::white) >= 7.0);
    QVERIFY(ContrastRatio(band, Qt::yellow) >= 7.0);
    // White scores 21 on black but 1.07 on yellow, while black scores 1.0 and 19.56. White's worse
    // case is the better one, so white is expected.
    QCOMPARE(ReadableOn(Qt::gray, {QColor(Qt::black), QColor(Qt::yellow)}), QColor(Qt::white));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(ContrastTest)
#include "qor_contrast_test.moc"
