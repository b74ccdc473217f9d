// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to karvel-find's options and to the designer page's reader, as
// arguments and as the texts of the page's fields. Any input must give a request or a reason,
// never a crash: a reason is a line for a person, a refusal names a field in use, a request
// either side accepts is one the designer accepts too. Each side is also held to the other:
//   - the options read back from a request written as arguments are that request, and options
//     joined to their values by "=" read as the separate ones do;
//   - a request the page reads, written as arguments, is what karvel-find reads from them;
//   - karvel-find ends with status 2 and one line on stderr exactly when its options or the
//     request are refused, and a search the page or the program runs lists what it found.
//
// Input: the first byte chooses the side. Odd: karvel-find, the rest its arguments separated
// by NUL bytes. Even: the page, then one byte for the separators, one byte per list, box,
// counter and unit label in the order of the field table (missing bytes leave the page's start
// state), then the texts of its text fields in that order, separated by NUL bytes.
#include "calc/design/design_fields.h"
#include "calc/design/design_page.h"
#include "calc/design/design_table_data.h"
#include "find/find_options.h"
#include "find/find_run.h"
#include "fuzz_check.h"
#include "request_arguments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::fuzz {
namespace {

std::vector<std::string> Split(std::string_view bytes) {
    std::vector<std::string> parts;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        parts.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return parts;
}

// A search cheap enough to run on every input: two parts from up to 100 values of the series
// (E24 over three decades), three from up to 24, at most 20 rows. Reading the options or the
// fields takes some 50 us under the sanitizers, a search of the page's start values some 2 ms:
// were every valid input searched, the fuzzer would spend nearly all its time in the search
// rather than in the readers it is for. The search and the table are still reached, through
// requests whose parts span a decade or two.
bool Cheap(const DesignRequest& request) {
    const double decades = std::log10(request.partMax / request.partMin) + 1;
    const double values = decades * static_cast<double>(SeriesMantissas(request.series).size());
    return values <= (request.three ? 24 : 100) && request.count <= 20;
}

// The program's own words are one line. What it quotes from an argument («…») is shown as
// given, so an argument that breaks a line breaks the message: that part is held to one line
// only when the arguments are lines themselves.
void RequireMessage(std::string_view message, const std::vector<std::string>& args,
                    const char* property) {
    const bool argsAreLines =
        std::all_of(args.begin(), args.end(), [](const std::string& a) { return OneLine(a); });
    std::string own(message);
    const std::size_t open = own.find("«");
    const std::size_t close = own.rfind("»");
    if (!argsAreLines && open != std::string::npos && close != std::string::npos && close > open) {
        own.erase(open, close - open);
    }
    Require(!message.empty() && OneLine(own), property, [&] {
        return "arguments " + DescribeArguments(args) + "\nmessage " + Quoted(message);
    });
}

// Every refusal names a field in use, once, in the order of the table, with a reason.
template <typename Refusal, typename InUse>
void RequireRefusals(const std::vector<Refusal>& refusals, InUse inUse, const char* side,
                     const std::string& input) {
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        const Refusal& r = refusals[i];
        const auto describe = [&] {
            return std::string(side) + "\n" + input + "\nrefused " +
                   std::string(FieldRow(r.field).name) + ": " + Quoted(r.reason);
        };
        Require(inUse(FieldRow(r.field)), "a refusal names a field in use", describe);
        Require(i == 0 || refusals[i - 1].field < r.field,
                "refusals come once per field, in the table's order", describe);
        Require(!r.reason.empty() && OneLine(r.reason), "a reason is a line", describe);
    }
}

// karvel-find as run from a shell, on the arguments given.
void CheckRun(const std::vector<std::string>& args, bool refused) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> views = Views(args);
    const int status = RunFind(views, out, err);
    const auto describe = [&] {
        return "arguments " + DescribeArguments(args) + "\nstatus " + std::to_string(status) +
               "\nstdout " + Quoted(out.str().substr(0, 400)) + "\nstderr " + Quoted(err.str());
    };
    Require(status == (refused ? 2 : 0), "status 2 exactly when refused", describe);
    constexpr std::string_view kName = "karvel-find: ";
    const std::string error = err.str();
    if (refused || !error.empty()) {
        Require(error.starts_with(kName) && error.ends_with("\n"),
                "stderr is a line of karvel-find's", describe);
        RequireMessage(
            std::string_view(error).substr(kName.size(), error.size() - kName.size() - 1), args,
            "a message on stderr is a line");
    }
    Require(refused == out.str().empty() && (refused || out.str().ends_with("\n")),
            "stdout holds whole lines exactly when not refused", describe);
}

void CheckArguments(const std::vector<std::string>& args) {
    const FindParse parse = ParseFindOptions(Views(args));
    Require(parse.options.has_value() == parse.error.empty(), "options or a reason, not both",
            [&] { return "arguments " + DescribeArguments(args) + "\nerror " + parse.error; });
    if (!parse.options) {
        RequireMessage(parse.error, args, "a reason is a line");
        CheckRun(args, true);
        return;
    }
    const FindOptions& options = *parse.options;
    if (options.help || options.version) {
        CheckRun(args, false);
        return;
    }
    const DesignRequest& request = options.request;
    for (const std::vector<std::string>& again :
         {RequestArguments(request, options.json), JoinedArguments(args)}) {
        const FindParse other = ParseFindOptions(Views(again));
        Require(other.options && other.options->request == request &&
                    other.options->json == options.json,
                "the options read back from the request, or joined by \"=\", are the same", [&] {
                    return "arguments " + DescribeArguments(args) + "\nagain " +
                           DescribeArguments(again) + "\nerror " + other.error + "\nrequest\n" +
                           DescribeRequest(request);
                });
    }
    const std::vector<DesignRefusal> refusals = ValidateDesign(request, {".", ","});
    RequireRefusals(
        refusals, [&](const DesignFieldRow& row) { return FieldInUse(row, request); },
        "karvel-find", "arguments " + DescribeArguments(args));
    if (!refusals.empty() || Cheap(request)) {
        CheckRun(args, !refusals.empty());
    }
}

// The page as the input sets it. A label takes a unit of its kind, a list one of its items,
// the counter a number within its range: what the window's controls can hold.
DesignPage PageOf(std::string_view bytes, NumberSeparators& seps) {
    static const std::array<NumberSeparators, 3> kSeparators{
        {{",", " "}, {".", ","}, {",", "\u00A0"}}};
    std::size_t used = 0;
    const auto next = [&]() -> std::optional<unsigned> {
        return used < bytes.size()
                   ? std::optional<unsigned>(static_cast<unsigned char>(bytes[used++]))
                   : std::nullopt;
    };
    seps = kSeparators[next().value_or(0) % kSeparators.size()];
    DesignPage page = DefaultDesignPage(seps);
    for (const DesignFieldRow& row : DesignFields()) {
        const bool byte = row.control != FieldControl::None &&
                          (row.control != FieldControl::Edit || row.unit != nullptr);
        const std::optional<unsigned> b = byte ? next() : std::nullopt;
        if (!b) {
            continue;
        }
        if (row.control == FieldControl::Edit) {
            page.*row.unit =
                static_cast<int>(*b % DesignUnitTexts(EditUnitKind(page, row.field)).size());
        } else if (row.control == FieldControl::List) {
            SetDesignControlValue(
                page, row.field, static_cast<int>(*b % DesignListCaptions(row.field, seps).size()));
        } else if (row.control == FieldControl::Check) {
            SetDesignControlValue(page, row.field, static_cast<int>(*b % 2));
        } else {
            // A long table costs a run its speed and reaches no code a short one does not.
            SetDesignControlValue(page, row.field,
                                  static_cast<int>(row.limits.min) + static_cast<int>(*b % 8));
        }
    }
    std::vector<std::string> texts = Split(bytes.substr(used));
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.control == FieldControl::Edit && !texts.empty()) {
            page.*row.text = texts.front();
            texts.erase(texts.begin());
        }
    }
    return page;
}

std::string DescribePage(const DesignPage& page, const NumberSeparators& seps) {
    std::string out = "page, decimal " + Quoted(seps.decimal) + "\n";
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.control == FieldControl::Edit) {
            out += std::string(row.name) + " " + Quoted(page.*row.text) +
                   (row.unit != nullptr ? " unit " + std::to_string(page.*row.unit) : "") + "\n";
        } else if (row.control != FieldControl::None) {
            out += std::string(row.name) + " " +
                   std::to_string(DesignControlValue(page, row.field)) + "\n";
        }
    }
    return out;
}

// What the page shows for a search: a row per divider found, a status line, and for the
// clipboard the header and a line per row.
void CheckShown(const DesignRequest& request, const NumberSeparators& seps,
                const std::string& input) {
    const DesignResult result = FindDividers(request);
    const std::vector<DesignRowTexts> rows = DesignRows(request, result, seps);
    const std::string status = DesignStatusText(request, result);
    const std::string table = DesignTableData(request, result, seps);
    const auto describe = [&] { return input + "status " + Quoted(status) + "\ntable\n" + table; };
    Require(rows.size() == result.candidates.size() &&
                rows.size() <= static_cast<std::size_t>(request.count),
            "a row per divider found, at most the rows asked for", describe);
    for (const DesignRowTexts& row : rows) {
        for (const auto column : kDesignColumns) {
            Require(OneLine(row.*column), "a cell is a line", describe);
        }
    }
    Require(!status.empty() && OneLine(status), "the status is a line", describe);
    Require(ValidUtf8(table) && table.ends_with("\n") &&
                std::count(table.begin(), table.end(), '\n') ==
                    static_cast<std::ptrdiff_t>(rows.size() + 1),
            "the clipboard holds the header and a line per row", describe);
}

void CheckPage(std::string_view bytes) {
    NumberSeparators seps;
    const DesignPage page = PageOf(bytes, seps);
    const DesignEntry entry = ReadDesignPage(page, seps);
    const std::string input = DescribePage(page, seps);
    RequireRefusals(
        entry.refusals,
        [&](const DesignFieldRow& row) {
            // The series list is refused only at «Из файла…», here with no file read.
            return (row.control == FieldControl::Edit && FieldInUse(row, page)) ||
                   (row.field == DesignField::Series && page.stockDesign);
        },
        "the page", input);
    if (!entry.refusals.empty()) {
        return;
    }
    const DesignRequest& request = entry.request;
    Require(ValidateDesign(request, seps).empty(), "the designer accepts what the page reads",
            [&] { return input + "request\n" + DescribeRequest(request); });
    const std::vector<std::string> args = RequestArguments(request, false);
    const FindParse parse = ParseFindOptions(Views(args));
    Require(parse.options && SameFieldsInUse(parse.options->request, request),
            "karvel-find reads the page's request from its arguments", [&] {
                return input + "arguments " + DescribeArguments(args) + "\nerror " + parse.error +
                       "\nrequest\n" + DescribeRequest(request);
            });
    if (Cheap(request)) {
        CheckShown(request, seps, input);
    }
}

} // namespace
} // namespace karvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 1) {
        karvel::fuzz::CheckArguments(karvel::fuzz::Split(rest));
    } else {
        karvel::fuzz::CheckPage(rest);
    }
    return 0;
}
