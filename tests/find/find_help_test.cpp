// SPDX-License-Identifier: MIT
// The usage text and the manual page's option list, both written from the field table: every
// option is there with its value, its limits and its default as the parser takes them.
#include "find/find_columns.h"
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/find_run.h"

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
                         "граница R1 + R2 или тока от источника\n"),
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
    std::size_t entries = 0;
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
