// Render textures as the stroke canvas uses them: snapshots, erase stamps, strokes kept between
// passes, clears, and the picture shown upright on the screen.
#include "RenderFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"

using namespace stage;
using namespace rendertest;

namespace {

constexpr Color4B kSkin{230, 180, 150, 255};

// A round stamp: opaque disc of radius 8 in a 16 x 16 image, soft nowhere.
Texture* discTexture()
{
    return Texture::createWithImage(makeImage(16, 16,
                                              [](int x, int y) {
                                                  // Distances are taken from pixel centres, hence the
                                                  // 0.5, to the middle of the image at (8, 8). Pixel
                                                  // (0, 7) is at 56.25 + 0.25 = 56.5 and is white; the
                                                  // corner (0, 0) is at 112.5, over 64, and stays
                                                  // clear.
                                                  const float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
                                                  return dx * dx + dy * dy <= 64 ? kWhite : kClear;
                                              }),
                                    "disc");
}

// The scale of 1.5 sets the distances the tests rely on: the disc's radius becomes 12, a 16 pixel
// texture covers 24 units and a 20 pixel one 30. The sprite has no parent, so `at` is directly a
// canvas point.
Sprite* stamp(Texture* texture, Vec2 at, const BlendFunc& blend, float rotation = 0)
{
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setBlendFunc(blend);
    sprite->setRotation(rotation);
    sprite->setScale(1.5f);
    sprite->setPosition(at);
    return sprite;
}

// Canvas point (x, y) in its own space (origin bottom-left) read from its top-first pixels.
Color4B canvasAt(const Image& pixels, float x, float y)
{
    // Rows are stored from the top, so y is flipped: in a canvas 1024 high, y 0 is row 1023 and y
    // 1000 is row 23. Fractions are cut off, and a point outside the canvas is not caught here.
    return pixelAt(pixels, static_cast<int>(x), pixels.height - 1 - static_cast<int>(y));
}

}  // namespace

// The canvas has the size of the 768 x 1024 design space and sits at its centre, so a canvas point
// and a design point have the same coordinates. Tests can therefore use the same numbers with
// canvasAt on the texture and atDesign on the screen.
class Canvas : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would go on to use a scene that may not exist.
        if (HasFatalFailure()) return;
        canvas = RenderTexture::create(768, 1024);
        canvas->setPosition({384, 512});
        scene->addChild(canvas);
        disc = discTexture();
    }

    // The snapshot: an opaque "face" over the whole canvas, drawn without clearing.
    void snapshot()
    {
        Sprite* face = Sprite::createWithTexture(solidTexture(8, 8, kSkin));
        face->setPosition({384, 512});
        // The 8 x 8 texture grows to 768 x 1024, exactly the canvas. Being opaque, it also
        // replaces whatever earlier strokes left there.
        face->setScale(96, 128);
        canvas->begin();
        canvas->draw(face);
        canvas->end();
    }

    RenderTexture* canvas = nullptr;
    Texture* disc = nullptr;
};

TEST_F(Canvas, StartsTransparentAndReadsTopRowFirst)
{
    ASSERT_EQ(canvas->getPixelsWide(), 768);
    ASSERT_EQ(canvas->getPixelsHigh(), 1024);
    Image pixels = canvas->readPixels();
    ASSERT_EQ(pixels.width, 768);
    ASSERT_EQ(pixels.height, 1024);
    EXPECT_TRUE(sameColor(pixelAt(pixels, 384, 512), kClear, 0));

    canvas->begin();
    canvas->draw(stamp(disc, {100, 1000}, BlendFunc::normal()));
    canvas->end();
    pixels = canvas->readPixels();
    EXPECT_TRUE(sameColor(pixelAt(pixels, 100, 23), kWhite)) << "y 1000 is near the top row";
    // A picture read bottom row first would have the stamp here, at row 1000.
    EXPECT_TRUE(sameColor(pixelAt(pixels, 100, 1000), kClear));
}

TEST_F(Canvas, EraseStampsClearAlphaWhereStampedAndNothingElse)
{
    snapshot();
    // The first three stamps lie one unit apart, as in a dragged stroke, so most of their area is
    // erased more than once and must still end at exactly zero.
    const Vec2 stamped[] = {{300, 700}, {301, 700}, {302, 700}, {450, 520}};
    canvas->begin();
    for (Vec2 at : stamped) canvas->draw(stamp(disc, at, BlendFunc::erase(), 45));
    canvas->end();

    const Image pixels = canvas->readPixels();
    for (Vec2 at : stamped) {
        SCOPED_TRACE(::testing::Message() << "stamp at " << at.x << ", " << at.y);
        EXPECT_TRUE(sameColor(canvasAt(pixels, at.x, at.y), kClear, 0));
        // This point is about 7.1 units from the stamp's centre, well within the scaled radius of
        // 12.
        EXPECT_TRUE(sameColor(canvasAt(pixels, at.x + 5, at.y - 5), kClear, 0)) << "inside the 1.5x disc";
    }
    // The closest of these is 28 units from a stamp's centre, while a stamp turned by 45 degrees
    // reaches only 17 even at the corners of its quad. Two canvas corners are included to catch
    // changes far from any stroke.
    const Vec2 untouched[] = {{0, 0}, {767, 1023}, {300, 730}, {330, 700}, {450, 550}, {384, 100}};
    for (Vec2 at : untouched) {
        SCOPED_TRACE(::testing::Message() << "untouched " << at.x << ", " << at.y);
        EXPECT_TRUE(sameColor(canvasAt(pixels, at.x, at.y), kSkin, 0));
    }
}

TEST_F(Canvas, PartlyTransparentStampsEraseInProportion)
{
    snapshot();
    canvas->begin();
    canvas->draw(stamp(solidTexture(16, 16, {128, 128, 128, 128}), {384, 512}, BlendFunc::erase()));
    canvas->end();
    // What is left stays premultiplied: colour and alpha both scaled by 1 - 128/255.
    EXPECT_TRUE(sameColor(canvasAt(canvas->readPixels(), 384, 512), {115, 90, 75, 127}));
}

TEST_F(Canvas, ErasedAreasShowTheSceneBelow)
{
    // The face pack under the canvas appears only where stamps have erased the snapshot.
    Sprite* pack = Sprite::createWithTexture(solidTexture(8, 8, kGreen));
    pack->setPosition({384, 512});
    // The pack covers x 304 to 464 and y 432 to 592, far more than the stamp. The point (384, 540)
    // checked below is over the pack but outside the stamp, so skin there shows that the canvas
    // still hides what was not erased.
    pack->setScale(20);
    scene->addChild(pack, -1);
    snapshot();
    canvas->begin();
    canvas->draw(stamp(disc, {384, 512}, BlendFunc::erase()));
    canvas->end();
    const Image screen = frame();
    EXPECT_TRUE(sameColor(atDesign(screen, 384, 512), kGreen));
    EXPECT_TRUE(sameColor(atDesign(screen, 384, 540), kSkin));
    EXPECT_TRUE(sameColor(atDesign(screen, 100, 900), kSkin));
}

TEST_F(Canvas, BeginWithoutClearKeepsEarlierStrokes)
{
    const Vec2 first{200, 300}, second{500, 800};
    canvas->begin();
    canvas->draw(stamp(solidTexture(16, 16, kRed), first, BlendFunc::normal()));
    canvas->end();
    canvas->begin();
    canvas->draw(stamp(solidTexture(16, 16, kBlue), second, BlendFunc::normal()));
    canvas->end();
    Image pixels = canvas->readPixels();
    EXPECT_TRUE(sameColor(canvasAt(pixels, first.x, first.y), kRed));
    EXPECT_TRUE(sameColor(canvasAt(pixels, second.x, second.y), kBlue));

    // The second stroke is drawn again in the same pass because the clear removes both; only the
    // first, which is not redrawn, should be gone.
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->draw(stamp(solidTexture(16, 16, kBlue), second, BlendFunc::normal()));
    canvas->end();
    pixels = canvas->readPixels();
    EXPECT_TRUE(sameColor(canvasAt(pixels, first.x, first.y), kClear, 0)) << "a clearing begin starts afresh";
    EXPECT_TRUE(sameColor(canvasAt(pixels, second.x, second.y), kBlue));
}

TEST_F(Canvas, ClearFillsTheWholeTexture)
{
    struct Case {
        const char* name;
        bool whileDrawing;
        Color4F color;
        Color4B expected;
    };
    const Case cases[] = {
        {"transparent", false, {0, 0, 0, 0}, kClear},
        {"opaque blue", false, {0, 0, 1, 1}, kBlue},
        {"while drawing", true, {0, 0, 0, 0}, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a full opaque picture, so a clear that did nothing, or reached
        // only part of the canvas, would leave skin at one of the points read.
        snapshot();
        if (c.whileDrawing) canvas->begin();
        canvas->clear(c.color.r, c.color.g, c.color.b, c.color.a);
        if (c.whileDrawing) canvas->end();
        const Image pixels = canvas->readPixels();
        for (Vec2 at : {Vec2{0, 0}, Vec2{384, 512}, Vec2{767, 1023}})
            EXPECT_TRUE(sameColor(canvasAt(pixels, at.x, at.y), c.expected, 0));
    }
}

TEST_F(Canvas, ShowsUprightOnTheScreen)
{
    canvas->begin();
    // One stamp is high on the left and the other low on the right, so a picture flipped either
    // way would miss both expected places.
    canvas->draw(stamp(solidTexture(20, 20, kRed), {100, 900}, BlendFunc::normal()));
    canvas->draw(stamp(solidTexture(20, 20, kBlue), {600, 150}, BlendFunc::normal()));
    canvas->end();
    const Image screen = frame();
    EXPECT_TRUE(sameColor(atDesign(screen, 100, 900), kRed));
    EXPECT_TRUE(sameColor(atDesign(screen, 600, 150), kBlue));
    EXPECT_TRUE(sameColor(atDesign(screen, 100, 150), kBlack));
}

TEST_F(Canvas, DrawsANodeTreeWithItsOwnTransformOnly)
{
    // The share picture: a layer drawn with its children; its parent's transform is not applied.
    Node* parent = Node::create();
    parent->setScale(0.5f);
    parent->setPosition({200, 0});
    scene->addChild(parent);
    Layer* card = Layer::create();
    // Only this offset should count: the child at (100, 100) lands at (110, 120). With the
    // parent's scale and position as well it would land at (255, 60).
    card->setPosition({10, 20});
    parent->addChild(card);
    addSprite(solidTexture(20, 20, kRed), {100, 100}, card);
    Sprite* hidden = addSprite(solidTexture(20, 20, kBlue), {300, 300}, card);
    hidden->setVisible(false);
    Sprite* faded = addSprite(solidTexture(20, 20, kWhite), {500, 500}, card);
    // White at opacity 128 is stored premultiplied on the clear canvas, so colour and alpha both
    // read 128.
    faded->setOpacity(128);

    canvas->begin();
    canvas->draw(card);
    canvas->end();
    const Image pixels = canvas->readPixels();
    EXPECT_TRUE(sameColor(canvasAt(pixels, 110, 120), kRed));
    EXPECT_TRUE(sameColor(canvasAt(pixels, 310, 320), kClear, 0)) << "hidden nodes stay out";
    EXPECT_TRUE(sameColor(canvasAt(pixels, 510, 520), {128, 128, 128, 128}));
}

TEST_F(Canvas, EachSnapshotShowsTheSpritesVisibleAtThatMoment)
{
    // Props the player toggles, drawn one by one into the picture: each snapshot follows their
    // visibility as it is then, not as it was at the last snapshot.
    const Color4B colors[3] = {kRed, kGreen, kBlue};
    Layer* props = Layer::create();
    scene->addChild(props);
    Sprite* sprites[3];
    // The sprites stand at x 150, 350 and 550 and are 20 wide, so none can cover another and each
    // point read belongs to one sprite.
    for (int i = 0; i < 3; ++i) sprites[i] = addSprite(solidTexture(20, 20, colors[i]), {150.0f + 200 * i, 500}, props);
    struct Case {
        const char* name;
        bool visible[3];
    };
    const Case cases[] = {
        {"all shown", {true, true, true}},
        {"middle hidden", {true, false, true}},
        {"all hidden", {false, false, false}},
        {"shown again", {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) sprites[i]->setVisible(c.visible[i]);
        // The clear is needed because the canvas keeps earlier passes: a sprite hidden in this
        // round would otherwise still show from the round before.
        canvas->beginWithClear(0, 0, 0, 0);
        for (Sprite* sprite : sprites) canvas->draw(sprite);
        canvas->end();
        const Image pixels = canvas->readPixels();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(sameColor(canvasAt(pixels, 150.0f + 200 * i, 500), c.visible[i] ? colors[i] : kClear, 0))
                << "sprite " << i;
    }
}

TEST_F(Canvas, AScaleGivesMorePixelsForTheSameDesignSize)
{
    RenderTexture* sharp = RenderTexture::create(50, 40, 2);
    EXPECT_EQ(sharp->getContentSize(), Size(50, 40));
    EXPECT_EQ(sharp->getPixelsWide(), 100);
    EXPECT_EQ(sharp->getPixelsHigh(), 80);
    // Anchored at the origin, 25 x 20 units fill the bottom-left quarter: pixel columns 0 to 49
    // and rows 40 to 79. The four points below lie just inside and just outside those edges.
    Sprite* corner = Sprite::createWithTexture(solidTexture(25, 20, kRed));
    corner->setAnchorPoint({0, 0});
    sharp->begin();
    sharp->draw(corner);
    sharp->end();
    const Image pixels = sharp->readPixels();
    ASSERT_EQ(pixels.width, 100);
    EXPECT_TRUE(sameColor(pixelAt(pixels, 2, 78), kRed));
    EXPECT_TRUE(sameColor(pixelAt(pixels, 48, 41), kRed));
    EXPECT_TRUE(sameColor(pixelAt(pixels, 52, 41), kClear, 0));
    EXPECT_TRUE(sameColor(pixelAt(pixels, 48, 38), kClear, 0));
}

TEST_F(Canvas, DrawingOutsideBeginAndEndChangesNothing)
{
    LogCapture log;
    canvas->draw(stamp(disc, {384, 512}, BlendFunc::normal()));
    canvas->end();
    EXPECT_TRUE(sameColor(canvasAt(canvas->readPixels(), 384, 512), kClear, 0));
    canvas->begin();
    canvas->begin();
    // The count covers everything since the capture began, so the stray draw and end above must
    // not have warned.
    EXPECT_EQ(log.warnings.size(), 1u) << "a second begin is reported";
    // One end closes the pass although begin was called twice; the refused begin must not leave a
    // target on the renderer's stack.
    canvas->end();
    EXPECT_EQ(renderer->getTargetDepth(), 0u);
}

TEST_F(Canvas, SurvivesAReplacedRendererAsATransparentCanvas)
{
    snapshot();
    // The canvas object outlives the renderer but its pixels do not. Reading it must give a
    // transparent picture of the new renderer, and the second snapshot shows that it takes drawing
    // again.
    stopRenderer();
    ASSERT_NO_FATAL_FAILURE(startRenderer());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(sameColor(canvasAt(canvas->readPixels(), 384, 512), kClear, 0));
    snapshot();
    EXPECT_TRUE(sameColor(canvasAt(canvas->readPixels(), 384, 512), kSkin, 0));
}

// A plain TEST without the fixture, so no renderer is started; the first assertion makes sure none
// is left over from another test.
TEST(CanvasWithoutRenderer, StaysEmptyAndSaysSo)
{
    ASSERT_EQ(GLRenderer::current(), nullptr);
    // Reset first, so that the single warning expected below does not depend on what earlier tests
    // in the same process have logged.
    log::resetOnce();
    LogCapture log;
    // The canvas is never added to a scene, so this reference keeps it alive, also through the
    // drain at the end.
    RefPtr<RenderTexture> canvas = RenderTexture::create(64, 64);
    canvas->begin();
    canvas->draw(Sprite::createWithTexture(solidTexture(8, 8, kRed)));
    canvas->end();
    canvas->clear(0, 0, 0, 0);
    EXPECT_TRUE(canvas->readPixels().empty());
    EXPECT_FALSE(canvas->saveToFile("wedding.png"));
    // However many calls are made without a renderer, they add up to one warning and one error, so
    // a game that draws every frame would not flood the log.
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.errors.size(), 1u);
    AutoreleasePool::instance().drain();
}

// A canvas shows only what was drawn into it since its last clear, and the screen still shows
// every stroke: the frame matches one drawn with the whole canvas quad.
TEST_F(Canvas, ShowsOnlyWhatWasDrawnSinceItsLastClear)
{
    Texture* texture = canvas->getTexture();
    const Rect whole{0, 0, 768, 1024};
    // Asked afresh at each use, because drawing and clearing change the rectangle.
    auto visible = [&] { return texture->getVisibleRect(); };
    EXPECT_EQ(visible().size.width, 0) << "a new canvas shows nothing";

    canvas->begin();
    canvas->draw(stamp(disc, {100, 900}, BlendFunc::normal()));  // 24 x 24 around (100, 900)
    canvas->draw(stamp(disc, {300, 700}, BlendFunc::normal(), 30));
    canvas->draw(stamp(disc, {600, 100}, BlendFunc::erase()));  // erasing shows nothing new
    canvas->end();
    // The box spans both visible stamps, from 88 to about 316 across. Had the erase stamp at (600,
    // 100) counted, the right edge would be near 612 and the bottom near row 936.
    const Rect box = visible();
    EXPECT_NEAR(box.getMinX(), 100 - 12, 2);
    EXPECT_NEAR(box.getMinY(), 1024 - 900 - 12, 2);  // rows from the top
    EXPECT_NEAR(box.getMaxX(), 300 + 17, 2);         // the turned stamp reaches out to 12 * 1.37
    EXPECT_NEAR(box.getMaxY(), 1024 - 700 + 17, 2);

    // This frame has to be taken before the next line overrides the tracked rectangle with the
    // whole canvas; the two frames then differ only in how much of the quad is drawn.
    const Image trimmed = frame();
    texture->setVisibleRect(whole);
    const Image full = frame();
    EXPECT_LE(largestDifference(trimmed, full), 1) << "the trimmed canvas draws other pixels";

    canvas->clear(0, 0, 0, 0);
    EXPECT_EQ(visible().size.width, 0);
    // A clear to a colour that is not fully transparent makes every pixel visible, so the
    // rectangle goes from empty to the whole canvas without any drawing.
    canvas->clear(0.2f, 0, 0, 0.2f);
    EXPECT_EQ(visible(), whole);
}
