// SPDX-License-Identifier: MIT
#pragma once

#include "calc/calc_page.h"
#include "calc/divider_solver.h"
#include "calc/number_separators.h"
#include "ui/form/accessible_texts.h"

#include <QWidget>
#include <array>
#include <span>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace karvel {

struct DesignCarry;
class TPopupMenu;
class TStaticText;
class TUpDown;

// The calculation page «Расчет» of the main window: Uo, R1 and R2 with their units and
// tolerances in, Iд, U1 and U2 with their units and worst-case limits out, solved from the
// sources, from the current or from either partial voltage.
//
// How an entry travels, for Return in edR2: the field's returnPressed reaches
// SrcKeyPress(Quantity::R2), connected to every source row of the page's table kCalcFields.
// The handler copies the page into a CalcPage of plain strings (ReadPage, one loop over the
// tables kCalcFields, kTolFields and kLimitFields) and hands it to the solver
// (DividerSolver::SrcKeyPress, calc/divider_solver.h). The solver reads the three sources in the
// units their labels name, solves the divider (SolveDivider, calc/divider.h) and writes every
// value, unit and limit back into the CalcPage as text, or marks red the one field it could not
// use and changes nothing else. WritePage copies what changed back into the widgets through the
// same tables and renews what a screen reader says about the units. The page keeps no number of
// its own: the six quantities and the report record are the solver's (Solver()).
//
// The page builds its controls, unit menus and accessible texts when it is created, and is
// computed by InitCalcPage, before the window is first shown. Where things are: the tables,
// controls, handlers and accessible texts (UfrmMainCalc.cpp), the unit menus
// (UfrmMainCalcUnits.cpp), the entry of a divider from the designer page
// (UfrmMainCalcCarry.cpp).
class TCalcPage : public QWidget {
    Q_OBJECT

public:
    // The separators are the locale's, for every number the page writes or reads.
    explicit TCalcPage(NumberSeparators separators, QWidget* parent = nullptr);
    ~TCalcPage() override;

    // The calculation state: the six quantities and the report record.
    const DividerSolver& Solver() const { return FSolver; }

    // The page's part of the window's start-up: the unit menus filled, the start units, the
    // start values read and the page computed once per tolerance up-down.
    void InitCalcPage();
    // Enters a divider as a user would: tolerances, units and numbers of Uo, R1 and R2, then
    // Enter in edUo; then shows the carry's note, if it has one, until the next entry the page
    // takes: an Enter that is not refused, a tolerance arrow that moves, a unit chosen.
    void CarryFromDesign(const DesignCarry& carry);
    // Puts the focus into edUo, where an entry starts: at start and after a carried divider.
    void FocusUo();

private:
    // Each quantity with the controls that show it and the menu that sets its unit; each
    // tolerance with its box and up-down; each limit text beside the page model's field. Every
    // loop over the page walks these tables, so a new field is a new row.
    struct CalcField {
        Quantity quantity;
        QLineEdit* TCalcPage::*edit;
        QLabel* TCalcPage::*unit;
        TPopupMenu* TCalcPage::*unitMenu;
        // One of the sources Uo, R1 and R2: Enter in it solves from the three as typed, and a
        // right click on its unit opens the unit menu.
        bool source;
        // What a screen reader says about the field; its description names its unit.
        AccessibleControl texts;
    };
    struct TolField {
        TolUpDown upDown;
        QLineEdit* TCalcPage::*text;
        TUpDown* TCalcPage::*position;
    };
    struct LimitField {
        std::string CalcPage::*text;
        TStaticText* TCalcPage::*label;
    };
    static const std::array<CalcField, kQuantityCount> kCalcFields;
    static const std::array<TolField, kTolUpDownCount> kTolFields;
    static const std::array<LimitField, 6> kLimitFields;
    static std::span<const AccessibleControl> CalcPageTexts();
    void CreateCalcPage();
    void CreateCalcSources(QGroupBox* group);
    void CreateCalcResults(QGroupBox* group);
    void ConnectCalcPage();
    CalcPage ReadPage() const;
    void WritePage(const CalcPage& page);
    void DescribeCalcUnits();
    void EditChange(Quantity field);
    template <typename Entry> void RunEntry(Entry entry);
    void SrcKeyPress(Quantity source);
    void edIdKeyPress();
    void edU1KeyPress();
    void edU2KeyPress();
    void updTolClick(TolUpDown upDown, int previous);
    void stTolClick();

    // The note of a carry (UfrmMainCalcCarry.cpp), in the place of the second hint.
    void ShowCarryNote(const std::string& note);
    void HideCarryNote();

    // Unit menus (UfrmMainCalcUnits.cpp).
    struct UnitMenu;
    static const std::array<UnitMenu, 3> kUnitMenus;
    void CreateUnitMenus();
    void AttachUnitMenu(const CalcField& field);
    void InitUnitMenus();
    void mnuUnitClick(TPopupMenu* menu, QAction* item);
    void popMnuUnitsPopup(TPopupMenu* menu);

    NumberSeparators FSeparators;
    // FUo, FR1, FR2, FId, FU1, FU2 and FReport.
    DividerSolver FSolver;

    // Unit menus: of the resistances, of the current, of the voltages.
    TPopupMenu* popMnuRUnits = nullptr;
    TPopupMenu* popMnuIUnits = nullptr;
    TPopupMenu* popMnuUUnits = nullptr;

    QGroupBox* gbCalcSrc = nullptr;
    QGroupBox* gbCalcNom = nullptr;
    QLabel* img1 = nullptr;
    QLabel* lblHint1 = nullptr;
    QLabel* lblHint2 = nullptr;
    // What a carried divider shows otherwise than its row on the designer page; hidden but
    // after a carry that changed something.
    QLabel* lblCarryNote = nullptr;

    // Sources.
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

    // Results and their limits.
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
};

} // namespace karvel
