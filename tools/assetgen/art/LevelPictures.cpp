// The level selection pictures "Level1.jpg", "Level2.jpg", ...: a framed card per level with
// its number, a picture of its activity and its name. One row per level of game/app/Levels.cpp.
#include "art/LevelScenes.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <iterator>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

// Pairs a level's title and scene with the two ends of its vertical background gradient. The scene
// function draws around its own origin, which card() moves to the picture's middle first.
struct LevelCard {
    const char* title;
    Rgba top, bottom;
    void (*scene)(cairo_t*);
};

// Row order sets the level number: row 0 becomes Level1.jpg and row 10 Level11.jpg, so moving a
// row changes both the file name and the ribbon text.
const LevelCard kCards[] = {
    {"The Chat", hex(0x3E6FB0), hex(0xB05A9A), art::chatScene},
    {"The Rings", hex(0x8E2A6A), hex(0xE07A8A), art::ringsScene},
    {"Invitation Card", hex(0xC0502A), hex(0xF2B05A), art::cardScene},
    {"The Doli", hex(0x1E7A6A), hex(0x8ACB8A), art::doliScene},
    {"Wedding Car", hex(0x4A3A8A), hex(0xC08AC8), art::carScene},
    {"Face Spa", hex(0x2A9AA8), hex(0xB8E6D8), art::spaScene},
    {"Henna: Hands", hex(0xA8601E), hex(0xF2CC7A), art::hennaHandScene},
    {"Henna: Feet", hex(0x8A4A1A), hex(0xE8B878), art::hennaFeetScene},
    {"Bridal Makeup", hex(0xB8306A), hex(0xF8A8C0), art::makeupScene},
    {"Bridal Dress", hex(0x7A1A4A), hex(0xE8789A), art::dressScene},
    {"The Sacred Fire", hex(0x6A0A1E), hex(0xE8743A), art::fireScene},
};

// The gold frame's bevel and ornament: a dark outer line, a lit edge, a row of beads round its
// middle, and a marigold rosette with two beads in each corner (the JPEG's corners are square, so
// they are made ornaments rather than left as flat gold).
void frameOrnament(cairo_t* cr, int w, int h, double b)
{
    // A stroke straddles its path, so insetting by half the width of 3 keeps the whole line on the
    // picture, covering pixels 0 to 3.
    cairo_new_path(cr);
    cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
    setColor(cr, hex(0x6A3A08));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
    setColor(cr, withAlpha(goldLight(), 0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // With b = 18 this gives 10.5, slightly inside the band's centre because the two edge lines
    // take up the outer 5.5 pixels.
    const double mid = b / 2 + 1.5;
    // The gradient's small inner circle sits up and to the left by 0.35 of the radius, which makes
    // the bead look lit from that side.
    auto bead = [&](double x, double y, double r, Rgba c) {
        cairo_new_path(cr);
        circle(cr, x, y, r);
        setRadial2(cr, x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r, {{0, lighter(c, 0.6)}, {1, c}});
        fillOutlined(cr, withAlpha(hex(0x6A3A08), 0.8), 0.8);
    };
    // Starting at 48 leaves room for the corner rosettes, whose side beads reach 47.5. At width
    // 560 the last bead lands on 510.
    for (double x = 48; x <= w - 48; x += 22) {
        bead(x, mid, 2.6, goldLight());
        bead(x, h - mid, 2.6, goldLight());
    }
    for (double y = 48; y <= h - 48; y += 22) {
        bead(mid, y, 2.6, goldLight());
        bead(w - mid, y, 2.6, goldLight());
    }
    for (double cx : {mid + 6, w - mid - 6})
        for (double cy : {mid + 6, h - mid - 6}) {
            // The signs point inward from each corner, so the left rosette at 16.5 puts its side
            // bead at 42.5.
            const double sx = cx < w / 2.0 ? 1 : -1, sy = cy < h / 2.0 ? 1 : -1;
            bead(cx + sx * 26, cy, 5, hex(0xFFC233));
            bead(cx, cy + sy * 26, 5, hex(0xFFC233));
            marigold(cr, cx, cy, 15, marigoldDeep());
            bead(cx, cy, 4.5, hex(0xC8102E));
        }
}

void card(cairo_t* cr, int w, int h, int level)
{
    // Levels count from 1 and there is no range check, so level must lie between 1 and the number
    // of rows.
    const LevelCard& c = kCards[level - 1];
    // Gold frame over the whole picture (a JPEG has no transparent corners).
    setGold(cr, 0, 0, w, h);
    cairo_paint(cr);
    const double b = 18;
    // Only appends the outline, so each caller starts a new path first. Fill, clip and border
    // share it and therefore line up exactly.
    auto inner = [&](cairo_t* t) { roundedRect(t, b, b, w - 2 * b, h - 2 * b, 26); };
    cairo_new_path(cr);
    inner(cr);
    setLinear(cr, 0, b, 0, h - b, {{0, c.top}, {1, c.bottom}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    cairo_clip(cr);
    MandalaStyle m;
    m.line = withAlpha(white(), 0.16);
    m.lineWidth = 2;
    mandala(cr, w / 2.0, h * 0.47, w * 0.48, m);
    Rng rng("level-" + std::to_string(level));
    bokeh(cr, rng, b, b, w - 2 * b, h - 2 * b, 22, withAlpha(hex(0xFFF0D0), 0.25), 6, 22);
    // This inner save undoes the move to the scene's origin; the outer one undoes the clip, so
    // that the border and frame below are drawn whole.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.49);
    c.scene(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    inner(cr);
    setColor(cr, goldDark());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    frameOrnament(cr, w, h, b);
    // Level badge: a ribbon across the top.
    const double ry = 64;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 - 150, ry - 30);
    cairo_line_to(cr, w / 2.0 + 150, ry - 30);
    // The middle point lies 20 pixels further in than the corners, which cuts the ribbon's notched
    // end.
    cairo_line_to(cr, w / 2.0 + 130, ry);
    cairo_line_to(cr, w / 2.0 + 150, ry + 30);
    cairo_line_to(cr, w / 2.0 - 150, ry + 30);
    cairo_line_to(cr, w / 2.0 - 130, ry);
    cairo_close_path(cr);
    setLinear(cr, 0, ry - 30, 0, ry + 30, {{0, hex(0xE0243C)}, {1, hex(0x9E0F28)}});
    fillOutlined(cr, gold(), 4);
    TextStyle t;
    t.font = Font::Script;
    t.size = 44;
    t.fill = {{0, hex(0xFFF6C8)}, {1, hex(0xF2B642)}};
    t.outline = hex(0x5A0612);
    t.outlineWidth = 2.5;
    t.shadowBlur = 3;
    drawText(cr, "Level " + std::to_string(level), w / 2.0, ry + 15, t);
    // Name plate at the bottom.
    const double py = h - 72;
    cairo_new_path(cr);
    roundedRect(cr, 60, py - 30, w - 120, 60, 30);
    setLinear(cr, 0, py - 30, 0, py + 30, {{0, hex(0xFFF8EC)}, {1, hex(0xF2DEB8)}});
    fillOutlined(cr, gold(), 4);
    TextStyle name;
    // The text gets 390 of the plate's 440 pixels, and the baseline offset below scales with the
    // chosen size to keep it vertically centred.
    name.size = fitSize(cr, c.title, Font::Bold, 34, w - 170);
    name.fill = {{0, hex(0x8E0A20)}, {1, hex(0x5A0612)}};
    drawText(cr, c.title, w / 2.0, py + name.size * 0.36, name);
    for (double s : {-1.0, 1.0}) marigold(cr, w / 2.0 + s * (w / 2.0 - 60), py, 18, s < 0 ? marigold() : yellow());
}

// Must stay below kCards, since objects in one source file are initialised in order. The level is
// captured by value, so each callback keeps its own number after the loop moves on.
const Recipes recipes([] {
    for (int level = 1; level <= static_cast<int>(std::size(kCards)); ++level)
        addPicture("Resources", "Level" + std::to_string(level) + ".jpg", 560, 740,
                   [level](cairo_t* cr, int w, int h) { card(cr, w, h, level); });
});

}  // namespace

}  // namespace assetgen
