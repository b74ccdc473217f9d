// SPDX-License-Identifier: MIT
// The main window's sizes: fixed for the calculation and selection pages, free while the
// designer page is shown, opening at what that page needs or at what the user last gave it.
#include "ui/UfrmMain.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/form/form_builder.h"
#include "util/qor_scale.h"

#include <QCloseEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTabWidget>
#include <algorithm>

namespace karvel {
namespace {

// Where the user's size of the designer page is kept: ~/.config/Karvel/Karvel.conf on Linux.
// Only a size other than the opening one is written, so that a later version opens at what its
// page needs until the user chooses otherwise.
const char* const kDesignSizeKey = "MainWindow/DesignPageSize";

QSettings UserSettings() {
    return QSettings(QStringLiteral("Karvel"), QStringLiteral("Karvel"));
}

} // namespace

// The page control keeps its design place and takes all the window gains beyond its fixed
// size, so that at that size every page lies exactly where it was designed.
void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (pcMain == nullptr) {
        return;
    }
    SetDesignGeometry(pcMain, kPagesLeft, kPagesTop, kPagesWidth, kPagesHeight);
    const QSize gain = size() - QSize(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
    pcMain->resize(pcMain->size() + gain.expandedTo(QSize(0, 0)));
    if (FDesignSizeShown) {
        FDesignSize = size();
    }
}

// A window shown on the designer page takes its size now that the page can be measured.
void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pcMain->currentWidget() == tsDesign && !FDesignSizeShown) {
        ShowDesignSize();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    SaveDesignSize();
    QWidget::closeEvent(event);
}

void TfrmMain::pcMainChange(int /*index*/) {
    if (!isVisible()) {
        return; // showEvent sizes the window
    }
    if (pcMain->currentWidget() == tsDesign) {
        ShowDesignSize();
    } else if (FDesignSizeShown) {
        ShowFixedSize();
    }
}

// The designer page is measured at the fixed size, where its place is the design's: the window
// grows by what the page needs beyond it. It opens at the size the user gave it before, in this
// run or an earlier one, or else at that need; within the screen either way, and never below
// the page's least size or the window's fixed one.
void TfrmMain::ShowDesignSize() {
    tsDesign->Build();
    // The page's layouts settle now rather than when the event loop comes round, so that its
    // hints are those of the table just filled.
    tsDesign->layout()->activate();
    const QSize fixed(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
    const QSize least = (size() + tsDesign->minimumSizeHint() - tsDesign->size()).expandedTo(fixed);
    FDesignOpening = FitScreen(size() + tsDesign->sizeHint() - tsDesign->size(), least);
    if (!FDesignSize.isValid()) {
        FDesignSize = UserSettings().value(QLatin1String(kDesignSizeKey)).toSize();
    }
    const QSize wanted = FDesignSize.isValid() ? FitScreen(FDesignSize, least) : FDesignOpening;
    setMinimumSize(least);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(wanted);
    FDesignSizeShown = true;
    FDesignSize = wanted;
    KeepOnScreen();
}

// A window still at its opening size grows, within the screen, to what the page needs for a
// wider table (a regulator's output names its columns longer; legs of two parts are wider),
// so that every column stays in sight as it did at the opening. A size the user chose is
// theirs, and the window never shrinks on its own.
void TfrmMain::DesignTableShown() {
    if (!FDesignSizeShown || size() != FDesignOpening) {
        return;
    }
    tsDesign->layout()->activate();
    // The page's hint, and the table's own: the picture beside it may hold width the table's
    // columns need.
    const QSize grown = (size() + tsDesign->sizeHint() - tsDesign->size())
                            .expandedTo(size() + QSize(tsDesign->TableWidthShort(), 0));
    const QSize need = FitScreen(grown, minimumSize()).expandedTo(size());
    if (need == size()) {
        return;
    }
    FDesignOpening = need;
    resize(need);
    KeepOnScreen();
}

// Back to the fixed size, keeping the window's corner where it is.
void TfrmMain::ShowFixedSize() {
    FDesignSizeShown = false;
    setFixedSize(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
}

// A size within the screen's working area, frame included, and at least `least`.
QSize TfrmMain::FitScreen(QSize size, QSize least) const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return size.expandedTo(least);
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    return size.boundedTo(shown->availableGeometry().size() - frame).expandedTo(least);
}

// A window grown past the screen's edge moves back onto it, its left and top edges first.
void TfrmMain::KeepOnScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    const QRect area = shown->availableGeometry();
    const QSize outer = size() + (frameGeometry().size() - geometry().size());
    QPoint corner = frameGeometry().topLeft();
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    if (corner != frameGeometry().topLeft()) {
        move(corner);
    }
}

// The user's size of the designer page for the next start; the opening size is not kept.
void TfrmMain::SaveDesignSize() {
    if (!FDesignSize.isValid()) {
        return; // the page was not shown in this run
    }
    QSettings settings = UserSettings();
    if (FDesignSize == FDesignOpening) {
        settings.remove(QLatin1String(kDesignSizeKey));
    } else {
        settings.setValue(QLatin1String(kDesignSizeKey), FDesignSize);
    }
}

} // namespace karvel
