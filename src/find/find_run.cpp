// SPDX-License-Identifier: MIT
#include "find/find_run.h"

#include "calc/join_texts.h"
#include "find/find_columns.h"
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/json_writer.h"

#include <array>
#include <vector>

namespace karvel {
namespace {

// Builds one cell per entry of FindColumns, in that table's order, so each row lines up with the
// header that FindTsv writes from the same table.
std::string TsvRow(const DesignCandidate& d, const DesignRowStatistics& s) {
    std::vector<std::string> cells;
    for (const FindColumn& column : FindColumns()) {
        cells.push_back(column.cell(d, s));
    }
    return JoinTexts(cells, "\t") + "\n";
}

// kKinds is indexed by the leg's kind cast to int, so it relies on the kind's values running
// single, series, parallel from zero. Only the first PartCount() entries of parts are written, in
// fixed notation.
void JsonLeg(JsonWriter& json, const Leg& leg) {
    constexpr std::array<std::string_view, 3> kKinds{"single", "series", "parallel"};
    json.BeginObject().Key("kind").String(kKinds[static_cast<int>(leg.kind)]);
    json.Key("parts").BeginArray();
    for (int i = 0; i < leg.PartCount(); ++i) {
        json.Number(leg.parts[i], std::chars_format::fixed);
    }
    json.EndArray().EndObject();
}

// The row's statistics: its spread, its yield when one is asked, and its budget as an object
// of sources.
void JsonStatistics(JsonWriter& json, const DesignRowStatistics& s) {
    json.Key("sigma_percent").Number(s.budget.sigmaPercent);
    // The yield keys appear only when the row has a yield, so a reader must treat them as
    // optional.
    if (s.yield) {
        const YieldEstimate& e = s.yield->estimate;
        json.Key("yield").Number(e.yield);
        json.Key("yield_low").Number(e.interval.low).Key("yield_high").Number(e.interval.high);
    }
    json.Key("budget").BeginObject();
    // One key per budget source name, with its value taken from percent at the same index.
    for (std::size_t i = 0; i < kBudgetSourceNames.size(); ++i) {
        json.Key(kBudgetSourceNames[i]).Number(s.budget.percent[i]);
    }
    json.EndObject();
    json.Key("budget_largest")
        .String(kBudgetSourceNames[static_cast<std::size_t>(s.budget.largest)]);
}

void JsonRow(JsonWriter& json, const DesignCandidate& d, const DesignRowStatistics& s) {
    json.BeginObject().Key("fits").Bool(d.fits);
    json.Key("r1");
    JsonLeg(json, d.r1);
    json.Key("r2");
    JsonLeg(json, d.r2);
    json.Key("u_nom").Number(d.uNom).Key("u_min").Number(d.uMin).Key("u_max").Number(d.uMax);
    // Written through NumberText from the formatted text rather than as a plain number.
    json.Key("error_percent").NumberText(ErrorPercentText(d));
    json.Key("current").Number(d.current).Key("rout").Number(d.rout);
    json.Key("power").BeginArray();
    for (int i = 0; i < d.PartCount(); ++i) {
        json.Number(d.power[i]);
    }
    json.EndArray();
    JsonStatistics(json, s);
    json.EndObject();
}

std::string RefusalLine(const DesignRequest& request, const std::vector<DesignRefusal>& refusals) {
    std::vector<std::string> parts;
    for (const DesignRefusal& r : refusals) {
        parts.push_back(std::string(OptionOf(r.field, request)) + ": " + r.reason);
    }
    return JoinTexts(parts, "; ");
}

} // namespace

// Writes a header of column names, then one row per candidate. statistics is read at each
// candidate's index, so it must have at least as many entries as candidates.
std::string FindTsv(const DesignResult& result) {
    std::vector<std::string> names;
    for (const FindColumn& column : FindColumns()) {
        names.emplace_back(column.name);
    }
    std::string text = JoinTexts(names, "\t") + "\n";
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        text += TsvRow(result.candidates[i], result.statistics[i]);
    }
    return text;
}

std::string FindJson(const DesignResult& result) {
    JsonWriter json;
    json.BeginArray();
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        JsonRow(json, result.candidates[i], result.statistics[i]);
    }
    json.EndArray();
    return json.Text() + "\n";
}

// Exits with 2 on a parse error or a refused request, 1 when the output cannot be written, and 0
// otherwise. That includes --help, --version and a search that finds nothing.
int RunFind(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const FindParse parse = ParseFindOptions(args);
    if (!parse.options) {
        err << "karvel-find: " << parse.error << '\n';
        return 2;
    }
    const FindOptions& options = *parse.options;
    if (options.help) {
        out << FindUsage();
        return 0;
    }
    if (options.version) {
        out << "karvel-find " << KARVEL_VERSION << '\n';
        return 0;
    }
    const std::vector<DesignRefusal> refusals =
        ValidateDesign(options.request, NumberSeparators{".", ","});
    if (!refusals.empty()) {
        // Each refusal is named by the option OptionOf gives for its field in this request, and
        // all of them share one line separated by "; ".
        err << "karvel-find: " << RefusalLine(options.request, refusals) << '\n';
        return 2;
    }
    const DesignResult result = FindDividers(options.request);
    // The flush makes a failed write show in the stream's state before success is reported.
    if (!(out << (options.json ? FindJson(result) : FindTsv(result))).flush()) {
        err << "karvel-find: не удалось записать результат\n";
        return 1;
    }
    // An empty result still exits 0 after its output: a header alone in TSV, or an empty array in
    // JSON. The reason goes to err.
    if (result.candidates.empty()) {
        err << "karvel-find: " << DesignEmptyReason(options.request, result) << '\n';
    }
    return 0;
}

} // namespace karvel
