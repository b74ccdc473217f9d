// SPDX-License-Identifier: MIT
// What the designer page ought to show after an action, and the checks of what it shows, of
// what «В расчет» carried and of what «Копировать» copied.
#include "calc/design/design_budget_page.h"
#include "calc/design/design_table_data.h"
#include "calc/read_value.h"
#include "random_design.h"
#include "ui/controls/tag.h"
#include "ui/design/UfrmMainDesign.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <algorithm>

namespace karvel::test {
namespace {

// The searches the test keeps: typing back and forth meets the same requests again.
constexpr std::size_t kKeptSearches = 16;

// Turns the core's UTF-8 text into Qt's string, so that the expected rows and header compare with
// what the table shows.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A part as a row shows it ("2,4 кОм") in ohms, with half a step of its last digit.
bool ShownOhms(const QString& cell, const QString& separator, double& ohms, double& halfStep) {
    // The number and its unit are split at the last ordinary space, so "2,4 кОм" gives "2,4" and
    // "кОм". With no space at all, space is -1; the cell is still cut up, but the test below then
    // refuses it.
    const qsizetype space = cell.lastIndexOf(QLatin1Char(' '));
    const std::span<const std::string_view> units = DesignUnitTexts(DesignUnitKind::Resistance);
    const std::string unit = cell.mid(space + 1).toStdString();
    const auto found = std::find(units.begin(), units.end(), unit);
    QString number = cell.left(space);
    // Ordinary and no-break spaces left inside the number, such as digit groups, are dropped so
    // that ReadEditValue sees one plain number.
    number.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    double value = 0;
    if (space < 0 || found == units.end() ||
        !ReadEditValue(number.toStdString(), separator.toStdString(), value)) {
        return false;
    }
    // The unit's position in the resistance unit list picks its size in ohms. If that size were
    // 1000, "2,4" would become 2400 ohms, and the half step of its last digit, 0.05, would become
    // 50 ohms.
    const double size =
        DesignUnitSize(DesignUnitKind::Resistance, static_cast<int>(found - units.begin()));
    ohms = value * size;
    halfStep = HalfStep(number, separator) * size;
    return true;
}

} // namespace

// Rebuilds the page's state from its controls through the DesignFields table. Edits give their
// text and the tag of their unit label, while lists, boxes and counters give their value. Rows
// whose control is None keep the DesignPage defaults.
DesignPage RandomDesign::ShownPage() const {
    DesignPage page;
    for (const DesignFieldRow& row : DesignFields()) {
        const char* name = row.name.data();
        if (row.control == FieldControl::Edit) {
            page.*row.text = Get<QLineEdit>(name)->text().toStdString();
            if (row.unit != nullptr) {
                page.*row.unit = Tag(Get<QLabel>(row.unitLabel.data()));
            }
        } else if (row.control == FieldControl::List) {
            SetDesignControlValue(page, row.field, Get<QComboBox>(name)->currentIndex());
        } else if (row.control == FieldControl::Check) {
            SetDesignControlValue(page, row.field, Get<QCheckBox>(name)->isChecked());
        } else if (row.control == FieldControl::Counter) {
            SetDesignControlValue(page, row.field, Get<QSpinBox>(name)->value());
        }
    }
    return page;
}

// An unbuilt page gives an empty snapshot. Otherwise there is one "name=value unit=n" line per
// shown field, with unit -1 when the field has none, then the table rows, the status line and the
// on state of both buttons. Any visible change therefore changes the list.
QStringList RandomDesign::Snapshot() const {
    if (!Get<TDesignPage>("tsDesign")->Built()) {
        return {};
    }
    const DesignPage page = ShownPage();
    QStringList lines;
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.control == FieldControl::None) {
            continue; // an option of karvel-find alone
        }
        const QString value = row.control == FieldControl::Edit
                                  ? Text(page.*row.text)
                                  : QString::number(DesignControlValue(page, row.field));
        const int unit = row.unit != nullptr ? page.*row.unit : -1;
        lines.append(
            QStringLiteral("%1=%2 unit=%3").arg(QLatin1String(row.name.data()), value).arg(unit));
    }
    lines.append(design_.Rows());
    lines.append(design_.Status());
    for (const char* button : {"btnCarryDesign", "btnCopyDesign"}) {
        lines.append(QStringLiteral("%1 on=%2")
                         .arg(QLatin1String(button))
                         .arg(Get<QPushButton>(button)->isEnabled()));
    }
    return lines;
}

// Linear search of at most kKeptSearches requests. A miss runs FindDividers, puts the result in
// front and drops the oldest entry. A hit does not move its entry, so entries leave in the order
// they came. Current copies the result at once, before a later miss can drop it.
const DesignResult& RandomDesign::ResultOf(const DesignRequest& request) {
    for (const auto& [kept, result] : searches_) {
        if (kept == request) {
            return result;
        }
    }
    searches_.emplace_front(request, FindDividers(request));
    if (searches_.size() > kKeptSearches) {
        searches_.pop_back();
    }
    return searches_.front().second;
}

// The fields are read as the page reads them. Any refusal marks the state as not valid and leaves
// the request and rows empty. Otherwise each row is built from the table's columns followed by its
// budget cells, joined with " | ". This is the form design_.Rows() gives, and the header is built
// the same way.
RandomDesign::Expected RandomDesign::Current() {
    Expected e;
    const DesignEntry entry = ReadDesignPage(ShownPage(), seps_);
    e.valid = entry.refusals.empty();
    if (!e.valid) {
        return e;
    }
    e.request = entry.request;
    e.result = ResultOf(e.request);
    // The error budget's columns follow the table's own while anything of it is in force.
    const std::vector<DesignBudgetRow> budget = DesignBudgetRows(e.request, e.result, seps_);
    const std::vector<DesignRowTexts> texts = DesignRows(e.request, e.result, seps_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QStringList cells;
        for (const auto column : kDesignColumns) {
            cells.append(Text(texts[i].*column));
        }
        // Budget rows are taken one for one with the table's rows, by the same index.
        for (const std::string& cell : budget[i].cells) {
            cells.append(Text(cell));
        }
        e.rows.append(cells.join(QStringLiteral(" | ")));
    }
    QStringList captions;
    for (const std::string& caption : DesignHeader(e.request)) {
        captions.append(Text(caption));
    }
    for (const std::string& caption : DesignBudgetHeader(e.request)) {
        captions.append(Text(caption));
    }
    e.header = captions.join(QStringLiteral(" | "));
    return e;
}

// Gives -1 when the table has no current index.
int RandomDesign::CurrentRow() const {
    const QModelIndex current = Get<QTableView>("tblDesign")->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Only a valid request updates lastValidRows_, and that happens before the comparison. While a
// field is red, a table that is empty or equal to these rows passes.
std::optional<QString> RandomDesign::CheckTable(const Expected& now) {
    const QStringList rows = design_.Rows();
    const bool carryOn = Get<QPushButton>("btnCarryDesign")->isEnabled();
    const bool copyOn = Get<QPushButton>("btnCopyDesign")->isEnabled();
    if (!now.valid) {
        if (carryOn || copyOn) {
            return QStringLiteral("a field is red, yet «В расчет» or «Копировать» is on");
        }
        if (!rows.isEmpty() && rows != lastValidRows_) {
            return QStringLiteral("a field is red, and the table holds rows of no request that "
                                  "could be used");
        }
        return std::nullopt;
    }
    lastValidRows_ = now.rows;
    if (rows != now.rows || design_.Header() != now.header) {
        return QStringLiteral("the table does not hold the dividers of the request the fields "
                              "hold");
    }
    // Fails both when the table is empty and copy is on, and when it has rows and copy is off.
    if (copyOn == rows.isEmpty()) {
        return QStringLiteral("«Копировать» is not on exactly when the table has rows");
    }
    const int current = CurrentRow();
    // The bound on rows.size() guards the index into candidates. Rows equal now.rows here, so
    // there is one row per candidate.
    const bool two = current >= 0 && current < rows.size() &&
                     now.result.candidates[static_cast<std::size_t>(current)].PartCount() == 2;
    const bool divider = now.request.mode == DesignMode::Divider;
    if (carryOn != (two && divider)) {
        return QStringLiteral("«В расчет» is not on exactly when the current row is a divider of "
                              "two parts, not a regulator's feedback");
    }
    return std::nullopt;
}

// The failure recorded while keys were typed wins over the rest. "moved" means the tab left the
// designer. Carry and double click are judged by CheckCarry, and any other action must leave both
// the tab and the calculation page unchanged. The table is checked last, against the fields as
// they are now.
std::optional<QString> RandomDesign::Check(const Action& a, bool calcChanged) {
    if (keyFailure_) {
        return keyFailure_;
    }
    const bool moved = Get<QTabWidget>("pcMain")->currentWidget() != Get<QWidget>("tsDesign");
    if (a.kind == Kind::DesignCarry || a.kind == Kind::DesignDoubleClick) {
        if (auto failure = CheckCarry(moved, calcChanged)) {
            return failure;
        }
    } else if (moved || calcChanged) {
        return QStringLiteral("the designer page changed the calculation page");
    }
    if (a.kind == Kind::DesignCopy) {
        if (auto failure = CheckCopy()) {
            return failure;
        }
    }
    return CheckTable(Current());
}

// Only a divider of two parts from a table that is not stale goes to the calculation page, and
// never a regulator's feedback.
std::optional<QString> RandomDesign::CheckCarry(bool moved, bool calcChanged) const {
    // The carry is judged against before_, the table the action saw, and carriedRow_, the row it
    // was asked for.
    const auto& found = before_.result.candidates;
    const bool feedback = before_.request.mode == DesignMode::Feedback;
    const bool carriable = before_.valid && !feedback && carriedRow_ >= 0 &&
                           carriedRow_ < static_cast<int>(found.size()) &&
                           found[static_cast<std::size_t>(carriedRow_)].PartCount() == 2;
    if (!carriable) {
        if (!moved && !calcChanged) {
            return std::nullopt;
        }
        // The reasons are checked in this order: stale, then feedback, then no row. Anything else
        // is reported as three parts.
        return !before_.valid    ? QStringLiteral("a stale row was carried")
               : feedback        ? QStringLiteral("a regulator's feedback divider was carried")
               : carriedRow_ < 0 ? QStringLiteral("a carry without a current row")
                                 : QStringLiteral("a divider of three parts was carried");
    }
    // Every condition for a carry held, yet the tab stayed on the designer.
    if (!moved) {
        return QStringLiteral("row %1, a divider of two parts, was not carried").arg(carriedRow_);
    }
    return CheckCarriedValues(found[static_cast<std::size_t>(carriedRow_)]);
}

// The calculation page reads each carried number back to its value within the last bit, and
// shows R1 and R2 as the row does, within half a step of the row's last digit.
std::optional<QString> RandomDesign::CheckCarriedValues(const DesignCandidate& divider) const {
    // The solver's values are compared within one ulp against the first part of R1 and R2 and the
    // request's Uo.
    const Quantities& q = calc_.Window().Solver().Values();
    const double r1 = divider.r1.parts[0];
    const double r2 = divider.r2.parts[0];
    if (Ulps(q.Uo, before_.request.uo) > 1 || Ulps(q.R1, r1) > 1 || Ulps(q.R2, r2) > 1) {
        return QStringLiteral("carried Uo %1, R1 %2, R2 %3 as %4, %5, %6")
            .arg(before_.request.uo, 0, 'g', 17)
            .arg(r1, 0, 'g', 17)
            .arg(r2, 0, 'g', 17)
            .arg(q.Uo, 0, 'g', 17)
            .arg(q.R1, 0, 'g', 17)
            .arg(q.R2, 0, 'g', 17);
    }
    // Columns 1 and 2 of the row hold R1 and R2 as they are shown.
    const QStringList cells = before_.rows[carriedRow_].split(QStringLiteral(" | "));
    const std::pair<int, double> parts[] = {{1, q.R1}, {2, q.R2}};
    for (const auto& [column, carried] : parts) {
        double ohms = 0;
        double halfStep = 0;
        if (!ShownOhms(cells[column], DecimalSeparator(), ohms, halfStep) ||
            std::fabs(ohms - carried) > halfStep + 4e-15 * carried) {
            return QStringLiteral("the row shows %1, the calculation page holds %2 Ом")
                .arg(cells[column])
                .arg(carried, 0, 'g', 17);
        }
    }
    return std::nullopt;
}

// The clipboard is read as the action left it. A stale or empty table must leave the
// kNothingCopied marker untouched. Otherwise the clipboard must hold DesignTableData for the
// request before the action.
std::optional<QString> RandomDesign::CheckCopy() const {
    const QString copied = QGuiApplication::clipboard()->text();
    if (!before_.valid || before_.rows.isEmpty()) {
        if (copied == QLatin1String(kNothingCopied)) {
            return std::nullopt;
        }
        return before_.valid ? QStringLiteral("an empty table was copied")
                             : QStringLiteral("a stale table was copied");
    }
    if (copied != Text(DesignTableData(before_.request, before_.result, seps_))) {
        return QStringLiteral("the clipboard does not hold the table of the request the fields "
                              "hold");
    }
    return std::nullopt;
}

} // namespace karvel::test
