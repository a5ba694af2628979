// Number text: the grammar scripts and dumps use, read the same whatever the global locale says.
#include "hosts/headless/NumberText.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace {

using hosts::parseJsonNumber;
using hosts::parsePlainDecimal;

// The script grammar: an optional minus, digits with at most one point, and at least one digit on
// either side of it. Leading zeros are fine; a plus sign and exponents are not.
TEST(NumberText, PlainDecimals)
{
    const struct {
        const char* text;
        double value;
    } good[] = {
        {"384", 384},
        {"-12.5", -12.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"00.5", 0.5},
        {"1004.27", 1004.27},
        {"0.1", 0.1},
        {"-0", 0},
        {"12345678901234567890.5", 12345678901234567890.5},
    };
    for (const auto& c : good) {
        const auto v = parsePlainDecimal(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;  // correctly rounded: the same double the compiler makes
    }
    // The whole text must be a number, so a trailing space or sign is refused instead of being
    // ignored.
    const char* bad[] = {"",    "-",   ".",    "-.",    "+1",  " 1",  "1 ",  "1e5", "1E5",
                         "inf", "nan", "0x10", "1.2.3", "1,5", "--1", "..5", "1-"};
    for (const char* text : bad) EXPECT_FALSE(parsePlainDecimal(text)) << "accepted \"" << text << "\"";
    // Ten to the power 400 is above the largest double, about 1.8e308, and must be refused, not
    // returned as infinity.
    EXPECT_FALSE(parsePlainDecimal("1" + std::string(400, '0'))) << "a value beyond a double";
}

// JSON differs from the script grammar both ways: exponents are allowed, but a bare leading or
// trailing point and extra leading zeros are not.
TEST(NumberText, JsonNumbers)
{
    const struct {
        const char* text;
        double value;
    } good[] = {
        {"0", 0}, {"-0.75", -0.75}, {"1.3333334", 1.3333334}, {"1e-07", 1e-07}, {"2.5E+3", 2500}, {"741", 741},
    };
    for (const auto& c : good) {
        const auto v = parseJsonNumber(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    for (const char* text : {"", "01", ".5", "5.", "+1", "1e", "1e+", "-", "NaN", "0x1", "1 "})
        EXPECT_FALSE(parseJsonNumber(text)) << "accepted \"" << text << "\"";
}

// A locale whose decimal point is a comma, as a German desktop's would be.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(NumberText, AGlobalLocaleWithACommaChangesNothing)
{
    // The new locale owns the facet, so nothing here deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const auto plain = parsePlainDecimal("12.5");
    const auto comma = parsePlainDecimal("12,5");
    const auto json = parseJsonNumber("0.75");
    // Restored before the first assertion, since a failing ASSERT returns at once and would leave
    // the comma locale set for later tests.
    std::locale::global(before);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, 12.5);
    // Must fail even though this locale would read it as twelve and a half.
    EXPECT_FALSE(comma);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, 0.75);
}

}  // namespace
