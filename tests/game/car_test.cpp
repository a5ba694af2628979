// Level 5: the car, its choice and its decoration, the couple fixed inside.
#include "DecorationFixture.h"

#include "game/activities/decoration/CarDecoration.h"

using namespace stage;

// Holds the level's nodes and turns one-based tab and thumbnail numbers into touches. open() has
// to run before the other helpers, which read the pointers it fills. They refer to the scene
// opened last, and the next open() looks them all up again.
class Car : public DecorationTest {
protected:
    // A failed ASSERT here returns from open() alone, so tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop before they use a null pointer.
    void open(int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        ASSERT_NO_FATAL_FAILURE(enter(5, "CarDecoration"));
        car = layer<CarDecoration>();
        ASSERT_NE(car, nullptr);
        tabs = buttonsNamed(car, "CarTool");
        thumbnails = buttonsNamed(car, "CarThumb");
        // The helpers index these vectors without a bounds check, so the sizes are settled here.
        ASSERT_EQ(tabs.size(), 2u);
        ASSERT_EQ(thumbnails.size(), 5u);
        panel = only(car, "CarPanel.png");
        close = only(car, "uiClose.png");
        background = only(car, "CarBg.jpg");
        boy = only(car, "CarBoy.png");
        girl = only(car, "CarGirl.png");
        carSprite = only(car, "Car11.png");
        decoration = only(car, "Car21.png");
        strip = findAll<ui::ScrollView>(car).front();
    }
    float panelY() const { return panel->getPositionY(); }
    // The position is read at the moment of the tap, so the touch lands wherever the tab is then.
    void tapTab(int i) { tap(tabs[i - 1]->getPositionX(), tabs[i - 1]->getPositionY()); }
    // Right for a strip at rest at x 0 and not scrolled: thumbnail 3 is tapped at 110 + 400 = 510.
    // Thumbnail 5 would come out at 910, past the 768 units of the screen, so its test scrolls
    // first and works out its own x.
    void tapThumbnail(int t) { tap(110.0f + 200 * (t - 1), panelY()); }
    void tapClose() { tap(710, close->getPositionY()); }
    // The wait outlasts the slide: the strip is still moving after about 0.63 s and stands at x 0
    // after 0.75 s.
    void openCategory(int c)
    {
        tapTab(c);
        wait(0.75);
    }
    void closeCategory()
    {
        tapClose();
        wait(0.75);
    }
    // Starts and ends with the panel closed, so calls can follow one another. The 0.45 s lets the
    // panel take the close tap after the thumbnail.
    void choose(int c, int t)
    {
        openCategory(c);
        tapThumbnail(t);
        wait(0.45);
        closeCategory();
    }

    CarDecoration* car = nullptr;
    std::vector<ui::Button*> tabs, thumbnails;
    Sprite *panel = nullptr, *close = nullptr, *background = nullptr;
    Sprite *boy = nullptr, *girl = nullptr, *carSprite = nullptr, *decoration = nullptr;
    ui::ScrollView* strip = nullptr;
};

TEST_F(Car, StartsWithTheCoupleInTheFirstCarAndNoDecoration)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(boy->getPosition(), Vec2(270, 558));
    EXPECT_EQ(girl->getPosition(), Vec2(465, 494));
    EXPECT_EQ(carSprite->getPosition(), Vec2(384, 362));
    EXPECT_EQ(decoration->getPosition(), Vec2(355, 394));
    EXPECT_TRUE(carSprite->isVisible());
    EXPECT_FALSE(decoration->isVisible());
    // Drawn in this order on one layer: boy, girl, the car over them, its decoration over the car.
    const auto& order = boy->getParent()->getChildren();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], boy);
    EXPECT_EQ(order[1], girl);
    EXPECT_EQ(order[2], carSprite);
    EXPECT_EQ(order[3], decoration);

    EXPECT_NEAR(tabs[0]->getPositionX(), 205, 1e-3);
    EXPECT_NEAR(tabs[1]->getPositionX(), 563, 1e-3);
    EXPECT_NEAR(strip->getInnerContainerSize().width, panel->getContentSize().width * 1.33f, 0.5);
    // With the panel closed the strip waits to the right of the 768-unit screen.
    EXPECT_NEAR(strip->getPositionX(), 1000, 1e-3);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(thumbnails[t - 1]->getNormalImage(), "CarThumb1" + std::to_string(t) + ".png");
        EXPECT_NEAR(thumbnails[t - 1]->getPositionX(), 110 + 200 * (t - 1), 1e-3);
    }
}

TEST_F(Car, PanelAndOverlayOnTallAndShortScreens)
{
    struct Case {
        int w, h;
        float panelY;
    };
    // The first term is half the height beyond 1024 units once the width is scaled to 768. For
    // 1080 x 1920 that is 1920 * 768 / 1080 = 1365.33, so 341.33 / 2 = 170.67; for 1200 x 1800 it
    // is (1152 - 1024) / 2 = 64; 1536 x 2048 has none.
    const Case cases[] = {{1080, 1920, 170.6667f + 802}, {1536, 2048, 802}, {1200, 1800, 64 + 802}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_NO_FATAL_FAILURE(open(c.w, c.h));
        EXPECT_NEAR(panelY(), c.panelY, 1e-2) << "no short-screen raise";
        for (ui::Button* tab : tabs) EXPECT_NEAR(tab->getPositionY(), c.panelY, 1e-2);
        // The panel is placed by its centre and the strip by its lower edge, hence the half
        // height.
        EXPECT_NEAR(strip->getPositionY(), c.panelY - panel->getContentSize().height / 2, 1e-2);
        CommonClass* overlay = overlayOf(car);
        Sprite* level = overlay->getLevelButton();
        const float usualY = (iDiffYBtn - 120) + 1024 - 0.55f * level->getContentSize().height;
        EXPECT_NEAR(level->getPositionY(), usualY - 210, 1e-2);
        EXPECT_EQ(overlay->getNextButton()->getPosition(), level->getPosition());
        EXPECT_NEAR(close->getPositionY(), level->getPositionY(), 1e-3);
        EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), isStrip ? 255 : 0) << "the strip is left alone";
        // Ends this case's game before the next open(). The test framework calls TearDown() once
        // more after the test, so it must bear being repeated.
        TearDown();
    }
}

TEST_F(Car, ThePreselectedCarOnlyPulsesAndDoesNotCount)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(1);
    const size_t mark = soundMark();
    tapThumbnail(1);
    EXPECT_TRUE(effectsSince(mark).empty());
    EXPECT_TRUE(sparkles(car).empty());
    EXPECT_LT(thumbnails[0]->getScaleX(), 1) << "it pulses";
    wait(0.45);
    closeCategory();
    // Category two is now done. If the tap on the preselected car had counted, both would be, and
    // the fanfare would sound within the 4 s below.
    ASSERT_NO_FATAL_FAILURE(choose(2, 2));
    EXPECT_TRUE(decoration->isVisible());
    EXPECT_EQ(decoration->getTextureName(), "Car22.png");
    wait(4);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0) << "the first car was never chosen";

    openCategory(1);
    tapThumbnail(3);
    EXPECT_EQ(carSprite->getTextureName(), "Car13.png");
    ASSERT_FALSE(sparkles(car).empty());
    EXPECT_EQ(sparkles(car).back()->getPosition(), Vec2(341, 397));
    wait(0.45);
    tapThumbnail(1);  // the first car again, after another: a choice
    EXPECT_EQ(carSprite->getTextureName(), "Car11.png");
    // Car 3 completed the level, so the fanfare falls due while car 1 is being chosen. It has
    // sounded 0.45 + 2.1 = 2.55 s after car 3, and the later choice must not add a second one.
    wait(2.1);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    EXPECT_EQ(background->getOpacity(), 254);
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(Car, RemovingTheDecorationHidesItButCategoryTwoStaysDone)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(2);
    tapThumbnail(4);
    EXPECT_TRUE(decoration->isVisible());
    wait(0.45);
    size_t mark = soundMark();
    // A second tap on the decoration being worn takes it off, with the button sound as its one
    // effect.
    tapThumbnail(4);
    EXPECT_FALSE(decoration->isVisible());
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"Other button.mp3"});
    wait(0.45);
    closeCategory();
    openCategory(1);
    // The decoration is hidden by now, yet this first choice of a car completes the level: the
    // fanfare below shows that category two stayed done.
    tapThumbnail(2);
    wait(0.45);
    mark = soundMark();
    tapThumbnail(2);  // the car cannot be removed
    EXPECT_TRUE(carSprite->isVisible());
    EXPECT_EQ(carSprite->getTextureName(), "Car12.png");
    EXPECT_TRUE(effectsSince(mark).empty());
    wait(2.1);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    EXPECT_FALSE(decoration->isVisible());
}

TEST_F(Car, TabsWaitOutTheShortBusyTimeWhileThumbnailsAnswerDuringTheSlide)
{
    ASSERT_NO_FATAL_FAILURE(open());
    tapTab(1);
    wait(0.3);
    tapTab(2);  // busy: ignored
    wait(0.3);  // 0.63 s: the strip is still sliding in
    const float stripX = strip->getPositionX();
    // These bounds make sure that the tap below really meets a moving strip: neither at rest at 0
    // nor still far to the right.
    ASSERT_GT(stripX, 0);
    ASSERT_LT(stripX, 400);
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(thumbnails[t - 1]->getNormalImage(), "CarThumb1" + std::to_string(t) + ".png");
    // Tap thumbnail 2 a little right of its centre: the strip moves left under the finger.
    tap(stripX + 310 - 20, panelY());
    EXPECT_EQ(carSprite->getTextureName(), "Car12.png");
    wait(0.5);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-3);

    tapClose();
    wait(0.3);
    tapTab(2);   // panel busy
    wait(0.34);  // 0.72 s after the close: tabs are back and the panel is free (no trailing delay)
    EXPECT_NEAR(tabs[1]->getPositionX(), 563, 1e-3);
    tapTab(2);
    wait(0.75);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-3);
    EXPECT_EQ(thumbnails[0]->getNormalImage(), "CarThumb21.png");
    // Tabs were tapped four times and the close button once; the two taps made while busy were
    // ignored, which leaves three sounds.
    EXPECT_EQ(effectCount("tap button.mp3"), 3);
}

TEST_F(Car, TheFifthThumbnailIsReachedByDraggingTheStrip)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(2);
    drag({600, panelY()}, {200, panelY()}, 0.4);
    wait(1.5);
    // Thumbnail 5 is centred at 110 + 200 * 4 = 910 inside the strip, and scrolling makes the
    // container's x negative. An x below 700 therefore needs a scroll of more than 210 units.
    const float x5 = 910 + strip->getInnerContainerPosition().x;
    ASSERT_LT(x5, 700) << "the strip scrolled to its right end";
    tap(x5, panelY());
    EXPECT_EQ(decoration->getTextureName(), "Car25.png");
    EXPECT_TRUE(decoration->isVisible());
}

// After a close tap the panel is free again at 0.4 s while the strip is still sliding out, with no
// category open: a thumbnail caught then must do nothing (there is no item sprite for "no category").
TEST_F(Car, AThumbnailTappedWhileTheStripLeavesDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(2);
    tapClose();
    wait(0.45);
    const float stripX = strip->getPositionX();
    ASSERT_GT(stripX, 20);
    ASSERT_LT(stripX, 400) << "still sliding out";
    const size_t mark = soundMark();
    // Aims 20 units right of thumbnail 1's centre, because the strip is moving right under the
    // finger. With stripX between 20 and 400 the touch falls between 150 and 530, on the screen.
    tap(stripX + 110 + 20, panelY());
    EXPECT_TRUE(effectsSince(mark).empty());
    EXPECT_TRUE(sparkles(car).empty());
    EXPECT_FALSE(decoration->isVisible());
    EXPECT_EQ(carSprite->getTextureName(), "Car11.png");
    // Long enough for a wrongly counted choice to reach its fanfare.
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
}
