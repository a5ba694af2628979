// The invitation card: ten printed papers, ten borders, ten motifs, the thumbnails (the text
// thumbnails show the opening words of each text), the four tabs, the panel and the table.
// The card layers are drawn in image pixels (y down) around one card rectangle, shifted so
// that every layer lines up on the card at its sprite's position.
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
#include <vector>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "CardDecoration";
constexpr const char* kVersion = "card-9";

// The card: 700 x 610 units. In the paper's image (730 x 650 at (395, 611)) its top-left is at
// (15, 20); the border image (730 x 650 at (393, 610)) sees it 2 units further right and 1 lower.
constexpr int kLayerW = 730, kLayerH = 650;
constexpr double kCardW = 700, kCardH = 610, kCardR = 22;
constexpr double kPaperX = 15, kPaperY = 20;
constexpr double kFrameX = 17, kFrameY = 19;
constexpr int kMotifSize = 200;  // at (393, 461): the date text ends left of x 300, so motifs stay right of it

void cardPath(cairo_t* cr, double x, double y, double inset = 0)
{
    roundedRect(cr, x + inset, y + inset, kCardW - 2 * inset, kCardH - 2 * inset, std::max(4.0, kCardR - inset * 0.6));
}

// ---- category 1: the papers -------------------------------------------------------------------

struct Paper {
    uint32_t deep, rich, print;  // gradient edge and centre, the colour of the printed pattern
    int pattern;
};

enum Pattern { kDamask, kButi, kJaali, kStars, kLotusButi, kStripes, kMarigolds, kFeathers, kVines, kGrandMandala };

// Deep enough that the card's white text keeps 4.5:1 on every paper (tests/resources/text_contrast_test.cpp).
const Paper kPapers[10] = {
    {0x4A0818, 0x961A36, 0xE9B949, kDamask},     {0x501A02, 0x983A08, 0xFFD890, kButi},
    {0x5E0610, 0xC0182A, 0xF2C14E, kJaali},      {0x0B1646, 0x23449E, 0xFFE08A, kStars},
    {0x03281E, 0x0E6A48, 0xF6E7B0, kLotusButi},  {0x2A0C46, 0x6E2C9E, 0xE9B949, kStripes},
    {0x5A0736, 0xB8176E, 0xFFC76A, kMarigolds},  {0x032A2E, 0x0E626A, 0x9FE3C8, kFeathers},
    {0x2A1206, 0x5E3010, 0xD8A868, kVines},      {0x120C0A, 0x3A2A22, 0xE9B949, kGrandMandala},
};

void printPattern(cairo_t* cr, double x, double y, const Paper& p, int t)
{
    const Rgba print = hex(p.print);
    Rng rng("card-paper-" + std::to_string(t));
    switch (p.pattern) {
    case kDamask:
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 10; ++col) {
                const double cx = x + 35 + col * 72 + (row % 2) * 36, cy = y + 30 + row * 72;
                scoped(cr, [&] {
                    cairo_translate(cr, cx, cy);
                    for (int k = 0; k < 4; ++k) {
                        cairo_new_path(cr);
                        petal(cr, 0, 0, k * kPi / 2, 16, 9);
                        setColor(cr, withAlpha(print, 0.13));
                        cairo_fill(cr);
                    }
                    cairo_new_path(cr);
                    circle(cr, 0, 0, 3);
                    setColor(cr, withAlpha(print, 0.22));
                    cairo_fill(cr);
                });
            }
        break;
    case kButi:
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 10; ++col)
                paisley(cr, x + 30 + col * 72 + (row % 2) * 36, y + 34 + row * 70, 24, (row % 2) ? 0.9 : 2.2,
                        withAlpha(print, 0.2), withAlpha(print, 0.06), 1.2, false);
        break;
    case kJaali:
        // A lattice of pointed arches, as carved in a palace screen.
        cairo_set_line_width(cr, 2);
        for (int row = -1; row < 12; ++row)
            for (int col = -1; col < 13; ++col) {
                const double cx = x + col * 60 + (row % 2 ? 30 : 0), cy = y + row * 56;
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 30, cy + 28);
                cairo_curve_to(cr, cx - 30, cy, cx - 6, cy - 8, cx, cy - 28);
                cairo_curve_to(cr, cx + 6, cy - 8, cx + 30, cy, cx + 30, cy + 28);
                setColor(cr, withAlpha(print, 0.16));
                cairo_stroke(cr);
                cairo_new_path(cr);
                circle(cr, cx, cy + 8, 2.5);
                setColor(cr, withAlpha(print, 0.25));
                cairo_fill(cr);
            }
        break;
    case kStars:
        for (int i = 0; i < 140; ++i) {
            const double sx = x + rng.range(10, kCardW - 10), sy = y + rng.range(10, kCardH - 10);
            cairo_new_path(cr);
            if (rng.chance(0.25)) {
                sparkle(cr, sx, sy, rng.range(4, 8), withAlpha(print, 0.55));
            } else {
                circle(cr, sx, sy, rng.range(1, 2.4));
                setColor(cr, withAlpha(print, rng.range(0.2, 0.5)));
                cairo_fill(cr);
            }
        }
        break;
    case kLotusButi:
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 9; ++col) {
                const double cx = x + 40 + col * 80 + (row % 2) * 40, cy = y + 40 + row * 78;
                scoped(cr, [&] {
                    cairo_translate(cr, cx, cy);
                    for (int k = -2; k <= 2; ++k) {
                        cairo_new_path(cr);
                        petal(cr, 0, 8, -kPi / 2 + k * 0.42, 20 - std::abs(k) * 3, 8);
                        setColor(cr, withAlpha(print, 0.1));
                        cairo_fill(cr);
                    }
                });
            }
        break;
    case kStripes:
        for (double sx = x + 26; sx < x + kCardW; sx += 64) {
            cairo_new_path(cr);
            cairo_rectangle(cr, sx, y, 20, kCardH);
            setColor(cr, withAlpha(print, 0.09));
            cairo_fill(cr);
            for (double sy = y + 18; sy < y + kCardH; sy += 34) {
                cairo_new_path(cr);
                star(cr, sx + 10, sy, 4, 6, 2.2);
                setColor(cr, withAlpha(print, 0.28));
                cairo_fill(cr);
            }
        }
        break;
    case kMarigolds:
        for (int i = 0; i < 46; ++i) {
            const double mx = x + rng.range(20, kCardW - 20), my = y + rng.range(20, kCardH - 20);
            scoped(cr, [&] {
                cairo_push_group(cr);
                marigold(cr, mx, my, rng.range(7, 12), rng.chance(0.5) ? marigold() : yellow());
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, 0.22);
            });
        }
        break;
    case kFeathers:
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 8; ++col) {
                const double cx = x + 44 + col * 90 + (row % 2) * 45, cy = y + 50 + row * 90;
                cairo_new_path(cr);
                ellipse(cr, cx, cy, 16, 22);
                setColor(cr, withAlpha(print, 0.14));
                cairo_fill(cr);
                cairo_new_path(cr);
                ellipse(cr, cx, cy + 3, 8, 11);
                setColor(cr, withAlpha(hex(0x1A3C8A), 0.35));
                cairo_fill(cr);
                cairo_new_path(cr);
                circle(cr, cx, cy + 5, 3.5);
                setColor(cr, withAlpha(hex(0xE9B949), 0.35));
                cairo_fill(cr);
            }
        break;
    case kVines:
        for (int i = 0; i < 7; ++i) {
            const double vy = y + 40 + i * 90;
            vine(cr, x + 10, vy, x + kCardW - 10, vy + 20, (i % 2) ? 30 : -30, withAlpha(print, 0.22), 2, 14,
                 withAlpha(print, 0.16));
        }
        break;
    case kGrandMandala: {
        MandalaStyle m;
        m.line = withAlpha(print, 0.3);
        m.lineWidth = 2;
        m.petals = 24;
        mandala(cr, x + kCardW * 0.72, y + kCardH * 0.62, 300, m);
        m.line = withAlpha(print, 0.2);
        m.petals = 12;
        mandala(cr, x + kCardW * 0.72, y + kCardH * 0.62, 140, m);
        break;
    }
    }
}

void drawPaper(cairo_t* cr, double x, double y, int t, bool withShadow = true)
{
    const Paper& p = kPapers[t - 1];
    const Rgba deep = hex(p.deep), rich = hex(p.rich), print = hex(p.print);
    if (withShadow) dropShadow(cr, [&](cairo_t* c) { cardPath(c, x, y); }, 9, 0, 7, withAlpha(ink(), 0.5));
    cairo_new_path(cr);
    cardPath(cr, x, y);
    setRadial2(cr, x + kCardW * 0.45, y + kCardH * 0.32, 10, x + kCardW / 2, y + kCardH / 2, kCardW * 0.72,
               {{0, lighter(rich, 0.12)}, {0.55, rich}, {1, deep}});
    cairo_fill(cr);
    scoped(cr, [&] {
        cairo_new_path(cr);
        cardPath(cr, x, y);
        cairo_clip(cr);
        printPattern(cr, x, y, p, t);
        // A sheen across the card stock and a darker rim, as on printed board.
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, kCardW, kCardH);
        setLinear(cr, x, y, x + kCardW, y + kCardH,
                  {{0, withAlpha(white(), 0.1)}, {0.35, withAlpha(white(), 0)}, {0.7, withAlpha(ink(), 0)}, {1, withAlpha(ink(), 0.18)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cardPath(cr, x, y);
        cairo_set_line_width(cr, 30);
        setColor(cr, withAlpha(darker(deep, 0.3), 0.35));
        cairo_stroke(cr);
    });
    // The printed gold edge and a fine inner line.
    cairo_new_path(cr);
    cardPath(cr, x, y, 1.5);
    setGold(cr, x, y, x + kCardW, y + kCardH);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cardPath(cr, x, y, 9);
    setColor(cr, withAlpha(print, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A small gold crest above the invitation text, which starts 41 units below the card's top.
    const double cx = x + kCardW / 2 - 2, cy = y + 22;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 14, cy);
        cairo_curve_to(cr, cx + side * 40, cy - 8, cx + side * 60, cy + 8, cx + side * 90, cy);
        setColor(cr, withAlpha(print, 0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, cx + side * 94, cy, 2.5);
        setColor(cr, withAlpha(print, 0.8));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    polygon(cr, {{cx, cy - 9}, {cx + 9, cy}, {cx, cy + 9}, {cx - 9, cy}});
    setGold(cr, cx - 9, cy - 9, cx + 9, cy + 9);
    fillOutlined(cr, goldDark(), 1);
}

// ---- category 2: the borders ------------------------------------------------------------------

// Runs `body` in a frame turned to each corner in turn: origin at the corner, x and y pointing inwards.
void eachCorner(cairo_t* cr, double x, double y, double inset, const std::function<void()>& body)
{
    const double xs[2] = {x + inset, x + kCardW - inset}, ys[2] = {y + inset, y + kCardH - inset};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            scoped(cr, [&] {
                cairo_translate(cr, xs[i], ys[j]);
                cairo_scale(cr, i ? -1 : 1, j ? -1 : 1);
                body();
            });
}

// Points along the card's edge, `inset` in, about `step` apart, corners included.
std::vector<std::pair<double, double>> edgePoints(double x, double y, double inset, double step)
{
    std::vector<std::pair<double, double>> out;
    const double w = kCardW - 2 * inset, h = kCardH - 2 * inset;
    const int nx = std::max(1, static_cast<int>(std::round(w / step))), ny = std::max(1, static_cast<int>(std::round(h / step)));
    for (int i = 0; i < nx; ++i) out.push_back({x + inset + w * i / nx, y + inset});
    for (int i = 0; i < ny; ++i) out.push_back({x + inset + w, y + inset + h * i / ny});
    for (int i = 0; i < nx; ++i) out.push_back({x + inset + w - w * i / nx, y + inset + h});
    for (int i = 0; i < ny; ++i) out.push_back({x + inset, y + inset + h - h * i / ny});
    return out;
}

void goldStroke(cairo_t* cr, double width, double x0, double y0, double x1, double y1)
{
    setGold(cr, x0, y0, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void drawBorder(cairo_t* cr, double x, double y, int t)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (t) {
    case 1:  // double gold rule with stepped corner brackets
        for (double inset : {14.0, 24.0}) {
            cairo_new_path(cr);
            cardPath(cr, x, y, inset);
            goldStroke(cr, inset < 20 ? 5 : 2, x, y, x + kCardW, y + kCardH);
        }
        eachCorner(cr, x, y, 30, [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 70);
            cairo_line_to(cr, 0, 12);
            cairo_line_to(cr, 12, 12);
            cairo_line_to(cr, 12, 0);
            cairo_line_to(cr, 70, 0);
            goldStroke(cr, 4, 0, 0, 70, 70);
            cairo_new_path(cr);
            star(cr, 24, 24, 8, 12, 5);
            setGold(cr, 12, 12, 36, 36);
            fillOutlined(cr, goldDark(), 1);
        });
        break;
    case 2:  // roses and leaves in the corners, joined by a thin gold line
        cairo_new_path(cr);
        cardPath(cr, x, y, 20);
        goldStroke(cr, 2.5, x, y, x + kCardW, y + kCardH);
        eachCorner(cr, x, y, 22, [&] {
            for (int k = 0; k < 5; ++k) leaf(cr, 18 + k * 16, 6 + (k % 2) * 8, 0.2 - (k % 2) * 0.5, 24, leaf());
            for (int k = 0; k < 5; ++k) leaf(cr, 6 + (k % 2) * 8, 18 + k * 16, 1.4 + (k % 2) * 0.5, 24, leaf());
            rose(cr, 16, 16, 20, hex(0xD81B4A));
            rose(cr, 52, 8, 12, hex(0xF06292));
            rose(cr, 8, 52, 12, hex(0xF06292));
        });
        break;
    case 3:  // a string of marigolds all round
        for (const auto& [px, py] : edgePoints(x, y, 16, 21)) marigold(cr, px, py, 9.5, (static_cast<int>(px + py) / 21) % 2 ? marigold() : yellow());
        break;
    case 4: {  // a toran: marigold swags and mango leaves along the top, strings down the sides
        const double top = y + 14;
        for (int i = 0; i < 6; ++i) {
            const double x0 = x + 24 + i * (kCardW - 48) / 6.0, x1 = x + 24 + (i + 1) * (kCardW - 48) / 6.0;
            // Shallow swags and short leaves: the invitation text starts 41 units below the top.
            for (int k = 0; k < 5; ++k) leaf(cr, x0 + 14 + k * 16, top + 4, kPi / 2 + (k - 2) * 0.25, 22, leaf());
            garlandSwag(cr, x0, top, x1, top, 16, 7);
        }
        for (double sx : {x + 24, x + kCardW - 24}) garlandString(cr, sx, top, kCardH - 60, 7.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x + 16, top - 2);
        cairo_line_to(cr, x + kCardW - 16, top - 2);
        goldStroke(cr, 5, x, top - 5, x + kCardW, top + 1);
        break;
    }
    case 5:  // pearls with a ruby at every corner
        for (const auto& [px, py] : edgePoints(x, y, 15, 15)) {
            cairo_new_path(cr);
            circle(cr, px, py, 5.2);
            setRadial2(cr, px - 1.8, py - 1.8, 0.5, px, py, 5.5, {{0, white()}, {0.7, hex(0xEDE6DA)}, {1, hex(0xB8AC98)}});
            cairo_fill(cr);
        }
        eachCorner(cr, x, y, 15, [&] {
            cairo_new_path(cr);
            circle(cr, 0, 0, 11);
            setRadial2(cr, -3, -3, 1, 0, 0, 11, {{0, hex(0xFF7A90)}, {0.6, hex(0xC8102E)}, {1, hex(0x6B0F1A)}});
            fillOutlined(cr, goldDark(), 2);
        });
        break;
    case 6: {  // a jharokha: an arched window in gold over the card
        const double l = x + 22, r = x + kCardW - 22, b = y + kCardH - 22, spring = y + 96, crown = y + 18;  // kept above the text
        auto arch = [&](cairo_t* c, double inset) {
            cairo_move_to(c, l + inset, b - inset);
            cairo_line_to(c, l + inset, spring);
            cairo_curve_to(c, l + inset, crown + 24, (l + r) / 2 - 120, crown + inset + 4, (l + r) / 2, crown + inset);
            cairo_curve_to(c, (l + r) / 2 + 120, crown + inset + 4, r - inset, crown + 24, r - inset, spring);
            cairo_line_to(c, r - inset, b - inset);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        arch(cr, 0);
        goldStroke(cr, 6, l, crown, r, b);
        cairo_new_path(cr);
        arch(cr, 10);
        goldStroke(cr, 2, l, crown, r, b);
        for (double px : {l, r}) {
            cairo_new_path(cr);
            circle(cr, px, spring, 9);
            setGold(cr, px - 9, spring - 9, px + 9, spring + 9);
            fillOutlined(cr, goldDark(), 1.5);
        }
        cairo_new_path(cr);
        star(cr, (l + r) / 2, crown - 2, 8, 14, 6);
        setGold(cr, (l + r) / 2 - 14, crown - 16, (l + r) / 2 + 14, crown + 12);
        fillOutlined(cr, goldDark(), 1.5);
        break;
    }
    case 7: {  // a chain of paisleys, heads turned along the edge
        const auto points = edgePoints(x, y, 22, 44);
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [px, py] = points[i];
            const auto [qx, qy] = points[(i + 1) % points.size()];
            paisley(cr, px, py, 22, std::atan2(qy - py, qx - px), goldDark(), withAlpha(gold(), 0.85), 1.4, false);
        }
        break;
    }
    case 8:  // henna lace: a quarter mandala in each corner, dotted lines between
        eachCorner(cr, x, y, 0, [&] {
            scoped(cr, [&] {
                cairo_new_path(cr);
                cairo_rectangle(cr, 0, 0, 160, 160);
                cairo_clip(cr);
                MandalaStyle m;
                m.line = hex(0xFFE9A6);
                m.fill = withAlpha(hex(0xE9B949), 0.25);
                m.lineWidth = 2.2;
                m.petals = 16;
                mandala(cr, 0, 0, 130, m);
            });
        });
        for (const auto& [px, py] : edgePoints(x, y, 14, 14)) {
            cairo_new_path(cr);
            circle(cr, px, py, 2.2);
            setColor(cr, withAlpha(goldLight(), 0.9));
            cairo_fill(cr);
        }
        break;
    case 9:  // peacock feathers fanning from the corners
        eachCorner(cr, x, y, 12, [&] {
            for (int k = 0; k < 3; ++k) {
                const double a = 0.25 + k * 0.52;
                const double fx = std::cos(a) * 78, fy = std::sin(a) * 78;
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, fx, fy);
                setColor(cr, hex(0xC9B26A));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                scoped(cr, [&] {
                    cairo_translate(cr, fx, fy);
                    cairo_rotate(cr, a + kPi / 2);
                    cairo_new_path(cr);
                    ellipse(cr, 0, 0, 17, 24);
                    setColor(cr, hex(0x1E9E6A));
                    cairo_fill(cr);
                    cairo_new_path(cr);
                    ellipse(cr, 0, 2, 11, 15);
                    setColor(cr, hex(0x1CB5C4));
                    cairo_fill(cr);
                    cairo_new_path(cr);
                    ellipse(cr, 0, 4, 6, 8);
                    setColor(cr, hex(0x1A2E7A));
                    cairo_fill(cr);
                    cairo_new_path(cr);
                    circle(cr, 0, 6, 2.5);
                    setColor(cr, hex(0xE9B949));
                    cairo_fill(cr);
                });
            }
        });
        cairo_new_path(cr);
        cardPath(cr, x, y, 16);
        setColor(cr, withAlpha(hex(0x1CB5C4), 0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case 10:  // a zardozi band: red velvet edged in gold, studded
        cairo_new_path(cr);
        cardPath(cr, x, y, 6);
        cardPath(cr, x, y, 34);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setLinear(cr, x, y, x, y + kCardH, {{0, hex(0xB0102A)}, {1, hex(0x7A0A1C)}});
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (double inset : {6.0, 34.0}) {
            cairo_new_path(cr);
            cardPath(cr, x, y, inset);
            goldStroke(cr, 3.5, x, y, x + kCardW, y + kCardH);
        }
        for (const auto& [px, py] : edgePoints(x, y, 20, 24)) {
            cairo_new_path(cr);
            star(cr, px, py, 4, 6, 2.5, kPi / 4);
            setGold(cr, px - 6, py - 6, px + 6, py + 6);
            cairo_fill(cr);
        }
        break;
    default: break;
    }
}

// ---- category 3: the motifs, centred on (0, 0) within +-85 --------------------------------------

void goldBody(cairo_t* cr, double r)
{
    setRadial2(cr, -r * 0.3, -r * 0.4, 1, 0, 0, r * 1.3, {{0, goldLight()}, {0.45, gold()}, {1, goldDark()}});
}

void drawMotif(cairo_t* cr, int t)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (t) {
    case 1: {  // kalash with mango leaves and a coconut
        for (int i = -3; i <= 3; ++i) leaf(cr, i * 7, -30, -kPi / 2 + i * 0.36, 44, leaf());
        cairo_new_path(cr);
        ellipse(cr, 0, -46, 20, 24);
        setRadial2(cr, -6, -54, 1, 0, -46, 26, {{0, hex(0xB07A48)}, {1, hex(0x5E3A1C)}});
        fillOutlined(cr, hex(0x3E2410), 1.5);
        auto pot = [](cairo_t* c) {
            cairo_move_to(c, -22, -26);
            cairo_curve_to(c, -78, -6, -70, 62, -28, 76);
            cairo_line_to(c, 28, 76);
            cairo_curve_to(c, 70, 62, 78, -6, 22, -26);
            cairo_close_path(c);
        };
        dropShadow(cr, pot, 4, 2, 3, withAlpha(ink(), 0.35));
        cairo_new_path(cr);
        pot(cr);
        goldBody(cr, 70);
        fillOutlined(cr, goldDark(), 2);
        cairo_new_path(cr);
        cairo_rectangle(cr, -56, 12, 112, 10);
        setColor(cr, red());
        cairo_fill(cr);
        cairo_new_path(cr);
        star(cr, 0, 44, 8, 13, 6);
        setColor(cr, red());
        cairo_fill(cr);
        gloss(cr, pot, -26, 20, 0.35);
        break;
    }
    case 2:  // a lotus on its leaf
        cairo_new_path(cr);
        ellipse(cr, 0, 52, 80, 18);
        setLinear(cr, 0, 34, 0, 70, {{0, hex(0x5CB85C)}, {1, hex(0x2E7D32)}});
        fillOutlined(cr, hex(0x1B5E20), 1.5);
        lotus(cr, 0, 44, 120, hex(0xF06292), hex(0xFFD54F));
        break;
    case 3: {  // a peacock facing right, its fan held up behind it
        for (int k = 0; k < 9; ++k) {
            const double a = -kPi * 0.95 + k * kPi * 0.11;
            const double fx = -10 + std::cos(a) * 70, fy = 30 + std::sin(a) * 70;
            cairo_new_path(cr);
            cairo_move_to(cr, -10, 30);
            cairo_line_to(cr, fx, fy);
            setColor(cr, hex(0x2E7D32));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_new_path(cr);
            ellipse(cr, fx, fy, 11, 13);
            setColor(cr, hex(0x1E9E6A));
            cairo_fill(cr);
            cairo_new_path(cr);
            ellipse(cr, fx, fy, 6.5, 8);
            setColor(cr, hex(0x1CB5C4));
            cairo_fill(cr);
            cairo_new_path(cr);
            circle(cr, fx, fy + 1, 3.5);
            setColor(cr, hex(0x1A2E7A));
            cairo_fill(cr);
        }
        auto body = [](cairo_t* c) {
            cairo_move_to(c, -30, 70);
            cairo_curve_to(c, -40, 30, -10, 10, 8, 4);
            cairo_curve_to(c, 22, -4, 18, -30, 24, -44);
            cairo_curve_to(c, 28, -56, 44, -56, 46, -44);
            cairo_line_to(c, 58, -40);
            cairo_line_to(c, 46, -36);
            cairo_curve_to(c, 40, -20, 44, 10, 36, 36);
            cairo_curve_to(c, 28, 60, 0, 74, -30, 70);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        body(cr);
        setLinear(cr, 0, -56, 0, 74, {{0, hex(0x2A5BD7)}, {1, hex(0x0D2A7A)}});
        fillOutlined(cr, hex(0x0A1A4A), 1.5);
        cairo_new_path(cr);
        circle(cr, 38, -46, 3);
        setColor(cr, white());
        cairo_fill(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_new_path(cr);
            cairo_move_to(cr, 34, -56);
            cairo_line_to(cr, 30 + k * 7, -72);
            setColor(cr, hex(0x0D2A7A));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_new_path(cr);
            circle(cr, 30 + k * 7, -73, 3);
            setColor(cr, hex(0x1CB5C4));
            cairo_fill(cr);
        }
        for (double lx : {-6.0, 10.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, lx, 68);
            cairo_line_to(cr, lx, 84);
            setColor(cr, hex(0xC9A050));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        break;
    }
    case 4: {  // Ganesha: a golden silhouette of head, ears, trunk and crown
        auto ears = [](cairo_t* c) {
            ellipse(c, -46, -2, 34, 42);
            ellipse(c, 46, -2, 34, 42);
        };
        cairo_new_path(cr);
        ears(cr);
        setRadial2(cr, 0, -10, 2, 0, 0, 80, {{0, hex(0xFFD27A)}, {1, hex(0xD08A1A)}});
        fillOutlined(cr, goldDark(), 2);
        auto head = [](cairo_t* c) {
            cairo_move_to(c, -34, -30);
            cairo_curve_to(c, -36, -62, 36, -62, 34, -30);
            cairo_curve_to(c, 34, 0, 20, 10, 14, 24);
            cairo_curve_to(c, 10, 44, 20, 62, 38, 60);
            cairo_curve_to(c, 46, 58, 48, 48, 44, 44);
            cairo_curve_to(c, 54, 52, 50, 72, 34, 74);
            cairo_curve_to(c, 8, 78, -6, 56, -8, 30);
            cairo_curve_to(c, -20, 14, -34, 0, -34, -30);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        head(cr);
        goldBody(cr, 60);
        fillOutlined(cr, goldDark(), 2);
        cairo_new_path(cr);
        polygon(cr, {{-28, -46}, {-20, -76}, {-8, -60}, {0, -86}, {8, -60}, {20, -76}, {28, -46}});
        setGold(cr, -28, -86, 28, -46);
        fillOutlined(cr, goldDark(), 1.5);
        for (double ex : {-14.0, 14.0}) {
            cairo_new_path(cr);
            ellipse(cr, ex, -22, 4, 5);
            setColor(cr, hex(0x3E2410));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -10, -40);
        cairo_line_to(cr, 10, -40);
        setColor(cr, red());
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, 0, -48, 4);
        setColor(cr, red());
        cairo_fill(cr);
        break;
    }
    case 5:  // a diya with its glow
        scoped(cr, [&] {
            cairo_new_path(cr);
            circle(cr, 0, -20, 70);
            setRadial(cr, 0, -20, 0, 70, {{0, withAlpha(hex(0xFFD54F), 0.55)}, {1, withAlpha(hex(0xFFD54F), 0)}});
            cairo_fill(cr);
        });
        diya(cr, 0, 30, 130);
        break;
    case 6: {  // two temple bells under an arch of marigolds
        garlandSwag(cr, -70, -62, 70, -62, 28, 8);
        for (double bx : {-40.0, 40.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx, -50);
            cairo_line_to(cr, bx, -14);
            setColor(cr, red());
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            auto bell = [bx](cairo_t* c) {
                cairo_move_to(c, bx - 8, -16);
                cairo_curve_to(c, bx - 30, -10, bx - 26, 30, bx - 36, 48);
                cairo_line_to(c, bx + 36, 48);
                cairo_curve_to(c, bx + 26, 30, bx + 30, -10, bx + 8, -16);
                cairo_close_path(c);
            };
            cairo_new_path(cr);
            bell(cr);
            setLinear(cr, bx - 36, 0, bx + 36, 0, goldStops());
            fillOutlined(cr, goldDark(), 1.8);
            cairo_new_path(cr);
            circle(cr, bx, 54, 7);
            setGold(cr, bx - 7, 47, bx + 7, 61);
            fillOutlined(cr, goldDark(), 1.2);
        }
        break;
    }
    case 7: {  // a royal elephant in a red caparison, facing right
        auto body = [](cairo_t* c) {
            cairo_move_to(c, -70, 10);
            cairo_curve_to(c, -72, -40, -10, -52, 26, -40);
            cairo_curve_to(c, 50, -56, 78, -30, 70, 0);
            cairo_curve_to(c, 72, 20, 84, 40, 80, 60);
            cairo_curve_to(c, 76, 66, 68, 64, 70, 56);
            cairo_curve_to(c, 72, 40, 58, 28, 54, 30);
            cairo_line_to(c, 54, 62);
            cairo_line_to(c, 36, 62);
            cairo_line_to(c, 34, 36);
            cairo_line_to(c, -20, 38);
            cairo_line_to(c, -22, 62);
            cairo_line_to(c, -40, 62);
            cairo_line_to(c, -44, 34);
            cairo_curve_to(c, -62, 30, -70, 24, -70, 10);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        body(cr);
        setLinear(cr, 0, -56, 0, 62, {{0, hex(0xB8B0C4)}, {1, hex(0x6E6680)}});
        fillOutlined(cr, hex(0x3E3850), 2);
        cairo_new_path(cr);
        cairo_move_to(cr, -40, -38);
        cairo_curve_to(cr, -20, -46, 20, -44, 30, -36);
        cairo_line_to(cr, 24, 22);
        cairo_line_to(cr, -42, 24);
        cairo_close_path(cr);
        setLinear(cr, 0, -44, 0, 24, {{0, hex(0xE0243C)}, {1, hex(0x9E0F28)}});
        fillOutlined(cr, goldDark(), 2);
        for (int k = 0; k < 5; ++k) {
            cairo_new_path(cr);
            circle(cr, -36 + k * 14, 24, 4);
            setGold(cr, -40 + k * 14, 20, -32 + k * 14, 28);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        circle(cr, 56, -16, 3.5);
        setColor(cr, ink());
        cairo_fill(cr);
        cairo_new_path(cr);
        polygon(cr, {{40, -40}, {58, -44}, {66, -30}, {48, -28}});
        setGold(cr, 40, -44, 66, -28);
        cairo_fill(cr);
        break;
    }
    case 8: {  // wedding rings with a heart
        heart(cr, 0, -44, 36);
        setLinear(cr, 0, -70, 0, -20, {{0, hex(0xFF5A7A)}, {1, hex(0xC8102E)}});
        fillOutlined(cr, hex(0x7A0A1C), 1.5);
        for (double rx : {-22.0, 22.0}) {
            cairo_new_path(cr);
            circle(cr, rx, 26, 38);
            circle(cr, rx, 26, 29);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setLinear(cr, rx - 38, 0, rx + 38, 0, goldStops());
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        cairo_new_path(cr);
        polygon(cr, {{-22, -20}, {-12, -10}, {-22, 0}, {-32, -10}});
        setRadial2(cr, -25, -13, 1, -22, -10, 12, {{0, white()}, {0.6, hex(0xCFEFFF)}, {1, hex(0x7AB8D8)}});
        fillOutlined(cr, hex(0x5A8AA8), 1);
        break;
    }
    case 9: {  // a pair of shehnai crossed, with a tassel
        for (int s = -1; s <= 1; s += 2)
            scoped(cr, [&] {
                cairo_rotate(cr, s * 0.5);
                cairo_new_path(cr);
                cairo_move_to(cr, -5, -78);
                cairo_line_to(cr, 5, -78);
                cairo_line_to(cr, 12, 40);
                cairo_curve_to(cr, 30, 56, 32, 70, 30, 76);
                cairo_line_to(cr, -30, 76);
                cairo_curve_to(cr, -32, 70, -30, 56, -12, 40);
                cairo_close_path(cr);
                setLinear(cr, -30, 0, 30, 0, {{0, hex(0x5E3A1C)}, {0.5, hex(0xA0672E)}, {1, hex(0x5E3A1C)}});
                fillOutlined(cr, hex(0x3E2410), 1.5);
                for (int k = 0; k < 4; ++k) {
                    cairo_new_path(cr);
                    cairo_rectangle(cr, -7, -50 + k * 22, 14, 4);
                    setGold(cr, -7, 0, 7, 0);
                    cairo_fill(cr);
                }
                cairo_new_path(cr);
                cairo_rectangle(cr, -31, 70, 62, 7);
                setGold(cr, -31, 70, 31, 77);
                cairo_fill(cr);
            });
        marigold(cr, 0, -6, 13, marigold());
        break;
    }
    case 10: {  // a mandap: four pillars, a domed canopy and a garland
        for (double px : {-62.0, -30.0, 30.0, 62.0}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, px - 5, -20, 10, 96);
            setLinear(cr, px - 5, 0, px + 5, 0, goldStops());
            fillOutlined(cr, goldDark(), 1);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -78, -18);
        cairo_curve_to(cr, -70, -70, -20, -84, 0, -84);
        cairo_curve_to(cr, 20, -84, 70, -70, 78, -18);
        cairo_close_path(cr);
        setLinear(cr, 0, -84, 0, -18, {{0, hex(0xE0243C)}, {1, hex(0x8E0F24)}});
        fillOutlined(cr, goldDark(), 2.5);
        cairo_new_path(cr);
        star(cr, 0, -88, 8, 9, 4);
        setGold(cr, -9, -97, 9, -79);
        cairo_fill(cr);
        garlandSwag(cr, -70, -14, 70, -14, 22, 6.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, -80, 74, 160, 10);
        setGold(cr, -80, 74, 80, 84);
        fillOutlined(cr, goldDark(), 1);
        // The sacred fire between the pillars.
        cairo_new_path(cr);
        teardrop(cr, 0, 54, 12, 30);
        setLinear(cr, 0, 24, 0, 66, {{0, hex(0xFFE082)}, {1, hex(0xF57C00)}});
        cairo_fill(cr);
        break;
    }
    default: break;
    }
}

// ---- category 4: the texts' thumbnails ---------------------------------------------------------

const char* const kTextOpenings[11] = {
    "",
    "Solicit Your Gracious Presence",
    "Request the pleasure of the company",
    "''Destiny brought them together''",
    "||Shree Ganeshaya Namah||",
    "To Share Our Happiness",
    "We would be personally obliged",
    "Your presence at the wedding",
    "''Love fills the moment''",
    "''Marriage is meeting of hearts''",
    "To Share Our Happiness",
};

std::vector<std::string> wrapWords(cairo_t* cr, const std::string& text, double maxWidth)
{
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(cr, tried) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ') flushWord();
        else word.push_back(ch);
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void textThumbnail(cairo_t* cr, int w, int h, int t)
{
    // A tiny card of the first paper with the opening words in white, as the card will print them.
    const double m = w * 0.1;
    scoped(cr, [&] {
        const double k = (w - 2 * m) / kCardW;
        cairo_translate(cr, m, h / 2.0 - kCardH * k / 2);
        cairo_scale(cr, k, k);
        drawPaper(cr, 0, 0, t == 10 ? 5 : 1 + (t * 3) % 10, false);
    });
    setFont(cr, Font::Bold, 14);
    const auto lines = wrapWords(cr, kTextOpenings[t], w - 2 * m - 16);
    TextStyle style;
    style.size = 14;
    style.outline = withAlpha(ink(), 0.6);
    style.outlineWidth = 1;
    const double lineH = 17, top = h / 2.0 - lines.size() * lineH / 2 + 12;
    for (size_t i = 0; i < lines.size(); ++i) drawText(cr, lines[i], w / 2.0, top + i * lineH, style);
    // The text's number in a gold medallion.
    cairo_new_path(cr);
    circle(cr, w - m - 6, m + 8, 13);
    setGold(cr, w - m - 19, m - 5, w - m + 7, m + 21);
    fillOutlined(cr, goldDark(), 1.5);
    TextStyle number;
    number.size = 14;
    number.fill = {{0, maroon()}, {1, maroon()}};
    drawText(cr, std::to_string(t), w - m - 6, m + 13, number);
}

// ---- tabs, panel, table ----------------------------------------------------------------------

void tabIcon(cairo_t* cr, int i)
{
    switch (i) {
    case 1:  // a card with its paper pattern
        scoped(cr, [&] {
            cairo_scale(cr, 0.11, 0.11);
            cairo_translate(cr, -kCardW / 2, -kCardH / 2);
            drawPaper(cr, 0, 0, 1, false);
        });
        break;
    case 2:  // a border: gold corner brackets round an empty card
        scoped(cr, [&] {
            cairo_scale(cr, 0.11, 0.11);
            cairo_translate(cr, -kCardW / 2, -kCardH / 2);
            cairo_new_path(cr);
            cardPath(cr, 0, 0);
            setColor(cr, cream());
            cairo_fill(cr);
            drawBorder(cr, 0, 0, 1);
            drawBorder(cr, 0, 0, 2);
        });
        break;
    case 3:  // a motif: the kalash
        scoped(cr, [&] {
            cairo_scale(cr, 0.42, 0.42);
            drawMotif(cr, 1);
        });
        break;
    case 4: {  // the text: lettering on a scroll
        cairo_new_path(cr);
        roundedRect(cr, -36, -30, 72, 60, 8);
        setLinear(cr, 0, -30, 0, 30, {{0, ivory()}, {1, creamShadow()}});
        fillOutlined(cr, goldDark(), 2);
        TextStyle style;
        style.font = Font::Script;
        style.size = 34;
        style.fill = {{0, deepRed()}, {1, maroon()}};
        drawText(cr, "Aa", 0, 11, style);
        break;
    }
    default: break;
    }
}

void tab(cairo_t* cr, int w, int h, int i)
{
    static const char* const kNames[5] = {"", "Card", "Border", "Motif", "Text"};
    const Rgba colors[5] = {{}, hex(0xC2185B), hex(0xE0661A), hex(0x1E9E6A), hex(0x6E2C9E)};
    auto body = [&](cairo_t* c) { roundedRect(c, 8, 6, w - 16, h - 16, 22); };
    dropShadow(cr, body, 4, 0, 3, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    body(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, 13, 11, w - 26, h - 26, 18);
    setLinear(cr, 0, 11, 0, h - 15, {{0, lighter(colors[i], 0.2)}, {1, darker(colors[i], 0.25)}});
    cairo_fill(cr);
    gloss(cr, [&](cairo_t* c) { roundedRect(c, 18, 14, w - 36, (h - 26) * 0.4, 14); }, 14, 14 + (h - 26) * 0.45, 0.4);
    scoped(cr, [&] {
        cairo_translate(cr, w / 2.0, h / 2.0 - 12);
        tabIcon(cr, i);
    });
    TextStyle style;
    style.size = 20;
    style.outline = withAlpha(darker(colors[i], 0.5), 0.9);
    style.outlineWidth = 2;
    drawText(cr, kNames[i], w / 2.0, h - 22, style);
}

void panelImage(cairo_t* cr, int w, int h)
{
    // On tall screens the game stretches the last row down to the screen's edge: that row is clear,
    // so the table below the panel (CardBg.jpg's lower part) shows there. A gold edge above it.
    const double edge = h - 16;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, edge);
    setLinear(cr, 0, 0, 0, edge, {{0, hex(0x8E1634)}, {0.5, hex(0x6B0F1A)}, {1, hex(0x5A0C16)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, edge, w, 8);
    setGold(cr, 0, edge, 0, edge + 8);
    cairo_fill(cr);
    for (int i = 0; i < w / 24 + 1; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 12 + i * 24, edge + 8, 5, 0, kPi);
        setGold(cr, 0, edge + 8, 0, edge + 13);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i)
        paisley(cr, 24 + i * 48, 60, 20, (i % 2) ? 0.4 : kPi - 0.4, withAlpha(goldLight(), 0.16), withAlpha(gold(), 0.05), 1, false);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 14);
    setGold(cr, 0, 0, 0, 14);
    cairo_fill(cr);
    for (int i = 0; i < w / 16 + 1; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 8 + i * 16, 14, 8, 0, kPi);
        setGold(cr, 0, 14, 0, 22);
        cairo_fill(cr);
    }
}

// The table's front, seen only below the panel on tall screens (rows 830 on, which the game
// stretches by bgS in height): a carved edge, then a velvet cloth with a zari band, a marigold
// garland and tassels. Horizontal bands, so the stretch only deepens them.
void tableFront(cairo_t* cr, int w, int h)
{
    const double top = 832;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, w, 16);
    setLinear(cr, 0, top, 0, top + 16, {{0, hex(0xA0602A)}, {0.4, hex(0x7A4018)}, {1, hex(0x4A2208)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top + 4, w, 3);
    setGold(cr, 0, top + 4, 0, top + 7);
    cairo_fill(cr);
    const double cloth = top + 16;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, cloth, w, h - cloth);
    setLinear(cr, 0, cloth, 0, h, {{0, hex(0x7A0E22)}, {0.5, hex(0x5E0A1A)}, {1, hex(0x3E0612)}});
    cairo_fill(cr);
    // Soft folds of the cloth.
    for (int i = 0; i < 12; ++i) {
        const double x = 32 + i * 64;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 10, cloth, 20, h - cloth);
        setLinear(cr, x - 10, 0, x + 10, 0, {{0, withAlpha(white(), 0)}, {0.5, withAlpha(white(), 0.05)}, {1, withAlpha(white(), 0)}});
        cairo_fill(cr);
    }
    // The zari band: gold rules with a row of small paisleys and dots between them.
    const double band = cloth + 46;
    for (double y : {band, band + 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 3);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        paisley(cr, 24 + i * 48, band + 16, 11, i % 2 ? 0.3 : kPi - 0.3, goldLight(), withAlpha(gold(), 0.4), 1, false);
        cairo_new_path(cr);
        circle(cr, 48 + i * 48, band + 16, 2.2);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    // A marigold garland swagging across the cloth, and tassels on the band.
    for (int i = 0; i < 4; ++i) garlandSwag(cr, i * 192.0, cloth + 6, (i + 1) * 192.0, cloth + 6, 34, 8);
    for (int i = 0; i <= 4; ++i) garlandString(cr, i * 192.0, cloth + 6, 56, 7);
    for (int i = 0; i < 24; ++i) {
        const double x = 16 + i * 32;
        cairo_new_path(cr);
        cairo_move_to(cr, x, band + 33);
        cairo_line_to(cr, x, band + 52);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, x, band + 60, 4.5, 8);
        setGold(cr, x - 5, band + 52, x + 5, band + 65);
        cairo_fill(cr);
    }
    // A second, deeper band near the bottom, for the tallest screens.
    const double low = h - 60;
    for (double y : {low, low + 24}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 2.5);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 32; ++i) {
        cairo_new_path(cr);
        polygon(cr, {{12 + i * 24.0, low + 6}, {18 + i * 24.0, low + 12}, {12 + i * 24.0, low + 18}, {6 + i * 24.0, low + 12}});
        setColor(cr, withAlpha(goldLight(), 0.8));
        cairo_fill(cr);
    }
}

void table(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0xF6C79A);
    style.middle = hex(0xF2A77A);
    style.bottom = hex(0xC8566A);
    style.mandalaY = 0.42;
    style.mandalaAlpha = 0.14;
    style.bokehCount = 30;
    style.seed = "card-table";
    backdrop(cr, w, h, style);
    // A few petals scattered on the table around the card.
    Rng rng("card-table-petals");
    for (int i = 0; i < 26; ++i) {
        const double px = rng.range(0, w), py = rng.chance(0.5) ? rng.range(60, 240) : rng.range(780, 980);
        cairo_new_path(cr);
        petal(cr, px, py, rng.range(0, 2 * kPi), rng.range(12, 20), rng.range(6, 9));
        setColor(cr, withAlpha(rng.chance(0.5) ? rose() : marigold(), 0.7));
        cairo_fill(cr);
    }
    vignette(cr, w, h, 0.25);
    tableFront(cr, w, h);
}

Box cardBox() { return {0, 0, kCardW, kCardH}; }

void registerAll()
{
    addPicture(kFolder, "CardBg.jpg", 768, 1024, kVersion, table);
    addPicture(kFolder, "CardPanel.png", 768, 180, "card-panel-5", panelImage);
    for (int i = 1; i <= 4; ++i)
        addPicture(kFolder, "CardTool" + std::to_string(i) + ".png", 166, 124, kVersion,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });
    for (int t = 1; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        addPicture(kFolder, "Card1" + n + ".png", kLayerW, kLayerH, kVersion,
                   [t](cairo_t* cr, int, int) { drawPaper(cr, kPaperX, kPaperY, t); });
        addPicture(kFolder, "Card2" + n + ".png", kLayerW, kLayerH, kVersion,
                   [t](cairo_t* cr, int, int) { drawBorder(cr, kFrameX, kFrameY, t); });
        addPicture(kFolder, "Card3" + n + ".png", kMotifSize, kMotifSize, kVersion, [t](cairo_t* cr, int w, int h) {
            cairo_translate(cr, w / 2.0, h / 2.0);
            // A soft light rim keeps every motif readable on every paper, the blue one included.
            blurred(cr, {-100, -100, 200, 200}, 5, [t](cairo_t* c) {
                // The silhouette widened by 5 units in eight directions, in one colour, then blurred.
                cairo_push_group(c);
                for (int k = 0; k < 8; ++k)
                    scoped(c, [&] {
                        cairo_translate(c, 5 * std::cos(k * kPi / 4), 5 * std::sin(k * kPi / 4));
                        drawMotif(c, t);
                    });
                cairo_pattern_t* shape = cairo_pop_group(c);
                cairo_set_source_rgba(c, 1, 0.96, 0.8, 1);
                cairo_mask(c, shape);
                cairo_pattern_destroy(shape);
            }, 0.8);
            drawMotif(cr, t);
        });

        addPicture(kFolder, "CardThumb1" + n + ".png", 140, 140, kVersion, [t](cairo_t* cr, int w, int h) {
            thumbnail(cr, w, h, hex(kPapers[t - 1].rich), cardBox(), [t](cairo_t* c) { drawPaper(c, 0, 0, t, false); });
        });
        // A border reads best at its corner: the thumbnail shows the top-left corner, close, on ivory.
        addPicture(kFolder, "CardThumb2" + n + ".png", 140, 140, kVersion, [t](cairo_t* cr, int w, int h) {
            thumbnailTile(cr, w, h, hex(0xF7EBD3));
            const Box corner{-28, -28, 250, 250};
            scoped(cr, [&] {
                cairo_new_path(cr);
                roundedRect(cr, 14, 12, w - 28, h - 28, 16);
                cairo_clip(cr);
                drawFitted(cr, {10, 8, w - 20.0, h - 20.0}, corner, 0, [t](cairo_t* c) {
                    cairo_new_path(c);
                    cardPath(c, 0, 0);
                    setLinear(c, 0, 0, 0, kCardH, {{0, hex(0x8E1634)}, {1, hex(0x5A0A22)}});
                    cairo_fill(c);
                    drawBorder(c, 0, 0, t);
                });
            });
        });
        addPicture(kFolder, "CardThumb3" + n + ".png", 140, 140, kVersion, [t](cairo_t* cr, int w, int h) {
            thumbnail(cr, w, h, hex(0xFFE9A6), {-90, -95, 180, 185}, [t](cairo_t* c) { drawMotif(c, t); });
        });
        addPicture(kFolder, "CardThumb4" + n + ".png", 140, 140, kVersion, [t](cairo_t* cr, int w, int h) {
            thumbnailTile(cr, w, h, hex(0xF7EBD3));
            textThumbnail(cr, w, h, t);
        });
    }
}

Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
