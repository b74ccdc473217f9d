// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace karvel {

// The series of preferred resistor values of IEC 60063, one decade each, ascending, as whole
// hundredths of the decade's first value: 470 stands for 4.7 (times any power of ten). The
// tables are typed in from the standard, never computed: E3 to E24 keep the historical values
// no formula gives (2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 8.2), and E192 has 9.20 where the
// formula rounds to 9.19. Whole numbers keep every value exact; a part's resistance is
// mantissa * 10^(decade - 2), correctly rounded to a double.
enum class Series { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr int kSeriesCount = 7;

using SeriesMantissa = std::uint16_t;

inline constexpr std::array<SeriesMantissa, 3> kE3{100, 220, 470};
inline constexpr std::array<SeriesMantissa, 6> kE6{100, 150, 220, 330, 470, 680};
inline constexpr std::array<SeriesMantissa, 12> kE12{100, 120, 150, 180, 220, 270,
                                                     330, 390, 470, 560, 680, 820};
inline constexpr std::array<SeriesMantissa, 24> kE24{100, 110, 120, 130, 150, 160, 180, 200,
                                                     220, 240, 270, 300, 330, 360, 390, 430,
                                                     470, 510, 560, 620, 680, 750, 820, 910};
inline constexpr std::array<SeriesMantissa, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
inline constexpr std::array<SeriesMantissa, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
inline constexpr std::array<SeriesMantissa, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The names as the page's list and the command line spell them, by Series (the command line
// takes them in any case).
inline constexpr std::array<std::string_view, kSeriesCount> kSeriesNames{"E3",  "E6",  "E12", "E24",
                                                                         "E48", "E96", "E192"};

// The mantissas of one decade of a series.
std::span<const SeriesMantissa> SeriesMantissas(Series series);

// The significant digits a value of the series is written with: 2 up to E24 ("4.7", "2.0"),
// 3 from E48 on ("4.99", "1.00").
int SeriesDigits(Series series);

// The decades a part may come from: 10^kFirstDecade (0.1 ohm) up to the last value of the
// decade 10^kLastDecade (9.1e8 ohm in E24).
inline constexpr int kFirstDecade = -1;
inline constexpr int kLastDecade = 8;

// The resistance in ohms of a mantissa in a decade: SeriesValue(470, 3) = 4700,
// SeriesValue(470, -1) = 0.47 (the double nearest to it).
double SeriesValue(SeriesMantissa mantissa, int decade);

// Every value of the series within [rmin, rmax] (ohms, both included), ascending, from the
// reachable decades: SeriesValuesIn(E3, 10, 100) = {10, 22, 47, 100}. Empty when none lies
// inside, and so for rmin > rmax.
std::vector<double> SeriesValuesIn(Series series, double rmin, double rmax);

} // namespace karvel
