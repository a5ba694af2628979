// The scene router and the loading passes between scenes.
#include "GameFixture.h"

#include "engine/text/Label.h"
#include "game/app/Levels.h"
#include "game/app/NextScene.h"

using namespace stage;

namespace {
// Sends route codes to the router and steps time to see the Loading pass, its label and ads, and
// the scene it ends in. Each test starts from MainScreen, after the splash pass has run out. A
// later pass lasts four seconds, so the waits stop just before and just after the moments that
// matter. The flags read on the way are globals that the passes change.
Label* loadingLabel()
{
    for (Node* child : hosts::mainLayer()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) return label;
    return nullptr;
}
}  // namespace

class Router : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        wait(2.1);
        ASSERT_EQ(scene(), "MainScreen");
    }
    // Enters an activity and leaves it by the back key, so the next pass is due an interstitial.
    void leaveAnActivityByTheBackKey()
    {
        hooks::route(1);
        wait(4.1);
        ASSERT_EQ(scene(), "ChatView");
        ASSERT_TRUE(isFullAd);
        wait(2.1);
        backKey();
        wait(0.4);
        ASSERT_EQ(scene(), "Loading");
    }
};

TEST_F(Router, LaterPassesShowTheLoadingLabelAndLastFourSeconds)
{
    hooks::route(0);
    frames(1);
    ASSERT_EQ(scene(), "Loading");
    Label* label = loadingLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Loading.");
    wait(0.45);
    EXPECT_EQ(label->getString(), "Loading..");
    EXPECT_FALSE(isMainScreen);
    EXPECT_EQ(callCount("ads", "show", "top_banner"), 1) << "the rectangle ad";
    // With the first frame and the 0.45 s this makes about 3.9 s, just short of the pass's end;
    // the next 0.15 s crosses it.
    wait(3.45);
    EXPECT_EQ(scene(), "Loading");
    wait(0.15);
    EXPECT_EQ(scene(), "LevelScreen");
}

TEST_F(Router, WithAnInterstitialDueItIsRequestedAtThreeAndAHalfSeconds)
{
    ASSERT_NO_FATAL_FAILURE(leaveAnActivityByTheBackKey());
    // The pass began one frame after the key's 0.4 s delay; step to just before 3.5 s.
    wait(3.35);
    EXPECT_EQ(interstitialRequests(), 0);
    wait(0.2);
    EXPECT_EQ(interstitialRequests(), 1);
    // The request alone does not clear the flag; it is down once the pass has reached its scene.
    EXPECT_TRUE(isFullAd);
    wait(0.45);
    EXPECT_EQ(scene(), "LevelScreen");
    EXPECT_FALSE(isFullAd);
}

TEST_F(Router, RouteCodesThatSetTheHennaTargetAndUnknownCodes)
{
    // Launch leaves isHandMehndi true, so code 8 goes first: it has to clear the flag before code
    // 7 can be seen to set it.
    hooks::route(8);
    wait(4.2);
    EXPECT_FALSE(isHandMehndi);
    hooks::route(7);
    wait(4.2);
    EXPECT_TRUE(isHandMehndi);
    hooks::route(lastLevel() + 1);
    wait(6);
    EXPECT_EQ(scene(), "Loading") << "an unknown code stays on the loading scene";
}

TEST_F(Router, IsMainScreenFollowsTheDestination)
{
    hooks::route(100);
    frames(2);
    EXPECT_TRUE(isMainScreen);
    wait(4.1);
    EXPECT_EQ(scene(), "MainScreen");
    hooks::route(0);
    frames(2);
    EXPECT_FALSE(isMainScreen);
}
