// SPDX-License-Identifier: MIT
#include "units.h"

#include "wide.h"

namespace karvel {

int GetRangeIndex(double x) {
    // The micro threshold is compared with a 64-bit mantissa: 5e-5 held that way lies a little
    // below the double closest to 5e-5, so that double itself still shows as 0.05 mV and not
    // as 50.0 uV. One correctly rounded division makes it, the same as the literal 5e-5L.
    static const Wide kMicroThreshold = Wide(5) / 100000;
    if (x > 1000) {
        return 0;
    }
    if (x > 0.5) {
        return 1;
    }
    if (Wide(x) > kMicroThreshold) {
        return 2;
    }
    return 3;
}

int GetResRangeIndex(double x) {
    if (x > 1000000) {
        return 0;
    }
    if (x > 1000) {
        return 1;
    }
    if (x > 0.5) {
        return 2;
    }
    return 3;
}

} // namespace karvel
