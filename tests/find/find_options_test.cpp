// SPDX-License-Identifier: MIT
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/find_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace karvel {
namespace {

FindParse Parse(const std::vector<std::string_view>& args) {
    return ParseFindOptions(args);
}

struct GoodCase {
    const char* name;
    std::vector<std::string_view> args;
    std::function<void(FindOptions&)> expect; // changes from {12 V, U2 3.3 V, defaults}
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

FindOptions Base() {
    FindOptions o;
    o.request.uo = 12;
    o.request.wanted = 3.3;
    return o;
}

std::vector<GoodCase> GoodCases() {
    return {
        {"Minimal", {"--uo", "12", "--u2", "3.3"}, [](FindOptions&) {}},
        {"WantedAcrossR1",
         {"--u1", "3.3", "--uo", "12"},
         [](FindOptions& o) { o.request.side = WantedSide::U1; }},
        {"ExponentsAndTolerances",
         {"--uo", "1.2e1", "--u2", "33e-1", "--uo-tol", "5", "--tol", "0.25", "--window", "2"},
         [](FindOptions& o) {
             o.request.uoTolPercent = 5;
             o.request.tolPercent = 0.25;
             o.request.windowPercent = 2;
         }},
        {"WindowLimits",
         {"--uo", "12", "--u2", "3.3", "--min", "3.2", "--max", "3.4"},
         [](FindOptions& o) {
             o.request.windowMode = WindowMode::Limits;
             o.request.windowMin = 3.2;
             o.request.windowMax = 3.4;
         }},
        {"PartsAndSeries",
         {"--uo", "12", "--u2", "3.3", "--series", "E192", "--rmin", "100", "--rmax", "4.7e5",
          "--three", "--count", "5"},
         [](FindOptions& o) {
             o.request.series = Series::E192;
             o.request.partMin = 100;
             o.request.partMax = 4.7e5;
             o.request.three = true;
             o.request.count = 5;
         }},
        {"TotalRangeOneEnd",
         {"--uo", "12", "--u2", "3.3", "--total-max", "2e4"},
         [](FindOptions& o) {
             o.request.limitMode = LimitMode::Total;
             o.request.limit.max = 2e4;
         }},
        {"CurrentRange",
         {"--uo", "12", "--u2", "3.3", "--current-min", "1e-4", "--current-max", "1e-3"},
         [](FindOptions& o) {
             o.request.limitMode = LimitMode::Current;
             o.request.limit = {1e-4, 1e-3};
         }},
        {"OutputLoadRatingJson",
         {"--uo", "12", "--u2", "3.3", "--rout-min", "1000", "--load", "1e5", "--rating", "0.125",
          "--json"},
         [](FindOptions& o) {
             o.request.rout.min = 1000;
             o.request.load = 1e5;
             o.request.rating = 0.125;
             o.json = true;
         }},
        // A value after "=", a series in any case, options in any order.
        {"AttachedValuesAndSeriesInAnyCase",
         {"--series=e192", "--u2=3.3", "--uo=12", "--count=5"},
         [](FindOptions& o) {
             o.request.series = Series::E192;
             o.request.count = 5;
         }},
        {"NegativeNumbersAreValues",
         {"--uo", "12", "--u2", "-1"},
         [](FindOptions& o) { o.request.wanted = -1; }},
    };
}

class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, BuildTheRequest) {
    const FindParse p = Parse(GetParam().args);
    ASSERT_TRUE(p.options.has_value()) << p.error;
    FindOptions expected = Base();
    GetParam().expect(expected);
    EXPECT_EQ(p.options->request, expected.request);
    EXPECT_EQ(p.options->json, expected.json);
    EXPECT_FALSE(p.options->help);
}

INSTANTIATE_TEST_SUITE_P(Options, GoodOptions, ::testing::ValuesIn(GoodCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

const BadCase kBad[] = {
    {"Unknown", {"--uo", "12", "--u2", "3", "--voltage", "3"}, "неизвестный параметр «--voltage»"},
    {"Stray", {"--uo", "12", "3.3"}, "неизвестный параметр «3.3»"},
    {"Twice", {"--uo", "12", "--uo", "13", "--u2", "3"}, "--uo задан дважды"},
    {"MissingAtEnd", {"--u2", "3", "--uo"}, "нет значения у --uo"},
    {"MissingBeforeOption", {"--uo", "--u2", "3"}, "нет значения у --uo"},
    {"Unreadable", {"--uo", "12V", "--u2", "3"}, "--uo: не число «12V»"},
    {"Comma", {"--uo", "12", "--u2", "3,3"}, "--u2: не число «3,3»"},
    {"Infinite", {"--uo", "inf", "--u2", "3"}, "--uo: не число «inf»"},
    {"BeyondDouble", {"--uo", "1e999", "--u2", "3"}, "--uo: не число «1e999»"},
    {"PlusSign", {"--uo", "+12", "--u2", "3"}, "--uo: не число «+12»"},
    {"FractionalCount",
     {"--uo", "12", "--u2", "3", "--count", "2.5"},
     "--count: не целое число «2.5»"},
    {"Series",
     {"--uo", "12", "--u2", "3", "--series", "E25"},
     "--series: неизвестное значение «E25», возможны E3, E6, E12, E24, E48, E96 или E192"},
    {"SeriesWithASpace",
     {"--uo", "12", "--u2", "3", "--series", "E 24"},
     "--series: неизвестное значение «E 24», возможны E3, E6, E12, E24, E48, E96 или E192"},
    {"EmptyAttachedValue", {"--uo=", "--u2", "3"}, "нет значения у --uo"},
    {"FlagWithAValue", {"--uo", "12", "--u2", "3", "--three=1"}, "--three не принимает значения"},
    {"UnknownWithAValue",
     {"--uo", "12", "--u2", "3", "--volts=3"},
     "неизвестный параметр «--volts»"},
    {"MaxAlone", {"--uo", "12", "--u2", "3", "--max", "3.1"}, "--max и --min задаются вместе"},
    {"BothWanted", {"--uo", "12", "--u2", "3", "--u1", "9"}, "--u2 и --u1 исключают друг друга"},
    {"NoWanted", {"--uo", "12"}, "не задано нужное напряжение: --u2 или --u1"},
    {"NoSupply", {"--u2", "3"}, "не задано напряжение питания: --uo"},
    {"WindowAndLimits",
     {"--uo", "12", "--u2", "3", "--window", "2", "--min", "2.9", "--max", "3.1"},
     "--window и --min исключают друг друга"},
    {"MinAlone", {"--uo", "12", "--u2", "3", "--min", "2.9"}, "--min и --max задаются вместе"},
    {"TotalAndCurrent",
     {"--uo", "12", "--u2", "3", "--total-max", "1e4", "--current-min", "1e-3"},
     "--total-max и --current-min исключают друг друга"},
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, GiveOneReason) {
    const FindParse p = Parse(GetParam().args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_EQ(p.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Options, BadOptions, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindOptions, HelpWinsOverEverythingElse) {
    const FindParse p = Parse({"--bogus", "--help", "--uo"});
    ASSERT_TRUE(p.options.has_value());
    EXPECT_TRUE(p.options->help);
    EXPECT_TRUE(Parse({"--version", "-h"}).options->help);
    const FindParse version = Parse({"--uo", "--version"});
    ASSERT_TRUE(version.options.has_value());
    EXPECT_TRUE(version.options->version);
    EXPECT_FALSE(version.options->help);
}

// The designer's refusals name the option the field came from.
TEST(FindRun, RefusalsNameTheirOptions) {
    struct Case {
        std::vector<std::string_view> args;
        const char* line;
    };
    const Case cases[] = {
        {{"--uo", "12", "--u1", "13"},
         "karvel-find: --u1: Напряжение должно быть меньше напряжения питания\n"},
        {{"--uo", "12", "--u2", "3", "--current-min", "2e-3", "--current-max", "1e-3", "--tol",
          "3"},
         "karvel-find: --tol: Допуск резисторов — один из классов: 0.1; 0.25; 0.5; 1; 2; 5; 10; "
         "20 %; --current-min: Минимум больше максимума\n"},
        {{"--uo", "12", "--u2", "3", "--rmin", "4.8e3", "--rmax", "5e3"},
         "karvel-find: --rmin: В диапазоне нет ни одного значения ряда E24; --rmax: В диапазоне "
         "нет ни одного значения ряда E24\n"},
        {{"--uo", "12", "--u2", "3", "--count", "0"},
         "karvel-find: --count: Число строк должно быть от 1 до 1000\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunFind(c.args, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.line);
    }
}

TEST(FindRun, HelpGoesToStandardOutput) {
    std::ostringstream out, err;
    const std::vector<std::string_view> args{"--help"};
    EXPECT_EQ(RunFind(args, out, err), 0);
    EXPECT_EQ(out.str(), FindUsage());
    EXPECT_EQ(err.str(), "");
    for (const char* option :
         {"--uo ",      "--uo-tol",    "--u2",        "--u1",          "--window",
          "--min",      "--max",       "--series",    "--tol",         "--rmin",
          "--rmax",     "--total-min", "--total-max", "--current-min", "--current-max",
          "--rout-min", "--rout-max",  "--load",      "--rating",      "--three",
          "--count",    "--json",      "--help"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace karvel
