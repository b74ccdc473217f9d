// SPDX-License-Identifier: MIT
#include "ui/design/design_table_model.h"

#include "util/utf8_text.h"

namespace karvel {
namespace {

// The columns of kDesignColumns: the mark, R1 and R2, then numbers; after them the budget's:
// the spread, the largest source by its name, then the yield's numbers.
constexpr int kFitsColumn = 0;
constexpr int kFirstNumberColumn = 3;
// The budget's columns begin at kDesignColumnCount with the spread, so the largest source's name
// sits one column after it.
constexpr int kLargestColumn = kDesignColumnCount + 1;

// data() and headerData() both use this, so captions line up with their cells. Column 1 (R1) is
// left-aligned, column 3 is right-aligned, and column 0 is centred.
Qt::Alignment ColumnAlignment(int column) {
    if (column == kFitsColumn) {
        return Qt::AlignCenter;
    }
    const bool left = column < kFirstNumberColumn || column == kLargestColumn;
    return Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight);
}

} // namespace

void DesignTableModel::SetTable(const std::array<std::string, kDesignColumnCount>& header,
                                const std::vector<DesignRowTexts>& rows,
                                const std::vector<std::string>& budgetHeader,
                                const std::vector<DesignBudgetRow>& budgetRows) {
    // The reset brackets every change to the members below, so attached views discard their old
    // indexes and re-read the row and column counts only after the new table is complete.
    beginResetModel();
    header_.clear();
    for (const std::string& caption : header) {
        header_.append(Text(caption));
    }
    for (const std::string& caption : budgetHeader) {
        header_.append(Text(caption));
    }
    rows_.clear();
    rows_.reserve(rows.size());
    // tips_ always has one entry per row, which lets data() index it by any valid row; a row
    // without a budget keeps an empty tip.
    tips_.assign(rows.size(), QString());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (const auto column : kDesignColumns) {
            cells.append(Text(rows[i].*column));
        }
        // If budgetRows is shorter than rows, the later rows get empty budget cells. A budget row
        // with fewer cells than budgetHeader is padded the same way, so every row has as many
        // budget cells as there are budget captions.
        const DesignBudgetRow* budget = i < budgetRows.size() ? &budgetRows[i] : nullptr;
        for (std::size_t column = 0; column < budgetHeader.size(); ++column) {
            const bool given = budget != nullptr && column < budget->cells.size();
            cells.append(given ? Text(budget->cells[column]) : QString());
        }
        if (budget != nullptr) {
            tips_[i] = Text(budget->tip);
        }
        rows_.push_back(std::move(cells));
    }
    endResetModel();
}

int DesignTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DesignTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant DesignTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // QStringList::value yields an empty string for a column past the row's end.
        return rows_[static_cast<std::size_t>(index.row())].value(index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColumnAlignment(index.column()));
    case Qt::ToolTipRole:
        // Every budget cell in a row shows that row's tip; the design columns have none.
        if (index.column() >= kDesignColumnCount) {
            return tips_[static_cast<std::size_t>(index.row())];
        }
        return {};
    default:
        return {};
    }
}

QVariant DesignTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= header_.size()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return header_[section];
    }
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(ColumnAlignment(section));
    }
    return {};
}

} // namespace karvel
