// Still layers under something that moves are drawn once into a kept picture and shown from it:
// every frame so drawn equals the frame drawn whole, every kind of change below shows at once,
// and the fill per frame drops to about one screen.
#include "RenderFixture.h"
#include "SceneChanges.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/base/Ref.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/RenderTexture.h"

using namespace stage;
using namespace rendertest;

namespace {

constexpr uint64_t kScreenPixels = uint64_t{kFrameWidth} * kFrameHeight;

// Noise, so a texel sampled a rounding apart shows in the pixels; premultiplied.
Texture* noiseTexture(int width, int height, uint8_t alpha, uint32_t seed)
{
    return Texture::createWithImage(
        makeImage(width, height,
                  [alpha, &seed](int, int) {
                      seed = seed * 1664525u + 1013904223u;
                      const auto shade = [alpha](uint32_t v) { return static_cast<uint8_t>((v & 255) * alpha / 255); };
                      return Color4B{shade(seed >> 24), shade(seed >> 16), shade(seed >> 8), alpha};
                  }),
        "noise" + std::to_string(seed));
}

// Draws its children clipped to its own box.
class ClippingNode : public Node {
public:
    bool isClippingChildren() const override { return true; }
};

}  // namespace

class StillLayersTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        director()->setDrawOnlyChanges(true);
        director()->setKeepStillLayers(true);
    }

    // An opaque background and `layers` half-transparent full-screen layers, then a group of
    // still decoration (a badge and a render texture); a mover on top keeps frames drawing.
    void build(int layers)
    {
        addScreenLayer(noiseTexture(64, 64, 255, 1));
        for (int i = 0; i < layers; ++i) addScreenLayer(noiseTexture(768 - 100 * i, 1024 - 100 * i, 128, 2 + i));
        decoration = Node::create();
        scene->addChild(decoration);
        badge = addSprite(solidTexture(32, 32, kRed, "badge"), {200, 300}, decoration);
        canvas = RenderTexture::create(64, 64);
        canvas->setPosition({600, 200});
        decoration->addChild(canvas);
        mover = addSprite(solidTexture(24, 24, kWhite, "mover"), {100, 900});
        mover->runAction(MoveBy::create(100, {600, -800}));
    }

    void addScreenLayer(Texture* texture)
    {
        Sprite* layer = addSprite(texture, {384, 512});
        // Not a whole number of pixels per texel: filtered between texels everywhere.
        layer->setScale(768.0f / texture->getPixelsWide() * 1.013f, 1024.0f / texture->getPixelsHigh() * 1.007f);
    }

    Image fullRedraw()
    {
        renderer->beginFrame({0, 0, 0, 1});
        director()->drawScene();
        return renderer->readScreen();
    }

    // A sprite of the decoration showing another picture every 0.1 s, as an animated flame does.
    Sprite* addFlickeringFlame()
    {
        flamePictures[0] = solidTexture(48, 48, kGreen, "flame1");
        flamePictures[1] = solidTexture(48, 48, kBlue, "flame2");
        Sprite* flame = addSprite(flamePictures[0].get(), {400, 500}, decoration);
        flame->runAction(
            RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this, flame] {
                                                       flameShown = 1 - flameShown;
                                                       flame->setTexture(flamePictures[flameShown].get());
                                                   }))));
        return flame;
    }

    const StillLayers& still() const { return director()->getStillLayers(); }

    // Pixels the next frame fills, and its picture.
    uint64_t frameFill(Image* shown = nullptr)
    {
        const uint64_t before = director()->getPixelsDrawn();
        Image image = frame();
        if (shown) *shown = std::move(image);
        return director()->getPixelsDrawn() - before;
    }

    Node* decoration = nullptr;
    Sprite* badge = nullptr;
    RenderTexture* canvas = nullptr;
    Sprite* mover = nullptr;
    RefPtr<Texture> flamePictures[2];
    int flameShown = 0;
};

TEST_F(StillLayersTest, AStillBottomIsDrawnOnceThenShownAsOneQuad)
{
    build(3);
    const uint64_t wholeFill = frameFill();
    EXPECT_GT(wholeFill, 3 * kScreenPixels) << "an opaque background and three layers over it";
    for (int i = 0; i < 2; ++i) frame();
    EXPECT_EQ(still().getPictureDraws(), 1u) << "the picture is made once the bottom has stood still";
    for (int i = 0; i < 20; ++i) {
        Image shown;
        const uint64_t fill = frameFill(&shown);
        ASSERT_GT(still().getCommandsFromPicture(), 0u) << "frame " << i << " was drawn whole";
        EXPECT_LT(fill, kScreenPixels * 11 / 10) << "frame " << i << ": the still layers were filled again";
        if (i % 5 == 0) {
            ASSERT_EQ(shown.rgba, fullRedraw().rgba) << "frame " << i << " differs from a full redraw";
        }
    }
    EXPECT_EQ(still().getPictureDraws(), 1u) << "the picture was drawn again with nothing below changed";
}

// A change below the mover shows in the very frame it is made (the picture is not shown stale),
// and the picture is made again once things stand still.
TEST_F(StillLayersTest, EveryKindOfChangeBelowShowsExactly)
{
    build(3);
    RefPtr<Sprite> extra = Sprite::createWithTexture(solidTexture(16, 16, kGreen, "extra"));
    extra->setPosition({500, 700});
    const std::vector<SceneChange> changes = everyKindOfChange(badge, canvas, extra.get(), decoration, renderer.get());
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_GT(still().getCommandsFromPicture(), 0u);
    for (const auto& [name, change] : changes) {
        change();
        const Image shown = frame();
        EXPECT_EQ(shown.rgba, fullRedraw().rgba) << name << ": the frame after it differs from a full redraw";
        for (int i = 0; i < 3; ++i) frame();
        Image later;
        const uint64_t fill = frameFill(&later);
        EXPECT_GT(still().getCommandsFromPicture(), 0u) << "no picture again after " << name;
        EXPECT_LT(fill, kScreenPixels * 11 / 10) << name;
        EXPECT_EQ(later.rgba, fullRedraw().rgba) << "after " << name << ", from the picture made anew";
    }
}

// A part above the still layers that changes every few frames (an animation's pictures, 10 a
// second) stays out of the picture: taken in, each of its changes would draw the whole bottom again.
TEST_F(StillLayersTest, APartChangingEveryFewFramesStaysOutOfThePicture)
{
    build(3);
    addFlickeringFlame();
    for (int i = 0; i < 20; ++i) frame();
    uint64_t most = 0;
    for (int i = 0; i < 3 * static_cast<int>(StillLayers::kSettledFrames); ++i) {
        Image image;
        most = std::max(most, frameFill(&image));
        ASSERT_GT(still().getCommandsFromPicture(), 0u) << "frame " << i << " was drawn whole";
        if (i % 7 == 0) {
            ASSERT_EQ(image.rgba, fullRedraw().rgba) << "frame " << i << " differs from a full redraw";
        }
    }
    EXPECT_LT(most, kScreenPixels * 12 / 10) << "a frame drew the still layers again";
}

// Where the restless part was is only a place in the frame: once it has gone, a clipped group
// moved over that place joins the picture whole, its clip opened and closed within the picture.
TEST_F(StillLayersTest, AClippedGroupInTheRestlessPartsPlaceJoinsWhole)
{
    build(3);
    RefPtr<Sprite> flame = addFlickeringFlame();
    Node* window = createAutoreleased<ClippingNode>();
    window->setContentSize({200, 200});
    window->setPosition({300, 300});
    decoration->addChild(window);
    // Larger than its window: the clip shows in the pixels.
    addSprite(noiseTexture(64, 64, 255, 11), {100, 100}, window)->setScale(6);
    for (int i = 0; i < 40; ++i) frame();
    LogCapture log;
    // The flame and a badge below it go: the clipped group moves down over where the flame was.
    flame->stopAllActions();
    flame->removeFromParent();
    badge->removeFromParent();
    for (int i = 0; i < 8; ++i) {
        Image image;
        frameFill(&image);
        ASSERT_EQ(image.rgba, fullRedraw().rgba) << "frame " << i << " after the flame went";
    }
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

// A change in the bottom starts the picture afresh: what was restless above it before may join it
// as soon as it stands still.
TEST_F(StillLayersTest, AChangeInTheBottomForgetsWhatWasRestless)
{
    build(3);
    Sprite* flame = addFlickeringFlame();
    Sprite* veil = addSprite(noiseTexture(96, 128, 128, 7), {384, 512}, decoration);
    veil->setScale(8, 8);
    for (int i = 0; i < 40; ++i) frame();
    flame->stopAllActions();
    badge->setPosition({220, 320});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_LT(frameFill(), kScreenPixels * 12 / 10) << "the flame and the veil above it stay out of the picture";
}

// A layer that joined the picture and stayed is a still layer: changed long after, it joins the
// picture again as soon as it stands still, as the first time.
TEST_F(StillLayersTest, ALayerChangedLongAfterJoiningJoinsAgainAtOnce)
{
    build(1);
    for (int i = 0; i < 10; ++i) frame();
    Sprite* veil = addSprite(noiseTexture(96, 128, 128, 7), {384, 512}, decoration);
    veil->setScale(8, 8);
    const auto fillAfter = [this](int frames) {
        for (int i = 1; i < frames; ++i) frame();
        return frameFill();
    };
    EXPECT_LT(fillAfter(4), kScreenPixels * 12 / 10) << "the veil did not join the picture";
    for (int i = 0; i < 2 * static_cast<int>(StillLayers::kSettledFrames); ++i) frame();
    veil->setOpacity(200);
    EXPECT_LT(fillAfter(4), kScreenPixels * 12 / 10) << "the veil, changed once, waits to join again";
}

// Showing the picture costs a screen: a bottom that costs less is drawn as it is.
TEST_F(StillLayersTest, APictureOnlyWhereItPaysOff)
{
    const struct {
        int layers;
        bool picture;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layers) + " layers over the background");
        scene->removeAllChildren();
        build(c.layers);
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(still().getCommandsFromPicture() > 0, c.picture);
    }
}

// An opaque panel on top hides part of the layers: drawn in one go they are trimmed under it, and
// the picture holds them trimmed the same way, so frames from it are still the frames drawn whole.
TEST_F(StillLayersTest, AnOpaquePanelOverPartOfTheLayersTrimsThePictureAsAFrame)
{
    build(2);
    Sprite* panel = addSprite(noiseTexture(64, 64, 255, 9), {384, 1000});
    panel->setScale(14.0f, 1.1f);  // across the screen, over its top
    for (int i = 0; i < 3; ++i) frame();
    for (int i = 0; i < 3; ++i) {
        Image shown;
        frameFill(&shown);
        EXPECT_GT(still().getCommandsFromPicture(), 0u) << "frame " << i;
        EXPECT_EQ(shown.rgba, fullRedraw().rgba) << "frame " << i;
    }
    // Sliding, it trims the layers differently each frame: they are not still any more.
    panel->runAction(MoveBy::create(1, {0, -60}));
    for (int i = 0; i < 3; ++i) {
        Image shown;
        frameFill(&shown);
        EXPECT_EQ(still().getCommandsFromPicture(), 0u) << "sliding, frame " << i;
        EXPECT_EQ(shown.rgba, fullRedraw().rgba) << "sliding, frame " << i;
    }
}

namespace {

// Keeps the quads a replayed frame sends.
class QuadList : public Renderer {
public:
    void drawQuad(Texture*, const QuadVertex quad[4], const BlendFunc&) override { quads.emplace_back(quad, quad + 4); }
    void flush() override {}
    std::vector<std::vector<QuadVertex>> quads;
};

}  // namespace

// Which quads on top cut away part of one below, as the renderer would trim them drawing the frame;
// what shows nothing is dropped.
TEST(FrameRecordTrim, AnOpaqueUnclippedQuadCutsAwayWhatItHidesBelow)
{
    RefPtr<Texture> opaque = solidTexture(4, 4, kRed, "opaque");
    RefPtr<Texture> clear = solidTexture(4, 4, {0, 0, 0, 128}, "translucent");
    AutoreleasePool::instance().drain();  // no frame follows to release them
    using Quad = std::vector<QuadVertex>;
    auto quad = [](float x0, float y0, float x1, float y1, uint8_t alpha = 255) {
        const Color4B c{alpha, alpha, alpha, alpha};
        return Quad{{x0, y0, 0, 1, c}, {x1, y0, 1, 1, c}, {x0, y1, 0, 0, c}, {x1, y1, 1, 0, c}};
    };
    auto box = [](const Quad& q) { return Rect(q[0].x, q[0].y, q[3].x - q[0].x, q[3].y - q[0].y); };
    const Quad square = quad(0, 0, 100, 100);
    const struct {
        const char* name;
        Quad below;
        Quad top;
        Texture* texture;
        BlendFunc blend;
        bool clipped;
        Rect left;  // what shows of the quad below (none: it is dropped)
    } cases[] = {
        {"across its lower half",
         square,
         quad(0, 0, 100, 50),
         opaque.get(),
         BlendFunc::normal(),
         false,
         {0, 50, 100, 50}},
        {"over a corner only",
         square,
         quad(50, 50, 150, 150),
         opaque.get(),
         BlendFunc::normal(),
         false,
         {0, 0, 100, 100}},
        {"over all of it", square, quad(-10, -10, 110, 110), opaque.get(), BlendFunc::normal(), false, {0, 0, 0, 0}},
        {"of a translucent texture",
         square,
         quad(0, 0, 100, 50),
         clear.get(),
         BlendFunc::normal(),
         false,
         {0, 0, 100, 100}},
        {"at half opacity",
         square,
         quad(0, 0, 100, 50, 128),
         opaque.get(),
         BlendFunc::normal(),
         false,
         {0, 0, 100, 100}},
        {"added on", square, quad(0, 0, 100, 50), opaque.get(), BlendFunc::additive(), false, {0, 0, 100, 100}},
        {"inside a clip", square, quad(0, 0, 100, 50), opaque.get(), BlendFunc::normal(), true, {0, 0, 100, 100}},
        // Cut to the screen first, the quad below is only as wide as the screen.
        {"across the screen over a wider one",
         quad(-100, 0, 868, 100),
         quad(0, 0, 768, 50),
         opaque.get(),
         BlendFunc::normal(),
         false,
         {0, 50, 768, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRecord frame;
        frame.drawQuad(opaque.get(), c.below.data(), BlendFunc::normal());
        if (c.clipped) frame.pushClip({0, 0, 768, 1024});
        frame.drawQuad(c.texture, c.top.data(), c.blend);
        if (c.clipped) frame.popClip();
        frame.trimHidden({768, 1024});
        QuadList sent;
        frame.replay(sent);
        if (c.left.size.width == 0) {
            EXPECT_EQ(sent.quads.size(), 1u) << "a quad hidden whole is still sent";
            continue;
        }
        ASSERT_EQ(sent.quads.size(), 2u);
        const Rect left = box(sent.quads[0]);
        EXPECT_EQ(left.origin.x, c.left.origin.x);
        EXPECT_EQ(left.origin.y, c.left.origin.y);
        EXPECT_EQ(left.size.width, c.left.size.width);
        EXPECT_EQ(left.size.height, c.left.size.height);
    }
    // Off the screen, a quad is not sent at all.
    FrameRecord frame;
    frame.drawQuad(opaque.get(), quad(800, 0, 900, 100).data(), BlendFunc::normal());
    frame.trimHidden({768, 1024});
    QuadList sent;
    frame.replay(sent);
    EXPECT_TRUE(sent.quads.empty());
}
