// Decimal text for numbers, the same in every C locale: the shortest text that reads back as the
// same value, and a strict reader for the usual decimal syntax.
#pragma once

#include <string>
#include <string_view>

namespace stage::decimal {

// Shortest text that reads back as `value` exactly: plain ("0.25", "-3", "120") or with an
// exponent ("1e-07", "1.5e+20"), whichever is shorter, plain on a tie. NaN and infinities
// are written "nan", "inf" and "-inf".
std::string shortest(double value);
// The same for a float: the fewest digits that read back as this float.
std::string shortest(float value);

// Reads the whole of `text` as a number: an optional '-', digits with an optional '.' and
// optional fraction (at least one digit in all), an optional exponent ("e", "E", a sign, digits);
// or "inf", "infinity", "nan", "nan(chars)" in any case. No spaces, no '+' in front, no hex,
// no thousands separators. False (and `out` untouched) for anything else and for a finite text
// whose value is too large for a double or so small it would become zero.
bool parse(std::string_view text, double& out);

}  // namespace stage::decimal
