// Hairstyles for the makeup bride and the face-spa bride, built from a crown, side falls and
// extras (bun, braid, flowers), with the face, ears and neck cut out so the hair frames them.
#include "a_Parts.h"

#include <cmath>

namespace firstA {

using namespace firstkit;

// Paints hairstyles as filled and outlined cairo paths in face-local units with y pointing up. A
// style number picks a colour here and a row of shape settings in styleOf, and paintHairShapes
// lays the pieces from back to front. drawHair and drawSpaHairFront run it inside a cairo group,
// erase the face window, ears and neck from that group, then composite the result. drawSpaHairBack
// paints straight to the canvas with no cut-out. The path builders append to the current path, so
// an earlier path must first be consumed by a fill, stroke or clip.
Color hairColor(int style) {
    static const uint32_t colors[11] = {0x24150f, 0x2e1a12, 0x1c120e, 0x3a2216, 0x5a2e1a, 0x24150f,
                                        0x3a2418, 0x2a1810, 0x4a2a1a, 0x321c12, 0x1e1410};
    // The double modulo keeps the index in 0 to 10 for negative styles too: -1 becomes 10. styleOf
    // wraps the same way, so colour and shape stay paired.
    return rgb(colors[(style % 11 + 11) % 11]);
}

namespace {

enum class Parting { Centre, Side, Fringe };

struct HairStyle {
    Parting parting;
    // paintHairShapes draws falls for values below -80, so rows with -40, -50 or -60 have none.
    // The value still sets the lower end of the hair gradient: -60 puts it at y -80.
    double fallBottom;   // lowest y of the side falls (0 = no falls)
    double fallWidth;    // outer x of the falls
    bool wavy, curly;
    int extra;           // 0 none, 1 top bun, 2 braid right, 3 low bun left, 4 flower crown, 5 twin braids
};

HairStyle styleOf(int s) {
    static const HairStyle styles[11] = {
        {Parting::Centre, -330, 150, false, false, 0}, {Parting::Side, -320, 150, false, false, 0},
        {Parting::Centre, -60, 128, false, false, 1},  {Parting::Side, -40, 130, false, false, 2},
        {Parting::Centre, -340, 165, true, false, 0},  {Parting::Side, -50, 128, false, false, 3},
        {Parting::Centre, -260, 178, false, true, 0},  {Parting::Centre, -320, 152, true, false, 4},
        {Parting::Fringe, -130, 150, false, false, 0}, {Parting::Side, -340, 145, false, false, 0},
        {Parting::Centre, -50, 132, false, false, 5},
    };
    return styles[(s % 11 + 11) % 11];
}

// Moves the sides out by the full widen but the top up by 0.3 of it, while the lower corners stay
// put. With 22 the side goes from x 128 to 150 and the top from y 212 to 218.6.
void crownPath(cairo_t* cr, double widen) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 212 + widen * 0.3);
    cairo_curve_to(cr, 80 + widen, 212, 130 + widen, 150, 128 + widen, 40);
    cairo_curve_to(cr, 127 + widen, -10, 118, -40, 106, -60);
    cairo_line_to(cr, -106, -60);
    cairo_curve_to(cr, -118, -40, -127 - widen, -10, -128 - widen, 40);
    cairo_curve_to(cr, -130 - widen, 150, -80 - widen, 212, 0, 212 + widen * 0.3);
    cairo_close_path(cr);
}

// Builds the right-hand fall and mirrors it through the x scale when side is -1. Cairo stores path
// points already transformed, so the restore at the end leaves the shape where it is.
void fallPath(cairo_t* cr, int side, const HairStyle& st) {
    double w = st.fallWidth, b = st.fallBottom;
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 96, 60);
    cairo_curve_to(cr, 130, 40, w, -40, w, (b - 40) * 0.5);
    if (st.wavy) {
        // The waves split the stretch from y0 to b evenly. For b -340, y0 is -190 and a wave is
        // 37.5 tall, so the first ends at -227.5.
        double y0 = (b - 40) * 0.5;
        int waves = 4;
        for (int i = 0; i < waves; ++i) {
            double ya = y0 + (b - y0) * (i + 0.5) / waves, yb = y0 + (b - y0) * (i + 1.0) / waves;
            cairo_curve_to(cr, w + 16, ya, w - 10, ya, w + (i % 2 ? 6 : -4), yb);
        }
    } else {
        cairo_curve_to(cr, w, b * 0.8, w - 8, b - 10, w - 30, b);
    }
    cairo_curve_to(cr, w - 60, b - 8, 116, b + 20, 108, b * 0.6);
    cairo_curve_to(cr, 104, -60, 104, -10, 96, 60);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The part of the face below the hairline (and the ears and neck) is cut out of the hair.
void hairlineWindow(cairo_t* cr, Parting p) {
    // The upper edge of this shape is the hairline. The straight sides and the bottom at y -400
    // can be generous because the callers clip the window to facePath.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -112, -400);
    cairo_line_to(cr, -112, 10);
    switch (p) {
        case Parting::Centre:
            // Two arches leave a small point of hair on the centre line, dipping from y 116 to
            // 108.
            cairo_curve_to(cr, -100, 70, -70, 108, -8, 116);
            cairo_line_to(cr, 0, 108);
            cairo_line_to(cr, 8, 116);
            cairo_curve_to(cr, 70, 108, 100, 70, 112, 10);
            break;
        case Parting::Side:
            cairo_curve_to(cr, -104, 60, -80, 100, -40, 120);
            cairo_line_to(cr, -32, 112);
            cairo_curve_to(cr, 10, 100, 80, 90, 112, 0);
            break;
        case Parting::Fringe:
            // The edge stays far below the 116 of the other partings, so hair is left covering the
            // forehead.
            cairo_curve_to(cr, -96, 50, -60, 72, -20, 70);
            cairo_curve_to(cr, 20, 80, 60, 66, 92, 60);
            cairo_curve_to(cr, 104, 40, 110, 20, 112, 10);
            break;
    }
    cairo_line_to(cr, 112, -400);
    cairo_close_path(cr);
}

// Roots are squeezed to 0.3 of the strand's x and start lower the further out they are, which fans
// the strokes: x 120 starts at x 36, y 128. The alpha of 0.18 lets overlapping strokes build up
// tone.
void strands(cairo_t* cr, Color base, uint32_t seed, double spread) {
    Random rnd(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 34; ++i) {
        double x = rnd.range(-spread, spread);
        double top = 200 - std::abs(x) * 0.6;
        double len = rnd.range(120, 420);
        double bend = (x < 0 ? -1 : 1) * rnd.range(10, 40);
        cairo_move_to(cr, x * 0.3, top);
        cairo_curve_to(cr, x * 0.9 + bend, top - len * 0.3, x + bend, top - len * 0.7, x + bend * 0.5, top - len);
        setColor(cr, withAlpha(shade(base, rnd.uniform() < 0.6 ? 1.5 : 0.7), 0.18));
        cairo_set_line_width(cr, rnd.range(1.0, 2.2));
        cairo_stroke(cr);
    }
}

void jasmine(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 + 0.3;
        circle(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5);
        fill(cr, rgb(0xfffbf0));
    }
    circle(cr, x, y, r * 0.28);
    fill(cr, rgb(0xf6d77a));
}

void rose(cairo_t* cr, double x, double y, double r, Color c) {
    circle(cr, x, y, r);
    fillRadial(cr, x, y, r, {{0, shade(c, 0.7)}, {0.7, c}, {1, shade(c, 1.2)}});
    for (int i = 0; i < 3; ++i) {
        // Clearing the path stops cairo_arc from joining a leftover point to the arc with a
        // straight line.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * (0.3 + 0.22 * i), i * 1.7, i * 1.7 + 4.2);
        stroke(cr, shade(c, 0.55), 1.6);
    }
}

// Lays ten pairs of tilted lobes, later pairs over earlier ones. t stops at 0.9, so the last pair
// sits short of the end point, where paintHairShapes puts the tie; a width of 46 has shrunk to
// about 31.5 there.
void braid(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Color base) {
    int n = 10;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n;
        double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        double ww = w * (1 - 0.35 * t);
        for (int k : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, x + k * ww * 0.22, y);
            cairo_rotate(cr, k * 0.5);
            ellipse(cr, 0, 0, ww * 0.42, ww * 0.62);
            cairo_restore(cr);
            Color sheen = mix(base, rgb(0x8a5a3a), 0.55);
            fillLinear(cr, x - ww, y, x + ww, y, {{0, shade(base, 0.8)}, {0.5, sheen}, {1, shade(base, 0.7)}}, true);
            stroke(cr, shade(base, 0.5), 1.2);
        }
    }
}

// Order is depth here: bun, falls and curls go first so the crown covers their inner edges, and
// braids, side bun and flowers go on top. The hairFill gradient is fixed in face units, so
// neighbouring pieces match in tone at the same height.
void paintHairShapes(cairo_t* cr, const HairStyle& st, int style, Color base) {
    auto hairFill = [&] {
        fillLinear(cr, 0, 220, 0, st.fallBottom - 20,
                   {{0, shade(base, 1.25)}, {0.4, base}, {1, shade(base, 0.75)}}, true);
        stroke(cr, shade(base, 0.55), 2.5);
    };
    if (st.extra == 1) {  // top bun behind the crown
        circle(cr, 0, 214, 48);
        hairFill();
        for (int i = 0; i < 11; ++i) {
            double a = M_PI * (0.05 + 0.9 * i / 10);
            jasmine(cr, std::cos(a) * 48, 214 + std::sin(a) * 42 - 8, 8);
        }
    }
    if (st.fallBottom < -80)
        for (int side : {-1, 1}) {
            fallPath(cr, side, st);
            hairFill();
        }
    // Curls are 26 overlapping balls a side, running from y 120 to fallBottom while the radius
    // shrinks from 26 to 18. Both sides draw from one generator, so they are not mirror images.
    if (st.curly) {
        Random rnd(900u + style);
        for (int side : {-1, 1})
            for (int i = 0; i < 26; ++i) {
                double t = i / 25.0;
                double x = side * (st.fallWidth - 12 - 20 * t + rnd.range(-6, 6));
                double y = 120 - (120 - st.fallBottom) * t;
                circle(cr, x, y, 26 - 8 * t);
                hairFill();
            }
    }
    crownPath(cr, st.curly ? 22 : (st.wavy ? 10 : 0));
    hairFill();
    // glossy band on the crown
    cairo_save(cr);
    // Strands can run 420 units down, so gloss and strands are clipped to the unwidened crown. The
    // saved state also keeps this clip away from the braids.
    crownPath(cr, 0);
    cairo_clip(cr);
    ellipse(cr, -20, 170, 80, 26);
    fillRadial(cr, -20, 170, 80, {{0, Color{1, 1, 1, 0.22}}, {1, Color{1, 1, 1, 0}}});
    strands(cr, base, 300u + style, 120);
    cairo_restore(cr);
    if (st.extra == 2) braid(cr, 116, -40, 150, -360, 46, base);
    if (st.extra == 5)
        for (int side : {-1, 1}) braid(cr, side * 118, -40, side * 140, -340, 40, base);
    if (st.extra == 2 || st.extra == 5)
        for (int side : {-1, 1}) {
            // The end points below repeat those passed to braid above, so change them together or
            // the ties come loose from the braids.
            if (st.extra == 2 && side < 0) continue;
            double x = side * (st.extra == 2 ? 150 : 140), y = st.extra == 2 ? -360 : -340;
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + i * 5, y - 46);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, palette::red(), 4);
            circle(cr, x, y, 7);
            fillGold(cr, x - 7, y + 7, x + 7, y - 7);
        }
    if (st.extra == 3) {
        circle(cr, -128, -78, 48);
        hairFill();
        rose(cr, -150, -52, 16, palette::red());
        rose(cr, -112, -40, 12, palette::rose());
        rose(cr, -140, -100, 11, palette::red());
    }
    if (st.extra == 4) {
        // The flowers follow a half ellipse that peaks at y 205. The test i % 3 == 1 makes numbers
        // 1, 4, 7 and 10 roses.
        for (int i = 0; i < 13; ++i) {
            double a = M_PI * (0.08 + 0.84 * i / 12);
            double x = std::cos(a) * 124, y = 40 + std::sin(a) * 165;
            if (i % 3 == 1)
                rose(cr, x, y, 11, palette::magenta());
            else
                jasmine(cr, x, y, 9);
        }
    }
}

}  // namespace

void drawHair(cairo_t* cr, int style) {
    HairStyle st = styleOf(style);
    Color base = hairColor(style);
    // The group gives the hair its own transparent layer. Without it the DEST_OUT steps below
    // would punch holes in whatever the canvas already holds.
    cairo_push_group(cr);
    paintHairShapes(cr, st, style, base);
    // cut the face window, the ears and the neck
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // The clip must be dropped again before the ears and neck, or they would be erased just where
    // they overlap the face.
    cairo_save(cr);
    facePath(cr);
    cairo_clip(cr);
    hairlineWindow(cr, st.parting);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        earPath(cr, side);
        cairo_fill(cr);
    }
    neckPath(cr);
    cairo_fill(cr);
    // the chest between the falls stays clear for the necklace
    cairo_rectangle(cr, -104, -420, 208, 300);
    cairo_fill(cr);
    // Under DEST_OUT the lock below would erase hair instead of adding it.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // fringe strands drawn after the cut, over the forehead
    if (st.parting == Parting::Side) {
        cairo_save(cr);
        facePath(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -40, 124);
        cairo_curve_to(cr, 10, 104, 70, 96, 104, 40);
        cairo_line_to(cr, 110, 90);
        cairo_curve_to(cr, 60, 140, 0, 140, -40, 124);
        cairo_close_path(cr);
        fillLinear(cr, -40, 130, 110, 40, {{0, shade(base, 1.2)}, {1, base}});
        cairo_restore(cr);
    }
    // Popping the group also restores the state saved by the push, so line caps and the operator
    // set inside do not leak to the caller.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// ---- face spa hair ----
namespace {
// The centre parting has to match the window that drawSpaHairFront cuts.
const HairStyle kSpa{Parting::Centre, -170, 165, false, false, 0};
}

// One closed silhouette from y 200 to -380. It has no face window, so whatever should appear in
// front must be painted after it.
void drawSpaHairBack(cairo_t* cr) {
    Color base = hairColor(0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 200);
    cairo_curve_to(cr, 120, 200, 175, 120, 172, -20);
    cairo_curve_to(cr, 170, -200, 160, -330, 120, -380);
    cairo_line_to(cr, -120, -380);
    cairo_curve_to(cr, -160, -330, -170, -200, -172, -20);
    cairo_curve_to(cr, -175, 120, -120, 200, 0, 200);
    cairo_close_path(cr);
    fillLinear(cr, 0, 200, 0, -380, {{0, shade(base, 0.9)}, {1, shade(base, 0.6)}}, true);
    stroke(cr, shade(base, 0.5), 2.5);
}

// Wet hair gets its streaks and drops before the cut-outs, so marks that land on the face window,
// ears or neck are erased along with the hair there.
void drawSpaHairFront(cairo_t* cr, bool wet) {
    Color base = wet ? shade(hairColor(0), 0.7) : hairColor(0);
    cairo_push_group(cr);
    paintHairShapes(cr, kSpa, 0, base);
    if (wet) {
        cairo_save(cr);
        crownPath(cr, 0);
        for (int side : {-1, 1}) fallPath(cr, side, kSpa);
        cairo_clip(cr);
        Random rnd(4242);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 16; ++i) {
            double x = rnd.range(-150, 150), y = rnd.range(-150, 200);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 8, y - 30, x - 6, y - 60, x + 4, y - 90);
            stroke(cr, Color{0.75, 0.85, 1, 0.35}, 3);
        }
        for (int i = 0; i < 26; ++i) {
            double x = rnd.range(-160, 160), y = rnd.range(-160, 205), r = rnd.range(2.5, 6);
            petal(cr, x, y, r * 2.2, r * 1.6, M_PI / 2);
            fillRadial(cr, x - r * 0.3, y, r * 2, {{0, Color{1, 1, 1, 0.9}}, {0.5, Color{0.7, 0.85, 1, 0.6}}, {1, Color{0.5, 0.7, 1, 0.3}}});
        }
        cairo_restore(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_save(cr);
    facePath(cr);
    cairo_clip(cr);
    hairlineWindow(cr, Parting::Centre);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        earPath(cr, side);
        cairo_fill(cr);
    }
    neckPath(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace firstA
