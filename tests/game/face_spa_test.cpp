// Level 6, the face spa, played by real touches on the fixed clock: the tools, their steps and
// completion rules, the panel stages, dropping and picking up again, and the finale.
#include "GameFixture.h"

#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "game/activities/styling/FaceSpa.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace stage;

namespace {

// Lather blob positions on the hair, in the order the soap and the rinse look at them.
const std::vector<Vec2> kBlobs = {
    {261, 750}, {284, 775}, {325, 801}, {384, 811}, {303, 578}, {271, 792}, {358, 832}, {313, 835},
    {261, 576}, {229, 572}, {429, 587}, {239, 646}, {460, 587}, {466, 632}, {273, 604}, {494, 588},
    {226, 603}, {401, 831}, {428, 796}, {455, 763}, {474, 737}, {262, 625},
};
// Points on the face the packs must cover, in the order they are looked for.
const std::vector<Vec2> kFacePoints = {
    {320, 768}, {320, 749}, {359, 779}, {365, 745}, {395, 777}, {401, 751}, {438, 757}, {363, 718},
    {366, 687}, {366, 666}, {283, 678}, {320, 673}, {295, 649}, {325, 635}, {321, 618}, {338, 617},
    {343, 593}, {364, 604}, {376, 586}, {395, 617}, {421, 616}, {407, 637}, {437, 641}, {399, 665},
    {408, 681}, {434, 672}, {450, 694}, {334, 567}, {401, 569}, {373, 552}, {319, 552}, {370, 527},
    {421, 531}, {294, 541}, {346, 516}, {388, 508}, {273, 537}, {308, 509}, {340, 489},
};

// Where each tool waits on the panel, and where its probe sits relative to the finger.
const Vec2 kSoapAt{260, 202}, kShowerAt{532, 177}, kTowelAt{397, 170}, kPackDisplayAt{198, 206},
    kApplicatorAt{253, 231}, kSteamer1At{384, 250}, kSteamer2At{384, 200};
// Added to the finger position, these give the point where a held tool works. With kSoapProbe (0,
// 100), lathering at (284, 775) means putting the finger at (284, 675).
const Vec2 kSoapProbe{0, 100}, kShowerProbe{65, 70}, kTowelProbe{-60, 110}, kApplicatorProbe{-100, 125},
    kSteamerProbe{0, 150};
// Sprites that are out of use are expected at exactly this point, far outside the 768 x 1024
// design area, so tests compare against it instead of checking visibility.
const Vec2 kParked{999999, 999999};

// Alpha of the stroke canvas under a design point (one pixel per design unit, top row first).
int canvasAlpha(const Image& image, float x, float y)
{
    // Design y grows upwards while image rows count down from the top, hence the flip: in a
    // 1024-pixel-high canvas, y 600 is row 423.
    const int row = image.height - 1 - static_cast<int>(y);
    // The cast to size_t comes before the multiplication, so the index is not computed in int.
    // Four bytes make a pixel, and the fourth is its alpha.
    return image.rgba[(static_cast<size_t>(row) * image.width + static_cast<int>(x)) * 4 + 3];
}

bool fullyTransparent(const Image& image)
{
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 0) return false;
    // An image without pixels passes the loop untouched, so it is refused here; otherwise a failed
    // read would count as a cleared canvas.
    return !image.empty();
}

}  // namespace

// Drives the level through real touches. open() must run first, since it looks up the sprites that
// the other helpers use; the play... helpers then run whole steps in game order, each relying on
// the state the previous step left behind.
class FaceSpaTest : public GameTest {
protected:
    // A fatal assertion returns from the function it stands in and no further, so callers wrap
    // this in ASSERT_NO_FATAL_FAILURE to keep from going on with null pointers. The GPU is
    // switched on between the launch and entering the level.
    void open(int width = 1080, int height = 1920, bool gpu = false)
    {
        // Some tests open the level several times in one body, so the baseline has to start again
        // with each game.
        seenCompletions = 0;
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        if (gpu) {
            ASSERT_NO_FATAL_FAILURE(useGpu());
        }
        ASSERT_NO_FATAL_FAILURE(enter(6, "FaceSpa"));
        spa = layer<FaceSpa>();
        ASSERT_NE(spa, nullptr);
        // The position in this list is the tool number the tests use: 1 is the soap, 2 the shower,
        // 3 the towel, 4 the pack display, 5 the applicator, 6 and 7 the steamers.
        const char* panelImages[FaceSpa::kToolCount] = {"SVtool11.png", "SVtool1.png", "SVtool2.png", "SVtool3.png",
                                                        "SVtool41.png", "SVtool4.png", "SVtool5.png", "SVtool10.png"};
        // The lookup goes by image, and the images of tools 4 and 5 change as the packs progress.
        // The pointers are therefore taken now and stay usable after the change. A missing sprite
        // makes at() throw.
        for (int k = 0; k < FaceSpa::kToolCount; ++k) tool[k] = spritesShowing(spa, panelImages[k]).at(0);
        // Two sprites show this image: the first is the one on the panel, the second the one in
        // the hand.
        soapInHand = spritesShowing(spa, "SVtool1.png").at(1);
        showerInHand = spritesShowing(spa, "SVuseTool2.png").at(0);
        applicatorInHand = spritesShowing(spa, "SVuseTool4.png").at(0);
        lashes = spritesShowing(spa, "SVEyelash.png").at(0);
        closedEyes = spritesShowing(spa, "SVEyeblink.png").at(0);
        facePack = spritesShowing(spa, "SVmask2.png").at(0);
        wetHair = spritesShowing(spa, "SVHair2.png").at(0);
        hint = spritesShowing(spa, "commonHint.png").at(0);
        blobs = spritesShowing(spa, "SVmask1.png");
        canvas = findAll<RenderTexture>(spa).at(0);
    }

    // Each touch helper converts the design point to window pixels and then runs one frame. A
    // touch therefore costs 1/60 s, which matters wherever a test counts frames or sound guards.
    void down(Vec2 p)
    {
        finger.down(hosts::designToWindow(p));
        frames(1);
    }
    void move(Vec2 p)
    {
        finger.move(hosts::designToWindow(p));
        frames(1);
    }
    void up(Vec2 p)
    {
        finger.up(hosts::designToWindow(p));
        frames(1);
    }
    // Moves the held tool so that its probe lands on `target`.
    void probeTo(Vec2 target, Vec2 probeOffset)
    {
        // The finger goes to the target minus the offset: for the shower's (65, 70) and a target
        // of (261, 750) that is (196, 680). The point is kept so that release() lifts the finger
        // where it lies.
        last = target - probeOffset;
        move(last);
    }
    // Picks the tool up at `at` and puts its probe on targets[0], targets[1], … (cycling), one
    // move each, `moves` times. The finger stays down.
    void rub(Vec2 at, const std::vector<Vec2>& targets, Vec2 probeOffset, int moves)
    {
        down(at);
        // The list must not be empty, because its size is the divisor. Nineteen moves over the 22
        // blobs use indices 0 to 18; a longer run starts again at 0.
        for (int i = 0; i < moves; ++i) probeTo(targets[static_cast<size_t>(i) % targets.size()], probeOffset);
    }
    // Needs a probeTo() or a direct assignment to `last` beforehand. After a plain move() the
    // finger is elsewhere, so those tests call up() with their own point.
    void release() { up(last); }

    void playSoap()
    {
        // Nineteen changed blobs complete the soap, and the game lathers the remaining three
        // itself.
        rub(kSoapAt, kBlobs, kSoapProbe, 19);
        release();
        // Outlasts the flight back to the panel and the 0.25 s touch lock after a drop, so the
        // next tool can be picked up straight away.
        wait(0.5);
        // Moves the baseline past this step, so a later newCompletions() reports just what the
        // test itself does.
        seenCompletions = completions();
    }
    void playRinse()
    {
        // Relies on lathered hair: moves over blobs without lather change nothing and would not
        // complete the step.
        rub(kShowerAt, kBlobs, kShowerProbe, 19);
        release();
        wait(2.5);  // back to the panel, out, and the towel in
        seenCompletions = completions();
    }
    void playTowel()
    {
        down(kTowelAt);
        // Each move over the hair dries by 3: 80 moves take the wet hair from 255 to 15, and the
        // 81st completes the step. The x alternates between 346 and 347 so that no two moves in a
        // row land on the same point.
        for (int i = 0; i < 81; ++i) probeTo({346.0f + static_cast<float>(i % 2), 704}, kTowelProbe);
        release();
        wait(2.5);
        seenCompletions = completions();
    }
    // Plays one round of a face pack, putting it on and washing it off, which makes two
    // completions. The same calls serve all three packs, because the later ones reuse the same
    // slots and sprites with new images.
    void playPack()
    {
        // The step completes when 8 of the 39 points are left, so 31 moves that take one point
        // each are enough.
        rub(kApplicatorAt, kFacePoints, kApplicatorProbe, 31);
        release();
        // The shower is not offered until the applicator has flown back, so going for it sooner
        // would pick up nothing.
        wait(0.5);
        rub(kShowerAt, kFacePoints, kShowerProbe, 31);
        release();
        wait(2.5);
        seenCompletions = completions();
    }
    void playSteam(Vec2 at)
    {
        down(at);
        probeTo({380, 630}, kSteamerProbe);
        // Steam counts per frame on the face and completes on the 82nd. The move gives one frame
        // and this wait 85, which leaves a margin of four.
        frames(85);
        release();
        wait(2.5);
        seenCompletions = completions();
    }
    void playToFirstPack()
    {
        playSoap();
        playRinse();
        playTowel();
    }
    // The step bursts showing now, at `at`.
    int burstsAt(Vec2 at) const
    {
        // Counts emitters still in the scene. The file, the layer order and the exact position
        // must all match, so a burst at another spot does not count.
        int n = 0;
        for (auto* p : findAll<ParticleSystemQuad>(spa))
            if (p->getFileName() == "ToolComplate1.plist" && p->getLocalZOrder() == 100000 && p->getPosition() == at)
                ++n;
        return n;
    }
    // Steps finished since the last look.
    int newCompletions()
    {
        // Reading consumes the count: a second call without a new step in between returns 0.
        const int n = completions() - seenCompletions;
        seenCompletions = completions();
        return n;
    }
    // Finished steps, counted by their sparkle sound (one of four, chosen at random).
    static int completions()
    {
        int n = 0;
        for (const char* f : {"particleSound1.mp3", "particleSound2.mp3", "particleSound3.mp3", "particleSound4.mp3"})
            n += effectCount(f);
        return n;
    }
    static std::string nameOf(const Sprite* s) { return s->getTextureName(); }
    int stamps() const { return spa->strokeCanvas().stampCount(); }
    // This is not the opposite of eyesClosed(): if both sprites were shown or both hidden, the two
    // functions would return false, so a half-made switch fails either check.
    bool eyesOpen() const { return lashes->isVisible() && !closedEyes->isVisible(); }
    bool eyesClosed() const { return !lashes->isVisible() && closedEyes->isVisible(); }
    int opaqueBlobs() const
    {
        int n = 0;
        // The comparison adds 1 or 0. Blobs at a partial opacity are not counted.
        for (Sprite* b : blobs) n += b->getOpacity() == 255;
        return n;
    }

    // These pointers borrow nodes that belong to the running scene. They are good until the level
    // is left or the game is torn down, and open() looks them up afresh.
    FaceSpa* spa = nullptr;
    Sprite* tool[FaceSpa::kToolCount] = {};
    Sprite *soapInHand = nullptr, *showerInHand = nullptr, *applicatorInHand = nullptr;
    Sprite *lashes = nullptr, *closedEyes = nullptr, *facePack = nullptr, *wetHair = nullptr, *hint = nullptr;
    std::vector<Sprite*> blobs;
    RenderTexture* canvas = nullptr;
    Vec2 last;
    // Value of completions() at the last look; newCompletions() reports the growth since then.
    int seenCompletions = 0;
};

// Fixes the starting layout that the later tests build on: what is offered, what waits outside the
// screen, and which sprites are parked or hidden.
TEST_F(FaceSpaTest, OpensWithSoapAndShowerOnThePanelAndTheRestWaitingToTheRight)
{
    ASSERT_NO_FATAL_FAILURE(open());
    struct Expect {
        int k;
        Vec2 at;
        int opacity;
    };
    // Tools waiting on the right stand one design width, 768, from their slots: the towel at 397 +
    // 768 = 1165, the applicator at 253 + 768 = 1021. An opacity of 255 goes with an offered tool
    // and 150 with a used one.
    const Expect expected[] = {
        {0, {211, 1960}, 255}, {1, {260, 202}, 255},  {2, {532, 177}, 255},  {3, {1165, 170}, 255},
        {4, {966, 206}, 255},  {5, {1021, 231}, 255}, {6, {1152, 250}, 255}, {7, {1152, 200}, 255},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(tool[e.k]->getPosition(), e.at) << "tool " << e.k;
        EXPECT_EQ(tool[e.k]->getOpacity(), e.opacity) << "tool " << e.k;
    }
    for (Sprite* s : {soapInHand, showerInHand, applicatorInHand}) EXPECT_EQ(s->getPosition(), kParked);
    EXPECT_EQ(showerInHand->getAnchorPoint(), Vec2(0.15f, 0.1f));
    EXPECT_TRUE(eyesOpen());
    EXPECT_FALSE(facePack->isVisible());
    EXPECT_EQ(facePack->getPosition(), Vec2(357, 630));
    EXPECT_EQ(wetHair->getOpacity(), 0);
    ASSERT_EQ(blobs.size(), 22u);
    for (size_t i = 0; i < blobs.size(); ++i) {
        // Later tests pair blobs[i] with kBlobs[i] by index, so the order is checked here as well
        // as the positions.
        EXPECT_EQ(blobs[i]->getPosition(), kBlobs[i]);
        EXPECT_EQ(blobs[i]->getOpacity(), 0);
    }
    // The canvas covers the whole design area at one pixel per unit; canvasAlpha() depends on that
    // to turn design points into pixels.
    EXPECT_EQ(canvas->getContentSize(), Size(768, 1024));
    EXPECT_EQ(canvas->getPosition(), Vec2(384, 512));
    Sprite* probe = spritesShowing(spa, "BurnSprite.png").at(0);
    EXPECT_EQ(probe->getLocalZOrder(), -100);
    EXPECT_FLOAT_EQ(probe->getScaleX(), 1.5f);
    EXPECT_EQ(probe->getPosition(), kParked);
    EXPECT_EQ(hint->getLocalZOrder(), 90);
    EXPECT_EQ(spa->currentPanelStage(), 1);
}

// A window size with the scales expected for it. sy is the window's width-to-height ratio divided
// by 768/1024: for 1080 x 1920 that is 0.5625 / 0.75 = 0.75. bgScaleY is its reciprocal, 1.3333,
// so the background undoes the layer's vertical squeeze.
struct Screen {
    int w, h;
    float sx, sy, bgScaleY;
};
class FaceSpaScreens : public FaceSpaTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(FaceSpaScreens, FitTheLayerAndTheBackground)
{
    const Screen s = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(s.w, s.h));
    EXPECT_NEAR(spa->getScaleX(), s.sx, 1e-3);
    EXPECT_NEAR(spa->getScaleY(), s.sy, 1e-3);
    Sprite* bg = spritesShowing(spa, "SVbg.jpg").at(0);
    EXPECT_NEAR(bg->getScaleY(), s.bgScaleY, 1e-3);
    EXPECT_EQ(bg->getPosition(), Vec2(384, 512));
}

// The last size has the same 3:4 shape as the design area, so every scale stays 1; the other two
// are taller.
INSTANTIATE_TEST_SUITE_P(Phones, FaceSpaScreens,
                         ::testing::Values(Screen{1080, 1920, 1, 0.75f, 1.3333f},
                                           Screen{1440, 3120, 1, 0.6154f, 1.625f}, Screen{1536, 2048, 1, 1, 1}));

TEST_F(FaceSpaTest, TheSoapHintJumpsFromThePanelToTheHairAndPickingUpHidesIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    int framesToStart = 0;
    // The limit of 60 frames turns a hint that does not start into a failed assertion below
    // instead of an endless loop.
    while (hint->getPosition() != Vec2(323, 139) && framesToStart < 60) {
        // Until it starts, the hint may be visible while parked, but it must not show anywhere on
        // the screen.
        EXPECT_FALSE(hint->isVisible() && hint->getPosition() != kParked);
        frames(1);
        ++framesToStart;
    }
    ASSERT_EQ(hint->getPosition(), Vec2(323, 139));
    EXPECT_TRUE(hint->isVisible());
    // 0.4 s is 24 frames at 60 per second; two more are allowed as slack.
    EXPECT_LE(framesToStart, 26) << "0.4 s after the scene was built";
    // The hand rests at the panel and then jumps to the hair, where it is expected tilted by 30
    // degrees. The positions are checked with a tolerance of 6 units because the hand is moving.
    wait(0.5 + 0.8);
    EXPECT_NEAR(hint->getPosition().x, 331, 6);
    EXPECT_NEAR(hint->getPosition().y, 781, 6);
    EXPECT_NEAR(hint->getRotation(), 30, 1);
    wait(0.4);
    EXPECT_NEAR(hint->getPosition().x, 450, 6);
    down(kSoapAt);
    EXPECT_FALSE(hint->isVisible());
    wait(5);
    EXPECT_FALSE(hint->isVisible()) << "the loop never shows it again";
}

// Follows the soap from pick-up to completion: which blob a move takes, how often the sound plays,
// and what happens at the 19th blob while the finger is still down.
TEST_F(FaceSpaTest, TheSoapLathersOneBlobPerMoveInListOrderAndTheNineteenthCompletes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    down(kSoapAt);
    EXPECT_EQ(effectCount("tap button.mp3"), 1);
    EXPECT_FALSE(tool[1]->isVisible());
    EXPECT_EQ(soapInHand->getPosition(), kSoapAt + Vec2(0, 100));
    EXPECT_TRUE(eyesClosed());
    // (284, 775) covers blobs 1, 2 and 6: each move there, even without travel, takes the next one.
    for (int expectedBlob : {0, 1, 5}) {
        probeTo({284, 775}, kSoapProbe);
        EXPECT_EQ(blobs[expectedBlob]->getOpacity(), 255) << "blob " << expectedBlob + 1;
    }
    EXPECT_EQ(opaqueBlobs(), 3);
    probeTo({284, 775}, kSoapProbe);
    EXPECT_EQ(opaqueBlobs(), 3) << "lathered blobs are left alone";
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 1) << "guarded for 1 s";

    // Lets the 1 s sound guard run out, so the next lathered blob must be heard.
    wait(1.05);
    probeTo(kBlobs[2], kSoapProbe);
    EXPECT_EQ(effectCount("Mask Spread.mp3"), 2);
    // Three blobs came from the shared point and one from index 2. Indices 3 and 6 to 18 add
    // fourteen, which makes 18, one short of completion.
    for (int i = 3; i < 19; ++i) {
        if (i == 4 || i == 5) continue;  // blob 6 is done; 5 is taken below
        probeTo(kBlobs[static_cast<size_t>(i)], kSoapProbe);
    }
    EXPECT_EQ(opaqueBlobs(), 18);
    EXPECT_EQ(newCompletions(), 0);
    EXPECT_EQ(tool[2]->getOpacity(), 255);
    probeTo(kBlobs[4], kSoapProbe);
    EXPECT_EQ(opaqueBlobs(), 22) << "the completion lathers the rest";
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_EQ(burstsAt({365, 774}), 1) << "on the hair";
    // Any of seven cheers may be the one that plays, so their counts are added up and at least one
    // is required.
    EXPECT_GE(effectCount("awsome.mp3") + effectCount("excellent.mp3") + effectCount("goodjob.mp3") +
                  effectCount("nice.mp3") + effectCount("perfect.mp3") + effectCount("weldone.mp3") +
                  effectCount("wow.mp3"),
              1);
    // The finger has not been lifted yet: completing a step takes the tool out of the hand by
    // itself.
    EXPECT_EQ(spa->activeTool(), 0);
    EXPECT_TRUE(eyesOpen());
    EXPECT_EQ(tool[1]->getOpacity(), 150);
    EXPECT_EQ(tool[2]->getOpacity(), 255);
    wait(0.35);
    EXPECT_TRUE(tool[1]->isVisible());
    EXPECT_EQ(soapInHand->getPosition(), kParked);
    release();
    down(kSoapAt);
    EXPECT_EQ(effectCount("tap button.mp3"), 1) << "a used tool cannot be picked up";
}

// Checks that a rinse without lather makes no progress, then plays the two steps in order up to
// the change of panel.
TEST_F(FaceSpaTest, RinsingBeforeTheSoapFindsNothingAndTheRinseEndsThePanelStage)
{
    ASSERT_NO_FATAL_FAILURE(open());
    rub(kShowerAt, kBlobs, kShowerProbe, 22);
    EXPECT_TRUE(eyesClosed());
    EXPECT_EQ(opaqueBlobs(), 0);
    EXPECT_EQ(wetHair->getOpacity(), 0);
    release();
    EXPECT_TRUE(eyesOpen());
    wait(0.5);
    playSoap();
    EXPECT_EQ(opaqueBlobs(), 22);

    // Eighteen rinsed blobs leave 22 - 18 = 4, and the wet hair reaches 18 x 5 = 90. The soap's
    // completion must have reset the shared count, or the rinse would have ended long before.
    rub(kShowerAt, kBlobs, kShowerProbe, 18);
    EXPECT_EQ(opaqueBlobs(), 4);
    EXPECT_EQ(wetHair->getOpacity(), 90) << "five per rinsed blob";
    EXPECT_EQ(newCompletions(), 0);
    // The 19th rinsed blob completes the step, which clears the last four and takes the wet hair
    // from 90 straight to 255.
    probeTo(kBlobs[18], kShowerProbe);
    EXPECT_EQ(opaqueBlobs(), 0);
    EXPECT_EQ(wetHair->getOpacity(), 255);
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_EQ(tool[2]->getOpacity(), 150);
    release();
    // Adds up the return of the shower, the slide out to the left and a small margin. The tools
    // then stand one design width left of their slots, the soap at 260 - 768 = -508.
    wait(0.3 + 1.0 + 0.1);
    EXPECT_NEAR(tool[1]->getPosition().x, 260 - 768, 1);
    EXPECT_NEAR(tool[2]->getPosition().x, 532 - 768, 1);
    wait(1.1);
    EXPECT_EQ(tool[3]->getPosition(), Vec2(397, 170));
    EXPECT_EQ(tool[3]->getOpacity(), 255);
    EXPECT_EQ(spa->currentPanelStage(), 2);
}

TEST_F(FaceSpaTest, SoapAndRinseShareOneCountSoAMixCompletesTheRinse)
{
    ASSERT_NO_FATAL_FAILURE(open());
    rub(kSoapAt, kBlobs, kSoapProbe, 15);  // blobs 1..15 lathered
    release();
    wait(0.5);
    rub(kShowerAt, kBlobs, kShowerProbe, 3);  // 1..3 rinsed: 18 changes
    EXPECT_EQ(newCompletions(), 0);
    probeTo(kBlobs[3], kShowerProbe);  // the 19th
    EXPECT_EQ(newCompletions(), 1);
    // Four of the 15 lathered blobs were rinsed by hand; the completion clears the other eleven.
    EXPECT_EQ(opaqueBlobs(), 0);
    release();
    wait(2.5);
    EXPECT_EQ(tool[3]->getPosition(), Vec2(397, 170)) << "the towel came in";
    EXPECT_EQ(spa->currentPanelStage(), 2);
}

TEST_F(FaceSpaTest, ARinseThatEndsTheStageTakesTheUnfinishedSoapOutOfPlay)
{
    // Soap half the hair, put it down, and rinse: the shared count completes the rinse. The soap
    // then leaves with its stage and cannot be caught, neither while the shower flies back nor
    // on its way out, so no lather is left on the hair and the shower is not offered again.
    for (double catchAt : {0.1, 0.3, 0.45}) {
        SCOPED_TRACE(catchAt);
        // Ends the running game by hand, so every pass starts from a fresh launch. gtest calls
        // TearDown() once more after the test body.
        TearDown();
        ASSERT_NO_FATAL_FAILURE(open());
        rub(kSoapAt, kBlobs, kSoapProbe, 10);
        release();
        wait(0.5);
        // Ten lathered and nine rinsed blobs make the 19 changes that complete the rinse.
        rub(kShowerAt, kBlobs, kShowerProbe, 9);
        ASSERT_EQ(newCompletions(), 1) << "the rinse completes";
        ASSERT_EQ(opaqueBlobs(), 0);
        release();
        // release() has already run one frame, so subtracting it puts the next touch down catchAt
        // seconds after the finger was lifted.
        wait(catchAt - 1.0 / 60);
        const Vec2 soap = tool[1]->getPosition();
        // Without this check the test could pass just because the soap had already left the
        // screen.
        ASSERT_GT(soap.x, 40) << "still on screen";
        down(soap);
        EXPECT_EQ(spa->activeTool(), 0) << "a tool of a finished stage is not picked up";
        // Sweeps the whole hair as if the soap were in the hand. Had the touch picked it up, blobs
        // would turn opaque here.
        for (const Vec2& blob : kBlobs) probeTo(blob, kSoapProbe);
        up(last);
        EXPECT_EQ(opaqueBlobs(), 0);
        wait(3.5);
        EXPECT_EQ(spa->currentPanelStage(), 2) << "the towel came in";
        EXPECT_EQ(tool[2]->getOpacity(), 150) << "the shower waits for the first face pack";
        EXPECT_EQ(opaqueBlobs(), 0);
    }
}

TEST_F(FaceSpaTest, TheTowelDriesOnlyOverTheWetHairInStepsOfThree)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playSoap();
    playRinse();
    ASSERT_EQ(wetHair->getOpacity(), 255);
    down(kTowelAt);
    probeTo({346, 200}, kTowelProbe);  // far below the hair
    probeTo({347, 200}, kTowelProbe);
    EXPECT_EQ(wetHair->getOpacity(), 255);
    EXPECT_EQ(effectCount("towel rub.mp3"), 0);
    // 79 steps of 3 take off 237, leaving 255 - 237 = 18. The two moves below the hair took off
    // nothing.
    for (int i = 0; i < 79; ++i) probeTo({346.0f + static_cast<float>(i % 2), 704}, kTowelProbe);
    EXPECT_EQ(wetHair->getOpacity(), 18);
    EXPECT_EQ(effectCount("towel rub.mp3"), 2) << "79 frames: once at the start, once after 0.75 s";
    probeTo({346, 704}, kTowelProbe);
    EXPECT_EQ(wetHair->getOpacity(), 15);
    EXPECT_EQ(newCompletions(), 0);
    // The hair stands at 15 before this move. The step completes here, and the completion sets the
    // opacity to 0 instead of leaving it at 12.
    probeTo({347, 704}, kTowelProbe);
    EXPECT_EQ(wetHair->getOpacity(), 0);
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_EQ(tool[3]->getOpacity(), 150);
    release();
    wait(2.5);
    // Stage 2: the shower (still used), the pack display and the applicator come in.
    EXPECT_EQ(tool[2]->getPosition(), kShowerAt);
    EXPECT_EQ(tool[2]->getOpacity(), 150);
    EXPECT_EQ(tool[4]->getPosition(), kPackDisplayAt);
    // The display opened at 255 and rests at 254 once it is in its slot, so it must not be
    // compared with the 255 of an offered tool.
    EXPECT_EQ(tool[4]->getOpacity(), 254);
    EXPECT_EQ(tool[5]->getPosition(), kApplicatorAt);
    EXPECT_EQ(tool[5]->getOpacity(), 255);
    EXPECT_EQ(spa->currentPanelStage(), 3);
}

// Separates the two effects of a move: stamps depend on the distance travelled, while taking a
// checkpoint depends on where the probe is, even if it did not travel.
TEST_F(FaceSpaTest, StampsLieOneUnitApartAndAStillMoveStampsNothingButStillCovers)
{
    ASSERT_NO_FATAL_FAILURE(open(1536, 2048));  // one design unit is exactly two pixels here
    playToFirstPack();
    down(kApplicatorAt);
    EXPECT_EQ(applicatorInHand->getPosition(), kApplicatorAt + Vec2(0, 45));
    EXPECT_EQ(spa->remainingCheckpoints(), 39u);
    EXPECT_TRUE(facePack->isVisible());
    // (366, 676) covers points 9, 10 and 24.
    const Vec2 p = Vec2(366, 676) - kApplicatorProbe;
    // The finger position for that probe point: (366 + 100, 676 - 125) = (466, 551).
    move(p);
    EXPECT_EQ(applicatorInHand->getPosition(), p + Vec2(-30, 45));
    EXPECT_EQ(spa->remainingCheckpoints(), 38u);
    struct Step {
        Vec2 by;
        int stamps;
        size_t left;
    };
    // Still, then 3 units right (taking point 24 at the box's new edge), then 3.5 units up.
    const Step steps[] = {{{0, 0}, 0, 37}, {{3, 0}, 3, 36}, {{0, 3.5f}, 4, 36}, {{0, 0}, 0, 36}};
    Vec2 at = p;
    for (const Step& s : steps) {
        // The canvas keeps a running total, so each step is judged by the difference.
        const int before = stamps();
        at = at + s.by;
        move(at);
        EXPECT_EQ(stamps() - before, s.stamps) << "move by (" << s.by.x << ", " << s.by.y << ")";
        EXPECT_EQ(spa->remainingCheckpoints(), s.left) << "move by (" << s.by.x << ", " << s.by.y << ")";
    }
}

TEST_F(FaceSpaTest, EachMoveTakesOneCheckpointAndTheOneLeavingEightCompletes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playToFirstPack();
    down(kApplicatorAt);
    // Sets `last` directly so that the same finger position can be sent repeatedly and release()
    // still knows where to lift.
    last = Vec2(366, 676) - kApplicatorProbe;
    for (size_t expectLeft : {38u, 37u, 36u, 36u}) {
        move(last);  // the box holds points 9, 10 and 24
        EXPECT_EQ(spa->remainingCheckpoints(), expectLeft);
    }
    EXPECT_EQ(effectCount("MaskSfx.mp3"), 1) << "guarded for 0.42 s";
    wait(0.5);
    move(last);
    EXPECT_EQ(effectCount("MaskSfx.mp3"), 1) << "only moves that take a point play it";

    for (const Vec2& point : kFacePoints) {
        // Stops by the number left and not by index, because the box may take a neighbour before
        // the point aimed at. From 36 down to 9 is 27 removals.
        if (spa->remainingCheckpoints() == 9) break;
        probeTo(point, kApplicatorProbe);
    }
    ASSERT_EQ(spa->remainingCheckpoints(), 9u);
    EXPECT_EQ(newCompletions(), 0);
    EXPECT_EQ(spa->activeTool(), FaceSpa::kApplicator);
    EXPECT_EQ(effectCount("MaskSfx.mp3"), 3) << "27 removals in 27 frames: at the first and 0.42 s on";
    EXPECT_EQ(tool[2]->getOpacity(), 150);

    probeTo(kFacePoints[30], kApplicatorProbe);  // the 31st point: 8 left
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_EQ(burstsAt({357, 630}), 1) << "on the face";
    // Eight points were still uncovered; the completion empties the list.
    EXPECT_EQ(spa->remainingCheckpoints(), 0u);
    EXPECT_EQ(spa->activeTool(), 0);
    EXPECT_EQ(tool[4]->getOpacity(), 150) << "the pack display is dimmed at once";
    EXPECT_EQ(tool[5]->getOpacity(), 150);
    const int stampsAtEnd = stamps();
    // The finger is still down, but the tool has left the hand, so moving on must not stamp.
    probeTo(kFacePoints[31], kApplicatorProbe);
    EXPECT_EQ(stamps(), stampsAtEnd) << "the rest of the touch does nothing";
    release();
    wait(0.35);
    EXPECT_EQ(tool[2]->getOpacity(), 255) << "the shower is offered after the return";
    EXPECT_TRUE(tool[5]->isVisible());
    EXPECT_EQ(applicatorInHand->getPosition(), kParked);
}

// A dropped applicator keeps its list of points, so the step can be finished in several touches.
TEST_F(FaceSpaTest, DroppingMidStepKeepsProgressAndTheNextPickUpTakesNoSnapshot)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playToFirstPack();
    rub(kApplicatorAt, kFacePoints, kApplicatorProbe, 12);
    ASSERT_EQ(spa->remainingCheckpoints(), 27u);
    release();
    EXPECT_EQ(spa->activeTool(), 0);
    EXPECT_TRUE(eyesOpen());
    EXPECT_FALSE(tool[5]->isVisible());
    // The drop locks touches for 0.25 s.
    down(kApplicatorAt);
    EXPECT_EQ(spa->activeTool(), 0);
    up(kApplicatorAt);
    wait(0.3);
    EXPECT_TRUE(tool[5]->isVisible());
    EXPECT_EQ(tool[5]->getOpacity(), 255);
    EXPECT_EQ(applicatorInHand->getPosition(), kParked);

    down(kApplicatorAt);
    EXPECT_EQ(spa->activeTool(), FaceSpa::kApplicator);
    EXPECT_EQ(spa->remainingCheckpoints(), 27u) << "no new snapshot";
    // Indices 12 to 30 are 19 moves, which take the 27 remaining points down to the 8 that
    // complete the step.
    for (size_t i = 12; i < 31; ++i) probeTo(kFacePoints[i], kApplicatorProbe);
    EXPECT_EQ(newCompletions(), 1);
    release();
}

TEST_F(FaceSpaTest, SteamCountsOnlyOnTheFaceAndSurvivesADrop)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playToFirstPack();
    playPack();
    playPack();
    ASSERT_EQ(spa->currentPanelStage(), 5);
    ASSERT_EQ(tool[6]->getPosition(), kSteamer1At);
    down(kSteamer1At);
    EXPECT_EQ(effectCount("spray.mp3"), 1);
    probeTo({200, 630}, kSteamerProbe);  // beside the face
    // Far more than the 82 frames a steam step needs, so if steam beside the face counted, the
    // step would complete here.
    frames(200);
    probeTo({380, 630}, kSteamerProbe);
    frames(39);  // 40 frames on the face with the move's own
    release();
    EXPECT_EQ(newCompletions(), 0);
    wait(0.5);
    down(kSteamer1At);
    // The counter must stay where the first hold left it, at 40 frames, neither growing on the
    // panel nor starting again.
    frames(30);  // held on the panel: off the face
    probeTo({380, 630}, kSteamerProbe);
    frames(40);  // 81 frames on the face: 162
    EXPECT_EQ(newCompletions(), 0);
    // The 82nd frame on the face, 40 from the first hold and 42 from this one, completes the step.
    frames(1);
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_EQ(tool[6]->getOpacity(), 150);
    EXPECT_EQ(spa->activeTool(), 0);
    release();
    wait(2.5);
    EXPECT_EQ(spa->currentPanelStage(), 6);
    // The third pack reuses the sprites of the first two with new images; the pointers saved in
    // open() still reach them.
    EXPECT_EQ(nameOf(tool[4]), "SVtool71.png");
    EXPECT_EQ(nameOf(tool[5]), "SVtool7.png");
    EXPECT_EQ(nameOf(facePack), "SVmask3.png");
    EXPECT_EQ(nameOf(applicatorInHand), "SVuseTool7.png");
}

TEST_F(FaceSpaTest, PlaysAllNineStepsToTheFinaleOnce)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playToFirstPack();
    playPack();
    EXPECT_EQ(nameOf(facePack), "SVmask4.png");
    EXPECT_EQ(nameOf(tool[4]), "SVtool61.png");
    EXPECT_EQ(nameOf(tool[5]), "SVtool6.png");
    EXPECT_EQ(nameOf(applicatorInHand), "SVuseTool6.png");
    playPack();
    playSteam(kSteamer1At);
    playPack();
    EXPECT_EQ(effectCount("FullParticle.mp3"), 0);
    playSteam(kSteamer2At);
    EXPECT_EQ(spa->currentPanelStage(), 8);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
    int flowers = 0;
    for (auto* p : findAll<ParticleSystemQuad>(spa))
        if (p->getFileName() == "Flowerpart1.plist" || p->getFileName() == "Flowerpart2.plist") ++flowers;
    EXPECT_EQ(flowers, 2);
    int pulsing = 0;
    // Sprites with this image can also be present at scale 0, where nothing is seen, so those are
    // left out.
    for (Sprite* s : spritesShowing(spa, "uiNext.png"))
        if (s->getScaleX() > 0) ++pulsing;
    EXPECT_EQ(pulsing, 1) << "the overlay's next button shows";
    // Gives a finale that repeats itself time to be heard; the sound count must stay at 1.
    wait(3);
    EXPECT_EQ(effectCount("FullParticle.mp3"), 1);
}

TEST_F(FaceSpaTest, OnlyOfferedToolsArePickedUp)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // This tool has full opacity like an offered one, but it stands at y 1960, above the 1024
    // units of the design area.
    down({211, 1960});  // the placeholder, above the screen
    up({211, 1960});
    EXPECT_EQ(effectCount("tap button.mp3"), 0);
    playSoap();
    playRinse();
    playTowel();
    // The pack display is never picked up, even while offered in its first slide-in.
    down(kPackDisplayAt);
    EXPECT_EQ(spa->activeTool(), 0);
    // The three taps come from picking up the soap, the shower and the towel; the touch on the
    // display adds none.
    EXPECT_EQ(effectCount("tap button.mp3"), 3);
    up(kPackDisplayAt);
}

TEST_F(FaceSpaTest, AToolSlidingInCanBeTakenAndGoesBackToItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(open());
    playSoap();
    // Written out instead of calling playRinse(), whose 2.5 s wait would skip the moment at which
    // the towel is still outside.
    rub(kShowerAt, kBlobs, kShowerProbe, 19);
    release();
    wait(0.3);
    down(kTowelAt);  // too early: the towel is still off-screen
    EXPECT_EQ(spa->activeTool(), 0);
    up(kTowelAt);
    wait(2.2);
    down(kTowelAt);
    for (int i = 0; i < 81; ++i) probeTo({346.0f + static_cast<float>(i % 2), 704}, kTowelProbe);
    release();
    // The stage-2 slide: the applicator is offered (255 since the start) while it comes in.
    wait(0.3 + 1.0 + 0.7);
    const Vec2 sliding = tool[5]->getPosition();
    ASSERT_GT(sliding.x, kApplicatorAt.x + 50);
    ASSERT_LT(sliding.x, 700);
    down(sliding);
    EXPECT_EQ(spa->activeTool(), FaceSpa::kApplicator);
    EXPECT_EQ(spa->remainingCheckpoints(), 39u) << "its snapshot is taken";
    up(sliding);
    wait(0.3);
    EXPECT_EQ(applicatorInHand->getPosition(), kParked);
    // The slide went on while the tool was in the hand, so the panel sprite must not stop where it
    // was picked up.
    EXPECT_EQ(tool[5]->getPosition(), kApplicatorAt) << "the slide ended in its slot";
    EXPECT_TRUE(tool[5]->isVisible());
}

TEST_F(FaceSpaTest, TheShowerRunsWaterOnlyWhileHeld)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ParticleSystemQuad* spray = nullptr;
    for (auto* p : findAll<ParticleSystemQuad>(spa))
        if (p->getFileName() == "showerParticle.plist") spray = p;
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->getParent(), showerInHand);
    EXPECT_FALSE(spray->isVisible());
    down(kShowerAt);
    EXPECT_TRUE(spray->isVisible());
    // On pick-up the shower keeps an offset from the finger; the first move drops it, and the
    // sprite then sits exactly at the finger.
    EXPECT_EQ(showerInHand->getPosition(), kShowerAt + Vec2(20, 120));
    EXPECT_EQ(effectCount("Shower.mp3"), 1);
    move({300, 300});
    EXPECT_EQ(showerInHand->getPosition(), Vec2(300, 300)) << "it jumps onto the finger at the first move";
    up({300, 300});
    EXPECT_FALSE(spray->isVisible());
    EXPECT_TRUE(eyesOpen());
    wait(0.3);
    EXPECT_EQ(showerInHand->getPosition(), kParked);
    EXPECT_TRUE(tool[2]->isVisible());
    EXPECT_EQ(tool[2]->getOpacity(), 255) << "a dropped tool stays offered";
}

// A looping sound is normally ended by putting the tool down. Here the scene goes away with the
// finger still on the screen, so leaving has to stop the loop.
TEST_F(FaceSpaTest, LeavingByTheBackKeyWithALoopingToolInTheHandSilencesIt)
{
    struct Case {
        const char* loop;
        int tool;
        Vec2 at;
    };
    for (const Case& c :
         {Case{"Shower.mp3", FaceSpa::kShower, kShowerAt}, Case{"spray.mp3", FaceSpa::kSteamer1, kSteamer1At}}) {
        SCOPED_TRACE(c.loop);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(open());
        // The first steamer is not offered before panel stage 5, so the steps leading up to it are
        // played first.
        if (c.tool == FaceSpa::kSteamer1) {
            playToFirstPack();
            playPack();
            playPack();
        }
        wait(2.1);  // the overlay's back key comes alive
        down(c.at);
        ASSERT_EQ(spa->activeTool(), c.tool);
        ASSERT_TRUE(looping(c.loop));
        backKey();
        wait(0.5);
        // The level has been left, so from here on the test no longer uses the saved sprite
        // pointers.
        EXPECT_NE(scene(), "FaceSpa");
        EXPECT_FALSE(looping(c.loop)) << "no sound outlives its scene";
        // Lifts the finger so that the next case can begin with a new touch.
        up(c.at);
    }
}

// On a real GPU: what the player sees of the face packs.
class FaceSpaPixels : public FaceSpaTest {
protected:
    // Mean colour of the screen over a square of `half` design units around a design point.
    static std::array<double, 3> meanColour(const Image& screen, Vec2 centre, float half = 6)
    {
        // Window y grows downwards, so the upper left corner is the one with the larger design y.
        // Around (368, 720) with half 6, `a` comes from (362, 726) and `b` from (374, 714). The
        // square must lie wholly on the screen, as the loops do not clip.
        const Vec2 a = hosts::designToWindow(centre - Vec2(half, -half));
        const Vec2 b = hosts::designToWindow(centre + Vec2(half, -half));
        std::array<double, 3> sum{0, 0, 0};
        int n = 0;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x, ++n)
                for (int c = 0; c < 3; ++c) sum[c] += screen.rgba[(static_cast<size_t>(y) * screen.width + x) * 4 + c];
        for (double& v : sum) v /= std::max(n, 1);
        return sum;
    }
    static double difference(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        // The sum over three channels runs from 0 to 765. The tests take less than 12 as unchanged
        // and more than 30 as clearly different.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
};

// Picking up the applicator copies the bare face into the canvas and shows the pack beneath it, so
// the screen looks the same at first. Strokes then erase the canvas, and the pack appears where
// they went.
TEST_F(FaceSpaPixels, TheApplicatorPaintsThePackOnExactlyWhereItGoes)
{
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, true));
    playSoap();
    down(kShowerAt);
    EXPECT_TRUE(fullyTransparent(canvas->readPixels())) << "the rinse's snapshot holds no pack";
    up(kShowerAt);
    wait(0.5);
    playRinse();
    playTowel();

    const std::vector<Vec2> onFace = {{368, 720}, {330, 660}, {400, 650}, {368, 600}, {340, 540}, {400, 540}};
    // Look while the hint hand is down at the panel, off the face.
    for (int i = 0; i < 300 && hint->getPosition() != Vec2(274, 151); ++i) frames(1);
    ASSERT_EQ(hint->getPosition(), Vec2(274, 151));
    const Image before = screenPixels();
    down(kApplicatorAt);
    ASSERT_TRUE(facePack->isVisible());
    Image painted = canvas->readPixels();
    EXPECT_GT(canvasAlpha(painted, 368, 650), 200) << "the face is in the canvas";
    const Image atPickUp = screenPixels();
    for (const Vec2& p : onFace)
        EXPECT_LT(difference(meanColour(before, p), meanColour(atPickUp, p)), 12)
            << "unchanged at " << p.x << "," << p.y;

    // A stroke straight across the cheeks.
    for (float x = 300; x <= 440; x += 10) probeTo({x, 600}, kApplicatorProbe);
    painted = canvas->readPixels();
    // The sampled x values are points where the probe was placed, so the canvas must be erased
    // there completely, to alpha 0.
    for (float x = 300; x <= 440; x += 20) EXPECT_EQ(canvasAlpha(painted, x, 600), 0) << "erased at x " << x;
    EXPECT_GT(canvasAlpha(painted, 368, 720), 200) << "untouched above the stroke";
    EXPECT_GT(canvasAlpha(painted, 430, 510), 200) << "untouched below the stroke";
    const Image stroked = screenPixels();
    EXPECT_GT(difference(meanColour(before, {370, 600}), meanColour(stroked, {370, 600})), 30) << "the pack shows";
    EXPECT_LT(difference(meanColour(before, {368, 720}), meanColour(stroked, {368, 720})), 12);

    // Runs through the whole list although fewer points complete the step; the moves after the
    // completion do nothing, so exactly one completion is expected.
    for (const Vec2& point : kFacePoints) probeTo(point, kApplicatorProbe);
    EXPECT_EQ(newCompletions(), 1);
    // With the step complete, the rest of the copied face goes too, and the pack shows even where
    // no stroke passed.
    EXPECT_TRUE(fullyTransparent(canvas->readPixels()));
    release();
    const Image done = screenPixels();
    EXPECT_GT(difference(meanColour(before, {368, 720}), meanColour(done, {368, 720})), 30) << "the whole pack shows";
}

// The reverse of putting the pack on: the canvas now holds the face with the pack, the pack sprite
// is hidden, and erasing brings out the bare face.
TEST_F(FaceSpaPixels, TheShowerWashesThePackOffAndADropKeepsTheWashedPart)
{
    ASSERT_NO_FATAL_FAILURE(open(1080, 1920, true));
    playToFirstPack();
    // playPack() would wash the pack off again, so the applicator half is played separately.
    rub(kApplicatorAt, kFacePoints, kApplicatorProbe, 31);
    release();
    wait(0.5);
    ASSERT_EQ(newCompletions(), 1);
    const Image packed = screenPixels();
    down(kShowerAt);
    EXPECT_FALSE(facePack->isVisible());
    EXPECT_GT(canvasAlpha(canvas->readPixels(), 368, 665), 200) << "the pack is in the canvas";
    EXPECT_LT(difference(meanColour(packed, {368, 665}), meanColour(screenPixels(), {368, 665})), 12);
    for (float x = 300; x <= 440; x += 10) probeTo({x, 600}, kShowerProbe);
    release();
    wait(0.5);
    // A new snapshot on this second pick-up would fill the washed strip again; alpha 0 there shows
    // that the canvas was kept from the first touch.
    down(kShowerAt);
    const Image washed = canvas->readPixels();
    for (float x = 300; x <= 440; x += 20) EXPECT_EQ(canvasAlpha(washed, x, 600), 0) << "still washed at x " << x;
    EXPECT_GT(canvasAlpha(washed, 368, 720), 200);
    for (const Vec2& point : kFacePoints) probeTo(point, kShowerProbe);
    EXPECT_EQ(newCompletions(), 1);
    EXPECT_TRUE(fullyTransparent(canvas->readPixels()));
    release();
}
