// The face spa's brass tub and its water, cut from one drawing into the layers the bride sits
// between: the tub's back and the water behind her, the water and the tub's front before her.
#include "Registry.h"
#include "kit/Kit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "FaceSpa";

// Design space, y up. The rim and the water surface are ellipses seen from a little above.
constexpr double kTubX = 384, kRimY = 352, kRimRx = 318, kRimRy = 46, kRimWidth = 16;
// The water ellipse sits wholly inside the rim's opening: x 88 to 672 and y 308 to 380, against 66
// to 702 and 306 to 398. Keep it so when moving either, or the water will spill across the brass.
constexpr double kWaterX = 380, kWaterY = 344, kWaterRx = 292, kWaterRy = 36;
constexpr double kFootY = 124;

Rgba brass() { return hex(0xC98B2E); }

// Offsets run left to right, with the brightest stop at 0.36, left of centre. The rim and the bowl
// both stretch it from x 66 to 702, so their sheen lines up near x 295; the narrower foot ring has
// its own span.
Stops brassAcross()
{
    return {{0, darker(brass(), 0.45)}, {0.18, brass()}, {0.36, lighter(brass(), 0.45)}, {0.55, brass()},
            {0.85, darker(brass(), 0.3)}, {1, darker(brass(), 0.5)}};
}

// Half of an elliptical ring: the back (above the centre line) or the front (below it).
void rimHalf(cairo_t* cr, bool front)
{
    cairo_save(cr);
    // Both halves draw the same full ring and differ only in this clip at the centre line, so
    // shading and outline meet when the back and front layers are stacked. With y up, the back is
    // the part above kRimY.
    cairo_rectangle(cr, 0, front ? 0 : kRimY, 768, front ? kRimY : 1024);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, kTubX, kRimY, kRimRx + kRimWidth, kRimRy + kRimWidth * 0.45);
    // Starts the inner ellipse as a separate subpath, so no line joins it to the outer one.
    cairo_new_sub_path(cr);
    ellipse(cr, kTubX, kRimY, kRimRx, kRimRy);
    // Even-odd leaves the inner ellipse empty whichever way the two outlines wind, so only the
    // band between them takes brass.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setLinear(cr, kTubX - kRimRx, 0, kTubX + kRimRx, 0, brassAcross());
    cairo_fill_preserve(cr);
    setColor(cr, darker(brass(), 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A bright line along the rim's top.
    cairo_new_path(cr);
    ellipse(cr, kTubX, kRimY + 2, kRimRx + kRimWidth * 0.5, kRimRy + kRimWidth * 0.2);
    setColor(cr, withAlpha(goldLight(), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The wall fills the whole opening, not just the strip above the water, so no gap shows round the
// smaller water ellipse. The rim goes on last to cover the wall's upper edge.
void paintTubBack(cairo_t* cr)
{
    // The inner wall seen above the water, in shadow.
    cairo_new_path(cr);
    ellipse(cr, kTubX, kRimY, kRimRx, kRimRy);
    setLinear(cr, 0, kRimY + kRimRy, 0, kRimY - kRimRy,
              {{0, darker(brass(), 0.2)}, {0.6, darker(brass(), 0.45)}, {1, darker(brass(), 0.6)}});
    cairo_fill(cr);
    rimHalf(cr, false);
}

// Only adds the outline to the current path, so it serves for both filling and clipping. The path
// must be empty beforehand; the clips below rely on cairo_fill having just cleared it.
void waterSurface(cairo_t* cr)
{
    ellipse(cr, kWaterX, kWaterY, kWaterRx, kWaterRy);
}

// count is the number of tries, not of flowers, since tries that land too near the water's edge
// are dropped.
void floatingFlowers(cairo_t* cr, const char* seed, double yMin, double yMax, int count)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(kWaterX - kWaterRx + 40, kWaterX + kWaterRx - 40), y = rng.range(yMin, yMax);
        const double dx = (x - kWaterX) / kWaterRx, dy = (y - kWaterY) / kWaterRy;
        // The ellipse is scaled to a unit circle, and centres beyond about 0.89 of its radius are
        // dropped. At y 374, dy * dy is 0.69, so x must be within about 95 of kWaterX. A dropped
        // try draws no angle or size from rng, so changing the limit also changes the flowers
        // after it.
        if (dx * dx + dy * dy > 0.8) continue;
        if (i % 3 == 2) {
            // A loose rose petal.
            cairo_new_path(cr);
            petal(cr, x, y, rng.range(0, 2 * kPi), 14, 8);
            setColor(cr, withAlpha(rose(), 0.9));
            cairo_fill(cr);
        } else {
            cairo_save(cr);
            // Moving the origin to the flower first makes the squash work about its own centre;
            // otherwise y would be scaled too and the flower would shift.
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.55);  // lying flat on the water
            marigold(cr, 0, 0, rng.range(9, 13), i % 2 ? marigold() : hex(0xFFC233));
            cairo_restore(cr);
        }
    }
}

void paintWaterBack(cairo_t* cr)
{
    cairo_new_path(cr);
    waterSurface(cr);
    setLinear(cr, 0, kWaterY + kWaterRy, 0, kWaterY - kWaterRy,
              {{0, hex(0x5CC3DC)}, {0.6, hex(0x8ED8EA)}, {1, hex(0xC8F0F6)}});
    cairo_fill(cr);
    // Ripples can overrun the water: one centred at x 640 with radius 46 reaches 686, past the
    // edge at 672. The clip trims them and the flowers.
    cairo_save(cr);
    waterSurface(cr);
    cairo_clip(cr);
    Rng rng("spa-water-back");
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        ellipse(cr, rng.range(120, 640), rng.range(kWaterY, kWaterY + kWaterRy), rng.range(18, 46), rng.range(2, 4));
        setColor(cr, withAlpha(white(), 0.35));
        cairo_fill(cr);
    }
    floatingFlowers(cr, "spa-flowers-back", kWaterY + 6, kWaterY + kWaterRy - 4, 14);
    cairo_restore(cr);
}

void paintWaterFront(cairo_t* cr)
{
    cairo_save(cr);
    // Keeps only the near half of the surface, with one unit of overlap past the centre line, so
    // the far half stays clear for what sits behind this layer.
    cairo_rectangle(cr, 0, 0, 768, kWaterY + 1);
    cairo_clip(cr);
    cairo_new_path(cr);
    waterSurface(cr);
    setLinear(cr, 0, kWaterY - kWaterRy, 0, kWaterY,
              {{0, withAlpha(hex(0x3FA8C8), 0.97)}, {1, withAlpha(hex(0x72CFE4), 0.95)}});
    cairo_fill(cr);
    cairo_save(cr);
    waterSurface(cr);
    cairo_clip(cr);
    Rng rng("spa-water-front");
    for (int i = 0; i < 10; ++i) {
        cairo_new_path(cr);
        ellipse(cr, rng.range(120, 640), rng.range(kWaterY - kWaterRy, kWaterY - 8), rng.range(20, 50), rng.range(2, 4));
        setColor(cr, withAlpha(white(), 0.3));
        cairo_fill(cr);
    }
    floatingFlowers(cr, "spa-flowers-front", kWaterY - kWaterRy + 6, kWaterY - 14, 12);
    cairo_restore(cr);
    // Both clips must be gone before the foam, which can rise to y 363 while the water clip stops
    // at 345.
    cairo_restore(cr);
    // Foam along the water line, where the bride meets the water.
    Rng foam("spa-foam");
    for (int i = 0; i < 52; ++i) {
        // Spreads 52 bubbles from x 122 to 638, about 10 units apart before the jitter. That is
        // less than the smallest diameter of 14, so they run together into a band.
        const double x = kWaterX - kWaterRx + 34 + i * (2 * kWaterRx - 68) / 51.0 + foam.range(-4, 4);
        const double y = kWaterY + foam.range(-7, 5), r = foam.range(7, 14);
        cairo_new_path(cr);
        circle(cr, x, y, r);
        setRadial2(cr, x - r * 0.35, y + r * 0.35, 0, x, y, r, {{0, white()}, {0.7, hex(0xF2FAFF)}, {1, hex(0xBFDCEE)}});
        cairo_fill(cr);
    }
}

void bowlPath(cairo_t* cr)
{
    // Down from the rim's front edge to a narrower foot, then back up the other side.
    cairo_move_to(cr, kTubX - kRimRx - kRimWidth, kRimY);
    cairo_curve_to(cr, kTubX - kRimRx - 8, kRimY - 130, kTubX - kRimRx + 60, kFootY + 40, kTubX - 170, kFootY + 10);
    cairo_line_to(cr, kTubX + 170, kFootY + 10);
    cairo_curve_to(cr, kTubX + kRimRx - 60, kFootY + 40, kTubX + kRimRx + 8, kRimY - 130, kTubX + kRimRx + kRimWidth, kRimY);
    cairo_save(cr);
    cairo_translate(cr, kTubX, kRimY);
    cairo_scale(cr, kRimRx + kRimWidth, kRimRy + kRimWidth * 0.45);
    // On the scaled unit circle this goes from the right end through the bottom to the left, so
    // the bowl's top edge follows the rim's outer front curve and leaves the opening uncovered.
    // The restore that follows keeps the scale from distorting the later outline.
    cairo_arc_negative(cr, 0, 0, 1, 0, -kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void paintTubFront(cairo_t* cr)
{
    // The foot ring.
    cairo_new_path(cr);
    // Spans y 114 to 142 while the bowl ends at 134, so the bowl, painted next, hides the ring's
    // upper part.
    ellipse(cr, kTubX, kFootY + 4, 150, 14);
    setLinear(cr, kTubX - 150, 0, kTubX + 150, 0, brassAcross());
    fillOutlined(cr, darker(brass(), 0.6), 1.5);
    // The bowl, brass with a sheen, engraved bands and a frieze of lotuses.
    cairo_new_path(cr);
    bowlPath(cr);
    setLinear(cr, kTubX - kRimRx, 0, kTubX + kRimRx, 0, brassAcross());
    fillOutlined(cr, darker(brass(), 0.55), 2);
    cairo_save(cr);
    bowlPath(cr);
    cairo_clip(cr);
    setLinear(cr, 0, kRimY, 0, kFootY, {{0, withAlpha(ink(), 0.0)}, {0.7, withAlpha(ink(), 0.1)}, {1, withAlpha(ink(), 0.3)}});
    cairo_paint(cr);
    for (double y : {kRimY - 60.0, kRimY - 150.0}) {
        // A wide dark stroke, then a thin bright one on top of it, makes each band look cut into
        // the metal.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, kTubX - kRimRx, y + 14);
            cairo_curve_to(cr, kTubX - 120, y - 26, kTubX + 120, y - 26, kTubX + kRimRx, y + 14);
            setColor(cr, pass ? withAlpha(goldLight(), 0.8) : withAlpha(darker(brass(), 0.55), 0.9));
            cairo_set_line_width(cr, pass ? 1.4 : 4);
            cairo_stroke(cr);
        }
    }
    for (int i = -3; i <= 3; ++i) {
        // The row sags like the bands: the middle lotus sits at y 228 and the outermost two at
        // 244.
        const double x = kTubX + i * 72, y = kRimY - 108 - 16 * (1 - i * i / 9.0);
        cairo_save(cr);
        uprightAt(cr, x, y);
        lotus(cr, 0, 0, 46, withAlpha(lighter(brass(), 0.5), 0.9), goldLight());
        cairo_restore(cr);
    }
    // A soft highlight down the bowl's left.
    cairo_new_path(cr);
    ellipse(cr, kTubX - 190, kRimY - 110, 22, 80);
    setRadial(cr, kTubX - 190, kRimY - 110, 0, 80, {{0, withAlpha(white(), 0.35)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    // The bowl clip has to end here, because the front rim lies above the bowl's top edge and
    // would be cut away.
    cairo_restore(cr);
    rimHalf(cr, true);
}

const Recipes kRecipes([] {
    addDesignLayers(kFolder, kFullQuality,
                    {
                        {"FSWaterTub1.png", 385, 303, 680, 220, paintTubBack},
                        {"FSWater1.png", 370, 329, 620, 140, paintWaterBack},
                        {"FSWater2.png", 373, 313, 640, 150, paintWaterFront},
                        {"FSWaterTub2.png", 382, 255, 680, 300, paintTubFront},
                    });
});

}  // namespace
}  // namespace assetgen
