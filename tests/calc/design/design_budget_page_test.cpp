// SPDX-License-Identifier: MIT
// The error budget on the designer page: what of it is in force and counts in its tab's caption,
// and the table's further columns, shown only while something of it is in force.
#include "calc/design/design_budget_page.h"
#include "calc/read_value.h"
#include "separators.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

TEST(DesignBudgetPage, WhatIsInForceAndTheCaption) {
    struct Case {
        const char* what;
        void (*set)(DesignRequest&);
        std::vector<std::string> inForce;
    };
    const Case cases[] = {
        {"the defaults", [](DesignRequest&) {}, {}},
        {"a temperature coefficient", [](DesignRequest& q) { q.tcrPpm = 50; }, {"ТКС"}},
        {"a colder ambient alone",
         [](DesignRequest& q) { q.tempMin = -40; },
         {"температура среды"}},
        {"a warmer ambient alone", [](DesignRequest& q) { q.tempMax = 85; }, {"температура среды"}},
        {"a thermal resistance", [](DesignRequest& q) { q.rth = 200; }, {"нагрев"}},
        {"drift and a yield",
         [](DesignRequest& q) {
             q.driftPercent = 0.5;
             q.criterion = Criterion::Yield;
         },
         {"уход", "доля годных"}},
        // The spread's settings change nothing while no yield is asked.
        {"boards, seed and distribution",
         [](DesignRequest& q) {
             q.samples = 5000;
             q.seed = 7;
             q.distribution = ErrorDistribution::Normal;
         },
         {}},
    };
    for (const Case& c : cases) {
        DesignRequest q;
        c.set(q);
        EXPECT_EQ(DesignBudgetInForce(q), c.inForce) << c.what;
        // The table's further columns come with anything in force, the yield's with a yield.
        const std::size_t columns = c.inForce.empty() ? 0 : q.criterion == Criterion::Yield ? 4 : 2;
        EXPECT_EQ(DesignBudgetHeader(q).size(), columns) << c.what;
    }
    EXPECT_EQ(DesignBudgetCaption(0), "Температура и разброс");
    EXPECT_EQ(DesignBudgetCaption(2), "Температура и разброс (2)");
}

// Two equal parts of +/-1 % from an exact 10 V to 5 V, 50 ppm/K from 25 to 85 °C, by hand:
// the tolerances alone move U2 to 10 * 0.99 / (1.01 + 0.99) = 4.95 V, 1.000 %; the temperature
// alone, R1 up and R2 down by 50e-6 * 60 = 0.3 %, to 10 * 0.997 / 2 = 4.985 V, 0.300 %; the
// spread, uniform, 0.5 * 1 % * sqrt(2 / 3) = 0.408 %.
TEST(DesignBudgetPage, RowTextsWorkedByHand) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.tolPercent = 1;
    q.r1Fixed = 1e4;
    q.count = 1;
    q.tcrPpm = 50;
    q.tempMax = 85;
    const DesignResult r = FindDividers(q);
    ASSERT_EQ(r.candidates.size(), 1U);
    ASSERT_EQ(r.candidates[0].r2.parts[0], 1e4);
    const std::vector<DesignBudgetRow> rows = DesignBudgetRows(q, r, kComma);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"0,408 %", "допуск 1,000 %"}));
    EXPECT_EQ(rows[0].tip, "Вклады в отклонение выхода: допуск 1,000 %; питание 0,000 %; "
                           "температура 0,300 %; нагрев 0,000 %; уход 0,000 %");
    EXPECT_EQ(DesignBudgetRows(q, r, kPoint)[0].cells[0], "0.408 %");

    // Nothing in force: no cells, whatever the statistics hold.
    DesignRequest plain = q;
    plain.tcrPpm = 0;
    plain.tempMax = kReferenceTemperature;
    EXPECT_TRUE(DesignBudgetRows(plain, r, kComma)[0].cells.empty());
}

// With a yield asked the page shows the worst case first: its yield cells wait with "…"; once
// estimated they hold the share and its interval in per cent, two decimals, the share within
// the interval. A regulator's feedback names its reference and its pin current in the tip.
TEST(DesignBudgetPage, YieldCellsBeforeAndAfterTheEstimate) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.tolPercent = 1;
    q.windowPercent = 1;
    q.count = 3;
    q.criterion = Criterion::Yield;
    q.yieldPercent = 50;
    q.samples = 2000;
    DesignResult r = FindWorstCase(q);
    for (const DesignBudgetRow& row : DesignBudgetRows(q, r, kComma)) {
        ASSERT_EQ(row.cells.size(), 4U);
        EXPECT_EQ(row.cells[2], "…");
        EXPECT_EQ(row.cells[3], "…");
    }
    AddYields(q, r);
    const std::vector<DesignBudgetRow> rows = DesignBudgetRows(q, r, kComma);
    ASSERT_EQ(rows.size(), r.candidates.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const YieldEstimate& e = r.statistics[i].yield->estimate;
        EXPECT_EQ(rows[i].cells[2], SharePercentText(e.yield, 2, kComma) + " %");
        const std::string& interval = rows[i].cells[3];
        const std::size_t dots = interval.find("…");
        ASSERT_NE(dots, std::string::npos) << interval;
        double low = 0;
        double high = 0;
        ASSERT_TRUE(ReadNumber(interval.substr(0, dots), ",", low)) << interval;
        ASSERT_TRUE(
            ReadNumber(interval.substr(dots + 3, interval.size() - dots - 3 - 2), ",", high))
            << interval;
        // Each end to two decimals of per cent, rounded outwards: the shown interval holds the
        // estimated one and is wider by less than 0.01 % at each end.
        EXPECT_LE(low, e.interval.low * 100 + 1e-9) << interval;
        EXPECT_GT(low, e.interval.low * 100 - 0.01) << interval;
        EXPECT_GE(high, e.interval.high * 100 - 1e-9) << interval;
        EXPECT_LT(high, e.interval.high * 100 + 0.01) << interval;
    }
    EXPECT_EQ(SharePercentText(0.99873, 2, kComma), "99,87");
    // A share near a whole is not shown as sure: its interval's low end is rounded down.
    DesignResult sure = r;
    sure.statistics[0].yield->estimate.interval = {0.99996, 1};
    EXPECT_EQ(DesignBudgetRows(q, sure, kComma)[0].cells[3], "99,99…100,00 %");
    sure.statistics[0].yield->estimate.interval = {0.9998, 0.99991};
    EXPECT_EQ(DesignBudgetRows(q, sure, kComma)[0].cells[3], "99,98…100,00 %");
    EXPECT_EQ(SharePercentText(1, 2, kPoint), "100.00");

    q.mode = DesignMode::Feedback;
    q.vref = 0.8;
    q.wanted = 3.3;
    const DesignResult feedback = FindWorstCase(q);
    ASSERT_FALSE(feedback.candidates.empty());
    const std::string tip = DesignBudgetRows(q, feedback, kComma)[0].tip;
    EXPECT_NE(tip.find("опора "), std::string::npos) << tip;
    EXPECT_NE(tip.find("ток вывода "), std::string::npos) << tip;
    EXPECT_EQ(tip.find("питание"), std::string::npos) << tip;
}

} // namespace
} // namespace karvel
