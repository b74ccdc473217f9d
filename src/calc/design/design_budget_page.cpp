// SPDX-License-Identifier: MIT
#include "design_budget_page.h"

#include "calc/join_texts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace karvel {
namespace {

constexpr int kPercentDecimals = 3; // as the error column writes its per cent
constexpr int kYieldDecimals = 2;   // 100 000 boards tell a share to about 0,1 %
constexpr std::string_view kPending = "…";

// The sources' names on the page, in the order of BudgetSource; the supply is the reference in
// feedback mode.
constexpr std::array<std::string_view, kBudgetSourceCount> kSourceNames{
    "допуск", "питание", "ток вывода", "температура", "нагрев", "уход"};

} // namespace

std::string_view BudgetSourceName(const DesignRequest& request, BudgetSource source) {
    if (source == BudgetSource::Source && request.mode == DesignMode::Feedback) {
        return "опора";
    }
    return kSourceNames[static_cast<std::size_t>(source)];
}

namespace {

// A fixed number of decimals with the caller's separator.
std::string Fixed(double x, int decimals, const NumberSeparators& seps) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, x == 0 ? 0.0 : x);
    std::string text(buffer.data());
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, seps.decimal);
    }
    return text;
}

std::string PercentText(double percent, const NumberSeparators& seps) {
    return Fixed(percent, kPercentDecimals, seps) + " %";
}

bool YieldAsked(const DesignRequest& request) {
    return request.criterion == Criterion::Yield;
}

// The interval widened to its cells' decimals, never narrowed by rounding: the low end down, the
// high end up, so that 0.99996 shows as 99,99 and not as a sure 100,00. The nudge keeps a share
// that is a whole number of hundredths of per cent (0.9998, stored a hair below) on its own.
std::string IntervalText(const ShareInterval& interval, const NumberSeparators& seps) {
    constexpr double kSteps = 1e4; // hundredths of per cent in a share of 1
    constexpr double kNudge = 1e-7;
    const double low = std::floor(interval.low * kSteps + kNudge) / kSteps;
    const double high = std::ceil(interval.high * kSteps - kNudge) / kSteps;
    return SharePercentText(low, kYieldDecimals, seps) + "…" +
           SharePercentText(high, kYieldDecimals, seps) + " %";
}

// Every source the request can move, with its share: the pin current only in feedback mode.
std::string BudgetTip(const DesignRequest& request, const DesignBudget& budget,
                      const NumberSeparators& seps) {
    std::vector<std::string> parts;
    for (int i = 0; i < kBudgetSourceCount; ++i) {
        const auto source = static_cast<BudgetSource>(i);
        if (source == BudgetSource::Pin && request.mode != DesignMode::Feedback) {
            continue;
        }
        parts.push_back(std::string(BudgetSourceName(request, source)) + " " +
                        PercentText(budget.percent[static_cast<std::size_t>(i)], seps));
    }
    return "Вклады в отклонение выхода: " + JoinTexts(parts, "; ");
}

} // namespace

std::vector<std::string> DesignBudgetInForce(const DesignRequest& request) {
    std::vector<std::string> inForce;
    const auto add = [&inForce](bool given, const char* name) {
        if (given) {
            inForce.emplace_back(name);
        }
    };
    add(request.tcrPpm != 0, "ТКС");
    add(request.tempMin != kReferenceTemperature || request.tempMax != kReferenceTemperature,
        "температура среды");
    add(request.rth != 0, "нагрев");
    add(request.driftPercent != 0, "уход");
    add(YieldAsked(request), "доля годных");
    return inForce;
}

std::string DesignBudgetCaption(int inForce) {
    const std::string caption = "Температура и разброс";
    return inForce == 0 ? caption : caption + " (" + std::to_string(inForce) + ")";
}

std::vector<std::string> DesignBudgetHeader(const DesignRequest& request) {
    if (DesignBudgetInForce(request).empty()) {
        return {};
    }
    std::vector<std::string> header{"σ", "Главный вклад"};
    if (YieldAsked(request)) {
        header.insert(header.end(), {"Годных", "95 % интервал"});
    }
    return header;
}

std::string SharePercentText(double share, int decimals, const NumberSeparators& seps) {
    return Fixed(share * 100, decimals, seps);
}

std::vector<DesignBudgetRow> DesignBudgetRows(const DesignRequest& request,
                                              const DesignResult& result,
                                              const NumberSeparators& seps) {
    const std::size_t columns = DesignBudgetHeader(request).size();
    std::vector<DesignBudgetRow> rows(result.candidates.size());
    if (columns == 0) {
        return rows;
    }
    for (std::size_t i = 0; i < rows.size() && i < result.statistics.size(); ++i) {
        const DesignRowStatistics& s = result.statistics[i];
        const DesignBudget& b = s.budget;
        DesignBudgetRow& row = rows[i];
        row.cells = {PercentText(b.sigmaPercent, seps),
                     std::string(BudgetSourceName(request, b.largest)) + " " +
                         PercentText(b.percent[static_cast<std::size_t>(b.largest)], seps)};
        if (YieldAsked(request)) {
            if (s.yield) {
                const YieldEstimate& e = s.yield->estimate;
                row.cells.push_back(SharePercentText(e.yield, kYieldDecimals, seps) + " %");
                row.cells.push_back(IntervalText(e.interval, seps));
            } else {
                row.cells.insert(row.cells.end(), 2, std::string(kPending));
            }
        }
        row.tip = BudgetTip(request, b, seps);
    }
    return rows;
}

} // namespace karvel
