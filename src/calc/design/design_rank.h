// SPDX-License-Identifier: MIT
#pragma once

#include "design_circuit.h"

namespace karvel {

// How the designer orders its dividers. The order is total and the same on every machine.
//
// 1. Dividers whose whole worst-case band lies within the window ("fit") come first; after
//    them those that do not, by how far their band leaves the window, smaller first: the
//    larger of the amount its top passes the window's maximum and the amount its bottom
//    passes the minimum, relative to the wanted voltage and compared in whole units of 1e-12
//    like the error below.
// 2. Fewer parts first: two before three.
// 3. The smaller absolute nominal error. Errors are compared in whole units of 1e-12 (|error|
//    rounded to the nearest such unit), so that dividers with the same exact ratio (18 and 2,
//    27 and 3), whose computed outputs may differ in the last bit, compare equal; their
//    bands, equal but for the last bit, likewise leave the window by the same amount in 1.
// 4. The divider's size nearer the preferred one on a logarithmic scale, that is the smaller
//    |ln(size / preferred)|. The size is R1 + R2; with a current range it is the current
//    drawn from the supply instead (feedback mode: the divider's current, Vref over the leg
//    across the reference). The preferred size is the geometric middle of the range when both
//    its ends are given; with one end, 10 kOhm (or the current 10 kOhm would draw, from the
//    supply or at the wanted Vout) moved into the range; with no range, 10 kOhm.
// 5. The narrower worst-case band (uMax - uMin).
// 6. The smaller values: R1's resistance, then R2's; then the leg kinds in the order single,
//    series, parallel, R1's first; then the parts, R1's then R2's, each leg's smaller first.
//
// Example: 10 V to 1 V from E24 over 10 Ohm to 1 MOhm, 1 % parts, window +/-1 %: nothing
// fits (the band is +/-1.8 %), and every divider with the exact ratio 1:9 comes first, the
// sizes nearest 10 kOhm leading: 18k/2k (20 kOhm), then 27k/3k (30 kOhm), then 2.7k/300.
bool RanksBefore(const DesignCandidate& a, const DesignCandidate& b);

} // namespace karvel
