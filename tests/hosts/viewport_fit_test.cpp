// The browser's phone screen from the page's viewport: CSS pixels times the device pixel ratio.
#include "hosts/web/ViewportFit.h"

#include <gtest/gtest.h>

namespace {

struct ViewportCase {
    hosts::ScreenSize css;
    double ratio;
    hosts::ScreenSize expected;
};

TEST(ViewportFit, DevicePixelsFromCssPixelsAndRatio)
{
    const ViewportCase cases[] = {
        {{360, 640}, 3.0, {1080, 1920}},    // a common phone
        {{412, 915}, 2.625, {1082, 2402}},  // fractional ratio, rounded to the nearest pixel
        {{1280, 720}, 1.0, {1280, 720}},    // a desktop window, landscape
        {{393, 851}, 2.75, {1081, 2340}},  {{1, 1}, 1.0, {1, 1}},
        {{1920, 1080}, 2.0, {3840, 2160}},  // still under the canvas limit
        {{3000, 1500}, 2.0, {4096, 2048}},  // over it: scaled down, aspect kept
        {{800, 12000}, 1.0, {273, 4096}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hosts::deviceScreenForViewport(c.css, c.ratio), c.expected)
            << c.css.width << "x" << c.css.height << " at " << c.ratio;
    }
}

TEST(ViewportFit, NonsenseFallsBackInsteadOfAnEmptyScreen)
{
    // A hidden frame reports 0 x 0; a broken ratio is taken as 1.
    EXPECT_EQ(hosts::deviceScreenForViewport({0, 0}, 2.0), (hosts::ScreenSize{540, 960}));
    EXPECT_EQ(hosts::deviceScreenForViewport({-5, 640}, 2.0), (hosts::ScreenSize{540, 960}));
    EXPECT_EQ(hosts::deviceScreenForViewport({360, 640}, 0.0), (hosts::ScreenSize{360, 640}));
    EXPECT_EQ(hosts::deviceScreenForViewport({360, 640}, -1.0), (hosts::ScreenSize{360, 640}));
    EXPECT_EQ(hosts::deviceScreenForViewport({360, 640}, 1e9), (hosts::ScreenSize{360, 640}));
}

}  // namespace

// Phones and tablets are filled whole; a window wider than the game's 3:4 shows it centred, bands beside it.
TEST(ViewportFit, ADesktopShapedWindowShowsTheGameInItsMiddle)
{
    const struct {
        hosts::ScreenSize css;
        hosts::PixelRect area;
    } cases[] = {
        {{390, 844}, {0, 0, 390, 844}},     // a phone
        {{768, 1024}, {0, 0, 768, 1024}},   // a tablet: exactly the game's shape
        {{1280, 800}, {340, 0, 600, 800}},  // a desktop window
        {{800, 1000}, {25, 0, 750, 1000}},  // a little wider than 3:4
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hosts::gameAreaForViewport(c.css), c.area) << c.css.width << "x" << c.css.height;
}
