// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace karvel {

// What a screen reader says about the main window's controls: the frame with its menus and the
// two pages each have one table of names, hints and labels, given here once the controls exist.
void SetMainAccessibleTexts(QWidget* frmMain, QWidget* tsCalc, QWidget* tsFit);

// The descriptions that name a unit, written anew after the page's unit labels changed.
void DescribeCalcUnits(QWidget* tsCalc);
void DescribeFitUnits(QWidget* tsFit);

} // namespace karvel
