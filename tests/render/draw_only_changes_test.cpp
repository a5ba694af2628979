// Frames that would show the picture already on screen draw nothing, and every kind of change
// draws again, with the same pixels a full redraw gives; the counters the dump reports.
#include "RenderFixture.h"
#include "SceneChanges.h"

#include "engine/action/Intervals.h"
#include "engine/render/RenderTexture.h"

using namespace stage;
using namespace rendertest;

namespace {

constexpr uint64_t kScreenPixels = uint64_t{kFrameWidth} * kFrameHeight;

}  // namespace

class DrawOnlyChanges : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        director()->setDrawOnlyChanges(true);
        background = addSprite(solidTexture(8, 8, kBlue, "bg"), {384, 512});
        background->setScale(96, 128);
        badge = addSprite(solidTexture(32, 32, kRed, "badge"), {200, 300});
    }

    uint64_t drawn() const { return director()->getFramesDrawn(); }

    // What the scene looks like drawn from scratch now.
    Image fullRedraw()
    {
        renderer->beginFrame({0, 0, 0, 1});
        director()->drawScene();
        return renderer->readScreen();
    }

    Sprite* background = nullptr;
    Sprite* badge = nullptr;
};

TEST_F(DrawOnlyChanges, AStillSceneDrawsOnceAndKeepsItsPicture)
{
    const Image first = frame();
    EXPECT_EQ(drawn(), 1u);
    EXPECT_TRUE(director()->didDrawLastFrame());
    for (int i = 0; i < 30; ++i) {
        const Image again = frame();
        ASSERT_EQ(again.rgba, first.rgba) << "frame " << i << " did not keep the picture";
    }
    EXPECT_EQ(drawn(), 1u);
    EXPECT_FALSE(director()->didDrawLastFrame());
    EXPECT_EQ(renderer->getStats().drawCalls, 0u);
}

// Each change draws exactly one frame, equal to a full redraw, and the screen is still again after.
TEST_F(DrawOnlyChanges, EveryKindOfChangeDrawsOneFrame)
{
    RefPtr<Sprite> extra = Sprite::createWithTexture(solidTexture(16, 16, kGreen, "extra"));
    extra->setPosition({500, 700});
    // Empty, it shows nothing: adding it changes no pixel.
    RenderTexture* canvas = RenderTexture::create(64, 64);
    canvas->setPosition({600, 200});
    scene->addChild(canvas);
    const std::vector<SceneChange> changes = everyKindOfChange(badge, canvas, extra.get(), scene, renderer.get());
    frame();
    for (const auto& [name, change] : changes) {
        const uint64_t before = drawn();
        change();
        const Image shown = frame();
        EXPECT_EQ(drawn(), before + 1) << name << " drew no frame";
        frame();
        frame();
        EXPECT_EQ(drawn(), before + 1) << "still after " << name << ", frames kept drawing";
        EXPECT_EQ(shown.rgba, fullRedraw().rgba) << name << ": the picture differs from a full redraw";
        frame();  // a shot's redraw leaves the screen as the last frame showed it
        EXPECT_EQ(drawn(), before + 1) << name;
    }
}

TEST_F(DrawOnlyChanges, AnActionDrawsWhileItRunsOnly)
{
    frame();
    badge->runAction(MoveBy::create(0.5f, {60, 0}));
    const uint64_t before = drawn();
    for (int i = 0; i < 60; ++i) frame();
    // 30 frames of movement; the last step lands on the end and the rest stand still.
    EXPECT_EQ(drawn() - before, 30u);
    EXPECT_EQ(badge->getNumberOfRunningActions(), 0u);
}

TEST_F(DrawOnlyChanges, WithoutItEveryFrameDraws)
{
    director()->setDrawOnlyChanges(false);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(drawn(), 5u);
}

// The fill each drawn frame costs: the opaque background covers the screen once (what lies under
// an opaque quad is trimmed away), the badge adds its own area.
TEST_F(DrawOnlyChanges, PixelsDrawnCountTheFill)
{
    badge->setVisible(false);
    frame();
    EXPECT_EQ(director()->getPixelsDrawn(), kScreenPixels);
    Sprite* cover = addSprite(solidTexture(8, 8, kGreen, "cover"), {384, 512});
    cover->setScale(96, 128);
    frame();
    EXPECT_EQ(director()->getPixelsDrawn(), 2 * kScreenPixels) << "the background under the cover was filled";
    cover->removeFromParent();
    badge->setVisible(true);
    frame();
    // 32 x 32 design units at 1080/768 x 1920/1024 pixels each.
    const uint64_t badgePixels = uint64_t{45} * 60;
    EXPECT_NEAR(static_cast<double>(director()->getPixelsDrawn() - 3 * kScreenPixels), badgePixels, 100.0);
    frame();
    EXPECT_EQ(director()->getFramesDrawn(), 3u);
}

// Headless frames: counted as on screen, but the screen's pixels stay as the last shot left them.
TEST_F(DrawOnlyChanges, ADiscardedScreenCountsButKeepsItsPixels)
{
    const Image shown = frame();
    renderer->setScreenDiscarded(true);
    badge->setPosition({400, 400});
    const Image after = frame();
    EXPECT_EQ(drawn(), 2u);
    EXPECT_GT(director()->getPixelsDrawn(), kScreenPixels);
    EXPECT_EQ(after.rgba, shown.rgba);
    renderer->setScreenDiscarded(false);
}

// The screen keeps the last frame, so a small change redraws its own area only, with the pixels
// a whole redraw gives.
TEST_F(DrawOnlyChanges, ASmallChangeRedrawsItsOwnArea)
{
    frame();
    const uint64_t before = director()->getPixelsDrawn();
    badge->setPosition({205, 300});
    const Image shown = frame();
    const uint64_t pixels = director()->getPixelsDrawn() - before;
    EXPECT_GT(pixels, 0u);
    EXPECT_LT(pixels, kScreenPixels / 50) << "the whole screen was filled for a 5-unit move";
    EXPECT_EQ(shown.rgba, fullRedraw().rgba);
}

// Two small changes far apart redraw two small parts, not the box around both.
TEST_F(DrawOnlyChanges, ChangesFarApartRedrawOnlyTheirParts)
{
    Sprite* far = addSprite(solidTexture(32, 32, kGreen, "far"), {700, 950});
    frame();
    const uint64_t before = director()->getPixelsDrawn();
    badge->setOpacity(200);
    far->setOpacity(100);
    const Image shown = frame();
    EXPECT_LT(director()->getPixelsDrawn() - before, kScreenPixels / 10);
    EXPECT_EQ(shown.rgba, fullRedraw().rgba);
}

// Under an opaque cover (a full-screen ad), what moves shows nothing: no frame is drawn for it.
TEST_F(DrawOnlyChanges, AChangeHiddenUnderAnOpaqueCoverDrawsNothing)
{
    Sprite* cover = addSprite(solidTexture(8, 8, kGreen, "cover"), {384, 512});
    cover->setScale(96, 128);
    frame();
    const uint64_t before = drawn();
    badge->setPosition({260, 340});
    frame();
    EXPECT_EQ(drawn(), before) << "a frame was drawn for a badge no one can see";
    cover->setOpacity(254);
    const Image shown = frame();
    EXPECT_EQ(drawn(), before + 1) << "the cover let the badge through";
    EXPECT_EQ(shown.rgba, fullRedraw().rgba);
}
