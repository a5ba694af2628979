// Levels 7 and 8, the application: the cone uncovers the design checkpoint by checkpoint, the
// dryer and the lemon pad count moves in two fixed zones, the shower turns the design red.
#include "HennaFixture.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

using namespace stage;

namespace {

// Tool 1's checkpoints before iDiffY, in the order they are taken.
const Vec2 kHand[] = {
    {104, 845}, {178, 837}, {241, 820}, {102, 745}, {167, 739}, {227, 726}, {73, 654},  {158, 649}, {253, 642},
    {55, 567},  {127, 571}, {215, 570}, {302, 572}, {44, 495},  {95, 493},  {156, 491}, {249, 485}, {308, 514},
    {344, 470}, {225, 466}, {238, 395}, {236, 313}, {164, 453}, {165, 382}, {162, 313}, {118, 485}, {105, 416},
    {97, 351},  {52, 495},  {45, 426},  {436, 479}, {479, 575}, {538, 442}, {532, 366}, {605, 439}, {596, 319},
    {658, 455}, {666, 354}, {711, 497}, {724, 417}, {529, 845}, {586, 840}, {666, 827}, {548, 771}, {603, 765},
    {661, 759}, {553, 689}, {655, 691}, {505, 625}, {588, 627}, {654, 631}, {697, 632}, {479, 577}, {554, 571},
    {632, 573}, {713, 572}, {554, 504}, {623, 505}, {715, 514},
};
// 63 points against the hand's 59. Tool 1 is done when nine are left on either body, so the hand
// needs 59 - 9 = 50 removals and the leg 63 - 9 = 54.
const Vec2 kLeg[] = {
    {115, 185}, {142, 160}, {178, 135}, {219, 120}, {290, 118}, {137, 235}, {167, 221}, {200, 204}, {231, 193},
    {291, 174}, {161, 285}, {199, 277}, {252, 269}, {302, 259}, {186, 337}, {239, 329}, {302, 322}, {196, 394},
    {243, 392}, {303, 388}, {203, 438}, {249, 435}, {306, 422}, {212, 477}, {248, 475}, {297, 467}, {220, 528},
    {255, 527}, {297, 525}, {204, 594}, {249, 594}, {303, 586}, {195, 658}, {252, 659}, {304, 645}, {180, 732},
    {241, 740}, {310, 727}, {457, 728}, {531, 726}, {599, 716}, {466, 648}, {527, 655}, {580, 644}, {472, 587},
    {557, 580}, {474, 506}, {560, 509}, {473, 414}, {517, 415}, {575, 418}, {467, 327}, {533, 338}, {596, 337},
    {466, 253}, {543, 257}, {624, 270}, {465, 167}, {551, 184}, {640, 213}, {480, 148}, {588, 155}, {656, 166},
};

// The cone's stamps fall 60 left of and 100 below the finger; the probe box is 96 x 96 around
// the last stamp. The finger goes where the probe lands 30 left of the checkpoint.
Vec2 fingerFor(Vec2 checkpoint) { return {checkpoint.x - 30 + 60, checkpoint.y + iDiffY + 100}; }

// One row of the layout test: which body to show and the window size handed to enterView.
struct Screen {
    bool hand;
    int width, height;
};
// GoogleTest accepts only letters, digits and underscores in a parameter's name and wants each
// name unique, so body and size are joined without punctuation, as in Hand1080x1920.
std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    return std::string(info.param.hand ? "Hand" : "Leg") + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// A fatal assertion in a helper returns from the helper alone. Callers wrap this in
// ASSERT_NO_FATAL_FAILURE so that a null node also stops the test before later lines dereference
// it.
void expectAt(const Node* node, float x, float y)
{
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPosition().x, x, 1e-3);
    EXPECT_NEAR(node->getPosition().y, y, 1e-3);
}

}  // namespace

// Helpers for playing the four tools in order. Each tool's icon lights up only when the one before
// it is finished, so a test that wants tool 3 must first run drawWholeDesign and finishTool(2,
// ...).
class HennaView : public HennaTest {
protected:
    // Tool 1 over every checkpoint in order until it is done; the tool is back and touch free.
    void drawWholeDesign()
    {
        press(iconAt(1));
        // Both counts leave nine checkpoints, which is where the tool is done and the list is
        // refilled. If a count were too small, the lift below would put down an unfinished cone
        // and icon 2 would stay dim.
        const int needed = isHand ? 50 : 54;
        for (int i = 0; i < needed; ++i) moveTo(fingerFor(isHand ? kHand[i] : kLeg[i]));
        // Gives the finished tool time to go back to its place; icon 1 is dimmed and icon 2 lit
        // within 0.2 s of the last checkpoint.
        wait(0.5);
        lift({400, 400});
    }
    // Tool n picked and rubbed `count` times at `spot`, left in the hand.
    void useTool(int n, Vec2 spot, int count)
    {
        press(iconAt(n));
        rub(spot, count);
    }
    void finishTool(int n, Vec2 spot)
    {
        // 140 is more than the 127 moves the hand needs and the 126 the leg needs. The surplus is
        // harmless, because moves after the end are not counted.
        useTool(n, spot, 140);
        wait(0.5);
        lift(spot);
    }
    // Tool 3 keeps its count in a sprite's tag. For the hand that is the nail sprite, which is on
    // the screen. For the leg it is a sprite parked at 999999, and the x > 10000 test tells it
    // from any other sprite with the same picture. The result is null if no such sprite is parked.
    Sprite* toolThreeCounter() const
    {
        if (isHand) return spritesShowing(view, "HMNail0.png").front();
        for (Sprite* s : spritesShowing(view, "LMRedMehndi1.png"))
            if (s->getPosition().x > 10000) return s;
        return nullptr;
    }
    // Adds up all four sparkle sounds, so a test can ask for one more sparkle without knowing
    // which of the four was played. Compare against an earlier reading rather than a fixed number.
    int sparkleSounds() const
    {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += effectCount("particleSound" + std::to_string(k) + ".mp3");
        return n;
    }
    // Inside a zone for tools 2 and 3 (their probes 100 and 40 above the finger), and outside both.
    Vec2 rubSpot() const { return isHand ? Vec2{175, 400} : Vec2{200, 300}; }
    // On the hand, tool 2 then probes (400, 500) and tool 3 (400, 440), both right of the left
    // zone's edge at 275 and short of the right zone.
    Vec2 offSpot() const { return isHand ? Vec2{400, 400} : Vec2{380, 300}; }
    // Inside and outside for the shower, whose probe is (175, 120) from the finger.
    Vec2 washSpot() const { return isHand ? Vec2{400, 400} : Vec2{350, 300}; }
    // The shower probes (325, 520) on the hand and (375, 420) on the leg from here, against (575,
    // 520) and (525, 420) from washSpot. The leg's dry spot is the same finger position as its
    // rubSpot, so the spots of tools 2 and 3 can't be reused for tool 4.
    Vec2 dryFloor() const { return isHand ? Vec2{150, 400} : Vec2{200, 300}; }
};

// Takes its body and screen from the parameter, so the test must call enterView itself before it
// uses view or iDiffY.
class HennaViewLayout : public HennaView, public ::testing::WithParamInterface<Screen> {};

TEST_P(HennaViewLayout, TheSceneIsBuiltAroundTheBodyWithTheFaintDesignOnTheCanvas)
{
    const Screen s = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterView(s.hand, 7, s.width, s.height));
    CommonClass* overlay = overlayOf(view);
    EXPECT_EQ(overlay->getBannerStrip()->getOpacity(), 0);

    const char* body = s.hand ? "HMHand.png" : "LMLeg.png";
    Sprite* bodySprite = spritesShowing(view, body).front();
    if (s.hand) {
        ASSERT_NO_FATAL_FAILURE(expectAt(bodySprite, 384, iDiffY + 555));
        ASSERT_NO_FATAL_FAILURE(expectAt(designSprite(), 384, iDiffY + 549));
        ASSERT_NO_FATAL_FAILURE(expectAt(redSprite(), 384, iDiffY + 549));
        // The hand's counter is part of the picture, while the leg's is only a holder for the
        // count and is parked far off the screen.
        ASSERT_NO_FATAL_FAILURE(expectAt(toolThreeCounter(), 384, iDiffY + 350));
        EXPECT_EQ(toolThreeCounter()->getLocalZOrder(), 2);
        for (Sprite* flipped : {bodySprite, designSprite(), redSprite(), toolThreeCounter()})
            EXPECT_TRUE(flipped->isFlippedY());
        // The tags of these two sprites are the move counters of tools 2 and 3. The hand starts at
        // -1 and the leg at 0, which is why the hand needs one move more to finish.
        EXPECT_EQ(redSprite()->getTag(), -1);
        EXPECT_EQ(toolThreeCounter()->getTag(), -1);
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(view, "HMPanel.png").front(), 384, iDiffY + 968));
    } else {
        ASSERT_NO_FATAL_FAILURE(expectAt(bodySprite, 389, iDiffY + 518));
        ASSERT_NO_FATAL_FAILURE(expectAt(designSprite(), 390, iDiffY + 444));
        ASSERT_NO_FATAL_FAILURE(expectAt(redSprite(), 390, iDiffY + 444));
        ASSERT_NO_FATAL_FAILURE(expectAt(toolThreeCounter(), 999999, 999999));
        EXPECT_FALSE(bodySprite->isFlippedY());
        EXPECT_EQ(redSprite()->getTag(), 0);
        EXPECT_EQ(toolThreeCounter()->getTag(), 0);
        ASSERT_NO_FATAL_FAILURE(expectAt(spritesShowing(view, "LMPanel.png").front(), 384, iDiffY + 916));
    }
    EXPECT_EQ(designSprite()->getOpacity(), 255) << "under the canvas, which holds it faint";
    EXPECT_EQ(redSprite()->getOpacity(), 0);

    // Full opacity marks the one icon that can be picked; at 150 an icon ignores presses.
    const int opacities[4] = {255, 150, 150, 150};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(expectAt(icon(n), iconAt(n).x, iconAt(n).y));
        EXPECT_EQ(icon(n)->getOpacity(), opacities[n - 1]);
        // 999999 is the parking place of a tool that nobody holds. The tests read "not in the
        // hand" from this position, not from visibility.
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(n), 999999, 999999));
        EXPECT_EQ(inHand(n)->getLocalZOrder(), 5);
    }

    // The canvas: the window plus twice iDiffY in height, its lower edge on the layer's origin.
    auto canvases = findAll<RenderTexture>(view);
    ASSERT_EQ(canvases.size(), 1u);
    // The canvas height is cut to a whole number while its centre keeps the fraction, so the two
    // expectations use different values on screens where iDiffY is not whole.
    const float height = std::floor(1024 + 2 * iDiffY);
    EXPECT_EQ(canvases[0]->getContentSize(), Size(768, height));
    ASSERT_NO_FATAL_FAILURE(expectAt(canvases[0], 384, (1024 + 2 * iDiffY) / 2));

    // Corner buttons: the hand's go low (lower still on short screens), the leg's down from the top.
    Sprite* level = overlay->getLevelButton();
    Sprite* next = overlay->getNextButton();
    const Size levelSize = level->getContentSize();
    if (s.hand) {
        // The step at 100 lowers the buttons less on tall screens: iDiffY 0 gives 76, and 320
        // gives 176 - 320 = -144. The back arrow stands 120 above them, at 196 and -24.
        const float y = iDiffY < 100 ? 76 - iDiffY : 176 - iDiffY;
        EXPECT_NEAR(level->getPositionY(), y, 1e-3);
        EXPECT_NEAR(next->getPositionY(), y, 1e-3);
        ASSERT_NO_FATAL_FAILURE(expectAt(backArrow(), level->getPositionX(), y + 120));
    } else {
        const float lowered = iDiffY < 100 ? 125 : 250;
        // Measured down from the top edge by 0.55 of the button's own height, then by 125 or 250
        // depending on the same limit of 100. Here the arrow hangs 120 below the button instead of
        // standing above it.
        const float y = (iDiffYBtn - 120) + 1024 - 0.55f * levelSize.height - lowered;
        EXPECT_NEAR(level->getPositionY(), y, 1e-3);
        ASSERT_NO_FATAL_FAILURE(expectAt(backArrow(), level->getPositionX(), y - 120));
    }
    EXPECT_TRUE(backArrow()->isFlippedX());
    EXPECT_EQ(backArrow()->getScaleX(), 1);
}

// Each body runs on four shapes, from 1600 x 1920, which is wider than 3:4, to the tall 1440 x
// 3120, so that both sides of the iDiffY limit of 100 are covered.
INSTANTIATE_TEST_SUITE_P(Screens, HennaViewLayout,
                         ::testing::Values(Screen{true, 1080, 1920}, Screen{true, 1536, 2048}, Screen{true, 1440, 3120},
                                           Screen{true, 1600, 1920}, Screen{false, 1080, 1920},
                                           Screen{false, 1536, 2048}, Screen{false, 1440, 3120},
                                           Screen{false, 1600, 1920}),
                         screenName);

TEST_F(HennaView, ToolOneIsDoneAfterFiftyRemovalsOnTheHandAndFiftyFourOnTheLeg)
{
    // `points` is the full list and `removals` the number that finishes the tool. One body is
    // repeated on a second screen to show that the counts don't depend on iDiffY.
    struct Case {
        bool hand;
        int width, height;
        int points, removals;
        Vec2 left, right;  // the two bursts, before iDiffY
    };
    const Case cases[] = {
        {true, 1080, 1920, 59, 50, {158, 577}, {611, 577}},
        {true, 1536, 2048, 59, 50, {158, 577}, {611, 577}},
        {false, 1080, 1920, 63, 54, {244, 516}, {538, 516}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand ? "hand " : "leg ") + std::to_string(c.width));
        ASSERT_NO_FATAL_FAILURE(enterView(c.hand, 2, c.width, c.height));
        EXPECT_EQ(view->checkpointsLeft(), static_cast<size_t>(c.points));
        press(iconAt(1));
        // Scale 0 is how the corner buttons are taken away while a tool is held; they are back at
        // 1 as soon as the tool is done.
        EXPECT_EQ(backArrow()->getScaleX(), 0);
        EXPECT_EQ(overlayOf(view)->getLevelButton()->getScaleX(), 0);
        EXPECT_TRUE(icon(1)->isVisible()) << "the cone's icon stays";
        // Stops one short of the end: 49 moves on the hand leave 59 - 49 = 10 checkpoints, and the
        // 50th is made separately below to see the change happen.
        for (int i = 0; i < c.removals - 1; ++i) {
            moveTo(fingerFor(c.hand ? kHand[i] : kLeg[i]));
            ASSERT_EQ(view->checkpointsLeft(), static_cast<size_t>(c.points - 1 - i)) << "move " << i + 1;
        }
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(1), fingerFor(c.hand ? kHand[c.removals - 2] : kLeg[c.removals - 2]).x,
                                         fingerFor(c.hand ? kHand[c.removals - 2] : kLeg[c.removals - 2]).y));
        EXPECT_EQ(icon(1)->getOpacity(), 255) << "ten left: not yet";
        EXPECT_EQ(stepBursts(view), 0);
        // A move takes a sixtieth of a second, so even the leg's 53 moves last under 0.9 s and
        // stay within the sound's one-second rest.
        EXPECT_EQ(effectCount("Mask Spread.mp3"), 1) << "once in the first second";

        const int sparkles = sparkleSounds();
        moveTo(fingerFor(c.hand ? kHand[c.removals - 1] : kLeg[c.removals - 1]));
        // 254 shows for a moment between done and dimmed; 0.2 s later the same icon is at 150 and
        // the next one at 255.
        EXPECT_EQ(icon(1)->getOpacity(), 254);
        EXPECT_EQ(view->checkpointsLeft(), static_cast<size_t>(c.points)) << "refilled";
        EXPECT_EQ(backArrow()->getScaleX(), 1);
        EXPECT_EQ(sparkleSounds(), sparkles + 1);
        std::vector<Vec2> bursts;
        // Other particle systems may be running in the view, so the bursts are picked out by their
        // file. The checks below rely on the left one being found first.
        for (auto* p : findAll<ParticleSystemQuad>(view))
            if (p->getFileName() == "ToolComplate1.plist") bursts.push_back(p->getPosition());
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_NEAR(bursts[0].x, c.left.x, 1e-3);
        EXPECT_NEAR(bursts[0].y, c.left.y + iDiffY, 1e-3);
        EXPECT_NEAR(bursts[1].x, c.right.x, 1e-3);

        // Had the cone still been active, this move would have taken a checkpoint from the
        // refilled list.
        moveTo(fingerFor(c.hand ? kHand[c.removals] : kLeg[c.removals]));
        EXPECT_EQ(view->checkpointsLeft(), static_cast<size_t>(c.points)) << "the tool is gone";
        wait(0.2);
        EXPECT_EQ(icon(1)->getOpacity(), 150);
        EXPECT_EQ(icon(2)->getOpacity(), 255);
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(1), 999999, 999999));
        // Called by hand so the next case enters a fresh view. GoogleTest calls it once more after
        // the test, so TearDown has to bear being run twice.
        TearDown();
    }
}

TEST_F(HennaView, AMoveTakesOneCheckpointEvenWhenTheProbeCoversSeveral)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 1));
    press(iconAt(1));
    // (104, 845) and (178, 837) both lie in the probe around (141, 841).
    const Vec2 finger{141 + 60, 841 + iDiffY + 100};
    // Each of the two points is 37 from the probe's centre in x and 4 in y, inside the half-width
    // of 48.
    moveTo(finger);
    EXPECT_EQ(view->checkpointsLeft(), 58u) << "the first move took one";
    moveTo(finger + Vec2{1, 0});
    EXPECT_EQ(view->checkpointsLeft(), 57u) << "the second took the other";
    moveTo(finger + Vec2{2, 0});
    EXPECT_EQ(view->checkpointsLeft(), 57u) << "none left there";

    // A move of no length stamps nothing but still tests the probe where it is.
    moveTo(fingerFor(kHand[2]));
    EXPECT_EQ(view->checkpointsLeft(), 56u);
    // The probe centre is (197, 726), and its box reaches x 149 to 245 and y 678 to 774. That
    // holds both (167, 739) and (227, 726), so this move takes one and leaves the other for the
    // repeated move below.
    moveTo(fingerFor(kHand[5]) + Vec2{0, 0});
    const size_t left = view->checkpointsLeft();
    moveTo(fingerFor(kHand[5]));
    EXPECT_EQ(view->checkpointsLeft(), left - 1) << "a zero-length move took another checkpoint under the probe";
}

TEST_F(HennaView, MaskSpreadRestsASecondAndRefusedSoundsAreNotQueued)
{
    ASSERT_NO_FATAL_FAILURE(enterView(false, 3));
    press(iconAt(1));
    moveTo(fingerFor(kLeg[0]));
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 1);
    wait(0.9);
    moveTo(fingerFor(kLeg[1]));
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 1) << "0.92 s later: refused";
    wait(0.2);
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 1) << "and not played later";
    // About 1.1 s after the first sound but only some 0.2 s after the refused one. That it plays
    // shows that a refusal does not start the rest again.
    moveTo(fingerFor(kLeg[2]));
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 2);
    EXPECT_EQ(view->checkpointsLeft(), 60u) << "every move took its checkpoint, heard or not";
}

// Each move in a zone adds 2 to the counter. The hand goes -1, 1, 3 up to 251 after 126 moves, and
// the 127th finishes it; the leg stands at 250 after 125, and the 126th finishes it. At the end
// the counter is set to 255, which the leg's even numbers could not reach by counting.
TEST_F(HennaView, ToolsTwoAndThreeCountOnlyMovesInsideAZone)
{
    struct Case {
        bool hand;
        int movesToFinish;  // the hand's counters start at -1, the leg's at 0
    };
    for (const Case c : {Case{true, 127}, Case{false, 126}}) {
        SCOPED_TRACE(c.hand ? "hand" : "leg");
        ASSERT_NO_FATAL_FAILURE(enterView(c.hand, 9));
        drawWholeDesign();
        const int start = c.hand ? -1 : 0;

        for (int n : {2, 3}) {
            SCOPED_TRACE(n);
            Sprite* counter = n == 2 ? redSprite() : toolThreeCounter();
            ASSERT_EQ(icon(n)->getOpacity(), 255);
            press(iconAt(n));
            if (n == 2) {
                EXPECT_TRUE(looping("MehndiDry.mp3"));
                ASSERT_NO_FATAL_FAILURE(expectAt(inHand(2), iconAt(2).x, iconAt(2).y + 70));
            }
            // The x shifts by one from move to move, so these are real movements and it is the
            // place alone that keeps them from counting.
            for (int i = 0; i < 40; ++i) moveTo(offSpot() + Vec2{static_cast<float>(i % 2), 0});
            EXPECT_EQ(counter->getTag(), start) << "outside both zones";
            rub(rubSpot(), c.movesToFinish - 1);
            EXPECT_EQ(counter->getTag(), start + 2 * (c.movesToFinish - 1));
            EXPECT_EQ(stepBursts(view), 0);
            // Leaving the zone must neither add to the count nor reset it, so the single move back
            // in is the one that finishes the tool.
            moveTo(offSpot());
            moveTo(rubSpot());
            EXPECT_EQ(counter->getTag(), 255) << "done";
            EXPECT_EQ(stepBursts(view), 2);
            if (n == 2) {
                EXPECT_FALSE(looping("MehndiDry.mp3"));
            }
            rub(rubSpot(), 5);
            EXPECT_EQ(counter->getTag(), 255);
            wait(0.5);
            lift(rubSpot());
            EXPECT_EQ(icon(n)->getOpacity(), 150);
            EXPECT_EQ(icon(n + 1)->getOpacity(), 255);
            // Longer than the 0.3 s after a lift during which icons take no press, so the next
            // tool can be picked at once.
            wait(1);
        }
        TearDown();
    }
}

TEST_F(HennaView, TheZonesStayPutWhileTheBodyMovesWithTheScreen)
{
    // Tool 2's probe 100 above the finger, at points on and around the hand's left zone
    // (75..275, 325..825), on a tablet and on a tall phone whose body sits 320 higher.
    struct Probe {
        // Where the probe should land, in scene coordinates without iDiffY; the finger goes 100
        // lower.
        Vec2 at;
        bool counts;
    };
    // The points lie half a unit to either side of the edges, so the test does not settle what
    // happens exactly on an edge. On both screens the counter should go 1, 3, 5, stay at 5 for
    // four points and end at 7.
    const Probe probes[] = {
        {{75.5f, 325.5f}, true}, {{274.5f, 824.5f}, true}, {{175, 600}, true},     {{74.5f, 500}, false},
        {{175, 825.5f}, false},  {{300, 500}, false},      {{600, 324.5f}, false}, {{600, 824.5f}, true},
    };
    for (auto [w, h] : {std::pair{1536, 2048}, {1440, 3120}}) {
        SCOPED_TRACE(w);
        ASSERT_NO_FATAL_FAILURE(enterView(true, 4, w, h));
        drawWholeDesign();
        press(iconAt(2));
        int expected = -1;
        for (const Probe& p : probes) {
            moveTo(p.at - Vec2{0, 100});
            if (p.counts) expected += 2;
            EXPECT_EQ(redSprite()->getTag(), expected) << p.at.x << ", " << p.at.y;
        }
        TearDown();
    }
}

// Moves come 60 to the second, so 24 of them are 0.4 s and the 30th falls at 0.5 s. Only the first
// and a later one are heard, though every move is in the zone.
TEST_F(HennaView, MaskSfxRestsAboutHalfASecondWhateverTheRateOfMoves)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 5));
    drawWholeDesign();
    finishTool(2, rubSpot());
    wait(0.5);
    press(iconAt(3));
    const int before = effectCount("MaskSfx.mp3");
    rub(rubSpot(), 24);  // 0.4 s of moves
    EXPECT_EQ(effectCount("MaskSfx.mp3"), before + 1);
    rub(rubSpot(), 6);  // 0.5 s
    EXPECT_EQ(effectCount("MaskSfx.mp3"), before + 2);
    lift(rubSpot());
    wait(1);
    EXPECT_EQ(effectCount("MaskSfx.mp3"), before + 2) << "nothing queued";
}

// Here the count is the red sprite's opacity: each move in a zone adds 2 to it and takes 2 from
// the design. After 125 moves they stand at 250 and 5, and the next move finishes and sets 255 and
// 0.
TEST_F(HennaView, TheShowerStainsTheDesignRedAndTheLastStepCompletesTheActivity)
{
    for (bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hand" : "leg");
        ASSERT_NO_FATAL_FAILURE(enterView(hand, 6));
        drawWholeDesign();
        finishTool(2, rubSpot());
        wait(0.5);
        finishTool(3, rubSpot());
        wait(0.5);

        ASSERT_EQ(icon(4)->getOpacity(), 255);
        press(iconAt(4));
        auto* shower = findAll<ParticleSystemQuad>(inHand(4)).front();
        EXPECT_EQ(shower->getFileName(), "showerParticle.plist");
        EXPECT_TRUE(shower->isVisible());
        EXPECT_NEAR(shower->getRotation(), -40, 1e-4);
        EXPECT_TRUE(looping("Shower.mp3"));
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(4), iconAt(4).x, iconAt(4).y + 70));

        moveTo(dryFloor());
        EXPECT_EQ(redSprite()->getOpacity(), 0) << "outside both zones";
        // The shower is drawn (90, 80) from the finger while its probe is at (175, 120), so where
        // it is seen and where it washes are different points.
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(4), dryFloor().x + 90, dryFloor().y + 80));
        rub(washSpot(), 125);
        EXPECT_EQ(redSprite()->getOpacity(), 250);
        EXPECT_EQ(designSprite()->getOpacity(), 5);
        EXPECT_EQ(stepBursts(view), 0);
        moveTo(washSpot());
        EXPECT_EQ(redSprite()->getOpacity(), 255);
        EXPECT_EQ(designSprite()->getOpacity(), 0);
        EXPECT_FALSE(shower->isVisible());
        EXPECT_FALSE(looping("Shower.mp3"));
        EXPECT_EQ(stepBursts(view), 2);
        EXPECT_EQ(effectCount("FullParticle.mp3"), 0) << "the flowers wait for the tool's return";

        wait(0.45);
        // The closing flowers need the tool's return to be over, hence the wait before this lift.
        // After the last step the back arrow stays away, unlike after tools 1 to 3.
        lift(washSpot());
        EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
        EXPECT_EQ(icon(4)->getOpacity(), 150);
        EXPECT_EQ(backArrow()->getScaleX(), 0) << "gone for good";
        int flowers = 0;
        for (auto* p : findAll<ParticleSystemQuad>(view))
            if (p->getFileName() == "Flowerpart1.plist" || p->getFileName() == "Flowerpart2.plist") ++flowers;
        EXPECT_EQ(flowers, 2);
        CommonClass* overlay = overlayOf(view);
        EXPECT_EQ(overlay->getLevelButton()->getScaleX(), 0);
        EXPECT_GT(overlay->getNextButton()->getScaleX(), 0.85f) << "the overlay's next button is released";

        // The scene takes no more touches: the icons and the back arrow are dead.
        const int taps = effectCount("tap button.mp3");
        for (int n = 1; n <= 4; ++n) tap(iconAt(n).x, iconAt(n).y);
        EXPECT_EQ(effectCount("tap button.mp3"), taps);
        EXPECT_EQ(scene(), "MehndiView");
        TearDown();
    }
}

TEST_F(HennaView, LiftingKeepsProgressAndTheToolCanBePickedAgainAfterTheLock)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 8));
    drawWholeDesign();
    press(iconAt(2));
    rub(rubSpot(), 10);
    // Ten moves from the hand's start of -1: -1 + 2 x 10 = 19. The ten after the second pick bring
    // it to 39.
    EXPECT_EQ(redSprite()->getTag(), 19);
    lift(rubSpot());
    EXPECT_FALSE(looping("MehndiDry.mp3"));
    EXPECT_EQ(backArrow()->getScaleX(), 1);
    EXPECT_EQ(overlayOf(view)->getLevelButton()->getScaleX(), 1);
    EXPECT_EQ(icon(2)->getOpacity(), 255);

    const int taps = effectCount("tap button.mp3");
    tap(iconAt(2).x, iconAt(2).y);  // within the 0.3 s lock
    EXPECT_EQ(effectCount("tap button.mp3"), taps);
    wait(0.3);
    ASSERT_NO_FATAL_FAILURE(expectAt(inHand(2), 999999, 999999));
    EXPECT_TRUE(icon(2)->isVisible());
    press(iconAt(2));
    EXPECT_EQ(effectCount("tap button.mp3"), taps + 1);
    EXPECT_TRUE(looping("MehndiDry.mp3"));
    rub(rubSpot(), 10);
    EXPECT_EQ(redSprite()->getTag(), 39) << "counting on from where it was";
}

// A press on a dimmed icon must leave no trace: no tap sound, no tool in the hand, no loop started
// and the corner arrow still there.
TEST_F(HennaView, DimmedIconsPickNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterView(false, 1));
    for (int n = 2; n <= 4; ++n) {
        const int taps = effectCount("tap button.mp3");
        press(iconAt(n));
        moveTo(offSpot());
        EXPECT_EQ(effectCount("tap button.mp3"), taps) << n;
        ASSERT_NO_FATAL_FAILURE(expectAt(inHand(n), 999999, 999999));
        EXPECT_EQ(backArrow()->getScaleX(), 1);
        lift(offSpot());
    }
    EXPECT_FALSE(looping("MehndiDry.mp3"));
    EXPECT_FALSE(looping("Shower.mp3"));
    EXPECT_EQ(view->checkpointsLeft(), 63u);
}

TEST_F(HennaView, TheBackArrowReturnsToTheSelectionDirectly)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 3));
    const Vec2 back = backArrow()->getPosition();
    tap(back.x, back.y);
    EXPECT_EQ(effectCount("Other button.mp3"), 2) << "the next sprite's and the arrow's";
    // Checks each frame on the way, since a pass through the loading scene could be over before a
    // single check at the end.
    for (int i = 0; i < 3 && scene() != "MehndiSelection"; ++i) {
        EXPECT_NE(scene(), "Loading");
        frames(1);
    }
    EXPECT_EQ(scene(), "MehndiSelection");
    EXPECT_EQ(SelectedMehndi, 0);
    EXPECT_TRUE(isHandMehndi);
}

TEST_F(HennaView, LeavingByTheBackKeyWithTheDryerInTheHandSilencesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 2));
    wait(2.1);  // the overlay's back key comes alive
    drawWholeDesign();
    press(iconAt(2));
    ASSERT_TRUE(looping("MehndiDry.mp3"));
    backKey();
    // Long enough to leave the view. A loop does not end by itself, so it would still be heard in
    // the next scene if leaving did not stop it.
    wait(0.5);
    EXPECT_NE(scene(), "MehndiView");
    EXPECT_FALSE(looping("MehndiDry.mp3"));
}

TEST_F(HennaView, WithoutAChosenDesignMovesDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 3));
    SelectedMehndi = 0;  // as if entered without a choice
    Director::getInstance()->replaceScene(TransitionFade::create(0, MehndiView::createScene()));
    frames(2);
    // The fixture's pointer still names the view that was just replaced, so it has to be fetched
    // again before use.
    view = layer<MehndiView>();
    ASSERT_NE(view, nullptr);
    press(iconAt(1));
    // 55 moves are more than the 50 that would finish the tool with a design chosen, so a full
    // list of 59 means that none of them counted.
    for (int i = 0; i < 55; ++i) moveTo(fingerFor(kHand[i]));
    EXPECT_EQ(view->checkpointsLeft(), 59u);
    ASSERT_NO_FATAL_FAILURE(expectAt(inHand(1), 999999, 999999));
}

TEST_F(HennaView, ASecondFingerOnAnIconWhileAToolIsInTheHandPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterView(true, 7));
    drawWholeDesign();
    press(iconAt(2));  // the first finger holds the dryer
    rub(rubSpot(), 4);
    ASSERT_EQ(redSprite()->getTag(), 7);
    const int taps = effectCount("tap button.mp3");
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int n : {2, 3}) {
        // Id 1 keeps this touch apart from the finger holding the dryer, and the RefPtr keeps it
        // alive until it is cancelled below. The dispatcher takes window coordinates, hence the
        // conversion.
        RefPtr<Touch> second = Touch::create(1, hosts::designToWindow(iconAt(n)));
        dispatcher->dispatchTouch(TouchPhase::Began, second.get());
        frames(1);
        EXPECT_EQ(effectCount("tap button.mp3"), taps) << "icon " << n;
        EXPECT_TRUE(looping("MehndiDry.mp3"));
        rub(rubSpot(), 2);
        // Cancelled, not lifted: any lifted finger drops the tool in the hand.
        dispatcher->dispatchTouch(TouchPhase::Cancelled, second.get());
    }
    // Four moves before the loop give -1 + 8 = 7, and two for each icon add 8 more.
    EXPECT_EQ(redSprite()->getTag(), 15) << "the dryer kept counting";
    ASSERT_NO_FATAL_FAILURE(expectAt(inHand(3), 999999, 999999));
}
