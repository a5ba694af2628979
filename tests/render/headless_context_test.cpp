// The headless context: a real frame of the asked size, and words instead of a crash for bad sizes.
#include "RenderFixture.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

using namespace stage;
using namespace rendertest;

TEST(HeadlessContext, GivesAnOffscreenFrameOfTheAskedSize)
{
    auto context = HeadlessContext::create(320, 480);
    ASSERT_TRUE(context->ok()) << context->error();
    EXPECT_FALSE(context->describe().empty());
    // These GL calls act on whatever context is current, so create() must have left its own
    // current with its framebuffer bound.
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // GL_VIEWPORT returns x, y, width and height, so the size is in the last two.
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 480);
}

TEST(HeadlessContext, RefusesSizesItCannotMake)
{
    struct Case {
        int width, height;
    };
    // Zero, a negative width, and a height of 1048576 that is too large to make.
    for (const Case& c : {Case{0, 0}, Case{-5, 10}, Case{10, 1 << 20}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        auto context = HeadlessContext::create(c.width, c.height);
        EXPECT_FALSE(context->ok());
        // The message must name the size that was asked for, such as "-5x10".
        EXPECT_NE(context->error().find(std::to_string(c.width) + "x" + std::to_string(c.height)), std::string::npos)
            << context->error();
    }
}

namespace {

// Every pixel of the bound `width` x `height` framebuffer as RGBA, bottom row first.
std::vector<uint8_t> framePixels(int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace

// A host that draws only for shots lets the frame's pixels go between them: held again, the frame
// is as at creation (black) and takes drawing as before, however often it is let go.
TEST(HeadlessContext, AFrameLetGoIsMadeAgainBlackAndDrawsAsBefore)
{
    auto context = HeadlessContext::create(40, 30);
    ASSERT_TRUE(context->ok()) << context->error();
    const std::vector<uint8_t> black = framePixels(40, 30);
    EXPECT_EQ(black[0], 0);
    EXPECT_EQ(black[3], 255);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_TRUE(context->holdFrame(false));
        EXPECT_FALSE(context->holdsFrame());
        EXPECT_TRUE(context->holdFrame(true));
        EXPECT_TRUE(context->holdsFrame());
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        EXPECT_TRUE(framePixels(40, 30) == black) << "the red of the last round is still there";
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::vector<uint8_t> green = framePixels(40, 30);
        EXPECT_EQ(green[1], 255);
        EXPECT_EQ(green[green.size() - 3], 255);
    }
    EXPECT_TRUE(context->holdFrame(true)) << "holding a held frame changes nothing";
}
