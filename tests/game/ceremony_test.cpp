// Level 11: the ceremony at the fire, played by real touches on the fixed clock: the garlands in
// their order, the offering, the two pictures and their touch lock, the rubbing, the necklace and
// the release of the next button.
#include "GameFixture.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"
#include "game/activities/story/WeddingView.h"
#include "game/app/Levels.h"

#include <algorithm>

using namespace stage;

namespace {

// Where an in-hand image rests while nothing is dragged. start() also uses it to tell that image
// from the target showing the same picture.
const Vec2 kParked{999999, 999999};
const Vec2 kGroom{216, 563};     // target 1a
const Vec2 kBride{539, 579};     // target 1b
const Vec2 kOffering{376, 574};  // target 2
const Vec2 kNecklace{536, 635};  // target 6
// Above the topmost checkpoint, so that rubbing straight down from here passes all four.
const Vec2 kRubStart{406, 800};

// A sprite's position after its actions, to a hundredth of a unit.
void expectAt(const Node* sprite, Vec2 where, const char* why = "")
{
    EXPECT_NEAR(sprite->getPosition().x, where.x, 0.01) << why;
    EXPECT_NEAR(sprite->getPosition().y, where.y, 0.01) << why;
}

// The tolerance holds for each axis on its own and includes the limit, so the region is a square,
// not a circle.
bool near(const Vec2& a, const Vec2& b, float tolerance = 0.01f)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// How many numbers the global random source gave since it was seeded with `seed`.
int drawsSince(uint64_t seed)
{
    // Draws one number itself and looks for it in a fresh sequence from the same seed. After 31
    // draws this is the 32nd number, which the replay meets at n = 31. Because the call moves the
    // source on, seed again before counting anew.
    const uint32_t next = Random::global().next();
    Random replay(seed);
    for (int n = 0; n < 100000; ++n)
        if (replay.next() == next) return n;
    return -1;
}

}  // namespace

// Plays the level by touches. start() finds the nodes, press(), moveTo() and release() each spend
// one frame, and the step helpers build on these and wait until the next step can begin. The steps
// must run in order, since a tool reaches the panel only when the one before it is finished.
class Ceremony : public GameTest {
protected:
    // Launches nothing: the window size differs between tests, so start() does the launching.
    void SetUp() override {}

    // Looks nodes up by image and, where several share one, tells them apart by place or parent.
    // This works only on a freshly opened level, before anything has moved.
    void start(int width = 1080, int height = 1920)
    {
        ASSERT_NO_FATAL_FAILURE(launch(width, height));
        ASSERT_NO_FATAL_FAILURE(enter(11, "WeddingView"));
        view = layer<WeddingView>();
        ASSERT_NE(view, nullptr);
        // Tools 1 and 2 show the same image. Tool 1 stands on the panel at x 384, tool 2 waits off
        // screen at x 1152, and the screen's width of 768 separates them.
        for (Sprite* s : spritesShowing(view, "WVTool2.png")) (s->getPosition().x < 768 ? tool1 : tool2) = s;
        tool3 = only("WVTool3.png");
        tool4 = only("WVTool4.png");
        tool5 = only("WVTool5.png");
        tool6 = only("WVTool6.png");
        // Both garland icons lie on tool 1 and differ in x: the one further right goes to the
        // groom.
        for (Sprite* s : spritesShowing(tool1, "WVTool11.png")) (s->getPosition().x > 130 ? icon1a : icon1b) = s;
        icon2 = spritesShowing(tool2, "WVTool21.png").front();
        icon6 = spritesShowing(tool6, "WVTool61.png").front();
        // Each of these images appears both as a target and as an in-hand copy directly on the
        // view. The copy is the one at the parked position; sprites under other parents are passed
        // over.
        for (auto [image, target, inHand] :
             {std::tuple{"WVUse1.png", &target1a, &inHand1}, std::tuple{"WVUse2.png", &target2, &inHand2},
              std::tuple{"WVUse6.png", &target6, &inHand6}})
            for (Sprite* s : spritesShowing(view, image))
                if (s->getParent() == view) (near(s->getPosition(), kParked) ? *inHand : *target) = s;
        target1b = only("WVUse11.png");
        // The same mark exists twice: on the bride in the scene, and inside the close-up that is
        // rubbed.
        for (Sprite* s : spritesShowing(view, "WVUse5.png")) (s->getParent() == view ? headMark : closeUpMark) = s;
        hint = only("commonHint.png");
        for (Sprite* s : spritesShowing(view, "WVUse41.png")) pictureOverlay = s;
        popup = pictureOverlay->getParent();
        // The picture changes its texture from step to step, so it is found by its place in the
        // middle, leaving out the overlay and the loading background that may share it.
        for (Sprite* s : findAll<Sprite>(popup))
            if (s->getPosition() == Vec2(384, 512) && s != pictureOverlay && s->getTextureName() != "LoadingBg.jpg")
                picture = s;
        title = findAll<Label>(popup).front();
        canvas = findAll<RenderTexture>(view).front();
        // The loops above leave a pointer null when nothing matches. This stops the test before
        // such a pointer is used.
        ASSERT_TRUE(tool1 && tool2 && icon1a && icon1b && target1a && inHand1 && target2 && inHand2 && target6 &&
                    inHand6 && headMark && closeUpMark && picture);
    }
    // Reports a wrong count without stopping, because a function that returns a value cannot use
    // ASSERT. Callers get null when there is no match and the first sprite when there are several.
    Sprite* only(const std::string& image)
    {
        auto all = spritesShowing(view, image);
        EXPECT_EQ(all.size(), 1u) << image;
        return all.empty() ? nullptr : all.front();
    }

    // The frame lets the game act on the touch before the test looks. It also takes 1/60 s, which
    // is why exact waits below subtract a few frames.
    void press(Vec2 p)
    {
        finger.down(hosts::designToWindow(p));
        frames(1);
    }
    void moveTo(Vec2 p)
    {
        finger.move(hosts::designToWindow(p));
        frames(1);
    }
    void release(Vec2 p)
    {
        finger.up(hosts::designToWindow(p));
        frames(1);
    }
    // Down on `from`, ten moves to `to`, up there.
    void dragTo(Vec2 from, Vec2 to)
    {
        press(from);
        // Moves in tenths of the way, so a target can be reached before the last move. The
        // remaining moves and the release then arrive after the item was given.
        for (int i = 1; i <= 10; ++i) moveTo(from + (to - from) * (i / 10.0f));
        release(to);
    }
    // Whether a touch beginning now reaches the scene.
    bool listening() const
    {
        // Reads the enabled state of the view's own touch listener, which is off while a step
        // plays. False also comes back if the view has no such listener.
        for (EventListener* l : Director::getInstance()->getEventDispatcher()->getListeners())
            if (l->getOwner() == view && l->getKind() == EventListener::Kind::Touch) return l->isEnabled();
        return false;
    }
    // Counts the bursts present in the scene now, so tests compare with an earlier count or look
    // soon after a step.
    int stepBursts() const
    {
        int n = 0;
        for (auto* p : findAll<ParticleSystemQuad>(view))
            if (p->getFileName() == "ToolComplate1.plist") ++n;
        return n;
    }
    int particleSounds() const
    {
        int n = 0;
        // Adds up all four variants, so a test need not know which one a step played.
        for (int i = 1; i <= 4; ++i) n += effectCount("particleSound" + std::to_string(i) + ".mp3");
        return n;
    }
    bool hintLoops(Vec2 a, Vec2 b)
    {
        // One second from A to B, then back to A: watch a full cycle.
        if (!hint->isVisible()) return false;
        bool sawA = false, sawB = false;
        // The 70 frames cover the one-second trip and ten to spare, so both ends are met wherever
        // in the cycle the watch begins. A call on a visible hint thus moves the clock on by about
        // 1.17 s, which later waits have to allow for.
        for (int i = 0; i < 70; ++i) {
            sawA = sawA || near(hint->getPosition(), a, 10);
            sawB = sawB || near(hint->getPosition(), b, 10);
            frames(1);
        }
        return sawA && sawB;
    }
    Sprite* nextButton()
    {
        for (Sprite* s : spritesShowing(view, "uiNext.png"))
            if (s->getParent() != view) return s;
        return nullptr;
    }

    // The steps, each played to its end and waited out.
    void giveGarlands()
    {
        dragTo(tool1->getPosition(), kGroom);
        // Touches are ignored for one second after the groom's garland, so the second drag has to
        // start later than that.
        wait(1.1);
        dragTo(tool1->getPosition(), kBride);
        // Covers the one-second rest, the change of tools and hint 3, which is due 1.4 s after the
        // gift.
        wait(1.5);
    }
    void giveOffering()
    {
        dragTo(tool2->getPosition(), kOffering);
        wait(1.4);
    }
    void showPicture(Sprite* tool)
    {
        tap(tool->getPosition().x, tool->getPosition().y);
        // The touch lock lasts 6.5 s, and the rest lets the next tool slide onto the panel.
        wait(6.9);
    }
    void openCloseUp()
    {
        tap(tool5->getPosition().x, tool5->getPosition().y);
        wait(0.5);
    }
    void rubAllFour()
    {
        press(kRubStart);
        // Seventeen moves, from 800 to 640 in steps of 10. The probe reaches 36 units to either
        // side of the finger, so steps this small skip no checkpoint.
        for (float y = 800; y >= 640; y -= 10) moveTo({406, y});
        release({406, 640});
    }
    void playToStep6()
    {
        giveGarlands();
        giveOffering();
        showPicture(tool3);
        showPicture(tool4);
        openCloseUp();
        rubAllFour();
        // Long enough for the close-up to shut, tool 6 to slide in and its hint to start.
        wait(2);
    }

    // Set by start() and valid for that scene only: after TearDown() they must not be used until
    // start() has run again.
    WeddingView* view = nullptr;
    Sprite *tool1 = nullptr, *tool2 = nullptr, *tool3 = nullptr, *tool4 = nullptr, *tool5 = nullptr, *tool6 = nullptr;
    Sprite *icon1a = nullptr, *icon1b = nullptr, *icon2 = nullptr, *icon6 = nullptr;
    Sprite *target1a = nullptr, *target1b = nullptr, *target2 = nullptr, *target6 = nullptr;
    Sprite *inHand1 = nullptr, *inHand2 = nullptr, *inHand6 = nullptr;
    Sprite *headMark = nullptr, *closeUpMark = nullptr, *hint = nullptr;
    Node* popup = nullptr;
    Sprite *picture = nullptr, *pictureOverlay = nullptr;
    Label* title = nullptr;
    RenderTexture* canvas = nullptr;
};

TEST_F(Ceremony, OpensWithTheFirstToolOnThePanelAndTheHintFromItToTheGroom)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Tool {
        Sprite* sprite;
        Vec2 position;
    };
    // The waiting tools stand at 1152 = 384 + 768, exactly one screen width to the right of the
    // panel's place.
    for (const Tool& t : {Tool{tool1, {384, 213}}, Tool{tool2, {1152, 213}}, Tool{tool3, {1152, 229}},
                          Tool{tool4, {1152, 224}}, Tool{tool5, {1152, 211}}, Tool{tool6, {1152, 234}}}) {
        EXPECT_EQ(t.sprite->getPosition(), t.position) << t.sprite->getTextureName();
        // Opacity doubles as the tool's state: 255 is ready, 254 is picked up or chosen, 253 is
        // done. The differences are too small to see, so the exact values matter here.
        EXPECT_EQ(t.sprite->getOpacity(), 255);
    }
    // These targets are in place from the start and get scale 1 when their item is given. Target 6
    // is switched by visibility instead.
    for (Sprite* target : {target1a, target1b, target2}) EXPECT_EQ(target->getScale(), 0);
    EXPECT_FALSE(target6->isVisible());
    EXPECT_FALSE(headMark->isVisible());
    EXPECT_EQ(popup->getScale(), 0);
    EXPECT_FLOAT_EQ(picture->getScaleY(), bgS);
    EXPECT_EQ(picture->getTextureName(), "WVUse51.png");
    EXPECT_EQ(title->getString(), "Mangal Fera");
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(title->getPosition(), Vec2(384, 250));
    int flowers = 0;
    // The five flower showers exist from the start, hidden and stopped above the scene, until a
    // picture step turns them on.
    for (auto* p : findAll<ParticleSystemQuad>(view))
        if (p->getFileName().rfind("FeraFlower", 0) == 0) {
            ++flowers;
            EXPECT_FALSE(p->isVisible());
            EXPECT_FALSE(p->isActive());
            EXPECT_NEAR(p->getPosition().y, iDiffY + 1100, 1e-3);
        }
    EXPECT_EQ(flowers, 5);
    EXPECT_TRUE(hintLoops({384, 213}, kGroom));
    EXPECT_EQ(nextButton()->getScale(), 0);
}

TEST_F(Ceremony, AGarlandIsGivenOnTheMoveThatBringsTheGroomIntoTheInHandImage)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The in-hand image is centred on the finger, so its top edge lies this far above the touch.
    // That gives the two moves below their positions, one unit short of the groom's centre and one
    // unit past it.
    const float halfHeight = inHand1->getContentSize().height / 2;
    press(tool1->getPosition());
    EXPECT_EQ(tool1->getOpacity(), 254);
    EXPECT_FALSE(icon1a->isVisible()) << "the first garland is the one in hand";
    EXPECT_TRUE(icon1b->isVisible());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(effectCount("tap button.mp3"), 1);

    // Straight up under the groom: the box's top edge reaches his centre after the second move.
    moveTo({kGroom.x, kGroom.y - halfHeight - 1});
    EXPECT_EQ(target1a->getScale(), 0);
    EXPECT_TRUE(near(inHand1->getPosition(), {kGroom.x, kGroom.y - halfHeight - 1}, 0.05f));
    moveTo({kGroom.x, kGroom.y - halfHeight + 1});
    EXPECT_EQ(target1a->getScale(), 1) << "given without lifting the finger";
    // An icon is hidden while its garland is in hand, which can be undone, and shrunk to zero once
    // it has been given.
    EXPECT_EQ(icon1a->getScale(), 0);
    EXPECT_EQ(tool1->getOpacity(), 255) << "the second garland is still to give";
    EXPECT_EQ(inHand1->getPosition(), kParked);
    EXPECT_EQ(stepBursts(), 1);
    EXPECT_EQ(particleSounds(), 1);
    EXPECT_EQ(effectCount("awsome.mp3") + effectCount("wow.mp3") + effectCount("nice.mp3"), 0);

    // Input rests for a second; then the hint points to the bride.
    EXPECT_FALSE(listening());
    release(kGroom);
    // The giving move and the release took one frame each, so this stops about two frames short of
    // the full second. The three frames further down step just past it.
    wait(1.0 - 4.0 / 60);
    EXPECT_FALSE(listening());
    EXPECT_FALSE(hint->isVisible());
    frames(3);
    EXPECT_TRUE(listening());
    EXPECT_TRUE(hintLoops({384, 213}, kBride));
}

TEST_F(Ceremony, TheBridesGarlandComesOnlyAfterTheGroomsAndThenTheToolsChange)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Over the bride first: nothing is given, and the garland flies back when let go.
    press(tool1->getPosition());
    // Going round by (460, 400) keeps the garland off the groom, so that the bride is the first
    // one it touches.
    moveTo({460, 400});
    moveTo(kBride);
    moveTo({kBride.x + 5, kBride.y + 5});
    EXPECT_EQ(target1b->getScale(), 0);
    EXPECT_EQ(tool1->getOpacity(), 254);
    release({kBride.x + 5, kBride.y + 5});
    wait(0.1);
    // Caught 0.1 s into the flight, between the bride and the panel. By 0.3 s the image is parked
    // and the tool is ready again.
    const Vec2 halfway = inHand1->getPosition();
    EXPECT_LT(halfway.y, kBride.y) << "on its way back to where the drag began";
    EXPECT_GT(halfway.y, 213);
    wait(0.2);
    EXPECT_EQ(inHand1->getPosition(), kParked);
    EXPECT_EQ(tool1->getOpacity(), 255);
    EXPECT_TRUE(icon1a->isVisible());
    EXPECT_TRUE(hintLoops({384, 213}, kGroom));
    EXPECT_EQ(stepBursts() + particleSounds(), 0);

    dragTo(tool1->getPosition(), kGroom);
    wait(1.1);
    press(tool1->getPosition());
    EXPECT_EQ(icon1a->getScale(), 0);
    EXPECT_FALSE(icon1b->isVisible()) << "the second garland is the one in hand";
    moveTo({460, 400});
    moveTo(kBride);
    EXPECT_EQ(target1b->getScale(), 1);
    EXPECT_EQ(icon1b->getScale(), 0);
    EXPECT_EQ(tool1->getOpacity(), 253);
    release(kBride);

    // With the two frames already spent by the move and the release, this ends at one second, when
    // the tools are just about to slide.
    wait(1.0 - 2.0 / 60);
    expectAt(tool2, Vec2(1152, 213), "the tools wait a second");
    // The slide carries both tools 768 units left: 384 to -384 and 1152 to 384. The clock now
    // stands at 1.35 s, just short of the hint, and the next wait takes it to 1.45 s.
    wait(0.35);
    expectAt(tool1, Vec2(-384, 213));
    expectAt(tool2, Vec2(384, 213));
    EXPECT_FALSE(hint->isVisible()) << "hint 3 comes 1.4 s after the gift";
    wait(0.1);
    EXPECT_TRUE(hintLoops({384, 213}, kOffering));
}

TEST_F(Ceremony, NoHintShowsWhileAnItemIsHeld)
{
    // Tool 2 taken while it slides in, before hint 3 is due 1.4 s after the bride's garland.
    for (double pickAt : {1.05, 1.2, 1.35}) {
        SCOPED_TRACE(pickAt);
        // Ends the previous round's game. On the first round nothing has been launched yet, so
        // TearDown() has to cope with that too.
        TearDown();
        ASSERT_NO_FATAL_FAILURE(start());
        dragTo(tool1->getPosition(), kGroom);
        wait(1.1);
        press(tool1->getPosition());
        moveTo(kBride);
        ASSERT_EQ(target1b->getScale(), 1);
        release(kBride);
        wait(pickAt - 1.0 / 60);
        ASSERT_TRUE(listening());
        press(tool2->getPosition());
        ASSERT_EQ(tool2->getOpacity(), 254) << "picked up";
        int hintFrames = 0;
        // Forty moves last about 0.67 s, so even the earliest pick-up at 1.05 s holds the item
        // well past 1.4 s, when the hint would have come.
        for (int i = 0; i < 40; ++i) {
            moveTo({376, 400});
            hintFrames += hint->isVisible();
        }
        EXPECT_EQ(hintFrames, 0) << "frames of the hint over the held item";
        release({376, 400});
        wait(0.35);
        EXPECT_TRUE(hintLoops({384, 213}, kOffering)) << "back on the panel, the hint comes again";
    }
}

TEST_F(Ceremony, TheOfferingReturnsWhenDroppedShortAndIsGivenAtTheFire)
{
    ASSERT_NO_FATAL_FAILURE(start());
    giveGarlands();
    dragTo(tool2->getPosition(), {376, 300});  // the box stops short of the fire's centre
    EXPECT_EQ(target2->getScale(), 0);
    EXPECT_FALSE(icon2->isVisible());
    // The icon stays hidden during the flight back, so it is checked again only when that is over.
    wait(0.35);
    EXPECT_TRUE(icon2->isVisible());
    EXPECT_EQ(tool2->getOpacity(), 255);
    EXPECT_EQ(inHand2->getPosition(), kParked);

    dragTo(tool2->getPosition(), kOffering);
    EXPECT_EQ(target2->getScale(), 1);
    EXPECT_EQ(icon2->getScale(), 0);
    EXPECT_EQ(tool2->getOpacity(), 253);
    EXPECT_EQ(inHand2->getOpacity(), 0);
    EXPECT_FALSE(hint->isVisible());
    wait(1.35);
    expectAt(tool3, Vec2(384, 229));
    EXPECT_FALSE(hint->isVisible()) << "no hint for the tap steps";
}

TEST_F(Ceremony, ACancelledDragReturnsTheItemLikeALiftedFinger)
{
    ASSERT_NO_FATAL_FAILURE(start());
    press(tool1->getPosition());
    moveTo({300, 400});
    // The touch ends without a release; the item must fly home all the same, or the tool would
    // stay picked up.
    finger.cancel();  // e.g. the window lost the mouse mid-drag
    frames(1);
    wait(0.35);
    EXPECT_EQ(inHand1->getPosition(), kParked);
    EXPECT_EQ(tool1->getOpacity(), 255);
    EXPECT_TRUE(icon1a->isVisible());
    // Parking the image is not enough: a full drag shows that the cancelled touch left no state
    // behind.
    dragTo(tool1->getPosition(), kGroom);
    EXPECT_EQ(target1a->getScale(), 1) << "the tool is usable again";
}

TEST_F(Ceremony, PictureStepsOpenAtOnceAndLockTouchesForSixAndAHalfSeconds)
{
    ASSERT_NO_FATAL_FAILURE(start());
    giveGarlands();
    giveOffering();
    struct Step {
        Sprite* tool;
        const char* image;
        bool titled;
        Sprite* next;
        float nextY;
    };
    for (const Step& step :
         {Step{tool3, "WVUse3.jpg", false, tool4, 224}, Step{tool4, "WVUse4.jpg", true, tool5, 211}}) {
        SCOPED_TRACE(step.image);
        const int fanfares = effectCount("FullParticle.mp3");
        tap(step.tool->getPosition().x, step.tool->getPosition().y);
        EXPECT_EQ(picture->getTextureName(), step.image);
        EXPECT_FLOAT_EQ(picture->getScaleX(), bgS);
        // The popup is still growing in the first frame, so any size above zero proves the start.
        // Full size is checked 0.2 s later.
        EXPECT_GT(popup->getScale(), 0) << "opening at once";
        EXPECT_EQ(effectCount("FullParticle.mp3"), fanfares + 1);
        EXPECT_EQ(pictureOverlay->isVisible(), step.titled);
        EXPECT_EQ(title->isVisible(), step.titled);
        int flowing = 0;
        for (auto* p : findAll<ParticleSystemQuad>(view))
            if (p->getFileName().rfind("FeraFlower", 0) == 0 && p->isVisible() && p->isActive()) ++flowing;
        EXPECT_EQ(flowing, 5);
        wait(0.2);
        EXPECT_EQ(popup->getScale(), 1);
        EXPECT_FALSE(listening());

        // Leaves the clock just short of 6.5 s: the picture has closed, but touches are still
        // locked. Two more frames release them and hide the title and the overlay.
        wait(6.5 - 0.2 - 3.0 / 60);
        EXPECT_FALSE(listening());
        EXPECT_EQ(popup->getScale(), 0) << "closed after six seconds";
        EXPECT_EQ(step.titled, title->isVisible()) << "the title goes with the slide";
        frames(2);
        EXPECT_TRUE(listening());
        EXPECT_FALSE(title->isVisible());
        EXPECT_FALSE(pictureOverlay->isVisible());
        for (auto* p : findAll<ParticleSystemQuad>(view))
            if (p->getFileName().rfind("FeraFlower", 0) == 0) {
                EXPECT_FALSE(p->isVisible());
            }
        wait(0.3);
        EXPECT_NEAR(step.tool->getPosition().x, -384, 0.01);
        expectAt(step.next, Vec2(384, step.nextY));
        EXPECT_EQ(step.tool->getOpacity(), 254) << "a tap step's tool stays chosen";
    }
}

TEST_F(Ceremony, RubbingNeedsAllFourCheckpointsAndOneMoveMayTakeSeveral)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The checks below read alpha values back from the canvas, so the drawing must really take
    // place.
    ASSERT_NO_FATAL_FAILURE(useGpu());
    giveGarlands();
    giveOffering();
    showPicture(tool3);
    showPicture(tool4);
    tap(tool5->getPosition().x, tool5->getPosition().y);
    EXPECT_EQ(picture->getTextureName(), "WVUse51.png");
    EXPECT_EQ(picture->getScale(), 1);
    wait(0.5);
    ASSERT_TRUE(closeUpMark->isVisible());
    EXPECT_TRUE(hintLoops({432, 766}, {432, 648}));

    // The canvas holds the close-up: opaque over the mark until rubbed.
    auto alphaAt = [](const Image& image, float x, float y) {
        // Image rows run from the top while y runs upwards, so y is turned round: in an image 1024
        // high, y 718 is row 305. The 3 picks alpha out of the four bytes of a pixel.
        const size_t row = static_cast<size_t>(image.height - 1 - static_cast<int>(y));
        return image.rgba[(row * image.width + static_cast<size_t>(x)) * 4 + 3];
    };
    Image pixels = canvas->readPixels();
    ASSERT_FALSE(pixels.rgba.empty());
    EXPECT_EQ(alphaAt(pixels, 406, 718), 255);

    // Probe box 72 units square: at (406, 718) it holds (406, 739) and (406, 698) at once.
    press({406, 600});
    // The box spans y 682 to 754 here and so takes two checkpoints with a single move.
    moveTo({406, 718});
    EXPECT_FALSE(hint->isVisible());
    pixels = canvas->readPixels();
    EXPECT_EQ(alphaAt(pixels, 406, 718), 0) << "stamps fall on the touch point";
    EXPECT_EQ(alphaAt(pixels, 406, 600), 255) << "and nowhere along the way";
    EXPECT_EQ(closeUpMark->getOpacity(), 255);
    // Now the box spans 754 to 826 and takes the third. The mark stays unfinished, and lifting the
    // finger must not lose what has been rubbed.
    moveTo({407, 790});
    EXPECT_EQ(closeUpMark->getOpacity(), 255) << "one checkpoint still to rub";
    EXPECT_FALSE(headMark->isVisible());
    release({407, 790});

    // The last one at the bottom: the mark is done.
    const int bursts = stepBursts();
    const int sounds = particleSounds();
    press({403, 600});
    // The box spans 619 to 691 and reaches the last checkpoint. Progress has carried over from the
    // earlier touch.
    moveTo({403, 655});
    EXPECT_EQ(closeUpMark->getOpacity(), 254);
    EXPECT_TRUE(headMark->isVisible());
    EXPECT_EQ(stepBursts(), bursts + 1);
    EXPECT_EQ(particleSounds(), sounds + 1);
    pixels = canvas->readPixels();
    // The finger was never near y 900, so a clear pixel there comes from wiping the whole canvas,
    // not from a stamp.
    EXPECT_EQ(alphaAt(pixels, 406, 900), 0) << "the canvas is cleared";
    EXPECT_FALSE(listening());
    moveTo({403, 700});
    release({403, 700});

    // Three frames have passed since the mark was finished, so this ends at one second, with the
    // close-up still fully open.
    wait(1.0 - 3.0 / 60);
    EXPECT_EQ(popup->getScale(), 1);
    wait(0.3);
    EXPECT_EQ(popup->getScale(), 0);
    wait(0.35);
    expectAt(tool6, Vec2(384, 234));
    EXPECT_EQ(tool5->getOpacity(), 254) << "the rubbing tool stays chosen";
    EXPECT_FALSE(hint->isVisible());
    wait(0.2);
    EXPECT_TRUE(hintLoops({384, 234}, kNecklace));
}

TEST_F(Ceremony, AStillMoveDrawsNothingAndTestsTheProbeWhereItLastWas)
{
    ASSERT_NO_FATAL_FAILURE(start());
    giveGarlands();
    giveOffering();
    showPicture(tool3);
    showPicture(tool4);
    openCloseUp();

    // Rub far from the line, then put the finger on a checkpoint without moving it.
    press({200, 400});
    // This move sets the probe's place; the press that follows puts the finger elsewhere but does
    // not carry the probe along.
    moveTo({210, 400});
    release({210, 400});
    const uint64_t seed = 77;
    press({406, 739});
    Random::global().setSeed(seed);
    // Calls the finger directly instead of moveTo(), so no frame runs between seeding and counting
    // and nothing but the move itself can draw numbers.
    finger.move(hosts::designToWindow({406, 739}));
    EXPECT_EQ(drawsSince(seed), 0) << "no stamp";
    frames(1);
    EXPECT_TRUE(hint->isVisible()) << "the probe is still at (210, 400)";
    moveTo({406, 740});
    EXPECT_FALSE(hint->isVisible()) << "one unit of movement takes it";
    release({406, 740});
}

TEST_F(Ceremony, StampCountFollowsTheDistanceOnTheScreenNotInDesignSpace)
{
    // On 1080 x 1920 the layer is scaled (1, 0.75); on 1536 x 2048 not at all.
    struct Case {
        int width, height;
        Vec2 from, to;
        int stamps;
    };
    // The expected count is the length on the screen rounded up: 41 * 0.75 = 30.75 gives 31, and
    // 52.5 * 0.615385 = 32.3 gives 33. The lengths keep clear of whole numbers, so small rounding
    // errors in the touch cannot change the count.
    const Case cases[] = {
        {1080, 1920, {300, 500}, {300, 541}, 31},     // 41 units up, 30.75 on screen
        {1080, 1920, {300, 500}, {320.5f, 500}, 21},  // 20.5 across, 20.5 on screen
        {1536, 2048, {300, 500}, {300, 540.5f}, 41},
        {1440, 3120, {300, 500}, {300, 552.5f}, 33},  // iSy = 0.615385: 52.5 units, 32.3 on screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        ASSERT_NO_FATAL_FAILURE(start(c.width, c.height));
        giveGarlands();
        giveOffering();
        showPicture(tool3);
        showPicture(tool4);
        openCloseUp();
        press(c.from);
        const uint64_t seed = 1234;
        // Seeded after the press, so the count covers the one long move alone.
        Random::global().setSeed(seed);
        finger.move(hosts::designToWindow(c.to));
        EXPECT_EQ(drawsSince(seed), c.stamps) << "one random angle per stamp";
        release(c.to);
    }
}

TEST_F(Ceremony, TheNecklaceEndsTheCeremonyAndTheNextButtonComesTwoSecondsLater)
{
    ASSERT_NO_FATAL_FAILURE(start());
    playToStep6();
    ASSERT_EQ(tool6->getPosition(), Vec2(384, 234));
    press(tool6->getPosition());
    EXPECT_FALSE(icon6->isVisible());
    // A stop below the bride: the necklace is in hand but does not yet reach its target.
    moveTo({460, 430});
    EXPECT_FALSE(target6->isVisible());
    moveTo(kNecklace);
    EXPECT_TRUE(target6->isVisible());
    EXPECT_EQ(target6->getScaleX(), 0.75f);
    EXPECT_EQ(target6->getScaleY(), 0.85f);
    EXPECT_EQ(tool6->getOpacity(), 253);
    EXPECT_EQ(icon6->getScale(), 0);
    release(kNecklace);
    const int fanfares = effectCount("FullParticle.mp3");

    wait(1.0 + 0.3);
    // The last tool has no successor and moves 500 units instead of a full screen width: 384 - 500
    // = -116.
    expectAt(tool6, Vec2(-116, 234), "moved away by 500");
    // With the two frames of the move and the release, the clock is now one frame short of two
    // seconds. The next two frames bring the button and the fanfare.
    wait(0.7 - 3.0 / 60);
    EXPECT_EQ(nextButton()->getScale(), 0);
    EXPECT_EQ(effectCount("FullParticle.mp3"), fanfares);
    frames(2);
    EXPECT_GT(nextButton()->getScale(), 0.85f);
    EXPECT_EQ(effectCount("FullParticle.mp3"), fanfares + 1);
    std::vector<std::string> showers;
    for (auto* p : findAll<ParticleSystemQuad>(view))
        if (p->getFileName().rfind("Flowerpart", 0) == 0) showers.push_back(p->getFileName());
    EXPECT_EQ(showers, (std::vector<std::string>{"Flowerpart1.plist", "Flowerpart2.plist"}));

    // Next goes on to level 12 if there is one; the last level keeps itself.
    ViewNo = 11;
    const Vec2 next = nextButton()->getPosition();
    tap(next.x, next.y);
    // Gives 12 if that level exists and stays at 11 if this is the last one. Either way the
    // loading scene comes next.
    EXPECT_EQ(ViewNo, std::min(12, lastLevel()));
    wait(0.5);
    EXPECT_EQ(scene(), "Loading");
}

TEST_F(Ceremony, PlaysThroughOnAShortAndATallScreen)
{
    // The three shapes scale the layer's height differently: 1 for 1536 x 2048, about 0.615 for
    // 1440 x 3120 and 0.75 for 1080 x 1920. The same design positions must work on all of them.
    for (auto [w, h] : {std::pair{1536, 2048}, {1440, 3120}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TearDown();
        ASSERT_NO_FATAL_FAILURE(start(w, h));
        playToStep6();
        dragTo(tool6->getPosition(), kNecklace);
        // Just past the two seconds after which the next button appears.
        wait(2.1);
        EXPECT_TRUE(headMark->isVisible());
        for (Sprite* target : {target1a, target1b, target2}) EXPECT_EQ(target->getScale(), 1);
        EXPECT_TRUE(target6->isVisible());
        EXPECT_GT(nextButton()->getScale(), 0.85f);
        // Dragged tools end done; the tap tools stay chosen.
        for (Sprite* tool : {tool1, tool2, tool6}) EXPECT_EQ(tool->getOpacity(), 253);
        for (Sprite* tool : {tool3, tool4, tool5}) EXPECT_EQ(tool->getOpacity(), 254);
    }
}
