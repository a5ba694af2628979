// First versions of the henna images: two hands and two feet, ten designs each in fresh and
// stained colours (registered exactly and kept inside the skin), thumbnails, panels and tools.
#include "a_Parts.h"
#include "a_Recipe.h"
#include "a_Tools.h"

#include <cmath>
#include <string>

namespace firstA {
namespace {

using namespace firstkit;

const char* kFolder = "MehndiView";

// Hand images are flipped vertically by the view: draw the view's picture, store its mirror.
void handLayer(const std::string& file, int w, int h, double cy, std::function<void(cairo_t*)> paint) {
    image(kFolder, file, w, h, [cy, paint](cairo_t* cr, int width, int height) {
        cairo_save(cr);
        flippedDesignSpace(cr, width, height, 384, cy);
        paint(cr);
        cairo_restore(cr);
    });
}

void drawHennaBackground(cairo_t* cr, int w, int h) {
    warmBackground(cr, w, h, rgb(0xffc878), rgb(0xc0502a), 39);
    for (int i = 0; i < 6; ++i)
        mandala(cr, (i % 2 ? 0.2 : 0.8) * w, (0.15 + 0.14 * i) * h, 90, Color{0.5, 0.15, 0.05, 0.08}, 2.5, 10);
    // cushion under the hands and feet
    roundedRect(cr, 30, 200, w - 60, 640, 60);
    fillRadial(cr, w / 2.0, 520, 520, {{0, rgb(0xfff1d6, 0.55)}, {1, rgb(0xffd8a0, 0.15)}});
}

void handThumb(cairo_t* cr, int w, int h, int n) {
    // the left hand, fingers up as the selection shows it, with the stained design
    itemInTile(cr, w, h, rgb(0xf4b04a), 0, 0, 100, [n](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 0.165, -0.165);
        cairo_translate(c, -176, -600);
        drawHands(c);
        drawHandHenna(c, n, palette::hennaStained());
        cairo_restore(c);
    });
}

void footThumb(cairo_t* cr, int w, int h, int n) {
    itemInTile(cr, w, h, rgb(0xf4b04a), 0, 0, 100, [n](cairo_t* c) {
        cairo_save(c);
        cairo_scale(c, 0.16, 0.16);
        cairo_translate(c, -215, -400);
        drawFeet(c);
        drawFootHenna(c, n, palette::hennaStained());
        cairo_restore(c);
    });
}

const assetgen::Recipes kRecipes([] {
    image(kFolder, "LMBg.jpg", 768, 1024, drawHennaBackground);
    handLayer("HMHand.png", 768, 880, 555, drawHands);
    handLayer("HMNail0.png", 768, 300, 350, drawNails);
    layer(kFolder, "LMLeg.png", 768, 920, 389, 518, drawFeet);
    image(kFolder, "HMPanel.png", 768, 180, drawHennaPanel);
    image(kFolder, "LMPanel.png", 768, 240, drawHennaPanel);
    for (int n = 1; n <= 10; ++n) {
        std::string num = std::to_string(n);
        handLayer("HMRedMehndi" + num + ".png", 768, 880, 549, [n](cairo_t* cr) { drawHandHenna(cr, n, palette::hennaStained()); });
        handLayer("HMMehndi" + num + ".png", 768, 880, 549, [n](cairo_t* cr) { drawHandHenna(cr, n, palette::hennaFresh()); });
        layer(kFolder, "LMRedMehndi" + num + ".png", 768, 920, 390, 444,
              [n](cairo_t* cr) { drawFootHenna(cr, n, palette::hennaStained()); });
        layer(kFolder, "LMMehndi" + num + ".png", 768, 920, 390, 444, [n](cairo_t* cr) { drawFootHenna(cr, n, palette::hennaFresh()); });
        image(kFolder, "HMMehndiThumb" + num + ".png", 100, 100, [n](cairo_t* cr, int w, int h) { handThumb(cr, w, h, n); });
        image(kFolder, "LMMehndiThumb" + num + ".png", 100, 100, [n](cairo_t* cr, int w, int h) { footThumb(cr, w, h, n); });
    }
    for (int t = 1; t <= 4; ++t)
        image(kFolder, "HMPanelTool" + std::to_string(t) + ".png", 110, 110,
              [t](cairo_t* cr, int w, int h) { drawHennaIcon(cr, w, h, t); });
    image(kFolder, "HMTool1.png", 160, 240, drawHennaCone);
    // the fan turns at (109, 210) from the lower left of the dryer
    image(kFolder, "HMTool2.png", 220, 260, [](cairo_t* cr, int w, int h) { drawDryer(cr, w, h, 109, h - 210, 44); });
    image(kFolder, "HMTool21.png", 88, 88, drawFanBlades);
    image(kFolder, "HMTool22.png", 200, 200, drawWarmAir);
    image(kFolder, "HMTool3.png", 130, 130, drawLemonPad);
    // spray head at (0.85 w, 0.72 h) from the lower left, where the water comes out
    image(kFolder, "HMTool4.png", 200, 200, [](cairo_t* cr, int w, int h) {
        drawShower(cr, w, h, 0.85 * w - 10, (1 - 0.72) * h, 0.15 * w, 0.9 * h);
    });
});

}  // namespace
}  // namespace firstA
