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
    double windowX;  // left edge of the window
    bool skyline;    // city lights outside, else trees
    double tableX;   // the side table's centre, on the side the figure leaves free
    const char* seed;
};

void window(cairo_t* cr, const Room& room, double x, double y, double w, double h)
{
    auto arch = [&](cairo_t* c, double inset) {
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
    cairo_clip(cr);
    setLinear(cr, 0, y, 0, y + h, {{0, hex(0x1A1850)}, {0.6, hex(0x4A2A7A)}, {1, hex(0xC0507A)}});
    cairo_paint(cr);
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
            const double bw = rng.range(24, 44), bh = rng.range(60, 170), bx = x + i * (w / 8.5) - 10;
            cairo_new_path(cr);
            cairo_rectangle(cr, bx, y + h - bh, bw, bh);
            setColor(cr, hex(0x24184A));
            cairo_fill(cr);
            for (int j = 0; j < 10; ++j) {
                if (!rng.chance(0.5)) continue;
                cairo_new_path(cr);
                cairo_rectangle(cr, bx + 5 + (j % 3) * 11, y + h - bh + 10 + (j / 3) * 16, 6, 8);
                setColor(cr, withAlpha(hex(0xFFD27A), 0.85));
                cairo_fill(cr);
            }
        }
    } else {
        for (int i = 0; i < 5; ++i) {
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
    roundedRect(cr, x - 90, y - 52, w + 180, 14, 7);
    setGold(cr, 0, y - 52, 0, y - 38);
    cairo_fill(cr);
}

void fairyLights(cairo_t* cr, int w, double y, const char* seed)
{
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    for (int i = 0; i < 4; ++i) cairo_curve_to(cr, w * (i + 0.3) / 4, y + 50, w * (i + 0.7) / 4, y + 50, w * (i + 1) / 4.0, y);
    setColor(cr, withAlpha(hex(0x3A2A1A), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgba bulbs[] = {hex(0xFFD54F), hex(0xFF8A65), hex(0xF06292), hex(0xFFF59D)};
    for (int i = 0; i < 4; ++i) {
        for (int k = 1; k < 6; ++k) {
            const double t = k / 6.0;
            const double bx = w * (i + t) / 4, by = y + 50 * 0.75 * 4 * t * (1 - t) + 6;
            const Rgba c = bulbs[(i * 5 + k) % 4];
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

void room(cairo_t* cr, int w, int h, const Room& r)
{
    setLinear(cr, 0, 0, 0, h, {{0, r.wallTop}, {1, r.wallBottom}});
    cairo_paint(cr);
    // Block-printed wallpaper: a lattice of small paisleys.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 9; ++col) {
            const double x = col * 96 + (row % 2) * 48, y = row * 80 + 20;
            paisley(cr, x, y, 26, (row % 2) ? 0.6 : -0.6 + kPi, withAlpha(white(), 0.1), withAlpha(white(), 0.04), 1.2, false);
        }
    window(cr, r, r.windowX, 360, 250, 330);
    // Floor and a skirting board.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 840, w, h - 840);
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
    cairo_rectangle(cr, 0, 832, w, 12);
    setGold(cr, 0, 832, 0, 844);
    cairo_fill(cr);
    rug(cr, w, h);
    sideTable(cr, r.tableX, 930, r.curtain);
    fairyLights(cr, w, 40, r.seed);
    Rng rng(std::string(r.seed) + "-bokeh");
    bokeh(cr, rng, 0, 0, w, h * 0.8, 24, withAlpha(hex(0xFFE6B0), 0.2), 8, 26);
    vignette(cr, w, h, 0.35);
}

// The bubble body's centre sits 15 px above the image centre; the tail goes down and right.
void bubble(cairo_t* cr, int w, int h)
{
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
    setColor(cr, gold());
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setLinear(cr, 0, y, 0, y + bh, {{0, hex(0xFFFFFF)}, {0.7, hex(0xFFF8F0)}, {1, hex(0xFDEBE6)}});
    cairo_fill(cr);
    // A dotted inner border and small hearts in the corners, clear of the text.
    cairo_new_path(cr);
    roundedRect(cr, x + 14, y + 14, bw - 28, bh - 28, 48);
    const double dash[] = {0.1, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    setColor(cr, withAlpha(rose(), 0.55));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        heart(cr, w / 2.0 + s * (bw / 2 - 34), y + 30, 14);
        setColor(cr, withAlpha(rose(), 0.7));
        cairo_fill(cr);
    }
}

const Room kBoyRoom = {hex(0x2E5A8A), hex(0x6A3A6A), hex(0x1F8A9A), 440, true, 600, "boy-room"};
const Room kGirlRoom = {hex(0xB8407A), hex(0xE0806A), hex(0xC2185B), 80, false, 190, "girl-room"};

const Recipes recipes([] {
    // The game sets the girl's room beside the boy's: each goes on into the other at their seam.
    const PicturePainter boyRoom = [](cairo_t* cr, int w, int h) { room(cr, w, h, kBoyRoom); };
    const PicturePainter girlRoom = [](cairo_t* cr, int w, int h) { room(cr, w, h, kGirlRoom); };
    addWidePicture("ChatView", "ChatBg.jpg", 1024, boyRoom, {}, girlRoom);
    addWidePicture("ChatView", "ChatBg2.jpg", 1024, girlRoom, boyRoom, {});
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
