// What reaches the screen: placement under exact fit, draw order, colour, flips, texture rectangles, blends.
#include "RenderFixture.h"

#include "engine/scene/Layer.h"

#include <GLES2/gl2.h>

using namespace stage;
using namespace rendertest;

using Screen = RenderTest;

TEST_F(Screen, SpritesLandOnTheWindowPixelsOfTheirDesignRectangle)
{
    // 768 x 1024 stretched over 1080 x 1920: 1.40625 px per unit across, 1.875 down. The sprite
    // sits in a layer, which scales about the design centre (a level squashes its layer to 3/4).
    struct Case {
        const char* name;
        float layerScaleY;
        Vec2 position, anchor;
        float scale;
        // A pixel counts as covered when its centre is inside the sprite. For "centred", x 90 to
        // 110 becomes 126.56 to 154.69, so the first centre inside is 127.5 and the last 154.5:
        // pixels 127 to 154. Design y points up, so the top edge at 216 is (1024 - 216) * 1.875 =
        // row 1515.
        int left, top, right, bottom;  // first and last covered pixel, rows from the top
    };
    const Case cases[] = {
        {"centred", 1, {100, 204}, {0.5f, 0.5f}, 1, 127, 1515, 154, 1559},
        {"bottom-left corner", 1, {0, 0}, {0, 0}, 1, 0, 1875, 27, 1919},
        {"top-right corner", 1, {768, 1024}, {1, 1}, 1, 1052, 0, 1079, 44},
        {"scaled twice", 1, {384, 504}, {0.5f, 0.5f}, 2, 512, 930, 567, 1019},
        // Layer y = 512 + (y - 512) * 0.75 in design units.
        {"squashed layer: at its centre", 0.75f, {384, 512}, {0.5f, 0.5f}, 1, 526, 943, 553, 976},
        {"squashed layer: low", 0.75f, {100, 204}, {0.5f, 0.5f}, 1, 127, 1376, 154, 1409},
        {"squashed layer: top-left corner", 0.75f, {0, 1024}, {0, 1}, 1, 0, 240, 27, 273},
        {"squashed layer: scaled twice", 0.75f, {384, 800}, {0.5f, 0.5f}, 2, 512, 521, 567, 588},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene lives through all cases, so the last case's sprites must go or they would show
        // up in the pixels tested for black.
        scene->removeAllChildren();
        Layer* layer = Layer::create();
        layer->setScale(1, c.layerScaleY);
        scene->addChild(layer);
        Sprite* sprite = addSprite(solidTexture(20, 24, kRed), c.position, layer);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScale(c.scale);
        const Image screen = frame();
        ASSERT_EQ(screen.width, kFrameWidth);
        ASSERT_EQ(screen.height, kFrameHeight);
        // Red at two opposite corners and the middle, then black one pixel outside each edge, pins
        // the rectangle to the exact pixel. Edges that touch the window's border have no outside
        // pixel to read, hence the conditions.
        EXPECT_TRUE(sameColor(pixelAt(screen, c.left, c.top), kRed));
        EXPECT_TRUE(sameColor(pixelAt(screen, c.right, c.bottom), kRed));
        EXPECT_TRUE(sameColor(pixelAt(screen, (c.left + c.right) / 2, (c.top + c.bottom) / 2), kRed));
        if (c.left > 0) {
            EXPECT_TRUE(sameColor(pixelAt(screen, c.left - 1, c.top), kBlack));
        }
        if (c.top > 0) {
            EXPECT_TRUE(sameColor(pixelAt(screen, c.left, c.top - 1), kBlack));
        }
        if (c.right < kFrameWidth - 1) {
            EXPECT_TRUE(sameColor(pixelAt(screen, c.right + 1, c.bottom), kBlack));
        }
        if (c.bottom < kFrameHeight - 1) {
            EXPECT_TRUE(sameColor(pixelAt(screen, c.right, c.bottom + 1), kBlack));
        }
    }
}

TEST_F(Screen, OverlapsFollowTheDrawOrder)
{
    struct Case {
        const char* name;
        int firstLocalZ, secondLocalZ;
        float firstGlobalZ, secondGlobalZ;
        Color4B expected;  // first is red, second blue
    };
    // Global z is compared first, then local z, then the order of adding. In the last case the
    // second sprite has local z 5 but global z 0, so the first, with global z 1, still covers it.
    const Case cases[] = {
        {"later sibling on top", 0, 0, 0, 0, kBlue},
        {"higher local z on top", 1, 0, 0, 0, kRed},
        {"global z beats tree order", 0, 0, 1, 0, kRed},
        {"global z beats local z", 0, 5, 1, 0, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* first = Sprite::createWithTexture(solidTexture(40, 40, kRed));
        Sprite* second = Sprite::createWithTexture(solidTexture(40, 40, kBlue));
        // The squares cover 280-320 and 290-330 on both axes, so the probe at (305, 305) lies in
        // both and shows whichever is drawn last.
        first->setPosition({300, 300});
        second->setPosition({310, 310});
        first->setGlobalZOrder(c.firstGlobalZ);
        second->setGlobalZOrder(c.secondGlobalZ);
        scene->addChild(first, c.firstLocalZ);
        scene->addChild(second, c.secondLocalZ);
        EXPECT_TRUE(sameColor(atDesign(frame(), 305, 305), c.expected));
    }
}

TEST_F(Screen, ChildrenWithNegativeZDrawUnderTheirParent)
{
    Sprite* parent = addSprite(solidTexture(40, 40, kRed), {300, 300});
    Sprite* child = Sprite::createWithTexture(solidTexture(40, 40, kBlue));
    child->setPosition({20, 20});  // the parent's centre, in its own space
    // The child covers exactly the same square as its parent, so blue would show at the centre if
    // the negative z were ignored.
    parent->addChild(child, -1);
    EXPECT_TRUE(sameColor(atDesign(frame(), 300, 300), kRed));
}

TEST_F(Screen, OpacityAndTintMultiplyThePremultipliedTexture)
{
    struct Case {
        const char* name;
        Color4B texel;  // premultiplied
        Color3B tint;
        uint8_t opacity, parentOpacity;
        Color4B overBlue;  // drawn over an opaque blue sprite
    };
    // Tint and both opacities multiply the texel, and the blue below keeps what its alpha leaves.
    // In the cascading case 255 * 128 / 255 * 128 / 255 = 64 is both the green and the alpha, so
    // the blue is 255 - 64 = 191.
    const Case cases[] = {
        {"plain", kWhite, Color3B::white(), 255, 255, kWhite},
        {"red tint", kWhite, {255, 0, 0}, 255, 255, kRed},
        {"half opacity", kWhite, Color3B::white(), 128, 255, {128, 128, 255, 255}},
        {"opacity cascades from the parent", kWhite, {0, 255, 0}, 128, 128, {0, 64, 191, 255}},
        {"half-transparent texel", {128, 0, 0, 128}, Color3B::white(), 255, 255, {128, 0, 127, 255}},
        {"transparent texel", kClear, Color3B::white(), 255, 255, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        addSprite(solidTexture(100, 100, kBlue), {384, 512});
        // Left at the origin and unscaled, the parent passes on only its opacity, and the child's
        // position still reads as design units.
        Node* parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        scene->addChild(parent);
        Sprite* sprite = addSprite(solidTexture(50, 50, c.texel), {384, 512}, parent);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), c.overBlue));
    }
}

TEST_F(Screen, TheImagesTopRowIsOnTopAndFlipsMirrorIt)
{
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    const Image quadrants =
        makeImage(40, 40, [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
    struct Case {
        const char* name;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"upright", false, false, kRed, kGreen, kBlue, kWhite},
        {"flipped x", true, false, kGreen, kRed, kWhite, kBlue},
        {"flipped y", false, true, kBlue, kWhite, kRed, kGreen},
        {"flipped both", true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // Scaled by 2 the picture spans 160 to 240 on both axes, so probes at 180 and 220 hit the
        // middle of each quadrant, far from filtered edges. The larger y is the upper row.
        Sprite* sprite = addSprite(Texture::createWithImage(quadrants, "quadrants"), {200, 200});
        sprite->setScale(2);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const Image screen = frame();
        EXPECT_TRUE(sameColor(atDesign(screen, 180, 220), c.topLeft));
        EXPECT_TRUE(sameColor(atDesign(screen, 220, 220), c.topRight));
        EXPECT_TRUE(sameColor(atDesign(screen, 180, 180), c.bottomLeft));
        EXPECT_TRUE(sameColor(atDesign(screen, 220, 180), c.bottomRight));
    }
}

TEST_F(Screen, TextureRectanglesPickPartsAndRepeatTheLastRowBelowTheImage)
{
    // Green top half, red bottom half.
    const Image halves = makeImage(16, 16, [](int, int y) { return y < 8 ? kGreen : kRed; });
    struct Case {
        const char* name;
        // In image pixels with y counted down from the top row, unlike design space: {0, 8, 16, 8}
        // is the red lower half.
        Rect rect;
        float sampleFromTop;  // design units below the sprite's top edge (sprite scaled 4x)
        Color4B expected;
    };
    // Scaled by 4, each image row is 4 units high. The 16 real rows of the 48-row rectangle end 64
    // units down; 80 is row 20 and 188 is row 47, both past the image and so showing its last, red
    // row.
    const Case cases[] = {
        {"whole image, top", {0, 0, 16, 16}, 8, kGreen},
        {"whole image, bottom", {0, 0, 16, 16}, 56, kRed},
        {"bottom half only", {0, 8, 16, 8}, 4, kRed},
        {"taller than the image: inside", {0, 0, 16, 48}, 16, kGreen},
        {"taller than the image: just below", {0, 0, 16, 48}, 80, kRed},
        {"taller than the image: far below", {0, 0, 16, 48}, 188, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* sprite = addSprite(Texture::createWithImage(halves, "halves"), {384, 900});
        // Anchored at the top edge, so that edge stays at y 900 whatever the rectangle's height,
        // and sampleFromTop can be subtracted from it directly.
        sprite->setAnchorPoint({0.5f, 1});
        sprite->setTextureRect(c.rect);
        sprite->setScale(4);
        EXPECT_TRUE(sameColor(atDesign(frame(), 384, 900 - c.sampleFromTop), c.expected));
    }
}

TEST_F(Screen, BlendFunctionsCombineWithWhatIsBelow)
{
    struct Case {
        const char* name;
        Color4B below, above;
        BlendFunc blend;
        Color4B expected;
    };
    // Additive weighs the upper colour by its alpha and keeps all of what is below: 128 * 128 /
    // 255 = 64 over black, and 200 + 100 is capped at 255. Erase keeps only what the upper alpha
    // leaves, which is nothing under opaque white.
    const Case cases[] = {
        {"normal covers", {200, 0, 0, 255}, {0, 0, 200, 255}, BlendFunc::normal(), {0, 0, 200, 255}},
        {"additive adds", {200, 0, 0, 255}, {0, 0, 200, 255}, BlendFunc::additive(), {200, 0, 200, 255}},
        {"additive saturates", {200, 0, 0, 255}, {100, 0, 0, 255}, BlendFunc::additive(), {255, 0, 0, 255}},
        {"additive scales by alpha", {0, 0, 0, 255}, {128, 128, 128, 128}, BlendFunc::additive(), {64, 64, 64, 255}},
        {"erase on the screen keeps it opaque black", {200, 0, 0, 255}, kWhite, BlendFunc::erase(), kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        addSprite(solidTexture(60, 60, c.below), {384, 512});
        addSprite(solidTexture(30, 30, c.above), {384, 512})->setBlendFunc(c.blend);
        Color4B got = atDesign(frame(), 384, 512);
        got.a = 255;  // the screen's alpha is not shown
        EXPECT_TRUE(sameColor(got, c.expected));
    }
}

TEST_F(Screen, TexturesWithoutPixelsDrawNothing)
{
    Texture* empty = Texture::createEmpty("missing.png");
    addSprite(empty, {384, 512})->setScale(100);
    // White over the whole design area: if either direct draw below got through, the pixel read at
    // the end would not be black.
    const QuadVertex quad[4] = {
        {0, 0, 0, 1, kWhite}, {768, 0, 1, 1, kWhite}, {0, 1024, 0, 0, kWhite}, {768, 1024, 1, 0, kWhite}};
    // The frame is opened by hand so that the two direct quads come before the scene's own
    // drawing, and one look at the statistics covers the sprite, the empty texture and the null
    // one.
    renderer->beginFrame({0, 0, 0, 1});
    renderer->drawQuad(empty, quad, BlendFunc::normal());
    renderer->drawQuad(nullptr, quad, BlendFunc::normal());
    director()->mainLoop(kFrame);
    EXPECT_EQ(renderer->getStats().drawCalls, 0u);
    EXPECT_TRUE(sameColor(atDesign(renderer->readScreen(), 384, 512), kBlack, 0));
}

TEST_F(Screen, TexturesUploadOnceAndAgainOnlyWhenChanged)
{
    RefPtr<Texture> texture = solidTexture(8, 8, kRed);
    addSprite(texture.get(), {384, 512})->setScale(4);
    // A second sprite with the same texture: the upload count of 1 shows that uploads go by
    // texture, not by sprite.
    addSprite(texture.get(), {100, 100});
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kRed));
    EXPECT_EQ(renderer->getStats().textureUploads, 1u);
    frame();
    // The count is per frame, so it is back to 0 when an unchanged texture is drawn again.
    EXPECT_EQ(renderer->getStats().textureUploads, 0u);

    Image& image = texture->mutableImage();
    // Turns each red pixel blue by swapping the values of its first and third bytes; green is
    // already 0 and alpha stays 255.
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 0;
        image.rgba[i + 2] = 255;
    }
    // Writing into the image touches only the copy in memory. This call is what makes the next
    // frame upload it again.
    texture->markImageChanged();
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kBlue));
    EXPECT_EQ(renderer->getStats().textureUploads, 1u);
}

TEST_F(Screen, AReleasedTextureFreesItsGpuCopy)
{
    // No RefPtr here, unlike the neighbouring tests: a reference held by the test would keep the
    // texture alive and its GPU copy with it.
    Sprite* sprite = addSprite(solidTexture(8, 8, kRed), {384, 512});
    frame();
    // Read after a frame, because the upload happens when the texture is drawn, and kept as a
    // plain number, because sprite must not be touched once it has been removed.
    const GLuint handle = sprite->getTexture()->getGpuHandle();
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(glIsTexture(handle));
    sprite->removeFromParent();  // the last reference: the texture goes when the frame ends
    frame();
    EXPECT_FALSE(glIsTexture(handle));
}

TEST_F(Screen, CachedTexturesSurviveAReplacedRenderer)
{
    // Phones lose their GL context in the background; the host then makes a new renderer.
    RefPtr<Texture> texture = solidTexture(8, 8, kGreen);
    addSprite(texture.get(), {384, 512})->setScale(4);
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kGreen));
    // Stopping the renderer resets the handle to 0, so the next one sees a texture not yet
    // uploaded and sends the pixels still held in memory. With the old name kept, it would draw
    // from a texture its context does not have.
    stopRenderer();
    EXPECT_EQ(texture->getGpuHandle(), 0u) << "a dead context's texture name must not be reused";
    ASSERT_NO_FATAL_FAILURE(startRenderer());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kGreen));
}

TEST_F(Screen, UnknownBlendFunctionsFallBackToNormalWithAWarning)
{
    // Set up before the sprites, so the warning is caught whether it comes from setting the blend
    // function or from drawing with it.
    LogCapture log;
    addSprite(solidTexture(60, 60, kRed), {384, 512});
    addSprite(solidTexture(30, 30, kBlue), {384, 512})->setBlendFunc({12345, blend::ONE});
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kBlue));
    // One warning for one bad blend function; the check also guards the index into warnings below.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("12345"), std::string::npos) << log.warnings[0];
}
