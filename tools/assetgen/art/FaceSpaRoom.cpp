// The face spa's room and its counter: a warm spa alcove with a carved jali arch, lamps, plants
// and garlands behind the bride, and a marble counter that reaches the bottom of every phone.
#include "Registry.h"
#include "kit/Kit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;

constexpr const char* kFolder = "FaceSpa";

// ---- the room (image pixels, y down; the game stretches it by bgS in y) --------------------

constexpr double kArchX = 384, kArchTop = 150, kArchHalf = 210, kArchBottom = 700;

void archPath(cairo_t* cr, double grow)
{
    const double l = kArchX - kArchHalf - grow, r = kArchX + kArchHalf + grow;
    const double shoulder = kArchTop + 190;
    cairo_move_to(cr, l, kArchBottom);
    cairo_line_to(cr, l, shoulder);
    // A pointed (Mughal) arch: two curves meeting at a finial point.
    cairo_curve_to(cr, l, shoulder - 120, kArchX - 120, kArchTop - grow + 30, kArchX, kArchTop - grow);
    cairo_curve_to(cr, kArchX + 120, kArchTop - grow + 30, r, shoulder - 120, r, shoulder);
    cairo_line_to(cr, r, kArchBottom);
    cairo_close_path(cr);
}

void drawWall(cairo_t* cr, int w, int h)
{
    setLinear(cr, 0, 0, 0, h, {{0, hex(0xF4C7B0)}, {0.45, hex(0xF7D6C0)}, {1, hex(0xE9B49A)}});
    cairo_paint(cr);
    // A faint damask of small paisleys over the plaster.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 8; ++col) {
            const double x = col * 110 + (row % 2) * 55, y = row * 80 + 20;
            paisley(cr, x, y, 26, -kPi / 2 + (row % 2 ? 0.5 : -0.5), withAlpha(hex(0xC7805F), 0.16),
                    withAlpha(hex(0xFFFFFF), 0.06), 1.2, false);
        }
    // Warm light falling from the top.
    setRadial(cr, w / 2.0, 80, 40, 620, {{0, withAlpha(hex(0xFFF3DA), 0.55)}, {1, withAlpha(hex(0xFFF3DA), 0)}});
    cairo_paint(cr);
}

void drawArch(cairo_t* cr)
{
    // Carved sandstone frame with its shadow on the wall.
    dropShadow(cr, [](cairo_t* c) { archPath(c, 26); }, 14, 0, 10, withAlpha(hex(0x6B2A1A), 0.35));
    cairo_new_path(cr);
    archPath(cr, 26);
    setLinear(cr, kArchX - kArchHalf, 0, kArchX + kArchHalf, 0,
              {{0, hex(0xC98A5A)}, {0.5, hex(0xE8B98A)}, {1, hex(0xB9784A)}});
    fillOutlined(cr, hex(0x8A4A2A), 2);
    cairo_new_path(cr);
    archPath(cr, 12);
    setColor(cr, hex(0xF3D2A6));
    cairo_fill(cr);
    // Inside: a teal alcove lit from below, with a jali lattice.
    cairo_new_path(cr);
    archPath(cr, 0);
    setLinear(cr, 0, kArchTop, 0, kArchBottom, {{0, hex(0x1E6F78)}, {0.6, hex(0x2D9AA0)}, {1, hex(0x7FD0C8)}});
    fillOutlined(cr, hex(0x8A4A2A), 2.5);
    cairo_save(cr);
    archPath(cr, -6);
    cairo_clip(cr);
    // Lattice of eight-pointed stars and rings.
    for (double y = kArchTop; y < kArchBottom; y += 46)
        for (double x = kArchX - kArchHalf; x < kArchX + kArchHalf + 46; x += 46) {
            const double ox = (static_cast<int>((y - kArchTop) / 46) % 2) * 23;
            cairo_new_path(cr);
            star(cr, x + ox, y, 8, 17, 9, kPi / 8);
            setColor(cr, withAlpha(hex(0xE9FFF8), 0.18));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_new_path(cr);
            circle(cr, x + ox, y, 4);
            setColor(cr, withAlpha(hex(0xFFFFFF), 0.22));
            cairo_fill(cr);
        }
    // A glowing mandala where the bride's head will be.
    MandalaStyle m;
    m.line = withAlpha(hex(0xFFF6D8), 0.35);
    m.lineWidth = 2.2;
    m.petals = 20;
    mandala(cr, kArchX, 330, 205, m);
    setRadial(cr, kArchX, 330, 20, 300, {{0, withAlpha(hex(0xFFF1C8), 0.5)}, {1, withAlpha(hex(0xFFF1C8), 0)}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Finial on the arch point.
    cairo_new_path(cr);
    teardrop(cr, kArchX, kArchTop - 46, 12, 26);
    setGold(cr, kArchX - 12, 0, kArchX + 12, 0);
    fillOutlined(cr, palette::goldDark(), 1.5);
}

void drawPillar(cairo_t* cr, double x)
{
    const double top = 250, bottom = 900, half = 22;
    dropShadow(cr, [=](cairo_t* c) { roundedRect(c, x - half, top, half * 2, bottom - top, 6); }, 10, 6, 6,
               withAlpha(hex(0x5A2010), 0.3));
    cairo_new_path(cr);
    roundedRect(cr, x - half, top, half * 2, bottom - top, 6);
    setLinear(cr, x - half, 0, x + half, 0, {{0, hex(0xB8744A)}, {0.45, hex(0xF0C898)}, {1, hex(0xA8643A)}});
    fillOutlined(cr, hex(0x7A3A1E), 2);
    // Fluting and a carved capital.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * 12, top + 60);
        cairo_line_to(cr, x + i * 12, bottom - 40);
        setColor(cr, withAlpha(hex(0x7A3A1E), 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double y : {top, bottom - 30}) {
        cairo_new_path(cr);
        roundedRect(cr, x - half - 10, y - 8, half * 2 + 20, 30, 8);
        setLinear(cr, 0, y - 8, 0, y + 22, {{0, hex(0xF4D2A2)}, {1, hex(0xA8643A)}});
        fillOutlined(cr, hex(0x7A3A1E), 2);
    }
    lotus(cr, x, top - 14, 44, hex(0xE88AA0), palette::gold());
}

void drawShelf(cairo_t* cr, double x, bool towels)
{
    const double y = 560;
    cairo_new_path(cr);
    roundedRect(cr, x - 70, y, 140, 16, 5);
    setLinear(cr, 0, y, 0, y + 16, {{0, hex(0xA86A3C)}, {1, hex(0x6A3A1A)}});
    fillOutlined(cr, hex(0x4A2410), 1.5);
    if (towels) {
        // A stack of rolled towels in spa colours.
        const Rgba colours[3] = {hex(0xFFFFFF), hex(0xF8BBD0), hex(0xB8E6DA)};
        for (int i = 0; i < 3; ++i) {
            const double cy = y - 18 - i * 30, cx = x + (i == 1 ? -8 : 6);
            cairo_new_path(cr);
            roundedRect(cr, cx - 50, cy - 14, 100, 30, 14);
            setLinear(cr, 0, cy - 14, 0, cy + 16, {{0, lighter(colours[i], 0.3)}, {1, darker(colours[i], 0.18)}});
            fillOutlined(cr, darker(colours[i], 0.35), 1.5);
            cairo_new_path(cr);
            ellipse(cr, cx + 42, cy + 1, 9, 14);
            setColor(cr, darker(colours[i], 0.12));
            cairo_fill(cr);
            cairo_new_path(cr);
            circle(cr, cx + 42, cy + 1, 4);
            setColor(cr, darker(colours[i], 0.28));
            cairo_fill(cr);
        }
    } else {
        // A brass pot with a leafy plant and a lit lamp beside it.
        for (int i = 0; i < 9; ++i) {
            const double a = -kPi / 2 + (i - 4) * 0.28;
            leaf(cr, x - 20, y - 50, a, 70 + (i % 3) * 14, i % 2 ? palette::leaf() : palette::emerald());
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x - 50, y - 52);
        cairo_curve_to(cr, x - 56, y - 10, x - 36, y, x - 20, y);
        cairo_line_to(cr, x - 20, y);
        cairo_curve_to(cr, x - 4, y, x + 16, y - 10, x + 10, y - 52);
        cairo_close_path(cr);
        setGold(cr, x - 56, 0, x + 16, 0);
        fillOutlined(cr, palette::goldDark(), 1.5);
        diya(cr, x + 42, y - 8, 34);
    }
}

void drawSpaRoom(cairo_t* cr, int w, int h)
{
    drawWall(cr, w, h);
    drawArch(cr);
    drawPillar(cr, 40);
    drawPillar(cr, w - 40);
    drawShelf(cr, 118, false);
    drawShelf(cr, w - 118, true);
    // A carved wooden dado below the arch, behind the tub.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 690, w, h - 690);
    setLinear(cr, 0, 690, 0, h, {{0, hex(0xB0683E)}, {0.1, hex(0x8E4E2C)}, {1, hex(0x5E2E16)}});
    cairo_fill(cr);
    for (double x = 20; x < w; x += 124) {
        cairo_new_path(cr);
        roundedRect(cr, x, 720, 104, 240, 12);
        setLinear(cr, x, 0, x + 104, 0, {{0, hex(0x7E4224)}, {0.5, hex(0x9E5A34)}, {1, hex(0x6E381C)}});
        fillOutlined(cr, hex(0x4A2410), 2);
        lotus(cr, x + 52, 840, 40, withAlpha(hex(0xE7B070), 0.55), withAlpha(palette::gold(), 0.7));
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 684, w, 12);
    setGold(cr, 0, 684, 0, 696);
    cairo_fill(cr);
    // Garlands and soft steam in the air.
    garlandBorder(cr, w, 14, 11, 4);
    Rng rng("spa-room");
    bokeh(cr, rng, 0, 120, w, 600, 26, withAlpha(hex(0xFFF6E6), 0.22), 8, 30);
    for (int i = 0; i < 10; ++i)
        sparkle(cr, rng.range(40, w - 40), rng.range(140, 640), rng.range(3, 7), withAlpha(hex(0xFFF8DC), 0.6));
    vignette(cr, w, h, 0.22);
}

// ---- the counter: its top edge at design y 215, its front down to -340 ------------------------

constexpr int kCounterH = 830;
constexpr double kCounterCentreY = 75;
double row(double designY) { return kCounterCentreY + kCounterH / 2.0 - designY; }

// The counter's second row, seen on the tallest screens: an open shelf instead of three more
// doors, with rolled towels, a brass lota of marigolds and three jars of oil on it.
void openShelf(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, 16);
    setLinear(cr, 0, y, 0, y + h, {{0, hex(0xB07A78)}, {0.3, hex(0xC99490)}, {1, hex(0xD8A8A4)}});
    fillOutlined(cr, withAlpha(hex(0xA8646A), 0.6), 2);
    const double floor = y + h - 16;
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 4, floor, w - 8, 10);
    setGold(cr, x, floor, x, floor + 10);
    cairo_fill(cr);
    // Rolled towels, two below and one on top.
    const Rgba colours[3] = {hex(0xB8E6DA), hex(0xF8BBD0), hex(0xFFFFFF)};
    const double towels[3][2] = {{x + 70, floor - 18}, {x + 150, floor - 18}, {x + 110, floor - 50}};
    for (int i = 0; i < 3; ++i) {
        const double cx = towels[i][0], cy = towels[i][1];
        cairo_new_path(cr);
        roundedRect(cr, cx - 38, cy - 16, 76, 32, 16);
        setLinear(cr, 0, cy - 16, 0, cy + 16, {{0, lighter(colours[i], 0.3)}, {1, darker(colours[i], 0.18)}});
        fillOutlined(cr, darker(colours[i], 0.35), 1.5);
        cairo_new_path(cr);
        ellipse(cr, cx + 30, cy, 9, 15);
        setColor(cr, darker(colours[i], 0.12));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, cx + 30, cy, 4);
        setColor(cr, darker(colours[i], 0.28));
        cairo_fill(cr);
    }
    // The lota: a round brass pot with a narrow neck and marigolds in its mouth.
    const double lx = x + w / 2, ly = floor - 34;
    cairo_new_path(cr);
    circle(cr, lx, ly, 30);
    setRadial2(cr, lx - 10, ly - 10, 2, lx, ly, 30, {{0, hex(0xFFF0B0)}, {0.5, hex(0xE9B949)}, {1, hex(0x8A5A10)}});
    fillOutlined(cr, palette::goldDark(), 1.5);
    cairo_new_path(cr);
    roundedRect(cr, lx - 12, ly - 44, 24, 18, 4);
    setGold(cr, lx - 12, 0, lx + 12, 0);
    fillOutlined(cr, palette::goldDark(), 1.2);
    for (int i = -1; i <= 1; ++i) marigold(cr, lx + i * 12, ly - 50 - std::abs(i) * -4, 10, i ? palette::yellow() : palette::marigold());
    // Jars of oil, amber, rose and green, with cork stoppers.
    const Rgba oils[3] = {hex(0xE8A030), hex(0xE86A8A), hex(0x7AB85A)};
    for (int i = 0; i < 3; ++i) {
        const double jx = x + w - 170 + i * 56, jh = 50 + (i % 2) * 12, top = floor - jh;
        cairo_new_path(cr);
        roundedRect(cr, jx - 18, top, 36, jh, 10);
        setLinear(cr, jx - 18, 0, jx + 18, 0, {{0, withAlpha(darker(oils[i], 0.2), 0.9)}, {0.4, withAlpha(lighter(oils[i], 0.4), 0.9)}, {1, withAlpha(darker(oils[i], 0.3), 0.9)}});
        fillOutlined(cr, withAlpha(darker(oils[i], 0.5), 0.8), 1.2);
        cairo_new_path(cr);
        roundedRect(cr, jx - 8, top - 12, 16, 14, 3);
        setColor(cr, hex(0xB07A48));
        fillOutlined(cr, hex(0x6A4020), 1);
        cairo_new_path(cr);
        cairo_rectangle(cr, jx - 11, top + 4, 4, jh - 14);
        setColor(cr, withAlpha(palette::white(), 0.35));
        cairo_fill(cr);
    }
}

// A brass bowl heaped with rose petals at the counter's right end, clear of every tool's place, so
// the counter is not bare once the tools are used.
void petalBowl(cairo_t* cr, double cx, double base)
{
    // Drawn 1.3 times its first size about its foot, so it reads from across the room.
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, 1.3, 1.3);
    cairo_translate(cr, -cx, -base);
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, cx, base, 62, 9); }, 6, 0, 2, withAlpha(hex(0x3A1A0A), 0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 58, base - 30);
    cairo_curve_to(cr, cx - 54, base + 2, cx + 54, base + 2, cx + 58, base - 30);
    cairo_close_path(cr);
    setGold(cr, cx - 58, base - 30, cx + 58, base);
    fillOutlined(cr, palette::goldDark(), 1.4);
    Rng rng("spa-petal-bowl");
    for (int i = 0; i < 26; ++i) {
        const double t = rng.unit(), x = cx - 50 + 100 * t, y = base - 32 - 14 * std::sin(t * kPi) * rng.range(0.3, 1);
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(10, 15), rng.range(6, 9));
        setColor(cr, rng.chance(0.6) ? hex(0xE0245E) : hex(0xF48FB1));
        fillOutlined(cr, withAlpha(hex(0x8A0A30), 0.5), 0.8);
    }
    cairo_new_path(cr);
    ellipse(cr, cx, base - 30, 58, 7);
    setColor(cr, withAlpha(palette::goldLight(), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    marigold(cr, cx + 18, base - 44, 10, palette::marigold());
    cairo_restore(cr);
}

void drawCounter(cairo_t* cr, int w, int)
{
    const double top = row(215), lip = row(150), bottom = row(-345);
    // Shadow cast up onto the tub and the wall.
    blurred(cr, {0, top - 40, static_cast<double>(w), 60}, 12, [&](cairo_t* c) {
        cairo_rectangle(c, 0, top - 8, w, 16);
        setColor(c, withAlpha(hex(0x3A1A0A), 0.45));
        cairo_fill(c);
    });
    // Marble top, seen a little from above.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, top);
    cairo_line_to(cr, w - 10, top);
    cairo_line_to(cr, w, lip);
    cairo_line_to(cr, 0, lip);
    cairo_close_path(cr);
    setLinear(cr, 0, top, 0, lip, {{0, hex(0xFFF7F0)}, {1, hex(0xF1DCD2)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Rng veins("spa-counter");
    for (int i = 0; i < 9; ++i) {
        double x = veins.range(0, w), y = top + veins.range(0, lip - top);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            x += veins.range(30, 90);
            y += veins.range(-10, 10);
            cairo_line_to(cr, x, y);
        }
        setColor(cr, withAlpha(hex(0xC9A59A), 0.45));
        cairo_set_line_width(cr, veins.range(0.8, 2));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    petalBowl(cr, 664, row(170));
    // Gold trim along the front edge.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, lip, w, 12);
    setGold(cr, 0, lip, 0, lip + 12);
    cairo_fill(cr);
    // Front: rose marble panels with carved medallions, to the bottom of the tallest phone.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, lip + 12, w, bottom - lip - 12);
    setLinear(cr, 0, lip + 12, 0, bottom, {{0, hex(0xF3D6D0)}, {0.25, hex(0xEBC4BE)}, {1, hex(0xD9A8A4)}});
    cairo_fill(cr);
    setLinear(cr, 0, lip + 12, 0, lip + 50, {{0, withAlpha(hex(0x5A2A1A), 0.35)}, {1, withAlpha(hex(0x5A2A1A), 0)}});
    cairo_rectangle(cr, 0, lip + 12, w, 38);
    cairo_fill(cr);
    MandalaStyle m;
    m.line = withAlpha(hex(0xA8646A), 0.55);
    m.lineWidth = 1.6;
    m.petals = 12;
    for (double cx : {96.0, w - 96.0}) mandala(cr, cx, lip + 110, 62, m);
    // Between them a carved oval with a gold lotus, and a gold inlay over the doors.
    cairo_new_path(cr);
    ellipse(cr, w / 2.0, lip + 110, 92, 56);
    setColor(cr, withAlpha(hex(0xFFFFFF), 0.18));
    cairo_fill_preserve(cr);
    setGold(cr, w / 2.0 - 92, 0, w / 2.0 + 92, 0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    lotus(cr, w / 2.0, lip + 124, 58, withAlpha(hex(0xE88AA0), 0.9), palette::gold());
    cairo_new_path(cr);
    cairo_rectangle(cr, 24, lip + 196, w - 48, 3);
    setGold(cr, 24, 0, w - 24, 0);
    cairo_fill(cr);
    // Cabinet doors, three to a row and centred, each with a carved inset, a lotus and a gold pull.
    const double doorW = 216, gap = 24, left = (w - 3 * doorW - 2 * gap) / 2;
    int doorRow = 0;
    for (double y = lip + 220; y < bottom; y += 150, ++doorRow) {
        if (doorRow == 1) {
            openShelf(cr, left, y, 3 * doorW + 2 * gap, 120);
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            const double x = left + i * (doorW + gap);
            cairo_new_path(cr);
            roundedRect(cr, x, y, doorW, 120, 16);
            setColor(cr, withAlpha(hex(0xFFFFFF), 0.16));
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(hex(0xA8646A), 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_new_path(cr);
            roundedRect(cr, x + 10, y + 10, doorW - 20, 100, 10);
            setColor(cr, withAlpha(hex(0xA8646A), 0.22));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            lotus(cr, x + doorW / 2, y + 70, 46, withAlpha(hex(0xC77A86), 0.45), withAlpha(palette::gold(), 0.55));
            cairo_new_path(cr);
            circle(cr, x + doorW / 2, y + 96, 6);
            setGold(cr, x + doorW / 2 - 6, y + 90, x + doorW / 2 + 6, y + 102);
            fillOutlined(cr, palette::goldDark(), 1);
        }
    }
    // A garland draped along the counter's front.
    for (int i = 0; i < 3; ++i) garlandSwag(cr, i * w / 3.0, lip + 16, (i + 1) * w / 3.0, lip + 16, 26, 8);
}

const Recipes kRecipes([] {
    addWidePicture(kFolder, "SVbg.jpg", 1024, drawSpaRoom);
    addWidePicture(kFolder, "SVPenal.png", kCounterH, drawCounter);
});

}  // namespace
}  // namespace assetgen
