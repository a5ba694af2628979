// Tools, icons, panels and tabs of the face spa, makeup, dress-up and henna scenes.
#include "a_Tools.h"

#include "a_Parts.h"

#include <algorithm>
#include <cmath>

namespace firstA {

using namespace firstkit;

namespace {

void gloss(cairo_t* cr, double x, double y, double w, double h) {
    ellipse(cr, x + w / 2, y + h * 0.3, w * 0.42, h * 0.22);
    fillLinear(cr, 0, y + h * 0.08, 0, y + h * 0.5, {{0, Color{1, 1, 1, 0.55}}, {1, Color{1, 1, 1, 0}}});
}

void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur = 6, double alpha = 0.35) {
    softShadow(cr, [&](cairo_t* c) { shape(c); cairo_fill(c); }, 0, blur * 0.5, blur, alpha);
}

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
    roundedRect(cr, 4, top, w - 8, h - top + 30, 26);
    fillLinear(cr, 0, top, 0, h, {{0, rgb(0xfff3ea)}, {0.25, rgb(0xf6d9d0)}, {1, rgb(0xe9b9b4)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    Random rnd(808);
    for (int i = 0; i < 18; ++i) {
        double x = rnd.range(0, w), y = rnd.range(top, h * 0.55);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 40, y + rnd.range(-10, 10), x + 80, y + rnd.range(-14, 14), x + 130, y + rnd.range(-8, 8));
        stroke(cr, Color{0.85, 0.7, 0.7, 0.35}, 1.2);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, 4, top, w - 8, 12);
    fillGold(cr, 0, top, 0, top + 12);
    mandala(cr, w * 0.08, top + 60, 40, Color{0.75, 0.45, 0.45, 0.25}, 2, 8);
    mandala(cr, w * 0.92, top + 60, 40, Color{0.75, 0.45, 0.45, 0.25}, 2, 8);
}

void drawRoseWater(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    roundedRect(cr, cx - w * 0.28, h * 0.35, w * 0.56, h * 0.58, w * 0.16);
    fillLinear(cr, cx - w * 0.28, 0, cx + w * 0.28, 0, {{0, rgb(0xf48fb1, 0.9)}, {0.5, rgb(0xffd0e0, 0.9)}, {1, rgb(0xe06090, 0.9)}}, true);
    stroke(cr, rgb(0xa03060), 2);
    roundedRect(cr, cx - w * 0.1, h * 0.12, w * 0.2, h * 0.25, 4);
    fillGold(cr, cx - w * 0.1, h * 0.12, cx + w * 0.1, h * 0.37);
    petal(cr, cx, h * 0.7, h * 0.14, h * 0.12, -M_PI / 2);
    fill(cr, palette::red());
}

void drawSoap(cairo_t* cr, int w, int h) {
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
    cairo_line_to(cr, headX - std::cos(ang) * r * 0.6, headY - std::sin(ang) * r * 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, rgb(0x6a7a8a), r * 0.62, true);
    stroke(cr, rgb(0xdfe8f0), r * 0.45);
    cairo_move_to(cr, gripX + std::cos(ang) * r * 0.3, gripY + std::sin(ang) * r * 0.3);
    cairo_line_to(cr, headX - std::cos(ang) * r * 1.2, headY - std::sin(ang) * r * 1.2);
    stroke(cr, Color{1, 1, 1, 0.8}, r * 0.12);
    // head
    cairo_save(cr);
    cairo_translate(cr, headX, headY);
    cairo_rotate(cr, ang);
    ellipse(cr, 0, 0, r * 0.55, r);
    fillLinear(cr, -r, 0, r, 0, {{0, rgb(0x9aa8b8)}, {0.5, rgb(0xf4f8fc)}, {1, rgb(0x7a8898)}}, true);
    stroke(cr, rgb(0x5a6878), 2);
    ellipse(cr, r * 0.25, 0, r * 0.32, r * 0.8);
    fill(cr, rgb(0xc8d4e0));
    for (int i = -2; i <= 2; ++i)
        for (int j = -1; j <= 1; ++j) {
            circle(cr, r * 0.25 + j * r * 0.12, i * r * 0.26, r * 0.05);
            fill(cr, rgb(0x3a4858));
        }
    cairo_restore(cr);
}

void drawTowelFolded(cairo_t* cr, int w, int h) {
    Color towel = rgb(0xf7a8c0);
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
    cairo_curve_to(cr, w * 0.08, h * 0.85, w * 0.92, h * 0.85, w * 0.95, top);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, w, 0, {{0, rgb(0x8a4a2a)}, {0.5, rgb(0xd08a5a)}, {1, rgb(0x7a3a1a)}}, true);
    stroke(cr, rgb(0x5a2a10), 2);
    ellipse(cr, cx, top, w * 0.45, h * 0.13);
    fill(cr, rgb(0x6a3418));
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
    fillRadial(cr, cx, cy, R, {{0, Color{1, 1, 1, 0.9}}, {1, Color{0.9, 0.95, 1, 0.0}}});
    for (int i = 0; i < 14; ++i) {
        double a = rnd.range(0, 2 * M_PI), d = rnd.range(0, R * 0.6);
        bubble(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, rnd.range(R * 0.18, R * 0.36));
    }
}

// ---- makeup and dress-up ----
void drawMakeupTab(cairo_t* cr, int w, int h) {
    double x = 5, y = 5, tw = w - 10, th = h - 12;
    dropShadow(cr, [&](cairo_t* c) { roundedRect(c, x, y, tw, th, 22); });
    roundedRect(cr, x, y, tw, th, 22);
    fillLinear(cr, 0, y, 0, y + th, {{0, rgb(0xffd1e6)}, {0.5, rgb(0xf06aa8)}, {1, rgb(0xb0206a)}}, true);
    stroke(cr, rgb(0xe8b33a), 3);
    roundedRect(cr, x + 8, y + 8, tw - 16, th - 16, 16);
    fill(cr, Color{1, 1, 1, 0.18});
    gloss(cr, x, y, tw, th);
}

void drawItemPanel(cairo_t* cr, int w, int h) {
    // rounded top edge with a gold rim; below the mandalas the cloth hangs in vertical pleats,
    // the same in every row, so the rows the game stretches below the image carry them on
    Color base = rgb(0xb0205a);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, w * 0.25, 6, w * 0.75, 6, w, 40);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, 10, 0, 140, {{0, rgb(0xf06aa8)}, {1, base}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) mandala(cr, 40 + i * 86, 110, 34, Color{1, 0.85, 0.9, 0.18}, 2, 8);
    cairo_restore(cr);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, w * 0.25, 6, w * 0.75, 6, w, 40);
    stroke(cr, palette::goldDark(), 12);
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, w * 0.25, 6, w * 0.75, 6, w, 40);
    stroke(cr, rgb(0xf6d06a), 7);
    for (int i = 0; i < 24; ++i) {
        double t = (i + 0.5) / 24;
        double x = w * t, y = 40 - 4 * 34 * t * (1 - t) * 0.78 * 1.1;
        circle(cr, x, y + 1, 2.2);
        fill(cr, Color{1, 1, 1, 0.9});
    }
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, 28, 0);
    const Color deep = shade(base, 0.6), lit = shade(base, 1.12);
    cairo_pattern_add_color_stop_rgb(folds, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.55, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(folds, 1, deep.r, deep.g, deep.b);
    cairo_pattern_set_extend(folds, CAIRO_EXTEND_REPEAT);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 170, w, h - 170);
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
    // the cord the pleats hang from, and its shadow
    cairo_rectangle(cr, 0, 170, w, 14);
    fillLinear(cr, 0, 170, 0, 184, {{0, Color{0, 0, 0, 0.35}}, {1, Color{0, 0, 0, 0}}});
    cairo_rectangle(cr, 0, 166, w, 5);
    fill(cr, rgb(0xf6d06a));
}

void drawMakeupIcon(cairo_t* cr, int w, int h, int category) {
    // jewellery icons are the jewels themselves, as the bride wears them
    switch (category) {
        case 3: return itemFit(cr, w, h, 97, -72, 110, 1.0, [](cairo_t* c) { drawEarring(c, 97, -24, 1.0, 1); });
        case 8: return itemFit(cr, w, h, 0, -282, 200, 1.0, [](cairo_t* c) { drawNecklace(c, 1); });
        case 10: return itemFit(cr, w, h, 38, -62, 80, 1.0, [](cairo_t* c) { drawNath(c, 3); });
        case 11: return itemFit(cr, w, h, 0, 150, 140, 1.0, [](cairo_t* c) { drawTikka(c, 1); });
        default: break;
    }
    double s = std::min(w, h) / 100.0;
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, s, s);
    switch (category) {
        case 1: {  // comb
            roundedRect(cr, -40, -18, 80, 16, 6);
            fillLinear(cr, 0, -18, 0, -2, {{0, rgb(0xf6d06a)}, {1, rgb(0xb8801c)}}, true);
            stroke(cr, palette::goldDark(), 1.5);
            for (int i = 0; i < 13; ++i) {
                roundedRect(cr, -37 + i * 6, -4, 3.4, 26, 1.5);
                fillGold(cr, 0, -4, 0, 22);
            }
            gem(cr, 0, -10, 4, palette::red());
            break;
        }
        case 2: {  // eye
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, -40, 0);
            cairo_curve_to(cr, -20, -26, 20, -26, 40, 0);
            cairo_curve_to(cr, 20, 24, -20, 24, -40, 0);
            cairo_close_path(cr);
            fill(cr, Color{1, 1, 1, 1}, true);
            stroke(cr, rgb(0x2a1610), 4);
            circle(cr, 0, 0, 15);
            fillRadial(cr, 0, 0, 15, {{0, rgb(0x7ad0f0)}, {1, rgb(0x1f5f9f)}});
            circle(cr, 0, 0, 6);
            fill(cr, rgb(0x101010));
            circle(cr, 5, -5, 3);
            fill(cr, Color{1, 1, 1, 1});
            cairo_restore(cr);
            break;
        }
        case 3: break;
        case 4: {  // eyeliner pencil
            cairo_rotate(cr, -0.7);
            roundedRect(cr, -40, -7, 62, 14, 4);
            fillLinear(cr, 0, -7, 0, 7, {{0, rgb(0x5a3a8a)}, {1, rgb(0x2a1a4a)}}, true);
            stroke(cr, rgb(0x1a0a2a), 1);
            cairo_new_path(cr);
            cairo_move_to(cr, 22, -7);
            cairo_line_to(cr, 40, 0);
            cairo_line_to(cr, 22, 7);
            cairo_close_path(cr);
            fill(cr, rgb(0xe8c8a0));
            cairo_new_path(cr);
            cairo_move_to(cr, 33, -3);
            cairo_line_to(cr, 40, 0);
            cairo_line_to(cr, 33, 3);
            cairo_close_path(cr);
            fill(cr, rgb(0x101010));
            roundedRect(cr, -40, -7, 8, 14, 3);
            fillGold(cr, -40, -7, -32, 7);
            break;
        }
        case 5: {  // shadow palette
            roundedRect(cr, -40, -26, 80, 52, 10);
            fillLinear(cr, 0, -26, 0, 26, {{0, rgb(0x4a4a5a)}, {1, rgb(0x1a1a2a)}}, true);
            stroke(cr, palette::gold(), 2);
            uint32_t cols[6] = {0xc8902a, 0xb03a6a, 0x3a6ab0, 0x2a8a6a, 0x8a4ab0, 0xd06a3a};
            for (int i = 0; i < 6; ++i) {
                double x = -25 + (i % 3) * 25, y = -11 + (i / 3) * 22;
                circle(cr, x, y, 9);
                fillRadial(cr, x - 3, y - 3, 11, {{0, shade(rgb(cols[i]), 1.4)}, {1, rgb(cols[i])}});
            }
            break;
        }
        case 6: {  // lipstick
            roundedRect(cr, -13, -2, 26, 40, 4);
            fillGold(cr, -13, 0, 13, 0);
            roundedRect(cr, -10, -16, 20, 16, 2);
            fillLinear(cr, -10, 0, 10, 0, {{0, rgb(0xd0d0d8)}, {0.5, rgb(0xffffff)}, {1, rgb(0xa0a0a8)}});
            cairo_new_path(cr);
            cairo_move_to(cr, -8, -16);
            cairo_line_to(cr, -8, -32);
            cairo_line_to(cr, 8, -42);
            cairo_line_to(cr, 8, -16);
            cairo_close_path(cr);
            fillLinear(cr, -8, 0, 8, 0, {{0, rgb(0xa0102a)}, {0.5, rgb(0xe8304a)}, {1, rgb(0x8a0a20)}});
            break;
        }
        case 7: {  // blush brush and compact
            circle(cr, -10, 12, 26);
            fillLinear(cr, 0, -14, 0, 38, {{0, rgb(0xf0c0c8)}, {1, rgb(0xc07080)}}, true);
            stroke(cr, palette::gold(), 2);
            circle(cr, -10, 12, 18);
            fillRadial(cr, -14, 8, 20, {{0, rgb(0xffb0c0)}, {1, rgb(0xe0607a)}});
            cairo_save(cr);
            cairo_translate(cr, 18, -14);
            cairo_rotate(cr, 0.7);
            roundedRect(cr, -4, 0, 8, 34, 3);
            fill(cr, rgb(0x3a2a2a));
            ellipse(cr, 0, -10, 11, 16);
            fillRadial(cr, 0, -10, 16, {{0, rgb(0xfff0e0)}, {1, rgb(0xd8b890)}});
            cairo_restore(cr);
            break;
        }
        case 9:
            circle(cr, 0, 0, 22);
            fillRadial(cr, -6, -6, 24, {{0, rgb(0xff6a7a)}, {1, rgb(0xa0102a)}}, true);
            stroke(cr, palette::gold(), 3);
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                circle(cr, std::cos(a) * 30, std::sin(a) * 30, 3.2);
                fill(cr, palette::gold());
            }
            break;
        default: break;
    }
    cairo_restore(cr);
}

void drawDressTab(cairo_t* cr, int w, int h, int category) {
    // a gold tile showing the category's first item, so tabs stand apart from the item tiles
    Color tile = rgb(0xd89a2a);
    switch (category) {
        case 1: drawDressThumb(cr, w, h, 1, tile); break;
        case 2: drawMakeupThumb(cr, w, h, 1, 0, tile); break;
        case 3: drawMakeupThumb(cr, w, h, 3, 2, tile); break;
        case 4: drawMakeupThumb(cr, w, h, 8, 2, tile); break;
        case 5: drawMakeupThumb(cr, w, h, 10, 3, tile); break;
        case 6: drawMakeupThumb(cr, w, h, 11, 1, tile); break;
        default:
            itemInTile(cr, w, h, tile, 0, 0, 120, [](cairo_t* c) { drawBangles(c, 0, 0, 0.0, 1.6, 1); });
            break;
    }
}

// ---- henna ----
void drawHennaPanel(cairo_t* cr, int w, int h) {
    // symmetric top to bottom: the scenes use it at the bottom and at the top
    double m = 10;
    roundedRect(cr, 0, m, w, h - 2 * m, 28);
    fillLinear(cr, 0, m, 0, h - m, {{0, rgb(0x8a3a1a)}, {0.5, rgb(0xc2602a)}, {1, rgb(0x8a3a1a)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 10; ++i) mandala(cr, 38 + i * 80, h / 2.0, 30, Color{1, 0.9, 0.7, 0.16}, 2, 8);
    cairo_restore(cr);
    for (double y : {m + 6.0, h - m - 6.0}) {
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, w - 14, y);
        stroke(cr, palette::goldDark(), 8);
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, w - 14, y);
        stroke(cr, rgb(0xf6d06a), 4);
    }
    for (int i = 0; i < 48; ++i) {
        double x = 20 + i * (w - 40) / 47.0;
        circle(cr, x, m + 18, 2);
        circle(cr, x, h - m - 18, 2);
        fill(cr, rgb(0xffe6a0, 0.8));
    }
}

void drawHennaIcon(cairo_t* cr, int w, int h, int tool) {
    // round glossy button with the tool drawn small inside
    double r = std::min(w, h) / 2.0 - 5;
    double cx = w / 2.0, cy = h / 2.0;
    dropShadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); });
    circle(cr, cx, cy, r);
    fillLinear(cr, 0, cy - r, 0, cy + r, {{0, rgb(0xfff0d8)}, {1, rgb(0xf0b878)}}, true);
    stroke(cr, palette::goldDark(), 4, true);
    stroke(cr, rgb(0xf6d06a), 2);
    cairo_save(cr);
    double s = r * 1.5;
    cairo_translate(cr, cx - s / 2, cy - s / 2);
    cairo_scale(cr, s / 200.0, s / 200.0);
    switch (tool) {
        case 1: cairo_translate(cr, 30, 0), drawHennaCone(cr, 140, 200); break;
        case 2: cairo_translate(cr, 12, 0), cairo_scale(cr, 0.77, 0.77), drawDryer(cr, 230, 260, 115, 60, 52); break;
        case 3: drawLemonPad(cr, 200, 200); break;
        default: drawShower(cr, 200, 200, 140, 62, 36, 170); break;
    }
    cairo_restore(cr);
    gloss(cr, cx - r, cy - r, 2 * r, 2 * r);
}

void drawHennaCone(cairo_t* cr, int w, int h) {
    // tip at the lower left, open end wrapped with a band at the upper right
    double tipX = w * 0.12, tipY = h * 0.94, endX = w * 0.78, endY = h * 0.12;
    double ang = std::atan2(endY - tipY, endX - tipX), len = std::hypot(endX - tipX, endY - tipY);
    double bw = w * 0.34;
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, ang);
    dropShadow(cr, [&](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, len, -bw / 2);
        cairo_line_to(c, len, bw / 2);
        cairo_close_path(c);
    }, 5, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.88, -bw / 2);
    cairo_curve_to(cr, len * 1.02, -bw / 2, len * 1.02, bw / 2, len * 0.88, bw / 2);
    cairo_close_path(cr);
    fillLinear(cr, 0, -bw / 2, 0, bw / 2, {{0, rgb(0xf4e6c8)}, {0.5, rgb(0xfffaf0)}, {1, rgb(0xc8b48a)}}, true);
    stroke(cr, rgb(0x8a7450), 1.5);
    for (int i = 1; i < 5; ++i) {
        double x = len * i * 0.17;
        cairo_move_to(cr, x, -bw * x / len * 0.5);
        cairo_line_to(cr, x + len * 0.08, bw * (x + len * 0.08) / len * 0.5);
    }
    stroke(cr, Color{0.6, 0.5, 0.3, 0.5}, 1.2);
    roundedRect(cr, len * 0.62, -bw * 0.36, len * 0.08, bw * 0.72, 3);
    fill(cr, palette::red());
    circle(cr, 0, 0, 4);
    fill(cr, palette::hennaFresh());
    cairo_restore(cr);
}

void drawDryer(cairo_t* cr, int w, int h, double fanX, double fanY, double fanR) {
    // a hand-held fan: a ring guard at (fanX, fanY) with an open middle for the blades behind it
    double hx = fanX, hw = w * 0.18;
    dropShadow(cr, [&](cairo_t* c) {
        roundedRect(c, hx - hw / 2, fanY + fanR * 0.8, hw, h - fanY - fanR * 0.8 - 6, hw / 2);
        cairo_new_sub_path(c);
        cairo_arc(c, fanX, fanY, fanR + 6, 0, 2 * M_PI);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, fanX, fanY, fanR - 6, 2 * M_PI, 0);
    });
    roundedRect(cr, hx - hw / 2, fanY + fanR * 0.8, hw, h - fanY - fanR * 0.8 - 6, hw / 2);
    fillLinear(cr, hx - hw / 2, 0, hx + hw / 2, 0, {{0, rgb(0xc2185b)}, {0.5, rgb(0xf8a0c8)}, {1, rgb(0x8a1040)}}, true);
    stroke(cr, rgb(0x6a0a30), 2);
    circle(cr, hx, fanY + fanR + (h - fanY - fanR) * 0.35, hw * 0.22);
    fill(cr, palette::yellow());
    // ring guard
    cairo_new_sub_path(cr);
    cairo_arc(cr, fanX, fanY, fanR + 6, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, fanX, fanY, fanR - 5, 2 * M_PI, 0);
    fillLinear(cr, fanX - fanR, fanY - fanR, fanX + fanR, fanY + fanR,
               {{0, rgb(0xf8bbd0)}, {0.5, rgb(0xe91e63)}, {1, rgb(0xad1457)}}, true);
    stroke(cr, rgb(0x6a0a30), 2);
    // thin grille spokes and a hub; the middle stays see-through
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, fanX + std::cos(a) * fanR * 0.2, fanY + std::sin(a) * fanR * 0.2);
        cairo_line_to(cr, fanX + std::cos(a) * (fanR - 4), fanY + std::sin(a) * (fanR - 4));
    }
    stroke(cr, Color{0.95, 0.95, 1, 0.8}, 1.6);
    circle(cr, fanX, fanY, fanR * 0.18);
    fillRadial(cr, fanX, fanY, fanR * 0.2, {{0, rgb(0xffffff)}, {1, rgb(0xd0d0e0)}}, true);
    stroke(cr, rgb(0x8a8aa0), 1.2);
}

void drawFanBlades(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, r * 0.3, -r * 0.5, r * 0.9, -r * 0.45, r * 0.98, 0);
        cairo_curve_to(cr, r * 0.7, r * 0.15, r * 0.3, r * 0.12, 0, 0);
        cairo_close_path(cr);
        fillLinear(cr, 0, -r * 0.4, 0, r * 0.2, {{0, rgb(0xb3e5fc, 0.95)}, {1, rgb(0x4fc3f7, 0.95)}}, true);
        stroke(cr, rgb(0x0288d1), 1.2);
        cairo_restore(cr);
    }
    circle(cr, cx, cy, r * 0.16);
    fill(cr, rgb(0x0277bd));
}

void drawWarmAir(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    circle(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, {{0, rgb(0xfff3c0, 0.55)}, {0.6, rgb(0xffd58a, 0.25)}, {1, rgb(0xffc060, 0)}});
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (0.5 + 0.15 * i), -2.4 + i * 0.3, -0.7 + i * 0.3);
        stroke(cr, Color{1, 1, 1, 0.35}, 3);
    }
}

void drawLemonPad(cairo_t* cr, int w, int h) {
    // a cotton pad soaked in lemon and sugar, with a lemon slice on it
    double cx = w / 2.0, cy = h * 0.55, r = std::min(w, h) * 0.38;
    dropShadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); });
    circle(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, {{0, rgb(0xffffff)}, {1, rgb(0xe4e0d8)}}, true);
    stroke(cr, rgb(0xb8b0a0), 2);
    Random rnd(61);
    for (int i = 0; i < 24; ++i) {
        double a = rnd.range(0, 2 * M_PI), d = rnd.range(0, r * 0.85);
        circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.6);
        fill(cr, Color{0.85, 0.82, 0.75, 0.8});
    }
    double lx = cx + r * 0.25, ly = cy - r * 0.45, lr = r * 0.55;
    circle(cr, lx, ly, lr);
    fill(cr, rgb(0xf2d21a));
    circle(cr, lx, ly, lr * 0.86);
    fill(cr, rgb(0xfff5a8));
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + std::cos(a) * lr * 0.8, ly + std::sin(a) * lr * 0.8);
    }
    stroke(cr, rgb(0xf2d21a), 2);
}

}  // namespace firstA
