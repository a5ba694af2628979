// First versions of the makeup images: the bride in layers, the eleven categories of applied
// items (each category shares one registration on her face), their thumbnails, tabs and panel.
#include "a_Parts.h"
#include "a_Recipe.h"
#include "a_Tools.h"

#include <cmath>
#include <string>

namespace firstA {
namespace {

using namespace firstkit;

// Registers the recipes for the makeup screen's images, pairing each file name and size with a
// paint callback. One table drives the applied items: each row's category number k picks the file
// names, the drawing routine, the thumbnails and the tile colour, so these must agree on k. Items,
// eyes, brows and face skin are all painted through the same makeupFrame(), which is what lets
// separate images line up on her face.
const char* kFolder = "MakeupView";

void drawMakeupBackground(cairo_t* cr, int w, int h) {
    warmBackground(cr, w, h, rgb(0xf7b2c8), rgb(0xb0305a), 19);
    // draped curtains at the sides
    for (int side : {0, 1}) {
        // The right curtain mirrors the left: x0 is the outer edge and dir points inward, so one
        // set of offsets serves both.
        double x0 = side ? w : 0, dir = side ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + dir * 170, 0);
        cairo_curve_to(cr, x0 + dir * 120, 300, x0 + dir * 60, 420, x0 + dir * 110, h);
        cairo_line_to(cr, x0, h);
        cairo_close_path(cr);
        fillLinear(cr, x0, 0, x0 + dir * 170, 0, {{0, rgb(0x7a1028)}, {0.6, rgb(0xc8102e)}, {1, rgb(0x9a1030)}}, true);
        cairo_save(cr);
        // Clipping uses the curtain outline still current after the fill, then clears it, so the
        // gold trim below has to trace the inner edge again.
        cairo_clip(cr);
        for (int i = 1; i < 5; ++i) {
            cairo_move_to(cr, x0 + dir * i * 34, 0);
            cairo_curve_to(cr, x0 + dir * i * 26, 300, x0 + dir * i * 14, 420, x0 + dir * i * 24, h);
            stroke(cr, Color{0.3, 0, 0.05, 0.3}, 6);
        }
        cairo_restore(cr);
        cairo_move_to(cr, x0 + dir * 170, 0);
        cairo_curve_to(cr, x0 + dir * 120, 300, x0 + dir * 60, 420, x0 + dir * 110, h);
        stroke(cr, palette::gold(), 8);
    }
    for (int i = 0; i < 24; ++i) {
        // Dividing by 23 puts the first flower at x = 0 and the last at x = w; y goes from 30 at
        // the ends to almost 80 mid-garland.
        double t = i / 23.0;
        marigold(cr, t * w, 30 + 50 * std::sin(M_PI * t), 17, 300u + i, i % 3 == 2 ? palette::red() : palette::marigold());
    }
}

// There is no separator between k and n, so (1, 10) and (11, 0) would both give MVuse110.png.
// Names stay unique because category 11 starts at item 1.
std::string useName(int k, int n) { return "MVuse" + std::to_string(k) + std::to_string(n) + ".png"; }

struct ItemLayer {
    int k;
    double x, y;
    int w, h;
};

// Sizes are the face-local extents of the widest item of each category, plus a margin.
const ItemLayer kItemLayers[11] = {
    {1, 404, 686, 460, 720}, {2, 392, 740, 220, 70},  {3, 396, 658, 320, 240}, {4, 392, 746, 280, 90},
    {5, 390, 743, 260, 90},  {6, 392, 644, 120, 70},  {7, 400, 674, 300, 120}, {8, 398, 443, 340, 300},
    {9, 395, 764, 260, 110}, {10, 451, 666, 200, 160}, {11, 391, 869, 320, 260},
};

// The face transform stays on cr afterwards, since nothing here saves or restores it.
void paintItem(cairo_t* cr, int k, int n) {
    enterFace(cr, makeupFrame());
    switch (k) {
        case 1: drawHair(cr, n); break;
        case 2: drawIrises(cr, irisColor(n)); break;
        case 3: drawEarrings(cr, n); break;
        case 4: drawLashes(cr, n); break;
        case 5: drawEyeShadow(cr, n); break;
        case 6: drawLips(cr, n); break;
        case 7: drawBlush(cr, n); break;
        case 8: drawNecklace(cr, n); break;
        case 9: drawBindi(cr, n); break;
        case 10: drawNath(cr, n); break;
        default: drawTikka(cr, n); break;
    }
}

Color thumbTileColor(int k) {
    static const uint32_t colors[11] = {0xd6336c, 0xc2187a, 0xe0603a, 0x8a3aa8, 0xb0407a, 0xe0405a,
                                        0xf07a8a, 0xc8102e, 0xd04a2a, 0xb03a7a, 0xa8286a};
    // k counts from 1, so 11 reads the last colour and 12 would wrap to the first; 0 would index
    // before the array.
    return rgb(colors[(k - 1) % 11]);
}

const assetgen::Recipes kRecipes([] {
    image(kFolder, "MVbg.jpg", 768, 1024, drawMakeupBackground);
    layer(kFolder, "MVbody3.png", 640, 980, 413, 516, drawMakeupVeil);
    layer(kFolder, "MVeyeWhite.png", 220, 70, 392, 741, [](cairo_t* cr) {
        enterFace(cr, makeupFrame());
        drawEyeWhites(cr);
    });
    layer(kFolder, "MVbody.png", 660, 640, 330, 311, drawMakeupBody);
    layer(kFolder, "MVface.png", 300, 560, 394, 758, [](cairo_t* cr) {
        enterFace(cr, makeupFrame());
        drawFaceSkin(cr, true, true, true);
    });
    layer(kFolder, "MVuseEyeBrow.png", 260, 60, 394, 774, [](cairo_t* cr) {
        enterFace(cr, makeupFrame());
        drawBrows(cr);
    });
    for (const ItemLayer& L : kItemLayers) {
        // Only hair and irises have an item 0, giving them eleven images against ten elsewhere.
        int first = (L.k <= 2) ? 0 : 1;
        for (int n = first; n <= 10; ++n) {
            int k = L.k;
            // k and n are captured by value, so the callback doesn't depend on the loop variables
            // still existing.
            layer(kFolder, useName(k, n), L.w, L.h, L.x, L.y, [k, n](cairo_t* cr) { paintItem(cr, k, n); });
        }
        // Thumbnails start at 1 for every category, so item 0 of hair and irises gets none.
        for (int n = 1; n <= 10; ++n) {
            int k = L.k;
            image(kFolder, "MVthumb" + std::to_string(k) + std::to_string(n) + ".png", 150, 150,
                  [k, n](cairo_t* cr, int w, int h) { drawMakeupThumb(cr, w, h, k, n, thumbTileColor(k)); });
        }
        int k = L.k;
        image(kFolder, "MVtool" + std::to_string(k) + ".png", 84, 84,
              [k](cairo_t* cr, int w, int h) { drawMakeupIcon(cr, w, h, k); });
    }
    image(kFolder, "MakeUpPanel.png", 126, 104, drawMakeupTab);
    assetgen::add(assetgen::Asset{kFolder, "MVpanel1.png", 768, 320, "first-2", drawItemPanel});
});

}  // namespace
}  // namespace firstA
