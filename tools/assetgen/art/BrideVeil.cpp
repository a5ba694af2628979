// The makeup bride's veil over the head and her blouse.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// ---- the veil and the bust (makeup) ------------------------------------------------------------

namespace {
// Appends one closed, mirror-symmetric outline and neither clears the path nor paints, so the
// shadow, the fill and the dots' clip can share it. Callers start a new path first.
void veilOutline(cairo_t* cr)
{
    cairo_move_to(cr, -250, 800);
    cairo_line_to(cr, -246, -20);
    cairo_curve_to(cr, -246, -210, -140, -300, 0, -302);
    cairo_curve_to(cr, 140, -300, 246, -210, 246, -20);
    cairo_line_to(cr, 250, 800);
    cairo_close_path(cr);
}
}  // namespace

void paintVeilBehind(cairo_t* cr)
{
    dropShadow(cr, veilOutline, 14, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    veilOutline(cr);
    setLinear(cr, -250, 0, 250, 0, {{0, deepRed()}, {0.3, red()}, {0.7, red()}, {1, deepRed()}});
    cairo_fill(cr);
    // The lining behind the head, in shadow.
    cairo_new_path(cr);
    // The lining follows the outline about 45 units in at the sides and 38 at the crown, which
    // leaves a rim of the red fabric showing for the gold border.
    cairo_move_to(cr, -205, 800);
    cairo_line_to(cr, -202, -10);
    cairo_curve_to(cr, -202, -180, -120, -262, 0, -264);
    cairo_curve_to(cr, 120, -262, 202, -180, 202, -10);
    cairo_line_to(cr, 205, 800);
    cairo_close_path(cr);
    setRadial(cr, 0, -40, 40, 300, {{0, hex(0x5A0A18)}, {1, hex(0x7E0E22)}});
    cairo_fill(cr);
    // Gold buti dots on the veil.
    cairo_save(cr);
    cairo_new_path(cr);
    veilOutline(cr);
    cairo_clip(cr);
    // Odd rows shift by 15, half a column, to stagger the dots. The grid runs past the sides, x
    // from -260 to 265, and the clip trims it to the veil. The save and restore around it matter
    // because a cairo clip can only shrink.
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 18; ++col) {
            const double x = -260 + col * 30 + (row % 2) * 15, y = -300 + row * 36;
            cairo_new_path(cr);
            circle(cr, x, y, 2.4);
            setColor(cr, withAlpha(goldLight(), 0.55));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // The gold border along the edge, with beads.
    cairo_new_path(cr);
    // Left open so that no gold line crosses the foot. At the sides the 14-wide stroke covers x
    // 217 to 231, between the lining's edge near 202 and the veil's near 246.
    cairo_move_to(cr, -226, 800);
    cairo_line_to(cr, -224, -16);
    cairo_curve_to(cr, -224, -196, -130, -282, 0, -284);
    cairo_curve_to(cr, 130, -282, 224, -196, 224, -16);
    cairo_line_to(cr, 226, 800);
    setGold(cr, -240, 0, 240, 0);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // The angle runs from pi to 2 pi, where the sine is not positive, so with y down the pearls
    // arch upwards. The half-ellipse shares the border's side points (±224, -16) and its crown,
    // -16 - 268 = -284; changing the border means changing these numbers too.
    for (int i = 0; i < 60; ++i) {
        const double a = kPi * (1.0 + i / 59.0);
        const double x = 224 * std::cos(a), y = -16 + 268 * std::sin(a);
        if (y > -16) continue;
        pearl(cr, x, y, 3);
    }
}

void paintBust(cairo_t* cr)
{
    paintNeckAndShoulders(cr, 780);
    // The blouse: sleeves over the shoulders, a rounded neckline.
    auto blouse = [](cairo_t* c) {
        // The last two curves cut the neckline, dipping to (0, 396). The border and its pearls
        // below repeat the same control points, so all three must move together.
        cairo_move_to(c, -96, 250);
        cairo_curve_to(c, -150, 254, -214, 264, -236, 310);
        cairo_line_to(c, -262, 520);
        cairo_line_to(c, -250, 790);
        cairo_line_to(c, 250, 790);
        cairo_line_to(c, 262, 520);
        cairo_line_to(c, 236, 310);
        cairo_curve_to(c, 214, 264, 150, 254, 96, 250);
        cairo_curve_to(c, 90, 330, 50, 392, 0, 396);
        cairo_curve_to(c, -50, 392, -90, 330, -96, 250);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    blouse(cr);
    setLinear(cr, -262, 0, 262, 0,
              {{0, hex(0x7E0A1E)}, {0.2, hex(0xB8102A)}, {0.5, hex(0xD01834)}, {0.8, hex(0xB8102A)}, {1, hex(0x7E0A1E)}});
    fillOutlined(cr, withAlpha(maroon(), 0.9), 2);
    // Embroidery: gold paisleys over the blouse.
    cairo_save(cr);
    // This clip holds both the paisleys, whose grid reaches x = 270, and the wide fold strokes
    // inside the blouse.
    cairo_new_path(cr);
    blouse(cr);
    cairo_clip(cr);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 9; ++col) {
            const double x = -240 + col * 60 + (row % 2) * 30, y = 300 + row * 64;
            paisley(cr, x, y, 22, -kPi / 2, withAlpha(goldLight(), 0.7), withAlpha(gold(), 0.35), 1.4, false);
        }
    // Folds under the sleeves.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 190, 330);
        cairo_curve_to(cr, s * 175, 420, s * 180, 520, s * 170, 790);
        setColor(cr, withAlpha(maroon(), 0.35));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // The clip has to go before the neckline is stroked: that stroke is centred on the blouse's
    // edge, so half its width would be cut away.
    cairo_restore(cr);
    // The neckline's border.
    cairo_new_path(cr);
    cairo_move_to(cr, -96, 250);
    cairo_curve_to(cr, -90, 330, -50, 392, 0, 396);
    cairo_curve_to(cr, 50, 392, 90, 330, 96, 250);
    setGold(cr, -96, 250, 96, 396);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Evaluates the left neckline curve by its Bernstein terms; the x term for the end point is
    // missing because that x is 0. At t = 0.5 it gives (-64.5, 351.5), drawn 8 lower and mirrored.
    // At t = 1 both pearls land on the same spot.
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0, u = 1 - t;
        const double x = u * u * u * -96 + 3 * u * u * t * -90 + 3 * u * t * t * -50;
        const double y = u * u * u * 250 + 3 * u * u * t * 330 + 3 * u * t * t * 392 + t * t * t * 396;
        pearl(cr, x, y + 8, 2.6);
        pearl(cr, -x, y + 8, 2.6);
    }
}


}  // namespace assetgen::art::bride
