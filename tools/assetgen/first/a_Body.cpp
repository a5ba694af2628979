// The bride's bodies: the makeup veil and blouse, the ten dress-up outfits (back, front and
// bangles) and the face-spa bride in her towel. Drawn in the face frame, so they meet the neck.
#include "a_Parts.h"

#include <cmath>

namespace firstA {

using namespace firstkit;

namespace {

// Dress-up draws the face layer at half size: makeup point (x, y) shows at (158 + x/2, 436 + y/2).
FaceFrame dressFrame() { return FaceFrame{158 + 392.5 / 2, 436 + 739 / 2.0, 0.5}; }

}  // namespace

void setBodySkinSource(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-200, 0, 200, 0);
    Color a = palette::skinShade(), b = palette::skin();
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 0.7, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, a.r, a.g, a.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

namespace {

void setBodySkin(cairo_t* cr) { setBodySkinSource(cr); }

const Color kSkinLine() { return rgb(0xa8684a); }

// Chest skin and shoulders, face-local; the neck of the face layer lands on it.
void chestPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -60, -215);
    cairo_curve_to(cr, -100, -236, -150, -246, -178, -276);
    cairo_curve_to(cr, -200, -300, -205, -360, -200, -440);
    cairo_line_to(cr, 200, -440);
    cairo_curve_to(cr, 205, -360, 200, -300, 178, -276);
    cairo_curve_to(cr, 150, -246, 100, -236, 60, -215);
    cairo_close_path(cr);
}

// Blouse front: everything of the torso below the neckline.
void blousePath(cairo_t* cr, double neckDepth) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -100, -340, -60, neckDepth + 10, 0, neckDepth);
    cairo_curve_to(cr, 60, neckDepth + 10, 100, -340, 112, -262);
    cairo_curve_to(cr, 150, -262, 180, -272, 196, -292);
    cairo_curve_to(cr, 214, -330, 214, -520, 190, -740);
    cairo_line_to(cr, -190, -740);
    cairo_curve_to(cr, -214, -520, -214, -330, -196, -292);
    cairo_curve_to(cr, -180, -272, -150, -262, -112, -262);
    cairo_close_path(cr);
}

void necklineTrim(cairo_t* cr, double neckDepth, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -100, -340, -60, neckDepth + 10, 0, neckDepth);
    cairo_curve_to(cr, 60, neckDepth + 10, 100, -340, 112, -262);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-112, -262, 112, -262);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.85, 0.6, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.9, 0.55);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(p);
    static const double kDots[2] = {1.5, 7};
    cairo_set_dash(cr, kDots, 2, 0);
    setColor(cr, Color{1, 1, 1, 0.9});
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Pattern over whatever is clipped: small gold motifs, stripes, checks, flowers or paisleys.
void pattern(cairo_t* cr, int kind, Color ink, double x0, double y0, double x1, double y1, double step, uint32_t seed) {
    Random rnd(seed);
    switch (kind) {
        case 1:
            for (double x = x0; x < x1; x += step) {
                cairo_rectangle(cr, x, y0, step * 0.18, y1 - y0);
                fill(cr, withAlpha(ink, 0.6));
            }
            break;
        case 2:
            for (double x = x0; x < x1; x += step) {
                cairo_rectangle(cr, x, y0, step * 0.12, y1 - y0);
                fill(cr, withAlpha(ink, 0.35));
            }
            for (double y = y0; y < y1; y += step) {
                cairo_rectangle(cr, x0, y, x1 - x0, step * 0.12);
                fill(cr, withAlpha(ink, 0.35));
            }
            break;
        default:
            for (double y = y0; y < y1; y += step)
                for (double x = x0 + (int((y - y0) / step) % 2) * step / 2; x < x1; x += step) {
                    double jx = x + rnd.range(-2, 2), jy = y + rnd.range(-2, 2);
                    if (kind == 3) {
                        for (int i = 0; i < 5; ++i) {
                            double a = i * 2 * M_PI / 5;
                            circle(cr, jx + std::cos(a) * step * 0.12, jy + std::sin(a) * step * 0.12, step * 0.1);
                        }
                        fill(cr, withAlpha(ink, 0.75));
                    } else if (kind == 4) {
                        petal(cr, jx, jy, step * 0.38, step * 0.24, M_PI / 2 + 0.5);
                        stroke(cr, withAlpha(ink, 0.8), step * 0.05);
                        circle(cr, jx, jy, step * 0.06);
                        fill(cr, withAlpha(ink, 0.8));
                    } else {
                        circle(cr, jx, jy, step * 0.08);
                        fill(cr, withAlpha(ink, 0.85));
                    }
                }
            break;
    }
}

// Runs `inside` clipped to the current path, then puts the path back for an outline.
void insidePath(cairo_t* cr, const std::function<void()>& inside) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void zariBorder(cairo_t* cr, double width, Color c) {
    // strokes the current path as a gold border with a row of dots
    setColor(cr, palette::goldDark());
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    const double dots[2] = {0.1, width * 0.9};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, shade(c, 1.5));
    cairo_set_line_width(cr, width * 0.45);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void fabricFill(cairo_t* cr, Color c, double x0, double x1) {
    fillLinear(cr, x0, 0, x1, 0, {{0, shade(c, 0.72)}, {0.35, shade(c, 1.08)}, {0.65, c}, {1, shade(c, 0.7)}}, true);
}

}  // namespace

// ---- makeup scene ----
// A dupatta over the head and behind the shoulders, face-local, down to `bottom`.
static void veil(cairo_t* cr, Color c, Color trim, double bottom, uint32_t seed) {
    cairo_new_path(cr);
    cairo_move_to(cr, -250, bottom);
    cairo_curve_to(cr, -262, -300, -250, 40, -200, 150);
    cairo_curve_to(cr, -150, 250, -70, 262, 0, 262);
    cairo_curve_to(cr, 70, 262, 150, 250, 200, 150);
    cairo_curve_to(cr, 250, 40, 262, -300, 250, bottom);
    cairo_close_path(cr);
    fabricFill(cr, c, -260, 260);
    insidePath(cr, [&] { pattern(cr, 0, trim, -260, bottom, 260, 262, 44, seed); });
    zariBorder(cr, 14, trim);
}

void drawMakeupVeil(cairo_t* cr) {
    enterFace(cr, makeupFrame());
    veil(cr, palette::red(), palette::gold(), -760, 7);
}

void drawMakeupBody(cairo_t* cr) {
    enterFace(cr, makeupFrame());
    chestPath(cr);
    setBodySkin(cr);
    cairo_fill_preserve(cr);
    stroke(cr, kSkinLine(), 2.5);
    Color red = palette::red();
    blousePath(cr, -430);
    fabricFill(cr, red, -214, 214);
    insidePath(cr, [&] { pattern(cr, 0, palette::gold(), -220, -760, 220, -250, 30, 11); });
    stroke(cr, shade(red, 0.5), 2.5);
    necklineTrim(cr, -430, 12);
}

// ---- dress-up ----
DressStyle dressStyle(int item) {
    static const DressStyle styles[10] = {
        {rgb(0xc8102e), rgb(0x7a1028), rgb(0xe8b33a), 0, false}, {rgb(0xc2187a), rgb(0xf06292), rgb(0xe8b33a), 3, false},
        {rgb(0x7a1028), rgb(0xc8102e), rgb(0xe8b33a), 4, true},  {rgb(0xf5901e), rgb(0xc8102e), rgb(0xffcf3a), 1, false},
        {rgb(0x109a5e), rgb(0xc2187a), rgb(0xe8b33a), 0, true},  {rgb(0x1f4fa0), rgb(0x1fb5b0), rgb(0xe8b33a), 3, false},
        {rgb(0x6a2a8a), rgb(0xe0507a), rgb(0xe8b33a), 2, false}, {rgb(0xf4c8b0), rgb(0xd86a7a), rgb(0xd4a84a), 3, false},
        {rgb(0x1fb5b0), rgb(0xf5901e), rgb(0xffe08a), 4, true},  {rgb(0xf6ead0), rgb(0xc8102e), rgb(0xd4a84a), 1, false},
    };
    return styles[((item - 1) % 10 + 10) % 10];
}

static void skirtPath(cairo_t* cr, bool saree) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -180, -700);
    if (saree) {
        cairo_curve_to(cr, -240, -1000, -330, -1400, -380, -1700);
        cairo_line_to(cr, 380, -1700);
        cairo_curve_to(cr, 330, -1400, 240, -1000, 180, -700);
    } else {
        cairo_curve_to(cr, -300, -1000, -520, -1400, -600, -1720);
        cairo_line_to(cr, 600, -1720);
        cairo_curve_to(cr, 520, -1400, 300, -1000, 180, -700);
    }
    cairo_close_path(cr);
}

void drawDressBase(cairo_t* cr, int item) {
    DressStyle st = dressStyle(item);
    enterFace(cr, dressFrame());
    // veil behind the head, in the dupatta colour
    veil(cr, st.saree ? st.main : st.second, st.trim, -600, 30u + item);
    // skirt
    skirtPath(cr, st.saree);
    fabricFill(cr, st.main, -600, 600);
    insidePath(cr, [&] {
        pattern(cr, st.pattern, st.trim, -620, -1720, 620, -690, 56, 50u + item);
        // skirt border bands near the hem
        for (int k = 0; k < 2; ++k) {
            double y = -1620 + k * 90;
            cairo_new_path(cr);
            cairo_move_to(cr, -640, y);
            cairo_curve_to(cr, -200, y - 40, 200, y - 40, 640, y);
            zariBorder(cr, k ? 16 : 34, st.trim);
        }
        if (st.saree) {  // pleats
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(cr, i * 14, -720);
                cairo_line_to(cr, i * 40, -1700);
            }
            stroke(cr, withAlpha(shade(st.main, 0.6), 0.6), 3);
        }
    });
    stroke(cr, shade(st.main, 0.5), 3);
    // chest and blouse
    chestPath(cr);
    setBodySkin(cr);
    cairo_fill_preserve(cr);
    stroke(cr, kSkinLine(), 2.5);
    Color blouse = st.saree ? st.second : st.main;
    blousePath(cr, -430);
    fabricFill(cr, blouse, -214, 214);
    insidePath(cr, [&] { pattern(cr, 0, st.trim, -220, -760, 220, -250, 30, 70u + item); });
    stroke(cr, shade(blouse, 0.5), 2.5);
    // waistband
    roundedRect(cr, -196, -760, 392, 60, 20);
    fillGold(cr, -196, -700, 196, -760, true);
    stroke(cr, palette::goldDark(), 2);
    for (int i = -4; i <= 4; ++i) gem(cr, i * 40, -730, 8, i % 2 ? palette::red() : palette::emerald());
}

static void armPath(cairo_t* cr, double sx, double sy, double ex, double ey, double wx, double wy, double w) {
    // a soft two-segment limb from shoulder through elbow to wrist
    double nx1 = -(ey - sy), ny1 = ex - sx, l1 = std::hypot(nx1, ny1);
    nx1 /= l1, ny1 /= l1;
    double nx2 = -(wy - ey), ny2 = wx - ex, l2 = std::hypot(nx2, ny2);
    nx2 /= l2, ny2 /= l2;
    double w0 = w, w1 = w * 0.82, w2 = w * 0.6;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, sx + nx1 * w0, sy + ny1 * w0);
    cairo_line_to(cr, ex + (nx1 + nx2) * 0.5 * w1, ey + (ny1 + ny2) * 0.5 * w1);
    cairo_line_to(cr, wx + nx2 * w2, wy + ny2 * w2);
    cairo_arc(cr, wx, wy, w2, std::atan2(ny2, nx2), std::atan2(ny2, nx2) + M_PI);
    cairo_line_to(cr, ex - (nx1 + nx2) * 0.5 * w1, ey - (ny1 + ny2) * 0.5 * w1);
    cairo_line_to(cr, sx - nx1 * w0, sy - ny1 * w0);
    cairo_arc(cr, sx, sy, w0, std::atan2(-ny1, -nx1), std::atan2(-ny1, -nx1) + M_PI);
    cairo_close_path(cr);
}

// Wrist points of the dress-up pose, design space (the bangles sit there).
static const double kLeftWrist[2] = {232, 403};
static const double kRightWrist[2] = {378, 548};

static void toLocal(const double p[2], double& x, double& y) {
    FaceFrame f = dressFrame();
    x = (p[0] - f.cx) / f.scale;
    y = (p[1] - f.eyeY) / f.scale;
}

void drawDressOverlay(cairo_t* cr, int item) {
    DressStyle st = dressStyle(item);
    enterFace(cr, dressFrame());
    necklineTrim(cr, -430, 16);
    double lx, ly, rx, ry;
    toLocal(kLeftWrist, lx, ly);
    toLocal(kRightWrist, rx, ry);
    // dupatta or pallu: over the left shoulder and down the left side
    Color drape = st.saree ? st.main : st.second;
    cairo_new_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -60, -420, 60, -700, 200, -800);
    cairo_line_to(cr, 215, -900);
    cairo_curve_to(cr, 40, -820, -120, -640, -200, -480);
    cairo_curve_to(cr, -230, -380, -215, -300, -196, -292);
    cairo_close_path(cr);
    fabricFill(cr, drape, -230, 230);
    insidePath(cr, [&] { pattern(cr, 0, st.trim, -240, -920, 240, -250, 26, 90u + item); });
    stroke(cr, shade(drape, 0.5), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -112, -262);
    cairo_curve_to(cr, -60, -420, 60, -700, 200, -800);
    zariBorder(cr, 12, st.trim);
    // arms: sleeve to the elbow, then skin to the wrist, then the hand
    struct Arm { double sx, sy, ex, ey, wx, wy; bool left; };
    Arm arms[2] = {{-178, -300, -232, -560, lx, ly, true}, {178, -300, 236, -600, rx, ry, false}};
    Color blouse = st.saree ? st.second : st.main;
    for (const Arm& a : arms) {
        armPath(cr, a.sx, a.sy, a.ex, a.ey, a.wx, a.wy, 40);
        setBodySkin(cr);
        cairo_fill_preserve(cr);
        stroke(cr, kSkinLine(), 2.5);
        double hx = a.wx + (a.wx - a.ex) * 0.28, hy = a.wy + (a.wy - a.ey) * 0.28;
        double ang = std::atan2(hy - a.wy, hx - a.wx) - M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, ang);
        cairo_scale(cr, a.left ? 0.2 : -0.2, 0.2);
        drawHandAlone(cr);
        cairo_restore(cr);
        // short sleeve
        double mx = a.sx + (a.ex - a.sx) * 0.45, my = a.sy + (a.ey - a.sy) * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, a.sx - 44, a.sy + 20);
        cairo_line_to(cr, a.sx + 44, a.sy + 20);
        cairo_line_to(cr, mx + 44, my);
        cairo_line_to(cr, mx - 44, my);
        cairo_close_path(cr);
        cairo_save(cr);
        armPath(cr, a.sx, a.sy, a.ex, a.ey, a.wx, a.wy, 43);
        cairo_clip(cr);
        cairo_new_path(cr);
        circle(cr, a.sx, a.sy, std::hypot(mx - a.sx, my - a.sy));
        fabricFill(cr, blouse, a.sx - 50, a.sx + 50);
        cairo_new_path(cr);
        cairo_arc(cr, a.sx, a.sy, std::hypot(mx - a.sx, my - a.sy), 0, 2 * M_PI);
        zariBorder(cr, 10, st.trim);
        cairo_restore(cr);
    }
}

void drawDressAccessory(cairo_t* cr, int item) {
    double angles[2];
    FaceFrame f = dressFrame();
    // forearm directions of the pose (elbow to wrist), design space
    double le[2] = {f.cx + -232 * f.scale, f.eyeY + -560 * f.scale};
    double re[2] = {f.cx + 236 * f.scale, f.eyeY + -600 * f.scale};
    angles[0] = std::atan2(kLeftWrist[1] - le[1], kLeftWrist[0] - le[0]);
    angles[1] = std::atan2(kRightWrist[1] - re[1], kRightWrist[0] - re[0]);
    drawBangles(cr, kLeftWrist[0] - std::cos(angles[0]) * 8, kLeftWrist[1] - std::sin(angles[0]) * 8, angles[0], 0.62, item);
    drawBangles(cr, kRightWrist[0] - std::cos(angles[1]) * 8, kRightWrist[1] - std::sin(angles[1]) * 8, angles[1], 0.62, item);
}

// ---- face spa ----
void spaBodyPath(cairo_t* cr) {
    // shoulders sit high: she leans back in the tub
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -48, -150);
    cairo_curve_to(cr, -80, -180, -150, -178, -190, -215);
    cairo_curve_to(cr, -225, -250, -228, -330, -222, -420);
    cairo_line_to(cr, -200, -560);
    cairo_line_to(cr, 200, -560);
    cairo_line_to(cr, 222, -420);
    cairo_curve_to(cr, 228, -330, 225, -250, 190, -215);
    cairo_curve_to(cr, 150, -178, 80, -180, 48, -150);
    cairo_close_path(cr);
}

void drawSpaBody(cairo_t* cr) {
    enterFace(cr, spaFrame());
    spaBodyPath(cr);
    setBodySkin(cr);
    cairo_fill_preserve(cr);
    stroke(cr, kSkinLine(), 2.5);
    // arm creases
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 160, -300);
        cairo_curve_to(cr, side * 165, -360, side * 168, -420, side * 165, -480);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2.5);
    }
    // towel wrap
    cairo_new_path(cr);
    cairo_move_to(cr, -165, -262);
    cairo_curve_to(cr, -80, -280, 80, -280, 165, -262);
    cairo_line_to(cr, 160, -560);
    cairo_line_to(cr, -160, -560);
    cairo_close_path(cr);
    Color towel = rgb(0xf7a8c0);
    fillLinear(cr, -165, 0, 165, 0, {{0, shade(towel, 0.8)}, {0.5, shade(towel, 1.1)}, {1, shade(towel, 0.8)}}, true);
    stroke(cr, shade(towel, 0.6), 2.5);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, -162, -300 - k * 18);
        cairo_curve_to(cr, -80, -318 - k * 18, 80, -318 - k * 18, 162, -300 - k * 18);
        stroke(cr, withAlpha(Color{1, 1, 1, 1}, 0.8), 5);
    }
    cairo_move_to(cr, 60, -280);
    cairo_curve_to(cr, 70, -330, 90, -380, 80, -440);
    stroke(cr, shade(towel, 0.7), 2);
}

void drawWholeHead(cairo_t* cr, const FaceFrame& f) {
    enterFace(cr, f);
    veil(cr, palette::red(), palette::gold(), -420, 5);
    chestPath(cr);
    setBodySkin(cr);
    cairo_fill(cr);
    blousePath(cr, -430);
    fabricFill(cr, palette::red(), -214, 214);
    cairo_new_path(cr);
    necklineTrim(cr, -430, 12);
    drawEyeWhites(cr);
    drawIrises(cr, irisColor(0));
    drawFaceSkin(cr, true, true, true);
    drawEyeShadow(cr, 1);
    drawLashes(cr, 1);
    drawBrows(cr);
    drawLips(cr, 1);
    drawBlush(cr, 1);
    drawNecklace(cr, 1);
    drawHair(cr, 0);
    drawEarrings(cr, 1);
    drawBindi(cr, 1);
    drawNath(cr, 3);
    drawTikka(cr, 1);
}

}  // namespace firstA
