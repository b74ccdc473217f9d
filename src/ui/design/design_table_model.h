// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_budget_page.h"
#include "calc/design/design_page.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel {

// The designer's table as a model: the column captions (DesignHeader) and one row of texts per
// divider (DesignRows), shown as the core writes them, then the error budget's columns while it
// is in force (DesignBudgetHeader, DesignBudgetRows), whose cells carry every source of the
// budget in their tool tip. Numbers stand right-aligned, the parts of R1 and R2 and the largest
// source left-aligned, the mark for a divider within the window centred. Read-only.
class DesignTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole table.
    void SetTable(const std::array<std::string, kDesignColumnCount>& header,
                  const std::vector<DesignRowTexts>& rows,
                  const std::vector<std::string>& budgetHeader = {},
                  const std::vector<DesignBudgetRow>& budgetRows = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
    std::vector<QString> tips_; // a row's budget, for its budget cells
};

} // namespace karvel
