// The doli's third layer: its canopy and finial, ten of them and the plain one.
#include "art/Doli.h"

#include "art/Gems.h"
#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace assetgen::doli {

namespace {

using namespace kit;
using namespace kit::palette;

// The canopy's width, wider than the cabin so its eaves overhang.
constexpr double kRoofL = kCabL - 50, kRoofR = kCabR + 50;

// Everything is placed from `top`: y grows downwards, so the spike runs from 30 below it to a tip
// 30 above. The onion dome peaks at kEave - 290 and passes kEave - 300, so the spike, from kEave -
// 270 to kEave - 330, covers the join.
void finial(cairo_t* cr, double x, double top, Rgba trim)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, top + 30);
    cairo_line_to(cr, x, top - 30);
    cairo_line_to(cr, x + 8, top + 30);
    cairo_close_path(cr);
    setGold(cr, x - 8, 0, x + 8, 0);
    cairo_fill(cr);
    for (double y : {top + 18.0, top - 2.0}) {
        cairo_new_path(cr);
        circle(cr, x, y, 9);
        setGold(cr, x - 9, y - 9, x + 9, y + 9);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, top + 18, 4);
    // A pale or golden trim would hardly show on the gold ball, so it gives way to red. White (1,
    // 1) turns red, while 0xC8962A, with red at about 0.78, keeps its own colour.
    setColor(cr, trim.r > 0.9 && trim.g > 0.7 ? red() : trim);
    cairo_fill(cr);
}

// ---- what hangs from the eave ----------------------------------------------

using Bead = void (*)(cairo_t* cr, double x, int i, Rgba colour, Rgba trim);

// The index and both colours go unused and are taken only so that the signature matches Bead.
void bell(cairo_t* cr, double x, int, Rgba, Rgba)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, kEave);
    cairo_line_to(cr, x, kEave + 14);
    setColor(cr, goldDark());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    teardrop(cr, x, kEave + 22, 6, 8);
    setGold(cr, x - 6, 0, x + 6, 0);
    cairo_fill(cr);
}

void tassel(cairo_t* cr, double x, int i, Rgba colour, Rgba trim)
{
    cairo_new_path(cr);
    polygon(cr, {{x - 4, kEave}, {x + 4, kEave}, {x + 7, kEave + 24}, {x - 7, kEave + 24}});
    // Even beads take the canopy's colour and odd ones the trim. With the fringe's indices 0 to
    // 12, both ends come out in the canopy's colour.
    setColor(cr, i % 2 ? trim : colour);
    cairo_fill(cr);
}

void pearls(cairo_t* cr, double x, int, Rgba, Rgba)
{
    for (int k = 0; k < 3; ++k) gems::pearl(cr, x, kEave + 6 + k * 9, 8);
}

void fringe(cairo_t* cr, double l, double r, Rgba colour, Rgba trim, Bead bead)
{
    const int n = 12;
    // The loop includes n, so 13 beads hang with one exactly at each end. The width is a double
    // and is multiplied before the division, so no position is rounded to a whole number.
    for (int i = 0; i <= n; ++i) bead(cr, l + (r - l) * i / n, i, colour, trim);
}

// ---- the canopy's pieces ----------------------------------------------------

// A piece of the canopy with its shadow, lit from the left and outlined in the trim.
void fillShape(cairo_t* cr, Rgba colour, Rgba trim, const PathFn& path)
{
    // The shadow goes down first so that the piece covers all but its edge. `path` is run again
    // below for the fill, so it must only add to the path, with no painting of its own and the
    // same outline each time.
    dropShadow(cr, path, 8, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    path(cr);
    // The gradient spans the whole canopy, not the piece, so separate pieces share one light: a
    // tent panel at the far left is dark, one about a third of the way across is brightest.
    setLinear(cr, kRoofL, 0, kRoofR, 0,
              {{0, darker(colour, 0.35)}, {0.35, lighter(colour, 0.25)}, {0.6, colour}, {1, darker(colour, 0.4)}});
    // The path is kept because the outline below strokes the same one.
    cairo_fill_preserve(cr);
    setColor(cr, trim);
    cairo_set_line_width(cr, 4);
    // Rounded joins keep sharp corners, such as the tent's apex, from growing long mitred spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void band(cairo_t* cr, double y, double half, Rgba colour)
{
    cairo_new_path(cr);
    roundedRect(cr, kMidX - half, y - 12, 2 * half, 24, 6);
    setLinear(cr, 0, y - 12, 0, y + 12, {{0, lighter(colour, 0.4)}, {0.5, colour}, {1, darker(colour, 0.4)}});
    cairo_fill(cr);
}

// The band along the eave, its fringe and the finial at `top`.
void trimmings(cairo_t* cr, Rgba colour, Rgba trim, double top, Bead bead)
{
    // The band covers kEave - 16 to kEave + 8. The beads start at kEave and are painted after it,
    // so their tops overlap its lower 8 units and no gap shows. The canopies call this last, as it
    // has to lie over their lower edge and peak.
    band(cr, kEave - 4, (kRoofR - kRoofL) / 2 - 10, trim);
    fringe(cr, kRoofL + 10, kRoofR - 10, colour, trim, bead);
    finial(cr, kMidX, top, trim);
}

// ---- the eleven canopies ----------------------------------------------------

// The plain one: two flat wooden slabs, no trimmings.
void plainCanopy(cairo_t* cr)
{
    const Rgba colour = hex(0x8A5A32), trim = hex(0x6A4024);
    fillShape(cr, colour, trim,
              [&](cairo_t* c) { roundedRect(c, kRoofL + 20, kEave - 46, kRoofR - kRoofL - 40, 46, 6); });
    // This slab ends at kEave - 44, 2 units below the top of the lower one, so the two always
    // meet. Being painted second, it drops its shadow on the lower slab.
    fillShape(cr, lighter(colour, 0.1), trim,
              [&](cairo_t* c) { roundedRect(c, kRoofL + 50, kEave - 76, kRoofR - kRoofL - 100, 32, 6); });
}

// A red onion dome with gold ribs.
void onionDome(cairo_t* cr)
{
    const Rgba colour = hex(0xB0122E), trim = goldLine();
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL + 40, kEave);
        // The first control point lies 60 units outside the starting point, which makes the side
        // swell beyond its base before it draws in to the tip. The next curve mirrors it.
        cairo_curve_to(c, kRoofL - 20, kEave - 140, kMidX - 60, kEave - 230, kMidX, kEave - 290);
        cairo_curve_to(c, kMidX + 60, kEave - 230, kRoofR + 20, kEave - 140, kRoofR - 40, kEave);
        cairo_close_path(c);
    });
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kMidX + i * 44, kEave);
        // The ribs start 44 apart at the eave and all close in on one point, 2 units under the
        // dome's tip, so they stay inside its outline.
        cairo_curve_to(cr, kMidX + i * 50, kEave - 140, kMidX + i * 16, kEave - 230, kMidX, kEave - 288);
        setColor(cr, withAlpha(trim, 0.8));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    trimmings(cr, colour, trim, kEave - 300, tassel);
}

// Four green and gold tiers.
void tieredRoof(cairo_t* cr)
{
    const Rgba colour = hex(0x0F6E4E), trim = goldLine();
    for (int t = 0; t < 4; ++t) {
        // The half-widths are 200, 154, 108 and 62. Tiers rise by 52 but are 56 tall, so each
        // overlaps the one below by 4. A tier's top is 40 narrower per side, 160 for the first,
        // which leaves a ledge of 6 beside the next.
        const double half = 200 - t * 46, y = kEave - t * 52;
        fillShape(cr, t % 2 ? trim : colour, trim, [&](cairo_t* c) {
            polygon(c,
                    {{kMidX - half, y}, {kMidX + half, y}, {kMidX + half - 40, y - 56}, {kMidX - half + 40, y - 56}});
        });
    }
    trimmings(cr, colour, trim, kEave - 230, pearls);
}

// A curved Bengal roof with a round crown.
void banglaRoof(cairo_t* cr)
{
    const Rgba colour = hex(0xE0661A), trim = hex(0x8A1020);
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL - 10, kEave + 16);
        // A cubic curve only approaches its control points: with ends at +16 and controls at -160,
        // the ridge peaks at kEave - 116. The crown painted next is centred at kEave - 130 and
        // hides that peak.
        cairo_curve_to(c, kRoofL + 20, kEave - 160, kRoofR - 20, kEave - 160, kRoofR + 10, kEave + 16);
        cairo_curve_to(c, kRoofR - 40, kEave - 40, kRoofL + 40, kEave - 40, kRoofL - 10, kEave + 16);
        cairo_close_path(c);
    });
    fillShape(cr, trim, trim, [&](cairo_t* c) { ellipse(c, kMidX, kEave - 130, 50, 40); });
    trimmings(cr, colour, trim, kEave - 190, bell);
}

// Three ivory domed kiosks on a band.
void chhatris(cairo_t* cr)
{
    const Rgba colour = hex(0xF3E2C0), trim = hex(0xC8962A);
    // The side kiosks come first because the middle one overlaps them: their inner edges are 86
    // from the centre, while its base reaches 100.
    for (double dx : {-130.0, 130.0}) {
        fillShape(cr, colour, trim, [&](cairo_t* c) {
            cairo_move_to(c, kMidX + dx - 44, kEave);
            cairo_curve_to(c, kMidX + dx - 44, kEave - 70, kMidX + dx, kEave - 90, kMidX + dx, kEave - 110);
            cairo_curve_to(c, kMidX + dx, kEave - 90, kMidX + dx + 44, kEave - 70, kMidX + dx + 44, kEave);
            cairo_close_path(c);
        });
        finial(cr, kMidX + dx, kEave - 118, trim);
    }
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kMidX - 100, kEave);
        cairo_curve_to(c, kMidX - 110, kEave - 150, kMidX - 30, kEave - 190, kMidX, kEave - 230);
        cairo_curve_to(c, kMidX + 30, kEave - 190, kMidX + 110, kEave - 150, kMidX + 100, kEave);
        cairo_close_path(c);
    });
    band(cr, kEave - 8, 190, trim);
    trimmings(cr, colour, trim, kEave - 240, tassel);
}

// A pink umbrella with a scalloped edge.
void umbrella(cairo_t* cr)
{
    const Rgba colour = hex(0xE8307A), trim = goldLine();
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL - 10, kEave);
        cairo_curve_to(c, kRoofL + 10, kEave - 120, kMidX - 80, kEave - 170, kMidX, kEave - 180);
        cairo_curve_to(c, kMidX + 80, kEave - 170, kRoofR - 10, kEave - 120, kRoofR + 10, kEave);
        // The scallops run from right to left because the curve above ends at the right edge and
        // an arc from 0 to kPi goes from its right end, down below the eave, to its left end. Each
        // arc so begins where the last one stopped; the other order would add straight lines
        // across the canopy.
        for (int i = 7; i >= 0; --i) {
            // Here w is an arc's radius, half of one scallop, hence 16 for eight scallops.
            const double x = kRoofL - 10 + (kRoofR - kRoofL + 20) * i / 8.0, w = (kRoofR - kRoofL + 20) / 16.0;
            cairo_arc(c, x + w, kEave, w, 0, kPi);
        }
        cairo_close_path(c);
    });
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kMidX, kEave - 178);
        cairo_curve_to(cr, kMidX + i * 40, kEave - 140, kMidX + i * 60, kEave - 60, kMidX + i * 62, kEave);
        setColor(cr, withAlpha(trim, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    trimmings(cr, colour, trim, kEave - 190, pearls);
}

// A mound of marigolds and roses.
void marigoldMound(cairo_t* cr)
{
    const Rgba colour = marigold(), trim = hex(0xC8102E);
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL + 20, kEave);
        cairo_curve_to(c, kRoofL + 10, kEave - 200, kRoofR - 10, kEave - 200, kRoofR - 20, kEave);
        cairo_close_path(c);
    });
    for (int row = 0; row < 6; ++row) {
        // The rows shorten faster towards the top to follow the mound's curve: half-widths of 180,
        // 174.5, 158, 130.5, 92 and 42.5.
        const double y = kEave - 14 - row * 26, half = 180 - row * row * 5.5;
        for (double x = kMidX - half; x <= kMidX + half; x += 26)
            marigold(cr, x + (row % 2) * 13, y, 14, row % 2 ? yellow() : marigold());
    }
    for (double x = kMidX - 150; x <= kMidX + 150; x += 75) rose(cr, x, kEave - 40, 13, trim);
    trimmings(cr, colour, trim, kEave - 170, bell);
}

// A red and white striped tent.
void stripedTent(cairo_t* cr)
{
    const Rgba colour = hex(0xC8102E), trim = hex(0xFFFFFF);
    for (int i = 0; i < 8; ++i) {
        // One panel's x1 is computed just as the next one's x0, so neighbours share an edge, and
        // all eight meet at a single apex.
        const double x0 = kRoofL + (kRoofR - kRoofL) * i / 8.0, x1 = kRoofL + (kRoofR - kRoofL) * (i + 1) / 8.0;
        fillShape(cr, i % 2 ? trim : colour, trim, [&](cairo_t* c) {
            polygon(c, {{x0, kEave}, {x1, kEave}, {kMidX, kEave - 230}});
        });
    }
    trimmings(cr, colour, trim, kEave - 240, tassel);
}

// A jewelled gold crown.
void jewelledCrown(cairo_t* cr)
{
    const Rgba colour = hex(0xE9B949), trim = hex(0xC8102E);
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL + 30, kEave);
        for (int i = 0; i <= 6; ++i) {
            const double x = kRoofL + 30 + (kRoofR - kRoofL - 60) * i / 6.0;
            // Even points, both ends among them, rise to 180 and odd ones to 120.
            cairo_line_to(c, x, kEave - (i % 2 ? 120 : 180));
            // The valley lies halfway to the next point. The last point has none, as it would fall
            // outside the right edge.
            if (i < 6) cairo_line_to(c, x + (kRoofR - kRoofL - 60) / 12.0, kEave - 90);
        }
        cairo_line_to(c, kRoofR - 30, kEave);
        cairo_close_path(c);
    });
    for (int i = 0; i <= 6; ++i) {
        // Position and height repeat the outline's formulas so that a stone sits on each point;
        // change both loops together.
        const double x = kRoofL + 30 + (kRoofR - kRoofL - 60) * i / 6.0;
        gems::brilliant(cr, x, kEave - (i % 2 ? 120 : 180), 20, i % 2 ? hex(0x1E9E6A) : trim);
    }
    for (double x = kRoofL + 60; x < kRoofR - 50; x += 40)
        gems::ovalStone(cr, x, kEave - 40, 22, x < kMidX ? trim : hex(0x2452C8));
    trimmings(cr, colour, trim, kEave - 190, pearls);
}

// A dome of pink lotus petals.
void lotusDome(cairo_t* cr)
{
    const Rgba colour = hex(0xF48FB1), trim = hex(0x1E9E6A);
    for (int layer = 0; layer < 3; ++layer)
        for (int i = -4; i <= 4; ++i) {
            // Petals fan out on both sides of straight up. The step shrinks from 0.34 to 0.29 and
            // 0.24 radians, so the outermost lean about 78, 66 and 55 degrees. Each later layer is
            // also shorter, leaving the tips behind it in view.
            const double a = -kPi / 2 + i * (0.34 - layer * 0.05);
            fillShape(cr, layer % 2 ? lighter(colour, 0.3) : colour, trim,
                      [&](cairo_t* c) { petal(c, kMidX, kEave, a, 230 - layer * 50, 90 - layer * 16); });
        }
    trimmings(cr, colour, trim, kEave - 240, bell);
}

// A peacock's fan over a teal dome.
void peacockFan(cairo_t* cr)
{
    const Rgba colour = hex(0x137C86), trim = goldLine();
    for (int i = -5; i <= 5; ++i) {
        // Eleven feathers, 0.27 radians apart, reach about 77 degrees to either side of upright.
        const double a = -kPi / 2 + i * 0.27;
        const double x = kMidX + 210 * std::cos(a), y = kEave - 20 + 210 * std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, kMidX, kEave - 20);
        cairo_line_to(cr, x, y);
        setColor(cr, hex(0x2E7D32));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The eye is built from the largest ellipse to the smallest, each leaving a rim of the one
        // before.
        cairo_new_path(cr);
        ellipse(cr, x, y, 20, 26);
        setColor(cr, hex(0x1E9E6A));
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, x, y, 11, 14);
        setColor(cr, hex(0xFFD23F));
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, x, y, 6, 8);
        setColor(cr, hex(0x1A3A9A));
        cairo_fill(cr);
    }
    // Painted after the feathers, the dome hides the point where their quills meet.
    fillShape(cr, colour, trim, [&](cairo_t* c) {
        cairo_move_to(c, kRoofL + 40, kEave);
        cairo_curve_to(c, kRoofL + 40, kEave - 130, kRoofR - 40, kEave - 130, kRoofR - 40, kEave);
        cairo_close_path(c);
    });
    trimmings(cr, colour, trim, kEave - 250, tassel);
}

// The order is the item number that drawRoof looks up, with the plain canopy at 0. Adding or
// removing an entry means changing the 11 there as well.
const ItemPainter kRoofs[] = {plainCanopy,   onionDome,   tieredRoof,    banglaRoof, chhatris,  umbrella,
                              marigoldMound, stripedTent, jewelledCrown, lotusDome,  peacockFan};

}  // namespace

void drawRoof(cairo_t* cr, int item)
{
    // Pressed down a little from the eave, so the tallest canopies clear the panel on short screens.
    cairo_save(cr);
    // Moving the eave to the origin and back keeps it fixed while heights shrink: a point 300
    // above it lands 240 above, and the fringe below shortens by the same factor.
    cairo_translate(cr, 0, kEave);
    cairo_scale(cr, 1, 0.8);
    cairo_translate(cr, 0, -kEave);
    // Numbers past the table wrap round, so 12 gives the onion dome. The item must not be
    // negative, since % keeps the sign.
    kRoofs[item % 11](cr);
    // This also drops the line width, join and source colour the painter left set.
    cairo_restore(cr);
}

}  // namespace assetgen::doli
