// SPDX-License-Identifier: MIT
// The About window's memory line: its text with each thousands separator, and the amount it
// reads from the system.
#include "ui/UfrmAboutMemory.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace karvel;

// Checks MemoryLine against fixed texts, then checks TotalPhysicalMemoryKiB against the MemTotal
// figure the kernel reports.
class UfrmAboutMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void memoryLine_data();
    void memoryLine();
    void totalMemoryIsTheInstalledAmount();
};

// Each row gives a size in KiB, the thousands separator to use and the full expected line. Digits
// are grouped in threes from the right, so 1048576 becomes 1, 048, 576. The rows for 999 and 1000
// mark where the first separator appears.
void UfrmAboutMemoryTest::memoryLine_data() {
    QTest::addColumn<quint64>("kib");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("expected");
    const QString space = QStringLiteral(" ");
    const QString comma = QStringLiteral(",");
    // The no-break space checks that the separator is inserted exactly as given, not swapped for a
    // plain space.
    const QString nbsp = QString(QChar(0x00A0));
    QTest::newRow("1 GiB, space") << quint64(1048576) << space
                                  << QStringLiteral("Доступная физическая память: 1 048 576 кБ");
    QTest::newRow("1 GiB, comma") << quint64(1048576) << comma
                                  << QStringLiteral("Доступная физическая память: 1,048,576 кБ");
    QTest::newRow("2 GiB, space") << quint64(2097152) << space
                                  << QStringLiteral("Доступная физическая память: 2 097 152 кБ");
    QTest::newRow("2 GiB, no-break space")
        << quint64(2097152) << nbsp
        << QStringLiteral("Доступная физическая память: 2") + nbsp + QStringLiteral("097") + nbsp +
               QStringLiteral("152 кБ");
    // Beyond the 4 194 303 KiB a 32-bit byte count could hold.
    QTest::newRow("4 GiB") << quint64(4194304) << space
                           << QStringLiteral("Доступная физическая память: 4 194 304 кБ");
    // 17179869184 is above 2^32 (4294967296), so this row needs the full 64-bit count.
    QTest::newRow("16 TiB, comma")
        << quint64(17179869184ull) << comma
        << QStringLiteral("Доступная физическая память: 17,179,869,184 кБ");
    QTest::newRow("three digits") << quint64(999) << space
                                  << QStringLiteral("Доступная физическая память: 999 кБ");
    QTest::newRow("four digits") << quint64(1000) << space
                                 << QStringLiteral("Доступная физическая память: 1 000 кБ");
}

void UfrmAboutMemoryTest::memoryLine() {
    QFETCH(quint64, kib);
    QFETCH(QString, thousands);
    QFETCH(QString, expected);
    // Both decimal separators must give the same text, because the count is whole and no decimal
    // separator appears in the line.
    QCOMPARE(MemoryLine(kib, NumberSeparators{",", thousands.toStdString()}), expected);
    QCOMPARE(MemoryLine(kib, NumberSeparators{".", thousands.toStdString()}), expected);
}

// The kernel counts the same pages in MemTotal, already in KiB.
void UfrmAboutMemoryTest::totalMemoryIsTheInstalledAmount() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // Systems without procfs skip this test instead of failing it.
    if (!meminfo.open(QIODevice::ReadOnly)) {
        QSKIP("no /proc/meminfo on this system");
    }
    // MultilineOption lets ^ and $ match at every line of the file, so the MemTotal line is found
    // wherever it sits.
    const QRegularExpression total(QStringLiteral("^MemTotal:\\s+(\\d+) kB$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = total.match(QString::fromLatin1(meminfo.readAll()));
    QVERIFY(match.hasMatch());
    QCOMPARE(TotalPhysicalMemoryKiB(), match.captured(1).toULongLong());
}

// The GUI-less main creates only a core application, which is enough because no widget is built
// here.
QTEST_GUILESS_MAIN(UfrmAboutMemoryTest)

#include "UfrmAboutMemory_test.moc"
