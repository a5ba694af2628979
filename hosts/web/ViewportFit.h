// The browser's screen: the page's viewport in device pixels, as a phone reports its screen.
#pragma once

#include "hosts/common/HostOptions.h"
#include "hosts/common/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace hosts {

// The longest side of the canvas: every WebGL 1 implementation draws at least this far.
inline constexpr int kMaxCanvasSide = 4096;

// `css` is the viewport in CSS pixels, `pixelRatio` the browser's devicePixelRatio. A zero or
// nonsensical viewport (a hidden frame) falls back to the desktop's default phone; a huge one is
// scaled down, aspect kept, to kMaxCanvasSide.
inline ScreenSize deviceScreenForViewport(ScreenSize css, double pixelRatio)
{
    if (!(pixelRatio > 0) || pixelRatio > 8) pixelRatio = 1;
    if (css.width <= 0 || css.height <= 0) return kDesktopDefaultScreen;
    const double longest = std::max(css.width, css.height) * pixelRatio;
    const double scale = pixelRatio * std::min(1.0, kMaxCanvasSide / longest);
    return {std::max(1, static_cast<int>(std::lround(css.width * scale))),
            std::max(1, static_cast<int>(std::lround(css.height * scale)))};
}

// The widest shape the game fills: its design's 3:4. A phone or a tablet is narrower and is filled
// whole; a desktop-shaped window shows a 3:4 game in its middle, bands beside it.
inline constexpr ScreenSize kWidestGameShape{3, 4};

// The part of a viewport of `css` pixels the game takes, in the same pixels, from the top left.
inline PixelRect gameAreaForViewport(ScreenSize css)
{
    if (css.width <= 0 || css.height <= 0) return {0, 0, css.width, css.height};
    if (static_cast<long>(css.width) * kWidestGameShape.height <=
        static_cast<long>(css.height) * kWidestGameShape.width)
        return {0, 0, css.width, css.height};
    return letterbox(kWidestGameShape, css);
}

}  // namespace hosts
