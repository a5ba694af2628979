// The browser's screen: the page's viewport in device pixels, as a phone reports its screen.
#pragma once

#include "hosts/common/HostOptions.h"

#include <algorithm>
#include <cmath>

namespace hosts {

// `css` is the viewport in CSS pixels, `pixelRatio` the browser's devicePixelRatio. A zero or
// nonsensical viewport (a hidden frame) falls back to the desktop's default phone.
inline ScreenSize deviceScreenForViewport(ScreenSize css, double pixelRatio)
{
    if (!(pixelRatio > 0) || pixelRatio > 8) pixelRatio = 1;
    if (css.width <= 0 || css.height <= 0) return kDesktopDefaultScreen;
    return {std::max(1, static_cast<int>(std::lround(css.width * pixelRatio))),
            std::max(1, static_cast<int>(std::lround(css.height * pixelRatio)))};
}

}  // namespace hosts
