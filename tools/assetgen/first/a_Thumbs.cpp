// Thumbnail tiles of the first versions: an item fitted into a glossy tile.
#include "a_Parts.h"
#include "a_Tools.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

// Maps design point (cx, cy) to the image centre and flips y, so paint draws with y up; size
// design units span fraction of the shorter side.
void itemFit(cairo_t* cr, int w, int h, double cx, double cy, double size, double fraction,
             const std::function<void(cairo_t*)>& paint) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    double s = std::min(w, h) * fraction / size;
    cairo_scale(cr, s, -s);
    cairo_translate(cr, -cx, -cy);
    paint(cr);
    cairo_restore(cr);
}

void itemInTile(cairo_t* cr, int w, int h, Color tile, double cx, double cy, double size,
                const std::function<void(cairo_t*)>& paint) {
    thumbTile(cr, w, h, tile);
    double inset = std::max(3.0, w * 0.035) + 4;
    double inner = std::min(w, h) - 2 * inset;
    cairo_save(cr);
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, inner * 0.18);
    cairo_clip(cr);
    // Makes size units span exactly the inset area: a 150 x 150 tile has an inset of 9.25 and an
    // inner width of 131.5, so the fraction is about 0.877.
    itemFit(cr, w, h, cx, cy, size, inner / std::min(w, h), paint);
    cairo_restore(cr);
}

}  // namespace firstA
