// Quads that share a texture and blend function go to the GPU in one draw call.
#include "RenderFixture.h"

using namespace stage;
using namespace rendertest;

using Batching = RenderTest;

// Sprites are drawn in the order they were added, so the expected number is the count of runs with
// equal texture and blend. With the additive tail, sprites 0 to 14 form one run and 15 to 19
// another, which makes 2.
TEST_F(Batching, DrawCallsBreakOnlyWhereTextureOrBlendChange)
{
    struct Case {
        const char* name;
        std::function<int(int)> textureOf;  // sprite i uses texture textureOf(i) of two
        std::function<bool(int)> additive;
        uint64_t drawCalls;
    };
    // Being a compile-time constant, it can be read in the lambdas below without a capture.
    const int n = 20;
    const Case cases[] = {
        {"one texture", [](int) { return 0; }, [](int) { return false; }, 1},
        {"two textures in two runs", [](int i) { return i < n / 2 ? 0 : 1; }, [](int) { return false; }, 2},
        {"two textures interleaved", [](int i) { return i % 2; }, [](int) { return false; }, n},
        {"one texture, blends interleaved", [](int) { return 0; }, [](int i) { return i % 2 == 1; }, n},
        {"one texture, additive tail", [](int) { return 0; }, [](int i) { return i >= 15; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sprites of the previous case would add to the quad count.
        scene->removeAllChildren();
        Texture* textures[2] = {solidTexture(8, 8, kRed, "a"), solidTexture(8, 8, kBlue, "b")};
        for (int i = 0; i < n; ++i) {
            // The last sprite sits at x = 20 + 30 * 19 = 590, so the whole row fits the 768-unit
            // width.
            Sprite* sprite = addSprite(textures[c.textureOf(i)], {20.0f + 30 * i, 500});
            if (c.additive(i)) sprite->setBlendFunc(BlendFunc::additive());
        }
        frame();
        EXPECT_EQ(renderer->getStats().drawCalls, c.drawCalls);
        EXPECT_EQ(renderer->getStats().quads, static_cast<uint64_t>(n));
    }
}

TEST_F(Batching, ManySpritesOfOneTextureStayOneDrawCall)
{
    Texture* texture = solidTexture(4, 4, kGreen);
    for (int i = 0; i < 3000; ++i) addSprite(texture, {static_cast<float>(i % 768), static_cast<float>(i % 1024)});
    const Image screen = frame();
    EXPECT_EQ(renderer->getStats().drawCalls, 1u);
    // The last sprite, at (695, 951), must have reached the screen too.
    EXPECT_TRUE(sameColor(atDesign(screen, 2999 % 768, 2999 % 1024), kGreen));
}

TEST_F(Batching, MoreQuadsThanOneUploadHoldsAreAllDrawn)
{
    // 16-bit indices cap one upload at 16384 quads; the rest must follow, not vanish.
    RefPtr<Texture> texture = solidTexture(4, 4, kWhite);
    // These quads bypass the director, so the test begins the frame and flushes it itself.
    renderer->beginFrame({0, 0, 0, 1});
    // 20000 quads are one full upload of 16384 and a second of 3616, hence two draw calls.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>(i % 200) * 3, y = static_cast<float>(i / 200) * 3;
        // Only the last quad is red, and it falls in the second upload, so a red pixel proves that
        // upload was drawn.
        const Color4B color = i == n - 1 ? kRed : kWhite;
        const QuadVertex quad[4] = {
            {x, y, 0, 1, color}, {x + 3, y, 1, 1, color}, {x, y + 3, 0, 0, color}, {x + 3, y + 3, 1, 0, color}};
        renderer->drawQuad(texture.get(), quad, BlendFunc::normal());
    }
    // Sends the quads still waiting; without it the tail could be missing from the pixels read
    // next.
    renderer->flush();
    const Image screen = renderer->readScreen();
    EXPECT_EQ(renderer->getStats().drawCalls, 2u);
    EXPECT_TRUE(sameColor(atDesign(screen, 1.5f, 1.5f), kWhite));
    EXPECT_TRUE(sameColor(atDesign(screen, 199 * 3 + 1.5f, 99 * 3 + 1.5f), kRed));
}
