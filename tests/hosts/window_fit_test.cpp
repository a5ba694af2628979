// The desktop window: the simulated phone scaled down, never up, to fit the monitor, keeping its shape.
#include "hosts/desktop/WindowFit.h"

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

}  // namespace
