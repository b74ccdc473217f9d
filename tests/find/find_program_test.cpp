// SPDX-License-Identifier: MIT
// The built karvel-find run as a separate process: what it writes to each stream and the
// status it exits with.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with `args` (already quoted for the shell). The streams go to files named
// after the running test, since ctest runs the tests of this program side by side. Where a
// `sink` is given standard output goes there and is not read back: /dev/full reads as endless
// zeros.
// The first `count` cells of each line of a TSV text: the columns a test worked out by hand,
// without those added after them.
std::string FirstColumns(const std::string& tsv, std::size_t count) {
    std::string out;
    std::istringstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        std::size_t end = 0;
        for (std::size_t c = 0; c < count && end != std::string::npos; ++c) {
            end = line.find('\t', end == 0 ? 0 : end + 1);
        }
        out += line.substr(0, end) + "\n";
    }
    return out;
}

Outcome RunProgram(const std::string& args, const std::string& sink = "") {
    const std::string stem = ::testing::TempDir() + "karvel_find_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = sink.empty() ? stem + "_out.txt" : sink;
    const std::string err = stem + "_err.txt";
    const std::string command = std::string(KARVEL_FIND_LAUNCHER) + " '" + KARVEL_FIND_PROGRAM +
                                "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = sink.empty() ? Slurp(out) : "";
    run.err = Slurp(err);
    return run;
}

// 10 V to 9 V across R1 from E24 at 0.1 %: 18k over 2k and 27k over 3k divide exactly. By
// hand for 18k/2k: U1 max = 10 * 18018 / (18018 + 1998), min = 10 * 17982 / (17982 + 2002);
// R1 takes most at 17982 with R2 at 1998: 100 * 17982 / 19980^2 = 1/222 W; R2 at 2002 with
// R1 at 17982: 100 * 2002 / 19984^2.
TEST(FindProgram, WritesTabSeparatedValues) {
    const Outcome run = RunProgram("--uo 10 --u1 9 --tol 0.1 --count 2");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FirstColumns(run.out, 12),
              "fits\tr1\tr2\tu_nom\tu_min\tu_max\terror_percent\tcurrent\trout\tp1\tp2\tp3\n"
              "true\t18000\t2000\t9\t8.998198558847077\t9.001798561151078\t0\t5e-04\t1800\t"
              "0.0045045045045045045\t0.0005013017619860499\t\n"
              "true\t27000\t3000\t9\t8.998198558847077\t9.001798561151078\t0\t"
              "0.0003333333333333333\t2700\t0.003003003003003003\t0.0003342011746573666\t\n");
}

// 5 V to 1.2 V over 2.4k with 100 + 7.5k above it (the first of the exact three-part
// dividers of 10 kOhm, by the smaller parts). By hand: U2 max = 5 * 2402.4 / (7592.4 + 2402.4),
// the 100 ohm part at 100.1 with 7492.5 + 2397.6 beside it: 25 * 100.1 / 9990.2^2 W.
TEST(FindProgram, WritesJson) {
    const Outcome run =
        RunProgram("--uo 5 --u2 1.2 --tol 0.1 --window 0.5 --three --count 1 --json");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The members worked out by hand lead; the spread and the budget follow, and no yield
    // without --yield.
    const std::string head =
        "[\n"
        "  {\"fits\": true, \"r1\": {\"kind\": \"series\", \"parts\": [100, 7500]}, "
        "\"r2\": {\"kind\": \"single\", \"parts\": [2400]}, \"u_nom\": 1.2, "
        "\"u_min\": 1.1981769479870468, \"u_max\": 1.201824948973466, "
        "\"error_percent\": 0, "
        "\"current\": 5e-04, \"rout\": 1824, \"power\": [2.507412119635886e-05, "
        "0.0018768768768768769, 0.0006012251115447364], \"sigma_percent\": ";
    EXPECT_EQ(run.out.substr(0, head.size()), head);
    EXPECT_NE(run.out.find(", \"budget\": {\"tolerance\": "), std::string::npos);
    EXPECT_NE(run.out.find("\"budget_largest\": \"tolerance\"}\n]\n"), std::string::npos);
    EXPECT_EQ(run.out.find("yield"), std::string::npos);
}

TEST(FindProgram, RefusesBadInputWithStatusTwo) {
    for (const char* args : {"--uo 10 --u2 11", "--uo 10 --u2 1 --bogus", "--uo ten --u2 1"}) {
        const Outcome run = RunProgram(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_EQ(run.err.rfind("karvel-find: ", 0), 0U) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(FindProgram, NothingFoundIsNotAnError) {
    const Outcome tsv = RunProgram("--uo 230 --u2 5 --rmax 1e4 --rating 0.063");
    EXPECT_EQ(tsv.status, 0);
    EXPECT_EQ(tsv.out,
              "fits\tr1\tr2\tu_nom\tu_min\tu_max\terror_percent\tcurrent\trout\tp1\tp2\tp3\t"
              "sigma_percent\tyield\tyield_low\tyield_high\tbudget_tolerance\tbudget_source\t"
              "budget_pin\tbudget_temperature\tbudget_self_heating\tbudget_drift\t"
              "budget_largest\n");
    EXPECT_EQ(tsv.err, "karvel-find: Нет делителей: все отброшены ограничением мощности\n");
    const Outcome json = RunProgram("--uo 230 --u2 5 --rmax 1e4 --rating 0.063 --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "[]\n");
}

// The rows of a TSV output as cells by the header's names, so that a column added or renamed
// elsewhere leaves these checks as they are.
std::vector<std::map<std::string, std::string>> TsvRows(const std::string& tsv) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) {
            cells.push_back(cell);
        }
        lines.push_back(cells);
    }
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < lines[0].size() && c < lines[i].size(); ++c) {
            row[lines[0][c]] = lines[i][c];
        }
        rows.push_back(row);
    }
    return rows;
}

// A number the program wrote against one worked out here: the same formula evaluated in
// another order may differ in the last bits, so within a few units of the 16th digit.
void ExpectNear(const std::string& written, double expected, const char* what) {
    EXPECT_NEAR(std::stod(written), expected, 1e-14 * std::abs(expected)) << what;
}

struct Expected {
    const char* r1;
    const char* r2;
    double uNom, uMin, uMax, current, rout;
};

void ExpectRow(const std::map<std::string, std::string>& row, const Expected& e) {
    EXPECT_EQ(row.at("fits"), "true");
    EXPECT_EQ(row.at("r1"), e.r1);
    EXPECT_EQ(row.at("r2"), e.r2);
    ExpectNear(row.at("u_nom"), e.uNom, "u_nom");
    ExpectNear(row.at("u_min"), e.uMin, "u_min");
    ExpectNear(row.at("u_max"), e.uMax, "u_max");
    ExpectNear(row.at("current"), e.current, "current");
    ExpectNear(row.at("rout"), e.rout, "rout");
}

// A regulator with Vref 0.8 V +/- 1 % across R2 and a pin current within +/- 100 nA, Vout
// 3.3 V +/- 3 % from E96 at 1 %. By hand for the first row, 3.57k over 1.15k: Vout =
// Vref (1 + R1/R2) + I R1 is highest with Vref, R1 and I high and R2 low, lowest the other way;
// the nominal takes I = 0. The current is Vref / R2, rout R1 || R2. Its band, 3.2016 to 3.3673 V,
// lies within 3.201 to 3.399 V; the same ratio at 357/115 and 35.7/11.5 follows, and then none
// of E96 fits.
TEST(FindProgram, RegulatorWithItsReferenceAcrossR2) {
    const Outcome run = RunProgram("--vref 0.8 --vref-tol 1 --vout 3.3 --window 3 --series E96 "
                                   "--tol 1 --ipin 100e-9 --count 4");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto rows = TsvRows(run.out);
    ASSERT_EQ(rows.size(), 4U);
    const double r1 = 3570, r2 = 1150;
    ExpectRow(rows[0], {"3570", "1150", 0.8 * (1 + r1 / r2),
                        0.792 * (1 + r1 * 0.99 / (r2 * 1.01)) - 100e-9 * r1 * 0.99,
                        0.808 * (1 + r1 * 1.01 / (r2 * 0.99)) + 100e-9 * r1 * 1.01, 0.8 / r2,
                        r1 * r2 / (r1 + r2)});
    EXPECT_EQ(rows[1].at("r1"), "357");
    EXPECT_EQ(rows[2].at("r1"), "35.7");
    EXPECT_EQ(rows[3].at("fits"), "false");
}

// An adjustable regulator: Vref 1.25 V across R1, given as 240 ohm; the adjust pin gives out
// 50 to 100 uA (I from -100 to -50 uA); Vout 5 V +/- 5 % from E24 at 1 %. Vout = Vref (1 +
// R2/R1) - I R2: highest with R2 high, R1 low and 100 uA out, lowest the other way; nominal at
// 75 uA. By hand, R2 = 680 gives 4.755 to 4.932 V within 4.75 to 5.25 V; 750 reaches 5.311 V
// and 620 falls to 4.446 V, so it is the only one that fits. The current is Vref / R1.
TEST(FindProgram, AdjustableRegulatorWithR1Given) {
    const Outcome run =
        RunProgram("--vref 1.25 --ref-across R1 --r1 240 --ipin-min -100e-6 --ipin-max -50e-6 "
                   "--vout 5 --window 5 --series E24 --tol 1 --count 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto rows = TsvRows(run.out);
    ASSERT_EQ(rows.size(), 3U);
    const double r1 = 240, r2 = 680;
    ExpectRow(rows[0], {"240", "680", 1.25 * (1 + r2 / r1) + 75e-6 * r2,
                        1.25 * (1 + r2 * 0.99 / (r1 * 1.01)) + 50e-6 * r2 * 0.99,
                        1.25 * (1 + r2 * 1.01 / (r1 * 0.99)) + 100e-6 * r2 * 1.01, 1.25 / r1,
                        r1 * r2 / (r1 + r2)});
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at("fits"), "false");
        EXPECT_EQ(rows[i].at("r1"), "240"); // the given part, never another
    }
}

// The values on hand from a file written here: every part of every divider is one of them,
// written with all its digits, and 1234.5 over 1k, 5 V from 11.1725 V exactly, comes first.
TEST(FindProgram, ValuesOnHandFromAFile) {
    const std::string file = ::testing::TempDir() + "karvel_find_program_stock.csv";
    std::ofstream(file) << "Value,Qty\n1k,10\n\"1,2345 kOhm\",2\n4K7,5\n2.2k,1\n";
    const Outcome run =
        RunProgram("--uo 11.1725 --u2 5 --window 10 --stock '" + file + "' --count 20");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto rows = TsvRows(run.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].at("r1"), "1234.5");
    EXPECT_EQ(rows[0].at("r2"), "1000");
    EXPECT_EQ(rows[0].at("u_nom"), "5");
    const std::set<std::string> onHand{"1000", "1234.5", "2200", "4700"};
    for (const auto& row : rows) {
        EXPECT_TRUE(onHand.contains(row.at("r1")) && onHand.contains(row.at("r2")))
            << row.at("r1") << " " << row.at("r2");
    }
    const Outcome bad = RunProgram("--uo 12 --u2 5 --stock '" + file + ".missing'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "karvel-find: --stock: Файл «karvel_find_program_stock.csv.missing» не "
                       "найден\n");
}

// A full disk: the output cannot be written, which a script learns from the status.
TEST(FindProgram, UnwrittenOutputExitsWithOne) {
    const Outcome run = RunProgram("--uo 12 --u2 3.3", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "karvel-find: не удалось записать результат\n");
}

TEST(FindProgram, HelpExitsWithZero) {
    const Outcome run = RunProgram("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Использование: karvel-find", 0), 0U);
    EXPECT_EQ(run.err, "");
}

} // namespace
