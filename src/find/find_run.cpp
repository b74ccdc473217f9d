// SPDX-License-Identifier: MIT
#include "find/find_run.h"

#include "calc/join_texts.h"
#include "find/find_help.h"
#include "find/find_options.h"
#include "find/json_writer.h"

#include <array>
#include <vector>

namespace karvel {
namespace {

// A leg's parts in ohms, never in exponent form: in "1e+06+1e+06" the series' plus would be lost
// among the exponents' signs.
std::vector<std::string> Parts(const Leg& leg) {
    std::vector<std::string> parts{ShortestNumber(leg.parts[0], std::chars_format::fixed)};
    if (leg.kind != LegKind::Single) {
        parts.push_back(ShortestNumber(leg.parts[1], std::chars_format::fixed));
    }
    return parts;
}

std::string TsvLeg(const Leg& leg) {
    return JoinTexts(Parts(leg), leg.kind == LegKind::Series ? "+" : "||");
}

std::string TsvRow(const DesignCandidate& d) {
    std::vector<std::string> power;
    for (int i = 0; i < d.PartCount(); ++i) {
        power.push_back(ShortestNumber(d.power[i]));
    }
    const std::vector<std::string> cells{d.fits ? "true" : "false",
                                         TsvLeg(d.r1),
                                         TsvLeg(d.r2),
                                         ShortestNumber(d.uNom),
                                         ShortestNumber(d.uMin),
                                         ShortestNumber(d.uMax),
                                         ShortestNumber(d.error),
                                         ShortestNumber(d.current),
                                         ShortestNumber(d.rout),
                                         JoinTexts(power, ",")};
    return JoinTexts(cells, "\t") + "\n";
}

void JsonLeg(JsonWriter& json, const Leg& leg) {
    constexpr std::array<std::string_view, 3> kKinds{"single", "series", "parallel"};
    json.BeginObject().Key("kind").String(kKinds[static_cast<int>(leg.kind)]);
    json.Key("parts").BeginArray();
    for (int i = 0; i < leg.PartCount(); ++i) {
        json.Number(leg.parts[i], std::chars_format::fixed);
    }
    json.EndArray().EndObject();
}

void JsonRow(JsonWriter& json, const DesignCandidate& d) {
    json.BeginObject().Key("fits").Bool(d.fits);
    json.Key("r1");
    JsonLeg(json, d.r1);
    json.Key("r2");
    JsonLeg(json, d.r2);
    json.Key("u_nom").Number(d.uNom).Key("u_min").Number(d.uMin).Key("u_max").Number(d.uMax);
    json.Key("error").Number(d.error).Key("current").Number(d.current).Key("rout").Number(d.rout);
    json.Key("power").BeginArray();
    for (int i = 0; i < d.PartCount(); ++i) {
        json.Number(d.power[i]);
    }
    json.EndArray().EndObject();
}

std::string RefusalLine(const DesignRequest& request, const std::vector<DesignRefusal>& refusals) {
    std::vector<std::string> parts;
    for (const DesignRefusal& r : refusals) {
        parts.push_back(std::string(OptionOf(r.field, request)) + ": " + r.reason);
    }
    return JoinTexts(parts, "; ");
}

} // namespace

std::string FindTsv(const DesignResult& result) {
    std::string text = "fits\tr1\tr2\tu_nom\tu_min\tu_max\terror\tcurrent\trout\tpower\n";
    for (const DesignCandidate& d : result.candidates) {
        text += TsvRow(d);
    }
    return text;
}

std::string FindJson(const DesignResult& result) {
    JsonWriter json;
    json.BeginArray();
    for (const DesignCandidate& d : result.candidates) {
        JsonRow(json, d);
    }
    json.EndArray();
    return json.Text() + "\n";
}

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
        err << "karvel-find: " << RefusalLine(options.request, refusals) << '\n';
        return 2;
    }
    const DesignResult result = FindDividers(options.request);
    out << (options.json ? FindJson(result) : FindTsv(result));
    if (result.candidates.empty()) {
        err << "karvel-find: " << DesignEmptyReason(options.request, result) << '\n';
    }
    return 0;
}

} // namespace karvel
