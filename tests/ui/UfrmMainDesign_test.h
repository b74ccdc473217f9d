// SPDX-License-Identifier: MIT
// The suite of the designer page, one class over eight files: its searches as the fields change,
// refused fields, the worker's cancelling, busy sign and end (UfrmMainDesign_test.cpp); the two
// buttons with the double click (UfrmMainDesignCarry_test.cpp); the note a carry leaves on the
// calculation page (UfrmMainDesignCarryNote_test.cpp); stale results while a field is refused or
// a search runs long, and which field a check marks (UfrmMainDesignStale_test.cpp); the keyboard
// (UfrmMainDesignKeys_test.cpp); the two modes and a given resistor, against karvel-find
// (UfrmMainDesignFeedback_test.cpp); the values on hand from a file (UfrmMainDesignStock_test.cpp);
// the tab of temperature and spread with its columns, two-step search and picture
// (UfrmMainDesignBudget_test.cpp).
// Expected numbers are written with a point and localized per run.
#pragma once

#include "window_suite.h"

namespace karvel::test {
// The table karvel-find lists for its arguments, as the page's rows are read: the header, then
// each row, cells joined by " | ", with the locale's separator (UfrmMainDesignFeedback_test.cpp).
QStringList FindTable(const QStringList& args);
// A number of the clipboard in this run's locale, read as a spreadsheet there reads it: the
// decimal separator and digits, nothing else; NaN otherwise (UfrmMainDesignCarry_test.cpp).
double DataValue(const QString& cell);
} // namespace karvel::test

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

    void refusedFieldLeavesResultsStale();
    void longSearchShowsResultsStale();
    void greyedResultsLookGrey_data();
    void greyedResultsLookGrey();
    void typedFieldIsMarked_data();
    void typedFieldIsMarked();
    void counterBeyondLimitIsRefused();

    void returnOnRowCarries_data();
    void returnOnRowCarries();
    void returnOnFocusedButton();
    void tableFocusIsFramed_data();
    void tableFocusIsFramed();
    void mnemonicsReachTheirControls_data();
    void mnemonicsReachTheirControls();
    void mnemonicsOfTabsAndButtons();
    void mnemonicsDoNotClash();

    void modesShowTheirFields();
    void feedbackIsNotCarried();
    void pageGivesTheRowsOfKarvelFind_data();
    void pageGivesTheRowsOfKarvelFind();
    void givenResistorRefusals_data();
    void givenResistorRefusals();
    void stockFileFromChooser();
    void refusedStockFileTurnsSeriesRed();

    void budgetColumnsFollowWhatIsAsked_data();
    void budgetColumnsFollowWhatIsAsked();
    void yieldsComeAfterTheWorstCase();
    void pictureShowsEachRowsDistribution();
    void copyCarriesTheBudget();
    void carryNoteNamesTheBudget();

private:
    void CarryFirstRow(const QStringList& steps);
};
