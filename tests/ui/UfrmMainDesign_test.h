// SPDX-License-Identifier: MIT
// The suite of the designer page, one class over three files: its searches as the fields
// change, refused fields, the worker's cancelling, busy sign and end (UfrmMainDesign_test.cpp),
// the two buttons with the double click (UfrmMainDesignCarry_test.cpp), and the note a carry
// leaves on the calculation page (UfrmMainDesignCarryNote_test.cpp). Expected numbers are
// written with a point and localized per run.
#pragma once

#include "window_suite.h"

class UfrmMainDesignTest : public karvel::test::WindowSuite {
    Q_OBJECT

public:
    UfrmMainDesignTest() : WindowSuite(Start::DesignPage) {}

private slots:
    void startTable();
    void entries_data();
    void entries();
    void refusedFieldTurnsRed_data();
    void refusedFieldTurnsRed();
    void limitsApplyAndAreCounted();
    void limitModeSwitchesUnits();
    void emptyTableSaysWhy();
    void newInputCancelsRunningSearch();
    void busySignOnlyForLongSearches();
    void closingDuringSearch();
    void unitMenuFromKeyboard();

    void carryFillsCalcPage_data();
    void carryFillsCalcPage();
    void doubleClickCarries();
    void threePartsAreNotCarried();
    void copyPutsTableOnClipboard();

    void carryNoteLastsUntilAnEntry_data();
    void carryNoteLastsUntilAnEntry();
    void carryNoteFollowsEachCarry();
    void carryNoteFitsThePage();

private:
    void CarryFirstRow(const QStringList& steps);
};
