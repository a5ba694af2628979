// The doli scene: the bridal palanquin in three stacked layers (1 the cabin and its carrying pole,
// 2 its curtains and flower strings, 3 its canopy and finial), ten shapes of each plus a bare
// one, their thumbnails, the tabs, the panel and a palace courtyard.
#include "art/Gems.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kVersion = "doli-7";
constexpr const char* kFolder = "Resources";

// The cabin, its window and the pole, design units, y down from the top edge; shared by all layers.
constexpr double kCabL = 252, kCabR = 518, kCabTop = 432, kCabBot = 812;
constexpr double kWinL = 288, kWinR = 482, kWinTop = 476, kWinBot = 774;
constexpr double kPoleY = 420;
constexpr double kMidX = (kCabL + kCabR) / 2;

Rgba goldLine() { return hex(0xF2C44E); }

// ---- layer 1: the cabin and the pole ---------------------------------------------------------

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

// ---- layer 2: curtains and flower strings ----------------------------------------------------

enum class Drape { None, Tied, Sheer, Marigold, Jasmine, Silk, Pearls, Striped, Mirror, Net, Roses };
struct CurtainStyle {
    Drape drape;
    Rgba colour;
};
const CurtainStyle kCurtains[11] = {
    {Drape::None, hex(0x000000)},      {Drape::Tied, hex(0xC8102E)},     {Drape::Sheer, hex(0xF8A0C8)},
    {Drape::Marigold, marigold()},     {Drape::Jasmine, white()},        {Drape::Silk, hex(0x1E9E6A)},
    {Drape::Pearls, hex(0xFBF3EA)},    {Drape::Striped, hex(0xF39A1E)},  {Drape::Mirror, hex(0x6A2A9A)},
    {Drape::Net, hex(0xE9B949)},       {Drape::Roses, red()},
};

void drape(cairo_t* cr, double side, Rgba colour, double openness, double alpha)
{
    // One side of a drape, gathered towards the window edge at `openness` of its height.
    const double edge = side < 0 ? kWinL + 4 : kWinR - 4, inner = kMidX + side * -10;
    const double tieY = kWinTop + (kWinBot - kWinTop) * openness;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, kWinTop - 6);
    cairo_line_to(cr, inner, kWinTop - 6);
    cairo_curve_to(cr, inner, kWinTop + 60, edge - side * -20, tieY - 40, edge + side * -24, tieY);
    cairo_curve_to(cr, edge + side * -40, tieY + 60, edge + side * -30, kWinBot - 20, edge + side * -48, kWinBot);
    cairo_line_to(cr, edge, kWinBot);
    cairo_close_path(cr);
    setLinear(cr, edge, 0, inner, 0, {{0, withAlpha(darker(colour, 0.3), alpha)}, {0.5, withAlpha(lighter(colour, 0.2), alpha)}, {1, withAlpha(colour, alpha)}});
    cairo_fill(cr);
    for (int k = 1; k <= 3; ++k) {
        cairo_new_path(cr);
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

void valance(cairo_t* cr, Rgba colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, kWinL - 6, kWinTop - 24);
    cairo_line_to(cr, kWinR + 6, kWinTop - 24);
    cairo_line_to(cr, kWinR + 6, kWinTop + 8);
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
    Rng rng("doli-strings-" + std::to_string(count) + "-" + std::to_string(static_cast<int>(spacing)));
    for (int i = 0; i < count; ++i) {
        const double x0 = kWinL + 16 + i * (kWinR - kWinL - 32) / (count - 1.0);
        const double length =
            (kWinBot - kWinTop) * (0.55 + 0.35 * std::sin(kPi * i / (count - 1.0))) * rng.range(0.9, 1.06);
        const double lean = (i - (count - 1) / 2.0) * 2.2 + rng.range(-5, 5), phase = rng.range(0, 2 * kPi);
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
        for (; y < kWinTop + length; y += spacing * rng.range(0.94, 1.06)) bead(along(y), y, k++);
        const double tipX = along(kWinTop + length);
        leaf(cr, tipX, kWinTop + length + 4, kPi / 2 - (along(kWinTop + length) - along(kWinTop + length - 10)) * 0.08,
             16, leaf());
    }
}

void drawCurtains(cairo_t* cr, int item)
{
    const CurtainStyle& s = kCurtains[item % 11];
    // The rod every curtain hangs from (all the bare window shows).
    cairo_new_path(cr);
    roundedRect(cr, kWinL - 10, kWinTop - 30, kWinR - kWinL + 20, 10, 5);
    setGold(cr, 0, kWinTop - 30, 0, kWinTop - 20);
    cairo_fill(cr);
    switch (s.drape) {
    case Drape::None: return;
    case Drape::Tied:
        drape(cr, -1, s.colour, 0.5, 1);
        drape(cr, 1, s.colour, 0.5, 1);
        valance(cr, s.colour);
        break;
    case Drape::Sheer:
        drape(cr, -1, s.colour, 0.62, 0.7);
        drape(cr, 1, s.colour, 0.62, 0.7);
        for (int i = 0; i < 16; ++i) sparkle(cr, kWinL + 20 + (i * 37) % 160, kWinTop + 20 + (i * 53) % 260, 5, goldLight());
        valance(cr, hex(0xC2185B));
        break;
    case Drape::Marigold:
        flowerStrings(cr, 7, 19, [cr](double x, double y, int k) { marigold(cr, x, y, 10, k % 3 == 2 ? yellow() : marigold()); });
        valance(cr, hex(0xE0661A));
        break;
    case Drape::Jasmine:
        flowerStrings(cr, 8, 17, [cr](double x, double y, int k) {
            if (k % 4 == 3)
                rose(cr, x, y, 8, red());
            else
                lotus(cr, x, y, 15, white(), hex(0xFFE9A6));
        });
        valance(cr, hex(0x1E9E6A));
        break;
    case Drape::Silk:
        drape(cr, -1, s.colour, 0.42, 1);
        drape(cr, 1, s.colour, 0.42, 1);
        valance(cr, hex(0xE9B949));
        for (double x = kWinL; x <= kWinR; x += 20) gems::pearl(cr, x, kWinTop + 26, 9);
        break;
    case Drape::Pearls:
        flowerStrings(cr, 9, 15, [cr](double x, double y, int k) {
            if (k % 5 == 4)
                gems::brilliant(cr, x, y, 12, hex(0xD0143C));
            else
                gems::pearl(cr, x, y, 11);
        });
        valance(cr, hex(0x9E0F28));
        break;
    case Drape::Striped: {
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_new_path(cr);
            const double edge = side < 0 ? kWinL : kWinR;
            cairo_move_to(cr, edge, kWinTop - 6);
            cairo_line_to(cr, kMidX - side * 8, kWinTop - 6);
            cairo_curve_to(cr, kMidX - side * 8, kWinTop + 120, edge + side * -30, kWinBot - 60, edge + side * -44, kWinBot);
            cairo_line_to(cr, edge, kWinBot);
            cairo_close_path(cr);
            cairo_clip(cr);
            for (double x = kWinL - 20; x < kWinR + 20; x += 24) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x, kWinTop - 10, 12, kWinBot - kWinTop + 20);
                setColor(cr, static_cast<int>(x) % 48 < 24 ? s.colour : yellow());
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_rectangle(cr, x + 12, kWinTop - 10, 12, kWinBot - kWinTop + 20);
                setColor(cr, red());
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        valance(cr, red());
        break;
    }
    case Drape::Mirror:
        drape(cr, -1, s.colour, 0.55, 1);
        drape(cr, 1, s.colour, 0.55, 1);
        for (int i = 0; i < 22; ++i) {
            const double x = (i % 2 ? kWinR - 30 : kWinL + 30) + (i % 3) * 6 * (i % 2 ? -1 : 1), y = kWinTop + 20 + i * 12;
            cairo_new_path(cr);
            circle(cr, x, y, 5);
            setRadial(cr, x - 1, y - 1, 0, 5, {{0, white()}, {1, hex(0xA8B4C4)}});
            cairo_fill(cr);
        }
        valance(cr, hex(0xE9B949));
        break;
    case Drape::Net: {
        cairo_new_path(cr);
        windowPath(cr);
        setColor(cr, withAlpha(s.colour, 0.25));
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
        setColor(cr, withAlpha(s.colour, 0.85));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (int i = 0; i < 40; ++i) sparkle(cr, kWinL + (i * 41) % 200, kWinTop + (i * 67) % 300, 4, white());
        cairo_restore(cr);
        valance(cr, hex(0xA8741A));
        break;
    }
    case Drape::Roses:
        flowerStrings(cr, 7, 18, [cr](double x, double y, int k) {
            if (k % 3 == 2)
                lotus(cr, x, y, 14, white(), hex(0xFFE9A6));
            else
                rose(cr, x, y, 10, k % 2 ? red() : hex(0xF06292));
        });
        valance(cr, deepRed());
        break;
    }
}

// ---- layer 3: the canopy and its finial -----------------------------------------------------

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
constexpr double kEave = kCabTop + 8;  // the canopy's lower edge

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

// ---- panel, tabs, backdrop -------------------------------------------------

void background(cairo_t* cr, int w, int h)
{
    // A palace courtyard: warm walls with a mandala, two pillars hung with marigolds, a stone floor.
    BackdropStyle style;
    style.top = hex(0x8E1B4A);
    style.middle = hex(0xE0703A);
    style.bottom = hex(0xF6C27A);
    style.mandalaY = 0.42;
    style.garlands = false;
    style.seed = "doli-bg";
    backdrop(cr, w, h, style);
    const double floorY = h - 330;  // high enough that the doli stands on it when the picture is stretched on tall screens
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    setLinear(cr, 0, floorY, 0, h, {{0, hex(0xE9C79A)}, {1, hex(0xB98A5A)}});
    cairo_fill(cr);
    for (int i = -6; i <= 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2.0 + i * 40, floorY);
        cairo_line_to(cr, w / 2.0 + i * 170, h);
        setColor(cr, withAlpha(hex(0x9A6A40), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int side = 0; side < 2; ++side) {
        const double x = side ? w - 74 : 14;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 60, 60, floorY - 60);
        setLinear(cr, x, 0, x + 60, 0, {{0, hex(0xE8C8A0)}, {0.5, hex(0xFFF0D8)}, {1, hex(0xC8A070)}});
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) garlandString(cr, x + 30, 70 + k * 6, 200 + k * 60, 11);
    }
    garlandBorder(cr, w, -4, 12, 4);
}

void panel(cairo_t* cr, int w, int h) { ornatePanel(cr, 6, 6, w - 12, h - 12, 26, hex(0xA0163E), hex(0x5E0A22)); }

void tab(cairo_t* cr, int w, int h, int i)
{
    pillButton(cr, 8, 8, w - 16, h - 20, buttonColors(i == 1 ? hex(0xB0122E) : i == 2 ? hex(0xC2185B) : hex(0xE0661A)), "", 1);
    // The tab's own part, large: a cabin, a curtained window, a canopy.
    const Box target{0, 0, static_cast<double>(w), static_cast<double>(h) - 26};
    if (i == 1)
        drawFitted(cr, target, {kCabL - 40, kPoleY - 40, kCabR - kCabL + 80, kCabBot + 50 - kPoleY + 40}, 16,
                   [](cairo_t* c) { drawCabin(c, 1); });
    else if (i == 2)
        drawFitted(cr, target, {kWinL - 24, kWinTop - 40, kWinR - kWinL + 48, kWinBot - kWinTop + 60}, 16, [](cairo_t* c) {
            cairo_new_path(c);
            windowPath(c);
            setColor(c, hex(0x2A0810));
            cairo_fill(c);
            drawCurtains(c, 1);
        });
    else
        drawFitted(cr, target, {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, 16, [](cairo_t* c) { drawRoof(c, 1); });
    static const char* const kNames[] = {"Doli", "Curtains", "Canopy"};
    TextStyle text;
    text.size = 22;
    text.outline = maroon();
    text.outlineWidth = 3;
    drawText(cr, kNames[i - 1], w / 2.0, h - 22, text);
}

// A tile with the item fitted inside and kept within the tile's face.
void clippedThumbnail(cairo_t* cr, int w, int h, Rgba accent, Box bounds, const std::function<void(cairo_t*)>& item)
{
    thumbnailTile(cr, w, h, accent);
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, 13, 11, w - 26, h - 26, 21);
    cairo_clip(cr);
    drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, bounds, w * 0.12, item);
    cairo_restore(cr);
}

void downFrame(cairo_t* cr)
{
    cairo_translate(cr, 0, kDesignHeight);
    cairo_scale(cr, 1, -1);
}

void registerAll()
{
    addPicture(kFolder, "DoliBg.jpg", 768, 1024, kVersion, background);
    addPicture(kFolder, "DoliPanel.png", 768, 180, kVersion, panel);
    for (int i = 1; i <= 3; ++i)
        addPicture(kFolder, "DoliTool" + std::to_string(i) + ".png", 200, 150, kVersion,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });

    std::vector<DesignLayer> layers;
    for (int t = 0; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        layers.push_back({"Doli1" + n + ".png", 322, 435, 900, 620, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCabin(cr, t);
                          }});
        layers.push_back({"Doli2" + n + ".png", 385, 395, 300, 380, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCurtains(cr, t);
                          }});
        layers.push_back({"Doli3" + n + ".png", 385, 755, 440, 470, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawRoof(cr, t);
                          }});
    }
    addDesignLayers(kFolder, kVersion, kFullQuality, layers);

    // Each thumbnail shows its own item large, framed by the rest of the doli where that helps.
    for (int t = 1; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        addPicture(kFolder, "DoliThumb1" + n + ".png", 150, 150, kVersion, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xF8D8B0), {kCabL - 40, kPoleY - 40, kCabR - kCabL + 80, kCabBot + 50 - kPoleY + 40}, [t](cairo_t* c) { drawCabin(c, t); });
        });
        addPicture(kFolder, "DoliThumb2" + n + ".png", 150, 150, kVersion, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xF8C8D8), {kWinL - 24, kWinTop - 40, kWinR - kWinL + 48, kWinBot - kWinTop + 60}, [t](cairo_t* c) {
                cairo_new_path(c);
                windowPath(c);
                setLinear(c, 0, kWinTop, 0, kWinBot, {{0, hex(0x2A0810)}, {1, hex(0x5A1420)}});
                cairo_fill(c);
                drawCurtains(c, t);
            });
        });
        addPicture(kFolder, "DoliThumb3" + n + ".png", 150, 150, kVersion, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xFFE6A8), {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, [t](cairo_t* c) { drawRoof(c, t); });
        });
    }
}

Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
