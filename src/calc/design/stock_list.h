// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// A list of the resistor values on hand, which the designer searches in place of a series.
//
// The file is UTF-8 text, one value a line; a byte-order mark at its start is skipped and a
// CR before a line's LF is dropped. Blank lines and lines whose first non-blank character is
// "#" are skipped. The value is the line's first field after any leading spaces or tabs, and
// the rest of the line is free, so that a parts list with the value in its first column reads
// as it is. stock_value.h states what a value is: "4.7k", "4,7 кОм", "4.7e3", "470 Ohm",
// "1 МОм", "4K7", "4R7", "R47", "470R", "2M2", "1K".
//
// Fields end at a tab, ";", "," or a space; where that meets the comma and the space of a
// value:
//   - spaces between a number and its multiplier or unit belong to the value: "4,7 кОм 5%"
//     is 4700 with "5%" free, "470 Ohm" is 470;
//   - a comma between two digits of a number without a point is its decimal separator, every
//     other comma separates: "4,7;100" and "4,7 кОм" are 4.7 and 4700, "4.7,100" is 4.7;
//   - but in a file whose header has a bare comma as its first tab, ";" or "," outside quotes,
//     as spreadsheet programs write CSV ("Value,Qty", "Part Value,Qty"; not "Номинал, Ом", whose
//     comma has a space after it), every comma outside quotes separates: "470,100" is 470 there
//     and 470.1 elsewhere;
//   - a field in double quotes is read whole, with a comma between digits as the decimal
//     separator: "\"4,7 кОм\",100" is 4700;
//   - refused rather than guessed: "470 100" and "4 700" (a thousands group, or a value and a
//     count?), "470,100,0603" outside a comma-separated file (470.1, or 470 and a count?), and
//     "4.7 kilo" or "1 Meg" (a unit not known, so a thousand or a million times off).
//
// The first line that is not skipped is a header, and skipped, when its first field does not
// read as a value and holds no digit ("Value", "Номинал, Ом", "\"Value\",\"Qty\""); a first
// line with a digit in its first field ("4.7kk") is refused as any other.
//
// Every other line must give a value, finite and above zero. The values are sorted ascending,
// each once (4.7k and 4700 are one value); their tolerance is the chosen class, and the part
// range applies to them as to a series.

// The largest file read, in bytes (1 MiB), and the most values it may give (counted before
// values that repeat are merged).
inline constexpr std::size_t kMaxStockBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxStockValues = 100'000;

// A list read, or why it could not be. The reason is one line in Russian, with the file's name
// and, for a line, its number and its text, quoted so that no byte can break or hide anything
// (quoted_text.h) and cut after 60 characters:
//   Файл «stock.txt», строка 3: «4.7kk» — не читается как сопротивление
struct StockList {
    std::vector<double> values; // ohms, ascending, distinct; empty when refused
    std::string refusal;        // empty when the list was read
    std::size_t line = 0;       // the line the refusal names, from 1; 0 for the whole file
    bool Refused() const { return !refusal.empty(); }
    bool operator==(const StockList&) const = default;
};

// A stock list from text in memory; `name` is the file's name for the reasons. Refused: text
// over kMaxStockBytes, a UTF-16 byte-order mark, a line that is not skipped and gives no value,
// a value not above zero or not finite, more than kMaxStockValues values, and no value at all.
//   ReadStockText("Номинал;Кол-во\n4K7;10\n# запас\n1k;5\n4,7 кОм;2\n", "a.csv") -> {1000, 4700}
//   ReadStockText("10k\n-1k\n", "a.txt") -> refusal on line 2:
//     Файл «a.txt», строка 2: «-1k» — сопротивление должно быть больше нуля
StockList ReadStockText(std::string_view text, std::string_view name);

// The stock list of a file, named in the reasons by its last component. The path is only
// opened, and never more than kMaxStockBytes + 1 bytes are read, so that a large file or an
// endless one (a pipe, a device) is refused without being read whole. Refused besides: a path
// that does not exist, a folder, and a file that cannot be opened or read.
StockList ReadStockFile(const std::filesystem::path& path);

} // namespace karvel
