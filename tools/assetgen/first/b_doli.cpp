// First versions of the doli scene: the palanquin in three stacked layers (body and poles,
// curtains and flower strings, roof), their thumbnails, tabs, panel and background.
#include <cmath>
#include <string>

#include "Registry.h"
#include "b_kit.h"

namespace {
using namespace bkit;
// Draws a palanquin scene with Cairo as three separate layers that line up when stacked, and
// registers the pictures as recipes. Body, curtains and roof share one set of cabin and window
// coordinates in screen space, so a change to those constants moves all three together. Each layer
// painter takes a style number from 0 to 10 that indexes its table, with 0 as the undecorated
// version. The same painters serve the full images, the thumbnails and the tabs; only the
// transform set up beforehand differs.
constexpr double kPi = 3.14159265358979323846;
const char* kFolder = "Resources";
const char* kVersion = "first-b1";

// Layer centres (design space) and image sizes; every item of a layer shares them.
struct Layer {
    // The centre is in design units with y up, while the drawing code below uses screen units with
    // y down.
    double cx, cy;
    int w, h;
};
constexpr Layer kBody{322, 435, 900, 620};
constexpr Layer kCurtain{385, 395, 300, 380};
// Turned into screen y, the centre is 1024 - 755 = 269, so the 424 high image spans 57 to 481. The
// lowest roof ornaments end near 478, so longer tassels would need a taller image.
constexpr Layer kRoof{385, 755, 380, 424};

// Cabin geometry in screen units (y down), shared by all three layers.
constexpr double kCabL = 252, kCabR = 518, kCabTop = 1024 - 592, kCabBot = 1024 - 212;
// The window runs from 288 to 482 across and 476 to 774 down. Its middle, (288 + 482) / 2 = 385,
// is also the middle of the cabin, and that 385 is written out as a number in several painters.
constexpr double kWinL = 288, kWinR = 482, kWinTop = 1024 - 548, kWinBot = 1024 - 250;
constexpr double kPoleY = 1024 - 604;

// ---- layer 1: body and poles -------------------------------------------------------------
struct BodyStyle {
    // wood colours the walls; trim colours the pattern, outlines, plinth and feet.
    uint32_t wood, trim;
    int pattern;  // 0 plain, 1 dots, 2 paisley, 3 lattice, 4 stripes, 5 flowers
    bool goldPole;
};
// Eleven rows, read directly by t: row 0 is the bare body, and rows 1 to 10 are the styles that
// also get thumbnails.
const BodyStyle kBodies[11] = {
    {0x8A5A32, 0x6A4024, 0, false},  // bare: plain wood
    {0xB0122E, 0xE0B030, 1, true},   {0x6E0F23, 0xE0B030, 2, true},  {0x0F6E4E, 0xE8C050, 3, true},
    {0x137C86, 0xF0D060, 5, true},   {0xF3E2C0, 0xC8962A, 2, true},  {0xC2185B, 0xF0C040, 4, true},
    {0x4A2A7A, 0xE8C050, 1, true},   {0xD98A1A, 0x8A1020, 5, false}, {0x1F3F8A, 0xE8C050, 3, true},
    {0xE24A2A, 0xF8D878, 4, true},
};

void cabinPath(cairo_t* cr) {
    roundRect(cr, kCabL, kCabTop, kCabR - kCabL, kCabBot - kCabTop, 10);
}

// Adds a closed, pointed arch to the path and leaves painting to the caller. The curves start at
// 0.32 of the width below the peak: for the window, 194 wide, that is about 62 units down. Both
// halves mirror each other about mid.
void archPath(cairo_t* cr, double l, double r, double top, double bot) {
    const double mid = (l + r) / 2, w = r - l;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, bot);
    cairo_line_to(cr, l, top + w * 0.32);
    cairo_curve_to(cr, l, top + w * 0.1, mid - w * 0.2, top + w * 0.06, mid, top);
    cairo_curve_to(cr, mid + w * 0.2, top + w * 0.06, r, top + w * 0.1, r, top + w * 0.32);
    cairo_line_to(cr, r, bot);
    cairo_close_path(cr);
}

// Draws the carrying pole across almost the full scene, from x = 6 to 762, so it reaches well
// beyond the cabin on both sides.
void pole(cairo_t* cr, const BodyStyle& s) {
    const double y = kPoleY, r = 13;
    roundRect(cr, 6, y - r, 756, 2 * r, r);
    if (s.goldPole)
        goldPaint(cr, 0, y - r, 0, y + r);
    else
        linear(cr, 0, y - r, 0, y + r, {{0, hex(0xB07A48)}, {0.5, hex(0x7A4A26)}, {1, hex(0x4A2A14)}});
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x3A2010), 1.5, 0.6);
    // Carved end caps and rings.
    for (double x : {18.0, 750.0}) {
        circle(cr, x, y, r * 1.5);
        goldPaint(cr, x - r, y - r, x + r, y + r);
        cairo_fill_preserve(cr);
        stroke(cr, tone::goldDark(), 1.5);
        circle(cr, x, y, r * 0.6);
        // A trim of 0x8A1020, found in body 8, colours the cap centres itself; the other bodies
        // get the common red.
        fill(cr, hex(s.trim == 0x8A1020 ? 0x8A1020 : 0xC8102E));
    }
    // The rings sit in pairs around the cabin's middle at 385: 120 with 650, and 200 with 570.
    for (double x : {120.0, 200.0, 570.0, 650.0}) {
        cairo_rectangle(cr, x - 5, y - r - 2, 10, 2 * r + 4);
        goldPaint(cr, x - 5, 0, x + 5, 0);
        cairo_fill(cr);
    }
}

// Fills the cabin walls with the style's pattern, clipped to the cabin so that shapes may start
// outside or run over the edge. The seed matters only to pattern 5, used by bodies 4 and 8. The
// clip ends with the restore, before drawBody adds the outline.
void bodyPattern(cairo_t* cr, const BodyStyle& s, uint64_t seed) {
    const Rgb trim = hex(s.trim);
    cairo_save(cr);
    cabinPath(cr);
    cairo_clip(cr);
    Rng rng(seed);
    switch (s.pattern) {
        case 1:
            for (double y = kCabTop + 18; y < kCabBot; y += 26)
                for (double x = kCabL + 14 + (int(y) % 2) * 13; x < kCabR; x += 26) {
                    circle(cr, x, y, 3.2);
                    fill(cr, trim, 0.8);
                }
            break;
        case 2:
            for (double y = kCabTop + 30; y < kCabBot; y += 56)
                for (double x = kCabL + 24; x < kCabR; x += 50) paisley(cr, x, y, 26, 0.6, trim, 0.7);
            break;
        case 3:
            // Each pass adds one line falling to the right and its mirror image falling to the
            // left. They drop 400 units, more than the cabin's height of 380, and starting at -400
            // lets lines from outside the wall cover the lower corners.
            for (double d = -400; d < 400; d += 28) {
                cairo_move_to(cr, kCabL + d, kCabTop);
                cairo_line_to(cr, kCabL + d + 400, kCabTop + 400);
                cairo_move_to(cr, kCabR - d, kCabTop);
                cairo_line_to(cr, kCabR - d - 400, kCabTop + 400);
            }
            stroke(cr, trim, 2.5, 0.7);
            break;
        case 4:
            for (double x = kCabL; x < kCabR; x += 30) {
                cairo_rectangle(cr, x, kCabTop, 12, kCabBot - kCabTop);
            }
            // The stripes are gathered into one path, so a single fill gives them the same
            // see-through tint.
            fill(cr, trim, 0.35);
            break;
        case 5:
            for (int i = 0; i < 18; ++i) {
                const double x = rng.range(kCabL, kCabR), y = rng.range(kCabTop, kCabBot);
                for (int k = 0; k < 5; ++k) petal(cr, x, y, 12, 4.5, k * 2 * kPi / 5);
                fill(cr, trim, 0.75);
            }
            break;
        default:
            // Plain wood grain.
            for (double y = kCabTop + 8; y < kCabBot; y += 14) {
                // The control points bend up and down by 4 units, which gives a slight wave along
                // each grain line.
                cairo_move_to(cr, kCabL, y);
                cairo_curve_to(cr, kCabL + 80, y + 4, kCabL + 180, y - 4, kCabR, y + 2);
            }
            stroke(cr, dark(hex(s.wood), 0.3), 1.2, 0.5);
            break;
    }
    cairo_restore(cr);
}

// Paints from back to front: shadow, feet, plinth, walls, window, posts and pole. The order
// matters because later parts hide the joins of earlier ones. It expects card-like screen
// coordinates already set by frame or fit.
void drawBody(cairo_t* cr, int t) {
    const BodyStyle& s = kBodies[t];
    const Rgb wood = hex(s.wood), trim = hex(s.trim);
    shadow(cr, [](cairo_t* c) { ellipse(c, 385, kCabBot + 56, 190, 12); }, 0, 0, 8, 0.4);
    // Feet and plinth.
    for (double x : {kCabL + 6, kCabR - 30}) {
        roundRect(cr, x, kCabBot + 30, 24, 28, 6);
        fill(cr, dark(trim, 0.2));
    }
    // The plinth overlaps the cabin's bottom by 6 units and the top of the feet by 4, so no gap
    // shows between them.
    roundRect(cr, kCabL - 28, kCabBot - 6, kCabR - kCabL + 56, 40, 8);
    linear(cr, 0, kCabBot - 6, 0, kCabBot + 34, {{0, light(trim, 0.2)}, {1, dark(trim, 0.35)}});
    cairo_fill(cr);
    // Cabin walls with pattern and inner panel.
    cabinPath(cr);
    linear(cr, kCabL, 0, kCabR, 0, {{0, dark(wood, 0.25)}, {0.5, light(wood, 0.08)}, {1, dark(wood, 0.25)}});
    cairo_fill(cr);
    bodyPattern(cr, s, 400 + t);
    cabinPath(cr);
    stroke(cr, trim, 6);
    // Dark interior behind the window arch (the curtains hang here).
    archPath(cr, kWinL, kWinR, kWinTop, kWinBot);
    radial(cr, 385, kWinTop + 150, 10, 200, {{0, hex(0x5A1020)}, {1, hex(0x240610)}});
    // The dark fill hides the wall pattern inside the window and keeps the path for the two
    // strokes that follow.
    cairo_fill_preserve(cr);
    // The same arch is stroked twice, 10 wide in trim and then 2 wide in a darker tone, which
    // leaves a fine line along the middle of the frame.
    strokeKeep(cr, trim, 10);
    stroke(cr, dark(trim, 0.4), 2);
    // Corner posts.
    for (double x : {kCabL + 4, kCabR - 20}) {
        roundRect(cr, x, kCabTop, 16, kCabBot - kCabTop, 6);
        if (t == 0)
            fill(cr, dark(wood, 0.35));
        else {
            goldPaint(cr, x, 0, x + 16, 0);
            cairo_fill(cr);
        }
    }
    // Drawn last so that the pole lies in front of the posts and the top edge of the cabin.
    pole(cr, s);
}

// ---- layer 2: curtains and flower strings -----------------------------------------------
struct CurtainStyle {
    // flowers and flowerColour serve both the swag and the hanging strings, so a style cannot mix
    // two kinds between them.
    uint32_t cloth;
    Bead flowers;
    uint32_t flowerColour;
    int strings;  // 0 none
    bool swag;
};
// Indexed directly by t, with row 0 as the plain set: no strings and no swag.
const CurtainStyle kCurtains[11] = {
    {0xEFE2C8, Bead::Pearl, 0xFFFFFF, 0, false},  // bare: plain cream curtains
    {0xD81E3C, Bead::Marigold, 0xF28C13, 5, true}, {0xF2B8C6, Bead::Rose, 0xD0103A, 4, true},
    {0xFFD27A, Bead::Jasmine, 0xFFFFFF, 6, true},  {0x8E1F6E, Bead::Marigold, 0xFFC61A, 5, false},
    {0x138A5A, Bead::Mixed, 0xF28C13, 4, true},    {0xFFF3E0, Bead::Rose, 0xC8102E, 5, true},
    {0xE85A86, Bead::Jasmine, 0xFFFFFF, 4, false}, {0x6E0F23, Bead::Pearl, 0xFFFFFF, 7, true},
    {0xF28C13, Bead::Marigold, 0xFFC61A, 6, true}, {0x1BA8A0, Bead::Mixed, 0xF28C13, 5, true},
};

// Draws the curtains alone on a clear ground, to be laid over the body's dark window. Drapes come
// first, then the valance that hides their tops, then the flowers in front.
void drawCurtains(cairo_t* cr, int t) {
    const CurtainStyle& s = kCurtains[t];
    const Rgb cloth = hex(s.cloth);
    // Two drapes gathered at the sides, leaving the middle open.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 for the left drape and 1 for the right, so subtracting side times a distance
        // moves towards the middle in both cases. The edges are 284 and 486, and the inner tops
        // are 345 and 425, which leaves 80 units open.
        const double edge = side < 0 ? kWinL - 4 : kWinR + 4;
        const double inner = 385 + side * 40;
        cairo_new_path(cr);
        cairo_move_to(cr, edge, kWinTop + 20);
        cairo_line_to(cr, inner, kWinTop + 30);
        // The drape narrows to 18 units at kWinTop + 210, where the tie-back sits, and widens
        // again to 50 at the bottom.
        cairo_curve_to(cr, inner + side * 30, kWinTop + 140, edge - side * 40, kWinTop + 180, edge - side * 18, kWinTop + 210);
        cairo_curve_to(cr, edge - side * 40, kWinTop + 240, edge - side * 30, kWinBot - 40, edge - side * 50, kWinBot);
        cairo_line_to(cr, edge, kWinBot);
        cairo_close_path(cr);
        linear(cr, edge, 0, inner, 0, {{0, dark(cloth, 0.25)}, {0.4, light(cloth, 0.15)}, {0.7, cloth}, {1, dark(cloth, 0.2)}});
        cairo_fill_preserve(cr);
        stroke(cr, dark(cloth, 0.45), 1.5);
        // Folds.
        for (int k = 1; k <= 3; ++k) {
            // The three folds start 10, 20 and 30 units from the edge and all run to 16, just
            // inside the 18 unit neck, so the cloth seems gathered there.
            cairo_move_to(cr, edge - side * k * 10, kWinTop + 30);
            cairo_curve_to(cr, edge - side * k * 12, kWinTop + 120, edge - side * 8, kWinTop + 180, edge - side * 16,
                           kWinTop + 205);
        }
        stroke(cr, dark(cloth, 0.3), 1.5, 0.6);
        // Tie-back band.
        roundRect(cr, edge - (side < 0 ? 0 : 26), kWinTop + 200, 26, 14, 6);
        // The band spans 200 to 214 below the window top and so covers the narrowest point at 210.
        goldPaint(cr, 0, kWinTop + 200, 0, kWinTop + 214);
        cairo_fill(cr);
    }
    // Valance across the top with a gold fringe.
    cairo_new_path(cr);
    cairo_move_to(cr, kWinL - 8, kWinTop + 10);
    cairo_line_to(cr, kWinR + 8, kWinTop + 10);
    // The top edge ends on the right, so the seven scallops are added from right to left to
    // continue the path. For i = 6 the scallop goes from x = 490 to 460; each is 210 / 7 = 30
    // wide.
    for (int i = 6; i >= 0; --i) {
        const double x0 = kWinL - 8 + (kWinR - kWinL + 16) * (i + 1) / 7.0, x1 = kWinL - 8 + (kWinR - kWinL + 16) * i / 7.0;
        cairo_curve_to(cr, x0, kWinTop + 48, x1, kWinTop + 48, x1, kWinTop + 34);
    }
    cairo_close_path(cr);
    linear(cr, 0, kWinTop, 0, kWinTop + 50, {{0, light(cloth, 0.1)}, {1, dark(cloth, 0.2)}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), 3);
    // Two garlands meet at the middle of the window, 385. Their seeds start at 500 and 520, and
    // with t up to 10 the two ranges do not meet.
    if (s.swag) {
        garland(cr, kWinL, kWinTop + 30, 385, kWinTop + 30, 20, 7, s.flowers, hex(s.flowerColour), 500 + t);
        garland(cr, 385, kWinTop + 30, kWinR, kWinTop + 30, 20, 7, s.flowers, hex(s.flowerColour), 520 + t);
    }
    // Hanging flower strings in front of the opening.
    for (int i = 0; i < s.strings; ++i) {
        // Divides the 170 units between the margins into equal slots and hangs a string in the
        // middle of each. Five strings have slots of 34, so the first is at 300 + 17 = 317. With
        // zero strings the loop does not run and nothing is divided.
        const double x = kWinL + 12 + (kWinR - kWinL - 24) * (i + 0.5) / s.strings;
        // Lengths vary between 80 and 160, so even the longest ends above the window's bottom
        // edge.
        const double len = 120 + 40 * std::sin(i * 1.7 + t);
        // Ten seeds are set aside per style, which is enough because no style has more than seven
        // strings.
        strand(cr, x, kWinTop + 52, len, 6.5, s.flowers, hex(s.flowerColour), 540 + t * 10 + i);
    }
    // Tassels at the lower corners of the frame.
    for (double x : {kWinL - 2, kWinR + 2}) {
        cairo_move_to(cr, x, kWinBot - 40);
        cairo_line_to(cr, x, kWinBot - 4);
        stroke(cr, tone::gold(), 2);
        petal(cr, x, kWinBot - 6, 26, 7, kPi / 2);
        fill(cr, t == 0 ? hex(0xC8A060) : tone::red());
    }
}

// ---- layer 3: roof and finial -----------------------------------------------------------
struct RoofStyle {
    // Shape 0 also tells drawRoof to leave out the ribs and finial to use a wooden bead, so it is
    // meant for the bare roof only.
    int shape;  // 0 pyramid, 1 onion dome, 2 round dome, 3 tiers, 4 scalloped canopy, 5 lotus
    uint32_t main, trim;
    bool tassels;
};
// Only row 0 has shape 0 and no tassels. drawRoof tests t and the shape in different places, so
// the bare roof has to stay in row 0.
const RoofStyle kRoofs[11] = {
    {0, 0x7A4A26, 0x5A3418, false},  // bare: plain wooden roof
    {1, 0xC8102E, 0xE0B030, true},  {2, 0xE0B030, 0xC8102E, true}, {3, 0x6E0F23, 0xE8C050, true},
    {4, 0xF28C13, 0xC8102E, true},  {5, 0xE85A86, 0xE0B030, true}, {1, 0x138A5A, 0xE8C050, true},
    {2, 0x4A2A7A, 0xF0C040, true},  {4, 0xC2185B, 0xFFC61A, true}, {3, 0x137C86, 0xF0D060, true},
    {5, 0xF3E2C0, 0xC8962A, true},
};

// Stacks the ornament upwards from base, where smaller y is higher: the pot reaches from base - 2
// to base - 26, the neck to base - 34, and the bud grows from base - 30.
void finial(cairo_t* cr, double x, double base, const RoofStyle& s) {
    // Kalash finial: pot, mouth and a small bud.
    ellipse(cr, x, base - 14, 13, 12);
    goldPaint(cr, x - 13, 0, x + 13, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 6, base - 34, 12, 10);
    goldPaint(cr, x - 6, 0, x + 6, 0);
    cairo_fill(cr);
    petal(cr, x, base - 30, 26, 8, -kPi / 2);
    goldPaint(cr, x - 8, 0, x + 8, 0);
    cairo_fill(cr);
    circle(cr, x, base - 16, 4);
    fill(cr, s.shape == 0 ? hex(0x5A3418) : tone::red());
}

// Builds the roof outline for the style's shape, paints it, and then covers its lower edge with
// the eave slab. Each shape must also set top to its peak, since the ribs and the finial are
// placed from it.
void drawRoof(cairo_t* cr, int t) {
    const RoofStyle& s = kRoofs[t];
    const Rgb main = hex(s.main), trim = hex(s.trim);
    const double eaveY = kCabTop + 4, x0 = kCabL - 36, x1 = kCabR + 36, mid = 385;
    double top = eaveY - 150;
    cairo_new_path(cr);
    switch (s.shape) {
        case 0:
            cairo_move_to(cr, x0 + 14, eaveY - 26);
            cairo_line_to(cr, mid, eaveY - 150);
            cairo_line_to(cr, x1 - 14, eaveY - 26);
            cairo_close_path(cr);
            top = eaveY - 150;
            break;
        case 1:  // onion dome
            cairo_move_to(cr, x0 + 40, eaveY - 26);
            // The control points lie 50 units outside the base on each side, which makes the dome
            // bulge before it narrows to the peak.
            cairo_curve_to(cr, x0 - 10, eaveY - 120, mid - 60, eaveY - 150, mid, eaveY - 200);
            cairo_curve_to(cr, mid + 60, eaveY - 150, x1 + 10, eaveY - 120, x1 - 40, eaveY - 26);
            cairo_close_path(cr);
            top = eaveY - 200;
            break;
        case 2:  // round dome
            cairo_move_to(cr, x0 + 26, eaveY - 26);
            cairo_curve_to(cr, x0 + 26, eaveY - 190, x1 - 26, eaveY - 190, x1 - 26, eaveY - 26);
            cairo_close_path(cr);
            // The control points are at 190, but a curve does not reach them: its highest point is
            // a quarter of 26 plus three quarters of 190, or 149 above the eave line. The value
            // 150 matches that.
            top = eaveY - 150;
            break;
        case 3:  // three tiers
            for (int k = 0; k < 3; ++k) {
                // Each tier is inset 42 more and raised 46, while tiers are 48 high, so neighbours
                // overlap by 2 units and leave no gap.
                const double inset = 20 + k * 42, yb = eaveY - 26 - k * 46;
                cairo_move_to(cr, x0 + inset, yb);
                cairo_line_to(cr, x0 + inset + 26, yb - 48);
                cairo_line_to(cr, x1 - inset - 26, yb - 48);
                cairo_line_to(cr, x1 - inset, yb);
                cairo_close_path(cr);
            }
            // Repeats the loop's arithmetic for the last tier: 26 + 2 * 46 + 48 = 166 above the
            // eave line. Change it together with the tier sizes.
            top = eaveY - 26 - 2 * 46 - 48;
            break;
        case 4:  // canopy with a soft peak
            cairo_move_to(cr, x0 + 6, eaveY - 26);
            cairo_curve_to(cr, x0 + 60, eaveY - 60, mid - 70, eaveY - 110, mid, eaveY - 160);
            cairo_curve_to(cr, mid + 70, eaveY - 110, x1 - 60, eaveY - 60, x1 - 6, eaveY - 26);
            cairo_close_path(cr);
            top = eaveY - 160;
            break;
        case 5:  // lotus petals
            // Seven petals lean outwards and shorten by 18 per step from the middle one, which is
            // 120 long. Starting at 24 above the eave line, it ends near 144, in line with the top
            // set below.
            for (int k = -3; k <= 3; ++k) petal(cr, mid + k * 30, eaveY - 24, 120 - std::abs(k) * 18, 26, -kPi / 2 + k * 0.22);
            top = eaveY - 145;
            break;
    }
    linear(cr, x0, 0, x1, 0, {{0, dark(main, 0.3)}, {0.45, light(main, 0.2)}, {1, dark(main, 0.35)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(main, 0.5), 2);
    if (s.shape != 0) {
        // Ribs in the trim colour.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, mid + k * 46, eaveY - 26);
            // The five ribs spread 46 apart at the eave and meet 6 units below the peak, following
            // whatever height the shape has set.
            cairo_curve_to(cr, mid + k * 40, eaveY - 80, mid + k * 18, top + 40, mid, top + 6);
        }
        stroke(cr, trim, 3, 0.75);
    }
    // Eave slab.
    roundRect(cr, x0, eaveY - 30, x1 - x0, 34, 8);
    if (t == 0)
        linear(cr, 0, eaveY - 30, 0, eaveY + 4, {{0, hex(0x9A6A40)}, {1, hex(0x4A2A14)}});
    else
        goldPaint(cr, 0, eaveY - 30, 0, eaveY + 4);
    cairo_fill_preserve(cr);
    stroke(cr, dark(trim, 0.4), 1.5);
    if (t != 0) {
        // Nine gems span the slab with equal margins of 20. Even positions are red and odd ones
        // emerald, so both ends are red.
        for (int i = 0; i < 9; ++i) gem(cr, x0 + 20 + i * (x1 - x0 - 40) / 8, eaveY - 13, 5, i % 2 ? tone::emerald() : tone::red());
    }
    if (s.tassels) {
        for (int i = 0; i < 7; ++i) {
            const double x = x0 + 14 + i * (x1 - x0 - 28) / 6;
            cairo_move_to(cr, x, eaveY + 4);
            cairo_line_to(cr, x, eaveY + 22);
            stroke(cr, tone::gold(), 2);
            // Odd positions carry bells and even ones drops, giving drops at both ends of the row
            // of seven.
            if (i % 2) {
                // Little bell.
                cairo_new_path(cr);
                cairo_move_to(cr, x - 8, eaveY + 36);
                cairo_curve_to(cr, x - 8, eaveY + 18, x + 8, eaveY + 18, x + 8, eaveY + 36);
                cairo_close_path(cr);
                goldPaint(cr, x - 8, 0, x + 8, 0);
                cairo_fill(cr);
            } else {
                petal(cr, x, eaveY + 20, 22, 6, kPi / 2);
                fill(cr, trim);
            }
        }
    }
    // Placing the base 4 units below the peak makes the pot overlap the roof by about 2, so it
    // does not seem to float.
    finial(cr, mid, top + 4, s);
}

// ---- panel, tabs, thumbnails, background --------------------------------------------------
void drawThumbOf(cairo_t* cr, int w, int h, int c, int t) {
    tile(cr, w, h, c == 1 ? hex(0xFFE3B8) : c == 2 ? hex(0xFFD8E0) : hex(0xE8F0D8));
    cairo_save(cr);
    roundRect(cr, kTileInset, kTileInset, w - 2 * kTileInset, h - 2 * kTileInset, 12);
    cairo_clip(cr);
    if (c == 1) {
        // The box covers x = 192 to 578 and y = 390 to 872, from just above the pole down to just
        // below the feet.
        fit(cr, kCabL - 60, kPoleY - 30, kCabR - kCabL + 120, kCabBot + 60 - kPoleY + 30, kTileInset, kTileInset,
            w - 2 * kTileInset, h - 2 * kTileInset);
        drawBody(cr, t);
    } else if (c == 2) {
        fit(cr, kWinL - 14, kWinTop, kWinR - kWinL + 28, kWinBot - kWinTop + 10, kTileInset, kTileInset,
            w - 2 * kTileInset, h - 2 * kTileInset);
        drawCurtains(cr, t);
    } else {
        fit(cr, kCabL - 40, kCabTop - 215, kCabR - kCabL + 80, 260, kTileInset, kTileInset, w - 2 * kTileInset,
            h - 2 * kTileInset);
        drawRoof(cr, t);
    }
    cairo_restore(cr);
}

// Stacks the layers in their required order: the curtains need the dark window behind them, and
// the eave slab must cover the middle of the pole.
void drawWholeDoli(cairo_t* cr, int body, int curtain, int roof) {
    drawBody(cr, body);
    drawCurtains(cr, curtain);
    drawRoof(cr, roof);
}

// i must be 1 to 3, because it picks both the decorated layer and the label.
void drawTab(cairo_t* cr, int w, int h, int i) {
    tabButton(cr, w, h, hex(0xB8323E));
    cairo_save(cr);
    fit(cr, kCabL - 50, kCabTop - 215, kCabR - kCabL + 100, kCabBot + 60 - (kCabTop - 215), 20, 14, w - 40, h - 50);
    // The whole doli, with the tab's own part decorated and the rest bare.
    drawWholeDoli(cr, i == 1 ? 1 : 0, i == 2 ? 1 : 0, i == 3 ? 1 : 0);
    // Returns to plain image units before the label is set.
    cairo_restore(cr);
    static const char* kNames[] = {"Doli", "Curtains", "Roof"};
    textOutlined(cr, kNames[i - 1], w / 2.0, h - 24, 21, Rgb{1, 1, 1}, tone::maroon(), 2.5);
}

void background(cairo_t* cr, int w, int h) {
    backdrop(cr, w, h, hex(0x8E1B4A), hex(0xF29A3A), hex(0xFFE0B0), 601, false);
    // Courtyard floor and two arches framing the scene.
    const double floorY = sy(150);
    linear(cr, 0, floorY, 0, h, {{0, hex(0xE9C79A)}, {1, hex(0xB98A5A)}});
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        // The nine floor lines are 40 apart at the horizon and 170 apart at the bottom edge, which
        // suggests depth.
        cairo_move_to(cr, w / 2.0 + (i - 4) * 40, floorY);
        cairo_line_to(cr, w / 2.0 + (i - 4) * 170, h);
    }
    stroke(cr, hex(0x9A6A40), 1.5, 0.35);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? w - 70 : 10;
        cairo_rectangle(cr, x, sy(900), 60, floorY - sy(900));
        linear(cr, x, 0, x + 60, 0, {{0, hex(0xE8C8A0)}, {0.5, hex(0xFFF0D8)}, {1, hex(0xC8A070)}});
        cairo_fill(cr);
        // Five strands hang from the middle of each pillar, each starting 4 lower and 30 longer
        // than the last. The seeds run from 610 to 619, just below the 620 used for the panel.
        for (int k = 0; k < 5; ++k) strand(cr, x + 30, sy(880) + k * 4, 160 + k * 30, 8, Bead::Marigold, tone::marigold(), 610 + k + side * 5);
    }
}

void registerAll() {
    assetgen::add({kFolder, "DoliBg.jpg", 768, 1024, kVersion, [](cairo_t* cr, int w, int h) { background(cr, w, h); }});
    assetgen::add({kFolder, "DoliPanel.png", 768, 180, kVersion,
                   [](cairo_t* cr, int w, int h) { panel(cr, w, h, hex(0x8A1538), 620); }});
    for (int i = 1; i <= 3; ++i)
        assetgen::add({kFolder, "DoliTool" + std::to_string(i) + ".png", 200, 150, kVersion,
                       [i](cairo_t* cr, int w, int h) { drawTab(cr, w, h, i); }});
    // The order has to match the branches on c below: body, curtains, roof.
    const Layer layers[3] = {kBody, kCurtain, kRoof};
    for (int c = 1; c <= 3; ++c) {
        for (int t = 0; t <= 10; ++t) {
            // A copy is taken so that the callback holds its own layer and does not refer to the
            // local array.
            const Layer L = layers[c - 1];
            const std::string n = std::to_string(c) + std::to_string(t);
            // Names join the category digit and the style: Doli10 is the bare body, Doli11 body 1
            // and Doli110 body 10. The full images of one category share a size and centre, so
            // styles can be swapped without moving.
            assetgen::add({kFolder, "Doli" + n + ".png", L.w, L.h, kVersion, [c, t, L](cairo_t* cr, int w, int h) {
                               frame(cr, w, h, L.cx, L.cy);
                               if (c == 1)
                                   drawBody(cr, t);
                               else if (c == 2)
                                   drawCurtains(cr, t);
                               else
                                   drawRoof(cr, t);
                           }});
            // The bare style 0 gets a layer image but no thumbnail, giving 33 layer images and 30
            // thumbnails.
            if (t >= 1)
                assetgen::add({kFolder, "DoliThumb" + n + ".png", 150, 150, kVersion,
                               [c, t](cairo_t* cr, int w, int h) { drawThumbOf(cr, w, h, c, t); }});
        }
    }
}

// Hands registerAll over while static objects are being initialised, so the scene needs no
// explicit call elsewhere in this code.
assetgen::Recipes recipes(registerAll);
}  // namespace
