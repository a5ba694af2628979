// Launch: screen-fit metrics, defaults, search paths, and the splash pass.
#include "GameFixture.h"

#include "engine/text/Label.h"
#include "game/app/AppDelegate.h"
#include "game/app/HostHooks.h"
#include "game/app/Levels.h"

#include <algorithm>
#include <cctype>
#include <set>

using namespace stage;

// Checks what the game holds right after launch: the screen-fit globals, the stored defaults, the
// search paths, the globals dump and the splash pass. The metrics test calls the computation
// directly, without launching, while the others go through launch() at the fixture's default size.
// They read the same globals, so the numbers of the first metrics row come back in the dump.
TEST(ScreenFit, MetricsForTypicalScreens)
{
    struct Case {
        int w, h;
        float iSx, iSy, iDiffY, iDiffYBtn, bgS;
    };
    // For 1440 x 3120 the height at a width of 768 is 1664, so bgS = 1664 / 1024 = 1.625, iSy is
    // its inverse and iDiffY = (1664 - 1024) / 2 = 320. The buttons' offset is 260 there, so it
    // needs a column of its own. 1600 x 1920 is wider than 3:4, so iSx shrinks instead: 0.75 /
    // 0.8333 = 0.9.
    const Case cases[] = {
        {1080, 1920, 1, 0.75f, 170.6667f, 170.6667f, 1.33333f},
        {1440, 3120, 1, 0.615385f, 320, 260, 1.625f},
        {1536, 2048, 1, 1, 0, 0, 1},
        {1600, 1920, 0.9f, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The metrics are globals, so each row starts from their load values and cannot pass on
        // what the row before left behind.
        resetGameStateToLoadValues();
        computeScreenFit(static_cast<float>(c.w), static_cast<float>(c.h));
        EXPECT_NEAR(iSx, c.iSx, 1e-4);
        EXPECT_NEAR(iSy, c.iSy, 1e-4);
        EXPECT_NEAR(iDiffY, c.iDiffY, 1e-2);
        EXPECT_NEAR(iDiffYBtn, c.iDiffYBtn, 1e-2);
        EXPECT_NEAR(bgS, c.bgS, 1e-4);
    }
}

using Startup = GameTest;

TEST_F(Startup, LaunchStoresTheDefaultsAndTheSearchPathsInOrder)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    for (int row = 0; row < 100; ++row) EXPECT_EQ(SetItem[row], row >= 3 && row <= 12 ? 1 : 0) << "row " << row;
    EXPECT_EQ(editName[0], "");
    EXPECT_EQ(editName[1], "Raj");
    EXPECT_EQ(editName[2], "Simaran");
    EXPECT_EQ(editName[5], "2018");
    EXPECT_TRUE(isHandMehndi);
    // Earlier folders win when two hold the same name, so the order matters as much as the names:
    // "Resources", then the shell's and the levels' folders alphabetically, then "Sounds".
    const std::vector<std::string>& paths = FileUtils::getInstance()->getSearchPaths();
    // A set, because several levels may name the same folder while the search path holds it once.
    // Resources is left out here and counted with Sounds in the + 2 below.
    std::set<std::string> expected = {"Common", "MainScreen"};
    for (const Level& level : levels())
        for (const char* folder : level.folders)
            if (std::string(folder) != "Resources") expected.insert(folder);
    ASSERT_EQ(paths.size(), expected.size() + 2);
    EXPECT_EQ(paths.front(), "Resources");
    EXPECT_EQ(paths.back(), "Sounds");
    // The size check above guarantees at least four entries, so both iterators stay in range.
    const std::vector<std::string> middle(paths.begin() + 1, paths.end() - 1);
    EXPECT_EQ(std::set<std::string>(middle.begin(), middle.end()), expected);
    // The strings come by value because they are lowered in place. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    EXPECT_TRUE(std::is_sorted(middle.begin(), middle.end(), [](std::string a, std::string b) {
        for (std::string* s : {&a, &b})
            std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return std::tolower(c); });
        return a < b;
    }));
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getViewName(), "Solvene");
    EXPECT_NEAR(Director::getInstance()->getAnimationInterval(), 1.0 / 60, 1e-6);
}

TEST_F(Startup, TheDumpShowsTheGlobalsInTheirSpacedLayout)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    const std::string globals = hooks::globalsJson();
    // rfind with position 0 can match only at the very start, so this tests a prefix without
    // searching the whole dump.
    EXPECT_EQ(globals.rfind("{\"isSound\": true, \"isSplashScreen\": false, ", 0), 0u) << globals;
    // The 1080 x 1920 metrics, as floats print at their shortest.
    EXPECT_NE(globals.find("\"iSx\": 1, \"iSy\": 0.75, \"iDiffY\": 170.66669, \"iDiffYBtn\": 170.66669, "
                           "\"bgS\": 1.3333334, \"isHandMehndi\": true, "),
              std::string::npos)
        << globals;
    EXPECT_NE(globals.find("\"SetItem\": [0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, "), std::string::npos)
        << globals;
    const std::string end =
        "\"editName\": [\"\", \"Raj\", \"Simaran\", \"8\", \"3\", \"2018\", \"\", \"\", \"\", \"\"]}";
    // Without this check a dump shorter than the ending would wrap the unsigned subtraction, and
    // substr would throw.
    ASSERT_GE(globals.size(), end.size());
    EXPECT_EQ(globals.substr(globals.size() - end.size()), end);
}

TEST_F(Startup, SplashPassShowsNoLabelAndRoutesHomeAfterTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    EXPECT_EQ(scene(), "Loading");
    EXPECT_FALSE(isSplashScreen);
    for (Node* child : hosts::mainLayer()->getChildren()) EXPECT_EQ(dynamic_cast<Label*>(child), nullptr);
    wait(1.9);
    EXPECT_EQ(scene(), "Loading");
    wait(0.2);
    EXPECT_EQ(scene(), "MainScreen");
    EXPECT_EQ(tempNext, 100);
    EXPECT_EQ(callCount("ads", "show"), 0) << "no ad in the splash pass";
}

TEST_F(Startup, BackgroundPausesTheLoopAndForegroundResumesIt)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    // Three pauses of five seconds are far longer than the two-second splash, so a timer that ran
    // on in the background would have left Loading. Afterwards the splash still needs its own two
    // seconds.
    for (int i = 0; i < 3; ++i) {
        hooksBackground();
        wait(5);
        EXPECT_EQ(scene(), "Loading") << "paused: the splash timer stands still";
        hooksForeground();
    }
    wait(2.1);
    EXPECT_EQ(scene(), "MainScreen");
}
