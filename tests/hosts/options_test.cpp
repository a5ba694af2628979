// The command line: defaults, every option, and a clear message for each kind of mistake.
#include "hosts/common/HostOptions.h"

#include <gtest/gtest.h>

namespace {

using hosts::parseCommandLine;

// Some defaults are worked out when asked for: the screen depends on whether the run is headless,
// and the writable folder is derived from the output folder.
TEST(HostOptions, DefaultsFollowTheHost)
{
    // The arguments are passed without the program's name in front.
    const auto headless = parseCommandLine({"--headless"});
    ASSERT_TRUE(headless.ok()) << headless.error;
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(headless.options.screenOrDefault(), (hosts::ScreenSize{1080, 1920}));
    EXPECT_EQ(headless.options.outDir, "out");
    EXPECT_EQ(headless.options.writableOrDefault(), "out/writable");
    EXPECT_EQ(headless.options.adPlacements, (std::set<std::string>{"home", "top_banner", "gameover"}));
    // Script and seed are optional values, so not given can be told apart from any value given.
    EXPECT_FALSE(headless.options.script);
    EXPECT_FALSE(headless.options.seed);

    const auto desktop = parseCommandLine({});
    ASSERT_TRUE(desktop.ok()) << desktop.error;
    EXPECT_FALSE(desktop.options.headless);
    // A window is half the headless screen each way, so both have the same proportions.
    EXPECT_EQ(desktop.options.screenOrDefault(), (hosts::ScreenSize{540, 960}));
}

TEST(HostOptions, EveryOptionInBothSpellings)
{
    // Mixes the two spellings, a separate value and one after an equals sign. A lone dash
    // following --script is its value, not another option.
    const auto parsed = parseCommandLine({"--headless", "--screen", "1440x3120", "--seed=42", "--script", "-",
                                          "--out=/tmp/o", "--writable", "/tmp/w", "--ads", "home,gameover",
                                          "--resources", "/tmp/r", "--repeat=20", "--draw-frames"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_EQ(o.screenOrDefault(), (hosts::ScreenSize{1440, 3120}));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.outDir, "/tmp/o");
    EXPECT_EQ(o.writableOrDefault(), "/tmp/w");
    EXPECT_EQ(o.adPlacements, (std::set<std::string>{"home", "gameover"}));
    EXPECT_EQ(o.resourceDir, "/tmp/r");
    EXPECT_EQ(o.repeat, 20);
    EXPECT_TRUE(o.drawFrames);
    // The unset values, checked beside the set ones so that a parser ignoring these options could
    // not pass.
    EXPECT_EQ(parseCommandLine({"--headless"}).options.repeat, 1);
    EXPECT_FALSE(parseCommandLine({"--headless"}).options.drawFrames);

    // The word none stands for the empty set. It cannot be joined with placements, as the table of
    // mistakes below shows.
    const auto none = parseCommandLine({"--headless", "--ads", "none"});
    ASSERT_TRUE(none.ok()) << none.error;
    EXPECT_TRUE(none.options.adPlacements.empty());
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);

    // A window plays a script in real time and can log its frames.
    const auto window = parseCommandLine({"--script", "demo.script", "--frame-times=/tmp/f.csv"});
    ASSERT_TRUE(window.ok()) << window.error;
    EXPECT_EQ(window.options.script, "demo.script");
    EXPECT_EQ(window.options.frameTimes, "/tmp/f.csv");
    EXPECT_FALSE(window.options.drawAllLayers);
    // Accepted without a second option, because a window is the default; the same flag with
    // --headless is refused below.
    EXPECT_TRUE(parseCommandLine({"--draw-all-layers"}).options.drawAllLayers);
}

TEST(HostOptions, MistakesAreUsageErrors)
{
    // Covers missing and malformed values, values just outside their range, unknown names, and
    // options given to the wrong host. For --repeat the bounds are inclusive, so 0 and 1001 are
    // the nearest refused numbers. A screen side of 0 is refused like a negative one.
    const struct {
        std::vector<std::string> args;
        const char* error;  // the message contains this
    } cases[] = {
        {{"--headless", "--screen"}, "--screen needs a value"},
        {{"--headless", "--screen", "1080"}, "--screen wants WIDTHxHEIGHT"},
        {{"--headless", "--screen", "0x1920"}, "--screen wants WIDTHxHEIGHT"},
        {{"--headless", "--screen", "-5x10"}, "--screen wants WIDTHxHEIGHT"},
        {{"--headless", "--screen", "99999x10"}, "--screen wants WIDTHxHEIGHT"},
        {{"--headless", "--seed", "-1"}, "--seed wants a non-negative integer"},
        {{"--headless", "--seed", "12abc"}, "--seed wants a non-negative integer"},
        {{"--headless", "--ads", "home,footer"}, "footer"},
        {{"--headless", "--ads", "none,home"}, "none"},
        {{"--headless", "--ads", ""}, "--ads"},
        {{"--headless", "--out", ""}, "--out wants a folder"},
        {{"--headless", "--fast"}, "unknown option --fast"},
        {{"--headless", "extra"}, "unexpected argument \"extra\""},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--frame-times", "f.csv"}, "--frame-times needs a window"},
        {{"--frame-times", ""}, "--frame-times wants a file name"},
        {{"--headless", "--repeat", "0"}, "--repeat wants a whole number from 1 to 1000, got \"0\""},
        {{"--headless", "--repeat", "1001"}, "--repeat wants a whole number from 1 to 1000"},
        {{"--headless", "--repeat", "2.5"}, "--repeat wants a whole number"},
        {{"--repeat", "2"}, "--repeat needs --headless"},
        {{"--draw-frames"}, "--draw-frames needs --headless"},
        {{"--headless", "--draw-all-layers"}, "--draw-all-layers needs a window"},
        {{"--headless", "--draw-frames=1"}, "--draw-frames takes no value"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.args);
        // Looks for a part of the message, so wording around it may change. An empty error,
        // meaning the mistake was accepted, fails here as well.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos)
            << "args: " << ::testing::PrintToString(c.args) << "\nerror: " << parsed.error;
    }
}

}  // namespace
