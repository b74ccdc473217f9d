// SPDX-License-Identifier: MIT
// How the field table's rows reach the members they stand for: a request's value as a double
// and back, a page's choice as an int and back, and a choice at one of its values.
#pragma once

#include "design_fields.h"

#include <limits>
#include <type_traits>

namespace karvel::field_rows {

// A member's value as a double and back, whatever its type (see RequestValue).
template <typename T> std::optional<double> AsNumber(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<double>(static_cast<int>(v));
    } else {
        return static_cast<double>(v);
    }
}
template <typename T> std::optional<double> AsNumber(const std::optional<T>& v) {
    return v ? AsNumber(*v) : std::nullopt;
}
// A whole number out of its type's range (or not a number at all, as a field that did not read)
// goes to an end the field's limits refuse: the nearer one, and for an unsigned type the
// largest, as its least, zero, may be a value in use (a seed). A plain conversion would be
// undefined.
template <typename T> void FromNumber(T& v, double x) {
    if constexpr (std::is_enum_v<T>) {
        v = static_cast<T>(static_cast<int>(x));
    } else if constexpr (std::is_same_v<T, bool>) {
        v = x != 0;
    } else if constexpr (std::is_integral_v<T>) {
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        constexpr T below =
            std::is_signed_v<T> ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        v = !(x >= lo) ? below : x >= hi ? std::numeric_limits<T>::max() : static_cast<T>(x);
    } else {
        v = static_cast<T>(x);
    }
}
template <typename T> void FromNumber(std::optional<T>& v, double x) {
    T value{};
    FromNumber(value, x);
    v = value;
}

template <auto Member> constexpr RequestValue InRequest() {
    return {[](const DesignRequest& q) { return AsNumber(q.*Member); },
            [](DesignRequest& q, double x) { FromNumber(q.*Member, x); }};
}
// One end of a range of the request: InRange<&DesignRequest::limit, &ValueRange::min>.
template <auto Range, auto End> constexpr RequestValue InRange() {
    return {[](const DesignRequest& q) { return AsNumber((q.*Range).*End); },
            [](DesignRequest& q, double x) { FromNumber((q.*Range).*End, x); }};
}
template <auto Member> constexpr PageValue OnPage() {
    return {[](const DesignPage& p) { return static_cast<int>(p.*Member); },
            [](DesignPage& p, int v) { FromNumber(p.*Member, v); }};
}

template <typename Enum> constexpr ChoiceIs Is(DesignField choice, Enum value) {
    return {choice, static_cast<int>(value)};
}

} // namespace karvel::field_rows
