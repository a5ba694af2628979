// The doli's second layer: its curtains and flower strings, ten of them and the bare rod.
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

// side is -1 for the left drape and 1 for the right. Offsets written as side * -n point towards
// the middle of the window, so one outline serves both. The left cloth runs from x = 292 to 395,
// the right from 478 to 375, overlapping by 20 in the middle.
void drape(cairo_t* cr, double side, Rgba colour, double openness, double alpha)
{
    // One side of a drape, gathered towards the window edge at `openness` of its height.
    const double edge = side < 0 ? kWinL + 4 : kWinR - 4, inner = kMidX + side * -10;
    // A larger openness puts the tie lower: 0.5 gives 476 + 298 * 0.5 = 625.
    const double tieY = kWinTop + (kWinBot - kWinTop) * openness;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, kWinTop - 6);
    cairo_line_to(cr, inner, kWinTop - 6);
    // The cloth sweeps from the middle to 24 units from its edge at the tie, then the next curve
    // lets it widen to 48 at the sill.
    cairo_curve_to(cr, inner, kWinTop + 60, edge - side * -20, tieY - 40, edge + side * -24, tieY);
    cairo_curve_to(cr, edge + side * -40, tieY + 60, edge + side * -30, kWinBot - 20, edge + side * -48, kWinBot);
    cairo_line_to(cr, edge, kWinBot);
    cairo_close_path(cr);
    setLinear(cr, edge, 0, inner, 0,
              {{0, withAlpha(darker(colour, 0.3), alpha)},
               {0.5, withAlpha(lighter(colour, 0.2), alpha)},
               {1, withAlpha(colour, alpha)}});
    cairo_fill(cr);
    for (int k = 1; k <= 3; ++k) {
        cairo_new_path(cr);
        // The three folds start at the quarter points of the cloth's top and run together at the
        // tie, where the gold ellipse drawn afterwards hides their ends.
        const double x = edge + (inner - edge) * k / 4.0;
        cairo_move_to(cr, x, kWinTop - 4);
        cairo_curve_to(cr, x, kWinTop + 60, edge + side * -12, tieY - 30, edge + side * -18, tieY);
        setColor(cr, withAlpha(darker(colour, 0.4), alpha * 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The tie-back.
    cairo_new_path(cr);
    ellipse(cr, edge + side * -22, tieY, 14, 8);
    setGold(cr, edge - 20, tieY - 8, edge + 20, tieY + 8);
    cairo_fill(cr);
    garlandString(cr, edge + side * -22, tieY + 6, 46, 5);
}

// A drape each side of the window.
void drapes(cairo_t* cr, Rgba colour, double openness, double alpha)
{
    // The right drape is painted second, so it lies on top where the two overlap.
    drape(cr, -1, colour, openness, alpha);
    drape(cr, 1, colour, openness, alpha);
}

// Painted last by the curtain painters, apart from the pearls of silkCurtains(), to cover the raw
// tops of cloth and strings. It begins at y = 452, so the rod's top 6 units stay visible above it.
void valance(cairo_t* cr, Rgba colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, kWinL - 6, kWinTop - 24);
    cairo_line_to(cr, kWinR + 6, kWinTop - 24);
    cairo_line_to(cr, kWinR + 6, kWinTop + 8);
    // The scallops run from right to left because the outline has just reached the lower right
    // corner. Seven share the width of 206, about 29.4 each, and the first arc starts exactly at
    // that corner, so no stray line joins them.
    for (int i = 6; i >= 0; --i) {
        const double x = kWinL - 6 + (kWinR - kWinL + 12) * i / 7.0;
        cairo_arc_negative(cr, x + (kWinR - kWinL + 12) / 14.0, kWinTop + 8, (kWinR - kWinL + 12) / 14.0, 0, kPi);
    }
    cairo_close_path(cr);
    setLinear(cr, 0, kWinTop - 24, 0, kWinTop + 22, {{0, lighter(colour, 0.2)}, {1, darker(colour, 0.3)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xE9B949));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Strings of flowers hanging from the rod as strung by hand: each on its thread, swaying a little
// and leaning out towards the sides, neighbours offset by half a bead, lengths a little uneven.
void flowerStrings(cairo_t* cr, int count, double spacing, const std::function<void(double, double, int)>& bead)
{
    // The seed is built from the count and the whole part of the spacing, for instance
    // doli-strings-7-19, so different arrangements get their own sway.
    Rng rng("doli-strings-" + std::to_string(count) + "-" + std::to_string(static_cast<int>(spacing)));
    for (int i = 0; i < count; ++i) {
        // Spreads the strings evenly from x = 304 to 466; seven of them hang 27 apart. The count
        // must be at least 2, as count - 1 is a divisor.
        const double x0 = kWinL + 16 + i * (kWinR - kWinL - 32) / (count - 1.0);
        // The sine makes the middle strings longest: 0.55 of the window's height at the sides, up
        // to 0.9 in the centre. Even with the largest random factor that is about 0.95, so a
        // thread ends above the sill.
        const double length =
            (kWinBot - kWinTop) * (0.55 + 0.35 * std::sin(kPi * i / (count - 1.0))) * rng.range(0.9, 1.06);
        const double lean = (i - (count - 1) / 2.0) * 2.2 + rng.range(-5, 5), phase = rng.range(0, 2 * kPi);
        // t is 0 at the window's top and 1 at the tip. Both offsets vanish at 0, so the string
        // stays fixed at x0 and strays more the lower it gets.
        auto along = [&](double y) {
            const double t = (y - kWinTop) / length;
            return x0 + lean * t * t + 3.5 * std::sin(phase + t * 4.2) * t;
        };
        cairo_new_path(cr);
        cairo_move_to(cr, x0, kWinTop - 20);
        for (double y = kWinTop; y <= kWinTop + length; y += 6) cairo_line_to(cr, along(y), y);
        setColor(cr, withAlpha(hex(0x6A8A2A), 0.8));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        int k = 0;
        double y = kWinTop + (i % 2 ? spacing * 0.5 : 0);
        // Beads take their x from the same function as the thread, so they sit on it. The running
        // index k lets the caller vary the flowers in a repeating order.
        for (; y < kWinTop + length; y += spacing * rng.range(0.94, 1.06)) bead(along(y), y, k++);
        const double tipX = along(kWinTop + length);
        // The leaf follows the string's last 10 units: a tip drifting right by 1 turns it 0.08
        // radians from straight down towards the right.
        leaf(cr, tipX, kWinTop + length + 4, kPi / 2 - (along(kWinTop + length) - along(kWinTop + length - 10)) * 0.08,
             16, leaf());
    }
}

// ---- the eleven curtains ---------------------------------------------------

// The bare window: only the rod.
void bareRod(cairo_t*) {}

// Red curtains tied back under a valance.
void tiedCurtains(cairo_t* cr)
{
    const Rgba colour = hex(0xC8102E);
    drapes(cr, colour, 0.5, 1);
    valance(cr, colour);
}

// Sheer pink curtains with gold sparkles.
void sheerCurtains(cairo_t* cr)
{
    const Rgba colour = hex(0xF8A0C8);
    drapes(cr, colour, 0.62, 0.7);
    // Multiplying and taking remainders scatters the sparkles without a generator. For i = 5, 185
    // % 160 = 25 and 265 % 260 = 5, which gives x = 333, y = 501.
    for (int i = 0; i < 16; ++i)
        sparkle(cr, kWinL + 20 + (i * 37) % 160, kWinTop + 20 + (i * 53) % 260, 5, goldLight());
    valance(cr, hex(0xC2185B));
}

// Strings of marigolds.
void marigoldStrings(cairo_t* cr)
{
    flowerStrings(cr, 7, 19,
                  [cr](double x, double y, int k) { marigold(cr, x, y, 10, k % 3 == 2 ? yellow() : marigold()); });
    valance(cr, hex(0xE0661A));
}

// Strings of white flowers with a rose now and then.
void jasmineStrings(cairo_t* cr)
{
    flowerStrings(cr, 8, 17, [cr](double x, double y, int k) {
        if (k % 4 == 3)
            rose(cr, x, y, 8, red());
        else
            lotus(cr, x, y, 15, white(), hex(0xFFE9A6));
    });
    valance(cr, hex(0x1E9E6A));
}

// Green silk gathered low, a row of pearls under the valance.
void silkCurtains(cairo_t* cr)
{
    const Rgba colour = hex(0x1E9E6A);
    drapes(cr, colour, 0.42, 1);
    valance(cr, hex(0xE9B949));
    // Ten pearls at y = 502, below the valance's lower edge at 484.
    for (double x = kWinL; x <= kWinR; x += 20) gems::pearl(cr, x, kWinTop + 26, 9);
}

// Strings of pearls with a ruby now and then.
void pearlStrings(cairo_t* cr)
{
    flowerStrings(cr, 9, 15, [cr](double x, double y, int k) {
        if (k % 5 == 4)
            gems::brilliant(cr, x, y, 12, hex(0xD0143C));
        else
            gems::pearl(cr, x, y, 11);
    });
    valance(cr, hex(0x9E0F28));
}

// Striped curtains, clipped to their drape.
void stripedCurtains(cairo_t* cr)
{
    const Rgba colour = hex(0xF39A1E);
    for (double side : {-1.0, 1.0}) {
        // Clips intersect, so each side needs its own save and restore. Otherwise the right
        // curtain would show only where it overlaps the left one.
        cairo_save(cr);
        cairo_new_path(cr);
        const double edge = side < 0 ? kWinL : kWinR;
        cairo_move_to(cr, edge, kWinTop - 6);
        cairo_line_to(cr, kMidX - side * 8, kWinTop - 6);
        cairo_curve_to(cr, kMidX - side * 8, kWinTop + 120, edge + side * -30, kWinBot - 60, edge + side * -44,
                       kWinBot);
        cairo_line_to(cr, edge, kWinBot);
        cairo_close_path(cr);
        cairo_clip(cr);
        for (double x = kWinL - 20; x < kWinR + 20; x += 24) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, kWinTop - 10, 12, kWinBot - kWinTop + 20);
            // x advances by 24, so the remainder by 48 switches between two values: 268 gives 28
            // and yellow, 292 gives 4 and orange. Red fills the other half of each step.
            setColor(cr, static_cast<int>(x) % 48 < 24 ? colour : yellow());
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, x + 12, kWinTop - 10, 12, kWinBot - kWinTop + 20);
            setColor(cr, red());
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    valance(cr, red());
}

// Purple curtains sewn with little mirrors.
void mirrorCurtains(cairo_t* cr)
{
    const Rgba colour = hex(0x6A2A9A);
    drapes(cr, colour, 0.55, 1);
    for (int i = 0; i < 22; ++i) {
        // Even mirrors go left and odd ones right, each up to 12 units towards the middle. For i =
        // 5, x = 452 - 12 = 440 and y = 556.
        const double x = (i % 2 ? kWinR - 30 : kWinL + 30) + (i % 3) * 6 * (i % 2 ? -1 : 1), y = kWinTop + 20 + i * 12;
        cairo_new_path(cr);
        circle(cr, x, y, 5);
        setRadial(cr, x - 1, y - 1, 0, 5, {{0, white()}, {1, hex(0xA8B4C4)}});
        cairo_fill(cr);
    }
    valance(cr, hex(0xE9B949));
}

// A gold net across the window.
void goldNet(cairo_t* cr)
{
    const Rgba colour = hex(0xE9B949);
    cairo_new_path(cr);
    windowPath(cr);
    setColor(cr, withAlpha(colour, 0.25));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    windowPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double k = -300; k < 300; k += 18) {
        cairo_move_to(cr, kMidX + k, kWinTop - 20);
        cairo_line_to(cr, kMidX + k + 300, kWinBot);
        cairo_move_to(cr, kMidX + k, kWinTop - 20);
        cairo_line_to(cr, kMidX + k - 300, kWinBot);
    }
    setColor(cr, withAlpha(colour, 0.85));
    cairo_set_line_width(cr, 1.6);
    // One stroke for the whole net keeps the translucent gold even where lines cross.
    cairo_stroke(cr);
    for (int i = 0; i < 40; ++i) sparkle(cr, kWinL + (i * 41) % 200, kWinTop + (i * 67) % 300, 4, white());
    // The clip must go before the valance is drawn, since that is wider than the window and starts
    // above it.
    cairo_restore(cr);
    valance(cr, hex(0xA8741A));
}

// Strings of roses with a white flower now and then.
void roseStrings(cairo_t* cr)
{
    flowerStrings(cr, 7, 18, [cr](double x, double y, int k) {
        // The colours repeat every six beads: pink, red, white, red, pink, white.
        if (k % 3 == 2)
            lotus(cr, x, y, 14, white(), hex(0xFFE9A6));
        else
            rose(cr, x, y, 10, k % 2 ? red() : hex(0xF06292));
    });
    valance(cr, deepRed());
}

// The index is the item number, and the length must match the 11 in drawCurtains(). The bare
// window stays first.
const ItemPainter kCurtains[] = {bareRod,        tiedCurtains, sheerCurtains, marigoldStrings,
                                 jasmineStrings, silkCurtains, pearlStrings,  stripedCurtains,
                                 mirrorCurtains, goldNet,      roseStrings};

// The rod every curtain hangs from (all the bare window shows).
void rod(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, kWinL - 10, kWinTop - 30, kWinR - kWinL + 20, 10, 5);
    setGold(cr, 0, kWinTop - 30, 0, kWinTop - 20);
    cairo_fill(cr);
}

}  // namespace

void drawCurtains(cairo_t* cr, int item)
{
    // The rod goes down first so that cloth and valance hang in front of it.
    rod(cr);
    kCurtains[item % 11](cr);
}

}  // namespace assetgen::doli
