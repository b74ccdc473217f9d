// SPDX-License-Identifier: MIT
#pragma once

#include "calc/divider_solver.h"
#include "calc/number_separators.h"

#include <QSize>
#include <QWidget>

class QCloseEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTabWidget;

namespace karvel {

class TBevelPanel;
class TCalcPage;
class TDesignPage;
class TFitPage;
class TPicture;

// The main window: the schematic, the help and About buttons, and a page control with three
// pages, each a class of its own with its controls, tables, menus, handlers and what a screen
// reader says about them: the calculation page TCalcPage (calc/UfrmMainCalc.h), the selection
// page TFitPage (fit/UfrmMainFit.h) and the designer page TDesignPage (design/UfrmMainDesign.h).
//
// How an entry travels, for Return in edR2 of the calculation page: the field's returnPressed
// reaches TCalcPage::SrcKeyPress(Quantity::R2), which copies the page into a CalcPage of plain
// strings (ReadPage, over the page's tables of fields), hands it to the solver
// (DividerSolver::SrcKeyPress, calc/divider_solver.h) and copies what the solver wrote, every
// value, unit and limit or the one field marked red, back into the widgets (WritePage). The
// selection page recomputes itself from its track bars (TFitPage::CalcFit, over its table of
// texts); the designer page hands its request to a worker thread and shows the table it gets
// back. The pages share nothing but the designer's "В расчет": the designer page asks for it
// (CarryRequested), and the frame has the calculation page enter the divider as a user would,
// with a note of what it then shows otherwise than the row, and shows that page. The frame keeps no
// number of its own: the six quantities and the report record are the calculation page's solver's
// (Solver()).
//
// The window keeps its fixed size for the calculation and selection pages. While the designer
// page is shown it takes the size that page needs for its table, and the user may resize it; the
// size the user gives it is kept for the run and, in the user's settings, for the next start
// (UfrmMainSize.cpp). The schematic and the two buttons stay where they are; the page control
// takes what the window gains.
//
// Where things are: the frame, its pages and its start-up (UfrmMain.cpp), its sizes
// (UfrmMainSize.cpp); each page in its folder. The calculation page is built with the frame and
// computed before the window is first shown; the selection and designer pages build themselves
// when first shown.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its start-up: fonts, the calculation page's menus, start
    // values and first calculation, all before it is first shown. The separators are the
    // locale's, for every number the window writes or reads.
    explicit TfrmMain(NumberSeparators separators, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The calculation state: the six quantities and the report record.
    const DividerSolver& Solver() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateFrame();
    void CreatePages(const NumberSeparators& separators);
    void AddPage(QWidget* page, const QString& caption);
    void FormCreate();
    void SetControlsFont();
    void InitControls();
    void btnHelpClick();
    void btnAboutClick();

    // Sizes (UfrmMainSize.cpp).
    void pcMainChange(int index);
    void ShowDesignSize();
    void ShowFixedSize();
    void DesignTableShown();
    QSize FitScreen(QSize size, QSize least) const;
    void KeepOnScreen();
    void SaveDesignSize();

    QTabWidget* pcMain = nullptr;
    TCalcPage* tsCalc = nullptr;
    TFitPage* tsFit = nullptr;
    TDesignPage* tsDesign = nullptr;
    TBevelPanel* pnlSch = nullptr;
    TPicture* imSch = nullptr;
    TBevelPanel* pnlSchCap = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbout = nullptr;

    // The window as designed, in design pixels: its client area and the page control's place in
    // it, which grows with the window while the designer page is shown.
    static constexpr int kClientWidth = 713;
    static constexpr int kClientHeight = 321;
    static constexpr int kPagesLeft = 256;
    static constexpr int kPagesTop = 8;
    static constexpr int kPagesWidth = 449;
    static constexpr int kPagesHeight = 305;

    // The designer page's size while it is shown: the one it opens at, and the one it has or
    // last had in this run; empty before it is first shown.
    QSize FDesignOpening;
    QSize FDesignSize;
    bool FDesignSizeShown = false;
};

} // namespace karvel
