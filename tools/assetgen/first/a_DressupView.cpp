// First versions of the dress-up images: ten outfits as a back layer (veil, skirt, blouse) and a
// front layer (neckline, dupatta, arms), the bangles at both wrists, thumbnails and tabs.
#include "a_Parts.h"
#include "a_Recipe.h"
#include "a_Tools.h"

#include <cmath>
#include <string>

namespace firstA {
namespace {

using namespace firstkit;

const char* kFolder = "DressupView";

// The arch has fixed x positions from 110 to 658, centred on 384, which is half of the 768 width
// it is registered with. Only the feet of its legs follow h, whereas the flowers follow w.
void drawDressBackground(cairo_t* cr, int w, int h) {
    warmBackground(cr, w, h, rgb(0xffd7a8), rgb(0xd0603a), 29);
    // a carved arch behind the bride and a garland along it
    cairo_new_path(cr);
    cairo_move_to(cr, 110, h);
    cairo_line_to(cr, 110, 424);
    cairo_curve_to(cr, 110, 164, 250, 64, 384, 44);
    cairo_curve_to(cr, 518, 64, 658, 164, 658, 424);
    cairo_line_to(cr, 658, h);
    stroke(cr, rgb(0xe8b33a, 0.8), 18);
    // Dividing by 29 makes the 30 flowers span both ends exactly, from x = 60 to w - 60. The sine
    // takes y from 34 at the ends to 74 in the middle.
    for (int i = 0; i < 30; ++i) {
        double t = i / 29.0;
        double x = 60 + t * (w - 120), y = 34 + 40 * std::sin(M_PI * t);
        marigold(cr, x, y, 15, 400u + i, i % 3 == 1 ? palette::red() : palette::marigold());
    }
    for (int side : {0, 1})
        for (int i = 0; i < 14; ++i)
            marigold(cr, side ? w - 30.0 : 30.0, 64 + i * 40.0, 14, 450u + i + side * 20,
                     i % 2 ? palette::marigold() : palette::yellow());
}

// Tabs count from 1, so k = 1 takes the first colour and k = 8 would wrap round to it again.
Color dressTileColor(int k) {
    static const uint32_t colors[7] = {0xc8102e, 0xd6336c, 0xe0603a, 0xb8801c, 0xb03a7a, 0xa8286a, 0x109a5e};
    return rgb(colors[(k - 1) % 7]);
}

// The drawing lambdas capture their numbers by copy, so each keeps its own item however late it is
// run.
const assetgen::Recipes kRecipes([] {
    image(kFolder, "DVbg.jpg", 768, 1024, drawDressBackground);
    for (int k = 1; k <= 7; ++k)
        image(kFolder, "DVtool" + std::to_string(k) + ".png", 150, 150,
              [k](cairo_t* cr, int w, int h) { drawDressTab(cr, w, h, k); });
    for (int n = 1; n <= 10; ++n) {
        // The item number is appended without a separator. Names stay unique because the category
        // is a single digit: DVthumb110 can only be category 1, item 10.
        std::string num = std::to_string(n);
        layer(kFolder, "DVuse8" + num + ".png", 700, 1180, 331, 360, [n](cairo_t* cr) { drawDressBase(cr, n); });
        layer(kFolder, "DVuse1" + num + ".png", 700, 760, 331, 360, [n](cairo_t* cr) { drawDressOverlay(cr, n); });
        layer(kFolder, "DVuse7" + num + ".png", 320, 300, 320, 466, [n](cairo_t* cr) { drawDressAccessory(cr, n); });
        for (int k = 1; k <= 7; ++k) {
            std::string name = "DVthumb" + std::to_string(k) + num + ".png";
            Color tile = dressTileColor(k);
            switch (k) {
                case 1:
                    image(kFolder, name, 150, 150, [n, tile](cairo_t* cr, int w, int h) { drawDressThumb(cr, w, h, n, tile); });
                    break;
                case 2: {
                    // Gives 0 to 4 twice over: items 3 and 8 both yield 2, so their thumbnails
                    // match.
                    int m = n <= 5 ? n - 1 : n - 6;  // items n and n + 5 give the same hairstyle
                    image(kFolder, name, 150, 150, [m, tile](cairo_t* cr, int w, int h) { drawMakeupThumb(cr, w, h, 1, m, tile); });
                    break;
                }
                case 7:
                    image(kFolder, name, 150, 150, [n, tile](cairo_t* cr, int w, int h) {
                        itemInTile(cr, w, h, tile, 0, 0, 120, [n](cairo_t* c) {
                            drawBangles(c, 0, 0, 0.0, 1.6, n);
                        });
                    });
                    break;
                default: {
                    // Indexed by tab, and only entries 3 to 6 are reached here because the other
                    // tabs have their own cases. Tab 5, for example, draws makeup category 10. The
                    // zeros just keep the index equal to k.
                    static const int makeupCategory[8] = {0, 0, 0, 3, 8, 10, 11, 0};
                    int mk = makeupCategory[k];
                    image(kFolder, name, 150, 150, [mk, n, tile](cairo_t* cr, int w, int h) { drawMakeupThumb(cr, w, h, mk, n, tile); });
                    break;
                }
            }
        }
    }
});

}  // namespace
}  // namespace firstA
