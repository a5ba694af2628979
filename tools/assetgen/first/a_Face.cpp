// The bride's face in separate layers (skin, eyes, lashes, brows, lips, blush, shadow, bindi),
// drawn in a face-local frame so the makeup and face-spa scenes stack them exactly.
#include "a_Parts.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

// Both frames place the same face-local drawing; only position and scale differ. The spa face is
// drawn at 0.88 of the makeup size.
FaceFrame makeupFrame() { return FaceFrame{392.5, 739, 1.0}; }
FaceFrame spaFrame() { return FaceFrame{364, 704, 0.88}; }

// Puts the origin midway between the eyes, at eye height. Translating first keeps cx and eyeY in
// the caller's units. In the spa frame the mouth line at y = -95 lands at 704 - 83.6 = 620.4.
// There is no flip, so the context must already have y pointing up, as brows have positive y and
// the chin negative. Calls accumulate, so enter once per saved state.
void enterFace(cairo_t* cr, const FaceFrame& f) {
    cairo_translate(cr, f.cx, f.eyeY);
    cairo_scale(cr, f.scale, f.scale);
}

// Runs from the hairline at y = 132 to the chin at -152. The left half repeats the right with x
// negated, so a change to one side needs the same change on the other.
void facePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 132);
    cairo_curve_to(cr, 62, 132, 99, 98, 101, 32);
    cairo_curve_to(cr, 103, -30, 94, -82, 64, -118);
    cairo_curve_to(cr, 44, -140, 22, -151, 0, -152);
    cairo_curve_to(cr, -22, -151, -44, -140, -64, -118);
    cairo_curve_to(cr, -94, -82, -103, -30, -101, 32);
    cairo_curve_to(cr, -99, 98, -62, 132, 0, 132);
    cairo_close_path(cr);
}

// The top edge at y = -100 lies inside the face, which drawFaceSkin paints afterwards, so that cut
// never shows. The base flares to x = ±130 to overlap the chest.
void neckPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -44, -100);
    cairo_line_to(cr, 44, -100);
    cairo_curve_to(cr, 42, -150, 44, -190, 50, -210);
    cairo_curve_to(cr, 70, -228, 110, -236, 130, -246);
    cairo_line_to(cr, -130, -246);
    cairo_curve_to(cr, -110, -236, -70, -228, -50, -210);
    cairo_curve_to(cr, -44, -190, -42, -150, -44, -100);
    cairo_close_path(cr);
}

void earPath(cairo_t* cr, int side) {
    // Cairo converts points as they are added, so the ellipse stays where the rotated frame put it
    // after the restore, and the caller can fill it in plain face units. The centre at x = 99
    // leaves the inner half to be covered by the face.
    cairo_save(cr);
    cairo_translate(cr, side * 99, -22);
    cairo_rotate(cr, side * 0.12);
    ellipse(cr, 0, 0, 15, 32);
    cairo_restore(cr);
}

// `side` is -1 or 1 and mirrors the shape. `grow` pushes the corners and lids outwards: with 3,
// the corners move from -33 and 35 to -36 and 38. drawLashes repeats the upper lid curve for the
// lower edge of its liner, so the two must change together.
void eyePath(cairo_t* cr, int side, double grow) {
    double s = side;
    double g = grow;
    cairo_save(cr);
    cairo_translate(cr, s * kEyeX, 0);
    cairo_scale(cr, s, 1);  // outer corner is +x
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -33 - g, -1);
    cairo_curve_to(cr, -20, 17 + g, 14, 21 + g, 35 + g, 4);
    cairo_curve_to(cr, 18, -13 - g, -14, -15 - g, -33 - g, -1);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The gradient is tied to the transform in force when it is set. Call this in the plain face
// frame, not in a mirrored or shifted eye frame, or the tones will not match the rest of the face.
void setSkinSource(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(-10, 10, 10, 0, -20, 190);
    Color a = shade(palette::skin(), 1.06), b = palette::skin(), c = palette::skinShade();
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

static const Color kOutline() { return rgb(0xa8684a); }

void drawFaceSkin(cairo_t* cr, bool eyeHoles, bool withNeck, bool naturalLips) {
    // Everything is drawn into a temporary group, so cutting the eye holes erases only this
    // layer's skin and not the whites and irises already on the target.
    cairo_push_group(cr);
    // ears and neck first, outlined, then the face over them
    for (int side : {-1, 1}) {
        earPath(cr, side);
        setSkinSource(cr);
        cairo_fill_preserve(cr);
        stroke(cr, kOutline(), 2.5);
        cairo_save(cr);
        cairo_translate(cr, side * 101, -22);
        // Mirrors the ear fold, so one set of numbers serves both sides.
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -2, 20);
        cairo_curve_to(cr, 9, 18, 9, -14, 0, -20);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 3);
        cairo_restore(cr);
    }
    if (withNeck) {
        neckPath(cr);
        setBodySkinSource(cr);
        cairo_fill_preserve(cr);
        // The jaw shadow is an ellipse wider than the neck, so it is clipped to the neck shape.
        // The clip consumes the path kept by the fill, and the restore lifts the clip before the
        // face is drawn.
        cairo_save(cr);
        cairo_clip(cr);
        // shadow under the jaw
        ellipse(cr, 0, -112, 70, 38);
        fillRadial(cr, 0, -112, 70, {{0, withAlpha(palette::skinShade(), 0.9)}, {1, withAlpha(palette::skinShade(), 0)}});
        cairo_restore(cr);
        cairo_new_path(cr);
        // Only the two sides of the neck are outlined, repeating neckPath's curves down to y =
        // -210. Stroking the whole path would draw a line across the chest where the skin should
        // run on.
        cairo_move_to(cr, -44, -100);
        cairo_curve_to(cr, -42, -150, -44, -190, -50, -210);
        cairo_move_to(cr, 44, -100);
        cairo_curve_to(cr, 42, -150, 44, -190, 50, -210);
        stroke(cr, withAlpha(kOutline(), 0.7), 2.2);
    }
    // The face comes after ears and neck, so it hides their inner parts and its outline forms the
    // jaw line.
    facePath(cr);
    setSkinSource(cr);
    cairo_fill_preserve(cr);
    stroke(cr, kOutline(), 2.5);
    // soft cheek warmth
    for (int side : {-1, 1}) {
        ellipse(cr, side * 62, -52, 34, 22);
        fillRadial(cr, side * 62, -52, 36, {{0, rgb(0xf3a39a, 0.35)}, {1, rgb(0xf3a39a, 0)}});
    }
    // nose
    cairo_new_path(cr);
    cairo_move_to(cr, -6, 2);
    cairo_curve_to(cr, -10, -20, -14, -38, -12, -50);
    stroke(cr, withAlpha(palette::skinShade(), 0.8), 2.5);
    cairo_move_to(cr, -16, -56);
    cairo_curve_to(cr, -10, -64, 10, -64, 16, -56);
    stroke(cr, withAlpha(kOutline(), 0.85), 2.4);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 9, -58, 4.2, 2.4);
        fill(cr, withAlpha(shade(kOutline(), 0.7), 0.7));
    }
    ellipse(cr, 3, -44, 5, 9);
    fillRadial(cr, 3, -44, 9, {{0, Color{1, 1, 1, 0.35}}, {1, Color{1, 1, 1, 0}}});
    // upper-lid creases and a soft default lash line
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -30, 9);
        cairo_curve_to(cr, -16, 26, 14, 29, 34, 11);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2);
        cairo_restore(cr);
    }
    if (naturalLips) {
        cairo_save(cr);
        // Uses the same mouth centre as drawLips, whose shape is slightly larger all round: 33
        // against 30 in half width. Painted lips therefore cover these completely.
        cairo_translate(cr, 0, -95);
        cairo_new_path(cr);
        cairo_move_to(cr, -30, 0);
        cairo_curve_to(cr, -18, 9, -8, 12, 0, 7);
        cairo_curve_to(cr, 8, 12, 18, 9, 30, 0);
        cairo_curve_to(cr, 18, -14, -18, -14, -30, 0);
        cairo_close_path(cr);
        fill(cr, rgb(0xd8837a));
        cairo_move_to(cr, -30, 0);
        cairo_curve_to(cr, -12, -3, 12, -3, 30, 0);
        stroke(cr, rgb(0x9c4a44), 1.8);
        cairo_restore(cr);
    }
    if (eyeHoles) {
        // DEST_OUT removes what lies under the source according to the source's alpha. At alpha 1
        // the opening becomes fully transparent, and the black itself is never seen.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        for (int side : {-1, 1}) {
            eyePath(cr, side);
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
            cairo_fill(cr);
        }
        // Back to normal painting before the lid outline, which would otherwise be erased out of
        // the skin instead of drawn.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // thin lid outline around the opening
    for (int side : {-1, 1}) {
        // Drawn after the cut, so the half of the line that falls inside the opening survives.
        eyePath(cr, side);
        stroke(cr, withAlpha(shade(kOutline(), 0.8), 0.9), 1.6);
    }
    // Popping ends the group and restores the state saved when it was pushed; the paint then lays
    // the finished skin, holes included, over the target.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void drawEyeWhites(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // Grown by 3 units so the whites reach under the skin around the hole and no gap shows at
        // the lid. The darker stop is at the top, y = 22, and reads as the upper lid's shadow.
        eyePath(cr, side, 3);
        fillLinear(cr, 0, 22, 0, -16, {{0, rgb(0xd9cfd0)}, {0.35, rgb(0xfbf8f6)}, {1, rgb(0xf2ecea)}});
    }
}

Color irisColor(int item) {
    static const uint32_t colors[11] = {0x4a2a16, 0x6b3e1e, 0x2f6f9f, 0x3c8a4a, 0x8a6a2a, 0x6a7a86,
                                        0x2a9a9a, 0x6a3a8a, 0xa0522d, 0x1f4f8f, 0x5a8a3a};
    // The double remainder keeps the index within 0 to 10 for negative items as well: 12 gives 1,
    // and -1 gives 10. The lip, blush and shadow colours wrap the same way.
    return rgb(colors[(item % 11 + 11) % 11]);
}

void drawIrises(cairo_t* cr, Color iris) {
    for (int side : {-1, 1}) {
        // Each iris sits one unit towards the nose. At radius 16.5 it is taller than the eye
        // opening, so it relies on the skin layer above to trim it.
        double x = side * (kEyeX - 1), y = 1;
        circle(cr, x, y, 16.5);
        fillRadial(cr, x, y, 16.5, {{0, shade(iris, 1.35)}, {0.6, iris}, {0.9, shade(iris, 0.55)}, {1, shade(iris, 0.35)}});
        // Fourteen rays at steps of pi / 7 make a full circle. They start at radius 7, right at
        // the rim of the pupil painted next, and share a single stroke.
        for (int i = 0; i < 14; ++i) {
            double a = i * M_PI / 7;
            cairo_move_to(cr, x + std::cos(a) * 7, y + std::sin(a) * 7);
            cairo_line_to(cr, x + std::cos(a) * 14, y + std::sin(a) * 14);
        }
        stroke(cr, withAlpha(shade(iris, 1.5), 0.35), 1.2);
        circle(cr, x, y, 6.8);
        fill(cr, rgb(0x120a08));
        // These offsets are not multiplied by side, so both eyes catch the light from the same
        // direction instead of mirroring it.
        circle(cr, x + 5, y + 6, 3.6);
        fill(cr, Color{1, 1, 1, 0.95});
        circle(cr, x - 5, y - 5, 1.8);
        fill(cr, Color{1, 1, 1, 0.6});
    }
}

void drawLashes(cairo_t* cr, int style) {
    // Wing is how far the liner runs past the outer corner, and lashLen is a base length scaled
    // per lash. Glitter only acts as a switch: any value above 0 adds the same 14 sparkles.
    struct Liner { uint32_t color; double width; double wing; int lashes; double lashLen; bool lower; double glitter; };
    static const Liner liners[11] = {
        {0x2a1610, 2.6, 0, 6, 7, false, 0},     // 0 soft default
        {0x1a0f0c, 3.5, 6, 7, 9, false, 0},     // 1 classic
        {0x120a08, 5.0, 16, 7, 10, false, 0},   // 2 winged
        {0x120a08, 6.5, 10, 8, 11, true, 0},    // 3 bold kajal
        {0x1f3f8f, 4.0, 12, 7, 9, false, 0},    // 4 blue
        {0x1f6f4a, 4.0, 12, 7, 9, false, 0},    // 5 green
        {0x5a2a14, 4.0, 8, 9, 13, true, 0},     // 6 brown with long lashes
        {0x120a08, 4.5, 22, 10, 14, false, 0},  // 7 dramatic wing and lashes
        {0x6a1a6a, 4.0, 14, 7, 9, true, 0},     // 8 plum
        {0x8a6a14, 3.5, 12, 7, 9, false, 1},    // 9 gold glitter
        {0x120a08, 5.0, 18, 8, 12, true, 1},    // 10 smoky with sparkle
    };
    const Liner& L = liners[(style % 11 + 11) % 11];
    Color c = rgb(L.color);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        // liner band: thicker towards the outer corner, ending in the wing
        cairo_new_path(cr);
        // The lower edge follows the eye opening's upper lid and the upper edge is the same curve
        // raised by 0.9 of the width. For style 2, with width 5 and wing 16, the tip lands at (51,
        // 12.8) and the control points rise by 4.5.
        cairo_move_to(cr, -33, -1);
        cairo_curve_to(cr, -20, 17, 14, 21, 35, 4);
        cairo_line_to(cr, 35 + L.wing, 4 + L.wing * 0.55);
        cairo_curve_to(cr, 20, 21 + L.width * 0.9, -18, 17 + L.width * 0.9, -33, -1);
        cairo_close_path(cr);
        fill(cr, c);
        // lashes
        for (int i = 0; i < L.lashes; ++i) {
            // Lashes spread over t = 0.35 to 0.97, leaving the inner third of the lid bare; x runs
            // from about -9 to 33. The max keeps the division valid for a row with a single lash.
            double t = 0.35 + 0.62 * i / std::max(1, L.lashes - 1);
            double bx = -33 + 68 * t, by = 2 + 19 * std::sin(M_PI * t) + L.width * 0.6;
            // A lash at t = 0.4 stands upright and later ones lean outwards, to about 61 degrees
            // at the last. Length grows the same way, from 0.91 to 1.28 times lashLen.
            double ang = M_PI / 2 - 0.9 * (t - 0.4);
            double len = L.lashLen * (0.7 + 0.6 * t);
            cairo_move_to(cr, bx, by);
            cairo_curve_to(cr, bx + std::cos(ang) * len * 0.5, by + std::sin(ang) * len * 0.6, bx + std::cos(ang - 0.5) * len,
                           by + std::sin(ang - 0.5) * len, bx + std::cos(ang - 0.8) * len * 1.1, by + std::sin(ang - 0.8) * len * 1.1);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, shade(c, 0.8), 2.0);
        if (L.lower) {
            cairo_move_to(cr, -24, -8);
            cairo_curve_to(cr, -10, -15, 14, -14, 33, 2);
            stroke(cr, withAlpha(c, 0.85), L.width * 0.45);
        }
        if (L.glitter > 0) {
            // The seed leaves out side, so both eyes get the same sparkles, mirrored by the eye
            // frame.
            Random rnd(41u + style);
            for (int i = 0; i < 14; ++i) {
                double t = rnd.uniform();
                circle(cr, -30 + 66 * t, 6 + 16 * std::sin(M_PI * t) + rnd.range(-2, 4), rnd.range(0.8, 1.8));
                fill(cr, rgb(0xfff4c0, 0.95));
            }
        }
        cairo_restore(cr);
    }
}

// Goes over a finished face: a patch of skin hides the open eye, then the closed lash line, lashes
// and crease are drawn on top. The patch runs from -37 to 47, wider than the opening's -33 to 35,
// to take in the lash zone.
void drawClosedEyes(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // the lid: skin over the whole opening and the lash zone, in the face's own gradient
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -37, -2);
        cairo_curve_to(cr, -22, 28, 16, 32, 47, 12);
        cairo_curve_to(cr, 30, -17, -16, -19, -37, -2);
        cairo_close_path(cr);
        // The path survives this restore while the transform goes back to the face frame. The skin
        // gradient set next then lines up with the surrounding face, which it would not do in the
        // eye frame.
        cairo_restore(cr);
        setSkinSource(cr);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -30, 0);
        cairo_curve_to(cr, -16, -9, 14, -9, 34, 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, rgb(0x2a1610), 3.2);
        for (int i = 0; i < 6; ++i) {
            // Six lashes from t = 0.3 to 0.95. The sine of depth 6.5 approximates the lid curve,
            // whose middle is at about y = -6.6, so the roots sit on the line and the tips point
            // down.
            double t = 0.3 + 0.13 * i;
            double bx = -30 + 64 * t, by = -6.5 * std::sin(M_PI * t);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + 3 + 3 * t, by - 7 - 2 * t);
        }
        stroke(cr, rgb(0x2a1610), 1.8);
        cairo_move_to(cr, -26, 12);
        cairo_curve_to(cr, -12, 20, 12, 22, 30, 10);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2);
        cairo_restore(cr);
    }
}

void drawBrows(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -36, 27);
        // Upper and lower edges meet in a point at both ends. Midway they are at about y = 40.8
        // and 35.5, which makes the brow roughly 5 units thick there.
        cairo_curve_to(cr, -18, 41, 14, 47, 40, 35);
        cairo_curve_to(cr, 14, 41, -16, 33, -36, 27);
        cairo_close_path(cr);
        fillLinear(cr, -36, 0, 40, 0, {{0, rgb(0x3a2218)}, {1, rgb(0x1e120c)}});
        cairo_restore(cr);
    }
}

Color lipColor(int style) {
    static const uint32_t colors[11] = {0xd8837a, 0xc8102e, 0x9a1030, 0xe0507a, 0xd2453a, 0x8a2a4a,
                                        0xf07a7a, 0xb0203a, 0xc2187a, 0xa04a3a, 0xe8304a};
    return rgb(colors[(style % 11 + 11) % 11]);
}

// Built around the mouth line at y = 0, with `top` and `bottom` as positive sizes. The upper edge
// dips to 0.62 of top in the middle, so top = 13 gives a notch at 8. The lower control points
// overshoot, yet the curve reaches only about 0.86 of bottom: 12.9 for 15.
static void lipShape(cairo_t* cr, double w, double top, double bottom) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w * 0.6, top * 0.8, -w * 0.3, top * 1.05, 0, top * 0.62);
    cairo_curve_to(cr, w * 0.3, top * 1.05, w * 0.6, top * 0.8, w, 0);
    cairo_curve_to(cr, w * 0.6, -bottom * 1.15, -w * 0.6, -bottom * 1.15, -w, 0);
    cairo_close_path(cr);
}

void drawLips(cairo_t* cr, int style) {
    Color c = lipColor(style);
    // The shape and finish tests use the style as passed, while lipColor wraps it. Style 14 would
    // take the colour of style 3 but not its extra width.
    double w = 33 + (style == 3 || style == 8 ? 2 : 0);
    double top = 13 + (style == 2 ? 2 : 0), bottom = 15 + (style == 2 || style == 7 ? 2 : 0);
    cairo_save(cr);
    cairo_translate(cr, 0, -95);
    lipShape(cr, w, top, bottom);
    // Ombre shades from corner to corner with a light centre; the other styles shade from top to
    // bottom. Both keep the path for the outline that follows.
    if (style == 5) {  // ombre
        fillLinear(cr, -w, 0, w, 0, {{0, shade(c, 0.7)}, {0.5, shade(c, 1.35)}, {1, shade(c, 0.7)}}, true);
    } else {
        fillLinear(cr, 0, top, 0, -bottom, {{0, shade(c, 0.9)}, {0.5, shade(c, 0.75)}, {1, c}}, true);
    }
    stroke(cr, shade(c, 0.6), 1.5);
    cairo_move_to(cr, -w + 2, 0);
    cairo_curve_to(cr, -w * 0.4, -3, w * 0.4, -3, w - 2, 0);
    stroke(cr, shade(c, 0.45), 2);
    // gloss
    double gloss = (style == 4 || style == 6 || style == 10) ? 0.7 : 0.4;
    ellipse(cr, 4, -8, 12, 3.5);
    fill(cr, Color{1, 1, 1, gloss});
    if (style == 9 || style == 10) {
        Random rnd(77u + style);
        for (int i = 0; i < 18; ++i) {
            circle(cr, rnd.range(-w * 0.8, w * 0.8), rnd.range(-bottom * 0.9, top * 0.6), rnd.range(0.6, 1.4));
            fill(cr, rgb(0xfff4d0, 0.9));
        }
    }
    cairo_restore(cr);
}

Color blushColor(int style) {
    static const uint32_t colors[11] = {0xf3a39a, 0xf48a8a, 0xf06a8a, 0xf5a070, 0xe06070, 0xf58aa8,
                                        0xd8607a, 0xf0907a, 0xe87aa0, 0xf4b090, 0xe0506a};
    return rgb(colors[(style % 11 + 11) % 11]);
}

void drawBlush(cairo_t* cr, int style) {
    Color c = blushColor(style);
    double a = 0.45 + 0.04 * (style % 4);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 72, -58);
        // Styles 2, 5 and 8 get a long tilted sweep of 44 by 20; the others a rounder 34 by 26.
        // Multiplying the angle by side keeps the two cheeks symmetrical.
        if (style % 3 == 2) cairo_rotate(cr, side * 0.45);
        double rx = style % 3 == 2 ? 44 : 34, ry = style % 3 == 2 ? 20 : 26;
        // Scaling a circle of radius 30 stretches its radial gradient with it, so the colour fades
        // to nothing right at the ellipse's edge in both directions.
        cairo_scale(cr, rx / 30.0, ry / 30.0);
        circle(cr, 0, 0, 30);
        fillRadial(cr, 0, 0, 30, {{0, withAlpha(c, a)}, {0.6, withAlpha(c, a * 0.55)}, {1, withAlpha(c, 0)}});
        cairo_restore(cr);
        if (style >= 8) {
            // Drawn after the restore, in face units, so the specks stay round. Adding side to the
            // seed gives each cheek its own scatter.
            Random rnd(101u + style + side);
            for (int i = 0; i < 10; ++i) {
                circle(cr, side * 72 + rnd.range(-24, 24), -58 + rnd.range(-14, 14), rnd.range(0.7, 1.5));
                fill(cr, Color{1, 0.97, 0.85, 0.85});
            }
        }
    }
}

Color shadowColor(int style) {
    static const uint32_t colors[11] = {0xb07a60, 0xc8902a, 0xb03a6a, 0x3a6ab0, 0x2a8a6a, 0x8a4ab0,
                                        0xd06a3a, 0x6a3a2a, 0xd4a84a, 0xc04a5a, 0x4a3a6a};
    return rgb(colors[(style % 11 + 11) % 11]);
}

void drawEyeShadow(cairo_t* cr, int style) {
    Color c = shadowColor(style);
    // Odd styles fade into a lighter tone, even ones into a darker tone.
    Color c2 = style % 2 ? shade(c, 1.4) : shade(c, 0.7);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -34, 0);
        cairo_curve_to(cr, -26, 22, -4, 34, 18, 34);
        cairo_curve_to(cr, 34, 32, 44, 20, 46, 10);
        cairo_curve_to(cr, 30, 17, 12, 22, 2, 20);
        cairo_curve_to(cr, -14, 18, -26, 10, -34, 0);
        cairo_close_path(cr);
        // Set inside the mirrored eye frame, so the strongest colour sits towards the outer half
        // of both lids. The last stop has alpha 0, which lets the shadow melt into the skin.
        // drawWholeHead applies it before the lashes, so the liner stays crisp on top.
        cairo_pattern_t* p = cairo_pattern_create_radial(16, 14, 2, 10, 10, 46);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 0.6, c2.r, c2.g, c2.b, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, c2.r, c2.g, c2.b, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        if (style >= 7) {
            // The seed includes side, so unlike the liner's glitter the sparkles differ between
            // the two eyes.
            Random rnd(55u + style + side);
            for (int i = 0; i < 12; ++i) {
                circle(cr, rnd.range(-24, 36), rnd.range(14, 30), rnd.range(0.6, 1.4));
                fill(cr, rgb(0xfff2c0, 0.9));
            }
        }
        cairo_restore(cr);
    }
}

void drawBindi(cairo_t* cr, int style) {
    const double y = 25;
    Color red = palette::red(), maroon = palette::maroon();
    // Styles count from 1 and repeat every ten: 11 is the round dot again. Style 10 has no case of
    // its own and takes the default, as does 0.
    switch ((style - 1) % 10 + 1) {
        case 1:  // round red dot
            circle(cr, 0, y, 7);
            fillRadial(cr, -2, y + 2, 8, {{0, shade(red, 1.3)}, {1, shade(red, 0.8)}});
            break;
        case 2:  // maroon teardrop
            petal(cr, 0, y - 4, 20, 11, M_PI / 2);
            fillLinear(cr, 0, y - 6, 0, y + 16, {{0, maroon}, {1, shade(maroon, 1.3)}});
            break;
        case 3:  // gold-rimmed stone
            circle(cr, 0, y, 9);
            fillGold(cr, -9, y + 9, 9, y - 9);
            gem(cr, 0, y, 5.5, red);
            break;
        case 4:  // crescent and dot
            cairo_new_sub_path(cr);
            // The outer arc is traced one way and the smaller, higher one back again, so closing
            // the path encloses only the band between them. At the middle it runs from y - 1 to y
            // + 4, and the horns point up.
            cairo_arc(cr, 0, y + 10, 11, M_PI * 1.1, M_PI * 1.9);
            cairo_arc_negative(cr, 0, y + 13, 9, M_PI * 1.85, M_PI * 1.15);
            cairo_close_path(cr);
            fill(cr, palette::red());
            circle(cr, 0, y - 4, 5);
            fill(cr, palette::maroon());
            break;
        case 5:  // three dots
            // Sizes shrink upwards: radii 4, 3.4 and 2.8 at y = 17, 26 and 35, with the middle dot
            // red.
            for (int i = 0; i < 3; ++i) {
                circle(cr, 0, y - 8 + i * 9, 4.0 - i * 0.6);
                fill(cr, i == 1 ? palette::red() : palette::gold());
            }
            break;
        case 6:  // star
            star(cr, 0, y, 10, 4.5, 6);
            fillGold(cr, -10, y + 10, 10, y - 10);
            circle(cr, 0, y, 3);
            fill(cr, palette::red());
            break;
        case 7:  // flower
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                circle(cr, std::cos(a) * 6, y + std::sin(a) * 6, 4);
                fill(cr, palette::magenta());
            }
            circle(cr, 0, y, 3.5);
            fillGold(cr, -3, y + 3, 3, y - 3);
            break;
        case 8:  // long line
            roundedRect(cr, -3, y - 16, 6, 30, 3);
            fill(cr, palette::red());
            circle(cr, 0, y - 18, 4);
            fill(cr, palette::gold());
            break;
        case 9:  // emerald stone with pearls
            gem(cr, 0, y, 7, palette::emerald());
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                pearl(cr, std::cos(a) * 11, y + std::sin(a) * 11, 2.2);
            }
            break;
        default:  // bridal dots over the brows with a red centre
            circle(cr, 0, y, 7);
            fill(cr, palette::red());
            // Nine dots per side, from 38 units inside the eye centre to 42 outside it. They arch
            // from y = 52 to 66, clear of the brow, with white at the even positions and so at
            // both ends.
            for (int side : {-1, 1})
                for (int i = 0; i < 9; ++i) {
                    double t = i / 8.0;
                    double x = side * (kEyeX - 38 + 80 * t);
                    double yy = 52 + 14 * std::sin(M_PI * t);
                    circle(cr, x, yy, 2.2);
                    fill(cr, i % 2 ? palette::red() : Color{1, 1, 1, 0.95});
                }
            break;
    }
}

}  // namespace firstA
