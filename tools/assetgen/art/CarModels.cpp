// The car scene's five open cars facing left: body profiles, fenders, wheels, chrome, glass and tops.
#include "art/Car.h"

#include "art/Gems.h"
#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <cmath>
#include <string>

namespace assetgen::car {

using namespace kit;
using namespace kit::palette;

namespace {

// Paints one open car in side view, nose to the left, by laying opaque and translucent shapes over
// each other from back to front. drawCar picks a row of kCars and passes it to the helpers, whose
// branches on the model number choose shapes, positions and colours. bodyPath supplies the one
// outline used for the body's shadow, fill, edge and clips, so these stay aligned. The order of
// calls is the depth order: ground shadows, wheel wells and mudguards come before the body, then
// flank details, wheels, windscreen and hood. The helpers share the cairo context, so a line cap
// or join set by one stays in force for later strokes.
enum class Wheel { Spoked, Alloy, Whitewall, Hubcap };

// The model number selects geometry throughout, not just in bodyPath, while the wheel style is
// chosen separately and could be paired with another model. The trim colour is read for models 0
// and 2: the stripe under the belt on both, the mudguards on 2 and the spare wheel's centre on 0.
struct CarStyle {
    Rgba body, trim;
    int model;  // 0 vintage tourer, 1 sports, 2 royal landau, 3 fifties fins, 4 rounded cabriolet
    Wheel wheel;
};
// Rows are picked by position in drawCar, so their order decides which item number shows which
// car.
const CarStyle kCars[5] = {
    {hex(0xF6F1E4), hex(0xC9A04A), 0, Wheel::Spoked},
    {hex(0xD0142C), hex(0x2A2A2A), 1, Wheel::Alloy},
    {hex(0xE3B43C), hex(0x7A1020), 2, Wheel::Spoked},
    {hex(0xF28DB5), hex(0xFFFFFF), 3, Wheel::Whitewall},
    {hex(0x58A8E0), hex(0xF4EEDC), 4, Wheel::Hubcap},
};

}  // namespace

// Appends the closed outline to the current path without painting it. It starts a sub-path but
// does not clear what is already there, so callers that fill or clip call cairo_new_path first.
// The top profile runs from nose to tail, then the underside returns from tail to nose.
void bodyPath(cairo_t* cr, int model)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    // These three calls scale heights about kSill: a profile y becomes kSill + kSquash * (y -
    // kSill). A point at kSill stays put and the others move in proportion to their distance from
    // it, while x is unchanged.
    cairo_translate(cr, 0, kSill);
    cairo_scale(cr, 1, kSquash);
    cairo_translate(cr, 0, -kSill);
    // Hides the outer kBelt inside this function, because the profile points are written in
    // unsquashed coordinates.
    const double kBelt = 600;  // the profile's own belt line, before the squash
    switch (model) {
    case 0:  // upright tourer: tall radiator at the nose, flat rear with a spare wheel
        cairo_move_to(cr, kNose + 16, 800);
        cairo_line_to(cr, kNose + 18, 628);
        cairo_curve_to(cr, kNose + 20, 612, kNose + 34, 606, 80, 606);
        cairo_line_to(cr, 220, 602);
        cairo_line_to(cr, 640, kBelt);
        cairo_curve_to(cr, 690, 600, 716, 620, 722, 660);
        cairo_line_to(cr, 726, 800);
        break;
    case 1:  // low wedge: a sloping nose and a round tail
        cairo_move_to(cr, kNose, 770);
        cairo_curve_to(cr, kNose - 4, 700, kNose + 30, 668, 90, 654);
        cairo_curve_to(cr, 150, 640, 200, 612, 236, kBelt);
        cairo_line_to(cr, 600, kBelt);
        cairo_curve_to(cr, 680, 600, 736, 624, kTail, 680);
        cairo_curve_to(cr, kTail + 4, 730, 736, 780, 724, 800);
        break;
    case 2:  // long bonnet and a square tail, tall and stately
        cairo_move_to(cr, kNose + 6, 810);
        cairo_line_to(cr, kNose + 8, 640);
        cairo_curve_to(cr, kNose + 10, 615, 60, 604, 100, 603);
        cairo_line_to(cr, 660, kBelt);
        cairo_curve_to(cr, 712, 600, 730, 616, 732, 640);
        cairo_line_to(cr, 734, 810);
        break;
    case 3:  // fins rising at the tail
        cairo_move_to(cr, kNose, 790);
        cairo_curve_to(cr, kNose - 2, 720, kNose + 10, 650, 80, 632);
        cairo_curve_to(cr, 130, 618, 190, 606, 236, kBelt);
        cairo_line_to(cr, 560, kBelt);
        cairo_curve_to(cr, 620, 598, 680, 580, 730, 556);
        cairo_curve_to(cr, 742, 560, 744, 600, 740, 640);
        cairo_line_to(cr, 740, 800);
        break;
    default:  // rounded: humped bonnet and boot
        cairo_move_to(cr, kNose + 10, 790);
        cairo_curve_to(cr, kNose - 4, 720, kNose + 20, 640, 120, 616);
        cairo_curve_to(cr, 170, 604, 210, kBelt, 250, kBelt);
        cairo_line_to(cr, 580, kBelt);
        cairo_curve_to(cr, 680, kBelt, 740, 650, 734, 730);
        cairo_curve_to(cr, 732, 770, 730, 790, 720, 800);
        break;
    }
    // Cairo converts points as they are added and keeps the path across a restore, so the profile
    // stays squashed. The sill and arches that follow use plain coordinates, which keeps the
    // arches circular.
    cairo_restore(cr);
    // The sill, with the wheel arches cut out.
    const double sill = model == 2 ? 812 : 802;
    cairo_line_to(cr, kRearWheelX + kWheelR + 14, sill);
    // Running the angle down from 0 to minus half a turn passes over the top of the wheel, since y
    // points down, so the arch bites up into the body. The rear arch comes first because the path
    // is now travelling left.
    cairo_arc_negative(cr, kRearWheelX, kWheelY + 6, kWheelR + 14, 0, kPi);
    cairo_line_to(cr, kFrontWheelX + kWheelR + 14, sill);
    cairo_arc_negative(cr, kFrontWheelX, kWheelY + 6, kWheelR + 14, 0, kPi);
    cairo_close_path(cr);
}

namespace {

// Separate flowing mudguards for the vintage models, with a running board between them.
void fenders(cairo_t* cr, const CarStyle& s)
{
    // The other models get rolled arch lips in drawCar instead, under the opposite test; a new
    // model has to fall on one side in both places.
    if (s.model != 0 && s.model != 2) return;
    // A crescent: an outer curve left to right, then an inner one back. With both feet at kWheelY
    // + 26, the curves peak at kWheelY - 0.75 * kWheelR - 16 and + 2, so the crown is 18 thick,
    // while each foot is 14 wide.
    auto guard = [&](cairo_t* c, double x) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - kWheelR - 34, kWheelY + 26);
        cairo_curve_to(c, x - kWheelR - 20, kWheelY - kWheelR - 30, x + kWheelR + 20, kWheelY - kWheelR - 30,
                       x + kWheelR + 34, kWheelY + 26);
        cairo_line_to(c, x + kWheelR + 20, kWheelY + 26);
        cairo_curve_to(c, x + kWheelR, kWheelY - kWheelR - 6, x - kWheelR, kWheelY - kWheelR - 6, x - kWheelR - 20,
                       kWheelY + 26);
        cairo_close_path(c);
    };
    const Rgba colour = s.model == 0 ? hex(0x2A2A30) : s.trim;
    for (double x : {kFrontWheelX, kRearWheelX}) {
        cairo_new_path(cr);
        guard(cr, x);
        setLinear(cr, 0, kWheelY - kWheelR - 30, 0, kWheelY + 26, {{0, lighter(colour, 0.35)}, {0.4, colour}, {1, darker(colour, 0.4)}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The board starts 24 beyond the front tyre and ends 24 before the rear one. The guards' feet
    // span 20 to 34 from the tyre, so the board overlaps each by 10 and leaves no gap.
    roundedRect(cr, kFrontWheelX + kWheelR + 24, kWheelY + 14, kRearWheelX - kFrontWheelX - 2 * kWheelR - 48, 14, 5);
    setLinear(cr, 0, kWheelY + 14, 0, kWheelY + 28, {{0, hex(0x4A4A50)}, {1, hex(0x18181C)}});
    cairo_fill(cr);
}

// The dark inside of each wheel arch, so the street behind never shows round the tyres.
void wheelWells(cairo_t* cr)
{
    for (double x : {kFrontWheelX, kRearWheelX}) {
        cairo_new_path(cr);
        // Same centre as the arch cut in bodyPath but one unit larger, so the body painted later
        // covers the rim of the well and no seam shows. Change the two radii together.
        cairo_arc(cr, x, kWheelY + 6, kWheelR + 15, kPi, 2 * kPi);
        cairo_close_path(cr);
        setRadial2(cr, x, kWheelY, kWheelR * 0.5, x, kWheelY + 6, kWheelR + 15,
                   {{0, hex(0x0E0C10)}, {0.8, hex(0x1E1A22)}, {1, hex(0x2E2832)}});
        cairo_fill(cr);
    }
}

// Builds the wheel from the outside in, each disc covering the middle of the one before: tyre,
// optional white band, metal hub, the style's pattern, then a gold cap. All sizes but the cap's
// gradient box and the line widths scale with kWheelR.
void wheel(cairo_t* cr, double x, Wheel style)
{
    const double y = kWheelY, r = kWheelR;
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial(cr, x, y, r * 0.6, r, {{0, hex(0x3A3A40)}, {0.85, hex(0x1A1A1E)}, {1, hex(0x0A0A0C)}});
    cairo_fill(cr);
    if (style == Wheel::Whitewall) {
        cairo_new_path(cr);
        circle(cr, x, y, r * 0.74);
        setColor(cr, hex(0xF4F4F0));
        cairo_fill(cr);
    }
    // The smaller hub leaves the white disc visible from 0.52 to 0.74 of the radius as the
    // whitewall band.
    const double hub = style == Wheel::Whitewall ? r * 0.52 : r * 0.68;
    cairo_new_path(cr);
    circle(cr, x, y, hub);
    setRadial2(cr, x - hub * 0.3, y - hub * 0.35, 0, x, y, hub, {{0, white()}, {0.55, hex(0xC8CCD4)}, {1, hex(0x6E747E)}});
    cairo_fill(cr);
    switch (style) {
    case Wheel::Spoked:
        cairo_new_path(cr);
        for (int i = 0; i < 20; ++i) {
            const double a = i * kPi / 10;
            // Each spoke's inner end is turned 0.3 radians, about 17 degrees, ahead of its outer
            // end, so the spokes slant instead of pointing straight at the centre. Twenty of them
            // sit 18 degrees apart.
            cairo_move_to(cr, x + hub * 0.2 * std::cos(a + 0.3), y + hub * 0.2 * std::sin(a + 0.3));
            cairo_line_to(cr, x + hub * 0.97 * std::cos(a), y + hub * 0.97 * std::sin(a));
        }
        setColor(cr, hex(0x6A707A));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    case Wheel::Alloy:
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            petal(cr, x, y, i * 2 * kPi / 5, hub * 0.95, hub * 0.38);
            setColor(cr, hex(0x5A606A));
            cairo_fill(cr);
        }
        break;
    case Wheel::Whitewall:
    case Wheel::Hubcap:
        cairo_new_path(cr);
        circle(cr, x, y, hub * 0.7);
        setColor(cr, withAlpha(hex(0x8A909A), 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    }
    cairo_new_path(cr);
    circle(cr, x, y, r * 0.15);
    gems::setMetal(cr, gems::Metal::Gold, x - 9, y - 9, x + 9, y + 9);
    cairo_fill(cr);
}

// Strokes a round-ended metal bar; the caps add half the width beyond each end point. The round
// cap setting stays on the context after the call.
void chrome(cairo_t* cr, double x0, double y0, double x1, double y1, double width)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The gradient runs vertically across the bar's full height. The half-width padding gives it
    // length even for a level bar: at y 100 and width 6 it runs from 97 to 103. On a slanted bar
    // it is spread over the whole rise.
    gems::setMetal(cr, gems::Metal::Silver, 0, std::min(y0, y1) - width / 2, 0, std::max(y0, y1) + width / 2);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A slanted pane 26 wide whose top edge is shifted right by raked. For model 1 the base runs from
// x 190 to 216 and the top from 242 to 268, at y 556. The outline is built twice because
// cairo_fill consumes the path.
void windshield(cairo_t* cr, const CarStyle& s)
{
    // Low and raked back towards the seats, so it reads as a windscreen, not a pane before the groom.
    const double raked = s.model == 1 || s.model == 3 ? 52 : s.model == 4 ? 44 : 34;
    const double base = s.model == 0 ? 196 : 206, top = s.model == 1 ? 556 : 540;
    auto glass = [&](cairo_t* c) {
        cairo_move_to(c, base - 16, kBelt + 2);
        cairo_line_to(c, base - 16 + raked, top);
        cairo_line_to(c, base + 10 + raked, top);
        cairo_line_to(c, base + 10, kBelt + 2);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    glass(cr);
    setLinear(cr, base - 16, top, base + 10, kBelt, {{0, withAlpha(hex(0xDDF2FF), 0.55)}, {1, withAlpha(hex(0x8CC4E8), 0.35)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    glass(cr);
    setColor(cr, hex(0xA0A6B0));
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    chrome(cr, base - 8 + raked * 0.3, top + 30, base + 2 + raked * 0.7, top + 8, 3);  // a glint
}

// The folded hood behind the seats.
void foldedTop(cairo_t* cr, const CarStyle& s)
{
    // Model 2 is drawn without a folded hood.
    if (s.model == 2) return;
    const Rgba cloth = s.model == 0 ? hex(0x3A2E2A) : s.model == 1 ? hex(0x2A2A2E) : s.model == 3 ? hex(0xFFFFFF) : hex(0xE8DCC0);
    const double x = s.model == 0 ? 600 : 590;
    cairo_new_path(cr);
    cairo_move_to(cr, x, kBelt + 4);
    cairo_curve_to(cr, x + 4, kBelt - 34, x + 90, kBelt - 38, x + 110, kBelt + 4);
    cairo_close_path(cr);
    setLinear(cr, 0, kBelt - 40, 0, kBelt, {{0, lighter(cloth, 0.25)}, {1, darker(cloth, 0.3)}});
    cairo_fill(cr);
    // Creases nested inside the hood: each starts 8 further right, ends 4 further left and arches
    // lower. The first spans x + 18 to x + 92, the third x + 34 to x + 84.
    for (int i = 1; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 10 + i * 8, kBelt);
        cairo_curve_to(cr, x + 20 + i * 8, kBelt - 26 + i * 4, x + 80 - i * 6, kBelt - 28 + i * 4, x + 96 - i * 4, kBelt);
        setColor(cr, withAlpha(darker(cloth, 0.45), 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

}  // namespace

void drawCar(cairo_t* cr, int item)
{
    // Items count from 1 and wrap round: 1 and 6 both give row 0. The item must be at least 1, as
    // 0 would give index -1.
    const CarStyle& s = kCars[(item - 1) % 5];
    // The shadow is the car's own: the street under it moves with the screen's height. A soft
    // pool under the body, darker under the sill and where each tyre meets the road.
    dropShadow(cr, [](cairo_t* c) { ellipse(c, 386, kGround + 6, 380, 20); }, 12, 0, 0, withAlpha(ink(), 0.6));
    dropShadow(cr, [](cairo_t* c) { ellipse(c, 386, kGround - 4, 300, 12); }, 8, 0, 0, withAlpha(ink(), 0.55));
    for (double x : {kFrontWheelX, kRearWheelX})
        dropShadow(cr, [x](cairo_t* c) { ellipse(c, x, kGround + 2, kWheelR * 1.15, 9); }, 5, 0, 0, withAlpha(ink(), 0.8));
    wheelWells(cr);
    fenders(cr, s);
    dropShadow(cr, [&](cairo_t* c) { bodyPath(c, s.model); }, 8, 0, 6, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    bodyPath(cr, s.model);
    // The stops are fixed heights on the canvas, not fractions of the body: the plain body colour
    // falls at 540 + 0.32 * 290, about y 633, on every model.
    setLinear(cr, 0, 540, 0, 830,
              {{0, lighter(s.body, 0.55)}, {0.2, lighter(s.body, 0.3)}, {0.32, s.body}, {0.7, darker(s.body, 0.12)},
               {1, darker(s.body, 0.4)}});
    // Keeps the path so that the outline below is stroked on exactly the same shape.
    cairo_fill_preserve(cr);
    setColor(cr, darker(s.body, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A soft reflection along the flank.
    cairo_save(cr);
    cairo_new_path(cr);
    bodyPath(cr, s.model);
    // The band is a plain rectangle across the whole width; the clip trims it to the body and
    // keeps it out of the arches. The restore afterwards lifts the clip, without which later parts
    // outside the body would be cut off.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, sy(628), 768, 22);
    setLinear(cr, 0, sy(628), 0, sy(628) + 22, {{0, withAlpha(white(), 0)}, {0.5, withAlpha(white(), 0.35)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);

    // The wheel arches' rolled lips, dark underneath and lit along their crown.
    if (s.model != 0 && s.model != 2)
        for (double x : {kFrontWheelX, kRearWheelX}) {
            cairo_new_path(cr);
            // Width 5 at kWheelR + 17 covers 14.5 to 19.5 beyond the wheel's radius, just outside
            // the arch cut at 14. The lit line next to it covers 20 to 22, so the two do not
            // overlap.
            cairo_arc(cr, x, kWheelY + 6, kWheelR + 17, kPi * 1.05, kPi * 1.95);
            setColor(cr, withAlpha(darker(s.body, 0.5), 0.8));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, kWheelY + 6, kWheelR + 21, kPi * 1.2, kPi * 1.8);
            setColor(cr, withAlpha(white(), 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    // The door: panel gaps that follow the body's curve, each a shadow with a lit edge beside it.
    for (double x : {300.0, 470.0}) {
        // Only builds the path, shifted by dx; the caller strokes it. The dark line reaches 1.1 to
        // the right of x and the light one starts at 1.9, so a sliver of body colour stays between
        // them.
        auto gap = [&](double dx) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + dx, kBelt + 6);
            cairo_curve_to(cr, x + dx - 6, kBelt + 60, x + dx - 6, 730, x + dx + 2, 782);
        };
        gap(0);
        setColor(cr, withAlpha(darker(s.body, 0.6), 0.75));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        gap(2.5);
        setColor(cr, withAlpha(lighter(s.body, 0.6), 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // A crisp highlight along the shoulder, under the belt-line chrome.
    cairo_save(cr);
    cairo_new_path(cr);
    bodyPath(cr, s.model);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kNose + 40, sy(618));
    cairo_line_to(cr, kTail - 30, sy(618));
    setColor(cr, withAlpha(white(), 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A short bar just ahead of the rear door gap at x 470, as a handle.
    chrome(cr, 430, sy(640), 456, sy(640), 6);
    if (s.model == 3) {
        chrome(cr, 120, sy(690), 640, sy(670), 7);  // the side spear
    } else {
        chrome(cr, kNose + 30, sy(700), kTail - 24, sy(700), 4);
    }
    if (s.model == 2 || s.model == 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, 90, sy(612));
        cairo_line_to(cr, 700, sy(612));
        setColor(cr, s.trim);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Belt-line chrome capping the doors.
    chrome(cr, 230, kBelt + 1, 620, kBelt + 1, 5);

    // Nose: grille and lamp; tail: lamp, spare wheel on the tourer.
    if (s.model == 0 || s.model == 2) {
        cairo_new_path(cr);
        // The height is worked out from the top edge, so the grille ends at y 762 wherever its top
        // falls.
        roundedRect(cr, kNose + 4, sy(612), 26, 762 - sy(612), 8);
        gems::setMetal(cr, gems::Metal::Silver, kNose + 4, 0, kNose + 30, 0);
        cairo_fill(cr);
        // Stopping short of 756 keeps the last bar at least 6 above the grille's bottom edge.
        for (double y = sy(624); y < 756; y += 10) chrome(cr, kNose + 10, y, kNose + 24, y, 2);
    }
    // Model 0 carries a larger lamp further back and higher; model 1 has its lamp lower to suit
    // the sloping nose.
    const double lampX = s.model == 0 ? 96 : s.model == 2 ? 90 : kNose + 26, lampY = sy(s.model == 0 ? 612 : s.model == 1 ? 676 : 660);
    cairo_new_path(cr);
    circle(cr, lampX, lampY, s.model == 0 ? 22 : 16);
    // The outer radius is 22 for both lamp sizes, so on the lamps of radius 16 the rim stops
    // before the darkest tone.
    setRadial2(cr, lampX - 5, lampY - 5, 0, lampX, lampY, 22, {{0, white()}, {0.5, hex(0xFFF4C0)}, {1, hex(0xB8A060)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8A8E96));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // On model 3 the lamp is taller and placed higher, up in the fin.
    roundedRect(cr, kTail - (s.model == 3 ? 16 : 20), sy(s.model == 3 ? 580 : 660), 14, s.model == 3 ? 32 : 24, 5);
    setLinear(cr, 0, 650, 0, 690, {{0, hex(0xFF5060)}, {1, hex(0xA0101E)}});
    cairo_fill(cr);
    // Bumpers.
    for (double x : {kNose - 8.0, kTail - 26.0}) {
        cairo_new_path(cr);
        // Each bumper is 40 wide and sticks out past the car's ends, 8 beyond kNose and 14 beyond
        // kTail.
        roundedRect(cr, x, 782, 40, 18, 9);
        gems::setMetal(cr, gems::Metal::Silver, 0, 782, 0, 800);
        cairo_fill(cr);
    }
    if (s.model == 0) {
        // The spare wheel on the tail under a body-coloured cover with a chrome ring, set against
        // the boot so it stays within the car's length.
        const double sx = 708, sr = 34, cy = sy(704);
        dropShadow(cr, [&](cairo_t* c) { circle(c, sx, cy, sr); }, 5, 3, 3, withAlpha(ink(), 0.5));
        cairo_new_path(cr);
        circle(cr, sx, cy, sr);
        setRadial(cr, sx, cy, sr * 0.6, sr, {{0, hex(0x2A2A30)}, {1, hex(0x121216)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, sx, cy, sr * 0.72);
        setRadial2(cr, sx - 8, cy - 8, 2, sx, cy, sr * 0.72, {{0, lighter(s.body, 0.5)}, {1, darker(s.body, 0.15)}});
        cairo_fill_preserve(cr);
        gems::setMetal(cr, gems::Metal::Silver, sx - sr, cy - sr, sx + sr, cy + sr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, sx, cy, 6);
        setColor(cr, s.trim);
        cairo_fill(cr);
    }
    // Painted after the body and bumpers so the tyres lie over the sill, and before the spat,
    // which has to cover part of the rear wheel.
    for (double x : {kFrontWheelX, kRearWheelX}) wheel(cr, x, s.wheel);
    if (s.model == 3) {
        // Spats half over the rear wheel.
        cairo_new_path(cr);
        cairo_move_to(cr, kRearWheelX - kWheelR - 10, 800);
        // With its ends at y 800 and control points at 720, the curve peaks at 740, so the wheel
        // stays visible above that height.
        cairo_curve_to(cr, kRearWheelX - kWheelR, 720, kRearWheelX + kWheelR, 720, kRearWheelX + kWheelR + 10, 800);
        cairo_close_path(cr);
        setLinear(cr, 0, 720, 0, 800, {{0, s.body}, {1, darker(s.body, 0.35)}});
        cairo_fill(cr);
        chrome(cr, kRearWheelX - kWheelR, 790, kRearWheelX + kWheelR, 790, 4);
    }
    windshield(cr, s);
    foldedTop(cr, s);
    // The steering wheel's rim, just showing over the door in front of the groom.
    cairo_save(cr);
    // The clip ends one unit above the belt. The rim is centred 8 below the belt and reaches 20
    // up, so only about its top 11 units show and the rest seems to sit behind the door. The path
    // is empty here because the stroke before it consumed it.
    cairo_rectangle(cr, 200, kBelt - 40, 80, 39);
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, 240, kBelt + 8, 8, 20);
    setColor(cr, hex(0x2A2A2A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::car
