// SPDX-License-Identifier: MIT
// The designer's table as data for the clipboard: plain numbers that read back to the values
// found, the unit of each column in its caption, a column per part of a leg, with both decimal
// separators.
#include "calc/design/design_table_data.h"
#include "calc/design/design_text.h"
#include "calc/read_value.h"
#include "separators.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

// The lines of a text, each its cells; empty cells at a line's end are kept.
std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        std::vector<std::string>& cells = lines.emplace_back();
        const std::string line = text.substr(start, end - start);
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             from = tab + 1, tab = line.find('\t', from)) {
            cells.push_back(line.substr(from, tab - from));
        }
        cells.push_back(line.substr(from));
    }
    EXPECT_EQ(start, text.size()) << "the last line is not ended";
    return lines;
}

TEST(DataNumber, ShiftsTheShortestDigits) {
    struct Case {
        double x;
        int shift;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {-0.0, -2, "0"},
        {4700, 0, "4700"},
        {1e6, 0, "1000000"},
        {8245.61403508772, 0, "8245,61403508772"},
        {0.00048334474563982763, -3, "0,48334474563982763"},   // A to mA, not rounded again
        {-6.250794913285601e-05, -2, "-0,006250794913285601"}, // a fraction in per cent
        {1e-9, -3, "0,000001"},                                // 1 nW in mW, no exponent
        {1234.5, -3, "1234500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataNumber(c.x, c.shift, kComma), c.text) << c.x << " shift " << c.shift;
    }
    EXPECT_EQ(DataNumber(-0.0625, -2, kPoint), "-6.25");
}

// 10 V to 9 V across R1 from E24 at 0.1 %: 18k over 2k and 27k over 3k divide exactly. The
// band and the powers by hand for 18k/2k: U1 max = 10 * 18018 / (18018 + 1998), min = 10 *
// 17982 / (17982 + 2002); R1 takes most at 17982 with R2 at 1998: 100 * 17982 / 19980^2 W =
// 4.5045... mW, R2 at 2002 with R1 at 17982: 100 * 2002 / 19984^2 W.
TEST(DesignTableData, WholeTable) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 9;
    q.side = WantedSide::U1;
    q.tolPercent = 0.1;
    q.count = 2;
    const DesignResult r = FindDividers(q);
    const std::string header = "В окне\tR1, Ом\tR2, Ом\tU1, В\tОшибка, %\tU1 мин, В\tU1 макс, В\t"
                               "Ток, мА\tRвых, Ом\tR1 соединение\tR1.1, Ом\tR1.2, Ом\t"
                               "R2 соединение\tR2.1, Ом\tR2.2, Ом\tP R1.1, мВт\tP R1.2, мВт\t"
                               "P R2.1, мВт\tP R2.2, мВт\n";
    EXPECT_EQ(DesignTableData(q, r, kComma),
              header + "да\t18000\t2000\t9\t0\t8,998198558847077\t9,001798561151078\t0,5\t1800\t\t"
                       "18000\t\t\t2000\t\t4,5045045045045045\t\t0,5013017619860499\t\n"
                       "да\t27000\t3000\t9\t0\t8,998198558847077\t9,001798561151078\t"
                       "0,3333333333333333\t2700\t\t27000\t\t\t3000\t\t3,003003003003003\t\t"
                       "0,3342011746573666\t\n");
    q.uo = 1000;
    q.wanted = 900;
    q.partMax = 1e4;
    q.rating = 0.063;
    EXPECT_EQ(DesignTableData(q, FindDividers(q), kPoint), header);
    // A regulator's feedback names its output as the page's table does, whatever side the
    // divider's fields were left at.
    q.mode = DesignMode::Feedback;
    q.vref = 0.8;
    q.wanted = 3.3;
    q.partMax = 1e6;
    q.rating.reset();
    const std::string data = DesignTableData(q, FindDividers(q), kPoint);
    EXPECT_EQ(data.substr(0, data.find('\n')),
              "В окне\tR1, Ом\tR2, Ом\tVout, В\tОшибка, %\tVout мин, В\tVout макс, В\t"
              "Ток, мА\tRвых, Ом\tR1 соединение\tR1.1, Ом\tR1.2, Ом\t"
              "R2 соединение\tR2.1, Ом\tR2.2, Ом\tP R1.1, мВт\tP R1.2, мВт\t"
              "P R2.1, мВт\tP R2.2, мВт");
    EXPECT_NE(data.find("\nда\t"), std::string::npos);
}

// A cell read back with the program's own number reader in its column's unit: the exponent of
// the unit appended gives the same decimal number, so the same double, exactly.
double ReadBack(const std::string& cell, int shift, const NumberSeparators& seps) {
    double value = -1;
    EXPECT_TRUE(ReadNumber(cell + "e" + std::to_string(shift), seps.decimal, value)) << cell;
    EXPECT_EQ(cell.find_first_not_of("-0123456789" + seps.decimal), std::string::npos) << cell;
    return value;
}

// The error budget's columns come only while something of it is in force: the spread and each
// source's share in per cent, the largest source by name, and with a yield asked the share of
// good boards and its interval as numbers from 0 to 1; all read back to the values found.
TEST(DesignTableData, BudgetColumns) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.tolPercent = 1;
    q.windowPercent = 1;
    q.count = 3;
    q.driftPercent = 0.25;
    const std::size_t plainColumns =
        Cells(DesignTableData(DesignRequest{}, DesignResult{}, kComma))[0].size();
    const std::vector<std::string> budgetCaptions{"σ, %",
                                                  "Вклад: допуск, %",
                                                  "Вклад: питание, %",
                                                  "Вклад: ток вывода, %",
                                                  "Вклад: температура, %",
                                                  "Вклад: нагрев, %",
                                                  "Вклад: уход, %",
                                                  "Главный вклад"};
    for (const Criterion criterion : {Criterion::WorstCase, Criterion::Yield}) {
        q.criterion = criterion;
        q.samples = 2000;
        q.yieldPercent = 50;
        const DesignResult r = FindDividers(q);
        ASSERT_FALSE(r.candidates.empty());
        const auto lines = Cells(DesignTableData(q, r, kComma));
        const bool yield = criterion == Criterion::Yield;
        std::vector<std::string> captions(budgetCaptions);
        if (yield) {
            captions.insert(captions.end(), {"Годных, доля", "Годных от, доля", "Годных до, доля"});
        }
        ASSERT_EQ(lines[0].size(), plainColumns + captions.size());
        EXPECT_EQ(std::vector<std::string>(
                      lines[0].begin() + static_cast<std::ptrdiff_t>(plainColumns), lines[0].end()),
                  captions);
        for (std::size_t i = 0; i < r.candidates.size(); ++i) {
            const DesignRowStatistics& s = r.statistics[i];
            const std::vector<std::string>& row = lines[i + 1];
            ASSERT_EQ(row.size(), lines[0].size());
            std::size_t at = plainColumns;
            EXPECT_EQ(ReadBack(row[at++], 0, kComma), s.budget.sigmaPercent);
            for (const double percent : s.budget.percent) {
                EXPECT_EQ(ReadBack(row[at++], 0, kComma), percent);
            }
            EXPECT_EQ(row[at++], "допуск");
            if (yield) {
                const YieldEstimate& e = s.yield->estimate;
                EXPECT_EQ(ReadBack(row[at++], 0, kComma), e.yield);
                EXPECT_EQ(ReadBack(row[at++], 0, kComma), e.interval.low);
                EXPECT_EQ(ReadBack(row[at++], 0, kComma), e.interval.high);
            }
        }
    }
}

class DesignTableDataTest : public ::testing::TestWithParam<NumberSeparators> {};

// Dividers of three parts, in series and in parallel legs on both sides: every number reads
// back to the value found, a leg's resistance is that of its parts, and the columns of a part
// a leg does not have are empty.
TEST_P(DesignTableDataTest, EveryNumberReadsBack) {
    const NumberSeparators& seps = GetParam();
    DesignRequest q;
    q.uo = 5;
    q.wanted = 1.2;
    q.tolPercent = 0.1;
    q.three = true;
    q.count = 200;
    const DesignResult r = FindDividers(q);
    const auto lines = Cells(DesignTableData(q, r, seps));
    ASSERT_EQ(lines.size(), r.candidates.size() + 1);
    int joins[2][3] = {};
    for (std::size_t i = 0; i < r.candidates.size(); ++i) {
        const DesignCandidate& d = r.candidates[i];
        const std::vector<std::string>& row = lines[i + 1];
        ASSERT_EQ(row.size(), lines[0].size());
        EXPECT_EQ(row[0], d.fits ? "да" : "нет");
        EXPECT_EQ(ReadBack(row[3], 0, seps), d.uNom);
        EXPECT_EQ(ReadBack(row[4], -2, seps), d.error);
        EXPECT_EQ(ReadBack(row[5], 0, seps), d.uMin);
        EXPECT_EQ(ReadBack(row[6], 0, seps), d.uMax);
        EXPECT_EQ(ReadBack(row[7], -3, seps), d.current);
        EXPECT_EQ(ReadBack(row[8], 0, seps), d.rout);
        int power = 0;
        for (const int side : {0, 1}) {
            const Leg& leg = side == 0 ? d.r1 : d.r2;
            const std::size_t at = 9 + 3 * static_cast<std::size_t>(side);
            EXPECT_EQ(ReadBack(row[1 + static_cast<std::size_t>(side)], 0, seps), LegValue(leg));
            ++joins[side][static_cast<int>(leg.kind)];
            EXPECT_EQ(row[at], leg.kind == LegKind::Single   ? ""
                               : leg.kind == LegKind::Series ? "последовательно"
                                                             : "параллельно");
            for (int part = 0; part < 2; ++part) {
                const std::string& ohms = row[at + 1 + static_cast<std::size_t>(part)];
                const std::string& watts =
                    row[15 + 2 * static_cast<std::size_t>(side) + static_cast<std::size_t>(part)];
                if (part < leg.PartCount()) {
                    EXPECT_EQ(ReadBack(ohms, 0, seps), leg.parts[part]);
                    EXPECT_EQ(ReadBack(watts, -3, seps), d.power[power++]);
                } else {
                    EXPECT_EQ(ohms + watts, "");
                }
            }
        }
    }
    // The table held each kind of leg on each side.
    for (const auto& side : joins) {
        for (const int count : side) {
            EXPECT_GT(count, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, DesignTableDataTest, ::testing::Values(kComma, kPoint),
                         [](const auto& info) {
                             return info.param.decimal == "," ? "Comma" : "Point";
                         });

} // namespace
} // namespace karvel
