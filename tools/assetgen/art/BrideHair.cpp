// The bride's eleven hairstyles, from the front and from behind.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Head.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// ---- hair -----------------------------------------------------------------------------------

namespace {

struct HairStyle {
    uint32_t colour;
    enum Fall { Straight, Wavy, Curly, Braid, TwoBraids, Bob } fall;
    enum Top { Plain, HighBun, SideBun, Puff } top;
    double partX;       // where the hairline peaks: off the middle for a side sweep
    double length;      // where the falls end (local y)
    int flowers;        // 0 none, 1 jasmine, 2 red roses, 3 gold pins, 4 pink roses
};

const HairStyle kHair[11] = {
    {0x231511, HairStyle::Straight, HairStyle::Plain, 0, 430, 0},     // 0 long, centre parting (kit::hair())
    {0x1C1210, HairStyle::Straight, HairStyle::SideBun, 0, 150, 1},   // 1 side bun with jasmine
    {0x2E1A12, HairStyle::Braid, HairStyle::Plain, 0, 470, 1},        // 2 long braid with jasmine
    {0x4A2A18, HairStyle::Wavy, HairStyle::Plain, -30, 420, 0},       // 3 brown waves swept to the left
    {0x1A1010, HairStyle::Straight, HairStyle::HighBun, 0, 120, 2},   // 4 high bun with roses
    {0x7A3318, HairStyle::Curly, HairStyle::Plain, 0, 380, 0},        // 5 auburn curls
    {0x2B1810, HairStyle::TwoBraids, HairStyle::Plain, 0, 430, 3},    // 6 two braids, gold pins
    {0x5E2A20, HairStyle::Wavy, HairStyle::Puff, 35, 400, 4},         // 7 burgundy waves, pink roses
    {0x1E1412, HairStyle::Bob, HairStyle::Plain, -25, 150, 0},        // 8 sleek bob
    {0x6A3A22, HairStyle::Straight, HairStyle::Puff, -30, 140, 3},     // 9 chestnut puff with gold pins
    {0x8A5A2E, HairStyle::Wavy, HairStyle::Plain, 0, 400, 2},         // 10 honey-brown, roses
};

Stops hairStops(Rgba c) { return {{0, lighter(c, 0.22)}, {0.45, c}, {1, darker(c, 0.35)}}; }

void jasmine(cairo_t* cr, double x, double y, double r)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_new_path(cr);
        ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
        setColor(cr, hex(0xFFFDF6));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, y, r * 0.3);
    setColor(cr, hex(0xF2D27A));
    cairo_fill(cr);
}

void flowerAt(cairo_t* cr, int kind, double x, double y, double r)
{
    if (kind == 1) jasmine(cr, x, y, r * 0.8);
    else if (kind == 2) rose(cr, x, y, r, red());
    else if (kind == 4) rose(cr, x, y, r, rose());
    else if (kind == 3) {
        goldBead(cr, x, y, r * 0.45);
        gem(cr, x, y, r * 0.25, red());
    }
}

// A bun low on the nape with jasmine round it, from the front mostly behind the jaw and neck.
void lowBun(cairo_t* cr, Rgba c, int flowers)
{
    constexpr double bx = 84, by = 170, br = 36;
    cairo_new_path(cr);
    circle(cr, bx, by, br);
    setRadial2(cr, bx - 14, by - 16, 4, bx, by, br + 4, hairStops(c));
    fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.5);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, bx - 4, by - 2, 10 + i * 8, kPi * 0.9, kPi * 1.7);
        setColor(cr, withAlpha(lighter(c, 0.35), 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 9; ++i) {  // a gajra of jasmine round it
        const double a = -kPi * 0.55 + i * kPi * 0.15;
        flowerAt(cr, flowers, bx + (br + 1) * std::cos(a), by + (br + 1) * std::sin(a), 12);
    }
}

// The part over the top of the head and the side locks down to the ears.
void hairCap(cairo_t* cr, double top)
{
    cairo_move_to(cr, -150, 50);
    cairo_curve_to(cr, -172, -110, -110, top, 0, top);
    cairo_curve_to(cr, 110, top, 172, -110, 150, 50);
    cairo_close_path(cr);
}

// Catmull-Rom through `points` as cubic curves (the path continues from the current point).
void smoothThrough(cairo_t* cr, const std::vector<std::pair<double, double>>& points)
{
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const auto p3 = points[std::min(i + 2, points.size() - 1)];
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
}

// Hair hanging down one side (s = +-1) from the cap to `length`, waving by `wave`.
void hairFall(cairo_t* cr, double s, double length, double wave)
{
    const int n = 8;
    std::vector<std::pair<double, double>> outer, inner;
    for (int i = 0; i <= n; ++i) {
        const double y = 120 + (length - 120) * i / n;
        outer.push_back({s * (164 + wave * std::sin(i * 1.6) + (y - 120) * 0.06), y});
    }
    for (int i = n; i >= 0; --i) {
        const double y = 100 + (length - 110) * i / n;
        inner.push_back({s * (108 + wave * 0.8 * std::sin(i * 1.6 + 0.4) + (y - 100) * 0.03), y});
    }
    cairo_move_to(cr, s * 112, -60);
    cairo_curve_to(cr, s * 150, -40, s * 166, 40, outer.front().first, outer.front().second);
    smoothThrough(cr, outer);
    cairo_curve_to(cr, outer.back().first, length + 20, inner.front().first, length + 14, inner.front().first,
                   inner.front().second);
    smoothThrough(cr, inner);
    cairo_line_to(cr, s * 128, 60);
    cairo_line_to(cr, s * 136, -20);
    cairo_close_path(cr);
}

// Adds `side` to the current path running the other way round. A mirrored shape winds against
// its original, so under the winding rule the left side's hair would cancel the cap where they
// overlap and leave a hole beside the ear.
void addReversed(cairo_t* cr, const std::function<void(cairo_t*)>& side)
{
    cairo_path_t* before = cairo_copy_path(cr);
    cairo_new_path(cr);
    side(cr);
    cairo_path_t* drawn = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, before);
    cairo_path_destroy(before);
    struct Segment {
        cairo_path_data_type_t type;
        double x0, y0, c1x, c1y, c2x, c2y;
    };
    std::vector<Segment> segments;
    double startX = 0, startY = 0, x = 0, y = 0;
    auto flush = [&] {
        if (segments.empty()) return;
        cairo_move_to(cr, x, y);
        for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
            if (it->type == CAIRO_PATH_CURVE_TO) cairo_curve_to(cr, it->c2x, it->c2y, it->c1x, it->c1y, it->x0, it->y0);
            else cairo_line_to(cr, it->x0, it->y0);
        }
        cairo_close_path(cr);
        segments.clear();
    };
    for (int i = 0; i < drawn->num_data; i += drawn->data[i].header.length) {
        const cairo_path_data_t* d = &drawn->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
            flush();
            x = startX = d[1].point.x;
            y = startY = d[1].point.y;
            break;
        case CAIRO_PATH_LINE_TO:
            segments.push_back({CAIRO_PATH_LINE_TO, x, y, 0, 0, 0, 0});
            x = d[1].point.x;
            y = d[1].point.y;
            break;
        case CAIRO_PATH_CURVE_TO:
            segments.push_back(
                {CAIRO_PATH_CURVE_TO, x, y, d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y});
            x = d[3].point.x;
            y = d[3].point.y;
            break;
        case CAIRO_PATH_CLOSE_PATH:
            if (x != startX || y != startY) segments.push_back({CAIRO_PATH_LINE_TO, x, y, 0, 0, 0, 0});
            x = startX;
            y = startY;
            break;
        }
    }
    flush();
    cairo_path_destroy(drawn);
}

void strands(cairo_t* cr, Rgba c, double top, double length, bool sides)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -5; i <= 5; ++i) {
        if (i == 0) continue;
        const double x0 = i * 9.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 * 0.3, top + 10);
        cairo_curve_to(cr, x0 * 4, top + 20, x0 * 13, -90, std::copysign(128 + std::abs(i) * 2.0, x0), -10);
        setColor(cr, withAlpha(i % 2 ? lighter(c, 0.35) : darker(c, 0.4), 0.55));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    if (!sides) return;
    for (double s : {-1.0, 1.0}) {
        // A broad sheen down each fall, so it reads as a soft lock rather than a flat strip.
        cairo_new_path(cr);
        cairo_move_to(cr, s * 134, 40);
        cairo_curve_to(cr, s * 146, 150, s * 140, length - 160, s * 150, length - 40);
        setLinear(cr, 0, 40, 0, length - 40,
                  {{0, withAlpha(lighter(c, 0.45), 0)}, {0.3, withAlpha(lighter(c, 0.45), 0.3)},
                   {0.7, withAlpha(lighter(c, 0.45), 0.22)}, {1, withAlpha(lighter(c, 0.45), 0)}});
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            const double x = s * (118 + i * 13);
            cairo_move_to(cr, x, 20);
            cairo_curve_to(cr, x + s * (10 - i * 3), 150, x - s * (4 - i * 2), length - 140,
                           x + s * (8 + i * 4), length - 20 - i * 14);
            setColor(cr, withAlpha(i % 2 ? lighter(c, 0.3) : darker(c, 0.4), 0.32));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

void braid(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double width, int flowers)
{
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        const double w = width * (1 - 0.35 * t);
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x + side * w * 0.22, y);
            cairo_rotate(cr, side * 0.5);
            ellipse(cr, 0, 0, w * 0.42, (y1 - y0) / n * 0.7);
            cairo_restore(cr);
            setLinear(cr, x - w, y, x + w, y, hairStops(c));
            fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.2);
        }
        if (flowers && i % 2 == 0) flowerAt(cr, flowers, x, y, width * 0.22);
    }
    // The tassel.
    cairo_new_path(cr);
    teardrop(cr, x1, y1 + 14, width * 0.18, 18);
    setColor(cr, flowers == 3 ? gold() : red());
    cairo_fill(cr);
}

void curls(cairo_t* cr, double s, double length, Rgba c)
{
    for (int i = 0; i < 9; ++i) {
        const double y = 40 + (length - 40) * i / 8.0;
        for (int j = 0; j < 2; ++j) {
            const double x = s * (128 + j * 24 + (i % 2) * 10);
            cairo_new_path(cr);
            circle(cr, x, y, 20 - i * 0.6);
            setRadial2(cr, x - 6, y - 6, 2, x, y, 22, hairStops(c));
            fillOutlined(cr, withAlpha(darker(c, 0.5), 0.6), 1.2);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 10, 0.5, 4.5);
            setColor(cr, withAlpha(lighter(c, 0.4), 0.6));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

Rgba hairColour(int item) { return hex(kHair[std::clamp(item, 0, 10)].colour); }

void paintHair(cairo_t* cr, int item)
{
    const HairStyle& h = kHair[std::clamp(item, 0, 10)];
    const Rgba c = hex(h.colour);
    const double top = h.top == HairStyle::Puff ? -262 : -240;
    cairo_save(cr);
    // Buns and puffs sit behind the top of the head.
    if (h.top == HairStyle::HighBun) {
        cairo_new_path(cr);
        ellipse(cr, 0, -240, 70, 42);
        setRadial2(cr, -20, -258, 5, 0, -240, 76, hairStops(c));
        fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.5);
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, -240, 18 + i * 6, kPi * 1.05, kPi * 1.95);
            setColor(cr, withAlpha(lighter(c, 0.35), 0.35));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 7; ++i) flowerAt(cr, h.flowers, -66 + i * 22, -212 - 14 * std::sin(i * kPi / 6), 13);
    }
    if (h.top == HairStyle::SideBun) {
        // Low at the nape, behind the neck: only its right side and the jasmine round it show
        // past the jaw (the hair layer lies over the face and the neck, so both are cut out).
        auto neck = [](cairo_t* c2) { cairo_rectangle(c2, -52, 96, 104, 300); };
        cairo_save(cr);
        clipOutsideFaceAndEars(cr, h.partX);
        clipOutside(cr, neck);
        lowBun(cr, c, h.flowers);
        cairo_restore(cr);
    }

    // Cap, falls and the rest, never over the face.
    cairo_save(cr);
    clipOutsideFaceAndEars(cr, h.partX);
    const bool longHair = h.length > 200;
    if (longHair) {
        // The hair behind the neck, in shadow, down to the shoulders on both sides of the neck.
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 150, 20);
            cairo_line_to(cr, s * 48, 20);
            cairo_line_to(cr, s * 50, 170);
            cairo_curve_to(cr, s * 52, 206, s * 60, 224, s * 80, 238);
            cairo_line_to(cr, s * 156, 238);
            cairo_close_path(cr);
            setLinear(cr, 0, 20, 0, 238, {{0, darker(c, 0.25)}, {1, darker(c, 0.5)}});
            cairo_fill(cr);
        }
    }
    auto shape = [&](cairo_t* c2) {
        hairCap(c2, top);
        if (h.fall == HairStyle::Straight || h.fall == HairStyle::Wavy) {
            if (h.length > 200) {
                const double wave = h.fall == HairStyle::Wavy ? 14 : 0;
                hairFall(c2, 1, h.length, wave);
                addReversed(c2, [&](cairo_t* c3) { hairFall(c3, -1, h.length, wave); });
            }
        } else if (h.fall == HairStyle::Bob) {
            auto bob = [&](cairo_t* c3, double s) {
                cairo_move_to(c3, s * 150, 0);
                cairo_curve_to(c3, s * 170, 80, s * 164, 140, s * 126, h.length);
                cairo_curve_to(c3, s * 116, h.length + 6, s * 106, 130, s * 104, 100);
                cairo_line_to(c3, s * 140, -20);
                cairo_close_path(c3);
            };
            bob(c2, 1);
            addReversed(c2, [&](cairo_t* c3) { bob(c3, -1); });
        }
    };
    // The outline first and the hair over it, so only the outer edge of the whole shape shows,
    // not the edges where its pieces overlap.
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, withAlpha(darker(c, 0.55), 0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    shape(cr);
    setLinear(cr, 0, top, 0, std::max(h.length, 60.0) + 20, hairStops(c));
    cairo_fill(cr);
    // Sheen and strands stay on the hair.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -60, 150, kPi * 1.15, kPi * 1.85);
    setColor(cr, withAlpha(lighter(c, 0.55), 0.35));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    strands(cr, c, top, h.length, h.fall == HairStyle::Straight || h.fall == HairStyle::Wavy);
    cairo_restore(cr);
    if (h.fall == HairStyle::Curly) {
        curls(cr, 1, h.length, c);
        curls(cr, -1, h.length, c);
    }
    cairo_restore(cr);

    // The parting runs down the middle, where the head jewel's chain lies; a side-swept style
    // moves only the hairline.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kCloseUpHead.hairline[0].y);
    cairo_line_to(cr, 0, top + 12);
    setColor(cr, withAlpha(skinShadow(), 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    if (h.fall == HairStyle::Braid) braid(cr, -150, 40, -176, h.length, c, 62, h.flowers);
    if (h.fall == HairStyle::TwoBraids) {
        braid(cr, -148, 30, -170, h.length, c, 52, h.flowers);
        braid(cr, 148, 30, 170, h.length, c, 52, h.flowers);
    }
    if (h.top == HairStyle::Puff || (h.flowers && h.top == HairStyle::Plain && h.fall != HairStyle::Braid &&
                                     h.fall != HairStyle::TwoBraids)) {
        // A flower cluster above one ear.
        for (int i = 0; i < 4; ++i) flowerAt(cr, h.flowers, 122 + i * 9, -110 + i * 20, 15 - i);
    }
    if (h.flowers == 3 && h.fall == HairStyle::TwoBraids) {
        for (int i = 0; i < 3; ++i) flowerAt(cr, 3, -60 + i * 60, -200 - (i == 1 ? 12 : 0), 14);
    }
    cairo_restore(cr);
}

void paintBackOfHead(cairo_t* cr, int item)
{
    const Rgba c = hairColour(item);
    paintNeckAndShoulders(cr, 240);
    // Where the face would be, the back of the head: hair combed down from the crown.
    cairo_new_path(cr);
    facePath(cr);
    setLinear(cr, 0, -152, 0, 154, hairStops(c));
    fillOutlined(cr, withAlpha(darker(c, 0.55), 0.9), 2);
    cairo_save(cr);
    cairo_new_path(cr);
    facePath(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -6; i <= 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 3.0, -150);
        cairo_curve_to(cr, i * 16.0, -90, i * 20.0, 40, i * 12.0, 160);
        setColor(cr, withAlpha(i % 2 ? lighter(c, 0.35) : darker(c, 0.4), 0.55));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    paintHair(cr, item);
    // What only the back shows: loose long hair falls over the back, a braid hangs down the middle,
    // a low bun sits on the nape.
    const HairStyle& h = kHair[std::clamp(item, 0, 10)];
    if (h.top == HairStyle::SideBun) lowBun(cr, c, h.flowers);
    if (h.fall == HairStyle::Braid) braid(cr, 0, 110, 0, h.length + 40, c, 66, h.flowers);
    else if ((h.fall == HairStyle::Straight || h.fall == HairStyle::Wavy) && h.length > 200) {
        cairo_new_path(cr);
        cairo_move_to(cr, -112, 100);
        cairo_curve_to(cr, -130, 220, -128, h.length - 40, -118, h.length);
        cairo_curve_to(cr, -40, h.length + 24, 40, h.length + 24, 118, h.length);
        cairo_curve_to(cr, 128, h.length - 40, 130, 220, 112, 100);
        cairo_close_path(cr);
        setLinear(cr, 0, 100, 0, h.length, hairStops(c));
        fillOutlined(cr, withAlpha(darker(c, 0.55), 0.9), 2);
    }
}

}  // namespace assetgen::art::bride
