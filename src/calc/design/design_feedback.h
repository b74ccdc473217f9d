// SPDX-License-Identifier: MIT
#pragma once

#include "design_circuit.h"

#include <array>

namespace karvel {

// The feedback divider of a regulator: R1 from the output Vout to the middle, R2 from the
// middle to ground. The regulator holds its reference Vref across one of them, Ra, and its pin
// takes the current I from the middle (positive into the pin). With Rb the other resistor and
// J the pin current counted as drawn away from Rb's side (J = I with the reference across R2,
// J = -I across R1), Kirchhoff's current law at the middle gives the current through Rb as
// Vref / Ra + J, and so
//   across R2:  Vout = Vref (1 + R1 / R2) + I R1,
//   across R1:  Vout = Vref (1 + R2 / R1) - I R2,
//   both:       Vout = Vref (1 + Rb / Ra) + J Rb.
// An adjust pin that gives out 50 to 100 uA is I in [-100 uA, -50 uA], J in [50 uA, 100 uA].

// Vout in volts for a reference v (V), J in amperes and the legs ra, rb in ohms.
// Example: FeedbackOutput(1.25, 0, 240, 720) = 5; FeedbackOutput(0.8, 1e-6, 1e4, 1e4) = 1.61.
double FeedbackOutput(double v, double j, double ra, double rb);

// The nominal Vout: the reference's nominal value, J at the middle of its range, the legs' nominal
// resistances r1 and r2.
double FeedbackNominal(const DesignCircuit& c, double r1, double r2);

// The least and the greatest Vout over the reference's band, J's range and the legs' bands.
//
// Vout = V + V Rb (1/Ra) + J Rb is a sum of products of distinct variables among V, J, 1/Ra and
// Rb, each to the first power: it is linear in each of them with the others fixed. Over a box
// such a function takes its extremes at corners: with all but one variable fixed it is
// affine in that one, so one end of its interval is at least as good as any inner point;
// moving the variables to their better ends one after the other never loses and ends at a
// corner. The parts enter only through the legs, each growing with each of its parts, so as
// the parts range over their bands the pair (Ra, Rb) covers exactly the product of the legs'
// bands; Ra's band is 1/Ra's band reversed. Of the corners, Vout grows with V (by 1 + Rb/Ra),
// with J (by Rb) and with 1/Ra (by V Rb); only Rb's coefficient V/Ra + J has no fixed sign. So
// the greatest Vout is the larger of the two corners with V and J high and Ra low, and the
// least the smaller of the two with V and J low and Ra high. The tests compare with every
// corner of every part, V and J, and with points inside the box.
Interval FeedbackBand(const DesignCircuit& c, Interval vref, const LegBands& legs);

// The largest power each part can take over the whole box (every part within its tolerance,
// the reference within its own, J anywhere in its range), in watts, R1's parts first; the
// unused places are zero.
//
// The leg across the reference has Vref across it, whatever else holds. A single part or a
// part of a parallel pair takes Vref^2 / R: highest with V high and the part low. A part a in
// series with b takes V^2 a / (a + b)^2, which falls as b grows and, as a function of a, rises
// up to a = b and falls beyond: its maximum has V high, b low and a at b's low end clamped
// into a's band.
//
// The other leg carries the current Ib = V / Ra + J, of either sign. Ib grows with V, J and
// 1/Ra, so over the box it covers [V_lo / Ra_hi + J_lo, V_hi / Ra_lo + J_hi] and Ib^2 is
// largest at the end of greater magnitude. A single part or a part of a series pair takes
// Ib^2 R: highest with the part high. A part a in parallel with b takes Ib^2 a b^2 / (a + b)^2,
// which grows with b and, in a, rises up to a = b and falls beyond: its maximum has b high and
// a at b's high end clamped into a's band. Ib does not depend on this leg's parts, so the two
// maximisations are independent.
std::array<double, 3> FeedbackPowers(const DesignCircuit& c, const Leg& r1, const Leg& r2);

} // namespace karvel
