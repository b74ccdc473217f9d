// SPDX-License-Identifier: MIT
// What the tests of the calculation page without a window share: the page's texts by control
// name, Enter in a field, and a page after start-up. The tests are spread over
// divider_solver_test.cpp (start, tolerances, entries) and divider_solver_refusal_test.cpp
// (refused entries, the red mark, refused clicks and random round trips).
#pragma once

#include "calc/divider_solver.h"
#include "calc/number_pattern.h"
#include "calc/units.h"
#include "separators.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace karvel::test {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Every text of the page by control name.
inline std::map<std::string, std::string> PageTexts(const CalcPage& p) {
    return {
        {"edUo", p.edUo.text},          {"edR1", p.edR1.text},
        {"edR2", p.edR2.text},          {"edId", p.edId.text},
        {"edU1", p.edU1.text},          {"edU2", p.edU2.text},
        {"lblUou", p.lblUou.caption},   {"lblR1u", p.lblR1u.caption},
        {"lblR2u", p.lblR2u.caption},   {"lblIdcu", p.lblIdcu.caption},
        {"lblU1cu", p.lblU1cu.caption}, {"lblU2cu", p.lblU2cu.caption},
        {"edUoTol", p.edUoTol},         {"edR1Tol", p.edR1Tol},
        {"edR2Tol", p.edR2Tol},         {"stIdUp", p.stIdUp},
        {"stIdDn", p.stIdDn},           {"stU1Up", p.stU1Up},
        {"stU1Dn", p.stU1Dn},           {"stU2Up", p.stU2Up},
        {"stU2Dn", p.stU2Dn},
    };
}

inline void ExpectTexts(const CalcPage& page, const Texts& expected) {
    const auto texts = PageTexts(page);
    for (const auto& [control, text] : expected) {
        EXPECT_EQ(texts.at(control), text) << control;
    }
}

enum class Enter { Uo, R1, R2, Id, U1, U2 };

// Whether the page took the entry, as the solver says.
inline bool PressEnter(DividerSolver& solver, CalcPage& page, Enter field) {
    switch (field) {
    case Enter::Uo:
        return solver.SrcKeyPress(page, Quantity::Uo);
    case Enter::R1:
        return solver.SrcKeyPress(page, Quantity::R1);
    case Enter::R2:
        return solver.SrcKeyPress(page, Quantity::R2);
    case Enter::Id:
        return solver.edIdKeyPress(page);
    case Enter::U1:
        return solver.edU1KeyPress(page);
    case Enter::U2:
        return solver.edU2KeyPress(page);
    }
    return false;
}

class CalcPageTest : public ::testing::Test {
protected:
    explicit CalcPageTest(NumberSeparators seps = kPoint) : solver(std::move(seps)) {
        solver.StartUp(page);
    }
    void SetTolerances(int uo, int r1, int r2) {
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, uo));
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, r1));
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R2, r2));
    }
    DividerSolver solver;
    CalcPage page;
};

} // namespace karvel::test
