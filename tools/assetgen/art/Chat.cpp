// The chat scene: the groom-to-be's and the bride-to-be's rooms, the two of them texting, and
// the speech bubble (stored with its tail towards the girl; the game mirrors it for the boy).
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

struct Room {
    Rgba wallTop, wallBottom, curtain;
    double windowX;   // left edge of the window
    bool skyline;     // city lights outside, else trees
    double tableX;    // the side table's centre, on the side the figure leaves free
    double paintingX; // the framed painting's centre, on the wall beside the window
    double seamX;     // where this room meets the other (the girl's room lies right of the boy's)
    const char* seed;
};

void window(cairo_t* cr, const Room& room, double x, double y, double w, double h)
{
    auto arch = [&](cairo_t* c, double inset) {
        // r + inset is half the width whatever the inset, so the arcs share one centre and the
        // gold frame is equally thick all round. With w = 250 the radii are 125 outside and 111
        // inside.
        const double r = (w - 2 * inset) / 2;
        cairo_move_to(c, x + inset, y + h - inset);
        cairo_line_to(c, x + inset, y + r + inset);
        cairo_arc(c, x + w / 2, y + r + inset, r, kPi, 2 * kPi);
        cairo_line_to(c, x + w - inset, y + h - inset);
        cairo_close_path(c);
    };
    dropShadow(cr, [&](cairo_t* c) { arch(c, 0); }, 10, 0, 6, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    arch(cr, 0);
    setGold(cr, x, y, x + w, y + h);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    arch(cr, 14);
    // Everything up to the matching restore is confined to the glass, so stars, buildings and
    // trees may run past its edges without being trimmed one by one.
    cairo_clip(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, hex(0x1A1850)}, {0.6, hex(0x4A2A7A)}, {1, hex(0xC0507A)}});
    cairo_paint(cr);
    // One random stream serves the stars and then the skyline or trees. Changing the number of
    // stars therefore also changes the buildings that follow.
    Rng rng(room.seed);
    for (int i = 0; i < 40; ++i)
        sparkle(cr, x + rng.unit() * w, y + rng.unit() * h * 0.6, rng.range(1.5, 4), withAlpha(white(), rng.range(0.5, 1)));
    // The moon.
    const double mx = x + w * 0.68, my = y + h * 0.24;
    cairo_new_path(cr);
    circle(cr, mx, my, 60);
    setRadial(cr, mx, my, 20, 60, {{0, withAlpha(hex(0xFFF4C8), 0.5)}, {1, withAlpha(hex(0xFFF4C8), 0)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, mx, my, 26);
    setRadial2(cr, mx - 8, my - 8, 2, mx, my, 26, {{0, hex(0xFFFBE8)}, {1, hex(0xF2DC9A)}});
    cairo_fill(cr);
    if (room.skyline) {
        for (int i = 0; i < 9; ++i) {
            // Buildings start about 29 px apart in a 250 px window and are 24 to 44 wide, so many
            // overlap into one skyline. They stand on the window's lower edge.
            const double bw = rng.range(24, 44), bh = rng.range(60, 170), bx = x + i * (w / 8.5) - 10;
            cairo_new_path(cr);
            cairo_rectangle(cr, bx, y + h - bh, bw, bh);
            setColor(cr, hex(0x24184A));
            cairo_fill(cr);
            for (int j = 0; j < 10; ++j) {
                // Ten places, three to a row, and about half of them are lit. The test uses up a
                // random number for each place, lit or not.
                if (!rng.chance(0.5)) continue;
                cairo_new_path(cr);
                cairo_rectangle(cr, bx + 5 + (j % 3) * 11, y + h - bh + 10 + (j / 3) * 16, 6, 8);
                setColor(cr, withAlpha(hex(0xFFD27A), 0.85));
                cairo_fill(cr);
            }
        }
    } else {
        for (int i = 0; i < 5; ++i) {
            // Five crowns a quarter of the window apart, from edge to edge. The outer two are
            // halved by the clip, and each centre is only 0.6 r above the bottom, so the crowns
            // read as treetops.
            const double tx = x + i * w / 4, r = rng.range(36, 56);
            cairo_new_path(cr);
            circle(cr, tx, y + h - r * 0.6, r);
            setColor(cr, hex(0x1E3A4A));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Mullions.
    cairo_new_path(cr);
    // Drawn after the clip is lifted, with ends 14 px in so they meet the inner edge of the frame.
    cairo_move_to(cr, x + w / 2, y + 14);
    cairo_line_to(cr, x + w / 2, y + h - 14);
    cairo_move_to(cr, x + 14, y + h * 0.55);
    cairo_line_to(cr, x + w - 14, y + h * 0.55);
    setColor(cr, gold());
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Sill.
    cairo_new_path(cr);
    roundedRect(cr, x - 18, y + h - 6, w + 36, 18, 6);
    setGold(cr, x, y + h - 6, x, y + h + 12);
    cairo_fill(cr);
    // Curtains gathered at the sides.
    for (double s : {-1.0, 1.0}) {
        const double cx = s < 0 ? x - 30 : x + w + 30;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 40, y - 40);
        cairo_line_to(cr, cx + 40, y - 40);
        // Both edges of the curtain run through the same point at 0.6 h, 8 px towards the window,
        // so the cloth pinches to nothing there. The gold tie drawn afterwards covers that pinch;
        // move the two together.
        cairo_curve_to(cr, cx + 10 * -s, y + h * 0.4, cx - 20 * s, y + h * 0.55, cx + 8 * -s, y + h * 0.6);
        cairo_curve_to(cr, cx + 30, y + h * 0.8, cx + 36, y + h, cx + 30, y + h + 60);
        cairo_line_to(cr, cx - 30, y + h + 60);
        cairo_curve_to(cr, cx - 36, y + h, cx - 30, y + h * 0.8, cx + 8 * -s, y + h * 0.6);
        cairo_curve_to(cr, cx - 30, y + h * 0.5, cx - 40, y + h * 0.3, cx - 40, y - 40);
        cairo_close_path(cr);
        setLinear(cr, cx - 40, 0, cx + 40, 0, {{0, darker(room.curtain, 0.3)}, {0.5, room.curtain}, {1, darker(room.curtain, 0.25)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        roundedRect(cr, cx - 16, y + h * 0.6 - 8, 32, 16, 8);
        setGold(cr, cx - 16, y + h * 0.6 - 8, cx + 16, y + h * 0.6 + 8);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Painted after the curtains, whose tops at y - 40 end behind this rod, which spans y - 52 to
    // y - 38.
    roundedRect(cr, x - 90, y - 52, w + 180, 14, 7);
    setGold(cr, 0, y - 52, 0, y - 38);
    cairo_fill(cr);
}

void fairyLights(cairo_t* cr, int w, double y, const char* seed)
{
    Rng rng(seed);
    // One swag more at each side, for wide screens.
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 4.0, y);
    for (int i = -1; i < 5; ++i) cairo_curve_to(cr, w * (i + 0.3) / 4, y + 50, w * (i + 0.7) / 4, y + 50, w * (i + 1) / 4.0, y);
    setColor(cr, withAlpha(hex(0x3A2A1A), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgba bulbs[] = {hex(0xFFD54F), hex(0xFF8A65), hex(0xF06292), hex(0xFFF59D)};
    for (int i = -1; i < 5; ++i) {
        for (int k = 1; k < 6; ++k) {
            const double t = k / 6.0;
            const double bx = w * (i + t) / 4, by = y + 50 * 0.75 * 4 * t * (1 - t) + 6;
            const Rgba c = bulbs[((i + 4) * 5 + k) % 4];
            cairo_new_path(cr);
            circle(cr, bx, by, 20);
            setRadial(cr, bx, by, 2, 20, {{0, withAlpha(c, 0.6)}, {1, withAlpha(c, 0)}});
            cairo_fill(cr);
            cairo_new_path(cr);
            ellipse(cr, bx, by, 5, 7);
            setColor(cr, lighter(c, 0.4));
            cairo_fill(cr);
        }
    }
    (void)rng;
}

// A rug across the floor, seen at a slant: deep red with a gold border and a row of medallions.
// Flat shapes, as tall screens stretch the picture up to 1.6 times in height.
void rug(cairo_t* cr, int w, int h)
{
    auto outline = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, 70 + inset * 1.6, 880 + inset * 0.4);
        cairo_line_to(cr, w - 70 - inset * 1.6, 880 + inset * 0.4);
        cairo_line_to(cr, w + 20 - inset * 1.6, h + 4);
        cairo_line_to(cr, -20 + inset * 1.6, h + 4);
        cairo_close_path(cr);
    };
    outline(-3);
    setColor(cr, withAlpha(hex(0x2A0A04), 0.35));
    cairo_fill(cr);
    outline(0);
    setGold(cr, 0, 880, w, 880);
    cairo_fill(cr);
    outline(8);
    setLinear(cr, 0, 880, 0, h, {{0, hex(0x7A0E20)}, {1, hex(0xA0162C)}});
    cairo_fill(cr);
    outline(22);
    setColor(cr, withAlpha(goldLight(), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = w * (i + 0.5) / 5, y = 955;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.35);
        MandalaStyle m;
        m.line = withAlpha(goldLight(), 0.55);
        m.lineWidth = 2;
        m.petals = 10;
        m.hatched = false;
        mandala(cr, 0, 0, 44, m);
        cairo_restore(cr);
    }
}

// A small round table with a brass vase of roses and marigolds, standing on the floor at y.
void sideTable(cairo_t* cr, double x, double y, Rgba accent)
{
    cairo_new_path(cr);
    ellipse(cr, x, y + 4, 70, 12);
    setColor(cr, withAlpha(hex(0x2A0A04), 0.35));
    cairo_fill(cr);
    for (double lx : {x - 40, x + 40}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, lx - 5, y - 100, 10, 100);
        setLinear(cr, lx - 5, 0, lx + 5, 0, {{0, hex(0x5A2A14)}, {0.5, hex(0x9A5A34)}, {1, hex(0x4A200C)}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, x, y - 104, 62, 14);
    setLinear(cr, 0, y - 118, 0, y - 90, {{0, hex(0xB06A3E)}, {1, hex(0x6A3418)}});
    fillOutlined(cr, hex(0x4A200C), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 62, y - 104, 124, 8);
    setGold(cr, x - 62, y - 104, x + 62, y - 96);
    cairo_fill(cr);
    // The vase.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 12, y - 170);
    cairo_curve_to(cr, x - 34, y - 150, x - 30, y - 112, x - 16, y - 106);
    cairo_line_to(cr, x + 16, y - 106);
    cairo_curve_to(cr, x + 30, y - 112, x + 34, y - 150, x + 12, y - 170);
    cairo_close_path(cr);
    setGold(cr, x - 34, 0, x + 34, 0);
    fillOutlined(cr, goldDark(), 1.5);
    for (int i = 0; i < 5; ++i) leaf(cr, x, y - 172, -kPi / 2 + (i - 2) * 0.5, 40, i % 2 ? hex(0x2E7D32) : hex(0x43A047));
    const double blooms[][2] = {{-18, -182}, {0, -196}, {18, -182}, {-8, -212}, {10, -208}};
    for (int i = 0; i < 5; ++i) {
        if (i % 2) rose(cr, x + blooms[i][0], y + blooms[i][1], 11, accent);
        else marigold(cr, x + blooms[i][0], y + blooms[i][1], 12, i == 2 ? hex(0xFFC233) : marigold());
    }
}


// The upper wall, which tall screens show whole above the speech bubble: a stencilled frieze
// under the ceiling, a carved pelmet over the window, and on the free wall a framed painting of a
// lotus pond between two brass wall lamps. Upright shapes and bands, as tall screens stretch the
// picture up to 1.6 times in height.
void frieze(cairo_t* cr, int w, double y, Rgba tint)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, -kWideMargin, y, w + 2 * kWideMargin, 30);
    setColor(cr, withAlpha(darker(tint, 0.35), 0.35));
    cairo_fill(cr);
    for (double edge : {y, y + 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -kWideMargin, edge - 1.5, w + 2 * kWideMargin, 3);
        setGold(cr, 0, edge - 1.5, 0, edge + 1.5);
        cairo_fill(cr);
    }
    for (double x = -kWideMargin + 16; x < w + kWideMargin; x += 32) {
        cairo_new_path(cr);
        polygon(cr, {{x, y + 6}, {x + 7, y + 15}, {x, y + 24}, {x - 7, y + 15}});
        setColor(cr, withAlpha(goldLight(), 0.55));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, x + 16, y + 15, 2.2);
        setColor(cr, withAlpha(goldLight(), 0.45));
        cairo_fill(cr);
    }
}

void pelmet(cairo_t* cr, double x, double w, double top, Rgba curtain)
{
    const double l = x - 90, r = x + w + 90, bottom = top + 46;
    auto shape = [&](cairo_t* c) {
        cairo_move_to(c, l, top);
        cairo_line_to(c, r, top);
        cairo_line_to(c, r, bottom);
        const int scallops = 7;
        for (int i = scallops; i > 0; --i) {
            const double x1 = l + (r - l) * i / scallops, x0 = l + (r - l) * (i - 1) / scallops;
            cairo_curve_to(c, x1 - 8, bottom + 22, x0 + 8, bottom + 22, x0, bottom);
        }
        cairo_close_path(c);
    };
    dropShadow(cr, shape, 8, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    shape(cr);
    setLinear(cr, 0, top, 0, bottom + 20, {{0, darker(curtain, 0.35)}, {0.6, curtain}, {1, darker(curtain, 0.2)}});
    fillOutlined(cr, goldDark(), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, l, top, r - l, 8);
    setGold(cr, 0, top, 0, top + 8);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const double cx = l + (r - l) * (i + 0.5) / 7;
        paisley(cr, cx, top + 26, 16, -kPi / 2, withAlpha(goldLight(), 0.8), withAlpha(gold(), 0.25), 1.2, false);
    }
    for (int i = 0; i <= 7; ++i) {
        const double cx = l + (r - l) * i / 7;
        cairo_new_path(cr);
        teardrop(cr, cx, bottom + 8, 5, 12);
        setGold(cr, cx - 5, bottom, cx + 5, bottom + 14);
        cairo_fill(cr);
    }
}

void wallLamp(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    circle(cr, x, y - 16, 56);
    setRadial(cr, x, y - 16, 4, 56, {{0, withAlpha(hex(0xFFD890), 0.45)}, {1, withAlpha(hex(0xFFD890), 0)}});
    cairo_fill(cr);
    // A back plate, a curved bracket and the lamp's bowl.
    cairo_new_path(cr);
    roundedRect(cr, x - 9, y + 4, 18, 44, 9);
    setGold(cr, x - 9, 0, x + 9, 0);
    fillOutlined(cr, goldDark(), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 36);
    cairo_curve_to(cr, x - 2, y + 20, x + 2, y + 12, x, y + 4);
    setColor(cr, goldDark());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    diya(cr, x, y, 34);
}

void painting(cairo_t* cr, double cx, double top, Rgba tint)
{
    const double w = 168, h = 220, x = cx - w / 2;
    // The cord from its nail.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 30, top + 4);
    cairo_line_to(cr, cx, top - 40);
    cairo_line_to(cr, x + w - 30, top + 4);
    setColor(cr, withAlpha(goldDark(), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx, top - 40, 5);
    setGold(cr, cx - 5, top - 45, cx + 5, top - 35);
    cairo_fill(cr);
    dropShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, x, top, w, h); }, 10, 4, 8, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, x, top, w, h);
    setGold(cr, x, top, x + w, top + h);
    fillOutlined(cr, goldDark(), 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 10, top + 10, w - 20, h - 20);
    setColor(cr, hex(0x7A1A2A));
    cairo_fill(cr);
    // The picture: a lotus pond at dusk under a crescent moon.
    const double px = x + 18, py = top + 18, pw = w - 36, ph = h - 36, waterY = py + ph * 0.58;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    setLinear(cr, 0, py, 0, waterY, {{0, darker(tint, 0.45)}, {0.7, tint}, {1, hex(0xF6B26B)}});
    cairo_paint(cr);
    cairo_new_path(cr);
    circle(cr, px + pw * 0.7, py + ph * 0.2, 13);
    setColor(cr, hex(0xFFF2C8));
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, px + pw * 0.7 + 6, py + ph * 0.2 - 3, 11);
    setColor(cr, darker(tint, 0.35));
    cairo_fill(cr);
    // Far hills, then the water with light on it.
    cairo_new_path(cr);
    cairo_move_to(cr, px, waterY);
    cairo_curve_to(cr, px + pw * 0.2, waterY - 34, px + pw * 0.45, waterY - 10, px + pw * 0.6, waterY - 26);
    cairo_curve_to(cr, px + pw * 0.75, waterY - 40, px + pw * 0.9, waterY - 12, px + pw, waterY - 18);
    cairo_line_to(cr, px + pw, waterY);
    cairo_close_path(cr);
    setColor(cr, withAlpha(hex(0x3A1A4A), 0.7));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, px, waterY, pw, ph - (waterY - py));
    setLinear(cr, 0, waterY, 0, py + ph, {{0, hex(0x2E6A8A)}, {1, hex(0x163A5A)}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, px + pw * 0.25 + i * 6, waterY + 8 + i * 12, pw * 0.5 - i * 12, 2);
        setColor(cr, withAlpha(hex(0xFFE6B0), 0.35));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double lx = px + pw * (0.22 + i * 0.28), ly = waterY + ph * (0.16 + (i % 2) * 0.14);
        cairo_new_path(cr);
        ellipse(cr, lx + 8, ly + 6, 18, 5);
        setColor(cr, hex(0x2E7D32));
        cairo_fill(cr);
        lotus(cr, lx, ly, 22, i == 1 ? hex(0xF48FB1) : hex(0xF8BBD0), hex(0xFFE082));
    }
    cairo_restore(cr);
}

// The carved wooden pilaster between the two rooms, centred on their seam at `x`: both pictures
// draw it whole, so each shows its half at that edge and wide screens and the slide from one room
// to the other see one column, not a strip of the other room.
void pilaster(cairo_t* cr, double x)
{
    // The shaft runs up to the ceiling; the capital meets the frieze.
    const double half = 46, top = 104, foot = 848;
    dropShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, x - half, -20, 2 * half, foot + 20); }, 14, 0, 4,
               withAlpha(ink(), 0.5));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - half + 8, -10, 2 * half - 16, foot + 10);
    setLinear(cr, x - half, 0, x + half, 0,
              {{0, hex(0x3A1808)}, {0.25, hex(0x7A4222)}, {0.5, hex(0xA8683C)}, {0.75, hex(0x7A4222)}, {1, hex(0x3A1808)}});
    cairo_fill(cr);
    // Fluting, then a gold-inlaid vine down the middle.
    for (double dx : {-22.0, -11.0, 11.0, 22.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + dx, top + 70);
        cairo_line_to(cr, x + dx, foot - 80);
        setColor(cr, withAlpha(hex(0x2A1004), 0.45));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double y = top + 90; y < foot - 100; y += 64) {
        cairo_new_path(cr);
        teardrop(cr, x, y, 6, 16);
        setGold(cr, x - 6, y - 8, x + 6, y + 8);
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, x, y + 32, 3);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    // The capital and the plinth: stepped gold-edged blocks.
    const struct {
        double y, h, w;
    } blocks[] = {{top - 10, 10, half - 4}, {top, 14, half + 6}, {top + 14, 30, half}, {top + 44, 10, half - 4},
                  {foot - 70, 10, half - 4}, {foot - 60, 40, half}, {foot - 20, 20, half + 6}};
    for (const auto& b : blocks) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x - b.w, b.y, 2 * b.w, b.h);
        setLinear(cr, x - b.w, 0, x + b.w, 0, {{0, hex(0x5A2A10)}, {0.5, hex(0xB87A48)}, {1, hex(0x4A200C)}});
        fillOutlined(cr, goldDark(), 1.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - b.w, b.y, 2 * b.w, 3);
        setGold(cr, x - b.w, 0, x + b.w, 0);
        cairo_fill(cr);
    }
    for (double s : {-1.0, 1.0}) paisley(cr, x + s * 22, top + 29, 16, s < 0 ? kPi : 0, goldDark(), gold(), 1.2, false);
    // A marigold string down its face.
    garlandString(cr, x, top + 56, 300, 9);
}

void room(cairo_t* cr, int w, int h, const Room& r)
{
    setLinear(cr, 0, 0, 0, h, {{0, r.wallTop}, {1, r.wallBottom}});
    cairo_paint(cr);
    // Block-printed wallpaper: a lattice of small paisleys.
    for (int row = 0; row < 14; ++row)
        for (int col = -1; col < 10; ++col) {
            const double x = col * 96 + (row % 2) * 48, y = row * 80 + 20;
            paisley(cr, x, y, 26, (row % 2) ? 0.6 : -0.6 + kPi, withAlpha(white(), 0.1), withAlpha(white(), 0.04), 1.2, false);
        }
    frieze(cr, w, 128, r.wallTop);
    painting(cr, r.paintingX, 240, r.curtain);
    for (double s : {-1.0, 1.0}) wallLamp(cr, r.paintingX + s * 124, 380);
    window(cr, r, r.windowX, 360, 250, 330);
    pelmet(cr, r.windowX, 250, 262, r.curtain);
    // Floor and a skirting board.
    // The room is drawn on past its sides for wide screens.
    const double left = -kWideMargin, span = w + 2 * kWideMargin;
    cairo_new_path(cr);
    cairo_rectangle(cr, left, 840, span, h - 840);
    setLinear(cr, 0, 840, 0, h, {{0, hex(0x8A4A2A)}, {1, hex(0x5A2A14)}});
    cairo_fill(cr);
    for (int i = -8; i <= 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2.0 + i * 60, 844);
        cairo_line_to(cr, w / 2.0 + i * 110, h);
        setColor(cr, withAlpha(hex(0x3A1A0A), 0.3));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, left, 832, span, 12);
    setGold(cr, 0, 832, 0, 844);
    cairo_fill(cr);
    rug(cr, w, h);
    sideTable(cr, r.tableX, 930, r.curtain);
    Rng rng(std::string(r.seed) + "-bokeh");
    bokeh(cr, rng, 0, 0, w, h * 0.8, 24, withAlpha(hex(0xFFE6B0), 0.2), 8, 26);
    pilaster(cr, r.seamX);
    fairyLights(cr, w, 40, r.seed);
    vignette(cr, w, h, 0.35);
}

// The bubble body's centre sits 15 px above the image centre; the tail goes down and right.
void bubble(cairo_t* cr, int w, int h)
{
    // At 560 by 340 the body covers 20 to 540 across and 16 to 264 down, and the tail's tip
    // reaches y = 314. The rest of the margin holds the outline and the shadow.
    const double x = 20, y = 16, bw = w - 40, bh = 248;
    auto shape = [&](cairo_t* c) {
        roundedRect(c, x, y, bw, bh, 60);
        // The tail starts inside the body and turns the same way round as the body's outline, so
        // the two fill as one shape: the fill then covers the outline where they overlap.
        cairo_new_sub_path(c);
        cairo_move_to(c, x + bw * 0.84, y + bh - 20);
        cairo_curve_to(c, x + bw * 0.84, y + bh + 4, x + bw * 0.86, y + bh + 18, x + bw * 0.94, y + bh + 50);
        cairo_curve_to(c, x + bw * 0.86, y + bh + 42, x + bw * 0.74, y + bh + 26, x + bw * 0.66, y + bh - 20);
        cairo_close_path(c);
    };
    dropShadow(cr, shape, 8, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    shape(cr);
    // The outline must be stroked before the fill. The fill then covers its inner half, leaving 5
    // of the 10 px visible, and also hides the part of the tail's outline that crosses the body.
    setColor(cr, gold());
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, y, 0, y + bh, {{0, hex(0xFFFFFF)}, {0.7, hex(0xFFF8F0)}, {1, hex(0xFDEBE6)}});
    cairo_fill(cr);
    // A dotted inner border and small hearts in the corners, clear of the text.
    cairo_new_path(cr);
    roundedRect(cr, x + 14, y + 14, bw - 28, bh - 28, 48);
    // Nearly zero-length dashes with round caps come out as dots as wide as the line, 3.5 px, one
    // every 10.1 px.
    const double dash[] = {0.1, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    setColor(cr, withAlpha(rose(), 0.55));
    cairo_stroke(cr);
    // There is no save and restore here, so the dash is cleared by hand before anything else is
    // drawn.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        heart(cr, w / 2.0 + s * (bw / 2 - 34), y + 30, 14);
        setColor(cr, withAlpha(rose(), 0.7));
        cairo_fill(cr);
    }
}

const Room kBoyRoom = {hex(0x2E5A8A), hex(0x6A3A6A), hex(0x1F8A9A), 396, true, 600, 150, kDesignWidth, "boy-room"};
const Room kGirlRoom = {hex(0xB8407A), hex(0xE0806A), hex(0xC2185B), 122, false, 216, 618, 0, "girl-room"};

const Recipes recipes([] {
    // The game sets the girl's room beside the boy's, her picture over his: at their seam each goes
    // on into the other (the pilaster they share hides the join), and on their outer sides each
    // room is drawn on past its edge.
    const PicturePainter boyRoom = [](cairo_t* cr, int w, int h) { room(cr, w, h, kBoyRoom); };
    const PicturePainter girlRoom = [](cairo_t* cr, int w, int h) { room(cr, w, h, kGirlRoom); };
    addWidePicture("ChatView", "ChatBg.jpg", 1024, boyRoom, shiftedBy(boyRoom, kDesignWidth), girlRoom);
    addWidePicture("ChatView", "ChatBg2.jpg", 1024, girlRoom, boyRoom, shiftedBy(girlRoom, -kDesignWidth));
    addPicture("ChatView", "ChatPopup.png", 560, 340, bubble);
    // Bust figures standing on the bottom edge; the image reaches below the screen.
    addDesignLayers("ChatView", kFullQuality,
                    {
                        {"ChatBoy.png", 150, 86, 340, 832,
                         [](cairo_t* cr) {
                             localFrame(cr, 150, 330, 1.45);
                             drawBody(cr, boyLook(), Pose::Phone, 560);
                             FaceOptions face;
                             face.gazeX = 2.5;
                             drawHead(cr, boyLook(), face);
                         }},
                        {"ChatGirl.png", 631, 180, 360, 832,
                         [](cairo_t* cr) {
                             localFrame(cr, 631, 430, 1.45);
                             cairo_scale(cr, -1, 1);  // she faces the boy's side, phone in her other hand
                             drawBody(cr, girlLook(), Pose::Phone, 560);
                             FaceOptions face;
                             face.gazeX = 2.5;
                             drawHead(cr, girlLook(), face);
                         }},
                    });
});

}  // namespace

}  // namespace assetgen
