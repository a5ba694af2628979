// Level 9, makeup: the bride's layers, the two panels, choices in SetItem, completion once.
#include "StylingFixture.h"

#include "engine/particles/ParticleSystemQuad.h"
#include "game/activities/styling/MakeUp.h"

using namespace stage;
using stage::ui::Button;
using stage::ui::ScrollView;

namespace {

// Where the panels settle (the category panel at x 630 scrolled to its top; tabs 1..4 in view).
constexpr float kTabX = 695;
// Takes k from 1 to 4, with the panel scrolled to its top: tab 1 is at 911 and tab 4 at 911 - 516
// = 395. The 911 is the panel's y 306 plus the tab's 1805 minus the 1200 that the container is
// scrolled.
float tabY(int k) { return 911.0f - 172.0f * (k - 1); }

}  // namespace

// Plays the makeup level by touch and checks the result in three places: the textures on the
// bride, the stored SetItem and the sounds played. Widgets are looked up afresh by image and
// number on each call, because scenes are replaced and thumbnails are refilled during a test.
// Categories and items count from 1; item 0 is the choice at launch.
class Makeup : public StylingTest {
protected:
    void start(int w = 1080, int h = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(w, h));
        wait(2.1);
        ASSERT_NO_FATAL_FAILURE(enter(9, "MakeUp"));
        wait(2.0);  // slide-ins and the glide to the first tabs are over
    }
    // What was last asked of the "home" banner.
    static std::string lastHomeBannerCall()
    {
        std::string last;
        // A later call overwrites an earlier one, so the last one wins; the result stays empty if
        // the banner was never addressed.
        for (const auto& call : platform::CallLog::instance().calls())
            if (call.to == "ads" && !call.args.empty() && call.args[0] == "home") last = call.name;
        return last;
    }
    static ScrollView* categoryPanel()
    {
        // A button sits in the scroll view's inner container, so the scroll view itself is two
        // parents up.
        return dynamic_cast<ScrollView*>(button("MakeUpPanel.png", 1)->getParent()->getParent());
    }
    static ScrollView* itemPanel() { return dynamic_cast<ScrollView*>(button("MVthumb", 1)->getParent()->getParent()); }
    // The body layer's sprites, in drawing order.
    static std::vector<Sprite*> model()
    {
        // The overlay is a Layer too and has to be ruled out, or its buttons could be taken for
        // the bride's sprites.
        for (Node* child : hosts::mainLayer()->getChildren())
            if (dynamic_cast<Layer*>(child) && !dynamic_cast<CommonClass*>(child)) return findAll<Sprite>(child);
        return {};
    }
    static std::string shown(int modelIndex) { return model().at(modelIndex)->getTextureName(); }
    // The model index of each category's applied image (in drawing order).
    static int slotOf(int k)
    {
        // Drawing order differs from category order: category 1 is drawn at index 11, over
        // category 2 at index 2. Entry 0 is a filler, as there is no category 0; its -1 makes the
        // at() in shown throw.
        static const int slots[12] = {-1, 11, 2, 12, 6, 5, 8, 10, 9, 13, 14, 15};
        return slots[k];
    }

    // Shows category k's items: drags the category panel until its tab is in view and taps it.
    void openCategory(int k)
    {
        Button* tab = button("MakeUpPanel.png", k);
        // Tabs 1 to 4 are expected at their resting heights. Later ones have to be dragged into
        // view first, to about the height of the fourth.
        const float y = k <= 4 ? tabY(k) : 400;
        ASSERT_NO_FATAL_FAILURE(scrollToAndTap(categoryPanel(), tab, {kTabX, y}));
        wait(0.8);  // out, refill, in
    }
    // Chooses item n of the category shown, dragging the strip if the thumbnail is out of view.
    void choose(int n)
    {
        Button* thumb = button("MVthumb", n);
        const Vec2 at = centreOf(thumb);
        // Thumbnails lie 180 apart from x 100, so item 4 at 640 is tapped directly and item 5 at
        // 820 has to be dragged in. Category 1 does not scroll, so there this helper reaches items
        // 1 to 4 only.
        if (at.x > 60 && at.x < 708) {
            tap(at.x, at.y);
        } else {
            ASSERT_NO_FATAL_FAILURE(scrollToAndTap(itemPanel(), thumb, {384, at.y}));
        }
        frames(2);
    }
    static int particlesAt(Vec2 p)
    {
        int n = 0;
        // Matches by place and by the z order of the sparkles, so two sparkles of one choice can
        // be checked separately.
        for (auto* ps : findAll<ParticleSystemQuad>(hosts::mainLayer()))
            if ((ps->getPosition() - p).length() < 0.5f && ps->getLocalZOrder() == 100000) ++n;
        return n;
    }
    static bool completed()
    {
        // Completion is read from the overlay, which shrinks the level button to scale 0. The
        // layer check comes first, so that a different scene counts as not completed.
        return layer<MakeUp>() && spritesShowing(hosts::mainLayer(), "uiLevel.png")[0]->getScaleX() == 0;
    }
};

TEST_F(Makeup, TheBrideIsBuiltFromSixteenLayersShowingTheLaunchChoices)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Row {
        const char* image;
        Vec2 position;
    };
    // The rows are in drawing order. Names such as MVuse20.png join category 2 and item 0, the
    // choice at launch.
    const Row rows[16] = {
        {"MVbody3.png", {413, 516}},  {"MVeyeWhite.png", {392, 741}},   {"MVuse20.png", {392, 740}},
        {"MVbody.png", {330, 311}},   {"MVface.png", {394, 758}},       {"MVuse51.png", {390, 743}},
        {"MVuse41.png", {392, 746}},  {"MVuseEyeBrow.png", {394, 774}}, {"MVuse61.png", {392, 644}},
        {"MVuse81.png", {398, 443}},  {"MVuse71.png", {400, 674}},      {"MVuse10.png", {404, 686}},
        {"MVuse31.png", {396, 658}},  {"MVuse91.png", {395, 764}},      {"MVuse101.png", {451, 666}},
        {"MVuse111.png", {391, 869}},
    };
    const auto sprites = model();
    ASSERT_EQ(sprites.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(rows[i].image);
        EXPECT_EQ(sprites[i]->getTextureName(), rows[i].image);
        EXPECT_EQ(sprites[i]->getPosition(), rows[i].position);
        // With equal z orders, the order in which the sprites were added alone decides which one
        // covers another.
        EXPECT_EQ(sprites[i]->getLocalZOrder(), 0);
    }
}

TEST_F(Makeup, PanelsSlideInThenTheTabsGlideUpToTheFirstCategory)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    // Enters without start(), whose wait of 2 s would skip the slide-ins tested here.
    ASSERT_NO_FATAL_FAILURE(enter(9, "MakeUp"));
    ScrollView* tabs = categoryPanel();
    ScrollView* strip = itemPanel();
    EXPECT_EQ(tabs->getPosition(), Vec2(930, 306));
    EXPECT_EQ(strip->getPosition().x, 768);
    EXPECT_FALSE(strip->isTouchEnabled());
    frames(2);
    EXPECT_NEAR(tabs->getInnerContainerPosition().y, 0, 0.5) << "starts showing the last tabs";
    wait(0.75);
    EXPECT_EQ(tabs->getPosition(), Vec2(630, 306));
    EXPECT_EQ(strip->getPosition().x, 0);
    wait(1.2);
    // A scroll view shows its top when the inner container stands at view height minus inner
    // height, here -1200; at 0 it shows the bottom.
    EXPECT_NEAR(tabs->getInnerContainerPosition().y, 700 - 1900, 0.5) << "the first tabs in view";
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(button("MakeUpPanel.png", k)->getPosition(), Vec2(65, 1805 - 172 * (k - 1)));
    for (int n = 1; n <= 10; ++n) {
        // The name joins category and item: MVthumb110.png is category 1, item 10.
        EXPECT_EQ(imageOf(button("MVthumb", n)), "MVthumb1" + std::to_string(n) + ".png");
        EXPECT_EQ(button("MVthumb", n)->getPosition(), Vec2(100 + 180 * (n - 1), 0));
    }
    EXPECT_EQ(spritesShowing(button("MakeUpPanel.png", 1), "MVtool1.png").at(0)->getRotation(), 45);
    EXPECT_EQ(spritesShowing(button("MakeUpPanel.png", 2), "MVtool2.png").at(0)->getPosition(), Vec2(62, 33));
}

TEST_F(Makeup, AChoiceShowsOnTheBrideIsStoredAndSparklesWhereItBelongs)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case {
        int k, n;
        const char* image;
        std::vector<Vec2> sparkles;
    };
    const Case cases[] = {
        {1, 3, "MVuse13.png", {{394, 894}}},
        {2, 4, "MVuse24.png", {{332, 739}, {453, 739}}},
        {3, 2, "MVuse32.png", {{298, 662}, {487, 662}}},
        {4, 7, "MVuse47.png", {{328, 755}, {460, 755}}},
        {8, 10, "MVuse810.png", {{396, 523}}},
        {10, 9, "MVuse109.png", {{425, 670}}},
        {11, 6, "MVuse116.png", {{398, 837}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.k) + " item " + std::to_string(c.n));
        // Category 1 is already showing on entry, so its tab need not be tapped.
        if (c.k != 1) {
            ASSERT_NO_FATAL_FAILURE(openCategory(c.k));
        }
        // Taken after the category is open, so that just the sound of the choice is counted.
        const int clicks = effectCount("Other button.mp3");
        ASSERT_NO_FATAL_FAILURE(choose(c.n));
        EXPECT_EQ(shown(slotOf(c.k)), c.image);
        EXPECT_EQ(SetItem[c.k], c.n);
        EXPECT_EQ(effectCount("Other button.mp3"), clicks + 1);
        for (Vec2 p : c.sparkles) EXPECT_EQ(particlesAt(p), 1) << p.x << "," << p.y;
        // Sparkles left over from this case could otherwise be counted in the next one.
        wait(1.5);  // the sparkles end
    }
}

TEST_F(Makeup, TappingTheTabAlreadyShownDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int taps = effectCount("tap button.mp3");
    tap(kTabX, tabY(1));
    frames(2);
    EXPECT_EQ(effectCount("tap button.mp3"), taps);
    // A slide would be a running action on the strip, so 0 shows that the tap did not even start
    // one.
    EXPECT_EQ(itemPanel()->getNumberOfRunningActions(), 0u);

    tap(kTabX, tabY(3));
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 1);
    EXPECT_EQ(itemPanel()->getNumberOfRunningActions(), 1u) << "the strip slides out";
    wait(0.8);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(imageOf(button("MVthumb", n)), "MVthumb3" + std::to_string(n) + ".png");
    tap(kTabX, tabY(3));
    frames(2);
    // The same must hold for a tab opened by tapping, not just for the one shown on entry.
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 1);
    EXPECT_EQ(itemPanel()->getNumberOfRunningActions(), 0u);
}

TEST_F(Makeup, OnlyCategoryOnesStripCannotBeScrolled)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const float y = itemPanel()->getPosition().y + 75;
    // The finger travels 450 to the left, which would scroll a movable strip to about -450, as it
    // does below for categories 2 and 4.
    dragAndHold({600, y}, {150, y}, 0.5);
    wait(0.5);
    EXPECT_EQ(itemPanel()->getInnerContainerPosition().x, 0) << "category 1 stays put";
    for (int k : {2, 4}) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_TRUE(itemPanel()->isTouchEnabled());
        dragAndHold({600, y}, {150, y}, 0.5);
        EXPECT_NEAR(itemPanel()->getInnerContainerPosition().x, -450, 15) << "category " << k;
        // Going back to category 1 with the strip scrolled checks both the lock and the return to
        // the left end.
        tap(kTabX, tabY(1));
        EXPECT_FALSE(itemPanel()->isTouchEnabled()) << "locked while it slides";
        wait(0.8);
        EXPECT_FALSE(itemPanel()->isTouchEnabled());
        EXPECT_EQ(itemPanel()->getInnerContainerPosition().x, 0) << "back at its left end";
    }
}

TEST_F(Makeup, CompletesOnceAboutTwoSecondsAfterTheEleventhCategoryIsChosen)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Ten categories, some chosen again: re-choosing adds nothing.
    ASSERT_NO_FATAL_FAILURE(choose(2));
    ASSERT_NO_FATAL_FAILURE(choose(3));
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        // Gives items 1 to 4 only, such as 3 for category 2 and 1 for category 4, so no strip has
        // to be dragged.
        ASSERT_NO_FATAL_FAILURE(choose(k % 4 + 1));
        if (k == 5) {
            ASSERT_NO_FATAL_FAILURE(choose(1));
        }
    }
    ASSERT_NO_FATAL_FAILURE(openCategory(2));
    ASSERT_NO_FATAL_FAILURE(choose(4));
    wait(2.5);
    // Thirteen choices have been made by now but in ten categories, so a count of choices instead
    // of categories would have completed already.
    EXPECT_FALSE(completed());
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);

    ASSERT_NO_FATAL_FAILURE(openCategory(11));
    ASSERT_NO_FATAL_FAILURE(choose(5));
    // The two waits bracket the delay: not complete at 1.9 s, complete at 2.1 s after the last
    // choice.
    wait(1.9);
    EXPECT_FALSE(completed());
    wait(0.2);
    EXPECT_TRUE(completed());
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    EXPECT_EQ(findAll<ParticleSystemQuad>(hosts::mainLayer()).size(), 2u) << "the two flower showers";

    // Still playable, never complete again.
    ASSERT_NO_FATAL_FAILURE(choose(2));
    EXPECT_EQ(shown(slotOf(11)), "MVuse112.png");
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(Makeup, ReenteringShowsTheStoredChoicesButNeedsAllElevenAgain)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(choose(4));
    for (int k = 2; k <= 11; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        // Item 8 gives category 10 a choice unlike the others, so a mix-up between stored
        // categories would show after re-entry.
        ASSERT_NO_FATAL_FAILURE(choose(k == 10 ? 8 : 3));
    }
    wait(2.1);
    ASSERT_TRUE(completed());

    hooks::route(9);
    // The scene is called MakeUp before and after the route, so the loop tells the new one by its
    // level button being back at a scale other than 0.
    for (int i = 0; i < 600 && !(scene() == "MakeUp" && !completed()); ++i) frames(1);
    ASSERT_EQ(scene(), "MakeUp");
    wait(2.0);
    EXPECT_EQ(shown(slotOf(1)), "MVuse14.png");
    EXPECT_EQ(shown(slotOf(2)), "MVuse23.png");
    EXPECT_EQ(shown(slotOf(10)), "MVuse108.png");
    EXPECT_EQ(shown(slotOf(11)), "MVuse113.png");
    // Nine categories are chosen in this visit. If the stored choices of 1 and 11 counted as well,
    // the level would complete here.
    for (int k = 2; k <= 10; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_NO_FATAL_FAILURE(choose(1));
    }
    wait(2.5);
    EXPECT_FALSE(completed()) << "category 1 and 11 not chosen in this visit";
    // The one sound comes from the first visit.
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(Makeup, TheStripAndTheOverlayButtonsFollowTheScreen)
{
    // The expected strip height is P + 120, so the three screens give -120 + 120 = 0, -180 + 120 =
    // -60 and 0 + 120 = 120.
    struct Case {
        int w, h;
        float thumbBottom;  // P + 120
        bool bannerHidden;
        float buttonLift;  // beyond the level button's usual spot
    };
    const Case cases[] = {
        {1080, 1920, 0, false, 0},     // P = 50 - 170
        {1440, 3120, -60, false, 0},   // P = 50 - 230 (capped)
        {1536, 2048, 120, true, 120},  // P = 0, no room for the banner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_NO_FATAL_FAILURE(start(c.w, c.h));
        EXPECT_EQ(itemPanel()->getPosition(), Vec2(0, c.thumbBottom));
        EXPECT_EQ(lastHomeBannerCall(), c.bannerHidden ? "hide" : "show");
        Sprite* level = spritesShowing(hosts::mainLayer(), "uiLevel.png").at(0);
        Sprite* next = spritesShowing(hosts::mainLayer(), "uiNext.png").at(0);
        const Size size = level->getContentSize();
        EXPECT_EQ(next->getPosition(), level->getPosition()) << "one spot for both";
        // The usual spot is 0.55 of the button's height below the top edge, moved by iDiffYBtn -
        // 120. On the 3:4 screen the lift of 120 cancels that subtraction.
        EXPECT_NEAR(level->getPositionY(), (iDiffYBtn - 120) + 1024 - 0.55f * size.height + c.buttonLift, 0.01);
        // The banner arrived a second after launch, so the strip shows unless the scene hid it.
        EXPECT_EQ(spritesShowing(hosts::mainLayer(), "Strip.png").at(0)->getOpacity(), c.bannerHidden ? 0 : 255);
        TearDown();
    }
}

TEST_F(Makeup, AChoiceRepaintsOnlyThePlaceItBelongs)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The test compares drawn pixels, so it needs real rendering.
    ASSERT_NO_FATAL_FAILURE(useGpu());
    struct Box {
        float x0, y0, x1, y1;  // design space
    };
    struct Case {
        int k, n;
        std::vector<Box> where;
    };
    const Case cases[] = {
        {2, 6, {{282, 715, 382, 765}, {403, 715, 503, 765}}},  // the irises, inside the eyes
        {6, 5, {{332, 609, 452, 679}}},                        // the lips
        {10, 4, {{351, 586, 551, 772}}},                       // at the nose, chain up to the ear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.k));
        ASSERT_NO_FATAL_FAILURE(openCategory(c.k));
        // Lets the tab's own press effect end before the first picture; otherwise its fading would
        // count as a change outside the boxes.
        wait(1.0);
        const Image before = screenPixels();
        ASSERT_GT(before.width, 0) << "no headless GL context";
        ASSERT_NO_FATAL_FAILURE(choose(c.n));
        wait(2.5);  // press pulse and sparkles over
        const Image after = screenPixels();
        int inside = 0, outside = 0;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                // Four bytes per pixel, row by row: at width 1080, pixel (2, 1) starts at (1080 +
                // 2) * 4 = 4328.
                const size_t i = (static_cast<size_t>(y) * after.width + x) * 4;
                int d = 0;
                // Takes the largest difference among the three colour channels; alpha is left out.
                // Differences up to 8 are then ignored as rendering noise.
                for (int ch = 0; ch < 3; ++ch) d = std::max(d, std::abs(after.rgba[i + ch] - before.rgba[i + ch]));
                if (d <= 8) continue;
                // Window pixel to design space: exact fit, layer scaled about its centre.
                const float dx = (x + 0.5f) * 768.0f / after.width;
                // Image rows run downwards and design y upwards, so the row is flipped. At height
                // 1920, row 0 becomes 1919.5 * 1024 / 1920, about 1023.7.
                const float sy = (after.height - y - 0.5f) * 1024.0f / after.height;
                // Undoes the layer's scale, since the boxes are given in the layer's own
                // coordinates.
                const Vec2 p = hosts::mainLayer()->convertToNodeSpace({dx, sy});
                bool in = false;
                // A category may have several boxes, one for each eye for example; lying in one of
                // them is enough.
                for (const Box& b : c.where) in = in || (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1);
                // The thumbnail's tile may repaint; it lies in the strip at the bottom.
                if (p.y < itemPanel()->getPosition().y + 200) continue;
                (in ? inside : outside)++;
            }
        // Guards against an item that draws nothing, which would pass the check on the outside.
        EXPECT_GT(inside, 100) << "the item shows";
        EXPECT_EQ(outside, 0) << "nothing else changes";
    }
}

TEST_F(Makeup, ThumbnailsSlidingAwayAfterATabCannotBeChosen)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const float y = itemPanel()->getPosition().y + 75;
    tap(kTabX, tabY(2));  // the hair thumbnails slide away; eye colour is current
    frames(4);
    const Vec2 hair3 = centreOf(button("MVthumb", 3));
    // These two assertions make sure the tap really meets an old thumbnail on screen. Without them
    // the test could pass by hitting empty space.
    ASSERT_LT(hair3.x, 708) << "still on screen";
    ASSERT_EQ(imageOf(button("MVthumb", 3)), "MVthumb13.png");
    tap(hair3.x, hair3.y);
    wait(0.8);
    // Category 2 is already current while category 1's thumbnails are still leaving, so a live
    // thumbnail would store 3 under the wrong category.
    EXPECT_EQ(SetItem[2], 0) << "no eye colour from a hair thumbnail";
    EXPECT_EQ(SetItem[1], 0);
    EXPECT_EQ(shown(slotOf(2)), "MVuse20.png");
    EXPECT_EQ(effectCount("Other button.mp3"), 0);
    // Once the strip is back, the same place chooses eye colour 3.
    tap(460, y);
    // Thumbnail 3 rests at 100 + 2 * 180 = 460, the place just tapped.
    EXPECT_EQ(SetItem[2], 3);
}

TEST_F(Makeup, TabsTappedInQuickSuccessionLeaveTheStripInPlace)
{
    // Tab 2, then tab 4 while the strip is still on its way: the two slides overlap and add up,
    // so the strip comes back to x 0 with tab 4's items, whatever the interval.
    for (int interval : {3, 9, 15, 21, 30, 39}) {  // frames between the two taps
        SCOPED_TRACE(interval);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(start());
        // Starts from category 3, so that both tabs tapped afterwards are a change of category.
        tap(kTabX, tabY(3));
        wait(0.8);
        tap(kTabX, tabY(2));
        frames(interval - 2);
        tap(kTabX, tabY(4));
        wait(1.5);
        EXPECT_EQ(itemPanel()->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(itemPanel()->getPosition().x, 0, 0.01);
        EXPECT_EQ(imageOf(button("MVthumb", 2)), "MVthumb42.png");
        // Thumbnail 2 belongs at 100 + 180 = 280. Tapping the fixed place shows that the strip is
        // where the player sees it and takes touches again.
        tap(280, itemPanel()->getPosition().y + 75);
        EXPECT_EQ(SetItem[4], 2) << "the thumbnail on screen is chosen";
    }
}

TEST_F(Makeup, ATabTappedWhileThePanelsSlideInLeavesTheStripInPlace)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(enter(9, "MakeUp"));
    wait(0.62);  // the strip's slide-in has 0.08 s to go; tab 9 is just on screen
    // The panel is still moving, so its x is read now; the tabs sit 65 inside it.
    const float tabX = categoryPanel()->getPosition().x + 65;
    ASSERT_LT(tabX, 760);
    // The container is still at 0 and shows the last tabs, so the heights simply add up: 306 +
    // 1805 - 1376 = 735 for tab 9.
    tap(tabX, 306 + 1805 - 172 * 8);
    EXPECT_EQ(itemPanel()->getNumberOfRunningActions(), 2u) << "slide-in and tab slide overlap";
    wait(2.5);
    // The tab's slide must not cut the slide-in short, or the strip would stop beside its place.
    EXPECT_NEAR(itemPanel()->getPosition().x, 0, 0.01);
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(630, 306));
    EXPECT_EQ(imageOf(button("MVthumb", 1)), "MVthumb91.png");
}

TEST_F(Makeup, TheLowestTabStaysTappableWhereTheStripOverlapsIt)
{
    // On a 3:4 screen the strip (from y 120, as tall as its backdrop) reaches over tab 4 at 395.
    ASSERT_NO_FATAL_FAILURE(start(1536, 2048));
    const ScrollView* strip = itemPanel();
    // Tab 4 is at 395, so the strip has to reach above 415 for the overlap to cover the point that
    // is tapped.
    ASSERT_GT(strip->getPosition().y + strip->getContentSize().height, tabY(4) + 20);
    // Category 1's strip ignores touches. Opening category 3 first makes it touchable, so strip
    // and tab really compete for the next tap.
    tap(kTabX, tabY(3));
    wait(0.8);
    ASSERT_TRUE(itemPanel()->isTouchEnabled());
    tap(kTabX, tabY(4));
    wait(0.8);
    EXPECT_EQ(imageOf(button("MVthumb", 1)), "MVthumb41.png");
    // The strip still scrolls when dragged.
    const float y = itemPanel()->getPosition().y + 75;
    // Letting the tab win the tap must not cost the strip its drag.
    dragAndHold({600, y}, {150, y}, 0.5);
    EXPECT_NEAR(itemPanel()->getInnerContainerPosition().x, -450, 15);
}
