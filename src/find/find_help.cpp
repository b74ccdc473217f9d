// SPDX-License-Identifier: MIT
#include "find/find_help.h"

#include "calc/join_texts.h"
#include "find/find_columns.h"
#include "find/find_options.h"
#include "find/json_writer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace karvel {
namespace {

const NumberSeparators kCLocale{".", ","};

// A default as the command line takes it, with a short exponent: 1e6 rather than 1e+06.
std::string Number(double x) {
    std::string text = ShortestNumber(x);
    if (const std::size_t e = text.find('e'); e != text.npos) {
        const bool negative = text[e + 1] == '-';
        std::size_t digits = text.find_first_not_of("+-0", e + 1);
        text = text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(digits);
    }
    return text;
}

// What an option's value is called in the usage text and in the manual page.
std::string_view Placeholder(FieldKind kind, bool english) {
    switch (kind) {
    case FieldKind::Voltage:
        return english ? "V" : "В";
    case FieldKind::Resistance:
        return english ? "ohm" : "Ом";
    case FieldKind::Current:
        return english ? "A" : "А";
    case FieldKind::Power:
        return english ? "W" : "Вт";
    case FieldKind::Percent:
        return "%";
    case FieldKind::TempCoefficient:
        return english ? "ppm/K" : "ppm/К";
    case FieldKind::Temperature:
        return english ? "degC" : "°C";
    case FieldKind::ThermalResistance:
        return english ? "K/W" : "К/Вт";
    case FieldKind::Count:
        return "N";
    case FieldKind::Choice:
        return english ? "name" : "ИМЯ";
    case FieldKind::File:
        return english ? "file" : "ФАЙЛ";
    case FieldKind::Flag:
        break;
    }
    return {};
}

// The options are listed in sections: one per mode (what is designed), with the options that
// imply it, then those of every mode. A field whose options differ by mode has a line in each:
// the wanted voltage is --u2 or --u1 for a divider and --vout for a regulator.
constexpr std::array<std::optional<int>, 3> kSections{
    static_cast<int>(DesignMode::Divider), static_cast<int>(DesignMode::Feedback), std::nullopt};
// The sections' headings in the manual page, by DesignMode; --help takes the page's captions.
constexpr std::array<std::string_view, 2> kManualModes{"Voltage divider", "Regulator feedback"};
constexpr std::string_view kManualCommon = "Options of both";
constexpr std::string_view kUsageCommon = "Общие параметры";

// The mode an option implies, if any.
std::optional<int> ModeOf(const DesignFieldRow& row, const FieldOption& option) {
    for (const ChoiceIs& c : ImpliedChoices(row, option)) {
        if (c.choice == DesignField::Mode) {
            return c.value;
        }
    }
    return std::nullopt;
}

// A field's options of one section.
struct OptionGroup {
    const DesignFieldRow* row = nullptr;
    std::vector<const FieldOption*> options;
};

std::vector<OptionGroup> SectionGroups(std::optional<int> section) {
    std::vector<OptionGroup> groups;
    for (const DesignFieldRow& row : DesignFields()) {
        OptionGroup group{&row, {}};
        for (const FieldOption& option : row.options) {
            if (!option.name.empty() && ModeOf(row, option) == section) {
                group.options.push_back(&option);
            }
        }
        if (!group.options.empty()) {
            groups.push_back(group);
        }
    }
    return groups;
}

std::vector<std::string> ChoiceNames(const DesignFieldRow& row) {
    std::vector<std::string> names;
    for (const ChoiceItem& item : row.items) {
        names.emplace_back(item.name);
    }
    return names;
}

// The default in its words: "E24" for a choice, the number otherwise.
std::string DefaultText(const DesignFieldRow& row) {
    for (const ChoiceItem& item : row.items) {
        if (item.value == *row.fallback) {
            return std::string(item.name);
        }
    }
    // A count in full: 100000 boards, not 1e5.
    return row.kind == FieldKind::Count ? std::to_string(static_cast<std::int64_t>(*row.fallback))
                                        : Number(*row.fallback);
}

// A field that must be given in its mode: one in use under nothing but the mode.
bool Required(const DesignFieldRow& row) {
    return !row.fallback && !row.optional && row.kind != FieldKind::Flag &&
           (!row.when || row.when->choice == DesignField::Mode);
}

// The field's words and those of its options: "нужное напряжение на R2 (нижнем) или на R1".
std::string Words(const OptionGroup& group, bool english) {
    std::vector<std::string> words;
    for (const FieldOption* option : group.options) {
        const std::string_view own = english ? option->manual : option->help;
        if (!own.empty()) {
            words.emplace_back(own);
        }
    }
    const std::string text(english ? group.row->manual : group.row->help);
    return words.empty() ? text : text + " " + JoinTexts(words, english ? " or " : " или ");
}

// "допуск питания, от 0 до 20 % (0)": the help, the choices or limits, the default.
std::string UsageText(const OptionGroup& group) {
    const DesignFieldRow& row = *group.row;
    std::string text = Words(group, false);
    if (!row.items.empty()) {
        text += ": " + JoinTexts(ChoiceNames(row), ", ", " или ");
    } else if (!row.limits.oneOf.empty()) {
        text += ": " + LimitsText(row, kCLocale, ", ", " или ");
    } else if (std::isfinite(row.limits.min) && std::isfinite(row.limits.max)) {
        text += ", " + LimitsText(row, kCLocale);
    }
    if (row.fallback) {
        text += " (" + DefaultText(row) + ")";
    } else if (Required(row)) {
        text += " (обязательно)";
    }
    return text;
}

// The number of characters a UTF-8 text shows.
std::size_t Width(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

// "  --uo В                напряжение питания": the options in a column of their own, or on a
// line of their own when they do not fit it; each further line of the text in the same column.
std::string UsageLine(const std::string& options, std::string_view text) {
    constexpr std::size_t kColumn = 24;
    const std::string head = "  " + options;
    const std::string indent(kColumn, ' ');
    std::string line = Width(head) + 1 < kColumn ? head + std::string(kColumn - Width(head), ' ')
                                                 : head + "\n" + indent;
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        line += std::string(text.substr(0, end)) + "\n" + indent;
        text.remove_prefix(end + 1);
    }
    return line + std::string(text) + "\n";
}

std::string OptionsOf(const OptionGroup& group, bool english) {
    std::vector<std::string> options;
    for (const FieldOption* option : group.options) {
        const std::string_view value = Placeholder(option->kind, english);
        options.push_back(std::string(option->name) +
                          (value.empty() ? "" : " " + std::string(value)));
    }
    return JoinTexts(options, " | ");
}

// A character beyond ASCII as roff names it, "∥" as "\[u2225]", so that the page reads the same
// whatever encoding groff assumes. `at` is on the first byte of a UTF-8 sequence and moves past
// it.
std::string RoffCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    unsigned code = lead & (0x3Fu >> more);
    for (int i = 0; i < more && at + 1 < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[++at]) & 0x3Fu);
    }
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "\\[u%04X]", code);
    return name.data();
}

// The manual page's text is roff: a hyphen is "\-", a backslash "\e", a character beyond ASCII
// its name.
std::string Roff(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += RoffCharacter(text, at);
        } else {
            out += c == '-' ? "\\-" : c == '\\' ? "\\e" : std::string(1, c);
        }
    }
    return out;
}

// What a field accepts, in English: "from 0 to 20 %", "above 0 and below 100 %",
// "0.1, 0.25 or 20 %", "E3, E6 or E24"; nothing for a field only above zero.
std::string EnglishLimits(const DesignFieldRow& row) {
    const FieldLimits& l = row.limits;
    const std::string_view unit = Placeholder(row.kind, true);
    const std::string suffix =
        unit.empty() || row.kind == FieldKind::Count ? "" : " " + std::string(unit);
    if (!row.items.empty()) {
        return JoinTexts(ChoiceNames(row), ", ", " or ");
    }
    if (!l.oneOf.empty()) {
        std::vector<std::string> values;
        for (const double v : l.oneOf) {
            values.push_back(Number(v));
        }
        return JoinTexts(values, ", ", " or ") + suffix;
    }
    if (!std::isfinite(l.min) || !std::isfinite(l.max)) {
        return {};
    }
    return (l.minIncluded ? "from " : "above ") + Number(l.min) +
           (l.maxIncluded ? " to " : " and below ") + Number(l.max) + suffix;
}

// ".BI \-\-uo " V"", and with several options ".BI \-\-u2 " V\fR,\fP " \-\-u1 " V"": the
// arguments of .BI alternate between bold (an option) and italics (its value), so the comma
// between two options ends the italic value before it; a flag alone is ".B \-\-three".
std::string ManualHead(const OptionGroup& group) {
    std::string head;
    bool values = false;
    for (const FieldOption* option : group.options) {
        const std::string_view value = Placeholder(option->kind, true);
        values = values || !value.empty();
        head += (head.empty() ? " " : "\\fR,\\fP \" ") + Roff(option->name) +
                (value.empty() ? "" : " \" " + std::string(value));
    }
    return values ? ".BI" + head + "\"" : ".B" + head;
}

std::string ManualText(const OptionGroup& group) {
    const DesignFieldRow& row = *group.row;
    std::string text = Words(group, true);
    if (const std::string limits = EnglishLimits(row); !limits.empty()) {
        text += (row.items.empty() && row.limits.oneOf.empty() ? ", " : ": ") + limits;
    }
    if (row.fallback) {
        text += " (default " + DefaultText(row) + ")";
    } else if (Required(row)) {
        text += " (required)";
    }
    return Roff(text) + ".";
}

// "--uo В (--u2 В | --u1 В)": the options a mode cannot do without, a field's several options
// in parentheses.
std::string Synopsis(int mode) {
    std::vector<std::string> required;
    for (const std::optional<int> section : {std::optional<int>(mode), std::optional<int>()}) {
        for (const OptionGroup& group : SectionGroups(section)) {
            if (Required(*group.row)) {
                const std::string options = OptionsOf(group, false);
                required.push_back(group.options.size() == 1 ? options : "(" + options + ")");
            }
        }
    }
    return "karvel-find " + JoinTexts(required, " ") + " [параметры]";
}

std::string_view UsageHeading(std::optional<int> section) {
    return section ? kDesignModeItems[static_cast<std::size_t>(*section)].caption : kUsageCommon;
}

std::string_view ManualHeading(std::optional<int> section) {
    return section ? kManualModes[static_cast<std::size_t>(*section)] : kManualCommon;
}

// What the output holds: its form, then a line per column with its unit.
std::string UsageColumns() {
    std::string text =
        "\nВывод: строка заголовков, затем по делителю на строку, столбцы через табуляцию;\n"
        "числа в основных единицах с точкой, ошибка в процентах. С --json — массив\n"
        "объектов с теми же полями, но мощности в массиве \"power\" вместо p1, p2, p3,\n"
        "а r1 и r2 — объекты {\"kind\": \"single\" | \"series\" | \"parallel\", \"parts\": "
        "[Ом]},\nстолбцы budget_* — объект \"budget\" с полями tolerance, source, pin,\n"
        "temperature, self_heating, drift; yield* в JSON есть только с --yield.\n";
    for (const FindColumn& column : FindColumns()) {
        const std::string_view unit = Placeholder(column.unit, false);
        text += UsageLine(std::string(column.name) + (unit.empty() ? "" : " " + std::string(unit)),
                          column.help);
    }
    return text;
}

} // namespace

std::string FindUsage() {
    std::string text =
        "Использование: " + Synopsis(static_cast<int>(DesignMode::Divider)) + "\n" +
        std::string(Width("Использование: "), ' ') +
        Synopsis(static_cast<int>(DesignMode::Feedback)) +
        "\n"
        "Подбирает делитель напряжения из стандартных номиналов и выводит лучшие\n"
        "варианты с гарантией по худшему случаю. С --vref подбирает делитель обратной\n"
        "связи стабилизатора: выход Vout, опорное напряжение на R2 (или на R1), ток\n"
        "вывода. Числа в основных единицах (В, Ом, А, Вт), с точкой, допускается запись\n"
        "вида 4.7e3; допуски и окно в процентах. Полоса худшего случая включает\n"
        "допуски, ТКС в диапазоне температур с собственным нагревом деталей и уход;\n"
        "с --yield делитель годен по доле годных плат (Монте-Карло, --samples, --seed).\n";
    for (const std::optional<int> section : kSections) {
        text += "\n" + std::string(UsageHeading(section)) + ":\n";
        for (const OptionGroup& group : SectionGroups(section)) {
            text += UsageLine(OptionsOf(group, false), UsageText(group));
        }
    }
    for (const ProgramOptionRow& program : kProgramOptions) {
        const std::string names = program.names[1].empty() ? std::string(program.names[0])
                                                           : std::string(program.names[1]) + ", " +
                                                                 std::string(program.names[0]);
        text += UsageLine(names, program.help);
    }
    text += UsageColumns();
    text += "\nПримеры:\n";
    for (const FindExample& example : kFindExamples) {
        text += "  " + std::string(example.what) + ":\n    karvel-find " +
                std::string(example.options) + "\n";
    }
    return text + "\nКод возврата: 0 — выполнено (в том числе когда делителей нет: причина в "
                  "stderr),\n1 — не удалось записать результат, 2 — ошибка в параметрах.\n";
}

std::string FindManualOptions() {
    std::string text;
    for (const std::optional<int> section : kSections) {
        text += ".SS \"" + std::string(ManualHeading(section)) + "\"\n";
        for (const OptionGroup& group : SectionGroups(section)) {
            text += ".TP\n" + ManualHead(group) + "\n" + ManualText(group) + "\n";
        }
    }
    for (const ProgramOptionRow& program : kProgramOptions) {
        const std::string head = program.names[1].empty() ? ".B " + Roff(program.names[0])
                                                          : ".BR " + Roff(program.names[1]) +
                                                                " \", \" " + Roff(program.names[0]);
        text += ".TP\n" + head + "\n" + Roff(program.manual) + "\n";
    }
    return text;
}

std::string FindManualColumns() {
    std::string text;
    for (const FindColumn& column : FindColumns()) {
        const std::string_view unit = Placeholder(column.unit, true);
        const std::string head =
            unit.empty() ? ".B " + Roff(column.name)
                         : ".BR " + Roff(column.name) + " \" (" + std::string(unit) + ")\"";
        text += ".TP\n" + head + "\n" + Roff(column.manual) + "\n";
    }
    return text;
}

} // namespace karvel
