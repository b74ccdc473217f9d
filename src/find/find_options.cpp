// SPDX-License-Identifier: MIT
#include "find/find_options.h"

#include "calc/design/stock_list.h"
#include "calc/join_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

namespace karvel {
namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// An option of the table as given on the command line: a field's option, or the program's.
struct Given {
    std::string_view name{};
    const DesignFieldRow* row = nullptr;
    const FieldOption* option = nullptr;
    const ProgramOptionRow* program = nullptr;
    std::string_view value{};
};

Given Lookup(std::string_view name) {
    for (const DesignFieldRow& row : DesignFields()) {
        for (const FieldOption& option : row.options) {
            if (!option.name.empty() && option.name == name) {
                return {.name = option.name, .row = &row, .option = &option};
            }
        }
    }
    for (const ProgramOptionRow& program : kProgramOptions) {
        for (const std::string_view known : program.names) {
            if (!known.empty() && known == name) {
                return {.name = known, .program = &program};
            }
        }
    }
    return {};
}

bool Has(const std::vector<Given>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const Given& g) { return g.name == name; });
}

// The arguments as options with their values; the first problem found goes to `error`.
std::vector<Given> Tokens(std::span<const std::string_view> args, std::string& error) {
    std::vector<Given> given;
    for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> attached; // the value after "="
        if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            attached = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        Given g = Lookup(name);
        const bool takesValue = g.option != nullptr && g.option->kind != FieldKind::Flag;
        if (g.name.empty()) {
            error = "неизвестный параметр " + Quoted(name);
        } else if (Has(given, g.name)) {
            error = std::string(g.name) + " задан дважды";
        } else if (!takesValue && attached) {
            error = std::string(g.name) + " не принимает значения";
        } else if (takesValue && attached) {
            g.value = *attached;
        } else if (takesValue && i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            g.value = args[++i];
        }
        if (error.empty() && takesValue && g.value.empty()) {
            error = "нет значения у " + std::string(g.name);
        }
        given.push_back(g);
    }
    return given;
}

// The choices an option implies (ImpliedChoices); none for the program's options.
std::vector<ChoiceIs> Implied(const Given& g) {
    return g.option != nullptr ? ImpliedChoices(*g.row, *g.option) : std::vector<ChoiceIs>{};
}

// Whether two options cannot be given together: they imply one choice at different values
// (--u2 and --vref: a divider and a regulator), or one's field replaces the other's.
bool Exclude(const std::vector<ChoiceIs>& a, const std::vector<ChoiceIs>& b) {
    return std::any_of(a.begin(), a.end(), [&b](const ChoiceIs& x) {
        return std::any_of(b.begin(), b.end(), [&x](const ChoiceIs& y) {
            return x.choice == y.choice && x.value != y.value;
        });
    });
}

bool Replaces(const Given& a, const Given& b) {
    return a.row != nullptr && b.row != nullptr && a.row->replaces == b.row->field;
}

// Two options that exclude each other, named in the order given.
std::string Conflict(const std::vector<Given>& given) {
    for (std::size_t j = 0; j < given.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (Exclude(Implied(given[i]), Implied(given[j])) || Replaces(given[i], given[j]) ||
                Replaces(given[j], given[i])) {
                return std::string(given[i].name) + " и " + std::string(given[j].name) +
                       " исключают друг друга";
            }
        }
    }
    return {};
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The value of a given field option; nothing, with the reason in `error`, when it cannot be read.
// A file's values go into the request here, since they are no single number.
std::optional<double> ValueOf(const Given& g, DesignRequest& q, std::string& error) {
    const std::string_view text = g.value;
    const char* const end = text.data() + text.size();
    switch (g.option->kind) {
    case FieldKind::Flag:
        return 1;
    case FieldKind::File: {
        // The path is only opened; the reason names the file, and a line by number and text.
        StockList list = ReadStockFile(std::filesystem::path(std::string(text)));
        if (list.Refused()) {
            error = std::string(g.name) + ": " + list.refusal;
        } else {
            q.*g.row->list = std::move(list.values);
        }
        return std::nullopt;
    }
    case FieldKind::Choice: {
        std::vector<std::string> names;
        for (const ChoiceItem& item : g.row->items) {
            if (SameLetters(item.name, text)) {
                return item.value;
            }
            names.emplace_back(item.name);
        }
        error = std::string(g.name) + ": неизвестное значение " + Quoted(text) + ", возможны " +
                JoinTexts(names, ", ", " или ");
        return std::nullopt;
    }
    case FieldKind::Count: {
        // Wide enough for a seed; the field's limits hold each count to its own range.
        std::int64_t value = 0;
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc{} && stop == end) {
            return static_cast<double>(value);
        }
        error = std::string(g.name) + ": не целое число " + Quoted(text);
        return std::nullopt;
    }
    default: {
        double value = 0;
        const auto [stop, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc{} && stop == end && std::isfinite(value)) {
            return value;
        }
        error = std::string(g.name) + ": не число " + Quoted(text);
        return std::nullopt;
    }
    }
}

// Whether an option could be given beside those given: --u2 and --u1 beside --uo, --vout
// beside --vref.
bool Fits(const DesignFieldRow& row, const FieldOption& option, const std::vector<Given>& given) {
    const std::vector<ChoiceIs> implied = ImpliedChoices(row, option);
    return std::none_of(given.begin(), given.end(),
                        [&implied](const Given& g) { return Exclude(implied, Implied(g)); });
}

// A field the request needs and no option gave: named with the option that calls for it, or
// with those of its own options that fit the others.
std::string Missing(const std::vector<Given>& given, const DesignRequest& q) {
    for (const DesignFieldRow& row : DesignFields()) {
        const bool required = !row.options[0].name.empty() && !row.fallback && !row.optional &&
                              row.kind != FieldKind::Flag && FieldInUse(row, q);
        const bool present = std::any_of(given.begin(), given.end(),
                                         [&row](const Given& g) { return g.row == &row; });
        if (!required || present) {
            continue;
        }
        // The other end of a range the option gave: --min calls for --max.
        for (const Given& g : given) {
            const bool pair =
                g.row != nullptr && (g.row->rangeMax == row.field || row.rangeMax == g.row->field);
            if (pair) {
                return std::string(g.name) + " и " + std::string(row.options[0].name) +
                       " задаются вместе";
            }
        }
        std::vector<std::string> names;
        for (const FieldOption& option : row.options) {
            if (!option.name.empty() && Fits(row, option, given)) {
                names.emplace_back(option.name);
            }
        }
        return "не задано " + std::string(row.help) + ": " + JoinTexts(names, " или ");
    }
    return {};
}

bool Asked(std::span<const std::string_view> args, ProgramOption option) {
    const std::array<std::string_view, 2>& names =
        kProgramOptions[static_cast<std::size_t>(option)].names;
    return std::any_of(args.begin(), args.end(), [&names](std::string_view arg) {
        return !arg.empty() && (arg == names[0] || arg == names[1]);
    });
}

} // namespace

FindParse ParseFindOptions(std::span<const std::string_view> args) {
    FindParse result;
    if (Asked(args, ProgramOption::Help) || Asked(args, ProgramOption::Version)) {
        result.options = FindOptions{};
        result.options->help = Asked(args, ProgramOption::Help);
        result.options->version = !result.options->help;
        return result;
    }
    const std::vector<Given> given = Tokens(args, result.error);
    if (result.error.empty()) {
        result.error = Conflict(given);
    }
    FindOptions options;
    for (const Given& g : given) {
        options.json =
            options.json || (g.program != nullptr && g.program->option == ProgramOption::Json);
        for (const ChoiceIs& c : Implied(g)) {
            FieldRow(c.choice).value.store(options.request, c.value);
        }
    }
    for (const Given& g : given) {
        if (result.error.empty() && g.row != nullptr) {
            if (const std::optional<double> value = ValueOf(g, options.request, result.error)) {
                g.row->value.store(options.request, *value);
            }
        }
    }
    if (result.error.empty()) {
        result.error = Missing(given, options.request);
    }
    if (result.error.empty()) {
        result.options = options;
    }
    return result;
}

} // namespace karvel
