// Ring designs: metal, stone and setting, drawn on a finger or on their own.
#include "b_rings.h"

#include <cmath>

namespace brings {
using namespace bkit;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Indexed by item - 1. The gem colour has no effect for None and Pearl, whose drawing never reads
// it.
const RingDesign kHand1[10] = {
    {Metal::Gold, Stone::None, hex(0xFFFFFF), false},
    {Metal::Gold, Stone::Round, hex(0xDDEBFF), false},
    {Metal::Gold, Stone::Square, hex(0xC8102E), false},
    {Metal::Silver, Stone::Square, hex(0x0E9F62), false},
    {Metal::Gold, Stone::Oval, hex(0x1F4FC8), false},
    {Metal::Silver, Stone::Trio, hex(0xE6F0FF), false},
    {Metal::RoseGold, Stone::Heart, hex(0xF06A9A), false},
    {Metal::Gold, Stone::Pearl, hex(0xFFFFFF), false},
    {Metal::Gold, Stone::Flower, hex(0xC8102E), false},
    {Metal::TwoTone, Stone::Cluster, hex(0x1F4FC8), false},
};
const RingDesign kHand2[10] = {
    {Metal::Silver, Stone::Round, hex(0xDDEBFF), true},
    {Metal::Gold, Stone::Heart, hex(0xD0103A), false},
    {Metal::Gold, Stone::Oval, hex(0x0E9F62), true},
    {Metal::Silver, Stone::Pearl, hex(0xFFFFFF), true},
    {Metal::Gold, Stone::Flower, hex(0xF2B8C6), false},
    {Metal::Gold, Stone::Round, hex(0x8E3FC8), false},
    {Metal::Silver, Stone::Oval, hex(0x22B8B0), false},
    {Metal::Gold, Stone::Round, hex(0x1F4FC8), true},
    {Metal::RoseGold, Stone::Square, hex(0xF4A3B5), true},
    {Metal::Gold, Stone::Cluster, hex(0xC8102E), false},
};

struct MetalTones {
    Rgb light, mid, deep;
};
// `second` matters for TwoTone alone: false gives the gold tones of the main band, true the silver
// tones of the stripe laid over it. A value outside the enum falls through to gold.
MetalTones tones(Metal m, bool second = false) {
    switch (m) {
        case Metal::RoseGold:
            return {hex(0xFBD3C0), hex(0xD9907A), hex(0x9A5444)};
        case Metal::Silver:
            return {hex(0xFFFFFF), hex(0xC9CED6), hex(0x7E8792)};
        case Metal::TwoTone:
            return second ? MetalTones{hex(0xFFFFFF), hex(0xC9CED6), hex(0x7E8792)}
                          : MetalTones{tone::goldLight(), tone::gold(), tone::goldDark()};
        case Metal::Gold:
        default:
            return {tone::goldLight(), tone::gold(), tone::goldDark()};
    }
}

// Sets the paint but fills nothing; the caller supplies the path and the fill. Deep tones at both
// ends with the light one at 0.45 make a flat shape look rounded.
void metalPaint(cairo_t* cr, Metal m, double x0, double y0, double x1, double y1, bool second = false) {
    const MetalTones t = tones(m, second);
    linear(cr, x0, y0, x1, y1, {{0, t.deep}, {0.25, t.mid}, {0.45, t.light}, {0.65, t.mid}, {1, t.deep}});
}

// The stone (and its setting) centred at the origin, r = its radius.
void stoneAt(cairo_t* cr, const RingDesign& d, double r) {
    // Taken without `second`, so a TwoTone ring has a gold setting.
    const MetalTones t = tones(d.metal);
    if (d.halo) {
        // Twelve small stones, one every 30 degrees. Centred at 1.28 r with radius 0.24 r, they
        // reach from 1.04 r to 1.52 r, which is the space a halo ring needs around the origin.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            circle(cr, r * 1.28 * std::cos(a), r * 1.28 * std::sin(a), r * 0.24);
            // The gradient is centred on the main stone, not on the bead, so each bead is white on
            // its inner side and bluer outwards.
            radial(cr, 0, 0, r * 1.0, r * 1.5, {{0, Rgb{1, 1, 1}}, {1, hex(0xC8D4E8)}});
            cairo_fill(cr);
        }
        // Drawn after the beads so that it covers their inner edges, which start at 1.04 r, and
        // closes the gap to the stone.
        circle(cr, 0, 0, r * 1.08);
        fill(cr, t.mid);
    }
    // The last argument of gem selects the cut and has to suit the setting drawn beneath it: 0 for
    // round, 1 for oval, 2 for heart, 3 for square.
    switch (d.stone) {
        case Stone::None:
            break;
        case Stone::Round:
            circle(cr, 0, 0, r * 1.08);
            fill(cr, t.deep);
            gem(cr, 0, 0, r, d.gem, 0);
            break;
        case Stone::Oval:
            ellipse(cr, 0, 0, r * 0.88, r * 1.1);
            fill(cr, t.deep);
            gem(cr, 0, 0, r, d.gem, 1);
            break;
        case Stone::Heart:
            gem(cr, 0, 0, r * 1.05, d.gem, 2);
            break;
        case Stone::Square:
            roundRect(cr, -r * 0.95, -r * 0.95, r * 1.9, r * 1.9, r * 0.25);
            metalPaint(cr, d.metal, -r, -r, r, r);
            cairo_fill(cr);
            gem(cr, 0, 0, r * 0.95, d.gem, 3);
            break;
        case Stone::Flower:
            // Six petals, 60 degrees apart, reach 0.7 r + 0.45 r = 1.15 r. Each gem is 0.13 r
            // smaller than its metal disc, which leaves a rim.
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                circle(cr, r * 0.7 * std::cos(a), r * 0.7 * std::sin(a), r * 0.45);
                metalPaint(cr, d.metal, -r, -r, r, r);
                cairo_fill(cr);
                gem(cr, r * 0.7 * std::cos(a), r * 0.7 * std::sin(a), r * 0.32, d.gem, 0);
            }
            // The green centre is the same for each flower ring; d.gem colours just the petals.
            gem(cr, 0, 0, r * 0.42, hex(0x0E9F62), 0);
            break;
        case Stone::Cluster:
            circle(cr, 0, 0, r * 1.2);
            metalPaint(cr, d.metal, -r, -r, r, r);
            cairo_fill(cr);
            gem(cr, 0, 0, r * 0.45, d.gem, 0);
            // The outer stones reach 0.85 r + 0.25 r = 1.1 r, inside the 1.2 r plate. They
            // alternate near-white and green, so d.gem shows in the middle stone alone.
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                gem(cr, r * 0.85 * std::cos(a), r * 0.85 * std::sin(a), r * 0.25, (i % 2) ? hex(0x0E9F62) : hex(0xF4F8FF), 0);
            }
            break;
        case Stone::Pearl:
            circle(cr, 0, 0, r * 1.02);
            fill(cr, t.deep);
            pearl(cr, 0, 0, r);
            break;
        case Stone::Trio:
            // Drawn from left to right, so the middle stone overlaps the left one and the right
            // one overlaps the middle. The row reaches 1.55 r to each side, which is why the
            // callers pass a smaller r for Trio.
            for (int i = -1; i <= 1; ++i) {
                const double rr = i == 0 ? r * 0.75 : r * 0.5;
                gem(cr, i * r * 1.05, 0, rr, d.gem, 0);
            }
            break;
    }
}
}  // namespace

// Items count from 1 and wrap after ten: 1 gives index 0, 10 gives 9, 11 gives 0 again. An item
// below 1 breaks the precondition, as 0 would give index -1. A hand other than 1 selects the
// second table. The reference stays valid, since both tables are static.
const RingDesign& design(int hand, int item) {
    const int i = (item - 1) % 10;
    return hand == 1 ? kHand1[i] : kHand2[i];
}

void drawOnFinger(cairo_t* cr, const RingDesign& d, double fw) {
    // Band across the finger (along y), a little wider than the finger so it reads as wrapping it.
    const double bw = fw * (d.stone == Stone::None ? 0.5 : 0.36), half = fw * 0.6;
    shadow(cr, [&](cairo_t* c) { roundRect(c, -bw / 2, -half, bw, 2 * half, bw * 0.4); }, fw * 0.05, fw * 0.06,
           fw * 0.12, 0.35);
    roundRect(cr, -bw / 2, -half, bw, 2 * half, bw * 0.4);
    metalPaint(cr, d.metal, 0, -half, 0, half);
    cairo_fill_preserve(cr);
    stroke(cr, tones(d.metal).deep, fw * 0.04);
    if (d.metal == Metal::TwoTone) {
        roundRect(cr, -bw * 0.15, -half, bw * 0.3, 2 * half, bw * 0.15);
        metalPaint(cr, d.metal, 0, -half, 0, half, true);
        cairo_fill(cr);
    }
    if (d.stone == Stone::None) {
        // Five slanted grooves at -0.7 to 0.7 of the half length. They form one path and are
        // stroked once in the light tone.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, -bw * 0.3, i * half * 0.35);
            cairo_line_to(cr, bw * 0.3, i * half * 0.35 + half * 0.1);
        }
        stroke(cr, tones(d.metal).light, fw * 0.03, 0.8);
        return;
    }
    // For Trio the row then reaches 1.55 * 0.32 = 0.496 fw to each side, about the width of the
    // finger.
    const double r = fw * (d.stone == Stone::Trio ? 0.32 : 0.44);
    shadow(cr, [&](cairo_t* c) { circle(c, 0, 0, r * 1.1); }, fw * 0.06, fw * 0.08, fw * 0.15, 0.4);
    stoneAt(cr, d, r);
    sparkle(cr, -r * 0.4, -r * 0.5, r * 0.7, 0.9);
}

void drawStandalone(cairo_t* cr, const RingDesign& d, double size) {
    // The band's centre sits 0.12 of the size below the origin, so its upper edge is at 0.12 -
    // 0.22 = -0.10 and the stone has room above it.
    const double rx = size * 0.36, ry = size * 0.22, thick = size * (d.stone == Stone::None ? 0.07 : 0.05);
    const double cy = size * 0.12;
    // Soft floor shadow.
    shadow(cr, [&](cairo_t* c) { ellipse(c, 0, cy + ry + size * 0.04, rx * 0.9, size * 0.04); }, 0, 0, size * 0.04, 0.3);
    // Band: back half darker, then front half.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    // Squashing y turns the circles below into ellipses. The pen is squashed too, so widths are
    // multiplied by rx / ry, about 1.64, to come out as `thick` at the front of the band.
    cairo_scale(cr, 1, ry / rx);
    cairo_new_path(cr);
    // With y down, pi to 2 pi is the upper, far half. It is drawn first and thinner, so the near
    // half can cover its ends.
    cairo_arc(cr, 0, 0, rx, kPi, 2 * kPi);
    const MetalTones t = tones(d.metal);
    set(cr, t.deep);
    cairo_set_line_width(cr, thick * rx / ry * 0.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rx, 0, kPi);
    metalPaint(cr, d.metal, -rx, 0, rx, 0);
    cairo_set_line_width(cr, thick * rx / ry);
    cairo_stroke(cr);
    if (d.metal == Metal::TwoTone) {
        cairo_new_path(cr);
        // The stripe stops 0.1 radians short of both ends, clear of the places where the two
        // halves meet.
        cairo_arc(cr, 0, 0, rx, 0.1, kPi - 0.1);
        metalPaint(cr, d.metal, -rx, 0, rx, 0, true);
        cairo_set_line_width(cr, thick * rx / ry * 0.35);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rx, 0.5, kPi - 0.5);
    set(cr, t.light, 0.6);
    cairo_set_line_width(cr, thick * 0.25 * rx / ry);
    cairo_stroke(cr);
    // Ends the squash before the setting and the stone are drawn, or they would be flattened as
    // well.
    cairo_restore(cr);
    if (d.stone == Stone::None) return;
    // Setting on top of the band with prongs, then the stone.
    const double gy = cy - ry - size * 0.06;
    const double r = size * (d.stone == Stone::Trio ? 0.1 : 0.155);
    cairo_new_path(cr);
    // The setting narrows from 1.8 r under the stone to 0.9 r at the band. Its foot reaches 0.6 of
    // `thick` below the band's centre line, so no gap shows, and the stone drawn next hides its
    // top edge.
    cairo_move_to(cr, -r * 0.9, gy + r * 0.6);
    cairo_line_to(cr, -r * 0.45, cy - ry + thick * 0.6);
    cairo_line_to(cr, r * 0.45, cy - ry + thick * 0.6);
    cairo_line_to(cr, r * 0.9, gy + r * 0.6);
    cairo_close_path(cr);
    metalPaint(cr, d.metal, -r, 0, r, 0);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, gy);
    stoneAt(cr, d, r);
    cairo_restore(cr);
    sparkle(cr, -r * 0.5, gy - r * 0.6, r * 0.9, 0.9);
}

}  // namespace brings
