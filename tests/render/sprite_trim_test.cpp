// Sprites draw only the part of their picture that can show: the same pixels as the whole quad,
// with less fill.
#include "RenderFixture.h"

#include "engine/render/Renderer.h"

#include <array>
#include <cmath>

using namespace stage;
using namespace rendertest;

namespace {

// 40 x 30 with a coloured gradient at x 10-25, y 8-20 and nothing around it.
Image framedPicture()
{
    return makeImage(40, 30, [](int x, int y) {
        if (x < 10 || x > 25 || y < 8 || y > 20) return Color4B{0, 0, 0, 0};
        const uint8_t a = static_cast<uint8_t>(120 + 8 * (x - 10));
        return Color4B{a, static_cast<uint8_t>(a * (y - 8) / 12), static_cast<uint8_t>(a / 2), a};
    });
}

// The same picture with its visible part unknown, so it draws as the whole quad.
Texture* untrimmed(const Image& image)
{
    Texture* texture = Texture::createWithImage(image, "untrimmed");
    texture->mutableImage();
    texture->markImageChanged();
    return texture;
}

struct QuadRecorder : Renderer {
    std::vector<std::array<QuadVertex, 4>> quads;
    void drawQuad(Texture*, const QuadVertex quad[4], const BlendFunc&) override
    {
        quads.push_back({quad[0], quad[1], quad[2], quad[3]});
    }
    void flush() override {}
};

}  // namespace

class SpriteTrim : public RenderTest {};

TEST_F(SpriteTrim, ATrimmedSpriteDrawsWhatTheWholeQuadDraws)
{
    const Image picture = framedPicture();
    struct Case {
        const char* name;
        float scale, rotation;
        bool flipX, flipY;
        Rect textureRect;  // empty: the whole image
        BlendFunc blend;
    };
    const Case cases[] = {
        {"scaled up", 9, 0, false, false, {}, BlendFunc::normal()},
        {"scaled down", 0.6f, 0, false, false, {}, BlendFunc::normal()},
        {"rotated", 7, 33, false, false, {}, BlendFunc::normal()},
        {"flipped across", 8, 0, true, false, {}, BlendFunc::normal()},
        {"flipped upside down", 8, 10, false, true, {}, BlendFunc::normal()},
        {"a part across the picture's edge", 10, 0, false, false, {18, 4, 20, 12}, BlendFunc::normal()},
        {"a part taller than the image", 6, 0, false, false, {0, 0, 40, 80}, BlendFunc::normal()},
        {"additive", 9, 0, false, false, {}, BlendFunc::additive()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image frames[2];
        for (int trimmed = 0; trimmed < 2; ++trimmed) {
            scene->removeAllChildren();
            addSprite(solidTexture(4, 4, {40, 80, 160, 255}), {384, 512})->setScale(300);  // something to blend onto
            Texture* texture = trimmed ? Texture::createWithImage(picture, "trimmed") : untrimmed(picture);
            Sprite* sprite = addSprite(texture, {384, 512});
            if (c.textureRect.size.width > 0) sprite->setTextureRect(c.textureRect);
            sprite->setScale(c.scale);
            sprite->setRotation(c.rotation);
            sprite->setFlippedX(c.flipX);
            sprite->setFlippedY(c.flipY);
            sprite->setBlendFunc(c.blend);
            frames[trimmed] = frame();
        }
        EXPECT_LE(largestDifference(frames[0], frames[1]), 1);
    }
}

TEST_F(SpriteTrim, TheQuadCoversOnlyTheVisibleBoxAndAPixelAround)
{
    QuadRecorder recorder;
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(framedPicture(), "trimmed"));
    sprite->setAnchorPoint({0, 0});
    // Visible pixels x 10-25, y 8-20 from the top: the box x 9-27, y 7-22 in a 30-unit-high node.
    sprite->draw(recorder, Affine(), 255);
    ASSERT_EQ(recorder.quads.size(), 1u);
    const auto& q = recorder.quads[0];
    EXPECT_FLOAT_EQ(q[0].x, 9);
    EXPECT_FLOAT_EQ(q[1].x, 27);
    EXPECT_FLOAT_EQ(q[0].y, 30 - 22);
    EXPECT_FLOAT_EQ(q[2].y, 30 - 7);
    EXPECT_FLOAT_EQ(q[0].u, 9.0f / 40);
    EXPECT_FLOAT_EQ(q[2].v, 7.0f / 30);

    // Blends that change the target under transparent pixels keep the whole quad, and a picture
    // with nothing visible draws nothing.
    recorder.quads.clear();
    sprite->setBlendFunc({blend::DST_COLOR, blend::ZERO});
    sprite->draw(recorder, Affine(), 255);
    ASSERT_EQ(recorder.quads.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.quads[0][1].x - recorder.quads[0][0].x, 40);
    recorder.quads.clear();
    Sprite* empty = Sprite::createWithTexture(Texture::createWithImage(makeImage(8, 8,
                                                                                 [](int, int) {
                                                                                     return Color4B{0, 0, 0, 0};
                                                                                 }),
                                                                       "clear"));
    empty->draw(recorder, Affine(), 255);
    EXPECT_TRUE(recorder.quads.empty());
}
