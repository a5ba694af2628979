// Stones and metals: radial body, lighter table, facet lines, a glint.
#include "art/Gems.h"

#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <cmath>

namespace assetgen::gems {

using namespace kit;
using namespace kit::palette;

// TwoTone shares the gold tones here; the silver half of it comes from setting and prongs, which
// swap in Silver before asking for tones.
MetalTones tones(Metal metal)
{
    switch (metal) {
    case Metal::RoseGold: return {hex(0xFFD9C8), hex(0xE3987E), hex(0x9C5A48)};
    case Metal::Silver: return {hex(0xFFFFFF), hex(0xC9CFD8), hex(0x737B88)};
    case Metal::TwoTone:
    case Metal::Gold: break;
    }
    return {hex(0xFFF1B8), hex(0xE2AE3C), hex(0x94621A)};
}

// Only sets the source, as a gradient from the first point to the second with its bright band at
// 0.38; the caller then fills or strokes.
void setMetal(cairo_t* cr, Metal metal, double x0, double y0, double x1, double y1)
{
    const MetalTones t = tones(metal);
    setLinear(cr, x0, y0, x1, y1,
              {{0, t.dark}, {0.22, t.base}, {0.38, t.light}, {0.55, t.base}, {0.85, t.dark}, {1, darker(t.dark, 0.2)}});
}

namespace {

void glint(cairo_t* cr, double x, double y, double r) { sparkle(cr, x, y, r, withAlpha(white(), 0.95)); }

// The outline comes as a function because it is needed twice, for the shadow and for the body. It
// should draw on the context it is handed and only add to the path. size scales the shading and
// line widths, and need not equal the stone's true width.
void facetBody(cairo_t* cr, const PathFn& path, double cx, double cy, double size, Rgba gem)
{
    dropShadow(cr, path, std::max(1.0, size * 0.08), 0, std::max(1.0, size * 0.06), withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    path(cr);
    // The bright centre is shifted towards smaller x and y, which pushes the dark stops to the
    // opposite side. On a round stone the edge nearest the light falls at about 0.64 of the
    // gradient and the far edge at about 0.86.
    setRadial2(cr, cx - size * 0.18, cy - size * 0.2, size * 0.02, cx, cy, size * 0.62,
               {{0, lighter(gem, 0.75)}, {0.35, lighter(gem, 0.2)}, {0.75, gem}, {1, darker(gem, 0.45)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(gem, 0.55));
    cairo_set_line_width(cr, std::max(0.8, size * 0.035));
    cairo_stroke(cr);
}

// Draws n open V shapes, each from one inner corner out to a point halfway round and back to the
// next inner corner. With n 8 and rot 0 the first runs through 0, 22.5 and 45 degrees. Together
// they form a star whose inner corners should land on the stone's table.
void facetLines(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int n, Rgba gem, double rot = 0)
{
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = rot + 2 * kPi * i / n;
        const double b = rot + 2 * kPi * (i + 0.5) / n;
        cairo_move_to(cr, cx + rInner * std::cos(a), cy + rInner * std::sin(a));
        cairo_line_to(cr, cx + rOuter * std::cos(b), cy + rOuter * std::sin(b));
        cairo_line_to(cr, cx + rInner * std::cos(a + 2 * kPi / n), cy + rInner * std::sin(a + 2 * kPi / n));
    }
    setColor(cr, withAlpha(lighter(gem, 0.85), 0.55));
    cairo_set_line_width(cr, std::max(0.6, rOuter * 0.05));
    cairo_stroke(cr);
}

}  // namespace

// size is the full diameter, as for the other round stones here.
void brilliant(cairo_t* cr, double cx, double cy, double size, Rgba gem)
{
    const double r = size / 2;
    facetBody(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, cx, cy, size, gem);
    // The octagonal table and the star facets round it.
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // The eighth-turn offset of pi / 8 puts flat sides, not corners, at the top, bottom, left
        // and right.
        const double a = kPi / 8 + 2 * kPi * i / 8;
        const double x = cx + r * 0.5 * std::cos(a), y = cy + r * 0.5 * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColor(cr, withAlpha(lighter(gem, 0.6), 0.55));
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(lighter(gem, 0.9), 0.7));
    cairo_set_line_width(cr, std::max(0.6, r * 0.05));
    cairo_stroke(cr);
    // The inner radius and rotation repeat those of the table, so the facets start exactly at its
    // corners; change them together. The 0.97 keeps the points just inside the outline.
    facetLines(cr, cx, cy, r * 0.97, r * 0.5, 8, gem, kPi / 8);
    glint(cr, cx - r * 0.35, cy - r * 0.35, r * 0.45);
}

void princess(cairo_t* cr, double cx, double cy, double size, Rgba gem)
{
    const double r = size / 2;
    facetBody(cr, [&](cairo_t* c) { roundedRect(c, cx - r, cy - r, size, size, r * 0.08); }, cx, cy, size, gem);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - r * 0.45, cy - r * 0.45, r * 0.9, r * 0.9);
    setColor(cr, withAlpha(lighter(gem, 0.6), 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // The two bits of i choose the corner: 0 is (-1, -1), 1 is (1, -1), 2 is (-1, 1) and 3 is
        // (1, 1).
        const double sx = i % 2 ? 1 : -1, syy = i / 2 ? 1 : -1;
        cairo_move_to(cr, cx + sx * r, cy + syy * r);
        cairo_line_to(cr, cx + sx * r * 0.45, cy + syy * r * 0.45);
    }
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    setColor(cr, withAlpha(lighter(gem, 0.85), 0.5));
    cairo_set_line_width(cr, std::max(0.6, r * 0.05));
    cairo_stroke(cr);
    glint(cr, cx - r * 0.4, cy - r * 0.4, r * 0.45);
}

void emeraldCut(cairo_t* cr, double cx, double cy, double size, Rgba gem)
{
    const double w = size, h = size * 0.78, k = size * 0.16;
    // Scales the sides and the cut corners by the same s, so the inner steps stay parallel to the
    // outline. At size 100 the outline is 100 by 78 with corners cut by 16; at s 0.45 it is 45 by
    // 35.1 with corners cut by 7.2.
    auto octo = [&](cairo_t* c, double s) {
        const double ww = w * s / 2, hh = h * s / 2, kk = k * s;
        polygon(c, {{cx - ww + kk, cy - hh}, {cx + ww - kk, cy - hh}, {cx + ww, cy - hh + kk}, {cx + ww, cy + hh - kk},
                    {cx + ww - kk, cy + hh}, {cx - ww + kk, cy + hh}, {cx - ww, cy + hh - kk}, {cx - ww, cy - hh + kk}});
    };
    facetBody(cr, [&](cairo_t* c) { octo(c, 1); }, cx, cy, size, gem);
    for (double s : {0.72, 0.45}) {
        cairo_new_path(cr);
        octo(cr, s);
        setColor(cr, withAlpha(lighter(gem, 0.8), 0.45));
        cairo_set_line_width(cr, std::max(0.6, size * 0.03));
        cairo_stroke(cr);
    }
    glint(cr, cx - w * 0.22, cy - h * 0.2, size * 0.22);
}

void ovalStone(cairo_t* cr, double cx, double cy, double size, Rgba gem)
{
    const double rx = size * 0.38, ry = size / 2;
    facetBody(cr, [&](cairo_t* c) { ellipse(c, cx, cy, rx, ry); }, cx, cy, size, gem);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx * 0.5, ry * 0.5);
    setColor(cr, withAlpha(lighter(gem, 0.6), 0.5));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squeezes a round star of radius ry into the oval, so its inner corners fall on the edge of
    // the half-size table. The stroke happens under this scale as well, so the lines are slightly
    // thinner sideways.
    cairo_scale(cr, rx / ry, 1);
    facetLines(cr, 0, 0, ry * 0.97, ry * 0.5, 8, gem);
    cairo_restore(cr);
    glint(cr, cx - rx * 0.35, cy - ry * 0.4, size * 0.22);
}

void heartStone(cairo_t* cr, double cx, double cy, double size, Rgba gem)
{
    // setting moves the heart's prongs down by this same size * 0.05, so change both together.
    facetBody(cr, [&](cairo_t* c) { heart(c, cx, cy + size * 0.05, size); }, cx, cy, size, gem);
    cairo_new_path(cr);
    heart(cr, cx, cy + size * 0.02, size * 0.5);
    setColor(cr, withAlpha(lighter(gem, 0.6), 0.5));
    cairo_fill(cr);
    glint(cr, cx - size * 0.2, cy - size * 0.15, size * 0.22);
}

void marquise(cairo_t* cr, double cx, double cy, double size, Rgba gem, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double l = size / 2, w = size * 0.24;
    auto path = [&](cairo_t* c, double s) {
        cairo_move_to(c, -l * s, 0);
        // A curve of this shape reaches three quarters of the way to its handles, so the 1.3
        // brings the half-width to about 0.98 of w. The stone is thus about 0.47 of size across,
        // which is why facetBody gets 0.7 of size as a middle value between length and width.
        cairo_curve_to(c, -l * s * 0.4, -w * s * 1.3, l * s * 0.4, -w * s * 1.3, l * s, 0);
        cairo_curve_to(c, l * s * 0.4, w * s * 1.3, -l * s * 0.4, w * s * 1.3, -l * s, 0);
        cairo_close_path(c);
    };
    facetBody(cr, [&](cairo_t* c) { path(c, 1); }, 0, 0, size * 0.7, gem);
    cairo_new_path(cr);
    path(cr, 0.5);
    setColor(cr, withAlpha(lighter(gem, 0.6), 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore so the glint stays on the same side of the stone whatever the angle;
    // the body's shading does turn with it.
    glint(cr, cx - size * 0.1, cy - size * 0.1, size * 0.18);
}

void pearl(cairo_t* cr, double cx, double cy, double size)
{
    const double r = size / 2;
    dropShadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, std::max(1.0, size * 0.1), 0, size * 0.08,
               withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setRadial2(cr, cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05,
               {{0, white()}, {0.45, hex(0xFBF3EA)}, {0.8, hex(0xE6D6CC)}, {1, hex(0xB9A69C)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // A faint pink glow opposite the highlight. Its farthest point is about 0.84 r from the
    // centre, so it stays inside the pearl without a clip.
    circle(cr, cx + r * 0.25, cy + r * 0.3, r * 0.45);
    setRadial(cr, cx + r * 0.25, cy + r * 0.3, 0, r * 0.45, {{0, withAlpha(hex(0xF4C8D8), 0.5)}, {1, withAlpha(hex(0xF4C8D8), 0)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, cx - r * 0.32, cy - r * 0.38, r * 0.22, r * 0.14);
    setColor(cr, withAlpha(white(), 0.9));
    cairo_fill(cr);
}

// size is the diameter of the ring the beads sit on, chosen by the caller to suit the cut, not the
// stone's own size. Beads start at 45 degrees, so a count of 4 lands on the diagonals.
void prongs(cairo_t* cr, double cx, double cy, double size, Metal metal, int count)
{
    const MetalTones t = tones(metal == Metal::TwoTone ? Metal::Silver : metal);
    const double r = size * 0.5, pr = std::max(1.0, size * 0.09);
    for (int i = 0; i < count; ++i) {
        const double a = kPi / 4 + 2 * kPi * i / count;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        cairo_new_path(cr);
        circle(cr, x, y, pr);
        setRadial2(cr, x - pr * 0.4, y - pr * 0.4, 0, x, y, pr, {{0, t.light}, {0.6, t.base}, {1, t.dark}});
        cairo_fill(cr);
    }
}

namespace {

// Takes a radius, unlike the stones, which take a full size. It is a solid disc, so it must be
// drawn before the stone, which leaves just its border showing.
void bezel(cairo_t* cr, double cx, double cy, double r, Metal metal)
{
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setMetal(cr, metal, cx - r, cy - r, cx + r, cy + r);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setColor(cr, tones(metal).dark);
    cairo_set_line_width(cr, std::max(0.6, r * 0.06));
    cairo_stroke(cr);
}

}  // namespace

// Each cut is built from the bottom up: bezel, then stones, then prongs over the stone's edge.
// size is a nominal size that each case scales to its own parts. Pearl and Kundan ignore gem, and
// Flower ignores metal.
void setting(cairo_t* cr, Cut cut, double cx, double cy, double size, Rgba gem, Metal metal)
{
    const Metal head = metal == Metal::TwoTone ? Metal::Silver : metal;
    const Rgba diamond = hex(0xCFEFFF);
    switch (cut) {
    // These two cuts draw nothing here.
    case Cut::None:
    case Cut::Eternity: break;
    case Cut::Round:
        brilliant(cr, cx, cy, size, gem);
        prongs(cr, cx, cy, size * 0.95, head, 6);
        break;
    case Cut::Princess:
        princess(cr, cx, cy, size * 0.85, gem);
        // The square's half-side is 0.425 of size, so its corners lie 0.6 from the centre, which
        // is exactly this ring's radius.
        prongs(cr, cx, cy, size * 1.2, head, 4);
        break;
    case Cut::Emerald:
        bezel(cr, cx, cy, size * 0.62, head);
        emeraldCut(cr, cx, cy, size, gem);
        break;
    case Cut::Oval:
        ovalStone(cr, cx, cy, size, gem);
        prongs(cr, cx, cy, size * 0.85, head, 4);
        break;
    case Cut::Heart:
        heartStone(cr, cx, cy, size, gem);
        prongs(cr, cx, cy + size * 0.05, size * 0.85, head, 3);
        break;
    case Cut::Pearl:
        bezel(cr, cx, cy, size * 0.46, head);
        pearl(cr, cx, cy, size * 0.82);
        break;
    case Cut::Flower:
        for (int i = 0; i < 6; ++i) {
            // The quarter-turn back puts the first stone straight above or below the centre
            // instead of beside it. Neighbours are 0.32 of size apart and 0.34 wide, so they just
            // touch and overlap.
            const double a = 2 * kPi * i / 6 - kPi / 2;
            brilliant(cr, cx + size * 0.32 * std::cos(a), cy + size * 0.32 * std::sin(a), size * 0.34, gem);
        }
        brilliant(cr, cx, cy, size * 0.36, hex(0xFFE27A));
        break;
    case Cut::Halo:
        bezel(cr, cx, cy, size * 0.56, head);
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            // The small stones cover 0.365 to 0.535 of size from the centre, which fits between
            // the main stone's edge at 0.3 and the bezel's at 0.56. Keep those margins when
            // resizing any of the three.
            brilliant(cr, cx + size * 0.45 * std::cos(a), cy + size * 0.45 * std::sin(a), size * 0.17, diamond);
        }
        brilliant(cr, cx, cy, size * 0.6, gem);
        prongs(cr, cx, cy, size * 0.58, head, 4);
        break;
    case Cut::Marquise:
        marquise(cr, cx, cy, size * 1.1, gem, 0);
        prongs(cr, cx, cy, size * 0.5, head, 2);
        break;
    case Cut::Trio:
        brilliant(cr, cx - size * 0.42, cy + size * 0.04, size * 0.36, diamond);
        brilliant(cr, cx + size * 0.42, cy + size * 0.04, size * 0.36, diamond);
        // Goes on after the side stones because it overlaps each of them by 0.04 of size.
        brilliant(cr, cx, cy, size * 0.56, gem);
        prongs(cr, cx, cy, size * 0.56, head, 4);
        break;
    case Cut::Kundan: {
        // A flat gold flower of uncut white stones round a red centre, as in polki work.
        bezel(cr, cx, cy, size * 0.58, Metal::Gold);
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * i / 8;
            cairo_new_path(cr);
            petal(cr, cx, cy, a, size * 0.52, size * 0.26);
            setRadial(cr, cx, cy, size * 0.1, size * 0.52, {{0, hex(0xFFFFFF)}, {1, hex(0xD8E2E8)}});
            cairo_fill_preserve(cr);
            setColor(cr, goldDark());
            cairo_set_line_width(cr, std::max(0.6, size * 0.03));
            cairo_stroke(cr);
        }
        // The petals share one centre and differ only in angle, so this stone comes last to cover
        // the middle where they meet.
        brilliant(cr, cx, cy, size * 0.34, hex(0xC8102E));
        break;
    }
    }
}

}  // namespace assetgen::gems
