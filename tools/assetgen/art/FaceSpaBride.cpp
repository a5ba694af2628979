// The face spa's bride, in layers cut from one drawing so every layer sits on the face at every
// screen size: long back hair, the body wrapped in a towel, eyes, face, lips, front hair, the wet
// hair, brows, lashes and closed lids; and what goes on her: three face packs and the lather.
#include "Registry.h"
#include "kit/Head.h"
#include "kit/Kit.h"

#include <array>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "FaceSpa";

// The face frame: origin between the eyes at the eye whites' position, y down, in units of
// 1.75 design pixels (the kit's one head at the story figures' size).
constexpr double kEyesX = 364, kEyesY = 704, kScale = 1.75;
constexpr double kEyeX = kStoryHead.eyeX;  // eye centres at (+-kEyeX, 0)

// The origin is given in the design space of the layer table, where y grows upwards, while the
// frame's y grows downwards. The lips at frame y 47 therefore land at 704 - 47 * 1.75 = 622, the y
// of the SVLips.png entry. Moving the origin or the scale means moving the table's positions and
// sizes too.
void faceFrame(cairo_t* cr) { localFrame(cr, kEyesX, kEyesY, kScale); }

// Runs `body` in the face frame.
DesignPainter inFace(std::function<void(cairo_t*)> body)
{
    // The lambda holds its own copy of `body`, so the painter can outlive this call. Save and
    // restore keep the face frame from leaking into whatever is drawn next on the same context.
    return [body](cairo_t* cr) {
        cairo_save(cr);
        faceFrame(cr);
        body(cr);
        cairo_restore(cr);
    };
}

Rgba line() { return withAlpha(skinLine(), 0.9); }

// ---- paths --------------------------------------------------------------------------------

// The kit's head at the story figures' proportions, so she is the bride of every other level,
// her lids lowered a little: relaxing in the bath, not staring.
constexpr HeadShape kSpaHead = relaxed(kStoryHead, 0.22);

void spaFace(cairo_t* cr) { facePath(cr, kSpaHead); }
void spaEye(cairo_t* cr, double s, double grow = 0) { eyePath(cr, kSpaHead, s, grow); }

// Neck, sloping shoulders and the arms going down into the water: one skin silhouette.
void skinPath(cairo_t* cr)
{
    cairo_move_to(cr, -19, 40);
    cairo_curve_to(cr, -19, 60, -21, 72, -28, 80);
    cairo_curve_to(cr, -44, 88, -68, 94, -84, 110);     // trapezius
    cairo_curve_to(cr, -100, 120, -106, 144, -106, 168);  // round shoulder
    cairo_curve_to(cr, -108, 196, -110, 222, -112, 250);  // upper arm, the elbow out towards the rim
    cairo_line_to(cr, 112, 250);
    cairo_curve_to(cr, 110, 222, 108, 196, 106, 168);
    cairo_curve_to(cr, 106, 144, 100, 120, 84, 110);
    cairo_curve_to(cr, 68, 94, 44, 88, 28, 80);
    cairo_curve_to(cr, 21, 72, 19, 60, 19, 40);
    cairo_close_path(cr);
}

// The towel wrapped round the chest, its top edge rolled, tucked in at the front.
constexpr double kTowelTop = 152;
void towelPath(cairo_t* cr)
{
    cairo_move_to(cr, -86, kTowelTop + 8);
    cairo_curve_to(cr, -52, kTowelTop - 2, 52, kTowelTop - 4, 86, kTowelTop + 6);
    cairo_curve_to(cr, 90, 190, 88, 220, 86, 252);
    cairo_line_to(cr, -86, 252);
    cairo_curve_to(cr, -88, 220, -90, 190, -86, kTowelTop + 8);
    cairo_close_path(cr);
}

void backHairPath(cairo_t* cr)
{
    // Runs clockwise on screen, from the crown down the right side and back up the left.
    // paintWetHair fills this outline and the front hair's as one path and relies on both turning
    // the same way.
    cairo_move_to(cr, 0, -106);
    cairo_curve_to(cr, 46, -106, 84, -76, 90, -30);
    cairo_curve_to(cr, 96, 20, 100, 80, 104, 140);
    cairo_curve_to(cr, 108, 180, 100, 206, 92, 214);
    cairo_curve_to(cr, 80, 200, 74, 214, 64, 206);
    cairo_line_to(cr, -64, 206);
    cairo_curve_to(cr, -74, 214, -80, 200, -92, 214);
    cairo_curve_to(cr, -100, 206, -108, 180, -104, 140);
    cairo_curve_to(cr, -100, 80, -96, 20, -90, -30);
    cairo_curve_to(cr, -84, -76, -46, -106, 0, -106);
    cairo_close_path(cr);
}

// Front hair: a side parting, soft waves over the crown and two locks framing the face.
void frontHairPath(cairo_t* cr)
{
    // outer edge, over the crown
    cairo_move_to(cr, -58, 82);
    cairo_curve_to(cr, -70, 40, -70, -10, -64, -46);
    cairo_curve_to(cr, -56, -88, -26, -104, 6, -104);
    cairo_curve_to(cr, 38, -104, 62, -86, 66, -46);
    cairo_curve_to(cr, 70, -10, 70, 40, 60, 82);
    // right lock: tip, then up its inner edge over the cheek (the hair frames the face and
    // hides the ear) to the temple
    const auto& h = kStoryHead.hairline;
    cairo_curve_to(cr, 50, 56, 44, 26, 45, 0);
    cairo_curve_to(cr, 46, -5, 48, -8, h[3].x, h[3].y);
    // the head's hairline across the forehead
    cairo_curve_to(cr, h[2].x, h[2].y, h[1].x, h[1].y, h[0].x, h[0].y);
    cairo_curve_to(cr, -h[1].x, h[1].y, -h[2].x, h[2].y, -h[3].x, h[3].y);
    // down the left lock
    cairo_curve_to(cr, -48, -8, -46, -5, -45, 0);
    cairo_curve_to(cr, -44, 26, -50, 56, -58, 82);
    cairo_close_path(cr);
}

// ---- fills --------------------------------------------------------------------------------

void setFaceSkin(cairo_t* cr)
{
    // The gradient is fixed to the frame and not to the shape being filled. That lets
    // paintClosedEyes fill its lids with the same call and get the tone the face has at that spot.
    setRadial2(cr, -12, -18, 6, 0, 0, 96, {{0, lighter(skin(), 0.25)}, {0.55, skin()}, {1, skinShadow()}});
}

void setBodySkin(cairo_t* cr)
{
    // The gradient spans the full width across the shoulders, so the arms fall into shadow and the
    // middle is lightest. The stop at 0.22 lies at x = -126 + 0.22 * 252, about -71.
    setLinear(cr, -126, 0, 126, 0,
              {{0, skinShadow()}, {0.22, skin()}, {0.5, lighter(skin(), 0.15)}, {0.78, skin()}, {1, skinShadow()}});
}

Stops hairStops() { return {{0, lighter(hair(), 0.12)}, {0.4, hair()}, {1, darker(hair(), 0.35)}}; }

void strands(cairo_t* cr, const char* seed, double x0, double x1, double top, double bottom, Rgba colour, int count)
{
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1), bend = rng.range(-10, 10);
        const double y0 = top + rng.range(0, 20), y1 = bottom - rng.range(0, 40);
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + bend, y0 + (y1 - y0) * 0.35, x - bend, y0 + (y1 - y0) * 0.7, x + bend * 0.5, y1);
        setColor(cr, withAlpha(colour, rng.range(0.12, 0.32)));
        cairo_set_line_width(cr, rng.range(0.5, 1.3));
        cairo_stroke(cr);
    }
}

// ---- layers -------------------------------------------------------------------------------

void paintBackHair(cairo_t* cr)
{
    cairo_new_path(cr);
    backHairPath(cr);
    setLinear(cr, -104, 0, 104, 0, {{0, darker(hair(), 0.3)}, {0.35, hair()}, {0.65, hair()}, {1, darker(hair(), 0.3)}});
    fillOutlined(cr, darker(hair(), 0.5), 1.2);
    cairo_save(cr);
    backHairPath(cr);
    cairo_clip(cr);
    strands(cr, "spa-back-hair", -100, 100, -90, 214, hairShine(), 90);
    // Soft shine down each side.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        for (const auto& [x, alpha] : {std::pair{78.0, 0.45}, std::pair{56.0, 0.25}}) {
            cairo_save(cr);
            cairo_translate(cr, x * s, 70);
            cairo_scale(cr, 1, 9);
            cairo_new_path(cr);
            circle(cr, 0, 0, 9);
            setRadial(cr, 0, 0, 0, 9, {{0, withAlpha(hex(0x7A5848), alpha)}, {1, withAlpha(hex(0x7A5848), 0)}});
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

void paintBody(cairo_t* cr)
{
    // Skin of neck, shoulders and arms.
    cairo_new_path(cr);
    skinPath(cr);
    setBodySkin(cr);
    fillOutlined(cr, line(), 1.0);
    cairo_save(cr);
    skinPath(cr);
    cairo_clip(cr);
    // The chin's shadow on the neck, collarbones and the arms' inner edges.
    cairo_new_path(cr);
    ellipse(cr, 0, 62, 30, 24);
    setRadial(cr, 0, 56, 4, 30, {{0, withAlpha(skinShadow(), 0.9)}, {1, withAlpha(skinShadow(), 0)}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A stroke through four points (x mirrored for side s).
    auto stroke = [cr](double s, std::array<double, 8> p, Rgba colour, double width) {
        cairo_new_path(cr);
        cairo_move_to(cr, p[0] * s, p[1]);
        cairo_curve_to(cr, p[2] * s, p[3], p[4] * s, p[5], p[6] * s, p[7]);
        setColor(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    for (double s : {-1.0, 1.0}) {
        stroke(s, {8, 112, 24, 106, 46, 108, 66, 114}, withAlpha(skinLine(), 0.35), 1.4);  // a collarbone
        // The arm apart from the body: its inner edge in shade down to the water, the round
        // of the shoulder lit.
        stroke(s, {88, 150, 86, 190, 88, 226, 92, 250}, withAlpha(skinShadow(), 0.7), 9);
        stroke(s, {90, 160, 89, 196, 90, 226, 94, 250}, withAlpha(skinLine(), 0.45), 1.3);
        cairo_save(cr);
        cairo_translate(cr, 96 * s, 150);
        cairo_scale(cr, 1, 2.2);
        cairo_new_path(cr);
        circle(cr, 0, 0, 12);
        setRadial(cr, 0, 0, 0, 12, {{0, withAlpha(hex(0xFFE8D6), 0.55)}, {1, withAlpha(hex(0xFFE8D6), 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);

    // The towel: terry cloth in soft rose, a rolled top edge and a tucked corner.
    dropShadow(cr, towelPath, 6, 0, 3, withAlpha(hex(0x7A3A2A), 0.35));
    cairo_new_path(cr);
    towelPath(cr);
    setLinear(cr, -90, 0, 90, 0,
              {{0, hex(0xE892AC)}, {0.3, hex(0xFBC6D4)}, {0.55, hex(0xFFD8E2)}, {1, hex(0xE08AA4)}});
    fillOutlined(cr, hex(0xB85A78), 1.2);
    cairo_save(cr);
    towelPath(cr);
    cairo_clip(cr);
    Rng rng("spa-towel");
    for (int i = 0; i < 700; ++i) {
        cairo_new_path(cr);
        circle(cr, rng.range(-90, 90), rng.range(kTowelTop - 6, 252), rng.range(0.5, 1.2));
        setColor(cr, withAlpha(rng.chance(0.5) ? white() : hex(0xC0607E), 0.35));
        cairo_fill(cr);
    }
    // Folds falling from the tuck.
    for (int i = 0; i < 5; ++i) {
        const double x = -60 + i * 30;
        cairo_new_path(cr);
        cairo_move_to(cr, x + 6, kTowelTop + 16);
        cairo_curve_to(cr, x - 4, 190, x + 10, 220, x, 252);
        setColor(cr, withAlpha(hex(0xC0607E), 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x + 10, kTowelTop + 16);
        cairo_curve_to(cr, x, 190, x + 14, 220, x + 4, 252);
        setColor(cr, withAlpha(white(), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Rolled top edge and a gold-embroidered band below it.
    cairo_new_path(cr);
    cairo_move_to(cr, -86, kTowelTop + 8);
    cairo_curve_to(cr, -52, kTowelTop - 2, 52, kTowelTop - 4, 86, kTowelTop + 6);
    setColor(cr, hex(0xFFE4EC));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, withAlpha(hex(0xB85A78), 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -87, kTowelTop + 22);
    cairo_curve_to(cr, -52, kTowelTop + 12, 52, kTowelTop + 10, 87, kTowelTop + 20);
    setColor(cr, withAlpha(gold(), 0.85));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The tucked corner: a short fold where the end is pushed in.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, kTowelTop + 6);
    cairo_curve_to(cr, 38, kTowelTop + 14, 40, kTowelTop + 26, 36, kTowelTop + 36);
    setColor(cr, withAlpha(hex(0xB85A78), 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 33, kTowelTop + 6);
    cairo_curve_to(cr, 41, kTowelTop + 14, 43, kTowelTop + 26, 39, kTowelTop + 36);
    setColor(cr, withAlpha(white(), 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void paintEyeWhites(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        spaEye(cr, s, 2);
        setLinear(cr, 0, -10, 0, 9, {{0, hex(0xE4DADA)}, {0.45, white()}, {1, hex(0xF2ECEC)}});
        cairo_fill(cr);
    }
}

void paintIrises(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        const double ix = kEyeX * s + 0.5 * s, iy = 0.3;
        cairo_new_path(cr);
        circle(cr, ix, iy, 6.8);
        setRadial2(cr, ix, iy + 2, 0.5, ix, iy, 6.8, {{0, lighter(iris(), 0.4)}, {0.65, iris()}, {1, darker(iris(), 0.55)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, ix, iy, 3.2);
        setColor(cr, hex(0x120806));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, ix + 2.4, iy - 2.8, 2.1);
        setColor(cr, withAlpha(white(), 0.95));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, ix - 2.6, iy + 2.6, 1.0);
        setColor(cr, withAlpha(white(), 0.7));
        cairo_fill(cr);
    }
}

// The soft shade on the lid above an eye, in the face and again on the closed lid over it.
void lidShading(cairo_t* cr, double s)
{
    cairo_new_path(cr);
    ellipse(cr, kEyeX * s, -7, 17, 9);
    setRadial(cr, kEyeX * s, -6, 2, 17, {{0, withAlpha(hex(0xC98A7A), 0.35)}, {1, withAlpha(hex(0xC98A7A), 0)}});
    cairo_fill(cr);
}

void paintFace(cairo_t* cr)
{
    // Ears first, half behind the face.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        const auto& h = kSpaHead;
        ellipse(cr, h.ear.x * s, h.ear.y, h.earRadii.x, h.earRadii.y);
        setColor(cr, skinShadow());
        fillOutlined(cr, line(), 1.0);
        cairo_new_path(cr);
        ellipse(cr, (h.ear.x + 1) * s, h.ear.y, h.earRadii.x * 0.45, h.earRadii.y * 0.6);
        setColor(cr, withAlpha(skinLine(), 0.35));
        cairo_fill(cr);
        // A small gold stud in each lobe.
        const double lx = (h.ear.x - 0.5) * s, ly = h.ear.y + h.earRadii.y * 0.75;
        cairo_new_path(cr);
        circle(cr, lx, ly, 2.2);
        setGold(cr, lx - 2, ly - 2, lx + 2, ly + 2);
        cairo_fill(cr);
    }
    cairo_push_group(cr);
    cairo_new_path(cr);
    spaFace(cr);
    setFaceSkin(cr);
    fillOutlined(cr, line(), 1.0);
    cairo_save(cr);
    spaFace(cr);
    cairo_clip(cr);
    // Cheeks, the nose's side shadow, the lids' soft shading, the chin and the jaw.
    for (double s : {-1.0, 1.0}) {
        const double cx = kSpaHead.cheek.x * s, cy = kSpaHead.cheek.y, r = kSpaHead.cheekRadius;
        cairo_new_path(cr);
        ellipse(cr, cx, cy, r * 0.85, r * 0.6);
        setRadial(cr, cx, cy, 0, r * 0.85, {{0, withAlpha(blush(), 0.4)}, {1, withAlpha(blush(), 0)}});
        cairo_fill(cr);
        lidShading(cr, s);
    }
    const double noseMid = (kSpaHead.ridge[0].y + kSpaHead.ridge[3].y) / 2;
    cairo_new_path(cr);
    ellipse(cr, kSpaHead.ridge[2].x - 1, noseMid, 4.5, 11);
    setRadial(cr, kSpaHead.ridge[2].x - 1, noseMid, 0, 11, {{0, withAlpha(skinShadow(), 0.5)}, {1, withAlpha(skinShadow(), 0)}});
    cairo_fill(cr);
    paintChinAndJaw(cr, kSpaHead, 1.2);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paintNose(cr, kSpaHead, 1.2);
    // Crease above each eye and the lower lid line; the eyes themselves are holes.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        creasePath(cr, kSpaHead, s);
        setColor(cr, withAlpha(skinLine(), 0.4));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_new_path(cr);
        lowerLidPath(cr, kSpaHead, s);
        setColor(cr, withAlpha(skinLine(), 0.4));
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_new_path(cr);
        spaEye(cr, s);
        setColor(cr, white());
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A soft closed smile: the kit's lips with the corners lifted, a little dimple beside each.
constexpr double kSmile = 2.6;

void paintLips(cairo_t* cr)
{
    kit::paintLips(cr, kSpaHead, hex(0xD0506A), kSmile, 0.4, 0);
    const Pt2 c = kSpaHead.mouthCorner;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : {-1.0, 1.0}) {
        const double x = s * (c.x + 1.2), y = c.y - kSmile;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 1.8);
        cairo_curve_to(cr, x + s * 1.2, y - 0.6, x + s * 1.2, y + 0.8, x + s * 0.4, y + 1.8);
        setColor(cr, withAlpha(skinLine(), 0.45));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void paintFrontHair(cairo_t* cr)
{
    dropShadow(cr, frontHairPath, 4, 0, 2, withAlpha(hex(0x3A1A10), 0.35));
    cairo_new_path(cr);
    frontHairPath(cr);
    setRadial2(cr, -10, -90, 4, 0, -40, 120, hairStops());
    fillOutlined(cr, darker(hair(), 0.5), 1.0);
    cairo_save(cr);
    frontHairPath(cr);
    cairo_clip(cr);
    // Strands flow away from the parting on each side.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rng rng("spa-front-hair");
    for (int i = 0; i < 70; ++i) {
        const double s = i % 2 ? 1 : -1, t = rng.unit();
        const double x1 = s * (40 + 28 * t), y1 = 20 + 60 * t;
        cairo_move_to(cr, 6 + s * rng.range(0, 6), -100 + rng.range(0, 26));
        cairo_curve_to(cr, s * (30 + 30 * t), -96 + rng.range(0, 10), s * (60 + 8 * t), -50, x1, y1);
        setColor(cr, withAlpha(hairShine(), rng.range(0.15, 0.4)));
        cairo_set_line_width(cr, rng.range(0.5, 1.2));
        cairo_stroke(cr);
    }
    // The parting, a fine line of scalp from the hairline over the crown.
    cairo_new_path(cr);
    cairo_move_to(cr, 1.5, kStoryHead.hairline[0].y - 1);
    cairo_curve_to(cr, 3, -68, 8, -86, 11, -97);
    setColor(cr, withAlpha(skinShadow(), 0.8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A glossy band across the crown.
    cairo_new_path(cr);
    cairo_move_to(cr, -46, -78);
    cairo_curve_to(cr, -24, -96, 30, -98, 52, -76);
    setColor(cr, withAlpha(hex(0x8A6A5C), 0.3));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A little jasmine clip above the parting: she is a bride.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        circle(cr, 28 + i * 6.5, -92 + i * 3.8, 3.4);
        setRadial(cr, 28 + i * 6.5, -93 + i * 3.8, 0.5, 3.4, {{0, white()}, {1, hex(0xEDE2C8)}});
        fillOutlined(cr, hex(0xC9B88E), 0.5);
    }
}

// Wet hair: the hair around the face darker and glossy, with water trickling down.
void paintWetHair(cairo_t* cr)
{
    cairo_push_group(cr);
    cairo_new_path(cr);
    backHairPath(cr);
    frontHairPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setLinear(cr, 0, -106, 0, 214, {{0, hex(0x120A08)}, {1, hex(0x1E120E)}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Rng rng("spa-wet-hair");
    for (int i = 0; i < 26; ++i) {
        const double s = i % 2 ? 1 : -1, x = s * rng.range(20, 96), y = rng.range(-96, 120);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * 4, y + 20, x + s * 2, y + 40, x + s * 6, y + rng.range(50, 80));
        setColor(cr, withAlpha(hex(0x9FC8E8), rng.range(0.35, 0.6)));
        cairo_set_line_width(cr, rng.range(1.2, 2.4));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 30; ++i) {
        const double s = i % 2 ? 1 : -1, x = s * rng.range(10, 100), y = rng.range(-100, 140), r = rng.range(1.2, 2.8);
        cairo_new_path(cr);
        teardrop(cr, x, y, r, r * 2.2);
        setRadial(cr, x - r * 0.3, y + r * 0.2, 0, r * 1.4, {{0, withAlpha(white(), 0.9)}, {1, withAlpha(hex(0x7FB6E0), 0.5)}});
        cairo_fill(cr);
    }
    // Keep the skin dry of this layer: face, neck and shoulders, but not the locks over the cheeks.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -300, -300, 600, 600);
    frontHairPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Two fills: the face and the neck wind opposite ways, so one path would leave their overlap.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColor(cr, white());
    cairo_new_path(cr);
    spaFace(cr);
    cairo_fill(cr);
    skinPath(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    // Only round the head, fading out well inside the layer's edges.
    cairo_save(cr);
    cairo_translate(cr, -8, 8);
    cairo_scale(cr, 1, 1.3);
    cairo_pattern_t* fade = radial(0, 0, 0, 92, {{0, white()}, {0.82, white()}, {1, withAlpha(white(), 0)}});
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

void paintBrows(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        const double ex = kEyeX * s;
        cairo_new_path(cr);
        browPath(cr, kSpaHead, s);
        setLinear(cr, ex - 11 * s, 0, ex + 16 * s, 0, {{0, hex(0x4A2C1E)}, {0.4, hex(0x2E1A12)}, {1, hex(0x3A2218)}});
        cairo_fill(cr);
    }
}

// The liner runs along the upper lid and every lash grows out of it.
void paintLashes(cairo_t* cr)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double s : {-1.0, 1.0}) {
        const double ex = kEyeX * s;
        cairo_new_path(cr);
        upperLidPath(cr, kSpaHead, s);
        cairo_line_to(cr, ex + 19 * s, -4.5);
        setColor(cr, hex(0x1A0C08));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        // Three short lashes out of the outer part of the lid, curling up and out.
        cairo_set_line_width(cr, 1.0);
        for (int i = 0; i < 3; ++i) {
            const double t = 0.6 + i * 0.15;
            const Pt2 p = upperLidPoint(kSpaHead, s, t);
            const double x = p.x, y = p.y;
            const double len = 2.2 + 1.4 * t;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 0.3 * s * len, y - len * 0.6, x + 0.8 * s * len, y - len, x + 1.4 * s * len, y - len);
        }
        cairo_stroke(cr);
    }
}

// Closed lids in the face's own skin, covering the open eyes and their lashes.
void paintClosedEyes(cairo_t* cr)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : {-1.0, 1.0}) {
        const double ex = kEyeX * s;
        // The face's skin and lid shade, solid over the open eye and its lashes and fading out
        // beyond them, inside the face, so the lid has no edge on the skin or the hair.
        const double cx = ex + 1.5 * s, cy = -1.5, rx = 25, ry = 13;
        cairo_push_group(cr);
        cairo_new_path(cr);
        spaFace(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, -300, -300, 600, 600);
        frontHairPath(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_new_path(cr);
        ellipse(cr, cx, cy, rx, ry);
        setFaceSkin(cr);
        cairo_fill(cr);
        lidShading(cr, s);
        cairo_pop_group_to_source(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* feather = radial(0, 0, 0, 1, {{0, white()}, {0.78, white()}, {1, withAlpha(white(), 0)}});
        cairo_mask(cr, feather);
        cairo_restore(cr);
        cairo_pattern_destroy(feather);
        cairo_new_path(cr);
        ellipse(cr, ex + 1 * s, -2.5, 16, 7.5);
        setRadial(cr, ex, -3, 2, 16, {{0, withAlpha(hex(0xC98A7A), 0.18)}, {1, withAlpha(hex(0xC98A7A), 0)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 13 * s, 0.5);
        cairo_curve_to(cr, ex - 6 * s, 5.5, ex + 8 * s, 5.5, ex + 16 * s, -1);
        setColor(cr, hex(0x1A0C08));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.1);
        for (int i = 0; i < 5; ++i) {
            const double x = ex + (-6 + i * 4.5) * s, y = 4.4 - std::abs(i - 1.5) * 0.6 - i * 0.5;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 0.6 * s, y + 1.6, x + 1.4 * s, y + 2.8, x + 2.4 * s, y + 3.4);
        }
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 10 * s, -7);
        cairo_curve_to(cr, ex - 4 * s, -10.5, ex + 6 * s, -10.5, ex + 12 * s, -7);
        setColor(cr, withAlpha(skinLine(), 0.4));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// ---- the face packs -----------------------------------------------------------------------

struct Pack {
    // `paste` gives the base coat and, lightened or darkened, its grain. `speck` colours the
    // petal-shaped flecks, which are painted only when `petals` or `leaves` is set.
    Rgba paste, speck;
    bool petals, leaves;
};

// Where a pack goes: face and neck above the towel, a band inside their outlines, clear of the
// eyes, the lips and the hair.
void paintPack(cairo_t* cr, const Pack& pack)
{
    cairo_push_group(cr);
    for (int part = 0; part < 2; ++part) {
        cairo_push_group(cr);
        cairo_save(cr);
        if (part == 1) {
            // Only the neck and a rounded patch of chest above the towel; the arms stay clean.
            cairo_new_path(cr);
            ellipse(cr, 0, 114, 68, 40);
            cairo_rectangle(cr, -26, 30, 52, 70);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_clip(cr);
        }
        cairo_new_path(cr);
        if (part == 0)
            spaFace(cr);
        else
            skinPath(cr);
        setColor(cr, pack.paste);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_new_path(cr);
        if (part == 0)
            spaFace(cr);
        else
            skinPath(cr);
        setColor(cr, white());
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        if (part == 1) {
            cairo_new_path(cr);
            cairo_rectangle(cr, -200, kTowelTop - 8, 400, 200);
            cairo_fill(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    // Texture: a grainy paste, thicker in the middle.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_new_path(cr);
    cairo_rectangle(cr, -140, -120, 280, 300);
    setRadial(cr, -6, 10, 10, 130, {{0, withAlpha(lighter(pack.paste, 0.25), 0.6)}, {0.7, withAlpha(pack.paste, 0)},
                                     {1, withAlpha(darker(pack.paste, 0.25), 0.5)}});
    cairo_fill(cr);
    Rng rng(pack.petals ? "pack-rose" : pack.leaves ? "pack-mint" : "pack-turmeric");
    for (int i = 0; i < 260; ++i) {
        const double x = rng.range(-60, 60), y = rng.range(-90, 150);
        cairo_new_path(cr);
        if ((pack.petals || pack.leaves) && i % 8 == 0) {
            petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(5, 8), rng.range(2.5, 4));
            setColor(cr, withAlpha(pack.speck, 0.85));
        } else {
            circle(cr, x, y, rng.range(0.6, 1.6));
            setColor(cr, withAlpha(rng.chance(0.5) ? darker(pack.paste, 0.2) : lighter(pack.paste, 0.35), 0.7));
        }
        cairo_fill(cr);
    }
    // Clear rings round the eyes, the lips and under the hair.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColor(cr, white());
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        spaEye(cr, s, 5);
        cairo_fill(cr);
    }
    const double lipsTop = kSpaHead.upperLip[1].y, lipsBottom = kSpaHead.lowerLip[2].y;
    cairo_new_path(cr);
    ellipse(cr, 0, (lipsTop + lipsBottom) / 2, kSpaHead.mouthCorner.x + 3, (lipsBottom - lipsTop) / 2 + 3);
    cairo_fill(cr);
    cairo_new_path(cr);
    frontHairPath(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.96);
}

const Pack kTurmeric{hex(0xF2B824), hex(0xC77A10), false, false};
const Pack kRose{hex(0xF4A6BC), hex(0xC2185B), true, false};
const Pack kMint{hex(0xA8DDB5), hex(0x2E8A50), false, true};

// ---- lather -------------------------------------------------------------------------------

void drawLather(cairo_t* cr, int w, int h)
{
    // Unlike the layers above, this painter works in the picture's own pixels, centred from `w`
    // and `h`, but its sizes are fixed. The furthest puff reaches 18 + 11 = 29 from the centre,
    // which fits the 32 available in the 64 by 64 picture registered below; a smaller one would
    // crop it.
    Rng rng("spa-lather");
    const double cx = w / 2.0, cy = h / 2.0;
    for (int i = 0; i < 9; ++i) {
        // The first puff is the large one in the centre, drawn before the others so that they
        // overlap it.
        const double a = rng.range(0, 2 * kPi), d = i == 0 ? 0 : rng.range(8, 18);
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a), r = i == 0 ? 13 : rng.range(6, 11);
        cairo_new_path(cr);
        circle(cr, x, y, r);
        setRadial2(cr, x - r * 0.35, y - r * 0.35, 0, x, y, r,
                   {{0, white()}, {0.7, hex(0xF4FAFF)}, {1, hex(0xC6DDF0)}});
        fillOutlined(cr, withAlpha(hex(0x9DBAD6), 0.8), 0.8);
        cairo_new_path(cr);
        circle(cr, x - r * 0.4, y - r * 0.4, r * 0.22);
        setColor(cr, withAlpha(white(), 0.95));
        cairo_fill(cr);
    }
    // Two tiny iridescent bubbles.
    for (int i = 0; i < 2; ++i) {
        const double x = cx + (i ? 20 : -22), y = cy + (i ? -20 : 18);
        cairo_new_path(cr);
        circle(cr, x, y, 4);
        setColor(cr, withAlpha(hex(0xE0C8FF), 0.5));
        fillOutlined(cr, withAlpha(hex(0x8FB0E0), 0.9), 0.6);
    }
}

const Recipes kRecipes([] {
    addDesignLayers(kFolder, kFullQuality,
                    {
                        {"SVHair0.png", 363, 562, 400, 680, inFace(paintBackHair)},
                        {"SVcharacter.png", 375, 447, 480, 440, inFace(paintBody)},
                        {"SVEyeWhite.png", 364, 704, 200, 60, inFace(paintEyeWhites)},
                        {"SVEyebvalls.png", 363, 704, 200, 60, inFace(paintIrises)},
                        {"SVFace.png", 368, 722, 280, 480, inFace(paintFace)},
                        {"SVLips.png", 369, 622, 100, 60, inFace(paintLips)},
                        {"SVHair1.png", 365, 774, 380, 460, inFace(paintFrontHair)},
                        {"SVHair2.png", 346, 704, 340, 400, inFace(paintWetHair)},
                        {"SVEyebrow.png", 365, 737, 220, 60, inFace(paintBrows)},
                        {"SVEyelash.png", 364, 711, 220, 70, inFace(paintLashes)},
                        {"SVEyeblink.png", 366, 714, 220, 70, inFace(paintClosedEyes)},
                        {"SVmask2.png", 357, 630, 320, 420, inFace([](cairo_t* cr) { paintPack(cr, kTurmeric); })},
                        {"SVmask4.png", 357, 630, 320, 420, inFace([](cairo_t* cr) { paintPack(cr, kRose); })},
                        {"SVmask3.png", 357, 630, 320, 420, inFace([](cairo_t* cr) { paintPack(cr, kMint); })},
                    });
    addPicture(kFolder, "SVmask1.png", 64, 64, drawLather);
});

}  // namespace
}  // namespace assetgen
