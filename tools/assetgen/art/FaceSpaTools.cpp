// The face spa's tools, on the panel and in the hand: soap, shower, towels, the three pack bowls
// and brushes, and two steamers. Each steamer's nozzle sits at the top centre of its in-hand
// image (85% of its height, where the steam comes out); the shower's head at (0.75 w, 0.73 h)
// with its grip at the anchor (0.15 w, 0.1 h); each in-hand brush's tip near its top left.
#include "Registry.h"
#include "kit/Kit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "FaceSpa";

Rgba brassTone() { return hex(0xC98B2E); }
// Dark at both ends with the light peak at 0.3, so a flat shape filled across its width reads as
// round metal lit from the left. drawPackBowl uses the same stops for the bowl's side and its rim,
// which keeps the two in one metal.
Stops brassStops()
{
    return {{0, darker(brassTone(), 0.45)}, {0.3, lighter(brassTone(), 0.4)}, {0.6, brassTone()}, {1, darker(brassTone(), 0.5)}};
}
// With both kit namespaces in scope, leaf() without arguments gives the palette colour, while
// leaf(cr, ...) in drawPackBowl draws a leaf. The same split holds for rose() and rose(cr, ...).
Rgba leafGreen() { return leaf(); }

// Three S-shaped strokes rise from y, the outer two starting a quarter of size to either side and
// leaning slightly outwards. Each ends 0.85 of size above y, so y is the foot of the steam, not
// its middle.
void steamWisps(cairo_t* cr, double x, double y, double size)
{
    // The round cap is not restored afterwards. Both steamers call this as their last step, so no
    // later stroke of theirs inherits it; a call placed earlier would need a save and restore
    // around it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + i * size * 0.25, y);
        cairo_curve_to(cr, x + i * size * 0.25 - size * 0.2, y - size * 0.3, x + i * size * 0.25 + size * 0.2,
                       y - size * 0.55, x + i * size * 0.3, y - size * 0.85);
        // The middle wisp gets opacity 0.75 and the outer two 0.6, so the steam thins towards its
        // edges.
        setColor(cr, withAlpha(white(), 0.75 - 0.15 * std::abs(i)));
        cairo_set_line_width(cr, size * 0.09);
        cairo_stroke(cr);
    }
}

// Steamer 1: a rounded facial steamer in white and teal with a flared nozzle on a bent neck.
// `nozzleY` is the nozzle's top; the body fills the image below it.
void drawFacialSteamer(cairo_t* cr, int w, int h, double nozzleY, bool withGrip)
{
    // All vertical measures hang between nozzleY and bottom, which stops 8 pixels short of the
    // image edge to leave space for the shadow below the body.
    const double cx = w / 2.0, bottom = h - 8.0;
    // The neck and nozzle take the upper 42% and the tank the rest. For the 160-pixel panel image
    // with nozzleY 26, bottom is 152 and bodyTop is 26 + 126 * 0.42, about 79.
    const double bodyTop = nozzleY + (bottom - nozzleY) * 0.42;
    // This is half the body's width: at w = 150 it is 54, giving a tank 108 pixels wide.
    const double bw = w * 0.36;
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, cx - bw, bodyTop, bw * 2, bottom - bodyTop, bw * 0.5); }, 5, 0, 3,
               withAlpha(ink(), 0.35));
    // Neck and nozzle.
    cairo_new_path(cr);
    // The neck is longer than the part that shows. Its top lies under the flare, which reaches
    // down to nozzleY + 20, and its foot ends at bodyTop + 8, under the tank. Neck, nozzle and
    // body must be painted in this order to hide both joints.
    roundedRect(cr, cx - w * 0.06, nozzleY + 14, w * 0.12, bodyTop - nozzleY - 6, 4);
    setLinear(cr, cx - w * 0.06, 0, cx + w * 0.06, 0, {{0, hex(0xB8C8D0)}, {0.5, white()}, {1, hex(0x9AAAB4)}});
    fillOutlined(cr, hex(0x6A7C88), 1.2);
    cairo_new_path(cr);
    // The flare narrows from 0.4 w at the mouth to 0.14 w over 20 pixels, which at w = 150 is 60
    // down to 21. The height is in fixed pixels while the width scales with the image.
    cairo_move_to(cr, cx - w * 0.2, nozzleY);
    cairo_line_to(cr, cx + w * 0.2, nozzleY);
    cairo_curve_to(cr, cx + w * 0.12, nozzleY + 8, cx + w * 0.07, nozzleY + 14, cx + w * 0.07, nozzleY + 20);
    cairo_line_to(cr, cx - w * 0.07, nozzleY + 20);
    cairo_curve_to(cr, cx - w * 0.07, nozzleY + 14, cx - w * 0.12, nozzleY + 8, cx - w * 0.2, nozzleY);
    cairo_close_path(cr);
    setLinear(cr, cx - w * 0.2, 0, cx + w * 0.2, 0, {{0, hex(0x8EDCD8)}, {0.5, hex(0xE8FFFC)}, {1, hex(0x4FB8B4)}});
    fillOutlined(cr, hex(0x2A7A78), 1.4);
    cairo_new_path(cr);
    ellipse(cr, cx, nozzleY + 1, w * 0.2, 3.5);
    setColor(cr, hex(0x2A7A78));
    cairo_fill(cr);
    // Body: a rounded tank with a water window and two buttons.
    cairo_new_path(cr);
    roundedRect(cr, cx - bw, bodyTop, bw * 2, bottom - bodyTop, bw * 0.5);
    setLinear(cr, cx - bw, 0, cx + bw, 0, {{0, hex(0xD8E6EA)}, {0.35, white()}, {1, hex(0xB4C8D0)}});
    fillOutlined(cr, hex(0x6A7C88), 1.6);
    gloss(cr, [&](cairo_t* c) { roundedRect(c, cx - bw, bodyTop, bw * 2, bottom - bodyTop, bw * 0.5); }, bodyTop,
          bodyTop + (bottom - bodyTop) * 0.45, 0.5);
    // The window runs from 18% to 54% of the body's height, and the buttons sit 42% of the way
    // down what remains. In the panel image the window covers about y 92 to 118 and the buttons
    // are centred near 132.
    const double windowTop = bodyTop + (bottom - bodyTop) * 0.18, windowH = (bottom - bodyTop) * 0.36;
    cairo_new_path(cr);
    roundedRect(cr, cx - bw * 0.62, windowTop, bw * 1.24, windowH, windowH * 0.45);
    setLinear(cr, 0, windowTop, 0, windowTop + windowH,
              {{0, hex(0xCFF6F2)}, {0.45, hex(0x7FD8D2)}, {1, hex(0x2FA6A2)}});
    fillOutlined(cr, hex(0x2A7A78), 1.2);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // Bubbles alternate between 70% and 58% of the window's depth, with radii 1.8 and 2.8, so
        // the row does not look ruled.
        circle(cr, cx - bw * 0.3 + i * bw * 0.2, windowTop + windowH * (0.7 - 0.12 * (i % 2)), 1.8 + i % 2);
        setColor(cr, withAlpha(white(), 0.8));
        cairo_fill(cr);
    }
    const double buttonsY = windowTop + windowH + (bottom - windowTop - windowH) * 0.42;
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // The first pass puts the rose button on the left, the second the emerald one on the
        // right.
        circle(cr, cx + (i ? 1 : -1) * bw * 0.32, buttonsY, w * 0.05);
        setRadial(cr, cx + (i ? 1 : -1) * bw * 0.32 - 1, buttonsY - 1, 0, w * 0.05,
                  {{0, lighter(i ? emerald() : rose(), 0.4)}, {1, i ? emeraldDark() : magenta()}});
        fillOutlined(cr, darker(i ? emeraldDark() : magenta(), 0.3), 1);
    }
    if (withGrip) {
        // A soft grip band where the hand holds it.
        cairo_new_path(cr);
        // The band is 2 pixels wider than the tank on each side so that it seems to wrap around
        // it. It covers 80% to 92% of the body's height, measured from bodyTop.
        roundedRect(cr, cx - bw - 2, bottom - (bottom - bodyTop) * 0.2, bw * 2 + 4, (bottom - bodyTop) * 0.12, 4);
        setLinear(cr, cx - bw, 0, cx + bw, 0, {{0, hex(0x2A8A86)}, {0.5, hex(0x5FC8C2)}, {1, hex(0x1E6E6A)}});
        cairo_fill(cr);
    }
    steamWisps(cr, cx, nozzleY - 2, w * 0.28);
}

// Steamer 2: a rose ceramic herbal steam kettle with a gold band, its spout pointing up.
void drawHerbalSteamer(cairo_t* cr, int w, int h, double spoutY)
{
    const double cx = w / 2.0, bottom = h - 8.0;
    const double bodyTop = spoutY + (bottom - spoutY) * 0.36;
    // The extra 6 lowers the body so that it spans bodyTop + 6 to bottom + 6, which is 2 pixels
    // above the image edge. For the 170-pixel panel image with spoutY 30, bodyTop is about 77.5,
    // cy about 126 and ry about 42.
    const double rx = w * 0.4, cy = (bodyTop + bottom) / 2 + 6, ry = (bottom - bodyTop) / 2;
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, rx, ry); }, 5, 0, 3, withAlpha(ink(), 0.35));
    // Spout: a curved tube rising from the shoulder to the top centre.
    cairo_new_path(cr);
    // The spout's foot at bodyTop + 10 lies a few pixels inside the body's ellipse. The body is
    // painted afterwards and hides that open end, so the spout has to come first.
    cairo_move_to(cr, cx - w * 0.09, bodyTop + 10);
    cairo_curve_to(cr, cx - w * 0.09, bodyTop - 10, cx - w * 0.07, spoutY + 16, cx - w * 0.1, spoutY);
    cairo_line_to(cr, cx + w * 0.1, spoutY);
    cairo_curve_to(cr, cx + w * 0.07, spoutY + 16, cx + w * 0.09, bodyTop - 10, cx + w * 0.09, bodyTop + 10);
    cairo_close_path(cr);
    setLinear(cr, cx - w * 0.1, 0, cx + w * 0.1, 0, {{0, hex(0xE07A96)}, {0.5, hex(0xFFD0DC)}, {1, hex(0xC25A78)}});
    fillOutlined(cr, hex(0x8A2A48), 1.3);
    cairo_new_path(cr);
    ellipse(cr, cx, spoutY + 1, w * 0.1, 3);
    setColor(cr, hex(0x8A2A48));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w * 0.09, spoutY + 8, w * 0.18, 5);
    setGold(cr, cx - w * 0.09, 0, cx + w * 0.09, 0);
    cairo_fill(cr);
    // Round body with a gold band and a lotus.
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx, ry);
    setRadial2(cr, cx - rx * 0.35, cy - ry * 0.4, 2, cx, cy, rx * 1.1,
               {{0, hex(0xFFE0E8)}, {0.5, hex(0xF2A0B6)}, {1, hex(0xC25A78)}});
    fillOutlined(cr, hex(0x8A2A48), 1.6);
    // The band is a plain rectangle as wide as the body, so it is clipped to the ellipse to make
    // its ends follow the curve. The restore must come before the lotus and handle, since the
    // handle reaches outside the body.
    cairo_save(cr);
    ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - rx, cy + ry * 0.25, rx * 2, ry * 0.22);
    setGold(cr, cx - rx, 0, cx + rx, 0);
    cairo_fill(cr);
    cairo_restore(cr);
    lotus(cr, cx, cy - ry * 0.05, rx * 0.75, hex(0xFFFFFF), gold());
    // Lid knob at the shoulder and a small handle on the side.
    cairo_new_path(cr);
    cairo_arc(cr, cx + rx * 0.98, cy, ry * 0.42, -kPi / 2, kPi / 2);
    setColor(cr, hex(0x8A2A48));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    steamWisps(cr, cx, spoutY - 2, w * 0.34);
}

// A towel rolled for the panel, tied with a ribbon; and one bunched in the hand.
void terry(cairo_t* cr, const char* seed, double x, double y, double w, double h, Rgba dark)
{
    // Loop dots fill the whole rectangle, not the towel's shape, so both callers clip to their
    // outline first. The count follows the area, one dot per 18 square pixels: a panel roll of 120
    // by 39.6 gets 264, which keeps the texture equally dense at other sizes.
    Rng rng(seed);
    for (int i = 0; i < static_cast<int>(w * h / 18); ++i) {
        cairo_new_path(cr);
        circle(cr, x + rng.range(0, w), y + rng.range(0, h), rng.range(0.5, 1.1));
        setColor(cr, withAlpha(rng.chance(0.5) ? white() : dark, 0.35));
        cairo_fill(cr);
    }
}

void drawRolledTowels(cairo_t* cr, int w, int h)
{
    const Rgba towel = hex(0xF7A8BE), dark = hex(0xC25A7E);
    const double rw = w * 0.8, rh = h * 0.36;
    for (int i = 0; i < 2; ++i) {
        // Pass 0 is the white roll at the bottom and pass 1 the pink one above it, nudged sideways
        // so the stack looks hand-laid. At 150 by 110 their tops are y 60.4 and 18.8; with rh 39.6
        // that leaves a 2-pixel gap.
        const double x = (w - rw) / 2 + (i ? 6 : -4), y = h - 10 - rh * (i + 1) - i * 2;
        // One path serves the shadow, the fill and the clip, so a change to the roll's shape stays
        // consistent across all three.
        const auto path = [=](cairo_t* c) { roundedRect(c, x, y, rw, rh, rh / 2); };
        dropShadow(cr, path, 4, 0, 2, withAlpha(ink(), 0.3));
        cairo_new_path(cr);
        path(cr);
        setLinear(cr, 0, y, 0, y + rh, {{0, lighter(i ? towel : hex(0xFFFFFF), 0.2)}, {1, darker(i ? towel : hex(0xE8E0E4), 0.15)}});
        fillOutlined(cr, i ? dark : hex(0xA89AA0), 1.4);
        cairo_save(cr);
        path(cr);
        cairo_clip(cr);
        terry(cr, i ? "towel-roll-pink" : "towel-roll-white", x, y, rw, rh, i ? dark : hex(0xA89AA0));
        cairo_restore(cr);
        // The roll's spiral end.
        const double ex = x + rw - rh / 2;
        cairo_new_path(cr);
        ellipse(cr, ex, y + rh / 2, rh * 0.36, rh * 0.48);
        setColor(cr, i ? darker(towel, 0.1) : hex(0xEDE6EA));
        fillOutlined(cr, i ? dark : hex(0xA89AA0), 1);
        cairo_new_path(cr);
        // The arc stops at 288 degrees instead of closing, and the gap at the upper right makes it
        // read as the curl of the cloth.
        cairo_arc(cr, ex, y + rh / 2, rh * 0.18, 0, 1.6 * kPi);
        setColor(cr, i ? dark : hex(0xA89AA0));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // A gold ribbon round both rolls.
    cairo_new_path(cr);
    // The ribbon starts 2 pixels above the pink roll and ends at the foot of the white one. It is
    // painted after the loop because it crosses both rolls.
    cairo_rectangle(cr, w * 0.36, h - 10 - rh * 2 - 4, 9, rh * 2 + 4);
    setGold(cr, w * 0.36, 0, w * 0.36 + 9, 0);
    cairo_fill(cr);
    rose(cr, w * 0.36 + 4.5, h - 10 - rh * 2 - 2, 8, rose());
}

void drawTowelInHand(cairo_t* cr, int w, int h)
{
    // The outline mixes fixed pixel insets with fractions of w and h, and the folds below use
    // fixed x steps of 28. It is fitted to the 160 by 130 image, so a new size means checking
    // these numbers too.
    const Rgba towel = hex(0xF7A8BE), dark = hex(0xC25A7E);
    // A towel folded over itself: a soft pillow shape with a folded flap and a striped border.
    const auto body = [=](cairo_t* c) {
        cairo_move_to(c, 14, h * 0.34);
        cairo_curve_to(c, 20, 12, w - 40, 6, w - 12, h * 0.28);
        cairo_curve_to(c, w - 2, h * 0.5, w - 10, h - 16, w - 30, h - 12);
        cairo_curve_to(c, w * 0.6, h - 4, w * 0.3, h - 2, 20, h - 18);
        cairo_curve_to(c, 6, h * 0.7, 8, h * 0.5, 14, h * 0.34);
        cairo_close_path(c);
    };
    dropShadow(cr, body, 5, 0, 3, withAlpha(ink(), 0.3));
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, 0, 0, w, h, {{0, lighter(towel, 0.3)}, {0.6, towel}, {1, darker(towel, 0.15)}});
    fillOutlined(cr, dark, 1.4);
    // The loops, folds and stripes all run past the towel's edge and rely on this clip. It ends
    // before the flap, whose own outline then covers part of the folds.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    terry(cr, "towel-hand", 0, 0, w, h, dark);
    // Folds.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 26 + i * 28, 18 + i * 3);
        cairo_curve_to(cr, 34 + i * 28, h * 0.4, 22 + i * 28, h * 0.65, 32 + i * 28, h - 14);
        setColor(cr, withAlpha(dark, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The striped border along the bottom.
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 8, h - 34 + k * 8);
        cairo_curve_to(cr, w * 0.3, h - 20 + k * 8, w * 0.6, h - 22 + k * 8, w, h - 38 + k * 8);
        // The white stripe comes first and the gold one 8 pixels lower; at a width of 3.5 they
        // leave a strip of towel between them.
        setColor(cr, k ? gold() : white());
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The flap folded over the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 18, h * 0.34);
    cairo_curve_to(cr, 40, h * 0.18, w * 0.55, h * 0.2, w - 16, h * 0.3);
    cairo_curve_to(cr, w * 0.6, h * 0.46, w * 0.35, h * 0.48, 18, h * 0.34);
    cairo_close_path(cr);
    setLinear(cr, 0, h * 0.2, 0, h * 0.48, {{0, lighter(towel, 0.4)}, {1, towel}});
    fillOutlined(cr, dark, 1.2);
}


// ---- soap, shower, bowls, brushes, rose water ------------------------------------------------

void drawSoap(cairo_t* cr, int w, int h)
{
    // The bar starts a third of the way down to leave space for the bubbles. At 140 by 100 its top
    // is y 34, and the highest a bubble can reach is 34 - 14 - 9 = 11.
    const double x = w * 0.1, y = h * 0.34, bw = w * 0.8, bh = h * 0.5;
    const auto bar = [=](cairo_t* c) { roundedRect(c, x, y, bw, bh, bh * 0.42); };
    dropShadow(cr, bar, 5, 0, 3, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    bar(cr);
    setLinear(cr, 0, y, 0, y + bh, {{0, hex(0xFFC2D6)}, {0.5, hex(0xF58AAE)}, {1, hex(0xD85A88)}});
    fillOutlined(cr, hex(0xA83A66), 1.4);
    // The top face and an embossed lotus.
    cairo_new_path(cr);
    roundedRect(cr, x + 8, y + 5, bw - 16, bh * 0.62, bh * 0.3);
    setLinear(cr, 0, y, 0, y + bh * 0.7, {{0, hex(0xFFE0EA)}, {1, hex(0xF7A0BE)}});
    cairo_fill(cr);
    cairo_save(cr);
    lotus(cr, w / 2.0, y + bh * 0.42, bw * 0.32, withAlpha(hex(0xC84A7A), 0.55), withAlpha(hex(0xFFF0F5), 0.9));
    cairo_restore(cr);
    gloss(cr, bar, y, y + bh * 0.4, 0.45);
    // Bubbles on top.
    Rng rng("spa-soap");
    for (int i = 0; i < 6; ++i) {
        // Six bubbles are spaced evenly between 14 pixels inside either end, then jittered by up
        // to 4. With bw = 112 the step is 84 / 5 = 16.8.
        const double bx = x + 14 + i * (bw - 28) / 5 + rng.range(-4, 4), by = y - rng.range(2, 14), r = rng.range(4, 9);
        cairo_new_path(cr);
        circle(cr, bx, by, r);
        setRadial2(cr, bx - r * 0.35, by - r * 0.35, 0, bx, by, r, {{0, white()}, {0.7, hex(0xEEF6FF)}, {1, hex(0xB8D4EE)}});
        fillOutlined(cr, withAlpha(hex(0x8FAED0), 0.9), 0.8);
    }
}

void drawShower(cairo_t* cr, double headX, double headY, double gripX, double gripY, double r)
{
    // Everything is drawn in a frame with its origin at the grip and its x axis pointing at the
    // head, so the caller sets length and tilt with two points. The panel's points (30, 124) and
    // (106, 46) give a length of about 109 and a tilt of about -46 degrees; negative is upwards
    // because y runs down.
    const double ang = std::atan2(headY - gripY, headX - gripX);
    const double len = std::hypot(headX - gripX, headY - gripY);
    cairo_save(cr);
    cairo_translate(cr, gripX, gripY);
    cairo_rotate(cr, ang);
    const auto handle = [=](cairo_t* c) {
        // The handle starts 0.3 r behind the grip point with a rounded butt and stops at len - 0.6
        // r, the near edge of the head's disc. Changing the disc's half-width of 0.6 r means
        // moving this end as well.
        cairo_move_to(c, -r * 0.3, -r * 0.28);
        cairo_curve_to(c, len * 0.4, -r * 0.3, len * 0.7, -r * 0.22, len - r * 0.6, -r * 0.2);
        cairo_line_to(c, len - r * 0.6, r * 0.2);
        cairo_curve_to(c, len * 0.7, r * 0.22, len * 0.4, r * 0.3, -r * 0.3, r * 0.28);
        cairo_arc(c, -r * 0.3, 0, r * 0.28, kPi / 2, 3 * kPi / 2);
        cairo_close_path(c);
    };
    dropShadow(cr, handle, 4, 0, 3, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    handle(cr);
    setLinear(cr, 0, -r * 0.3, 0, r * 0.3, {{0, hex(0x8A98A8)}, {0.35, hex(0xF6FAFE)}, {0.6, hex(0xC8D4E0)}, {1, hex(0x6A7888)}});
    fillOutlined(cr, hex(0x4A5868), 1.2);
    // A rose-gold grip band.
    cairo_new_path(cr);
    cairo_rectangle(cr, len * 0.08, -r * 0.29, len * 0.22, r * 0.58);
    setLinear(cr, 0, -r * 0.3, 0, r * 0.3, {{0, hex(0xB0705A)}, {0.4, hex(0xF6C8B0)}, {1, hex(0x8A4E3A)}});
    cairo_fill(cr);
    // The head: a disc seen at an angle, with its spray face full of holes.
    cairo_translate(cr, len, 0);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, r * 0.6, r);
    setLinear(cr, -r * 0.6, 0, r * 0.6, 0, {{0, hex(0x7A8898)}, {0.45, hex(0xF4F8FC)}, {1, hex(0x8A98A8)}});
    fillOutlined(cr, hex(0x4A5868), 1.6);
    cairo_new_path(cr);
    ellipse(cr, r * 0.18, 0, r * 0.36, r * 0.82);
    setLinear(cr, 0, -r, 0, r, {{0, hex(0xDDE6EE)}, {1, hex(0xA8B6C4)}});
    fillOutlined(cr, hex(0x5A6878), 1);
    for (int i = -3; i <= 3; ++i)
        for (int j = -1; j <= 1; ++j) {
            const double yy = i * r * 0.2, xx = r * 0.18 + j * r * 0.12;
            // Trims the corners of the 7 by 3 grid to suit the oval face. The middle column allows
            // 0.7 r and keeps all seven holes; the side columns allow 0.55 r, so their rows at 0.6
            // r drop out and five remain, 17 in total.
            if (std::abs(yy) > r * 0.7 - std::abs(j) * r * 0.15) continue;
            cairo_new_path(cr);
            circle(cr, xx, yy, r * 0.045);
            setColor(cr, hex(0x2A3848));
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

struct PackLook {
    Rgba paste, handle, handleDark;
    int garnish;  // 0 turmeric root, 1 rose petals, 2 mint leaves
};
// The order is shared with the three file name arrays in the recipes below, where one index picks
// a pack and its bowl, panel brush and in-hand brush. Reordering one list alone would put the
// wrong colours in a file.
const PackLook kPacks[3] = {
    {hex(0xF2B824), hex(0xF6C64A), hex(0xB8861A), 0},
    {hex(0xF4A6BC), hex(0xF06292), hex(0xAD1457), 1},
    {hex(0xA8DDB5), hex(0x4DB6AC), hex(0x00796B), 2},
};

void drawPackBowl(cairo_t* cr, int w, int h, const PackLook& pack)
{
    const double cx = w / 2.0, rimY = h * 0.4, rx = w * 0.44, ry = h * 0.14;
    const auto bowl = [=](cairo_t* c) {
        // The side is one cubic curve whose control points lie 0.42 h below the rim. Such a curve
        // sinks to three quarters of that depth, so at h = 90 the rim is at y 36 and the bowl's
        // foot near 64, not 74.
        cairo_move_to(c, cx - rx, rimY);
        cairo_curve_to(c, cx - rx, rimY + h * 0.42, cx + rx, rimY + h * 0.42, cx + rx, rimY);
        cairo_close_path(c);
    };
    dropShadow(cr, bowl, 5, 0, 4, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    bowl(cr);
    setLinear(cr, cx - rx, 0, cx + rx, 0, brassStops());
    fillOutlined(cr, darker(brassTone(), 0.55), 1.4);
    cairo_new_path(cr);
    ellipse(cr, cx, rimY, rx, ry);
    setLinear(cr, cx - rx, 0, cx + rx, 0, brassStops());
    fillOutlined(cr, darker(brassTone(), 0.55), 1.2);
    // The paste, heaped a little, with its texture.
    cairo_new_path(cr);
    ellipse(cr, cx, rimY + 1, rx * 0.86, ry * 0.7);
    setRadial2(cr, cx - rx * 0.3, rimY - ry * 0.3, 1, cx, rimY, rx, {{0, lighter(pack.paste, 0.35)}, {1, darker(pack.paste, 0.15)}});
    cairo_fill(cr);
    Rng rng(pack.garnish == 0 ? "bowl-turmeric" : pack.garnish == 1 ? "bowl-rose" : "bowl-mint");
    for (int i = 0; i < 40; ++i) {
        // The square root spreads the specks evenly over the area; using the draw directly would
        // crowd them at the centre. A draw of 0.25 gives d = 0.5, and the inner half of the radius
        // does hold a quarter of the area.
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * d * rx * 0.8, rimY + std::sin(a) * d * ry * 0.6, rng.range(0.6, 1.3));
        setColor(cr, withAlpha(darker(pack.paste, 0.3), 0.6));
        cairo_fill(cr);
    }
    // What it is made of, on top.
    if (pack.garnish == 0) {
        cairo_new_path(cr);
        // The root's right end is at 0.7 rx and its mid-height at -0.55 ry, exactly where the
        // orange cut face is centred next. Move both together.
        roundedRect(cr, cx + rx * 0.15, rimY - ry * 0.9, rx * 0.55, ry * 0.7, ry * 0.35);
        setLinear(cr, 0, rimY - ry, 0, rimY, {{0, hex(0xD89A4A)}, {1, hex(0x9A5A22)}});
        fillOutlined(cr, hex(0x6A3A12), 1);
        cairo_new_path(cr);
        ellipse(cr, cx + rx * 0.7, rimY - ry * 0.55, ry * 0.2, ry * 0.33);
        setColor(cr, hex(0xF29A10));
        cairo_fill(cr);
    } else if (pack.garnish == 1) {
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            petal(cr, cx - rx * 0.2 + i * rx * 0.28, rimY - ry * 0.2, -kPi / 2 + (i - 1) * 0.7, ry * 1.6, ry * 0.9);
            setColor(cr, i % 2 ? rose() : magenta());
            fillOutlined(cr, darker(magenta(), 0.3), 0.8);
        }
    } else {
        for (int i = 0; i < 3; ++i)
            leaf(cr, cx - rx * 0.1 + i * rx * 0.22, rimY, -kPi / 2 + (i - 1) * 0.6, ry * 2, i % 2 ? emerald() : leafGreen());
    }
}

// A fan brush from its bristle tip (tipX, tipY) to the end of its handle.
void drawPackBrush(cairo_t* cr, const PackLook& pack, double tipX, double tipY, double endX, double endY, double bw)
{
    // As with the shower, the work is done in a rotated frame: x = 0 is the bristle tip and x =
    // len the handle's end. Parts along the brush are fractions of len and those across it
    // fractions of bw, so one drawing serves both the panel and the hand.
    const double ang = std::atan2(endY - tipY, endX - tipX), len = std::hypot(endX - tipX, endY - tipY);
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, ang);
    // A single rounded bar stands in for the whole brush, so its three parts share one shadow
    // instead of casting shadows on each other.
    const auto outline = [=](cairo_t* c) { roundedRect(c, 0, -bw * 0.75, len, bw * 1.5, bw * 0.5); };
    dropShadow(cr, outline, 4, 0, 3, withAlpha(ink(), 0.3));
    // Handle, tapering towards its end, with a gold end cap.
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.42, -bw * 0.36);
    cairo_line_to(cr, len - bw * 0.25, -bw * 0.26);
    cairo_arc(cr, len - bw * 0.25, 0, bw * 0.26, -kPi / 2, kPi / 2);
    cairo_line_to(cr, len * 0.42, bw * 0.36);
    cairo_close_path(cr);
    setLinear(cr, 0, -bw * 0.4, 0, bw * 0.4, {{0, pack.handleDark}, {0.35, lighter(pack.handle, 0.45)}, {1, pack.handleDark}});
    fillOutlined(cr, darker(pack.handleDark, 0.3), 1.2);
    cairo_new_path(cr);
    circle(cr, len - bw * 0.3, 0, bw * 0.14);
    setColor(cr, gold());
    cairo_fill(cr);
    // Gold ferrule.
    cairo_new_path(cr);
    // The ferrule spans 0.27 to 0.44 of the length, overlapping the handle, which starts at 0.42,
    // and the bristles, which end at 0.28. The overlaps keep gaps from showing at the joints.
    roundedRect(cr, len * 0.27, -bw * 0.42, len * 0.17, bw * 0.84, bw * 0.15);
    setLinear(cr, 0, -bw * 0.45, 0, bw * 0.45, goldStops());
    fillOutlined(cr, goldDark(), 1);
    // Bristles fanning out, their tips dipped in the paste.
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.28, -bw * 0.38);
    cairo_curve_to(cr, len * 0.15, -bw * 0.55, bw * 0.2, -bw * 0.75, 0, -bw * 0.4);
    // The rounded tip bulges 0.09 bw past x = 0, three quarters of its control offset, so at bw =
    // 30 the paste reaches about 2.7 pixels beyond the given tip point.
    cairo_curve_to(cr, -bw * 0.12, 0, -bw * 0.12, 0, 0, bw * 0.4);
    cairo_curve_to(cr, bw * 0.2, bw * 0.75, len * 0.15, bw * 0.55, len * 0.28, bw * 0.38);
    cairo_close_path(cr);
    setLinear(cr, 0, 0, len * 0.28, 0, {{0, pack.paste}, {0.45, mix(pack.paste, hex(0xF4E4C8), 0.6)}, {1, hex(0xF4E4C8)}});
    fillOutlined(cr, darker(pack.paste, 0.35), 1);
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, len * 0.27, i * bw * 0.1);
        // The hair lines are 0.1 bw apart at the ferrule and 0.14 bw apart near the tip, following
        // the fan.
        cairo_line_to(cr, bw * 0.1, i * bw * 0.14);
        setColor(cr, withAlpha(darker(pack.paste, 0.3), 0.4));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Rose water in a silver sprinkler (the placeholder tool, kept above the screen).
void drawRoseWater(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0;
    cairo_new_path(cr);
    ellipse(cr, cx, h * 0.66, w * 0.32, h * 0.26);
    setRadial2(cr, cx - 8, h * 0.6, 2, cx, h * 0.66, w * 0.36, {{0, white()}, {0.6, hex(0xC8D0DA)}, {1, hex(0x7A8898)}});
    fillOutlined(cr, hex(0x4A5868), 1.4);
    cairo_new_path(cr);
    // The neck's foot at 0.44 h falls below the belly's top at 0.40 h, and the neck is painted
    // second so that it joins without a gap.
    roundedRect(cr, cx - w * 0.06, h * 0.12, w * 0.12, h * 0.32, 4);
    setLinear(cr, cx - w * 0.06, 0, cx + w * 0.06, 0, {{0, hex(0x8A98A8)}, {0.5, white()}, {1, hex(0x7A8898)}});
    fillOutlined(cr, hex(0x4A5868), 1.2);
    cairo_new_path(cr);
    ellipse(cr, cx, h * 0.68, w * 0.16, h * 0.12);
    setColor(cr, withAlpha(rose(), 0.8));
    cairo_fill(cr);
}

const Recipes kRecipes([] {
    addPicture(kFolder, "SVtool5.png", 150, 160,
               [](cairo_t* cr, int w, int h) { drawFacialSteamer(cr, w, h, 26, false); });
    // With y running down, 0.15 h is 85% of the height from the bottom: y 27 in this 180-pixel
    // image. The panel version passes a fixed 26 since nothing has to line up with it.
    addPicture(kFolder, "SVuseTool5.png", 150, 180,
               [](cairo_t* cr, int w, int h) { drawFacialSteamer(cr, w, h, h * 0.15, true); });
    addPicture(kFolder, "SVtool10.png", 120, 170,
               [](cairo_t* cr, int w, int h) { drawHerbalSteamer(cr, w, h, 30); });
    addPicture(kFolder, "SVuseTool10.png", 120, 190,
               [](cairo_t* cr, int w, int h) { drawHerbalSteamer(cr, w, h, h * 0.15); });
    addPicture(kFolder, "SVtool3.png", 150, 110, drawRolledTowels);
    addPicture(kFolder, "SVuseTool3.png", 160, 130, drawTowelInHand);
    addPicture(kFolder, "SVtool1.png", 140, 100, drawSoap);
    addPicture(kFolder, "SVtool11.png", 90, 110, drawRoseWater);
    // These points are plain pixels for a 150 by 150 image and the lambda ignores w and h, so
    // resizing the picture means choosing new points. The panel brushes and in-hand brushes below
    // work the same way.
    addPicture(kFolder, "SVtool2.png", 150, 150,
               [](cairo_t* cr, int, int) { drawShower(cr, 106, 46, 30, 124, 30); });
    // Grip at the anchor (0.15 w, 0.1 h) and the head at (0.75 w, 0.73 h), both from the bottom.
    addPicture(kFolder, "SVuseTool2.png", 200, 200,
               [](cairo_t* cr, int w, int h) { drawShower(cr, 0.75 * w, 0.27 * h, 0.15 * w, 0.9 * h, 36); });
    const char* bowls[3] = {"SVtool41.png", "SVtool61.png", "SVtool71.png"};
    const char* brushes[3] = {"SVtool4.png", "SVtool6.png", "SVtool7.png"};
    const char* inHand[3] = {"SVuseTool4.png", "SVuseTool6.png", "SVuseTool7.png"};
    for (int k = 0; k < 3; ++k) {
        // The lambdas below capture this by reference, which stays valid after the loop because it
        // refers to an element of the static kPacks array. A local copy here would leave them
        // dangling if they ran later.
        const PackLook& pack = kPacks[k];
        addPicture(kFolder, bowls[k], 120, 90, [&pack](cairo_t* cr, int w, int h) { drawPackBowl(cr, w, h, pack); });
        addPicture(kFolder, brushes[k], 100, 160,
                   [&pack](cairo_t* cr, int, int) { drawPackBrush(cr, pack, 14, 144, 88, 14, 22); });
        // The painting tip up-left of the centre, where the stamps land.
        addPicture(kFolder, inHand[k], 170, 170,
                   [&pack](cairo_t* cr, int, int) { drawPackBrush(cr, pack, 16, 10, 160, 158, 30); });
    }
});

}  // namespace
}  // namespace assetgen
