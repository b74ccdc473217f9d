// SPDX-License-Identifier: MIT
#include "stock_list.h"

#include "quoted_text.h"
#include "stock_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

namespace karvel {
namespace {

// The reasons spell the limits out.
static_assert(kMaxStockBytes == 1024 * 1024, "the reasons say 1 МБ");
static_assert(kMaxStockValues == 100'000, "the reasons say 100 000");

// How much of a line or a name a reason shows.
constexpr std::size_t kShownChars = 60;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 2> kUtf16Marks{"\xFF\xFE", "\xFE\xFF"};

// Why a line's first field was refused, by StockFieldStatus (Read has none).
constexpr std::array<std::string_view, 5> kFieldReasons{
    "",
    "не читается как сопротивление",
    "после числа стоит неизвестный множитель или единица",
    "неясно, одно это число с разрядами или число и второе поле; разделите поля табуляцией или "
    "«;»",
    "неясно, десятичная это запятая или разделитель полей; запишите дробь с точкой",
};

StockList Refuse(std::string reason, std::size_t line = 0) {
    StockList list;
    list.refusal = std::move(reason);
    list.line = line;
    return list;
}

std::string FilePrefix(std::string_view name) {
    return "Файл " + QuotedText(name, kShownChars);
}

StockList RefuseLine(std::string_view name, std::size_t number, std::string_view line,
                     std::string_view why) {
    return Refuse(FilePrefix(name) + ", строка " + std::to_string(number) + ": " +
                      QuotedText(line, kShownChars) + " — " + std::string(why),
                  number);
}

// Whether a header's first field is followed by a bare comma: the first tab, ";" or "," outside
// quotes is a comma, and no space comes right after it.
bool SeparatesByBareComma(std::string_view header) {
    bool quoted = false;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const char c = header[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\t' || c == ';' || c == ',')) {
            return c == ',' && (i + 1 == header.size() || header[i + 1] != ' ');
        }
    }
    return false;
}

bool IsHeader(std::string_view line) {
    return ReadStockFirstField(line, true).status != StockFieldStatus::Read &&
           StockFirstFieldText(line).find_first_of("0123456789") == std::string_view::npos;
}

// The lines of the text in turn, without their LF and a CR before it, and the number of each.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) {
        if (at_ > text_.size()) {
            return false;
        }
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        line = text_.substr(at_, end - at_);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        at_ = end + 1;
        ++number_;
        return true;
    }
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
};

// The values of the lines in file order, or the first refusal.
StockList ReadLines(std::string_view text, std::string_view name) {
    StockList list;
    Lines lines(text);
    std::string_view line;
    bool first = true;
    bool commaIsDecimal = true;
    while (lines.Next(line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#') {
            continue;
        }
        const std::string_view field = line.substr(start);
        if (std::exchange(first, false) && IsHeader(field)) {
            commaIsDecimal = !SeparatesByBareComma(field);
            continue;
        }
        const StockField read = ReadStockFirstField(field, commaIsDecimal);
        const std::size_t number = lines.Number();
        if (read.status != StockFieldStatus::Read) {
            return RefuseLine(name, number, line, kFieldReasons[static_cast<int>(read.status)]);
        }
        if (!(read.value > 0)) {
            return RefuseLine(name, number, line, "сопротивление должно быть больше нуля");
        }
        if (!std::isfinite(read.value)) {
            return RefuseLine(name, number, line, "сопротивление слишком велико");
        }
        if (list.values.size() == kMaxStockValues) {
            return Refuse(FilePrefix(name) + ", строка " + std::to_string(number) +
                              ": больше 100 000 значений",
                          number);
        }
        list.values.push_back(read.value);
    }
    return list;
}

} // namespace

StockList ReadStockText(std::string_view text, std::string_view name) {
    if (text.size() > kMaxStockBytes) {
        return Refuse(FilePrefix(name) + " больше 1 МБ");
    }
    for (const std::string_view mark : kUtf16Marks) {
        if (text.starts_with(mark)) {
            return Refuse(FilePrefix(name) + " в кодировке UTF-16, а нужна UTF-8");
        }
    }
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    StockList list = ReadLines(text, name);
    if (list.Refused()) {
        return list;
    }
    if (list.values.empty()) {
        return Refuse("В файле " + QuotedText(name, kShownChars) + " нет ни одного значения");
    }
    // Plain iterator algorithms: clang's fuzz build cannot yet compile libstdc++ 12's ranges.
    std::sort(list.values.begin(), list.values.end());
    list.values.erase(std::unique(list.values.begin(), list.values.end()), list.values.end());
    return list;
}

StockList ReadStockFile(const std::filesystem::path& path) {
    const std::u8string utf8 = (path.has_filename() ? path.filename() : path).u8string();
    const std::string name(utf8.begin(), utf8.end());
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Refuse(FilePrefix(name) + " не найден");
    }
    if (std::filesystem::is_directory(status)) {
        return Refuse(QuotedText(name, kShownChars) + " — папка, а не файл");
    }
    // The size first, so that a file far too large is refused without reading it; a file of
    // another kind, or one that grows meanwhile, is cut by the read's bound below.
    if (std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(path, error) > kMaxStockBytes && !error) {
        return Refuse(FilePrefix(name) + " больше 1 МБ");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Refuse("Не удается открыть файл " + QuotedText(name, kShownChars));
    }
    std::string text(kMaxStockBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return Refuse("Не удается прочитать файл " + QuotedText(name, kShownChars));
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadStockText(text, name);
}

} // namespace karvel
