// Bridal jewellery drawn from a few parametric pieces: stones, pearls, earrings, necklaces,
// nose rings, head jewels and bangles. Face-local units, y up.
#include "a_Parts.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

// Draws jewellery from small building blocks: stones, pearls, gold discs, bead chains and bells.
// The draw functions for earrings, necklaces, nose rings, head jewels and bangles reduce a style
// number to a range of ten, so 11 repeats 1, and choose an arrangement from it. Necklaces place
// their beads and bands through arcPoint, so pieces given the same arc values lie on top of each
// other. Later shapes cover earlier ones, which makes the order of calls the depth order.
// Coordinates have y pointing up, so hanging parts use falling y values.
void gem(cairo_t* cr, double x, double y, double r, Color c) {
    // The gold setting shows at least 1 unit around the stone, so small stones keep a visible rim:
    // r 2.8 gives 3.8, while r 10 gives 12.8.
    circle(cr, x, y, r + std::max(1.0, r * 0.28));
    fillGold(cr, x - r, y + r, x + r, y - r);
    circle(cr, x, y, r);
    fillRadial(cr, x - r * 0.3, y + r * 0.3, r * 1.3, {{0, shade(c, 1.6)}, {0.45, c}, {1, shade(c, 0.5)}});
    circle(cr, x - r * 0.35, y + r * 0.35, r * 0.28);
    fill(cr, Color{1, 1, 1, 0.85});
}

// The gradient centre is moved up and left and its radius is 1.4 r, which puts the highlight there
// and the darkest tone at the opposite rim.
void pearl(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillRadial(cr, x - r * 0.35, y + r * 0.35, r * 1.4, {{0, rgb(0xffffff)}, {0.5, rgb(0xf4efe6)}, {1, rgb(0xb8ab9a)}});
}

// The edge line scales with the disc but does not go below 0.8: radius 4 uses 0.8, radius 20 uses
// 2.4.
static void goldDisc(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillGold(cr, x - r, y + r, x + r, y - r, true);
    stroke(cr, palette::goldDark(), std::max(0.8, r * 0.12));
}

// Places n + 1 beads, both ends included, at about 2.4 bead radii apart. From y -8 to -20 with
// bead 2 the count is 12 / 4.8, cut to 2 and raised to 3, giving four beads 4 units apart. The
// bead size must be above zero because it divides the length.
static void chain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double bead) {
    int n = std::max(3, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / (bead * 2.4)));
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        double x = x0 + (x1 - x0) * t;
        // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so sag is the drop at
        // the midpoint. The bead count uses the straight distance, so a deep sag spreads the
        // beads.
        double y = y0 + (y1 - y0) * t - sag * 4 * t * (1 - t);
        circle(cr, x, y, bead);
        fillGold(cr, x - bead, y + bead, x + bead, y - bead);
    }
}

// The bell hangs down from top by h. Its mouth is 1.1 w wide, a little more than w, and seven
// pearls sit just below it: for w 40 they have radius 2.6 and stand 6.4 apart.
static void bell(cairo_t* cr, double x, double top, double w, double h, Color stone) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.12, top);
    cairo_curve_to(cr, x - w * 0.45, top - h * 0.2, x - w * 0.5, top - h * 0.7, x - w * 0.55, top - h);
    cairo_line_to(cr, x + w * 0.55, top - h);
    cairo_curve_to(cr, x + w * 0.5, top - h * 0.7, x + w * 0.45, top - h * 0.2, x + w * 0.12, top);
    cairo_close_path(cr);
    fillGold(cr, x - w / 2, top, x + w / 2, top - h, true);
    stroke(cr, palette::goldDark(), 1.2);
    gem(cr, x, top - h * 0.55, w * 0.1, stone);
    for (int i = 0; i < 7; ++i) pearl(cr, x - w * 0.48 + w * 0.96 * i / 6, top - h - w * 0.07, w * 0.065);
}

// The origin is the stud at the ear and the rest hangs below it. The scale s applies to line
// widths as well as shapes, so an earring keeps its proportions at other sizes.
void drawEarring(cairo_t* cr, double x, double y, double s, int style) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    Color red = palette::red(), em = palette::emerald();
    // Styles 1 to 10 map to themselves and 11 goes back to 1. Style 10 has no case of its own and
    // takes the default branch.
    switch ((style - 1) % 10 + 1) {
        case 1:
            gem(cr, 0, 0, 6, red);
            chain(cr, 0, -8, 0, -20, 0, 2);
            bell(cr, 0, -22, 40, 32, red);
            break;
        case 2: {  // chandbali
            gem(cr, 0, 0, 6, red);
            cairo_new_path(cr);
            // The crescent lies between two arcs drawn in opposite directions. The inner one is
            // smaller and centred 8 units higher, so the gold is 18 thick at the bottom, from y
            // -52 to -34, and narrows towards the tips.
            cairo_arc(cr, 0, -26, 26, M_PI * 1.0, M_PI * 2.0);
            cairo_arc_negative(cr, 0, -18, 16, M_PI * 1.95, M_PI * 1.05);
            cairo_close_path(cr);
            fillGold(cr, -26, -10, 26, -54, true);
            stroke(cr, palette::goldDark(), 1.2);
            gem(cr, 0, -46, 4.5, em);
            for (int i = 0; i < 9; ++i) {
                double a = M_PI * (1.05 + 0.9 * i / 8);
                pearl(cr, std::cos(a) * 30, -26 + std::sin(a) * 30, 3);
            }
            break;
        }
        case 3:  // kundan drop
            gem(cr, 0, 0, 7, Color{0.95, 0.95, 1, 1});
            gem(cr, 0, -17, 6, Color{0.95, 0.95, 1, 1});
            gem(cr, 0, -32, 5.5, red);
            petal(cr, 0, -48, 20, 16, -M_PI / 2);
            fillRadial(cr, 0, -54, 14, {{0, shade(em, 1.5)}, {1, shade(em, 0.7)}});
            pearl(cr, 0, -72, 3.5);
            break;
        case 4:  // hoop
            gem(cr, 0, 0, 4, red);
            cairo_new_path(cr);
            cairo_arc(cr, 0, -30, 27, 0, 2 * M_PI);
            // The path is kept after the wider dark stroke and stroked again at 3, leaving a dark
            // edge of 0.75 on both sides of the gold.
            cairo_set_line_width(cr, 4.5);
            setColor(cr, palette::goldDark());
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3);
            setColor(cr, rgb(0xf2cc5a));
            cairo_stroke(cr);
            // Five stones spread 0.9 radians to either side of the lowest point of the hoop.
            for (int i = 0; i < 5; ++i) {
                double a = -M_PI / 2 + (i - 2) * 0.45;
                gem(cr, std::cos(a) * 27, -30 + std::sin(a) * 27, 2.8, i % 2 ? em : red);
            }
            break;
        case 5:  // pearl strings
            pearl(cr, 0, 0, 6);
            goldDisc(cr, 0, -12, 7);
            // The outer strings start 4 units higher than the middle one and drift inwards by 0.6
            // a pearl, from x 8 at the top to 5 at the sixth.
            for (int k = -1; k <= 1; ++k)
                for (int i = 0; i < 6; ++i) pearl(cr, k * 8 - k * i * 0.6, -22 - i * 8 + std::abs(k) * 4, 3.4);
            break;
        case 6:  // ruby drop
            goldDisc(cr, 0, 0, 6);
            petal(cr, 0, -24, 24, 18, -M_PI / 2);
            fillGold(cr, -10, -14, 10, -50, true);
            stroke(cr, palette::goldDark(), 1);
            petal(cr, 0, -26, 18, 12, -M_PI / 2);
            fillRadial(cr, 0, -32, 12, {{0, shade(red, 1.6)}, {1, shade(red, 0.6)}});
            pearl(cr, 0, -56, 4);
            break;
        case 7:  // chandelier fan
            gem(cr, 0, 0, 5, red);
            // The three rows have radii 14, 26 and 38 and carry 5, 6 and 7 stones. The arc runs
            // with falling angles from -0.2 pi to -0.8 pi, which takes it through the bottom.
            for (int row = 0; row < 3; ++row) {
                double r = 14 + row * 12;
                cairo_new_path(cr);
                cairo_arc_negative(cr, 0, -6, r, -M_PI * 0.2, -M_PI * 0.8);
                stroke(cr, palette::gold(), 3);
                for (int i = 0; i <= 4 + row; ++i) {
                    double a = -M_PI * (0.2 + 0.6 * i / (4 + row));
                    circle(cr, std::cos(a) * r, -6 + std::sin(a) * r, 2.4);
                    fill(cr, row == 1 ? em : red);
                }
            }
            for (int i = 0; i < 5; ++i) pearl(cr, -24 + i * 12, -50 - (i % 2) * 4, 3);
            break;
        case 8: {  // tassel
            gem(cr, 0, 0, 5.5, em);
            goldDisc(cr, 0, -14, 8);
            // The threads are collected in one path and stroked together after the loop. They
            // start at half their final spread, so the tassel flares, and the gold band is painted
            // last to cover them.
            for (int i = 0; i < 9; ++i) {
                double dx = -9 + i * 2.25;
                cairo_move_to(cr, dx * 0.5, -20);
                cairo_line_to(cr, dx, -62);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, rgb(0xc8102e), 2.4);
            roundedRect(cr, -6, -28, 12, 6, 2);
            fillGold(cr, -6, -22, 6, -28);
            break;
        }
        case 9: {  // peacock
            gem(cr, 0, 0, 4.5, red);
            cairo_save(cr);
            cairo_translate(cr, 0, -32);
            // Seven feathers fan out around straight down, 0.38 radians apart. The body follows
            // after the loop so that it hides the point where they meet.
            for (int i = 0; i < 7; ++i) {
                double a = -M_PI / 2 + (i - 3) * 0.38;
                petal(cr, 0, 0, 26, 11, a);
                fill(cr, i % 2 ? palette::turquoise() : palette::emerald());
                circle(cr, std::cos(a) * 20, std::sin(a) * 20, 3.4);
                fill(cr, rgb(0x1a3a8a));
            }
            ellipse(cr, 0, 6, 7, 11);
            fillGold(cr, -7, 17, 7, -5);
            cairo_restore(cr);
            break;
        }
        default:  // big temple jhumka, two tiers
            goldDisc(cr, 0, 0, 9);
            gem(cr, 0, 0, 4.5, red);
            // The second bell starts at y -36, 4 units below the mouth of the first at -32, so the
            // upper pearls hang in between.
            bell(cr, 0, -12, 30, 20, em);
            bell(cr, 0, -36, 48, 30, red);
            break;
    }
    cairo_restore(cr);
}

void drawEarrings(cairo_t* cr, int style) {
    // Both ears get the same drawing moved to x -97 or 97; it is not mirrored.
    for (int side : {-1, 1}) drawEarring(cr, side * 97, -48, 1.0, style);
}

// Points along a necklace arc: from (-w, top) down to (0, bottom) and up to (w, top).
static void arcPoint(double t, double w, double top, double bottom, double& x, double& y) {
    // Half an ellipse: t 0 gives (-w, top), 0.5 gives (0, bottom) and 1 gives (w, top). Equal
    // steps in t are equal steps in angle, not in distance. On the choker arc t 0.25 gives about
    // (-41, -225).
    double a = M_PI * (1 - t);
    x = std::cos(a) * w;
    y = top - std::sin(a) * (top - bottom);
}

// Calls bead n + 1 times between t 0.04 and 0.96, which keeps beads off the ends of the arc. n
// must be at least 1. An even n puts a bead exactly at the bottom, as n 8 does with i 4; an odd n
// leaves a gap there.
static void beadArc(double w, double top, double bottom, int n,
                    const std::function<void(double, double, int)>& bead) {
    for (int i = 0; i <= n; ++i) {
        double x, y;
        arcPoint(0.04 + 0.92 * i / n, w, top, bottom, x, y);
        bead(x, y, i);
    }
}

// Strokes a line through 41 arc points twice, first dark and 2 units wider, then with the gold
// gradient, so a 1-unit edge remains on both sides. It runs from t 0.02 to 0.98, slightly beyond
// the beads of beadArc at both ends.
static void goldBand(cairo_t* cr, double w, double top, double bottom, double thick) {
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double x, y;
        arcPoint(0.02 + 0.96 * i / 40.0, w, top, bottom, x, y);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, thick + 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-w, top, w, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.86, 0.62, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.9, 0.5);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern as its source, so this drops just the one
    // taken at creation.
    cairo_pattern_destroy(p);
}

void drawNecklace(cairo_t* cr, int style) {
    Color red = palette::red(), em = palette::emerald(), white = Color{0.96, 0.96, 1, 1};
    const double cw = 58, ctop = -198, cbot = -236;  // choker arc around the neck base
    switch ((style - 1) % 10 + 1) {
        case 1:
            goldBand(cr, cw, ctop, cbot, 12);
            beadArc(cw, ctop, cbot, 8, [&](double x, double y, int i) { gem(cr, x, y, 4, i % 2 ? em : red); });
            beadArc(cw, ctop - 6, cbot - 6, 12, [&](double x, double y, int) { pearl(cr, x, y - 4, 2.6); });
            gem(cr, 0, cbot - 20, 9, red);
            pearl(cr, 0, cbot - 35, 4.5);
            break;
        case 2:
            goldBand(cr, cw, ctop, cbot, 14);
            beadArc(cw, ctop, cbot, 9, [&](double x, double y, int) { gem(cr, x, y, 4.5, white); });
            goldBand(cr, 88, -212, -330, 9);
            // The stones take the same width, top and bottom as the band above. Change them in
            // both calls, or the stones leave the gold.
            beadArc(88, -212, -330, 12, [&](double x, double y, int i) { gem(cr, x, y, 4, i % 3 ? white : em); });
            gem(cr, 0, -350, 13, em);
            // Subtracting a negative raises the outer pearls: the middle one sits at y -370 and
            // the outermost at -366.
            for (int i = -2; i <= 2; ++i) pearl(cr, i * 8, -370 - std::abs(i) * -2, 3.5);
            break;
        case 3:
            // Each strand is 14 wider and 34 deeper than the one before, ending at y -236, -270
            // and -304. The pendant at -316 therefore hangs just under the longest one.
            for (int k = 0; k < 3; ++k) {
                double w = cw + k * 14, b = cbot - k * 34;
                beadArc(w, ctop - k * 6, b, 18 + k * 4, [&](double x, double y, int) { pearl(cr, x, y, 3.6); });
            }
            goldDisc(cr, 0, cbot - 80, 9);
            gem(cr, 0, cbot - 80, 5, red);
            break;
        case 4:
            goldBand(cr, cw + 8, ctop, cbot - 10, 6);
            beadArc(cw + 8, ctop, cbot - 10, 10, [&](double x, double y, int i) {
                goldDisc(cr, x, y - 10, 8);
                circle(cr, x, y - 10, 3.5);
                fill(cr, i % 2 ? red : palette::goldDark());
            });
            goldDisc(cr, 0, cbot - 34, 13);
            gem(cr, 0, cbot - 34, 6, red);
            break;
        case 5:
            // Small beads close together stand in for a fine chain. The pendant is a gold petal
            // with a smaller emerald one on top, so the gold shows as a rim.
            beadArc(70, -200, -300, 28, [&](double x, double y, int) {
                circle(cr, x, y, 1.8);
                fill(cr, palette::gold());
            });
            petal(cr, 0, -302, 30, 22, -M_PI / 2);
            fillGold(cr, -12, -300, 12, -340, true);
            stroke(cr, palette::goldDark(), 1);
            petal(cr, 0, -305, 24, 16, -M_PI / 2);
            fillRadial(cr, 0, -315, 18, {{0, shade(em, 1.6)}, {1, shade(em, 0.6)}});
            break;
        case 6:
            // The last band, k 2, works out at width 96, top -213 and bottom -370. These are the
            // values the stones below use, so they sit on that band alone.
            for (int k = 0; k < 3; ++k) goldBand(cr, 72 + k * 12, -205 - k * 4, -290 - k * 40, 6);
            beadArc(96, -213, -370, 14, [&](double x, double y, int i) { gem(cr, x, y, 3.5, i % 2 ? red : em); });
            goldDisc(cr, 0, -395, 18);
            gem(cr, 0, -395, 9, red);
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                pearl(cr, std::cos(a) * 15, -395 + std::sin(a) * 15, 2.6);
            }
            break;
        case 7:
            goldBand(cr, cw + 4, ctop, cbot - 6, 16);
            beadArc(cw + 4, ctop, cbot - 6, 10, [&](double x, double y, int) {
                gem(cr, x, y, 5.5, white);
                petal(cr, x, y - 8, 12, 7, -M_PI / 2);
                fill(cr, red);
            });
            break;
        case 8:
            beadArc(52, -200, -262, 30, [&](double x, double y, int) {
                circle(cr, x, y, 1.4);
                fill(cr, palette::gold());
            });
            gem(cr, 0, -270, 5.5, white);
            break;
        case 9:
            goldBand(cr, cw + 10, ctop, cbot - 4, 10);
            // Adding k to the bead index shifts the alternation from row to row, so the first row
            // starts with a pearl and the second with a ruby. The rows hold 13, 15 and 17 beads.
            for (int k = 0; k < 3; ++k)
                beadArc(cw + 10 + k * 8, ctop - 10 - k * 10, cbot - 16 - k * 18, 12 + k * 2,
                        [&](double x, double y, int i) {
                            if ((i + k) % 2)
                                gem(cr, x, y, 4, red);
                            else
                                pearl(cr, x, y, 3.6);
                        });
            break;
        default:
            // Thirty-five beads, with gold at index 0 and then at each fifth one; the others are
            // near black.
            beadArc(66, -202, -300, 34, [&](double x, double y, int i) {
                circle(cr, x, y, 2.6);
                fill(cr, i % 5 == 0 ? palette::gold() : rgb(0x151515));
            });
            goldDisc(cr, -10, -308, 9);
            goldDisc(cr, 10, -308, 9);
            gem(cr, -10, -308, 3.5, red);
            gem(cr, 10, -308, 3.5, red);
            break;
    }
}

void drawNath(cairo_t* cr, int style) {
    const double hx = 11, hy = -58;  // nostril
    int s = (style - 1) % 10 + 1;
    Color red = palette::red(), em = palette::emerald();
    // Style 4 is just the pin and returns at once. Style 9 goes on to add a small ring, then
    // leaves after the ring is drawn, so beads, ornaments and chains do not apply to it.
    if (s == 4 || s == 9) {  // nose pin
        gem(cr, hx + 2, hy + 2, s == 4 ? 4.5 : 3.5, s == 4 ? Color{0.95, 0.95, 1, 1} : red);
        if (s == 4) return;
    }
    double r = (s == 6) ? 15 : (s == 9 ? 10 : (s == 3 || s == 10 ? 21 : 17));
    // The centre is 0.8 r across and 0.5 r down from the nostril, about 0.94 r away, so the ring
    // passes close to the nostril at the different sizes. For r 17 it is (24.6, -66.5).
    double cx = hx + r * 0.8, cy = hy - r * 0.5;
    if (s == 9) {
        cx = hx + 6;
        cy = hy - 12;
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, s == 6 ? 2.4 : 3.6);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xf4cf5e));
    cairo_set_line_width(cr, s == 6 ? 1.4 : 2.2);
    cairo_stroke(cr);
    if (s == 9) return;
    // beads on the lower arc
    int beads = s == 6 ? 0 : (s == 3 || s == 10 ? 9 : 5);
    for (int i = 0; i < beads; ++i) {
        // Beads spread 0.9 radians to either side of the lowest point, both ends included: five
        // beads are 0.45 apart, nine 0.225. The max guards the division if a count of 1 is ever
        // used.
        double a = -M_PI / 2 - 0.9 + 1.8 * i / std::max(1, beads - 1);
        double bx = cx + std::cos(a) * r, by = cy + std::sin(a) * r;
        if (s == 2 || s == 7 || s == 10)
            pearl(cr, bx, by, 2.8);
        else
            circle(cr, bx, by, 2.4), fillGold(cr, bx - 2, by + 2, bx + 2, by - 2);
    }
    if (s == 3 || s == 8 || s == 10) {
        // The ornament sits on the ring itself, 0.6 radians below its right-hand side, and is
        // painted over the beads there.
        double gx = cx + std::cos(-0.6) * r, gy = cy + std::sin(-0.6) * r;
        petal(cr, gx, gy, 16, 12, -0.6);
        fillGold(cr, gx - 8, gy + 8, gx + 8, gy - 8, true);
        gem(cr, gx + 4, gy - 3, 4.5, s == 8 ? palette::rose() : red);
    }
    if (s == 5) {
        petal(cr, cx, cy - r, 14, 9, -M_PI / 2);
        fillRadial(cr, cx, cy - r - 6, 10, {{0, shade(em, 1.5)}, {1, shade(em, 0.6)}});
    }
    // chain to the hair behind the ear
    if (s == 2 || s == 3 || s == 7 || s == 10) {
        // The offsets 0.95 and 0.3 lie almost exactly on the ring, so the chain seems to be hooked
        // to it. The gold disc is drawn last to cover the first chain's far end.
        double sx = cx + r * 0.95, sy = cy + r * 0.3;
        chain(cr, sx, sy, 106, -4, 14, 1.5);
        if (s == 10) chain(cr, sx, sy - 6, 108, -16, 22, 1.5);
        goldDisc(cr, 106, -4, 4);
    }
}

void drawTikka(cairo_t* cr, int style) {
    int s = (style - 1) % 10 + 1;
    Color red = palette::red(), em = palette::emerald(), white = Color{0.96, 0.96, 1, 1};
    const double top = 212, py = 106;
    // The chain runs down the centre line from y 212 to 120, ending 14 above the pendant's
    // reference height py. The finer bead of style 7 gives 28 beads instead of 19.
    chain(cr, 0, top, 0, py + 14, 0, s == 7 ? 1.4 : 2.1);
    // Two bead rows leave the centre on both sides and curve down from y 200 and 186 to 120 and
    // 106 at x 108. Stones replace the look of beads 2, 5 and 8, drawn over them. The pendant
    // comes later, from the case shared with style 1.
    if (s == 6) {  // matha patti along the hairline
        for (int side : {-1, 1}) {
            for (int k = 0; k < 2; ++k) {
                double yy = 200 - k * 14;
                for (int i = 0; i <= 10; ++i) {
                    double t = i / 10.0;
                    double x = side * (8 + 100 * t);
                    double y = yy - 70 * t * t - 10 * t;
                    circle(cr, x, y, 2);
                    fillGold(cr, x - 2, y + 2, x + 2, y - 2);
                    if (i % 3 == 2) gem(cr, x, y, 3, k ? em : red);
                }
            }
        }
    }
    switch (s) {
        case 1:
        case 6:
            goldDisc(cr, 0, py, 15);
            gem(cr, 0, py, 8, red);
            for (int i = 0; i < 10; ++i) {
                double a = i * M_PI / 5;
                pearl(cr, std::cos(a) * 16, py + std::sin(a) * 16, 2.6);
            }
            pearl(cr, 0, py - 22, 4);
            break;
        case 2:
            petal(cr, 0, py + 12, 30, 24, -M_PI / 2);
            fillGold(cr, -12, py + 12, 12, py - 20, true);
            stroke(cr, palette::goldDark(), 1.2);
            gem(cr, 0, py - 2, 5, red);
            pearl(cr, 0, py - 24, 4.5);
            break;
        case 3:
            cairo_new_path(cr);
            // The same two-arc crescent as in drawEarring: the smaller inner arc is centred
            // higher, so the gold is 13 thick at the bottom, from y 94 to 107, and thin at the
            // tips.
            cairo_arc(cr, 0, py + 8, 20, M_PI, 2 * M_PI);
            cairo_arc_negative(cr, 0, py + 14, 13, 2 * M_PI - 0.1, M_PI + 0.1);
            cairo_close_path(cr);
            fillGold(cr, -20, py + 10, 20, py - 14, true);
            stroke(cr, palette::goldDark(), 1.2);
            gem(cr, 0, py - 6, 3.5, red);
            for (int i = 0; i < 7; ++i) {
                double a = M_PI * (1.1 + 0.8 * i / 6);
                pearl(cr, std::cos(a) * 23, py + 8 + std::sin(a) * 23, 2.4);
            }
            break;
        case 4:
            gem(cr, 0, py + 10, 5, white);
            petal(cr, 0, py - 2, 24, 18, -M_PI / 2);
            fillRadial(cr, 0, py - 10, 16, {{0, shade(em, 1.6)}, {1, shade(em, 0.6)}});
            pearl(cr, 0, py - 28, 3.5);
            break;
        case 5:
            goldDisc(cr, 0, py + 8, 9);
            // Five strings of four pearls, shifted down by up to 6 towards the middle, so the
            // lower edge forms a point.
            for (int k = -2; k <= 2; ++k)
                for (int i = 0; i < 4; ++i) pearl(cr, k * 6, py - 2 - i * 6 - (2 - std::abs(k)) * 3, 2.8);
            break;
        case 7:
            gem(cr, 0, py + 4, 5, white);
            pearl(cr, 0, py - 6, 3);
            break;
        case 8:
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                petal(cr, 0, py, 16, 11, a);
                fill(cr, shade(red, i % 2 ? 1.0 : 1.25));
            }
            goldDisc(cr, 0, py, 6);
            break;
        case 9:
            goldDisc(cr, 0, py, 20);
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                circle(cr, std::cos(a) * 14, py + std::sin(a) * 14, 2.3);
                fill(cr, palette::goldDark());
            }
            gem(cr, 0, py, 7, em);
            break;
        default:
            goldDisc(cr, 0, py + 4, 12);
            gem(cr, 0, py + 4, 6, red);
            // The seven chains start bunched at 0.4 of their final x and fan out. The middle one
            // reaches lowest, to y 71, against 80 for the outer two, and the pearls sit 2 units
            // below the ends.
            for (int i = -3; i <= 3; ++i) {
                double x = i * 7;
                chain(cr, x * 0.4, py - 6, x, py - 26 - (3 - std::abs(i)) * 3, 0, 1.3);
                pearl(cr, x, py - 28 - (3 - std::abs(i)) * 3, 2.6);
            }
            break;
    }
}

// Bangles are seen from the side, as upright bars 48 tall lined up along the local x axis, which
// angle turns to follow the arm. Size scales spacing and line widths along with the bars.
void drawBangles(cairo_t* cr, double x, double y, double angle, double size, int style) {
    int s = (style - 1) % 10 + 1;
    static const uint32_t colors[10][3] = {
        {0xc8102e, 0xf0c04a, 0xffffff}, {0xe8b33a, 0xe8b33a, 0xc8102e}, {0x109a5e, 0xf0c04a, 0x109a5e},
        {0xf4efe6, 0xe8b33a, 0xf4efe6}, {0xc2187a, 0xf0c04a, 0xf06292}, {0x1f5fbf, 0xf0c04a, 0x1fb5b0},
        {0x7a1028, 0xe8b33a, 0xc8102e}, {0xf5901e, 0xffcf3a, 0xc8102e}, {0x6a3a8a, 0xf0c04a, 0xc2187a},
        {0xe8b33a, 0xc8102e, 0x109a5e}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    int n = (s == 2 || s == 4) ? 4 : 7;
    double spacing = 7.5;
    for (int i = 0; i < n; ++i) {
        // Centres the row on the origin: four bangles stand at -11.25, -3.75, 3.75 and 11.25.
        double px = (i - (n - 1) / 2.0) * spacing;
        // The three colours of the row repeat along the arm in order, so i 0, 3 and 6 share the
        // first. Styles count from 1, hence the s - 1.
        Color c = rgb(colors[s - 1][i % 3 == 1 ? 1 : (i % 3 == 2 ? 2 : 0)]);
        // Width 9 beside 5.5 still fits the 7.5 spacing: the two halves add up to 7.25, leaving a
        // gap of 0.25.
        double w = (s == 2 && i % 2 == 0) ? 9 : 5.5;
        roundedRect(cr, px - w / 2, -24, w, 48, w / 2);
        // Decides by colour value, not by position, whether a bangle gets the metallic fill.
        // 0xf0c04a passes, while the orange 0xf5901e fails because its green is about 0.56. A new
        // table colour within these limits will turn metallic as well.
        bool gold = (c.r > 0.85 && c.g > 0.6 && c.b < 0.4);
        if (gold)
            fillGold(cr, px - w, 24, px + w, -24, true);
        else
            fillLinear(cr, px - w / 2, 0, px + w / 2, 0, {{0, shade(c, 1.4)}, {0.5, c}, {1, shade(c, 0.6)}}, true);
        stroke(cr, Color{0.3, 0.15, 0.05, 0.6}, 0.8);
        if (s == 4 && i % 2 == 0)
            for (int k = 0; k < 6; ++k) pearl(cr, px, -20 + k * 8, 2.2);
    }
    // Three danglers hang from the lower edge of the bars at local y -24. They are drawn inside
    // the rotated frame, so they turn with the arm instead of hanging straight down.
    if (s == 7 || s == 10) {  // kaleere danglers
        for (int k = -1; k <= 1; ++k) {
            double px = k * 9;
            cairo_move_to(cr, px, -24);
            cairo_line_to(cr, px + 2, -44);
            stroke(cr, palette::goldDark(), 1.2);
            petal(cr, px + 2, -44, 16, 9, -M_PI / 2);
            fillGold(cr, px - 6, -44, px + 8, -60);
        }
    }
    cairo_restore(cr);
}

}  // namespace firstA
