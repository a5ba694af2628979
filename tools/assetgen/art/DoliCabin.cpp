// The doli's first layer: the cabin and its pole, ten of them and the bare one.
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

enum class PoleEnd { Knob, Peacock, Lotus, Parrot, Curl };
enum class Pattern { Plain, Lattice, Paisley, Mirrors, Lotus, Filigree, Stripes, Stars, Diamonds, Vines, Marigolds };

struct Cabin {
    Rgba wood, trim;
    int shape;  // 0 straight, 1 scalloped crest, 2 barrel sides, 3 flared top, 4 domed corner pillars
    Pattern pattern;
    PoleEnd end;
    int base;   // 0 plain plinth, 1 lion-paw legs, 2 lotus skirt
};
const Cabin kCabins[11] = {
    {hex(0x8A5A32), hex(0x6A4024), 0, Pattern::Plain, PoleEnd::Knob, 0},  // bare wood
    {hex(0xB0122E), goldLine(), 1, Pattern::Lattice, PoleEnd::Peacock, 1},
    {hex(0x6E0F23), goldLine(), 2, Pattern::Paisley, PoleEnd::Lotus, 2},
    {hex(0x0F6E4E), hex(0xE8E8F0), 3, Pattern::Mirrors, PoleEnd::Parrot, 0},
    {hex(0x137C86), goldLine(), 4, Pattern::Lotus, PoleEnd::Curl, 1},
    {hex(0xF3E2C0), hex(0xC8962A), 1, Pattern::Filigree, PoleEnd::Lotus, 2},
    {hex(0xD6337A), goldLine(), 3, Pattern::Stripes, PoleEnd::Knob, 1},
    {hex(0x4A2A7A), goldLine(), 2, Pattern::Stars, PoleEnd::Peacock, 0},
    {hex(0xE08A1A), hex(0x8A1020), 4, Pattern::Diamonds, PoleEnd::Parrot, 2},
    {hex(0x1F3F8A), hex(0xDCE2EC), 0, Pattern::Vines, PoleEnd::Curl, 1},
    {hex(0xD8401E), hex(0xFFD23F), 1, Pattern::Marigolds, PoleEnd::Peacock, 2},
};

void cabinPath(cairo_t* cr, int shape)
{
    cairo_new_sub_path(cr);
    switch (shape) {
    case 2:  // barrel: the sides bow out
        cairo_move_to(cr, kCabL + 6, kCabTop);
        cairo_line_to(cr, kCabR - 6, kCabTop);
        cairo_curve_to(cr, kCabR + 26, kCabTop + 120, kCabR + 26, kCabBot - 120, kCabR - 6, kCabBot);
        cairo_line_to(cr, kCabL + 6, kCabBot);
        cairo_curve_to(cr, kCabL - 26, kCabBot - 120, kCabL - 26, kCabTop + 120, kCabL + 6, kCabTop);
        break;
    case 3:  // wider at the top
        cairo_move_to(cr, kCabL - 18, kCabTop);
        cairo_line_to(cr, kCabR + 18, kCabTop);
        cairo_line_to(cr, kCabR - 6, kCabBot);
        cairo_line_to(cr, kCabL + 6, kCabBot);
        break;
    default:
        cairo_move_to(cr, kCabL, kCabTop);
        cairo_line_to(cr, kCabR, kCabTop);
        cairo_line_to(cr, kCabR, kCabBot);
        cairo_line_to(cr, kCabL, kCabBot);
        break;
    }
    cairo_close_path(cr);
}

}  // namespace

void windowPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kWinL, kWinBot);
    cairo_line_to(cr, kWinL, kWinTop + 40);
    cairo_curve_to(cr, kWinL, kWinTop + 6, kMidX - 40, kWinTop, kMidX, kWinTop - 14);
    cairo_curve_to(cr, kMidX + 40, kWinTop, kWinR, kWinTop + 6, kWinR, kWinTop + 40);
    cairo_line_to(cr, kWinR, kWinBot);
    cairo_close_path(cr);
}
namespace {

void pattern(cairo_t* cr, const Cabin& c)
{
    const Rgba line = withAlpha(c.trim, 0.85);
    const double x0 = kCabL - 30, x1 = kCabR + 30, y0 = kCabTop, y1 = kCabBot;
    switch (c.pattern) {
    case Pattern::Plain:
        for (double y = y0 + 30; y < y1; y += 46) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
            setColor(cr, withAlpha(darker(c.wood, 0.3), 0.5));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case Pattern::Lattice:
        cairo_new_path(cr);
        for (double k = -400; k < 400; k += 26) {
            cairo_move_to(cr, kMidX + k, y0);
            cairo_line_to(cr, kMidX + k + 380, y1);
            cairo_move_to(cr, kMidX + k, y0);
            cairo_line_to(cr, kMidX + k - 380, y1);
        }
        setColor(cr, line);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case Pattern::Paisley:
        for (double y = y0 + 40; y < y1; y += 70)
            for (double x = x0 + 40; x < x1; x += 70)
                paisley(cr, x + (static_cast<int>(y) % 140 ? 35 : 0), y, 34, 0.5, line, withAlpha(c.trim, 0.2), 2, false);
        break;
    case Pattern::Mirrors:
        for (double y = y0 + 24; y < y1; y += 38)
            for (double x = x0 + 20; x < x1; x += 38) {
                const double ox = static_cast<int>((y - y0) / 38) % 2 ? 19 : 0;
                cairo_new_path(cr);
                circle(cr, x + ox, y, 9);
                setRadial2(cr, x + ox - 3, y - 3, 0, x + ox, y, 9, {{0, white()}, {0.6, hex(0xC8D4E0)}, {1, hex(0x7A8898)}});
                cairo_fill_preserve(cr);
                setColor(cr, hex(0xFFD23F));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        break;
    case Pattern::Lotus:
        for (double y = y0 + 60; y < y1; y += 110)
            for (double x = x0 + 50; x < x1; x += 90) lotus(cr, x, y, 44, withAlpha(hex(0xF8BBD0), 0.9), hex(0xFFD23F));
        break;
    case Pattern::Filigree: {
        MandalaStyle m;
        m.line = line;
        m.lineWidth = 2;
        m.petals = 12;
        m.hatched = false;
        for (double y : {y0 + 90, y1 - 90}) mandala(cr, kMidX, y, 70, m);
        break;
    }
    case Pattern::Stripes:
        for (double x = x0; x < x1; x += 36) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, y0, 16, y1 - y0);
            setColor(cr, withAlpha(lighter(c.wood, 0.35), 0.8));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, x + 8, y0);
            cairo_line_to(cr, x + 8, y1);
            setColor(cr, line);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case Pattern::Stars:
        for (double y = y0 + 30; y < y1; y += 52)
            for (double x = x0 + 26; x < x1; x += 52) {
                cairo_new_path(cr);
                star(cr, x + (static_cast<int>((y - y0) / 52) % 2 ? 26 : 0), y, 5, 13, 5.5);
                setColor(cr, c.trim);
                cairo_fill(cr);
            }
        break;
    case Pattern::Diamonds:
        for (double y = y0; y < y1; y += 60)
            for (double x = x0; x < x1; x += 60) {
                cairo_new_path(cr);
                polygon(cr, {{x + 30, y + 4}, {x + 56, y + 30}, {x + 30, y + 56}, {x + 4, y + 30}});
                setColor(cr, withAlpha(c.trim, 0.7));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                cairo_new_path(cr);
                circle(cr, x + 30, y + 30, 7);
                setColor(cr, hex(0xFFD23F));
                cairo_fill(cr);
            }
        break;
    case Pattern::Vines:
        for (double x = x0 + 20; x < x1; x += 80)
            vine(cr, x, y1, x + 30, y0, 30, line, 2.5, 6, withAlpha(c.trim, 0.6));
        break;
    case Pattern::Marigolds:
        for (double y = y0 + 30; y < y1; y += 64)
            for (double x = x0 + 30; x < x1; x += 64) marigold(cr, x + (static_cast<int>((y - y0) / 64) % 2 ? 32 : 0), y, 15, yellow());
        break;
    }
}

void poleEnd(cairo_t* cr, PoleEnd end, double x, double dir, const Rgba& metal)
{
    const double y = kPoleY;
    switch (end) {
    case PoleEnd::Knob:
        cairo_new_path(cr);
        circle(cr, x, y, 20);
        setRadial2(cr, x - 6, y - 6, 0, x, y, 20, {{0, lighter(metal, 0.6)}, {0.6, metal}, {1, darker(metal, 0.5)}});
        cairo_fill(cr);
        break;
    case PoleEnd::Peacock: {
        // A peacock's neck curving up from the pole, its crest and a feather eye.
        cairo_new_path(cr);
        cairo_move_to(cr, x - dir * 10, y + 8);
        cairo_curve_to(cr, x + dir * 20, y + 10, x + dir * 26, y - 40, x + dir * 8, y - 56);
        cairo_curve_to(cr, x - dir * 4, y - 66, x + dir * 20, y - 78, x + dir * 30, y - 62);
        cairo_curve_to(cr, x + dir * 16, y - 52, x + dir * 40, y - 20, x + dir * 10, y - 6);
        cairo_close_path(cr);
        setLinear(cr, x, y - 80, x, y + 10, {{0, hex(0x1CB5C4)}, {1, hex(0x0F5E8A)}});
        cairo_fill_preserve(cr);
        setColor(cr, metal);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            circle(cr, x + dir * (14 + i * 6), y - 80 + std::abs(i) * 4, 4);
            setColor(cr, metal);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        circle(cr, x + dir * 18, y - 60, 3);
        setColor(cr, white());
        cairo_fill(cr);
        break;
    }
    case PoleEnd::Lotus:
        for (int i = -2; i <= 2; ++i) {
            cairo_new_path(cr);
            petal(cr, x, y, -kPi / 2 + i * 0.42, 36, 16);
            setLinear(cr, x, y - 36, x, y, {{0, hex(0xF8BBD0)}, {1, hex(0xC2185B)}});
            cairo_fill_preserve(cr);
            setColor(cr, metal);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        break;
    case PoleEnd::Parrot:
        cairo_new_path(cr);
        ellipse(cr, x + dir * 6, y - 24, 16, 22);
        setLinear(cr, x, y - 46, x, y, {{0, hex(0x5CC85A)}, {1, hex(0x1E8E3A)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x + dir * 18, y - 34);
        cairo_curve_to(cr, x + dir * 34, y - 34, x + dir * 34, y - 18, x + dir * 24, y - 14);
        cairo_close_path(cr);
        setColor(cr, red());
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, x + dir * 12, y - 32, 3);
        setColor(cr, ink());
        cairo_fill(cr);
        break;
    case PoleEnd::Curl:
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            const double a = i * 0.16, r = 26 - i * 0.55;
            const double px = x + dir * (r * std::sin(a)), py = y - 26 + r * std::cos(a) - 0;
            i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        setColor(cr, metal);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        break;
    }
}

void pole(cairo_t* cr, const Cabin& c, bool bare)
{
    const Rgba metal = bare ? hex(0x9A6A3A) : c.trim;
    auto bar = [&](cairo_t* k) { roundedRect(k, 20, kPoleY - 12, 728, 24, 12); };
    dropShadow(cr, bar, 6, 0, 5, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    bar(cr);
    if (bare)
        setLinear(cr, 0, kPoleY - 12, 0, kPoleY + 12, {{0, hex(0xB07A48)}, {0.4, hex(0xD09A62)}, {1, hex(0x6A4024)}});
    else
        gems::setMetal(cr, c.trim.r > 0.8 && c.trim.g > 0.8 && c.trim.b > 0.8 ? gems::Metal::Silver : gems::Metal::Gold, 0,
                       kPoleY - 12, 0, kPoleY + 12);
    cairo_fill(cr);
    if (!bare)
        for (double x = 60; x < 720; x += 64) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x - 4, kPoleY - 13, 8, 26);
            setColor(cr, darker(metal, 0.35));
            cairo_fill(cr);
        }
    poleEnd(cr, c.end, 22, -1, metal);
    poleEnd(cr, c.end, 746, 1, metal);
}

void base(cairo_t* cr, const Cabin& c, bool bare)
{
    const Rgba wood = darker(c.wood, 0.25);
    switch (bare ? 0 : c.base) {
    case 1:  // lion-paw legs
        for (double x : {kCabL + 24, kCabR - 24}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 14, kCabBot);
            cairo_curve_to(cr, x - 20, kCabBot + 30, x - 30, kCabBot + 46, x - 22, kCabBot + 56);
            cairo_line_to(cr, x + 22, kCabBot + 56);
            cairo_curve_to(cr, x + 30, kCabBot + 46, x + 20, kCabBot + 30, x + 14, kCabBot);
            cairo_close_path(cr);
            setLinear(cr, x - 30, 0, x + 30, 0, {{0, darker(c.trim, 0.4)}, {0.4, c.trim}, {1, darker(c.trim, 0.5)}});
            cairo_fill(cr);
        }
        break;
    case 2:  // a lotus skirt below the floor
        for (int i = 0; i < 9; ++i) {
            const double x = kCabL + 10 + i * (kCabR - kCabL - 20) / 8.0;
            cairo_new_path(cr);
            petal(cr, x, kCabBot + 2, kPi / 2, 44, 30);
            setLinear(cr, x, kCabBot, x, kCabBot + 44, {{0, lighter(c.wood, 0.3)}, {1, darker(c.wood, 0.3)}});
            cairo_fill_preserve(cr);
            setColor(cr, c.trim);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    default:
        cairo_new_path(cr);
        roundedRect(cr, kCabL - 30, kCabBot - 4, kCabR - kCabL + 60, 34, 8);
        setLinear(cr, 0, kCabBot, 0, kCabBot + 30, {{0, lighter(wood, 0.2)}, {1, darker(wood, 0.3)}});
        cairo_fill(cr);
        for (double x : {kCabL - 10, kCabR - 10}) {
            cairo_new_path(cr);
            roundedRect(cr, x, kCabBot + 28, 20, 26, 4);
            setColor(cr, darker(wood, 0.3));
            cairo_fill(cr);
        }
        break;
    }
}

void pillars(cairo_t* cr, const Cabin& c, bool bare)
{
    const double off = c.shape == 3 ? 10 : c.shape == 2 ? -6 : 0;
    for (double x : {kCabL - off, kCabR + off}) {
        cairo_new_path(cr);
        roundedRect(cr, x - 11, kCabTop - 4, 22, kCabBot - kCabTop + 8, 8);
        if (bare)
            setLinear(cr, x - 11, 0, x + 11, 0, {{0, hex(0x6A4024)}, {0.4, hex(0xB07A48)}, {1, hex(0x5A3018)}});
        else
            setLinear(cr, x - 11, 0, x + 11, 0, {{0, darker(c.trim, 0.45)}, {0.4, lighter(c.trim, 0.4)}, {1, darker(c.trim, 0.5)}});
        cairo_fill(cr);
        if (!bare && (c.shape == 1 || c.shape == 3))
            for (double y = kCabTop + 10; y < kCabBot; y += 22) {  // a twisted column
                cairo_new_path(cr);
                cairo_move_to(cr, x - 11, y);
                cairo_line_to(cr, x + 11, y + 12);
                setColor(cr, withAlpha(darker(c.trim, 0.5), 0.7));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        if (!bare && c.shape == 4) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 16, kCabTop - 4);
            cairo_curve_to(cr, x - 16, kCabTop - 30, x, kCabTop - 34, x, kCabTop - 48);
            cairo_curve_to(cr, x, kCabTop - 34, x + 16, kCabTop - 30, x + 16, kCabTop - 4);
            cairo_close_path(cr);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void drawCabin(cairo_t* cr, int item)
{
    const Cabin& c = kCabins[item % 11];
    const bool bare = item == 0;
    dropShadow(cr, [](cairo_t* k) { ellipse(k, kMidX, kCabBot + 62, 200, 14); }, 12, 0, 0, withAlpha(ink(), 0.5));
    base(cr, c, bare);
    dropShadow(cr, [&](cairo_t* k) { cabinPath(k, c.shape); }, 10, 6, 8, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    cabinPath(cr, c.shape);
    setLinear(cr, kCabL - 30, 0, kCabR + 30, 0, {{0, darker(c.wood, 0.35)}, {0.35, lighter(c.wood, 0.12)}, {0.65, c.wood}, {1, darker(c.wood, 0.4)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cabinPath(cr, c.shape);
    cairo_clip(cr);
    pattern(cr, c);
    cairo_restore(cr);
    cairo_new_path(cr);
    cabinPath(cr, c.shape);
    setColor(cr, bare ? hex(0x4A2A14) : c.trim);
    cairo_set_line_width(cr, bare ? 4 : 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The scalloped crest along the top of the cabin.
    if (!bare && c.shape == 1)
        for (double x = kCabL + 12; x <= kCabR - 12; x += 24) {
            cairo_new_path(cr);
            cairo_arc(cr, x, kCabTop, 12, kPi, 2 * kPi);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
    // The window: a framed arch, the dark inside with a cushion.
    cairo_new_path(cr);
    windowPath(cr);
    setLinear(cr, 0, kWinTop, 0, kWinBot, {{0, hex(0x2A0810)}, {1, hex(0x5A1420)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, kWinL + 14, kWinBot - 60, kWinR - kWinL - 28, 48, 18);
    setLinear(cr, 0, kWinBot - 60, 0, kWinBot - 12, {{0, hex(0xE04060)}, {1, hex(0x8A1030)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    windowPath(cr);
    setColor(cr, bare ? hex(0x4A2A14) : c.trim);
    cairo_set_line_width(cr, bare ? 6 : 10);
    cairo_stroke(cr);
    if (!bare) {
        cairo_new_path(cr);
        windowPath(cr);
        setColor(cr, withAlpha(white(), 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (double x = kWinL; x <= kWinR; x += 24) {
            cairo_new_path(cr);
            circle(cr, x, kWinBot + 14, 4);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
    }
    pillars(cr, c, bare);
    pole(cr, c, bare);
    // Rings holding the cabin to the pole.
    for (double x : {kCabL + 30, kCabR - 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 5, kPoleY, 10, kCabTop - kPoleY + 4);
        setColor(cr, bare ? hex(0x4A2A14) : darker(c.trim, 0.3));
        cairo_fill(cr);
    }
}

}  // namespace assetgen::doli
