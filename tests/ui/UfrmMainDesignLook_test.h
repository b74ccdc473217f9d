// SPDX-License-Identifier: MIT
// The suite of the designer page's look, one class over two files: the page built only when
// first shown, its controls whole and apart in every shape it takes, the names a screen reader
// says and the Tab order (UfrmMainDesignLook_test.cpp); the picture of the bands, its geometry
// as a pure function and level with the table's rows (UfrmMainDesignChart_test.cpp), its clicks,
// wheel and tool tips and its colours under light, dark and high-contrast palettes
// (UfrmMainDesignChartUse_test.cpp).
#pragma once

#include "window_suite.h"

class UfrmMainDesignLookTest : public karvel::test::WindowSuite {
    Q_OBJECT

public:
    UfrmMainDesignLookTest() : WindowSuite(Start::DesignPage) {}

private slots:
    void notBuiltUntilShown();
    void controlsWhole_data();
    void controlsWhole();
    void names_data();
    void names();
    void everyControlNamedOnce();
    void unitDescriptionsFollowUnits();
    void tabOrder();
    void chartGeometry_data();
    void chartGeometry();
    void chartScaleFollowsRowsInView();
    void chartAxisNumbers_data();
    void chartAxisNumbers();
    void chartFollowsRows();
    void chartManyAndFarRows_data();
    void chartManyAndFarRows();
    void chartAtAnySize_data();
    void chartAtAnySize();
    void chartRepaintsWithTable();
    void chartRowAt();
    void chartClickSelectsRow();
    void chartToolTips();
    void chartReadsUnderPalettes_data();
    void chartReadsUnderPalettes();
};
