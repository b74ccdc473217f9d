// SPDX-License-Identifier: MIT
#pragma once

#include "calc/calc_page.h"
#include "calc/divider_solver.h"
#include "calc/number_separators.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace karvel {

class TBevelPanel;
class TPicture;
class TPopupMenu;
class TStaticText;
class TUpDown;

// The main window: the schematic, the help and About buttons, and a page control with the
// calculation page and the selection page. Its members are split over several files by
// concern: the frame and start-up (UfrmMain.cpp), the calculation page (UfrmMainCalc.cpp),
// its unit menus (UfrmMainMenus.cpp) and the selection page (UfrmMainFit.cpp).
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its start-up: fonts, menus, start values and the first
    // calculations of both pages, all before it is first shown. The separators are the
    // locale's, for every number the window writes or reads.
    explicit TfrmMain(NumberSeparators separators, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The calculation state: the six quantities and the report record.
    const DividerSolver& Solver() const { return FSolver; }

private:
    // Frame and start-up.
    void CreateFrame();
    void CreateMenus();
    void FormCreate();
    void SetControlsFont();
    void InitControls();
    void btnHelpClick();
    void btnAboutClick();

    // Calculation page.
    void CreateCalcPage();
    void CreateCalcSources(QGroupBox* group);
    void CreateCalcResults(QGroupBox* group);
    CalcPage ReadPage() const;
    void WritePage(const CalcPage& page);
    void EditChange(QObject* sender);
    void SrcKeyPress(QObject* sender);
    void edIdKeyPress();
    void edU1KeyPress();
    void edU2KeyPress();
    void updTolClick(QObject* sender, int previous);
    void stTolClick(QObject* sender);

    // Unit menus of the calculation page.
    void mnuUnitClick(QObject* sender);
    void popMnuUnitsPopup(QObject* sender);
    void ChooseStartUnits();

    // Selection page.
    void CreateFitPage();
    void CreateFitSources(QGroupBox* group);
    void CreateFitNominals(QGroupBox* group);
    void CreateFitLimits(QGroupBox* group);
    void CreateFitPowers(QGroupBox* group);
    void ShowUoFit();
    void ShowR1Fit();
    void ShowR2Fit();
    void ShowTolFit();
    void CalcFit();
    void SelectRange(QAction* item, QSlider* trackBar);
    void trUoFitChange();
    void trR1FitChange();
    void trR2FitChange();
    void trTolChange();
    void mnuUoRangeClick(QObject* sender);
    void mnuR1RangeClick(QObject* sender);
    void mnuR2RangeClick(QObject* sender);

    NumberSeparators FSeparators;
    // FUo, FR1, FR2, FId, FU1, FU2 and FReport.
    DividerSolver FSolver;

    // Frame.
    QTabWidget* pcMain = nullptr;
    QWidget* tsCalc = nullptr;
    QWidget* tsFit = nullptr;
    TBevelPanel* pnlSch = nullptr;
    TPicture* imSch = nullptr;
    TBevelPanel* pnlSchCap = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnAbout = nullptr;

    // Popup menus.
    TPopupMenu* popMnuUo = nullptr;
    TPopupMenu* popMnuR1 = nullptr;
    TPopupMenu* popMnuR2 = nullptr;
    TPopupMenu* popMnuRUnits = nullptr;
    TPopupMenu* popMnuIUnits = nullptr;
    TPopupMenu* popMnuUUnits = nullptr;

    // Calculation page.
    QGroupBox* gbCalcSrc = nullptr;
    QGroupBox* gbCalcNom = nullptr;
    QLabel* img1 = nullptr;
    QLabel* lblHint1 = nullptr;
    QLabel* lblHint2 = nullptr;
    QLabel* lblUoc = nullptr;
    QLabel* lblR1c = nullptr;
    QLabel* lblR2c = nullptr;
    QLineEdit* edUo = nullptr;
    QLineEdit* edR1 = nullptr;
    QLineEdit* edR2 = nullptr;
    QLabel* lblUou = nullptr;
    QLabel* lblR1u = nullptr;
    QLabel* lblR2u = nullptr;
    QLineEdit* edUoTol = nullptr;
    QLineEdit* edR1Tol = nullptr;
    QLineEdit* edR2Tol = nullptr;
    TUpDown* updUoTol = nullptr;
    TUpDown* updR1Tol = nullptr;
    TUpDown* updR2Tol = nullptr;
    QLabel* lblIdc = nullptr;
    QLabel* lblU1c = nullptr;
    QLabel* lblU2c = nullptr;
    QLineEdit* edId = nullptr;
    QLineEdit* edU1 = nullptr;
    QLineEdit* edU2 = nullptr;
    QLabel* lblIdcu = nullptr;
    QLabel* lblU1cu = nullptr;
    QLabel* lblU2cu = nullptr;
    TStaticText* stIdUp = nullptr;
    TStaticText* stIdDn = nullptr;
    TStaticText* stU1Up = nullptr;
    TStaticText* stU1Dn = nullptr;
    TStaticText* stU2Up = nullptr;
    TStaticText* stU2Dn = nullptr;

    // Selection page.
    QGroupBox* gbFitSrc = nullptr;
    QGroupBox* gbFitNom = nullptr;
    QGroupBox* gbLim = nullptr;
    QGroupBox* gbPwr = nullptr;
    QGroupBox* gbTol = nullptr;
    QLabel* lblUoFit = nullptr;
    QLabel* lblR1Fit = nullptr;
    QLabel* lblR2Fit = nullptr;
    QLineEdit* edUoFit = nullptr;
    QLineEdit* edR1Fit = nullptr;
    QLineEdit* edR2Fit = nullptr;
    QLabel* lblUoFitUnits = nullptr;
    QLabel* lblR1FitUnits = nullptr;
    QLabel* lblR2FitUnits = nullptr;
    QSlider* trUoFit = nullptr;
    QSlider* trR1Fit = nullptr;
    QSlider* trR2Fit = nullptr;
    QLabel* lblIFit = nullptr;
    QLabel* lblU1Fit = nullptr;
    QLabel* lblU2Fit = nullptr;
    QLineEdit* edIFit = nullptr;
    QLineEdit* edU1Fit = nullptr;
    QLineEdit* edU2Fit = nullptr;
    QLabel* lblIFitUnits = nullptr;
    QLabel* lblU1FitUnits = nullptr;
    QLabel* lblU2FitUnits = nullptr;
    QLabel* lblIFitLim = nullptr;
    QLabel* lblU1FitLim = nullptr;
    QLabel* lblU2FitLim = nullptr;
    QLineEdit* edIMaxValue = nullptr;
    QLineEdit* edIMinValue = nullptr;
    QLineEdit* edU1MaxValue = nullptr;
    QLineEdit* edU1MinValue = nullptr;
    QLineEdit* edU2MinValue = nullptr;
    QLineEdit* edU2MaxValue = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblIFitLimUnits = nullptr;
    QLabel* lblU1FitLimUnits = nullptr;
    QLabel* lblU2FitLimUnits = nullptr;
    QLineEdit* edTol = nullptr;
    QSlider* trTol = nullptr;
    QLabel* lblPwr = nullptr;
    QLabel* lblPwr1 = nullptr;
    QLabel* lblPwr2 = nullptr;
    QLineEdit* edlPdValue = nullptr;
    QLineEdit* edlP1Value = nullptr;
    QLineEdit* edlP2Value = nullptr;
    QLabel* lblPUnits = nullptr;
    QLabel* lblP1Units = nullptr;
    QLabel* lblP2Units = nullptr;
};

} // namespace karvel
