// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_carry.h"
#include "calc/design/design_fields.h"
#include "calc/design/design_page.h"
#include "ui/form/accessible_texts.h"

#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

class QAction;
class QBoxLayout;
class QComboBox;
class QFileDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QTimer;

namespace karvel {

class DesignTableModel;
class DesignWorker;
class TBandChart;
class TFramedTable;
class TNestedTabs;
class TPopupMenu;

// The designer page «Поиск» of the main window: the wanted voltage, its window and the series
// in, the best dividers of standard parts out, as a table and as a picture of their worst-case
// bands against the window.
//
// How a change travels: every edit, unit choice, list, box and counter reaches DesignChange,
// which copies the page into a DesignPage of plain strings (ReadPage, one loop over the core's
// field table, design_fields.h) and reads it with the core (ReadDesignPage,
// calc/design/design_page.h), telling it which field the user typed in last. A refused field
// turns red with the reason in its tool tip, the status line names it and says why, and the
// results show as stale: greyed, neither carried nor copied, so that what they answer is never
// mistaken for what the fields ask. Otherwise the request goes to the DesignWorker, which
// searches on a thread of its own, drops a search that a newer change replaced, and hands the
// newest result back (Found). Found fills the table model, the status line and the picture; a
// search that takes longer than 100 ms first shows that it is running, and the results then
// show as stale too. "В расчет", a double click or Return on a row hand a divider of two parts
// to the main window (CarryRequested), which enters it into the calculation page as a user
// would.
//
// The page is light until it is first shown: its controls, menus and worker are built then
// (Build), so that they cost the program's start nothing. It is laid out with Qt's layouts, and
// its size hint is what it needs to show every column of its table and twelve rows: the main
// window takes that size, or the one the user gave it, while the page is shown. Where things
// are: the page and its results' layout (UfrmMainDesign.cpp), its tabs
// (UfrmMainDesignTabs.cpp), the fields with their units and red marks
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
    // Builds the page's controls and fills its table with the start request's dividers, if not
    // done yet: when it is first shown, or before the window measures it for its size.
    void Build();
    // How much narrower the table is than its columns need, in pixels; 0 when every one is in
    // sight.
    int TableWidthShort() const;

signals:
    // "В расчет" on a divider of two single parts.
    void CarryRequested(const karvel::DesignCarry& carry);
    // A table has been shown: what the page needs may have grown with its columns (a regulator's
    // output, a leg of two parts).
    void TableShown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Disabled text apart from enabled text under palettes that give both one colour
    // (UfrmMainDesignResults.cpp).
    void KeepDisabledApart();
    // Building: the page and its results (UfrmMainDesign.cpp), the two tabs
    // (UfrmMainDesignTabs.cpp). A field's control is created under the name the core's field
    // table gives it, with its unit label after it.
    void CreateTaskPage(QWidget* page);
    void CreateSupplyRow(QWidget* page, QHBoxLayout* row);
    void CreateWindowRow(QWidget* page, QHBoxLayout* row);
    void CreatePinRow(QWidget* page, QHBoxLayout* row);
    void CreateSchemes(QWidget* page, QHBoxLayout* task);
    QGridLayout* CreateShapes(QWidget* page, const std::array<QWidget*, 2>& single, DesignField min,
                              const char* dash, int width);
    QWidget* CreateGroup(QWidget* page, const char* name, std::initializer_list<QWidget*> controls);
    void CreateLimitsPage(QWidget* page);
    void CreateBudgetPage(QWidget* page);
    void CreateResults(QWidget* body, QBoxLayout* page);
    static QPushButton* CreateButton(QWidget* body, const char* name, int width,
                                     const char* caption);
    QLineEdit* CreateFieldEdit(QWidget* page, DesignField field, int width);
    // A range's controls in their order on the screen: minimum, its unit, the dash, maximum and
    // its unit.
    using RangeRow = std::array<QWidget*, 5>;
    static constexpr std::size_t kRangeDash = 2;
    RangeRow CreateRange(QWidget* page, DesignField min, const char* dash, int width);
    QComboBox* CreateList(QWidget* page, DesignField field, int width);
    void SetPageTabOrder();
    using Handler = void (TDesignPage::*)();
    static Handler ListHandler(DesignField field);
    void ConnectPage();
    void ShowWindowMode(WindowMode mode);
    void ShowMode(const DesignPage& page);
    static QString LimitsTabText(int limitsInUse);
    static QString BudgetTabText(int inForce);

    // Fields (UfrmMainDesignFields.cpp). Every loop over the fields walks the core's table.
    QWidget* Control(DesignField field) const { return FControls[static_cast<std::size_t>(field)]; }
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
    void ShowBudgetInForce(const DesignRequest& request);
    void FieldTyped(DesignField field);
    void DesignChange();
    void mnuUnitDesignClick(TPopupMenu* menu, QAction* item);
    void popMnuUnitsDesignPopup(TPopupMenu* menu);
    void cbLimitModeDesignChange();
    void cbWindowModeDesignChange();
    void ShapeDesignChange();

    // The values on hand (UfrmMainDesignStock.cpp).
    void cbSeriesDesignChange();
    void cbSeriesDesignActivated(int index);
    void ChooseStockFile();
    void StockFileChosen(const QString& path);
    void StockFileDropped();

    // Results (UfrmMainDesignResults.cpp).
    void StartSearch(const DesignRequest& request);
    void StopSearch();
    void Found(const DesignRequest& request, const DesignResult& result, bool whole = true);
    void ShowBands(const DesignRequest& request, const DesignResult& result,
                   const std::vector<DesignRowTexts>& rows);
    void ShowBusy();
    bool Stale() const;
    void ShowResultsState();
    void SelectionChange();
    const DesignCandidate* SelectedDivider() const;
    void btnCarryDesignClick();
    void btnCopyDesignClick();
    void tblDesignDblClick(const QModelIndex& index);
    void imgBandsDesignClick(int row);

    NumberSeparators FSeparators;
    bool FBuilt = false;
    bool FSettingPalette = false;
    // The field the user typed in last, for the checks between two fields, and why the fields
    // cannot be used now (empty when they can), for the status line.
    std::optional<DesignField> FTypedLast;
    QString FRefusal;
    // The values on hand as read from the file chosen last, and the series shown before.
    std::optional<StockList> FStock;
    int FLastSeries = static_cast<int>(kDefaultSeries);
    // Whether the busy sign is up: a search for the fields as they are has run a while.
    bool FBusyShown = false;
    // Whether the rows shown wait for their yields, the second step of the search shown.
    bool FYieldsPending = false;
    // The table shown and the search it came from; nothing before the first search ends.
    bool FShown = false;
    DesignRequest FShownRequest;
    DesignResult FShownResult;
    DesignWorker* FWorker = nullptr;
    DesignTableModel* FTable = nullptr;
    QTimer* FBusyTimer = nullptr;
    QFileDialog* dlgStockDesign = nullptr; // the values on hand, made when first asked for

    // The task, the limits, and temperature and spread, on tabs of their own.
    TNestedTabs* pcTaskDesign = nullptr;
    QWidget* tsTaskDesign = nullptr;
    QWidget* tsLimitsDesign = nullptr;
    QWidget* tsBudgetDesign = nullptr;

    // The control of each field and the label of its unit, by DesignField; the captions that
    // come and go with the window's two shapes.
    std::array<QWidget*, kDesignFieldCount> FControls{};
    std::array<QLabel*, kDesignFieldCount> FUnits{};
    QLabel* lblWindowUnitDesign = nullptr;
    QLabel* lblWindowDashDesign = nullptr;
    // The groups that come and go with what is designed: a divider's supply, a regulator's
    // reference, the resistor it sits across and its pin current; the output's caption.
    QWidget* pnlSupplyDesign = nullptr;
    QWidget* pnlReferenceDesign = nullptr;
    QWidget* pnlReferenceSideDesign = nullptr;
    QWidget* pnlPinDesign = nullptr;
    QLabel* lblVoutDesign = nullptr;
    QLabel* lblPinDashDesign = nullptr;
    // The schematics: a divider, a feedback divider with the reference across R2, across R1.
    static constexpr std::size_t kSchemeCount = 3;
    std::array<QWidget*, kSchemeCount> FSchemes{};

    // Results.
    TFramedTable* tblDesign = nullptr;
    QLabel* lblEmptyDesign = nullptr;
    TBandChart* imgBandsDesign = nullptr;
    QLabel* lblStatusDesign = nullptr;
    QPushButton* btnCarryDesign = nullptr;
    QPushButton* btnCopyDesign = nullptr;

    // Unit menus, shared by the fields of one kind.
    TPopupMenu* popMnuUUnitsDesign = nullptr;
    TPopupMenu* popMnuRUnitsDesign = nullptr;
    TPopupMenu* popMnuIUnitsDesign = nullptr;
    TPopupMenu* popMnuLimitUnitsDesign = nullptr; // resistances or currents, as the limit is
};

} // namespace karvel
