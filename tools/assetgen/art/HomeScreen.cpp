// The rest of the home screen: the mandap background, the bottom panel, the title and the
// play button.
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"
#include "kit/Ui.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

void pillar(cairo_t* cr, double x, double top, double bottom, double w)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
    setLinear(cr, x - w / 2, 0, x + w / 2, 0,
              {{0, hex(0x8A4A12)}, {0.3, hex(0xF2C45A)}, {0.5, hex(0xFFE9A6)}, {0.75, hex(0xD89A30)}, {1, hex(0x7A3A0E)}});
    cairo_fill(cr);
    // Rings and a vine winding up the shaft.
    for (double y = top + 30; y < bottom - 20; y += 110) {
        cairo_new_path(cr);
        roundedRect(cr, x - w / 2 - 5, y, w + 10, 14, 5);
        setGold(cr, x - w / 2, y, x + w / 2, y + 14);
        fillOutlined(cr, goldDark(), 1.2);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
    cairo_clip(cr);
    for (double y = top; y < bottom; y += 56) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x, y + 10, x, y + 20, x + w / 2, y + 28);
        setColor(cr, withAlpha(hex(0x1E7A3A), 0.85));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        leaf(cr, x - 4, y + 14, -0.6, 14, hex(0x2E9E4A));
        rose(cr, x + w / 2 - 6, y + 26, 6, hex(0xE0245E));
    }
    cairo_restore(cr);
}

void drape(cairo_t* cr, double side, double w)
{
    // A curtain swept from the top corner and tied at the pillar.
    const double x0 = side < 0 ? 0 : w;
    const double s = side < 0 ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - s * kWideMargin, 76);
    cairo_line_to(cr, x0 + s * 230, 76);
    cairo_curve_to(cr, x0 + s * 170, 260, x0 + s * 90, 380, x0 + s * 58, 470);
    cairo_curve_to(cr, x0 + s * 70, 560, x0 + s * 60, 700, x0 + s * 40, 820);
    cairo_line_to(cr, x0 - s * kWideMargin, 820);
    cairo_close_path(cr);
    setLinear(cr, x0, 0, x0 + s * 230, 0,
              {{0, hex(0x9E1038)}, {0.4, hex(0xD63A6A)}, {0.7, hex(0xF07AA0)}, {1, hex(0xE04A7A)}});
    cairo_fill(cr);
    // Folds.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + s * (40 + i * 45), 76);
        cairo_curve_to(cr, x0 + s * (30 + i * 30), 260, x0 + s * (30 + i * 8), 380, x0 + s * 52, 470);
        setColor(cr, withAlpha(hex(0x7A0A2A), 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Gold hem and the tie-back.
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + s * 230, 76);
    cairo_curve_to(cr, x0 + s * 170, 260, x0 + s * 90, 380, x0 + s * 58, 470);
    cairo_curve_to(cr, x0 + s * 70, 560, x0 + s * 60, 700, x0 + s * 40, 820);
    setColor(cr, gold());
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) marigold(cr, x0 + s * (40 + i * 16), 470 + std::abs(i) * 6, 12, i ? yellow() : marigold());
}

void canopy(cairo_t* cr, double w)
{
    // Scalloped red valance with a gold border, and garlands below it: shallow, so the couple's
    // heads stay clear of it on 3:4 screens; one scallop more at each side for wide screens.
    const int scallops = 8;
    const double step = w / scallops;
    cairo_new_path(cr);
    cairo_move_to(cr, -step, 0);
    cairo_line_to(cr, w + step, 0);
    cairo_line_to(cr, w + step, 64);
    for (int i = scallops + 1; i > -1; --i) {
        const double x1 = step * i, x0 = step * (i - 1);
        cairo_curve_to(cr, x1 - 10, 92, x0 + 10, 92, x0, 64);
    }
    cairo_close_path(cr);
    setLinear(cr, 0, 0, 0, 92, {{0, hex(0x7A0A1E)}, {1, hex(0xC21830)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, w + step, 64);
    for (int i = scallops + 1; i > -1; --i) {
        const double x1 = step * i, x0 = step * (i - 1);
        cairo_curve_to(cr, x1 - 10, 92, x0 + 10, 92, x0, 64);
    }
    setColor(cr, gold());
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = -1; i <= 8; ++i) paisley(cr, w * (i + 0.5) / 8, 38, 26, -kPi / 2, withAlpha(goldLight(), 0.9), withAlpha(gold(), 0.25), 1.6);
    // Tassels between the scallops.
    for (int i = 0; i <= scallops; ++i) {
        const double x = step * i;
        cairo_new_path(cr);
        teardrop(cr, x, 84, 6, 12);
        setGold(cr, x - 6, 72, x + 6, 90);
        cairo_fill(cr);
    }
}

// The ground before the stage, seen only in the ceremony below its panel (which carries the
// stage's carved front) on taller screens: rows 836 on at the tallest, 907 on 16:9; the home
// panel always covers rows 874 on. A gold-edged step, warm stone lit by a row of diyas at the
// stage's foot, a rangoli and petals. Centred and in horizontal bands: the ceremony scales this
// picture by bgS both ways, so only its middle shows on tall screens.
void stageFront(cairo_t* cr, int w, int h)
{
    const double step = 878, ground = 896, left = -kWideMargin, span = w + 2 * kWideMargin;
    cairo_new_path(cr);
    cairo_rectangle(cr, left, step, span, ground - step);
    setLinear(cr, 0, step, 0, ground, {{0, hex(0xD8A060)}, {0.3, hex(0xA0602A)}, {1, hex(0x5A2A0C)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, step, span, 3);
    setGold(cr, 0, step, 0, step + 3);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, ground, span, h - ground);
    setLinear(cr, 0, ground, 0, h, {{0, hex(0x5A2214)}, {1, hex(0x8A3A1E)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, ground, span, h - ground);
    setRadial(cr, w / 2.0, 930, 10, 330, {{0, withAlpha(hex(0xFFB050), 0.4)}, {1, withAlpha(hex(0xFFB050), 0)}});
    cairo_fill(cr);
    const double rangoliY = 988;
    rangoli(cr, w / 2.0, rangoliY, 150, 0.2);
    Rng rng("ceremony-ground");
    for (int i = 0; i < 46; ++i) {
        const double x = rng.range(0, w), y = rng.range(ground + 4, h - 4);
        if (std::hypot((x - w / 2.0) / 150, (y - rangoliY) / 30) < 1.1) continue;  // not on the rangoli
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(7, 11), rng.range(4, 6));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.85));
        cairo_fill(cr);
    }
    // Diyas along the stage's foot, the middle ones closest together, framing the rangoli.
    for (double x : {-48.0, 40.0, 128.0, 216.0, 304.0, 464.0, 552.0, 640.0, 728.0, 816.0}) diya(cr, x, 934, 30);
}

void homeBackground(cairo_t* cr, int w, int h)
{
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x4A0818)}, {0.35, hex(0x9A2248)}, {0.7, hex(0xD8506A)}, {1, hex(0xF08A4A)}});
    cairo_paint(cr);
    // The warm light of the fire (at the pit, lower middle).
    setRadial(cr, 370, 560, 20, 420, {{0, withAlpha(hex(0xFFC86A), 0.75)}, {0.5, withAlpha(hex(0xFF9A4A), 0.3)},
                                      {1, withAlpha(hex(0xFF9A4A), 0)}});
    cairo_paint(cr);
    MandalaStyle m;
    m.line = withAlpha(ivory(), 0.2);
    m.lineWidth = 2.2;
    m.petals = 20;
    mandala(cr, 384, 420, 330, m);
    Rng rng("home-bg");
    bokeh(cr, rng, 0, 100, w, 700, 46, withAlpha(hex(0xFFE6B0), 0.3), 8, 30);
    for (int i = 0; i < 18; ++i) sparkle(cr, rng.unit() * w, 140 + rng.unit() * 600, rng.range(3, 8), withAlpha(hex(0xFFF4C8), 0.7));
    // Floor: a warm stage with a rangoli border (mostly behind the pit and the panel), carried on
    // past the sides like the drapes, the canopy and the ground for wide screens.
    cairo_new_path(cr);
    cairo_rectangle(cr, -kWideMargin, 800, w + 2 * kWideMargin, h - 800);
    setLinear(cr, 0, 800, 0, h, {{0, hex(0xB8502A)}, {1, hex(0x7A2A14)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -kWideMargin, 796, w + 2 * kWideMargin, 10);
    setGold(cr, 0, 796, 0, 806);
    cairo_fill(cr);
    for (int i = -1; i <= 16; ++i) lotus(cr, 24 + i * 48, 850, 22, hex(0xFFB74D), hex(0xFFE082));
    drape(cr, -1, w);
    drape(cr, 1, w);
    pillar(cr, 30, 70, 810, 44);
    pillar(cr, w - 30, 70, 810, 44);
    for (int i = 0; i < 4; ++i) garlandSwag(cr, 40 + i * 172, 150, 40 + (i + 1) * 172, 150, 46, 11);
    for (int i = 0; i <= 4; ++i) garlandString(cr, 40 + i * 172, 150, 120, 9);
    canopy(cr, w);
    stageFront(cr, w, h);
    vignette(cr, w, h, 0.3);
}

// The bottom band: 160 rows of panel (gold trim, embroidered maroon) with kPanelReach rows of the
// same embroidery below them and as many clear rows above. The game places the panel by its
// height (top at 70 + height / 2) and stretches a copy downwards by 2 x iDiffY: with the rows
// above clear, the panel's top edge stays at 150, and the embroidery reaches down past the bottom
// of every screen up to an iDiffY of 400 (a 21:9 phone is 384) before any row is stretched.
constexpr int kPanelRows = 160;
constexpr int kPanelReach = 390;

// Below the title, seen only on taller screens (panel row r is design y 150 - r): a row of lit
// diyas just under the title (y -65, from an iDiffY of about 100), and a floor rangoli strewn with
// petals (centred at y -185: half of it on 16:9 phones, all of it on the tallest).
void stageFloor(cairo_t* cr, int w, double bottom)
{
    cairo_save(cr);
    cairo_rectangle(cr, 0, 160, w, bottom - 160);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 176, w, bottom - 176);
    setLinear(cr, 0, 176, 0, bottom, {{0, withAlpha(hex(0x2A0410), 0)}, {0.3, withAlpha(hex(0x2A0410), 0.35)}, {1, withAlpha(hex(0x2A0410), 0.5)}});
    cairo_fill(cr);
    // A gold-edged step the diyas stand on.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 226, w, 6);
    setGold(cr, 0, 226, 0, 232);
    cairo_fill(cr);
    // The lamps' warm light on the floor.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 232, w, bottom - 232);
    setRadial(cr, w / 2.0, 250, 20, 420, {{0, withAlpha(hex(0xFFB050), 0.3)}, {1, withAlpha(hex(0xFFB050), 0)}});
    cairo_fill(cr);
    rangoli(cr, w / 2.0, 335, 230, 0.4);
    Rng rng("home-floor");
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(0, w), y = rng.range(250, bottom);
        if (std::hypot((x - w / 2.0) / 230, (y - 335) / 92) < 1.05) continue;  // not on the rangoli
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(9, 15), rng.range(5, 8));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.85));
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) diya(cr, 66 + i * 106, 222, 40);
    cairo_restore(cr);
}

void homePanel(cairo_t* cr, int w, int h)
{
    const Rgba body = hex(0x5E0A1C);
    const double top = (h - kPanelRows) / 2.0;
    cairo_translate(cr, 0, top);
    const double bottom = h - top;  // in panel rows
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 14, w, bottom - 14);
    setLinear(cr, 0, 0, 0, kPanelRows, {{0, hex(0x8E1430)}, {0.6, body}, {1, body}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 14, w, 100);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        paisley(cr, 32 + i * 64, 62, 30, -kPi / 2 + (i % 2 ? 0.3 : -0.3), withAlpha(goldLight(), 0.35),
                withAlpha(gold(), 0.08), 1.4, false);
    }
    cairo_restore(cr);
    // Trim: gold band with beads and small scallops hanging below.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 16);
    setGold(cr, 0, 0, 0, 16);
    cairo_fill(cr);
    for (int i = 0; i < 48; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 8 + i * 16, 16, 8, 0, kPi);
        setColor(cr, gold());
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, 8 + i * 16, 8, 2.4);
        setColor(cr, (i % 2) ? hex(0xC8102E) : emerald());
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 112, w, 3);
    setColor(cr, withAlpha(gold(), 0.6));
    cairo_fill(cr);
    // Below the trim line: a faint butti lattice (small paisleys and dots, staggered), quiet
    // enough for the title that sits on it, down to the image's last row.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 118, w, bottom - 118);
    setColor(cr, body);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 118, w, bottom - 118);
    cairo_clip(cr);
    int row = 0;
    for (double y = 150; y < bottom + 40; y += 56, ++row) {
        const double shift = (row % 2) * 48;
        for (double x = -48 + shift; x < w + 48; x += 96) {
            paisley(cr, x, y, 18, -kPi / 2 + (row % 2 ? 0.4 : -0.4), withAlpha(goldLight(), 0.16),
                    withAlpha(gold(), 0.05), 1.1, false);
            cairo_new_path(cr);
            circle(cr, x + 48, y + 2, 2.2);
            setColor(cr, withAlpha(goldLight(), 0.22));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    stageFloor(cr, w, bottom);
}

// The game's name, as large as the band under the buttons allows: the image is centred at y 32
// and the screen may end at y 0, so the lettering keeps to its upper 70 rows (a margin under the
// subtitle on 3:4 screens).
void homeTitle(cairo_t* cr, int w, int h)
{
    (void)h;
    // Flourishes either side of the lettering.
    for (double s : {-1.0, 1.0}) {
        const double x = w / 2.0 + s * 196;
        paisley(cr, x, 33, 30, s > 0 ? 0.2 : kPi - 0.2, goldDark(), gold(), 1.6, true);
        vine(cr, x + s * 20, 37, x + s * 150, 31, 6, goldDark(), 2.2, 5, gold());
    }
    TextStyle title;
    title.font = Font::Script;
    title.size = 58;
    title.fill = {{0, hex(0xFFF6C8)}, {0.45, hex(0xFFD35A)}, {1, hex(0xE0901E)}};
    title.outline = hex(0x6A0A14);
    title.outlineWidth = 3.5;
    title.shadowBlur = 3;
    title.shadowDy = 2;
    title.shadow = withAlpha(ink(), 0.6);
    drawText(cr, "Shubh Vivah", w / 2.0, 47, title);
    TextStyle sub;
    sub.size = 16;
    sub.fill = {{0, ivory()}, {1, cream()}};
    sub.outline = hex(0x4A0610);
    sub.outlineWidth = 1.8;
    drawText(cr, "An Indian Wedding Story", w / 2.0, 66, sub);
    sparkle(cr, w / 2.0 + 150, 12, 8, withAlpha(white(), 0.95));
    sparkle(cr, w / 2.0 - 158, 40, 6, withAlpha(white(), 0.85));
}

void playIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        cairo_move_to(c, -0.55, -0.8);
        cairo_curve_to(c, -0.55, -0.95, -0.4, -1.0, -0.28, -0.93);
        cairo_line_to(c, 0.85, -0.12);
        cairo_curve_to(c, 0.98, -0.04, 0.98, 0.04, 0.85, 0.12);
        cairo_line_to(c, -0.28, 0.93);
        cairo_curve_to(c, -0.4, 1.0, -0.55, 0.95, -0.55, 0.8);
        cairo_close_path(c);
    });
}

const Recipes recipes([] {
    addWideRoom("MainScreen", "Homebg.jpg", 1024, homeBackground);
    addWidePicture("MainScreen", "HomePanel.png", kPanelRows + 2 * kPanelReach, homePanel);
    addPicture("MainScreen", "HomeTitle.png", 720, 96, homeTitle);
    addPicture("MainScreen", "HomePlay.png", 240, 130, [](cairo_t* cr, int w, int h) {
        pillButton(cr, 14, 8, w - 28, h - 30, buttonColors(hex(0x2BAE66)), "Play", 44, playIcon);
    });
});

}  // namespace

}  // namespace assetgen
