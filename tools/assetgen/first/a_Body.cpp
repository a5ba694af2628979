// The bride's bodies: the makeup veil and blouse, the ten dress-up outfits (back, front and
// bangles) and the face-spa bride in her towel. Drawn in the face frame, so they meet the neck.
#include "a_Parts.h"

#include <cmath>

namespace firstA {

using namespace firstkit;

// Sets a horizontal gradient running from x = -200 to 200: shaded at both edges, plain skin from x
// = -80 to 80. drawFaceSkin uses it for the neck and the body functions use it for chest and
// shoulders. As both are in face units, the tones meet where the neck overlaps the chest.
void setBodySkinSource(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-200, 0, 200, 0);
    Color a = palette::skinShade(), b = palette::skin();
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 0.7, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, a.r, a.g, a.b);
    cairo_set_source(cr, p);
    // cairo_set_source took its own reference, so this drops only the one from the create call and
    // the source stays usable.
    cairo_pattern_destroy(p);
}

namespace {

void setBodySkin(cairo_t* cr) { setBodySkinSource(cr); }

const Color kSkinLine() { return rgb(0xa8684a); }

// Chest skin and shoulders, face-local; the neck of the face layer lands on it.
void chestPath(cairo_t* cr) {
    // Starts a sub-path without clearing what is already there. The closing edge at y = -215 is a
    // straight cut, which the neck covers because its flared base reaches down to y = -246.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -60, -215);
    cairo_curve_to(cr, -100, -236, -150, -246, -178, -276);
    cairo_curve_to(cr, -200, -300, -205, -360, -200, -440);
    cairo_line_to(cr, 200, -440);
    cairo_curve_to(cr, 205, -360, 200, -300, 178, -276);
    cairo_curve_to(cr, 150, -246, 100, -236, 60, -215);
    cairo_close_path(cr);
}

// Blouse front: everything of the torso below the neckline.
void blousePath(cairo_t* cr, double neckDepth) {
    // neckDepth is the y of the neckline's lowest point, at x = 0, so a more negative value cuts
    // deeper: -430 puts the middle at -430 and its neighbouring control points at -420. The
    // shoulder ends stay at (±112, -262). necklineTrim repeats these two neckline curves, so a
    // change here must be made there too, or the trim leaves the cloth edge.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -100, -340, -60, neckDepth + 10, 0, neckDepth);
    cairo_curve_to(cr, 60, neckDepth + 10, 100, -340, 112, -262);
    cairo_curve_to(cr, 150, -262, 180, -272, 196, -292);
    cairo_curve_to(cr, 214, -330, 214, -520, 190, -740);
    cairo_line_to(cr, -190, -740);
    cairo_curve_to(cr, -214, -520, -214, -330, -196, -292);
    cairo_curve_to(cr, -180, -272, -150, -262, -112, -262);
    cairo_close_path(cr);
}

// Strokes one path three times, from widest to narrowest: a dark rim showing 1.5 units on each
// side, the gold band, then light beads. The first two strokes preserve the path for the next one;
// the last consumes it.
void necklineTrim(cairo_t* cr, double neckDepth, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -100, -340, -60, neckDepth + 10, 0, neckDepth);
    cairo_curve_to(cr, 60, neckDepth + 10, 100, -340, 112, -262);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-112, -262, 112, -262);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.85, 0.6, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.9, 0.55);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(p);
    // Round caps lengthen each 1.5 dash by the line width. With width 12 the line is 4.2 wide, so
    // the beads are about 5.7 long with gaps of 2.8.
    static const double kDots[2] = {1.5, 7};
    cairo_set_dash(cr, kDots, 2, 0);
    setColor(cr, Color{1, 1, 1, 0.9});
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
    // The dash belongs to the context, so without this reset the strokes that follow would come
    // out dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Pattern over whatever is clipped: small gold motifs, stripes, checks, flowers or paisleys.
void pattern(cairo_t* cr, int kind, Color ink, double x0, double y0, double x1, double y1, double step, uint32_t seed) {
    // A fixed seed repeats the same jitter on each run. Only the motif kinds in the default branch
    // draw from it; stripes and checks are strictly regular. Motifs near the bounds can spill over
    // them, so the caller has to clip, as veil does through insidePath.
    Random rnd(seed);
    switch (kind) {
        case 1:
            for (double x = x0; x < x1; x += step) {
                cairo_rectangle(cr, x, y0, step * 0.18, y1 - y0);
                fill(cr, withAlpha(ink, 0.6));
            }
            break;
        case 2:
            // The two sets of translucent bands are painted separately, so the squares where they
            // cross get ink twice and look denser, like woven cloth.
            for (double x = x0; x < x1; x += step) {
                cairo_rectangle(cr, x, y0, step * 0.12, y1 - y0);
                fill(cr, withAlpha(ink, 0.35));
            }
            for (double y = y0; y < y1; y += step) {
                cairo_rectangle(cr, x0, y, x1 - x0, step * 0.12);
                fill(cr, withAlpha(ink, 0.35));
            }
            break;
        default:
            // Odd rows shift by half a step to give a staggered layout: with step 44 they start 22
            // further right. The jitter then moves each motif by up to 2 units either way.
            for (double y = y0; y < y1; y += step)
                for (double x = x0 + (int((y - y0) / step) % 2) * step / 2; x < x1; x += step) {
                    double jx = x + rnd.range(-2, 2), jy = y + rnd.range(-2, 2);
                    if (kind == 3) {
                        for (int i = 0; i < 5; ++i) {
                            double a = i * 2 * M_PI / 5;
                            circle(cr, jx + std::cos(a) * step * 0.12, jy + std::sin(a) * step * 0.12, step * 0.1);
                        }
                        fill(cr, withAlpha(ink, 0.75));
                    } else if (kind == 4) {
                        petal(cr, jx, jy, step * 0.38, step * 0.24, M_PI / 2 + 0.5);
                        stroke(cr, withAlpha(ink, 0.8), step * 0.05);
                        circle(cr, jx, jy, step * 0.06);
                        fill(cr, withAlpha(ink, 0.8));
                    } else {
                        circle(cr, jx, jy, step * 0.08);
                        fill(cr, withAlpha(ink, 0.85));
                    }
                }
            break;
    }
}

// Runs `inside` clipped to the current path, then puts the path back for an outline.
void insidePath(cairo_t* cr, const std::function<void()>& inside) {
    // The copy is needed because cairo_clip consumes the path and `inside` builds paths of its
    // own. There must be a path on entry, since an empty one would clip everything away.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    inside();
    // Restoring comes before the append because the copied points are in the caller's user space,
    // and `inside` may have changed the transform. Cairo does not save the path with the state, so
    // leftovers from `inside` must be cleared as well.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void zariBorder(cairo_t* cr, double width, Color c) {
    // strokes the current path as a gold border with a row of dots
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    // Almost zero-length dashes with round caps become dots. For width 14 they are about 6.3
    // across and repeat every 12.7 units, leaving gaps about as wide as the dots.
    const double dots[2] = {0.1, width * 0.9};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, shade(c, 1.5));
    cairo_set_line_width(cr, width * 0.45);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The light sits left of the middle: the brightest stop is at 35% of the span, which is x = -64
// for the blouse's -214 to 214, and both sides fall to about 0.7 of the colour. The final `true`
// keeps the path, which veil goes on to clip and outline.
void fabricFill(cairo_t* cr, Color c, double x0, double x1) {
    fillLinear(cr, x0, 0, x1, 0, {{0, shade(c, 0.72)}, {0.35, shade(c, 1.08)}, {0.65, c}, {1, shade(c, 0.7)}}, true);
}

}  // namespace

// A dupatta over the head and behind the shoulders, face-local, down to `bottom`.
static void veil(cairo_t* cr, Color c, Color trim, double bottom, uint32_t seed) {
    cairo_new_path(cr);
    cairo_move_to(cr, -250, bottom);
    cairo_curve_to(cr, -262, -300, -250, 40, -200, 150);
    cairo_curve_to(cr, -150, 250, -70, 262, 0, 262);
    cairo_curve_to(cr, 70, 262, 150, 250, 200, 150);
    cairo_curve_to(cr, 250, 40, 262, -300, 250, bottom);
    cairo_close_path(cr);
    fabricFill(cr, c, -260, 260);
    // The motifs go between cloth and border, so the border covers those cut off at the edge.
    // insidePath hands the outline back for that last stroke, which also runs along the straight
    // bottom edge.
    insidePath(cr, [&] { pattern(cr, 0, trim, -260, bottom, 260, 262, 44, seed); });
    zariBorder(cr, 14, trim);
}

// ---- face spa ----
void spaBodyPath(cairo_t* cr) {
    // shoulders sit high: she leans back in the tub
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -48, -150);
    cairo_curve_to(cr, -80, -180, -150, -178, -190, -215);
    cairo_curve_to(cr, -225, -250, -228, -330, -222, -420);
    cairo_line_to(cr, -200, -560);
    cairo_line_to(cr, 200, -560);
    cairo_line_to(cr, 222, -420);
    cairo_curve_to(cr, 228, -330, 225, -250, 190, -215);
    cairo_curve_to(cr, 150, -178, 80, -180, 48, -150);
    cairo_close_path(cr);
}

// Moves the context into the spa face frame and leaves it there, so a caller that needs its old
// transform must save and restore around this call. The scale of 0.88 puts the towel's top
// corners, at y = -262, at 704 - 230.6 = 473.4 in the caller's units.
void drawSpaBody(cairo_t* cr) {
    enterFace(cr, spaFrame());
    spaBodyPath(cr);
    setBodySkin(cr);
    cairo_fill_preserve(cr);
    stroke(cr, kSkinLine(), 2.5);
    // arm creases
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors one set of numbers to both arms. The towel is painted
        // later and hides whatever falls under it.
        cairo_move_to(cr, side * 160, -300);
        cairo_curve_to(cr, side * 165, -360, side * 168, -420, side * 165, -480);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2.5);
    }
    // towel wrap
    cairo_new_path(cr);
    cairo_move_to(cr, -165, -262);
    cairo_curve_to(cr, -80, -280, 80, -280, 165, -262);
    cairo_line_to(cr, 160, -560);
    cairo_line_to(cr, -160, -560);
    cairo_close_path(cr);
    Color towel = rgb(0xf7a8c0);
    fillLinear(cr, -165, 0, 165, 0, {{0, shade(towel, 0.8)}, {0.5, shade(towel, 1.1)}, {1, shade(towel, 0.8)}}, true);
    stroke(cr, shade(towel, 0.6), 2.5);
    for (int k = 0; k < 2; ++k) {
        // The bands end at x = ±162, just inside the towel's edge, which is at about ±164 here.
        // Nothing clips them, so longer ones would run onto the arms.
        cairo_move_to(cr, -162, -300 - k * 18);
        cairo_curve_to(cr, -80, -318 - k * 18, 80, -318 - k * 18, 162, -300 - k * 18);
        stroke(cr, withAlpha(Color{1, 1, 1, 1}, 0.8), 5);
    }
    cairo_move_to(cr, 60, -280);
    cairo_curve_to(cr, 70, -330, 90, -380, 80, -440);
    stroke(cr, shade(towel, 0.7), 2);
}

// Paints from back to front, so the order of calls is the layering: veil, body, blouse, eyes,
// skin, makeup, then jewellery and hair. Like drawSpaBody, it leaves the context in the face
// frame.
void drawWholeHead(cairo_t* cr, const FaceFrame& f) {
    enterFace(cr, f);
    veil(cr, palette::red(), palette::gold(), -420, 5);
    chestPath(cr);
    setBodySkin(cr);
    cairo_fill(cr);
    blousePath(cr, -430);
    fabricFill(cr, palette::red(), -214, 214);
    cairo_new_path(cr);
    necklineTrim(cr, -430, 12);
    // Whites and irises must come before the skin, which has eye holes cut in it here and trims
    // them to the shape of the lids.
    drawEyeWhites(cr);
    drawIrises(cr, irisColor(0));
    drawFaceSkin(cr, true, true, true);
    drawEyeShadow(cr, 1);
    drawLashes(cr, 1);
    drawBrows(cr);
    drawLips(cr, 1);
    drawBlush(cr, 1);
    drawNecklace(cr, 1);
    drawHair(cr, 0);
    drawEarrings(cr, 1);
    drawBindi(cr, 1);
    drawNath(cr, 3);
    drawTikka(cr, 1);
}

}  // namespace firstA
