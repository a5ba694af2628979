// The invitation card's ten motifs, centred on (0, 0) within +-85.
#include "art/Card.h"

#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::card {

namespace {

using namespace kit;
using namespace kit::palette;

// Sets the source only; the caller has the path ready and fills it afterwards. The light sits up
// and left of the origin, so the shape should lie round (0, 0): for r = 70 it is at (-21, -28) and
// the darkest gold is reached 91 from the origin.
void goldBody(cairo_t* cr, double r)
{
    setRadial2(cr, -r * 0.3, -r * 0.4, 1, 0, 0, r * 1.3, {{0, goldLight()}, {0.45, gold()}, {1, goldDark()}});
}

// Kalash with mango leaves and a coconut
void kalash(cairo_t* cr)
{
    // Seven leaves fan out to 1.08 radians either side of upright, their bases spread from x -21
    // to 21. They come first so that the coconut and the pot hide the bases.
    for (int i = -3; i <= 3; ++i) leaf(cr, i * 7, -30, -kPi / 2 + i * 0.36, 44, leaf());
    cairo_new_path(cr);
    ellipse(cr, 0, -46, 20, 24);
    setRadial2(cr, -6, -54, 1, 0, -46, 26, {{0, hex(0xB07A48)}, {1, hex(0x5E3A1C)}});
    fillOutlined(cr, hex(0x3E2410), 1.5);
    // The outline takes its context as an argument because it is handed to dropShadow and gloss as
    // well as called directly. One lambda keeps shadow, body and shine on the same shape.
    auto pot = [](cairo_t* c) {
        cairo_move_to(c, -22, -26);
        // The control points at -78 and -70 only pull the curve: halfway along it reaches x of
        // about -62, so the pot is some 124 wide.
        cairo_curve_to(c, -78, -6, -70, 62, -28, 76);
        cairo_line_to(c, 28, 76);
        cairo_curve_to(c, 70, 62, 78, -6, 22, -26);
        cairo_close_path(c);
    };
    dropShadow(cr, pot, 4, 2, 3, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    pot(cr);
    goldBody(cr, 70);
    fillOutlined(cr, goldDark(), 2);
    cairo_new_path(cr);
    // At this height the pot reaches about 60 either side of the middle, so a band ending at 56
    // leaves its outline showing.
    cairo_rectangle(cr, -56, 12, 112, 10);
    setColor(cr, red());
    cairo_fill(cr);
    cairo_new_path(cr);
    star(cr, 0, 44, 8, 13, 6);
    setColor(cr, red());
    cairo_fill(cr);
    // The shine is put on last so that it lies over the band and the star as well as the gold.
    gloss(cr, pot, -26, 20, 0.35);
}

// A lotus on its leaf
void lotusOnLeaf(cairo_t* cr)
{
    cairo_new_path(cr);
    // The leaf spans y 34 to 70, which the gradient matches from end to end. It has to precede the
    // flower that rests on it.
    ellipse(cr, 0, 52, 80, 18);
    setLinear(cr, 0, 34, 0, 70, {{0, hex(0x5CB85C)}, {1, hex(0x2E7D32)}});
    fillOutlined(cr, hex(0x1B5E20), 1.5);
    lotus(cr, 0, 44, 120, hex(0xF06292), hex(0xFFD54F));
}

// A peacock facing right, its fan held up behind it
void peacock(cairo_t* cr)
{
    for (int k = 0; k < 9; ++k) {
        // The angles run from -0.95 pi to -0.07 pi. As y points down, negative angles point up, so
        // the nine feathers fan from the left over the top to the right. The fifth, at -0.51 pi,
        // stands almost upright.
        const double a = -kPi * 0.95 + k * kPi * 0.11;
        // The feathers spring from (-10, 30), a point the body painted later covers. An eye is
        // centred at the tip of its stem, 70 out.
        const double fx = -10 + std::cos(a) * 70, fy = 30 + std::sin(a) * 70;
        cairo_new_path(cr);
        cairo_move_to(cr, -10, 30);
        cairo_line_to(cr, fx, fy);
        setColor(cr, hex(0x2E7D32));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        ellipse(cr, fx, fy, 11, 13);
        setColor(cr, hex(0x1E9E6A));
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, fx, fy, 6.5, 8);
        setColor(cr, hex(0x1CB5C4));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, fx, fy + 1, 3.5);
        setColor(cr, hex(0x1A2E7A));
        cairo_fill(cr);
    }
    // One closed outline, traced from the tail end up the back to the head, round the beak and
    // down the breast.
    auto body = [](cairo_t* c) {
        cairo_move_to(c, -30, 70);
        cairo_curve_to(c, -40, 30, -10, 10, 8, 4);
        cairo_curve_to(c, 22, -4, 18, -30, 24, -44);
        cairo_curve_to(c, 28, -56, 44, -56, 46, -44);
        // These two straight lines make the beak, which ends at (58, -40); the rest of the outline
        // is curved.
        cairo_line_to(c, 58, -40);
        cairo_line_to(c, 46, -36);
        cairo_curve_to(c, 40, -20, 44, 10, 36, 36);
        cairo_curve_to(c, 28, 60, 0, 74, -30, 70);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    // The gradient spans -56 to 74, the heights of the outermost control points, so the body fits
    // within it.
    setLinear(cr, 0, -56, 0, 74, {{0, hex(0x2A5BD7)}, {1, hex(0x0D2A7A)}});
    fillOutlined(cr, hex(0x0A1A4A), 1.5);
    cairo_new_path(cr);
    circle(cr, 38, -46, 3);
    setColor(cr, white());
    cairo_fill(cr);
    // The crest fans from one root to x 23, 30 and 37. A dot is drawn after its stem and hides the
    // end.
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 34, -56);
        cairo_line_to(cr, 30 + k * 7, -72);
        setColor(cr, hex(0x0D2A7A));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, 30 + k * 7, -73, 3);
        setColor(cr, hex(0x1CB5C4));
        cairo_fill(cr);
    }
    for (double lx : {-6.0, 10.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, lx, 68);
        cairo_line_to(cr, lx, 84);
        setColor(cr, hex(0xC9A050));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Ganesha: a golden silhouette of head, ears, trunk and crown
void ganesha(cairo_t* cr)
{
    // Both ears go into one path, so a single gradient centred between them lights them evenly.
    // They are painted before the head, which overlaps their inner sides.
    auto ears = [](cairo_t* c) {
        ellipse(c, -46, -2, 34, 42);
        ellipse(c, 46, -2, 34, 42);
    };
    cairo_new_path(cr);
    ears(cr);
    setRadial2(cr, 0, -10, 2, 0, 0, 80, {{0, hex(0xFFD27A)}, {1, hex(0xD08A1A)}});
    fillOutlined(cr, goldDark(), 2);
    // The outline starts at the left temple, crosses the brow and narrows into the trunk. The
    // trunk's near edge curls out to the tip round (44, 44), and the far edge comes back through
    // (34, 74) to the left cheek.
    auto head = [](cairo_t* c) {
        cairo_move_to(c, -34, -30);
        cairo_curve_to(c, -36, -62, 36, -62, 34, -30);
        cairo_curve_to(c, 34, 0, 20, 10, 14, 24);
        cairo_curve_to(c, 10, 44, 20, 62, 38, 60);
        cairo_curve_to(c, 46, 58, 48, 48, 44, 44);
        cairo_curve_to(c, 54, 52, 50, 72, 34, 74);
        cairo_curve_to(c, 8, 78, -6, 56, -8, 30);
        cairo_curve_to(c, -20, 14, -34, 0, -34, -30);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    head(cr);
    // For a radius of 60 the highlight falls at (-18, -24), on the left of the face.
    goldBody(cr, 60);
    fillOutlined(cr, goldDark(), 2);
    cairo_new_path(cr);
    // The brow's curve peaks at about y -54, so a crown whose base is at -46 overlaps the head and
    // hides the top of it. This must therefore come after the head.
    polygon(cr, {{-28, -46}, {-20, -76}, {-8, -60}, {0, -86}, {8, -60}, {20, -76}, {28, -46}});
    setGold(cr, -28, -86, 28, -46);
    fillOutlined(cr, goldDark(), 1.5);
    for (double ex : {-14.0, 14.0}) {
        cairo_new_path(cr);
        ellipse(cr, ex, -22, 4, 5);
        setColor(cr, hex(0x3E2410));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -40);
    cairo_line_to(cr, 10, -40);
    setColor(cr, red());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The dot spans y -52 to -44 and so straddles the crown's lower edge; drawn any earlier, the
    // crown would cover part of it.
    circle(cr, 0, -48, 4);
    setColor(cr, red());
    cairo_fill(cr);
}

// A diya with its glow
void diyaGlow(cairo_t* cr)
{
    scoped(cr, [&] {
        cairo_new_path(cr);
        circle(cr, 0, -20, 70);
        // The outer stop is the same yellow at zero opacity, so the glow fades out exactly at the
        // circle's edge, with no visible rim and no change of hue.
        setRadial(cr, 0, -20, 0, 70, {{0, withAlpha(hex(0xFFD54F), 0.55)}, {1, withAlpha(hex(0xFFD54F), 0)}});
        cairo_fill(cr);
    });
    // The lamp goes over its glow; the other way round, the yellow would tint the lamp too.
    diya(cr, 0, 30, 130);
}

// Two temple bells under an arch of marigolds
void templeBells(cairo_t* cr)
{
    garlandSwag(cr, -70, -62, 70, -62, 28, 8);
    // The bells are 72 wide at the rim. Centred 40 either side of the middle they span -76 to -4
    // and 4 to 76, leaving a gap of 8.
    for (double bx : {-40.0, 40.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx, -50);
        // The cord runs 2 units below the bell's top at -16, and the bell painted next hides its
        // end.
        cairo_line_to(cr, bx, -14);
        setColor(cr, red());
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The lambda captures the bell's centre, so one mirrored outline serves both bells.
        auto bell = [bx](cairo_t* c) {
            cairo_move_to(c, bx - 8, -16);
            cairo_curve_to(c, bx - 30, -10, bx - 26, 30, bx - 36, 48);
            cairo_line_to(c, bx + 36, 48);
            cairo_curve_to(c, bx + 26, 30, bx + 30, -10, bx + 8, -16);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        bell(cr);
        // Equal y values make the gradient run purely sideways across the rim's full width, which
        // gives the bell its rounded look.
        setLinear(cr, bx - 36, 0, bx + 36, 0, goldStops());
        fillOutlined(cr, goldDark(), 1.8);
        cairo_new_path(cr);
        // The clapper's top at y 47 overlaps the rim at 48 by one unit, so it looks attached.
        circle(cr, bx, 54, 7);
        setGold(cr, bx - 7, 47, bx + 7, 61);
        fillOutlined(cr, goldDark(), 1.2);
    }
}

// A royal elephant in a red caparison, facing right
void elephant(cairo_t* cr)
{
    // One closed outline runs from the rump over the back and head, down the trunk and back along
    // the legs and belly. The feet stand at y 62, one leg between x 36 and 54 and the other
    // between -40 and -22.
    auto body = [](cairo_t* c) {
        cairo_move_to(c, -70, 10);
        cairo_curve_to(c, -72, -40, -10, -52, 26, -40);
        cairo_curve_to(c, 50, -56, 78, -30, 70, 0);
        cairo_curve_to(c, 72, 20, 84, 40, 80, 60);
        cairo_curve_to(c, 76, 66, 68, 64, 70, 56);
        cairo_curve_to(c, 72, 40, 58, 28, 54, 30);
        cairo_line_to(c, 54, 62);
        cairo_line_to(c, 36, 62);
        cairo_line_to(c, 34, 36);
        cairo_line_to(c, -20, 38);
        cairo_line_to(c, -22, 62);
        cairo_line_to(c, -40, 62);
        cairo_line_to(c, -44, 34);
        cairo_curve_to(c, -62, 30, -70, 24, -70, 10);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, 0, -56, 0, 62, {{0, hex(0xB8B0C4)}, {1, hex(0x6E6680)}});
    fillOutlined(cr, hex(0x3E3850), 2);
    cairo_new_path(cr);
    // The cloth is a separate shape painted over the finished body, so it needs no cut-out in the
    // outline above.
    cairo_move_to(cr, -40, -38);
    cairo_curve_to(cr, -20, -46, 20, -44, 30, -36);
    cairo_line_to(cr, 24, 22);
    cairo_line_to(cr, -42, 24);
    cairo_close_path(cr);
    setLinear(cr, 0, -44, 0, 24, {{0, hex(0xE0243C)}, {1, hex(0x9E0F28)}});
    fillOutlined(cr, goldDark(), 2);
    // The studs run from x -36 to 20 along the hem, which spans -42 to 24. The gradient's box
    // moves with the stud; one box for the whole row would give them differing shades of gold.
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        circle(cr, -36 + k * 14, 24, 4);
        setGold(cr, -40 + k * 14, 20, -32 + k * 14, 28);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, 56, -16, 3.5);
    setColor(cr, ink());
    cairo_fill(cr);
    cairo_new_path(cr);
    // The gold plate lies on the forehead, above the eye at (56, -16), and is painted last of all.
    polygon(cr, {{40, -40}, {58, -44}, {66, -30}, {48, -28}});
    setGold(cr, 40, -44, 66, -28);
    cairo_fill(cr);
}

// Wedding rings with a heart
void weddingRings(cairo_t* cr)
{
    heart(cr, 0, -44, 36);
    setLinear(cr, 0, -70, 0, -20, {{0, hex(0xFF5A7A)}, {1, hex(0xC8102E)}});
    fillOutlined(cr, hex(0x7A0A1C), 1.5);
    for (double rx : {-22.0, 22.0}) {
        cairo_new_path(cr);
        circle(cr, rx, 26, 38);
        // The inner circle cuts a hole under the even-odd rule, leaving a hoop 9 wide. The rings
        // span -60 to 16 and -16 to 60, so they overlap in the middle, the right one on top.
        circle(cr, rx, 26, 29);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setLinear(cr, rx - 38, 0, rx + 38, 0, goldStops());
        cairo_fill(cr);
        // The winding rule is restored at once, since the setting would otherwise carry over to
        // later fills.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    cairo_new_path(cr);
    // The stone spans y -20 to 0 and straddles the top of the left ring, which is at 26 - 38 =
    // -12. It follows the loop so that it sits on the gold.
    polygon(cr, {{-22, -20}, {-12, -10}, {-22, 0}, {-32, -10}});
    setRadial2(cr, -25, -13, 1, -22, -10, 12, {{0, white()}, {0.6, hex(0xCFEFFF)}, {1, hex(0x7AB8D8)}});
    fillOutlined(cr, hex(0x5A8AA8), 1);
}

// A pair of shehnai crossed, with a tassel
void shehnai(cairo_t* cr)
{
    for (int s = -1; s <= 1; s += 2)
        scoped(cr, [&] {
            // The pipe is drawn upright and turned about the origin by 0.5 radians, so the two
            // cross at (0, 0). The mouthpiece at (0, -78) ends up near (37, -68) for s = 1 and
            // (-37, -68) for s = -1.
            cairo_rotate(cr, s * 0.5);
            cairo_new_path(cr);
            cairo_move_to(cr, -5, -78);
            cairo_line_to(cr, 5, -78);
            cairo_line_to(cr, 12, 40);
            cairo_curve_to(cr, 30, 56, 32, 70, 30, 76);
            cairo_line_to(cr, -30, 76);
            cairo_curve_to(cr, -32, 70, -30, 56, -12, 40);
            cairo_close_path(cr);
            setLinear(cr, -30, 0, 30, 0, {{0, hex(0x5E3A1C)}, {0.5, hex(0xA0672E)}, {1, hex(0x5E3A1C)}});
            fillOutlined(cr, hex(0x3E2410), 1.5);
            // Gold bands at y -50, -28, -6 and 16. They are drawn in the pipe's own frame and so
            // turn with it.
            for (int k = 0; k < 4; ++k) {
                cairo_new_path(cr);
                cairo_rectangle(cr, -7, -50 + k * 22, 14, 4);
                setGold(cr, -7, 0, 7, 0);
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            cairo_rectangle(cr, -31, 70, 62, 7);
            setGold(cr, -31, 70, 31, 77);
            cairo_fill(cr);
        });
    // Placed outside the loop, so it is not rotated, and after both pipes, so it hides their
    // crossing.
    marigold(cr, 0, -6, 13, marigold());
}

// A mandap: four pillars, a domed canopy and a garland
void mandap(cairo_t* cr)
{
    // The pillars run from -20 to 76, which is 2 units into both the canopy, ending at -18, and
    // the plinth, starting at 74. Those are painted later and cover the ends.
    for (double px : {-62.0, -30.0, 30.0, 62.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, px - 5, -20, 10, 96);
        setLinear(cr, px - 5, 0, px + 5, 0, goldStops());
        fillOutlined(cr, goldDark(), 1);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -78, -18);
    // The two halves mirror each other and meet at (0, -84). The control points beside the meeting
    // point share its height, so the top is smooth.
    cairo_curve_to(cr, -70, -70, -20, -84, 0, -84);
    cairo_curve_to(cr, 20, -84, 70, -70, 78, -18);
    cairo_close_path(cr);
    setLinear(cr, 0, -84, 0, -18, {{0, hex(0xE0243C)}, {1, hex(0x8E0F24)}});
    fillOutlined(cr, goldDark(), 2.5);
    cairo_new_path(cr);
    // Centred 4 above the dome's top, the star covers the point where the halves meet.
    star(cr, 0, -88, 8, 9, 4);
    setGold(cr, -9, -97, 9, -79);
    cairo_fill(cr);
    garlandSwag(cr, -70, -14, 70, -14, 22, 6.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, -80, 74, 160, 10);
    setGold(cr, -80, 74, 80, 84);
    fillOutlined(cr, goldDark(), 1);
    // The sacred fire between the pillars.
    cairo_new_path(cr);
    teardrop(cr, 0, 54, 12, 30);
    // The gradient's ends follow from the flame's numbers: 54 - 30 = 24 at the tip and 54 + 12 =
    // 66 at the base.
    setLinear(cr, 0, 24, 0, 66, {{0, hex(0xFFE082)}, {1, hex(0xF57C00)}});
    cairo_fill(cr);
}

using MotifPainter = void (*)(cairo_t* cr);
// Motif t is entry t - 1. A new motif needs an entry here and a higher limit in drawMotif, where
// the 10 is written out.
const MotifPainter kMotifs[] = {kalash, lotusOnLeaf, peacock, ganesha, diyaGlow, templeBells, elephant, weddingRings, shehnai, mandap};

}  // namespace

// The caller moves the origin to the motif's centre beforehand, as no position is passed. The
// round joins and caps set here serve all the painters and remain set on return; a number outside
// 1 to 10 draws nothing.
void drawMotif(cairo_t* cr, int t)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (t >= 1 && t <= 10) kMotifs[t - 1](cr);
}

}  // namespace assetgen::card
