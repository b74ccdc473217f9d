// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_page.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel {

// The designer's table as a model: the column captions (DesignHeader) and one row of texts per
// divider (DesignRows), shown as the core writes them. Numbers stand right-aligned, the parts of
// R1 and R2 left-aligned, the mark for a divider within the window centred. Read-only.
class DesignTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole table.
    void SetTable(const std::array<std::string, kDesignColumnCount>& header,
                  const std::vector<DesignRowTexts>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList header_;
    std::vector<std::array<QString, kDesignColumnCount>> rows_;
};

} // namespace karvel
