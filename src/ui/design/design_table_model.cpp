// SPDX-License-Identifier: MIT
#include "ui/design/design_table_model.h"

#include "util/utf8_text.h"

namespace karvel {
namespace {

// The columns of kDesignColumns: the mark, R1 and R2, then numbers.
constexpr int kFitsColumn = 0;
constexpr int kFirstNumberColumn = 3;

Qt::Alignment ColumnAlignment(int column) {
    if (column == kFitsColumn) {
        return Qt::AlignCenter;
    }
    return Qt::AlignVCenter | (column >= kFirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

void DesignTableModel::SetTable(const std::array<std::string, kDesignColumnCount>& header,
                                const std::vector<DesignRowTexts>& rows) {
    beginResetModel();
    header_.clear();
    for (const std::string& caption : header) {
        header_.append(Text(caption));
    }
    rows_.clear();
    rows_.reserve(rows.size());
    for (const DesignRowTexts& row : rows) {
        std::array<QString, kDesignColumnCount> cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            cells[column] = Text(row.*kDesignColumns[column]);
        }
        rows_.push_back(std::move(cells));
    }
    endResetModel();
}

int DesignTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DesignTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || header_.isEmpty() ? 0 : kDesignColumnCount;
}

QVariant DesignTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return rows_[static_cast<std::size_t>(index.row())]
                    [static_cast<std::size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColumnAlignment(index.column()));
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
