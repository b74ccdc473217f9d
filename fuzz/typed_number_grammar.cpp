// SPDX-License-Identifier: MIT
#include "typed_number_grammar.h"

namespace karvel::fuzz {
namespace {

// Rejected has no way out, so the first byte outside the grammar settles the result.
enum class State {
    Lead,          // spaces before the number
    Sign,          // after the sign
    BarePoint,     // a separator with no digit before it
    Integer,       // digits before the separator
    Fraction,      // the separator and at least one digit somewhere
    ExponentMark,  // "e" or "E"
    ExponentSign,  // the exponent's sign
    ExponentDigit, // the exponent's digits
    Trail,         // spaces after the number
    Rejected,
};

// Classify never yields Separator: the caller matches the whole separator text before it looks at
// single bytes.
enum class Token { Space, Sign, Digit, Separator, ExponentMark, Other };

// A number may end only after a digit of the mantissa or of the exponent, or in the spaces after
// one, so "", "-", ".", "1e" and "1e+" are all refused while ".5" is accepted.
bool IsAccepting(State s) {
    return s == State::Integer || s == State::Fraction || s == State::ExponentDigit ||
           s == State::Trail;
}

State Step(State s, Token t) {
    switch (s) {
    case State::Lead:
        return t == Token::Space       ? State::Lead
               : t == Token::Sign      ? State::Sign
               : t == Token::Digit     ? State::Integer
               : t == Token::Separator ? State::BarePoint
                                       : State::Rejected;
    case State::Sign:
        return t == Token::Digit       ? State::Integer
               : t == Token::Separator ? State::BarePoint
                                       : State::Rejected;
    case State::BarePoint:
        return t == Token::Digit ? State::Fraction : State::Rejected;
    case State::Integer:
        return t == Token::Digit          ? State::Integer
               : t == Token::Separator    ? State::Fraction
               : t == Token::ExponentMark ? State::ExponentMark
               : t == Token::Space        ? State::Trail
                                          : State::Rejected;
    // Fraction takes no separator, so a second one, as in "1.2.3", is refused.
    case State::Fraction:
        return t == Token::Digit          ? State::Fraction
               : t == Token::ExponentMark ? State::ExponentMark
               : t == Token::Space        ? State::Trail
                                          : State::Rejected;
    case State::ExponentMark:
        return t == Token::Sign    ? State::ExponentSign
               : t == Token::Digit ? State::ExponentDigit
                                   : State::Rejected;
    case State::ExponentSign:
        return t == Token::Digit ? State::ExponentDigit : State::Rejected;
    case State::ExponentDigit:
        return t == Token::Digit   ? State::ExponentDigit
               : t == Token::Space ? State::Trail
                                   : State::Rejected;
    // Once trailing spaces begin, only spaces may follow: "1 2" is refused.
    case State::Trail:
        return t == Token::Space ? State::Trail : State::Rejected;
    case State::Rejected:
        break;
    }
    return State::Rejected;
}

// Only the ASCII space counts as a space; a tab or any other byte is Other and rejects.
Token Classify(char c) {
    if (c == ' ') {
        return Token::Space;
    }
    if (c == '+' || c == '-') {
        return Token::Sign;
    }
    if (c >= '0' && c <= '9') {
        return Token::Digit;
    }
    if (c == 'e' || c == 'E') {
        return Token::ExponentMark;
    }
    return Token::Other;
}

// The second search runs on the text after the first replacement: "1.2,3" with "." becomes
// "1.2.3", which the machine then refuses.
std::string WithSeparators(std::string_view text, std::string_view separator) {
    std::string s(text);
    for (const char* typed : {".", ","}) {
        const std::size_t at = s.find(typed);
        if (at != std::string::npos) {
            // Skipping one byte is enough, as both searched marks are single bytes.
            s = s.substr(0, at) + std::string(separator) + s.substr(at + 1);
        }
    }
    return s;
}

} // namespace

std::optional<std::string> NormaliseTypedNumber(std::string_view text, std::string_view separator) {
    const std::string s = WithSeparators(text, separator);
    std::string ascii;
    State state = State::Lead;
    for (std::size_t i = 0; i < s.size() && state != State::Rejected;) {
        // Matched as a whole, a separator of several bytes is one token and becomes a single "."
        // in the output.
        if (s.compare(i, separator.size(), separator) == 0) {
            state = Step(state, Token::Separator);
            ascii += '.';
            i += separator.size();
            continue;
        }
        const Token token = Classify(s[i]);
        state = Step(state, token);
        // Spaces still move the machine but are dropped, so "  -1.5e3 " gives "-1.5e3".
        if (token != Token::Space) {
            ascii += s[i];
        }
        ++i;
    }
    // Only the state after the last byte decides, e.g. "1e" stops in ExponentMark and gives
    // nothing.
    if (!IsAccepting(state)) {
        return std::nullopt;
    }
    return ascii;
}

} // namespace karvel::fuzz
