// Tools, icons, panels and tabs of the face spa, makeup, dress-up and henna scenes.
#include "a_Tools.h"

#include "a_Parts.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

namespace {

// Lays a white ellipse over the upper half of the box. Its alpha falls from 0.55 to 0 at
// mid-height, so the lower edge has no visible outline.
void gloss(cairo_t* cr, double x, double y, double w, double h) {
    ellipse(cr, x + w / 2, y + h * 0.3, w * 0.42, h * 0.22);
    fillLinear(cr, 0, y + h * 0.08, 0, y + h * 0.5, {{0, Color{1, 1, 1, 0.55}}, {1, Color{1, 1, 1, 0}}});
}

// shape only has to leave a path on the context it is given, because the wrapper fills it. A shape
// may also paint by itself first, as in drawShower, where the handle is stroked and only the head
// circle is left for this fill.
void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur = 6, double alpha = 0.35) {
    softShadow(cr, [&](cairo_t* c) { shape(c); cairo_fill(c); }, 0, blur * 0.5, blur, alpha);
}

// The gradient centre and the small highlight both sit up and to the left, so all bubbles look lit
// from the same side. The rim never gets thinner than 1, which matters for radii below 12.5.
void bubble(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.2,
               {{0, Color{1, 1, 1, 0.95}}, {0.6, Color{0.93, 0.97, 1, 0.85}}, {1, Color{0.7, 0.85, 1, 0.75}}}, true);
    stroke(cr, Color{0.55, 0.7, 0.9, 0.7}, std::max(1.0, r * 0.08));
    circle(cr, x - r * 0.35, y - r * 0.35, r * 0.22);
    fill(cr, Color{1, 1, 1, 0.95});
}

}  // namespace

// ---- face spa ----
void drawSpaPanel(cairo_t* cr, int w, int h) {
    // a marble shelf with a gold edge; the lower part is plain for tall screens
    double top = 14;
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, 4, top, w - 8, h - top + 20, 26); });
    // The rectangle ends 30 below the image, more than its corner radius of 26, so the lower
    // corners fall outside and the panel meets the bottom edge squarely.
    roundedRect(cr, 4, top, w - 8, h - top + 30, 26);
    // The trailing true keeps the path alive after the fill; the clip below uses it to hold the
    // veins inside the rounded shape.
    fillLinear(cr, 0, top, 0, h, {{0, rgb(0xfff3ea)}, {0.25, rgb(0xf6d9d0)}, {1, rgb(0xe9b9b4)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    Random rnd(808);
    for (int i = 0; i < 18; ++i) {
        // Veins start in the top 55 percent and bend by at most 14, which leaves the lower part
        // plain. They run 130 to the right, so those starting near the right edge are cut by the
        // clip.
        double x = rnd.range(0, w), y = rnd.range(top, h * 0.55);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 40, y + rnd.range(-10, 10), x + 80, y + rnd.range(-14, 14), x + 130, y + rnd.range(-8, 8));
        stroke(cr, Color{0.85, 0.7, 0.7, 0.35}, 1.2);
    }
    // Lifts the clip before the gold bar, which therefore keeps its square ends over the rounded
    // corners.
    cairo_restore(cr);
    cairo_rectangle(cr, 4, top, w - 8, 12);
    fillGold(cr, 0, top, 0, top + 12);
    mandala(cr, w * 0.08, top + 60, 40, Color{0.75, 0.45, 0.45, 0.25}, 2, 8);
    mandala(cr, w * 0.92, top + 60, 40, Color{0.75, 0.45, 0.45, 0.25}, 2, 8);
}

void drawRoseWater(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    roundedRect(cr, cx - w * 0.28, h * 0.35, w * 0.56, h * 0.58, w * 0.16);
    // The colours run across the bottle with the lightest in the middle, which makes a flat shape
    // look round. The 0.9 alpha lets a little of the backdrop through.
    fillLinear(cr, cx - w * 0.28, 0, cx + w * 0.28, 0, {{0, rgb(0xf48fb1, 0.9)}, {0.5, rgb(0xffd0e0, 0.9)}, {1, rgb(0xe06090, 0.9)}}, true);
    stroke(cr, rgb(0xa03060), 2);
    roundedRect(cr, cx - w * 0.1, h * 0.12, w * 0.2, h * 0.25, 4);
    fillGold(cr, cx - w * 0.1, h * 0.12, cx + w * 0.1, h * 0.37);
    // With y growing downwards, an angle of -M_PI / 2 points up.
    petal(cr, cx, h * 0.7, h * 0.14, h * 0.12, -M_PI / 2);
    fill(cr, palette::red());
}

void drawSoap(cairo_t* cr, int w, int h) {
    // The bar starts at 0.3 h to leave room for bubbles above it. The first bubble spans 0.10 h to
    // 0.34 h, so it overlaps the top of the bar and must be painted after it.
    double x = w * 0.08, y = h * 0.3, bw = w * 0.84, bh = h * 0.58;
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, x, y, bw, bh, bh * 0.4); });
    roundedRect(cr, x, y, bw, bh, bh * 0.4);
    fillLinear(cr, 0, y, 0, y + bh, {{0, rgb(0xffd6e4)}, {0.5, rgb(0xf48fb1)}, {1, rgb(0xd05a88)}}, true);
    stroke(cr, rgb(0xa8406a), 2);
    roundedRect(cr, x + bw * 0.18, y + bh * 0.22, bw * 0.64, bh * 0.5, bh * 0.25);
    stroke(cr, Color{1, 1, 1, 0.6}, 2.5);
    star(cr, x + bw / 2, y + bh * 0.47, bh * 0.16, bh * 0.07, 5);
    fill(cr, Color{1, 1, 1, 0.75});
    gloss(cr, x, y, bw, bh);
    bubble(cr, w * 0.22, h * 0.22, h * 0.12);
    bubble(cr, w * 0.42, h * 0.16, h * 0.09);
    bubble(cr, w * 0.76, h * 0.24, h * 0.1);
}

// Head and grip are image coordinates chosen by the caller, and the angle between them turns the
// whole tool. Only the thickness, through r, depends on the image size.
void drawShower(cairo_t* cr, int w, int h, double headX, double headY, double gripX, double gripY) {
    double ang = std::atan2(headY - gripY, headX - gripX);
    double r = std::min(w, h) * 0.2;
    dropShadow(cr, [&](cairo_t* c) {
        cairo_move_to(c, gripX, gripY);
        cairo_line_to(c, headX, headY);
        cairo_set_line_width(c, r * 0.6);
        cairo_stroke(c);
        circle(c, headX, headY, r);
    });
    // handle
    cairo_move_to(cr, gripX, gripY);
    // The handle stops 0.6 r short of the head centre. Its round cap reaches on to about 0.3 r,
    // under the head ellipse that is painted later, so no gap shows at the joint.
    cairo_line_to(cr, headX - std::cos(ang) * r * 0.6, headY - std::sin(ang) * r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark stroke keeps the path so that the lighter, narrower one can follow it. What stays
    // visible of the dark one is a rim of about 0.085 r on each side.
    stroke(cr, rgb(0x6a7a8a), r * 0.62, true);
    stroke(cr, rgb(0xdfe8f0), r * 0.45);
    cairo_move_to(cr, gripX + std::cos(ang) * r * 0.3, gripY + std::sin(ang) * r * 0.3);
    cairo_line_to(cr, headX - std::cos(ang) * r * 1.2, headY - std::sin(ang) * r * 1.2);
    stroke(cr, Color{1, 1, 1, 0.8}, r * 0.12);
    // head
    cairo_save(cr);
    cairo_translate(cr, headX, headY);
    // From here x points from grip to head. The head is narrow along x and wide across it, and the
    // nozzle plate at +0.25 r lies on the side away from the hand.
    cairo_rotate(cr, ang);
    ellipse(cr, 0, 0, r * 0.55, r);
    fillLinear(cr, -r, 0, r, 0, {{0, rgb(0x9aa8b8)}, {0.5, rgb(0xf4f8fc)}, {1, rgb(0x7a8898)}}, true);
    stroke(cr, rgb(0x5a6878), 2);
    ellipse(cr, r * 0.25, 0, r * 0.32, r * 0.8);
    fill(cr, rgb(0xc8d4e0));
    // Five rows of three holes. The outermost centres lie 0.52 r across and 0.12 r along from the
    // middle of the plate, inside its radii of 0.8 r and 0.32 r.
    for (int i = -2; i <= 2; ++i)
        for (int j = -1; j <= 1; ++j) {
            circle(cr, r * 0.25 + j * r * 0.12, i * r * 0.26, r * 0.05);
            fill(cr, rgb(0x3a4858));
        }
    cairo_restore(cr);
}

void drawTowelFolded(cairo_t* cr, int w, int h) {
    Color towel = rgb(0xf7a8c0);
    // Counts down so that the lowest towel is painted first. The tops lie at 0.65, 0.45 and 0.25 h
    // with a height of 0.3 h, so each towel covers 0.1 h of the one below.
    for (int k = 2; k >= 0; --k) {
        double y = h * (0.25 + k * 0.2), th = h * 0.3;
        dropShadow(cr, [&](cairo_t* c) { roundedRect(c, w * 0.08, y, w * 0.84, th, th * 0.45); }, 4, 0.25);
        roundedRect(cr, w * 0.08, y, w * 0.84, th, th * 0.45);
        Color c = k == 1 ? rgb(0xfce0ea) : towel;
        fillLinear(cr, 0, y, 0, y + th, {{0, shade(c, 1.1)}, {1, shade(c, 0.82)}}, true);
        stroke(cr, shade(c, 0.65), 2);
        cairo_move_to(cr, w * 0.2, y + th * 0.55);
        cairo_line_to(cr, w * 0.8, y + th * 0.55);
        stroke(cr, Color{1, 1, 1, 0.7}, 3);
    }
}

void drawTowelBunched(cairo_t* cr, int w, int h) {
    Color towel = rgb(0xf7a8c0);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.1, h * 0.5);
    cairo_curve_to(cr, w * 0.05, h * 0.15, w * 0.45, h * 0.05, w * 0.6, h * 0.18);
    cairo_curve_to(cr, w * 0.9, h * 0.1, w * 0.98, h * 0.5, w * 0.86, h * 0.7);
    cairo_curve_to(cr, w * 0.8, h * 0.95, w * 0.3, h * 0.98, w * 0.18, h * 0.82);
    cairo_curve_to(cr, w * 0.05, h * 0.75, w * 0.05, h * 0.6, w * 0.1, h * 0.5);
    cairo_close_path(cr);
    // The outline is copied because both the shadow and the body need it. The copy belongs to this
    // function and is freed once the last append has put its points into the current path.
    cairo_path_t* path = cairo_copy_path(cr);
    dropShadow(cr, [&](cairo_t* c) { cairo_append_path(c, path); });
    cairo_append_path(cr, path);
    fillRadial(cr, w * 0.45, h * 0.4, w * 0.6, {{0, shade(towel, 1.15)}, {1, shade(towel, 0.8)}}, true);
    stroke(cr, shade(towel, 0.6), 2.5);
    cairo_path_destroy(path);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * (0.2 + i * 0.17), h * 0.3);
        cairo_curve_to(cr, w * (0.25 + i * 0.17), h * 0.5, w * (0.2 + i * 0.17), h * 0.65, w * (0.28 + i * 0.17), h * 0.85);
        stroke(cr, withAlpha(shade(towel, 0.7), 0.7), 2);
    }
    cairo_move_to(cr, w * 0.15, h * 0.62);
    cairo_curve_to(cr, w * 0.4, h * 0.7, w * 0.6, h * 0.7, w * 0.9, h * 0.55);
    stroke(cr, Color{1, 1, 1, 0.8}, 4);
}

// Any value other than 1 or 2 gives the green. drawPackBowl falls through to its leaf garnish in
// the same way, so a new pack needs a case in both places.
Color packColor(int pack) {
    switch (pack) {
        case 1: return rgb(0xf2b928);
        case 2: return rgb(0xf08aa8);
        default: return rgb(0x8fd6a8);
    }
}

void drawPackBowl(cairo_t* cr, int w, int h, int pack) {
    Color paste = packColor(pack);
    double cx = w / 2.0, top = h * 0.38;
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, cx, h * 0.62, w * 0.44, h * 0.3); });
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.05, top);
    // Both control points lie at 0.85 h, but the curve only comes down to 0.25 * 0.38 + 0.75 *
    // 0.85, about 0.73 h. The gold band further down stays above that.
    cairo_curve_to(cr, w * 0.08, h * 0.85, w * 0.92, h * 0.85, w * 0.95, top);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, w, 0, {{0, rgb(0x8a4a2a)}, {0.5, rgb(0xd08a5a)}, {1, rgb(0x7a3a1a)}}, true);
    stroke(cr, rgb(0x5a2a10), 2);
    // The rim spans 0.05 w to 0.95 w, the same ends as the bowl outline, and so hides its straight
    // closing line.
    ellipse(cr, cx, top, w * 0.45, h * 0.13);
    fill(cr, rgb(0x6a3418));
    // Narrower than the rim and set 2 lower, so a ring of dark inner wall stays visible around the
    // paste.
    ellipse(cr, cx, top + 2, w * 0.4, h * 0.1);
    fillRadial(cr, cx - w * 0.1, top, w * 0.4, {{0, shade(paste, 1.3)}, {1, shade(paste, 0.8)}});
    cairo_move_to(cr, w * 0.12, h * 0.6);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.7, h * 0.7, w * 0.88, h * 0.6);
    stroke(cr, palette::gold(), 3);
    if (pack == 1) {  // turmeric root
        ellipse(cr, cx + w * 0.15, top - 2, w * 0.1, h * 0.05);
        fill(cr, rgb(0xc87a1a));
    } else if (pack == 2) {
        petal(cr, cx + w * 0.12, top, w * 0.12, w * 0.1, 0.3);
        fill(cr, palette::red());
    } else {
        petal(cr, cx + w * 0.12, top, w * 0.14, w * 0.08, -0.4);
        fill(cr, palette::emerald());
    }
}

void drawPackBrush(cairo_t* cr, int w, int h, int pack, double tipX, double tipY, double endX, double endY) {
    Color paste = packColor(pack);
    double ang = std::atan2(endY - tipY, endX - tipX), len = std::hypot(endX - tipX, endY - tipY);
    double bw = std::min(w, h) * 0.17;
    cairo_save(cr);
    // Works in a frame where x runs from the tip at 0 to the handle end at len, and y goes across.
    // The parts are placed by fractions of len, while their thickness comes from the image size.
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, ang);
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, 0, -bw * 0.7, len, bw * 1.4, bw * 0.5); }, 5, 0.3);
    // handle
    roundedRect(cr, len * 0.42, -bw * 0.33, len * 0.58, bw * 0.66, bw * 0.33);
    fillLinear(cr, 0, -bw, 0, bw, {{0, rgb(0xf06292)}, {0.5, rgb(0xf8bbd0)}, {1, rgb(0xc2185b)}}, true);
    stroke(cr, rgb(0x8a1040), 1.5);
    // ferrule
    roundedRect(cr, len * 0.3, -bw * 0.42, len * 0.14, bw * 0.84, 3);
    fillGold(cr, 0, -bw * 0.42, 0, bw * 0.42);
    // bristles, flat and wide, with paste on the tip
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.31, -bw * 0.4);
    cairo_curve_to(cr, len * 0.15, -bw * 0.7, 0, -bw * 0.6, 0, 0);
    cairo_curve_to(cr, 0, bw * 0.6, len * 0.15, bw * 0.7, len * 0.31, bw * 0.4);
    cairo_close_path(cr);
    // The sharp change between stops 0.45 and 0.5 marks the edge of the paste, about 0.14 to 0.155
    // len from the tip. Beyond it the bare bristles show.
    fillLinear(cr, 0, 0, len * 0.31, 0, {{0, shade(paste, 0.85)}, {0.45, paste}, {0.5, rgb(0xf4e6d0)}, {1, rgb(0xd8c4a8)}}, true);
    stroke(cr, rgb(0x8a6a4a), 1.2);
    cairo_restore(cr);
}

void drawFacialSteamer(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, cx, h * 0.86, w * 0.4, h * 0.08); });
    // base
    roundedRect(cr, cx - w * 0.36, h * 0.62, w * 0.72, h * 0.28, h * 0.1);
    fillLinear(cr, 0, h * 0.62, 0, h * 0.9, {{0, rgb(0xffffff)}, {1, rgb(0xc8d8e8)}}, true);
    stroke(cr, rgb(0x7a8ea4), 2);
    // water tank dome
    ellipse(cr, cx, h * 0.56, w * 0.3, h * 0.18);
    fillRadial(cr, cx - w * 0.1, h * 0.5, w * 0.35, {{0, rgb(0xe0f7ff, 0.95)}, {1, rgb(0x5ac8e8, 0.95)}}, true);
    stroke(cr, rgb(0x3a8aa8), 2);
    // funnel nozzle rising to the top centre
    cairo_new_path(cr);
    // The funnel starts at 0.42 h, inside the dome, narrows to 0.05 w either side at 0.2 h and
    // flares to 0.16 w at the mouth. Painting it after the dome hides the dome's top behind it.
    cairo_move_to(cr, cx - w * 0.08, h * 0.42);
    cairo_line_to(cr, cx - w * 0.05, h * 0.2);
    cairo_line_to(cr, cx - w * 0.16, h * 0.1);
    cairo_line_to(cr, cx + w * 0.16, h * 0.1);
    cairo_line_to(cr, cx + w * 0.05, h * 0.2);
    cairo_line_to(cr, cx + w * 0.08, h * 0.42);
    cairo_close_path(cr);
    fillLinear(cr, cx - w * 0.16, 0, cx + w * 0.16, 0, {{0, rgb(0xb0c0d0)}, {0.5, rgb(0xffffff)}, {1, rgb(0x90a0b0)}}, true);
    stroke(cr, rgb(0x6a7a8a), 2);
    circle(cr, cx + w * 0.22, h * 0.76, h * 0.04);
    fill(cr, palette::emerald());
    circle(cr, cx + w * 0.08, h * 0.76, h * 0.04);
    fill(cr, palette::red());
}

void drawMistSprayer(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, cx - w * 0.2, h * 0.3, w * 0.4, h * 0.62, w * 0.12); });
    roundedRect(cr, cx - w * 0.2, h * 0.3, w * 0.4, h * 0.62, w * 0.12);
    fillLinear(cr, cx - w * 0.2, 0, cx + w * 0.2, 0, {{0, rgb(0x7fd0c0)}, {0.5, rgb(0xd8fff4)}, {1, rgb(0x3aa890)}}, true);
    stroke(cr, rgb(0x2a7a68), 2);
    roundedRect(cr, cx - w * 0.14, h * 0.5, w * 0.28, h * 0.28, 6);
    fill(cr, Color{1, 1, 1, 0.7});
    petal(cr, cx, h * 0.64, h * 0.09, h * 0.09, -M_PI / 2);
    fill(cr, palette::emerald());
    // Collar and nozzle each overlap the part beneath by 0.02 h, and the parts are painted from
    // the bottom up, so no background shows between them.
    roundedRect(cr, cx - w * 0.12, h * 0.16, w * 0.24, h * 0.16, 5);
    fillLinear(cr, 0, h * 0.16, 0, h * 0.32, {{0, rgb(0xffffff)}, {1, rgb(0xb8c8d0)}}, true);
    stroke(cr, rgb(0x6a7a8a), 1.5);
    roundedRect(cr, cx - w * 0.05, h * 0.08, w * 0.1, h * 0.1, 3);
    fill(cr, rgb(0x8a9aa8));
    circle(cr, cx, h * 0.15, w * 0.025);
    fill(cr, rgb(0x2a3a48));
}

void drawLather(cairo_t* cr, int w, int h) {
    Random rnd(515);
    double cx = w / 2.0, cy = h / 2.0, R = std::min(w, h) * 0.42;
    circle(cr, cx, cy, R * 0.8);
    // The gradient reaches zero at R while the circle ends at 0.8 R, so about 0.18 alpha is left
    // at the edge, where the bubbles break it up.
    fillRadial(cr, cx, cy, R, {{0, Color{1, 1, 1, 0.9}}, {1, Color{0.9, 0.95, 1, 0.0}}});
    for (int i = 0; i < 14; ++i) {
        // The distance is drawn evenly along the radius, not over the area, so bubbles crowd
        // towards the middle. The farthest one reaches 0.6 R + 0.36 R = 0.96 R and stays inside
        // the image.
        double a = rnd.range(0, 2 * M_PI), d = rnd.range(0, R * 0.6);
        bubble(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rnd.range(R * 0.18, R * 0.36));
    }
}

// ---- henna ----
}  // namespace firstA
