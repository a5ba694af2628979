// Level 4: the doli, three categories of ten items on a panel whose strip slides in and out.
#include "DecorationFixture.h"

#include "game/activities/decoration/DoliDecoration.h"

using namespace stage;

// Each test calls open with its screen size, which enters level 4 and collects the tabs,
// thumbnails, item layers and strip. The helpers then tap at scene positions and wait out the
// panel's busy time. Category and item numbers count from 1 as in the picture names, while the two
// button vectors count from 0.
class Doli : public DecorationTest {
protected:
    // This isn't done in SetUp because the tests need different screens, and one of them opens the
    // level several times. Calling it again replaces the stored pointers, which belonged to the
    // earlier scene.
    void open(int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        bannerHides = enterCountingBannerHides(4, "DoliDecoration");
        doli = layer<DoliDecoration>();
        ASSERT_NE(doli, nullptr);
        tabs = buttonsNamed(doli, "DoliTool");
        thumbnails = buttonsNamed(doli, "DoliThumb");
        // The helpers index these vectors without a check, so a wrong number of buttons has to
        // stop the test here.
        ASSERT_EQ(tabs.size(), 3u);
        ASSERT_EQ(thumbnails.size(), 10u);
        panel = only(doli, "DoliPanel.png");
        close = only(doli, "uiClose.png");
        background = only(doli, "DoliBg.jpg");
        // Item 0 is the bare layer, so Doli10.png is category 1 with nothing chosen. The index is
        // the category, and items[0] stays null.
        items[1] = only(doli, "Doli10.png");
        items[2] = only(doli, "Doli20.png");
        items[3] = only(doli, "Doli30.png");
        strip = findAll<ui::ScrollView>(doli).front();
    }
    float panelY() const { return panel->getPositionY(); }
    void tapTab(int i) { tap(tabs[i - 1]->getPositionX(), tabs[i - 1]->getPositionY()); }
    // Thumbnails 1 to 4 lie in view while the strip is shown from its left end.
    void tapThumbnail(int t) { tap(110.0f + 200 * (t - 1), panelY()); }
    // The x is where the button stands once it has slid in, not its present place, so a tap while
    // it is parked at 1710 misses it. The y is read from the button because it changes with the
    // screen.
    void tapClose() { tap(710, close->getPositionY()); }
    // Opens category `c` from the tabs and waits out its busy time.
    void openCategory(int c)
    {
        tapTab(c);
        // Opening takes a 0.4 s wait and a 0.3 s slide, and the panel stays busy until 0.8 s. The
        // extra 0.05 s keeps the next tap clear of that limit.
        wait(0.85);
    }
    void closeCategory()
    {
        tapClose();
        wait(0.85);
    }

    DoliDecoration* doli = nullptr;
    std::vector<ui::Button*> tabs, thumbnails;
    Sprite *panel = nullptr, *close = nullptr, *background = nullptr;
    Sprite* items[4] = {};
    ui::ScrollView* strip = nullptr;
    int bannerHides = 0;
};

TEST_F(Doli, StartsBareWithTheTabsShownAndTheStripParkedRight)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(items[1]->getPosition(), Vec2(322, 435));
    EXPECT_EQ(items[2]->getPosition(), Vec2(385, 395));
    EXPECT_EQ(items[3]->getPosition(), Vec2(385, 755));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(items[c]->isVisible());
    // The first number is half the height the screen has beyond the 768 x 1024 scene. At 1080 x
    // 1920 the scene's width of 768 goes with a height of 1365.33, which is 341.33 more than 1024,
    // and half of that is 170.6667.
    const float y = 170.6667f + 802;
    EXPECT_NEAR(panelY(), y, 1e-2);
    const float tabX[3] = {134, 384, 634};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs[i]->getTag(), i + 1);
        EXPECT_NEAR(tabs[i]->getPositionX(), tabX[i], 1e-3);
        EXPECT_NEAR(tabs[i]->getPositionY(), y, 1e-2);
        EXPECT_EQ(tabs[i]->getZoomScale(), 0);
    }
    // Close button and strip are both parked 1000 to the right of their shown places, 710 and 0.
    EXPECT_NEAR(close->getPositionX(), 1710, 1e-3);
    EXPECT_EQ(close->getLocalZOrder(), 100);
    EXPECT_NEAR(strip->getPositionX(), 1000, 1e-3);
    EXPECT_NEAR(strip->getPositionY(), y - panel->getContentSize().height / 2, 1e-2);
    EXPECT_EQ(strip->getContentSize(), panel->getContentSize());
    EXPECT_NEAR(strip->getInnerContainerSize().width, panel->getContentSize().width * 2.66f, 0.5);
    for (int t = 1; t <= 10; ++t) {
        ui::Button* thumb = thumbnails[t - 1];
        EXPECT_EQ(thumb->getTag(), t);
        // Before a tab is tapped the thumbnails already carry the pictures of category 1.
        EXPECT_EQ(thumb->getNormalImage(), "DoliThumb1" + std::to_string(t) + ".png");
        EXPECT_NEAR(thumb->getPositionX(), 110 + 200 * (t - 1), 1e-3);
        EXPECT_NEAR(thumb->getPositionY(), panel->getContentSize().height / 2, 1e-3);
    }
    EXPECT_EQ(background->getOpacity(), 255);
    // The background is stretched to the full height of the screen: 1365.33 / 1024 = 1.3333.
    EXPECT_NEAR(background->getScaleY(), 1.3333f, 1e-3);
}

// Where the panel sits and what happens to the overlay, by screen.
TEST_F(Doli, ScreenAdjustmentsOfPanelAndOverlay)
{
    struct Case {
        int w, h;
        float panelY;
        bool bannerHidden;
        float levelDrop;  // how far the level button sits below its usual place
    };
    // The first number of each panelY sum is half the extra height, and it sets two limits. From
    // 100 up the panel is offset by 802, below that by 918. Above 100 the banner stays, at 100 and
    // below it is hidden. So 1280 x 2040, at exactly 100, takes the panel of the tall screens and
    // the overlay of the short ones.
    const Case cases[] = {
        {1080, 1920, 170.6667f + 802, false, 210}, {1440, 3120, 320 + 802, false, 210},
        {1280, 2040, 100 + 802, true, 94},  // exactly 100: the short overlay, the usual panel
        {1200, 1800, 64 + 918, true, 94},          {1536, 2048, 918, true, 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_NO_FATAL_FAILURE(open(c.w, c.h));
        EXPECT_NEAR(panelY(), c.panelY, 1e-2);
        for (ui::Button* tab : tabs) EXPECT_NEAR(tab->getPositionY(), c.panelY, 1e-2);
        EXPECT_NEAR(strip->getPositionY(), c.panelY - panel->getContentSize().height / 2, 1e-2);

        CommonClass* overlay = overlayOf(doli);
        Sprite* level = overlay->getLevelButton();
        Sprite* next = overlay->getNextButton();
        const Size size = level->getContentSize();
        // The height before the level's own adjustment is worked out again here from the button's
        // size, so levelDrop tests just the amount this level moves it down.
        const float usualY = (iDiffYBtn - 120) + 1024 - 0.55f * size.height;
        EXPECT_NEAR(level->getPositionY(), usualY - c.levelDrop, 1e-2);
        // The two buttons share one place, since on completion the next button shows where the
        // level button was.
        EXPECT_EQ(next->getPosition(), level->getPosition());
        EXPECT_NEAR(close->getPositionY(), level->getPositionY(), 1e-3);
        if (c.bannerHidden) {
            EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), 0);
        }
        EXPECT_EQ(bannerHides, c.bannerHidden ? 1 : 0);

        // The banner stays hidden for the whole visit on short screens; tall screens leave it alone.
        wait(3);
        if (c.bannerHidden) {
            EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), 0);
        }
        // The next case launches the game again, so this one has to be ended by hand. The
        // framework calls TearDown once more after the last case, so it must bear being called
        // twice in a row.
        TearDown();
    }
}

TEST_F(Doli, ATabOpensItsCategoryAfterTheBusyTimeAndTheCloseButtonBringsTheTabsBack)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Sounds from entering the level lie before the mark and don't count.
    const size_t mark = soundMark();
    tapTab(2);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    wait(0.3);
    EXPECT_NEAR(strip->getPositionX(), 1000, 1e-3) << "nothing moves for 0.4 s";
    // By now about 0.45 s have passed, so the 0.4 s wait is over and the slide has begun.
    wait(0.15);
    EXPECT_LT(strip->getPositionX(), 1000);
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(thumbnails[t - 1]->getNormalImage(), "DoliThumb2" + std::to_string(t) + ".png");
    wait(0.3);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(close->getPositionX(), 710, 1e-3);
    // The tabs leave to the left by the same 1000 that the strip comes in from the right.
    EXPECT_NEAR(tabs[0]->getPositionX(), 134 - 1000, 1e-3);
    EXPECT_NEAR(tabs[2]->getPositionX(), 634 - 1000, 1e-3);

    wait(0.1);
    tapClose();
    wait(0.85);
    EXPECT_NEAR(strip->getPositionX(), 1000, 1e-3);
    EXPECT_NEAR(close->getPositionX(), 1710, 1e-3);
    EXPECT_NEAR(tabs[1]->getPositionX(), 384, 1e-3);
    EXPECT_EQ(thumbnails[0]->getNormalImage(), "DoliThumb21.png") << "closing keeps the pictures";
    // One sound came from the tab and one from the close button.
    EXPECT_EQ(effectCount("tap button.mp3"), 2);
}

TEST_F(Doli, TapsDuringTheBusyTimeAreIgnored)
{
    ASSERT_NO_FATAL_FAILURE(open());
    tapTab(1);
    wait(0.3);
    tapTab(3);  // another tab while the first one opens
    wait(0.4);
    // Strip in view, panel still busy until 0.8 s: thumbnails and close do nothing.
    tapThumbnail(2);
    tapClose();
    EXPECT_EQ(items[1]->getTextureName(), "Doli10.png");
    // Had the second tab been taken, the pictures would be those of category 3.
    EXPECT_EQ(thumbnails[0]->getNormalImage(), "DoliThumb11.png");
    wait(0.2);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-3) << "the close tap was ignored";
    // An ignored tap makes no sound either, so just the first tab is counted.
    EXPECT_EQ(effectCount("tap button.mp3"), 1);

    tapThumbnail(2);
    EXPECT_EQ(items[1]->getTextureName(), "Doli12.png");

    // Closing: busy for 0.8 s; a tab tap then does nothing.
    wait(0.5);
    tapClose();
    wait(0.5);
    tapTab(3);
    // An accepted tab would have waited 0.4 s and slid for 0.3 s, so after a full second the tabs
    // would be gone from their places.
    wait(1.0);
    EXPECT_NEAR(tabs[2]->getPositionX(), 634, 1e-3) << "the tab tap during the close was ignored";
    EXPECT_NEAR(strip->getPositionX(), 1000, 1e-3);
}

TEST_F(Doli, AChoiceSparklesAndASecondTapRestoresTheBareLayerOnly)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(3);
    size_t mark = soundMark();
    tapThumbnail(4);
    EXPECT_EQ(items[3]->getTextureName(), "Doli34.png");
    auto burst = sparkles(doli);
    ASSERT_EQ(burst.size(), 1u);
    // The burst has a place of its own for each category, near the item but not on it: here (389,
    // 752), while the item sits at (385, 755).
    EXPECT_EQ(burst[0]->getPosition(), Vec2(389, 752));
    auto sounds = effectsSince(mark);
    // The order matters as well as the number: praise first, then the sparkle sound.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(isPraise(sounds[0])) << sounds[0];
    EXPECT_TRUE(isSparkleSound(sounds[1])) << sounds[1];

    // During the 0.4 s pulse a second tap does nothing.
    mark = soundMark();
    tapThumbnail(4);
    EXPECT_EQ(items[3]->getTextureName(), "Doli34.png");
    EXPECT_TRUE(effectsSince(mark).empty());

    closeCategory();
    openCategory(1);
    tapThumbnail(1);
    // The newest burst is the last in the list, so back() is right even if the earlier one is
    // still there.
    EXPECT_EQ(sparkles(doli).back()->getPosition(), Vec2(384, 646));
    wait(0.5);
    closeCategory();
    openCategory(3);
    mark = soundMark();
    tapThumbnail(4);
    EXPECT_EQ(items[3]->getTextureName(), "Doli30.png");
    EXPECT_EQ(items[1]->getTextureName(), "Doli11.png") << "the other category keeps its item";
    // Taking an item off plays this one sound, with neither praise nor sparkle sound.
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"Other button.mp3"});
    wait(0.5);
    tapThumbnail(4);  // chosen 0 now: the same item counts as a new choice
    EXPECT_EQ(items[3]->getTextureName(), "Doli34.png");
}

TEST_F(Doli, EveryCategoryOnceCelebratesOnceEvenWithManyChecksPending)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(1);
    tapThumbnail(1);
    wait(0.5);
    tapThumbnail(1);  // removed again: category 1 still counts
    EXPECT_EQ(items[1]->getTextureName(), "Doli10.png");
    wait(0.5);
    closeCategory();
    openCategory(2);
    tapThumbnail(3);
    wait(0.5);
    closeCategory();
    openCategory(3);
    tapThumbnail(1);
    wait(0.5);
    tapThumbnail(2);
    wait(0.5);
    tapThumbnail(3);  // three checks pending, all of which find every category done
    // The first of the three choices was made about 1 s ago, so its check is due in about another
    // second. This wait stops roughly 0.1 s before it, with two frames taken off as well.
    wait(1.9 - 1.0 - 2.0 / 60);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0) << "the check waits 2 s after the choice";
    EXPECT_EQ(background->getOpacity(), 255);
    // The third choice came 1 s after the first, so its check falls about 3 s after that one. This
    // wait goes past it, and a check that celebrated again would raise the count to 2.
    wait(1.5);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    // The background's opacity drops from 255 to 254 with the celebration, so it shows whether the
    // celebration has run.
    EXPECT_EQ(background->getOpacity(), 254);
    CommonClass* overlay = overlayOf(doli);
    EXPECT_EQ(overlay->getLevelButton()->getScaleX(), 0);
    EXPECT_GT(overlay->getNextButton()->getScaleX(), 0.5f);
    int flowers = 0;
    for (auto* p : findAll<ParticleSystemQuad>(doli))
        if (p->getFileName() == "Flowerpart1.plist" || p->getFileName() == "Flowerpart2.plist") {
            ++flowers;
            EXPECT_EQ(p->getPosition(), Vec2(384, 512));
            EXPECT_EQ(p->getLocalZOrder(), 100);
        }
    EXPECT_EQ(flowers, 2);
    wait(3);
    tapThumbnail(5);
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1) << "later choices only sparkle";
}

TEST_F(Doli, TwoCategoriesAreNotEnough)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(1);
    tapThumbnail(2);
    wait(0.5);
    closeCategory();
    openCategory(3);
    tapThumbnail(2);
    // Six seconds go far beyond the 2 s check, so the silence isn't just a check still pending.
    wait(6);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    EXPECT_EQ(background->getOpacity(), 255);
}

TEST_F(Doli, OpeningACategoryShowsTheStripFromItsLeftEnd)
{
    ASSERT_NO_FATAL_FAILURE(open());
    openCategory(1);
    drag({700, panelY()}, {100, panelY()}, 0.5);
    // The strip may glide on after the drag, so it gets time to come to rest before its position
    // is read.
    wait(1.5);
    ASSERT_LT(strip->getInnerContainerPosition().x, -300) << "scrolled towards the right end";
    // Thumbnail 7 is now in view: tap its centre.
    const float x7 = 110 + 200 * 6 + strip->getInnerContainerPosition().x;
    // Thumbnail 7 sits at 1310 inside the strip, and the negative scroll offset moves it left:
    // with -700 it would be at 610. The bounds keep its centre at least 60 inside a view 768 wide,
    // so the tap can't miss at an edge.
    ASSERT_GT(x7, 60);
    ASSERT_LT(x7, 708);
    tap(x7, panelY());
    EXPECT_EQ(items[1]->getTextureName(), "Doli17.png");
    wait(0.5);
    closeCategory();
    openCategory(2);
    // tapThumbnail reckons with an unscrolled strip, so the tap below would hit another item if
    // the old scroll offset were kept.
    EXPECT_NEAR(strip->getInnerContainerPosition().x, 0, 1e-3);
    tapThumbnail(1);
    EXPECT_EQ(items[2]->getTextureName(), "Doli21.png");
}

// A screen wider than 3:4 squeezes the layer in x about its centre: taps still land on the tabs,
// the strip and the close button, and the parked strip stays out of sight.
TEST_F(Doli, PlaysOnAWideScreen)
{
    ASSERT_NO_FATAL_FAILURE(open(1600, 1920));
    // The squeeze is 3:4 divided by the screen's own ratio: 1600 / 1920 = 0.8333 and 0.75 / 0.8333
    // = 0.9.
    ASSERT_NEAR(iSx, 0.9f, 1e-4);
    EXPECT_NEAR(panelY(), 918, 1e-2);
    // Squeezed about x 384, the parked strip lands at 384 + 616 * 0.9 = 938.4, still beyond 768.
    // The point 100 to the right of the last tab, -266, lands at -201.
    EXPECT_GT(doli->convertToWorldSpace(strip->getPosition()).x, 768) << "parked beyond the right edge";
    EXPECT_LT(doli->convertToWorldSpace({634 - 1000 + 100, 0}).x, 0) << "tabs slid out lie beyond the left edge";
    openCategory(2);
    tapThumbnail(3);
    EXPECT_EQ(items[2]->getTextureName(), "Doli23.png");
    wait(0.5);
    closeCategory();
    EXPECT_NEAR(tabs[0]->getPositionX(), 134, 1e-3);
    openCategory(1);
    tapThumbnail(4);
    EXPECT_EQ(items[1]->getTextureName(), "Doli14.png");
}
