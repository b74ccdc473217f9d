// SPDX-License-Identifier: MIT
// What karvel-find writes, as a script reads it: the TSV's columns and the JSON's members give
// the same numbers, a part's power has a column of its own, rout holds the load, the default
// window is the designer page's, and an output that cannot be written is an error.
#include "calc/design/design_page.h"
#include "find/find_columns.h"
#include "find/find_options.h"
#include "find/find_run.h"

#include <algorithm>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace karvel {
namespace {

using boost::property_tree::ptree;

std::string Output(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunFind(args, out, err), 0) << err.str();
    return out.str();
}

// The lines of a TSV text, each its cells, empty cells at the end kept.
std::vector<std::vector<std::string>> Lines(const std::string& tsv) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string>& cells = lines.emplace_back();
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != line.npos; tab = line.find('\t', from)) {
            cells.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        cells.push_back(line.substr(from));
    }
    return lines;
}

double Number(const std::string& text) {
    double x = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(ec == std::errc{} && end == text.data() + text.size()) << '"' << text << '"';
    return x;
}

// The same request's output with --json, read back.
ptree JsonOutput(const std::vector<std::string_view>& args) {
    std::vector<std::string_view> json = args;
    json.push_back("--json");
    std::istringstream text(Output(json));
    ptree rows;
    boost::property_tree::read_json(text, rows);
    return rows;
}

// Within a window of 20 % E6 at 1 % gives dividers of two parts first, then of three, with
// legs in series and in parallel: every cell of the TSV is the number the JSON holds, the
// powers p1, p2, p3 are the JSON's "power" in its order, and p3 is empty for two parts.
TEST(FindOutput, TsvAndJsonAgree) {
    const std::vector<std::string_view> args{
        "--uo", "5", "--u2", "1.2", "--series", "e6", "--three", "--window", "20", "--count", "60"};
    const auto lines = Lines(Output(args));
    const ptree rows = JsonOutput(args);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    ASSERT_EQ(lines[0].size(), FindColumns().size());
    for (std::size_t c = 0; c < FindColumns().size(); ++c) {
        EXPECT_EQ(lines[0][c], FindColumns()[c].name);
    }
    int parts[2] = {};
    auto row = rows.begin();
    for (std::size_t i = 1; i < lines.size(); ++i, ++row) {
        const std::vector<std::string>& cells = lines[i];
        const ptree& object = row->second;
        ASSERT_EQ(cells.size(), lines[0].size()) << i;
        EXPECT_EQ(cells[0], object.get<std::string>("fits"));
        for (const auto& [column, member] : {std::pair{3, "u_nom"},
                                             {4, "u_min"},
                                             {5, "u_max"},
                                             {6, "error_percent"},
                                             {7, "current"},
                                             {8, "rout"}}) {
            EXPECT_EQ(Number(cells[column]), Number(object.get<std::string>(member))) << member;
        }
        const ptree& power = object.get_child("power");
        ++parts[power.size() - 2];
        auto watts = power.begin();
        for (std::size_t p = 0; p < 3; ++p) {
            if (p < power.size()) {
                EXPECT_EQ(Number(cells[9 + p]), Number((watts++)->second.data()));
            } else {
                EXPECT_EQ(cells[9 + p], "") << "p" << p + 1 << " of row " << i;
            }
        }
    }
    EXPECT_GT(parts[0], 0) << "no divider of two parts";
    EXPECT_GT(parts[1], 0) << "no divider of three parts";
}

// With a yield asked, the JSON holds the share and its interval, from 0 to 1 with the share
// inside, the spread and the budget as an object of its six sources, the same numbers as the
// TSV's columns; a row fits exactly when the interval's lower end reaches the share asked.
TEST(FindOutput, YieldAndBudgetReadBack) {
    const std::vector<std::string_view> args{
        "--uo",    "12",  "--u2",       "3.3", "--series",   "E96",   "--window", "1",
        "--tcr",   "100", "--temp-min", "-40", "--temp-max", "85",    "--rth",    "300",
        "--drift", "0.2", "--yield",    "95",  "--samples",  "20000", "--count",  "8"};
    const auto lines = Lines(Output(args));
    const ptree rows = JsonOutput(args);
    ASSERT_EQ(rows.size(), 8U);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    const auto column = [&lines](const char* name) {
        const auto at = std::find(lines[0].begin(), lines[0].end(), name);
        EXPECT_NE(at, lines[0].end()) << name;
        return static_cast<std::size_t>(at - lines[0].begin());
    };
    auto row = rows.begin();
    for (std::size_t i = 1; i < lines.size(); ++i, ++row) {
        const ptree& o = row->second;
        const double yield = o.get<double>("yield");
        const double low = o.get<double>("yield_low");
        const double high = o.get<double>("yield_high");
        EXPECT_TRUE(0 <= low && low <= yield && yield <= high && high <= 1) << i;
        EXPECT_EQ(o.get<bool>("fits"), low >= 0.95) << i;
        EXPECT_EQ(Number(lines[i][column("yield")]), yield);
        EXPECT_EQ(Number(lines[i][column("yield_low")]), low);
        EXPECT_EQ(Number(lines[i][column("sigma_percent")]), o.get<double>("sigma_percent"));
        const ptree& budget = o.get_child("budget");
        ASSERT_EQ(budget.size(), 6U);
        double largest = 0;
        for (const auto& [source, value] : budget) {
            const double percent = Number(value.data());
            EXPECT_EQ(Number(lines[i][column(("budget_" + source).c_str())]), percent) << source;
            largest = std::max(largest, percent);
        }
        EXPECT_EQ(budget.get<double>(o.get<std::string>("budget_largest")), largest);
        // Every source of this request moves the output.
        for (const char* source : {"tolerance", "temperature", "self_heating", "drift"}) {
            EXPECT_GT(budget.get<double>(source), 0) << source;
        }
    }
}

// 12 V to 3.3 V with 10 kOhm across R2: the first divider is 2.2k over 910 (as the page's),
// whose output resistance with the load is 1 / (1/2200 + 1/910 + 1/10000) = 604.797... ohm.
TEST(FindOutput, OutputResistanceHoldsTheLoad) {
    const auto lines =
        Lines(Output({"--uo", "12", "--u2", "3.3", "--load", "1e4", "--count", "1"}));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1][1], "2200");
    EXPECT_EQ(lines[1][2], "910");
    EXPECT_NEAR(Number(lines[1][8]), 1 / (1 / 2200.0 + 1 / 910.0 + 1 / 1e4), 1e-9);
}

// One default window for the command line and the designer page, whose first table fits.
TEST(FindOutput, DefaultWindowIsThePages) {
    const std::vector<std::string_view> args{"--uo", "12", "--u2", "3.3"};
    const FindParse parse = ParseFindOptions(args);
    ASSERT_TRUE(parse.options.has_value());
    const NumberSeparators point{".", ","};
    const DesignEntry page = ReadDesignPage(DefaultDesignPage(point), point);
    ASSERT_TRUE(page.refusals.empty());
    EXPECT_EQ(parse.options->request.windowPercent, 2);
    EXPECT_EQ(page.request.windowPercent, 2);
    EXPECT_EQ(Lines(Output(args))[1][0], "true") << "README's example lists fitting dividers";
}

// A stream that takes nothing, as standard output on a full disk.
TEST(FindOutput, UnwrittenOutputIsAnError) {
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    const std::vector<std::string_view> args{"--uo", "12", "--u2", "3.3"};
    EXPECT_EQ(RunFind(args, out, err), 1);
    EXPECT_EQ(err.str(), "karvel-find: не удалось записать результат\n");
}

} // namespace
} // namespace karvel
