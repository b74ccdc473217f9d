// SPDX-License-Identifier: MIT
// The suite of the designer page's look, one class over two files: the page built only when
// first shown, its controls whole and apart in every shape it takes, the names a screen reader
// says and the Tab order (UfrmMainDesignLook_test.cpp); the picture of the bands, its geometry
// as a pure function, level with the table's rows, and its colours under a dark palette
// (UfrmMainDesignChart_test.cpp).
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
    void chartFollowsRows();
    void chartReadsUnderDarkPalette();
};
