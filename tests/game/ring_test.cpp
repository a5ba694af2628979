// Level 2: a ring for each hand, from two strips that stay in view.
#include "DecorationFixture.h"

#include "game/activities/decoration/RingDecoration.h"

using namespace stage;

// Plays the two-handed ring scene through taps and drags, then checks the pictures, sounds and
// sparkles that follow. open() launches the game at a screen size, enters the scene and finds its
// nodes, so each test calls it before using a member. Index 1 means the lower hand and strip and
// index 2 the upper one; slot 0 of ringOf stays null. The tap helpers work out screen points from
// the strips' positions, and the tests compare the ring's texture name, the sound log and the
// sparkles before and after a tap.
class Ring : public DecorationTest {
protected:
    // An ASSERT that fails in here leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop before they use null pointers.
    void open(int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        bannerHides = enterCountingBannerHides(2, "RingDecoration");
        rings = layer<RingDecoration>();
        ASSERT_NE(rings, nullptr);
        lowerThumbs = buttonsNamed(rings, "RingThumb1");
        upperThumbs = buttonsNamed(rings, "RingThumb2");
        ASSERT_EQ(lowerThumbs.size(), 10u);
        ASSERT_EQ(upperThumbs.size(), 10u);
        lowerHand = only(rings, "RingHand1.png");
        upperHand = only(rings, "RingHand2.png");
        // A ring's picture name is the hand's digit followed by the ring's number: Ring15 is ring
        // 5 for hand 1, Ring210 is ring 10 for hand 2. These are the pictures the hidden sprites
        // start with, so the lookup has to come before a tap changes them.
        ringOf[1] = only(rings, "Ring15.png");
        ringOf[2] = only(rings, "Ring210.png");
        upperPanel = only(rings, "RingPanel2.png");
        // Two sprites show this picture, so only their order tells them apart: the backing comes
        // first, the panel second.
        auto lowers = spritesShowing(rings, "RingPanel1.png");
        ASSERT_EQ(lowers.size(), 2u);
        backing = lowers[0];
        lowerPanel = lowers[1];
        background = only(rings, "RingBg.jpg");
        auto strips = findAll<ui::ScrollView>(rings);
        ASSERT_EQ(strips.size(), 2u);
        lowerStrip = strips[0];
        upperStrip = strips[1];
    }
    // Thumbnails 1 to 4 are in view while a strip rests at its left end.
    void tapLower(int t)
    {
        // Thumbnails are 200 apart from x = 110, so number 4 is at 710 and number 5 at 910, beyond
        // the 768-wide view. The lower strip is taller than the upper, but its thumbnails also sit
        // at half the upper panel's height, hence that panel in both helpers.
        tap(110.0f + 200 * (t - 1), lowerStrip->getPositionY() + upperPanel->getContentSize().height / 2);
    }
    void tapUpper(int t)
    {
        tap(110.0f + 200 * (t - 1), upperStrip->getPositionY() + upperPanel->getContentSize().height / 2);
    }

    RingDecoration* rings = nullptr;
    std::vector<ui::Button*> lowerThumbs, upperThumbs;
    Sprite *lowerHand = nullptr, *upperHand = nullptr, *upperPanel = nullptr, *backing = nullptr, *lowerPanel = nullptr;
    Sprite* background = nullptr;
    Sprite* ringOf[3] = {};
    ui::ScrollView *lowerStrip = nullptr, *upperStrip = nullptr;
    int bannerHides = 0;
};

TEST_F(Ring, BothRingsAreHiddenAtStartOnTheirHands)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(lowerHand->getPosition(), Vec2(427, 357));
    EXPECT_EQ(upperHand->getPosition(), Vec2(338, 699));
    EXPECT_EQ(ringOf[1]->getPosition(), Vec2(412, 294));
    EXPECT_EQ(ringOf[2]->getPosition(), Vec2(312, 792));
    EXPECT_FALSE(ringOf[1]->isVisible());
    EXPECT_FALSE(ringOf[2]->isVisible());
    // The thumbnail names follow the same pattern, so number 10 of the lower strip is
    // RingThumb110.png. The tag holds the number counted from 1, while the vectors count from 0.
    for (int t = 1; t <= 10; ++t) {
        EXPECT_EQ(lowerThumbs[t - 1]->getNormalImage(), "RingThumb1" + std::to_string(t) + ".png");
        EXPECT_EQ(upperThumbs[t - 1]->getNormalImage(), "RingThumb2" + std::to_string(t) + ".png");
        EXPECT_EQ(lowerThumbs[t - 1]->getTag(), t);
        EXPECT_NEAR(upperThumbs[t - 1]->getPositionX(), 110 + 200 * (t - 1), 1e-3);
        EXPECT_NEAR(lowerThumbs[t - 1]->getPositionY(), upperPanel->getContentSize().height / 2, 1e-3);
    }
    const Size upper = upperPanel->getContentSize();
    EXPECT_EQ(upperStrip->getContentSize(), upper);
    EXPECT_NEAR(lowerStrip->getContentSize().height, 1.3f * upper.height, 1e-2);
    EXPECT_NEAR(lowerStrip->getInnerContainerSize().width, 2.66f * upper.width, 0.5);
    EXPECT_NEAR(upperStrip->getInnerContainerSize().width, 2.66f * upper.width, 0.5);
}

TEST_F(Ring, PanelsStripsAndOverlayByScreen)
{
    struct Case {
        int w, h;
        float d;  // iDiffY
        bool shortScreen;
    };
    // The third value is half of what the screen has beyond 1024 once its width is scaled to 768.
    // For 1280 x 2040 that is 2040 * 768 / 1280 = 1224, and (1224 - 1024) / 2 = 100.
    const Case cases[] = {
        {1080, 1920, 170.6667f, false},
        {1280, 2040, 100, false},  // exactly 100 is not short here
        {1200, 1800, 64, true},
        {1536, 2048, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_NO_FATAL_FAILURE(open(c.w, c.h));
        const float lowerBase = c.shortScreen ? 96 : 176;
        // Short screens put the upper panel against the top edge, so its tiles stay on the screen.
        const float upperHeight = upperPanel->getContentSize().height;
        EXPECT_NEAR(upperPanel->getPositionY(), c.d + (c.shortScreen ? 1024 - upperHeight / 2 : 846), 1e-2);
        EXPECT_NEAR(lowerPanel->getPositionY(), lowerBase - c.d, 1e-2);
        const Size lower = lowerPanel->getContentSize();
        EXPECT_EQ(backing->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_NEAR(backing->getPositionY(), lower.height / 2 + lowerBase - c.d, 1e-2);
        // The backing hangs from the panel's top edge, so its extra height all goes downwards: at
        // 1200 x 1800 it reaches 2 * 64 = 128 further than the panel.
        EXPECT_NEAR(backing->getTextureRect().size.height, lower.height + 2 * c.d, 1e-2);
        EXPECT_NEAR(backing->getTextureRect().size.width, lower.width, 1e-3);
        EXPECT_NEAR(lowerStrip->getPositionY(), (c.shortScreen ? 55 : 120) - c.d, 1e-2);
        EXPECT_NEAR(upperStrip->getPositionY(), c.d + (c.shortScreen ? 1024 - upperHeight : 770), 1e-2);
        // A thumbnail's position is relative to its strip, so the two are added; 1024 + d is the
        // top edge of the screen. On a short screen the tile's centre lies half a panel below that
        // edge, so a tile no taller than the panel fits.
        for (const auto* thumb : upperThumbs)
            EXPECT_LE(upperStrip->getPositionY() + thumb->getPositionY() + thumb->getContentSize().height / 2,
                      1024 + c.d)
                << "a ring tile runs off the top of the screen";
        EXPECT_NEAR(lowerStrip->getPositionX(), 0, 1e-3);

        CommonClass* overlay = overlayOf(rings);
        const Size size = overlay->getLevelButton()->getContentSize();
        // iDiffYBtn is a global that depends on the screen, so it is read after open() has
        // launched this case. At 1080 x 1920 the usual height is 1074.67 less 0.55 of the button,
        // and the tall layout puts both buttons 120 lower.
        const float usualY = (iDiffYBtn - 120) + 1024 - 0.55f * size.height;
        for (Sprite* button : {overlay->getLevelButton(), overlay->getNextButton()}) {
            EXPECT_NEAR(button->getPositionX(), 711, 1e-3);
            EXPECT_NEAR(button->getPositionY(), usualY - (c.shortScreen ? 0 : 120), 1e-2);
        }
        if (c.shortScreen) {
            EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), 0);
        }
        EXPECT_EQ(bannerHides, c.shortScreen ? 1 : 0);
        // Ends this case's game so that the next launch starts afresh. googletest calls TearDown
        // again after the body, so it runs twice in a row after the last case.
        TearDown();
    }
}

TEST_F(Ring, TheFirstChoiceInAStripShowsThatHandsRing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The mark is taken before the tap, so the sounds of launching and entering do not count. The
    // order matters below: praise first, then the sparkle.
    size_t mark = soundMark();
    tapUpper(3);
    EXPECT_TRUE(ringOf[2]->isVisible());
    EXPECT_EQ(ringOf[2]->getTextureName(), "Ring23.png");
    EXPECT_FALSE(ringOf[1]->isVisible()) << "the other hand stays bare";
    auto burst = sparkles(rings);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), Vec2(312, 792));
    auto sounds = effectsSince(mark);
    ASSERT_EQ(sounds.size(), 2u) << "no tap sound";
    EXPECT_TRUE(isPraise(sounds[0])) << sounds[0];
    EXPECT_TRUE(isSparkleSound(sounds[1])) << sounds[1];

    // The strips answer straight after one another: no busy time between them.
    tapLower(1);
    EXPECT_TRUE(ringOf[1]->isVisible());
    EXPECT_EQ(ringOf[1]->getTextureName(), "Ring11.png");
    // The upper hand's burst may still be alive, so the newest one is taken from the back.
    EXPECT_EQ(sparkles(rings).back()->getPosition(), Vec2(412, 294));
    tapUpper(2);
    EXPECT_EQ(ringOf[2]->getTextureName(), "Ring22.png");
}

TEST_F(Ring, TheRingAlreadyOnAHandOnlyPulses)
{
    ASSERT_NO_FATAL_FAILURE(open());
    tapLower(4);
    // Lets the thumbnail's pulse finish. Otherwise the next tap could be ignored because of the
    // pulse, and the rule for a ring already worn would go untested.
    wait(0.45);
    const size_t mark = soundMark();
    const size_t bursts = sparkles(rings).size();
    tapLower(4);
    EXPECT_TRUE(effectsSince(mark).empty());
    EXPECT_EQ(sparkles(rings).size(), bursts);
    // The repeated tap still shrinks the thumbnail at once, so the player sees an answer although
    // nothing else changes.
    EXPECT_LT(lowerThumbs[3]->getScaleX(), 1);
    EXPECT_TRUE(ringOf[1]->isVisible()) << "a ring cannot be taken off";
    // A second tap during the pulse of a new thumbnail is ignored too.
    tapLower(2);
    tapLower(2);
    wait(0.45);
    EXPECT_EQ(ringOf[1]->getTextureName(), "Ring12.png");
    // Any of four sounds may accompany a burst, so their counts are added. The two come from the
    // first tap on ring 4 and the first on ring 2; the repeats add none.
    EXPECT_EQ(effectCount("particleSound1.mp3") + effectCount("particleSound2.mp3") +
                  effectCount("particleSound3.mp3") + effectCount("particleSound4.mp3"),
              2);
}

TEST_F(Ring, ARingOnEachHandCelebratesOnce)
{
    ASSERT_NO_FATAL_FAILURE(open());
    tapLower(1);
    // Longer than the two-second delay before the celebration, so one hand alone is shown not to
    // start it.
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    // This tap completes the pair and starts the delay. The two changes after it must neither
    // start it over nor add a second celebration.
    tapUpper(1);
    tapUpper(2);
    tapLower(3);
    // Stops six frames short of two seconds, at 1.9 s; the next wait goes on to 2.1 s, so the
    // sound has to start between them.
    wait(2.0 - 6.0 / 60);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    wait(0.2);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    EXPECT_EQ(background->getOpacity(), 254);
    EXPECT_EQ(overlayOf(rings)->getLevelButton()->getScaleX(), 0);
    // Long enough for a delay started by the later taps to run out too, which would show as a
    // second sound.
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(Ring, RingsFurtherAlongAreReachedByDragging)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const float y = upperStrip->getPositionY() + upperPanel->getContentSize().height / 2;
    drag({700, y}, {100, y}, 0.5);
    wait(1.5);
    // Where the strip comes to rest depends on how it glides after the drag, so the place of
    // thumbnail 8 is worked out from the container's offset. It starts at 1510, and the checks
    // below need an offset between -1450 and -802 to have it in view.
    const float x8 = 110 + 200 * 7 + upperStrip->getInnerContainerPosition().x;
    ASSERT_GT(x8, 60);
    ASSERT_LT(x8, 708);
    tap(x8, y);
    EXPECT_EQ(ringOf[2]->getTextureName(), "Ring28.png");
    EXPECT_NEAR(lowerStrip->getInnerContainerPosition().x, 0, 1e-3) << "the other strip did not move";
}
