// SPDX-License-Identifier: MIT
// The values on hand: «Из файла…» in the series list opens the chooser, the file chosen gives the
// rows karvel-find gives with --stock, the chooser opens on the last file again, and a file the
// reader refuses turns the series list red with the reader's reason.
#include "UfrmMainDesign_test.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>

using namespace karvel;
using namespace karvel::test;

namespace {

constexpr int kFromFile = 7; // after E3 to E192

QString WriteFile(const QTemporaryDir& folder, const char* name, const char* text) {
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(text);
    return path;
}

// Picks «Из файла…» as a user does, which opens the chooser, and returns the chooser.
QFileDialog* OpenChooser(DesignDriver& design) {
    auto* series = design.Find<QComboBox>("cbSeriesDesign");
    series->setCurrentIndex(kFromFile);
    emit series->activated(kFromFile);
    return design.Find<QFileDialog>("dlgStockDesign");
}

// A list draws its text in the colour of a button's text.
bool IsRed(const QComboBox* list) {
    return list->palette().color(QPalette::ButtonText) == QColor(Qt::red);
}

bool Choose(DesignDriver& design, const QString& path) {
    QFileDialog* chooser = OpenChooser(design);
    if (chooser == nullptr || !chooser->isVisible()) {
        return false;
    }
    // What the chooser gives when a file is opened in it, without waiting for its view of the
    // folder, which it fills on a thread of its own.
    emit chooser->fileSelected(path);
    static_cast<QDialog*>(chooser)->done(QDialog::Accepted);
    return design.Idle();
}

} // namespace

void UfrmMainDesignTest::stockFileFromChooser() {
    const QTemporaryDir folder;
    // A parts list as a spreadsheet exports it: a header, the value first, a comment.
    const QString path =
        WriteFile(folder, "drawer.csv", "Номинал;Кол-во\n4K7;10\n# запас\n1k;5\n2,2 кОм;2\n");
    QVERIFY(!path.isEmpty());
    auto* series = Design().Find<QComboBox>("cbSeriesDesign");
    QCOMPARE(series->itemText(kFromFile), QString::fromUtf8("Из файла…"));

    QVERIFY(Choose(Design(), path));
    QVERIFY2(Design().Table()->isEnabled(), qPrintable(Design().Status()));
    QCOMPARE(QStringList{Design().Header()} + Design().Rows(),
             FindTable({QStringLiteral("--uo"), QStringLiteral("12"), QStringLiteral("--u2"),
                        QStringLiteral("3.3"), QStringLiteral("--stock"), path}));
    for (const QString& row : Design().Rows()) {
        for (const int leg : {1, 2}) {
            const QString value = row.section(QStringLiteral(" | "), leg, leg);
            QVERIFY2(Localized(Steps({"1.0 кОм", "2.2 кОм", "4.7 кОм"})).contains(value),
                     qPrintable(row));
        }
    }
    QCOMPARE(QSettings(QStringLiteral("Karvel"), QStringLiteral("Karvel"))
                 .value(QStringLiteral("design/stockFile"))
                 .toString(),
             path);

    // Back to a series, and the chooser left without a file: the series stays.
    QVERIFY(Design().Run(QStringLiteral("choose cbSeriesDesign 2")));
    QFileDialog* again = OpenChooser(Design());
    QVERIFY(again != nullptr);
    QCOMPARE(again->selectedFiles(), QStringList{path}); // opens on the last file
    QCOMPARE(series->currentIndex(), kFromFile);
    again->reject();
    QVERIFY(Design().Idle());
    QCOMPARE(series->currentIndex(), kFromFile); // a file was read before: it stays
}

void UfrmMainDesignTest::refusedStockFileTurnsSeriesRed() {
    const QTemporaryDir folder;
    const QString path = WriteFile(folder, "bad.txt", "10k\n-1k\n");
    auto* series = Design().Find<QComboBox>("cbSeriesDesign");

    // Left without a file at all, the list goes back to its series.
    QFileDialog* chooser = OpenChooser(Design());
    QVERIFY(chooser != nullptr);
    chooser->reject();
    QVERIFY(Design().Idle());
    QCOMPARE(series->currentIndex(), 3); // E24

    QVERIFY(Choose(Design(), path));
    QVERIFY(IsRed(series));
    QVERIFY2(series->toolTip().contains(QString::fromUtf8("строка 2")),
             qPrintable(series->toolTip()));
    QVERIFY(Design().Status().contains(series->toolTip()));
    QVERIFY(!Design().Table()->isEnabled());

    QVERIFY(Design().Run(QStringLiteral("choose cbSeriesDesign 3")));
    QVERIFY(!IsRed(series));
    QVERIFY(Design().Table()->isEnabled());
}
