// First versions of the ceremony images: the six tools and their icons, the garlands, the tied
// knot, the mangalsutra, the sindoor mark, the bride's close-up and the two full-screen pictures.
#include <cmath>
#include <string>

#include "Registry.h"
#include "b_figures.h"
#include "b_kit.h"

namespace {
using namespace bkit;
// In these y-down drawings angles grow clockwise on screen, so an arc from 0 to kPi is the lower
// half of a circle. The pendant cups and the canopy scallops rely on this.
constexpr double kPi = 3.14159265358979323846;
const char* kFolder = "WeddingView";
const char* kVersion = "first-b1";

// ---- shared pieces ---------------------------------------------------------------------------
// Flames rising from (x, base), about `h` tall.
void fire(cairo_t* cr, double x, double base, double h, uint64_t seed) {
    Rng rng(seed);
    // The glow fades to nothing at 0.8 h, exactly the radius of the circle it fills, so no rim
    // shows. It reaches 1.2 h above the base and 0.4 h below it, so an image needs more room than
    // the flames alone.
    radial(cr, x, base - h * 0.4, 0, h * 0.8, {{0, hex(0xFFD060), 0.55}, {1, hex(0xFF8020), 0}});
    circle(cr, x, base - h * 0.4, h * 0.8);
    cairo_fill(cr);
    // Sideways offset, share of the height and tip colour for each tongue. The order is back to
    // front: short red ones at the sides, then orange, then the tallest in yellow.
    const struct {
        double dx, k;
        uint32_t c;
    } tongues[] = {{-0.32, 0.6, 0xE8401A}, {0.3, 0.65, 0xE8401A}, {-0.12, 0.9, 0xF57A1A}, {0.14, 0.85, 0xF57A1A}, {0, 1.0, 0xFFB52A}};
    for (const auto& t : tongues) {
        // The random factor lies between 0.9 and 1.1, so the middle tongue ends up 0.9 h to 1.1 h
        // tall. The seed keeps this height the same in each run.
        const double fx = x + t.dx * h * 0.6, fh = h * t.k * (0.9 + 0.2 * rng.uni());
        cairo_new_path(cr);
        cairo_move_to(cr, fx - h * 0.2, base);
        cairo_curve_to(cr, fx - h * 0.28, base - fh * 0.5, fx - h * 0.02, base - fh * 0.6, fx + h * 0.04, base - fh);
        cairo_curve_to(cr, fx + h * 0.08, base - fh * 0.6, fx + h * 0.28, base - fh * 0.45, fx + h * 0.2, base);
        cairo_close_path(cr);
        // The gradient follows this tongue's own height, so its tip has its full colour however
        // tall it came out.
        linear(cr, 0, base - fh, 0, base, {{0, hex(t.c)}, {1, hex(0xFFE890)}});
        cairo_fill(cr);
    }
    // A pale core pointing straight up, since -pi / 2 is upwards with y down. It goes last to lie
    // over the tongues.
    petal(cr, x, base, h * 0.45, h * 0.1, -kPi / 2);
    fill(cr, hex(0xFFF8D0), 0.9);
}

// Square fire pit (havan kund) seen slightly from above, top rim centred at (x, y).
void kund(cairo_t* cr, double x, double y, double w, bool withFire, uint64_t seed) {
    const double h = w * 0.45;
    // The fire is drawn before the pit, with its base 0.1 h below the rim, so the front wall and
    // the rim hide the foot of the flames.
    if (withFire) fire(cr, x, y + h * 0.1, w * 0.9, seed);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w * 0.42, y + h);
    cairo_line_to(cr, x - w * 0.42, y + h);
    cairo_close_path(cr);
    linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, hex(0x8A4A2A)}, {0.5, hex(0xC8784A)}, {1, hex(0x7A3A1E)}});
    cairo_fill(cr);
    for (int i = 1; i < 3; ++i) {
        // Lines at one third and two thirds of the depth. They shorten by 0.04 w per step at each
        // end while the wall narrows by about 0.027 w, so their ends stay inside the wall.
        cairo_move_to(cr, x - w / 2 + w * 0.04 * i, y + h * i / 3);
        cairo_line_to(cr, x + w / 2 - w * 0.04 * i, y + h * i / 3);
    }
    stroke(cr, hex(0xF4D8A0), w * 0.02, 0.8);
    // The rim is 1.1 w wide and lies across the wall's top edge, covering the join between pit and
    // fire.
    roundRect(cr, x - w * 0.55, y - w * 0.05, w * 1.1, w * 0.1, w * 0.03);
    goldPaint(cr, x - w * 0.55, 0, x + w * 0.55, 0);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        circle(cr, x - w * 0.36 + i * w * 0.18, y + h * 0.5, w * 0.035);
        fill(cr, tone::red());
    }
}

// The jaimala: from both sides of the neck it widens over the chest and meets in a tassel.
void jaimala(cairo_t* cr, double cx, double top, double neckHalf, double chestHalf, double depth, Bead kind, Rgb c,
             uint64_t seed) {
    const double bottom = top + depth;
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        // Both sides end at (cx, bottom). The first control point lies beyond chestHalf, which
        // makes the string bulge outwards before it turns in to the centre.
        garlandCurve(cr, cx + s * neckHalf, top, cx + s * chestHalf * 1.25, top + depth * 0.3, cx + s * chestHalf * 0.9,
                     bottom - depth * 0.12, cx, bottom, 11, kind, c, seed + side * 3);
        // A thinner jasmine string starts 4 px further out and 8 px lower, then runs inside the
        // main one and ends 8 px above its end.
        garlandCurve(cr, cx + s * (neckHalf + 4), top + 8, cx + s * chestHalf * 1.05, top + depth * 0.32,
                     cx + s * chestHalf * 0.7, bottom - depth * 0.16, cx, bottom - 8, 6.5, Bead::Jasmine, c, seed + side * 5);
    }
    // Drawn after both sides so that the rose covers the point where the strings meet.
    rose(cr, cx, bottom + 6, 15, tone::red());
    // These reach bottom + 52 before the tassel drops. For the 300 px tall garland images bottom
    // is 14 + 210 = 224, so the strands end at 276.
    for (int i = -1; i <= 1; ++i) strand(cr, cx + i * 10, bottom + 18, 34, 5.5, Bead::Marigold, tone::marigold(), seed + 20 + i);
}

// halfW and depth set the size of the chain, while s scales the beads and the pendant. The pendant
// hangs 35 s below top + depth, so the caller has to leave that much room under the chain.
void mangalsutra(cairo_t* cr, double cx, double top, double halfW, double depth, double s) {
    const double bottom = top + depth;
    for (int side = -1; side <= 1; side += 2) {
        const int n = 20;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n;
            // t runs from the neck to the pendant. Halfway, at t = 0.5, the bead is at 0.4625
            // halfW from the centre and 0.4125 of the depth. At t = 1 both sides meet at (cx,
            // bottom).
            const double x = cx + side * halfW * (1 - t) * (1 - 0.15 * t), y = top + depth * (t * t * 0.35 + t * 0.65);
            // Picks beads 4, 9, 14 and 19 of the 21 on each side as larger gold ones; the rest are
            // black.
            if (i % 5 == 4) {
                circle(cr, x, y, 4.2 * s);
                goldPaint(cr, x - 4 * s, y - 4 * s, x + 4 * s, y + 4 * s);
            } else {
                circle(cr, x, y, 3.4 * s);
                radial(cr, x - s, y - s, 0, 3.4 * s, {{0, hex(0x606060)}, {1, hex(0x050505)}});
            }
            cairo_fill(cr);
        }
    }
    // Pendant: two gold vatis (cups) under a bail.
    circle(cr, cx, bottom + 6 * s, 5 * s);
    goldPaint(cr, cx - 5 * s, 0, cx + 5 * s, 0);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // Lower half circles, closed by a straight top, form the cups. With centres 11 s from the
        // middle and radius 10 s they leave a gap of 2 s between them.
        cairo_arc(cr, cx + side * 11 * s, bottom + 16 * s, 10 * s, 0, kPi);
        cairo_close_path(cr);
        goldPaint(cr, cx - 20 * s, 0, cx + 20 * s, 0);
        cairo_fill_preserve(cr);
        stroke(cr, tone::goldDark(), 1.2 * s);
    }
    gem(cr, cx, bottom + 30 * s, 5 * s, tone::red());
}

// A red sash with a gold border along the curve, tied in a knot at its middle.
void gathbandhan(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width) {
    // The sash passes through (mx, my), `sag` below the middle of its ends, and the loose ends of
    // the knot hang to my + 64. In the 180 px tall knot image my is 33 + 60 = 93, so they end at
    // 157 plus the rounded cap.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    // Not undone at the end: there is no save here, so the round cap stays set for whatever the
    // caller strokes next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same curve is built again for each pass and stroked narrower. With width 20, gold 20
    // wide lies under red 15 wide, which leaves a 2.5 px gold border on both edges.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        // The control points beside the knot share its y, so the two halves join with a level
        // tangent and no kink.
        cairo_curve_to(cr, x0 + (mx - x0) * 0.5, my + sag * 0.3, mx - 30, my, mx, my);
        cairo_curve_to(cr, mx + 30, my, x1 - (x1 - mx) * 0.5, my + sag * 0.3, x1, y1);
        if (pass == 0)
            stroke(cr, tone::gold(), width);
        else if (pass == 1)
            stroke(cr, tone::red(), width * 0.75);
        else {
            // Round caps lengthen each dash by the line width, so a dash of 2 shows as about 5 px
            // of thread with gaps of about 7.
            const double dash[] = {2, 10};
            cairo_set_dash(cr, dash, 2, 0);
            stroke(cr, tone::goldLight(), 3);
            // Back to a solid line, or the knot's loose ends below would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    // Knot and its two loose ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + side * 10, my + 30, mx + side * 24, my + 44, mx + side * 20, my + 64);
        stroke(cr, tone::gold(), width * 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + side * 10, my + 30, mx + side * 24, my + 44, mx + side * 20, my + 64);
        stroke(cr, tone::red(), width * 0.55);
    }
    // The knot goes on after the loose ends so that it hides where they start.
    ellipse(cr, mx, my, width * 0.75, width * 0.6);
    radial(cr, mx - 4, my - 4, 0, width, {{0, hex(0xF04050)}, {1, tone::maroon()}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), 3);
    circle(cr, mx, my, 4);
    fill(cr, tone::goldLight());
}

// Mandap backdrop for the full-screen pictures: pillars, canopy, garlands, floor. Opaque.
void mandap(cairo_t* cr, int w, int h, uint64_t seed) {
    // The backdrop covers the whole image, so this must come before any other drawing.
    backdrop(cr, w, h, hex(0x6A0E2A), hex(0xE8703A), hex(0xFFD8B0), seed, false);
    // The floor starts at screen y 724. sy assumes a height of 1024, and the scallops below assume
    // a width of 768, so the pictures built on this use that size.
    const double floorY = sy(300);
    linear(cr, 0, floorY, 0, h, {{0, hex(0xC88A5A)}, {1, hex(0x7A4A2A)}});
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    cairo_fill(cr);
    // Rangoli circle on the floor.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, sy(170));
    // Flattens the circle to lie on the floor: radius 330 becomes about 106 px up and down from y
    // 854, which fits below the floor line at 724.
    cairo_scale(cr, 1, 0.32);
    mandala(cr, 0, 0, 330, hex(0xFFE0A0), 0.5, 20);
    cairo_restore(cr);
    for (int side = 0; side < 2; ++side) {
        // The left pillar spans x 40 to 96 and the right one w - 96 to w - 40, so both stand
        // equally far from their edge.
        const double x = side ? w - 96 : 40;
        cairo_rectangle(cr, x, sy(930), 56, sy(300) - sy(930));
        linear(cr, x, 0, x + 56, 0, {{0, hex(0xB8862A)}, {0.5, hex(0xFFE08A)}, {1, hex(0x9A6A10)}});
        cairo_fill(cr);
        for (int k = 0; k < 6; ++k) {
            // Six bands, 100 px apart from y 144 to 644, each 4 px wider than the pillar on both
            // sides.
            cairo_rectangle(cr, x - 4, sy(880 - k * 100), 64, 10);
            fill(cr, tone::red());
        }
    }
    // Canopy with scallops and hanging garlands.
    cairo_rectangle(cr, 0, 0, w, sy(930));
    linear(cr, 0, 0, 0, sy(930), {{0, hex(0x8A0E2A)}, {1, tone::red()}});
    cairo_fill(cr);
    // Sixteen scallops of 48 px fill exactly 768 px.
    for (int i = 0; i < 16; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 24 + i * 48, sy(930), 24, 0, kPi);
        fill(cr, tone::red());
        // The path is built again for the gold line, because the fill above has used it up.
        cairo_new_path(cr);
        cairo_arc(cr, 24 + i * 48, sy(930), 24, 0, kPi);
        stroke(cr, tone::gold(), 3);
    }
    // A separate sequence from the backdrop's seed, giving each garland and strand its own seed in
    // turn. Adding a draw in between would change the flowers after it.
    Rng rng(seed + 1);
    for (int i = 0; i < 4; ++i)
        garland(cr, i * w / 4.0, sy(920), (i + 1) * w / 4.0, sy(920), 40, 10, Bead::Marigold, tone::marigold(), rng.next());
    // The strands hang at x 192, 384 and 576 in a 768 px image, where two garland spans meet.
    for (int i = 1; i < 4; ++i) strand(cr, i * w / 4.0, sy(915), 150, 8, Bead::Mixed, tone::marigold(), rng.next());
}

// A seated figure: the bust over a crossed-legs base.
void seatedGroom(cairo_t* cr, double x, double headY, double r) {
    // The legs are drawn first so the bust overlaps them. With headY = 464 and r = 58, their lower
    // edge is at 464 + 5.2 * 58 = 765.6, just past the front of the floor line at 724.
    ellipse(cr, x, headY + r * 4.4, r * 2.0, r * 0.8);
    linear(cr, 0, headY + r * 3.8, 0, headY + r * 5.2, {{0, hex(0xF6EAD0)}, {1, hex(0xC8B088)}});
    cairo_fill(cr);
    bfig::groomBust(cr, x, headY, r);
}

void seatedBride(cairo_t* cr, double x, double headY, double r) {
    // As for the groom but slightly wider. With headY = 476 and r = 54 the lower edge comes to
    // about 760, nearly level with his.
    ellipse(cr, x, headY + r * 4.4, r * 2.2, r * 0.85);
    linear(cr, 0, headY + r * 3.8, 0, headY + r * 5.2, {{0, tone::red()}, {1, tone::maroon()}});
    cairo_fill(cr);
    bfig::brideBust(cr, x, headY, r);
}

// ---- tools -------------------------------------------------------------------------------------
void tray(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h * 0.52;
    shadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy + 6, w * 0.45, h * 0.34); }, 0, 4, 8, 0.45);
    // At 260 x 212 the plate reaches 122 px to each side of the centre, leaving about 8 px for the
    // edge of the shadow.
    ellipse(cr, cx, cy, w * 0.47, h * 0.38);
    goldPaint(cr, 0, cy - h * 0.38, 0, cy + h * 0.38);
    cairo_fill(cr);
    ellipse(cr, cx, cy - 4, w * 0.38, h * 0.29);
    radial(cr, cx, cy - 10, 10, w * 0.4, {{0, tone::goldLight()}, {1, tone::gold()}});
    cairo_fill(cr);
    // Twenty-four dots, 15 degrees apart. Their ellipse of 0.425 w by 0.335 h is halfway between
    // the inner plate (0.38, 0.29) and the outer one (0.47, 0.38), so they sit in the middle of
    // the rim.
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        circle(cr, cx + w * 0.425 * std::cos(a), cy + h * 0.335 * std::sin(a), 3.2);
        fill(cr, i % 2 ? tone::red() : hex(0x1F9E6B));
    }
    mandala(cr, cx, cy - 4, w * 0.2, tone::goldDark(), 0.4, 12);
}

void garlandIcon(cairo_t* cr, int w, int h, Bead kind, Rgb c, uint64_t seed) {
    // A coiled garland seen from above: a ring of flowers.
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.36;
    // For Marigold each place gets a marigold, with i = 1, 4, 7, 10 and 13 in yellow. For another
    // kind only the odd places do, and the even ones get roses.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        const double x = cx + r * std::cos(a), y = cy + r * 0.82 * std::sin(a);
        if (kind == Bead::Marigold || i % 2)
            marigold(cr, x, y, 9.5, i % 3 == 1 ? tone::yellow() : c, seed + i);
        else
            rose(cr, x, y, 9, tone::red());
    }
    // Sits exactly on flower 4, at the bottom of the ring, and covers it with its larger radius.
    rose(cr, cx, cy + r * 0.82, 11, tone::red());
}

void knotIcon(cairo_t* cr, int w, int h) {
    // The knot centre is at 18 + 18 = 36, so its loose ends reach y 100, or about 106 with their
    // caps, in the 120 px tall icon.
    gathbandhan(cr, 12, 18, w - 12, 18, 18, 14);
}

// The radius is 14 px less than half the shorter side, 86 for a 200 px image, which leaves space
// for the shadow. The inner disc is 8 px smaller, so a gold ring remains.
void tapBadge(cairo_t* cr, int w, int h) {
    // Round gold medallion behind the tap tools.
    const double cx = w / 2.0, cy = h / 2.0 - 2, r = std::min(w, h) / 2.0 - 14;
    shadow(cr, [&](cairo_t* c) { circle(c, cx, cy + 3, r); }, 0, 4, 8, 0.5);
    circle(cr, cx, cy, r);
    goldPaint(cr, cx - r, cy - r, cx + r, cy + r);
    cairo_fill(cr);
    circle(cr, cx, cy, r - 8);
    radial(cr, cx, cy - r * 0.3, 0, r, {{0, hex(0xB02040)}, {1, tone::maroon()}});
    cairo_fill(cr);
}

void pheraIcon(cairo_t* cr, int w, int h) {
    tapBadge(cr, w, h);
    const double cx = w / 2.0, cy = h / 2.0 + 6;
    // Circular arrows round a flame: walking round the fire.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Flattens the ring of arrows so that it appears to lie on the ground; the flame is drawn
    // after the restore and keeps its shape.
    cairo_scale(cr, 1, 0.55);
    for (int i = 0; i < 3; ++i) {
        // Each arc takes a third of the circle less 0.5 radians: the first runs from 0.25 to about
        // 1.84. The gap leaves room for the arrowhead.
        const double a0 = i * 2 * kPi / 3 + 0.25, a1 = a0 + 2 * kPi / 3 - 0.5;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 62, a0, a1);
        stroke(cr, tone::goldLight(), 7);
        const double ax = 62 * std::cos(a1), ay = 62 * std::sin(a1);
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        // The arrowhead is modelled pointing along +x. Adding a quarter turn to a1 lines it up
        // with the circle's tangent, in the direction the arc was drawn.
        cairo_rotate(cr, a1 + kPi / 2);
        cairo_move_to(cr, 12, 0);
        cairo_line_to(cr, -8, -11);
        cairo_line_to(cr, -8, 11);
        cairo_close_path(cr);
        fill(cr, tone::goldLight());
        cairo_restore(cr);
    }
    cairo_restore(cr);
    fire(cr, cx, cy + 14, 62, 1301);
}

void sindoorBox(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h * 0.58;
    shadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy + 40, 72, 22); }, 0, 4, 8, 0.45);
    // Open lid leaning against the back, drawn first.
    cairo_new_path(cr);
    cairo_save(cr);
    // The pivot lies behind the box. The lid's centre is 30 px above it before the tilt of 0.35
    // radians, about 20 degrees to the right, and the body drawn later covers its lower part.
    cairo_translate(cr, cx + 30, cy - 26);
    cairo_rotate(cr, 0.35);
    ellipse(cr, 0, -30, 60, 30);
    goldPaint(cr, -60, 0, 60, 0);
    cairo_fill(cr);
    ellipse(cr, 0, -30, 48, 22);
    fill(cr, tone::maroon());
    gem(cr, 0, -30, 9, tone::red());
    cairo_restore(cr);
    // Round box body.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 70, cy - 10);
    cairo_line_to(cr, cx - 64, cy + 40);
    cairo_curve_to(cr, cx - 30, cy + 62, cx + 30, cy + 62, cx + 64, cy + 40);
    cairo_line_to(cr, cx + 70, cy - 10);
    cairo_close_path(cr);
    linear(cr, cx - 70, 0, cx + 70, 0, {{0, tone::maroon()}, {0.5, hex(0xE0203A)}, {1, tone::maroon()}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        circle(cr, cx - 54 + i * 18, cy + 20, 4);
        fill(cr, tone::goldLight());
    }
    // The rim ellipse covers the flat top edge of the body. The smaller powder ellipse above it
    // leaves a gold ring visible all round.
    ellipse(cr, cx, cy - 10, 70, 20);
    goldPaint(cr, cx - 70, 0, cx + 70, 0);
    cairo_fill(cr);
    // Powder heaped inside.
    ellipse(cr, cx, cy - 12, 58, 14);
    radial(cr, cx - 10, cy - 18, 0, 60, {{0, hex(0xFF5A3A)}, {1, hex(0xC81E10)}});
    cairo_fill(cr);
}

void jewelBox(cairo_t* cr, int w, int h) {
    // Open velvet box; the mangalsutra icon lies on the cushion at the image centre.
    const double cx = w / 2.0;
    shadow(cr, [&](cairo_t* c) { roundRect(c, 8, h * 0.3, w - 16, h * 0.6, 14); }, 0, 4, 6, 0.5);
    // The lid ends at 4 + 0.34 h, about 63 px at h = 174, while the box starts at 0.3 h, about 52.
    // The box is drawn later and covers this overlap, so the lid seems to stand behind it.
    roundRect(cr, 12, 4, w - 24, h * 0.34, 14);
    linear(cr, 0, 4, 0, h * 0.34, {{0, hex(0xA81838)}, {1, hex(0x5A0A1E)}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), 3);
    roundRect(cr, 8, h * 0.3, w - 16, h * 0.6, 14);
    linear(cr, 0, h * 0.3, 0, h * 0.9, {{0, hex(0x8E1634)}, {1, hex(0x4A0818)}});
    cairo_fill_preserve(cr);
    stroke(cr, tone::gold(), 3);
    roundRect(cr, 20, h * 0.34, w - 40, h * 0.5, 10);
    radial(cr, cx, h * 0.5, 4, w * 0.5, {{0, hex(0xF6E6D0)}, {1, hex(0xD8C0A0)}});
    cairo_fill(cr);
    circle(cr, cx, h * 0.85, 6);
    fill(cr, tone::gold());
}

// With these values the chain ends at y 50 and the pendant at about 80 in the 100 px tall icon.
void mangalsutraIcon(cairo_t* cr, int w, int h) { mangalsutra(cr, w / 2.0, 8, w * 0.42, h * 0.42, 0.85); }

// ---- targets and in-hand images ----------------------------------------------------------------
void drawGroomGarland(cairo_t* cr, int w, int h) {
    jaimala(cr, w / 2.0, 14, 26, 62, h * 0.7, Bead::Marigold, tone::marigold(), 1401);
}
void drawBrideGarland(cairo_t* cr, int w, int h) {
    jaimala(cr, w / 2.0, 14, 24, 58, h * 0.7, Bead::Rose, hex(0xD0103A), 1402);
}
// Placed at (376,574) between the couple: from the groom's stole to the bride's dupatta.
void drawKnot(cairo_t* cr, int w, int h) { gathbandhan(cr, 22, 30, w - 22, 36, 60, 20); }
// The chain ends at y 134, and the larger scale of 1.3 takes the pendant to about 180 of the 200
// px.
void drawMangalsutra(cairo_t* cr, int w, int h) { mangalsutra(cr, w / 2.0, 10, w * 0.36, h * 0.62, 1.3); }

void drawSindoorMark(cairo_t* cr, int w, int h) {
    // A soft powdery stroke, densest along its middle.
    Rng rng(1501);
    cairo_new_path(cr);
    // The corner radius is half the stripe's width, which gives round ends. At 34 px wide the
    // stripe covers x 10.2 to 23.8.
    roundRect(cr, w * 0.3, 4, w * 0.4, h - 8, w * 0.2);
    linear(cr, 0, 0, 0, h, {{0, hex(0xE8281A), 0.85}, {0.5, hex(0xD81E10)}, {1, hex(0xE8281A), 0.9}});
    cairo_fill(cr);
    for (int i = 0; i < 160; ++i) {
        // The product of two random factors crowds the grains towards the middle. The furthest is
        // 14.45 px off centre, and with the largest radius of 2.2 it stays inside the 17 px half
        // width.
        const double y = rng.range(6, h - 6), x = w / 2.0 + (rng.uni() - 0.5) * w * 0.85 * (0.4 + rng.uni() * 0.6);
        circle(cr, x, y, rng.range(0.8, 2.2));
        fill(cr, rng.uni() < 0.5 ? hex(0xFF4A2A) : hex(0xB81208), 0.8);
    }
}

// ---- full-screen pictures ----------------------------------------------------------------------
// The bride's head in close-up; her hair parting runs up x = 404 from about y 656 to 818, where
// the sindoor mark is rubbed on. Opaque everywhere.
void drawCloseUp(cairo_t* cr, int w, int h) {
    backdrop(cr, w, h, hex(0x8A1A3A), hex(0xE8804A), hex(0xFFE0C0), 1601, false);
    // The sindoor mark is a separate image placed over this one, so moving or resizing the bust
    // also moves the parting away from where the mark goes.
    bfig::brideBust(cr, 404, sy(420), 330, false);
}

void drawCoupleAtFire(cairo_t* cr, int w, int h) {
    mandap(cr, w, h, 1701);
    seatedGroom(cr, 214, sy(560), 58);
    seatedBride(cr, 554, sy(548), 54);
    // The sash comes after the couple so that it lies over both. Its knot hangs at y 664, where
    // the flames drawn next pass in front of it.
    gathbandhan(cr, 290, sy(400), 478, sy(400), 40, 14);
    kund(cr, 384, sy(300), 170, true, 1702);
    bokeh(cr, 0, 0, w, h, 20, hex(0xFFE8A0), 1703);
}

void drawPheraBackground(cairo_t* cr, int w, int h) {
    mandap(cr, w, h, 1801);
    // The path round the fire with footsteps.
    cairo_save(cr);
    cairo_translate(cr, 384, sy(470));
    // Flattens the path to an ellipse of 300 by 90 px. The line is squashed too, from 8 px at the
    // sides to 2.4 px at the front and back.
    cairo_scale(cr, 1, 0.3);
    const double dash[] = {24, 18};
    // Set inside the save, so the restore below brings back the solid line before the pit is
    // drawn.
    cairo_set_dash(cr, dash, 2, 0);
    circle(cr, 0, 0, 300);
    stroke(cr, hex(0xFFF0C0), 8, 0.7);
    cairo_restore(cr);
    // Centred on the path and drawn after it, so the flames cover part of its far side.
    kund(cr, 384, sy(470), 190, true, 1802);
}

void drawPheraCouple(cairo_t* cr, int, int) {
    // The couple walking round the fire, joined by the knot; a banner holds the title below them.
    bfig::brideStanding(cr, 556, sy(690), 42);
    // Nothing here paints a background, so the figures keep transparent surroundings and can be
    // laid over another picture.
    bfig::groomStanding(cr, 226, sy(672), 44);
    gathbandhan(cr, 292, sy(520), 504, sy(540), 34, 11);
    cairo_new_path(cr);
    // Banner from y 724 to 824 with both ends notched 28 px inwards at half height.
    cairo_move_to(cr, 110, sy(300));
    cairo_line_to(cr, 658, sy(300));
    cairo_line_to(cr, 630, sy(250));
    cairo_line_to(cr, 658, sy(200));
    cairo_line_to(cr, 110, sy(200));
    cairo_line_to(cr, 138, sy(250));
    cairo_close_path(cr);
    linear(cr, 0, sy(300), 0, sy(200), {{0, hex(0xA8183A)}, {1, tone::maroon()}});
    cairo_fill_preserve(cr);
    // The path is kept for a second, thinner stroke, so a dark line runs along the middle of the
    // light border.
    strokeKeep(cr, tone::goldLight(), 6);
    stroke(cr, tone::goldDark(), 2);
    for (int side = -1; side <= 1; side += 2) {
        // The larger flowers at x 134 and 634 sit within 4 px of the notch points at 138 and 630
        // and cover them.
        marigold(cr, 384 + side * 250, sy(250), 16, tone::marigold(), 1810 + side);
        marigold(cr, 384 + side * 222, sy(250), 11, tone::yellow(), 1812 + side);
    }
}

// draw is a plain function pointer, so the table takes named functions and lambdas without
// captures; a capturing lambda would not convert.
struct Item {
    const char* file;
    int w, h;
    void (*draw)(cairo_t*, int, int);
};

void registerAll() {
    const Item items[] = {
        {"WVTool2.png", 260, 212, tray},
        {"WVTool11.png", 110, 110, [](cairo_t* cr, int w, int h) { garlandIcon(cr, w, h, Bead::Marigold, tone::marigold(), 1201); }},
        {"WVTool21.png", 130, 120, knotIcon},
        {"WVTool3.png", 230, 230, [](cairo_t* cr, int w, int h) { kund(cr, w / 2.0, h * 0.64, 130, true, 1210); }},
        {"WVTool4.png", 200, 200, pheraIcon},
        {"WVTool5.png", 200, 200, sindoorBox},
        {"WVTool6.png", 160, 174, jewelBox},
        {"WVTool61.png", 110, 100, mangalsutraIcon},
        {"WVUse1.png", 180, 300, drawGroomGarland},
        {"WVUse11.png", 180, 300, drawBrideGarland},
        {"WVUse2.png", 340, 180, drawKnot},
        {"WVUse6.png", 160, 200, drawMangalsutra},
        {"WVUse5.png", 34, 176, drawSindoorMark},
        {"WVUse51.png", 768, 1024, drawCloseUp},
        {"WVUse3.jpg", 768, 1024, drawCoupleAtFire},
        {"WVUse4.jpg", 768, 1024, drawPheraBackground},
        {"WVUse41.png", 768, 1024, drawPheraCouple},
    };
    // The recipe copies the function pointer into d instead of referring to the table entry,
    // because the table is gone when registerAll returns.
    for (const Item& it : items)
        assetgen::add({kFolder, it.file, it.w, it.h, kVersion, [d = it.draw](cairo_t* cr, int w, int h) { d(cr, w, h); }});
}

assetgen::Recipes recipes(registerAll);
}  // namespace
