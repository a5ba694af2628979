// Hands and feet for the henna levels: tapering fingers and toes on a rounded palm or foot,
// the shin slimming to the ankle bones, skin shaded towards the edges, a darker outline,
// knuckle creases and a soft shadow.
#include "art/HennaBody.h"

#include "kit/Blur.h"
#include "kit/Paint.h"

#include <cmath>

namespace assetgen::henna {

using namespace kit;
using namespace kit::palette;

const Digit kFingers[5] = {
    {54, 560, 52, 408, 40},    // little
    {110, 560, 108, 338, 47},  // ring
    {168, 560, 168, 302, 50},  // middle
    {228, 560, 230, 326, 48},  // index
    {282, 650, 346, 458, 56},  // thumb
};

const Digit kToes[5] = {
    {284, 240, 286, 100, 54},  // big toe
    {238, 230, 236, 110, 37},
    {200, 230, 196, 124, 33},
    {166, 240, 160, 144, 30},
    {136, 250, 128, 170, 27},
};

void digitPath(cairo_t* cr, const Digit& d)
{
    // Counter-clockwise like the palm and the foot, so overlapping pieces add up. The digit
    // narrows a little towards its rounded tip.
    const double angle = std::atan2(d.y1 - d.y0, d.x1 - d.x0);
    const double r = d.width / 2, tip = r * 0.86;
    const double nx = -std::sin(angle), ny = std::cos(angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, d.x0 - nx * r, d.y0 - ny * r);
    cairo_line_to(cr, d.x1 - nx * tip, d.y1 - ny * tip);
    cairo_arc(cr, d.x1, d.y1, tip, angle - kPi / 2, angle + kPi / 2);
    cairo_line_to(cr, d.x0 + nx * r, d.y0 + ny * r);
    cairo_arc(cr, d.x0, d.y0, r, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_close_path(cr);
}

namespace {

void palmPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 62, 1010);
    cairo_curve_to(cr, 56, 900, 52, 800, 40, 700);     // outer edge of the wrist, into the palm
    cairo_curve_to(cr, 30, 620, 28, 560, 40, 520);     // the palm's outer edge
    cairo_curve_to(cr, 60, 490, 200, 480, 250, 515);   // finger bases
    cairo_curve_to(cr, 280, 540, 296, 580, 318, 600);  // the web towards the thumb
    cairo_curve_to(cr, 330, 640, 320, 700, 304, 760);  // thumb's root
    cairo_curve_to(cr, 300, 850, 296, 930, 292, 1010);
    cairo_close_path(cr);
}

}  // namespace

void handPath(cairo_t* cr)
{
    palmPath(cr);
    for (const Digit& f : kFingers) digitPath(cr, f);
}

void footPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 176, 1000);
    cairo_curve_to(cr, 182, 840, 194, 700, 198, 590);   // outer edge of the shin, slimming down
    cairo_curve_to(cr, 200, 560, 184, 540, 184, 512);   // the outer ankle bone
    cairo_curve_to(cr, 184, 486, 188, 468, 178, 440);   // into the side of the foot
    cairo_curve_to(cr, 160, 390, 132, 330, 120, 280);   // outer edge of the foot
    cairo_curve_to(cr, 110, 248, 112, 222, 130, 215);
    cairo_curve_to(cr, 180, 200, 260, 190, 300, 200);   // toe bases
    cairo_curve_to(cr, 322, 230, 330, 300, 324, 370);   // inner edge, the arch
    cairo_curve_to(cr, 320, 430, 318, 470, 322, 500);
    cairo_curve_to(cr, 332, 520, 334, 560, 320, 600);   // the inner ankle bone, higher
    cairo_curve_to(cr, 318, 700, 326, 860, 334, 1000);  // inner edge of the shin
    cairo_close_path(cr);
    for (const Digit& t : kToes) digitPath(cr, t);
}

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
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void paintSkin(cairo_t* cr, const std::function<void(cairo_t*)>& path, double cx, double cy, double radius,
               const std::function<void()>& details)
{
    // Shadow, outline (a fatter fill under the skin), the skin, then shading inside it.
    blurred(cr, {0, 0, 768, 1024}, 10, [&](cairo_t* c) {
        cairo_translate(c, 6, -10);
        setColor(c, withAlpha(hex(0x6B2A10), 0.35));
        fillPieces(c, path);
    });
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
    setRadial(cr, cx, cy, radius * 0.15, radius,
              {{0, withAlpha(hex(0xFFE4CC), 0.5)}, {0.55, withAlpha(skin(), 0)}, {1, withAlpha(skinShadow(), 0.3)}});
    cairo_paint(cr);
    details();
    cairo_restore(cr);
}

void crease(cairo_t* cr, const Digit& d, double t, double alpha)
{
    const double x = d.x0 + (d.x1 - d.x0) * t, y = d.y0 + (d.y1 - d.y0) * t;
    const double angle = std::atan2(d.y1 - d.y0, d.x1 - d.x0) + kPi / 2;
    const double r = d.width * 0.32;
    cairo_new_path(cr);
    cairo_move_to(cr, x - std::cos(angle) * r, y - std::sin(angle) * r);
    cairo_line_to(cr, x + std::cos(angle) * r, y + std::sin(angle) * r);
    setColor(cr, withAlpha(skinLine(), alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

}  // namespace

void paintHands(cairo_t* cr)
{
    bothSides(cr, [&] {
        paintSkin(cr, handPath, kPalmX, kPalmY, 330, [&] {
            for (int i = 0; i < 4; ++i) {
                crease(cr, kFingers[i], 0.42, 0.35);
                crease(cr, kFingers[i], 0.7, 0.3);
            }
            crease(cr, kFingers[4], 0.55, 0.3);
            // Faint palm lines.
            cairo_set_line_width(cr, 1.4);
            setColor(cr, withAlpha(skinLine(), 0.22));
            cairo_new_path(cr);
            cairo_move_to(cr, 40, 560);
            cairo_curve_to(cr, 110, 580, 180, 570, 250, 540);
            cairo_move_to(cr, 60, 610);
            cairo_curve_to(cr, 130, 640, 210, 620, 300, 610);
            cairo_move_to(cr, 240, 560);
            cairo_curve_to(cr, 220, 640, 230, 700, 270, 760);
            cairo_stroke(cr);
        });
    });
}

void paintFeet(cairo_t* cr)
{
    bothSides(cr, [&] {
        paintSkin(cr, footPath, kFootX, 420, 360, [&] {
            for (const Digit& t : kToes) crease(cr, t, 0.55, 0.3);
            // Polished toenails.
            for (const Digit& t : kToes) {
                const double x = t.x0 + (t.x1 - t.x0) * 0.8, y = t.y0 + (t.y1 - t.y0) * 0.8;
                cairo_new_path(cr);
                ellipse(cr, x, y - t.width * 0.05, t.width * 0.3, t.width * 0.36);
                setLinear(cr, x, y + t.width * 0.4, x, y - t.width * 0.4, {{0, hex(0xE0405A)}, {1, hex(0xA0102E)}});
                cairo_fill_preserve(cr);
                setColor(cr, withAlpha(hex(0x7A0A20), 0.6));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_new_path(cr);
                ellipse(cr, x - t.width * 0.08, y + t.width * 0.08, t.width * 0.08, t.width * 0.14);
                setColor(cr, withAlpha(white(), 0.55));
                cairo_fill(cr);
            }
            // Ankle bones, the tendons over the instep and the heel's shadow behind the ankle.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 1.6);
            setColor(cr, withAlpha(skinLine(), 0.3));
            cairo_new_path(cr);
            cairo_arc(cr, 200, 514, 20, kPi * 0.55, kPi * 1.45);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 312, 550, 18, -kPi * 0.45, kPi * 0.45);
            cairo_stroke(cr);
            setColor(cr, withAlpha(skinLine(), 0.14));
            cairo_set_line_width(cr, 3);
            for (const Digit& t : {kToes[0], kToes[1], kToes[2]}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 250 + (t.x0 - 240) * 0.3, 470);
                cairo_curve_to(cr, 250 + (t.x0 - 240) * 0.5, 400, t.x0, 320, t.x0, t.y0 + 20);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
            ellipse(cr, 186, 470, 14, 40);
            setRadial(cr, 180, 470, 2, 40, {{0, withAlpha(skinShadow(), 0.45)}, {1, withAlpha(skinShadow(), 0)}});
            cairo_fill(cr);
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
            const double r = f.width / 2 * 0.86;
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, -2000, -2000, 4000, 4000);
            digitPath(cr, f);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const double x = f.x1 + ux * (r - 3), y = f.y1 + uy * (r - 3);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle - kPi / 2);
            cairo_new_path(cr);
            ellipse(cr, 0, 0, r * 0.7, 10);
            setLinear(cr, 0, 0, 0, 10, {{0, hex(0xA0102E)}, {1, hex(0xE8506A)}});
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(hex(0x6A0818), 0.7));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            cairo_new_path(cr);
            ellipse(cr, -r * 0.25, 6, r * 0.16, 1.8);
            setColor(cr, withAlpha(white(), 0.6));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    });
}

namespace {

// `design` painted through a mask of the skin (and, with slack, of the skin moved by slack).
void throughSkin(cairo_t* cr, const std::function<void(cairo_t*)>& path, double slack,
                 const std::function<void()>& design)
{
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
    cairo_pattern_t* movedMask = slack != 0 ? mask(slack) : nullptr;
    cairo_push_group(cr);
    design();
    cairo_pattern_t* art = cairo_pop_group(cr);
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
void onFeet(cairo_t* cr, const std::function<void()>& design) { throughSkin(cr, footPath, 0, design); }

}  // namespace assetgen::henna
