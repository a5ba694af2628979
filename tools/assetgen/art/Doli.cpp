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

// A pillar's stepped stone plinth, standing on the floor at `floorY`.
void pillarBase(cairo_t* cr, double cx, double floorY)
{
    for (int step = 0; step < 2; ++step) {
        const double half = 38 + step * 8, top = floorY - 26 + step * 14, bottom = top + 14;
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - half, top, 2 * half, bottom - top);
        setLinear(cr, cx - half, 0, cx + half, 0, {{0, hex(0xC8A070)}, {0.5, hex(0xFFF0D8)}, {1, hex(0xB08850)}});
        fillOutlined(cr, withAlpha(hex(0x8A6238), 0.6), 1.2);
    }
}

// A brass urli on the floor: a wide shallow bowl of water with floating marigolds and a lit diya.
// Flat ellipses: the picture is stretched up to 1.6 times in height on tall screens.
void urli(cairo_t* cr, double cx, double cy, double rx)
{
    const double ry = rx * 0.26;
    cairo_new_path(cr);
    ellipse(cr, cx, cy + ry * 1.5, rx * 1.05, ry * 0.9);
    setColor(cr, withAlpha(hex(0x6A3A18), 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy);
    cairo_curve_to(cr, cx - rx * 0.9, cy + ry * 2.2, cx + rx * 0.9, cy + ry * 2.2, cx + rx, cy);
    cairo_close_path(cr);
    setGold(cr, cx - rx, cy, cx + rx, cy + ry * 2);
    fillOutlined(cr, hex(0x8A5A10), 1.5);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx, ry);
    setGold(cr, cx - rx, cy - ry, cx + rx, cy + ry);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx * 0.9, ry * 0.78);
    setLinear(cr, 0, cy - ry, 0, cy + ry, {{0, hex(0x3FA7B0)}, {1, hex(0x1E6F80)}});
    cairo_fill(cr);
    Rng rng("urli");
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7 + 0.3;
        marigold(cr, cx + std::cos(a) * rx * 0.6, cy + std::sin(a) * ry * 0.5, rx * 0.13,
                 i % 2 ? marigold() : hex(0xFFC233));
    }
    diya(cr, cx, cy + ry * 0.1, rx * 0.42);
}

// The courtyard's floor before the doli: a red carpet running from it towards the viewer, a
// brass urli on each side, and petals. On tall screens this part is stretched to fill the
// screen's lower half, so it is drawn in long bands and flat shapes.
void courtyardFloor(cairo_t* cr, int w, int h, double floorY)
{
    const double top = floorY + 14, cx = w / 2.0, topHalf = 140, bottomHalf = 290;
    auto band = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - topHalf + inset * 0.6, top);
        cairo_line_to(cr, cx + topHalf - inset * 0.6, top);
        cairo_line_to(cr, cx + bottomHalf - inset, h + 2);
        cairo_line_to(cr, cx - bottomHalf + inset, h + 2);
        cairo_close_path(cr);
    };
    band(-8);
    setColor(cr, withAlpha(hex(0x6A3A18), 0.25));
    cairo_fill(cr);
    band(0);
    setGold(cr, cx - bottomHalf, 0, cx + bottomHalf, 0);
    cairo_fill(cr);
    band(12);
    setLinear(cr, 0, top, 0, h, {{0, hex(0x8A0E24)}, {1, hex(0xB8162E)}});
    cairo_fill(cr);
    band(34);
    setColor(cr, withAlpha(goldLight(), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A row of gold lozenges down the middle, closer together towards the doli.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0, y = top + 20 + (h - top - 30) * t * t * 0.4 + (h - top - 30) * t * 0.6;
        const double s = 7 + 9 * t;
        cairo_new_path(cr);
        polygon(cr, {{cx, y - s * 0.6}, {cx + s, y}, {cx, y + s * 0.6}, {cx - s, y}});
        setGold(cr, cx - s, y, cx + s, y);
        cairo_fill(cr);
    }
    // Deeper under the doli, where it shades the carpet.
    band(12);
    setLinear(cr, 0, top, 0, top + 90, {{0, withAlpha(hex(0x3A0410), 0.55)}, {1, withAlpha(hex(0x3A0410), 0)}});
    cairo_fill(cr);
    urli(cr, 124, h - 120, 74);
    urli(cr, w - 124, h - 120, 74);
    Rng rng("doli-floor");
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, w), y = rng.range(top + 40, h - 4);
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(7, 11), rng.range(3, 5));
        setColor(cr, withAlpha(rng.chance(0.5) ? marigold() : rose(), 0.85));
        cairo_fill(cr);
    }
}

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
    // The floor carries on past the sides (wide screens see the courtyard beyond the pillars).
    cairo_new_path(cr);
    cairo_rectangle(cr, -kWideMargin, floorY, w + 2 * kWideMargin, h - floorY);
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
        pillarBase(cr, x + 30, floorY);
    }
    // A curtain of marigold strings from the top garland, longest at the sides, framing the doli's
    // canopy: tall screens show the wall above the canopy whole.
    for (int i = 0; i < 11; ++i) {
        const double x = 104 + i * 56.0, t = (x - w / 2.0) / (w / 2.0);
        garlandString(cr, x, 40, 190 + 170 * t * t, 9);
    }
    courtyardFloor(cr, w, h, floorY);
    garlandBorder(cr, w, -4, 12, 4);
}

void panel(cairo_t* cr, int w, int h) { ornatePanel(cr, 6, 6, w - 12, h - 12, 26, hex(0xA0163E), hex(0x5E0A22)); }

void tab(cairo_t* cr, int w, int h, int i)
{
    pillButton(cr, 8, 8, w - 16, h - 20, buttonColors(i == 1 ? hex(0xB0122E) : i == 2 ? hex(0xC2185B) : hex(0xE0661A)), "", 1);
    // The tab's own part, large: a cabin, a curtained window, a canopy.
    // The picture keeps to the pill's upper part, clear of the label below it.
    const Box target{0, 6, static_cast<double>(w), static_cast<double>(h) - 56};
    if (i == 1)
        drawFitted(cr, target, {kCabL - 40, kPoleY - 40, kCabR - kCabL + 80, kCabBot + 50 - kPoleY + 40}, 8,
                   [](cairo_t* c) { drawCabin(c, 1); });
    else if (i == 2)
        drawFitted(cr, target, {kWinL - 24, kWinTop - 40, kWinR - kWinL + 48, kWinBot - kWinTop + 60}, 8, [](cairo_t* c) {
            cairo_new_path(c);
            windowPath(c);
            setColor(c, hex(0x2A0810));
            cairo_fill(c);
            drawCurtains(c, 1);
        });
    else
        drawFitted(cr, target, {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, 8, [](cairo_t* c) { drawRoof(c, 1); });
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
    // A deeper tint than the shared tile's, so cream and white items stand out on it.
    setRadial(cr, w / 2.0, h * 0.45, w * 0.1, w * 0.7, {{0, withAlpha(accent, 0.25)}, {1, withAlpha(darker(accent, 0.1), 0.75)}});
    cairo_paint(cr);
    drawFitted(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, bounds, w * 0.12, item);
    cairo_restore(cr);
}

// The design frame has y pointing up, while the drawing functions here count down from the top
// edge. Moving to the top and flipping y converts between them. The layers need this; tabs and
// thumbnails call the same functions without it, through drawFitted.
void downFrame(cairo_t* cr)
{
    cairo_translate(cr, 0, kDesignHeight);
    cairo_scale(cr, 1, -1);
}

void registerAll()
{
    // Squat screens show the panel at the top (rows 16-196 of this picture) and, wider than 3:4,
    // past its ends: posts there frame its strip of tiles.
    addWideStrip(kFolder, "DoliBg.jpg", 1024, background, 20, 192, shiftedBy(background, kDesignWidth),
                 shiftedBy(background, -kDesignWidth));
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
            clippedThumbnail(cr, w, h, hex(0xF2B8B0), {kCabL - 70, kEave - 330, kCabR - kCabL + 140, 380}, [t](cairo_t* c) { drawRoof(c, t); });
        });
    }
}

// Keep this last. Objects in one source file are initialised in order of definition, so the cabin,
// curtain and roof tables are ready before registerAll can be called through it.
Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
