// SPDX-License-Identifier: MIT
// The note of a carry: what the calculation page shows otherwise than the row carried there, why,
// and what follows, for rows the designer's own search lists.
#include "calc/design/design_carry.h"
#include "calc/design/design_page.h"
#include "calc/design/design_search.h"
#include "calc/design/design_text.h"
#include "calc/divider.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

struct NoteCase {
    const char* what;
    DesignRequest request;
    const char* r1; // the row carried, as the table shows its legs
    const char* r2;
    const char* note;
};

DesignRequest Ask(double uo, double wanted, double window, Series series, double tol) {
    DesignRequest q;
    q.uo = uo;
    q.wanted = wanted;
    q.windowPercent = window;
    q.series = series;
    q.tolPercent = tol;
    return q;
}

DesignRequest WithLoad(DesignRequest q, double load) {
    q.load = load;
    return q;
}

DesignRequest AcrossR1(DesignRequest q, double supplyTol) {
    q.side = WantedSide::U1;
    q.uoTolPercent = supplyTol;
    return q;
}

// The note with its no-break spaces as plain ones, for comparing with a text written here. A
// number stays on one line with its unit: no plain space lies between the two.
std::string PlainSpaces(std::string note) {
    static const std::regex looseUnit("[0-9] (%|В|мВ|кОм|Ом)");
    EXPECT_FALSE(std::regex_search(note, looseUnit)) << note;
    static const std::regex noBreak("\u00a0");
    return std::regex_replace(note, noBreak, " ");
}

// The first row of the search: its legs as the table writes them, and its carry's note.
void ExpectFirstRowNote(const NoteCase& c, const NumberSeparators& seps) {
    const DesignResult result = FindDividers(c.request);
    ASSERT_FALSE(result.candidates.empty()) << c.what;
    const DesignCandidate& row = result.candidates[0];
    EXPECT_EQ(LegText(row.r1, c.request.series, seps), c.r1) << c.what;
    EXPECT_EQ(LegText(row.r2, c.request.series, seps), c.r2) << c.what;
    const auto carry = CarryToCalc(c.request, row, seps);
    ASSERT_TRUE(carry.has_value()) << c.what;
    EXPECT_EQ(PlainSpaces(carry->note), c.note) << c.what;
}

// The figures, worked out apart from both programs with X+ = X(1 + t), X- = X(1 - t) and a || b
// for the load across R2; the page shows two decimals, the table four digits:
// - 12 V -> 3.3 V +/- 2 %, E24, 1 %, load 10 kOhm: row 2.2 kOhm / 910 Ohm. The row, with the
//   load: 12 * (910 || 10k) / (2200 + 910 || 10k) = 3.2989, band 3.2532..3.3449. The page,
//   without the load and with the supply at 0.5 %: 12 * 910 / 3110 = 3.5113 within
//   11.94 * 900.9 / 3122.9 = 3.4445 and 12.06 * 919.1 / 3097.1 = 3.5789, above the window
//   3.234..3.366 that the row fits.
// - 5 V -> 1.2 V +/- 0.5 %, E96, 0.1 %: row 6.65 kOhm / 2.10 kOhm, band 1.19818..1.20182; at
//   0.5 % for both, 4.975 * 2089.5 / 8772.75 = 1.18495 and 5.025 * 2110.5 / 8727.25 = 1.21519,
//   beyond the window 1.194..1.206.
// - 12 V -> 3.3 V +/- 2 %, E24, 1 %: row 2.4 kOhm / 910 Ohm, band 3.2515..3.3472; with the
//   supply at 0.5 %, 3.2352..3.3639, still within the window 3.234..3.366: nothing about it.
// - 10 V -> 1 V across R1 +/- 1 %, supply 3 %: row 910 Ohm / 8.2 kOhm, 998.9 mV, band
//   951.6..1047.5 mV (the row misses the window); at 5 %, 9.5 * 900.9 / 9182.9 = 0.9320 and
//   10.5 * 919.1 / 9037.1 = 1.0679.
TEST(CarryNoteTest, SaysWhatWasLeftOutOrRaisedAndWhatFollows) {
    const NoteCase cases[] = {
        {"a load of 10 kOhm left out, the exact supply raised",
         WithLoad(Ask(12, 3.3, 2, Series::E24, 1), 1e4), "2,2 кОм", "910 Ом",
         "Нагрузка 10 кОм не перенесена: на этой странице нагрузки нет.\n"
         "Допуск питания 0 % перенесен как 0,5 %: меньшего здесь нет.\n"
         "Поэтому U2 здесь 3,51 В в пределах 3,44…3,58 В, а в строке 3,299 В в пределах "
         "3,253…3,345 В. Пределы выходят за окно 3,234…3,366 В."},
        {"0.1 % parts and the exact supply raised to 0.5 %", Ask(5, 1.2, 0.5, Series::E96, 0.1),
         "6,65 кОм", "2,10 кОм",
         "Допуск питания 0 % перенесен как 0,5 %, резисторов 0,1 % — как 0,5 %: меньших здесь "
         "нет.\n"
         "Поэтому пределы U2 здесь 1,18…1,22 В, шире, чем 1,198…1,202 В в строке. Пределы "
         "выходят за окно 1,194…1,206 В."},
        {"1 % parts with an exact supply", Ask(12, 3.3, 2, Series::E24, 1), "2,4 кОм", "910 Ом",
         "Допуск питания 0 % перенесен как 0,5 %: меньшего здесь нет.\n"
         "Поэтому пределы U2 здесь 3,24…3,36 В, шире, чем 3,251…3,347 В в строке."},
        {"across R1, a supply of 3 % carried at 5 %", AcrossR1(Ask(10, 1, 1, Series::E24, 1), 3),
         "910 Ом", "8,2 кОм",
         "Допуск питания 3 % перенесен как 5 %: меньшего здесь нет.\n"
         "Поэтому пределы U1 здесь 0,93…1,07 В, шире, чем 951,6…1047,5 мВ в строке."},
    };
    for (const NoteCase& c : cases) {
        ExpectFirstRowNote(c, kComma);
    }
}

// The separator is the caller's, in the page's numbers and the row's alike.
TEST(CarryNoteTest, WritesTheCallersSeparator) {
    const DesignRequest q = WithLoad(Ask(12, 3.3, 2, Series::E24, 1), 1e4);
    const auto carry = CarryToCalc(q, FindDividers(q).candidates[0], kPoint);
    ASSERT_TRUE(carry.has_value());
    EXPECT_NE(
        PlainSpaces(carry->note).find("U2 здесь 3.51 В в пределах 3.44…3.58 В, а в строке 3.299 В"),
        std::string::npos)
        << carry->note;
}

// The calculation page has no temperature, drift or yield: where any is in force the note names
// them, and quotes the page's figures beside the row's band, which they widen, as the table
// writes it. The same request without them carries without a note.
TEST(CarryNoteTest, NamesTheErrorBudgetLeftBehind) {
    struct Case {
        const char* what;
        void (*set)(DesignRequest&);
        const char* line;
    };
    const Case cases[] = {
        {"a coefficient over an ambient range",
         [](DesignRequest& q) {
             q.tcrPpm = 100;
             q.tempMin = -40;
             q.tempMax = 85;
         },
         "Не перенесены: ТКС, температура среды — на этой странице их нет."},
        {"self-heating and drift",
         [](DesignRequest& q) {
             q.rth = 300;
             q.driftPercent = 0.5;
         },
         "Не перенесены: нагрев, уход — на этой странице их нет."},
        {"a yield alone",
         [](DesignRequest& q) {
             q.criterion = Criterion::Yield;
             q.samples = 2000;
         },
         "Не перенесены: доля годных — на этой странице их нет."},
    };
    for (const Case& c : cases) {
        DesignRequest q = Ask(12, 3.3, 2, Series::E24, 1);
        q.uoTolPercent = 0.5;
        ASSERT_EQ(CarryToCalc(q, FindDividers(q).candidates[0], kComma)->note, "") << c.what;
        c.set(q);
        const DesignResult result = FindDividers(q);
        ASSERT_FALSE(result.candidates.empty()) << c.what;
        const auto carry = CarryToCalc(q, result.candidates[0], kComma);
        ASSERT_TRUE(carry.has_value()) << c.what;
        const std::string note = PlainSpaces(carry->note);
        const std::string band = DesignRows(q, result, kComma)[0].band; // plain spaces
        EXPECT_EQ(note.substr(0, note.find('\n')), c.line) << c.what;
        EXPECT_NE(note.find("а в строке"), std::string::npos) << note;
        EXPECT_NE(note.find(" в пределах " + band), std::string::npos) << note << " / " << band;
    }
}

// With no load and every tolerance on a step of the up-downs, the page computes the row's own
// worst case: the same corners of the tolerance box (divider.h, design_circuit.h), in a wider
// arithmetic on the page, so the two agree to a few units of the last bit; 1e-13 of the value
// holds them with room. Then there is nothing to say.
TEST(CarryNoteTest, NoNoteWhenThePageShowsTheRowsBand) {
    for (const double supplyTol : {0.5, 2.0, 20.0}) {
        for (const double tol : {0.5, 1.0, 5.0}) {
            for (const WantedSide side : {WantedSide::U2, WantedSide::U1}) {
                DesignRequest q = Ask(12, side == WantedSide::U2 ? 3.3 : 8.7, 2, Series::E48, tol);
                q.side = side;
                q.uoTolPercent = supplyTol;
                for (const DesignCandidate& row : FindDividers(q).candidates) {
                    const auto carry = CarryToCalc(q, row, kComma);
                    ASSERT_TRUE(carry.has_value());
                    EXPECT_EQ(carry->note, "") << supplyTol << " % " << tol << " %";
                    const DividerSolution s =
                        SolveDivider(q.uo, row.r1.parts[0], row.r2.parts[0], carry->tolPositions);
                    const bool u1 = side == WantedSide::U1;
                    EXPECT_NEAR(u1 ? s.limits.U1Min : s.limits.U2Min, row.uMin, row.uMin * 1e-13);
                    EXPECT_NEAR(u1 ? s.limits.U1Max : s.limits.U2Max, row.uMax, row.uMax * 1e-13);
                }
            }
        }
    }
}

} // namespace
} // namespace karvel
