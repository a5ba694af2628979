// Number text read the same in every locale and with every standard library (some lack the
// floating-point <charconv>).
#pragma once

#include <optional>
#include <string_view>

namespace hosts {

// A plain decimal as scripts write it: an optional '-', then digits with at most one '.', at least
// one digit ("384", "-12.5", ".5", "5."). No '+', blanks, exponent, hex, "inf" or "nan". Nullopt
// for anything else and for values too large for a double.
std::optional<double> parsePlainDecimal(std::string_view text);

// A number in JSON's grammar ("-0.75", "1e-07"); nullopt for anything else.
std::optional<double> parseJsonNumber(std::string_view text);

}  // namespace hosts
