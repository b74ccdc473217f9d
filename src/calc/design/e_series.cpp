// SPDX-License-Identifier: MIT
#include "e_series.h"

namespace karvel {
namespace {

// Powers of ten up to 10^10, each exact as a double.
constexpr std::array<double, 11> kPowersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

} // namespace

std::span<const SeriesMantissa> SeriesMantissas(Series series) {
    switch (series) {
    case Series::E3:
        return kE3;
    case Series::E6:
        return kE6;
    case Series::E12:
        return kE12;
    case Series::E24:
        return kE24;
    case Series::E48:
        return kE48;
    case Series::E96:
        return kE96;
    case Series::E192:
        break;
    }
    return kE192;
}

int SeriesDigits(Series series) {
    return series >= Series::E48 ? 3 : 2;
}

double SeriesValue(SeriesMantissa mantissa, int decade) {
    // The mantissa and the power of ten are both exact, so a single multiplication or division
    // gives the double nearest to the true value: 470 / 1000 is the double nearest to 0.47.
    const int shift = decade - 2;
    return shift >= 0 ? mantissa * kPowersOfTen[shift] : mantissa / kPowersOfTen[-shift];
}

std::vector<double> SeriesValuesIn(Series series, double rmin, double rmax) {
    std::vector<double> values;
    for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
        for (const SeriesMantissa m : SeriesMantissas(series)) {
            const double r = SeriesValue(m, decade);
            if (r >= rmin && r <= rmax) {
                values.push_back(r);
            }
        }
    }
    return values;
}

} // namespace karvel
