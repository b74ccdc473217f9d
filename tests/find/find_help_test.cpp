// SPDX-License-Identifier: MIT
// The usage text and the manual page's option list, both written from the field table: every
// option is there with its value, its limits and its default as the parser takes them.
#include "find/find_columns.h"
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/find_run.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace karvel {
namespace {

std::string Line(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

// Lines worked out from the table by hand, one of each kind of field.
TEST(FindHelp, UsageLines) {
    const std::string usage = FindUsage();
    EXPECT_EQ(usage.substr(0, usage.find('\n')),
              "Использование: karvel-find --uo В (--u2 В | --u1 В) [параметры]");
    const std::vector<std::string> lines{
        "  --uo В                напряжение питания, от 1 мкВ до 1 МВ (обязательно)",
        "  --uo-tol %            допуск питания, от 0 до 20 % (0)",
        "  --u2 В | --u1 В       нужное напряжение на R2 (нижнем) или на R1 (обязательно)",
        "  --series ИМЯ          ряд номиналов: E3, E6, E12, E24, E48, E96 или E192 (E24)",
        "  --tol %               допуск резисторов: 0.1, 0.25, 0.5, 1, 2, 5, 10 или 20 % (1)",
        "  --rmax Ом             наибольший номинал резистора (1e6)",
        "  --three               одно плечо может состоять из двух резисторов",
        "  --count N             число вариантов, от 1 до 1000 (20)",
        "  -h, --help            эта справка",
    };
    for (const std::string& line : lines) {
        EXPECT_EQ(Line(usage, line.substr(0, line.find(' ', 3))), line);
    }
    // Options too wide for their column put their text on the next line.
    EXPECT_NE(usage.find("  --total-min Ом | --current-min А\n                        нижняя "
                         "граница R1 + R2 или тока делителя\n"),
              std::string::npos);
}

TEST(FindHelp, ManualListsEveryOption) {
    const std::string manual = FindManualOptions();
    EXPECT_EQ(Line(manual, ".BI \\-\\-u2"), ".BI \\-\\-u2 \" V\\fR,\\fP \" \\-\\-u1 \" V\"");
    EXPECT_NE(manual.find(".BI \\-\\-uo\\-tol \" %\"\nSupply tolerance, from 0 to 20 % "
                          "(default 0).\n"),
              std::string::npos);
    EXPECT_NE(manual.find(".B \\-\\-three\n"), std::string::npos);
    EXPECT_NE(manual.find(".BR \\-h \", \" \\-\\-help\n"), std::string::npos);
    // One entry per field, and a second for the one whose options differ by mode: the wanted
    // voltage is --u2 or --u1 for a divider and --vout for a regulator.
    std::size_t entries = 1;
    for (const DesignFieldRow& row : DesignFields()) {
        entries += row.options[0].name.empty() ? 0 : 1;
    }
    std::size_t paragraphs = 0;
    for (std::size_t at = manual.find(".TP\n"); at != std::string::npos;
         at = manual.find(".TP\n", at + 1)) {
        ++paragraphs;
    }
    EXPECT_EQ(paragraphs, entries + kProgramOptions.size());
    EXPECT_EQ(manual.find(" -"), std::string::npos) << "a hyphen in roff is \\-";
}

// Each option stands under the mode it belongs to, in --help and in the manual page alike: a
// divider's, a regulator's, or those of both.
TEST(FindHelp, OptionsListedUnderTheirMode) {
    const std::string usage = FindUsage();
    const std::string manual = FindManualOptions();
    EXPECT_EQ(Line(usage, "               karvel-find"),
              "               karvel-find --vref В --vout В [параметры]");
    const std::array<std::string, 3> usageHeads{
        "\nДелитель напряжения:\n", "\nОбратная связь стабилизатора:\n", "\nОбщие параметры:\n"};
    const std::array<std::string, 3> manualHeads{
        ".SS \"Voltage divider\"\n", ".SS \"Regulator feedback\"\n", ".SS \"Options of both\"\n"};
    struct Case {
        std::string option;
        std::size_t section;
    };
    const Case cases[] = {{"--uo", 0},    {"--uo-tol", 0},   {"--u2", 0},         {"--load", 0},
                          {"--vref", 1},  {"--vref-tol", 1}, {"--ref-across", 1}, {"--vout", 1},
                          {"--ipin", 1},  {"--ipin-min", 1}, {"--ipin-max", 1},   {"--window", 2},
                          {"--stock", 2}, {"--r1", 2},       {"--r2", 2},         {"--three", 2}};
    // Where `at` lies between the headings, or 3 when it is missing or before them all.
    const auto sectionOf = [](const std::string& text, const std::array<std::string, 3>& heads,
                              std::size_t at) {
        std::size_t section = 3;
        for (std::size_t i = 0; i < heads.size() && at != std::string::npos; ++i) {
            const std::size_t head = text.find(heads[i]);
            if (head != std::string::npos && head < at) {
                section = i;
            }
        }
        return section;
    };
    for (const Case& c : cases) {
        std::string roff;
        for (const char ch : c.option) {
            roff += ch == '-' ? "\\-" : std::string(1, ch);
        }
        const std::size_t inUsage = usage.find("\n  " + c.option + " ");
        const std::size_t inManual = manual.find(".TP\n.BI " + roff + " ");
        const std::size_t flagInManual = manual.find(".TP\n.B " + roff + "\n");
        EXPECT_EQ(sectionOf(usage, usageHeads, inUsage), c.section) << c.option;
        EXPECT_EQ(
            sectionOf(manual, manualHeads, inManual != std::string::npos ? inManual : flagInManual),
            c.section)
            << c.option;
    }
}

// Every example --help gives is shown as written, is taken by the parser in its mode, and
// finds a divider that fits.
TEST(FindHelp, ExamplesRunAsWritten) {
    const std::string usage = FindUsage();
    const std::array<DesignMode, kFindExamples.size()> modes{
        DesignMode::Divider, DesignMode::Feedback, DesignMode::Feedback};
    for (std::size_t i = 0; i < kFindExamples.size(); ++i) {
        const std::string options(kFindExamples[i].options);
        SCOPED_TRACE(options);
        EXPECT_NE(usage.find("\n    karvel-find " + options + "\n"), std::string::npos);
        std::vector<std::string> words;
        std::istringstream split(options);
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        const std::vector<std::string_view> args(words.begin(), words.end());
        const FindParse p = ParseFindOptions(args);
        ASSERT_TRUE(p.options.has_value()) << p.error;
        EXPECT_EQ(p.options->request.mode, modes[i]);
        std::ostringstream out, err;
        EXPECT_EQ(RunFind(args, out, err), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_NE(out.str().find("\ntrue\t"), std::string::npos) << out.str();
    }
}

// The output's columns, each with its unit, rout with the load, and every exit status.
TEST(FindHelp, UsageListsColumnsAndExitStatuses) {
    const std::string usage = FindUsage();
    for (const FindColumn& column : FindColumns()) {
        EXPECT_NE(usage.find("\n  " + std::string(column.name) + " "), std::string::npos)
            << column.name;
    }
    EXPECT_EQ(Line(usage, "  error_percent"),
              "  error_percent %       отклонение u_nom от нужного, со знаком");
    EXPECT_NE(usage.find("  rout Ом               выходное сопротивление R1 ∥ R2 ∥ нагрузка "
                         "(--load):\n                        2200 ∥ 910 ∥ 10000 = 604.8\n"),
              std::string::npos);
    EXPECT_EQ(Line(usage, "  p3"),
              "  p3 Вт                 то же для третьей; пусто, если деталей две");
    EXPECT_NE(usage.find("0 — выполнено"), std::string::npos);
    EXPECT_NE(usage.find("1 — не удалось записать результат"), std::string::npos);
    EXPECT_NE(usage.find("2 — ошибка в параметрах"), std::string::npos);
}

// One paragraph per column with its unit; characters beyond ASCII by their roff names.
TEST(FindHelp, ManualListsEveryColumn) {
    const std::string manual = FindManualColumns();
    std::size_t paragraphs = 0;
    for (std::size_t at = manual.find(".TP\n"); at != std::string::npos;
         at = manual.find(".TP\n", at + 1)) {
        ++paragraphs;
    }
    EXPECT_EQ(paragraphs, FindColumns().size());
    EXPECT_NE(manual.find(".TP\n.B fits\n"), std::string::npos);
    EXPECT_NE(manual.find(".TP\n.BR error_percent \" (%)\"\n"), std::string::npos);
    EXPECT_EQ(Line(manual, ".BR rout"), ".BR rout \" (ohm)\"");
    EXPECT_NE(manual.find("R1 \\[u2225] R2 \\[u2225] load"), std::string::npos);
    EXPECT_NE(manual.find("604.8"), std::string::npos);
    for (const std::string& text : {manual, FindManualOptions()}) {
        for (const char c : text) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "a character beyond ASCII";
        }
    }
}

TEST(FindHelp, VersionGoesToStandardOutput) {
    std::ostringstream out, err;
    const std::vector<std::string_view> args{"--version"};
    EXPECT_EQ(RunFind(args, out, err), 0);
    EXPECT_EQ(out.str(), std::string("karvel-find ") + KARVEL_VERSION + "\n");
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace karvel
