// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_carry.h"
#include "calc/design/design_page.h"
#include "ui/form/accessible_texts.h"

#include <QWidget>
#include <array>
#include <span>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTableView;
class QTimer;

namespace karvel {

class DesignTableModel;
class DesignWorker;
class TBandChart;
class TNestedTabs;
class TPopupMenu;

// The designer page «Поиск» of the main window: the wanted voltage, its window and the series
// in, the best dividers of standard parts out, as a table and as a picture of their worst-case
// bands against the window.
//
// How a change travels: every edit, unit choice, list, box and counter reaches DesignChange,
// which copies the page into a DesignPage of plain strings (ReadPage, one loop over the table
// kEditFields) and reads it with the core (ReadDesignPage, calc/design_page.h). A refused field
// turns red with the reason in its tool tip and nothing else changes; otherwise the request goes
// to the DesignWorker, which searches on a thread of its own, drops a search that a newer change
// replaced, and hands the newest result back (Found). Found fills the table model, the status
// line and the picture; a search that takes longer than 100 ms first shows that it is running.
// "В расчет" and a double click hand a divider of two parts to the main window
// (CarryRequested), which enters it into the calculation page as a user would.
//
// The page is light until it is first shown: its controls, menus and worker are built then
// (Build), so that they cost the program's start nothing. Where things are: building and
// layout (UfrmMainDesign.cpp), the fields with their units and red marks
// (UfrmMainDesignFields.cpp), the search, table, picture and buttons
// (UfrmMainDesignResults.cpp).
class TDesignPage : public QWidget {
    Q_OBJECT

public:
    // The separators are the locale's, for every number the page writes or reads.
    explicit TDesignPage(NumberSeparators separators, QWidget* parent = nullptr);
    ~TDesignPage() override;

    // Whether the page has been shown and its controls exist.
    bool Built() const { return FBuilt; }

signals:
    // "В расчет" on a divider of two single parts.
    void CarryRequested(const karvel::DesignCarry& carry);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Building (UfrmMainDesign.cpp).
    void Build();
    void CreateTaskPage(QWidget* page);
    void CreateWindowRow(QWidget* page);
    void CreateLimitsPage(QWidget* page);
    void CreateResults(QWidget* body);
    void SetPageTabOrder();
    void ConnectPage();
    void ShowWindowMode(int mode);

    // Fields (UfrmMainDesignFields.cpp). Each text field of the page in the order of
    // DesignEdit, with the label of its unit and what a screen reader calls it; every loop over
    // the fields walks this table.
    struct EditField {
        QLineEdit* TDesignPage::*edit;
        QLabel* TDesignPage::*unit; // nullptr for a percentage
        AccessibleControl texts;
    };
    static const std::array<EditField, kDesignEditCount> kEditFields;
    static std::span<const AccessibleControl> PageTexts();
    void CreateUnitMenus();
    void AttachUnitMenu(DesignEdit edit);
    TPopupMenu* UnitMenuOf(DesignEdit edit) const;
    DesignPage ReadPage() const;
    void WritePage(const DesignPage& page);
    void WriteUnits(const DesignPage& page);
    void MarkRefusals(const std::vector<DesignPageRefusal>& refusals);
    void ShowLimitsInUse(const DesignPage& page);
    void DesignChange();
    void mnuUnitDesignClick(TPopupMenu* menu, QAction* item);
    void popMnuUnitsDesignPopup(TPopupMenu* menu);
    void cbLimitModeDesignChange(int mode);
    void cbWindowModeDesignChange(int mode);

    // Results (UfrmMainDesignResults.cpp).
    void StartSearch(const DesignRequest& request);
    void StopSearch();
    void Found(const DesignRequest& request, const DesignResult& result);
    void ShowBusy();
    void ShowStatus();
    void SelectionChange();
    const DesignCandidate* SelectedDivider() const;
    void btnCarryDesignClick();
    void btnCopyDesignClick();
    void tblDesignDblClick(const QModelIndex& index);

    NumberSeparators FSeparators;
    bool FBuilt = false;
    // The table shown and the search it came from; nothing before the first search ends.
    bool FShown = false;
    DesignRequest FShownRequest;
    DesignResult FShownResult;
    DesignWorker* FWorker = nullptr;
    DesignTableModel* FTable = nullptr;
    QTimer* FBusyTimer = nullptr;

    // The task and the limits, on two tabs of their own.
    TNestedTabs* pcTaskDesign = nullptr;
    QWidget* tsTaskDesign = nullptr;
    QWidget* tsLimitsDesign = nullptr;

    // The task: supply, wanted voltage, window, series and parts.
    QLabel* lblUoDesign = nullptr;
    QLineEdit* edUoDesign = nullptr;
    QLabel* lblUoUnitDesign = nullptr;
    QLabel* lblUoTolDesign = nullptr;
    QLineEdit* edUoTolDesign = nullptr;
    QLabel* lblUoTolUnitDesign = nullptr;
    QComboBox* cbSideDesign = nullptr;
    QLineEdit* edWantedDesign = nullptr;
    QLabel* lblWantedUnitDesign = nullptr;
    QLabel* lblWindowDesign = nullptr;
    QComboBox* cbWindowModeDesign = nullptr;
    QLineEdit* edWindowDesign = nullptr;
    QLabel* lblWindowUnitDesign = nullptr;
    QLineEdit* edWindowMinDesign = nullptr;
    QLabel* lblWindowMinUnitDesign = nullptr;
    QLabel* lblWindowDashDesign = nullptr;
    QLineEdit* edWindowMaxDesign = nullptr;
    QLabel* lblWindowMaxUnitDesign = nullptr;
    QLabel* lblSeriesDesign = nullptr;
    QComboBox* cbSeriesDesign = nullptr;
    QLabel* lblTolDesign = nullptr;
    QComboBox* cbTolDesign = nullptr;
    QLabel* lblPartDesign = nullptr;
    QLineEdit* edPartMinDesign = nullptr;
    QLabel* lblPartMinUnitDesign = nullptr;
    QLabel* lblPartDashDesign = nullptr;
    QLineEdit* edPartMaxDesign = nullptr;
    QLabel* lblPartMaxUnitDesign = nullptr;
    QCheckBox* chkThreeDesign = nullptr;

    // Limits, load and the number of rows.
    QComboBox* cbLimitModeDesign = nullptr;
    QLineEdit* edLimitMinDesign = nullptr;
    QLabel* lblLimitMinUnitDesign = nullptr;
    QLabel* lblLimitDashDesign = nullptr;
    QLineEdit* edLimitMaxDesign = nullptr;
    QLabel* lblLimitMaxUnitDesign = nullptr;
    QLabel* lblLoadDesign = nullptr;
    QLineEdit* edLoadDesign = nullptr;
    QLabel* lblLoadUnitDesign = nullptr;
    QLabel* lblRoutDesign = nullptr;
    QLineEdit* edRoutMinDesign = nullptr;
    QLabel* lblRoutMinUnitDesign = nullptr;
    QLabel* lblRoutDashDesign = nullptr;
    QLineEdit* edRoutMaxDesign = nullptr;
    QLabel* lblRoutMaxUnitDesign = nullptr;
    QLabel* lblRatingDesign = nullptr;
    QComboBox* cbRatingDesign = nullptr;
    QLabel* lblCountDesign = nullptr;
    QSpinBox* spnCountDesign = nullptr;

    // Results.
    QTableView* tblDesign = nullptr;
    QLabel* lblEmptyDesign = nullptr;
    TBandChart* imgBandsDesign = nullptr;
    QLabel* lblStatusDesign = nullptr;
    QPushButton* btnCarryDesign = nullptr;
    QPushButton* btnCopyDesign = nullptr;

    // Unit menus, shared by the fields of one kind.
    TPopupMenu* popMnuUUnitsDesign = nullptr;
    TPopupMenu* popMnuRUnitsDesign = nullptr;
    TPopupMenu* popMnuLimitUnitsDesign = nullptr; // resistances or currents, as the limit is
};

} // namespace karvel
