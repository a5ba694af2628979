// The desktop window: the simulated phone scaled down, never up, to fit the monitor, keeping its shape.
#include "hosts/desktop/WindowFit.h"

#include "hosts/common/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFit, ScalesDownToTheMonitorKeepingTheAspect)
{
    const struct {
        hosts::ScreenSize device, usable, window;
    } cases[] = {
        {{540, 960}, {1366, 768}, {397, 707}},   // too tall: 92% of the monitor height
        {{540, 960}, {1920, 1080}, {540, 960}},  // fits: never scaled up
        {{1080, 1920}, {1280, 1024}, {530, 942}},
        {{1920, 1080}, {1280, 1024}, {1178, 663}},  // a landscape device hits the width first
        {{540, 960}, {0, 0}, {540, 960}},           // unknown monitor: as asked
    };
    for (const auto& c : cases) {
        const hosts::ScreenSize w = hosts::fitWindowToMonitor(c.device, c.usable);
        EXPECT_NEAR(w.width, c.window.width, 1) << c.device.width << "x" << c.device.height;
        EXPECT_NEAR(w.height, c.window.height, 1) << c.device.width << "x" << c.device.height;
        EXPECT_NEAR(static_cast<double>(w.width) / w.height, static_cast<double>(c.device.width) / c.device.height,
                    0.01);
    }
}

// Resized to any shape, the window shows the phone whole and undistorted, centred, bands around it.
TEST(WindowFit, ThePhoneIsCentredWithBandsInAnyWindowShape)
{
    const struct {
        hosts::ScreenSize device, window;
        hosts::PixelRect picture;
    } cases[] = {
        {{540, 960}, {540, 960}, {0, 0, 540, 960}},      // the phone's own shape: no bands
        {{540, 960}, {1200, 700}, {403, 0, 394, 700}},   // landscape: bands left and right
        {{540, 960}, {540, 1400}, {0, 220, 540, 960}},   // taller: bands above and below
        {{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}},  // maximised on a phone-shaped monitor: scaled up
        {{1080, 1920}, {271, 481}, {0, 0, 271, 481}},    // rounding never leaves the window
        {{540, 960}, {0, 0}, {0, 0, 0, 0}},              // minimised
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hosts::letterbox(c.device, c.window), c.picture) << c.window.width << "x" << c.window.height;
    }
}

TEST(WindowFit, TheSmallestWindowKeepsThePhonesShape)
{
    EXPECT_EQ(hosts::minimumWindowSize({540, 960}), (hosts::ScreenSize{270, 480}));
    EXPECT_EQ(hosts::minimumWindowSize({1080, 1920}), (hosts::ScreenSize{270, 480}));
    EXPECT_EQ(hosts::minimumWindowSize({320, 400}), (hosts::ScreenSize{320, 400}));  // smaller already
}

}  // namespace
