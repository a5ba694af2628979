// The headless context: a real frame of the asked size, and words instead of a crash for bad sizes.
#include "RenderFixture.h"

#include <GLES2/gl2.h>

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
