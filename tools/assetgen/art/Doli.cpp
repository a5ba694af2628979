// The doli scene: the bridal palanquin in three stacked layers (1 the cabin and its carrying pole,
// 2 its curtains and flower strings, 3 its canopy and finial), ten shapes of each plus a bare
// one, their thumbnails, the tabs, the panel and a palace courtyard.
#include "art/Doli.h"
#include "art/Gems.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"
#include "kit/Thumbnail.h"
#include "kit/Ui.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;
using namespace doli;

constexpr const char* kFolder = "Resources";

// ---- panel, tabs, backdrop -------------------------------------------------

void background(cairo_t* cr, int w, int h)
{
    // A palace courtyard: warm walls with a mandala, two pillars hung with marigolds, a stone floor.
    BackdropStyle style;
    style.top = hex(0x8E1B4A);
    style.middle = hex(0xE0703A);
    style.bottom = hex(0xF6C27A);
    style.mandalaY = 0.42;
    style.garlands = false;
    style.seed = "doli-bg";
    backdrop(cr, w, h, style);
    const double floorY = h - 330;  // high enough that the doli stands on it when the picture is stretched on tall screens
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    setLinear(cr, 0, floorY, 0, h, {{0, hex(0xE9C79A)}, {1, hex(0xB98A5A)}});
    cairo_fill(cr);
    for (int i = -6; i <= 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2.0 + i * 40, floorY);
        cairo_line_to(cr, w / 2.0 + i * 170, h);
        setColor(cr, withAlpha(hex(0x9A6A40), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int side = 0; side < 2; ++side) {
        const double x = side ? w - 74 : 14;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 60, 60, floorY - 60);
        setLinear(cr, x, 0, x + 60, 0, {{0, hex(0xE8C8A0)}, {0.5, hex(0xFFF0D8)}, {1, hex(0xC8A070)}});
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) garlandString(cr, x + 30, 70 + k * 6, 200 + k * 60, 11);
    }
    garlandBorder(cr, w, -4, 12, 4);
}

void panel(cairo_t* cr, int w, int h) { ornatePanel(cr, 6, 6, w - 12, h - 12, 26, hex(0xA0163E), hex(0x5E0A22)); }

void tab(cairo_t* cr, int w, int h, int i)
{
    pillButton(cr, 8, 8, w - 16, h - 20, buttonColors(i == 1 ? hex(0xB0122E) : i == 2 ? hex(0xC2185B) : hex(0xE0661A)), "", 1);
    // The tab's own part, large: a cabin, a curtained window, a canopy.
    const Box target{0, 0, static_cast<double>(w), static_cast<double>(h) - 26};
    if (i == 1)
        drawFitted(cr, target, {kCabL - 40, kPoleY - 40, kCabR - kCabL + 80, kCabBot + 50 - kPoleY + 40}, 16,
                   [](cairo_t* c) { drawCabin(c, 1); });
    else if (i == 2)
        drawFitted(cr, target, {kWinL - 24, kWinTop - 40, kWinR - kWinL + 48, kWinBot - kWinTop + 60}, 16, [](cairo_t* c) {
            cairo_new_path(c);
            windowPath(c);
            setColor(c, hex(0x2A0810));
            cairo_fill(c);
            drawCurtains(c, 1);
        });
    else
        drawFitted(cr, target, {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, 16, [](cairo_t* c) { drawRoof(c, 1); });
    static const char* const kNames[] = {"Doli", "Curtains", "Canopy"};
    TextStyle text;
    text.size = 22;
    text.outline = maroon();
    text.outlineWidth = 3;
    drawText(cr, kNames[i - 1], w / 2.0, h - 22, text);
}

// A tile with the item fitted inside and kept within the tile's face.
void clippedThumbnail(cairo_t* cr, int w, int h, Rgba accent, Box bounds, const std::function<void(cairo_t*)>& item)
{
    thumbnailTile(cr, w, h, accent);
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, 13, 11, w - 26, h - 26, 21);
    cairo_clip(cr);
    drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, bounds, w * 0.12, item);
    cairo_restore(cr);
}

void downFrame(cairo_t* cr)
{
    cairo_translate(cr, 0, kDesignHeight);
    cairo_scale(cr, 1, -1);
}

void registerAll()
{
    addPicture(kFolder, "DoliBg.jpg", 768, 1024, background);
    addPicture(kFolder, "DoliPanel.png", 768, 180, panel);
    for (int i = 1; i <= 3; ++i)
        addPicture(kFolder, "DoliTool" + std::to_string(i) + ".png", 200, 150,
                   [i](cairo_t* cr, int w, int h) { tab(cr, w, h, i); });

    std::vector<DesignLayer> layers;
    for (int t = 0; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        layers.push_back({"Doli1" + n + ".png", 322, 435, 900, 620, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCabin(cr, t);
                          }});
        layers.push_back({"Doli2" + n + ".png", 385, 395, 300, 380, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawCurtains(cr, t);
                          }});
        layers.push_back({"Doli3" + n + ".png", 385, 755, 440, 470, [t](cairo_t* cr) {
                              downFrame(cr);
                              drawRoof(cr, t);
                          }});
    }
    addDesignLayers(kFolder, kFullQuality, layers);

    // Each thumbnail shows its own item large, framed by the rest of the doli where that helps.
    for (int t = 1; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        addPicture(kFolder, "DoliThumb1" + n + ".png", 150, 150, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xF8D8B0), {kCabL - 40, kPoleY - 40, kCabR - kCabL + 80, kCabBot + 50 - kPoleY + 40}, [t](cairo_t* c) { drawCabin(c, t); });
        });
        addPicture(kFolder, "DoliThumb2" + n + ".png", 150, 150, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xF8C8D8), {kWinL - 24, kWinTop - 40, kWinR - kWinL + 48, kWinBot - kWinTop + 60}, [t](cairo_t* c) {
                cairo_new_path(c);
                windowPath(c);
                setLinear(c, 0, kWinTop, 0, kWinBot, {{0, hex(0x2A0810)}, {1, hex(0x5A1420)}});
                cairo_fill(c);
                drawCurtains(c, t);
            });
        });
        addPicture(kFolder, "DoliThumb3" + n + ".png", 150, 150, [t](cairo_t* cr, int w, int h) {
            clippedThumbnail(cr, w, h, hex(0xFFE6A8), {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, [t](cairo_t* c) { drawRoof(c, t); });
        });
    }
}

Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
