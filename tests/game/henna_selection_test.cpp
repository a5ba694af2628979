// Levels 7 and 8, the design selection: ten thumbnails on a gliding strip, the red preview, the
// scene's own next sprite, and the leg's lowered overlay buttons.
#include "HennaFixture.h"

using namespace stage;

namespace {

// One layout case: which target is decorated, hand for level 7 or leg for level 8, and the window
// size in pixels given to launch.
struct Screen {
    bool hand;
    int width, height;
};
// GoogleTest needs parameter names that are unique and made of letters, digits and underscores, so
// the size is joined with an x: {true, 1080, 1920} becomes Hand1080x1920.
std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    return std::string(info.param.hand ? "Hand" : "Leg") + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}
// Both targets run on the same four sizes, whose height-to-width ratios go from 1.2 to about 2.17.
// At 1536x2048, a 3:4 screen, iDiffY is zero, so the other sizes are the ones that exercise the
// offsets.
const Screen kScreens[] = {{true, 1080, 1920},  {true, 1536, 2048},  {true, 1440, 3120},  {true, 1600, 1920},
                           {false, 1080, 1920}, {false, 1536, 2048}, {false, 1440, 3120}, {false, 1600, 1920}};

// The null check is fatal but leaves just this helper, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop the test as well. A wrong coordinate is reported without
// stopping anything.
void expectAt(const Node* node, float x, float y)
{
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPosition().x, x, 1e-3);
    EXPECT_NEAR(node->getPosition().y, y, 1e-3);
}

}  // namespace

class HennaSelectionLayout : public HennaTest, public ::testing::WithParamInterface<Screen> {};

// Routes to the scene by hand instead of calling enter, because the banner hides have to be
// counted frame by frame on the way in.
TEST_P(HennaSelectionLayout, BodyPreviewPanelStripAndOverlayButtonsSitWhereTheTargetWantsThem)
{
    const Screen s = GetParam();
    ASSERT_NO_FATAL_FAILURE(launch(s.width, s.height));
    wait(2.1);
    hooks::route(s.hand ? 7 : 8);
    int hidesAtEntry = 0;
    for (int i = 0; i < 600 && scene() != "MehndiSelection"; ++i) {
        // The count is taken around each single frame and overwritten by the next, so after the
        // loop hidesAtEntry holds just the hides of the frame in which the scene appeared. Hides
        // from earlier scenes drop out. The 600-frame limit keeps a failed route from looping
        // forever.
        const int before = callCount("ads", "hide", "home");
        frames(1);
        hidesAtEntry = callCount("ads", "hide", "home") - before;
    }
    ASSERT_EQ(scene(), "MehndiSelection");
    EXPECT_EQ(hidesAtEntry, s.hand ? 0 : 1) << "only the leg hides the banner";
    selection = layer<MehndiSelection>();
    isHand = s.hand;
    CommonClass* overlay = overlayOf(selection);

    const char* body = s.hand ? "HMHand.png" : "LMLeg.png";
    const char* panel = s.hand ? "HMPanel.png" : "LMPanel.png";
    const char* preview = s.hand ? "HMRedMehndi1.png" : "LMRedMehndi1.png";
    if (s.hand) {
        // The hand's pieces move down by iDiffY and the leg's move up. With iDiffY at 50 the
        // hand's body sits at 430 and the leg's at 568.
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, body).front(), 384, 480 - iDiffY));
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, preview).front(), 384, 474 - iDiffY));
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, "HMNail0.png").front(), 384, 686 - iDiffY));
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, panel).front(), 384, 88 - iDiffY));
    } else {
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, body).front(), 389, iDiffY + 518));
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, preview).front(), 390, iDiffY + 444));
        EXPECT_TRUE(spritesShowing(selection, "HMNail0.png").empty());
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(selection, panel).front(), 384, iDiffY + 916));
    }
    // The preview sprite exists from the start with its first design loaded, and is kept invisible
    // by opacity until a choice is made.
    EXPECT_EQ(spritesShowing(selection, preview).front()->getOpacity(), 0);
    // The nail overlay is drawn after the preview, so it lies on top of the design.
    if (s.hand) {
        const auto& children = selection->getChildren();
        // Gives a sprite's index among the selection's direct children, which stands for drawing
        // order here. A sprite nested deeper would not be found and would yield the child count.
        const auto at = [&](const char* image) {
            return std::find(children.begin(), children.end(), spritesShowing(selection, image).front()) -
                   children.begin();
        };
        EXPECT_LT(at(preview), at("HMNail0.png"));
    }

    auto* strip = findAll<ui::ScrollView>(selection).front();
    ASSERT_NO_FATAL_FAILURE(expectAt(strip, 0, s.hand ? -iDiffY : iDiffY + 795));
    EXPECT_EQ(strip->getContentSize(), Size(768, 130));
    // The content is 1267.2 wide in a 768 window, which leaves 499.2 to scroll. The tenth
    // thumbnail, centred at 1197, fits inside it.
    EXPECT_NEAR(strip->getInnerContainerSize().width, 1.65f * 768, 1e-3);

    // The overlay's corner buttons: the leg lowers them by 250, or by 125 on short screens.
    Sprite* level = overlay->getLevelButton();
    Sprite* next = overlay->getNextButton();
    const Size levelSize = level->getContentSize();
    const Size nextSize = next->getContentSize();
    // The limit itself counts as a tall screen: an iDiffY of 99 lowers the buttons by 125, and 100
    // lowers them by 250.
    const float lowered = s.hand ? 0 : (iDiffY < 100 ? 125 : 250);
    // Placing a centre at 0.55 of the button's size from the edge leaves a gap of 0.05 of that
    // size. A button 100 wide would have its centre at x 55 on the left, or at 713 on the right.
    ASSERT_NO_FATAL_FAILURE(
        expectAt(level, 0.55f * levelSize.width, (iDiffYBtn - 120) + 1024 - 0.55f * levelSize.height - lowered));
    ASSERT_NO_FATAL_FAILURE(
        expectAt(next, 768 - 0.55f * nextSize.width, (iDiffYBtn - 120) + 1024 - 0.55f * nextSize.height - lowered));
    // The scene's own next sprite takes the overlay button's place exactly, including the leg's
    // lowering, and starts at zero scale.
    ASSERT_NO_FATAL_FAILURE(expectAt(nextSprite(), next->getPosition().x, next->getPosition().y));
    EXPECT_EQ(nextSprite()->getScaleX(), 0);
    if (!s.hand) {
        EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), 0);
    }
    EXPECT_FLOAT_EQ(selection->getScaleX(), iSx);
    EXPECT_FLOAT_EQ(selection->getScaleY(), iSy);
}

// Runs the layout test once per entry of kScreens, eight runs in all, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Screens, HennaSelectionLayout, ::testing::ValuesIn(kScreens), screenName);

TEST_F(HennaTest, TheStripStartsAtItsEndAndGlidesBackToTheFirstDesigns)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(enter(7, "MehndiSelection"));
    auto* strip = findAll<ui::ScrollView>(hosts::mainLayer()).front();
    // The container's x runs from 0, showing the first design, to 768 - 1267.2 = -499.2, showing
    // the last.
    const float rightEnd = 768 - 1.65f * 768;
    frames(2);
    EXPECT_NEAR(strip->getInnerContainerPosition().x, rightEnd, 0.5f) << "jumped to the last designs";
    wait(0.25);
    EXPECT_NEAR(strip->getInnerContainerPosition().x, rightEnd, 0.5f) << "resting until 0.3 s";
    wait(0.6);
    const float halfway = strip->getInnerContainerPosition().x;
    // About 0.85 s in, the strip has to be clearly under way but not yet home. The wide bounds,
    // roughly -449 to -50, leave the easing and exact speed free.
    EXPECT_GT(halfway, rightEnd + 50);
    EXPECT_LT(halfway, -50);
    wait(0.6);
    EXPECT_NEAR(strip->getInnerContainerPosition().x, 0, 0.5f) << "back at the first design";
    // Ten thumbnails, 125 apart at half the strip's height.
    std::vector<ui::Button*> thumbs = findAll<ui::Button>(strip);
    ASSERT_EQ(thumbs.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(thumbs[n - 1]->getTag(), n);
        EXPECT_EQ(thumbs[n - 1]->getNormalImage(), "HMMehndiThumb" + std::to_string(n) + ".png");
        // The third thumbnail, for example, is centred at 72 + 250 = 322, and 65 is half of the
        // strip's height of 130.
        EXPECT_EQ(thumbs[n - 1]->getPosition(), Vec2(72 + 125.0f * (n - 1), 65));
    }
}

TEST_F(HennaTest, EnteringResetsTheChoiceAndTheNextSpriteCannotBeHitBeforeOne)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.1);
    // Set before routing, so the zero checked below can come just from entering the scene.
    SelectedMehndi = 4;  // a choice from an earlier visit
    hooks::route(7);
    for (int i = 0; i < 600 && scene() != "MehndiSelection"; ++i) frames(1);
    ASSERT_EQ(scene(), "MehndiSelection");
    EXPECT_EQ(SelectedMehndi, 0);
    selection = layer<MehndiSelection>();
    wait(1.4);
    const Vec2 next = nextSprite()->getPosition();
    // The sprite already has its position but no size, so a tap there must neither sound the
    // button nor leave the scene.
    tap(next.x, next.y);
    wait(0.5);
    EXPECT_EQ(scene(), "MehndiSelection");
    EXPECT_EQ(effectCount("Other button.mp3"), 0);
    EXPECT_EQ(overlayOf(selection)->getLevelButton()->getScaleX(), 1);
}

TEST_F(HennaTest, ChoosingADesignShowsItRedReleasesTheNextSpriteAndCelebrates)
{
    struct Case {
        bool hand;
        int design;
        const char* preview;
        Vec2 left, right;  // before iDiffY
        float sign;        // the hand's bursts go down with iDiffY, the leg's up
    };
    // The sign applies iDiffY in opposite directions: at 50 the hand's bursts land at y 395 and
    // the leg's at 566.
    const Case cases[] = {
        {true, 3, "HMRedMehndi3.png", {163, 445}, {605, 445}, -1},
        {false, 5, "LMRedMehndi5.png", {244, 516}, {538, 516}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview);
        ASSERT_NO_FATAL_FAILURE(enterSelection(c.hand));
        const int taps = effectCount("tap button.mp3");
        tap(thumb(c.design).x, thumb(c.design).y);
        EXPECT_EQ(SelectedMehndi, c.design);
        EXPECT_EQ(effectCount("tap button.mp3"), taps + 1);
        // Looked up by the chosen design's image, so finding it shows that the preview changed its
        // picture as well as becoming visible.
        Sprite* preview = spritesShowing(selection, c.preview).front();
        EXPECT_EQ(preview->getOpacity(), 255);
        std::vector<Vec2> bursts;
        for (auto* p : findAll<ParticleSystemQuad>(selection))
            if (p->getFileName() == "ToolComplate1.plist") bursts.push_back(p->getPosition());
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_NEAR(bursts[0].x, c.left.x, 1e-3);
        EXPECT_NEAR(bursts[0].y, c.left.y + c.sign * iDiffY, 1e-3);
        EXPECT_NEAR(bursts[1].x, c.right.x, 1e-3);
        EXPECT_NEAR(bursts[1].y, c.right.y + c.sign * iDiffY, 1e-3);
        EXPECT_EQ(overlayOf(selection)->getLevelButton()->getScaleX(), 0) << "the level button goes for the visit";

        // The next sprite pulses between 1 and 0.9.
        float smallest = 1, largest = 0;
        // The extremes start reversed, at 1 and 0, so that the samples set them. Thirty frames
        // must be enough for the pulse to come close to both of its ends.
        for (int i = 0; i < 30; ++i) {
            frames(1);
            smallest = std::min(smallest, nextSprite()->getScaleX());
            largest = std::max(largest, nextSprite()->getScaleX());
        }
        EXPECT_NEAR(largest, 1, 0.02f);
        EXPECT_NEAR(smallest, 0.9f, 0.02f);
        // Ends this case's game so the next pass can enter the selection afresh. GoogleTest calls
        // TearDown once more after the body, so it has to cope with being called repeatedly.
        TearDown();
    }
}

TEST_F(HennaTest, TheChosenThumbnailAgainOrAThumbnailStillPulsingDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterSelection(true));
    tap(thumb(2).x, thumb(2).y);
    // Longer than the 0.4 s pulse, so when the second tap on 2 is ignored the reason is that 2 is
    // already chosen, not that it is still moving.
    wait(0.6);
    const int taps = effectCount("tap button.mp3");
    // A choice plays one of four sparkle sounds at random, so the four counts are added up.
    const int sparkles = effectCount("particleSound1.mp3") + effectCount("particleSound2.mp3") +
                         effectCount("particleSound3.mp3") + effectCount("particleSound4.mp3");
    const int bursts = stepBursts(selection);

    tap(thumb(2).x, thumb(2).y);  // the chosen one
    EXPECT_EQ(effectCount("tap button.mp3"), taps);
    EXPECT_EQ(stepBursts(selection), bursts);
    auto* thumbTwo = findAll<ui::Button>(selection)[1];
    EXPECT_EQ(thumbTwo->getNumberOfRunningActions(), 0u) << "no pulse";

    tap(thumb(5).x, thumb(5).y);  // 5 pulses for 0.4 s
    // Choosing 6 in between matters: 5 is then no longer the chosen design, and its running pulse
    // is the one reason left for ignoring the next tap.
    tap(thumb(6).x, thumb(6).y);
    tap(thumb(5).x, thumb(5).y);  // 5 still pulsing: ignored
    EXPECT_EQ(SelectedMehndi, 6);
    // Two more sounds for three taps: 5 and 6 were accepted, and the repeated 5 was not.
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 2);
    const int sparklesNow = effectCount("particleSound1.mp3") + effectCount("particleSound2.mp3") +
                            effectCount("particleSound3.mp3") + effectCount("particleSound4.mp3");
    EXPECT_EQ(sparklesNow, sparkles + 2);
    wait(0.5);
    tap(thumb(5).x, thumb(5).y);  // its pulse is over
    EXPECT_EQ(SelectedMehndi, 5);
    EXPECT_EQ(spritesShowing(selection, "HMRedMehndi5.png").size(), 1u);
}

TEST_F(HennaTest, DraggingTheStripScrollsWithoutChoosing)
{
    ASSERT_NO_FATAL_FAILURE(enterSelection(false));
    auto* strip = findAll<ui::ScrollView>(selection).front();
    // The finger goes down on a thumbnail on purpose: a movement this long has to count as
    // scrolling and cancel the button's tap.
    drag(thumb(5), thumb(5) + Vec2{-300, 0}, 0.4);
    wait(1);
    EXPECT_EQ(SelectedMehndi, 0);
    EXPECT_EQ(effectCount("tap button.mp3"), 0);
    EXPECT_EQ(nextSprite()->getScaleX(), 0);
    EXPECT_LT(strip->getInnerContainerPosition().x, -200) << "the strip moved";

    // Scrolled to the end, the last design can be chosen where it now shows.
    const float shift = strip->getInnerContainerPosition().x;
    // thumb gives the place before scrolling, so the strip's shift is added. With the tenth at
    // 1197, a full scroll of -499.2 puts it at 697.8. It comes on screen once the shift passes
    // -429, further than the finger's 300, so the strip has to glide on after the lift.
    const Vec2 ten = thumb(10) + Vec2{shift, 0};
    ASSERT_LT(ten.x, 768);
    tap(ten.x, ten.y);
    EXPECT_EQ(SelectedMehndi, 10);
    EXPECT_EQ(spritesShowing(selection, "LMRedMehndi10.png").front()->getOpacity(), 255);
}

TEST_F(HennaTest, TheNextSpriteOpensTheApplicationDirectlyWithTheChoice)
{
    for (bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hand" : "leg");
        ASSERT_NO_FATAL_FAILURE(enterSelection(hand));
        tap(thumb(4).x, thumb(4).y);
        wait(0.5);
        const int buttons = effectCount("Other button.mp3");
        const Vec2 next = nextSprite()->getPosition();
        // Press and lift are kept apart so that the frames between them can be watched; a plain
        // tap would hide what happens there.
        finger.down(hosts::designToWindow(next));
        frames(1);
        EXPECT_EQ(effectCount("Other button.mp3"), buttons + 1);
        // The scene is checked on each frame, as a loading scene that came and went would escape a
        // single check at the end.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(scene(), "Loading") << "not through the loading scene";
            frames(1);
        }
        finger.up(hosts::designToWindow(next));
        frames(1);
        EXPECT_EQ(scene(), "MehndiView");
        // The choice and the target both have to survive the change of scene, since together they
        // pick the image: HMMehndi4.png for the hand and LMMehndi4.png for the leg.
        EXPECT_EQ(SelectedMehndi, 4);
        EXPECT_EQ(isHandMehndi, hand);
        const std::string design = std::string(hand ? "HMMehndi" : "LMMehndi") + "4.png";
        EXPECT_EQ(spritesShowing(hosts::mainLayer(), design).size(), 1u);
        TearDown();
    }
}
