// The car scene's five decorations, each a painter in the table, on the cars' shared belt line.
#include "art/Car.h"

#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::car {

using namespace kit;
using namespace kit::palette;

namespace {

void rosesAlong(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, Rgba colour)
{
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / (r * 1.7));
    for (int i = 0; i <= n; ++i) {
        // When the ends are closer than 1.7 r, n is 0; the max avoids dividing by zero and leaves
        // a single rose at the start.
        const double t = static_cast<double>(i) / std::max(n, 1);
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the exact drop at the
        // midpoint.
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        // Every second rose gets a leaf, leaning alternately to either side; it is drawn first so
        // the rose covers its base.
        if (i % 2 == 0) leaf(cr, x, y + r * 0.6, kPi / 2 + (i % 4 ? 0.6 : -0.6), r * 1.4, palette::leaf());
        rose(cr, x, y, r, colour);
    }
}

}  // namespace

// Every offset is a multiple of size, so the bow scales as a whole, while the outline and shadow
// keep fixed widths. The loop and tail helpers only append a closed shape, mirrored by dir = -1 or
// 1, which lets the shadow and the fills use the same geometry.
void bow(cairo_t* cr, double x, double y, double size, Rgba colour)
{
    auto loop = [&](cairo_t* c, double dir) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x, y);
        cairo_curve_to(c, x + dir * size * 0.9, y - size * 0.9, x + dir * size * 1.3, y + size * 0.1, x + dir * size * 0.2,
                       y + size * 0.15);
        cairo_close_path(c);
    };
    auto tail = [&](cairo_t* c, double dir) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - dir * size * 0.05, y + size * 0.1);
        cairo_line_to(c, x + dir * size * 0.55, y + size * 1.2);
        cairo_line_to(c, x + dir * size * 0.3, y + size * 1.05);
        cairo_line_to(c, x + dir * size * 0.2, y + size * 1.25);
        cairo_line_to(c, x + dir * size * 0.12, y + size * 0.15);
        cairo_close_path(c);
    };
    // All four pieces go into one path, so the bow casts a single shadow before any satin is laid
    // over it.
    dropShadow(cr, [&](cairo_t* c) {
        loop(c, -1);
        loop(c, 1);
        tail(c, -1);
        tail(c, 1);
    }, 4, 2, 4, withAlpha(ink(), 0.4));
    // On each side the tail comes first, so the loop covers its top; the knot is painted last,
    // over the place where both sides meet.
    for (double dir : {-1.0, 1.0}) {
        cairo_new_path(cr);
        tail(cr, dir);
        setLinear(cr, x, y, x, y + size * 1.2, {{0, colour}, {1, darker(colour, 0.35)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        loop(cr, dir);
        setRadial(cr, x + dir * size * 0.5, y - size * 0.25, 0, size, {{0, lighter(colour, 0.45)}, {0.6, colour}, {1, darker(colour, 0.3)}});
        cairo_fill_preserve(cr);
        setColor(cr, darker(colour, 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, y + size * 0.05, size * 0.18);
    setColor(cr, darker(colour, 0.2));
    cairo_fill(cr);
}

namespace {

// Strokes the same path three times, from wide to narrow: a dark edge showing 1.5 on each side,
// the satin, then a sheen a fifth as wide. Stroking consumes the path, so the callback runs each
// time and must append the same shape without painting.
void ribbonBand(cairo_t* cr, const PathFn& path, double width, Rgba colour)
{
    cairo_new_path(cr);
    path(cr);
    setColor(cr, darker(colour, 0.35));
    cairo_set_line_width(cr, width + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    setColor(cr, withAlpha(lighter(colour, 0.6), 0.7));
    cairo_set_line_width(cr, width * 0.2);
    cairo_stroke(cr);
}

// (x, y) is the balloon's centre and (tx, ty) the point its string is tied to. The string starts
// at the base of the knot, y + 34, and the knot's tip at y + 28 reaches 2 units into the balloon
// so no gap shows.
void balloon(cairo_t* cr, double x, double y, double tx, double ty, Rgba colour)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 34);
    cairo_curve_to(cr, x + 10, y + 60, tx - 10, ty - 30, tx, ty);
    setColor(cr, withAlpha(hex(0xF4F4F4), 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, x, y, 24, 30);
    setRadial2(cr, x - 8, y - 12, 2, x, y, 32, {{0, lighter(colour, 0.6)}, {0.5, colour}, {1, darker(colour, 0.35)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    polygon(cr, {{x - 5, y + 34}, {x + 5, y + 34}, {x, y + 28}});
    setColor(cr, darker(colour, 0.3));
    cairo_fill(cr);
}

// Thick marigold swags along the doors, a garland over the bonnet, a bunch on the nose
void marigoldSwags(cairo_t* cr)
{
    // Two passes 14 apart thicken the swags. The strings below hang at the same x values, 232, 420
    // and 626, so they cover the joints and ends.
    for (double dy : {0.0, 14.0}) {
        garlandSwag(cr, 232, kBelt + dy, 420, kBelt + dy, 64, 15);
        garlandSwag(cr, 420, kBelt + dy, 626, kBelt + dy, 64, 15);
    }
    garlandSwag(cr, 56, sy(612), 214, kBelt, 40, 14);
    garlandSwag(cr, 630, kBelt, 716, sy(640), 26, 13);
    for (double x : {232.0, 420.0, 626.0}) garlandString(cr, x, kBelt + 10, 110, 12);
    // Two columns, x = 56 and 76, each flower 16 lower than the last; the rose follows so that it
    // sits on top of the bunch.
    for (int i = 0; i < 6; ++i) marigold(cr, kNose + 20 + (i % 2) * 20, sy(640) + i * 16, 18, i % 2 ? yellow() : marigold());
    rose(cr, kNose + 34, sy(680), 18, red());
}

// A broad satin ribbon over the bonnet and along the flank, a big bow on the door
void satinRibbon(cairo_t* cr)
{
    const Rgba pink = hex(0xE8307A);
    ribbonBand(cr, [](cairo_t* c) {
        cairo_move_to(c, 56, sy(640));
        cairo_curve_to(c, 120, sy(622), 170, sy(612), 214, sy(604));
    }, 26, pink);
    ribbonBand(cr, [](cairo_t* c) {
        cairo_move_to(c, 236, sy(612));
        cairo_curve_to(c, 300, sy(630), 340, sy(650), 385, sy(662));
        cairo_curve_to(c, 440, sy(650), 560, sy(626), 700, sy(612));
    }, 26, pink);
    // The large bow hides the point at x = 385 where the two flank curves meet. Only its position
    // goes through sy(); its size is not squashed.
    bow(cr, 385, sy(664), 86, pink);
    bow(cr, 712, sy(622), 40, pink);
    bow(cr, 70, sy(640), 34, pink);
}

// A bank of roses along the doors and a heart of roses on the bonnet
void roseBank(cairo_t* cr)
{
    rosesAlong(cr, 236, kBelt - 2, 620, kBelt - 2, 22, 17, red());
    rosesAlong(cr, 250, kBelt + 22, 606, kBelt + 22, 22, 13, hex(0xF06292));
    // Samples a heart curve at 16 angles, negating y because y points down. Angle 0 is the cleft,
    // 6 × 3.6 = 21.6 above the centre, and angle pi the tip, 57.6 below it.
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        const double hx = 16 * std::pow(std::sin(a), 3), hy = -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a));
        rose(cr, 124 + hx * 3.6, sy(640) + hy * 3.6, 15, i % 2 ? hex(0xF06292) : red());
    }
    rose(cr, 124, sy(640), 20, hex(0xFFFFFF));
    rosesAlong(cr, 640, sy(610), 716, sy(650), 8, 14, hex(0xF06292));
}

// Balloons tied to the boot, a string of big hearts, a sign on the tail
void balloonsAndHearts(cairo_t* cr)
{
    const Rgba colours[5] = {red(), hex(0xFFD23F), hex(0xF06292), hex(0xFFFFFF), red()};
    const double bx[5] = {636, 690, 600, 664, 716}, by[5] = {486, 470, 536, 540, 530};
    // All strings share one tie point just under the belt line. The balloon heights are plain
    // design units, not passed through sy(), so they would not follow a change to the squash.
    for (int i = 0; i < 5; ++i) balloon(cr, bx[i], by[i], 680, kBelt + 6, colours[i]);
    for (int i = 0; i < 11; ++i) {
        // Hearts stand 39 apart, and the middle one hangs 44 below the ends.
        const double t = i / 10.0, x = 232 + 390 * t, y = kBelt + 16 + 44 * 4 * t * (1 - t);
        cairo_new_path(cr);
        heart(cr, x, y, 34);
        setRadial(cr, x - 6, y - 6, 0, 24, {{0, lighter(red(), 0.45)}, {1, i % 2 ? red() : hex(0xF06292)}});
        cairo_fill_preserve(cr);
        setColor(cr, darker(red(), 0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Drawn after the hearts so the sign covers those it meets. The text's x, 628, is the middle
    // of the plate, 540 + 176 / 2.
    scoped(cr, [&] {
        cairo_new_path(cr);
        roundedRect(cr, 540, 708, 176, 52, 12);
        setColor(cr, ivory());
        cairo_fill_preserve(cr);
        setColor(cr, red());
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        TextStyle text;
        text.font = Font::Script;
        text.size = 34;
        text.fill = {{0, red()}, {1, deepRed()}};
        drawText(cr, "Just Married", 628, 745, text);
    });
}

// Strings of marigold and jasmine hanging from the belt line, a tassel at each end
void flowerStrings(cairo_t* cr)
{
    for (int i = 0; i < 9; ++i) {
        const double x = 250 + i * 46;
        const double length = 64 + (i % 2 ? 30 : 0);
        // Even strings are 64 long and hold four flowers, odd ones 94 and hold five. The step of
        // 19 is odd, so the truncated y changes parity each time and the marigolds alternate in
        // colour.
        for (double y = kBelt + 22; y < kBelt + 22 + length; y += 19) {
            if (i % 2)
                marigold(cr, x, y, 12, static_cast<int>(y) % 2 ? marigold() : yellow());
            else
                lotus(cr, x, y, 20, white(), hex(0xFFE9A6));
        }
    }
    garlandSwag(cr, 232, kBelt + 2, 626, kBelt + 2, 16, 13);
    for (double x : {80.0, 170.0}) garlandString(cr, x, sy(620), 90, 12);
    garlandSwag(cr, 50, sy(628), 214, sy(606), 24, 13);
}

using DecorationPainter = void (*)(cairo_t* cr);
// The order here is the item numbering, and decorationBounds() repeats it in its cases: reordering
// or adding a painter means changing both, and the 5 in each modulo.
const DecorationPainter kDecorations[] = {marigoldSwags, satinRibbon, roseBank, balloonsAndHearts, flowerStrings};

}  // namespace

// Items count from 1 and wrap after 5, so 6 paints the first again. An item below 1 would give a
// negative index.
void drawDecoration(cairo_t* cr, int item) { kDecorations[(item - 1) % 5](cr); }

// Where each decoration's thumbnail looks, so the decoration fills it.
Box decorationBounds(int item)
{
    // Boxes are x, y, width and height, set by hand rather than measured, so they need adjusting
    // when a painter moves. Some frame only the telling part: case 1 looks at the door bow, and
    // case 3 starts at y = 420 to take in the balloons over the tail.
    switch ((item - 1) % 5) {
    case 0: return {40, 560, 690, 240};
    case 1: return {200, 560, 400, 260};
    case 2: return {40, 560, 690, 200};
    case 3: return {380, 420, 380, 360};
    default: return {200, 600, 460, 180};
    }
}

// A pale car outline under a decoration's thumbnail, so the decoration reads as going on a car.
void ghostCar(cairo_t* cr)
{
    // Must be painted before the decoration. The model index counts from 0, unlike drawCar()'s
    // items, and the body has its wheel arches cut out, so the wheels are added as separate discs.
    cairo_new_path(cr);
    bodyPath(cr, 1);
    setColor(cr, withAlpha(hex(0xB8C4D8), 0.55));
    cairo_fill(cr);
    for (double x : {kFrontWheelX, kRearWheelX}) {
        cairo_new_path(cr);
        circle(cr, x, kWheelY, kWheelR);
        setColor(cr, withAlpha(hex(0x7A8498), 0.55));
        cairo_fill(cr);
    }
}

}  // namespace assetgen::car
