// Decimal text without the C locale: printf and strtod only ever see digits and an exponent,
// never a decimal point, so a comma locale cannot change what is written or read.
#include "engine/base/Decimal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace stage::decimal {
namespace {

// value = digits × 10^scale, digits without a sign or a decimal point.
struct Digits {
    uint64_t mantissa = 0;
    int scale = 0;
};

std::string integerText(const Digits& d) { return std::to_string(d.mantissa) + "e" + std::to_string(d.scale); }

template <typename Number>
bool readsBackAs(const Digits& d, Number value)
{
    const std::string text = integerText(d);
    if constexpr (sizeof(Number) == sizeof(float))
        return std::strtof(text.c_str(), nullptr) == value;
    else
        return std::strtod(text.c_str(), nullptr) == value;
}

// |value| rounded to `precision` significant digits, from printf's exactly rounded %e.
Digits rounded(double magnitude, int precision)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    Digits d;
    const char* c = buffer;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*c - '0');
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    d.scale = exponent - (precision - 1);
    return d;
}

// The fewest significant digits that read back as `magnitude` (finite, above zero).
template <typename Number>
Digits shortestDigits(Number magnitude, int maxPrecision)
{
    for (int precision = 1;; ++precision) {
        const Digits nearest = rounded(static_cast<double>(magnitude), precision);
        if (readsBackAs(nearest, magnitude) || precision == maxPrecision) return nearest;
        // Next to a power of two the gaps to the neighbouring values differ in size, so the
        // nearest decimal may miss while its neighbour on the wider side still reads back.
        for (const uint64_t other : {nearest.mantissa - 1, nearest.mantissa + 1}) {
            const Digits neighbour{other, nearest.scale};
            if (other > 0 && readsBackAs(neighbour, magnitude)) return neighbour;
        }
    }
}

std::string format(bool negative, double magnitude, Digits d)
{
    while (d.mantissa % 10 == 0 && d.mantissa != 0) {
        d.mantissa /= 10;
        ++d.scale;
    }
    const std::string digits = std::to_string(d.mantissa);
    const int count = static_cast<int>(digits.size());
    const int exponent = d.scale + count - 1;  // of the first digit

    std::string scientific(1, digits[0]);
    if (count > 1) scientific += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += tail;

    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // A whole number: written plain, it shows every digit of its exact value, which the
        // shortest digits padded with zeros need not be. Longer than 40 digits, it is never chosen.
        plain = std::string(static_cast<size_t>(exponent + 1), '0');
        if (plain.size() < 40) {
            char whole[48];
            std::snprintf(whole, sizeof whole, "%.0f", magnitude);
            plain = whole;
        }
    } else {
        const auto point = static_cast<size_t>(exponent) + 1;  // exponent >= 0 here
        plain = digits.substr(0, point) + "." + digits.substr(point);
    }
    const std::string& chosen = scientific.size() < plain.size() ? scientific : plain;
    return negative ? "-" + chosen : chosen;
}

template <typename Number>
std::string shortestText(Number value, int maxPrecision)
{
    if (std::isnan(value)) return "nan";
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return negative ? "-inf" : "inf";
    if (value == 0) return negative ? "-0" : "0";
    // Whole numbers below 100000 (most of a dump) are their digits: never longer than "1e+04".
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude < 100000 && magnitude == std::floor(magnitude))
        return (negative ? "-" : "") + std::to_string(static_cast<int>(magnitude));
    return format(negative, std::fabs(static_cast<double>(value)), shortestDigits(std::fabs(value), maxPrecision));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (lower(text[i]) != word[i]) return false;
    return true;
}

// "nan" or "nan(" letters, digits, '_' ")".
bool isNanText(std::string_view text)
{
    if (text.size() < 3 || !equalsIgnoringCase(text.substr(0, 3), "nan")) return false;
    if (text.size() == 3) return true;
    if (text.size() < 5 || text[3] != '(' || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5))
        if (!isDigit(c) && !(lower(c) >= 'a' && lower(c) <= 'z') && c != '_') return false;
    return true;
}

}  // namespace

std::string shortest(double value) { return shortestText(value, 17); }
std::string shortest(float value) { return shortestText(value, 9); }

bool parse(std::string_view text, double& out)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const double sign = negative ? -1.0 : 1.0;
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity")) {
        out = sign * HUGE_VAL;
        return true;
    }
    if (isNanText(text)) {
        out = std::copysign(std::nan(""), sign);
        return true;
    }

    std::string significant;  // every digit, leading zeros dropped
    long long fractionDigits = 0;
    size_t i = 0;
    size_t digitCount = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digitCount)
        if (!significant.empty() || text[i] != '0') significant += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digitCount, ++fractionDigits)
            if (!significant.empty() || text[i] != '0') significant += text[i];
    }
    if (digitCount == 0) return false;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !isDigit(text[i])) return false;
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;

    if (significant.empty()) {
        out = sign * 0.0;
        return true;
    }
    // significant × 10^scale; beyond about 10^±400 it is out of a double's range either way.
    const long long scale = exponent - fractionDigits;
    const long long magnitude = scale + static_cast<long long>(significant.size());
    if (magnitude > 400 || magnitude < -400) return false;
    const double value = std::strtod((significant + "e" + std::to_string(scale)).c_str(), nullptr);
    if (std::isinf(value) || value == 0) return false;
    out = sign * value;
    return true;
}

}  // namespace stage::decimal
