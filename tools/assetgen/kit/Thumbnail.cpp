// Tiles share one look across every picker: gold rim, light face, the item fitted inside.
#include "kit/Thumbnail.h"

#include "kit/Blur.h"

#include <algorithm>

namespace assetgen::kit {

using namespace palette;

// Paints a tile in layers, shadow, gold, then a smaller light face, and fits an item over it
// through a temporary change of transform. The tile has to be painted first, as the item goes on
// top. Rim, corner radius and item margin derive from the width, so tiles of equal width match.
void thumbnailTile(cairo_t* cr, double w, double h, Rgba accent)
{
    const double m = std::max(4.0, w * 0.05), r = w * 0.18;
    auto outer = [&](cairo_t* c) { roundedRect(c, m, m * 0.7, w - 2 * m, h - 2 * m, r); };
    dropShadow(cr, outer, m * 0.5, 0, m * 0.35, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    outer(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double b = std::max(3.0, w * 0.035);
    cairo_new_path(cr);
    roundedRect(cr, m + b, m * 0.7 + b, w - 2 * (m + b), h - 2 * (m + b), r - b);
    setRadial2(cr, w * 0.4, h * 0.35, 2, w / 2, h / 2, w * 0.7,
               {{0, white()}, {0.6, lighter(accent, 0.8)}, {1, lighter(accent, 0.45)}});
    cairo_fill(cr);
}

void drawFitted(cairo_t* cr, Box target, Box itemBounds, double margin, const std::function<void(cairo_t*)>& item)
{
    if (itemBounds.w <= 0 || itemBounds.h <= 0) return;
    // The tighter axis decides: a 100 x 100 target with margin 16 and a 2 x 1 item gives min(34,
    // 68) = 34.
    const double k = std::min((target.w - 2 * margin) / itemBounds.w, (target.h - 2 * margin) / itemBounds.h);
    cairo_save(cr);
    cairo_translate(cr, target.x + target.w / 2, target.y + target.h / 2);
    cairo_scale(cr, k, k);
    // Cairo applies the last transform to points first: the item's centre goes to the origin, is
    // scaled, then lands on the target's centre.
    cairo_translate(cr, -(itemBounds.x + itemBounds.w / 2), -(itemBounds.y + itemBounds.h / 2));
    item(cr);
    cairo_restore(cr);
}

void thumbnail(cairo_t* cr, int w, int h, Rgba accent, Box itemBounds, const std::function<void(cairo_t*)>& item)
{
    thumbnailTile(cr, w, h, accent);
    drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, itemBounds, w * 0.16, item);
}

}  // namespace assetgen::kit
