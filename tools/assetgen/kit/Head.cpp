// Heads: face, eyes, brows, nose, lips, hair, turban, veil and the bride's jewellery, on the
// kit's one head (kit/Head.h) at the story figures' proportions.
#include "kit/Head.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Paint.h"

#include <cmath>

namespace assetgen::kit {

namespace {

using namespace palette;

// Eyes, nose, mouth, cheeks, ears and hairline are placed from this shape for every role. The face
// outline and jaw shading alone switch to the man's shape, through faceOf(), which is why the
// closed-eye box needs no Look.
constexpr const HeadShape& kH = kStoryHead;
constexpr double kEyeX = kH.eyeX;  // eye centres at (+-kEyeX, 0)

Rgba line() { return withAlpha(skinLine(), 0.9); }

// Chooses the contour that drawHead() fills, shadows, clips to and shades along the jaw. The
// features stay on kH, so a change to the man's shape moves his outline but not his eyes or mouth.
const HeadShape& faceOf(const Look& look) { return look.female() ? kStoryHead : kStoryManHead; }

// Almond eye opening for side s (+1 right of the image, -1 left).
void storyEye(cairo_t* cr, double s, double grow = 0) { eyePath(cr, kStoryHead, s, grow); }

void upperLid(cairo_t* cr, double s) { upperLidPath(cr, kStoryHead, s); }

// Works in two passes: the eyeball is painted inside a clip of the eye opening, then the clip is
// dropped and the crease, lids and lashes are stroked over its edge. The side s mirrors the
// geometry, while gaze is added unmirrored so that both irises move the same way.
void drawEye(cairo_t* cr, const Look& look, double s, double gaze)
{
    const double ex = kEyeX * s;
    cairo_save(cr);
    // White with a soft shadow under the lid.
    cairo_new_path(cr);
    storyEye(cr, s);
    setLinear(cr, 0, -9, 0, 8, {{0, hex(0xE8E0E0)}, {0.45, hex(0xFFFFFF)}, {1, hex(0xF4EEEE)}});
    // The path is kept after the fill because the same opening becomes the clip. Without it a
    // large gaze would push the iris out over the cheek.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Iris, pupil and two highlights.
    const double ix = ex + gaze + 0.5 * s, iy = 0.5;
    cairo_new_path(cr);
    circle(cr, ix, iy, 6.8);
    setRadial2(cr, ix, iy + 2, 0.5, ix, iy, 6.8,
               {{0, lighter(iris(), 0.35)}, {0.65, iris()}, {1, darker(iris(), 0.5)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, ix, iy, 3.2);
    setColor(cr, hex(0x120806));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The highlight offsets are not multiplied by s, so the large glint is at the upper right in
    // both eyes, as from a single light.
    circle(cr, ix + 2.2, iy - 2.4, 1.9);
    setColor(cr, withAlpha(white(), 0.95));
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, ix - 2.3, iy + 2.2, 0.9);
    setColor(cr, withAlpha(white(), 0.7));
    cairo_fill(cr);
    // Lid shadow across the top of the eye.
    cairo_new_path(cr);
    cairo_rectangle(cr, ex - 20, -10, 40, 8);
    setLinear(cr, 0, -8, 0, -1.5, {{0, withAlpha(hex(0x6B3A2A), 0.35)}, {1, withAlpha(hex(0x6B3A2A), 0)}});
    cairo_fill(cr);
    // Ends the eye-opening clip; the strokes below straddle the lid edge and would otherwise lose
    // their outer half.
    cairo_restore(cr);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Crease.
    cairo_new_path(cr);
    creasePath(cr, kH, s);
    setColor(cr, withAlpha(skinLine(), 0.45));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Lower lid.
    cairo_new_path(cr);
    lowerLidPath(cr, kH, s);
    setColor(cr, withAlpha(skinLine(), 0.45));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Upper liner, heavier for the women, with a wing.
    cairo_new_path(cr);
    upperLid(cr, s);
    // Extends the lid path from its last point, so liner and wing are one stroke with a rounded
    // join. It has to come before the stroke, which clears the path.
    if (look.female()) cairo_line_to(cr, ex + 18.5 * s, -4.5);
    setColor(cr, hex(0x1A0C08));
    cairo_set_line_width(cr, look.female() ? 2.8 : 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (look.female()) {
        cairo_set_line_width(cr, 1.3);
        for (int i = 0; i < 3; ++i) {
            // Lashes grow at 0.45, 0.65 and 0.85 along the lid, each sweeping 5.5 units outwards.
            // They are gathered as separate subpaths and painted by the single stroke after the
            // loop.
            const Pt2 p = upperLidPoint(kH, s, 0.45 + i * 0.2);
            const double x = p.x, y = p.y - 0.8;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 2 * s, y - 2.5, x + 4 * s, y - 3.2, x + 5.5 * s, y - 3.0);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawBrow(cairo_t* cr, const Look& look, double s)
{
    cairo_save(cr);
    cairo_new_path(cr);
    browPath(cr, kStoryHead, s);
    setColor(cr, look.female() ? hex(0x2E1A12) : hex(0x24140E));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawNose(cairo_t* cr)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paintNose(cr, kH, 1.3);
    cairo_restore(cr);
}

void drawMouth(cairo_t* cr, const Look& look, double smile)
{
    cairo_save(cr);
    // The lift is passed to the lip paths and grows with the smile and the head's scale: the
    // default smile of 0.6 gives 3 units at scale 1.
    const double lift = smile * 5 * kH.scale;
    if (look.female()) {
        paintLips(cr, kH, look.role == Role::Bride ? lips() : hex(0xD4506A), lift, 0.3, 0);
    } else {
        // The same mouth a little narrower, the lower lip a faint tone, a firmer seam.
        cairo_translate(cr, 0, kH.mouthCorner.y);
        // Squeezes the mouth towards the face's centre line at x = 0, keeping its height and the
        // position of its seam.
        cairo_scale(cr, 0.85, 1);
        cairo_translate(cr, 0, -kH.mouthCorner.y);
        cairo_new_path(cr);
        lowerLipPath(cr, kH, lift);
        setColor(cr, withAlpha(hex(0xB0605A), 0.35));
        cairo_fill(cr);
        cairo_new_path(cr);
        lipSeamPath(cr, kH, lift);
        setColor(cr, hex(0x6E2A22));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawMoustache(cairo_t* cr)
{
    // Between the nose and the upper lip.
    cairo_save(cr);
    // The outline below is written around y = 38.5, with 38 standing for the height of
    // upperLip[1]. Scaling about 38.5 thickens it in place: at the centre, 36.5 and 40.5 land 2
    // units above and 3 units below that lip point, and the tips reach x = +-18.7. If the lip
    // point moves, the moustache follows.
    cairo_translate(cr, 0, kH.upperLip[1].y - 38);
    cairo_translate(cr, 0, 38.5);
    cairo_scale(cr, 1.1, 1.25);  // fuller than a pencil line
    cairo_translate(cr, 0, -38.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 36.5);
    cairo_curve_to(cr, 5, 33.5, 12, 34, 17, 39.5);
    cairo_curve_to(cr, 11, 38.5, 5, 39.5, 0, 40.5);
    cairo_curve_to(cr, -5, 39.5, -11, 38.5, -17, 39.5);
    cairo_curve_to(cr, -12, 34, -5, 33.5, 0, 36.5);
    cairo_close_path(cr);
    setColor(cr, hair());
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBlush(cairo_t* cr, double alpha)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        const double x = kH.cheek.x * s, y = kH.cheek.y, r = kH.cheekRadius;
        ellipse(cr, x, y, r * 0.82, r * 0.55);
        // The gradient's radius equals the ellipse's half width, so the colour has faded to
        // nothing at the left and right ends.
        setRadial(cr, x, y, 0, r * 0.82, {{0, withAlpha(blush(), alpha)}, {1, withAlpha(blush(), 0)}});
        cairo_fill(cr);
    }
}

// Drawn before the face, which covers the inner part of each ear, so the ears need no exact join
// with the cheek.
void drawEars(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, kH.ear.x * s, kH.ear.y, kH.earRadii.x, kH.earRadii.y);
        setColor(cr, skinShadow());
        fillOutlined(cr, line(), 1.2);
        cairo_new_path(cr);
        ellipse(cr, (kH.ear.x + 1) * s, kH.ear.y, kH.earRadii.x * 0.45, kH.earRadii.y * 0.6);
        setColor(cr, withAlpha(skinLine(), 0.35));
        cairo_fill(cr);
    }
}

Stops hairStops() { return {{0, hairShine()}, {0.5, hair()}, {1, darker(hair(), 0.3)}}; }

// ---- hair styles ----------------------------------------------------------------------------

void brideBackHair(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -98);
    cairo_curve_to(cr, 44, -98, 66, -66, 64, -20);
    cairo_curve_to(cr, 63, 14, 60, 40, 50, 60);
    cairo_curve_to(cr, 42, 74, 24, 76, 14, 70);
    cairo_line_to(cr, -14, 70);
    cairo_curve_to(cr, -24, 76, -42, 74, -50, 60);
    cairo_curve_to(cr, -60, 40, -63, 14, -64, -20);
    cairo_curve_to(cr, -66, -66, -44, -98, 0, -98);
    cairo_close_path(cr);
    setLinear(cr, 0, -98, 0, 72, hairStops());
    cairo_fill(cr);
}

// Draws one half of the hair per side and leaves a thin wedge between them as the parting. Each
// half starts at x = 0 on the crown and ends 1.5 units off centre at the hairline, so the gap
// opens from nothing to 3 units.
void brideFrontHair(cairo_t* cr, bool sindoor)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // Over the crown, down beside the cheek, and back up along the head's hairline.
        const auto& h = kH.hairline;
        // The hairline points are walked backwards, from h[3] at the side to h[0] in the middle,
        // with h[2] and h[1] as curve controls. Keeping that order matters, since swapping them
        // would fold the edge over the forehead.
        cairo_move_to(cr, 0, -86);
        cairo_curve_to(cr, 26 * s, -90, 50 * s, -72, 54 * s, -40);
        cairo_curve_to(cr, 57 * s, -15, 55 * s, 5, 51 * s, 20);
        cairo_curve_to(cr, 50.5 * s, 8, 50.5 * s, -2, h[3].x * s, h[3].y);
        cairo_curve_to(cr, h[2].x * s, h[2].y, h[1].x * s, h[1].y, 1.5 * s, h[0].y);
        cairo_close_path(cr);
        setLinear(cr, 0, -90, 0, 20, hairStops());
        cairo_fill(cr);
        // Two soft strands of shine.
        cairo_new_path(cr);
        cairo_move_to(cr, 8 * s, -74);
        cairo_curve_to(cr, 28 * s, -76, 46 * s, -62, 52 * s, -36);
        setColor(cr, withAlpha(hex(0x7A5442), 0.5));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    if (sindoor) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -84);
        // At 3.2 units the stroke is slightly wider than the parting at its widest, so it fills
        // the wedge. It stops 1.5 short of the hairline to leave room for its round cap.
        cairo_line_to(cr, 0, kH.hairline[0].y - 1.5);
        setColor(cr, hex(0xD81E2C));
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Under a turban just a strip of hair beside each temple is painted, and the rest of the head is
// left to the turban. Otherwise the full cap of hair is one closed shape, lit from the top.
void boyHair(cairo_t* cr, bool underTurban)
{
    if (underTurban) {
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The strips begin at about y = -52, above the turban's hem at the sides, so the
            // turban drawn afterwards hides their upper ends.
            cairo_move_to(cr, 43 * s, -52);
            cairo_curve_to(cr, 48 * s, -40, 48 * s, -22, 46 * s, -6);
            cairo_line_to(cr, 42 * s, -8);
            cairo_curve_to(cr, 42 * s, -24, 40 * s, -38, 36 * s, -50);
            cairo_close_path(cr);
            setColor(cr, hair());
            cairo_fill(cr);
        }
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 47, -4);
    cairo_curve_to(cr, 56, -30, 58, -74, 30, -96);
    cairo_curve_to(cr, 6, -112, -40, -104, -54, -72);
    cairo_curve_to(cr, -60, -50, -54, -26, -47, -4);
    cairo_curve_to(cr, -44, -22, -42, -38, -36, -48);
    cairo_curve_to(cr, -20, -54, 0, -58, 12, -63);  // a shallow side parting, no bare notch
    cairo_curve_to(cr, 18, -56, 32, -50, 44, -46);
    cairo_curve_to(cr, 46, -34, 46, -20, 47, -4);
    cairo_close_path(cr);
    setLinear(cr, 0, -108, 0, -4, hairStops());
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -88);
    cairo_curve_to(cr, -10, -100, 20, -98, 34, -84);
    setColor(cr, withAlpha(hex(0x7A5442), 0.55));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// ---- headwear -------------------------------------------------------------------------------

void turbanPath(cairo_t* cr)
{
    cairo_move_to(cr, -50, -40);
    cairo_curve_to(cr, -64, -62, -66, -104, -38, -124);
    cairo_curve_to(cr, -16, -140, 22, -142, 44, -126);
    cairo_curve_to(cr, 68, -108, 66, -66, 50, -40);
    cairo_curve_to(cr, 20, -50, -20, -50, -50, -40);
    cairo_close_path(cr);
}

// Layers the turban from back to front: shadow, dome, folds and dots clipped to the dome, then
// outline, forehead band and brooch outside the clip. The frame is shifted down by 5, so every
// coordinate here sits 5 units lower on the head.
void drawTurban(cairo_t* cr, const Look& look)
{
    const Rgba red = look.accent;
    cairo_save(cr);
    cairo_translate(cr, 0, 5);  // worn low over the forehead
    dropShadow(cr, turbanPath, 3, 0, 2, withAlpha(ink(), 0.25));
    cairo_save(cr);
    cairo_new_path(cr);
    turbanPath(cr);
    setRadial2(cr, -14, -110, 4, 0, -90, 80, {{0, lighter(red, 0.25)}, {0.7, red}, {1, darker(red, 0.3)}});
    cairo_fill_preserve(cr);
    // Folds and dots may overshoot the dome, as this clip trims them to its edge.
    cairo_clip(cr);
    // Wrapped folds: gold-edged bands sweeping across the dome.
    for (int i = 0; i < 5; ++i) {
        // Bands climb 17 units at a time and flatten towards the top: the first runs from -26 on
        // the left to -82 on the right, a rise of 56, and the last from -102 to -138, a rise of
        // 36. Their ends at x = +-70 lie outside the dome, so no band stops short.
        const double y = -52 - i * 17;
        cairo_new_path(cr);
        cairo_move_to(cr, -70, y + 26 - i * 2);
        cairo_curve_to(cr, -30, y - 4, 20, y - 14, 70, y - 30 + i * 3);
        cairo_set_line_width(cr, 7);
        setColor(cr, withAlpha(darker(red, 0.35), 0.55));
        // The path is kept so that the gold line runs exactly along the middle of the dark fold,
        // leaving 2.3 units of shade on either side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.4);
        setColor(cr, gold());
        cairo_stroke(cr);
    }
    // Tiny gold dots, the bandhani print.
    for (int i = 0; i < 28; ++i) {
        // Successive dots turn by about 137.5 degrees while the square root pushes them outwards,
        // which scatters them without rows or a crowded centre. Radii run from about 15 to 59.5
        // and are squashed to 0.55 vertically to suit the dome. The positions are computed rather
        // than random, so repeated runs give the same print.
        const double a = i * 2.399963;
        const double r = 8 + 52 * std::sqrt((i + 0.5) / 28.0);
        cairo_new_path(cr);
        circle(cr, r * std::cos(a), -92 + r * 0.55 * std::sin(a), 1.4);
        setColor(cr, withAlpha(goldLight(), 0.85));
        cairo_fill(cr);
    }
    // Drops the dome's clip before the outline, which needs its full width, and before the plume,
    // whose tip at -148 rises above the dome.
    cairo_restore(cr);
    cairo_new_path(cr);
    turbanPath(cr);
    setColor(cr, darker(red, 0.45));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Gold band over the forehead.
    cairo_new_path(cr);
    cairo_move_to(cr, -51, -41);
    cairo_curve_to(cr, -20, -51, 20, -51, 51, -41);
    cairo_curve_to(cr, 20, -58, -20, -58, -51, -47);
    cairo_close_path(cr);
    setGold(cr, 0, -56, 0, -41);
    cairo_fill(cr);
    // The kalgi: a jewelled brooch with a plume and a pearl string.
    cairo_new_path(cr);
    // The plume comes before the brooch, whose ellipse then covers the plume's cut base at y =
    // -92.
    cairo_move_to(cr, 6, -92);
    cairo_curve_to(cr, 2, -116, 12, -136, 27, -148);
    cairo_curve_to(cr, 24, -132, 18, -112, 14, -92);
    cairo_close_path(cr);
    setLinear(cr, 6, -92, 27, -148, {{0, cream()}, {1, hex(0xFFFDF5)}});
    fillOutlined(cr, creamShadow(), 1.0);
    cairo_new_path(cr);
    ellipse(cr, 10, -84, 9, 12);
    setGold(cr, 0, -96, 20, -72);
    fillOutlined(cr, goldDark(), 1.0);
    cairo_new_path(cr);
    ellipse(cr, 10, -84, 4.5, 6);
    setRadial(cr, 8.5, -86, 0, 6, {{0, hex(0xFF6B7A)}, {1, hex(0xA0001A)}});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // The pearls hang in a parabola from the brooch's foot at (10, -72) to (-42, -68), passing
        // (-16, -63.5) halfway, so the string sags between its ends.
        const double x = 10 - 52 * t, y = -72 + 30 * t - 26 * t * t;
        cairo_new_path(cr);
        circle(cr, x, y, 2.3);
        setRadial(cr, x - 0.7, y - 0.7, 0, 2.3, {{0, white()}, {1, hex(0xD8D0C8)}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The bride's veil: a red dupatta over the hair, framing the face, with a gold border.
void veilOuter(cairo_t* cr, double bottom)
{
    cairo_move_to(cr, -108 - (bottom - 170) * 0.06, bottom);
    cairo_line_to(cr, -108, 170);
    cairo_curve_to(cr, -96, 80, -84, 10, -80, -40);
    cairo_curve_to(cr, -76, -96, -44, -122, 0, -122);
    cairo_curve_to(cr, 44, -122, 76, -96, 80, -40);
    cairo_curve_to(cr, 84, 10, 96, 80, 108, 170);
    cairo_line_to(cr, 108 + (bottom - 170) * 0.06, bottom);
}

// The face opening, from the right bottom round to the left bottom.
void innerEdgePath(cairo_t* cr, double bottom, bool start)
{
    // With `start` the edge is a path of its own, for stroking the border. Without it, a line
    // joins it to the end of veilOuter(), for filling the band between the two edges.
    if (start)
        cairo_move_to(cr, 74 + (bottom - 170) * 0.04, bottom);
    else
        cairo_line_to(cr, 74 + (bottom - 170) * 0.04, bottom);
    cairo_line_to(cr, 74, 170);
    cairo_curve_to(cr, 70, 100, 64, 40, 62, -20);
    cairo_curve_to(cr, 60, -70, 40, -100, 0, -102);
    cairo_curve_to(cr, -40, -100, -60, -70, -62, -20);
    cairo_curve_to(cr, -64, 40, -70, 100, -74, 170);
    cairo_line_to(cr, -74 - (bottom - 170) * 0.04, bottom);
}

// The outer edge ends at the bottom right, and the inner edge starts there and returns to the
// bottom left, so the closed path is a band that leaves the face opening empty. Reversing either
// edge would cross the band over itself.
void veilPath(cairo_t* cr, double bottom)
{
    cairo_new_sub_path(cr);
    veilOuter(cr, bottom);
    innerEdgePath(cr, bottom, false);
    cairo_close_path(cr);
}

}  // namespace

// The veil down to `bottom`, clipped below `clipBottom` (both units below the eyes).
void drawVeil(cairo_t* cr, const Look& look, double bottom, double clipBottom)
{
    cairo_save(cr);
    // The rectangle starts at -300, so a height of 300 + clipBottom puts its lower edge exactly at
    // clipBottom.
    cairo_rectangle(cr, -200, -300, 400, 300 + clipBottom);
    cairo_clip(cr);
    const Rgba red = look.accent;
    cairo_new_path(cr);
    veilPath(cr, bottom);
    setLinear(cr, -100, 0, 100, 0,
              {{0, darker(red, 0.2)}, {0.3, red}, {0.5, lighter(red, 0.08)}, {0.7, red}, {1, darker(red, 0.2)}});
    cairo_fill(cr);
    // Scattered gold buttis.
    cairo_save(cr);
    cairo_new_path(cr);
    veilPath(cr, bottom);
    cairo_clip(cr);
    for (int i = 0; i < 40; ++i) {
        // Five rows of eight stars, with odd rows shifted by half a step. Star 9 is in column 1 of
        // row 1, at x = -100 + 28 + 14 = -58 and y = -60. The clip to the band removes those that
        // fall in the face opening.
        const double x = -100 + (i % 8) * 28 + ((i / 8) % 2) * 14, y = -120 + (i / 8) * 60;
        cairo_new_path(cr);
        star(cr, x, y, 4, 3.2, 1.2);
        setColor(cr, withAlpha(goldLight(), 0.8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Gold border along the face opening, with a row of dots.
    cairo_new_path(cr);
    innerEdgePath(cr, bottom, true);
    cairo_set_line_width(cr, 9);
    setGold(cr, -60, -100, 60, 60);
    cairo_stroke(cr);
    cairo_new_path(cr);
    innerEdgePath(cr, bottom, true);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, goldDark());
    cairo_stroke(cr);
    // Outer hem, and the bottom edge when the veil ends in view.
    cairo_new_path(cr);
    veilOuter(cr, bottom);
    // At exactly 170 the bottom edge gets no hem. In the head layer that edge is cut off by the
    // clip at 60 anyway.
    if (bottom > 170) {
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, s * (108 + (bottom - 170) * 0.06), bottom);
            cairo_line_to(cr, s * (74 + (bottom - 170) * 0.04), bottom);
        }
    }
    cairo_set_line_width(cr, 5);
    setGold(cr, -60, -120, 60, 60);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The gradient is anchored to the frame's origin between the eyes, with its light centre to the
// upper left, so the tone depends on position. An overlay matches the face when it calls this in
// the head's own frame, not after moving the origin to the part being painted.
void setSkin(cairo_t* cr)
{
    setRadial2(cr, -12, -18, 6, 0, 0, 96, {{0, lighter(skin(), 0.25)}, {0.55, skin()}, {1, skinShadow()}});
}

// Must enclose whatever drawClosedEyes() paints, or a cut-out overlay loses its edges. The lid
// ellipse reaches 1.2 + 19 = 20.2 units beyond the eye centre and spans y = -11.5 to 8.5, so
// enlarging the lids means enlarging this box.
EyeBox closedEyesBox() { return {kEyeX + 20.5, -13.5, 11}; }

void drawClosedEyes(cairo_t* cr, const Look& look)
{
    cairo_save(cr);
    for (double s : {-1.0, 1.0}) {
        const double ex = kEyeX * s;
        cairo_new_path(cr);
        ellipse(cr, ex + 1.2 * s, -1.5, 19, 10);
        // Set again for each eye, because the lash and crease strokes replace the source colour.
        setSkin(cr);
        cairo_fill(cr);
        // Closed lid: a gentle downward curve with lashes.
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 13 * s, 0.5);
        cairo_curve_to(cr, ex - 6 * s, 5.5, ex + 8 * s, 5.5, ex + 15 * s, -0.5);
        setColor(cr, hex(0x1A0C08));
        cairo_set_line_width(cr, look.female() ? 2.6 : 2.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        if (look.female()) {
            cairo_set_line_width(cr, 1.2);
            for (int i = 0; i < 3; ++i) {
                // The lash roots move 5 units outwards and 1.3 upwards at a time, from y = 4.2 to
                // 2.9 to 1.6, following the lash line as it rises to the outer corner.
                const double x = ex + (1 + i * 5) * s, y = 4.2 - i * 1.3;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 1.8 * s, y + 3.2);
            }
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 10 * s, -6);
        cairo_curve_to(cr, ex - 4 * s, -9.5, ex + 6 * s, -9.5, ex + 12 * s, -6);
        setColor(cr, withAlpha(skinLine(), 0.4));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Paints strictly from back to front, so the order of the calls decides what hides what: back hair
// and veil, ears, face and shading, features, front hair or turban, then earrings. The outer save
// and restore keep the caller's transform, clip and colour unchanged.
void drawHead(cairo_t* cr, const Look& look, const FaceOptions& options)
{
    cairo_save(cr);
    if (look.role == Role::Bride) {
        brideBackHair(cr);
        // Shows the veil down to y = 60 and leaves the rest to the body layer. It precedes the
        // face, so the cheeks and front hair overlap its border.
        drawVeil(cr, look, 170, 60);
    } else if (look.role == Role::Girl) {
        brideBackHair(cr);  // her long hair falls behind the body, which draws it
    }
    drawEars(cr);
    const HeadShape& face = faceOf(look);
    // dropShadow() takes a function of the context alone, so the chosen face shape is bound here
    // and reused for the fill and the clip.
    auto storyFace = [&face](cairo_t* c) { facePath(c, face); };
    dropShadow(cr, storyFace, 2.5, 0, 1.5, withAlpha(skinLine(), 0.35));
    cairo_new_path(cr);
    storyFace(cr);
    setSkin(cr);
    fillOutlined(cr, line(), 1.3);
    // Soft shading under the hairline and along the jaw.
    cairo_save(cr);
    // Confines the hairline shade and the jaw shading to the face, so the rectangle's corners do
    // not tint the ears or the veil.
    cairo_new_path(cr);
    storyFace(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double hairline = kH.hairline[0].y;
    cairo_rectangle(cr, -60, hairline - 14, 120, 34);
    // The shade reaches zero 16 units below the hairline, before the rectangle ends at 20, so its
    // lower edge leaves no visible step.
    setLinear(cr, 0, hairline - 8, 0, hairline + 16, {{0, withAlpha(skinLine(), 0.35)}, {1, withAlpha(skinLine(), 0)}});
    cairo_fill(cr);
    paintChinAndJaw(cr, face, 0.8);
    cairo_restore(cr);

    drawBlush(cr, look.female() ? 0.45 : 0.25);
    for (double s : {-1.0, 1.0}) drawEye(cr, look, s, options.gazeX);
    // The open eyes are painted even when they will be covered, so the closed look is the same
    // overlay a scene can add later. Brows follow, which keeps the lids from painting over them.
    if (!options.eyesOpen) drawClosedEyes(cr, look);
    for (double s : {-1.0, 1.0}) drawBrow(cr, look, s);
    drawNose(cr);
    if (!look.female()) drawMoustache(cr);  // the boy of the chat is the groom
    drawMouth(cr, look, options.smile);

    switch (look.role) {
    // The braces are needed because this case declares initialised variables, and C++ does not
    // allow a jump to a later case label past them in the same scope.
    case Role::Bride: {
        brideFrontHair(cr, options.sindoor);
        // Maang tikka along the parting.
        cairo_new_path(cr);
        const double tikka = kH.tikka.y, bindi = kH.bindi.y;
        // The chain follows the parting from the same height as the sindoor and is painted after
        // it, so the gold lies on top of the red.
        cairo_move_to(cr, 0, -84);
        cairo_line_to(cr, 0, tikka - 10);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, 0, tikka, 6, 12);
        setGold(cr, -6, tikka - 12, 6, tikka + 8);
        fillOutlined(cr, goldDark(), 0.8);
        cairo_new_path(cr);
        circle(cr, 0, tikka + 1.5, 2.8);
        setColor(cr, hex(0xC8102E));
        cairo_fill(cr);
        // Bindi.
        cairo_new_path(cr);
        circle(cr, 0, bindi, 3);
        setRadial(cr, -0.8, bindi - 0.8, 0, 3, {{0, hex(0xFF5060)}, {1, hex(0xA8001C)}});
        cairo_fill(cr);
        // Nath: a gold ring through the left nostril with a pearl chain to the ear.
        const double nx = kH.nostril.x + 5, ny = kH.nostril.y + 6.2;
        cairo_new_path(cr);
        // Angles run clockwise on screen with y down, so the arc from -2.2 to 2.6 radians leaves
        // the ring open on its left. It starts about one unit right of and below the nostril
        // point, which makes the ring seem to pass through the nose.
        cairo_arc(cr, nx, ny, 6.5, -2.2, 2.6);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, nx + 2.6, ny + 5.6, 1.8);
        setColor(cr, white());
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, nx + 5.5, ny + 2);
        cairo_curve_to(cr, nx + 18, ny, kH.ear.x - 6, kH.ear.y + 14, kH.ear.x - 2, kH.ear.y + 4);
        setColor(cr, withAlpha(goldLight(), 0.95));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        break;
    }
    case Role::Girl:
        brideFrontHair(cr, false);  // the same woman: her hair parted in the middle
        cairo_new_path(cr);
        circle(cr, 0, kH.bindi.y, 2.4);
        setColor(cr, hex(0xB0103A));
        cairo_fill(cr);
        break;
    case Role::Groom:
        // The hair goes first so that the turban's hem covers its top.
        boyHair(cr, true);
        drawTurban(cr, look);
        break;
    case Role::Boy: boyHair(cr, false); break;
    }

    if (look.female()) {
        // Jhumka earrings from the lobes: a stud, a gold bell and pearl drops.
        cairo_save(cr);
        // The earring is written for a lobe at y = 20; this shift hangs it from the head's actual
        // lobe. Coming after the hair and headwear, it stays in front of both.
        cairo_translate(cr, 0, kH.lobe.y - 20);
        for (double s : {-1.0, 1.0}) {
            const double x = (kH.ear.x - 1) * s;
            cairo_new_path(cr);
            circle(cr, x, 20, 3.2);
            setGold(cr, x - 3, 17, x + 3, 23);
            cairo_fill(cr);
            const double bell = look.role == Role::Bride ? 1.0 : 0.75;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 3 * bell, 25);
            cairo_curve_to(cr, x - 9 * bell, 30, x - 11 * bell, 38, x - 11 * bell, 42 * bell + 4);
            // The factor narrows and shortens the bell together: its rim is at y = 46 for the
            // bride and 42 * 0.75 + 4 = 35.5 for the girl.
            cairo_line_to(cr, x + 11 * bell, 42 * bell + 4);
            cairo_curve_to(cr, x + 11 * bell, 38, x + 9 * bell, 30, x + 3 * bell, 25);
            cairo_close_path(cr);
            setGold(cr, x - 11, 25, x + 11, 46);
            fillOutlined(cr, goldDark(), 0.8);
            cairo_new_path(cr);
            circle(cr, x, 35, 2.4);
            setColor(cr, look.role == Role::Bride ? hex(0xC8102E) : emerald());
            cairo_fill(cr);
            for (int i = -2; i <= 2; ++i) {
                cairo_new_path(cr);
                // Five pearls hang 3 units below the rim and spread with the bell, to 9.2 units
                // either side for the bride and 6.9 for the girl.
                circle(cr, x + i * 4.6 * bell, 42 * bell + 7, 1.9);
                setColor(cr, white());
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::kit
