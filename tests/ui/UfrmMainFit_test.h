// SPDX-License-Identifier: MIT
// The suite of the selection page, one class over two files: the selections, keys, drags and
// wheel turns (UfrmMainFit_test.cpp) and the range menus (UfrmMainFitMenus_test.cpp). Expected
// numbers are written with a point and localized per run.
#pragma once

#include "window_suite.h"

// The selection page, driven through the real widgets of the main window: keys, wheel turns and
// thumb drags on the track bars, right clicks and item choices in the range menus.
class UfrmMainFitTest : public karvel::test::WindowSuite {
    Q_OBJECT

public:
    UfrmMainFitTest() : WindowSuite(Start::FitPage) {}

private slots:
    void startSelection();
    void selections_data();
    void selections();
    void sweep_data();
    void sweep();

    void rangeMenuItems_data();
    void rangeMenuItems();
    void rangeChoice_data();
    void rangeChoice();
    void rangeMenuOnRightClick_data();
    void rangeMenuOnRightClick();
    void sameRangeAgain();

    void keyboard_data();
    void keyboard();
    void dragThumb_data();
    void dragThumb();
    void wheel_data();
    void wheel();
    void toleranceSteps();

    void fitChangesLeaveCalcPage();
    void calcChangesLeaveFitPage();
};
