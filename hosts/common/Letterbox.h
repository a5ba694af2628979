// A picture of one shape inside an area of another: as large as fits, centred, bands around it.
#pragma once

#include "hosts/common/HostOptions.h"

#include <algorithm>
#include <cmath>

namespace hosts {

// In the area's pixels, from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest rectangle with the aspect of `shape` inside `area`, centred; the whole area when
// either is empty.
inline PixelRect letterbox(ScreenSize shape, ScreenSize area)
{
    if (shape.width <= 0 || shape.height <= 0 || area.width <= 0 || area.height <= 0)
        return {0, 0, std::max(0, area.width), std::max(0, area.height)};
    const double scale =
        std::min(static_cast<double>(area.width) / shape.width, static_cast<double>(area.height) / shape.height);
    const int width = std::clamp(static_cast<int>(std::lround(shape.width * scale)), 1, area.width);
    const int height = std::clamp(static_cast<int>(std::lround(shape.height * scale)), 1, area.height);
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

}  // namespace hosts
