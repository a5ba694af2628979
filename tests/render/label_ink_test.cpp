// Labels as the GPU puts them on the window: wrapped or shrunk to fit, their ink (outline included)
// stays in the box.
#include "RenderFixture.h"

#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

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
        int outline;  // 0: none
        TextVAlignment vAlign;
    };
    const Case cases[] = {
        {"Solicit Your Gracious Presence & Blessings On The Auspicious Occasion",
         30,
         {300, 260},
         Label::Overflow::NONE,
         0,
         TextVAlignment::CENTER},
        {"Ok. But I don't know anyone in  this party. So am not interested.",
         30,
         {315, 120},
         Label::Overflow::SHRINK,
         0,
         TextVAlignment::CENTER},
        {"Bartholomew Fitzgerald", 40, {160, 40}, Label::Overflow::SHRINK, 0, TextVAlignment::CENTER},
        {"Wedding\nCeremony\non\n8/3/2018", 40, {370, 120}, Label::Overflow::SHRINK, 0, TextVAlignment::CENTER},
        // The outline needs room too: the text shrinks into the box less the outline all round.
        {"Bartholomew Fitzgerald", 40, {160, 40}, Label::Overflow::SHRINK, 3, TextVAlignment::CENTER},
        {"Bartholomew Fitzgerald", 40, {160, 40}, Label::Overflow::SHRINK, 3, TextVAlignment::TOP},
        {"Wedding\nCeremony\non\n8/3/2018", 40, {370, 120}, Label::Overflow::SHRINK, 5, TextVAlignment::BOTTOM},
        // A popup's message that fits keeps its outline off the box's top edge.
        {"Are you sure you want to exit?", 50, {435, 368}, Label::Overflow::NONE, 5, TextVAlignment::TOP},
    };
    const Vec2 centre{384, 600};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", outline " + std::to_string(c.outline));
        scene->removeAllChildren();
        Label* label = Label::createWithTTF(c.text, kFont, c.size, c.box, TextHAlignment::CENTER, c.vAlign);
        label->setOverflow(c.overflow);
        if (c.outline > 0) label->enableOutline({200, 30, 20, 255}, c.outline);
        label->setPosition(centre);
        scene->addChild(label);
        const PixelBox ink = inkOnScreen(frame());
        ASSERT_FALSE(ink.empty()) << "the label drew nothing";
        EXPECT_GT(label->getStringNumLines(), 1);

        // The box in window pixels, allowing one pixel of antialiasing at each edge.
        const double sx = kFrameWidth / 768.0, sy = kFrameHeight / 1024.0;
        const double left = (centre.x - c.box.width / 2) * sx, right = (centre.x + c.box.width / 2) * sx;
        const double top = (1024 - centre.y - c.box.height / 2) * sy,
                     bottom = (1024 - centre.y + c.box.height / 2) * sy;
        // How far the ink reaches past each edge, in design units, for the failure message.
        const auto past = [](double by, double scale) { return std::to_string(std::max(0.0, by) / scale); };
        EXPECT_GE(ink.left, std::floor(left) - 1) << "left by " << past(left - ink.left, sx);
        EXPECT_LE(ink.right, std::ceil(right) + 1) << "right by " << past(ink.right + 1 - right, sx);
        EXPECT_GE(ink.top, std::floor(top) - 1) << "top by " << past(top - ink.top, sy);
        EXPECT_LE(ink.bottom, std::ceil(bottom) + 1) << "bottom by " << past(ink.bottom + 1 - bottom, sy);
    }
}
