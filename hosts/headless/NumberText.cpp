// Grammar checked by hand, then converted by the classic locale's stream: correctly rounded,
// whatever the process locale says a decimal point is.
#include "hosts/headless/NumberText.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace hosts {
namespace {

// Turns text into a double under two grammars: plain decimals for what scripts write, and JSON
// numbers for the dump. Each parser walks the text with an index, must reach its end, and only
// then calls convert, so signs, blanks and exponents are decided before the stream sees the text.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipDigits(std::string_view text, size_t i)
{
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// `text` is known to be a well-formed number.
std::optional<double> convert(std::string_view text)
{
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // Well-formed text can still be out of range: 1e999 fails here and gives nullopt rather than
    // infinity.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parsePlainDecimal(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t intStart = i;
    i = skipDigits(text, i);
    // Digits are counted on both sides of the point, so "5." and ".5" pass while "-" and "." do
    // not. An exponent stops the walk early, which refuses "1e3".
    size_t digits = i - intStart;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        i = skipDigits(text, i);
        digits += i - fracStart;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    return convert(text);
}

std::optional<double> parseJsonNumber(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // A leading zero stands alone: in "01" the walk stops at the 1, short of the end, and the text
    // is refused.
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else {
        const size_t start = i;
        i = skipDigits(text, i);
        if (i == start) return std::nullopt;
    }
    if (i < text.size() && text[i] == '.') {
        const size_t start = ++i;
        i = skipDigits(text, i);
        if (i == start) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t start = i;
        i = skipDigits(text, i);
        if (i == start) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return convert(text);
}

}  // namespace hosts
