// The groom and the bride as simple stylised figures, and a hand.
#include "b_figures.h"

#include <cmath>

#include "b_kit.h"

namespace bfig {
using namespace bkit;

namespace {
// Draws two cartoon figures, each as a bust or a full standing body and one also as a head alone,
// plus a separate hand, as vector shapes on a cairo context. The figure functions take a head
// centre (x, y) and a head radius r, and their offsets are multiples of r, so one number scales a
// whole figure. There is no depth handling: later calls cover earlier ones, so the call order in
// the public functions decides what is visible. The context is shared state, and its source colour
// and line cap carry over between helpers. The hand uses fixed units and relies on the caller's
// transform for place and size.
constexpr double kPi = 3.14159265358979323846;

// Face outline: rounded top, softer jaw.
void facePath(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - rx, y - ry * 0.1);
    // The control points overshoot the crown on purpose: a cubic reaches only three quarters of
    // the way to them, so the top lies at 0.25 * -0.1 + 0.75 * -1.15, about 0.89 ry above y. The
    // chin does reach y + ry, because that is an end point of the next curve.
    cairo_curve_to(cr, x - rx, y - ry * 1.15, x + rx, y - ry * 1.15, x + rx, y - ry * 0.1);
    cairo_curve_to(cr, x + rx, y + ry * 0.55, x + rx * 0.45, y + ry, x, y + ry);
    cairo_curve_to(cr, x - rx * 0.45, y + ry, x - rx, y + ry * 0.55, x - rx, y - ry * 0.1);
    cairo_close_path(cr);
}

// Only sets the source colour; the caller builds the path and fills it. The light spot is placed
// up and to the left of (x, y), so parts painted with the same head centre share one continuous
// shading.
void skinFill(cairo_t* cr, double x, double y, double r) {
    radial(cr, x - r * 0.25, y - r * 0.3, r * 0.1, r * 1.3,
           {{0, light(tone::skin(), 0.12)}, {0.7, tone::skin()}, {1, tone::skinShade()}});
}

// Builds the eye from an almond outline, then an iris, pupil and glint clipped to it, then the lid
// line on top. Here w is half the eye's width, and the height follows from it. The lashes flag
// also lengthens and thickens the lid line.
void eye(cairo_t* cr, double x, double y, double w, bool lashes) {
    const double h = w * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w * 0.5, y - h * 1.2, x + w * 0.5, y - h * 1.2, x + w, y - h * 0.15);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.9, x - w * 0.5, y + h * 0.9, x - w, y);
    cairo_close_path(cr);
    // The path is kept after this fill because the same almond becomes the clip region below.
    fillKeep(cr, hex(0xFFFBF5));
    cairo_save(cr);
    // The iris has radius 0.95h, but the almond extends only about 0.92h above y and 0.66h below
    // it, so the clip makes the lids cut the iris. A cairo clip can only shrink, which is why it
    // sits inside a save and restore pair.
    cairo_clip(cr);
    radial(cr, x, y, 0, h * 0.95, {{0, hex(0x7A4A22)}, {0.7, hex(0x4A2A12)}, {1, hex(0x24140A)}});
    circle(cr, x, y, h * 0.95);
    cairo_fill(cr);
    circle(cr, x, y, h * 0.45);
    fill(cr, hex(0x120805));
    circle(cr, x - h * 0.3, y - h * 0.35, h * 0.22);
    fill(cr, Rgb{1, 1, 1}, 0.95);
    // The clip has to be gone before the lid line is drawn, since that line runs along the
    // almond's edge and past its corners.
    cairo_restore(cr);
    // Upper lid line (kohl for the bride).
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 1.05, y + h * 0.05);
    cairo_curve_to(cr, x - w * 0.5, y - h * 1.25, x + w * 0.5, y - h * 1.25, x + w * (lashes ? 1.25 : 1.05),
                   y - h * (lashes ? 0.45 : 0.15));
    // The round cap is set outside the save and restore pair, so it stays on the context for later
    // strokes too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, hex(0x1A0D08), w * (lashes ? 0.16 : 0.1));
    if (lashes) {
        for (int i = 0; i < 3; ++i) {
            // Spreads three lashes over the outer part of the lid: t is 0.35, 0.60 and 0.85, which
            // gives x offsets of -0.3w, 0.2w and 0.7w. The squared term in ly lowers the roots
            // away from the middle to follow the lid, for example to -0.755h for the last one.
            const double t = 0.35 + i * 0.25;
            const double lx = x - w + 2 * w * t, ly = y - h * 1.0 + (t - 0.5) * (t - 0.5) * h * 2.0;
            cairo_move_to(cr, lx, ly);
            cairo_line_to(cr, lx + w * 0.12, ly - h * 0.45);
        }
        stroke(cr, hex(0x1A0D08), w * 0.07);
    }
}

void brow(cairo_t* cr, double x, double y, double w, double thick, bool leftSide) {
    // The sign makes both brows start at the nose end and run outward, so the lower inner end and
    // the arch are mirror images. leftSide means left in the picture: with s = -1 the curve starts
    // at x + w and ends at x - w.
    const double s = leftSide ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * w, y + w * 0.15);
    cairo_curve_to(cr, x - s * w * 0.3, y - w * 0.3, x + s * w * 0.5, y - w * 0.28, x + s * w, y + w * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, hex(0x2A160E), thick);
}

// Face features shared by both; r = head radius, (x,y) head centre.
void features(cairo_t* cr, double x, double y, double r, bool bride) {
    // The eye size and brow thickness depend on the bride flag, while the positions of both are
    // shared, so moving a feature here changes both faces.
    const double ew = r * (bride ? 0.23 : 0.19);
    eye(cr, x - r * 0.34, y + r * 0.08, ew, bride);
    eye(cr, x + r * 0.34, y + r * 0.08, ew, bride);
    brow(cr, x - r * 0.36, y - r * 0.16, r * 0.2, r * (bride ? 0.04 : 0.065), true);
    brow(cr, x + r * 0.36, y - r * 0.16, r * 0.2, r * (bride ? 0.04 : 0.065), false);
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, x + r * 0.02, y + r * 0.15);
    cairo_curve_to(cr, x + r * 0.06, y + r * 0.3, x + r * 0.1, y + r * 0.38, x - r * 0.02, y + r * 0.42);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, tone::skinShade(), r * 0.04);
    // Cheeks.
    for (int s = -1; s <= 1; s += 2) {
        // The gradient is centred on the cheek, so it has to be set again for each side. It
        // reaches zero opacity exactly at the circle's radius, which lets the blush fade out
        // without a visible rim.
        radial(cr, x + s * r * 0.45, y + r * 0.42, 0, r * 0.2,
               {{0, hex(0xF07A7A), bride ? 0.35 : 0.18}, {1, hex(0xF07A7A), 0}});
        circle(cr, x + s * r * 0.45, y + r * 0.42, r * 0.2);
        cairo_fill(cr);
    }
    if (bride) {
        // Lips.
        const double ly = y + r * 0.62;
        cairo_new_path(cr);
        // The upper lip is two curves that meet in a dip at the centre, 0.04r above the corners;
        // the third curve returns along the lower lip to close the shape.
        cairo_move_to(cr, x - r * 0.19, ly);
        cairo_curve_to(cr, x - r * 0.1, ly - r * 0.1, x - r * 0.02, ly - r * 0.06, x, ly - r * 0.04);
        cairo_curve_to(cr, x + r * 0.02, ly - r * 0.06, x + r * 0.1, ly - r * 0.1, x + r * 0.19, ly);
        cairo_curve_to(cr, x + r * 0.1, ly + r * 0.12, x - r * 0.1, ly + r * 0.12, x - r * 0.19, ly);
        cairo_close_path(cr);
        linear(cr, 0, ly - r * 0.08, 0, ly + r * 0.1, {{0, hex(0xC81E3A)}, {1, hex(0x8E0F24)}});
        cairo_fill(cr);
        // Bindi.
        circle(cr, x, y - r * 0.3, r * 0.06);
        fill(cr, tone::red());
        circle(cr, x, y - r * 0.3, r * 0.06);
        stroke(cr, tone::gold(), r * 0.015);
        // Nose ring (nath) with its chain to the hair.
        cairo_new_path(cr);
        // Cairo arc angles grow from +x toward +y, so -1.2 to 3.6 covers 4.8 of the full 6.28
        // radians and leaves the ring open at its upper left. The pearl sits at the ring's lowest
        // point, 0.46r + 0.08r = 0.54r below the head centre.
        cairo_arc(cr, x + r * 0.1, y + r * 0.46, r * 0.08, -1.2, 3.6);
        stroke(cr, tone::gold(), r * 0.025);
        pearl(cr, x + r * 0.1, y + r * 0.54, r * 0.03);
        cairo_new_path(cr);
        // The chain starts on the ring itself: this point is (0.07r, -0.03r) from the ring's
        // centre, about 0.076r away against a ring radius of 0.08r. Move the two together.
        cairo_move_to(cr, x + r * 0.17, y + r * 0.43);
        cairo_curve_to(cr, x + r * 0.5, y + r * 0.55, x + r * 0.7, y + r * 0.3, x + r * 0.8, y - r * 0.1);
        stroke(cr, tone::gold(), r * 0.015, 0.9);
    } else {
        // Smile and a thin moustache.
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * 0.16, y + r * 0.62);
        cairo_curve_to(cr, x - r * 0.05, y + r * 0.7, x + r * 0.05, y + r * 0.7, x + r * 0.16, y + r * 0.62);
        stroke(cr, hex(0x8A3B2A), r * 0.045);
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * 0.22, y + r * 0.56);
        cairo_curve_to(cr, x - r * 0.1, y + r * 0.46, x - r * 0.02, y + r * 0.5, x, y + r * 0.52);
        cairo_curve_to(cr, x + r * 0.02, y + r * 0.5, x + r * 0.1, y + r * 0.46, x + r * 0.22, y + r * 0.56);
        stroke(cr, hex(0x2A160E), r * 0.05);
    }
}

// Must run before the face is painted. Each ear spans 0.68r to 0.92r from the centre line, so the
// face, about 0.8r in half width, covers its inner part and leaves the rest showing.
void ears(cairo_t* cr, double x, double y, double r, bool jhumka) {
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, x + s * r * 0.8, y + r * 0.12, r * 0.12, r * 0.2);
        // The head centre is passed rather than the ear's own, so the ear takes its tone from the
        // same gradient as the face beside it.
        skinFill(cr, x, y, r);
        cairo_fill(cr);
        if (jhumka) {
            const double ex = x + s * r * 0.84, ey = y + r * 0.32;
            circle(cr, ex, ey, r * 0.05);
            fill(cr, tone::gold());
            cairo_new_path(cr);
            cairo_move_to(cr, ex - r * 0.12, ey + r * 0.26);
            // The bell's top comes out at about ey + 0.10r, again three quarters of the way to the
            // control points. Closing the path gives the flat rim, and the five pearls hang just
            // below it.
            cairo_curve_to(cr, ex - r * 0.12, ey + r * 0.05, ex + r * 0.12, ey + r * 0.05, ex + r * 0.12, ey + r * 0.26);
            cairo_close_path(cr);
            goldPaint(cr, ex - r * 0.12, 0, ex + r * 0.12, 0);
            cairo_fill(cr);
            for (int i = -2; i <= 2; ++i) pearl(cr, ex + i * r * 0.055, ey + r * 0.3, r * 0.025);
        }
    }
}

// A plain rectangle from y + 0.6r to y + 1.5r. The face drawn later hides its top, and because it
// runs below the shoulder line at y + 1.3r it paints over any clothing already drawn there.
void neck(cairo_t* cr, double x, double y, double r) {
    cairo_rectangle(cr, x - r * 0.3, y + r * 0.6, r * 0.6, r * 0.9);
    linear(cr, x - r * 0.3, 0, x + r * 0.3, 0, {{0, tone::skinShade()}, {0.5, tone::skin()}, {1, tone::skinShade()}});
    cairo_fill(cr);
}

// Shoulders and chest down to `bottom` (user y); a rounded trapezoid.
void torsoPath(cairo_t* cr, double x, double y, double r, double bottom, double width) {
    // The width argument is the half width in units of r, reached at top + 0.7r, which is y + 2r.
    // bottom is an absolute coordinate, not an offset, and must lie below that point or the side
    // lines would turn back upward.
    const double top = y + r * 1.3;
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.35, top - r * 0.05);
    cairo_curve_to(cr, x - r * width * 0.7, top, x - r * width, top + r * 0.15, x - r * width, top + r * 0.7);
    cairo_line_to(cr, x - r * width * 0.95, bottom);
    cairo_line_to(cr, x + r * width * 0.95, bottom);
    cairo_line_to(cr, x + r * width, top + r * 0.7);
    cairo_curve_to(cr, x + r * width, top + r * 0.15, x + r * width * 0.7, top, x + r * 0.35, top - r * 0.05);
    cairo_close_path(cr);
}

// Goes on last, over the face and hair. The plume tip at y - 2.15r is the groom's highest point,
// so the canvas needs at least that much room above the head centre.
void turban(cairo_t* cr, double x, double y, double r) {
    const double top = y - r * 1.65, base = y - r * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.95, base);
    cairo_curve_to(cr, x - r * 1.15, y - r * 1.2, x - r * 0.6, top, x, top);
    cairo_curve_to(cr, x + r * 0.6, top, x + r * 1.15, y - r * 1.2, x + r * 0.95, base);
    cairo_curve_to(cr, x + r * 0.4, base - r * 0.18, x - r * 0.4, base - r * 0.18, x - r * 0.95, base);
    cairo_close_path(cr);
    radial(cr, x - r * 0.3, y - r * 1.2, r * 0.1, r * 1.4, {{0, hex(0xE8344A)}, {0.7, tone::red()}, {1, tone::maroon()}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The fold curves run to 1.2r on both sides, wider than the cloth, and the clip trims them to
    // its outline. The brim line below is stroked after the restore so that its full thickness
    // shows.
    cairo_clip(cr);
    // Wrapped folds in gold.
    for (int i = 0; i < 5; ++i) {
        const double yy = base - r * 0.15 - i * r * 0.24;
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * 1.2, yy + r * 0.25);
        cairo_curve_to(cr, x - r * 0.4, yy - r * 0.2, x + r * 0.4, yy - r * 0.05, x + r * 1.2, yy - r * 0.35);
        stroke(cr, tone::gold(), r * 0.07, 0.85);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.95, base);
    cairo_curve_to(cr, x - r * 0.4, base - r * 0.18, x + r * 0.4, base - r * 0.18, x + r * 0.95, base);
    stroke(cr, tone::goldDark(), r * 0.08);
    // Kalgi plume and brooch.
    cairo_new_path(cr);
    cairo_move_to(cr, x + r * 0.05, y - r * 1.2);
    cairo_curve_to(cr, x + r * 0.1, y - r * 1.7, x + r * 0.45, y - r * 2.0, x + r * 0.55, y - r * 2.15);
    cairo_curve_to(cr, x + r * 0.3, y - r * 1.9, x + r * 0.2, y - r * 1.6, x + r * 0.12, y - r * 1.2);
    cairo_close_path(cr);
    fill(cr, hex(0xFFF4DA));
    gem(cr, x, y - r * 1.05, r * 0.16, hex(0x1F9E6B));
    for (int i = 0; i < 8; ++i) {
        // Eight pearls at steps of 45 degrees form a ring of radius 0.24r around the brooch.
        const double a = i * kPi / 4;
        pearl(cr, x + r * 0.24 * std::cos(a), y - r * 1.05 + r * 0.24 * std::sin(a), r * 0.045);
    }
}

void groomClothes(cairo_t* cr, double x, double y, double r, double bottom) {
    torsoPath(cr, x, y, r, bottom, 1.55);
    linear(cr, x - r * 1.5, 0, x + r * 1.5, 0,
           {{0, hex(0xE2CFA6)}, {0.5, hex(0xFBF0D6)}, {1, hex(0xD8C292)}});
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xA88A55), r * 0.04);
    // Collar, placket and buttons.
    roundRect(cr, x - r * 0.36, y + r * 1.2, r * 0.72, r * 0.22, r * 0.06);
    goldPaint(cr, x - r * 0.36, 0, x + r * 0.36, 0);
    cairo_fill(cr);
    // The height is bottom minus the strip's own top edge, so the strip ends exactly at the hem.
    // With the bust's bottom of y + 4.2r that is 2.78r.
    cairo_rectangle(cr, x - r * 0.05, y + r * 1.42, r * 0.1, bottom - y - r * 1.42);
    fill(cr, tone::gold(), 0.8);
    // The buttons fill whatever length is available and stop 0.1r short of the hem. For a bottom
    // of y + 4.2r they run from 1.6r to 3.88r in steps of 0.38r, seven in all; the next, at 4.26r,
    // would be too low.
    for (double by = y + r * 1.6; by < bottom - r * 0.1; by += r * 0.38) {
        circle(cr, x, by, r * 0.06);
        fill(cr, tone::goldDark());
    }
    // Red stole across the right shoulder.
    cairo_new_path(cr);
    cairo_move_to(cr, x + r * 0.45, y + r * 1.25);
    cairo_curve_to(cr, x + r * 0.9, y + r * 1.3, x + r * 1.35, y + r * 1.45, x + r * 1.5, y + r * 1.8);
    cairo_line_to(cr, x + r * 1.45, bottom);
    cairo_line_to(cr, x + r * 1.05, bottom);
    cairo_curve_to(cr, x + r * 1.05, y + r * 2.2, x + r * 0.8, y + r * 1.6, x + r * 0.45, y + r * 1.25);
    cairo_close_path(cr);
    // The stole follows the torso on the +x side and is painted after the buttons and placket, so
    // it lies over the coat.
    fillKeep(cr, tone::red());
    stroke(cr, tone::gold(), r * 0.05);
}

void brideClothes(cairo_t* cr, double x, double y, double r, double bottom) {
    torsoPath(cr, x, y, r, bottom, 1.4);
    linear(cr, x - r * 1.4, 0, x + r * 1.4, 0, {{0, tone::maroon()}, {0.5, tone::red()}, {1, tone::maroon()}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(tone::maroon(), 0.3), r * 0.04);
    // Neckline with gold border.
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.5, y + r * 1.28);
    cairo_curve_to(cr, x - r * 0.4, y + r * 1.9, x + r * 0.4, y + r * 1.9, x + r * 0.5, y + r * 1.28);
    cairo_close_path(cr);
    fillKeep(cr, tone::skin());
    stroke(cr, tone::gold(), r * 0.09);
    // Gold choker with drops.
    cairo_new_path(cr);
    // With y pointing down, this range of angles passes through the bottom of the circle, so the
    // necklace sags below its centre. The new path before it matters: cairo would otherwise join
    // the arc to an existing current point with a straight line.
    cairo_arc(cr, x, y + r * 1.05, r * 0.42, 0.45, kPi - 0.45);
    goldPaint(cr, x - r * 0.4, 0, x + r * 0.4, 0);
    // The line width and stroke are called directly because the stroke helper takes a flat colour,
    // while the line here needs the gold source just set.
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    for (int i = -3; i <= 3; ++i) {
        const double a = kPi / 2 + i * 0.25;
        gem(cr, x + r * 0.46 * std::cos(a), y + r * 1.05 + r * 0.46 * std::sin(a), r * 0.05,
            i == 0 ? hex(0x1F9E6B) : tone::red());
    }
    // Gold embroidery dots on the blouse.
    Rng rng(42);
    for (int i = 0; i < 30; ++i) {
        // Heights start at y + 2r, below the neckline, whose lowest point is near y + 1.75r. The
        // scale factor of bottom - y - 2.1r is meant to end the spread 0.1r above the hem: for a
        // bottom of y + 4.2r it is 2.1r, ending at 4.1r.
        const double px = x + rng.range(-1.2, 1.2) * r, py = y + r * 2.0 + rng.uni() * (bottom - y - r * 2.1);
        circle(cr, px, py, r * 0.035);
        fill(cr, tone::goldLight(), 0.7);
    }
}

// Red dupatta veil: behind the head, draped over the shoulders. Back part only.
void veilBack(cairo_t* cr, double x, double y, double r, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 1.35);
    cairo_curve_to(cr, x - r * 1.2, y - r * 1.35, x - r * 1.3, y - r * 0.2, x - r * 1.35, y + r * 1.0);
    // The lower side curves use bottom - r as a control height, so the drape stretches with the
    // requested length while the part around the head keeps its shape.
    cairo_curve_to(cr, x - r * 1.7, y + r * 1.5, x - r * 1.75, bottom - r, x - r * 1.7, bottom);
    cairo_line_to(cr, x + r * 1.7, bottom);
    cairo_curve_to(cr, x + r * 1.75, bottom - r, x + r * 1.7, y + r * 1.5, x + r * 1.35, y + r * 1.0);
    cairo_curve_to(cr, x + r * 1.3, y - r * 0.2, x + r * 1.2, y - r * 1.35, x, y - r * 1.35);
    cairo_close_path(cr);
    radial(cr, x, y, r * 0.5, r * 2.5, {{0, hex(0xD81E3C)}, {1, hex(0x8C0C22)}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), r * 0.1);
}

// The front edge of the veil framing the hair, with a gold border and dots.
void veilFront(cairo_t* cr, double x, double y, double r) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // Each pass draws one half of the band: down the outer edge from the crown to the
        // shoulder, then back up the inner edge. At the crown it spans 1.2r to 1.36r, and the two
        // mirrored halves meet on the centre line.
        cairo_move_to(cr, x, y - r * 1.36);
        cairo_curve_to(cr, x + s * r * 0.9, y - r * 1.34, x + s * r * 1.15, y - r * 0.7, x + s * r * 1.12, y + r * 0.2);
        cairo_curve_to(cr, x + s * r * 1.1, y + r * 0.8, x + s * r * 1.2, y + r * 1.1, x + s * r * 1.38, y + r * 1.3);
        cairo_line_to(cr, x + s * r * 1.22, y + r * 1.38);
        cairo_curve_to(cr, x + s * r * 1.0, y + r * 1.1, x + s * r * 0.95, y + r * 0.7, x + s * r * 0.98, y + r * 0.15);
        cairo_curve_to(cr, x + s * r * 1.0, y - r * 0.6, x + s * r * 0.75, y - r * 1.18, x, y - r * 1.2);
        cairo_close_path(cr);
        goldPaint(cr, x - r, y - r, x + r, y + r);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        // Subtracting 6.5 centres the 14 dots around straight up, so they fall in mirrored pairs,
        // out to about 1.1 radians on each side. The topmost lie near y - 1.28r, the middle of the
        // band at the crown.
        const double a = -kPi / 2 + (i - 6.5) * 0.17;
        circle(cr, x + r * 1.15 * std::cos(a), y - r * 0.1 + r * 1.18 * std::sin(a), r * 0.03);
        fill(cr, tone::red());
    }
}

void brideHair(cairo_t* cr, double x, double y, double r) {
    // Hair mass with a centre parting.
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.92, y + r * 0.25);
    cairo_curve_to(cr, x - r * 1.05, y - r * 0.9, x - r * 0.55, y - r * 1.22, x, y - r * 1.22);
    cairo_curve_to(cr, x + r * 0.55, y - r * 1.22, x + r * 1.05, y - r * 0.9, x + r * 0.92, y + r * 0.25);
    // The path turns back here along the hairline, leaving the face open below it. At the centre
    // the hairline is at y - 0.72r, lower than the top of the bride's face at about y - 0.87r, so
    // this has to be drawn after the face to cover the forehead.
    cairo_curve_to(cr, x + r * 0.86, y - r * 0.3, x + r * 0.6, y - r * 0.62, x, y - r * 0.72);
    cairo_curve_to(cr, x - r * 0.6, y - r * 0.62, x - r * 0.86, y - r * 0.3, x - r * 0.92, y + r * 0.25);
    cairo_close_path(cr);
    radial(cr, x - r * 0.3, y - r * 0.9, r * 0.05, r * 1.3, {{0, hex(0x4A2C22)}, {0.6, tone::hair()}, {1, hex(0x140A08)}});
    cairo_fill(cr);
    // Soft sheen lines.
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + s * r * 0.05, y - r * (1.12 - i * 0.1));
            cairo_curve_to(cr, x + s * r * 0.5, y - r * (1.1 - i * 0.1), x + s * r * (0.85 - i * 0.05), y - r * 0.6,
                           x + s * r * (0.88 - i * 0.04), y - r * 0.05);
            stroke(cr, hex(0x6A4434), r * 0.02, 0.6);
        }
    // Parting.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 0.72);
    cairo_line_to(cr, x, y - r * 1.2);
    stroke(cr, hex(0xB27A5A), r * 0.025, 0.9);
}

// The chain covers the hair parting exactly, from y - 1.2r to y - 0.72r, and the gem and pearl
// hang below the hairline. It therefore needs the hair drawn first, and it stays clear of the
// forehead dot at y - 0.3r.
void tikka(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 1.2);
    cairo_line_to(cr, x, y - r * 0.72);
    stroke(cr, tone::gold(), r * 0.03);
    gem(cr, x, y - r * 0.62, r * 0.1, tone::red());
    pearl(cr, x, y - r * 0.48, r * 0.04);
}
}  // namespace

// Paints from back to front: clothes, neck, ears, face, sideburns, features, turban. The clothes
// end at y + 4.2r, a length the standing figure relies on to hide its waist join.
void groomBust(cairo_t* cr, double x, double y, double r) {
    groomClothes(cr, x, y, r, y + r * 4.2);
    neck(cr, x, y, r);
    ears(cr, x, y, r, false);
    facePath(cr, x, y, r * 0.8, r);
    skinFill(cr, x, y, r);
    // The path is kept so that the same outline can be stroked. Setting the gradient source in
    // between does not disturb the path.
    cairo_fill_preserve(cr);
    stroke(cr, tone::skinShade(), r * 0.03);
    // Sideburns under the turban.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // The sideburns start near the turban's lower edge and are painted before it, so the brim
        // covers their upper ends.
        cairo_move_to(cr, x + s * r * 0.8, y - r * 0.5);
        cairo_line_to(cr, x + s * r * 0.82, y - r * 0.05);
        cairo_line_to(cr, x + s * r * 0.7, y - r * 0.05);
        cairo_line_to(cr, x + s * r * 0.66, y - r * 0.5);
        cairo_close_path(cr);
        fill(cr, tone::hair());
    }
    features(cr, x, y, r, false);
    turban(cr, x, y, r);
}

// Head and neck without clothes or necklace, on a veil that stops at y + 2r, just below the end of
// the neck at y + 1.5r. The face, hair and veil steps repeat those of the bust, so a change to one
// usually belongs in both.
void brideHead(cairo_t* cr, double x, double y, double r, bool withTikka) {
    veilBack(cr, x, y, r, y + r * 2.0);
    neck(cr, x, y, r);
    ears(cr, x, y, r, true);
    facePath(cr, x, y, r * 0.78, r * 0.98);
    skinFill(cr, x, y, r);
    cairo_fill_preserve(cr);
    stroke(cr, tone::skinShade(), r * 0.025);
    brideHair(cr, x, y, r);
    features(cr, x, y, r, true);
    if (withTikka) tikka(cr, x, y, r);
    veilFront(cr, x, y, r);
}

// The back veil comes first so that the clothes and head lie on it, and the front veil comes after
// the hair and ornaments so that its border frames them.
void brideBust(cairo_t* cr, double x, double y, double r, bool withTikka) {
    veilBack(cr, x, y, r, y + r * 4.2);
    brideClothes(cr, x, y, r, y + r * 4.2);
    neck(cr, x, y, r);
    ears(cr, x, y, r, true);
    facePath(cr, x, y, r * 0.78, r * 0.98);
    skinFill(cr, x, y, r);
    cairo_fill_preserve(cr);
    stroke(cr, tone::skinShade(), r * 0.025);
    brideHair(cr, x, y, r);
    features(cr, x, y, r, true);
    if (withTikka) tikka(cr, x, y, r);
    veilFront(cr, x, y, r);
    // The choker sits on the neck, over the veil's lower edge.
    cairo_new_path(cr);
    // Repeats the arc from the clothes step because the neck was painted after it: the necklace
    // dips to y + 1.47r and the neck reaches y + 1.5r, which hides its middle. Keep the centre,
    // radius and angles the same in both places.
    cairo_arc(cr, x, y + r * 1.05, r * 0.42, 0.45, kPi - 0.45);
    goldPaint(cr, x - r * 0.4, 0, x + r * 0.4, 0);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

void groomStanding(cairo_t* cr, double x, double y, double r) {
    // Churidar legs and mojari shoes under a knee-length sherwani.
    for (int s = -1; s <= 1; s += 2) {
        // The legs start at y + 5r, above the coat's hem at y + 5.6r, so the coat painted next
        // hides their rounded tops. The shoes end near y + 7.41r, the lowest point of this figure.
        roundRect(cr, x + s * r * 0.45 - r * 0.25, y + r * 5.0, r * 0.5, r * 2.2, r * 0.2);
        fill(cr, hex(0xF4E8CC));
        ellipse(cr, x + s * r * 0.5, y + r * 7.25, r * 0.38, r * 0.16);
        fill(cr, tone::maroon());
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 1.45, y + r * 3.6);
    cairo_line_to(cr, x - r * 1.6, y + r * 5.6);
    cairo_line_to(cr, x + r * 1.6, y + r * 5.6);
    cairo_line_to(cr, x + r * 1.45, y + r * 3.6);
    cairo_close_path(cr);
    // The same colours and horizontal span as the upper coat, so the shading continues across the
    // join. Change both together.
    linear(cr, x - r * 1.5, 0, x + r * 1.5, 0, {{0, hex(0xE2CFA6)}, {0.5, hex(0xFBF0D6)}, {1, hex(0xD8C292)}});
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 1.6, y + r * 5.45, r * 3.2, r * 0.15);
    fill(cr, tone::gold());
    // The bust comes last: the lower coat starts at y + 3.6r and the bust extends to y + 4.2r, so
    // an overlap of 0.6r hides the seam.
    groomBust(cr, x, y, r);
}

void brideStanding(cairo_t* cr, double x, double y, double r) {
    // Flared lehenga skirt.
    cairo_new_path(cr);
    // The waist starts at y + 3.6r and is overlapped by the bust, which ends at y + 4.2r and is
    // drawn last. The hem dips to about y + 7.53r in the middle, the figure's lowest point.
    cairo_move_to(cr, x - r * 1.2, y + r * 3.6);
    cairo_curve_to(cr, x - r * 1.8, y + r * 5.0, x - r * 2.3, y + r * 6.6, x - r * 2.4, y + r * 7.3);
    cairo_curve_to(cr, x - r * 0.8, y + r * 7.6, x + r * 0.8, y + r * 7.6, x + r * 2.4, y + r * 7.3);
    cairo_curve_to(cr, x + r * 2.3, y + r * 6.6, x + r * 1.8, y + r * 5.0, x + r * 1.2, y + r * 3.6);
    cairo_close_path(cr);
    linear(cr, x - r * 2.4, 0, x + r * 2.4, 0, {{0, tone::maroon()}, {0.5, tone::red()}, {1, tone::maroon()}});
    cairo_fill(cr);
    // Border bands and motifs.
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 2.3, y + r * 6.95);
    cairo_curve_to(cr, x - r * 0.8, y + r * 7.25, x + r * 0.8, y + r * 7.25, x + r * 2.3, y + r * 6.95);
    goldPaint(cr, x - r * 2.4, 0, x + r * 2.4, 0);
    cairo_set_line_width(cr, r * 0.28);
    cairo_stroke(cr);
    // Seven motifs spread from -1.8r to 1.8r. The squared term sets the outer ones slightly lower,
    // at 5.78r against 5.6r in the centre.
    for (int i = -3; i <= 3; ++i) paisley(cr, x + i * r * 0.6, y + r * (5.6 + 0.02 * i * i), r * 0.35, 0.3, tone::gold(), 0.8);
    brideBust(cr, x, y, r);
}

// Draws in its own units: the wrist is near x = 0, the fingers point along +x to at most 1.92, the
// forearm runs back to x = -4, and the thumb is on the -y side. The caller's transform gives it
// position, angle and size.
void hand(cairo_t* cr, const HandStyle& st) {
    cairo_save(cr);
    // Flipping y moves the thumb to the other side and turns the shading with it. The surrounding
    // save and restore keep the flip from reaching the caller.
    if (st.mirrored) cairo_scale(cr, 1, -1);
    const Rgb skin = tone::skin(), edge = tone::skinShade();
    // Called again before each skin part because the outline and detail strokes in between replace
    // the source. The gradient spans the whole hand rather than one part, so the fingers differ
    // slightly in tone.
    auto skinPaint = [&]() {
        linear(cr, 0, -0.5, 0, 0.5, {{0, light(skin, 0.08)}, {0.6, skin}, {1, dark(skin, 0.08)}});
    };
    // Forearm.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.1, -0.42);
    cairo_line_to(cr, -4.0, -0.55);
    cairo_line_to(cr, -4.0, 0.6);
    cairo_line_to(cr, 0.1, 0.42);
    cairo_close_path(cr);
    skinPaint();
    cairo_fill_preserve(cr);
    stroke(cr, edge, 0.03);
    // Fingers: index, middle, ring, little (y offsets), then the thumb.
    const double fy[4] = {-0.36, -0.12, 0.13, 0.37};
    const double fl[4] = {0.82, 0.92, 0.86, 0.66};
    const double fw[4] = {0.22, 0.23, 0.22, 0.19};
    for (int i = 0; i < 4; ++i) {
        // Each finger starts at x = 0.75, under the palm drawn later, which hides the root. The
        // tip is at 1 + fl, for example 1.92 for the second finger, and a corner radius of half
        // the width makes the ends round.
        roundRect(cr, 0.75, fy[i] - fw[i] / 2, 0.25 + fl[i], fw[i], fw[i] / 2);
        skinPaint();
        cairo_fill_preserve(cr);
        stroke(cr, edge, 0.025);
        // Knuckle creases and nail.
        cairo_new_path(cr);
        cairo_move_to(cr, 1.0 + fl[i] * 0.55, fy[i] - fw[i] * 0.3);
        cairo_line_to(cr, 1.0 + fl[i] * 0.55, fy[i] + fw[i] * 0.3);
        stroke(cr, edge, 0.015, 0.6);
        // The nail is 0.17 long and starts 0.2 before the fingertip, which leaves 0.03 of skin
        // beyond it. The henna flag changes its colour as well as adding the pattern further down.
        roundRect(cr, 1.0 + fl[i] - 0.2, fy[i] - fw[i] * 0.32, 0.17, fw[i] * 0.64, fw[i] * 0.3);
        fill(cr, st.henna ? hex(0xA8321C) : hex(0xF1C7A8));
    }
    // Palm (back of the hand).
    cairo_new_path(cr);
    cairo_move_to(cr, 0.05, -0.45);
    cairo_curve_to(cr, 0.4, -0.52, 0.8, -0.5, 1.02, -0.45);
    cairo_curve_to(cr, 1.1, -0.1, 1.1, 0.25, 1.0, 0.48);
    cairo_curve_to(cr, 0.7, 0.52, 0.3, 0.5, 0.05, 0.45);
    cairo_close_path(cr);
    skinPaint();
    cairo_fill_preserve(cr);
    stroke(cr, edge, 0.025);
    // Thumb, tucked along the index side.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.3, -0.44);
    cairo_curve_to(cr, 0.5, -0.66, 0.8, -0.68, 1.02, -0.62);
    cairo_curve_to(cr, 1.12, -0.58, 1.1, -0.49, 1.0, -0.49);
    cairo_curve_to(cr, 0.8, -0.5, 0.6, -0.46, 0.5, -0.36);
    cairo_close_path(cr);
    skinPaint();
    cairo_fill_preserve(cr);
    stroke(cr, edge, 0.025);
    if (st.henna) {
        // A little mandala on the back of the hand and lines up the fingers.
        const Rgb h = hex(0xA8321C);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            petal(cr, 0.55 + 0.07 * std::cos(a), 0.02 + 0.07 * std::sin(a), 0.2, 0.05, a);
        }
        stroke(cr, h, 0.02, 0.85);
        circle(cr, 0.55, 0.02, 0.07);
        fill(cr, h, 0.85);
        // A radius of 0.32 around y = 0.02 reaches from -0.30 to 0.34, which keeps the ring inside
        // the back of the hand, whose edges are near 0.45 and beyond.
        circle(cr, 0.55, 0.02, 0.32);
        stroke(cr, h, 0.02, 0.8);
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k) {
                // Reuses the finger offsets in fy, so the dots stay on the fingers' centre lines
                // if those are moved. They sit at x = 1.15, 1.33 and 1.51.
                circle(cr, 1.15 + k * 0.18, fy[i], 0.025);
                fill(cr, h, 0.8);
            }
        }
    }
    // Sleeve / bangles at the wrist.
    if (st.bangles) {
        for (int i = 0; i < 5; ++i) {
            // Bangles are 0.08 wide at steps of 0.1, leaving gaps of 0.02, and run from x = -0.25
            // back to -0.65. Odd ones are gold and even ones red, so the row begins and ends with
            // red.
            roundRect(cr, -0.25 - i * 0.1, -0.56, 0.08, 1.12, 0.04);
            if (i % 2)
                goldPaint(cr, 0, -0.56, 0, 0.56);
            else
                set(cr, tone::red());
            cairo_fill(cr);
        }
        cairo_rectangle(cr, -4.0, -0.58, 3.25, 1.16);
        linear(cr, 0, -0.62, 0, 0.64, {{0, hex(0xD81E3C)}, {1, hex(0x8C0C22)}});
        cairo_fill(cr);
        // The sleeve ends at x = -0.75, and this trim from -0.85 to -0.73 covers its edge while
        // staying clear of the last bangle at -0.65.
        cairo_rectangle(cr, -0.85, -0.58, 0.12, 1.16);
        goldPaint(cr, 0, -0.62, 0, 0.64);
        cairo_fill(cr);
    } else {
        // The sleeve colour from the style is read only in this branch; with bangles on, the
        // sleeve has a fixed colour. This sleeve also reaches nearer the wrist, to x = -0.4, as
        // there are no bangles to leave room for.
        const Rgb sl{st.sleeveR, st.sleeveG, st.sleeveB};
        cairo_rectangle(cr, -4.0, -0.58, 3.6, 1.16);
        linear(cr, 0, -0.62, 0, 0.64, {{0, light(sl, 0.2)}, {0.5, sl}, {1, dark(sl, 0.2)}});
        cairo_fill(cr);
        cairo_rectangle(cr, -0.5, -0.58, 0.14, 1.16);
        goldPaint(cr, 0, -0.62, 0, 0.64);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace bfig
