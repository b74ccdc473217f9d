// SPDX-License-Identifier: MIT
#include "request_arguments.h"

#include "calc/design/design_fields.h"
#include "fuzz_check.h"

#include <charconv>

namespace karvel::fuzz {
namespace {

// std::to_chars without a format or precision writes the shortest text that reads back to the same
// double, so 0.1 becomes "0.1" and 1e6 becomes "1e+06"; 64 bytes hold any double written this way.
std::string Shortest(double x) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, written.ptr);
}

// Items are matched by exact equality of their values; when no item holds the value, "?" is
// written in its place.
std::string ChoiceName(const DesignFieldRow& row, double value) {
    for (const ChoiceItem& item : row.items) {
        if (item.value == value) {
            return std::string(item.name);
        }
    }
    return "?";
}

// Whether an argument is a field's option that takes a value.
bool TakesValue(std::string_view arg) {
    for (const DesignFieldRow& row : DesignFields()) {
        for (const FieldOption& option : row.options) {
            // An option with an empty name is skipped, so an empty argument never matches an
            // unnamed option; the first option of that name decides.
            if (!option.name.empty() && option.name == arg) {
                return option.kind != FieldKind::Flag;
            }
        }
    }
    return false;
}

} // namespace

std::vector<std::string> RequestArguments(const DesignRequest& request, bool json) {
    std::vector<std::string> args;
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.value.fetch == nullptr) {
            continue; // a field without a number, such as the file of values on hand
        }
        const std::optional<double> value = row.value.fetch(request);
        // A field whose first option has no name cannot be written as an argument; a field with no
        // value, or one out of use, is left out.
        if (row.options[0].name.empty() || !value || !FieldInUse(row, request)) {
            continue;
        }
        const std::string name(OptionOf(row.field, request));
        if (row.kind == FieldKind::Flag) {
            // A flag is written only when its value is nonzero; a zero flag leaves no argument.
            if (*value != 0) {
                args.push_back(name);
            }
            continue;
        }
        args.push_back(name);
        // A count is written in digits, as the command line reads one (100000, not 1e+05).
        args.push_back(row.kind == FieldKind::Choice ? ChoiceName(row, *value)
                       : row.kind == FieldKind::Count
                           ? std::to_string(static_cast<long long>(*value))
                           : Shortest(*value));
    }
    if (json) {
        args.emplace_back("--json");
    }
    return args;
}

std::vector<std::string_view> Views(const std::vector<std::string>& strings) {
    return {strings.begin(), strings.end()};
}

std::vector<std::string> JoinedArguments(const std::vector<std::string>& args) {
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A value is joined even if it looks like an option: {"--uo", "--u1"} becomes
        // {"--uo=--u1"}. A value-taking option in last place, with nothing after it, stays as it
        // is.
        if (TakesValue(args[i]) && i + 1 < args.size()) {
            joined.push_back(args[i] + "=" + args[i + 1]);
            ++i;
        } else {
            joined.push_back(args[i]);
        }
    }
    return joined;
}

bool SameFieldsInUse(const DesignRequest& a, const DesignRequest& b) {
    for (const DesignFieldRow& row : DesignFields()) {
        const bool used = FieldInUse(row, a);
        if (used != FieldInUse(row, b)) {
            return false;
        }
        // Two absent values compare equal as std::optional. A field with neither a fetch nor a
        // list always counts as the same.
        const bool same = row.value.fetch != nullptr ? row.value.fetch(a) == row.value.fetch(b)
                          : row.list != nullptr      ? a.*row.list == b.*row.list
                                                     : true;
        // A difference counts only in a field in use, so out-of-use fields may hold anything.
        if (used && !same) {
            return false;
        }
    }
    return true;
}

std::string DescribeRequest(const DesignRequest& request) {
    std::string out;
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.value.fetch == nullptr) {
            continue; // a field without a number, such as the file of values on hand
        }
        const std::optional<double> value = row.value.fetch(request);
        // A row without a name is shown by the name of its first option.
        out += std::string(row.name.empty() ? row.options[0].name : row.name) + "=" +
               (value ? Exact(*value) : std::string("none")) +
               (FieldInUse(row, request) ? "" : " (not in use)") + "\n";
    }
    return out;
}

std::string DescribeArguments(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& arg : args) {
        // Quoted always gives at least the two quote marks, so out is empty only before the first
        // argument, even when that argument is empty.
        out += (out.empty() ? "" : " ") + Quoted(arg);
    }
    return out;
}

} // namespace karvel::fuzz
