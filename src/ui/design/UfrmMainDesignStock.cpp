// SPDX-License-Identifier: MIT
// The values on hand: the series list's last item opens a file chooser, the file chosen is read
// once (ReadStockFile) and kept for every search until another is chosen, and the last file is
// remembered between runs, so that the chooser opens on it.
#include "ui/design/UfrmMainDesign.h"
#include "util/utf8_text.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace karvel {
namespace {

constexpr const char* kStockKey = "design/stockFile";

// The user's settings, where the main window keeps its size too.
QSettings UserSettings() {
    return QSettings(QStringLiteral("Karvel"), QStringLiteral("Karvel"));
}

} // namespace

// A series keeps its place for when the chooser is left without a file.
void TDesignPage::cbSeriesDesignChange() {
    const int index = qobject_cast<QComboBox*>(Control(DesignField::Series))->currentIndex();
    if (index < kSeriesCount) {
        FLastSeries = index;
    }
    DesignChange();
}

// Choosing «Из файла…», even again, opens the chooser: a list changed by the program does not.
void TDesignPage::cbSeriesDesignActivated(int index) {
    if (index == kSeriesCount) {
        ChooseStockFile();
    }
}

// One chooser for the page, made when first needed and opened again on the last file chosen.
void TDesignPage::ChooseStockFile() {
    if (dlgStockDesign == nullptr) {
        dlgStockDesign = new QFileDialog(this, QString::fromUtf8("Номиналы из файла"));
        dlgStockDesign->setObjectName(QStringLiteral("dlgStockDesign"));
        dlgStockDesign->setFileMode(QFileDialog::ExistingFile);
        dlgStockDesign->setNameFilters({QString::fromUtf8("Списки номиналов (*.txt *.csv *.tsv)"),
                                        QString::fromUtf8("Все файлы (*)")});
        connect(dlgStockDesign, &QFileDialog::fileSelected, this, &TDesignPage::StockFileChosen);
        connect(dlgStockDesign, &QFileDialog::rejected, this, &TDesignPage::StockFileDropped);
    }
    const QString last = UserSettings().value(QLatin1String(kStockKey)).toString();
    if (!last.isEmpty()) {
        dlgStockDesign->setDirectory(QFileInfo(last).absolutePath());
        dlgStockDesign->selectFile(last);
    }
    dlgStockDesign->open();
}

// The file is read once; a refused one keeps its reason, which the series list shows in red.
void TDesignPage::StockFileChosen(const QString& path) {
    FStock = ReadStockFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    UserSettings().setValue(QLatin1String(kStockKey), path);
    FTypedLast = DesignField::Series;
    DesignChange();
}

// Left without a file, the list goes back to the series it showed, unless a file was read
// before: that one stays.
void TDesignPage::StockFileDropped() {
    if (!FStock) {
        qobject_cast<QComboBox*>(Control(DesignField::Series))->setCurrentIndex(FLastSeries);
    }
}

} // namespace karvel
