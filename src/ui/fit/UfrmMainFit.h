// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "ui/form/accessible_texts.h"

#include <QWidget>
#include <array>
#include <span>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QShowEvent;
class QSlider;

namespace karvel {

class TPopupMenu;

// The selection page «Подбор» of the main window: a divider put together from E24 values, Uo,
// R1 and R2 each a mantissa on a track bar times a decade from the track bar's menu, one
// tolerance for both resistors; out come the nominal current and voltages, their limits and the
// powers (CalcFit, calc/e24_fit.h). The whole selection lives in the four track bars, and every
// change recomputes the page from them; the page shares nothing with the calculation page.
//
// The page is light until it is first shown: its controls, range menus and accessible texts
// are built then (Build), in the window's face, and the page computed, so that they cost the
// program's start nothing. Where things are: the controls, the computation and the track bars'
// handlers (UfrmMainFit.cpp), the range menus with the track bars' hints (UfrmMainFitMenus.cpp).
class TFitPage : public QWidget {
    Q_OBJECT

public:
    // The separators are the locale's, for every number the page writes.
    explicit TFitPage(NumberSeparators separators, QWidget* parent = nullptr);
    ~TFitPage() override;

    // Whether the page's controls exist: once it has been shown, or built.
    bool Built() const { return FBuilt; }
    // Builds the page now, as its first showing does; nothing once it is built. The window
    // leaves this to the first showing; a test that reaches the page's controls on another page
    // builds it here.
    void Build();

protected:
    void showEvent(QShowEvent* event) override;

private:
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

    // Range menus (UfrmMainFitMenus.cpp).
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
    bool FBuilt = false;

    // Range menus of Uo, R1 and R2.
    TPopupMenu* popMnuUo = nullptr;
    TPopupMenu* popMnuR1 = nullptr;
    TPopupMenu* popMnuR2 = nullptr;

    QGroupBox* gbFitSrc = nullptr;
    QGroupBox* gbFitNom = nullptr;
    QGroupBox* gbLim = nullptr;
    QGroupBox* gbPwr = nullptr;
    QGroupBox* gbTol = nullptr;

    // The chosen values.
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

    // Nominal results.
    QLabel* lblIFit = nullptr;
    QLabel* lblU1Fit = nullptr;
    QLabel* lblU2Fit = nullptr;
    QLineEdit* edIFit = nullptr;
    QLineEdit* edU1Fit = nullptr;
    QLineEdit* edU2Fit = nullptr;
    QLabel* lblIFitUnits = nullptr;
    QLabel* lblU1FitUnits = nullptr;
    QLabel* lblU2FitUnits = nullptr;

    // Limits and the tolerance.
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

    // Powers.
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
