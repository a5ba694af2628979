// Level selection: the sweep, choosing the page in view, home button and back key.
#include "GameFixture.h"

#include "engine/ui/PageView.h"
#include "game/app/LevelScreen.h"
#include "game/app/Levels.h"

using namespace stage;

// Drives level selection through the running game: a helper launches it and routes there, then the
// tests tap, let time pass and read the globals ViewNo, tempNext and isFullAd. The three pointers
// belong to the scene on screen, so they must be fetched again after a relaunch or a new visit.
class Levels : public GameTest {
protected:
    void enterLevelSelection(int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        wait(2.1);
        ASSERT_EQ(scene(), "MainScreen");
        hooks::route(0);
        // Steps one frame at a time so that the tests start at the very beginning of the sweep.
        // The limit of 400 turns a route that never arrives into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 400 && scene() != "LevelScreen"; ++i) frames(1);
        ASSERT_EQ(scene(), "LevelScreen");
        levels = layer<LevelScreen>();
        pages = findAll<ui::PageView>(levels).front();
        homeButton = spritesShowing(levels, "uiHome.png").front();
    }
    // Counts from 0 while ViewNo counts from 1, so level 5 is page 4.
    int currentPage() const { return static_cast<int>(pages->getCurrentPageIndex()); }
    // The middle of the page now in view, where its level picture is.
    void tapPicture() { tap(384, 460); }

    LevelScreen* levels = nullptr;
    ui::PageView* pages = nullptr;
    Sprite* homeButton = nullptr;
};

TEST_F(Levels, FirstVisitSweepsFromTheLastLevelToTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    EXPECT_FALSE(FirstTimeLevel);
    frames(2);
    EXPECT_EQ(currentPage(), lastLevel() - 1);
    wait(1.2);
    EXPECT_EQ(currentPage(), 0);
}

TEST_F(Levels, OnlyThePictureOfThePageInViewCanBeChosen)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    wait(1.5);
    ASSERT_EQ(currentPage(), 0);
    // The next page's picture lies one page and a margin to the right, beyond the view.
    tap(384 + 768 + 100, 460);
    wait(2);
    // ViewNo would also be 1 had page 0 been chosen, so the scene and the click count are needed
    // to show that the tap was ignored.
    EXPECT_EQ(ViewNo, 1);
    EXPECT_EQ(scene(), "LevelScreen");
    EXPECT_EQ(effectCount("tap button.mp3"), 0);
}

TEST_F(Levels, ATapDuringTheSweepChoosesOnlyThePageItSettlesOn)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    wait(0.6);  // mid-sweep
    tapPicture();
    ASSERT_EQ(effectCount("tap button.mp3"), 1) << "the tap chose a level";
    // Compared with the page index instead of a fixed number, so the test does not depend on how
    // far the sweep had come.
    EXPECT_EQ(ViewNo, currentPage() + 1) << "the chosen level is the page now in view";
}

TEST_F(Levels, ChoosingTheLevelInViewRoutesToItWithoutAnInterstitial)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    wait(1.5);
    tapPicture();
    EXPECT_EQ(ViewNo, 1);
    // Brackets the delay: still here after 1.45 s, gone after 1.55 s.
    wait(1.45);
    EXPECT_EQ(scene(), "LevelScreen");
    wait(0.1);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(tempNext, 1);
    EXPECT_FALSE(isFullAd);
}

TEST_F(Levels, HomeButtonAndBackKeySetIsFullAd)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    tap(homeButton->getPosition().x, homeButton->getPosition().y);
    wait(0.45);
    EXPECT_EQ(scene(), "Loading");
    // tempNext tells the two exits apart: 100 from the home button, 0 from the back key.
    EXPECT_EQ(tempNext, 100);
    EXPECT_TRUE(isFullAd);

    // The first exit has left the screen, so the back key needs a launch of its own.
    TearDown();
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    backKey();
    EXPECT_EQ(scene(), "LevelScreen") << "the back key waits 2 s";
    wait(2);
    backKey();
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(tempNext, 0);
    EXPECT_TRUE(isFullAd);
}

TEST_F(Levels, LaterVisitsOpenOnThePageOfViewNo)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    wait(1.5);
    ViewNo = 5;  // as the overlay's next button of level 4 leaves it
    hooks::route(0);
    // The old screen has the same scene name, so the loop also waits for a different layer
    // pointer.
    for (int i = 0; i < 400 && (scene() != "LevelScreen" || layer<LevelScreen>() == levels); ++i) frames(1);
    pages = findAll<ui::PageView>(layer<LevelScreen>()).front();
    frames(2);
    EXPECT_EQ(currentPage(), 4);
}

TEST_F(Levels, HomeButtonSitsLowerWhenTheScreenHasRoomForTheBanner)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection(1080, 1920));
    // Read before the relaunch replaces homeButton. Taking off iDiffYBtn, which follows the
    // screen, leaves just the shift caused by the banner.
    const float tallY = homeButton->getPosition().y - iDiffYBtn;
    TearDown();
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection(1536, 2048));
    const float shortY = homeButton->getPosition().y - iDiffYBtn;
    EXPECT_NEAR(shortY - tallY, 120, 1e-3);
    EXPECT_EQ(spritesShowing(levels, "Strip.png").front()->getOpacity(), 0);
}

TEST_F(Levels, AChosenLevelCannotBeOverriddenDuringItsWait)
{
    ASSERT_NO_FATAL_FAILURE(enterLevelSelection());
    wait(2.1);  // the back key is live
    tapPicture();
    ASSERT_EQ(ViewNo, 1);
    wait(0.3);
    tap(homeButton->getPosition().x, homeButton->getPosition().y);
    backKey();
    // With the 0.3 s before, this passes the roughly 1.5 s that a chosen level waits.
    wait(1.3);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(tempNext, 1) << "the chosen level, not home or level selection";
    EXPECT_FALSE(isFullAd);
}
