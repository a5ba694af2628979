// The ceremony's tools on the panel, their icons, and the items given to the couple. The items
// are painted in design space on the home couple, so each sits on the body where it is given.
#include "art/CeremonyPieces.h"
#include "kit/Kit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;
using art::GarlandKind;

constexpr const char* kFolder = "WeddingView";

using art::kBrideEyesX;
using art::kBrideEyesY;
using art::kGroomEyesX;

// ---- items on the couple (design space) ---------------------------------------------------------

// The mangalsutra around the bride's neck, drawn in the units the game shows it at: the sprite
// is scaled (0.75, 0.85) on the bride, so the picture is stretched by the inverse.
void mangalsutraOnBride(cairo_t* cr, int width, int height)
{
    designWindow(cr, width, height, 536, 635);
    cairo_translate(cr, 536, 635);
    cairo_scale(cr, 1 / 0.75, 1 / 0.85);
    cairo_translate(cr, -536, -635);
    localFrame(cr, kBrideEyesX, kBrideEyesY);
    cairo_translate(cr, 0, 104 - kBodyRaise);
    art::mangalsutra(cr, 18, 96, 2.6);
}

// ---- tools and icons (image pixels, y down) ------------------------------------------------------

void tray(cairo_t* cr, int w, int h)
{
    cairo_translate(cr, w / 2.0, h / 2.0 - 4);
    art::thali(cr, w * 0.45, h * 0.38);
}

void garlandIcon(cairo_t* cr, int w, int h)
{
    cairo_translate(cr, w / 2.0, h / 2.0 - 2);
    art::garlandRing(cr, w * 0.35, GarlandKind::Marigold);
}

void knotIcon(cairo_t* cr, int w, int h)
{
    art::gathbandhan(cr, 14, h * 0.28, w - 14, h * 0.22, h * 0.22, 15, h * 0.3);
}

// The offering to the fire: a brass bowl heaped with puffed rice, a ladle resting in it.
void offeringTool(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, rimY = h * 0.5, rx = w * 0.4, ry = rx * 0.3, bottom = h * 0.86;
    auto bowl = [&](cairo_t* c) {
        cairo_move_to(c, cx - rx, rimY);
        cairo_curve_to(c, cx - rx, bottom - h * 0.05, cx - rx * 0.45, bottom, cx, bottom);
        cairo_curve_to(c, cx + rx * 0.45, bottom, cx + rx, bottom - h * 0.05, cx + rx, rimY);
        cairo_close_path(c);
    };
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, cx, bottom, rx * 0.75, ry * 0.6); }, 6, 0, 3, withAlpha(ink(), 0.45));
    // The ladle's handle behind the heap.
    cairo_new_path(cr);
    cairo_move_to(cr, cx + rx * 0.1, rimY - ry * 0.2);
    cairo_line_to(cr, cx + rx * 1.05, rimY - h * 0.36);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setLinear(cr, cx, rimY, cx + rx, rimY - h * 0.36, {{0, goldDark()}, {0.5, goldLight()}, {1, gold()}});
    cairo_stroke(cr);
    // The heap of puffed rice, grain by grain.
    Rng rng("offering-rice");
    for (int i = 0; i < 320; ++i) {
        const double t = rng.unit(), a = rng.range(0, kPi);
        const double x = cx + std::cos(a) * rx * 0.85 * std::sqrt(t) * (rng.unit() < 0.5 ? 1 : -1);
        const double top = rimY - ry * 0.3 - (1 - std::abs(x - cx) / (rx * 0.9)) * h * 0.26;
        const double y = rng.range(top, rimY + ry * 0.5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(0, kPi));
        cairo_new_path(cr);
        ellipse(cr, 0, 0, rng.range(3.5, 5.5), rng.range(2.4, 3.4));
        setRadial(cr, -1, -1, 0, 5, {{0, ivory()}, {1, mix(cream(), creamShadow(), rng.unit())}});
        fillOutlined(cr, withAlpha(hex(0xB89A6A), 0.8), 0.6);
        cairo_restore(cr);
    }
    // The bowl in front of the heap's foot, with its rim and a band of engraving.
    cairo_new_path(cr);
    bowl(cr);
    setLinear(cr, cx - rx, 0, cx + rx, 0, {{0, darker(goldDark(), 0.2)}, {0.35, goldLight()}, {0.6, gold()}, {1, goldDark()}});
    fillOutlined(cr, darker(goldDark(), 0.3), 1.4);
    cairo_new_path(cr);
    ellipse(cr, cx, rimY, rx, ry * 0.45);
    cairo_set_line_width(cr, 5);
    setColor(cr, goldLight());
    cairo_stroke(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        circle(cr, cx + i * rx * 0.24, rimY + h * 0.14 + std::abs(i) * -3.0, 4);
        setColor(cr, i % 2 ? red() : emerald());
        cairo_fill(cr);
    }
    gloss(cr, bowl, rimY, bottom, 0.25);
}

// The seven rounds: two footprints on a path circling the fire, inside a gold medallion.
void pheraTool(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
    dropShadow(cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, 6, 0, 4, withAlpha(ink(), 0.4));
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    setGold(cr, cx - r, cy - r, cx + r, cy + r);
    fillOutlined(cr, goldDark(), 1.5);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.84);
    setRadial2(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r * 0.9, {{0, hex(0xC8304A)}, {1, maroon()}});
    fillOutlined(cr, withAlpha(goldLight(), 0.8), 1.5);
    // The path round the fire, with arrows along it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.18);
    cairo_scale(cr, 1, 0.42);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    circle(cr, 0, 0, r * 0.62);
    cairo_set_line_width(cr, 3.5);
    setColor(cr, goldLight());
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double s : {-1.0, 1.0}) {
        const double ax = cx + s * r * 0.62, ay = cy + r * 0.18;
        cairo_new_path(cr);
        polygon(cr, {{ax - 8, ay - s * 2}, {ax + 8, ay - s * 2}, {ax, ay + s * 11}});
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.22);
    art::havanKund(cr, r * 0.62, true);
    cairo_restore(cr);
    // Two footprints in front of the fire.
    for (double s : {-1.0, 1.0}) {
        const double fx = cx + s * r * 0.22, fy = cy + r * 0.52;
        cairo_new_path(cr);
        ellipse(cr, fx, fy, 5, 8);
        setColor(cr, hex(0xFFD9B0));
        cairo_fill(cr);
        for (int t = 0; t < 3; ++t) {
            cairo_new_path(cr);
            circle(cr, fx - 4 + t * 4, fy - 11, 1.8);
            cairo_fill(cr);
        }
    }
    gloss(cr, [&](cairo_t* c) { circle(c, cx, cy, r * 0.84); }, cy - r * 0.84, cy, 0.3);
}

// The sindoor box: a round red lacquer box with its gold lid open and the powder inside.
void sindoorBox(cairo_t* cr, int w, int h)
{
    const double cx = w / 2.0, rx = w * 0.34, ry = rx * 0.38, top = h * 0.5, bottom = h * 0.8;
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx - rx, top);
        cairo_line_to(c, cx - rx, bottom);
        cairo_curve_to(c, cx - rx, bottom + ry * 1.3, cx + rx, bottom + ry * 1.3, cx + rx, bottom);
        cairo_line_to(c, cx + rx, top);
        cairo_close_path(c);
    };
    dropShadow(cr, body, 6, 0, 5, withAlpha(ink(), 0.4));
    // The lid, leaning open behind the box.
    cairo_save(cr);
    cairo_translate(cr, cx + rx * 0.55, top - ry * 1.9);
    cairo_rotate(cr, 0.5);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx * 0.95, ry * 1.25);
    setGold(cr, -rx, -ry, rx, ry);
    fillOutlined(cr, goldDark(), 1.3);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx * 0.7, ry * 0.85);
    setColor(cr, red());
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, ry * 0.45);
    setGold(cr, -ry, -ry, ry, ry);
    fillOutlined(cr, goldDark(), 0.8);
    cairo_restore(cr);
    // Box body with its gold bands.
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, cx - rx, 0, cx + rx, 0, {{0, deepRed()}, {0.4, hex(0xE0283A)}, {0.7, red()}, {1, hex(0x6E0A1A)}});
    fillOutlined(cr, hex(0x4A0610), 1.3);
    for (double y : {top + (bottom - top) * 0.25, bottom - 2.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, y);
        cairo_curve_to(cr, cx - rx, y + ry * 1.3, cx + rx, y + ry * 1.3, cx + rx, y);
        cairo_set_line_width(cr, 5);
        setColor(cr, gold());
        cairo_stroke(cr);
    }
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        circle(cr, cx + i * rx * 0.36, (top + bottom) / 2 + ry * 0.55 + std::abs(i) * -2.0, 3.2);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    // The open top: the rim and a mound of red powder.
    cairo_new_path(cr);
    ellipse(cr, cx, top, rx, ry);
    setGold(cr, cx - rx, top - ry, cx + rx, top + ry);
    fillOutlined(cr, goldDark(), 1.2);
    cairo_new_path(cr);
    ellipse(cr, cx, top + 1, rx * 0.84, ry * 0.72);
    setRadial2(cr, cx - rx * 0.2, top - ry * 0.4, 0, cx, top, rx * 0.9, {{0, hex(0xFF5A3A)}, {0.6, hex(0xE02418)}, {1, hex(0x8E0C08)}});
    cairo_fill(cr);
    Rng rng("sindoor-box");
    for (int i = 0; i < 60; ++i) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
        cairo_new_path(cr);
        circle(cr, cx + std::cos(a) * rx * 0.78 * d, top + std::sin(a) * ry * 0.66 * d, rng.range(0.6, 1.6));
        setColor(cr, withAlpha(rng.unit() < 0.5 ? hex(0xFF7050) : hex(0xA01008), 0.8));
        cairo_fill(cr);
    }
    gloss(cr, body, top, bottom, 0.25);
}

// The jewel box for the mangalsutra: its lid raised behind, maroon velvet outside, cream satin
// inside where the icon lies.
void jewelBox(cairo_t* cr, int w, int h)
{
    const double x = 10, bw = w - 20, lidTop = 4, lidBottom = h * 0.3, y = h * 0.22, bh = h - y - 8;
    // The lid, open and leaning back, showing its satin lining.
    auto lid = [&](cairo_t* c) {
        cairo_move_to(c, x + 6, lidBottom);
        cairo_line_to(c, x + 16, lidTop + 10);
        cairo_curve_to(c, x + 20, lidTop, x + bw - 20, lidTop, x + bw - 16, lidTop + 10);
        cairo_line_to(c, x + bw - 6, lidBottom);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    lid(cr);
    setLinear(cr, 0, lidTop, 0, lidBottom, {{0, hex(0x7E1230)}, {1, hex(0x4E0812)}});
    fillOutlined(cr, hex(0x3A040C), 1.4);
    cairo_new_path(cr);
    polygon(cr, {{x + 16, lidBottom - 2}, {x + 24, lidTop + 14}, {x + bw - 24, lidTop + 14}, {x + bw - 16, lidBottom - 2}});
    setLinear(cr, 0, lidTop, 0, lidBottom, {{0, creamShadow()}, {1, ivory()}});
    fillOutlined(cr, withAlpha(goldDark(), 0.7), 1.0);
    // The base.
    auto base = [&](cairo_t* c) { roundedRect(c, x, y, bw, bh, 14); };
    dropShadow(cr, base, 6, 0, 5, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    base(cr);
    setLinear(cr, 0, y, 0, y + bh, {{0, hex(0x9E1A3A)}, {0.5, maroon()}, {1, hex(0x4E0812)}});
    fillOutlined(cr, hex(0x3A040C), 1.4);
    cairo_new_path(cr);
    roundedRect(cr, x + 3, y + 3, bw - 6, bh - 6, 12);
    cairo_set_line_width(cr, 2.5);
    setGold(cr, x, y, x + bw, y + bh);
    cairo_stroke(cr);
    // The satin cushion.
    cairo_new_path(cr);
    roundedRect(cr, x + 12, y + 12, bw - 24, bh - 30, 10);
    setRadial2(cr, w * 0.4, h * 0.45, 0, w / 2.0, h * 0.55, w * 0.6, {{0, ivory()}, {0.7, cream()}, {1, creamShadow()}});
    fillOutlined(cr, withAlpha(goldDark(), 0.7), 1.2);
    // Clasp.
    cairo_new_path(cr);
    roundedRect(cr, w / 2.0 - 9, y + bh - 13, 18, 14, 4);
    setGold(cr, w / 2.0 - 9, y + bh - 13, w / 2.0 + 9, y + bh + 1);
    fillOutlined(cr, goldDark(), 1.0);
    gloss(cr, base, y, y + bh * 0.3, 0.2);
}

void mangalsutraIcon(cairo_t* cr, int w, int h)
{
    cairo_translate(cr, w / 2.0, h * 0.1);
    art::mangalsutra(cr, w * 0.34, h * 0.5, 3.2);
}

void addItem(const char* file, int w, int h, std::function<void(cairo_t*, int, int)> draw)
{
    assetgen::add({kFolder, file, w, h, std::move(draw), kFullQuality});
}

const Recipes recipes([] {
    addDesignLayers(kFolder, kFullQuality,
                    {
                        {"WVUse1.png", kGroomEyesX, 563, 180, 300, art::paintGroomGarland},
                        {"WVUse11.png", 539, 579, 180, 300, art::paintBrideGarland},
                        {"WVUse2.png", 376, 574, 340, 180, art::paintKnot},
                    });
    addItem("WVUse6.png", 160, 200, mangalsutraOnBride);
    addItem("WVTool2.png", 260, 212, tray);
    addItem("WVTool11.png", 110, 110, garlandIcon);
    addItem("WVTool21.png", 130, 120, knotIcon);
    addItem("WVTool3.png", 230, 230, offeringTool);
    addItem("WVTool4.png", 200, 200, pheraTool);
    addItem("WVTool5.png", 200, 200, sindoorBox);
    addItem("WVTool6.png", 160, 174, jewelBox);
    addItem("WVTool61.png", 110, 100, mangalsutraIcon);
});

}  // namespace

}  // namespace assetgen
