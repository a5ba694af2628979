// Labels as the GPU puts them on the window: wrapped or shrunk to fit, their ink stays in the box.
#include "RenderFixture.h"

#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace stage;
using namespace rendertest;

namespace {

// From Debian's fonts-open-sans, so the test needs no generated resources.
constexpr const char* kFont = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

struct PixelBox {
    int left = kFrameWidth, top = kFrameHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Window pixels (rows from the top) that hold anything but the black background.
PixelBox inkOnScreen(const Image& screen)
{
    PixelBox box;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const Color4B c = pixelAt(screen, x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
        }
    return box;
}

}  // namespace

using LabelInk = RenderTest;

TEST_F(LabelInk, WrappedAndShrunkTextStaysInsideItsBox)
{
    ASSERT_TRUE(std::filesystem::exists(kFont)) << "install fonts-open-sans";
    struct Case {
        const char* text;
        float size;
        Size box;
        Label::Overflow overflow;
    };
    const Case cases[] = {
        {"Solicit Your Gracious Presence & Blessings On The Auspicious Occasion", 30, {300, 260},
         Label::Overflow::NONE},
        {"Ok. But I don't know anyone in  this party. So am not interested.", 30, {315, 120},
         Label::Overflow::SHRINK},
        {"Bartholomew Fitzgerald", 40, {160, 40}, Label::Overflow::SHRINK},
        {"Wedding\nCeremony\non\n8/3/2018", 40, {370, 120}, Label::Overflow::SHRINK},
    };
    const Vec2 centre{384, 600};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scene->removeAllChildren();
        Label* label = Label::createWithTTF(c.text, kFont, c.size, c.box, TextHAlignment::CENTER,
                                            TextVAlignment::CENTER);
        label->setOverflow(c.overflow);
        label->setPosition(centre);
        scene->addChild(label);
        const PixelBox ink = inkOnScreen(frame());
        ASSERT_FALSE(ink.empty()) << "the label drew nothing";
        EXPECT_GT(label->getStringNumLines(), 1);

        // The box in window pixels, allowing one pixel of antialiasing at each edge.
        const double sx = kFrameWidth / 768.0, sy = kFrameHeight / 1024.0;
        const double left = (centre.x - c.box.width / 2) * sx, right = (centre.x + c.box.width / 2) * sx;
        const double top = (1024 - centre.y - c.box.height / 2) * sy, bottom = (1024 - centre.y + c.box.height / 2) * sy;
        EXPECT_GE(ink.left, std::floor(left) - 1);
        EXPECT_LE(ink.right, std::ceil(right) + 1);
        EXPECT_GE(ink.top, std::floor(top) - 1);
        EXPECT_LE(ink.bottom, std::ceil(bottom) + 1);
    }
}
