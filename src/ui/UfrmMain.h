// SPDX-License-Identifier: MIT
#pragma once

#include "calc/calc_page.h"
#include "calc/divider_solver.h"
#include "calc/number_separators.h"
#include "ui/form/accessible_texts.h"

#include <QWidget>
#include <array>
#include <span>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace karvel {

struct DesignCarry;
class TBevelPanel;
class TDesignPage;
class TPicture;
class TPopupMenu;
class TStaticText;
class TUpDown;

// The main window: the schematic, the help and About buttons, and a page control with the
// calculation page, the selection page and the designer page.
//
// How an entry travels, for Return in edR2: the field's returnPressed reaches
// SrcKeyPress(Quantity::R2), connected to every source row of the page's table kCalcFields.
// The handler copies the page into a CalcPage of plain strings (ReadPage, one loop over the
// tables kCalcFields, kTolFields and kLimitFields) and hands it to the solver
// (DividerSolver::SrcKeyPress, calc/divider_solver.h). The solver reads the three sources in the
// units their labels name, solves the divider (SolveDivider, calc/divider.h) and writes every
// value, unit and limit back into the CalcPage as text, or marks red the one field it could not
// use and changes nothing else. WritePage copies what changed back into the widgets through the
// same tables and renews what a screen reader says about the units. The window keeps no number
// of its own: the six quantities and the report record are the solver's (Solver()).
//
// Where things are: the frame, its page list and start-up (UfrmMain.cpp); the calculation page
// with its tables and accessible texts (UfrmMainCalc.cpp) and its unit menus
// (UfrmMainCalcUnits.cpp) and its entry of a divider from the designer page
// (UfrmMainCalcCarry.cpp); the selection page (UfrmMainFit.cpp) and its range menus with their
// hints (UfrmMainFitMenus.cpp). A page is a tab sheet, the controls on it and a table of what a
// screen reader says about them; AddPage puts one into pcMain, and a page the frame does not
// name is a QWidget class of its own added the same way: the designer page TDesignPage
// (design/UfrmMainDesign.h), which builds itself when first shown.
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
    QWidget* AddPage(QWidget* sheet, const QString& caption,
                     std::span<const AccessibleControl> texts);
    void FormCreate();
    void SetControlsFont();
    void InitControls();
    void btnHelpClick();
    void btnAboutClick();

    // Calculation page. Its tables: each quantity with the controls that show it and the menu
    // that sets its unit; each tolerance with its box and up-down; each limit text beside the
    // page model's field. Every loop over the page walks them, so a new field is a new row.
    struct CalcField {
        Quantity quantity;
        QLineEdit* TfrmMain::*edit;
        QLabel* TfrmMain::*unit;
        TPopupMenu* TfrmMain::*unitMenu;
        // One of the sources Uo, R1 and R2: Enter in it solves from the three as typed, and a
        // right click on its unit opens the unit menu.
        bool source;
        // What a screen reader says about the field; its description names its unit.
        AccessibleControl texts;
    };
    struct TolField {
        TolUpDown upDown;
        QLineEdit* TfrmMain::*text;
        TUpDown* TfrmMain::*position;
    };
    struct LimitField {
        std::string CalcPage::*text;
        TStaticText* TfrmMain::*label;
    };
    static const std::array<CalcField, kQuantityCount> kCalcFields;
    static const std::array<TolField, kTolUpDownCount> kTolFields;
    static const std::array<LimitField, 6> kLimitFields;
    static std::span<const AccessibleControl> CalcPageTexts();
    void CreateCalcPage();
    void CreateCalcSources(QGroupBox* group);
    void CreateCalcResults(QGroupBox* group);
    void ConnectCalcPage();
    void InitCalcPage();
    CalcPage ReadPage() const;
    void WritePage(const CalcPage& page);
    void DescribeCalcUnits();
    void EditChange(Quantity field);
    void SrcKeyPress(Quantity source);
    void edIdKeyPress();
    void edU1KeyPress();
    void edU2KeyPress();
    void updTolClick(TolUpDown upDown, int previous);
    void stTolClick();
    void CarryFromDesign(const DesignCarry& carry);

    // Unit menus of the calculation page.
    struct UnitMenu;
    static const std::array<UnitMenu, 3> kUnitMenus;
    void CreateUnitMenus();
    void AttachUnitMenu(const CalcField& field);
    void InitUnitMenus();
    void mnuUnitClick(TPopupMenu* menu, QAction* item);
    void popMnuUnitsPopup(TPopupMenu* menu);

    // Selection page.
    static std::span<const AccessibleControl> FitPageTexts();
    void CreateFitPage();
    void CreateFitSources(QGroupBox* group);
    void CreateFitNominals(QGroupBox* group);
    void CreateFitLimits(QGroupBox* group);
    void CreateFitPowers(QGroupBox* group);
    void InitFitPage();
    void ShowUoFit();
    void ShowR1Fit();
    void ShowR2Fit();
    void ShowTolFit();
    void CalcFit();
    void trUoFitChange();
    void trR1FitChange();
    void trR2FitChange();
    void trTolChange();

    // Range menus of the selection page.
    struct RangeMenu;
    static const std::array<RangeMenu, 3> kRangeMenus;
    void CreateRangeMenus();
    void AttachRangeMenus();
    void InitRangeMenus();
    void SelectRange(QAction* item, QSlider* trackBar);
    void mnuUoRangeClick(QAction* item);
    void mnuR1RangeClick(QAction* item);
    void mnuR2RangeClick(QAction* item);

    NumberSeparators FSeparators;
    // FUo, FR1, FR2, FId, FU1, FU2 and FReport.
    DividerSolver FSolver;
    // The pages of pcMain in tab order, with what a screen reader says about their controls.
    std::vector<AccessiblePage> FPages;

    // Frame.
    QTabWidget* pcMain = nullptr;
    QWidget* tsCalc = nullptr;
    QWidget* tsFit = nullptr;
    TDesignPage* tsDesign = nullptr;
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
