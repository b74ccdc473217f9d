// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader of stock lists as a file's text. Any input must give a
// list or a reason, never a crash: a list of finite values above zero, ascending, each once; a
// reason on one line of valid UTF-8 that names the file and, for a line, its number. The reader
// is also held to statements about the format that do not go through its own code:
//   - CRLF line ends read as LF ones do, to the same list or the same reason;
//   - a byte-order mark, a comment and a blank line in front change nothing but the numbers
//     of the lines;
//   - every value it returns, written alone as the shortest decimal text that reads back to it
//     and given a multiplier, reads as strtod reads that text with the multiplier's power of
//     ten added to its exponent.
#include "calc/design/stock_list.h"
#include "fuzz_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace karvel::fuzz {
namespace {

constexpr std::string_view kName = "stock.txt";

std::string Describe(std::string_view text, const StockList& list) {
    std::string out = "text " + Quoted(text) + "\nrefusal " + Quoted(list.refusal) + "\nline " +
                      std::to_string(list.line) + "\nvalues";
    for (const double v : list.values) {
        out += " " + Exact(v);
    }
    return out;
}

void CheckShape(std::string_view text, const StockList& list) {
    const auto describe = [&] { return Describe(text, list); };
    Require(list.Refused() == list.values.empty(), "a list has values or a reason, not both",
            describe);
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        Require(std::isfinite(list.values[i]) && list.values[i] > 0,
                "every value is finite and above zero", describe);
        Require(i == 0 || list.values[i - 1] < list.values[i], "the values ascend, each once",
                describe);
    }
    if (!list.Refused()) {
        return;
    }
    const std::string_view reason = list.refusal;
    Require(ValidUtf8(reason), "a reason is valid UTF-8", describe);
    for (const char c : reason) {
        const auto u = static_cast<unsigned char>(c);
        Require(u >= 0x20 && u != 0x7F, "a reason is one line without control bytes", describe);
    }
    Require(reason.size() < 1000, "a reason shows a long line cut", describe);
    Require(reason.starts_with("Файл «stock.txt»") || reason.starts_with("В файле «stock.txt»"),
            "a reason names the file", describe);
    if (list.line > 0) {
        const std::string line = ", строка " + std::to_string(list.line) + ":";
        Require(reason.find(line) != std::string_view::npos, "a reason names its line", describe);
    }
}

bool SameList(const StockList& a, const StockList& b) {
    return a.values == b.values && a.refusal == b.refusal && a.line == b.line;
}

void CheckLineEnds(std::string_view text, const StockList& list) {
    if (text.find('\r') != std::string_view::npos) {
        return;
    }
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    if (crlf.size() > kMaxStockBytes) {
        return;
    }
    const StockList other = ReadStockText(crlf, kName);
    Require(SameList(list, other), "CRLF line ends read as LF ones",
            [&] { return Describe(text, list) + "\nwith CRLF:\n" + Describe(crlf, other); });
}

void CheckPrefix(std::string_view text, const StockList& list) {
    // A mark of its own at the start would no longer be at the start.
    if (!text.empty() && static_cast<unsigned char>(text.front()) >= 0xEF) {
        return;
    }
    const std::string prefixed = "\xEF\xBB\xBF# склад\n \t\n" + std::string(text);
    const StockList other = ReadStockText(prefixed, kName);
    Require(other.values == list.values && other.Refused() == list.Refused() &&
                other.line == (list.line > 0 ? list.line + 2 : 0),
            "a mark, a comment and a blank line in front change only the line numbers",
            [&] { return Describe(text, list) + "\nprefixed:\n" + Describe(prefixed, other); });
}

struct Suffix {
    std::string_view text;
    int exponent;
};
constexpr std::array<Suffix, 7> kSuffixes{
    {{"", 0}, {"k", 3}, {" кОм", 3}, {"m", -3}, {"\u041C", 6}, {"G", 9}, {"R", 0}}};

// `shortest` (a to_chars text) with `power` added to its exponent, as strtod reads it.
double ScaledByStrtod(const std::string& shortest, int power) {
    const std::size_t e = shortest.find('e');
    const std::string mantissa = shortest.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::atoi(shortest.c_str() + e + 1);
    const std::string text = mantissa + "e" + std::to_string(exponent + power);
    return std::strtod(text.c_str(), nullptr);
}

void CheckValuesAlone(const StockList& list) {
    for (std::size_t i = 0; i < list.values.size(); ++i) {
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, list.values[i]);
        const std::string shortest(buffer, written.ptr);
        const Suffix& suffix = kSuffixes[i % kSuffixes.size()];
        const std::string line = shortest + std::string(suffix.text);
        const double expected = ScaledByStrtod(shortest, suffix.exponent);
        const StockList alone = ReadStockText(line, kName);
        const bool usable = std::isfinite(expected) && expected > 0;
        Require(usable ? alone.values.size() == 1 && alone.values[0] == expected : alone.Refused(),
                "a value written alone with a multiplier reads as strtod reads it", [&] {
                    return "line " + Quoted(line) + "\nstrtod " + Exact(expected) + "\n" +
                           Describe(line, alone);
                });
    }
}

} // namespace
} // namespace karvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const karvel::StockList list = karvel::ReadStockText(text, karvel::fuzz::kName);
    karvel::fuzz::CheckShape(text, list);
    karvel::fuzz::CheckLineEnds(text, list);
    karvel::fuzz::CheckPrefix(text, list);
    karvel::fuzz::CheckValuesAlone(list);
    return 0;
}
