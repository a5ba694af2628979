// First versions of the face-spa images still in use: the tub and its water in layers, the soap,
// the shower, the pack bowls and brushes.
#include "a_Parts.h"
#include "a_Recipe.h"
#include "a_Tools.h"

#include <cmath>

namespace firstA {
namespace {

using namespace firstkit;

const char* kFolder = "FaceSpa";

// The tub: rim ellipse, water surface, and how far the front face of the tub reaches down.
constexpr double kTubX = 382, kRimY = 350, kRimRx = 300, kRimRy = 50, kTubBottom = 120;
constexpr double kWaterY = 342, kWaterRx = 280, kWaterRy = 40;

Color brass() { return rgb(0xc8862a); }

void rimRing(cairo_t* cr, bool frontHalf) {
    cairo_save(cr);
    if (frontHalf) {
        cairo_rectangle(cr, 0, 0, 768, kRimY);
        cairo_clip(cr);
    } else {
        cairo_rectangle(cr, 0, kRimY, 768, 200);
        cairo_clip(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, kTubX, kRimY, kRimRx + 14, kRimRy + 10);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kTubX, kRimY);
    cairo_scale(cr, kRimRx - 10, kRimRy - 8);
    cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillLinear(cr, kTubX - kRimRx, 0, kTubX + kRimRx, 0,
               {{0, shade(brass(), 0.7)}, {0.3, shade(brass(), 1.4)}, {0.6, brass()}, {1, shade(brass(), 0.6)}}, true);
    stroke(cr, shade(brass(), 0.45), 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
}

void drawTubBack(cairo_t* cr) {
    ellipse(cr, kTubX, kRimY, kRimRx - 8, kRimRy - 6);
    fillLinear(cr, 0, kRimY + kRimRy, 0, kRimY - kRimRy, {{0, shade(brass(), 0.45)}, {1, shade(brass(), 0.8)}});
    rimRing(cr, false);
}

void drawWaterBack(cairo_t* cr) {
    ellipse(cr, kTubX - 12, kWaterY, kWaterRx, kWaterRy);
    fillLinear(cr, 0, kWaterY + kWaterRy, 0, kWaterY - kWaterRy, {{0, rgb(0x9fe0f0)}, {1, rgb(0x4ab0d8)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    Random rnd(31);
    for (int i = 0; i < 10; ++i) {
        double x = rnd.range(140, 620), y = rnd.range(kWaterY - 10, kWaterY + 30);
        ellipse(cr, x, y, rnd.range(20, 50), rnd.range(3, 6));
        fill(cr, Color{1, 1, 1, 0.35});
    }
    for (int i = 0; i < 14; ++i) marigold(cr, rnd.range(130, 630), rnd.range(kWaterY + 4, kWaterY + 34), rnd.range(8, 13), 70u + i,
                                          i % 3 ? palette::marigold() : palette::red());
    cairo_restore(cr);
}

void drawWaterFront(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 768, kWaterY);
    cairo_clip(cr);
    ellipse(cr, kTubX - 12, kWaterY, kWaterRx, kWaterRy);
    fillLinear(cr, 0, kWaterY, 0, kWaterY - kWaterRy, {{0, rgb(0x7ed0ea, 0.96)}, {1, rgb(0x3a9ccc, 0.96)}});
    cairo_restore(cr);
    // foam along the waterline, hiding where the body meets the water
    Random rnd(33);
    for (int i = 0; i < 46; ++i) {
        double x = 150 + i * 10.5 + rnd.range(-4, 4);
        double y = kWaterY + rnd.range(-6, 6);
        double r = rnd.range(7, 15);
        circle(cr, x, y, r);
        fillRadial(cr, x - r * 0.3, y + r * 0.3, r * 1.2,
                   {{0, Color{1, 1, 1, 1}}, {0.7, Color{0.92, 0.97, 1, 0.95}}, {1, Color{0.75, 0.88, 1, 0.9}}});
    }
    for (int i = 0; i < 6; ++i)
        marigold(cr, rnd.range(160, 600), rnd.range(kWaterY - 30, kWaterY - 8), rnd.range(9, 13), 90u + i,
                 i % 2 ? palette::marigold() : palette::rose());
}

void drawTubFront(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kTubX - kRimRx - 10, kRimY);
    cairo_curve_to(cr, kTubX - kRimRx, kRimY - 120, kTubX - kRimRx + 40, kTubBottom + 30, kTubX - kRimRx + 90, kTubBottom);
    cairo_line_to(cr, kTubX + kRimRx - 90, kTubBottom);
    cairo_curve_to(cr, kTubX + kRimRx - 40, kTubBottom + 30, kTubX + kRimRx, kRimY - 120, kTubX + kRimRx + 10, kRimY);
    cairo_save(cr);
    cairo_translate(cr, kTubX, kRimY);
    cairo_scale(cr, kRimRx + 10, kRimRy + 4);
    cairo_arc_negative(cr, 0, 0, 1, 0, -M_PI);  // along the front of the rim
    cairo_restore(cr);
    cairo_close_path(cr);
    fillLinear(cr, kTubX - kRimRx, 0, kTubX + kRimRx, 0,
               {{0, shade(brass(), 0.55)}, {0.3, shade(brass(), 1.3)}, {0.55, brass()}, {1, shade(brass(), 0.5)}}, true);
    stroke(cr, shade(brass(), 0.4), 2.5);
    // engraved bands and a row of lotus motifs
    for (double y : {kRimY - 90.0, kRimY - 150.0}) {
        cairo_move_to(cr, kTubX - kRimRx + 20, y);
        cairo_curve_to(cr, kTubX - 100, y - 30, kTubX + 100, y - 30, kTubX + kRimRx - 20, y);
        stroke(cr, shade(brass(), 0.6), 5);
        cairo_move_to(cr, kTubX - kRimRx + 20, y);
        cairo_curve_to(cr, kTubX - 100, y - 30, kTubX + 100, y - 30, kTubX + kRimRx - 20, y);
        stroke(cr, shade(brass(), 1.5), 1.5);
    }
    for (int i = -3; i <= 3; ++i) {
        double x = kTubX + i * 75, y = kRimY - 122 - 18 * (1 - (i * i) / 9.0);
        for (int k = -2; k <= 2; ++k) {
            petal(cr, x, y - 10, 26, 11, M_PI / 2 + k * 0.38);
            fill(cr, shade(brass(), k == 0 ? 1.5 : 1.25));
        }
    }
    rimRing(cr, true);
}

const assetgen::Recipes kRecipes([] {
    // The room, the counter, the bride, the packs, the lather, the towels and the steamers are
    // drawn at full quality in art/FaceSpa*.cpp; the tub, the water and these tools remain.
    image(kFolder, "SVtool11.png", 90, 110, drawRoseWater);
    image(kFolder, "SVtool1.png", 140, 100, drawSoap);
    image(kFolder, "SVtool2.png", 150, 150, [](cairo_t* cr, int w, int h) { drawShower(cr, w, h, 108, 44, 28, 128); });
    const char* packDisplay[3] = {"SVtool41.png", "SVtool61.png", "SVtool71.png"};
    const char* applicator[3] = {"SVtool4.png", "SVtool6.png", "SVtool7.png"};
    const char* inHand[3] = {"SVuseTool4.png", "SVuseTool6.png", "SVuseTool7.png"};
    for (int pack = 1; pack <= 3; ++pack) {
        image(kFolder, packDisplay[pack - 1], 120, 90, [pack](cairo_t* cr, int w, int h) { drawPackBowl(cr, w, h, pack); });
        image(kFolder, applicator[pack - 1], 100, 160,
              [pack](cairo_t* cr, int w, int h) { drawPackBrush(cr, w, h, pack, 10, 146, 92, 12); });
        // painting tip up-left of the centre, where the stamps land
        image(kFolder, inHand[pack - 1], 170, 170,
              [pack](cairo_t* cr, int w, int h) { drawPackBrush(cr, w, h, pack, 16, 8, 164, 160); });
    }
    // in-hand shower: grip at the anchor (0.15, 0.1), spray head at (0.75 w, 0.73 h) from the bottom
    image(kFolder, "SVuseTool2.png", 200, 200, [](cairo_t* cr, int w, int h) {
        drawShower(cr, w, h, 0.75 * w, (1 - 0.73) * h, 0.15 * w, 0.9 * h);
    });

    layer(kFolder, "FSWaterTub1.png", 680, 220, 385, 303, drawTubBack);
    layer(kFolder, "FSWater1.png", 620, 140, 370, 329, drawWaterBack);
    layer(kFolder, "FSWater2.png", 640, 150, 373, 313, drawWaterFront);
    layer(kFolder, "FSWaterTub2.png", 680, 300, 382, 255, drawTubFront);
});

}  // namespace
}  // namespace firstA
