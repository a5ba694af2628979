// The full-screen pictures of the ceremony: the couple at the sacred fire (step 3), and the pheras
// (step 4): the mandap as the background, with the fire, the couple walking round it and the
// ribbon under the "Mangal Fera" title in an overlay of its own.
//
// The game shows the backgrounds scaled uniformly by bgS about the screen centre, which on tall
// screens crops up to 150 units at each side, while the overlay and the title stay at scale 1.
// So everything that must line up with the title, or with each other, lives in the overlay,
// and the backgrounds keep what matters inside x 150 .. 618.
#include "art/CeremonyPieces.h"
#include "art/SacredFire.h"
#include "kit/Kit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

constexpr const char* kFolder = "WeddingView";
constexpr int kW = 768, kH = 1024;

// The title label's text: 80 units high, top-aligned in a 500 x 300 box centred at (384, 250),
// so its letters sit between about y 315 and 400; the ribbon is centred on them.
constexpr double kRibbonY = 357;

// ---- the mandap (image pixels, y down) ------------------------------------------------------------

void pillar(cairo_t* cr, double x, double top, double bottom, double width)
{
    dropShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, x - width / 2, top, width, bottom - top); }, 8, 4, 0,
               withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    cairo_rectangle(cr, x - width / 2, top, width, bottom - top);
    setLinear(cr, x - width / 2, 0, x + width / 2, 0,
              {{0, goldDark()}, {0.3, goldLight()}, {0.55, gold()}, {1, darker(goldDark(), 0.2)}});
    cairo_fill(cr);
    // Bands and a garland wound round it.
    for (double y = top + 40; y < bottom - 20; y += 90) {
        cairo_new_path(cr);
        roundedRect(cr, x - width * 0.62, y, width * 1.24, 12, 5);
        setGold(cr, x - width, y, x + width, y + 12);
        fillOutlined(cr, goldDark(), 1.0);
    }
    for (double y = top + 60; y < bottom - 40; y += 26) marigold(cr, x + std::sin(y * 0.05) * width * 0.28, y, 9,
                                                                       static_cast<int>(y) % 52 < 26 ? marigold() : yellow());
    // Base and capital.
    for (double y : {top - 14, bottom - 6}) {
        cairo_new_path(cr);
        roundedRect(cr, x - width * 0.8, y, width * 1.6, 22, 6);
        setGold(cr, x - width, y, x + width, y + 22);
        fillOutlined(cr, goldDark(), 1.2);
    }
}

void canopy(cairo_t* cr, double bottom, bool outerStrings)
{
    // A red cloth canopy with scalloped gold-edged drapes and strings of marigolds.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kW, bottom - 40);
    setLinear(cr, 0, 0, 0, bottom, {{0, hex(0x4A0614)}, {1, hex(0x8E1030)}});
    cairo_fill(cr);
    const int scallops = 7;
    const double w = static_cast<double>(kW) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x0 = i * w;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, bottom - 60);
        cairo_curve_to(cr, x0 + w * 0.2, bottom + 10, x0 + w * 0.8, bottom + 10, x0 + w, bottom - 60);
        cairo_line_to(cr, x0 + w, bottom - 80);
        cairo_line_to(cr, x0, bottom - 80);
        cairo_close_path(cr);
        setLinear(cr, 0, bottom - 80, 0, bottom, {{0, deepRed()}, {1, red()}});
        fillOutlined(cr, gold(), 4);
        cairo_new_path(cr);
        teardrop(cr, x0 + w, bottom - 50, 6, 12);
        setGold(cr, x0 + w - 6, bottom - 62, x0 + w + 6, bottom - 44);
        cairo_fill(cr);
    }
    garlandSwag(cr, -10, bottom - 70, kW * 0.5, bottom - 70, 50, 11);
    garlandSwag(cr, kW * 0.5, bottom - 70, kW + 10, bottom - 70, 50, 11);
    garlandString(cr, kW * 0.5, bottom - 60, 110, 9);
    if (outerStrings)
        for (double x : {kW * 0.25, kW * 0.75}) garlandString(cr, x, bottom - 60, 110, 9);
}

// The floor of the mandap from `horizon` down: warm tiles with a rangoli round the fire's place.
void floorWithRangoli(cairo_t* cr, double horizon, double rangoliY)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, horizon, kW, kH - horizon);
    setLinear(cr, 0, horizon, 0, kH, {{0, hex(0xB8643A)}, {0.4, hex(0xD08A52)}, {1, hex(0x9A4A2A)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, horizon);
    cairo_line_to(cr, kW, horizon);
    cairo_set_line_width(cr, 5);
    setColor(cr, goldDark());
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, kW / 2.0, rangoliY);
    cairo_scale(cr, 1, 0.32);
    MandalaStyle style;
    style.line = withAlpha(hex(0xFFE2B0), 0.55);
    style.fill = withAlpha(hex(0xFFC070), 0.18);
    style.lineWidth = 4;
    style.petals = 20;
    mandala(cr, 0, 0, 330, style);
    cairo_restore(cr);
}

// `canopy` is where the drapes end (picture y); the pheras keep their heads clear of it.
void mandapBackground(cairo_t* cr, const char* seed, double horizon, double canopyBottom, bool outerStrings)
{
    BackdropStyle style;
    style.top = hex(0x5A0A20);
    style.middle = hex(0xB0305A);
    style.bottom = hex(0xF09A4A);
    style.mandalaY = 0.42;
    style.mandalaRadius = 0.5;
    style.mandalaAlpha = 0.14;
    style.garlands = false;
    style.bokehCount = 36;
    style.seed = seed;
    backdrop(cr, kW, kH, style);
    floorWithRangoli(cr, horizon, horizon + (kH - horizon) * 0.42);
    canopy(cr, canopyBottom, outerStrings);
    pillar(cr, 92, canopyBottom, horizon + 60, 44);
    pillar(cr, kW - 92, canopyBottom, horizon + 60, 44);
}

// ---- step 3: the couple at the fire ---------------------------------------------------------------

void coupleAtFire(cairo_t* cr, int width, int height)
{
    mandapBackground(cr, "wv-fire", 690, 250, true);
    // The couple as on the home screen with the garlands and the knot given, smaller, standing
    // on the floor under the canopy.
    cairo_save(cr);
    designWindow(cr, width, height, 384, 512);
    const double k = 0.7;
    cairo_translate(cr, 384, 250);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -384, -213);
    // A warm light on the floor round the fire.
    cairo_new_path(cr);
    ellipse(cr, 369, 300, 330, 90);
    setRadial(cr, 369, 300, 0, 330, {{0, hex(0xFFD070, 0.55)}, {1, hex(0xFFA040, 0)}});
    cairo_fill(cr);
    art::paintCouple(cr);
    art::paintPitBack(cr);
    art::paintKnot(cr);
    art::paintGroomGarland(cr);
    art::paintBrideGarland(cr);
    art::paintFlames(cr, 9);
    art::paintPitFront(cr);
    cairo_restore(cr);
    Rng rng("wv-fire-embers");
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(250, 520), y = rng.range(330, 620);
        sparkle(cr, x, y, rng.range(2, 5), withAlpha(hex(0xFFE6A0), rng.range(0.5, 0.9)));
    }
    vignette(cr, width, height, 0.35);
}

// ---- step 4: the pheras ----------------------------------------------------------------------------

void pheraBackground(cairo_t* cr, int width, int height)
{
    mandapBackground(cr, "wv-phera", 560, 140, false);
    vignette(cr, width, height, 0.3);
}

// A walker of the home couple at `scale`, eyes at design (x, y), palms joined.
void walker(cairo_t* cr, const Look& look, double x, double y, double scale, double lean)
{
    cairo_save(cr);
    localFrame(cr, x, y, scale);
    dropShadow(cr, [](cairo_t* c) { ellipse(c, 0, 600, 110, 22); }, 8, 0, 0, withAlpha(ink(), 0.45));
    cairo_rotate(cr, lean);
    drawBody(cr, look, Pose::Namaste);
    drawHead(cr, look, {.smile = 0.7});
    cairo_restore(cr);
}

// The path round the fire: marigold petals strewn along an ellipse, half of it behind the fire.
void pathHalf(cairo_t* cr, bool back)
{
    const double cx = 384, cy = 505, rx = 262, ry = 72;
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * kPi / 48;
        const double y = cy + std::sin(a) * ry;
        if ((y > cy) != back) continue;
        const double x = cx + std::cos(a) * rx;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.6);
        cairo_new_path(cr);
        circle(cr, 0, 0, 7);
        setColor(cr, i % 2 ? marigold() : yellow());
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (back) return;
    // Arrows on the front of the path: the couple walks round clockwise.
    for (double a : {kPi * 0.35, kPi * 0.65}) {
        const double x = cx + std::cos(-a) * rx, y = cy + std::sin(-a) * ry;
        const double dir = a < kPi / 2 ? 1 : -1;
        cairo_new_path(cr);
        polygon(cr, {{x - dir * 14, y + 9}, {x - dir * 14, y - 9}, {x + dir * 14, y}});
        setColor(cr, goldLight());
        fillOutlined(cr, goldDark(), 1.5);
    }
}

void ribbon(cairo_t* cr)
{
    const double cx = 384, cy = kRibbonY, half = 290, h = 118;
    // Folded tails behind the band.
    for (double s : {-1.0, 1.0}) {
        const double x0 = cx + s * (half - 40), x1 = cx + s * (half + 50);
        cairo_new_path(cr);
        polygon(cr, {{x0, cy - h * 0.3}, {x1, cy - h * 0.3}, {x1 - s * 26, cy - h * 0.72}, {x1, cy - h * 1.1}, {x0, cy - h * 1.1}});
        setLinear(cr, 0, cy - h, 0, cy, {{0, hex(0x5A0818)}, {1, maroon()}});
        fillOutlined(cr, goldDark(), 2);
    }
    auto band = [&](cairo_t* c) {
        cairo_move_to(c, cx - half, cy + h / 2);
        cairo_curve_to(c, cx - half * 0.4, cy + h / 2 + 14, cx + half * 0.4, cy + h / 2 + 14, cx + half, cy + h / 2);
        cairo_line_to(c, cx + half, cy - h / 2);
        cairo_curve_to(c, cx + half * 0.4, cy - h / 2 + 14, cx - half * 0.4, cy - h / 2 + 14, cx - half, cy - h / 2);
        cairo_close_path(c);
    };
    dropShadow(cr, band, 8, 0, 5, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    band(cr);
    setLinear(cr, 0, cy + h / 2, 0, cy - h / 2, {{0, hex(0xC01A40)}, {0.5, hex(0x9E0F30)}, {1, hex(0x6E0A20)}});
    fillOutlined(cr, goldDark(), 2.5);
    // Gold borders along both long edges, with beads.
    for (double e : {h / 2 - 8, -h / 2 + 8}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half + 6, cy + e);
        cairo_curve_to(cr, cx - half * 0.4, cy + e + 14, cx + half * 0.4, cy + e + 14, cx + half - 6, cy + e);
        cairo_set_line_width(cr, 5);
        setColor(cr, gold());
        cairo_stroke(cr);
    }
    for (double s : {-1.0, 1.0}) {
        marigold(cr, cx + s * (half - 34), cy + 7, 17, marigold());
        marigold(cr, cx + s * (half - 66), cy + 7, 11, yellow());
    }
}

void pheraOverlay(cairo_t* cr)
{
    pathHalf(cr, true);
    // The couple on the far side of the path, then the fire in front of their feet.
    walker(cr, groomLook(), 168, 815, 0.5, 0.03);
    walker(cr, brideLook(), 602, 806, 0.48, -0.03);
    // The sash joining them, behind the fire.
    cairo_save(cr);
    localFrame(cr, 0, 0);
    art::gathbandhan(cr, 196, -635, 572, -635, 60, 11, 24);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 384, 490);
    cairo_scale(cr, 0.62, 0.62);
    cairo_translate(cr, -369, -309);
    cairo_new_path(cr);
    ellipse(cr, 369, 280, 300, 90);
    setRadial(cr, 369, 280, 0, 300, {{0, hex(0xFFD070, 0.5)}, {1, hex(0xFFA040, 0)}});
    cairo_fill(cr);
    art::paintPitBack(cr);
    art::paintFlames(cr, 14);
    art::paintPitFront(cr);
    cairo_restore(cr);
    pathHalf(cr, false);
    ribbon(cr);
}

const Recipes recipes([] {
    addPicture(kFolder, "WVUse3.jpg", kW, kH, coupleAtFire);
    addPicture(kFolder, "WVUse4.jpg", kW, kH, pheraBackground);
    addDesignLayers(kFolder, kFullQuality, {{"WVUse41.png", 384, 512, kW, kH, pheraOverlay}});
});

}  // namespace

}  // namespace assetgen
