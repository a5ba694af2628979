// What labels rasterise and draw: colours, outline, shadow, the quad, and work saved on repeats.
#include "TextFixture.h"

#include "engine/text/FontCache.h"

#include <functional>
#include <vector>

using namespace stage;

using LabelDrawing = LabelTest;

namespace {

// Holds the four bytes in the order the image stores them, red first and alpha last, so pixelAt
// can fill it straight from the buffer.
struct Pixel {
    uint8_t r, g, b, a;
};

// Reads column x of row y. Nothing checks the range here, so callers keep x below the width and y
// below the height.
Pixel pixelAt(const Image& image, int x, int y)
{
    // The cast comes before the multiplication so that the whole index is worked out in size_t. In
    // an image 10 wide, the pixel at (3, 2) is number 23 and starts at byte 92.
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The most opaque pixel of the image (a point deep inside a stroke).
Pixel mostOpaque(const Image& image)
{
    // Starting from a transparent pixel means an empty or fully transparent image returns zeros.
    // The strict comparison below keeps the first pixel found when several share the highest
    // alpha.
    Pixel best{0, 0, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (pixelAt(image, x, y).a > best.a) best = pixelAt(image, x, y);
    return best;
}

}  // namespace

TEST_F(LabelDrawing, FillIsTheTextColourPremultiplied)
{
    // An opaque colour, black, and one with partial alpha: only the last has channels that
    // premultiplying changes.
    struct Case {
        Color4B color;
    } cases[] = {{{255, 251, 59, 255}}, {{0, 0, 0, 255}}, {{200, 100, 50, 128}}};
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("Hello", kOpenSansBold, 40);
        label->setTextColor(c.color);
        const Pixel p = mostOpaque(label->getTexture()->getImage());
        EXPECT_EQ(p.a, c.color.a);
        // For {200, 100, 50, 128} the expected red is 200 * 128 / 255 = 100, green 50 and blue 25.
        // The integer division drops the fraction, so a tolerance of 1 accepts a rasteriser that
        // rounds the other way.
        EXPECT_NEAR(p.r, c.color.r * c.color.a / 255, 1);
        EXPECT_NEAR(p.g, c.color.g * c.color.a / 255, 1);
        EXPECT_NEAR(p.b, c.color.b * c.color.a / 255, 1);
    }
}

TEST_F(LabelDrawing, OutlineWidensTheImageAndRingsTheFill)
{
    Label* plain = Label::createWithTTF("Loading...", kOpenSansBold, 100);
    Label* outlined = Label::createWithTTF("Loading...", kOpenSansBold, 100);
    outlined->setTextColor({255, 251, 59, 255});
    outlined->enableOutline({255, 19, 29, 255}, 5);
    const Rect a = inkRect(plain), b = inkRect(outlined);
    // The same layout, so the same content size; the ink reaches 5 units further all round.
    EXPECT_EQ(plain->getContentSize(), outlined->getContentSize());
    // The tolerance of 1.5 is well below the 5 units being tested, so an outline missing on one
    // side still fails.
    EXPECT_NEAR(b.getMinX(), a.getMinX() - 5, 1.5f);
    EXPECT_NEAR(b.getMaxX(), a.getMaxX() + 5, 1.5f);
    EXPECT_NEAR(b.getMinY(), a.getMinY() - 5, 1.5f);
    EXPECT_NEAR(b.getMaxY(), a.getMaxY() + 5, 1.5f);

    const Image& image = outlined->getTexture()->getImage();
    // Walking into the "L" from the left: outline red first, then yellow fill.
    const int row = image.height / 2;
    // Partly transparent pixels at the rim of the outline are skipped, because their premultiplied
    // channels are darker than the pure colour.
    int firstInk = 0;
    while (firstInk < image.width && pixelAt(image, firstInk, row).a < 255) ++firstInk;
    // A row without an opaque pixel leaves firstInk equal to the width, so the test has to stop
    // before it reads from there.
    ASSERT_LT(firstInk, image.width);
    // Red is 255 in both the outline and the fill, so green tells them apart: 19 in the outline
    // against 251 in the fill.
    const Pixel edge = pixelAt(image, firstInk + 1, row);
    EXPECT_EQ(edge.r, 255);
    EXPECT_LT(edge.g, 60);
    // Seven pixels in is beyond the 5 of the outline but still within the thick stem of the bold
    // "L".
    const Pixel inside = pixelAt(image, firstInk + 7, row);
    EXPECT_EQ(inside.g, 251);
}

TEST_F(LabelDrawing, ShadowFollowsItsOffset)
{
    Label* plain = Label::createWithTTF("Shadow", kOpenSansBold, 50);
    Label* shadowed = Label::createWithTTF("Shadow", kOpenSansBold, 50);
    // With y pointing up, the offset (6, -4) moves the shadow right and down. A blur of 0 keeps
    // its shape identical to the fill, which is why the checks below can be nearly exact.
    shadowed->enableShadow({0, 0, 0, 255}, Size(6, -4), 0);
    const Rect a = inkRect(plain), b = inkRect(shadowed);
    EXPECT_NEAR(b.getMaxX(), a.getMaxX() + 6, 0.01f);
    EXPECT_NEAR(b.getMinY(), a.getMinY() - 4, 0.01f);
    // The left and top edges stay put because the fill still reaches them; the shadow only extends
    // the other two sides.
    EXPECT_NEAR(b.getMinX(), a.getMinX(), 0.01f);
    EXPECT_NEAR(b.getMaxY(), a.getMaxY(), 0.01f);
    // The lowest row of ink is below the fill: only shadow there, black and at full strength.
    const Image& image = shadowed->getTexture()->getImage();
    // Image rows count down from the top of the texture, while label coordinates go up. With the
    // texture's top at 60 and the lowest ink at -4, the ink ends 64 rows down, so its last row has
    // index 63. This relies on one unit being one pixel.
    const int row = static_cast<int>(shadowed->getTextureRect().getMaxY() - b.getMinY()) - 1;
    uint8_t strongest = 0;
    for (int x = 0; x < image.width; ++x) {
        // Transparent columns can be checked as well, since a premultiplied pixel with no alpha
        // has no red either.
        EXPECT_EQ(pixelAt(image, x, row).r, 0);
        strongest = std::max(strongest, pixelAt(image, x, row).a);
    }
    EXPECT_EQ(strongest, 255);

    // A blurred shadow spreads wider than a sharp one.
    Label* blurred = Label::createWithTTF("Shadow", kOpenSansBold, 50);
    // The offset is the same as for the sharp shadow, so any extra width comes from the blur
    // alone.
    blurred->enableShadow({0, 0, 0, 255}, Size(6, -4), 3);
    EXPECT_GT(inkRect(blurred).size.width, b.size.width);
}

TEST_F(LabelDrawing, DrawsOneQuadOverItsTextureWithTintAndOpacity)
{
    Label* label = Label::createWithTTF("Hey…", kOpenSansBold, 30, Size(315, 120), TextHAlignment::CENTER);
    label->setPosition({412, 830});
    label->setOpacity(128);
    label->setColor({255, 0, 0});
    scene->addChild(label);
    director()->mainLoop(1.0 / 60);

    // The quad is taken by reference below, so the test stops here if none was recorded.
    ASSERT_EQ(renderer.quads.size(), 1u);
    const RecordingRenderer::Quad& quad = renderer.quads[0];
    EXPECT_EQ(quad.texture, label->getTexture());
    EXPECT_EQ(quad.blend, BlendFunc::normal());
    // The box is centred on the position; the texture covers at least the box.
    const Rect rect = label->getTextureRect();
    // A box 315 wide centred on 412 starts at 254.5, and one 120 high centred on 830 starts at
    // 770. The texture rectangle is measured from that lower left corner, so its edges are added
    // on top.
    EXPECT_FLOAT_EQ(quad.vertices[0].x, 412 - 157.5f + rect.getMinX());
    EXPECT_FLOAT_EQ(quad.vertices[3].y, 830 - 60 + rect.getMaxY());
    // Vertex 0 lies on the bottom edge and vertex 3 on the top one. v is 1 at the bottom because
    // the image's first row is its top row.
    EXPECT_EQ(quad.vertices[0].v, 1);
    EXPECT_EQ(quad.vertices[3].v, 0);
    // The tint is premultiplied by the opacity: red becomes 255 * 128 / 255 = 128, and alpha is
    // 128 itself.
    EXPECT_EQ(quad.vertices[0].color, (Color4B{128, 0, 0, 128}));

    // Emptying the record first ensures that whatever is found afterwards was drawn by the second
    // frame.
    renderer.quads.clear();
    label->setString("");
    director()->mainLoop(1.0 / 60);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST_F(LabelDrawing, RasterScaleSharpensWithoutMovingAnything)
{
    Label* label = Label::createWithTTF("Crisp", kOpenSansBold, 40);
    const Rect atOne = label->getTextureRect();
    const int widthAtOne = label->getTexture()->getPixelsWide();
    const Size content = label->getContentSize();

    // The scale belongs to the class and not to one label, so a label made earlier has to pick it
    // up when its texture is next read.
    Label::setRasterScale(2);
    const Rect atTwo = label->getTextureRect();
    // Twice the width can be missed by a few pixels because each raster has a whole number of
    // them.
    EXPECT_NEAR(label->getTexture()->getPixelsWide(), 2 * widthAtOne, 3);
    EXPECT_EQ(label->getContentSize(), content);
    EXPECT_NEAR(atTwo.getMinX(), atOne.getMinX(), 1);
    EXPECT_NEAR(atTwo.getMaxX(), atOne.getMaxX(), 1);
    EXPECT_NEAR(atTwo.getMaxY(), atOne.getMaxY(), 1);

    // Left to itself the scale follows the window's pixels per design unit.
    Label::setRasterScale(0);
    director()->getOpenGLView()->setFrameSize(1536, 2048);
    EXPECT_FLOAT_EQ(Label::getRasterScale(), 2);
}

TEST_F(LabelDrawing, RepeatedTextCostsNothingAndNewTextReusesTheTexture)
{
    Label* label = Label::createWithTTF("", kOpenSansBold, 30, Size(315, 120), TextHAlignment::CENTER);
    label->setOverflow(Label::Overflow::SHRINK);
    label->setString("Am fine.");
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    // The revision is copied out as a number because the same texture object may be rewritten
    // later.
    const uint32_t revision = texture->getRevision();

    label->setString("Am fine.");
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_EQ(texture->getRevision(), revision);

    // Inside a fixed box the image keeps its size, so the texture is refreshed in place.
    label->setString("Am fine. And");
    EXPECT_EQ(label->getTexture(), texture);
    // An unchanged pointer with a higher revision is what tells a refresh in place from a newly
    // made texture.
    EXPECT_GT(texture->getRevision(), revision);
}

TEST_F(LabelDrawing, TypingALineAgainRasterisesNoNewGlyphs)
{
    // The apostrophe takes three bytes, so the text is cut with utf8::prefix by characters and not
    // by bytes.
    const std::string line = "Ok. But I don’t know anyone in  this party. So am not interested.";
    Label* label = Label::createWithTTF("", kOpenSansBold, 30, Size(315, 120), TextHAlignment::CENTER);
    label->setOverflow(Label::Overflow::SHRINK);
    scene->addChild(label);
    // Sets each prefix from one character up to the whole line and runs a frame after each, as a
    // typing effect would.
    auto typeLine = [&] {
        for (size_t k = 1; k <= utf8::length(line); ++k) {
            label->setString(utf8::prefix(line, k));
            director()->mainLoop(0.05);
        }
    };
    typeLine();
    // The lookup uses the size the label settled on after shrinking, so it has to come after the
    // first pass. Only the face of that final size is counted.
    auto face = FontCache::instance().face(
        FontCache::instance().file(FileUtils::getInstance()->fullPathForFilename(kOpenSansBold)),
        label->getRenderingFontSize());
    const size_t glyphs = face->rasterisedCount();
    // Without this lower bound, the comparison after the second pass could succeed with a face
    // that was never used.
    EXPECT_GT(glyphs, 10u);
    typeLine();
    EXPECT_EQ(face->rasterisedCount(), glyphs);
}

TEST_F(LabelDrawing, ClampCutsInkOutsideTheBox)
{
    Label* label = Label::createWithTTF("A long line that runs out of its box", kOpenSansBold, 40, Size(100, 40));
    // Words stay whole at this setting, so the long text wraps into more lines than a box 40 high
    // can hold.
    label->setLineBreakWithoutSpace(false);
    const Rect loose = label->getTextureRect();
    EXPECT_LT(loose.getMinY(), 0);  // the wrapped lines hang below the box
    label->setOverflow(Label::Overflow::CLAMP);
    const Rect clamped = label->getTextureRect();
    // The box runs from (0, 0) at its lower left to (100, 40), and the texture must now lie within
    // it on all four sides.
    EXPECT_GE(clamped.getMinX(), 0);
    EXPECT_GE(clamped.getMinY(), 0);
    EXPECT_LE(clamped.getMaxX(), 100);
    EXPECT_LE(clamped.getMaxY(), 40);
}

TEST_F(LabelDrawing, ClampKeepsTheOutlineOfTextThatFits)
{
    // The outline sits inside the box, so clamping at the box cuts none of it.
    Label* label = Label::createWithTTF("Raj\nPriya", kOpenSansBold, 40, Size(200, 130), TextHAlignment::LEFT);
    label->enableOutline({255, 0, 0, 255}, 5);
    const Rect loose = inkRect(label);
    label->setOverflow(Label::Overflow::CLAMP);
    const Rect clamped = inkRect(label);
    // Equality is exact on purpose: with nothing to cut, clamping must not move or resize the ink
    // at all.
    EXPECT_EQ(clamped.origin, loose.origin);
    EXPECT_EQ(clamped.size, loose.size);
    EXPECT_GE(clamped.getMinX(), 0);
    EXPECT_LE(clamped.getMaxY(), 130);
}

TEST_F(LabelDrawing, ALabelCyclingThroughTextsRasterisesEachOnceAndShowsWhatAFreshLabelWould)
{
    const char* texts[] = {"Loading.", "Loading..", "Loading..."};
    Label* dots = Label::createWithTTF(texts[0], kOpenSansBold, 100);
    dots->setTextColor({255, 251, 59, 255});
    dots->enableOutline({255, 19, 29, 255}, 5);
    dots->enableShadow({0, 0, 0, 255}, Size(2, -2), 0);
    std::vector<Texture*> first;
    std::vector<uint32_t> revisions;
    // The first pass records which texture and revision belong to each text; the rounds below
    // compare against these.
    for (const char* text : texts) {
        dots->setString(text);
        first.push_back(dots->getTexture());
        revisions.push_back(first.back()->getRevision());
    }
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(texts[i]);
            dots->setString(texts[i]);
            ASSERT_EQ(dots->getTexture(), first[i]) << "rasterised again";
            // The same pointer alone would not show that the pixels were left untouched, so the
            // revision is compared too.
            EXPECT_EQ(dots->getTexture()->getRevision(), revisions[i]);

            // A label built from scratch in the same style gives the reference image. Matching
            // bytes show that the kept raster belongs to this text and not to a neighbouring one.
            Label* fresh = Label::createWithTTF(texts[i], kOpenSansBold, 100);
            fresh->setTextColor({255, 251, 59, 255});
            fresh->enableOutline({255, 19, 29, 255}, 5);
            fresh->enableShadow({0, 0, 0, 255}, Size(2, -2), 0);
            EXPECT_TRUE(fresh->getTexture()->getImage().rgba == dots->getTexture()->getImage().rgba);
            EXPECT_EQ(fresh->getTextureRect(), dots->getTextureRect());
        }
    }
}

TEST_F(LabelDrawing, AKeptRasterIsNotReusedOnceTheStyleChanged)
{
    Label* label = Label::createWithTTF("Go", kOpenSansBold, 40);
    Texture* white = label->getTexture();
    label->setString("Stop");
    label->getTexture();
    label->setString("Go");
    // First the positive case: with the style unchanged, going back to "Go" returns the very same
    // texture. Without this, the differences below would prove nothing about reuse.
    ASSERT_EQ(label->getTexture(), white);

    struct Case {
        const char* name;
        std::function<void(Label*)> change;
    } cases[] = {
        {"colour",
         [](Label* l) {
             l->setTextColor({255, 0, 0, 255});
         }},
        {"outline",
         [](Label* l) {
             l->enableOutline({0, 0, 255, 255}, 3);
         }},
        {"shadow", [](Label* l) { l->enableShadow(); }},
        {"box", [](Label* l) { l->setDimensions(300, 100); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* changed = Label::createWithTTF("Go", kOpenSansBold, 40);
        Texture* plain = changed->getTexture();
        changed->setString("Stop");
        changed->getTexture();
        // The change is made while "Stop" is showing, so the raster of "Go" was made in the old
        // style and must not come back.
        c.change(changed);
        changed->setString("Go");
        Texture* now = changed->getTexture();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, plain);
        // A new texture object is not enough; its pixels must also differ from those of the
        // default style.
        EXPECT_FALSE(now->getImage().rgba == white->getImage().rgba);
    }
}
