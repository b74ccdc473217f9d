// SPDX-License-Identifier: MIT
// The designer page under random actions: what a user does there, and what must hold after
// each action (and after each key typed into one of its fields):
//  - while every field can be used, the table holds the dividers the core finds for the request
//    the fields hold, «Копировать» is on exactly when it has rows and «В расчет» exactly when
//    the current row is a divider of two parts;
//  - while a field is red the results are stale: both buttons are off, and the table holds the
//    rows of the last request that could be used, or none;
//  - «В расчет» and a double click carry only a divider of two parts of a table that is not
//    stale, and the calculation page then holds the row's R1 and R2 and the request's Uo, each
//    within the last bit and as the row shows it; nothing else on the page carries;
//  - «Копировать» copies only a table that is not stale, and then the table of that request.
#pragma once

#include "calc/design/design_page.h"
#include "design_page_driver.h"
#include "random_actions.h"

#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace karvel::test {

// What the clipboard holds before a copy, to tell a copy that did not happen.
inline constexpr const char* kNothingCopied = "(nothing copied)";

class RandomDesign {
public:
    explicit RandomDesign(CalcPageDriver& calc);

    static Action RandomAction(std::mt19937_64& random);
    static QString Describe(const Action& a);

    // What the page shows: its fields with their units, lists, box and counter, the table, the
    // status line and the buttons; empty until the page is first shown.
    QStringList Snapshot() const;

    // Brings the page to the front, does the action and waits for the search it started.
    void Perform(const Action& a);

    // The first broken invariant of the action, if any. `calcChanged`: whether the calculation
    // page's snapshot changed.
    std::optional<QString> Check(const Action& a, bool calcChanged);

private:
    // What the page ought to show for the fields it holds.
    struct Expected {
        bool valid = false;
        DesignRequest request;
        DesignResult result;
        QStringList rows;
        QString header;
    };

    Expected Current();
    const DesignResult& ResultOf(const DesignRequest& request);
    DesignPage ShownPage() const;
    std::optional<QString> CheckTable(const Expected& now);
    std::optional<QString> CheckCarry(bool moved, bool calcChanged) const;
    std::optional<QString> CheckCarriedValues(const DesignCandidate& divider) const;
    std::optional<QString> CheckCopy() const;
    // Controls by name, each looked up once: the checks read the page's forty controls after
    // every action and key.
    template <typename T = QWidget> T* Get(std::string_view name) const {
        QWidget*& control = controls_[name];
        if (control == nullptr) {
            control = design_.Find<QWidget>(name.data());
        }
        return qobject_cast<T*>(control);
    }
    template <typename T> T* Shown(std::string_view name);
    void TypeKeys(const Action& a);
    void ChooseUnit(const Action& a);
    void UseTable(const Action& a);
    int CurrentRow() const;

    CalcPageDriver& calc_;
    DesignDriver design_;
    NumberSeparators seps_;
    Expected before_;                   // before the action
    QStringList lastValidRows_;         // of the last request that could be used
    int carriedRow_ = -1;               // the row a carry was asked for, if any
    std::optional<QString> keyFailure_; // the first broken invariant while typing
    std::deque<std::pair<DesignRequest, DesignResult>> searches_; // the latest, newest first
    mutable std::map<std::string_view, QWidget*> controls_;
};

} // namespace karvel::test
