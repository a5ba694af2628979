// Quads under an opaque one: the covered part is trimmed away, what shows samples the same texels.
#include "RenderFixture.h"

#include "engine/render/QuadCover.h"

#include <array>
#include <cmath>

using namespace stage;
using namespace rendertest;

namespace {

struct Box {
    float x0, y0, x1, y1;
};

// A quad over `box` showing the whole texture (u from 0 to 1 across, v 1 at the bottom).
std::array<QuadVertex, 4> quadOver(Box b)
{
    const Color4B c{255, 255, 255, 255};
    return {QuadVertex{b.x0, b.y0, 0, 1, c}, QuadVertex{b.x1, b.y0, 1, 1, c}, QuadVertex{b.x0, b.y1, 0, 0, c},
            QuadVertex{b.x1, b.y1, 1, 0, c}};
}

Box boxOf(const std::array<QuadVertex, 4>& q) { return {q[0].x, q[0].y, q[3].x, q[3].y}; }

}  // namespace

TEST(QuadCover, TheUncoveredPartIsKeptWithItsTextureCoordinates)
{
    const Box under{0, 0, 100, 200};
    struct Case {
        const char* name;
        Box cover;
        bool changed;
        Box left;      // what remains of `under`
        float u0, v0;  // texture coordinates at the remaining bottom-left corner
        float u1, v1;  // and at its top-right corner
    };
    const Case cases[] = {
        {"the bottom part hidden", {-10, -5, 110, 50}, true, {0, 50, 100, 200}, 0, 0.75f, 1, 0},
        {"the top part hidden", {0, 150, 100, 300}, true, {0, 0, 100, 150}, 0, 1, 1, 0.25f},
        {"the left part hidden", {-1, -1, 25, 201}, true, {25, 0, 100, 200}, 0.25f, 1, 1, 0},
        {"the right part hidden", {60, 0, 100, 200}, true, {0, 0, 60, 200}, 0, 1, 0.6f, 0},
        {"all of it hidden", {0, 0, 100, 200}, true, {0, 0, 0, 0}, 0, 1, 0, 1},
        {"a band through the middle", {0, 80, 100, 120}, false, under, 0, 1, 1, 0},
        {"a corner only", {50, 100, 150, 300}, false, under, 0, 1, 1, 0},
        {"apart", {100, 0, 200, 200}, false, under, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = quadOver(under);
        const auto cover = quadOver(c.cover);
        EXPECT_EQ(trimUnder(q.data(), cover.data()), c.changed);
        const Box left = boxOf(q);
        if (c.left.x1 == 0) {
            EXPECT_EQ(std::fabs((q[1].x - q[0].x) * (q[2].y - q[0].y)), 0.0f);
            continue;
        }
        EXPECT_FLOAT_EQ(left.x0, c.left.x0);
        EXPECT_FLOAT_EQ(left.y0, c.left.y0);
        EXPECT_FLOAT_EQ(left.x1, c.left.x1);
        EXPECT_FLOAT_EQ(left.y1, c.left.y1);
        EXPECT_FLOAT_EQ(q[0].u, c.u0);
        EXPECT_FLOAT_EQ(q[0].v, c.v0);
        EXPECT_FLOAT_EQ(q[3].u, c.u1);
        EXPECT_FLOAT_EQ(q[3].v, c.v1);
        EXPECT_TRUE(isAxisAligned(q.data()));
    }
}

TEST(QuadCover, OnlyAxisAlignedQuadsAreTrimmed)
{
    auto turned = quadOver({0, 0, 100, 100});
    turned[3].x += 10;  // a corner off the axes
    EXPECT_FALSE(isAxisAligned(turned.data()));
    auto mirrored = quadOver({0, 0, 100, 100});
    std::swap(mirrored[0].u, mirrored[1].u);
    std::swap(mirrored[2].u, mirrored[3].u);
    EXPECT_TRUE(isAxisAligned(mirrored.data()));  // flipped pictures keep their axes
    EXPECT_TRUE(trimUnder(mirrored.data(), quadOver({0, 0, 40, 100}).data()));
    EXPECT_FLOAT_EQ(mirrored[0].x, 40);
    EXPECT_FLOAT_EQ(mirrored[0].u, 0.6f);  // u runs from 1 on the left to 0 on the right
}

TEST(QuadCover, AQuadIsCutToTheTargetWithItsTextureCoordinates)
{
    auto wide = quadOver({-100, -50, 900, 1100});  // a background larger than a 768 x 1024 target
    ASSERT_TRUE(keepInside(wide.data(), 768, 1024));
    const Box left = boxOf(wide);
    EXPECT_FLOAT_EQ(left.x0, 0);
    EXPECT_FLOAT_EQ(left.x1, 768);
    EXPECT_FLOAT_EQ(left.y0, 0);
    EXPECT_FLOAT_EQ(left.y1, 1024);
    EXPECT_FLOAT_EQ(wide[0].u, 0.1f);
    EXPECT_FLOAT_EQ(wide[3].u, 0.868f);
    EXPECT_FLOAT_EQ(wide[0].v, 1 - 50.0f / 1150);
    EXPECT_FLOAT_EQ(wide[3].v, 1 - 1074.0f / 1150);
    auto away = quadOver({800, 0, 900, 100});
    EXPECT_FALSE(keepInside(away.data(), 768, 1024));
}

class QuadCoverScreen : public RenderTest {};

// A gradient background, a half-transparent sprite across the edge of an opaque bottom panel, and
// the panel: above the panel the screen is what it is without the panel, below only the panel.
TEST_F(QuadCoverScreen, APanelHidesWhatIsBelowItAndNothingElse)
{
    const Image gradient = makeImage(64, 64, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255};
    });
    auto build = [&](bool withPanel) {
        scene->removeAllChildren();
        addSprite(Texture::createWithImage(gradient, "gradient"), {384, 512})->setScale(16, 16);
        addSprite(solidTexture(8, 8, {0, 0, 120, 120}, "glass"), {384, 300})->setScale(30, 20);
        if (withPanel) {
            Sprite* panel = addSprite(solidTexture(8, 8, kGreen, "panel"), {384, 200});
            panel->setScale(96, 50);  // x 0 to 768, y 0 to 400: across the screen (the background is wider)
        }
    };
    build(false);
    const Image without = frame();
    build(true);
    const uint64_t trimmedBefore = renderer->getStats().quadsTrimmed;
    const Image with = frame();
    EXPECT_EQ(renderer->getStats().quadsTrimmed - trimmedBefore, 2u);  // the background and the glass
    const int panelTop = kFrameHeight - kFrameHeight * 400 / 1024;
    int most = 0;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const Color4B got = pixelAt(with, x, y);
            if (y >= panelTop) {
                ASSERT_TRUE(sameColor(got, kGreen)) << "at " << x << ", " << y;
            } else {
                const Color4B was = pixelAt(without, x, y);
                most = std::max({most, std::abs(got.r - was.r), std::abs(got.g - was.g), std::abs(got.b - was.b)});
            }
        }
    EXPECT_LE(most, 1);
}
