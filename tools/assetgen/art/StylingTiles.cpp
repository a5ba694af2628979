// Picker tiles for the styling levels.
#include "art/StylingTiles.h"

#include "kit/Blur.h"
#include "kit/Paint.h"

#include <algorithm>

namespace assetgen::art {

using namespace kit;
using namespace kit::palette;

// Paints a picker tile in layers, each over the last: shadow, gold plate, two-tone face, item,
// sheen and a thin dark line. Item and sheen are drawn under a clip to the face, which is lifted
// before the line so that its full width shows.
void stylingTile(cairo_t* cr, int w, int h, Rgba top, Rgba bottom, Box bounds, const std::function<void(cairo_t*)>& item)
{
    const double m = std::max(4.0, w * 0.05), r = w * 0.17;
    auto outer = [&](cairo_t* c) { roundedRect(c, m, m * 0.6, w - 2 * m, h - 2 * m, r); };
    dropShadow(cr, outer, m * 0.6, 0, m * 0.4, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    outer(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double b = std::max(3.0, w * 0.04);
    // The corner radius shrinks by the rim width, so the gold band stays equally wide round the
    // corners. At w = 200, m is 10 and b is 8: the face starts at x = 18 with radius 26 inside the
    // plate's 34.
    auto inner = [&](cairo_t* c) { roundedRect(c, m + b, m * 0.6 + b, w - 2 * (m + b), h - 2 * (m + b), r - b); };
    cairo_new_path(cr);
    inner(cr);
    setRadial2(cr, w * 0.4, h * 0.3, 2, w / 2.0, h / 2.0, w * 0.75, {{0, lighter(top, 0.25)}, {0.55, top}, {1, bottom}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    cairo_clip(cr);
    drawFitted(cr, {m + b, m * 0.6 + b, w - 2 * (m + b), h - 2 * (m + b)}, bounds, w * 0.06, item);
    // A glossy sheen over the top.
    cairo_new_path(cr);
    inner(cr);
    setLinear(cr, 0, m, 0, h * 0.5, {{0, withAlpha(white(), 0.28)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    inner(cr);
    setColor(cr, withAlpha(goldDark(), 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace assetgen::art
