// First versions of the car scene: the couple, five open-top cars, five decorations that fit
// every car, thumbnails, tabs, panel and background.
#include <cmath>
#include <string>

#include "Registry.h"
#include "b_figures.h"
#include "b_kit.h"

namespace {
using namespace bkit;
constexpr double kPi = 3.14159265358979323846;
const char* kFolder = "CarView";
const char* kVersion = "first-b1";

// Shared car geometry in screen units (y down): every car keeps its belt line, wheels and ground
// here, so each decoration fits each car.
constexpr double kGround = 1024 - 150;
constexpr double kWheelR = 58;
constexpr double kRearWheelX = 176, kFrontWheelX = 598;
// One radius above the ground, 874 - 58 = 816, so the tyres just touch it. bodyPath cuts its wheel
// arches round the same centres.
constexpr double kWheelY = kGround - kWheelR;
constexpr double kBelt = 1024 - 404;  // top edge of the doors
// Every full-size car is framed on the first pair and every full-size decoration on the second.
// The centres differ by 29 and 32 units, and whatever lays one picture over the other depends on
// that offset.
constexpr double kCarCx = 384, kCarCy = 362, kDecoCx = 355, kDecoCy = 394;

// shape selects the outline in bodyPath; in drawCar, 0 also brings fenders and a grille and moves
// the lamps and front bumper inwards. accent colours the fenders. wheels is read only by wheel().
struct CarStyle {
    uint32_t body, accent;
    int shape;   // 0 vintage with fenders, 1 low modern, 2 finned retro
    int wheels;  // 0 alloy, 1 spokes, 2 whitewall
    bool foldedRoof;
};
// Looked up with t - 1, so the row order fixes which picture number shows which car. The first row
// also serves as the model in the tabs and in the decoration thumbnails.
const CarStyle kCars[5] = {
    {0xF4F1EA, 0xC8A040, 0, 1, true},   // white vintage
    {0xC8102E, 0x2A2A2A, 1, 0, false},  // red sports
    {0xD9A521, 0x6E0F23, 0, 1, false},  // royal gold
    {0xF08AB0, 0xFFFFFF, 2, 2, true},   // pink retro
    {0x1BA8A0, 0xF4F1EA, 2, 2, false},  // turquoise classic
};

void wheel(cairo_t* cr, double x, const CarStyle& s) {
    const double y = kWheelY, r = kWheelR;
    circle(cr, x, y, r);
    radial(cr, x, y, r * 0.6, r, {{0, hex(0x3A3A3A)}, {1, hex(0x111111)}});
    cairo_fill(cr);
    if (s.wheels == 2) {
        circle(cr, x, y, r * 0.7);
        fill(cr, hex(0xF4F4F0));
    }
    // A whitewall needs a smaller hub: at 0.5 r = 29 the white disc of radius 40.6 still shows as
    // a ring. Other wheels have no such ring, and their hub grows to about 39.4.
    const double hub = s.wheels == 2 ? r * 0.5 : r * 0.68;
    circle(cr, x, y, hub);
    radial(cr, x - hub * 0.3, y - hub * 0.3, 0, hub, {{0, hex(0xFFFFFF)}, {0.6, hex(0xC8CCD2)}, {1, hex(0x80868E)}});
    cairo_fill(cr);
    if (s.wheels == 1) {
        // Sixteen steps of 22.5 degrees close the full circle. The spokes collect in one path and
        // are stroked together; the gold cap painted last covers the point where they meet.
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + hub * std::cos(a), y + hub * std::sin(a));
        }
        stroke(cr, hex(0x6A7078), 2);
    } else {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            petal(cr, x, y, hub * 0.95, hub * 0.16, a);
        }
        fill(cr, hex(0x8A9098));
    }
    circle(cr, x, y, r * 0.14);
    goldPaint(cr, x - 8, y - 8, x + 8, y + 8);
    cairo_fill(cr);
}

// Leaves a closed path for the caller to fill and stroke. Each branch runs from the lower tail
// over the top to the lower nose, because the shared code after it continues from there back along
// the underside.
void bodyPath(cairo_t* cr, const CarStyle& s) {
    cairo_new_path(cr);
    if (s.shape == 1) {  // low, sleek
        cairo_move_to(cr, 52, kGround - 70);
        cairo_curve_to(cr, 40, kBelt + 60, 50, kBelt + 16, 110, kBelt + 8);
        cairo_line_to(cr, 560, kBelt + 8);
        cairo_curve_to(cr, 640, kBelt + 14, 700, kBelt + 30, 735, kBelt + 66);
        cairo_curve_to(cr, 750, kBelt + 90, 748, kGround - 80, 738, kGround - 60);
    } else if (s.shape == 2) {  // tail fins
        cairo_move_to(cr, 44, kGround - 68);
        // The fin tip rises 26 above the belt line, and the curve after it comes back down to the
        // belt at x = 140.
        cairo_line_to(cr, 36, kBelt - 26);
        cairo_curve_to(cr, 60, kBelt - 20, 100, kBelt, 140, kBelt);
        cairo_line_to(cr, 560, kBelt);
        cairo_curve_to(cr, 630, kBelt + 8, 700, kBelt + 20, 732, kBelt + 50);
        cairo_curve_to(cr, 752, kBelt + 80, 750, kGround - 80, 740, kGround - 62);
    } else {  // vintage tub; the fenders are drawn separately
        cairo_move_to(cr, 70, kGround - 84);
        cairo_curve_to(cr, 50, kBelt + 50, 60, kBelt, 130, kBelt - 4);
        cairo_line_to(cr, 540, kBelt - 4);
        cairo_line_to(cr, 700, kBelt + 22);
        cairo_curve_to(cr, 722, kBelt + 30, 726, kBelt + 60, 724, kGround - 92);
    }
    cairo_line_to(cr, kFrontWheelX + kWheelR + 10, kGround - 44);
    // Going from 0 to kPi in the negative direction passes through the top of the circle on
    // screen, so the arch goes over the wheel. The radius is 10 larger than the wheel, which
    // leaves a gap around the tyre.
    cairo_arc_negative(cr, kFrontWheelX, kWheelY, kWheelR + 10, 0, kPi);
    cairo_line_to(cr, kRearWheelX + kWheelR + 10, kGround - 44);
    cairo_arc_negative(cr, kRearWheelX, kWheelY, kWheelR + 10, 0, kPi);
    cairo_close_path(cr);
}

// t runs from 1 to 5 and indexes kCars without a check; the loops in registerAll keep to that
// range. Parts are painted from back to front, so moving a block changes what covers what.
void drawCar(cairo_t* cr, int t) {
    const CarStyle& s = kCars[t - 1];
    const Rgb body = hex(s.body), accent = hex(s.accent);
    shadow(cr, [](cairo_t* c) { ellipse(c, 390, kGround + 2, 360, 12); }, 0, 0, 10, 0.45);
    // Windshield (see-through) leaning back from the hood.
    cairo_new_path(cr);
    cairo_move_to(cr, 548, kBelt + 4);
    cairo_line_to(cr, 586, kBelt - 118);
    cairo_line_to(cr, 600, kBelt - 116);
    cairo_line_to(cr, 570, kBelt + 4);
    cairo_close_path(cr);
    set(cr, hex(0xBFE6F6), 0.5);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xB8BEC6), 4);
    // The roof spans kBelt - 30 to kBelt + 10 and is painted before the body, whose upper edge
    // then hides its lower part.
    if (s.foldedRoof) {
        // Folded hood behind the rear seat.
        roundRect(cr, 54, kBelt - 30, 110, 40, 18);
        linear(cr, 0, kBelt - 30, 0, kBelt + 10, {{0, hex(0xF6EEDC)}, {1, hex(0xC8B890)}});
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x9A8A60), 1.5);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, 54 + i * 27, kBelt - 26);
            cairo_line_to(cr, 54 + i * 27, kBelt + 6);
        }
        stroke(cr, hex(0x9A8A60), 1.2, 0.7);
    }
    // Body.
    bodyPath(cr, s);
    // The gradient is tied to belt and ground rather than to the outline, so all shapes are shaded
    // at the same heights. The plain body colour falls at 0.7 of the way from 600 to 834, about y
    // = 764.
    linear(cr, 0, kBelt - 20, 0, kGround - 40,
           {{0, light(body, 0.45)}, {0.25, light(body, 0.1)}, {0.7, body}, {1, dark(body, 0.35)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(body, 0.5), 2.5);
    // Chrome strip, door line, handle.
    cairo_move_to(cr, 70, kBelt + 64);
    cairo_line_to(cr, 720, kBelt + 64);
    // The low modern car gets a darker tone of its own paint here in place of the bright strip.
    stroke(cr, s.shape == 1 ? dark(body, 0.3) : hex(0xE8ECEF), 5);
    cairo_move_to(cr, 300, kBelt + 8);
    cairo_line_to(cr, 300, kGround - 60);
    cairo_move_to(cr, 470, kBelt + 8);
    cairo_line_to(cr, 470, kGround - 60);
    stroke(cr, dark(body, 0.4), 2, 0.7);
    roundRect(cr, 420, kBelt + 36, 32, 8, 4);
    fill(cr, hex(0xD8DCE0));
    // Wheels.
    wheel(cr, kRearWheelX, s);
    wheel(cr, kFrontWheelX, s);
    if (s.shape == 0) {
        // Sweeping fenders over the wheels, joined by a running board.
        cairo_new_path(cr);
        cairo_move_to(cr, kFrontWheelX - 110, kGround - 40);
        cairo_curve_to(cr, kFrontWheelX - 80, kWheelY - 92, kFrontWheelX + 60, kWheelY - 100, kFrontWheelX + 100, kGround - 50);
        cairo_line_to(cr, kFrontWheelX + 104, kGround - 34);
        cairo_curve_to(cr, kFrontWheelX + 60, kWheelY - 76, kFrontWheelX - 56, kWheelY - 76, kFrontWheelX - 78, kGround - 30);
        cairo_close_path(cr);
        cairo_move_to(cr, kRearWheelX - 104, kGround - 40);
        cairo_curve_to(cr, kRearWheelX - 80, kWheelY - 96, kRearWheelX + 70, kWheelY - 96, kRearWheelX + 100, kGround - 40);
        cairo_line_to(cr, kRearWheelX + 78, kGround - 30);
        cairo_curve_to(cr, kRearWheelX + 56, kWheelY - 76, kRearWheelX - 60, kWheelY - 76, kRearWheelX - 90, kGround - 28);
        cairo_close_path(cr);
        // Runs from x = 256 to 508 and so reaches 20 into each fender, whose inner ends are at 276
        // and 488. All three pieces are wound the same way, so the overlaps fill solid under
        // cairo's default winding rule.
        cairo_rectangle(cr, kRearWheelX + 80, kGround - 42, kFrontWheelX - kRearWheelX - 170, 14);
        linear(cr, 0, kWheelY - 100, 0, kGround - 28, {{0, light(accent, 0.35)}, {0.5, accent}, {1, dark(accent, 0.35)}});
        cairo_fill(cr);
    }
    // Head and tail lamps, bumpers.
    const double nose = s.shape == 0 ? 722 : 740;
    circle(cr, nose - 10, kBelt + 56, 15);
    radial(cr, nose - 14, kBelt + 52, 0, 15, {{0, hex(0xFFFFFF)}, {1, hex(0xFFE08A)}});
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xB8BEC6), 3);
    roundRect(cr, s.shape == 0 ? 60 : 34, kBelt + 30, 16, 26, 6);
    fill(cr, hex(0xE02020));
    // Front and rear bumper share one path, so a single vertical chrome gradient paints both.
    roundRect(cr, nose - 30, kGround - 62, 50, 14, 7);
    roundRect(cr, 26, kGround - 62, 56, 14, 7);
    linear(cr, 0, kGround - 62, 0, kGround - 48, {{0, hex(0xFFFFFF)}, {1, hex(0x8A9098)}});
    cairo_fill(cr);
    if (s.shape == 0) {
        // Upright grille in front of the hood.
        roundRect(cr, 704, kBelt + 18, 22, 80, 8);
        goldPaint(cr, 704, 0, 726, 0);
        cairo_fill(cr);
    }
    // Highlight along the upper body.
    cairo_move_to(cr, 130, kBelt + 20);
    cairo_curve_to(cr, 300, kBelt + 14, 520, kBelt + 14, 680, kBelt + 34);
    stroke(cr, Rgb{1, 1, 1}, 4, 0.35);
}

// flowers and colour go to every garland of a decoration. extra picks the case in drawDecoration
// that adds the centrepiece; all cases except the hearts use bow as the colour of a ribbon bow.
struct DecoStyle {
    Bead flowers;
    uint32_t colour;
    uint32_t bow;
    int extra;  // 0 bow, 1 hearts, 2 ribbons, 3 bouquet, 4 bells
};
const DecoStyle kDecos[5] = {
    {Bead::Marigold, 0xF28C13, 0xC2185B, 0},
    {Bead::Rose, 0xD0103A, 0xFFFFFF, 1},
    {Bead::Jasmine, 0xFFFFFF, 0xE85A86, 2},
    {Bead::Mixed, 0xF28C13, 0xC8102E, 3},
    {Bead::Marigold, 0xFFC61A, 0xD9A521, 4},
};

void bow(cairo_t* cr, double x, double y, double s, Rgb c) {
    // side is -1 and then 1 and multiplies the horizontal offsets, so one set of numbers gives
    // both halves. Tails reach 1.3 s below the knot, about 44 for a size of 34.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * s * 0.9, y - s * 0.75, x + side * s * 1.2, y - s * 0.1, x + side * s * 1.1, y + s * 0.35);
        cairo_curve_to(cr, x + side * s * 0.8, y + s * 0.5, x + side * s * 0.4, y + s * 0.2, x, y);
        cairo_close_path(cr);
        linear(cr, x, y - s, x + side * s, y + s, {{0, light(c, 0.3)}, {1, dark(c, 0.25)}});
        cairo_fill_preserve(cr);
        stroke(cr, dark(c, 0.45), 1.5);
        // Tails.
        cairo_new_path(cr);
        // Each tail starts 4 past the centre on the opposite side, so the two cross behind the
        // knot. The knot's radius of 0.22 s is at least 6.6 for the sizes used here and covers the
        // tail tops, which are at most 6 out.
        cairo_move_to(cr, x - side * 4, y + 4);
        cairo_line_to(cr, x + side * s * 0.5, y + s * 1.3);
        cairo_line_to(cr, x + side * s * 0.75, y + s * 1.15);
        cairo_line_to(cr, x + side * 6, y);
        cairo_close_path(cr);
        fill(cr, dark(c, 0.1));
    }
    circle(cr, x, y, s * 0.22);
    fill(cr, dark(c, 0.2));
}

// (x, y) lies inside the bell, not at its top: the curve peaks about 0.43 s above y, the mouth is
// s below, and the clapper ends at 1.35 s. For s = 11 that is 4.7 above and 14.9 below.
void bell(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y + s);
    cairo_curve_to(cr, x - s, y - s * 0.9, x + s, y - s * 0.9, x + s, y + s);
    cairo_close_path(cr);
    goldPaint(cr, x - s, 0, x + s, 0);
    cairo_fill(cr);
    circle(cr, x, y + s * 1.1, s * 0.25);
    fill(cr, tone::goldDark());
}

void drawDecoration(cairo_t* cr, int t) {
    const DecoStyle& d = kDecos[t - 1];
    const Rgb c = hex(d.colour), bc = hex(d.bow);
    // Decorations are 31 seeds apart, and the offsets added below go no higher than 16, so no two
    // decorations share a seed.
    const uint64_t seed = 700 + t * 31;
    // Swags along the belt line, from the tail to the hood.
    garland(cr, 60, kBelt + 12, 300, kBelt + 12, 24, 9, d.flowers, c, seed);
    garland(cr, 300, kBelt + 12, 540, kBelt + 12, 24, 9, d.flowers, c, seed + 1);
    garland(cr, 560, kBelt + 10, 700, kBelt + 36, 14, 8, d.flowers, c, seed + 2);
    // Garland over the windshield frame.
    garland(cr, 552, kBelt + 2, 592, kBelt - 112, 4, 6, d.flowers, c, seed + 3);
    switch (d.extra) {
        case 0:
            bow(cr, 385, kBelt + 100, 34, bc);
            break;
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Hearts stand at x = 330, 385 and 440. The middle one is larger and 12 higher,
                // and it is centred where most other decorations put their bow.
                heart(cr, 330 + i * 55, kBelt + 104 - (i == 1 ? 12 : 0), i == 1 ? 50 : 36);
                linear(cr, 0, kBelt + 70, 0, kBelt + 130, {{0, hex(0xF04A6A)}, {1, hex(0xA80C2C)}});
                cairo_fill_preserve(cr);
                stroke(cr, Rgb{1, 1, 1}, 2);
            }
            break;
        case 2:
            // Long ribbons over the body, then a bow.
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, 385, kBelt + 100);
                cairo_curve_to(cr, 300 - i * 120, kBelt + 60, 200 - i * 60, kBelt + 160, 110 - i * 30, kBelt + 130);
                cairo_move_to(cr, 385, kBelt + 100);
                cairo_curve_to(cr, 470 + i * 100, kBelt + 60, 560 + i * 60, kBelt + 150, 650 + i * 30, kBelt + 120);
            }
            // All four ribbon curves are stroked in one go, so they don't darken where they
            // overlap despite the 0.9 alpha. The bow then covers their common starting point.
            stroke(cr, bc, 7, 0.9);
            bow(cr, 385, kBelt + 100, 38, bc);
            break;
        case 3:
            // Bouquet on the hood and a bow on the door.
            for (int i = 0; i < 9; ++i) {
                // Nine leaves from -0.9 pi to -0.1 pi in steps of 0.1 pi, or 18 degrees. Negative
                // angles point up on screen, which opens the fan above the hood.
                const double a = -kPi * 0.9 + i * kPi * 0.8 / 8;
                leaf(cr, 640, kBelt + 4, 36, a);
            }
            for (int i = 0; i < 7; ++i) {
                // Flowers 0 to 3 form the lower row at x = 612 to 666. Flowers 4 to 6 form the
                // upper one, 16 higher and shifted by 9, half the spacing, so they sit over the
                // gaps.
                const double x = 612 + (i % 4) * 18 + (i / 4) * 9, y = kBelt - 8 - (i / 4) * 16;
                if (i % 2)
                    rose(cr, x, y, 11, tone::red());
                else
                    marigold(cr, x, y, 11, tone::marigold(), seed + 10 + i);
            }
            bow(cr, 385, kBelt + 100, 30, bc);
            break;
        case 4:
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, 180 + i * 40, kBelt + 30);
                // Every second cord is 16 longer. The bells repeat the same x and the same i % 2
                // term, so both loops have to change together.
                cairo_line_to(cr, 180 + i * 40, kBelt + 60 + (i % 2) * 16);
            }
            stroke(cr, tone::red(), 2);
            for (int i = 0; i < 4; ++i) bell(cr, 180 + i * 40, kBelt + 66 + (i % 2) * 16, 11);
            bow(cr, 420, kBelt + 100, 32, bc);
            break;
    }
}

// The x values 270 and 465 are also the horizontal frame centres in registerAll, which keeps each
// figure in the middle of its picture.
void drawBoy(cairo_t* cr) { bfig::groomBust(cr, 270, 442, 48); }
void drawGirl(cairo_t* cr) { bfig::brideBust(cr, 465, 474, 44); }

void drawTab(cairo_t* cr, int w, int h, int i) {
    tabButton(cr, w, h, hex(0x2A5DA8));
    cairo_save(cr);
    // Takes the region from 130 above the belt to 10 below the ground, 740 x 394, which holds a
    // whole car. The target is 48 shorter than the tab, and that space is used by the label.
    fit(cr, 20, kBelt - 130, 740, kGround + 10 - (kBelt - 130), 22, 12, w - 44, h - 48);
    drawCar(cr, 1);
    if (i == 2) drawDecoration(cr, 1);
    // Ends the car's scaling, so the label below is placed and sized in tab pixels.
    cairo_restore(cr);
    textOutlined(cr, i == 1 ? "Car" : "Decoration", w / 2.0, h - 24, 21, Rgb{1, 1, 1}, hex(0x142F5A), 2.5);
}

void drawThumb(cairo_t* cr, int w, int h, int c, int t) {
    tile(cr, w, h, c == 1 ? hex(0xD8E8F8) : hex(0xFFE3C8));
    cairo_save(cr);
    // The clip is set before fit, in tile pixels, so the artwork cannot paint over the tile's
    // border whatever the crop.
    roundRect(cr, kTileInset, kTileInset, w - 2 * kTileInset, h - 2 * kTileInset, 12);
    cairo_clip(cr);
    if (c == 1) {
        fit(cr, 20, kBelt - 130, 740, kGround + 10 - (kBelt - 130), kTileInset, kTileInset, w - 2 * kTileInset,
            h - 2 * kTileInset);
        drawCar(cr, t);
    } else {
        // The decoration on a pale car so it reads in context.
        fit(cr, 100, kBelt - 60, 560, 230, kTileInset, kTileInset, w - 2 * kTileInset, h - 2 * kTileInset);
        // The car is painted at full strength into a group and faded as one picture. Fading each
        // part separately would let the body show through the wheels and trim. The decoration
        // follows outside the group and stays opaque.
        cairo_push_group(cr);
        drawCar(cr, 1);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.35);
        drawDecoration(cr, t);
    }
    cairo_restore(cr);
}

void background(cairo_t* cr, int w, int h) {
    // Dusk sky, a palace skyline, strings of lights and the road.
    linear(cr, 0, 0, 0, h, {{0, hex(0x2A1650)}, {0.45, hex(0x8A3A7A)}, {0.75, hex(0xF08A5A)}, {1, hex(0xF8C080)}});
    cairo_paint(cr);
    bokeh(cr, 0, 0, w, h * 0.6, 30, hex(0xFFE8C0), 801);
    const double horizon = sy(200);
    set(cr, hex(0x4A2050), 0.85);
    cairo_move_to(cr, 0, horizon);
    // xs and ys are read in pairs, and the loop count of 21 must match both. A repeated x, such as
    // 60 and 60 with heights 520 and 480, makes a vertical wall. The last x is 768, the registered
    // width of this picture.
    const double xs[] = {0, 60, 60, 120, 140, 160, 180, 180, 300, 320, 384, 448, 468, 590, 590, 610, 630, 650, 710, 710, 768};
    const double ys[] = {520, 520, 480, 480, 430, 480, 480, 540, 540, 470, 400, 470, 540, 540, 480, 480, 430, 480, 480, 520, 520};
    for (int i = 0; i < 21; ++i) cairo_line_to(cr, xs[i], sy(ys[i] - 120));
    cairo_line_to(cr, w, horizon);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (double x : {150.0, 384.0, 620.0}) {
        // The comparison with 384 is exact because x comes straight from the list above. It gives
        // the middle dome twice the radius of the outer two and a different height.
        circle(cr, x, sy(x == 384 ? 302 : 332), x == 384 ? 44 : 22);
        fill(cr, hex(0x4A2050), 0.85);
    }
    // Light strings.
    for (int k = 0; k < 3; ++k) {
        const double y0 = sy(640 - k * 60);
        for (int i = 0; i <= 24; ++i) {
            // Twenty-five bulbs over 24 steps put one on each image edge. The sine is zero there
            // and greatest at i = 12, so each string sags 40 in the middle.
            const double x = i * w / 24.0, y = y0 + 40 * std::sin(kPi * i / 24.0);
            // The glow fades to alpha 0 at radius 9, the radius of the circle filled with it, so
            // no hard edge appears.
            radial(cr, x, y, 0, 9, {{0, hex(0xFFF4C0)}, {1, hex(0xFFB040), 0}});
            circle(cr, x, y, 9);
            cairo_fill(cr);
        }
    }
    // Road.
    linear(cr, 0, horizon, 0, h, {{0, hex(0x5A5060)}, {1, hex(0x2A2430)}});
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Dashes are 90 long at a spacing of 140, leaving gaps of 50. The first starts at -20 and
        // the last ends at 770, so the line runs off both sides of the 768-wide road.
        roundRect(cr, i * 140 - 20, sy(70), 90, 10, 5);
        fill(cr, hex(0xF4E8C0), 0.7);
    }
    cairo_rectangle(cr, 0, horizon, w, 6);
    fill(cr, hex(0xC8B0A0), 0.6);
}

void registerAll() {
    assetgen::add({kFolder, "CarBg.jpg", 768, 1024, kVersion, [](cairo_t* cr, int w, int h) { background(cr, w, h); }});
    assetgen::add({kFolder, "CarBoy.png", 180, 340, kVersion, [](cairo_t* cr, int w, int h) {
                       frame(cr, w, h, 270, 558);
                       drawBoy(cr);
                   }});
    assetgen::add({kFolder, "CarGirl.png", 180, 270, kVersion, [](cairo_t* cr, int w, int h) {
                       frame(cr, w, h, 465, 494);
                       drawGirl(cr);
                   }});
    assetgen::add({kFolder, "CarPanel.png", 768, 180, kVersion,
                   [](cairo_t* cr, int w, int h) { panel(cr, w, h, hex(0x1E3F7A), 810); }});
    // i is captured by value here, as c and t are further down, so a stored callback still has its
    // own numbers after the loop has ended.
    for (int i = 1; i <= 2; ++i)
        assetgen::add({kFolder, "CarTool" + std::to_string(i) + ".png", 230, 150, kVersion,
                       [i](cairo_t* cr, int w, int h) { drawTab(cr, w, h, i); }});
    for (int c = 1; c <= 2; ++c) {
        for (int t = 1; t <= 5; ++t) {
            // The first digit is the kind, 1 for cars and 2 for decorations, and the second the
            // variant: Car13.png is the third car and Car23.png the third decoration. Thumbnails
            // use the same two digits.
            const std::string n = std::to_string(c) + std::to_string(t);
            // Decorations get a smaller canvas, 720 x 380 against 760 x 500, and their own frame
            // centre. Changing a size or a centre shifts the artwork within its picture.
            assetgen::add({kFolder, "Car" + n + ".png", c == 1 ? 760 : 720, c == 1 ? 500 : 380, kVersion,
                           [c, t](cairo_t* cr, int w, int h) {
                               if (c == 1) {
                                   frame(cr, w, h, kCarCx, kCarCy);
                                   drawCar(cr, t);
                               } else {
                                   frame(cr, w, h, kDecoCx, kDecoCy);
                                   drawDecoration(cr, t);
                               }
                           }});
            assetgen::add({kFolder, "CarThumb" + n + ".png", 150, 150, kVersion,
                           [c, t](cairo_t* cr, int w, int h) { drawThumb(cr, w, h, c, t); }});
        }
    }
}

// Constructed during static initialisation, this object hands registerAll to the registry. Nothing
// else in the file refers to that function, so without this line none of these pictures would be
// registered.
assetgen::Recipes recipes(registerAll);
}  // namespace
