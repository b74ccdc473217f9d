// SPDX-License-Identifier: MIT
#include "find/find_columns.h"

#include "calc/design/design_text.h"
#include "calc/join_texts.h"
#include "find/json_writer.h"

#include <array>
#include <vector>

namespace karvel {
namespace {

using K = FieldKind;
using C = DesignCandidate;

// A leg: "4700", "2000+5600" or "10000||47000". Its parts are never in exponent form: in
// "1e+06+1e+06" the series' plus would be lost among the exponents' signs.
template <Leg DesignCandidate::*leg> std::string LegCell(const DesignCandidate& d) {
    const Leg& l = d.*leg;
    std::vector<std::string> parts;
    for (int i = 0; i < l.PartCount(); ++i) {
        parts.push_back(ShortestNumber(l.parts[i], std::chars_format::fixed));
    }
    return JoinTexts(parts, l.kind == LegKind::Series ? "+" : "||");
}

template <double DesignCandidate::*value> std::string NumberCell(const DesignCandidate& d) {
    return ShortestNumber(d.*value);
}

// The power of the divider's i-th part, R1's parts first; empty after its last part.
template <int i> std::string PowerCell(const DesignCandidate& d) {
    return i < d.PartCount() ? ShortestNumber(d.power[i]) : std::string();
}

constexpr std::array<FindColumn, 12> kFindColumns{{
    {"fits", K::Flag, "true, если вся полоса худшего случая в окне, иначе false",
     "true when the whole worst-case band lies within the window, else false.",
     [](const DesignCandidate& d) { return std::string(d.fits ? "true" : "false"); }},
    {"r1", K::Resistance, "верхнее плечо: 4700, 2000+5600 или 10000||47000",
     "The upper leg: one part (4700), two in series (2000+5600) or two in parallel "
     "(10000||47000).",
     LegCell<&C::r1>},
    {"r2", K::Resistance, "нижнее плечо, так же", "The lower leg, written alike.", LegCell<&C::r2>},
    {"u_nom", K::Voltage, "нужное напряжение при номиналах",
     "The wanted output with every part at its value.", NumberCell<&C::uNom>},
    {"u_min", K::Voltage, "наименьшее нужное напряжение в худшем случае",
     "The lowest wanted output with every part and the supply anywhere within their "
     "tolerances.",
     NumberCell<&C::uMin>},
    {"u_max", K::Voltage, "наибольшее нужное напряжение в худшем случае",
     "The highest wanted output, likewise.", NumberCell<&C::uMax>},
    {"error_percent", K::Percent, "отклонение u_nom от нужного, со знаком",
     "How far u_nom lies from the wanted voltage, signed, in per cent of it.", ErrorPercentText},
    {"current", K::Current,
     "ток делителя при номиналах (в режиме обратной связи Vref на резисторе с опорным)",
     "The divider's current with every part at its value (in feedback mode, Vref over the resistor "
     "across it).",
     NumberCell<&C::current>},
    {"rout", K::Resistance,
     "выходное сопротивление R1 ∥ R2 ∥ нагрузка (--load):\n"
     "2200 ∥ 910 ∥ 10000 = 604.8",
     "The output resistance R1 ∥ R2 ∥ load, with the load of --load if one is given: "
     "2200 ∥ 910 ∥ 10000 is 604.8.",
     NumberCell<&C::rout>},
    {"p1", K::Power,
     "наибольшая мощность первой детали в худшем случае:\n"
     "сначала детали R1, затем R2",
     "The most power the first part can take, with every part and the supply anywhere within "
     "their tolerances; the parts are counted R1's first, then R2's.",
     PowerCell<0>},
    {"p2", K::Power, "то же для второй детали", "The same for the second part.", PowerCell<1>},
    {"p3", K::Power, "то же для третьей; пусто, если деталей две",
     "The same for the third part; empty when there are two.", PowerCell<2>},
}};

} // namespace

std::span<const FindColumn> FindColumns() {
    return kFindColumns;
}

std::string ErrorPercentText(const DesignCandidate& d) {
    return DataNumber(d.error, -2, NumberSeparators{".", ""});
}

} // namespace karvel
