// The splash and loading screen: its festive background and the game's round emblem (a
// kalash with mango leaves and marigolds inside a gold lotus ring), plus the level
// selection's background.
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

void kalash(cairo_t* cr, double cx, double cy, double s)
{
    // Up to the matching restore, coordinates are pot units around (cx, cy) with y down. At s = 1
    // the belly ends at about y = 84, a height the emblem relies on to stand the pot on its
    // ribbon.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // Mango leaves fanning out of the mouth.
    for (int i = 0; i < 7; ++i) {
        // -pi/2 points up because y grows downward. i = 3 gives the upright middle leaf with size
        // 70; i = 0 leans 1.08 radians to the left with size 52.
        const double a = -kPi / 2 + (i - 3) * 0.36;
        leaf(cr, 0, -62, a, 70 - std::abs(i - 3) * 6, i % 2 ? hex(0x2E8B3A) : hex(0x3FA34A));
    }
    // Coconut wrapped in red cloth.
    cairo_new_path(cr);
    ellipse(cr, 0, -86, 26, 32);
    setRadial2(cr, -8, -98, 2, 0, -86, 34, {{0, hex(0xB07A48)}, {1, hex(0x6A3E1C)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -27, -76);
    cairo_curve_to(cr, -14, -60, 14, -60, 27, -76);
    cairo_line_to(cr, 24, -64);
    cairo_curve_to(cr, 10, -52, -10, -52, -24, -64);
    cairo_close_path(cr);
    setColor(cr, hex(0xD01631));
    cairo_fill(cr);
    // Pot: rim, neck, round body.
    cairo_new_path(cr);
    // The rim spans y = -65 to -47 and the body starts at -50, so the body, painted afterwards,
    // overlaps it and leaves no gap.
    ellipse(cr, 0, -56, 40, 9);
    setGold(cr, -40, -64, 40, -48);
    fillOutlined(cr, goldDark(), 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, -50);
    cairo_curve_to(cr, -24, -36, -30, -30, -44, -20);
    cairo_curve_to(cr, -80, 4, -78, 62, -40, 78);
    cairo_curve_to(cr, -20, 86, 20, 86, 40, 78);
    // The right side repeats the left curves in reverse order with x negated; a control point
    // moved on one side must move on the other too.
    cairo_curve_to(cr, 78, 62, 80, 4, 44, -20);
    cairo_curve_to(cr, 30, -30, 24, -36, 26, -50);
    cairo_close_path(cr);
    setLinear(cr, -76, 0, 76, 0, {{0, hex(0x8A4A12)}, {0.25, hex(0xE6A040)}, {0.45, hex(0xFFE9A6)},
                                   {0.62, hex(0xF2C45A)}, {1, hex(0x7A3A0E)}});
    fillOutlined(cr, hex(0x6A300A), 1.8);
    // Red thread, kumkum dots and a marigold string round the belly.
    cairo_new_path(cr);
    cairo_move_to(cr, -58, 8);
    cairo_curve_to(cr, -20, 18, 20, 18, 58, 8);
    setColor(cr, hex(0xC8102E));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // The outer dots sit higher, at y = 34 against 40 in the middle, so the row bows downward
        // like the thread above it.
        circle(cr, i * 18, 40 - std::abs(i) * 3, 4);
        setColor(cr, hex(0xC8102E));
        cairo_fill(cr);
    }
    garlandSwag(cr, -36, -28, 36, -28, 12, 7);
    cairo_restore(cr);
}

void emblem(cairo_t* cr, int w, int h)
{
    // Both values come from the width alone, so the picture has to be square. At the registered
    // 420 pixels c is 210 and R is 182.
    const double c = w / 2.0, R = w / 2.0 - 28;
    // Lotus petals round the ring.
    dropShadow(cr, [&](cairo_t* t) { circle(t, c, c, R); }, 8, 0, 5, withAlpha(ink(), 0.45));
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        cairo_new_path(cr);
        petal(cr, c + std::cos(a) * R * 0.78, c + std::sin(a) * R * 0.78, a, R * 0.24, R * 0.2);
        // The gradient runs over the whole emblem, not over one petal, so petals at the top come
        // out lighter than those at the bottom.
        setLinear(cr, c, c - R, c, c + R, {{0, hex(0xFFB74D)}, {1, hex(0xE0661A)}});
        fillOutlined(cr, hex(0x9A3A12), 1.2);
    }
    cairo_new_path(cr);
    // This disc reaches past 0.78 R, where the petals are placed, and so hides their inner ends.
    circle(cr, c, c, R * 0.84);
    setGold(cr, c - R, c - R, c + R, c + R);
    fillOutlined(cr, goldDark(), 1.5);
    // The gold stays visible between 0.74 R and 0.84 R; the beads below are centred at 0.79 R, the
    // middle of that ring.
    const double inner = R * 0.74;
    cairo_new_path(cr);
    circle(cr, c, c, inner);
    setRadial2(cr, c - inner * 0.3, c - inner * 0.4, inner * 0.1, c, c, inner,
               {{0, hex(0xD8305A)}, {0.6, hex(0x9E1038)}, {1, hex(0x5A0A22)}});
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * kPi / 40;
        cairo_new_path(cr);
        circle(cr, c + std::cos(a) * R * 0.79, c + std::sin(a) * R * 0.79, 2.6);
        // The two colours alternate cleanly all the way round because the number of beads is even.
        setColor(cr, (i % 2) ? hex(0xFFF4C8) : hex(0xC8102E));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, c, c, inner);
    // The clip holds the mandala and the glow inside the red disc. It has to be lifted before the
    // ribbon, whose tails reach 170 from the centre while the disc's radius is about 135.
    cairo_clip(cr);
    MandalaStyle m;
    m.line = withAlpha(goldLight(), 0.22);
    m.lineWidth = 1.6;
    mandala(cr, c, c, inner * 0.98, m);
    cairo_new_path(cr);
    circle(cr, c, c - 10, inner * 0.7);
    setRadial(cr, c, c - 10, 0, inner * 0.7, {{0, withAlpha(hex(0xFFD27A), 0.5)}, {1, withAlpha(hex(0xFFD27A), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The scale is about 0.9 here, so the pot's foot lands near y = 287, where the middle of the
    // ribbon's top edge runs.
    kalash(cr, c, c + 2, inner / 150);
    for (double s : {-1.0, 1.0}) {
        // marigold with arguments draws a flower, marigold() without any is the palette colour.
        // The colours swap between the two sides.
        marigold(cr, c + s * inner * 0.64, c + inner * 0.28, 17, s < 0 ? marigold() : yellow());
        marigold(cr, c + s * inner * 0.76, c + inner * 0.05, 12, s < 0 ? yellow() : marigold());
    }
    // Name ribbon across the bottom.
    const double ry = c + R * 0.62;
    // The notched tails start at 120 from the centre and go first, so that the front band, 136
    // wide on each side, covers their inner edges.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        polygon(cr, {{c + s * 120, ry - 20}, {c + s * 170, ry - 14}, {c + s * 152, ry + 6}, {c + s * 170, ry + 26},
                     {c + s * 120, ry + 22}});
        setColor(cr, hex(0x8E0A20));
        fillOutlined(cr, hex(0x5A0612), 1.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, c - 136, ry - 26);
    cairo_curve_to(cr, c - 60, ry - 38, c + 60, ry - 38, c + 136, ry - 26);
    cairo_line_to(cr, c + 136, ry + 16);
    // The lower edge is the upper one moved down by 42, which keeps the band equally high along
    // its whole bow.
    cairo_curve_to(cr, c + 60, ry + 4, c - 60, ry + 4, c - 136, ry + 16);
    cairo_close_path(cr);
    setLinear(cr, 0, ry - 36, 0, ry + 16, {{0, hex(0xE0243C)}, {1, hex(0xA0101E)}});
    fillOutlined(cr, goldDark(), 2);
    TextStyle t;
    t.font = Font::Script;
    t.size = 40;
    t.fill = {{0, hex(0xFFF6C8)}, {1, hex(0xF2B642)}};
    t.outline = hex(0x5A0612);
    t.outlineWidth = 2;
    drawText(cr, "Shubh Vivah", c, ry + 2, t);
    sparkle(cr, c + 96, ry - 44, 9, withAlpha(white(), 0.95));
    sparkle(cr, c - 110, c - R * 0.5, 7, withAlpha(white(), 0.8));
}

// The seven lamps stand at x = 54, 164 and so on to 714, which leaves 54 at both ends only for a
// width of 768.
void loadingBackground(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x4A0A3A);
    style.middle = hex(0xA8245A);
    style.bottom = hex(0xF0943A);
    style.mandalaY = 0.5;
    style.mandalaRadius = 0.46;
    style.mandalaAlpha = 0.18;
    style.bokehCount = 50;
    style.seed = "loading";
    backdrop(cr, w, h, style);
    // Diyas along the bottom edge.
    for (int i = 0; i < 7; ++i) diya(cr, 54 + i * 110, h - 40, 46);
}

// A festival lantern (kandil) hanging on a chain from `top`: a gold frame round glowing glass
// panels, a cap and a tassel, its body centred at (cx, cy).
void lantern(cairo_t* cr, double cx, double top, double cy, Rgba glass)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, cy - 56);
    setColor(cr, withAlpha(goldDark(), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, cx, cy, 90);
    setRadial(cr, cx, cy, 6, 90, {{0, withAlpha(lighter(glass, 0.5), 0.4)}, {1, withAlpha(glass, 0)}});
    cairo_fill(cr);
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx, cy - 46);
        cairo_curve_to(c, cx + 30, cy - 40, cx + 38, cy - 8, cx + 34, cy + 14);
        cairo_curve_to(c, cx + 28, cy + 36, cx + 10, cy + 46, cx, cy + 50);
        cairo_curve_to(c, cx - 10, cy + 46, cx - 28, cy + 36, cx - 34, cy + 14);
        cairo_curve_to(c, cx - 38, cy - 8, cx - 30, cy - 40, cx, cy - 46);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    setRadial2(cr, cx - 8, cy - 6, 4, cx, cy, 50, {{0, lighter(glass, 0.75)}, {0.5, lighter(glass, 0.2)}, {1, darker(glass, 0.3)}});
    fillOutlined(cr, goldDark(), 2);
    // The frame's ribs and bands.
    for (double k : {-0.5, 0.0, 0.5}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - 46);
        cairo_curve_to(cr, cx + k * 46, cy - 20, cx + k * 50, cy + 20, cx, cy + 50);
        setColor(cr, withAlpha(gold(), 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double y : {cy - 20, cy + 24}) {
        const double half = y < cy ? 31 : 28;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half / 2, y + 5, cx + half / 2, y + 5, cx + half, y);
        setColor(cr, gold());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    roundedRect(cr, cx - 14, cy - 58, 28, 14, 5);
    setGold(cr, cx - 14, 0, cx + 14, 0);
    fillOutlined(cr, goldDark(), 1);
    cairo_new_path(cr);
    teardrop(cr, cx, cy + 64, 7, 18);
    setColor(cr, hex(0xC8102E));
    fillOutlined(cr, goldDark(), 1);
    cairo_new_path(cr);
    circle(cr, cx, cy + 52, 4);
    setGold(cr, cx - 4, cy + 48, cx + 4, cy + 56);
    cairo_fill(cr);
}

void levelBackground(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x3A0A4A);
    style.middle = hex(0x8E1E6A);
    style.bottom = hex(0xE05A4A);
    style.mandalaY = 0.48;
    style.mandalaRadius = 0.5;
    style.mandalaAlpha = 0.14;
    style.bokehCount = 60;
    style.seed = "levels";
    backdrop(cr, w, h, style);
    // Lanterns hanging from the top garland over the level picture: tall screens show them above
    // it, squat ones only their chains.
    lantern(cr, 150, 40, 170, hex(0xE0245E));
    lantern(cr, w / 2.0, 60, 150, hex(0xF39A1E));
    lantern(cr, w - 150.0, 40, 170, hex(0x1CB5C4));
    // Paisleys in the corners and a lotus row along the bottom.
    for (double s : {0.0, 1.0}) {
        paisley(cr, s * w + (s ? -70 : 70), h - 190, 90, s ? -2.4 : -0.7, withAlpha(goldLight(), 0.3),
                withAlpha(gold(), 0.08), 2);
    }
    // Below the level pictures and the name form, which tall screens stretch into the lower
    // third: warm light on the floor, a rangoli framed by diyas and lotuses. On squat screens the
    // level picture hides the rangoli's far edge, as a thing standing on the floor would.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 60);
    cairo_scale(cr, 1, 0.45);
    setRadial(cr, 0, 0, 20, 440, {{0, withAlpha(hex(0xFFB060), 0.35)}, {1, withAlpha(hex(0xFFB060), 0)}});
    cairo_paint(cr);
    cairo_restore(cr);
    rangoli(cr, w / 2.0, h - 70, 190, 0.25);
    for (double x : {70.0, w - 70.0}) diya(cr, x, h - 84, 34);
    for (int i = 0; i < 9; ++i) {
        const double x = 42 + i * 86;
        if (std::abs(x - w / 2.0) > 200) lotus(cr, x, h - 26, 34, hex(0xF48FB1), hex(0xFFD54F));
    }
}

const Recipes recipes([] {
    addWidePicture("Common", "LoadingBg.jpg", 1024, loadingBackground);
    addPicture("Resources", "GameIcon.png", 420, 420, emblem);
    addWidePicture("Common", "LevelBg.jpg", 1024, levelBackground);
});

}  // namespace

}  // namespace assetgen
