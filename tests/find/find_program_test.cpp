// SPDX-License-Identifier: MIT
// The built karvel-find run as a separate process: what it writes to each stream and the
// status it exits with.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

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
    EXPECT_EQ(run.out,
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
    EXPECT_EQ(run.out, "[\n"
                       "  {\"fits\": true, \"r1\": {\"kind\": \"series\", \"parts\": [100, 7500]}, "
                       "\"r2\": {\"kind\": \"single\", \"parts\": [2400]}, \"u_nom\": 1.2, "
                       "\"u_min\": 1.1981769479870468, \"u_max\": 1.201824948973466, "
                       "\"error_percent\": 0, "
                       "\"current\": 5e-04, \"rout\": 1824, \"power\": [2.507412119635886e-05, "
                       "0.0018768768768768769, 0.0006012251115447364]}\n"
                       "]\n");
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
              "fits\tr1\tr2\tu_nom\tu_min\tu_max\terror_percent\tcurrent\trout\tp1\tp2\tp3\n");
    EXPECT_EQ(tsv.err, "karvel-find: Нет делителей: все отброшены ограничением мощности\n");
    const Outcome json = RunProgram("--uo 230 --u2 5 --rmax 1e4 --rating 0.063 --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "[]\n");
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
