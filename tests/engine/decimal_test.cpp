// Numbers as decimal text: the shortest text that reads back, a strict reader, and neither
// changed by a C locale whose decimal point is a comma.
#include "engine/base/Decimal.h"
#include "engine/base/Json.h"
#include "engine/io/Plist.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

using namespace stage;

// The output is compared character by character, so the choice of notation counts as well as the
// digits. An exponent has at least two digits: 100000 takes 6 characters against 5 for 1e+05 and
// gets the exponent, while 10000 ties with 1e+04 at 5 and stays plain.
TEST(Decimal, WritesTheShortestTextThatReadsBack)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.25, "0.25"},
        {741 / 60.0, "12.35"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-3, "-3"},
        {120000, "120000"},
        {0, "0"},
        {-0.0, "-0"},
        // Plain or with an exponent, whichever is shorter; plain on a tie.
        {10000, "10000"},
        {100000, "1e+05"},
        {-99999, "-99999"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {1e16, "1e+16"},
        {1.5e300, "1.5e+300"},
        {-2.5e-7, "-2.5e-07"},
        // A whole number written plain shows its exact digits.
        {1152921504606846976.0, "1152921504606846976"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        // 2^-1017: the correctly rounded 16 digits miss, their upper neighbour reads back.
        {std::ldexp(1.0, -1017), "7.120236347223045e-307"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::nan(""), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimal::shortest(c.value), c.text);
    }
}

// Floats need their own overload: widened to double, 1.0f / 3.0f would take 0.3333333432674408 to
// read back. At 2^87 the gap below is half the gap above. The nearest eight digits, 1.5474250e+26,
// miss by 4.9e18, more than half the lower gap of 9.2e18, so the neighbour 1.5474251e+26 is
// expected.
TEST(Decimal, WritesFloatsWithTheDigitsAFloatNeeds)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.75f, "0.75"},
        {1.0f / 3.0f, "0.33333334"},
        {0.1f, "0.1"},
        {384, "384"},
        {79541493760.0f, "79541493760"},
        {std::ldexp(1.0f, 87), "1.5474251e+26"},
        {std::ldexp(1.0f, -149), "1e-45"},
        {-0.0f, "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimal::shortest(c.value), c.text);
    }
}

// Range is judged after rounding. 1.7976931348623158e308 still rounds to the largest double, while
// the text ending in 159 rounds past it and is refused. Likewise 4.9e-324 reaches the smallest
// double, but 2e-324 is under half of it and would become 0.
TEST(Decimal, ReadsTheWholeTextOrNothing)
{
    struct Case {
        const char* text;
        bool accepted;
        double value;
    } cases[] = {
        {"0.25", true, 0.25},
        {"-12.5e1", true, -125},
        {"1E5", true, 1e5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1.e3", true, 1000},
        {"00012", true, 12},
        {"0.000001e6", true, 1},
        {"1e0000000000000000000000002", true, 100},
        {"0e99999", true, 0},
        {"4.9e-324", true, 5e-324},
        {"1.7976931348623158e308", true, 1.7976931348623157e308},
        {"123456789012345678901234567890", true, 1.2345678901234568e29},
        {"INF", true, std::numeric_limits<double>::infinity()},
        {"-Infinity", true, -std::numeric_limits<double>::infinity()},
        // Out of a double's range, high or low.
        {"1e999", false, 0},
        {"1.7976931348623159e308", false, 0},
        {"2e-324", false, 0},
        {"1e-99999999999999999999", false, 0},
        // Not numbers, or more than one.
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"-.e1", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1,5", false, 0},
        {"0x10", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1..2", false, 0},
        {"1e5.5", false, 0},
        {"--1", false, 0},
        {"e5", false, 0},
        {"infin", false, 0},
        {"nan(", false, 0},
        {"nan(a-b)", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A value that no row expects: a refused text must leave the caller's variable untouched,
        // and a reader that wrote to it anyway would be noticed.
        double value = -42;
        EXPECT_EQ(decimal::parse(c.text, value), c.accepted);
        EXPECT_EQ(value, c.accepted ? c.value : -42);
    }
    // NaN does not compare equal to itself, so these texts cannot go in the table above and are
    // checked with isnan. The brackets may hold letters, digits and underscores; the hyphen in
    // nan(a-b) is refused.
    for (const char* text : {"nan", "NaN", "nan()", "nan(1_x)", "-nan"}) {
        SCOPED_TRACE(text);
        double value = 0;
        EXPECT_TRUE(decimal::parse(text, value));
        EXPECT_TRUE(std::isnan(value));
    }
    double value = 1;
    ASSERT_TRUE(decimal::parse("-0", value));
    // -0 equals 0 in a comparison, so the sign has to be checked separately.
    EXPECT_TRUE(value == 0 && std::signbit(value));
}

// A German C locale writes and reads "1,5" for one and a half; the game's files and dumps do not
// follow it. The locale is compiled into the build folder when the system has none.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the number category is switched. A null result means that the locale is not
        // installed, and the fallback below then builds one.
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
            const std::filesystem::path folder = std::filesystem::path(WEDDING_BINARY_DIR) / "test-locales";
            std::filesystem::create_directories(folder);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            // A locale built by an earlier run is reused. The command's result is ignored because
            // the second setlocale call decides whether it worked.
            if (!std::filesystem::exists(folder / "de_DE.UTF-8")) (void)std::system(command.c_str());
            // glibc looks in LOCPATH for compiled locales, so it must be set before setlocale is
            // tried again.
            setenv("LOCPATH", folder.c_str(), 1);
        }
        // A skip in SetUp keeps the test body from running, so a machine without the locale
        // reports a skip and not a failure.
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale and no localedef";
        char probe[16];
        // Proves through printf that the comma is really in use; otherwise the tests would pass
        // without testing anything.
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the locale is in force";
    }
    void TearDown() override
    {
        // The locale and the environment belong to the whole process, so later tests would inherit
        // the comma. GoogleTest calls TearDown after a skipped SetUp too.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(CommaLocale, NumbersAreWrittenAndReadWithAPoint)
{
    EXPECT_EQ(decimal::shortest(0.25), "0.25");
    EXPECT_EQ(decimal::shortest(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(decimal::shortest(-2.5e-7), "-2.5e-07");
    json::Writer writer;
    // A writer that followed the locale would give [12,5,0,75], which is still valid JSON but
    // holds four numbers instead of two.
    writer.beginArray().value(12.5).value(0.75f).endArray();
    EXPECT_EQ(writer.str(), "[12.5,0.75]");

    double value = 0;
    EXPECT_TRUE(decimal::parse("0.25", value));
    EXPECT_EQ(value, 0.25);
    // The comma form must be refused even while the C library itself would read it as one and a
    // half.
    EXPECT_FALSE(decimal::parse("1,5", value));

    // One number is stored as a real and the other as a string, so both ways to a number are read
    // under the comma locale.
    const PlistValue plist = parsePlist("<plist><dict><key>r</key><real>2.75</real>"
                                        "<key>s</key><string>-0.5</string></dict></plist>");
    ASSERT_TRUE(plist.isValid());
    EXPECT_EQ(plist.numberAt("r"), 2.75);
    EXPECT_EQ(plist.numberAt("s"), -0.5);
}
