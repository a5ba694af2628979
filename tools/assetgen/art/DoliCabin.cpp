// The doli's first layer: the cabin and its pole, ten of them and the bare one.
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

// The cabin's outline and what its corners carry.
struct Shape {
    // Adds the outline's points to the current path, starting with a move; cabinPath() opens and
    // closes it, so an outline need not return to its first point.
    void (*outline)(cairo_t* cr);
    // Positive moves both pillars outwards and negative moves them in: with 10 their centres are
    // at x = 242 and 528, with -6 at 258 and 512.
    double pillarOffset;  // how far the pillars sit outside the straight sides
    // The first two are read in pillars() and the last in cabin(), and they take effect only on a
    // cabin that isn't bare.
    bool twisted, domed, crest;
};

// Declared ahead because the painter types below take a Cabin, while Cabin itself holds pointers
// of those types.
struct Cabin;
using PatternPainter = void (*)(cairo_t* cr, const Cabin& c);
using PoleEndPainter = void (*)(cairo_t* cr, double x, double dir, const Rgba& metal);
using BasePainter = void (*)(cairo_t* cr, const Cabin& c);

// A cabin is put together from its wood, its trim, its outline and three painted parts.
struct Cabin {
    // The cabins below fill this struct by position, so wood must stay before trim: swapping them
    // still compiles but exchanges wall and metal colours. The trim also decides whether the pole
    // is silver or gold.
    Rgba wood, trim;
    Shape shape;
    // Called while the walls' outline is the clip, so a pattern may run past the sides without
    // spilling out of the cabin.
    PatternPainter pattern;
    // Called once for each end of the pole, with dir -1 on the left and 1 on the right. Painters
    // that aren't symmetric multiply their x offsets by dir to mirror themselves.
    PoleEndPainter end;
    // Painted before the walls, which then cover whatever part of the base reaches above the floor
    // line.
    BasePainter base;
};

// ---- outlines -------------------------------------------------------------

void straightSides(cairo_t* cr)
{
    cairo_move_to(cr, kCabL, kCabTop);
    cairo_line_to(cr, kCabR, kCabTop);
    cairo_line_to(cr, kCabR, kCabBot);
    cairo_line_to(cr, kCabL, kCabBot);
}

// The sides bow out.
void barrelSides(cairo_t* cr)
{
    cairo_move_to(cr, kCabL + 6, kCabTop);
    cairo_line_to(cr, kCabR - 6, kCabTop);
    // The control points lie 32 units outside the corners, but a Bezier with both controls level
    // reaches three quarters of that: the side peaks 24 units beyond the corner, at x = 536. That
    // stays inside kPatR, 548, so the patterns still fill the bulge.
    cairo_curve_to(cr, kCabR + 26, kCabTop + 120, kCabR + 26, kCabBot - 120, kCabR - 6, kCabBot);
    cairo_line_to(cr, kCabL + 6, kCabBot);
    cairo_curve_to(cr, kCabL - 26, kCabBot - 120, kCabL - 26, kCabTop + 120, kCabL + 6, kCabTop);
}

// Wider at the top.
void flaredSides(cairo_t* cr)
{
    // The top corners stand 18 units outside the nominal sides and the bottom ones 6 units inside,
    // so the walls narrow by 24 units on each side.
    cairo_move_to(cr, kCabL - 18, kCabTop);
    cairo_line_to(cr, kCabR + 18, kCabTop);
    cairo_line_to(cr, kCabR - 6, kCabBot);
    cairo_line_to(cr, kCabL + 6, kCabBot);
}

// The values after the outline are pillar offset, twisted, domed and crest, in that order.
const Shape kStraight{straightSides, 0, false, false, false};
const Shape kScalloped{straightSides, 0, true, false, true};  // twisted pillars and a scalloped crest
// The offset matches the 6 units by which the barrel's corners are drawn in, so the pillars stand
// on the corners and the walls bulge past them.
const Shape kBarrel{barrelSides, -6, false, false, false};
// The pillars are upright while the walls slope, so the offset of 10 is a compromise between 18
// outside at the top and 6 inside at the bottom.
const Shape kFlared{flaredSides, 10, true, false, false};
const Shape kDomed{straightSides, 0, false, true, false};  // domed corner pillars

void cabinPath(cairo_t* cr, const Shape& shape)
{
    // This adds to whatever path is already there. Callers that want the outline alone clear the
    // path first with cairo_new_path.
    cairo_new_sub_path(cr);
    shape.outline(cr);
    cairo_close_path(cr);
}

// ---- patterns on the cabin's walls ----------------------------------------

// The walls' pattern reaches past the sides so it fills every outline.
constexpr double kPatL = kCabL - 30, kPatR = kCabR + 30;

Rgba trimLine(const Cabin& c) { return withAlpha(c.trim, 0.85); }

// Plain boards.
void planks(cairo_t* cr, const Cabin& c)
{
    // Seams fall at y = 462, 508 and so on to 784, eight in all; the first is 30 below the top, so
    // none lies on the outline.
    for (double y = kCabTop + 30; y < kCabBot; y += 46) {
        cairo_new_path(cr);
        cairo_move_to(cr, kPatL, y);
        cairo_line_to(cr, kPatR, y);
        setColor(cr, withAlpha(darker(c.wood, 0.3), 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Boards with the grain running along them and a knot here and there: the bare cabin's wood.
void grainedPlanks(cairo_t* cr, const Cabin& c)
{
    // The seams go down first, so the grain and knots are drawn over them.
    planks(cr, c);
    // The seed is a fixed name, so the look depends on the order and number of draws below. Adding
    // or removing one changes the lines and knots that come after it.
    Rng rng("doli-grain");
    for (double y = kCabTop + 8; y < kCabBot; y += 9) {
        // Drawn once per line, outside the inner loop, so that a line keeps one height and phase
        // along its length. With x / 40 a full wave takes about 251 units, a little more than one
        // across the walls.
        const double wave = rng.range(2, 5), phase = rng.range(0, 2 * kPi);
        cairo_new_path(cr);
        for (double x = kPatL; x <= kPatR; x += 12) {
            const double yy = y + wave * std::sin(x / 40 + phase);
            // The exact comparison of doubles holds because x starts as kPatL itself; the first
            // point must be a move so the line has a beginning.
            if (x == kPatL) cairo_move_to(cr, x, yy);
            else cairo_line_to(cr, x, yy);
        }
        setColor(cr, withAlpha(rng.chance(0.5) ? darker(c.wood, 0.35) : lighter(c.wood, 0.15), rng.range(0.18, 0.35)));
        cairo_set_line_width(cr, rng.range(1, 2));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {
        // Centres keep 30 units from the walls' edges, so a knot 9 by 4 in radius is never cut by
        // the outline. The window is painted later and covers those that land inside it.
        const double x = rng.range(kCabL + 30, kCabR - 30), y = rng.range(kCabTop + 30, kCabBot - 30);
        cairo_new_path(cr);
        ellipse(cr, x, y, 9, 4);
        setColor(cr, withAlpha(darker(c.wood, 0.45), 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// The bare cabin's joinery: a bevelled frame round its walls and brass caps on its corners.
void bevelAndCaps(cairo_t* cr)
{
    constexpr double inset = 14;
    const Rgba light = withAlpha(hex(0xE8B888), 0.6), dark = withAlpha(hex(0x2A1408), 0.55);
    // Dark lines at the top and left with light ones at the bottom and right make the panel look
    // sunk, as if lit from the upper left. Swapping the two colours would make it look raised.
    const struct {
        double x0, y0, x1, y1;
        Rgba colour;
    } edges[] = {{kCabL + inset, kCabTop + inset, kCabR - inset, kCabTop + inset, dark},
                 {kCabL + inset, kCabTop + inset, kCabL + inset, kCabBot - inset, dark},
                 {kCabL + inset, kCabBot - inset, kCabR - inset, kCabBot - inset, light},
                 {kCabR - inset, kCabTop + inset, kCabR - inset, kCabBot - inset, light}};
    for (const auto& e : edges) {
        cairo_new_path(cr);
        cairo_move_to(cr, e.x0, e.y0);
        cairo_line_to(cr, e.x1, e.y1);
        setColor(cr, e.colour);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double x : {kCabL, kCabR})
        for (double y : {kCabTop, kCabBot}) {
            // The signs point from the corner into the cabin: 1, 1 at the top left and -1, -1 at
            // the bottom right. One set of offsets then serves all four corners.
            const double sx = x == kCabL ? 1 : -1, sy = y == kCabTop ? 1 : -1;
            cairo_new_path(cr);
            // An L-shaped cap that starts 3 units outside the corner, with arms reaching 40 in and
            // 9 deep. At the top left it runs from 249, 429 to 292 along the top and to 472 down
            // the side.
            polygon(cr, {{x - sx * 3, y - sy * 3}, {x + sx * 40, y - sy * 3}, {x + sx * 40, y + sy * 9},
                         {x + sx * 9, y + sy * 9}, {x + sx * 9, y + sy * 40}, {x - sx * 3, y + sy * 40}});
            setGold(cr, x - 3, y - 3, x + sx * 40, y + sy * 40);
            fillOutlined(cr, hex(0x6A4010), 1.2);
            for (double d : {20.0, 32.0})
                for (int k = 0; k < 2; ++k) {
                    cairo_new_path(cr);
                    // Two studs on each arm, 20 and 32 units from the corner: k = 0 puts them on
                    // the horizontal arm, k = 1 on the upright one. The offset of 3 is the middle
                    // of an arm that spans -3 to 9.
                    circle(cr, x + sx * (k ? 3 : d), y + sy * (k ? d : 3), 2.2);
                    setColor(cr, hex(0xFFF0C0));
                    cairo_fill(cr);
                }
        }
}

// A criss-cross lattice.
void lattice(cairo_t* cr, const Cabin& c)
{
    const Rgba line = trimLine(c);
    cairo_new_path(cr);
    // Each step adds two lines from one point on the top edge, running 380 units sideways over the
    // walls' height of 380, so they cross at right angles.
    for (double k = -400; k < 400; k += 26) {
        cairo_move_to(cr, kMidX + k, kCabTop);
        cairo_line_to(cr, kMidX + k + 380, kCabBot);
        cairo_move_to(cr, kMidX + k, kCabTop);
        cairo_line_to(cr, kMidX + k - 380, kCabBot);
    }
    setColor(cr, line);
    cairo_set_line_width(cr, 3);
    // All lines are stroked as one path. Stroked one by one, the translucent trim would build up
    // and show darker at the crossings.
    cairo_stroke(cr);
}

// Rows of paisleys.
void paisleys(cairo_t* cr, const Cabin& c)
{
    const Rgba line = trimLine(c);
    for (double y = kCabTop + 40; y < kCabBot; y += 70)
        for (double x = kPatL + 40; x < kPatR; x += 70)
            paisley(cr, x + (static_cast<int>(y) % 140 ? 35 : 0), y, 34, 0.5, line, withAlpha(c.trim, 0.2), 2, false);
}

// Little round mirrors set in gold.
void mirrorWork(cairo_t* cr, const Cabin&)
{
    for (double y = kCabTop + 24; y < kCabBot; y += 38)
        for (double x = kPatL + 20; x < kPatR; x += 38) {
            // Odd rows move by 19, half the pitch, so mirrors sit between those above. Row y = 456
            // gives 24 / 38, which truncates to 0 and stays; y = 494 gives 62 / 38, truncated to
            // 1, and shifts.
            const double ox = static_cast<int>((y - kCabTop) / 38) % 2 ? 19 : 0;
            cairo_new_path(cr);
            circle(cr, x + ox, y, 9);
            // The bright centre lies 3 units up and left of the disc's own centre, which gives the
            // mirror its glint.
            setRadial2(cr, x + ox - 3, y - 3, 0, x + ox, y, 9,
                       {{0, white()}, {0.6, hex(0xC8D4E0)}, {1, hex(0x7A8898)}});
            cairo_fill_preserve(cr);
            setColor(cr, hex(0xFFD23F));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
}

// Pink lotuses.
void lotuses(cairo_t* cr, const Cabin&)
{
    // Rows at y = 492, 602 and 712, four flowers in each; the outer ones may be trimmed by the
    // clip.
    for (double y = kCabTop + 60; y < kCabBot; y += 110)
        for (double x = kPatL + 50; x < kPatR; x += 90)
            lotus(cr, x, y, 44, withAlpha(hex(0xF8BBD0), 0.9), hex(0xFFD23F));
}

// Two filigree medallions.
void filigree(cairo_t* cr, const Cabin& c)
{
    const Rgba line = trimLine(c);
    MandalaStyle m;
    m.line = line;
    m.lineWidth = 2;
    m.petals = 12;
    m.hatched = false;
    for (double y : {kCabTop + 90, kCabBot - 90}) mandala(cr, kMidX, y, 70, m);
}

// Pale stripes with a trim line.
void stripes(cairo_t* cr, const Cabin& c)
{
    const Rgba line = trimLine(c);
    // Bands 16 wide repeat every 36 units, leaving 20 of bare wall between them, and the trim line
    // at x + 8 runs down the middle of its band.
    for (double x = kPatL; x < kPatR; x += 36) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, kCabTop, 16, kCabBot - kCabTop);
        setColor(cr, withAlpha(lighter(c.wood, 0.35), 0.8));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x + 8, kCabTop);
        cairo_line_to(cr, x + 8, kCabBot);
        setColor(cr, line);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Rows of stars.
void stars(cairo_t* cr, const Cabin& c)
{
    for (double y = kCabTop + 30; y < kCabBot; y += 52)
        for (double x = kPatL + 26; x < kPatR; x += 52) {
            cairo_new_path(cr);
            // Odd rows shift by 26, half the pitch: y = 462 gives row 0 and stays, y = 514 gives
            // 82 / 52, truncated to 1, and moves.
            star(cr, x + (static_cast<int>((y - kCabTop) / 52) % 2 ? 26 : 0), y, 5, 13, 5.5);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
}

// Diamonds with a gold dot.
void diamonds(cairo_t* cr, const Cabin& c)
{
    for (double y = kCabTop; y < kCabBot; y += 60)
        for (double x = kPatL; x < kPatR; x += 60) {
            cairo_new_path(cr);
            // The diamond spans 4 to 56 of its 60-unit cell, so neighbouring points stay 8 units
            // apart, less the stroke's width. The dot sits at the cell's centre, 30, 30.
            polygon(cr, {{x + 30, y + 4}, {x + 56, y + 30}, {x + 30, y + 56}, {x + 4, y + 30}});
            setColor(cr, withAlpha(c.trim, 0.7));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_new_path(cr);
            circle(cr, x + 30, y + 30, 7);
            setColor(cr, hex(0xFFD23F));
            cairo_fill(cr);
        }
}

// Climbing vines.
void vines(cairo_t* cr, const Cabin& c)
{
    const Rgba line = trimLine(c);
    // Vines start at the floor at x = 242, 322, 402 and 482 and end at the top 30 units further
    // right, so they climb with a slight lean.
    for (double x = kPatL + 20; x < kPatR; x += 80)
        vine(cr, x, kCabBot, x + 30, kCabTop, 30, line, 2.5, 6, withAlpha(c.trim, 0.6));
}

// Rows of marigolds.
void marigolds(cairo_t* cr, const Cabin&)
{
    for (double y = kCabTop + 30; y < kCabBot; y += 64)
        for (double x = kPatL + 30; x < kPatR; x += 64)
            marigold(cr, x + (static_cast<int>((y - kCabTop) / 64) % 2 ? 32 : 0), y, 15, yellow());
}

// ---- the pole's ends -------------------------------------------------------

// A round knob.
void knob(cairo_t* cr, double x, double, const Rgba& metal)
{
    // The knob is the same from both sides, so the direction is left unnamed and unused.
    const double y = kPoleY;
    cairo_new_path(cr);
    circle(cr, x, y, 20);
    setRadial2(cr, x - 6, y - 6, 0, x, y, 20, {{0, lighter(metal, 0.6)}, {0.6, metal}, {1, darker(metal, 0.5)}});
    cairo_fill(cr);
}

// A peacock's neck curving up from the pole, its crest and a feather eye.
void peacockHead(cairo_t* cr, double x, double dir, const Rgba& metal)
{
    // Horizontal offsets from here on carry dir, so the neck leans away from the cabin at both
    // ends. The metal colours the outline and crest, while the body keeps its own blue.
    const double y = kPoleY;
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
        // Three beads in a shallow arc, the middle one 4 units higher. On the right end, x = 746,
        // they sit at 754, 760 and 766.
        circle(cr, x + dir * (14 + i * 6), y - 80 + std::abs(i) * 4, 4);
        setColor(cr, metal);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, x + dir * 18, y - 60, 3);
    setColor(cr, white());
    cairo_fill(cr);
}

// A lotus bud.
void lotusBud(cairo_t* cr, double x, double, const Rgba& metal)
{
    const double y = kPoleY;
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // Five petals fan out about straight up, 0.42 radians or some 24 degrees apart. They share
        // one base point, so later petals overlap earlier ones.
        petal(cr, x, y, -kPi / 2 + i * 0.42, 36, 16);
        setLinear(cr, x, y - 36, x, y, {{0, hex(0xF8BBD0)}, {1, hex(0xC2185B)}});
        cairo_fill_preserve(cr);
        setColor(cr, metal);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// A parrot.
void parrot(cairo_t* cr, double x, double dir, const Rgba&)
{
    // The plumage has fixed colours, so this painter ignores the pole's metal and uses the
    // direction alone.
    const double y = kPoleY;
    cairo_new_path(cr);
    ellipse(cr, x + dir * 6, y - 24, 16, 22);
    setLinear(cr, x, y - 46, x, y, {{0, hex(0x5CC85A)}, {1, hex(0x1E8E3A)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + dir * 18, y - 34);
    cairo_curve_to(cr, x + dir * 34, y - 34, x + dir * 34, y - 18, x + dir * 24, y - 14);
    // Closing draws the straight edge of the beak, back to where it meets the head.
    cairo_close_path(cr);
    setColor(cr, red());
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x + dir * 12, y - 32, 3);
    setColor(cr, ink());
    cairo_fill(cr);
}

// A curled tip.
void curl(cairo_t* cr, double x, double dir, const Rgba& metal)
{
    const double y = kPoleY;
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        // The angle runs from 0 to 6.4, just over a full turn, while the radius shrinks from 26 to
        // 4. The first point works out to x, y exactly, so the spiral grows out of the pole's
        // centre line.
        const double a = i * 0.16, r = 26 - i * 0.55;
        const double px = x + dir * (r * std::sin(a)), py = y - 26 + r * std::cos(a) - 0;
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    setColor(cr, metal);
    cairo_set_line_width(cr, 7);
    // The round cap stays set on the context afterwards. That doesn't show within cabin(), since
    // what follows the pole's ends there is filled, not stroked.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ---- what the cabin stands on ----------------------------------------------

// A plain plinth on two feet.
void plinth(cairo_t* cr, const Cabin& c)
{
    const Rgba wood = darker(c.wood, 0.25);
    cairo_new_path(cr);
    // The slab starts 4 units above the floor and the walls are painted over that strip, so no gap
    // can show between them.
    roundedRect(cr, kCabL - 30, kCabBot - 4, kCabR - kCabL + 60, 34, 8);
    setLinear(cr, 0, kCabBot, 0, kCabBot + 30, {{0, lighter(wood, 0.2)}, {1, darker(wood, 0.3)}});
    cairo_fill(cr);
    for (double x : {kCabL - 10, kCabR - 10}) {
        cairo_new_path(cr);
        // x is the foot's left edge, so subtracting 10 centres the 20-unit feet under the walls'
        // sides. They begin at kCabBot + 28, 2 units inside the slab, which ends at kCabBot + 30.
        roundedRect(cr, x, kCabBot + 28, 20, 26, 4);
        setColor(cr, darker(wood, 0.3));
        cairo_fill(cr);
    }
}

// Two curved legs in the trim colour, 28 units wide at the floor and spreading to a flat foot 44
// wide and 56 further down. Each is mirrored nearly evenly about its own x.
void lionPaws(cairo_t* cr, const Cabin& c)
{
    for (double x : {kCabL + 24, kCabR - 24}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 14, kCabBot);
        cairo_curve_to(cr, x - 20, kCabBot + 30, x - 30, kCabBot + 46, x - 22, kCabBot + 56);
        cairo_line_to(cr, x + 22, kCabBot + 56);
        cairo_curve_to(cr, x + 30, kCabBot + 46, x + 20, kCabBot + 30, x + 14, kCabBot);
        cairo_close_path(cr);
        // The gradient runs across the leg with its lightest point left of centre, which makes the
        // flat shape look round.
        setLinear(cr, x - 30, 0, x + 30, 0, {{0, darker(c.trim, 0.4)}, {0.4, c.trim}, {1, darker(c.trim, 0.5)}});
        cairo_fill(cr);
    }
}

// A lotus skirt below the floor.
void lotusSkirt(cairo_t* cr, const Cabin& c)
{
    for (int i = 0; i < 9; ++i) {
        // Nine petals have eight gaps between them, hence the 8.0: they run from x = 262 to 508,
        // 30.75 apart, close to their width of 30.
        const double x = kCabL + 10 + i * (kCabR - kCabL - 20) / 8.0;
        cairo_new_path(cr);
        petal(cr, x, kCabBot + 2, kPi / 2, 44, 30);
        setLinear(cr, x, kCabBot, x, kCabBot + 44, {{0, lighter(c.wood, 0.3)}, {1, darker(c.wood, 0.3)}});
        cairo_fill_preserve(cr);
        setColor(cr, c.trim);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// ---- the cabin -------------------------------------------------------------

void pole(cairo_t* cr, const Cabin& c, bool bare)
{
    const Rgba metal = bare ? hex(0x9A6A3A) : c.trim;
    // Adds the bar's shape to whichever context it is given, so the shadow and the fill below use
    // the same geometry.
    auto bar = [&](cairo_t* k) { roundedRect(k, 20, kPoleY - 12, 728, 24, 12); };
    dropShadow(cr, bar, 6, 0, 5, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    bar(cr);
    // Silver is chosen when all three trim channels exceed 0.8. 0xE8E8F0 passes, with 0.91 as its
    // lowest; 0xF2C44E fails on its blue of 0.31 and gives gold, as does a dark red trim.
    if (bare)
        setLinear(cr, 0, kPoleY - 12, 0, kPoleY + 12, {{0, hex(0xB07A48)}, {0.4, hex(0xD09A62)}, {1, hex(0x6A4024)}});
    else
        gems::setMetal(cr, c.trim.r > 0.8 && c.trim.g > 0.8 && c.trim.b > 0.8 ? gems::Metal::Silver : gems::Metal::Gold,
                       0, kPoleY - 12, 0, kPoleY + 12);
    cairo_fill(cr);
    // Eleven bands from x = 60 to 700. They are 26 tall against the bar's 24, so they stand out by
    // a unit above and below.
    if (!bare)
        for (double x = 60; x < 720; x += 64) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x - 4, kPoleY - 13, 8, 26);
            setColor(cr, darker(metal, 0.35));
            cairo_fill(cr);
        }
    // The ends come last and sit 2 units in from the bar's tips at 20 and 748, so they cover the
    // join.
    c.end(cr, 22, -1, metal);
    c.end(cr, 746, 1, metal);
}

// Draws both side columns, 4 units taller than the walls at top and bottom. The bare cabin gets
// plain wood shading and skips the twist and the domes.
void pillars(cairo_t* cr, const Cabin& c, bool bare)
{
    const double off = c.shape.pillarOffset;
    for (double x : {kCabL - off, kCabR + off}) {
        cairo_new_path(cr);
        roundedRect(cr, x - 11, kCabTop - 4, 22, kCabBot - kCabTop + 8, 8);
        if (bare)
            setLinear(cr, x - 11, 0, x + 11, 0, {{0, hex(0x6A4024)}, {0.4, hex(0xB07A48)}, {1, hex(0x5A3018)}});
        else
            setLinear(cr, x - 11, 0, x + 11, 0,
                      {{0, darker(c.trim, 0.45)}, {0.4, lighter(c.trim, 0.4)}, {1, darker(c.trim, 0.5)}});
        cairo_fill(cr);
        // Slanted strokes drop 12 units across the pillar's width and repeat every 22. The last
        // starts at y = 794 and ends at 806, still inside the pillar, so no clip is needed.
        if (!bare && c.shape.twisted)
            for (double y = kCabTop + 10; y < kCabBot; y += 22) {  // a twisted column
                cairo_new_path(cr);
                cairo_move_to(cr, x - 11, y);
                cairo_line_to(cr, x + 11, y + 12);
                setColor(cr, withAlpha(darker(c.trim, 0.5), 0.7));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        if (!bare && c.shape.domed) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 16, kCabTop - 4);
            // The dome rises from a base 32 wide to a point 48 above the walls. The pole is
            // painted later and crosses its lower half, leaving the tip in view.
            cairo_curve_to(cr, x - 16, kCabTop - 30, x, kCabTop - 34, x, kCabTop - 48);
            cairo_curve_to(cr, x, kCabTop - 34, x + 16, kCabTop - 30, x + 16, kCabTop - 4);
            cairo_close_path(cr);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
    }
}

// The cabin with its window, pillars, base and pole; the bare one is plain wood.
void cabin(cairo_t* cr, const Cabin& c, bool bare = false)
{
    // Paint order decides what hides what: ground shadow, base, walls, pattern, outline, window,
    // pillars, pole and rings. Moving a step changes which parts overlap.
    dropShadow(
        cr, [](cairo_t* k) { ellipse(k, kMidX, kCabBot + 62, 200, 14); }, 12, 0, 0, withAlpha(ink(), 0.5));
    c.base(cr, c);
    dropShadow(
        cr, [&](cairo_t* k) { cabinPath(k, c.shape); }, 10, 6, 8, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    cabinPath(cr, c.shape);
    setLinear(cr, kCabL - 30, 0, kCabR + 30, 0,
              {{0, darker(c.wood, 0.35)}, {0.35, lighter(c.wood, 0.12)}, {0.65, c.wood}, {1, darker(c.wood, 0.4)}});
    cairo_fill(cr);
    // A clip can only be lifted by restoring the saved state. Without this pair the outline,
    // pillars and pole would be cut off at the walls too.
    cairo_save(cr);
    cairo_new_path(cr);
    cabinPath(cr, c.shape);
    cairo_clip(cr);
    c.pattern(cr, c);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Stroked after the pattern so that the line, centred on the edge, covers the ends where the
    // clip cut the motifs.
    cabinPath(cr, c.shape);
    setColor(cr, bare ? hex(0x4A2A14) : c.trim);
    cairo_set_line_width(cr, bare ? 4 : 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (bare) bevelAndCaps(cr);
    // The scalloped crest along the top of the cabin.
    if (!bare && c.shape.crest)
        for (double x = kCabL + 12; x <= kCabR - 12; x += 24) {
            cairo_new_path(cr);
            cairo_arc(cr, x, kCabTop, 12, kPi, 2 * kPi);
            setColor(cr, c.trim);
            cairo_fill(cr);
        }
    // The window: a framed arch, the dark inside with a cushion.
    cairo_new_path(cr);
    // Filled over the pattern, so whatever the wall painter drew in this area disappears behind
    // the dark interior.
    windowPath(cr);
    setLinear(cr, 0, kWinTop, 0, kWinBot, {{0, hex(0x2A0810)}, {1, hex(0x5A1420)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The cushion keeps 14 units from each side and ends 12 above the sill, clear of the frame,
    // whose 10-unit stroke reaches 5 units inwards.
    roundedRect(cr, kWinL + 14, kWinBot - 60, kWinR - kWinL - 28, 48, 18);
    setLinear(cr, 0, kWinBot - 60, 0, kWinBot - 12, {{0, hex(0xE04060)}, {1, hex(0x8A1030)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    windowPath(cr);
    setColor(cr, bare ? hex(0x4A2A14) : c.trim);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    if (bare) {
        // A moulded wooden frame, lit along its top.
        cairo_new_path(cr);
        // A 4-unit line along the same path as the 10-unit one leaves 3 units of the darker wood
        // on each side, which reads as a moulding.
        windowPath(cr);
        setLinear(cr, 0, kWinTop, 0, kWinBot, {{0, hex(0xC89060)}, {1, hex(0x6A3A1A)}});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        windowPath(cr);
        setColor(cr, withAlpha(white(), 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Nine studs from x = 288 to 480, set 14 units below the sill so that they clear the
        // frame's stroke.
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
        // Each strap runs from the pole's centre line to 4 units below the cabin's top. Painted
        // after the pole, it appears to pass in front of it.
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 5, kPoleY, 10, kCabTop - kPoleY + 4);
        setColor(cr, bare ? hex(0x4A2A14) : darker(c.trim, 0.3));
        cairo_fill(cr);
    }
}

// ---- the eleven cabins ------------------------------------------------------

void bareWood(cairo_t* cr) { cabin(cr, {hex(0x9A6638), hex(0x6A4024), kStraight, grainedPlanks, knob, plinth}, true); }
// Values are wood, trim, shape, wall pattern, pole end and base. Leaving out the last argument of
// cabin() means a decorated cabin.
void redLattice(cairo_t* cr) { cabin(cr, {hex(0xB0122E), goldLine(), kScalloped, lattice, peacockHead, lionPaws}); }
void maroonPaisley(cairo_t* cr) { cabin(cr, {hex(0x6E0F23), goldLine(), kBarrel, paisleys, lotusBud, lotusSkirt}); }
void greenMirrors(cairo_t* cr) { cabin(cr, {hex(0x0F6E4E), hex(0xE8E8F0), kFlared, mirrorWork, parrot, plinth}); }
void tealLotus(cairo_t* cr) { cabin(cr, {hex(0x137C86), goldLine(), kDomed, lotuses, curl, lionPaws}); }
void ivoryFiligree(cairo_t* cr)
{
    cabin(cr, {hex(0xF3E2C0), hex(0xC8962A), kScalloped, filigree, lotusBud, lotusSkirt});
}
void pinkStripes(cairo_t* cr) { cabin(cr, {hex(0xD6337A), goldLine(), kFlared, stripes, knob, lionPaws}); }
void purpleStars(cairo_t* cr) { cabin(cr, {hex(0x4A2A7A), goldLine(), kBarrel, stars, peacockHead, plinth}); }
void saffronDiamonds(cairo_t* cr) { cabin(cr, {hex(0xE08A1A), hex(0x8A1020), kDomed, diamonds, parrot, lotusSkirt}); }
void blueVines(cairo_t* cr) { cabin(cr, {hex(0x1F3F8A), hex(0xDCE2EC), kStraight, vines, curl, lionPaws}); }
void vermilionMarigolds(cairo_t* cr)
{
    cabin(cr, {hex(0xD8401E), hex(0xFFD23F), kScalloped, marigolds, peacockHead, lotusSkirt});
}

// The position in this table is the item number, so reordering it changes which cabin a number
// yields. Item 0 has to stay the bare one.
const ItemPainter kCabins[] = {bareWood,        redLattice,    maroonPaisley,     greenMirrors,
                               tealLotus,       ivoryFiligree, pinkStripes,       purpleStars,
                               saffronDiamonds, blueVines,     vermilionMarigolds};

}  // namespace

void windowPath(cairo_t* cr)
{
    // The sides rise straight to y = 516, then two mirrored curves meet in a point at y = 462, 14
    // above kWinTop. The path is added to the current one and left for the caller to fill, stroke
    // or clip.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kWinL, kWinBot);
    cairo_line_to(cr, kWinL, kWinTop + 40);
    cairo_curve_to(cr, kWinL, kWinTop + 6, kMidX - 40, kWinTop, kMidX, kWinTop - 14);
    cairo_curve_to(cr, kMidX + 40, kWinTop, kWinR, kWinTop + 6, kWinR, kWinTop + 40);
    cairo_line_to(cr, kWinR, kWinBot);
    cairo_close_path(cr);
}
// The 11 must equal the table's length, and item must not be negative: 11 wraps round to 0, but -1
// % 11 is -1 in C++ and would index before the table.
void drawCabin(cairo_t* cr, int item) { kCabins[item % 11](cr); }

}  // namespace assetgen::doli
