// SPDX-License-Identifier: MIT
// The main window as a screen reader presents it. Every control that takes the focus or a click
// has a name here; the number fields and limit texts name their unit in their description,
// which follows every change of the unit beside them.
#include "ui/UfrmMainAccessible.h"

#include "ui/form/accessible_texts.h"

#include <array>

namespace karvel {
namespace {

constexpr const char* kSourceHint =
    "Enter — расчет Iд, U1 и U2; клавиша контекстного меню или Shift+F10 — выбор единицы";
constexpr const char* kTolTextHint = "Меняется счетчиком допуска справа";
constexpr const char* kTolHint = "Стрелки вверх и вниз: 0,5; 1; 2; 5; 10 или 20 %";
constexpr const char* kLimitHint = "Enter или пробел открывает отчет о допусках";
constexpr const char* kRangeHint = "Клавиша контекстного меню или Shift+F10 — выбор диапазона";

// The frame and the six menus, under the window.
constexpr auto kFrame = std::to_array<AccessibleControl>({
    {"pcMain", "Страницы", "Ctrl+Tab — следующая страница", nullptr, nullptr},
    {"pnlSchCap", "Схема", "", nullptr, nullptr},
    {"imSch", "Схема делителя",
     "Резисторы R1 сверху и R2 снизу включены последовательно на напряжение питания Uo; через "
     "оба течет ток Iд; U1 — напряжение на R1, U2 — на R2",
     nullptr, nullptr},
    {"btnHelp", "Справка", "Открывает руководство пользователя", nullptr, nullptr},
    {"btnAbout", "О программе", "Версия программы и адреса разработчика", nullptr, nullptr},
    {"popMnuUUnits", "Единицы напряжения", "", nullptr, nullptr},
    {"popMnuRUnits", "Единицы сопротивления", "", nullptr, nullptr},
    {"popMnuIUnits", "Единицы тока", "", nullptr, nullptr},
    {"popMnuUo", "Диапазоны напряжения питания Uo", "", nullptr, nullptr},
    {"popMnuR1", "Диапазоны сопротивления R1", "", nullptr, nullptr},
    {"popMnuR2", "Диапазоны сопротивления R2", "", nullptr, nullptr},
});

// The calculation page.
constexpr auto kCalcPage = std::to_array<AccessibleControl>({
    {"edUo", "Напряжение питания Uo", kSourceHint, "lblUoc", "lblUou"},
    {"edR1", "Сопротивление R1", kSourceHint, "lblR1c", "lblR1u"},
    {"edR2", "Сопротивление R2", kSourceHint, "lblR2c", "lblR2u"},
    {"edUoTol", "Допуск напряжения питания Uo, %", kTolTextHint, nullptr, nullptr},
    {"updUoTol", "Допуск напряжения питания", kTolHint, nullptr, nullptr},
    {"edR1Tol", "Допуск сопротивления R1, %", kTolTextHint, nullptr, nullptr},
    {"updR1Tol", "Допуск сопротивления R1", kTolHint, nullptr, nullptr},
    {"edR2Tol", "Допуск сопротивления R2, %", kTolTextHint, nullptr, nullptr},
    {"updR2Tol", "Допуск сопротивления R2", kTolHint, nullptr, nullptr},
    {"edId", "Ток делителя Iд", "Enter — расчет R1 и R2 при тех же Uo, U1 и U2", "lblIdc",
     "lblIdcu"},
    {"edU1", "Напряжение U1 на резисторе R1", "Enter — расчет Iд и R1 при тех же Uo и R2", "lblU1c",
     "lblU1cu"},
    {"edU2", "Напряжение U2 на резисторе R2", "Enter — расчет Iд и R2 при тех же Uo и R1", "lblU2c",
     "lblU2cu"},
    {"stIdUp", "Верхний предел тока Iд", kLimitHint, nullptr, "lblIdcu"},
    {"stIdDn", "Нижний предел тока Iд", kLimitHint, nullptr, "lblIdcu"},
    {"stU1Up", "Верхний предел напряжения U1", kLimitHint, nullptr, "lblU1cu"},
    {"stU1Dn", "Нижний предел напряжения U1", kLimitHint, nullptr, "lblU1cu"},
    {"stU2Up", "Верхний предел напряжения U2", kLimitHint, nullptr, "lblU2cu"},
    {"stU2Dn", "Нижний предел напряжения U2", kLimitHint, nullptr, "lblU2cu"},
    {"img1", "Внимание", "", nullptr, nullptr},
});

// The selection page. A track bar's description starts with its tool tip, the range it is set
// to.
constexpr auto kFitPage = std::to_array<AccessibleControl>({
    {"edUoFit", "Выбранное напряжение питания Uo", "", "lblUoFit", "lblUoFitUnits"},
    {"trUoFit", "Напряжение питания Uo, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edR1Fit", "Выбранное сопротивление R1", "", "lblR1Fit", "lblR1FitUnits"},
    {"trR1Fit", "Сопротивление R1, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edR2Fit", "Выбранное сопротивление R2", "", "lblR2Fit", "lblR2FitUnits"},
    {"trR2Fit", "Сопротивление R2, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edIFit", "Номинальный ток делителя Iд", "", "lblIFit", "lblIFitUnits"},
    {"edU1Fit", "Номинальное напряжение U1", "", "lblU1Fit", "lblU1FitUnits"},
    {"edU2Fit", "Номинальное напряжение U2", "", "lblU2Fit", "lblU2FitUnits"},
    {"edIMaxValue", "Наибольший ток Iд", "", "lblIFitLim", "lblIFitLimUnits"},
    {"edIMinValue", "Наименьший ток Iд", "", nullptr, "lblIFitLimUnits"},
    {"edU1MaxValue", "Наибольшее напряжение U1", "", "lblU1FitLim", "lblU1FitLimUnits"},
    {"edU1MinValue", "Наименьшее напряжение U1", "", nullptr, "lblU1FitLimUnits"},
    {"edU2MinValue", "Наименьшее напряжение U2", "", "lblU2FitLim", "lblU2FitLimUnits"},
    {"edU2MaxValue", "Наибольшее напряжение U2", "", nullptr, "lblU2FitLimUnits"},
    // Qt would call the group by the title of the group around it.
    {"gbTol", "Допуск, %", "", nullptr, nullptr},
    {"edTol", "Допуск резисторов, %", "Меняется движком под полем", nullptr, nullptr},
    {"trTol", "Допуск резисторов", "Вверху 20 %, внизу 0,5 %; стрелки вверх и вниз меняют допуск",
     nullptr, nullptr},
    {"edlPdValue", "Мощность делителя Pд", "", "lblPwr", "lblPUnits"},
    {"edlP1Value", "Мощность резистора R1", "", "lblPwr1", "lblP1Units"},
    {"edlP2Value", "Мощность резистора R2", "", "lblPwr2", "lblP2Units"},
});

} // namespace

void SetMainAccessibleTexts(QWidget* frmMain, QWidget* tsCalc, QWidget* tsFit) {
    ApplyAccessibleTexts(frmMain, kFrame);
    ApplyAccessibleTexts(tsCalc, kCalcPage);
    ApplyAccessibleTexts(tsFit, kFitPage);
}

void DescribeCalcUnits(QWidget* tsCalc) {
    DescribeUnits(tsCalc, kCalcPage);
}

void DescribeFitUnits(QWidget* tsFit) {
    DescribeUnits(tsFit, kFitPage);
}

} // namespace karvel
