// SPDX-License-Identifier: MIT
#include "calc/design/stock_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

using Values = std::vector<double>;

// Every way the list writes a value, each on a line of its own; the expected values are
// literals, which the compiler rounds correctly, so that a reader that multiplied a rounded
// mantissa ("8.2" times a million is 8199999.999999999) would fail.
TEST(ReadStockText, ReadsEveryFormOfAValue) {
    const struct {
        const char* line;
        double value;
    } cases[] = {
        // the forms the list is made for
        {"4.7k", 4.7e3},
        {"4,7 кОм", 4.7e3},
        {"4.7e3", 4.7e3},
        {"470 Ohm", 470},
        {"1 МОм", 1e6},
        {"4K7", 4.7e3},
        {"4R7", 4.7},
        {"R47", 0.47},
        {"470R", 470},
        {"2M2", 2.2e6},
        {"1K", 1e3},
        // every multiplier, Latin and Cyrillic, and every spelling of the unit
        {"470m", 0.47},
        {"470 мОм", 0.47},
        {"4,7к", 4.7e3},
        {"4,7 К", 4.7e3},
        {"2,2М", 2.2e6},
        {"1G", 1e9},
        {"1 ГОм", 1e9},
        {"47 ом", 47},
        {"47 ОМ", 47},
        {"4.7kOhm", 4.7e3},
        {"4.7 kohms", 4.7e3},
        {"4.7 KOHM", 4.7e3},
        {"1Ω", 1},
        {"1 \u2126", 1},
        {"470mR", 0.47},
        {"4k7Ω", 4.7e3},
        {"4K7 Ом", 4.7e3},
        {"1m5", 1.5e-3},
        {"1М5", 1.5e6},
        // the rounding: decimal text and multiplier read as one number
        {"8.2M", 8.2e6},
        {"8M2", 8.2e6},
        {"1,3 мОм", 1.3e-3},
        {"4.99m", 4.99e-3},
        // numbers as the rest of the program reads them
        {"+10", 10},
        {".5", 0.5},
        {"5.", 5},
        {"1E3", 1e3},
        {"1.5e-1k", 150},
        {"2.2e+3 Ohm", 2.2e3},
        {"0.000000000000000000000000001G", 1e-18},
        {"1e-310", 1e-310},
        // the value's end, and the free rest
        {"4.7k;100", 4.7e3},
        {"4.7k\t100", 4.7e3},
        {"4.7k,100", 4.7e3},
        {"4.7k 100 0603", 4.7e3},
        {"4.7 k 100", 4.7e3},
        {"4,7 кОм 5%", 4.7e3},
        {"4,7;100", 4.7},
        {"4.7,100", 4.7},
        {"470,5", 470.5},
        {"470 Ohmite 0603", 470},
        {"470 1000", 470},
        {"4700 100", 4700},
        {"4.7k # ящик 3", 4.7e3},
        {"  4.7k", 4.7e3},
        {"\t4.7k ", 4.7e3},
        // a quoted field is read whole
        {"\"4,7 кОм\",100", 4.7e3},
        {"\"4.7k\";100", 4.7e3},
        {"\" 4K7 \" x", 4.7e3},
        {"\"4,7\"", 4.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StockList list = ReadStockText(c.line, "a.txt");
        EXPECT_EQ(list.refusal, "");
        EXPECT_EQ(list.values, Values{c.value});
    }
}

// A line that is not read stops the reading. Each case is the second line after a good one,
// so that it is never taken for a header.
TEST(ReadStockText, RefusesALineWithItsReason) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"4.7kk", "не читается как сопротивление"},
        {"4.7E", "не читается как сопротивление"},
        {"4K7K", "не читается как сопротивление"},
        {"4K7.5", "не читается как сопротивление"},
        {"4.7k#1", "не читается как сопротивление"},
        {"1..2", "не читается как сопротивление"},
        {"R", "не читается как сопротивление"},
        {"inf", "не читается как сопротивление"},
        {"nan", "не читается как сопротивление"},
        {";100", "не читается как сопротивление"},
        {"\"4.7k", "не читается как сопротивление"},
        {"\"4.7k\"x", "не читается как сопротивление"},
        {"\"470 1%\"", "не читается как сопротивление"},
        {"\"4.7,5\"", "не читается как сопротивление"},
        {"4.7 kilo", "после числа стоит неизвестный множитель или единица"},
        {"1 Meg", "после числа стоит неизвестный множитель или единица"},
        {"4K7 k", "после числа стоит неизвестный множитель или единица"},
        {"4 700", "неясно, одно это число с разрядами или число и второе поле"},
        {"470 100", "неясно, одно это число с разрядами или число и второе поле"},
        {"100 000 Ом", "неясно, одно это число с разрядами или число и второе поле"},
        {"470,100,0603", "неясно, десятичная это запятая или разделитель полей"},
        {"0", "сопротивление должно быть больше нуля"},
        {"-4.7k", "сопротивление должно быть больше нуля"},
        {"0R0", "сопротивление должно быть больше нуля"},
        {"1e-400", "сопротивление должно быть больше нуля"},
        {"-1e400", "сопротивление должно быть больше нуля"},
        {"1e400", "сопротивление слишком велико"},
        {"1e308k", "сопротивление слишком велико"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StockList list = ReadStockText("10\n" + std::string(c.line) + "\n20\n", "a.txt");
        EXPECT_TRUE(list.values.empty());
        EXPECT_EQ(list.line, 2u);
        EXPECT_NE(list.refusal.find("Файл «a.txt», строка 2: «"), std::string::npos)
            << list.refusal;
        EXPECT_NE(list.refusal.find(std::string("» — ") + c.why), std::string::npos)
            << list.refusal;
    }
}

// The first line that is not skipped is a header when its first field is no value and holds
// no digit; a bare comma after it makes every comma a separator.
TEST(ReadStockText, TakesAFirstLineWithoutAValueForAHeader) {
    const struct {
        const char* text;
        Values values;
    } cases[] = {
        {"Value,Qty\n470,100\n4.7k,5\n", {470, 4.7e3}},
        {"\"Value\",\"Qty\"\n470,100\n\"4,7\",3\n", {4.7, 470}},
        {"Value;Qty\n470,100;5\n", {470.1}},
        {"Номинал, Ом\n4,7\n10\n", {4.7, 10}},
        {"Value\tQty\n4,7\t5\n", {4.7}},
        {"Part Value,Qty\n470,100\n", {470}}, // a space inside a name
        {"470,100\n", {470.1}},
        {"# склад\n\n;Qty\n4.7k;5\n", {4.7e3}},
        {"R1\n10\n", {0.1, 10}}, // a code, not a header
        {"Номинал;Кол-во\n4K7;10\n# запас\n1k;5\n4,7 кОм;2\n", {1e3, 4.7e3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const StockList list = ReadStockText(c.text, "a.csv");
        EXPECT_EQ(list.refusal, "");
        EXPECT_EQ(list.values, c.values);
    }

    const struct {
        const char* text;
        std::size_t line;
    } refused[] = {
        {"4.7kk\n10k\n", 1}, // a digit in the first field: a value written wrong
        {"Value\nQty\n10\n", 2},
        {"10\nValue\n", 2},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadStockText(c.text, "a.csv").line, c.line);
    }
}

TEST(ReadStockText, SkipsBlankAndCommentLinesAndMergesAndSortsTheValues) {
    const std::string text = "\xEF\xBB\xBF# склад\r\n\r\n \t \r\n10k\r\n4K7\r\n  # 1k\r\n1e4\r\n"
                             "4700 Ohm\r\n1 МОм\r\n4,7 кОм";
    const StockList list = ReadStockText(text, "a.txt");
    EXPECT_EQ(list.refusal, "");
    EXPECT_EQ(list.values, (Values{4.7e3, 1e4, 1e6}));

    // Lines are counted with the skipped ones, CRLF as one line end; a lone CR is no line end.
    EXPECT_EQ(ReadStockText("\xEF\xBB\xBF# a\r\n\r\n10\r\n4.7\rk\r\n", "a.txt").refusal,
              "Файл «a.txt», строка 4: «4.7\\x0Dk» — не читается как сопротивление");
}

TEST(ReadStockText, NamesTheFileTheLineAndItsTextSafely) {
    EXPECT_EQ(ReadStockText("10k\n-1k\n", "a.txt").refusal,
              "Файл «a.txt», строка 2: «-1k» — сопротивление должно быть больше нуля");

    const struct {
        std::string text;
        std::string name;
        std::string reason;
    } cases[] = {
        {"10\n4.7\x01k\x7F", "a.txt",
         "Файл «a.txt», строка 2: «4.7\\x01k\\x7F» — не читается как сопротивление"},
        {"10\n1 \xD0\xBA\xD0\n", "a.txt", // a Cyrillic letter, then a cut one
         "Файл «a.txt», строка 2: «1 к\\xD0» — после числа стоит неизвестный множитель или "
         "единица"},
        {"10\n1" + std::string(100, 'x'), "a.txt",
         "Файл «a.txt», строка 2: «1" + std::string(59, 'x') +
             "…» — не читается как сопротивление"},
        {"10\nx", "склад\n\u202Etxt.exe",
         "Файл «склад\\x0A\\u202Etxt.exe», строка 2: «x» — не читается как сопротивление"},
        {"", "a.txt", "В файле «a.txt» нет ни одного значения"},
        {"# 10\n\n", "a.txt", "В файле «a.txt» нет ни одного значения"},
        {"Value\n", "a.txt", "В файле «a.txt» нет ни одного значения"},
        {std::string("\xFF\xFE"
                     "1\0\n\0",
                     6),
         "a.txt", "Файл «a.txt» в кодировке UTF-16, а нужна UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const StockList list = ReadStockText(c.text, c.name);
        EXPECT_EQ(list.refusal, c.reason);
        EXPECT_TRUE(list.values.empty());
    }
}

// A text of `size` bytes with `values` lines of values, "1", "2", ..., and comments filling the
// rest.
std::string StockOfSize(std::size_t size, std::size_t values) {
    std::string text;
    for (std::size_t i = 1; i <= values; ++i) {
        text += std::to_string(i) + "\n";
    }
    EXPECT_LE(text.size() + 2, size);
    text += "#" + std::string(size - text.size() - 2, 'x') + "\n";
    return text;
}

TEST(ReadStockText, HoldsTheSizeAndCountLimits) {
    EXPECT_EQ(ReadStockText(StockOfSize(kMaxStockBytes, 3), "a.txt").values, (Values{1, 2, 3}));
    const StockList large = ReadStockText(StockOfSize(kMaxStockBytes + 1, 3), "a.txt");
    EXPECT_EQ(large.refusal, "Файл «a.txt» больше 1 МБ");

    const StockList most = ReadStockText(StockOfSize(kMaxStockBytes, kMaxStockValues), "a.txt");
    EXPECT_EQ(most.refusal, "");
    EXPECT_EQ(most.values.size(), kMaxStockValues);
    const StockList tooMany =
        ReadStockText(StockOfSize(kMaxStockBytes, kMaxStockValues + 1), "a.txt");
    EXPECT_EQ(tooMany.refusal, "Файл «a.txt», строка 100001: больше 100 000 значений");
    EXPECT_EQ(tooMany.line, kMaxStockValues + 1);

    // Values are counted as read, before the ones that repeat are merged.
    std::string same;
    for (std::size_t i = 0; i <= kMaxStockValues; ++i) {
        same += "1k\n";
    }
    EXPECT_EQ(ReadStockText(same, "a.txt").line, kMaxStockValues + 1);
}

} // namespace
} // namespace karvel
