// The car scene: a festive evening street, the couple seated, five open cars facing left and five
// decorations (marigold garlands, a ribbon and bow, roses, hearts and balloons, flower strings)
// that share the cars' belt line, so each fits every car.
#include "art/Gems.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kVersion = "car-5";
constexpr const char* kFolder = "CarView";

// Shared geometry, design units, y down from the top edge: every car keeps its wheels, belt line
// (the top of the doors) and ends here, so every decoration sits on every car.
constexpr double kGround = 1024 - 144;
constexpr double kWheelR = 60;
constexpr double kWheelY = kGround - kWheelR;
constexpr double kFrontWheelX = 172, kRearWheelX = 598;
// The profiles below are authored against a belt line at 600 and pressed down towards the sill
// by sy(), which keeps the bodies long and low.
constexpr double kSill = 802;
constexpr double kSquash = 0.74;
constexpr double sy(double y) { return kSill - (kSill - y) * kSquash; }
constexpr double kBelt = sy(600);
constexpr double kNose = 36, kTail = 736;

// ---- cars -----------------------------------------------------------------------------------

enum class Wheel { Spoked, Alloy, Whitewall, Hubcap };

struct CarStyle {
    Rgba body, trim;
    int model;  // 0 vintage tourer, 1 sports, 2 royal landau, 3 fifties fins, 4 rounded cabriolet
    Wheel wheel;
};
const CarStyle kCars[5] = {
    {hex(0xF6F1E4), hex(0xC9A04A), 0, Wheel::Spoked},
    {hex(0xD0142C), hex(0x2A2A2A), 1, Wheel::Alloy},
    {hex(0xE3B43C), hex(0x7A1020), 2, Wheel::Spoked},
    {hex(0xF28DB5), hex(0xFFFFFF), 3, Wheel::Whitewall},
    {hex(0x58A8E0), hex(0xF4EEDC), 4, Wheel::Hubcap},
};

void bodyPath(cairo_t* cr, int model)
{
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, kSill);
    cairo_scale(cr, 1, kSquash);
    cairo_translate(cr, 0, -kSill);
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
    cairo_restore(cr);
    // The sill, with the wheel arches cut out.
    const double sill = model == 2 ? 812 : 802;
    cairo_line_to(cr, kRearWheelX + kWheelR + 14, sill);
    cairo_arc_negative(cr, kRearWheelX, kWheelY + 6, kWheelR + 14, 0, kPi);
    cairo_line_to(cr, kFrontWheelX + kWheelR + 14, sill);
    cairo_arc_negative(cr, kFrontWheelX, kWheelY + 6, kWheelR + 14, 0, kPi);
    cairo_close_path(cr);
}

// Separate flowing mudguards for the vintage models, with a running board between them.
void fenders(cairo_t* cr, const CarStyle& s)
{
    if (s.model != 0 && s.model != 2) return;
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
    roundedRect(cr, kFrontWheelX + kWheelR + 24, kWheelY + 14, kRearWheelX - kFrontWheelX - 2 * kWheelR - 48, 14, 5);
    setLinear(cr, 0, kWheelY + 14, 0, kWheelY + 28, {{0, hex(0x4A4A50)}, {1, hex(0x18181C)}});
    cairo_fill(cr);
}

// The dark inside of each wheel arch, so the street behind never shows round the tyres.
void wheelWells(cairo_t* cr)
{
    for (double x : {kFrontWheelX, kRearWheelX}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, kWheelY + 6, kWheelR + 15, kPi, 2 * kPi);
        cairo_close_path(cr);
        setRadial2(cr, x, kWheelY, kWheelR * 0.5, x, kWheelY + 6, kWheelR + 15,
                   {{0, hex(0x0E0C10)}, {0.8, hex(0x1E1A22)}, {1, hex(0x2E2832)}});
        cairo_fill(cr);
    }
}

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

void chrome(cairo_t* cr, double x0, double y0, double x1, double y1, double width)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    gems::setMetal(cr, gems::Metal::Silver, 0, std::min(y0, y1) - width / 2, 0, std::max(y0, y1) + width / 2);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void windshield(cairo_t* cr, const CarStyle& s)
{
    const double raked = s.model == 1 || s.model == 3 ? 34 : s.model == 4 ? 24 : 8;
    const double base = s.model == 0 ? 200 : 214, top = s.model == 1 ? 520 : 500;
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
    if (s.model == 2) return;
    const Rgba cloth = s.model == 0 ? hex(0x3A2E2A) : s.model == 1 ? hex(0x2A2A2E) : s.model == 3 ? hex(0xFFFFFF) : hex(0xE8DCC0);
    const double x = s.model == 0 ? 600 : 590;
    cairo_new_path(cr);
    cairo_move_to(cr, x, kBelt + 4);
    cairo_curve_to(cr, x + 4, kBelt - 34, x + 90, kBelt - 38, x + 110, kBelt + 4);
    cairo_close_path(cr);
    setLinear(cr, 0, kBelt - 40, 0, kBelt, {{0, lighter(cloth, 0.25)}, {1, darker(cloth, 0.3)}});
    cairo_fill(cr);
    for (int i = 1; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 10 + i * 8, kBelt);
        cairo_curve_to(cr, x + 20 + i * 8, kBelt - 26 + i * 4, x + 80 - i * 6, kBelt - 28 + i * 4, x + 96 - i * 4, kBelt);
        setColor(cr, withAlpha(darker(cloth, 0.45), 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void drawCar(cairo_t* cr, int item)
{
    const CarStyle& s = kCars[(item - 1) % 5];
    dropShadow(cr, [](cairo_t* c) { ellipse(c, 386, kGround + 4, 370, 16); }, 14, 0, 0, withAlpha(ink(), 0.55));
    wheelWells(cr);
    fenders(cr, s);
    dropShadow(cr, [&](cairo_t* c) { bodyPath(c, s.model); }, 8, 0, 6, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    bodyPath(cr, s.model);
    setLinear(cr, 0, 540, 0, 830,
              {{0, lighter(s.body, 0.55)}, {0.2, lighter(s.body, 0.3)}, {0.32, s.body}, {0.7, darker(s.body, 0.12)},
               {1, darker(s.body, 0.4)}});
    cairo_fill_preserve(cr);
    setColor(cr, darker(s.body, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A soft reflection along the flank.
    cairo_save(cr);
    cairo_new_path(cr);
    bodyPath(cr, s.model);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, sy(628), 768, 22);
    setLinear(cr, 0, sy(628), 0, sy(628) + 22, {{0, withAlpha(white(), 0)}, {0.5, withAlpha(white(), 0.35)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);

    // Door, handle, side trim.
    cairo_new_path(cr);
    cairo_move_to(cr, 300, kBelt + 6);
    cairo_line_to(cr, 300, 780);
    cairo_move_to(cr, 470, kBelt + 6);
    cairo_line_to(cr, 470, 780);
    setColor(cr, withAlpha(darker(s.body, 0.55), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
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
        roundedRect(cr, kNose + 4, sy(612), 26, 762 - sy(612), 8);
        gems::setMetal(cr, gems::Metal::Silver, kNose + 4, 0, kNose + 30, 0);
        cairo_fill(cr);
        for (double y = sy(624); y < 756; y += 10) chrome(cr, kNose + 10, y, kNose + 24, y, 2);
    }
    const double lampX = s.model == 0 ? 96 : s.model == 2 ? 90 : kNose + 26, lampY = sy(s.model == 0 ? 612 : s.model == 1 ? 676 : 660);
    cairo_new_path(cr);
    circle(cr, lampX, lampY, s.model == 0 ? 22 : 16);
    setRadial2(cr, lampX - 5, lampY - 5, 0, lampX, lampY, 22, {{0, white()}, {0.5, hex(0xFFF4C0)}, {1, hex(0xB8A060)}});
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8A8E96));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, kTail - (s.model == 3 ? 16 : 20), sy(s.model == 3 ? 580 : 660), 14, s.model == 3 ? 32 : 24, 5);
    setLinear(cr, 0, 650, 0, 690, {{0, hex(0xFF5060)}, {1, hex(0xA0101E)}});
    cairo_fill(cr);
    // Bumpers.
    for (double x : {kNose - 8.0, kTail - 26.0}) {
        cairo_new_path(cr);
        roundedRect(cr, x, 782, 40, 18, 9);
        gems::setMetal(cr, gems::Metal::Silver, 0, 782, 0, 800);
        cairo_fill(cr);
    }
    if (s.model == 0) {
        // The spare wheel on the tail, kept inside the layer's right edge (its image ends at 784).
        const double sx = 728, sr = 38;
        cairo_new_path(cr);
        circle(cr, sx, sy(700), sr);
        setRadial(cr, sx, sy(700), sr * 0.6, sr, {{0, hex(0x2A2A30)}, {1, hex(0x121216)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, sx, sy(700), sr * 0.58);
        setLinear(cr, 0, sy(700) - sr, 0, sy(700) + sr, {{0, lighter(s.body, 0.3)}, {1, darker(s.body, 0.2)}});
        cairo_fill_preserve(cr);
        setColor(cr, s.trim);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double x : {kFrontWheelX, kRearWheelX}) wheel(cr, x, s.wheel);
    if (s.model == 3) {
        // Spats half over the rear wheel.
        cairo_new_path(cr);
        cairo_move_to(cr, kRearWheelX - kWheelR - 10, 800);
        cairo_curve_to(cr, kRearWheelX - kWheelR, 720, kRearWheelX + kWheelR, 720, kRearWheelX + kWheelR + 10, 800);
        cairo_close_path(cr);
        setLinear(cr, 0, 720, 0, 800, {{0, s.body}, {1, darker(s.body, 0.35)}});
        cairo_fill(cr);
        chrome(cr, kRearWheelX - kWheelR, 790, kRearWheelX + kWheelR, 790, 4);
    }
    windshield(cr, s);
    foldedTop(cr, s);
    // Steering wheel in front of the groom.
    cairo_new_path(cr);
    ellipse(cr, 236, kBelt - 16, 8, 22);
    setColor(cr, hex(0x2A2A2A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// ---- decorations --------------------------------------------------------------------------

void rosesAlong(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, Rgba colour)
{
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / (r * 1.7));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / std::max(n, 1);
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        if (i % 2 == 0) leaf(cr, x, y + r * 0.6, kPi / 2 + (i % 4 ? 0.6 : -0.6), r * 1.4, palette::leaf());
        rose(cr, x, y, r, colour);
    }
}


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
    dropShadow(cr, [&](cairo_t* c) {
        loop(c, -1);
        loop(c, 1);
        tail(c, -1);
        tail(c, 1);
    }, 4, 2, 4, withAlpha(ink(), 0.4));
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

void drawDecoration(cairo_t* cr, int item)
{
    switch ((item - 1) % 5) {
    case 0:  // thick marigold swags along the doors, a garland over the bonnet, a bunch on the nose
        for (double dy : {0.0, 14.0}) {
            garlandSwag(cr, 232, kBelt + dy, 420, kBelt + dy, 64, 15);
            garlandSwag(cr, 420, kBelt + dy, 626, kBelt + dy, 64, 15);
        }
        garlandSwag(cr, 56, sy(612), 214, kBelt, 40, 14);
        garlandSwag(cr, 630, kBelt, 716, sy(640), 26, 13);
        for (double x : {232.0, 420.0, 626.0}) garlandString(cr, x, kBelt + 10, 110, 12);
        for (int i = 0; i < 6; ++i) marigold(cr, kNose + 20 + (i % 2) * 20, sy(640) + i * 16, 18, i % 2 ? yellow() : marigold());
        rose(cr, kNose + 34, sy(680), 18, red());
        break;
    case 1: {  // a broad satin ribbon over the bonnet and along the flank, a big bow on the door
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
        bow(cr, 385, sy(664), 86, pink);
        bow(cr, 712, sy(622), 40, pink);
        bow(cr, 70, sy(640), 34, pink);
        break;
    }
    case 2:  // a bank of roses along the doors and a heart of roses on the bonnet
        rosesAlong(cr, 236, kBelt - 2, 620, kBelt - 2, 22, 17, red());
        rosesAlong(cr, 250, kBelt + 22, 606, kBelt + 22, 22, 13, hex(0xF06292));
        for (int i = 0; i < 16; ++i) {
            const double a = 2 * kPi * i / 16;
            const double hx = 16 * std::pow(std::sin(a), 3), hy = -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a));
            rose(cr, 124 + hx * 3.6, sy(640) + hy * 3.6, 15, i % 2 ? hex(0xF06292) : red());
        }
        rose(cr, 124, sy(640), 20, hex(0xFFFFFF));
        rosesAlong(cr, 640, sy(610), 716, sy(650), 8, 14, hex(0xF06292));
        break;
    case 3: {  // balloons tied to the boot, a string of big hearts, a sign on the tail
        const Rgba colours[5] = {red(), hex(0xFFD23F), hex(0xF06292), hex(0xFFFFFF), red()};
        const double bx[5] = {636, 690, 600, 664, 716}, by[5] = {486, 470, 536, 540, 530};
        for (int i = 0; i < 5; ++i) balloon(cr, bx[i], by[i], 680, kBelt + 6, colours[i]);
        for (int i = 0; i < 11; ++i) {
            const double t = i / 10.0, x = 232 + 390 * t, y = kBelt + 16 + 44 * 4 * t * (1 - t);
            cairo_new_path(cr);
            heart(cr, x, y, 34);
            setRadial(cr, x - 6, y - 6, 0, 24, {{0, lighter(red(), 0.45)}, {1, i % 2 ? red() : hex(0xF06292)}});
            cairo_fill_preserve(cr);
            setColor(cr, darker(red(), 0.4));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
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
        break;
    }
    default: {  // strings of marigold and jasmine hanging from the belt line, a tassel at each end
        for (int i = 0; i < 9; ++i) {
            const double x = 250 + i * 46;
            const double length = 64 + (i % 2 ? 30 : 0);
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
        break;
    }
    }
}

// Where each decoration's thumbnail looks, so the decoration fills it.
Box decorationBounds(int item)
{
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

// ---- the couple -----------------------------------------------------------------------------

void groom(cairo_t* cr)
{
    cairo_translate(cr, 270, 430);
    cairo_scale(cr, 0.92, 0.92);
    drawBody(cr, groomLook(), Pose::HandsClasped, 260);
    FaceOptions face;
    face.gazeX = 3;
    face.smile = 0.8;
    drawHead(cr, groomLook(), face);
}

void bride(cairo_t* cr)
{
    cairo_translate(cr, 465, 478);
    cairo_scale(cr, 0.86, 0.86);
    drawBody(cr, brideLook(), Pose::HandsClasped, 200);
    FaceOptions face;
    face.gazeX = -3;
    face.smile = 0.8;
    drawHead(cr, brideLook(), face);
}

// ---- scene pieces ---------------------------------------------------------------------------

void background(cairo_t* cr, int w, int h)
{
    // Evening sky over a lit wedding venue; the road at the bottom is deep enough for tall screens.
    setLinear(cr, 0, 0, 0, h, {{0, hex(0x2A1248)}, {0.45, hex(0x8A3A78)}, {0.62, hex(0xF08A5A)}, {0.72, hex(0x5A2A50)}, {1, hex(0x2A2430)}});
    cairo_paint(cr);
    Rng rng("car-bg");
    for (int i = 0; i < 40; ++i) sparkle(cr, rng.range(0, w), rng.range(0, h * 0.35), rng.range(1.5, 3.5), withAlpha(white(), 0.7));
    // The venue: domes and arches.
    const double horizon = h - 300;
    auto venue = [&](cairo_t* c) {
        cairo_move_to(c, 0, horizon);
        cairo_line_to(c, 0, horizon - 170);
        for (double x : {120.0, 384.0, 648.0}) {
            const double r = x == 384 ? 90 : 58, base = horizon - (x == 384 ? 250 : 190);
            cairo_line_to(c, x - r - 30, horizon - 170);
            cairo_line_to(c, x - r, base);
            cairo_curve_to(c, x - r, base - r * 1.2, x - 6, base - r * 1.3, x, base - r * 1.8);
            cairo_curve_to(c, x + 6, base - r * 1.3, x + r, base - r * 1.2, x + r, base);
            cairo_line_to(c, x + r + 30, horizon - 170);
        }
        cairo_line_to(c, w, horizon - 170);
        cairo_line_to(c, w, horizon);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    venue(cr);
    setLinear(cr, 0, horizon - 420, 0, horizon, {{0, hex(0x6A2A62)}, {1, hex(0x3A1840)}});
    cairo_fill(cr);
    // The lit arcade runs behind the car only: nothing bright past its nose and tail.
    for (int i = 1; i < 8; ++i) {
        const double x = 42 + i * 86;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 22, horizon);
        cairo_line_to(cr, x - 22, horizon - 80);
        cairo_arc(cr, x, horizon - 80, 22, kPi, 2 * kPi);
        cairo_line_to(cr, x + 22, horizon);
        cairo_close_path(cr);
        setLinear(cr, 0, horizon - 110, 0, horizon, {{0, hex(0xFFD27A)}, {1, hex(0xF08A3A)}});
        cairo_fill(cr);
    }
    // Strings of lights swinging across the sky.
    for (int k = 0; k < 3; ++k) {
        const double y0 = 300 + k * 70;
        for (int i = 0; i <= 24; ++i) {
            const double x = i * w / 24.0, y = y0 + 44 * std::sin(kPi * i / 24.0);
            cairo_new_path(cr);
            circle(cr, x, y, 10);
            setRadial(cr, x, y, 0, 10, {{0, hex(0xFFF4C0)}, {0.5, withAlpha(hex(0xFFC060), 0.7)}, {1, withAlpha(hex(0xFFB040), 0)}});
            cairo_fill(cr);
        }
    }
    garlandBorder(cr, w, -4, 9, 4);
    // The road.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    setLinear(cr, 0, horizon, 0, h, {{0, hex(0x5A5260)}, {1, hex(0x262230)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizon, w, 10);
    setColor(cr, hex(0xC8B0A0));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, i * 140 - 20, h - 70, 90, 12, 6);
        setColor(cr, withAlpha(hex(0xF4E8C0), 0.7));
        cairo_fill(cr);
    }
    for (int i = 0; i < 30; ++i) {
        cairo_new_path(cr);
        petal(cr, rng.range(0, w), rng.range(horizon + 20, h - 10), rng.range(0, 2 * kPi), rng.range(10, 16), rng.range(6, 9));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.7));
        cairo_fill(cr);
    }
}

void panel(cairo_t* cr, int w, int h) { ornatePanel(cr, 6, 6, w - 12, h - 12, 26, hex(0x24508E), hex(0x122A56)); }

void tab(cairo_t* cr, int w, int h, int i)
{
    pillButton(cr, 8, 10, w - 16, h - 24, buttonColors(i == 1 ? hex(0xD0142C) : hex(0xE8307A)), "", 1);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0 - 6);
    if (i == 1) {
        cairo_scale(cr, 0.2, 0.2);
        cairo_translate(cr, -386, -700);
        drawCar(cr, 1);
    } else {
        bow(cr, -30, -6, 26, hex(0xFFD0E4));
        marigold(cr, 28, -4, 17, marigold());
        marigold(cr, 48, 12, 12, yellow());
        rose(cr, 14, 18, 12, red());
    }
    cairo_restore(cr);
}

void downFrame(cairo_t* cr)
{
    cairo_translate(cr, 0, kDesignHeight);
    cairo_scale(cr, 1, -1);
}

void registerAll()
{
    addPicture(kFolder, "CarBg.jpg", 768, 1024, kVersion, background);
    addPicture(kFolder, "CarPanel.png", 768, 180, kVersion, panel);
    for (int i = 1; i <= 2; ++i)
        addPicture(kFolder, "CarTool" + std::to_string(i) + ".png", 230, 150, kVersion,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });

    std::vector<DesignLayer> layers = {
        {"CarBoy.png", 270, 558, 220, 440, [](cairo_t* cr) {
             downFrame(cr);
             groom(cr);
         }},
        {"CarGirl.png", 465, 494, 220, 380, [](cairo_t* cr) {
             downFrame(cr);
             bride(cr);
         }},
    };
    for (int t = 1; t <= 5; ++t) {
        layers.push_back({"Car1" + std::to_string(t) + ".png", 384, 362, 800, 520, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCar(cr, t);
                          }});
        layers.push_back({"Car2" + std::to_string(t) + ".png", 355, 394, 800, 480, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawDecoration(cr, t);
                          }});
    }
    addDesignLayers(kFolder, kVersion, kFullQuality, layers);

    for (int t = 1; t <= 5; ++t) {
        addPicture(kFolder, "CarThumb1" + std::to_string(t) + ".png", 150, 150, kVersion, [t](cairo_t* cr, int w, int h) {
            thumbnail(cr, w, h, hex(0xBFD8F4), {0, 520, 790, 380}, [t](cairo_t* c) { drawCar(c, t); });
        });
        addPicture(kFolder, "CarThumb2" + std::to_string(t) + ".png", 150, 150, kVersion, [t](cairo_t* cr, int w, int h) {
            // The decoration is what matters: fitted to its own extent over a pale car.
            thumbnailTile(cr, w, h, hex(0xF8D0E0));
            cairo_save(cr);
            cairo_new_path(cr);
            roundedRect(cr, 13, 11, w - 26, h - 26, 21);
            cairo_clip(cr);
            drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, decorationBounds(t), w * 0.1,
                       [t](cairo_t* c) {
                           ghostCar(c);
                           drawDecoration(c, t);
                       });
            cairo_restore(cr);
        });
    }
}

Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
