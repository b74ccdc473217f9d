// SPDX-License-Identifier: MIT
#include "find/find_options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

namespace karvel {
namespace {

struct OptionRule {
    std::string_view name;
    bool takesValue;
};

constexpr std::array<OptionRule, 23> kOptions{{
    {"--uo", true},        {"--uo-tol", true},      {"--u2", true},          {"--u1", true},
    {"--window", true},    {"--min", true},         {"--max", true},         {"--series", true},
    {"--tol", true},       {"--rmin", true},        {"--rmax", true},        {"--total-min", true},
    {"--total-max", true}, {"--current-min", true}, {"--current-max", true}, {"--rout-min", true},
    {"--rout-max", true},  {"--load", true},        {"--rating", true},      {"--count", true},
    {"--three", false},    {"--json", false},       {"--help", false},
}};

const OptionRule* FindRule(std::string_view name) {
    for (const OptionRule& rule : kOptions) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// Turns the given options into a request; the first problem found is kept.
class Builder {
public:
    explicit Builder(std::map<std::string_view, std::string_view> given)
        : given_(std::move(given)) {}

    bool Has(std::string_view name) const { return given_.contains(name); }

    std::optional<double> Number(std::string_view name) {
        const auto it = given_.find(name);
        if (it == given_.end()) {
            return std::nullopt;
        }
        const std::string_view text = it->second;
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
            Fail(std::string(name) + ": не число " + Quoted(text));
            return std::nullopt;
        }
        return value;
    }
    double Number(std::string_view name, double fallback) {
        return Number(name).value_or(fallback);
    }

    int Count(std::string_view name, int fallback) {
        const auto it = given_.find(name);
        if (it == given_.end()) {
            return fallback;
        }
        const std::string_view text = it->second;
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc{} || end != text.data() + text.size()) {
            Fail(std::string(name) + ": не целое число " + Quoted(text));
        }
        return value;
    }

    std::string_view Text(std::string_view name) const {
        const auto it = given_.find(name);
        return it == given_.end() ? std::string_view{} : it->second;
    }

    void Fail(std::string error) {
        if (error_.empty()) {
            error_ = std::move(error);
        }
    }
    void Exclusive(std::string_view a, std::string_view b) {
        if (Has(a) && Has(b)) {
            Fail(std::string(a) + " и " + std::string(b) + " исключают друг друга");
        }
    }
    const std::string& Error() const { return error_; }

private:
    std::map<std::string_view, std::string_view> given_;
    std::string error_;
};

void BuildVoltages(Builder& in, DesignRequest& q) {
    if (!in.Has("--uo")) {
        in.Fail("не задано напряжение питания: --uo");
    }
    q.uo = in.Number("--uo", 0);
    q.uoTolPercent = in.Number("--uo-tol", 0);
    in.Exclusive("--u1", "--u2");
    if (!in.Has("--u1") && !in.Has("--u2")) {
        in.Fail("не задано нужное напряжение: --u2 или --u1");
    }
    q.side = in.Has("--u1") ? WantedSide::U1 : WantedSide::U2;
    q.wanted = in.Number(q.side == WantedSide::U1 ? "--u1" : "--u2", 0);
    in.Exclusive("--window", "--min");
    in.Exclusive("--window", "--max");
    if (in.Has("--min") != in.Has("--max")) {
        in.Fail("--min и --max задаются вместе");
    }
    if (in.Has("--min")) {
        q.windowMode = WindowMode::Limits;
        q.windowMin = in.Number("--min", 0);
        q.windowMax = in.Number("--max", 0);
    } else {
        q.windowPercent = in.Number("--window", 1);
    }
}

void BuildParts(Builder& in, DesignRequest& q) {
    if (in.Has("--series")) {
        const std::optional<Series> series = SeriesFromName(in.Text("--series"));
        if (!series) {
            in.Fail("неизвестный ряд " + Quoted(in.Text("--series")) +
                    ": E3, E6, E12, E24, E48, E96 или E192");
        }
        q.series = series.value_or(Series::E24);
    }
    q.tolPercent = in.Number("--tol", 1);
    q.partMin = in.Number("--rmin", 10);
    q.partMax = in.Number("--rmax", 1e6);
    for (const std::string_view total : {"--total-min", "--total-max"}) {
        for (const std::string_view current : {"--current-min", "--current-max"}) {
            in.Exclusive(total, current);
        }
    }
    const bool current = in.Has("--current-min") || in.Has("--current-max");
    q.limit = current ? ValueRange{in.Number("--current-min"), in.Number("--current-max")}
                      : ValueRange{in.Number("--total-min"), in.Number("--total-max")};
    q.limitMode = !q.limit.Given() ? LimitMode::None
                  : current        ? LimitMode::Current
                                   : LimitMode::Total;
    q.rout = {in.Number("--rout-min"), in.Number("--rout-max")};
    q.load = in.Number("--load");
    q.rating = in.Number("--rating");
    q.three = in.Has("--three");
    q.count = in.Count("--count", 20);
}

} // namespace

FindParse ParseFindOptions(std::span<const std::string_view> args) {
    FindParse result;
    std::map<std::string_view, std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            result.options = FindOptions{};
            result.options->help = true;
            return result;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionRule* rule = FindRule(args[i]);
        if (rule == nullptr) {
            result.error = "неизвестный параметр " + Quoted(args[i]);
            return result;
        }
        if (given.contains(rule->name)) {
            result.error = std::string(rule->name) + " задан дважды";
            return result;
        }
        std::string_view value;
        if (rule->takesValue) {
            if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
                result.error = "нет значения у " + std::string(rule->name);
                return result;
            }
            value = args[++i];
        }
        given[rule->name] = value;
    }
    Builder in(std::move(given));
    FindOptions options;
    BuildVoltages(in, options.request);
    BuildParts(in, options.request);
    options.json = in.Has("--json");
    if (!in.Error().empty()) {
        result.error = in.Error();
        return result;
    }
    result.options = options;
    return result;
}

std::string_view OptionOf(DesignField field, const DesignRequest& q) {
    const bool current = q.limitMode == LimitMode::Current;
    switch (field) {
    case DesignField::Uo:
        return "--uo";
    case DesignField::UoTol:
        return "--uo-tol";
    case DesignField::Wanted:
        return q.side == WantedSide::U1 ? "--u1" : "--u2";
    case DesignField::Window:
        return "--window";
    case DesignField::WindowMin:
        return "--min";
    case DesignField::WindowMax:
        return "--max";
    case DesignField::Tol:
        return "--tol";
    case DesignField::PartMin:
        return "--rmin";
    case DesignField::PartMax:
        return "--rmax";
    case DesignField::LimitMin:
        return current ? "--current-min" : "--total-min";
    case DesignField::LimitMax:
        return current ? "--current-max" : "--total-max";
    case DesignField::RoutMin:
        return "--rout-min";
    case DesignField::RoutMax:
        return "--rout-max";
    case DesignField::Load:
        return "--load";
    case DesignField::Rating:
        return "--rating";
    case DesignField::Vref:
        return "--vref";
    case DesignField::VrefTol:
        return "--vref-tol";
    case DesignField::PinMin:
        return "--ipin-min";
    case DesignField::PinMax:
        return "--ipin-max";
    case DesignField::R1:
        return "--r1";
    case DesignField::R2:
        return "--r2";
    case DesignField::Values:
        return "--stock";
    case DesignField::Count:
        break;
    }
    return "--count";
}

} // namespace karvel
