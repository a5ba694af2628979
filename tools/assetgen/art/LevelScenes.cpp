// Small story pictures, one per level, built from the kit's people and ornaments.
#include "art/LevelScenes.h"

#include "art/HennaBody.h"
#include "art/HennaDesigns.h"
#include "art/SacredFire.h"
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Text.h"

#include <cmath>
#include <functional>

namespace assetgen::art {

using namespace kit;
using namespace kit::palette;

namespace {

// Callers paint this before the object that stands on it, because it has to lie beneath everything
// drawn later. The path builder copies its four numbers, so it doesn't refer back to this call's
// variables.
void softShadowEllipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    dropShadow(cr, [=](cairo_t* c) { ellipse(c, x, y, rx, ry); }, 10, 0, 0, withAlpha(ink(), 0.35));
}

// The point (x, y) is the middle of the bubble without its tail, so text or shapes can be centred
// on the same point. The tail leaves the lower edge 0.3 of the width from the middle and leans
// outwards: for a bubble at (-40, -150) sized 150 by 70 with the tail on the left, its root is at
// x = -85 and its tip at (-111, -89).
void speechBubble(cairo_t* cr, double x, double y, double w, double h, bool tailLeft, Rgba fill)
{
    // One builder serves both the shadow and the bubble, so the two outlines can't drift apart
    // when the shape is changed.
    auto shape = [=](cairo_t* c) {
        roundedRect(c, x - w / 2, y - h / 2, w, h, h * 0.4);
        const double tx = tailLeft ? x - w * 0.3 : x + w * 0.3;
        const double dir = tailLeft ? -1 : 1;
        cairo_new_sub_path(c);
        cairo_move_to(c, tx - 12, y + h / 2 - 4);
        cairo_line_to(c, tx + dir * 26, y + h / 2 + 26);
        cairo_line_to(c, tx + 12, y + h / 2 - 4);
        cairo_close_path(c);
    };
    dropShadow(cr, shape, 5, 0, 4, withAlpha(ink(), 0.3));
    // The builder adds to the current path, so the path is emptied first; otherwise anything left
    // in the context would be filled along with the bubble.
    cairo_new_path(cr);
    shape(cr);
    setColor(cr, fill);
    fillOutlined(cr, gold(), 3);
}

// Every length except the outline's width is a fraction of r, so the ring can be resized by that
// one number. The origin is the centre of the band, and the tilt turns band, setting and stone
// together.
void ring(cairo_t* cr, double x, double y, double r, double tilt, Rgba stone, bool diamond)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // Band as an ellipse ring, back half darker.
    cairo_new_path(cr);
    // The band is a stroked ellipse 0.42 r high on each side of the centre. The stroke is 0.16 r
    // wide, so at the top the metal covers -0.50 r to -0.34 r.
    ellipse(cr, 0, 0, r, r * 0.42);
    cairo_set_line_width(cr, r * 0.16);
    setLinear(cr, -r, 0, r, 0, goldStops());
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, kPi * 1.05, kPi * 1.95);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // Setting and stone on top.
    const double sy = -r * 0.42 - r * 0.12;
    // The base of the setting is at sy + 0.1 r = -0.44 r, inside the band's metal, so no gap shows
    // between the two. With r = 78, sy is about -42.
    cairo_new_path(cr);
    polygon(cr, {{-r * 0.22, sy + r * 0.1}, {r * 0.22, sy + r * 0.1}, {r * 0.12, sy - r * 0.05}, {-r * 0.12, sy - r * 0.05}});
    setGold(cr, -r * 0.2, sy, r * 0.2, sy + r * 0.1);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The cut stone is a five-point outline whose lower tip, at sy + 0.22 r = -0.32 r, reaches
    // down over setting and band. The other case is a smooth oval with its light placed up and to
    // the left.
    if (diamond) {
        polygon(cr, {{-r * 0.32, sy - r * 0.08}, {-r * 0.18, sy - r * 0.26}, {r * 0.18, sy - r * 0.26}, {r * 0.32, sy - r * 0.08},
                     {0, sy + r * 0.22}});
        setLinear(cr, -r * 0.3, sy - r * 0.26, r * 0.3, sy + r * 0.2,
                  {{0, hex(0xE8F6FF)}, {0.4, stone}, {0.7, hex(0xFFFFFF)}, {1, darker(stone, 0.3)}});
    } else {
        ellipse(cr, 0, sy - r * 0.12, r * 0.24, r * 0.18);
        setRadial2(cr, -r * 0.08, sy - r * 0.2, 1, 0, sy - r * 0.12, r * 0.24,
                   {{0, lighter(stone, 0.6)}, {0.6, stone}, {1, darker(stone, 0.4)}});
    }
    fillOutlined(cr, darker(stone, 0.5), 1.2);
    sparkle(cr, r * 0.12, sy - r * 0.24, r * 0.16, withAlpha(white(), 0.95));
    cairo_restore(cr);
}

// Here y is the widest line of the cushion. The curves' control points are 0.6 h away, but a curve
// with both controls at that height reaches only three quarters of it, 0.45 h. A cushion at y = 80
// with h = 170 thus spans 3.5 to 156.5.
void cushion(cairo_t* cr, double x, double y, double w, double h)
{
    // The shadow is centred at 0.45 h below the middle, which is exactly where the lower curve
    // bottoms out. The cushion then hides its upper half.
    softShadowEllipse(cr, x, y + h * 0.45, w * 0.5, h * 0.18);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y - h * 0.6, x + w / 2, y - h * 0.6, x + w / 2, y);
    cairo_curve_to(cr, x + w / 2, y + h * 0.6, x - w / 2, y + h * 0.6, x - w / 2, y);
    cairo_close_path(cr);
    setRadial2(cr, x - w * 0.15, y - h * 0.25, 4, x, y, w * 0.6, {{0, hex(0xE0244A)}, {1, hex(0x7A0A1E)}});
    fillOutlined(cr, gold(), 3);
    // One tassel for each side corner, where the two curves meet at x - w / 2 and x + w / 2.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        teardrop(cr, x + s * w / 2, y + 14, 7, 14);
        setGold(cr, x + s * w / 2 - 7, y, x + s * w / 2 + 7, y + 24);
        cairo_fill(cr);
    }
}

}  // namespace

void chatScene(cairo_t* cr)
{
    // The two of them, each with a bubble of hearts and dots.
    cairo_save(cr);
    cairo_translate(cr, -110, 60);
    cairo_scale(cr, 1.05, 1.05);
    drawBody(cr, boyLook(), Pose::Phone, 230);
    // Both heads share these options. Because the second figure is mirrored, the same gaze value
    // turns the two in opposite directions.
    FaceOptions f;
    f.gazeX = 2.5;
    drawHead(cr, boyLook(), f);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 110, 60);
    // The negative x scale mirrors the whole figure, body and head alike. The scale follows the
    // translation, so the mirror axis is the figure's own centre line at x = 110 and not the
    // middle of the scene.
    cairo_scale(cr, -1.05, 1.05);
    drawBody(cr, girlLook(), Pose::Phone, 230);
    drawHead(cr, girlLook(), f);
    cairo_restore(cr);
    // The bubbles are drawn after both figures' transforms are undone, so their numbers are plain
    // scene units and they lie over the figures.
    speechBubble(cr, -40, -150, 150, 70, true, white());
    // Three dots at x = -70, -40 and -10, spaced evenly about the bubble's centre.
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        circle(cr, -40 + i * 30, -150, 9);
        setColor(cr, hex(0x5A6A8A));
        cairo_fill(cr);
    }
    speechBubble(cr, 60, -205, 120, 62, false, hex(0xFFF0F5));
    cairo_new_path(cr);
    heart(cr, 60, -204, 36);
    setColor(cr, hex(0xE8245A));
    cairo_fill(cr);
}

void ringsScene(cairo_t* cr)
{
    // The cushion comes first, so that the rings rest on top of it. Their opposite tilts lean them
    // away from each other.
    cushion(cr, 0, 80, 360, 170);
    ring(cr, -60, 10, 78, -0.25, hex(0x9FD8F5), true);
    ring(cr, 62, 22, 70, 0.3, hex(0xD0102A), false);
    // The remainders vary the row without random numbers: heights alternate between -120 and -80,
    // while sizes run 10, 14, 18 and repeat. For i = 3 this gives (32, -80) with size 10.
    for (int i = 0; i < 6; ++i)
        sparkle(cr, -160 + i * 64, -120 + (i % 2) * 40, 10 + (i % 3) * 4, withAlpha(white(), 0.9));
    cairo_new_path(cr);
    heart(cr, 0, -120, 40);
    setColor(cr, hex(0xF06292));
    cairo_fill(cr);
}

void cardScene(cairo_t* cr)
{
    // Envelope behind a standing invitation card.
    cairo_save(cr);
    // Envelope and card each turn about the scene's origin inside their own save and restore.
    // Without the pair, the card's angle would be added to the envelope's.
    cairo_rotate(cr, -0.12);
    cairo_new_path(cr);
    cairo_rectangle(cr, -170, -40, 300, 200);
    setLinear(cr, 0, -40, 0, 160, {{0, hex(0xE0243C)}, {1, hex(0x9E0F28)}});
    fillOutlined(cr, hex(0x6B0F1A), 2);
    cairo_new_path(cr);
    // The flap's point is at x = -20, halfway between the envelope's sides at -170 and 130. Moving
    // a side means moving the point too.
    polygon(cr, {{-170, -40}, {-20, 60}, {130, -40}});
    setColor(cr, hex(0xB8142E));
    fillOutlined(cr, hex(0x6B0F1A), 2);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rotate(cr, 0.08);
    // The card spans x from -110 to 120, so its middle is x = 5. The lotus, the lettering, the
    // lines and the paisleys are all placed about that 5, not about 0.
    auto card = [](cairo_t* c) { roundedRect(c, -110, -190, 230, 320, 14); };
    dropShadow(cr, card, 10, 4, 8, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    card(cr);
    setLinear(cr, 0, -190, 0, 130, {{0, ivory()}, {1, cream()}});
    fillOutlined(cr, gold(), 6);
    cairo_new_path(cr);
    // The thin inner frame is 14 units inside the card on all four sides: 202 = 230 - 28 and 292 =
    // 320 - 28.
    roundedRect(cr, -96, -176, 202, 292, 10);
    setColor(cr, goldDark());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    lotus(cr, 5, -100, 70, hex(0xF06292), hex(0xFFD54F));
    TextStyle t;
    t.font = Font::Script;
    t.size = 30;
    t.fill = {{0, hex(0xB0102A)}, {1, hex(0x7A0A1E)}};
    drawText(cr, "You're Invited", 5, -40, t);
    // Bars stand in for lines of writing. The odd ones start 10 further in and are 20 shorter, so
    // both lengths stay centred: -60 to 70 and -50 to 60 each have their middle at 5.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, -60 + (i % 2) * 10, -10 + i * 24, 130 - (i % 2) * 20, 7, 3.5);
        setColor(cr, withAlpha(goldDark(), 0.55));
        cairo_fill(cr);
    }
    // The angles 0.3 and pi - 0.3 are reflections of each other in the vertical, which makes the
    // pair face symmetrically about x = 5.
    for (double s : {-1.0, 1.0}) paisley(cr, 5 + s * 60, 100, 26, s > 0 ? 0.3 : kPi - 0.3, goldDark(), withAlpha(gold(), 0.5), 1.5, false);
    cairo_restore(cr);
}

void doliScene(cairo_t* cr)
{
    // The palanquin is built from back to front: poles and legs go down before the cabin, which
    // hides their inner parts, and the canopy comes after the curtains.
    softShadowEllipse(cr, 0, 175, 200, 22);
    // Poles.
    for (double y : {40.0, 52.0}) {
        cairo_new_path(cr);
        roundedRect(cr, -230, y, 460, 12, 6);
        setLinear(cr, 0, y, 0, y + 12, {{0, hex(0xC08040)}, {1, hex(0x7A4A1A)}});
        cairo_fill(cr);
    }
    // Each cap covers x from 208 to 232 and y from 34 to 68, enough to hide the ends of both poles
    // at 230 and their full height of 40 to 64.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        roundedRect(cr, s * 220 - 12, 34, 24, 34, 8);
        setGold(cr, s * 220 - 12, 34, s * 220 + 12, 68);
        cairo_fill(cr);
    }
    // Body with legs.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        roundedRect(cr, s * 100 - 10, 120, 20, 56, 6);
        setGold(cr, s * 100 - 10, 120, s * 100 + 10, 176);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    roundedRect(cr, -130, -80, 260, 210, 10);
    setLinear(cr, -130, 0, 130, 0, {{0, hex(0x8E0A20)}, {0.5, hex(0xD8243C)}, {1, hex(0x8E0A20)}});
    fillOutlined(cr, gold(), 6);
    // Curtained doorway.
    cairo_new_path(cr);
    cairo_move_to(cr, -70, 120);
    cairo_line_to(cr, -70, -20);
    // With y pointing down, angles from pi to 2 pi run over the top, so this arc joins the two
    // jambs with a round head whose highest point is (0, -90).
    cairo_arc(cr, 0, -20, 70, kPi, 2 * kPi);
    cairo_line_to(cr, 70, 120);
    cairo_close_path(cr);
    setColor(cr, hex(0x3A0610));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 70, -20);
        cairo_arc(cr, 0, -20, 70, s < 0 ? kPi : 1.5 * kPi, s < 0 ? 1.5 * kPi : 2 * kPi);
        cairo_line_to(cr, 0, -90);
        // The curtain's inner edge falls from the top of the arch to 20 units off centre at the
        // floor. The dark doorway shows through the opening between the two.
        cairo_curve_to(cr, s * 10, 0, s * 30, 60, s * 20, 120);
        cairo_line_to(cr, s * 70, 120);
        cairo_close_path(cr);
        setLinear(cr, 0, -90, 0, 120, {{0, hex(0xFFD54F)}, {1, hex(0xF39A1E)}});
        fillOutlined(cr, goldDark(), 1.5);
    }
    // Eleven strings from x = -110 to 110 hang from the cabin's top edge. They follow the
    // curtains, to hang in front of them, and precede the canopy, whose border then covers their
    // upper ends.
    for (int i = -5; i <= 5; ++i) garlandString(cr, i * 22, -80, 40, 5);
    // Domed canopy with a finial.
    cairo_new_path(cr);
    cairo_move_to(cr, -150, -80);
    cairo_curve_to(cr, -140, -170, -40, -200, 0, -220);
    cairo_curve_to(cr, 40, -200, 140, -170, 150, -80);
    cairo_close_path(cr);
    setRadial2(cr, -30, -170, 6, 0, -120, 170, {{0, hex(0xFF7A9A)}, {1, hex(0xA0103A)}});
    fillOutlined(cr, gold(), 5);
    // The ribs fan out from just under the peak to the eave. For i = 2 every x is 0, giving a
    // straight middle rib; i = 0 and i = 4 mirror each other, ending at -150 and 150.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -218);
        cairo_curve_to(cr, -100 + i * 50, -170, -120 + i * 60, -120, -150 + i * 75, -82);
        setColor(cr, withAlpha(gold(), 0.7));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    teardrop(cr, 0, -228, 12, 30);
    setGold(cr, -12, -258, 12, -216);
    cairo_fill(cr);
    garlandSwag(cr, -150, -82, 150, -82, 26, 9);
}

void carScene(cairo_t* cr)
{
    softShadowEllipse(cr, 0, 120, 230, 22);
    // The outline has no fixed mirror symmetry: the right side slopes a little differently from
    // the left. It is shared by the shadow and the painted body, so edit it here only.
    auto body = [](cairo_t* c) {
        cairo_move_to(c, -230, 70);
        cairo_curve_to(c, -236, 30, -226, 4, -200, 0);
        cairo_line_to(c, -120, -10);
        cairo_curve_to(c, -90, -70, -60, -84, 0, -86);
        cairo_curve_to(c, 60, -84, 90, -70, 120, -14);
        cairo_line_to(c, 200, -4);
        cairo_curve_to(c, 232, 4, 236, 40, 230, 70);
        cairo_close_path(c);
    };
    dropShadow(cr, body, 6, 0, 4, withAlpha(ink(), 0.3));
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, 0, -86, 0, 70, {{0, hex(0xFFFFFF)}, {0.6, hex(0xE8E4F0)}, {1, hex(0xB8B0C8)}});
    fillOutlined(cr, hex(0x5A5470), 2.5);
    // Windows.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        if (s < 0) polygon(cr, {{-104, -14}, {-76, -66}, {-8, -72}, {-8, -14}});
        else polygon(cr, {{8, -14}, {8, -72}, {66, -68}, {104, -16}});
        setLinear(cr, 0, -72, 0, -14, {{0, hex(0xBFE6FF)}, {1, hex(0x4F8FD0)}});
        fillOutlined(cr, hex(0x5A5470), 2);
    }
    // The wheels' centres are on the body's lower edge at y = 70. They are painted after the body,
    // so their upper halves cover it, and they reach down to 114, just above the shadow's middle.
    for (double s : {-1.0, 1.0}) {
        const double wx = s * 140;
        cairo_new_path(cr);
        circle(cr, wx, 70, 44);
        setColor(cr, hex(0x22222A));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, wx, 70, 24);
        setRadial2(cr, wx - 6, 64, 2, wx, 70, 24, {{0, hex(0xF4F4F8)}, {1, hex(0x8A8A98)}});
        cairo_fill(cr);
    }
    // The first two swags meet at (0, 14) and read as one garland. The third takes a sag of the
    // opposite sign, so it bends the other way.
    garlandSwag(cr, -220, 10, 0, 14, 40, 9);
    garlandSwag(cr, 0, 14, 220, 10, 40, 9);
    garlandSwag(cr, -110, -20, 110, -20, -50, 8);
    // A pink bow on the door.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, s * 40, 10, s * 50, 60, 0, 44);
        cairo_close_path(cr);
        setColor(cr, hex(0xE8306A));
        fillOutlined(cr, hex(0x9A1040), 1.5);
    }
    for (int i = 0; i < 5; ++i) rose(cr, 150 + i * 14, -6 - (i % 2) * 8, 9, hex(0xC8102E));
}

void spaScene(cairo_t* cr)
{
    // The bride-to-be relaxing: a towel on her hair, a mint face pack and cucumber slices.
    cairo_save(cr);
    cairo_translate(cr, 0, 20);
    // From here to the restore all numbers are in the head's own units, enlarged 1.75 times, so
    // the face pack and the slices stay on the face if the figure is moved or resized.
    cairo_scale(cr, 1.75, 1.75);
    drawBody(cr, girlLook(), Pose::HandsClasped, 150);
    FaceOptions f;
    f.eyesOpen = false;
    f.smile = 0.9;
    drawHead(cr, girlLook(), f);
    // Face pack (inside the face) and cucumbers over the closed eyes.
    cairo_new_path(cr);
    // The mask is translucent, and must come after the head to tint it and before the slices,
    // which would otherwise be tinted too.
    ellipse(cr, 0, 10, 44, 62);
    setColor(cr, withAlpha(hex(0x9ADBA8), 0.75));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        circle(cr, 21 * s, 0, 13);
        setRadial(cr, 21 * s, 0, 2, 13, {{0, hex(0xE8FFD8)}, {0.8, hex(0xB8E68A)}, {1, hex(0x3E8E3A)}});
        fillOutlined(cr, hex(0x2E6E2A), 1.2);
        // Here k itself is the angle in radians, so the six seeds are 1 radian apart and the gap
        // between the last and the first is a little wider, about 1.28.
        for (int k = 0; k < 6; ++k) {
            cairo_new_path(cr);
            circle(cr, 21 * s + std::cos(k) * 6, std::sin(k) * 6, 1.2);
            setColor(cr, hex(0xC8E8A8));
            cairo_fill(cr);
        }
    }
    // Towel wrapped over the hair.
    cairo_new_path(cr);
    cairo_move_to(cr, -66, -30);
    cairo_curve_to(cr, -76, -110, 76, -120, 66, -30);
    cairo_curve_to(cr, 40, -56, -40, -56, -66, -30);
    cairo_close_path(cr);
    setLinear(cr, 0, -110, 0, -30, {{0, white()}, {1, hex(0xF8D8E4)}});
    fillOutlined(cr, hex(0xE8A8C0), 1.5);
    // Each fold is 14 higher and 10 shorter at both ends than the one before: the first runs from
    // x = -50 to 50, the last from -30 to 30, following the towel's narrowing dome.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -50 + i * 10, -40 - i * 14);
        cairo_curve_to(cr, -20, -60 - i * 14, 20, -62 - i * 14, 50 - i * 10, -44 - i * 14);
        setColor(cr, withAlpha(hex(0xE8A8C0), 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Rng rng("spa-bubbles");
    for (int i = 0; i < 12; ++i) {
        // All three numbers are drawn before the test below, so a skipped bubble uses up as many
        // as a painted one. Changing the test therefore doesn't move the other bubbles.
        const double x = rng.range(-210, 210), y = rng.range(-200, 160), r = rng.range(8, 22);
        // Bubbles centred over the figure are dropped, so at most twelve appear. A centre at (50,
        // 0) is skipped, while (50, -190) is kept because it is above the towel.
        if (std::fabs(x) < 120 && y > -170) continue;
        cairo_new_path(cr);
        circle(cr, x, y, r);
        setRadial(cr, x, y, r * 0.2, r, {{0, withAlpha(white(), 0.1)}, {0.8, withAlpha(white(), 0.35)}, {1, withAlpha(white(), 0.9)}});
        cairo_fill(cr);
    }
}

namespace {

// The henna levels' own body drawn by `paint` in design units, `scale`d round (cx, cy), faded
// out where the picture cuts it: from `fadeFrom` (still opaque) to `fadeTo` in its y, down.
void hennaBodyPicture(cairo_t* cr, double scale, double cx, double cy, double fadeFrom, double fadeTo,
                      const std::function<void()>& paint)
{
    // The picture is painted into a group so that the fade acts on the finished result. Fading
    // each layer separately would let the lower layers show through the upper ones.
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    // Since the scale is already set, this shift is in design units and brings (cx, cy) to the
    // scene's origin. The restore after painting also drops any clip or flip that the callback
    // set.
    cairo_translate(cr, -cx, -cy);
    paint();
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    // The transform is back to scene units here, so the design rows are converted by hand. For the
    // hand, 860 and 960 become (860 - 620) * 0.62 = 148.8 and 210.8. When fadeTo is smaller than
    // fadeFrom, the fade runs upwards.
    cairo_pattern_t* fade =
        cairo_pattern_create_linear(0, (fadeFrom - cy) * scale, 0, (fadeTo - cy) * scale);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    // Only the gradient's alpha counts in a mask. Cairo extends a linear gradient's end colours,
    // so all before the fade stays opaque and all beyond it vanishes.
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

}  // namespace

void hennaHandScene(cairo_t* cr)
{
    // The left hand, palm up and fingers up, with the palm mandala in stained henna.
    hennaBodyPicture(cr, 0.62, 210, 620, 860, 960, [&] {
        cairo_new_path(cr);
        // The clip keeps only x from 0 to 384, so anything painted to the right of that is cut
        // away. It has to be set before the first painting call.
        cairo_rectangle(cr, 0, 0, 384, 1024);
        cairo_clip(cr);
        henna::paintHands(cr);
        henna::onHands(cr, 0, [&] { henna::handDesign(cr, 1, hennaStained(), 1.6); });
        henna::paintNails(cr);
    });
    // A henna cone, its tip at the hand's edge.
    cairo_save(cr);
    // The cone is drawn upright with its tip at (0, 40). After the turn of 0.6 and this shift the
    // tip lands near (145, -7), so changing the angle moves it off the hand's edge.
    cairo_translate(cr, 168, -40);
    cairo_rotate(cr, 0.6);
    cairo_new_path(cr);
    polygon(cr, {{-22, -90}, {22, -90}, {2, 40}, {-2, 40}});
    setLinear(cr, -22, 0, 22, 0, {{0, hex(0x3A6E2A)}, {0.5, hex(0x6AAE4A)}, {1, hex(0x2E5A22)}});
    fillOutlined(cr, hex(0x1E3A14), 1.5);
    cairo_new_path(cr);
    roundedRect(cr, -24, -100, 48, 14, 5);
    setGold(cr, -24, -100, 24, -86);
    cairo_fill(cr);
    cairo_restore(cr);
}

void hennaFeetScene(cairo_t* cr)
{
    // Both feet, toes towards the player, in stained henna, with gold anklets.
    hennaBodyPicture(cr, 0.56, 384, 490, 170, 90, [&] {
        // Together with the flip below, this maps a foot's y to 940 - y. The fade rows passed
        // above are in the unflipped picture, so 170 and 90 there mean 770 and 850 in the feet's
        // own units.
        cairo_translate(cr, 0, 940);
        cairo_scale(cr, 1, -1);  // the feet are drawn y up
        henna::paintFeet(cr);
        henna::onFeet(cr, [&] { henna::footDesign(cr, 1, hennaStained(), 1.6); });
        henna::bothSides(cr, [&] {
            for (int i = 0; i < 9; ++i) {
                // The beads run from x = 200 to 312 and dip by up to 14 in the middle: i = 4 gives
                // y = 564. Dividing by 8.0 keeps the fraction; an integer division would give 0
                // for all but the last bead.
                const double t = i / 8.0, x = 200 + t * 112, y = 578 - 14 * std::sin(kPi * t);
                cairo_new_path(cr);
                circle(cr, x, y, 6);
                // The larger y comes first because y points up here, which keeps the gold's
                // gradient running from top to bottom on screen.
                setGold(cr, x - 6, y + 6, x + 6, y - 6);
                cairo_fill(cr);
                if (i % 2 == 0) {
                    cairo_new_path(cr);
                    teardrop(cr, x, y - 14, 5, 8);
                    setGold(cr, x - 5, y - 4, x + 5, y - 22);
                    cairo_fill(cr);
                }
            }
        });
    });
}

void makeupScene(cairo_t* cr)
{
    softShadowEllipse(cr, 0, 170, 210, 18);
    // Hand mirror.
    cairo_save(cr);
    cairo_translate(cr, -90, -40);
    cairo_rotate(cr, -0.25);
    cairo_new_path(cr);
    // The handle starts at 90, inside the oval that reaches 112, and is painted first so that the
    // frame covers the join.
    roundedRect(cr, -16, 90, 32, 130, 14);
    setGold(cr, -16, 90, 16, 220);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 96, 112);
    setGold(cr, -96, -112, 96, 112);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 80, 96);
    setLinear(cr, -80, -96, 80, 96, {{0, hex(0xE8F6FF)}, {0.5, hex(0xB8D8EE)}, {1, hex(0xF4FAFF)}});
    cairo_fill(cr);
    // The glass is 16 smaller than the frame in both directions, and the beads follow the ellipse
    // halfway between, 88 by 104. Twelve steps of pi / 6 close the circle, alternating white and
    // red.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_new_path(cr);
        circle(cr, std::cos(a) * 88, std::sin(a) * 104, 4);
        setColor(cr, i % 2 ? hex(0xC8102E) : white());
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Lipstick.
    cairo_save(cr);
    cairo_translate(cr, 70, 40);
    cairo_rotate(cr, 0.2);
    cairo_new_path(cr);
    roundedRect(cr, -24, 0, 48, 110, 6);
    setGold(cr, -24, 0, 24, 110);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, -18, -40, 36, 44, 4);
    setGold(cr, -18, -40, 18, 4);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The stick rises from the top of the inner sleeve at -40 and is cut on a slant, from -90 on
    // the left to -70 on the right.
    polygon(cr, {{-14, -40}, {14, -40}, {14, -70}, {-14, -90}});
    setLinear(cr, -14, 0, 14, 0, {{0, hex(0x9E0F28)}, {0.5, hex(0xE0244A)}, {1, hex(0x8E0A20)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Compact with blush and a brush.
    cairo_new_path(cr);
    ellipse(cr, 150, 130, 60, 24);
    setGold(cr, 90, 106, 210, 154);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The blush is 6 higher than the centre of its case, leaving 2 units of gold above it and 14
    // below, which gives the compact a front edge.
    ellipse(cr, 150, 124, 46, 16);
    setRadial(cr, 150, 124, 2, 46, {{0, hex(0xF8A8B8)}, {1, hex(0xE07088)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 160, -60);
    cairo_rotate(cr, 0.5);
    cairo_new_path(cr);
    roundedRect(cr, -8, 0, 16, 130, 8);
    setColor(cr, hex(0x2A1A30));
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRect(cr, -11, -14, 22, 20, 3);
    setGold(cr, -11, -14, 11, 6);
    cairo_fill(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, -40, 20, 40);
    setLinear(cr, 0, -80, 0, -14, {{0, hex(0xF4C8B8)}, {1, hex(0x8A5A4A)}});
    cairo_fill(cr);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) sparkle(cr, -200 + i * 95, -170 + (i % 2) * 50, 10, withAlpha(white(), 0.9));
}

void dressScene(cairo_t* cr)
{
    // The bride herself in her red lehenga and veil, from the veil to the hem.
    softShadowEllipse(cr, 0, 234, 180, 16);
    cairo_save(cr);
    cairo_translate(cr, 0, -178);
    // The figure's 620 comes out at -178 + 620 * 0.66 = 231 in the scene, beside the shadow at
    // 234. Change the scale, the shift or that length, and the shadow has to follow.
    cairo_scale(cr, 0.66, 0.66);
    const Look bride = brideLook();
    drawBody(cr, bride, Pose::HandsClasped, 620);
    FaceOptions f;
    f.smile = 0.7;
    drawHead(cr, bride, f);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) sparkle(cr, -200 + i * 80, -180 + (i % 3) * 30, 9, withAlpha(white(), 0.9));
}

void fireScene(cairo_t* cr)
{
    // The couple at the sacred fire, as on the home screen, framed from the waist up.
    cairo_save(cr);
    const double k = 0.62;
    // These painters work with y up, hence the negative scale. The next shift puts their point
    // (376, 560) at the origin, so (376, 660) lands at (0, -62), above the middle.
    cairo_scale(cr, k, -k);
    cairo_translate(cr, -376, -560);
    paintCouple(cr);
    // The back of the pit, the flames and the front must keep this order, so that the fire stands
    // inside the pit.
    paintPitBack(cr);
    paintFlames(cr, 6);
    paintPitFront(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::art
