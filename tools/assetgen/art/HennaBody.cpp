// Hands and feet for the henna levels: tapering fingers and toes on a rounded palm or foot,
// the shin slimming to the ankle bones, skin shaded towards the edges, a darker outline,
// knuckle creases and a soft shadow.
#include "art/HennaBody.h"

#include "kit/Blur.h"
#include "kit/Limbs.h"
#include "kit/Paint.h"

#include <cmath>
#include <utility>
#include <vector>

namespace assetgen::henna {

using namespace kit;
using namespace kit::palette;

const Digit kFingers[5] = {
    {56, 560, 50, 410, 40, -0.2},    // little
    {111, 560, 105, 338, 47, -0.12},  // ring
    {168, 560, 167, 302, 50, 0},      // middle
    {228, 560, 231, 322, 49, 0.12},   // index
    {282, 660, 346, 458, 63, -0.16},  // thumb: thick at its root, tapering
};

const Digit kToes[5] = {
    {284, 236, 289, 108, 58, 0.04},    // big toe
    {232, 222, 221, 118, 44, -0.05},  // the small toes broad enough at their roots to touch
    {197, 226, 182, 130, 38, -0.07},
    {165, 236, 144, 152, 34, -0.08},
    {139, 250, 114, 166, 30, -0.1},
};

namespace {

// A digit's axis and width at t (0 at the base, 1 at the tip's centre): narrowing to the tip,
// fuller over the knuckle and again over the tip's pad.
struct Section {
    double x, y, width;
};
Section section(const Digit& d, double t)
{
    const double dx = d.x1 - d.x0, dy = d.y1 - d.y0, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    const double bend = d.bow * d.width * std::sin(kPi * t);
    constexpr double kT[] = {0, 0.2, 0.44, 0.6, 0.76, 0.9, 1};
    constexpr double kW[] = {1, 0.95, 0.89, 0.83, 0.79, 0.77, 0.74};
    double k = kW[6];
    for (int i = 0; i < 6; ++i)
        if (t <= kT[i + 1]) {
            const double f = (t - kT[i]) / (kT[i + 1] - kT[i]);
            k = kW[i] + (kW[i + 1] - kW[i]) * f;
            break;
        }
    return {d.x0 + dx * t + nx * bend, d.y0 + dy * t + ny * bend, d.width * k};
}

}  // namespace

double tipRadius(const Digit& d) { return d.width * 0.37; }

void digitPath(cairo_t* cr, const Digit& d)
{
    std::vector<Joint> joints;
    for (double t : {0.0, 0.2, 0.44, 0.6, 0.76, 0.9}) {
        const Section s = section(d, t);
        joints.push_back({s.x, s.y, s.width});
    }
    joints.push_back({d.x1, d.y1, tipRadius(d) * 2});
    limbPath(cr, joints);
}

namespace {

// The palm and the wrist, in the digits' winding: the thumb's mound (thenar) swelling out on the
// thumb side, the heel of the hand on the other, soft webs between the fingers.
void palmPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 292, 1010);
    cairo_curve_to(cr, 294, 930, 296, 860, 300, 810);   // thumb side of the wrist
    cairo_curve_to(cr, 306, 770, 326, 740, 328, 690);   // the thumb's mound, flowing into
    cairo_curve_to(cr, 330, 660, 326, 636, 318, 618);   // the thumb's outer edge
    cairo_curve_to(cr, 306, 596, 290, 578, 276, 566);   // (under the thumb) to the web
    cairo_curve_to(cr, 268, 556, 262, 546, 256, 530);   // between thumb and index
    // Under the finger bases, each web between two fingers a soft level curve.
    cairo_curve_to(cr, 246, 512, 206, 508, 198, 508);
    cairo_curve_to(cr, 190, 508, 147, 500, 139, 500);
    cairo_curve_to(cr, 131, 500, 90, 520, 82, 520);
    cairo_curve_to(cr, 74, 520, 40, 530, 36, 560);
    cairo_curve_to(cr, 30, 610, 28, 660, 36, 720);      // the heel of the hand, outer edge
    cairo_curve_to(cr, 44, 780, 58, 820, 60, 860);      // outer side of the wrist
    cairo_curve_to(cr, 62, 920, 62, 960, 62, 1010);
    cairo_close_path(cr);
}

}  // namespace

// The digits' bases lie inside the palm, so the pieces overlap and leave no gap at the joints. The
// result is six sub-paths, not one merged outline.
void handPath(cairo_t* cr)
{
    palmPath(cr);
    for (const Digit& f : kFingers) digitPath(cr, f);
}

void footPath(cairo_t* cr)
{
    // Down the inside of the shin, round the inner ankle bone, along the arch to the ball of the
    // big toe; across under the toes; up the outer edge of the foot, round the outer ankle bone
    // (lower than the inner one) and the heel behind it, and up the shin, which widens towards
    // the calf.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 342, 1000);
    cairo_curve_to(cr, 338, 880, 328, 760, 318, 660);
    cairo_curve_to(cr, 312, 610, 312, 590, 316, 572);   // the narrow back of the ankle
    cairo_curve_to(cr, 318, 556, 319, 540, 318, 520);   // the inner ankle bone, a soft rise
    cairo_curve_to(cr, 317, 500, 312, 488, 312, 466);
    cairo_curve_to(cr, 314, 440, 320, 420, 320, 390);   // the arch
    cairo_curve_to(cr, 318, 340, 314, 300, 320, 262);
    cairo_curve_to(cr, 324, 240, 320, 220, 306, 206);   // the ball of the big toe
    cairo_curve_to(cr, 270, 168, 170, 176, 126, 222);   // under the toes
    cairo_curve_to(cr, 120, 244, 126, 262, 134, 280);   // the little toe's joint
    cairo_curve_to(cr, 150, 330, 170, 380, 184, 420);   // the outer edge of the foot
    cairo_curve_to(cr, 192, 444, 196, 462, 194, 480);
    cairo_curve_to(cr, 191, 500, 186, 526, 186, 552);   // the heel, behind the outer ankle bone
    cairo_curve_to(cr, 186, 578, 189, 594, 191, 606);
    cairo_curve_to(cr, 186, 624, 168, 650, 162, 700);   // the calf
    cairo_curve_to(cr, 156, 760, 150, 880, 150, 1000);
    cairo_close_path(cr);
    for (const Digit& t : kToes) digitPath(cr, t);
}

// The second run maps x to 768 - x, so the palm centre at 168 lands on 600. Paint is called twice
// and must start its own path, because cairo_save keeps the transform, colour, width and clip but
// not the path. The mirror reverses the winding of the pieces alike, so they still add up.
void bothSides(cairo_t* cr, const std::function<void()>& paint)
{
    cairo_save(cr);
    paint();
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 768, 0);
    cairo_scale(cr, -1, 1);
    paint();
    cairo_restore(cr);
}

namespace {

// Fills each sub-path on its own, so overlapping pieces never cancel out.
void fillPieces(cairo_t* cr, const std::function<void(cairo_t*)>& path)
{
    cairo_new_path(cr);
    path(cr);
    // Where a finger lies over the palm the winding count is 2, which still fills; the even-odd
    // rule would leave a hole there. The rule stays set for the caller until its next
    // cairo_restore.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// The order of the layers is what makes the pieces look like one body. The details callback runs
// inside the skin clip, so creases and nails can't spill over the edge, and whatever state it sets
// is dropped afterwards.
void paintSkin(cairo_t* cr, const std::function<void(cairo_t*)>& path, double cx, double cy, double radius,
               const std::function<void()>& details)
{
    // Shadow, outline (a fatter fill under the skin), the skin, then shading inside it.
    blurred(cr, {0, 0, 768, 1024}, 10, [&](cairo_t* c) {
        cairo_translate(c, 6, -10);
        setColor(c, withAlpha(hex(0x6B2A10), 0.35));
        fillPieces(c, path);
    });
    // The stroke also runs along the hidden joints between digits and palm. The skin fill that
    // follows covers those and the inner half of the line, leaving 2.5 units visible round the
    // outside.
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, skinLine());
    cairo_new_path(cr);
    path(cr);
    cairo_stroke(cr);
    setColor(cr, skin());
    fillPieces(cr, path);

    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // The middle stop has no alpha, so the plain skin colour shows between the light centre and
    // the darker rim.
    setRadial(cr, cx, cy, radius * 0.15, radius,
              {{0, withAlpha(hex(0xFFE4CC), 0.5)}, {0.55, withAlpha(skin(), 0)}, {1, withAlpha(skinShadow(), 0.3)}});
    cairo_paint(cr);
    details();
    cairo_restore(cr);
}

// A fold across a digit at t, bowed a little towards its tip, `span` of its width long.
void crease(cairo_t* cr, const Digit& d, double t, double alpha, double span = 0.64)
{
    const Section s = section(d, t);
    const double angle = std::atan2(d.y1 - d.y0, d.x1 - d.x0);
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double r = s.width * span / 2, bulge = s.width * 0.08;
    cairo_new_path(cr);
    cairo_move_to(cr, s.x + uy * r, s.y - ux * r);
    cairo_curve_to(cr, s.x + uy * r * 0.4 + ux * bulge, s.y - ux * r * 0.4 + uy * bulge,
                   s.x - uy * r * 0.4 + ux * bulge, s.y + ux * r * 0.4 + uy * bulge, s.x - uy * r, s.y + ux * r);
    setColor(cr, withAlpha(skinLine(), alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Each free digit shaded as a rounded form: edges darker, a light down the middle of its pads.
void roundDigit(cairo_t* cr, const Digit& d, const std::function<void(cairo_t*)>& base)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -2000, -2000, 4000, 4000);
    base(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    digitPath(cr, d);
    cairo_clip(cr);
    for (const auto& [width, alpha] : {std::pair{d.width * 0.5, 0.16}, std::pair{d.width * 0.2, 0.22}}) {
        cairo_new_path(cr);
        digitPath(cr, d);
        setColor(cr, withAlpha(skinShadow(), alpha));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// `paint` fading out from y0 (still whole) to y1.
void fadedBelow(cairo_t* cr, double y0, double y1, const std::function<void()>& paint)
{
    cairo_push_group(cr);
    paint();
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void lightAlong(cairo_t* cr, const Digit& d, double t0, double t1, double alpha)
{
    const Section a = section(d, t0), b = section(d, t1), m = section(d, (t0 + t1) / 2);
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    cairo_save(cr);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, angle);
    const double half = std::hypot(b.x - a.x, b.y - a.y) / 2;
    cairo_scale(cr, half, m.width * 0.22);
    cairo_new_path(cr);
    circle(cr, 0, 0, 1);
    setRadial(cr, 0, 0, 0, 1, {{0, withAlpha(hex(0xFFEBDA), alpha)}, {1, withAlpha(hex(0xFFEBDA), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void paintHands(cairo_t* cr)
{
    bothSides(cr, [&] {
        paintSkin(cr, handPath, kPalmX, kPalmY, 330, [&] {
            // The mounds of the palm: the thumb's, the heel of the hand, the pads under the fingers.
            glow(cr, 292, 700, 62, 96, withAlpha(hex(0xFFE8D4), 0.55));
            glow(cr, 70, 690, 44, 90, withAlpha(hex(0xFFE8D4), 0.4));
            for (int i = 0; i < 4; ++i) glow(cr, kFingers[i].x0, 540, 26, 18, withAlpha(hex(0xFFE8D4), 0.35));
            glow(cr, 176, 650, 70, 60, withAlpha(skinShadow(), 0.22));  // the hollow of the palm
            // The fingers' rounding fades out over their roots; the thumb's stops at its mound.
            fadedBelow(cr, 500, 548, [&] {
                for (int i = 0; i < 4; ++i) roundDigit(cr, kFingers[i], [](cairo_t*) {});
            });
            roundDigit(cr, kFingers[4], palmPath);
            for (int i = 0; i < 5; ++i) {
                const Digit& f = kFingers[i];
                lightAlong(cr, f, 0.16, 0.42, 0.5);
                lightAlong(cr, f, 0.48, 0.72, 0.5);
                lightAlong(cr, f, 0.78, 1.05, 0.55);
            }
            // Folds across the fingers: a double one at the middle joint, one at the last.
            for (int i = 0; i < 4; ++i) {
                const Digit& f = kFingers[i];
                crease(cr, f, 0.14, 0.18, 0.5);
                crease(cr, f, 0.46, 0.26, 0.5);
                crease(cr, f, 0.74, 0.2, 0.42);
            }
            crease(cr, kFingers[4], 0.62, 0.26, 0.5);
            // The thumb's edge over its mound, fading into the palm.
            cairo_save(cr);
            cairo_set_line_width(cr, 1.6);
            cairo_new_path(cr);
            {
                const Digit& t = kFingers[4];
                const Section a = section(t, 0.16), b = section(t, 0.34);
                const double angle = std::atan2(t.y1 - t.y0, t.x1 - t.x0);
                const double nx = -std::sin(angle), ny = std::cos(angle);
                cairo_move_to(cr, a.x - nx * a.width * 0.42, a.y - ny * a.width * 0.42);
                cairo_line_to(cr, b.x - nx * b.width * 0.5, b.y - ny * b.width * 0.5);
                setLinear(cr, a.x, a.y, b.x, b.y, {{0, withAlpha(skinLine(), 0)}, {1, withAlpha(skinLine(), 0.45)}});
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            // Faint palm lines: heart, head, the life line round the thumb's mound, the wrist.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 1.5);
            setColor(cr, withAlpha(skinLine(), 0.26));
            cairo_new_path(cr);
            cairo_move_to(cr, 34, 590);
            cairo_curve_to(cr, 90, 600, 160, 590, 206, 548);
            cairo_move_to(cr, 258, 572);
            cairo_curve_to(cr, 200, 594, 110, 622, 66, 666);
            cairo_move_to(cr, 256, 578);
            cairo_curve_to(cr, 226, 626, 214, 700, 226, 800);
            cairo_stroke(cr);
            setColor(cr, withAlpha(skinLine(), 0.16));
            cairo_new_path(cr);
            cairo_move_to(cr, 150, 700);
            cairo_curve_to(cr, 156, 660, 160, 620, 158, 580);
            cairo_stroke(cr);
            setColor(cr, withAlpha(skinLine(), 0.2));
            for (double y : {818.0, 838.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 90, y);
                cairo_curve_to(cr, 140, y + 8, 220, y + 8, 270, y - 2);
                cairo_stroke(cr);
            }
        });
    });
}

namespace {

// The polished nail on a toe's top, from its curved base near the last joint to its free edge
// at the tip.
void toeNail(cairo_t* cr, const Digit& t)
{
    const Section a = section(t, t.width > 50 ? 0.66 : 0.72);
    const double angle = std::atan2(t.y1 - t.y0, t.x1 - t.x0);
    // The big toe's nail is broad; the small toes' ones small and round.
    const bool big = t.width > 50;
    const double len = std::hypot(t.x1 - t.x0, t.y1 - t.y0) * (big ? 0.34 : 0.26) + tipRadius(t) * 0.55;
    const double half = a.width * (big ? 0.34 : 0.27);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, angle);  // +x towards the tip
    auto nail = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -half);
        cairo_curve_to(cr, -half * 0.35, -half * 0.4, -half * 0.35, half * 0.4, 0, half);  // the cuticle
        cairo_curve_to(cr, len * 0.6, half * 1.08, len, half * 0.8, len, 0);
        cairo_curve_to(cr, len, -half * 0.8, len * 0.6, -half * 1.08, 0, -half);
        cairo_close_path(cr);
    };
    nail();
    setLinear(cr, 0, 0, len, 0, {{0, hex(0xB0143A)}, {0.6, hex(0xD83050)}, {1, hex(0xE8506A)}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(hex(0x7A0A20), 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The skin fold over the nail's base and a shine along it.
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -half * 1.1);
    cairo_curve_to(cr, -half * 0.45, -half * 0.4, -half * 0.45, half * 0.4, -2, half * 1.1);
    setColor(cr, withAlpha(skinLine(), 0.5));
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, len * 0.45, -half * 0.4, len * 0.26, half * 0.16);
    setColor(cr, withAlpha(white(), 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void paintFeet(cairo_t* cr)
{
    bothSides(cr, [&] {
        paintSkin(cr, footPath, kFootX, 420, 360, [&] {
            // The inner side of the foot turns down to the floor along the arch; the sole's
            // edge and the ankle's hollows in shade.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, 250, 0, 100, 1024);
            cairo_clip(cr);
            glow(cr, 330, 370, 46, 130, withAlpha(skinShadow(), 0.6));
            cairo_restore(cr);
            glow(cr, 252, 600, 40, 60, withAlpha(skinShadow(), 0.18));
            // The heel in shade behind the back of the ankle, which overlaps it.
            glow(cr, 186, 566, 18, 40, withAlpha(skinShadow(), 0.55));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 1.6);
            cairo_new_path(cr);
            cairo_move_to(cr, 195, 608);
            cairo_curve_to(cr, 204, 590, 206, 572, 204, 550);
            setLinear(cr, 0, 606, 0, 550, {{0, withAlpha(skinLine(), 0.6)}, {1, withAlpha(skinLine(), 0)}});
            cairo_stroke(cr);
            // The ankle bones, the outer one lower, catching the light.
            glow(cr, 206, 508, 14, 18, withAlpha(hex(0xFFEBDA), 0.45));
            glow(cr, 310, 536, 12, 18, withAlpha(hex(0xFFEBDA), 0.4));
            setColor(cr, withAlpha(skinLine(), 0.14));
            cairo_new_path(cr);
            cairo_arc(cr, 208, 508, 13, kPi * 0.65, kPi * 1.2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 308, 536, 13, -kPi * 0.25, kPi * 0.3);
            cairo_stroke(cr);
            // The fold across the front of the ankle, and the tendons fanning to the toes.
            setColor(cr, withAlpha(skinLine(), 0.22));
            cairo_new_path(cr);
            cairo_move_to(cr, 212, 470);
            cairo_curve_to(cr, 236, 458, 274, 456, 300, 468);
            cairo_stroke(cr);
            setColor(cr, withAlpha(skinLine(), 0.06));
            cairo_set_line_width(cr, 4);
            for (const Digit& t : {kToes[0], kToes[1], kToes[2], kToes[3]}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 256 + (t.x0 - 240) * 0.25, 456);
                cairo_curve_to(cr, 256 + (t.x0 - 240) * 0.5, 390, t.x0, 320, t.x0, t.y0 + 24);
                cairo_stroke(cr);
            }
            glow(cr, 240, 330, 70, 80, withAlpha(hex(0xFFE8D4), 0.35));
            // Toes: each rounded, its own edge where it meets its neighbours, a fold over its
            // joint, a pad at its tip and its nail.
            fadedBelow(cr, 180, 240, [&] {
                for (const Digit& t : kToes) roundDigit(cr, t, [](cairo_t*) {});
            });
            for (const Digit& t : kToes) lightAlong(cr, t, 0.3, 0.6, 0.45);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, 768, 214);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (const Digit& t : kToes) digitPath(cr, t);
            setColor(cr, withAlpha(skinLine(), 0.75));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            cairo_restore(cr);
            for (const Digit& t : kToes) {
                crease(cr, t, 0.2, 0.28, 0.6);
                crease(cr, t, 0.5, 0.34, 0.6);
                toeNail(cr, t);
            }
        });
    });
}

void paintNails(cairo_t* cr)
{
    // The hands show their palms: of each nail only the free edge peeps past the fingertip.
    bothSides(cr, [&] {
        for (const Digit& f : kFingers) {
            const double angle = std::atan2(f.y1 - f.y0, f.x1 - f.x0);
            const double ux = std::cos(angle), uy = std::sin(angle);
            const double r = tipRadius(f);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, -2000, -2000, 4000, 4000);
            digitPath(cr, f);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const double x = f.x1 + ux * (r - 2), y = f.y1 + uy * (r - 2);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle - kPi / 2);
            cairo_new_path(cr);
            ellipse(cr, 0, 0, r * 0.6, 5);
            setLinear(cr, 0, 0, 0, 5, {{0, hex(0xC8405A)}, {1, hex(0xF08A9A)}});
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(hex(0x8A2A3A), 0.5));
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

namespace {

// `design` painted through a mask of the skin (and, with slack, of the skin moved by slack).
void throughSkin(cairo_t* cr, const std::function<void(cairo_t*)>& path, double slack,
                 const std::function<void()>& design)
{
    // Returns a pattern the caller must destroy. The shift is applied inside bothSides and along
    // y, so it is the same for both mirrored halves.
    auto mask = [&](double dy) {
        cairo_push_group(cr);
        bothSides(cr, [&] {
            cairo_translate(cr, 0, dy);
            setColor(cr, white());
            fillPieces(cr, path);
        });
        return cairo_pop_group(cr);
    };
    cairo_pattern_t* skinMask = mask(0);
    // Keeps a point only if it is still on the skin after moving by -slack. With slack -12 a mark
    // at y = 1000 on the wrist would land on 1012, past the edge at 1010, so it is dropped.
    cairo_pattern_t* movedMask = slack != 0 ? mask(slack) : nullptr;
    cairo_push_group(cr);
    design();
    cairo_pattern_t* art = cairo_pop_group(cr);
    // Masks the art into a group of its own first, so the final mask works on the already trimmed
    // picture and the two masks intersect. cairo_set_source holds its own reference, so the old
    // pattern can be released before art is replaced.
    if (movedMask) {
        cairo_push_group(cr);
        cairo_set_source(cr, art);
        cairo_mask(cr, movedMask);
        cairo_pattern_destroy(art);
        art = cairo_pop_group(cr);
    }
    cairo_set_source(cr, art);
    cairo_mask(cr, skinMask);
    cairo_pattern_destroy(art);
    cairo_pattern_destroy(skinMask);
    if (movedMask) cairo_pattern_destroy(movedMask);
}

}  // namespace

void onHands(cairo_t* cr, double slack, const std::function<void()>& design) { throughSkin(cr, handPath, slack, design); }
// Zero slack skips the second mask.
void onFeet(cairo_t* cr, const std::function<void()>& design) { throughSkin(cr, footPath, 0, design); }

}  // namespace assetgen::henna
