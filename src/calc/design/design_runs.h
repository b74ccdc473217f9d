// SPDX-License-Identifier: MIT
#pragma once

#include "design_legs.h"

#include <optional>

namespace karvel {

// For one held leg of the search, the runs of the searched list that the constraints keep or
// surely remove. Every run comes from binary searches over functions that are monotonic along
// the list, evaluated with the same formulas the evaluation uses, so the dividers outside them
// can be counted without being evaluated.
struct HeldRuns {
    IndexRange limit; // within the total-resistance or current range
    IndexRange sizes; // ... and within the output-resistance range as well
    // Dividers that surely exceed the power rating: a prefix where the held part's nominal
    // power exceeds it, and a run around the peak of the searched leg's own nominal power.
    // Both empty without a rating.
    IndexRange heldOverRating;
    IndexRange ownOverRating;
};

// Which leg is held and which is searched, and the list searched.
struct HeldLeg {
    const LegList* searched;
    bool searchUpper; // the searched list gives R1; the held leg is R2 (else the other way)
    double held;      // the held leg's resistance, always a single part
};

// The runs for `leg` under the circuit's size limits and an optional rating (watts).
//
// The rating's runs rest on a bound: the worst case of a part is at least its power at the
// nominal point, and a leg of two parts gives one of them at least half the leg's power. The
// nominal powers of the legs are P1 = (Uo R1 / (R1 + R2eff))^2 / R1 and P2 = U2^2 / R2. The
// held leg's power falls as the searched leg grows (its share of the supply shrinks). The
// searched leg's own power is log-concave in its resistance: d ln P1 / d ln R1 = 1 - 2 R1 /
// (R1 + R2eff) and d ln P2 / d ln R2 = 2 (R1 / (R1 + R2eff)) (load / (R2 + load)) - 1 both
// fall as it grows. So it rises to one peak and falls after it, and the place where it
// exceeds the rating is one run around the peak. A divider is counted as surely over only
// when its bound exceeds the rating by 1e-9 of it, far more than any rounding, so every
// divider skipped would have failed the exact check.
HeldRuns FindHeldRuns(const DesignCircuit& c, std::optional<double> rating, const HeldLeg& leg);

} // namespace karvel
