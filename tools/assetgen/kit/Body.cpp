// Bodies: the groom's sherwani, the bride's lehenga, the everyday kurtas, and how the hands
// (kit/Limbs.h) are held.
#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Limbs.h"
#include "kit/Paint.h"

#include <cmath>
#include <utility>

namespace assetgen::kit {

namespace {

using namespace palette;

// Draws the figures' bodies from fixed coordinates, x = 0 being the middle and y running down.
// drawBody cuts the figure at the asked length, shifts into the body's frame and passes on to the
// groom's, bride's or everyday painter by role. Each of these works from back to front, with
// ornaments clipped to the garment and arms and hands near the end, so the order of the calls
// decides what covers what. Outlines are kept as path functions because clipping and painting use
// up cairo's current path, and the same shape is needed for shadow, fill and clip.
struct Pt {
    double x, y;
};

// A sleeve or limb along a cubic as one outlined shape, `width` across at its start and
// `width * taper` at its end (a forearm slims to the wrist); bare skin is shaded round.
std::vector<Joint> limbJoints(Pt a, Pt c1, Pt c2, Pt b, double width, double taper)
{
    std::vector<Joint> joints;
    for (int i = 0; i <= 6; ++i) {
        // Seven points on the cubic Bezier curve, with the width changing evenly along it. A width
        // of 34 and a taper of 0.85 give 31.45 halfway and 28.9 at the end.
        const double t = i / 6.0, u = 1 - t;
        const double x = u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x;
        const double y = u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y;
        joints.push_back({x, y, width * (1 + (taper - 1) * t)});
    }
    return joints;
}

void limb(cairo_t* cr, Pt a, Pt c1, Pt c2, Pt b, double width, Rgba fill, Rgba outline, double taper = 1)
{
    // The joints are worked out once, so the fill, the clip and the shading strokes share exactly
    // the same edge.
    const std::vector<Joint> joints = limbJoints(a, c1, c2, b, width, taper);
    cairo_save(cr);
    cairo_new_path(cr);
    limbPath(cr, joints);
    setColor(cr, fill);
    fillOutlined(cr, outline, 1.2);
    // Rounded like an arm in cloth: its edges in shade, inside the outline.
    cairo_new_path(cr);
    limbPath(cr, joints);
    cairo_clip(cr);
    // The strokes are centred on the edge and the clip drops their outer halves. At width 34 the
    // shade reaches about 7.7 inwards faintly and 3.1 more strongly, where the two overlap.
    for (const auto& [w, alpha] : {std::pair{width * 0.45, 0.14}, std::pair{width * 0.18, 0.18}}) {
        cairo_new_path(cr);
        limbPath(cr, joints);
        setColor(cr, withAlpha(darker(fill, 0.35), alpha));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void skinLimb(cairo_t* cr, Pt a, Pt c1, Pt c2, Pt b, double width, double taper)
{
    // Shares the joints of a sleeve, so a bare forearm can carry on from one at the same point.
    const std::vector<Joint> joints = limbJoints(a, c1, c2, b, width, taper);
    paintSkinShape(
        cr, [&](cairo_t* c) { limbPath(c, joints); }, 1.2);
}

void neck(cairo_t* cr, double halfWidth)
{
    // Slightly slimmer in the middle, rounded across by the light from the front.
    const double w = halfWidth;
    cairo_new_path(cr);
    // The neck runs from y 40 to 112, further down than the 102 to 104 where the garments begin.
    // It has to be painted before them so that they cover its foot.
    cairo_move_to(cr, -w, 40);
    cairo_curve_to(cr, -w + 1.5, 70, -w + 1, 92, -w - 2, 112);
    cairo_line_to(cr, w + 2, 112);
    cairo_curve_to(cr, w - 1, 92, w - 1.5, 70, w, 40);
    cairo_close_path(cr);
    setLinear(cr, -w, 0, w, 0, {{0, skinShadow()}, {0.3, skin()}, {0.6, lighter(skin(), 0.08)}, {1, skinShadow()}});
    fillOutlined(cr, withAlpha(skinLine(), 0.8), 1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, -halfWidth, 55, halfWidth * 2, 30);
    // The shade under the head is full down to y 60 and gone by 85.
    setLinear(cr, 0, 60, 0, 85, {{0, withAlpha(skinLine(), 0.45)}, {1, withAlpha(skinLine(), 0)}});
    cairo_fill(cr);
}

// Hands clasped in front at the waist: the kit's hands, backs to the viewer, one laid over
// the other, fingers drooping a little.
void claspedHands(cairo_t* cr, double x, double y, bool henna)
{
    // The hand from the right is painted first, so the one from the left lies on top. They start
    // 20 to either side of x, close to where the callers' forearms end, at 18 and 16.
    HandPose under;
    under.x = x + 20;
    under.y = y - 2;
    under.angle = kPi / 2 - 0.35;
    under.length = 40;
    under.thumbSide = -1;
    paintHand(cr, under);
    HandPose over;
    over.x = x - 20;
    over.y = y - 4;
    over.angle = -kPi / 2 + 0.3;
    over.length = 40;
    over.thumbSide = 1;
    paintHand(cr, over);
    // Five dots, 1.256 radians or a fifth of a turn apart, ring a larger one. They are centred on
    // x - 6, on the upper hand.
    if (henna) {
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            circle(cr, x - 6 + std::cos(i * 1.256) * 4.5, y + 1 + std::sin(i * 1.256) * 3.5, 1.2);
            setColor(cr, hennaStained());
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        circle(cr, x - 6, y + 1, 1.6);
        setColor(cr, hennaStained());
        cairo_fill(cr);
    }
}

// Palms pressed together at the chest, fingers up: the fingertips of both hands side by side,
// the thumbs resting against the front.
void namasteHands(cairo_t* cr, double x, double y)
{
    // One silhouette serves for both hands, from the fingertips at y - 30 to the wrists at y + 18.
    // The line down the middle then parts it in two.
    auto hands = [=](cairo_t* c) {
        cairo_move_to(c, x, y - 30);
        cairo_curve_to(c, x + 9, y - 24, x + 14, y - 2, x + 12, y + 18);
        cairo_line_to(c, x - 12, y + 18);
        cairo_curve_to(c, x - 14, y - 2, x - 9, y - 24, x, y - 30);
        cairo_close_path(c);
    };
    paintSkinShape(cr, hands, 0.9);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, withAlpha(skinLine(), 0.8));
    cairo_set_line_width(cr, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 27);
    cairo_line_to(cr, x, y + 16);
    // Where the fingers part along each hand's edge.
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            // Each mark sits 7 lower and 1.6 further out than the last, following the edge as the
            // hands widen.
            const double fy = y - 22 + i * 7;
            cairo_move_to(cr, x + s * (6.5 + i * 1.6), fy);
            cairo_line_to(cr, x + s * (4.5 + i * 1.2), fy + 3.5);
        }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The thumbs, tips up, in front.
    for (double s : {-1.0, 1.0}) {
        const double tx = x + s * 3.2;
        paintSkinShape(
            cr,
            [=](cairo_t* c) {
                // Each thumb leans in towards its tip and slims from 6 to 5.
                limbPath(c, {{tx + s * 1.5, y + 16, 6}, {tx, y + 2, 5}});
            },
            0.7);
    }
}

void phoneInHand(cairo_t* cr, double x, double y, double tilt)
{
    cairo_save(cr);
    // From here on the phone's centre is the origin, so the tilt turns the phone and its hand as
    // one.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // The shadow's offset is in device pixels, so it falls down and to the right whatever the
    // tilt.
    dropShadow(
        cr, [](cairo_t* c) { roundedRect(c, -15, -27, 30, 54, 5); }, 3, 1, 2, withAlpha(ink(), 0.3));
    cairo_new_path(cr);
    roundedRect(cr, -15, -27, 30, 54, 5);
    setColor(cr, hex(0x24242E));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The screen leaves 3 of the case at each side, 5 above and 6 below.
    roundedRect(cr, -12, -22, 24, 43, 2.5);
    setLinear(cr, 0, -22, 0, 21, {{0, hex(0x9FE7F5)}, {1, hex(0x4FA3D9)}});
    cairo_fill(cr);
    // A little heart on the screen: they are chatting.
    cairo_new_path(cr);
    heart(cr, 0, -2, 12);
    setColor(cr, hex(0xFF4F7B));
    cairo_fill(cr);
    // The hand's edge behind the phone's right side, from the wrist up to the first finger;
    // four fingers curl round that edge onto the front, the thumb up the left edge.
    paintSkinShape(
        cr,
        [](cairo_t* c) {
            // The shape starts inside the phone's right edge at x = 15, so no gap shows between
            // hand and case.
            cairo_new_path(c);
            cairo_move_to(c, 12, 34);
            cairo_curve_to(c, 22, 34, 28, 24, 27, 10);
            cairo_curve_to(c, 26.5, 0, 24, -6, 19, -8);
            cairo_line_to(c, 14, -8);
            cairo_line_to(c, 14, 30);
            cairo_close_path(c);
        },
        0.9);
    // The last finger is the thinnest and sits a little closer to its neighbour, 8.5 instead of 9.
    const double fingerY[4] = {-3, 6, 15, 23.5}, fingerW[4] = {7.6, 8, 7.8, 6.8};
    for (int i = 0; i < 4; ++i) {
        const double fy = fingerY[i], w = fingerW[i];
        // Each finger starts at x = 20 on the hand, crosses the case's edge at 15 and ends on the
        // screen side at 9.5.
        const std::vector<Joint> finger = {{20, fy - 1, w * 1.05}, {14, fy, w}, {9.5, fy + 1, w * 0.9}};
        paintSkinShape(
            cr, [&](cairo_t* c) { limbPath(c, finger); }, 0.9);
        cairo_new_path(cr);
        // The nail's height follows the finger's width: 4.8 on a finger of 8.
        ellipse(cr, 10.5, fy + 0.9, 2.2, w * 0.3);
        setColor(cr, withAlpha(hex(0xF6D6D0), 0.9));
        fillOutlined(cr, withAlpha(skinLine(), 0.5), 0.5);
    }
    // The thumb comes from outside the left edge at -15 and ends over the front at -12.
    const std::vector<Joint> thumb = {{-19, 20, 9.5}, {-16, 10, 8.6}, {-12, 2, 7.6}};
    paintSkinShape(
        cr, [&](cairo_t* c) { limbPath(c, thumb); }, 0.9);
    cairo_new_path(cr);
    ellipse(cr, -12.4, 3.6, 2.6, 2.1);
    setColor(cr, withAlpha(hex(0xF6D6D0), 0.9));
    fillOutlined(cr, withAlpha(skinLine(), 0.5), 0.5);
    cairo_restore(cr);
}

void bangles(cairo_t* cr, double x, double y, double angle, int count)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (int i = 0; i < count; ++i) {
        cairo_new_path(cr);
        // A step of 4.2 with a height of 3.6 leaves gaps of 0.6 where the arm shows. The bangles
        // stack towards negative y in the turned frame, so the given point is the first one's
        // upper edge.
        roundedRect(cr, -11, -i * 4.2, 22, 3.6, 1.8);
        // The second of every three is red: numbers 2 and 5 out of five, and the middle one out of
        // three.
        if (i % 3 == 1)
            setColor(cr, hex(0xC8102E));
        else
            setGold(cr, -11, -i * 4.2, 11, -i * 4.2 + 3.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Embroidered gold border band along a path that is already built.
void goldBand(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, gold());
    // The path is kept for the lighter core, about a third as wide, and used up by the second
    // stroke. Line width, cap and colour stay changed for the caller.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.35);
    setColor(cr, goldLight());
    cairo_stroke(cr);
}

// ---- groom ----------------------------------------------------------------------------------

void sherwaniPath(cairo_t* cr)
{
    // Starts at the collar and goes round by the left side, mirrored about x = 0. The shoulders at
    // 82 lie just outside the points at 80 where the sleeves begin.
    cairo_move_to(cr, -22, 104);
    cairo_curve_to(cr, -48, 112, -74, 118, -82, 140);
    cairo_curve_to(cr, -88, 180, -80, 250, -76, 330);
    cairo_curve_to(cr, -84, 380, -96, 430, -104, 474);
    cairo_curve_to(cr, -40, 484, 40, 484, 104, 474);
    cairo_curve_to(cr, 96, 430, 84, 380, 76, 330);
    cairo_curve_to(cr, 80, 250, 88, 180, 82, 140);
    cairo_curve_to(cr, 74, 118, 48, 112, 22, 104);
    cairo_close_path(cr);
}

void groomBody(cairo_t* cr, const Look& look, Pose pose)
{
    const Rgba cloth = look.outfit, shade = look.outfitDark;
    // Legs and mojari shoes.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The legs start at 440, above the coat's hem at 474, so the coat painted later hides
        // their tops.
        roundedRect(cr, 28 * s - 17, 440, 34, 148, 12);
        // The gradient isn't mirrored with s, so both legs are lit from the same side.
        setLinear(cr, 28 * s - 17, 0, 28 * s + 17, 0, {{0, ivory()}, {0.6, hex(0xF3EAD8)}, {1, creamShadow()}});
        fillOutlined(cr, shade, 1.4);
        cairo_save(cr);
        setColor(cr, withAlpha(shade, 0.7));
        cairo_set_line_width(cr, 1.0);
        for (int i = 0; i < 6; ++i) {
            // Six gathers, 10 apart from y 520 to 570, each sagging 3 in the middle.
            const double y = 520 + i * 10;
            cairo_move_to(cr, 28 * s - 15, y);
            cairo_curve_to(cr, 28 * s - 5, y + 4, 28 * s + 5, y + 4, 28 * s + 15, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // A mojari: red velvet over the foot, gold-embroidered, its toe curling up outwards.
        const double x = 28 * s;
        // All x offsets are multiplied by s, which turns the two toes away from each other.
        auto shoe = [x, s](cairo_t* c) {
            cairo_move_to(c, x - 18 * s, 612);
            cairo_curve_to(c, x - 21 * s, 600, x - 18 * s, 586, x - 6 * s, 582);
            cairo_curve_to(c, x + 8 * s, 580, x + 20 * s, 588, x + 30 * s, 590);
            cairo_curve_to(c, x + 38 * s, 590, x + 44 * s, 584, x + 45 * s, 576);  // the curled toe
            cairo_curve_to(c, x + 49 * s, 590, x + 42 * s, 606, x + 30 * s, 610);
            cairo_curve_to(c, x + 12 * s, 614, x - 6 * s, 614, x - 18 * s, 612);
            cairo_close_path(c);
        };
        dropShadow(cr, shoe, 3, 0, 2, withAlpha(ink(), 0.3));
        cairo_new_path(cr);
        shoe(cr);
        setLinear(cr, 0, 580, 0, 614, {{0, lighter(look.accent, 0.15)}, {1, darker(look.accent, 0.35)}});
        fillOutlined(cr, darker(look.accent, 0.5), 1.0);
        cairo_save(cr);
        cairo_new_path(cr);
        shoe(cr);
        // Keeps the embroidery inside the shoe. The bead on the toe's tip reaches past that
        // outline, so it waits until the clip is gone.
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16 * s, 596);
        cairo_curve_to(cr, x - 4 * s, 588, x + 18 * s, 592, x + 40 * s, 588);
        setGold(cr, x - 20, 586, x + 20, 600);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            circle(cr, x + (i * 11 - 8) * s, 604, 1.8);
            setColor(cr, goldLight());
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        circle(cr, x + 45 * s, 576, 2.2);  // a gold bead on the toe's tip
        setGold(cr, x + 43 * s, 574, x + 47 * s, 578);
        cairo_fill(cr);
    }
    // Comes before the coat and collar, which cover its lower end.
    neck(cr, 17);
    dropShadow(cr, sherwaniPath, 6, 0, 4, withAlpha(ink(), 0.25));
    cairo_new_path(cr);
    sherwaniPath(cr);
    setLinear(cr, -100, 0, 100, 0, {{0, shade}, {0.25, cloth}, {0.55, lighter(cloth, 0.35)}, {0.8, cloth}, {1, shade}});
    fillOutlined(cr, darker(shade, 0.15), 1.6);
    cairo_save(cr);
    cairo_new_path(cr);
    sherwaniPath(cr);
    // The hem, folds and sprigs may run past the coat's edge, as the hem does from -110 to 110;
    // the clip trims them to its outline.
    cairo_clip(cr);
    // Hem border and a soft fold line each side.
    cairo_new_path(cr);
    cairo_move_to(cr, -110, 462);
    cairo_curve_to(cr, -40, 472, 40, 472, 110, 462);
    goldBand(cr, 12);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 * s, 330);
        cairo_curve_to(cr, 48 * s, 380, 56 * s, 420, 62 * s, 470);
        setColor(cr, withAlpha(shade, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Embroidered chest motif: little gold paisley sprigs.
    for (int i = 0; i < 7; ++i) {
        // Two staggered rows: four sprigs start at x = -60, then three at -43, 34 apart, with
        // every second one 40 lower.
        const double x = -60 + (i % 4) * 34 + (i / 4) * 17, y = 150 + (i / 4) * 120 + (i % 2) * 40;
        // Keeps the middle free for the placket. It drops the sprigs at x = 8 and x = -9, leaving
        // five of the seven.
        if (std::fabs(x) < 16) continue;
        cairo_new_path(cr);
        teardrop(cr, x, y, 4, 9);
        setColor(cr, withAlpha(gold(), 0.8));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Placket with buttons.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 118);
    cairo_line_to(cr, 0, 470);
    goldBand(cr, 9);
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        // The buttons go from y 132 to 314 and stop at the waist, while the placket runs on to the
        // hem.
        circle(cr, 0, 132 + i * 26, 3.4);
        setRadial(cr, -1, 131 + i * 26, 0, 3.4, {{0, goldLight()}, {1, goldDark()}});
        cairo_fill(cr);
    }
    // A stand collar up the neck, cloth with a gold band at its foot.
    cairo_new_path(cr);
    cairo_move_to(cr, -19, 78);
    cairo_curve_to(cr, -6, 82, 6, 82, 19, 78);
    cairo_line_to(cr, 23, 108);
    cairo_line_to(cr, -23, 108);
    cairo_close_path(cr);
    setLinear(cr, -23, 0, 23, 0, {{0, shade}, {0.5, lighter(cloth, 0.3)}, {1, shade}});
    fillOutlined(cr, darker(shade, 0.15), 1.2);
    cairo_new_path(cr);
    // The collar's top edge is traced again as an open path, so the gold line doesn't run round
    // the whole collar.
    cairo_move_to(cr, -19, 78);
    cairo_curve_to(cr, -6, 82, 6, 82, 19, 78);
    setColor(cr, gold());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Spans y 100 to 118 and so hides both the collar's foot at 108 and the top of the placket.
    roundedRect(cr, -24, 100, 48, 18, 6);
    setGold(cr, -24, 98, 24, 118);
    fillOutlined(cr, goldDark(), 1.0);
    // The stole over his left shoulder (image right), across to the other hip.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 116);
    cairo_curve_to(cr, 70, 120, 84, 130, 84, 146);
    cairo_curve_to(cr, 40, 210, -20, 280, -76, 330);
    cairo_line_to(cr, -74, 296);
    cairo_curve_to(cr, -20, 250, 30, 190, 50, 116);
    cairo_close_path(cr);
    setLinear(cr, 80, 130, -70, 320, {{0, look.accent}, {1, darker(look.accent, 0.2)}});
    fillOutlined(cr, darker(look.accent, 0.4), 1.2);
    cairo_new_path(cr);
    // This repeats the stole's lower edge from the outline above. Both must change together, or
    // the gold leaves the edge.
    cairo_move_to(cr, 84, 146);
    cairo_curve_to(cr, 40, 210, -20, 280, -76, 330);
    goldBand(cr, 5);

    // Sleeves and hands.
    const Rgba outline = darker(shade, 0.15);
    if (pose == Pose::Namaste) {
        for (double s : {-1.0, 1.0}) {
            // The upper sleeve tapers to 34 * 0.85 = 28.9 and the next piece starts 29 wide at the
            // same point, so the elbow shows no step.
            limb(cr, {80 * s, 140}, {96 * s, 190}, {96 * s, 240}, {80 * s, 258}, 34, cloth, outline, 0.85);
            limb(cr, {80 * s, 258}, {56 * s, 262}, {30 * s, 240}, {16 * s, 222}, 29, cloth, outline, 0.8);
        }
        namasteHands(cr, 0, 206);
    } else {
        for (double s : {-1.0, 1.0}) {
            limb(cr, {80 * s, 140}, {98 * s, 200}, {98 * s, 260}, {84 * s, 296}, 34, cloth, outline, 0.85);
            limb(cr, {84 * s, 296}, {66 * s, 322}, {40 * s, 332}, {18 * s, 334}, 29, cloth, outline, 0.8);
            cairo_new_path(cr);
            // The cuff is 26 tall, a little more than the sleeve's 23.2 at the wrist, and the
            // hands painted next cover its inner side.
            ellipse(cr, 20 * s, 334, 6, 13);
            setGold(cr, 14 * s, 320, 26 * s, 346);
            cairo_fill(cr);
        }
        claspedHands(cr, 0, 336, false);
    }
}

// ---- bride ----------------------------------------------------------------------------------

void lehengaPath(cairo_t* cr)
{
    // The waist is 58 to each side at y 284 and the hem 176 at 604. The ornaments are laid out to
    // follow this flare.
    cairo_move_to(cr, -58, 284);
    cairo_curve_to(cr, -90, 380, -150, 500, -176, 604);
    cairo_curve_to(cr, -60, 618, 60, 618, 176, 604);
    cairo_curve_to(cr, 150, 500, 90, 380, 58, 284);
    cairo_close_path(cr);
}

void choliPath(cairo_t* cr)
{
    cairo_move_to(cr, -18, 102);
    cairo_curve_to(cr, -40, 110, -64, 114, -72, 134);
    cairo_curve_to(cr, -74, 180, -62, 240, -58, 292);
    // The blouse ends at 292, overlapping the skirt's top at 284, and the waistband from 280 to
    // 296 covers the join.
    cairo_line_to(cr, 58, 292);
    cairo_curve_to(cr, 62, 240, 74, 180, 72, 134);
    cairo_curve_to(cr, 64, 114, 40, 110, 18, 102);
    cairo_close_path(cr);
}

void necklace(cairo_t* cr)
{
    cairo_save(cr);
    // Rani haar: a longer chain with a pendant.
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 112);
    cairo_curve_to(cr, -24, 150, -10, 170, 0, 172);
    cairo_curve_to(cr, 10, 170, 24, 150, 22, 112);
    setColor(cr, gold());
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, 178, 7, 10);
    setGold(cr, -7, 168, 7, 186);
    fillOutlined(cr, goldDark(), 0.8);
    cairo_new_path(cr);
    circle(cr, 0, 179, 3);
    setColor(cr, emerald());
    cairo_fill(cr);
    // Choker with stones.
    cairo_new_path(cr);
    // Drawn after the long chain, so it hides the place where the chain meets the neck.
    cairo_move_to(cr, -19, 106);
    cairo_curve_to(cr, -16, 124, 16, 124, 19, 106);
    cairo_set_line_width(cr, 8);
    setGold(cr, -19, 104, 19, 124);
    cairo_stroke(cr);
    for (int i = -3; i <= 3; ++i) {
        const double t = (i + 3) / 6.0;
        // The stones follow the choker's sag on half a sine wave: y is 108 at both ends and 118 in
        // the middle.
        const double x = -17 + 34 * t, y = 108 + 10 * std::sin(t * kPi);
        cairo_new_path(cr);
        circle(cr, x, y, 2.3);
        // In C++ a negative odd number leaves -1, which also counts as true, so the colours
        // mirror: red at 1 and 3 to either side, emerald at 0 and 2.
        setColor(cr, (i % 2) ? hex(0xC8102E) : emerald());
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Two locks from behind the ears down over the shoulders, in the head's frame; the head's back
// hair covers their tops.
void brideHairFalls(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 46, 30);
        cairo_curve_to(cr, s * 42, 80, s * 40, 130, s * 45, 178);
        cairo_curve_to(cr, s * 52, 190, s * 66, 190, s * 72, 180);
        cairo_curve_to(cr, s * 74, 120, s * 70, 60, s * 62, 20);
        cairo_close_path(cr);
        // The top third stays dark, as it lies in the shade of the head.
        setLinear(cr, 0, 30, 0, 190,
                  {{0, darker(hair(), 0.3)}, {0.3, darker(hair(), 0.3)}, {0.6, hair()}, {1, darker(hair(), 0.35)}});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (double t : {0.35, 0.7}) {
            cairo_new_path(cr);
            // The two shine lines start at 55 and 62 from the middle, inside the lock, whose edges
            // lie near 44 and 69 there.
            cairo_move_to(cr, s * (48 + 20 * t), 70);
            cairo_curve_to(cr, s * (46 + 20 * t), 110, s * (46 + 22 * t), 150, s * (50 + 18 * t), 180);
            setColor(cr, withAlpha(hairShine(), 0.55));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void brideBody(cairo_t* cr, const Look& look, Pose pose, double length)
{
    const Rgba red = look.outfit, dark = look.outfitDark;
    // The veil's back drape, behind everything.
    cairo_save(cr);
    cairo_new_path(cr);
    // Reaches from the shoulders to about y 415 and is wider than the arms, so it shows at both
    // sides of them.
    cairo_move_to(cr, -100, 140);
    cairo_curve_to(cr, -118, 220, -120, 300, -112, 400);
    cairo_curve_to(cr, -60, 420, 60, 420, 112, 400);
    cairo_curve_to(cr, 120, 300, 118, 220, 100, 140);
    cairo_close_path(cr);
    setColor(cr, darker(look.accent, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);

    dropShadow(cr, lehengaPath, 8, 0, 5, withAlpha(ink(), 0.25));
    cairo_new_path(cr);
    lehengaPath(cr);
    setColor(cr, red);
    // The skirt is filled here without its outline, which is stroked after the pleats and hem so
    // that they don't paint over it.
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    lehengaPath(cr);
    cairo_clip(cr);
    // Pleats: bands fanning out from the waist.
    for (int i = -7; i <= 7; ++i) {
        cairo_new_path(cr);
        // Pleats start 7 apart at the waist and end 24 apart below the hem. There each is 24 wide
        // and touches the next, while at the waist half of the cloth stays plain between them.
        cairo_move_to(cr, i * 7.0, 284);
        cairo_line_to(cr, i * 24.0 - 12, 620);
        cairo_line_to(cr, i * 24.0 + 12, 620);
        cairo_line_to(cr, i * 7.0 + 3.5, 284);
        cairo_close_path(cr);
        // Dark at the left edge and clear at the right, so that each pleat reads as a fold over
        // the next.
        setLinear(cr, i * 24.0 - 12, 0, i * 24.0 + 12, 0,
                  {{0, withAlpha(dark, 0.55)}, {0.5, withAlpha(lighter(red, 0.12), 0.2)}, {1, withAlpha(dark, 0.0)}});
        cairo_fill(cr);
    }
    // Gold buttis scattered on the skirt.
    for (int row = 0; row < 5; ++row) {
        for (int i = -6; i <= 6; ++i) {
            // The spacing grows from 22 in the first row to 46 in the fifth as the skirt widens,
            // and odd rows shift by 11. The clip drops the stars that fall outside.
            const double y = 330 + row * 46, x = i * (22 + row * 6) + (row % 2) * 11;
            cairo_new_path(cr);
            star(cr, x, y, 4, 4.2, 1.5, 0.2);
            setColor(cr, withAlpha(goldLight(), 0.9));
            cairo_fill(cr);
        }
    }
    // Heavy border at the hem: a gold band, a red line of motifs, a gold edge.
    cairo_new_path(cr);
    cairo_move_to(cr, -200, 566);
    // The band's ends lie beyond the skirt and its middle hangs 13.5 lower, in line with the
    // curved hem.
    cairo_curve_to(cr, -60, 584, 60, 584, 200, 566);
    cairo_set_line_width(cr, 30);
    setGold(cr, 0, 552, 0, 600);
    cairo_stroke(cr);
    for (int i = -8; i <= 8; ++i) {
        // Lifts the drops towards the sides to stay on the sagging band: y is 578 in the middle
        // and about 572 at x = 168.
        const double x = i * 21.0, y = 577 + 0.00022 * (-(x * x)) + 1;
        cairo_new_path(cr);
        teardrop(cr, x, y + 2, 4.5, 9);
        setColor(cr, hex(0xA0001C));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -200, 598);
    cairo_curve_to(cr, -60, 614, 60, 614, 200, 598);
    cairo_set_line_width(cr, 6);
    setColor(cr, goldDark());
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    lehengaPath(cr);
    setColor(cr, darker(dark, 0.2));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    neck(cr, 15);
    cairo_new_path(cr);
    choliPath(cr);
    setLinear(cr, -72, 0, 72, 0, {{0, dark}, {0.35, red}, {0.6, lighter(red, 0.1)}, {1, dark}});
    fillOutlined(cr, darker(dark, 0.2), 1.4);
    // Skin at the neckline, then its gold border.
    cairo_new_path(cr);
    // Painted over the blouse, the skin looks like an opening cut into it.
    cairo_move_to(cr, -26, 104);
    cairo_curve_to(cr, -28, 130, -14, 146, 0, 148);
    cairo_curve_to(cr, 14, 146, 28, 130, 26, 104);
    cairo_close_path(cr);
    setSkin(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Runs just outside the skin's edge and is left open at the top, so no gold crosses the
    // throat.
    cairo_move_to(cr, -27, 104);
    cairo_curve_to(cr, -29, 130, -14, 148, 0, 150);
    cairo_curve_to(cr, 14, 148, 29, 130, 27, 104);
    goldBand(cr, 6);
    // Waistband.
    cairo_new_path(cr);
    roundedRect(cr, -60, 280, 120, 16, 6);
    setGold(cr, -60, 280, 60, 296);
    fillOutlined(cr, goldDark(), 1.0);
    // Has to follow the neckline, whose skin would otherwise cover the chain.
    necklace(cr);

    // Her long hair falls over the shoulders inside the veil, as at the makeup mirror; the veil
    // hangs from the head, which sits lower in the body's frame. A bust figure's veil ends with it.
    cairo_save(cr);
    // Undoes the lift made in drawBody, because the hair and veil are given in the head's frame.
    cairo_translate(cr, 0, kBodyRaise);
    brideHairFalls(cr);
    // A length of up to 300 is treated as a bust.
    drawVeil(cr, look, 440, length > 300 ? 1000 : length - kBodyRaise);
    cairo_restore(cr);

    const Rgba sleeve = red, outline = darker(dark, 0.2);
    for (double s : {-1.0, 1.0}) {
        if (pose == Pose::Namaste) {
            limb(cr, {66 * s, 134}, {82 * s, 170}, {86 * s, 210}, {80 * s, 236}, 28, sleeve, outline, 0.85);
            // The bare forearm starts 22 wide where the sleeve ends at 23.8, and slims to about 16
            // at the wrist.
            skinLimb(cr, {80 * s, 236}, {56 * s, 250}, {30 * s, 236}, {14 * s, 216}, 22, 0.72);
            bangles(cr, 22 * s, 226, -0.9 * s, 5);
        } else {
            limb(cr, {66 * s, 134}, {84 * s, 180}, {86 * s, 230}, {80 * s, 262}, 28, sleeve, outline, 0.85);
            skinLimb(cr, {80 * s, 262}, {66 * s, 288}, {40 * s, 300}, {16 * s, 304}, 22, 0.72);
            bangles(cr, 34 * s, 300, (s > 0 ? -1.3 : 1.3), 5);
        }
        // Gold cuff at the elbow.
        cairo_new_path(cr);
        // With a radius of 13 the cuff is wider than the sleeve's end and hides the change from
        // cloth to skin.
        circle(cr, (pose == Pose::Namaste ? 80 : 80) * s, pose == Pose::Namaste ? 236 : 262, 13);
        setGold(cr, 70 * s, 226, 90 * s, 270);
        cairo_fill(cr);
    }
    // The hands wait until both arms are done, so that neither forearm covers them.
    if (pose == Pose::Namaste)
        namasteHands(cr, 0, 206);
    else
        claspedHands(cr, 0, 306, true);
}

// ---- everyday clothes (the chat) ---------------------------------------------------------------

void girlBackHair(cairo_t* cr)
{
    cairo_new_path(cr);
    // Drawn in the head's frame from y -100 down to about 157, in one piece behind head and
    // shoulders.
    cairo_move_to(cr, 0, -100);
    cairo_curve_to(cr, 48, -100, 70, -66, 68, -20);
    cairo_curve_to(cr, 68, 40, 78, 100, 74, 150);
    cairo_curve_to(cr, 40, 160, -40, 160, -74, 150);
    cairo_curve_to(cr, -78, 100, -68, 40, -68, -20);
    cairo_curve_to(cr, -70, -66, -48, -100, 0, -100);
    cairo_close_path(cr);
    setLinear(cr, 0, -100, 0, 150, {{0, hairShine()}, {0.5, hair()}, {1, darker(hair(), 0.3)}});
    cairo_fill(cr);
}

void kurtaPath(cairo_t* cr, double halfShoulder, double halfHem, double hem)
{
    cairo_move_to(cr, -20, 104);
    cairo_curve_to(cr, -44, 112, -halfShoulder + 6, 116, -halfShoulder, 140);
    // The side curve has fixed control heights of 200 and 260, so the hem should lie well below
    // these.
    cairo_curve_to(cr, -halfShoulder - 4, 200, -halfShoulder + 4, 260, -halfHem, hem);
    cairo_line_to(cr, halfHem, hem);
    cairo_curve_to(cr, halfShoulder - 4, 260, halfShoulder + 4, 200, halfShoulder, 140);
    cairo_curve_to(cr, halfShoulder - 6, 116, 44, 112, 20, 104);
    cairo_close_path(cr);
}

void casualBody(cairo_t* cr, const Look& look, Pose pose)
{
    const bool girl = look.female();
    const double shoulder = girl ? 72 : 92;  // his shoulders broad enough for his head
    auto path = [&](cairo_t* c) { kurtaPath(c, shoulder, girl ? 96 : 98, 470); };
    if (girl) {
        cairo_save(cr);
        // Back to the head's frame for the hair, which comes first so that neck, kurta and arms
        // lie in front of it.
        cairo_translate(cr, 0, kBodyRaise);
        girlBackHair(cr);
        cairo_restore(cr);
    }
    neck(cr, girl ? 15 : 19);
    dropShadow(cr, path, 6, 0, 4, withAlpha(ink(), 0.25));
    cairo_new_path(cr);
    path(cr);
    setLinear(cr, -100, 0, 100, 0,
              {{0, look.outfitDark}, {0.3, look.outfit}, {0.6, lighter(look.outfit, 0.15)}, {1, look.outfitDark}});
    fillOutlined(cr, darker(look.outfitDark, 0.2), 1.6);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // A block-printed pattern of little motifs.
    for (int row = 0; row < 9; ++row) {
        for (int i = -4; i <= 4; ++i) {
            // Odd rows shift by 13, half the spacing of 26, like bricks. The grid is wider than
            // the kurta, and the clip trims it.
            const double x = i * 26 + (row % 2) * 13, y = 140 + row * 38;
            cairo_new_path(cr);
            if (girl)
                star(cr, x, y, 5, 4.5, 2);
            else
                circle(cr, x, y, 1.8);
            setColor(cr, withAlpha(look.trim, girl ? 0.75 : 0.6));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Neckline.
    cairo_new_path(cr);
    if (girl) {
        cairo_move_to(cr, -24, 104);
        cairo_curve_to(cr, -24, 128, -10, 140, 0, 142);
        cairo_curve_to(cr, 10, 140, 24, 128, 24, 104);
        cairo_close_path(cr);
        // The skin goes over the printed cloth, and the gold edge then covers where they meet.
        setSkin(cr);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -25, 104);
        cairo_curve_to(cr, -25, 130, -10, 143, 0, 144);
        cairo_curve_to(cr, 10, 143, 25, 130, 25, 104);
        goldBand(cr, 4);
    } else {
        roundedRect(cr, -22, 98, 44, 16, 5);
        setColor(cr, look.trim);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 114);
        // The placket starts at 114, right where the collar ends, and its buttons sit 24 apart
        // from y 126 to 198.
        cairo_line_to(cr, 0, 210);
        setColor(cr, look.trim);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            circle(cr, 0, 126 + i * 24, 2.8);
            setColor(cr, goldLight());
            cairo_fill(cr);
        }
    }
    if (girl) {
        // A dupatta over both shoulders.
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 30 * s, 108);
            cairo_curve_to(cr, 60 * s, 112, 80 * s, 124, 82 * s, 150);
            // The outer edge ends at 96, 470, which is the corner of her kurta's hem. It comes
            // before the arms, so the sleeves lie over it.
            cairo_curve_to(cr, 86 * s, 260, 90 * s, 380, 96 * s, 470);
            cairo_line_to(cr, 66 * s, 470);
            cairo_curve_to(cr, 62 * s, 360, 56 * s, 230, 50 * s, 150);
            cairo_curve_to(cr, 46 * s, 128, 38 * s, 116, 30 * s, 108);
            cairo_close_path(cr);
            setLinear(cr, 50 * s, 0, 96 * s, 0, {{0, look.accent}, {1, darker(look.accent, 0.15)}});
            fillOutlined(cr, darker(look.accent, 0.3), 1.2);
        }
    }
    const Rgba sleeve = look.outfit, outline = darker(look.outfitDark, 0.2);
    // The arm away from the phone rests at the side; the other brings the phone up.
    limb(cr, {-shoulder + 4, 140}, {-shoulder - 14, 200}, {-shoulder - 12, 270}, {-shoulder - 2, 330}, 32, sleeve,
         outline, 0.78);
    if (pose == Pose::Phone) {
        // Two pieces make the bent arm: the upper one ends 27.2 wide at the elbow, where the
        // forearm starts at 27.
        limb(cr, {shoulder - 4, 140}, {shoulder + 16, 180}, {shoulder + 18, 236}, {shoulder + 4, 258}, 32, sleeve,
             outline, 0.85);
        limb(cr, {shoulder + 4, 258}, {shoulder - 10, 250}, {44, 214}, {30, 186}, 27, sleeve, outline, 0.8);
        // Comes after the sleeve, so the hand covers the end of it.
        phoneInHand(cr, 22, 162, -0.15);
        if (girl) bangles(cr, 38, 200, 0.9, 3);
    } else {
        // Any other pose, Namaste included, lets this arm hang as a mirror image of the first.
        limb(cr, {shoulder - 4, 140}, {shoulder + 14, 200}, {shoulder + 12, 270}, {shoulder + 2, 330}, 32, sleeve,
             outline, 0.78);
    }
}

}  // namespace

// The values fill Look by position, so their order must match its fields. The groom's and bride's
// painters here take the cloth, its dark shade and the accent from it; casualBody uses the trim
// too.
Look groomLook() { return {Role::Groom, hex(0xF3E4C4), hex(0xD8C096), gold(), hex(0xC8102E)}; }
Look brideLook() { return {Role::Bride, hex(0xC8102E), hex(0x8E0A20), gold(), hex(0xD01631)}; }
Look boyLook() { return {Role::Boy, hex(0x1F8A9A), hex(0x136170), hex(0xFFE7A6), hex(0xF3A32B)}; }
Look girlLook() { return {Role::Girl, hex(0xD81B60), hex(0x9E1248), hex(0xFFD54F), hex(0xFFC233)}; }

void drawBody(cairo_t* cr, const Look& look, Pose pose, double length)
{
    cairo_save(cr);
    // Set before the shift, so length counts from the caller's origin: at 300, everything below y
    // = 300 is cut, shadows included.
    cairo_rectangle(cr, -400, -400, 800, 400 + length);
    cairo_clip(cr);
    // The body painters' coordinates are lower than the head's by kBodyRaise; this brings the neck
    // up to meet the head.
    cairo_translate(cr, 0, -kBodyRaise);
    switch (look.role) {
    case Role::Groom: groomBody(cr, look, pose); break;
    case Role::Bride: brideBody(cr, look, pose, length); break;
    case Role::Boy:
    case Role::Girl: casualBody(cr, look, pose); break;
    }
    cairo_restore(cr);
}

}  // namespace assetgen::kit
