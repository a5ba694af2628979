// The desktop window's size: the simulated phone, scaled down (never up) to fit the monitor, and the
// smallest the player may make it.
#pragma once

#include "hosts/common/HostOptions.h"

#include <algorithm>
#include <cmath>

namespace hosts {

// Leaves room for the window's frame and the desktop's panels.
inline constexpr float kMonitorMargin = 0.92f;

// The window size for `device` pixels on a monitor area of `usable` pixels; the aspect is kept.
inline ScreenSize fitWindowToMonitor(ScreenSize device, ScreenSize usable)
{
    if (usable.width <= 0 || usable.height <= 0) return device;
    const float scale =
        std::min({1.0f, usable.width * kMonitorMargin / device.width, usable.height * kMonitorMargin / device.height});
    return {std::max(1, static_cast<int>(std::lround(device.width * scale))),
            std::max(1, static_cast<int>(std::lround(device.height * scale)))};
}

// Below this height the home screen's buttons are too small to hit with the mouse.
inline constexpr int kMinimumWindowHeight = 480;

// The phone's shape at kMinimumWindowHeight (or the phone itself, when it is smaller still).
inline ScreenSize minimumWindowSize(ScreenSize device)
{
    if (device.width <= 0 || device.height <= 0) return {1, 1};
    const float scale = std::min(1.0f, static_cast<float>(kMinimumWindowHeight) / device.height);
    return {std::max(1, static_cast<int>(std::lround(device.width * scale))),
            std::max(1, static_cast<int>(std::lround(device.height * scale)))};
}

}  // namespace hosts
