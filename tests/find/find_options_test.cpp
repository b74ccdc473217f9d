// SPDX-License-Identifier: MIT
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/find_run.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace karvel {
namespace {

// Gives the tests a short name for the parser. A braced list of literals, as at 598, becomes a
// temporary vector of string_view for the call.
FindParse Parse(const std::vector<std::string_view>& args) {
    return ParseFindOptions(args);
}

// A case the parser must accept: its arguments, and a function that applies to Base() the changes
// those arguments should make. The test then compares the parsed request with the result.
struct GoodCase {
    const char* name;
    std::vector<std::string_view> args;
    std::function<void(FindOptions&)> expect; // changes from {12 V, U2 3.3 V, defaults}
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name. Without it, it
// would fall back to dumping the object's bytes, including the std::function.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

// The request the Minimal case should produce: supply 12 V, wanted 3.3 V, and every other field at
// FindOptions' defaults. Each case's expect starts from here, so it lists only what its own
// arguments change.
FindOptions Base() {
    FindOptions o;
    o.request.uo = 12;
    o.request.wanted = 3.3;
    return o;
}

// Each name becomes the test's name through the generator at 485. GoogleTest needs those names
// unique and made of letters, digits and underscores, so a new case needs a fresh identifier-like
// name.
std::vector<GoodCase> GoodCases() {
    return {
        {"Minimal", {"--uo", "12", "--u2", "3.3"}, [](FindOptions&) {}},
        {"WantedAcrossR1",
         {"--u1", "3.3", "--uo", "12"},
         [](FindOptions& o) { o.request.side = WantedSide::U1; }},
        {"ExponentsAndTolerances",
         {"--uo", "1.2e1", "--u2", "33e-1", "--uo-tol", "5", "--tol", "0.25", "--window", "2"},
         [](FindOptions& o) {
             // "1.2e1" and "33e-1" round to the same doubles as 12 and 3.3, so uo and wanted match
             // Base unchanged. Only the three tolerances differ.
             o.request.uoTolPercent = 5;
             o.request.tolPercent = 0.25;
             o.request.windowPercent = 2;
         }},
        {"WindowLimits",
         {"--uo", "12", "--u2", "3.3", "--min", "3.2", "--max", "3.4"},
         [](FindOptions& o) {
             // --min and --max together switch the window from a percentage to two limits. The bad
             // cases show that either one alone is refused, and so is either one with --window.
             o.request.windowMode = WindowMode::Limits;
             o.request.windowMin = 3.2;
             o.request.windowMax = 3.4;
         }},
        {"PartsAndSeries",
         {"--uo", "12", "--u2", "3.3", "--series", "E192", "--rmin", "100", "--rmax", "4.7e5",
          "--three", "--count", "5"},
         [](FindOptions& o) {
             // --rmin and --rmax set partMin and partMax. --three is a flag that takes no value
             // and just sets three.
             o.request.series = Series::E192;
             o.request.partMin = 100;
             o.request.partMax = 4.7e5;
             o.request.three = true;
             o.request.count = 5;
         }},
        {"TotalRangeOneEnd",
         {"--uo", "12", "--u2", "3.3", "--total-max", "2e4"},
         [](FindOptions& o) {
             // Only the upper end is given, so limitMode becomes Total and limit.max is set, while
             // limit.min keeps its default.
             o.request.limitMode = LimitMode::Total;
             o.request.limit.max = 2e4;
         }},
        {"CurrentRange",
         {"--uo", "12", "--u2", "3.3", "--current-min", "1e-4", "--current-max", "1e-3"},
         [](FindOptions& o) {
             // Both ends given fill limit as {min, max} and choose Current over Total.
             o.request.limitMode = LimitMode::Current;
             o.request.limit = {1e-4, 1e-3};
         }},
        {"OutputLoadRatingJson",
         {"--uo", "12", "--u2", "3.3", "--rout-min", "1000", "--load", "1e5", "--rating", "0.125",
          "--json"},
         [](FindOptions& o) {
             // Only rout.min is set here; rout.max keeps its default. --json lands in FindOptions
             // outside the request, which is why the test compares json separately at 481.
             o.request.rout.min = 1000;
             o.request.load = 1e5;
             o.request.rating = 0.125;
             o.json = true;
         }},
        // A value after "=", a series in any case, options in any order.
        {"AttachedValuesAndSeriesInAnyCase",
         {"--series=e192", "--u2=3.3", "--uo=12", "--count=5"},
         [](FindOptions& o) {
             // "e192" is read as E192, so the series name matches in either case. "--count=5"
             // means the same as "--count 5", and the option order does not matter.
             o.request.series = Series::E192;
             o.request.count = 5;
         }},
        {"NegativeNumbersAreValues",
         {"--uo", "12", "--u2", "-1"},
         [](FindOptions& o) { o.request.wanted = -1; }},
        // One resistor given, in either mode.
        {"GivenR1",
         {"--uo", "12", "--u2", "3.3", "--r1", "1234.5"},
         [](FindOptions& o) { o.request.r1Fixed = 1234.5; }},
        // A regulator's feedback: --vref and --vout in place of --uo and --u2.
        {"Feedback",
         {"--vref", "1.25", "--vout", "3.3"},
         [](FindOptions& o) {
             // --vref switches the mode to Feedback. --vout fills the same wanted field as --u2
             // (AdjustPinAcrossR1 expects wanted 5 from --vout 5), so here wanted stays at Base's
             // 3.3.
             o.request.mode = DesignMode::Feedback;
             o.request.vref = 1.25;
         }},
        {"FeedbackWithAMagnitude",
         {"--vout", "3.3", "--vref", "0.8", "--vref-tol", "1", "--ipin", "100e-9", "--window", "3",
          "--series", "E96"},
         [](FindOptions& o) {
             // A single --ipin sets pinMode to Magnitude and the value into pin. Giving --vout
             // before --vref is accepted.
             o.request.mode = DesignMode::Feedback;
             o.request.vref = 0.8;
             o.request.vrefTolPercent = 1;
             o.request.pinMode = PinMode::Magnitude;
             o.request.pin = 100e-9;
             o.request.windowPercent = 3;
             o.request.series = Series::E96;
         }},
        {"AdjustPinAcrossR1",
         {"--vref", "1.25", "--ref-across", "r1", "--r1", "240", "--ipin-min", "-100e-6",
          "--ipin-max=-50e-6", "--vout", "5", "--min", "4.75", "--max", "5.25"},
         [](FindOptions& o) {
             // "r1" in lower case is taken as ReferenceSide::R1. "-100e-6" as a separate word, and
             // "=-50e-6" attached, are both read as negative values, not as options. pinMode is
             // not set, so it stays as Base has it.
             o.request.mode = DesignMode::Feedback;
             o.request.vref = 1.25;
             o.request.refAcross = ReferenceSide::R1;
             o.request.r1Fixed = 240;
             o.request.pinMin = -100e-6;
             o.request.pinMax = -50e-6;
             o.request.wanted = 5;
             o.request.windowMode = WindowMode::Limits;
             o.request.windowMin = 4.75;
             o.request.windowMax = 5.25;
         }},
        {"ErrorBudget",
         {"--uo",       "12",
          "--u2",       "3.3",
          "--tcr",      "50",
          "--temp-min", "-40",
          "--temp-max", "85",
          "--rth",      "250",
          "--drift",    "0.5",
          "--yield",    "99.5",
          "--dist",     "Normal",
          "--samples",  "20000",
          "--seed",     "9007199254740991"},
         [](FindOptions& o) {
             // "Normal" with a capital is accepted, and --yield also sets criterion to Yield. The
             // seed 9007199254740991 is 2^53 − 1, the largest accepted value; 2^53 is refused in
             // FindOptionsBudget.
             o.request.tcrPpm = 50;
             o.request.tempMin = -40;
             o.request.tempMax = 85;
             o.request.rth = 250;
             o.request.driftPercent = 0.5;
             o.request.criterion = Criterion::Yield;
             o.request.yieldPercent = 99.5;
             o.request.distribution = ErrorDistribution::Normal;
             o.request.samples = 20000;
             o.request.seed = kMaxSeed;
         }},
        // One end of the pin's range alone: the other stays at zero.
        {"PinMaxAlone",
         {"--vref", "0.8", "--vout", "3.3", "--ipin-max", "2e-6"},
         [](FindOptions& o) {
             // Unlike --min and --max, --ipin-max is accepted without its partner.
             o.request.mode = DesignMode::Feedback;
             o.request.pinMax = 2e-6;
         }},
    };
}

// An empty fixture; it exists only to tie the parameter type GoodCase to TEST_P.
class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

// Parsing must succeed. The request and json must then equal Base with the case's changes, and
// help must stay false, since no good case asks for it.
TEST_P(GoodOptions, BuildTheRequest) {
    const FindParse p = Parse(GetParam().args);
    ASSERT_TRUE(p.options.has_value()) << p.error;
    FindOptions expected = Base();
    GetParam().expect(expected);
    EXPECT_EQ(p.options->request, expected.request);
    EXPECT_EQ(p.options->json, expected.json);
    EXPECT_FALSE(p.options->help);
}

// The lambda makes each instantiated test's suffix the case's name, for example
// Options/GoodOptions.BuildTheRequest/Minimal.
INSTANTIATE_TEST_SUITE_P(Options, GoodOptions, ::testing::ValuesIn(GoodCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Arguments the parser must refuse, and the exact one-line reason it must give.
struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Where two options conflict, the reason names them in the order they appear: "--u1 и --vref" for
// "--u1 … --vref", but "--vref и --uo" for "--vref … --uo". A missing file is named by its last
// path component only.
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
    // The options of a divider and of a regulator's feedback do not mix.
    {"SupplyAndReference",
     {"--vref", "0.8", "--uo", "12", "--vout", "3"},
     "--vref и --uo исключают друг друга"},
    {"SupplyToleranceWithReference",
     {"--vref", "0.8", "--vout", "3", "--uo-tol", "1"},
     "--vref и --uo-tol исключают друг друга"},
    {"LoadWithReference",
     {"--vref", "0.8", "--vout", "3", "--load", "1e4"},
     "--vref и --load исключают друг друга"},
    {"U2WithReference", {"--vref", "0.8", "--u2", "3"}, "--vref и --u2 исключают друг друга"},
    {"U1WithReference", {"--u1", "3", "--vref", "0.8"}, "--u1 и --vref исключают друг друга"},
    {"VoutWithSupply", {"--uo", "12", "--vout", "3"}, "--uo и --vout исключают друг друга"},
    {"PinWithSupply",
     {"--uo", "12", "--u2", "3", "--ipin", "1e-6"},
     "--uo и --ipin исключают друг друга"},
    {"NoReference", {"--vout", "3"}, "не задано опорное напряжение: --vref"},
    {"NoReferenceForTheSide", {"--ref-across", "R1"}, "не задано опорное напряжение: --vref"},
    {"NoOutput", {"--vref", "0.8"}, "не задано нужное напряжение: --vout"},
    {"MagnitudeAndRange",
     {"--vref", "0.8", "--vout", "3", "--ipin", "1e-6", "--ipin-min", "0"},
     "--ipin и --ipin-min исключают друг друга"},
    {"ReferenceSide",
     {"--vref", "0.8", "--vout", "3", "--ref-across", "R3"},
     "--ref-across: неизвестное значение «R3», возможны R2 или R1"},
    {"PinNotANumber",
     {"--vref", "0.8", "--vout", "3", "--ipin-min", "-1uA"},
     "--ipin-min: не число «-1uA»"},
    {"SeedFraction", {"--uo", "12", "--u2", "3", "--seed", "1.5"}, "--seed: не целое число «1.5»"},
    {"Distribution",
     {"--uo", "12", "--u2", "3", "--dist", "gauss"},
     "--dist: неизвестное значение «gauss», возможны uniform или normal"},
    // A list of values on hand replaces the series; the file is not read then.
    {"StockAndSeries",
     {"--uo", "12", "--u2", "3", "--series", "E96", "--stock", "values.txt"},
     "--series и --stock исключают друг друга"},
    {"StockNotFound",
     {"--uo", "12", "--u2", "3", "--stock", "/nonexistent/values.txt"},
     "--stock: Файл «values.txt» не найден"},
    {"StockIsAFolder",
     {"--uo", "12", "--u2", "3", "--stock", "/"},
     "--stock: «/» — папка, а не файл"},
};

// An empty fixture binding BadCase to the two TEST_Ps below.
class BadOptions : public ::testing::TestWithParam<BadCase> {};

// A refusal yields no options at all, never a partial request. The error text must match byte for
// byte.
TEST_P(BadOptions, GiveOneReason) {
    const FindParse p = Parse(GetParam().args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_EQ(p.error, GetParam().error);
}

// Each one the program refuses with its reason on one line of standard error and status 2.
TEST_P(BadOptions, ExitWithStatusTwo) {
    // RunFind writes nothing to standard output and prefixes the parser's reason with
    // "karvel-find: ".
    std::ostringstream out, err;
    EXPECT_EQ(RunFind(GetParam().args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), std::string("karvel-find: ") + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(Options, BadOptions, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// --help wins even after an unknown option and before a --uo with no value, and -h wins over
// --version. --version also survives a --uo missing its value, but it does not set help.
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

// A file in a folder of this test's own.
std::string WriteFile(const std::string& name, const std::string& text) {
    // The folder is created under GoogleTest's temporary directory. create_directories does
    // nothing when the folder already exists, so every test here can call this.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "karvel_find_options_stock";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / name;
    // Binary mode writes "\n" as it is, with no newline translation. The temporary stream is
    // closed at the end of the statement, so the text is on disk before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// The values on hand come from the file, in place of the series; its name is opened as it
// is, with the characters a shell would act on.
TEST(FindOptions, StockReadsTheFile) {
    // The name holds ;, $( ), backquotes and quotes. If it went through a shell, these would split
    // the name or run commands; the parse only succeeds if the file is opened by this exact name.
    const std::string path =
        WriteFile("parts; $(echo x) `y` 'z'.csv",
                  "Номинал;Кол-во\n4K7;10\n# запас\n1k;5\n1234.5\n4,7 кОм;2\n");
    const std::vector<std::string_view> args{"--uo", "12", "--u2", "3.3", "--stock", path};
    const FindParse p = Parse(args);
    ASSERT_TRUE(p.options.has_value()) << p.error;
    FindOptions expected = Base();
    // Traced through the file: "4K7;10" gives 4700, "1k;5" gives 1000, "1234.5" stays as it is,
    // and "4,7 кОм;2" gives 4700 again. The expected list is ascending with 4700 once, and the
    // counts after ";" add no copies.
    expected.request.values = std::vector<double>{1000, 1234.5, 4700};
    EXPECT_EQ(p.options->request, expected.request);
}

// A file the reader refuses: its one-line reason, with the line's number and text, and status 2.
TEST(FindOptions, StockRefusedWithItsReason) {
    const std::string path = WriteFile("bad.txt", "10k\n4.7kk\n");
    const std::vector<std::string_view> args{"--uo", "12", "--u2", "3.3", "--stock", path};
    std::ostringstream out, err;
    EXPECT_EQ(RunFind(args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "karvel-find: --stock: Файл «bad.txt», строка 2: «4.7kk» — не читается как "
              "сопротивление\n");
    // A file holding only a comment line gives no values and is refused. Parse reports the same
    // reason RunFind would.
    const std::string empty = WriteFile("empty.txt", "# nothing on hand\n");
    const std::vector<std::string_view> none{"--uo", "12", "--u2", "3.3", "--stock", empty};
    EXPECT_EQ(Parse(none).error, "--stock: В файле «empty.txt» нет ни одного значения");
}

// The designer's refusals name the option the field came from.
TEST(FindRun, RefusalsNameTheirOptions) {
    struct Case {
        std::vector<std::string_view> args;
        const char* line;
    };
    // Where several fields fail, their reasons are joined with "; " on one line, each after its
    // option. For example, E24 has 4.7 and 5.1 in each decade, so nothing lies between 4800 and
    // 5000, and both --rmin and --rmax are named.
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
        // A regulator's feedback.
        {{"--vref", "0.8", "--vout", "0.8"},
         "karvel-find: --vout: Выходное напряжение должно быть больше опорного\n"},
        {{"--vref", "0", "--vout", "3"},
         "karvel-find: --vref: Опорное напряжение должно быть от 1 мкВ до 1 МВ\n"},
        {{"--vref", "0.8", "--vout", "3", "--vref-tol", "25"},
         "karvel-find: --vref-tol: Допуск опорного напряжения должен быть от 0 до 20 %\n"},
        {{"--vref", "0.8", "--vout", "3", "--ipin", "-1e-6"},
         "karvel-find: --ipin: Значение должно быть не меньше 0 А\n"},
        {{"--vref", "0.8", "--vout", "3", "--ipin-min", "1e-6"},
         "karvel-find: --ipin-min: Минимум больше максимума\n"},
        // 100 uA out of the feedback pin, more than 0.8 V drives through R2 = 10 kOhm.
        {{"--vref", "0.8", "--vout", "3", "--ipin-min", "-1e-4", "--ipin-max", "-1e-4", "--r2",
          "1e4"},
         "karvel-find: --ipin-min: При таком токе вывода выход не выше опорного ни с одним "
         "резистором диапазона; --ipin-max: При таком токе вывода выход не выше опорного ни с "
         "одним резистором диапазона\n"},
        // A given resistor.
        {{"--uo", "12", "--u2", "3", "--r1", "1e3", "--r2", "1e3"},
         "karvel-find: --r1: Задайте только один из резисторов; --r2: Задайте только один из "
         "резисторов\n"},
        {{"--vref", "1.25", "--vout", "5", "--r2", "5"},
         "karvel-find: --r2: Значение вне диапазона резисторов\n"},
        {{"--uo", "12", "--u2", "3", "--r1", "0"},
         "karvel-find: --r1: Значение должно быть больше нуля\n"},
    };
    // Each refusal must exit with status 2 and leave standard output empty.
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
    // "--uo ", "--vref " and "--ipin " end in a space. Without it they would also match
    // "--uo-tol", "--vref-tol" and "--ipin-min", and would pass even if the option itself were
    // absent.
    for (const char* option :
         {"--uo ",        "--uo-tol",    "--u2",        "--u1",          "--window",
          "--min",        "--max",       "--series",    "--tol",         "--rmin",
          "--rmax",       "--total-min", "--total-max", "--current-min", "--current-max",
          "--rout-min",   "--rout-max",  "--load",      "--rating",      "--three",
          "--count",      "--json",      "--help",      "--vref ",       "--vref-tol",
          "--ref-across", "--vout",      "--ipin ",     "--ipin-min",    "--ipin-max",
          "--r1",         "--r2",        "--stock"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

// The error budget's values the options read but the request refuses: each with its option and
// reason on one line and status 2.
TEST(FindOptionsBudget, RefusedValuesNameTheirOption) {
    struct Case {
        std::vector<std::string_view> extra;
        const char* error;
    };
    // Boundary values: 501 is one above the 500 °C limit, and --yield refuses both 0 and 100.
    // --samples refuses 999, one below 1000. --seed refuses 2^53, one past its largest value, and
    // -1 is refused by its range, not as a non-integer.
    const Case cases[] = {
        {{"--temp-min", "90", "--temp-max", "20"}, "--temp-min: Минимум больше максимума"},
        {{"--temp-max", "501"}, "--temp-max: Температура должна быть от -273 до 500 °C"},
        {{"--tcr", "20000"}, "--tcr: ТКС должен быть от 0 до 10000 ppm/К"},
        {{"--rth", "-1"}, "--rth: Тепловое сопротивление должно быть от 0 до 10000 К/Вт"},
        {{"--drift", "25"}, "--drift: Уход должен быть от 0 до 20 %"},
        {{"--yield", "100"}, "--yield: Доля годных должна быть больше 0 и меньше 100 %"},
        {{"--yield", "0"}, "--yield: Доля годных должна быть больше 0 и меньше 100 %"},
        {{"--samples", "999"}, "--samples: Число плат должно быть от 1000 до 10000000"},
        {{"--seed", "9007199254740992"},
         "--seed: Начальное число должно быть от 0 до 9007199254740991"},
        {{"--seed", "-1"}, "--seed: Начальное число должно быть от 0 до 9007199254740991"},
    };
    for (const Case& k : cases) {
        // Each case starts from the minimal divider arguments, so any refusal comes from the extra
        // budget options alone.
        std::vector<std::string_view> args{"--uo", "12", "--u2", "3.3"};
        args.insert(args.end(), k.extra.begin(), k.extra.end());
        std::ostringstream out, err;
        EXPECT_EQ(RunFind(args, out, err), 2) << k.error;
        EXPECT_EQ(err.str(), "karvel-find: " + std::string(k.error) + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
} // namespace karvel
