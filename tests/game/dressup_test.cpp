// Level 10, dress-up: the made-up face at half size, the sliding panels, choices, completion once.
#include "StylingFixture.h"

#include "engine/particles/ParticleSystemQuad.h"
#include "game/activities/styling/DressUp.h"

using namespace stage;
using stage::ui::Button;
using stage::ui::ScrollView;

namespace {

// Where the panels settle: x 595 + 87.5, scrolled to the top.
constexpr float kPanelX = 682.5f;
// Rows are 183 apart, so row 1 is at 940, row 4 at 391 and row 5 at 208, near the panel's lower
// end. The values hold just for a panel scrolled to its top.
float rowY(int i) { return 940.0f - 183.0f * (i - 1); }
// The button is parked at x 1043, so it slides by 500, the same distance as the panels.
constexpr Vec2 kCloseShown{543, 970};

}  // namespace

// The helpers find sprites and buttons afresh in the running scene at each call, so they still
// work after the level is left and entered again. The tests open a category, choose an item and
// close, then compare picture names and the SetItem rows. Looking things up by child index ties
// the fixture to the order in which the scene adds its nodes.
class Dressup : public StylingTest {
protected:
    void start(int w = 1080, int h = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(w, h));
        ASSERT_NO_FATAL_FAILURE(enterDressUp());
    }
    void enterDressUp()
    {
        ASSERT_NO_FATAL_FAILURE(enter(10, "DressUp"));
        wait(2.0);
    }
    static ScrollView* panelOf(const char* prefix)
    {
        // A button lies in the scroll view's inner container, so the view itself is two parents
        // up.
        return dynamic_cast<ScrollView*>(button(prefix, 1)->getParent()->getParent());
    }
    static ScrollView* categoryPanel() { return panelOf("DVtool"); }
    static ScrollView* itemPanel() { return panelOf("DVthumb"); }
    static Sprite* closeButton() { return spritesShowing(hosts::mainLayer(), "uiClose.png").at(0); }
    static Node* bodyLayer()
    {
        // The overlay is a Layer too and has to be left out. The first other Layer holds, in this
        // order, the dress, the face, the dress overlay and the accessory, and the helpers below
        // count on that order.
        for (Node* child : hosts::mainLayer()->getChildren())
            if (dynamic_cast<Layer*>(child) && !dynamic_cast<CommonClass*>(child)) return child;
        return nullptr;
    }
    static Node* faceLayer() { return bodyLayer()->getChildren().at(1); }
    static std::vector<Sprite*> face() { return findAll<Sprite>(faceLayer()); }
    // The face sprite of makeup category k, found by its place in the makeup drawing order.
    static Sprite* faceOf(int k)
    {
        // The index is the makeup category and the value its place among the 16 face sprites:
        // category 1 is at place 11, which shows MVuse10.png at the start. Categories run from 1
        // to 11. The -1 for 0 makes at() throw instead of giving a wrong sprite.
        static const int slots[12] = {-1, 11, 2, 12, 6, 5, 8, 10, 9, 13, 14, 15};
        return face().at(slots[k]);
    }
    static std::string dressBase() { return dynamic_cast<Sprite*>(bodyLayer()->getChildren().at(0))->getTextureName(); }
    static std::string dressOverlay()
    {
        return dynamic_cast<Sprite*>(bodyLayer()->getChildren().at(2))->getTextureName();
    }
    static std::string accessory() { return dynamic_cast<Sprite*>(bodyLayer()->getChildren().at(3))->getTextureName(); }

    void openCategory(int k)
    {
        Button* tab = button("DVtool", k);
        // Tabs 1 to 4 are aimed at where they already stand with the panel at its top. The later
        // ones lie too low, as row 5 would be at 208, so they are brought to y 500 first.
        ASSERT_NO_FATAL_FAILURE(scrollToAndTap(categoryPanel(), tab, {kPanelX, k <= 4 ? rowY(k) : 500}));
        wait(0.8);  // 0.4 s wait, 0.3 s slide
    }
    void choose(int n)
    {
        Button* thumb = button("DVthumb", n);
        const Vec2 at = centreOf(thumb);
        // Within these bounds the thumbnail is tapped where it stands, so the scroll position is
        // kept: one at y 391 is tapped directly, one at 208 is scrolled to the middle first.
        if (at.y > 220 && at.y < 960) {
            tap(at.x, at.y);
        } else {
            ASSERT_NO_FATAL_FAILURE(scrollToAndTap(itemPanel(), thumb, {kPanelX, 500}));
        }
        frames(2);
    }
    void close()
    {
        tap(kCloseShown.x, kCloseShown.y);
        wait(0.8);
    }
    // Completion takes the level button down to an x scale of 0. The call needs a scene that has
    // this button, because at(0) throws on an empty list.
    static bool completed() { return spritesShowing(hosts::mainLayer(), "uiLevel.png").at(0)->getScaleX() == 0; }
};

TEST_F(Dressup, TheFaceAtLaunchValuesSitsAtHalfSizeOnTheDress)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The list is in drawing order, the same order that faceOf relies on. A changed order here
    // means its slots must change too.
    const char* const images[16] = {"MVbody3.png", "MVeyeWhite.png", "MVuse20.png",  "MVbody.png",
                                    "MVface.png",  "MVuse51.png",    "MVuse41.png",  "MVuseEyeBrow.png",
                                    "MVuse61.png", "MVuse81.png",    "MVuse71.png",  "MVuse10.png",
                                    "MVuse31.png", "MVuse91.png",    "MVuse101.png", "MVuse111.png"};
    const auto sprites = face();
    ASSERT_EQ(sprites.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(sprites[i]->getTextureName(), images[i]) << i;
    // Working back from the formula below, sprite 4 at (355, 815) has the makeup place (394, 758):
    // 158 + 197 = 355 and 436 + 379 = 815.
    struct OnScreen {
        int index;
        Vec2 centre;  // in the scene layer
    };
    // Makeup (x, y) is drawn at (158 + x/2, 436 + y/2).
    for (OnScreen c : {OnScreen{4, {355, 815}}, OnScreen{1, {354, 806.5f}}, OnScreen{9, {357, 657.5f}},
                       OnScreen{14, {383.5f, 769}}, OnScreen{15, {353.5f, 870.5f}}}) {
        const Vec2 at = centreOf(sprites[c.index]);
        EXPECT_NEAR(at.x, c.centre.x, 0.01) << c.index;
        EXPECT_NEAR(at.y, c.centre.y, 0.01) << c.index;
    }
    // The two body pictures stay in the list and are just moved away, so the places of the other
    // sprites don't shift.
    EXPECT_GT(centreOf(sprites[0]).y, 100000) << "the makeup body is far out of view";
    EXPECT_GT(centreOf(sprites[3]).y, 100000);
    // The face comes before the dress overlay among the body's children, so the necklace needs a
    // higher global order to show on top.
    EXPECT_EQ(sprites[9]->getGlobalZOrder(), 1) << "the necklace lies over the dress";
    EXPECT_EQ(sprites[4]->getGlobalZOrder(), 0);
    EXPECT_EQ(dressBase(), "DVuse81.png");
    EXPECT_EQ(dressOverlay(), "DVuse11.png");
    EXPECT_EQ(accessory(), "DVuse78.png");
    EXPECT_EQ(closeButton()->getPosition(), Vec2(1043, 970));
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(595, 130));
    // These places are inside the scroll view: tab 1 at 1185, tab 7 at 87. Adding the view's x of
    // 595 to 87.5 gives kPanelX.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(button("DVtool", k)->getPosition(), Vec2(87.5f, 1185 - 183 * (k - 1)));
}

TEST_F(Dressup, ShowsTheFaceMadeUpInTheMakeupLevel)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(enter(9, "MakeUp"));
    wait(2.0);
    tap(100 + 180 * 2, StylingTest::button("MVthumb", 3)->getParent()->getParent()->getPosition().y + 75);  // hair 3
    wait(2.5);
    // Row 1 of SetItem carries the hair from one level to the other, so it is checked before
    // leaving. Without this a missed tap would look like a fault in dress-up.
    ASSERT_EQ(SetItem[1], 3);
    hooks::route(10);
    for (int i = 0; i < 600 && scene() != "DressUp"; ++i) frames(1);
    wait(2.0);
    EXPECT_EQ(faceOf(1)->getTextureName(), "MVuse13.png");
    // A category left alone in the makeup level keeps its starting picture.
    EXPECT_EQ(faceOf(2)->getTextureName(), "MVuse20.png");
}

TEST_F(Dressup, ATabSwapsThePanelsAfterAPauseAndCloseSwapsThemBack)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int taps = effectCount("tap button.mp3");
    tap(kPanelX, rowY(3));
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 1);
    // The item pictures change at the tap itself, while their panel is still out of sight.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(imageOf(button("DVthumb", n)), "DVthumb3" + std::to_string(n) + ".png");
    wait(0.35);
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(595, 130)) << "still waiting";
    wait(0.4);
    // The two panels trade places, 500 apart: the category panel goes from 595 to 1095 as the item
    // panel comes the other way.
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(1095, 130));
    EXPECT_EQ(itemPanel()->getPosition(), Vec2(595, 130));
    EXPECT_EQ(closeButton()->getPosition(), kCloseShown);

    tap(kPanelX, rowY(1));  // the first thumbnail, not a tab
    close();
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(595, 130));
    EXPECT_EQ(itemPanel()->getPosition(), Vec2(1095, 130));
    EXPECT_EQ(closeButton()->getPosition(), Vec2(1043, 970));
    // The tab and the close button account for the two clicks, and the thumbnail tapped between
    // them adds none.
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 2);
}

TEST_F(Dressup, EachCategoryChangesItsImagesAndSparkles)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case {
        int k, n;
        std::vector<std::pair<int, const char*>> faceImages;  // makeup category, image
        const char* base;
        const char* overlay;
        const char* accessory;
        std::vector<Vec2> sparkles;
    };
    // The cases run in one visit and build on each other, so the dress of item 10 is still
    // expected in the later rows. Category 1 sets two pictures at once, DVuse8 and DVuse1 followed
    // by the item. Categories 2 to 6 change a makeup picture on the face, and 7 the accessory.
    const Case cases[] = {
        {1, 4, {}, "DVuse84.png", "DVuse14.png", "DVuse78.png", {{348, 438}}},
        {1, 10, {}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{348, 438}}},
        {2, 3, {{1, "MVuse12.png"}}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{359, 880}}},
        {3, 6, {{3, "MVuse36.png"}}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{305, 758}, {409, 758}}},
        {4, 9, {{8, "MVuse89.png"}}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{358, 668}}},
        {5, 2, {{10, "MVuse102.png"}}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{373, 769}}},
        {6, 7, {{11, "MVuse117.png"}}, "DVuse810.png", "DVuse110.png", "DVuse78.png", {{356, 866}}},
        {7, 1, {}, "DVuse810.png", "DVuse110.png", "DVuse71.png", {{232, 403}, {378, 548}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.k) + " item " + std::to_string(c.n));
        ASSERT_NO_FATAL_FAILURE(openCategory(c.k));
        const int clicks = effectCount("Other button.mp3") + effectCount("tap button.mp3");
        ASSERT_NO_FATAL_FAILURE(choose(c.n));
        EXPECT_EQ(effectCount("Other button.mp3") + effectCount("tap button.mp3"), clicks) << "no click sound";
        // Dress-up keeps its choices in rows 51 to 57, apart from the makeup rows 1 to 11.
        EXPECT_EQ(SetItem[50 + c.k], c.n);
        for (auto [k, image] : c.faceImages) EXPECT_EQ(faceOf(k)->getTextureName(), image);
        EXPECT_EQ(dressBase(), c.base);
        EXPECT_EQ(dressOverlay(), c.overlay);
        EXPECT_EQ(accessory(), c.accessory);
        for (Vec2 p : c.sparkles) {
            int n = 0;
            // Bursts are told apart by place, with half a unit of tolerance, and by their drawing
            // order. The first two cases sparkle at the same spot, so a count of 1 also needs the
            // earlier burst to be gone by then.
            for (auto* ps : findAll<ParticleSystemQuad>(hosts::mainLayer()))
                if ((ps->getPosition() - p).length() < 0.5f && ps->getLocalZOrder() == 100000) ++n;
            EXPECT_EQ(n, 1) << p.x << "," << p.y;
        }
        wait(1.5);
        close();
    }
}

TEST_F(Dressup, HairItemsNAndNPlusFiveGiveTheSameFace)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openCategory(2));
    // The hair pictures count from 0 and the items from 1, so items 3 and 8 both give MVuse12.png.
    // Entry 0 is a filler.
    const char* const expected[6] = {"", "MVuse10.png", "MVuse11.png", "MVuse12.png", "MVuse13.png", "MVuse14.png"};
    for (int n = 1; n <= 5; ++n) {
        for (int item : {n, n + 5}) {
            SCOPED_TRACE(item);
            ASSERT_NO_FATAL_FAILURE(choose(item));
            EXPECT_EQ(faceOf(1)->getTextureName(), expected[n]);
            wait(0.5);
        }
    }
}

TEST_F(Dressup, FaceChangesStayOutOfTheMakeupRows)
{
    ASSERT_NO_FATAL_FAILURE(start());
    int makeupRows[12];
    // The rows are copied before the first choice, because what they hold at entry is what must
    // survive.
    for (int k = 1; k <= 11; ++k) makeupRows[k] = SetItem[k];
    for (int k = 2; k <= 6; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_NO_FATAL_FAILURE(choose(k == 2 ? 4 : 5));
        wait(0.5);
        close();
    }
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(SetItem[k], makeupRows[k]) << "row " << k;
    EXPECT_EQ(SetItem[52], 4);
    EXPECT_EQ(SetItem[56], 5);

    hooks::route(9);
    for (int i = 0; i < 600 && scene() != "MakeUp"; ++i) frames(1);
    wait(2.0);
    EXPECT_EQ(spritesShowing(hosts::mainLayer(), "MVuse10.png").size(), 1u) << "the makeup hair, not dress-up's";
    EXPECT_EQ(spritesShowing(hosts::mainLayer(), "MVuse31.png").size(), 1u);
    EXPECT_EQ(spritesShowing(hosts::mainLayer(), "MVuse111.png").size(), 1u);
    // MVuse115.png is what category 6 with item 5 put on the dress-up face, so finding it here
    // would mean the choice had leaked into the makeup.
    EXPECT_EQ(spritesShowing(hosts::mainLayer(), "MVuse115.png").size(), 0u);
}

TEST_F(Dressup, ThumbnailsAndTabsAreLockedWhilePanelsWaitOrSlide)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // A second tab during the wait before the slide is ignored.
    tap(kPanelX, rowY(3));
    // This is half of the 0.4 s wait, so the second tab comes before a panel has moved.
    wait(0.2);
    const int taps = effectCount("tap button.mp3");
    tap(kPanelX, rowY(1));
    EXPECT_EQ(effectCount("tap button.mp3"), taps);
    EXPECT_EQ(imageOf(button("DVthumb", 1)), "DVthumb31.png");
    // Near the end of the slide the first thumbnail is under the finger: still locked.
    while (centreOf(button("DVthumb", 1)).x > 740) frames(1);
    // At x 740 the thumbnail is already inside the 768 wide scene. A running action proves that
    // the tap below really falls within the slide and not after it.
    ASSERT_GT(itemPanel()->getNumberOfRunningActions(), 0u) << "still sliding";
    Vec2 at = centreOf(button("DVthumb", 1));
    tap(at.x, at.y);
    // Category 3 writes to row 53, so a 0 there means the tap chose nothing.
    EXPECT_EQ(SetItem[53], 0);
    wait(0.3);
    // In the 0.4 s after close the items still show, and cannot be chosen.
    tap(kCloseShown.x, kCloseShown.y);
    wait(0.1);
    tap(kPanelX, rowY(2));
    while (itemPanel()->getPosition().x < 620) frames(1);  // sliding out
    at = centreOf(button("DVthumb", 2));
    // The loop stops about 25 into the way out, and the thumbnail has to be on the screen still,
    // or the tap would miss for the wrong reason.
    ASSERT_LT(at.x, 768);
    tap(at.x, at.y);
    EXPECT_EQ(SetItem[53], 0);
    EXPECT_EQ(findAll<ParticleSystemQuad>(hosts::mainLayer()).size(), 0u);
    wait(0.5);
    EXPECT_EQ(categoryPanel()->getPosition(), Vec2(595, 130));
}

TEST_F(Dressup, CompletesOnceTwoSecondsAfterTheSeventhCategory)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_NO_FATAL_FAILURE(choose(k));
        // The second choice in category 3 makes seven choices in six categories, so a plain count
        // of choices would complete too early.
        if (k == 3) {
            ASSERT_NO_FATAL_FAILURE(choose(8));  // again in a used category
        }
        wait(0.5);
        close();
    }
    // This is longer than the 2 s delay, so a completion after six categories would have shown by
    // now.
    wait(2.5);
    EXPECT_FALSE(completed());
    ASSERT_NO_FATAL_FAILURE(openCategory(7));
    ASSERT_NO_FATAL_FAILURE(choose(3));
    wait(1.9);
    EXPECT_FALSE(completed());
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    // With the two frames in choose, 1.9 s comes to about 1.93 s after the tap. Adding 0.15 s
    // gives about 2.08 s, just past the limit.
    wait(0.15);
    EXPECT_TRUE(completed());
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    ASSERT_NO_FATAL_FAILURE(choose(5));
    wait(0.5);
    ASSERT_NO_FATAL_FAILURE(choose(6));
    // Both later choices have had their 2 s by the end of this wait, so a second celebration would
    // have been counted.
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    EXPECT_EQ(accessory(), "DVuse76.png");
}

TEST_F(Dressup, ReenteringNeedsAllSevenAgain)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (int k = 1; k <= 7; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_NO_FATAL_FAILURE(choose(2));
        wait(0.5);
        if (k < 7) close();
    }
    wait(2.1);
    ASSERT_TRUE(completed());
    hooks::route(10);
    // The old scene has the same name, so the name alone would end the loop at once, and the new
    // visit is known by its level button showing again. The name is tested first because
    // completed() throws in a scene without that button.
    for (int i = 0; i < 600 && !(scene() == "DressUp" && !completed()); ++i) frames(1);
    wait(2.0);
    EXPECT_EQ(dressBase(), "DVuse81.png") << "the dress starts over; only the makeup rows are read";
    // Six categories would be enough if the seventh were still remembered from the first visit.
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NO_FATAL_FAILURE(openCategory(k));
        ASSERT_NO_FATAL_FAILURE(choose(1));
        wait(0.5);
        close();
    }
    wait(2.5);
    EXPECT_FALSE(completed());
}
