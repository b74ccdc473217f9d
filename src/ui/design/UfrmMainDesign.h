// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_carry.h"
#include "calc/design/design_fields.h"
#include "calc/design/design_page.h"
#include "ui/form/accessible_texts.h"

#include <QWidget>
#include <array>
#include <span>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShowEvent;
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
// which copies the page into a DesignPage of plain strings (ReadPage, one loop over the core's
// field table, design_fields.h) and reads it with the core (ReadDesignPage,
// calc/design/design_page.h). A refused field turns red with the reason in its tool tip and nothing
// else changes; otherwise the request goes to the DesignWorker, which searches on a thread of its
// own, drops a search that a newer change replaced, and hands the newest result back (Found). Found
// fills the table model, the status line and the picture; a search that takes longer than 100 ms
// first shows that it is running. "В расчет" and a double click hand a divider of two parts to the
// main window (CarryRequested), which enters it into the calculation page as a user would.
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
    // Building (UfrmMainDesign.cpp). A field's control is created under the name the core's
    // field table gives it, with its unit label after it.
    void Build();
    void CreateTaskPage(QWidget* page);
    void CreateWindowRow(QWidget* page);
    void CreateLimitsPage(QWidget* page);
    void CreateResults(QWidget* body);
    QLineEdit* CreateFieldEdit(QWidget* page, DesignField field, int left, int row, int width);
    QLabel* CreateRange(QWidget* page, DesignField min, const char* dash, int left, int row,
                        int width);
    QComboBox* CreateList(QWidget* page, DesignField field, int left, int row, int width);
    void SetPageTabOrder();
    using Handler = void (TDesignPage::*)();
    static Handler ListHandler(DesignField field);
    void ConnectPage();
    void ShowWindowMode(WindowMode mode);

    // Fields (UfrmMainDesignFields.cpp). Every loop over the fields walks the core's table.
    QWidget* Control(DesignField field) const { return FControls[static_cast<std::size_t>(field)]; }
    QLineEdit* Edit(DesignField field) const;
    QLabel* UnitLabel(DesignField field) const { return FUnits[static_cast<std::size_t>(field)]; }
    static std::span<const AccessibleControl> PageTexts();
    void CreateUnitMenus();
    void AttachUnitMenu(DesignField field);
    TPopupMenu* UnitMenuOf(DesignField field) const;
    DesignPage ReadPage() const;
    void WritePage(const DesignPage& page);
    void WriteUnits(const DesignPage& page);
    void MarkRefusals(const std::vector<DesignPageRefusal>& refusals);
    void ShowLimitsInUse(const DesignPage& page);
    void DesignChange();
    void mnuUnitDesignClick(TPopupMenu* menu, QAction* item);
    void popMnuUnitsDesignPopup(TPopupMenu* menu);
    void cbLimitModeDesignChange();
    void cbWindowModeDesignChange();

    // Results (UfrmMainDesignResults.cpp).
    void StartSearch(const DesignRequest& request);
    void StopSearch();
    void Found(const DesignRequest& request, const DesignResult& result);
    void ShowBands(const DesignRequest& request, const DesignResult& result,
                   const std::vector<DesignRowTexts>& rows);
    void ShowBusy();
    void ShowStatus();
    void SelectionChange();
    const DesignCandidate* SelectedDivider() const;
    void btnCarryDesignClick();
    void btnCopyDesignClick();
    void tblDesignDblClick(const QModelIndex& index);
    void imgBandsDesignClick(int row);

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

    // The control of each field and the label of its unit, by DesignField; the captions that
    // come and go with the window's two shapes.
    std::array<QWidget*, kDesignFieldCount> FControls{};
    std::array<QLabel*, kDesignFieldCount> FUnits{};
    QLabel* lblWindowUnitDesign = nullptr;
    QLabel* lblWindowDashDesign = nullptr;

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
