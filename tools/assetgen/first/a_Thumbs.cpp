// Item thumbnails of the makeup and dress-up panels: each shows its item on a glossy tile, drawn
// with the same parts as the bride so a thumbnail matches what the item looks like on her.
#include "a_Parts.h"
#include "a_Tools.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

void itemFit(cairo_t* cr, int w, int h, double cx, double cy, double size, double fraction,
             const std::function<void(cairo_t*)>& paint) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    double s = std::min(w, h) * fraction / size;
    cairo_scale(cr, s, -s);
    cairo_translate(cr, -cx, -cy);
    paint(cr);
    cairo_restore(cr);
}

void itemInTile(cairo_t* cr, int w, int h, Color tile, double cx, double cy, double size,
                const std::function<void(cairo_t*)>& paint) {
    thumbTile(cr, w, h, tile);
    double inset = std::max(3.0, w * 0.035) + 4;
    double inner = std::min(w, h) - 2 * inset;
    cairo_save(cr);
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, inner * 0.18);
    cairo_clip(cr);
    itemFit(cr, w, h, cx, cy, size, inner / std::min(w, h), paint);
    cairo_restore(cr);
}

void skinPatch(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, {{0, palette::skin()}, {0.8, palette::skin()}, {1, withAlpha(palette::skin(), 0)}});
}

static void eyeCloseUp(cairo_t* cr, Color iris, int lashes, int shadow) {
    drawEyeWhites(cr);
    drawIrises(cr, iris);
    // skin around the eye with the opening cut out (no face outline in a close-up)
    cairo_push_group(cr);
    cairo_rectangle(cr, -200, -200, 400, 400);
    setSkinSource(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int side : {-1, 1}) {
        eyePath(cr, side);
        fill(cr, Color{0, 0, 0, 1});
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (int side : {-1, 1}) {
        eyePath(cr, side);
        stroke(cr, rgb(0x8a5038, 0.9), 1.6);
        cairo_save(cr);
        cairo_translate(cr, side * kEyeX, 0);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, -30, 9);
        cairo_curve_to(cr, -16, 26, 14, 29, 34, 11);
        stroke(cr, withAlpha(palette::skinShade(), 0.9), 2);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    if (shadow > 0) drawEyeShadow(cr, shadow);
    drawLashes(cr, lashes);
    drawBrows(cr);
}

// The tip of the nose, for nose-ring pictures.
static void noseTip(cairo_t* cr) {
    skinPatch(cr, 30, -56, 66);
    cairo_move_to(cr, -6, 2);
    cairo_curve_to(cr, -10, -20, -14, -38, -12, -50);
    stroke(cr, withAlpha(palette::skinShade(), 0.8), 2.5);
    cairo_move_to(cr, -16, -56);
    cairo_curve_to(cr, -10, -64, 10, -64, 16, -56);
    stroke(cr, rgb(0xa8684a, 0.85), 2.4);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 9, -58, 4.2, 2.4);
        fill(cr, rgb(0x7a4a34, 0.7));
    }
}

static void lipstickTube(cairo_t* cr, double x, double y, double s, Color c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.35);
    roundedRect(cr, -14, -60, 28, 46, 4);
    fillGold(cr, -14, 0, 14, 0, true);
    stroke(cr, palette::goldDark(), 1.2);
    roundedRect(cr, -11, -16, 22, 20, 2);
    fillLinear(cr, -11, 0, 11, 0, {{0, rgb(0xc8c8d0)}, {0.5, rgb(0xffffff)}, {1, rgb(0x9898a0)}});
    cairo_new_path(cr);
    cairo_move_to(cr, -9, 4);
    cairo_line_to(cr, -9, 26);
    cairo_line_to(cr, 9, 40);
    cairo_line_to(cr, 9, 4);
    cairo_close_path(cr);
    fillLinear(cr, -9, 0, 9, 0, {{0, shade(c, 0.7)}, {0.45, shade(c, 1.3)}, {1, shade(c, 0.6)}});
    cairo_restore(cr);
}

static void blushCompact(cairo_t* cr, double x, double y, double r, Color c, int style) {
    circle(cr, x, y, r);
    fillLinear(cr, 0, y + r, 0, y - r, {{0, rgb(0xf6e0d8)}, {1, rgb(0xc8a090)}}, true);
    stroke(cr, palette::gold(), r * 0.06);
    circle(cr, x, y, r * 0.78);
    fillRadial(cr, x - r * 0.2, y + r * 0.2, r, {{0, shade(c, 1.25)}, {1, shade(c, 0.85)}});
    if (style % 3 == 1) {
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            petal(cr, x, y, r * 0.6, r * 0.3, a);
            stroke(cr, withAlpha(shade(c, 0.7), 0.6), r * 0.03);
        }
    }
    if (style >= 8) {
        Random rnd(700u + style);
        for (int i = 0; i < 14; ++i) {
            circle(cr, x + rnd.range(-r * 0.6, r * 0.6), y + rnd.range(-r * 0.6, r * 0.6), r * 0.03);
            fill(cr, Color{1, 1, 0.9, 0.9});
        }
    }
    ellipse(cr, x - r * 0.25, y + r * 0.35, r * 0.35, r * 0.14);
    fill(cr, Color{1, 1, 1, 0.35});
}

static void miniHead(cairo_t* cr, int hairStyle) {
    drawEyeWhites(cr);
    drawIrises(cr, irisColor(0));
    drawFaceSkin(cr, true, true, true);
    drawLashes(cr, 1);
    drawBrows(cr);
    drawHair(cr, hairStyle);
}

void drawMakeupThumb(cairo_t* cr, int w, int h, int k, int n, Color tile) {
    switch (k) {
        case 1:
            itemInTile(cr, w, h, tile, 8, -40, 560, [&](cairo_t* c) { miniHead(c, n); });
            break;
        case 2:
            itemInTile(cr, w, h, tile, kEyeX, 4, 92, [&](cairo_t* c) { eyeCloseUp(c, irisColor(n), 0, 0); });
            break;
        case 3:
            itemInTile(cr, w, h, tile, 97, -72, 104, [&](cairo_t* c) { drawEarring(c, 97, -24, 1.0, n); });
            break;
        case 4:
            itemInTile(cr, w, h, tile, kEyeX + 8, 10, 108, [&](cairo_t* c) { eyeCloseUp(c, irisColor(0), n, 0); });
            break;
        case 5:
            itemInTile(cr, w, h, tile, kEyeX + 4, 14, 108, [&](cairo_t* c) { eyeCloseUp(c, irisColor(0), 0, n); });
            break;
        case 6:
            itemInTile(cr, w, h, tile, 0, 0, 130, [&](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, 18, 122);
                cairo_scale(c, 0.9, 0.9);
                skinPatch(c, 0, -95, 44);
                drawLips(c, n);
                cairo_restore(c);
                lipstickTube(c, -30, -6, 0.95, lipColor(n));
            });
            break;
        case 7:
            itemInTile(cr, w, h, tile, 0, 0, 120, [&](cairo_t* c) {
                blushCompact(c, 0, 0, 44, blushColor(n), n);
            });
            break;
        case 8:
            itemInTile(cr, w, h, tile, 0, -285, 230, [&](cairo_t* c) { drawNecklace(c, n); });
            break;
        case 9: {
            double size = n == 10 ? 240 : 70;
            itemInTile(cr, w, h, tile, 0, n == 10 ? 40 : 25, size, [&](cairo_t* c) {
                skinPatch(c, 0, n == 10 ? 40 : 25, size * 0.62);
                if (n == 10) drawBrows(c);
                drawBindi(c, n);
            });
            break;
        }
        case 10:
            itemInTile(cr, w, h, tile, 40, -58, 112, [&](cairo_t* c) {
                noseTip(c);
                drawNath(c, n);
            });
            break;
        default: {
            bool wide = n == 6;
            itemInTile(cr, w, h, tile, 0, 156, wide ? 240 : 140, [&](cairo_t* c) { drawTikka(c, n); });
            break;
        }
    }
}

void drawDressThumb(cairo_t* cr, int w, int h, int item, Color tile) {
    DressStyle st = dressStyle(item);
    itemInTile(cr, w, h, tile, 0, -700, 1260, [&](cairo_t* c) {
        // the outfit on a dress form: skirt, blouse and dupatta
        cairo_save(c);
        cairo_new_path(c);
        cairo_move_to(c, -180, -700);
        if (st.saree) {
            cairo_curve_to(c, -240, -1000, -330, -1250, -360, -1300);
            cairo_line_to(c, 360, -1300);
            cairo_curve_to(c, 330, -1250, 240, -1000, 180, -700);
        } else {
            cairo_curve_to(c, -300, -1000, -520, -1250, -560, -1300);
            cairo_line_to(c, 560, -1300);
            cairo_curve_to(c, 520, -1250, 300, -1000, 180, -700);
        }
        cairo_close_path(c);
        fillLinear(c, -560, 0, 560, 0, {{0, shade(st.main, 0.7)}, {0.4, shade(st.main, 1.15)}, {1, shade(st.main, 0.65)}}, true);
        stroke(c, shade(st.main, 0.5), 6);
        cairo_move_to(c, -540, -1240);
        cairo_curve_to(c, -200, -1270, 200, -1270, 540, -1240);
        stroke(c, st.trim, 40);
        // blouse
        Color blouse = st.saree ? st.second : st.main;
        cairo_new_path(c);
        cairo_move_to(c, -112, -262);
        cairo_curve_to(c, -100, -340, -60, -420, 0, -430);
        cairo_curve_to(c, 60, -420, 100, -340, 112, -262);
        cairo_curve_to(c, 150, -262, 180, -272, 196, -292);
        cairo_curve_to(c, 214, -330, 214, -520, 190, -740);
        cairo_line_to(c, -190, -740);
        cairo_curve_to(c, -214, -520, -214, -330, -196, -292);
        cairo_curve_to(c, -180, -272, -150, -262, -112, -262);
        cairo_close_path(c);
        fillLinear(c, -214, 0, 214, 0, {{0, shade(blouse, 0.7)}, {0.5, shade(blouse, 1.1)}, {1, shade(blouse, 0.7)}}, true);
        stroke(c, shade(blouse, 0.5), 6);
        roundedRect(c, -196, -760, 392, 60, 20);
        fillGold(c, -196, -700, 196, -760);
        // dupatta
        Color drape = st.saree ? st.main : st.second;
        cairo_new_path(c);
        cairo_move_to(c, -112, -262);
        cairo_curve_to(c, -60, -420, 60, -700, 200, -800);
        cairo_line_to(c, 215, -900);
        cairo_curve_to(c, 40, -820, -120, -640, -200, -480);
        cairo_curve_to(c, -230, -380, -215, -300, -196, -292);
        cairo_close_path(c);
        fill(c, withAlpha(drape, 0.92), true);
        stroke(c, st.trim, 14);
        // hanger hook
        cairo_move_to(c, 0, -262);
        cairo_line_to(c, 0, -160);
        cairo_arc_negative(c, 30, -140, 34, M_PI, 0.2);
        stroke(c, palette::goldDark(), 14);
        cairo_restore(c);
    });
}

}  // namespace firstA
