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

enum class Roof { Flat, Onion, Tiered, Bangla, Chhatri, Umbrella, Flowers, Tent, Crown, LotusDome, Peacock };
struct RoofStyle {
    Roof roof;
    Rgba colour, trim;
};
const RoofStyle kRoofs[11] = {
    {Roof::Flat, hex(0x8A5A32), hex(0x6A4024)},     {Roof::Onion, hex(0xB0122E), goldLine()},
    {Roof::Tiered, hex(0x0F6E4E), goldLine()},      {Roof::Bangla, hex(0xE0661A), hex(0x8A1020)},
    {Roof::Chhatri, hex(0xF3E2C0), hex(0xC8962A)},  {Roof::Umbrella, hex(0xE8307A), goldLine()},
    {Roof::Flowers, marigold(), hex(0xC8102E)},     {Roof::Tent, hex(0xC8102E), hex(0xFFFFFF)},
    {Roof::Crown, hex(0xE9B949), hex(0xC8102E)},    {Roof::LotusDome, hex(0xF48FB1), hex(0x1E9E6A)},
    {Roof::Peacock, hex(0x137C86), goldLine()},
};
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
    setColor(cr, trim.r > 0.9 && trim.g > 0.7 ? red() : trim);
    cairo_fill(cr);
}

void fringe(cairo_t* cr, double l, double r, Rgba colour, Rgba trim, int kind)
{
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        const double x = l + (r - l) * i / n;
        if (kind % 3 == 0) {  // bells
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
        } else if (kind % 3 == 1) {  // tassels
            cairo_new_path(cr);
            polygon(cr, {{x - 4, kEave}, {x + 4, kEave}, {x + 7, kEave + 24}, {x - 7, kEave + 24}});
            setColor(cr, i % 2 ? trim : colour);
            cairo_fill(cr);
        } else {  // pearls
            for (int k = 0; k < 3; ++k) gems::pearl(cr, x, kEave + 6 + k * 9, 8);
        }
    }
}

}  // namespace

void drawRoof(cairo_t* cr, int item)
{
    const RoofStyle& s = kRoofs[item % 11];
    const double l = kCabL - 50, r = kCabR + 50;
    // Pressed down a little from the eave, so the tallest canopies clear the panel on short screens.
    cairo_save(cr);
    cairo_translate(cr, 0, kEave);
    cairo_scale(cr, 1, 0.8);
    cairo_translate(cr, 0, -kEave);
    auto fillShape = [&](const PathFn& path, Rgba colour) {
        dropShadow(cr, path, 8, 0, 6, withAlpha(ink(), 0.35));
        cairo_new_path(cr);
        path(cr);
        setLinear(cr, l, 0, r, 0, {{0, darker(colour, 0.35)}, {0.35, lighter(colour, 0.25)}, {0.6, colour}, {1, darker(colour, 0.4)}});
        cairo_fill_preserve(cr);
        setColor(cr, s.trim);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    auto band = [&](double y, double half, Rgba colour) {
        cairo_new_path(cr);
        roundedRect(cr, kMidX - half, y - 12, 2 * half, 24, 6);
        setLinear(cr, 0, y - 12, 0, y + 12, {{0, lighter(colour, 0.4)}, {0.5, colour}, {1, darker(colour, 0.4)}});
        cairo_fill(cr);
    };
    double top = kEave - 200;
    switch (s.roof) {
    case Roof::Flat:
        fillShape([&](cairo_t* c) { roundedRect(c, l + 20, kEave - 46, r - l - 40, 46, 6); }, s.colour);
        fillShape([&](cairo_t* c) { roundedRect(c, l + 50, kEave - 76, r - l - 100, 32, 6); }, lighter(s.colour, 0.1));
        cairo_restore(cr);
        return;
    case Roof::Onion:
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l + 40, kEave);
            cairo_curve_to(c, l - 20, kEave - 140, kMidX - 60, kEave - 230, kMidX, kEave - 290);
            cairo_curve_to(c, kMidX + 60, kEave - 230, r + 20, kEave - 140, r - 40, kEave);
            cairo_close_path(c);
        }, s.colour);
        for (int i = -3; i <= 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, kMidX + i * 44, kEave);
            cairo_curve_to(cr, kMidX + i * 50, kEave - 140, kMidX + i * 16, kEave - 230, kMidX, kEave - 288);
            setColor(cr, withAlpha(s.trim, 0.8));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        top = kEave - 300;
        break;
    case Roof::Tiered:
        for (int t = 0; t < 4; ++t) {
            const double half = 200 - t * 46, y = kEave - t * 52;
            fillShape([&](cairo_t* c) { polygon(c, {{kMidX - half, y}, {kMidX + half, y}, {kMidX + half - 40, y - 56}, {kMidX - half + 40, y - 56}}); },
                      t % 2 ? s.trim : s.colour);
        }
        top = kEave - 230;
        break;
    case Roof::Bangla:
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l - 10, kEave + 16);
            cairo_curve_to(c, l + 20, kEave - 160, r - 20, kEave - 160, r + 10, kEave + 16);
            cairo_curve_to(c, r - 40, kEave - 40, l + 40, kEave - 40, l - 10, kEave + 16);
            cairo_close_path(c);
        }, s.colour);
        fillShape([&](cairo_t* c) { ellipse(c, kMidX, kEave - 130, 50, 40); }, s.trim);
        top = kEave - 190;
        break;
    case Roof::Chhatri:
        for (double dx : {-130.0, 130.0}) {
            fillShape([&](cairo_t* c) {
                cairo_move_to(c, kMidX + dx - 44, kEave);
                cairo_curve_to(c, kMidX + dx - 44, kEave - 70, kMidX + dx, kEave - 90, kMidX + dx, kEave - 110);
                cairo_curve_to(c, kMidX + dx, kEave - 90, kMidX + dx + 44, kEave - 70, kMidX + dx + 44, kEave);
                cairo_close_path(c);
            }, s.colour);
            finial(cr, kMidX + dx, kEave - 118, s.trim);
        }
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, kMidX - 100, kEave);
            cairo_curve_to(c, kMidX - 110, kEave - 150, kMidX - 30, kEave - 190, kMidX, kEave - 230);
            cairo_curve_to(c, kMidX + 30, kEave - 190, kMidX + 110, kEave - 150, kMidX + 100, kEave);
            cairo_close_path(c);
        }, s.colour);
        band(kEave - 8, 190, s.trim);
        top = kEave - 240;
        break;
    case Roof::Umbrella:
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l - 10, kEave);
            cairo_curve_to(c, l + 10, kEave - 120, kMidX - 80, kEave - 170, kMidX, kEave - 180);
            cairo_curve_to(c, kMidX + 80, kEave - 170, r - 10, kEave - 120, r + 10, kEave);
            for (int i = 7; i >= 0; --i) {
                const double x = l - 10 + (r - l + 20) * i / 8.0, w = (r - l + 20) / 16.0;
                cairo_arc(c, x + w, kEave, w, 0, kPi);
            }
            cairo_close_path(c);
        }, s.colour);
        for (int i = -3; i <= 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, kMidX, kEave - 178);
            cairo_curve_to(cr, kMidX + i * 40, kEave - 140, kMidX + i * 60, kEave - 60, kMidX + i * 62, kEave);
            setColor(cr, withAlpha(s.trim, 0.9));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        top = kEave - 190;
        break;
    case Roof::Flowers:
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l + 20, kEave);
            cairo_curve_to(c, l + 10, kEave - 200, r - 10, kEave - 200, r - 20, kEave);
            cairo_close_path(c);
        }, s.colour);
        for (int row = 0; row < 6; ++row) {
            const double y = kEave - 14 - row * 26, half = 180 - row * row * 5.5;
            for (double x = kMidX - half; x <= kMidX + half; x += 26)
                marigold(cr, x + (row % 2) * 13, y, 14, row % 2 ? yellow() : marigold());
        }
        for (double x = kMidX - 150; x <= kMidX + 150; x += 75) rose(cr, x, kEave - 40, 13, s.trim);
        top = kEave - 170;
        break;
    case Roof::Tent:
        for (int i = 0; i < 8; ++i) {
            const double x0 = l + (r - l) * i / 8.0, x1 = l + (r - l) * (i + 1) / 8.0;
            fillShape([&](cairo_t* c) { polygon(c, {{x0, kEave}, {x1, kEave}, {kMidX, kEave - 230}}); }, i % 2 ? s.trim : s.colour);
        }
        top = kEave - 240;
        break;
    case Roof::Crown:
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l + 30, kEave);
            for (int i = 0; i <= 6; ++i) {
                const double x = l + 30 + (r - l - 60) * i / 6.0;
                cairo_line_to(c, x, kEave - (i % 2 ? 120 : 180));
                if (i < 6) cairo_line_to(c, x + (r - l - 60) / 12.0, kEave - 90);
            }
            cairo_line_to(c, r - 30, kEave);
            cairo_close_path(c);
        }, s.colour);
        for (int i = 0; i <= 6; ++i) {
            const double x = l + 30 + (r - l - 60) * i / 6.0;
            gems::brilliant(cr, x, kEave - (i % 2 ? 120 : 180), 20, i % 2 ? hex(0x1E9E6A) : s.trim);
        }
        for (double x = l + 60; x < r - 50; x += 40) gems::ovalStone(cr, x, kEave - 40, 22, x < kMidX ? s.trim : hex(0x2452C8));
        top = kEave - 190;
        break;
    case Roof::LotusDome:
        for (int layer = 0; layer < 3; ++layer)
            for (int i = -4; i <= 4; ++i) {
                const double a = -kPi / 2 + i * (0.34 - layer * 0.05);
                fillShape([&](cairo_t* c) { petal(c, kMidX, kEave, a, 230 - layer * 50, 90 - layer * 16); },
                          layer % 2 ? lighter(s.colour, 0.3) : s.colour);
            }
        top = kEave - 240;
        break;
    case Roof::Peacock:
        for (int i = -5; i <= 5; ++i) {
            const double a = -kPi / 2 + i * 0.27;
            const double x = kMidX + 210 * std::cos(a), y = kEave - 20 + 210 * std::sin(a);
            cairo_new_path(cr);
            cairo_move_to(cr, kMidX, kEave - 20);
            cairo_line_to(cr, x, y);
            setColor(cr, hex(0x2E7D32));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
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
        fillShape([&](cairo_t* c) {
            cairo_move_to(c, l + 40, kEave);
            cairo_curve_to(c, l + 40, kEave - 130, r - 40, kEave - 130, r - 40, kEave);
            cairo_close_path(c);
        }, s.colour);
        top = kEave - 250;
        break;
    }
    band(kEave - 4, (r - l) / 2 - 10, s.trim);
    fringe(cr, l + 10, r - 10, s.colour, s.trim, item);
    finial(cr, kMidX, top, s.trim);
    cairo_restore(cr);
}

}  // namespace assetgen::doli
