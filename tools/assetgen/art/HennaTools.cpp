// The henna levels' room and tools: the background, the two panels, the cone, the hand fan that
// dries the paste, the lemon-and-sugar pad, the hand shower, and their four panel buttons.
// Pictures in image pixels, y down.
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Ui.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "MehndiView";

using Painter = std::function<void(cairo_t*, int, int)>;

void cone(cairo_t* cr, int w, int h);

// What lies below the hands and feet, seen more the taller the screen. The game stretches this
// picture by bgS in height (1 on 4:3, 1.33 on 16:9, 1.63 on 19.5:9), so what stands or lies is
// drawn flattened for the middle of that range. Rows 385 on: a silk cushion the hands and feet
// rest on (its back edge under every fingertip on the tallest screens), its embroidered front and
// tassels at rows 690-735, then a terracotta floor with a rangoli ringed by diyas and a brass
// tray of cones and paste. What stands is kept clear of the feet on 4:3 (toes down to row 940)
// and out of the middle above row 800, which the selection shows between the thumbs.
constexpr double kSeatBack = 385, kSeatFront = 692, kFaceDepth = 40;
constexpr double kFlat = 0.75;  // what stands is drawn this much lower, the stretch gives it back
// Screens wider than 3:4 see this far past each side: the wall, cushion and floor go on there.
constexpr double kReach = kWideMargin;

double seatBackAt(double x, double w)
{
    const double t = x / w;
    return kSeatBack + 12 * (1 - 4 * t * (1 - t));
}

double seatFrontAt(double x, double w)
{
    const double t = x / w;
    return kSeatFront + 14 * (1 - 4 * t * (1 - t));
}

// The i-th of 33 points across the picture and its reach at both sides.
double spanX(double w, int i) { return -kReach + (w + 2 * kReach) * i / 32; }

void edgeCurve(cairo_t* cr, double w, const std::function<double(double, double)>& at, double dy, bool move)
{
    for (int i = 0; i <= 32; ++i) {
        const double x = spanX(w, i);
        if (i == 0 && move)
            cairo_move_to(cr, x, at(x, w) + dy);
        else
            cairo_line_to(cr, x, at(x, w) + dy);
    }
}

void tiledFloor(cairo_t* cr, int w, int h)
{
    const double top = kSeatFront + kFaceDepth - 20;
    cairo_new_path(cr);
    cairo_rectangle(cr, -kReach, top, w + 2 * kReach, h - top);
    setLinear(cr, 0, top, 0, h, {{0, hex(0x5A1E10)}, {0.35, hex(0x8A3A1E)}, {1, hex(0xA24A24)}});
    cairo_fill(cr);
    // Square tiles in perspective: rows widening towards the player, joints running to the middle.
    cairo_save(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(hex(0x3A1006), 0.35));
    for (double k = 0, y = top + 30; y < h; k += 1, y += 34 + k * 10) {
        cairo_new_path(cr);
        cairo_move_to(cr, -kReach, y);
        cairo_line_to(cr, w + kReach, y);
        cairo_stroke(cr);
    }
    for (int i = -8; i <= 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2.0 + i * 60, top);
        cairo_line_to(cr, w / 2.0 + i * 130, h);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The diyas' warm light on the floor.
    setRadial(cr, w / 2.0, 880, 20, 360, {{0, withAlpha(hex(0xFFB050), 0.35)}, {1, withAlpha(hex(0xFFB050), 0)}});
    cairo_rectangle(cr, -kReach, top, w + 2 * kReach, h - top);
    cairo_fill(cr);
    // The cushion's shadow on the floor.
    setLinear(cr, 0, top, 0, top + 50, {{0, withAlpha(ink(), 0.55)}, {1, withAlpha(ink(), 0)}});
    cairo_rectangle(cr, -kReach, top, w + 2 * kReach, 50);
    cairo_fill(cr);
}

void seat(cairo_t* cr, int w)
{
    const auto back = [](double x, double ww) { return seatBackAt(x, ww); };
    const auto front = [](double x, double ww) { return seatFrontAt(x, ww); };
    // The top, from its back edge to its front edge.
    cairo_new_path(cr);
    edgeCurve(cr, w, back, 0, true);
    for (int i = 32; i >= 0; --i) cairo_line_to(cr, spanX(w, i), seatFrontAt(spanX(w, i), w));
    cairo_close_path(cr);
    setLinear(cr, 0, kSeatBack, 0, kSeatFront, {{0, hex(0x7A1232)}, {0.4, hex(0x961C40)}, {1, hex(0x84163A)}});
    cairo_fill(cr);
    // Gold piping round the back edge; a printed border of paisleys inside it and along the front.
    cairo_new_path(cr);
    edgeCurve(cr, w, back, 0, true);
    setGold(cr, 0, kSeatBack - 8, 0, kSeatBack + 30);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (double dy : {24.0, 60.0}) {
        cairo_new_path(cr);
        edgeCurve(cr, w, back, dy, true);
        setColor(cr, withAlpha(goldLight(), 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double dy : {-24.0, -58.0}) {
        cairo_new_path(cr);
        edgeCurve(cr, w, front, dy, true);
        setColor(cr, withAlpha(goldLight(), 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int i = -1; i < 15; ++i) {
        const double x = 27 + i * 55.0;
        paisley(cr, x, seatBackAt(x, w) + 42, 11, i % 2 ? 0.3 : kPi - 0.3, withAlpha(goldLight(), 0.6),
                withAlpha(gold(), 0.25), 1, false);
        paisley(cr, x, seatFrontAt(x, w) - 41, 11, i % 2 ? kPi - 0.3 : 0.3, withAlpha(goldLight(), 0.6),
                withAlpha(gold(), 0.25), 1, false);
    }
    // Small woven butis scattered over the silk, then a zari medallion in the middle of the top
    // with a filled rosette at its heart, and tufting buttons round it.
    Rng rng("henna-seat");
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(-kReach, w + kReach), y = rng.range(seatBackAt(x, w) + 70, seatFrontAt(x, w) - 66);
        scoped(cr, [&] {
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.6);
            for (int k = 0; k < 4; ++k) {
                cairo_new_path(cr);
                petal(cr, 0, 0, k * kPi / 2, 6, 3);
                setColor(cr, withAlpha(goldLight(), 0.28));
                cairo_fill(cr);
            }
        });
    }
    scoped(cr, [&] {
        cairo_translate(cr, w / 2.0, (kSeatBack + kSeatFront) / 2 + 10);
        cairo_scale(cr, 1, 0.42);
        MandalaStyle m;
        m.line = withAlpha(goldLight(), 0.42);
        m.fill = withAlpha(gold(), 0.08);
        m.lineWidth = 2.4;
        m.petals = 20;
        mandala(cr, 0, 0, 250, m);
        for (int k = 0; k < 12; ++k) {
            cairo_new_path(cr);
            petal(cr, 0, 0, k * kPi / 6, 62, 22);
            setGold(cr, -60, -60, 60, 60);
            cairo_fill(cr);
        }
        for (int k = 0; k < 12; ++k) {
            cairo_new_path(cr);
            petal(cr, 0, 0, k * kPi / 6 + kPi / 12, 40, 16);
            setColor(cr, hex(0xA8183E));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        circle(cr, 0, 0, 16);
        setGold(cr, -16, -16, 16, 16);
        fillOutlined(cr, goldDark(), 1.5);
    });
    for (double bx : {w * 0.18, w * 0.82}) {
        const double by = (kSeatBack + kSeatFront) / 2 + 10;
        scoped(cr, [&] {
            cairo_translate(cr, bx, by);
            cairo_scale(cr, 1, kFlat);
            cairo_new_path(cr);
            circle(cr, 0, 0, 9);
            setRadial2(cr, -3, -3, 1, 0, 0, 9, {{0, hex(0xFFF2B8)}, {1, hex(0x9A6A18)}});
            fillOutlined(cr, goldDark(), 1);
        });
        // The silk gathers towards the button.
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3 + 0.3;
            cairo_new_path(cr);
            cairo_move_to(cr, bx + 12 * std::cos(a), by + 12 * kFlat * 0.6 * std::sin(a));
            cairo_line_to(cr, bx + 40 * std::cos(a), by + 40 * kFlat * 0.6 * std::sin(a));
            setColor(cr, withAlpha(hex(0x4A0618), 0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // The front: a band of zari, a row of gold flowers, the lower piping and tassels.
    cairo_new_path(cr);
    edgeCurve(cr, w, front, 0, true);
    for (int i = 32; i >= 0; --i) cairo_line_to(cr, spanX(w, i), seatFrontAt(spanX(w, i), w) + kFaceDepth);
    cairo_close_path(cr);
    setLinear(cr, 0, kSeatFront, 0, kSeatFront + kFaceDepth + 14,
              {{0, hex(0x5A0A22)}, {0.5, hex(0x6E1030)}, {1, hex(0x3E0616)}});
    cairo_fill(cr);
    for (double dy : {0.0, kFaceDepth}) {
        cairo_new_path(cr);
        edgeCurve(cr, w, front, dy, true);
        setGold(cr, 0, kSeatFront + dy - 4, 0, kSeatFront + dy + 4);
        cairo_set_line_width(cr, dy == 0 ? 5 : 4);
        cairo_stroke(cr);
    }
    for (int i = -2; i < 26; ++i) {
        const double x = 16 + i * 32.0, y = seatFrontAt(x, w) + kFaceDepth / 2;
        scoped(cr, [&] {
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, kFlat);
            for (int k = 0; k < 4; ++k) {
                cairo_new_path(cr);
                petal(cr, 0, 0, k * kPi / 2 + kPi / 4, 9, 4.5);
                setColor(cr, withAlpha(goldLight(), 0.85));
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            circle(cr, 0, 0, 2.6);
            setColor(cr, red());
            cairo_fill(cr);
        });
    }
    for (int i = -1; i < 17; ++i) {
        const double x = 24 + i * 48.0, y = seatFrontAt(x, w) + kFaceDepth;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 10);
        setColor(cr, goldDark());
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, x, y + 14, 4.5, 9);
        setGold(cr, x - 5, y + 8, x + 5, y + 24);
        cairo_fill(cr);
    }
}

// The brass tray lying on the floor, seen at a slant: cones lying on it, a bowl of paste.
void tray(cairo_t* cr, double tx, double ty)
{
    const double rx = 128, ry = 30;
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, tx, ty + 5, rx, ry); }, 10, 0, 5, withAlpha(ink(), 0.55));
    cairo_new_path(cr);
    ellipse(cr, tx, ty, rx, ry);
    setGold(cr, tx - rx, ty - ry, tx + rx, ty + ry);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, tx, ty - 1.5, rx * 0.86, ry * 0.8);
    setLinear(cr, 0, ty - ry, 0, ty + ry, {{0, hex(0xB07A20)}, {1, hex(0xE8C060)}});
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14;
        cairo_new_path(cr);
        ellipse(cr, tx + rx * 0.93 * std::cos(a), ty + ry * 0.9 * std::sin(a), 3, 2.4);
        setColor(cr, i % 2 ? hex(0xC8102E) : hex(0x1E9E6A));
        cairo_fill(cr);
    }
    // The bowl of paste.
    scoped(cr, [&] {
        const double bx = tx + 58, by = ty - 4;
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 32, by - 4);
        cairo_curve_to(cr, bx - 30, by + 10, bx + 30, by + 10, bx + 32, by - 4);
        cairo_close_path(cr);
        setLinear(cr, 0, by - 4, 0, by + 10, {{0, hex(0xC89040)}, {1, hex(0x7A5018)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, bx, by - 4, 32, 8);
        setGold(cr, bx - 32, by - 12, bx + 32, by + 4);
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, bx, by - 4.5, 26, 5.5);
        setLinear(cr, 0, by - 10, 0, by + 1, {{0, hex(0x6A7A22)}, {1, hex(0x3E4A10)}});
        cairo_fill(cr);
    });
    // Three cones lying side by side, tips towards the player's right, drawn from the tool.
    constexpr double kConeAxis = -1.0949;  // the tool's axis in its own picture (tip to top)
    for (int i = 0; i < 3; ++i)
        scoped(cr, [&] {
            cairo_translate(cr, tx - 50 + i * 8, ty - 14 + i * 12);
            cairo_scale(cr, 1, kFlat * 0.8);
            cairo_rotate(cr, kPi - kConeAxis + 0.16 - i * 0.1);
            cairo_scale(cr, 0.5, 0.62);
            cairo_translate(cr, -69, -125);
            cone(cr, 160, 240);
        });
}

void seatAndFloor(cairo_t* cr, int w, int h)
{
    tiledFloor(cr, w, h);
    seat(cr, w);
    // The rangoli between the feet and below the fingertips, diyas round it, petals strewn.
    rangoli(cr, w / 2.0, 905, 160, 0.34);
    tray(cr, 215, 985);
    const double diyas[][2] = {{30, 800}, {738, 800}, {540, 992}};
    for (const auto& at : diyas)
        scoped(cr, [&] {
            cairo_translate(cr, at[0], at[1]);
            cairo_scale(cr, 1, kFlat);
            diya(cr, 0, 0, 54);
        });
    Rng rng("henna-floor");
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, w), y = rng.range(kSeatBack + 50, h - 6);
        if (y > kSeatFront - 10 && y < kSeatFront + kFaceDepth + 30) continue;  // not on the cushion's front
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(9, 14), rng.range(4, 6));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.85));
        cairo_fill(cr);
    }
    // A few more on the floor past each side, drawn apart so the ones above keep their places.
    Rng sides("henna-floor-sides");
    for (int i = 0; i < 8; ++i) {
        const double x = i % 2 ? sides.range(w, w + kReach) : sides.range(-kReach, 0);
        const double y = sides.range(kSeatFront + kFaceDepth + 30, h - 6);
        cairo_new_path(cr);
        petal(cr, x, y, sides.range(0, 2 * kPi), sides.range(9, 14), sides.range(4, 6));
        setColor(cr, withAlpha(sides.chance(0.5) ? marigold() : rose(), 0.85));
        cairo_fill(cr);
    }
}

// One carved niche in the wall, in the flattened space: an onion arch on slim pillars over a
// sill, a brass lamp hanging in it on a chain.
void niche(cairo_t* cr, double cx, double apex, double sill, double halfWidth)
{
    const double spring = apex + 2.1 * halfWidth;
    auto arch = [&](cairo_t* c, double inset) {
        const double hw = halfWidth - inset, top = apex + inset * 1.6;
        cairo_move_to(c, cx - hw, sill);
        cairo_line_to(c, cx - hw, spring);
        cairo_curve_to(c, cx - hw, spring - 0.9 * hw, cx - 0.1 * hw, top + 0.9 * hw, cx, top);
        cairo_curve_to(c, cx + 0.1 * hw, top + 0.9 * hw, cx + hw, spring - 0.9 * hw, cx + hw, spring);
        cairo_line_to(c, cx + hw, sill);
        cairo_close_path(c);
    };
    // The recess, darker towards its top where the arch shades it: solid, so the wall's painted
    // mandala stays on the wall and does not show through its back.
    cairo_new_path(cr);
    arch(cr, 10);
    setLinear(cr, 0, apex, 0, sill, {{0, hex(0x4A0E1C)}, {1, hex(0x641A24)}});
    cairo_fill(cr);
    // A carved jaali screen at its back, lit by the lamp.
    scoped(cr, [&] {
        cairo_new_path(cr);
        arch(cr, 14);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (double k = -2 * halfWidth - (sill - apex); k < 2 * halfWidth + (sill - apex); k += 16) {
            cairo_move_to(cr, cx + k, apex);
            cairo_line_to(cr, cx + k + (sill - apex) * 0.6, sill);
            cairo_move_to(cr, cx + k, apex);
            cairo_line_to(cr, cx + k - (sill - apex) * 0.6, sill);
        }
        setColor(cr, withAlpha(goldLight(), 0.16));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // The carved frame: a gold moulding and a fainter one inside it.
    cairo_new_path(cr);
    arch(cr, 0);
    setColor(cr, withAlpha(goldLight(), 0.42));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    arch(cr, 10);
    setColor(cr, withAlpha(goldLight(), 0.22));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A bud finial over the apex and small capitals where the arch springs.
    cairo_new_path(cr);
    teardrop(cr, cx, apex - 8, 5, 14);
    setColor(cr, withAlpha(goldLight(), 0.45));
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx + side * halfWidth - 6, spring - 3, 12, 6);
        cairo_fill(cr);
    }
    // The sill.
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - halfWidth - 8, sill, 2 * halfWidth + 16, 7);
    setColor(cr, withAlpha(goldLight(), 0.35));
    cairo_fill(cr);
    // The lamp: its glow on the recess, the chain, a shallow bowl and its flame.
    const double lampY = spring + 0.45 * (sill - spring);
    cairo_new_path(cr);
    circle(cr, cx, lampY - 14, halfWidth * 0.8);
    setRadial(cr, cx, lampY - 14, 0, halfWidth * 0.8,
              {{0, withAlpha(hex(0xFFC870), 0.34)}, {1, withAlpha(hex(0xFFC870), 0)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, apex + 16);
    cairo_line_to(cr, cx, lampY - 4);
    cairo_set_dash(cr, std::array<double, 2>{4, 3}.data(), 2, 0);
    setColor(cr, withAlpha(goldDark(), 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 16, lampY);
    cairo_curve_to(cr, cx - 12, lampY + 12, cx + 12, lampY + 12, cx + 16, lampY);
    cairo_close_path(cr);
    setGold(cr, cx - 16, lampY, cx + 16, lampY + 10);
    cairo_fill(cr);
    cairo_new_path(cr);
    teardrop(cr, cx, lampY - 7, 3.5, 11);
    setLinear(cr, 0, lampY - 18, 0, lampY - 1, {{0, hex(0xFFF3B0)}, {0.5, hex(0xFFC23A)}, {1, hex(0xF06A10)}});
    cairo_fill(cr);
}

// The wall above the cushion, seen most on tall screens: four niches between the toran's strings
// and a painted frieze they stand on, all faint so the hands and designs stay in front.
void carvedWall(cairo_t* cr, int w)
{
    constexpr double kFrieze = 478;  // its top, in the flattened space (row 358)
    cairo_new_path(cr);
    cairo_rectangle(cr, -kReach, kFrieze, w + 2 * kReach, 26);
    setColor(cr, withAlpha(ink(), 0.14));
    cairo_fill(cr);
    for (double y : {kFrieze, kFrieze + 26}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -kReach, y);
        cairo_line_to(cr, w + kReach, y);
        setColor(cr, withAlpha(goldLight(), 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double x = -kReach + 8; x < w + kReach; x += 24) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, kFrieze + 13 - 6);
        cairo_line_to(cr, x + 5, kFrieze + 13);
        cairo_line_to(cr, x, kFrieze + 13 + 6);
        cairo_line_to(cr, x - 5, kFrieze + 13);
        cairo_close_path(cr);
        setColor(cr, withAlpha(goldLight(), 0.3));
        cairo_fill(cr);
    }
    for (double cx : {112.0, 292.0, 476.0, 656.0}) niche(cr, cx, 196, kFrieze - 7, 56);
}

void background(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x6E1A2A);
    style.middle = hex(0xA8402E);
    style.bottom = hex(0xD9803A);
    style.mandalaY = 0.5;
    style.mandalaRadius = 0.46;
    style.mandalaAlpha = 0.12;
    style.garlands = false;
    style.bokehCount = 30;
    style.seed = "henna-room";
    backdrop(cr, w, h, style);
    // Paisleys in the corners, faint as a printed cloth.
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? w * 0.86 : w * 0.14, y = i < 2 ? h * 0.2 : h * 0.82;
        paisley(cr, x, y, 90, i % 2 ? kPi * 0.8 : kPi * 0.2, withAlpha(goldLight(), 0.14), withAlpha(white(), 0.03), 2.5);
    }
    vignette(cr, w, h, 0.25);
    scoped(cr, [&] {
        cairo_scale(cr, 1, kFlat);
        carvedWall(cr, w);
    });
    // A toran of marigolds across the top, shown above the hands while a design is chosen; the
    // tool panel covers it while one is drawn.
    scoped(cr, [&] {
        cairo_scale(cr, 1, kFlat);
        const double xs[] = {24, 200, 384, 568, 744};
        for (int i = 0; i < 4; ++i) garlandSwag(cr, xs[i], 8, xs[i + 1], 8, 46, 12);
        garlandSwag(cr, xs[0] - 176, 8, xs[0], 8, 46, 12);  // on past the sides
        garlandSwag(cr, xs[4], 8, xs[4] + 176, 8, 46, 12);
        for (int i = 0; i < 5; ++i) garlandString(cr, xs[i], 12, i == 2 ? 280 : i % 2 ? 170 : 250, 11);
    });
    seatAndFloor(cr, w, h);
}

void panel(cairo_t* cr, int w, int h)
{
    ornatePanel(cr, 4, 4, w - 8, h - 8, 28, hex(0x8A2030), hex(0x5A0E1C));
    for (int i = 0; i < 7; ++i) {
        MandalaStyle faint;
        faint.line = withAlpha(goldLight(), 0.16);
        faint.lineWidth = 1.5;
        mandala(cr, 55 + i * 110.0, h / 2.0, h * 0.3, faint);
    }
    // The leg's panel is the taller one, and its design tiles sit in its lower half: marigold
    // swags hang along its top, under the frame.
    if (h > 200)
        for (int i = 0; i < 6; ++i) {
            const double x0 = 40 + i * (w - 80) / 6.0, x1 = 40 + (i + 1) * (w - 80) / 6.0;
            garlandSwag(cr, x0, 30, x1, 30, 22, 6.5);
        }
}

// ---- the cone: its tip 60 left of and 100 below the finger (the image centre) ---------------

void cone(cairo_t* cr, int w, int h)
{
    // For the 160 x 240 picture the tip is at (20, 220) and the top at (118, 30), which makes the
    // length about 214. The top's y is a fixed 30 and does not follow h.
    const double tipX = w / 2.0 - 60, tipY = h / 2.0 + 100;
    const double topX = w / 2.0 + 38, topY = 30;
    const double length = std::hypot(topX - tipX, topY - tipY);
    const double angle = std::atan2(topY - tipY, topX - tipX);
    cairo_save(cr);
    // From here the origin is the tip and +x runs up the cone's axis, so the shapes below need no
    // trigonometry. With y down the angle is negative, about -63 degrees, and negative local y is
    // the cone's upper left side.
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, angle);
    const double body = length * 0.82;
    // Half the cone's width at distance x from the tip: 2.5 at the tip itself and about 27 at the
    // end of the body, where x is about 175.
    auto half = [&](double x) { return 2.5 + x * 0.14; };
    auto bodyPath = [&](cairo_t* c) {
        cairo_move_to(c, 0, -half(0));
        cairo_line_to(c, body, -half(body));
        cairo_curve_to(c, body + 6, -half(body) * 0.6, body + 6, half(body) * 0.6, body, half(body));
        cairo_line_to(c, 0, half(0));
        cairo_close_path(c);
    };
    dropShadow(cr, bodyPath, 6, 3, 5, withAlpha(ink(), 0.35));
    // Paste seen through the clear wrap, with a bright sheen along one side.
    cairo_new_path(cr);
    bodyPath(cr);
    // The gradient is set in the turned frame and runs across the axis, so the sheen keeps to one
    // side whatever the cone's tilt.
    setLinear(cr, 0, -half(body), 0, half(body),
              {{0, hex(0x3E2A10)}, {0.3, hex(0x6E4A1C)}, {0.45, hex(0xB4843E)}, {0.6, hex(0x6A461A)}, {1, hex(0x33220C)}});
    fillOutlined(cr, hex(0x2A1808), 1.5);
    // This save holds the clip for the sheen, the bands and the tape. Its restore must come before
    // the twisted top, which lies beyond the body and would be cut away.
    cairo_save(cr);
    cairo_new_path(cr);
    bodyPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, -1.5);
    cairo_line_to(cr, body, -half(body) * 0.45);
    cairo_line_to(cr, body, -half(body) * 0.15);
    cairo_line_to(cr, 8, -0.5);
    cairo_close_path(cr);
    setColor(cr, withAlpha(white(), 0.45));
    cairo_fill(cr);
    // Gold foil bands with red tape between them.
    for (double x : {body * 0.55, body * 0.78}) {
        cairo_new_path(cr);
        // The rectangle reaches 40 to each side, more than the cone's half width of about 27, and
        // the clip trims it to the slanting edges.
        cairo_rectangle(cr, x, -40, 9, 80);
        setGold(cr, x, -half(x), x + 9, half(x));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Starts where the first band ends and stops where the second begins: 0.55 + 0.23 = 0.78 of
    // the body, less the 9 pixels of the first band.
    cairo_rectangle(cr, body * 0.55 + 9, -40, body * 0.23 - 9, 80);
    setLinear(cr, 0, -half(body), 0, half(body), {{0, hex(0xE0304A)}, {0.45, hex(0xF27080)}, {1, hex(0x8A1024)}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = body * 0.58 + i * body * 0.05;
        cairo_new_path(cr);
        circle(cr, x + 3, 0, 2.2);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The twisted top and its thread.
    const double r = half(body);
    cairo_new_path(cr);
    // Begins at body + 2, inside the bulge of the body's rounded end, so no gap shows at the join.
    cairo_move_to(cr, body + 2, -r * 0.9);
    cairo_curve_to(cr, body + 14, -r * 0.4, body + 18, -r * 0.2, length, -r * 0.55);
    cairo_line_to(cr, length + 4, r * 0.5);
    cairo_curve_to(cr, body + 18, r * 0.2, body + 14, r * 0.4, body + 2, r * 0.9);
    cairo_close_path(cr);
    setLinear(cr, body, -r, body, r, {{0, goldLight()}, {0.5, gold()}, {1, goldDark()}});
    fillOutlined(cr, goldDark(), 1.2);
    for (double t : {0.35, 0.65}) {
        cairo_new_path(cr);
        // The two values of t give creases at equal distances either side of the axis, 0.21 r at
        // the body and 0.12 r at the far end, so they draw together along the twist.
        cairo_move_to(cr, body + 6, (t - 0.5) * r * 1.4);
        cairo_line_to(cr, length, (t - 0.5) * r * 0.8);
        setColor(cr, withAlpha(goldDark(), 0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, body + 9, -r * 0.6);
    cairo_curve_to(cr, body + 30, -r * 1.6, body + 34, -r * 0.1, body + 12, r * 0.2);
    setColor(cr, red());
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A bead of paste at the tip.
    cairo_new_path(cr);
    // Centred 2 beyond the tip with radius 3.4, which is enough to cover the body's blunt end, 5
    // wide.
    circle(cr, -2, 0, 3.4);
    setColor(cr, hex(0x3A2410));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- the hand fan: its blades turn at (109, 210) from the lower left -------------------------

constexpr double kFanX = 109, kFanFromBottom = 210, kFanRing = 50;

// Draws handle, optional blades, ring, grille and hub in that order, each over the last. The tool
// picture leaves the blades out because fanBlades draws them as a separate picture; the panel
// button asks for them here.
void fanBody(cairo_t* cr, int w, int h, bool withBlades)
{
    const double fx = kFanX, fy = h - kFanFromBottom;
    // Starts 40 below the hub, above the ring's inner edge at 48, so the ring drawn later covers
    // the join. The height leaves 8 pixels free at the bottom of the picture.
    auto handle = [&](cairo_t* c) { roundedRect(c, fx - 22, fy + 40, 44, h - fy - 48, 20); };
    dropShadow(cr, handle, 6, 3, 5, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    handle(cr);
    setLinear(cr, fx - 22, 0, fx + 22, 0, {{0, hex(0xB0104A)}, {0.35, hex(0xF0508A)}, {0.6, hex(0xD82870)}, {1, hex(0x80083A)}});
    fillOutlined(cr, hex(0x60062C), 1.5);
    // Switch and grip ridges.
    cairo_new_path(cr);
    roundedRect(cr, fx - 8, fy + 70, 16, 26, 7);
    setLinear(cr, 0, fy + 70, 0, fy + 96, {{0, hex(0xFFF2B0)}, {1, hex(0xE0A020)}});
    fillOutlined(cr, goldDark(), 1);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, fx - 14, fy + 120 + i * 14);
        cairo_line_to(cr, fx + 14, fy + 120 + i * 14);
        setColor(cr, withAlpha(hex(0x60062C), 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (withBlades) {
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            // The petals are 42.5 long and so stay inside the ring's inner radius of 48.
            petal(cr, fx, fy, i * 2 * kPi / 5, kFanRing * 0.85, kFanRing * 0.5);
            setColor(cr, withAlpha(hex(0x7FD0F0), 0.9));
            fillOutlined(cr, hex(0x3A90B8), 1);
        }
    }
    // The ring: hollow, so the turning blades behind it show; a grille across it.
    cairo_new_path(cr);
    circle(cr, fx, fy, kFanRing + 8);
    // Without a new sub-path cairo would join the outer circle to the inner arc with a straight
    // line. The inner arc then runs backwards, so under the default winding rule it cancels a
    // forward outer circle and leaves a hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, fx, fy, kFanRing - 2, 2 * kPi, 0);
    setLinear(cr, fx - kFanRing, fy - kFanRing, fx + kFanRing, fy + kFanRing,
              {{0, hex(0xF8A0C0)}, {0.5, hex(0xE03C7C)}, {1, hex(0x90104A)}});
    fillOutlined(cr, hex(0x60062C), 1.5);
    for (int i = -3; i <= 3; ++i) {
        const double y = fy + i * 13;
        // Half the chord of the inner circle at this height, by Pythagoras: 48 in the middle and
        // about 28 for i = 3, which is 39 away. The max keeps the root from a negative number if
        // the ring or the spacing is changed.
        const double half = std::sqrt(std::max(0.0, (kFanRing - 2) * (kFanRing - 2) - (i * 13.0) * (i * 13.0)));
        cairo_new_path(cr);
        cairo_move_to(cr, fx - half, y);
        cairo_line_to(cr, fx + half, y);
        setColor(cr, withAlpha(white(), 0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, fx, fy, 9);
    setRadial(cr, fx - 3, fy - 3, 1, 10, {{0, white()}, {1, hex(0xC0C8D0)}});
    fillOutlined(cr, hex(0x707880), 1);
}

// The blades are centred in the picture so that it can be turned about its middle. At 88 wide r is
// 42, close to the 42.5 of the blades in fanBody.
void fanBlades(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_new_path(cr);
        petal(cr, cx, cy, a, r, r * 0.62);
        // The gradient's end point turns with the blade, so each one shades from pale root to blue
        // tip.
        setLinear(cr, cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r,
                  {{0, withAlpha(hex(0xE8F8FF), 0.95)}, {1, withAlpha(hex(0x58B8E8), 0.9)}});
        fillOutlined(cr, withAlpha(hex(0x2A80B0), 0.9), 1.2);
    }
    cairo_new_path(cr);
    // The radius is 8.4 at this size, just under the 9 of the hub that fanBody draws.
    circle(cr, cx, cy, r * 0.2);
    setColor(cr, hex(0x3A90B8));
    cairo_fill(cr);
}

void warmAir(cairo_t* cr, int w, int h)
{
    // The last stop has zero alpha at half the width, so painting the whole surface leaves the
    // corners transparent and shows no edge.
    setRadial(cr, w / 2.0, h / 2.0, 0, w / 2.0,
              {{0, withAlpha(hex(0xFFF4D8), 0.5)}, {0.5, withAlpha(hex(0xFFD890), 0.22)}, {1, withAlpha(hex(0xFFD890), 0)}});
    cairo_paint(cr);
}

// ---- the pad: a cotton puff soaked in lemon and sugar, half a lemon on it ----------------------

void lemonPad(cairo_t* cr, int w, int h)
{
    // Set 8 below the middle to leave room for the lemon, whose centre is 18 above the puff's.
    const double cx = w / 2.0, cy = h / 2.0 + 8;
    auto puff = [&](cairo_t* c) {
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * kPi / 9;
            // Each lump needs its own sub-path, or cairo would draw lines from one circle to the
            // next.
            cairo_new_sub_path(c);
            cairo_arc(c, cx + std::cos(a) * 36, cy + std::sin(a) * 26, 20, 0, 2 * kPi);
        }
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, 38, 0, 2 * kPi);
    };
    dropShadow(cr, puff, 6, 2, 5, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    puff(cr);
    // The circles overlap, and an even-odd fill would punch holes where they do. Winding merges
    // them into one shape.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setRadial2(cr, cx - 16, cy - 18, 4, cx, cy, 62, {{0, white()}, {0.7, hex(0xF2F0EA)}, {1, hex(0xCFC8BC)}});
    cairo_fill(cr);
    // Lemon half, cut face up.
    const double lx = cx + 8, ly = cy - 18, lr = 30;
    cairo_new_path(cr);
    // The rind sits 4 lower than the cut face drawn over it, so it shows mostly as a thicker rim
    // below.
    ellipse(cr, lx, ly + 4, lr + 2, lr * 0.78 + 4);
    setLinear(cr, lx - lr, ly, lx + lr, ly, {{0, hex(0xE8B800)}, {0.5, hex(0xFFE040)}, {1, hex(0xC89A00)}});
    fillOutlined(cr, hex(0xA07800), 1.2);
    cairo_new_path(cr);
    ellipse(cr, lx, ly, lr - 3, lr * 0.78 - 3);
    setColor(cr, hex(0xFFF6C0));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // Flattens the segments by the same 0.78 as the face, so they can be laid out on a plain
        // circle. Each starts 4 from the centre and is 21 long, ending at 25 inside the face's 27.
        cairo_scale(cr, 1, 0.78);
        cairo_new_path(cr);
        petal(cr, std::cos(a) * 4, std::sin(a) * 4, a, lr - 9, 9);
        setRadial(cr, 0, 0, 2, lr, {{0, hex(0xFFF0A0)}, {1, hex(0xF8D030)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Sugar crystals.
    for (int i = 0; i < 14; ++i) {
        // Scattered without a random source, so the pattern is the same each run. Steps of 2.4
        // radians keep successive crystals apart, and the remainder spreads the distance over 30
        // to 51: i = 3 gives 51, i = 4 gives 36.
        const double a = i * 2.4, d = 30 + (i * 7) % 22;
        cairo_new_path(cr);
        cairo_rectangle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7, 3, 3);
        setColor(cr, withAlpha(white(), 0.95));
        cairo_fill(cr);
    }
}

// ---- the hand shower: its water leaves at (0.85 w, 0.72 h) from the lower left ---------------

void shower(cairo_t* cr, int w, int h)
{
    // The header's height is measured from the bottom, hence 1 - 0.72. At 200 x 200 the water
    // leaves at (170, 56) and the head's centre is at (156, 60).
    const double hx = 0.85 * w - 14, hy = (1 - 0.72) * h + 4;  // the head's centre, just behind the spout
    const double gx = 0.14 * w, gy = 0.9 * h;
    const double angle = std::atan2(hy - gy, hx - gx);
    auto handle = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, gx, gy);
        cairo_rotate(c, angle);
        const double len = std::hypot(hx - gx, hy - gy);
        cairo_move_to(c, 0, -11);
        // Stops 20 short of the head's centre, within its radius of 30, so the head covers the
        // handle's square end.
        cairo_line_to(c, len - 20, -8);
        cairo_line_to(c, len - 20, 8);
        cairo_line_to(c, 0, 11);
        // Rounds the grip end, from (0, 11), where the last line stopped, back to (0, -11), where
        // the outline began.
        cairo_arc(c, 0, 0, 11, kPi / 2, 3 * kPi / 2);
        cairo_close_path(c);
        // Cairo's path is not part of the saved state, so the outline stays in place while the
        // caller gets back its own frame. The gradient below is therefore given in picture pixels.
        cairo_restore(c);
    };
    auto head = [&](cairo_t* c) { ellipse(c, hx, hy, 30, 30); };
    dropShadow(cr, handle, 5, 3, 5, withAlpha(ink(), 0.35));
    // Both shadows are laid down before either shape, so the head's shadow does not darken the
    // handle.
    dropShadow(cr, head, 5, 3, 5, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    handle(cr);
    // The diagonal is nearly at right angles to the handle, so the metal shades across its width.
    setLinear(cr, gx - 10, gy - 10, gx + 10, gy + 10, {{0, hex(0xF4F6F8)}, {0.5, hex(0x9AA4AE)}, {1, hex(0x5A646E)}});
    fillOutlined(cr, hex(0x48505A), 1.4);
    cairo_new_path(cr);
    head(cr);
    setRadial2(cr, hx - 10, hy - 12, 2, hx, hy, 32, {{0, white()}, {0.6, hex(0xB8C2CC)}, {1, hex(0x6A747E)}});
    fillOutlined(cr, hex(0x48505A), 1.6);
    // The spray face, turned towards the water's way out, with its nozzles.
    cairo_save(cr);
    cairo_translate(cr, hx + 6, hy + 4);
    cairo_rotate(cr, 0.5);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 20, 14);
    setColor(cr, hex(0x5A646E));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        cairo_new_path(cr);
        circle(cr, std::cos(a) * 12, std::sin(a) * 8, 1.8);
        setColor(cr, hex(0xCFE8F8));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, 0, 0, 2);
    setColor(cr, hex(0xCFE8F8));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- the panel buttons: each tool, small, on a round cream button ----------------------------

void iconOf(cairo_t* cr, int w, int h, const Painter& tool, int toolW, int toolH)
{
    roundButton(cr, w / 2.0, h / 2.0, w / 2.0 - 4, buttonColors(hex(0xFFE6C0)), [&](cairo_t* c) {
        // Scales the tool so that its longer side becomes 2.9 of the units roundButton gives its
        // callback. The cone, 160 x 240, comes out about 1.93 by 2.9.
        const double k = 2.9 / std::max(toolW, toolH);
        cairo_scale(c, k, k);
        // Applied after the scale, so the shift is in the tool's own pixels and brings its middle
        // to the origin.
        cairo_translate(c, -toolW / 2.0, -toolH / 2.0);
        // The painter is given its full picture size, not the button's, because it places its
        // parts from those numbers.
        tool(c, toolW, toolH);
    });
}

void add(const std::string& file, int w, int h, Painter paint) { addPicture(kFolder, file, w, h, std::move(paint)); }

const Recipes recipes([] {
    addWideRoom(kFolder, "LMBg.jpg", 1024, background);
    add("HMPanel.png", 768, 180, panel);
    add("LMPanel.png", 768, 240, panel);
    add("HMTool1.png", 160, 240, cone);
    add("HMTool2.png", 220, 260, [](cairo_t* cr, int w, int h) { fanBody(cr, w, h, false); });
    add("HMTool21.png", 88, 88, fanBlades);
    add("HMTool22.png", 200, 200, warmAir);
    add("HMTool3.png", 130, 130, lemonPad);
    add("HMTool4.png", 200, 200, shower);
    add("HMPanelTool1.png", 110, 110, [](cairo_t* cr, int w, int h) { iconOf(cr, w, h, cone, 160, 240); });
    add("HMPanelTool2.png", 110, 110, [](cairo_t* cr, int w, int h) {
        iconOf(cr, w, h, [](cairo_t* c, int tw, int th) { fanBody(c, tw, th, true); }, 220, 260);
    });
    add("HMPanelTool3.png", 110, 110, [](cairo_t* cr, int w, int h) { iconOf(cr, w, h, lemonPad, 130, 130); });
    add("HMPanelTool4.png", 110, 110, [](cairo_t* cr, int w, int h) { iconOf(cr, w, h, shower, 200, 200); });
});

}  // namespace

}  // namespace assetgen
