// First versions of the face-spa images: the bride in her tub in layers, the face packs that
// fit inside her face and neck, the lather blob, the shelf panel and the spa tools.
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

// Face, neck and upper chest: where the packs go. Eyes and lips stay clear.
void drawPack(cairo_t* cr, int pack) {
    enterFace(cr, spaFrame());
    cairo_surface_t* inside = insetMask(cr, [](cairo_t* c) {
        facePath(c);
        cairo_fill(c);
        neckPath(c);
        cairo_fill(c);
        spaBodyPath(c);
        cairo_fill(c);
    }, 4);
    Color paste = packColor(pack);
    paintMasked(cr, inside, [&] {
        cairo_push_group(cr);
        setColor(cr, paste);
        facePath(cr);
        cairo_fill(cr);
        neckPath(cr);
        cairo_fill(cr);
        roundedRect(cr, -150, -268, 300, 140, 40);
        cairo_fill(cr);
        // texture
        Random rnd(600u + pack);
        for (int i = 0; i < 140; ++i) {
            double x = rnd.range(-150, 150), y = rnd.range(-268, 130);
            double r = rnd.range(1.5, 4.5);
            if (pack == 3 && i % 9 == 0) {
                petal(cr, x, y, 12, 7, rnd.range(0, 6.28));
                setColor(cr, rgb(0x2e8a50, 0.8));
            } else if (pack == 2 && i % 9 == 0) {
                petal(cr, x, y, 11, 8, rnd.range(0, 6.28));
                setColor(cr, rgb(0xd0305a, 0.75));
            } else {
                circle(cr, x, y, r);
                setColor(cr, withAlpha(shade(paste, rnd.uniform() < 0.5 ? 0.8 : 1.25), 0.7));
            }
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        // soft edge shading
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        ellipse(cr, 0, -40, 150, 230);
        fillRadial(cr, 0, -20, 260, {{0, withAlpha(shade(paste, 1.15), 0.0)}, {0.7, withAlpha(shade(paste, 0.85), 0.2)}, {1, withAlpha(shade(paste, 0.7), 0.5)}});
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        for (int side : {-1, 1}) {
            eyePath(cr, side, 9);
            fill(cr, Color{0, 0, 0, 1});
        }
        ellipse(cr, 0, -95, 33, 16);
        fill(cr, Color{0, 0, 0, 1});
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.95);
    });
    cairo_surface_destroy(inside);
}

void drawSpaBackground(cairo_t* cr, int w, int h) {
    warmBackground(cr, w, h, rgb(0xf8c8c8), rgb(0xe88a9a), 9);
    // tiled wall in the lower half
    for (int y = h / 2; y < h; y += 64)
        for (int x = ((y / 64) % 2) * 32; x < w; x += 64) {
            roundedRect(cr, x + 2, y + 2, 60, 60, 8);
            fill(cr, Color{1, 1, 1, 0.12});
        }
    // garland along the top
    for (int i = 0; i < 22; ++i) {
        double t = i / 21.0;
        double x = t * w, y = 40 + 60 * std::sin(M_PI * t);
        marigold(cr, x, y, 18, 200u + i, i % 4 == 3 ? palette::red() : palette::marigold());
    }
    // candles and plants at the sides
    for (int side : {0, 1}) {
        double x = side ? w - 90.0 : 90.0;
        roundedRect(cr, x - 22, 640, 44, 90, 8);
        fillLinear(cr, x - 22, 0, x + 22, 0, {{0, rgb(0xf0e0c8)}, {1, rgb(0xffffff)}});
        petal(cr, x, 636, 26, 14, -M_PI / 2);
        fillRadial(cr, x, 618, 20, {{0, rgb(0xfff7c0)}, {1, rgb(0xffa020)}});
        circle(cr, x, 610, 60);
        fillRadial(cr, x, 610, 60, {{0, Color{1, 0.9, 0.5, 0.35}}, {1, Color{1, 0.9, 0.5, 0}}});
    }
}

const assetgen::Recipes kRecipes([] {
    image(kFolder, "SVbg.jpg", 768, 1024, drawSpaBackground);
    image(kFolder, "SVPenal.png", 768, 260, drawSpaPanel);
    image(kFolder, "SVtool11.png", 90, 110, drawRoseWater);
    image(kFolder, "SVtool1.png", 140, 100, drawSoap);
    image(kFolder, "SVtool2.png", 150, 150, [](cairo_t* cr, int w, int h) { drawShower(cr, w, h, 108, 44, 28, 128); });
    image(kFolder, "SVtool3.png", 150, 110, drawTowelFolded);
    const char* packDisplay[3] = {"SVtool41.png", "SVtool61.png", "SVtool71.png"};
    const char* applicator[3] = {"SVtool4.png", "SVtool6.png", "SVtool7.png"};
    const char* inHand[3] = {"SVuseTool4.png", "SVuseTool6.png", "SVuseTool7.png"};
    const char* masks[3] = {"SVmask2.png", "SVmask4.png", "SVmask3.png"};
    for (int pack = 1; pack <= 3; ++pack) {
        image(kFolder, packDisplay[pack - 1], 120, 90, [pack](cairo_t* cr, int w, int h) { drawPackBowl(cr, w, h, pack); });
        image(kFolder, applicator[pack - 1], 100, 160,
              [pack](cairo_t* cr, int w, int h) { drawPackBrush(cr, w, h, pack, 10, 146, 92, 12); });
        // painting tip up-left of the centre, where the stamps land
        image(kFolder, inHand[pack - 1], 170, 170,
              [pack](cairo_t* cr, int w, int h) { drawPackBrush(cr, w, h, pack, 16, 8, 164, 160); });
        layer(kFolder, masks[pack - 1], 320, 420, 357, 630, [pack](cairo_t* cr) { drawPack(cr, pack); });
    }
    image(kFolder, "SVtool5.png", 150, 160, drawFacialSteamer);
    image(kFolder, "SVtool10.png", 120, 170, drawMistSprayer);
    // in-hand shower: grip at the anchor (0.15, 0.1), spray head at (0.75 w, 0.73 h) from the bottom
    image(kFolder, "SVuseTool2.png", 200, 200, [](cairo_t* cr, int w, int h) {
        drawShower(cr, w, h, 0.75 * w, (1 - 0.73) * h, 0.15 * w, 0.9 * h);
    });
    image(kFolder, "SVuseTool3.png", 160, 130, drawTowelBunched);
    image(kFolder, "SVuseTool5.png", 150, 180, drawFacialSteamer);
    image(kFolder, "SVuseTool10.png", 120, 190, drawMistSprayer);
    image(kFolder, "SVmask1.png", 64, 64, drawLather);

    layer(kFolder, "FSWaterTub1.png", 680, 220, 385, 303, drawTubBack);
    layer(kFolder, "FSWater1.png", 620, 140, 370, 329, drawWaterBack);
    layer(kFolder, "SVHair0.png", 400, 680, 363, 562, [](cairo_t* cr) {
        enterFace(cr, spaFrame());
        drawSpaHairBack(cr);
    });
    layer(kFolder, "SVcharacter.png", 480, 440, 375, 447, drawSpaBody);
    layer(kFolder, "FSWater2.png", 640, 150, 373, 313, drawWaterFront);
    layer(kFolder, "FSWaterTub2.png", 680, 300, 382, 255, drawTubFront);
    auto face = [](std::function<void(cairo_t*)> part) {
        return [part](cairo_t* cr) {
            enterFace(cr, spaFrame());
            part(cr);
        };
    };
    layer(kFolder, "SVEyeWhite.png", 200, 60, 364, 704, face(drawEyeWhites));
    layer(kFolder, "SVEyebvalls.png", 200, 60, 363, 704, face([](cairo_t* cr) { drawIrises(cr, irisColor(0)); }));
    layer(kFolder, "SVFace.png", 280, 480, 368, 722, face([](cairo_t* cr) { drawFaceSkin(cr, true, true, false); }));
    layer(kFolder, "SVLips.png", 100, 60, 369, 622, face([](cairo_t* cr) { drawLips(cr, 0); }));
    layer(kFolder, "SVHair1.png", 380, 460, 365, 774, face([](cairo_t* cr) { drawSpaHairFront(cr, false); }));
    layer(kFolder, "SVHair2.png", 340, 400, 346, 704, face([](cairo_t* cr) { drawSpaHairFront(cr, true); }));
    layer(kFolder, "SVEyebrow.png", 220, 60, 365, 737, face(drawBrows));
    layer(kFolder, "SVEyelash.png", 220, 70, 364, 711, face([](cairo_t* cr) { drawLashes(cr, 0); }));
    layer(kFolder, "SVEyeblink.png", 220, 70, 366, 714, face(drawClosedEyes));
});

}  // namespace
}  // namespace firstA
