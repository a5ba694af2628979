// The bride's face, brows, neck and shoulders, and the skin patches of the close-ups.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Head.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// ---- face ---------------------------------------------------------------------------------

void paintNeckAndShoulders(cairo_t* cr, double bottom)
{
    // The outline goes down the left side, across at `bottom` and up the right. The right side's
    // points mirror the left's in reverse order, so a change to one side needs the same change on
    // the other.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 100);
    cairo_curve_to(cr, -50, 170, -56, 210, -80, 236);
    cairo_curve_to(cr, -140, 256, -200, 262, -226, 300);
    cairo_line_to(cr, -240, bottom);
    cairo_line_to(cr, 240, bottom);
    cairo_line_to(cr, 226, 300);
    cairo_curve_to(cr, 200, 262, 140, 256, 80, 236);
    cairo_curve_to(cr, 56, 210, 50, 170, 50, 100);
    cairo_close_path(cr);
    // The stops at 0.25 and 0.75 fall at x = -120 and 120, so the neck, 50 to each side at its
    // top, stays in plain skin tone and only the shoulders darken.
    setLinear(cr, -240, 0, 240, 0, {{0, skinShadow()}, {0.25, skinTone()}, {0.75, skinTone()}, {1, skinShadow()}});
    fillOutlined(cr, outline(), 1.5);
    // The chin's shadow and the collarbones.
    const double chin = kCloseUpHead.faceHalf[9].y;
    cairo_save(cr);
    cairo_new_path(cr);
    // The shadow is placed from the head's chin point, so it follows a change of proportions. Its
    // gradient is centred 10 units above the ellipse, which makes it darkest close under the jaw.
    ellipse(cr, 0, chin - 7, 62, 34);
    setRadial(cr, 0, chin - 17, 10, 64, {{0, withAlpha(skinShadow(), 0.9)}, {1, withAlpha(skinShadow(), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 22, 262);
        cairo_curve_to(cr, s * 60, 256, s * 100, 262, s * 130, 270);
        setColor(cr, withAlpha(skinLine(), 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The chin below the face's layer, painted as that layer paints it, so the two meet unseen.
    cairo_save(cr);
    cairo_new_path(cr);
    // paintFace draws the whole face, but only the band within 40 units of the chin gets through.
    // It has to come after the shadow, so that the face covers the part of it lying above the jaw
    // line.
    cairo_rectangle(cr, -300, chin - 40, 600, 80);
    cairo_clip(cr);
    paintFace(cr);
    cairo_restore(cr);
}

// The eye openings are left unpainted, so whites and irises painted beforehand show through them.
void paintFace(cairo_t* cr)
{
    // Ears first: the face covers their inner half.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * kCloseUpHead.ear.x, kCloseUpHead.ear.y, kCloseUpHead.earRadii.x, kCloseUpHead.earRadii.y);
        setColor(cr, skinTone());
        fillOutlined(cr, outline(), 1.5);
        cairo_new_path(cr);
        // The right ear's arc is centred on angle 0 and the left's on about pi (1.7 to 4.5), so
        // each bulges outward.
        cairo_arc(cr, s * 124, 14, 7, s > 0 ? -1.4 : 1.7, s > 0 ? 1.4 : 4.5);
        setColor(cr, withAlpha(skinLine(), 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    facePath(cr);
    eyesPath(cr);
    // Inside an eye the path is crossed twice, which even-odd counts as outside. That makes the
    // holes whichever way the eye paths wind; the restore below brings back the earlier fill rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setRadial2(cr, -10, -30, 20, 0, 0, 170, {{0, lighter(skinTone(), 0.25)}, {0.6, skinTone()}, {1, skinShadow()}});
    // Keeping the path lets the stroke outline the face and both eye openings in one go.
    cairo_fill_preserve(cr);
    setColor(cr, outline());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Soft shading under the cheekbones and on the temples.
    cairo_save(cr);
    cairo_new_path(cr);
    facePath(cr);
    // The ellipses reach x = 158, so the clip keeps the cheek shading off the ears and the
    // background.
    cairo_clip(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * 118, 60, 40, 70);
        setRadial(cr, s * 124, 60, 5, 55, {{0, withAlpha(skinShadow(), 0.55)}, {1, withAlpha(skinShadow(), 0)}});
        cairo_fill(cr);
    }
    paintChinAndJaw(cr, kCloseUpHead, 0.8);
    cairo_restore(cr);

    // Lid creases and the lower lid line.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        creasePath(cr, kCloseUpHead, s);
        // paintEyeCloseUp repeats this crease with the same colour and width; keep the two alike.
        setColor(cr, withAlpha(skinLine(), 0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        lowerLidPath(cr, kCloseUpHead, s);
        setColor(cr, withAlpha(skinLine(), 0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    paintNose(cr, kCloseUpHead, 1.8);
}

void paintBrows(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        browPath(cr, kCloseUpHead, s);
        // The gradient's ends are mirrored with s, so both brows run from the same inner colour to
        // the same outer one.
        setLinear(cr, s * 26, 0, s * 104, 0, {{0, hex(0x4A2E22)}, {0.5, hex(0x2E1A12)}, {1, hex(0x3A2418)}});
        cairo_fill(cr);
    }
}

void paintSkinPatch(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx, ry);
    // The gradient is round and sized by the longer radius. In a 58 by 40 patch the top edge is
    // only about 0.68 of the way along, short of the 0.8 stop, so just the left and right ends
    // reach the shadow colour.
    setRadial(cr, cx, cy, 2, std::max(rx, ry), {{0, lighter(skinTone(), 0.2)}, {0.8, skinTone()}, {1, skinShadow()}});
    cairo_fill(cr);
}


}  // namespace assetgen::art::bride
