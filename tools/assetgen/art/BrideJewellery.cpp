// The bride's jewellery: earrings, necklaces, bindis, nose rings and head jewels. Every item is a
// named painter; each category's table lists them in the picker's order.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

namespace {

using ItemPainter = void (*)(cairo_t*);
using PointPainter = void (*)(cairo_t*, double, double);
using PendantPainter = void (*)(cairo_t*, double);

// ---- earrings --------------------------------------------------------------------------------

// Gold jhumka with ruby and pearls.
void jhumka(cairo_t* cr)
{
    gem(cr, 0, 4, 5, red());
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 10);
    cairo_line_to(cr, 4, 10);
    cairo_line_to(cr, 3, 24);
    cairo_line_to(cr, -3, 24);
    cairo_close_path(cr);
    setGold(cr, -4, 0, 4, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 22);
    cairo_curve_to(cr, -18, 26, -24, 50, -26, 62);
    cairo_line_to(cr, 26, 62);
    cairo_curve_to(cr, 24, 50, 18, 26, 0, 22);
    setGold(cr, -26, 0, 26, 0);
    fillOutlined(cr, goldDark(), 1);
    gem(cr, 0, 46, 4, red());
    for (int i = 0; i < 7; ++i) pearl(cr, -22 + i * 7.3, 66, 3.4);
}

// Chandbali: a gold crescent with pearls.
void chandbali(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, 30, 26, 0, kPi);
    cairo_arc_negative(cr, 0, 24, 16, kPi, 0);
    cairo_close_path(cr);
    setGold(cr, -26, 0, 26, 0);
    fillOutlined(cr, goldDark(), 1);
    gem(cr, 0, 46, 4, emerald());
    gem(cr, 0, 6, 4, emerald());
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.05 + 0.9 * i / 8.0);
        pearl(cr, 29 * std::cos(a), 30 + 29 * std::sin(a), 3);
    }
}

// A pearl drop on a small stud.
void pearlDrop(cairo_t* cr)
{
    pearl(cr, 0, 4, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 8);
    cairo_line_to(cr, 0, 24);
    setColor(cr, gold());
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, 36, 11, 16);
    setRadial2(cr, -4, 32, 1, 0, 36, 14, {{0, white()}, {0.7, hex(0xEFE6D8)}, {1, hex(0xBFAE94)}});
    cairo_fill(cr);
}

// Ruby stud and a chain of three rubies.
void rubyChain(cairo_t* cr)
{
    gem(cr, 0, 4, 7, red());
    for (int i = 1; i <= 3; ++i) gem(cr, 0, 4 + i * 16, 6 - i, red());
}

// Emerald drop in gold.
void emeraldDrop(cairo_t* cr)
{
    gem(cr, 0, 4, 4, emerald());
    cairo_new_path(cr);
    teardrop(cr, 0, 40, 15, 20);
    setGold(cr, -15, 0, 15, 0);
    cairo_fill(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, 40, 11, 15);
    setRadial2(cr, -3, 34, 1, 0, 40, 14, {{0, lighter(emerald(), 0.5)}, {1, emeraldDark()}});
    cairo_fill(cr);
    pearl(cr, 0, 58, 4);
}

// Long chandelier: three tiers under a stud.
void chandelier(cairo_t* cr)
{
    goldBead(cr, 0, 3, 4);
    for (int t = 0; t < 3; ++t) {
        const double y = 8 + t * 24, w = 10 + t * 7;
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y);
        cairo_line_to(cr, w, y);
        cairo_line_to(cr, 0, y + 16);
        cairo_close_path(cr);
        setGold(cr, -w, 0, w, 0);
        cairo_fill(cr);
        gem(cr, 0, y + 6, 3, t == 1 ? emerald() : red());
        pearl(cr, -w, y + 2, 2.5);
        pearl(cr, w, y + 2, 2.5);
    }
    pearl(cr, 0, 86, 4);
}

// Big gold hoop.
void goldHoop(cairo_t* cr)
{
    cairo_new_path(cr);
    circle(cr, 0, 30, 26);
    setGold(cr, -26, 0, 26, 0);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    goldBead(cr, 0, 56, 5);
}

// Round kundan disc with a pink border, hung from a pearl stud.
void kundanDisc(cairo_t* cr)
{
    pearl(cr, 0, 3, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 0, 10);
    setColor(cr, gold());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, 0, 30, 22);
    setGold(cr, -22, 0, 22, 0);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        gem(cr, 15 * std::cos(a), 30 + 15 * std::sin(a), 3, magenta());
    }
    gem(cr, 0, 30, 6, white());
    for (int i = 0; i < 5; ++i) pearl(cr, -14 + i * 7, 56, 3);
}

// Oxidised silver jhumka.
void silverJhumka(cairo_t* cr)
{
    pearl(cr, 0, 4, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    cairo_curve_to(cr, -20, 18, -24, 46, -26, 58);
    cairo_line_to(cr, 26, 58);
    cairo_curve_to(cr, 24, 46, 20, 18, 0, 14);
    silverFill(cr, -26, 0, 26, 0);
    fillOutlined(cr, hex(0x4A525A), 1.2);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        circle(cr, -16 + i * 8, 46, 2);
        setColor(cr, hex(0x3A4048));
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        circle(cr, -22 + i * 7.3, 62, 3);
        silverFill(cr, -3, 0, 3, 0);
        cairo_fill(cr);
    }
}

// Peacock: turquoise fan with gold.
void peacockFan(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 10);
    for (int i = 0; i <= 6; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 6.0);
        cairo_line_to(cr, 28 * std::cos(a), 14 + 40 * std::sin(a));
    }
    cairo_close_path(cr);
    setGold(cr, -28, 0, 28, 0);
    cairo_fill(cr);
    for (int i = 0; i <= 6; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 6.0);
        gem(cr, 22 * std::cos(a), 14 + 32 * std::sin(a), 3.5, turquoise());
    }
    gem(cr, 0, 6, 4.5, turquoise());
    gem(cr, 0, 28, 5, emerald());
}

// Earring n, hanging from (0, 0), about 80 long, is kEarrings[n - 1].
const ItemPainter kEarrings[10] = {jhumka, chandbali, pearlDrop, rubyChain, emeraldDrop, chandelier, goldHoop, kundanDisc, silverJhumka, peacockFan};

// ---- necklaces -------------------------------------------------------------------------------

// A point on the neck's curve: t = 0 .. 1 from the viewer's left to right, `top` where it starts
// at the sides, `depth` how far it hangs at the middle. The choker sits about y 200..225, the
// longer strands reach y 330.
void necklaceCurve(double t, double depth, double top, double& x, double& y)
{
    const double a = kPi * t;
    x = -std::cos(a) * 62;
    y = top + std::sin(a) * depth;
}

// Gold choker with rubies and a drop.
void rubyChoker(cairo_t* cr)
{
    for (int i = 0; i <= 12; ++i) {
        double x, y;
        necklaceCurve(i / 12.0, 36, 205, x, y);
        goldBead(cr, x, y, 6);
        if (i % 2 == 0) gem(cr, x, y + 8, 3, red());
    }
    gem(cr, 0, 258, 7, red());
    pearl(cr, 0, 272, 4);
}

// Three pearl strands.
void pearlStrands(cairo_t* cr)
{
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i <= 24; ++i) {
            double x, y;
            necklaceCurve(i / 24.0, 40 + s * 22, 205 + s * 4, x, y);
            pearl(cr, x * (1 + s * 0.06), y, 3.6);
        }
}

// Emerald kundan collar.
void emeraldCollar(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, 190, 84, kPi * 0.22, kPi * 0.78);
    cairo_arc_negative(cr, 0, 190, 56, kPi * 0.78, kPi * 0.22);
    cairo_close_path(cr);
    setGold(cr, -60, 0, 60, 0);
    fillOutlined(cr, goldDark(), 1);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.26 + 0.48 * i / 8.0);
        gem(cr, 70 * std::cos(a), 190 + 70 * std::sin(a), 6, emerald());
        teardrop(cr, 86 * std::cos(a), 190 + 86 * std::sin(a) + 6, 3.5, 6);
        setRadial(cr, 86 * std::cos(a), 196 + 86 * std::sin(a), 1, 6, {{0, lighter(emerald(), 0.4)}, {1, emeraldDark()}});
        cairo_fill(cr);
    }
}

// Rani haar: long gold layers with a big pendant.
void raniHaar(cairo_t* cr)
{
    for (int s = 0; s < 3; ++s) {
        cairo_new_path(cr);
        cairo_move_to(cr, -58 - s * 6, 200);
        cairo_curve_to(cr, -60 - s * 6, 260 + s * 22, -30, 300 + s * 16, 0, 304 + s * 16);
        cairo_curve_to(cr, 30, 300 + s * 16, 60 + s * 6, 260 + s * 22, 58 + s * 6, 200);
        setGold(cr, -60, 0, 60, 0);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    teardrop(cr, 0, 346, 16, 20);
    setGold(cr, -16, 320, 16, 360);
    fillOutlined(cr, goldDark(), 1.2);
    gem(cr, 0, 344, 8, red());
}

// Temple coins.
void templeCoins(cairo_t* cr)
{
    for (int i = 0; i <= 10; ++i) {
        double x, y;
        necklaceCurve(i / 10.0, 50, 200, x, y);
        cairo_new_path(cr);
        circle(cr, x, y + 10, 9);
        setGold(cr, x - 9, y, x + 9, y + 20);
        fillOutlined(cr, goldDark(), 1.2);
        cairo_new_path(cr);
        circle(cr, x, y + 10, 4.5);
        setColor(cr, withAlpha(goldDark(), 0.8));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Diamond choker in silver.
void diamondChoker(cairo_t* cr)
{
    for (int i = 0; i <= 14; ++i) {
        double x, y;
        necklaceCurve(i / 14.0, 34, 206, x, y);
        cairo_new_path(cr);
        circle(cr, x, y, 5.5);
        silverFill(cr, x - 5, y - 5, x + 5, y + 5);
        cairo_fill(cr);
        gem(cr, x, y + 9, 2.6, hex(0xE8F4FF));
    }
    gem(cr, 0, 256, 7, hex(0xDDEEFF));
}

// Fine chain with a ruby heart.
void rubyHeart(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 200);
    cairo_curve_to(cr, -56, 270, -20, 296, 0, 298);
    cairo_curve_to(cr, 20, 296, 56, 270, 60, 200);
    setGold(cr, -60, 0, 60, 0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    heart(cr, 0, 312, 22);
    setRadial2(cr, -4, 306, 1, 0, 312, 14, {{0, lighter(red(), 0.5)}, {1, deepRed()}});
    fillOutlined(cr, gold(), 2);
}

// Gold bead layers.
void goldBeadLayers(cairo_t* cr)
{
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i <= 18; ++i) {
            double x, y;
            necklaceCurve(i / 18.0, 48 + s * 40, 204, x, y);
            goldBead(cr, x * (1 + s * 0.08), y, 5 - s);
        }
}

// Broad polki collar: square settings, pink stones, long green drops.
void polkiCollar(cairo_t* cr)
{
    for (int i = 0; i <= 8; ++i) {
        double x, y;
        necklaceCurve(i / 8.0, 44, 204, x, y);
        cairo_new_path(cr);
        teardrop(cr, x, y + 24, 6, 12);
        setRadial(cr, x - 2, y + 20, 1, 10, {{0, lighter(emerald(), 0.45)}, {1, emeraldDark()}});
        fillOutlined(cr, gold(), 1.2);
        cairo_new_path(cr);
        roundedRect(cr, x - 10, y - 10, 20, 20, 5);
        setGold(cr, x - 10, y - 10, x + 10, y + 10);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, x, y, 6, magenta());
    }
}

// Mangalsutra: black beads and a gold pendant.
void mangalsutra(cairo_t* cr)
{
    // Two strands of black beads, the second a little lower, meeting at the pendant.
    for (int strand = 0; strand < 2; ++strand)
        for (int i = 0; i <= 30; ++i) {
            double x, y;
            necklaceCurve(i / 30.0, 84 + strand * 10, 204 + strand * 2, x, y);
            cairo_new_path(cr);
            circle(cr, x * (1 + strand * 0.05), y, 3.4);
            setColor(cr, i % 5 == 0 ? gold() : hex(0x141010));
            cairo_fill(cr);
        }
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * 12, 312, 11, 16);
        setGold(cr, s * 12 - 11, 296, s * 12 + 11, 328);
        fillOutlined(cr, goldDark(), 1.2);
    }
}

// Necklace n is kNecklaces[n - 1].
const ItemPainter kNecklaces[10] = {rubyChoker, pearlStrands, emeraldCollar, raniHaar, templeCoins, diamondChoker, rubyHeart, goldBeadLayers, polkiCollar, mangalsutra};

// ---- bindis ----------------------------------------------------------------------------------

// A red stone.
void redStone(cairo_t* cr, double x, double y)
{
    gem(cr, x, y, 6, red());
}

// A long maroon line under a crystal.
void maroonLine(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    roundedRect(cr, x - 2.6, y - 8, 5.2, 26, 2.6);
    setLinear(cr, x, y - 8, x, y + 18, {{0, hex(0xB01030)}, {1, maroon()}});
    cairo_fill(cr);
    gem(cr, x, y - 12, 3.2, white());
}

// A crystal with a gold ring.
void crystalStar(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    star(cr, x, y, 8, 9, 5);
    setGold(cr, x - 9, y - 9, x + 9, y + 9);
    cairo_fill(cr);
    gem(cr, x, y, 4, white());
}

// A red drop, point up.
void redDrop(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    teardrop(cr, x, y + 2, 6, 12);
    setRadial(cr, x - 2, y, 1, 8, {{0, lighter(red(), 0.4)}, {1, deepRed()}});
    cairo_fill(cr);
}

// A small star.
void smallStar(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    star(cr, x, y, 5, 9, 4);
    setColor(cr, magenta());
    fillOutlined(cr, gold(), 1.2);
}

// Dot with an arch of white dots.
void dotWithArch(cairo_t* cr, double x, double y)
{
    gem(cr, x, y, 4.5, red());
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (1.1 + 0.8 * i / 6.0);
        cairo_new_path(cr);
        circle(cr, x + 13 * std::cos(a), y + 6 + 13 * std::sin(a), 1.8);
        setColor(cr, white());
        cairo_fill(cr);
    }
}

// Green and gold.
void greenAndGold(cairo_t* cr, double x, double y)
{
    gem(cr, x, y, 5, emerald());
    for (int i = 0; i < 6; ++i) goldBead(cr, x + 9 * std::cos(i * kPi / 3), y + 9 * std::sin(i * kPi / 3), 2);
}

// A crescent over a dot.
void crescent(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 4, 9, kPi * 0.1, kPi * 0.9);
    cairo_arc_negative(cr, x, y - 7, 7, kPi * 0.85, kPi * 0.15);
    cairo_close_path(cr);
    setGold(cr, x - 9, y, x + 9, y);
    cairo_fill(cr);
    gem(cr, x, y + 2, 3.5, red());
}

// Three stones in a line.
void threeStones(cairo_t* cr, double x, double y)
{
    gem(cr, x, y - 12, 2.6, red());
    gem(cr, x, y - 2, 3.6, red());
    gem(cr, x, y + 9, 2.6, red());
}

// A pearl cluster.
void pearlCluster(cairo_t* cr, double x, double y)
{
    for (int i = 0; i < 6; ++i) pearl(cr, x + 7 * std::cos(i * kPi / 3), y + 7 * std::sin(i * kPi / 3), 2.6);
    gem(cr, x, y, 3.5, magenta());
}

// Bindi n, centred on (x, y), is kBindis[n - 1].
const PointPainter kBindis[10] = {redStone, maroonLine, crystalStar, redDrop, smallStar, dotWithArch, greenAndGold, crescent, threeStones, pearlCluster};

// ---- nose rings ------------------------------------------------------------------------------

// What the nose rings share: every ring passes through the left nostril (viewer's right) at
// (16, 58) and hangs below and outwards from it; some carry a chain up to the ear.
struct NosePen {
    cairo_t* cr;
    double cx = 0, cy = 0;  // the ring's centre

    // Puts the centre so that a ring of radius r passes through the nostril.
    void through(double r)
    {
        cx = 16 + 0.45 * r;
        cy = 58 + 0.89 * r;
    }
    // A ring of radius r round the centre.
    void hoop(double r, double width, bool silver) const
    {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        if (silver) silverFill(cr, cx - r, cy - r, cx + r, cy + r);
        else setGold(cr, cx - r, cy - r, cx + r, cy + r);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // A chain from the ring to the hair above the ear, of pearls or of gold with beads.
    void chain(bool pearls) const
    {
        const double x0 = cx + 14, y0 = cy - 10, x1 = 134, y1 = -16;
        if (pearls) beadChain(cr, x0, y0, x1, y1, 26, 2.4, 18, true);
        else {
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, 70, 74, 118, 30, x1, y1);
            setColor(cr, gold());
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            for (int i = 1; i < 6; ++i) {
                const double t = i / 6.0, u = 1 - t;
                const double x = u * u * u * x0 + 3 * u * u * t * 70 + 3 * u * t * t * 118 + t * t * t * x1;
                const double y = u * u * u * y0 + 3 * u * u * t * 74 + 3 * u * t * t * 30 + t * t * t * y1;
                goldBead(cr, x, y, 2.2);
            }
        }
    }
};

using NosePainter = void (*)(NosePen&);

// Gold nath with a fine chain.
void goldNath(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(18);
    p.hoop(18, 3.4, false);
    pearl(cr, p.cx - 7, p.cy + 17, 4);
    gem(cr, p.cx + 7, p.cy + 17, 3.5, red());
    p.chain(false);
}

// Just a diamond stud.
void diamondStud(NosePen& p)
{
    cairo_t* cr = p.cr;
    gem(cr, 16, 58, 3.5, white());
}

// Large hoop strung with pearls.
void pearlHoop(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(24);
    p.hoop(24, 2.2, false);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.05 + 0.9 * i / 8.0);
        pearl(cr, p.cx + 24 * std::cos(a), p.cy + 24 * std::sin(a), 2.6);
    }
    p.chain(true);
}

// Hoop with a ruby drop.
void rubyDropHoop(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(16);
    p.hoop(16, 2.6, false);
    cairo_new_path(cr);
    teardrop(cr, p.cx, p.cy + 22, 5, 8);
    setRadial(cr, p.cx - 1, p.cy + 20, 1, 6, {{0, lighter(red(), 0.4)}, {1, deepRed()}});
    cairo_fill(cr);
}

// Silver hoop.
void silverHoop(NosePen& p)
{
    p.through(17);
    p.hoop(17, 3, true);
}

// Hoop with emerald beads and a chain.
void emeraldHoop(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(20);
    p.hoop(20, 2.4, false);
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (0.2 + 0.6 * i / 4.0);
        gem(cr, p.cx + 20 * std::cos(a), p.cy + 20 * std::sin(a), 3.8, emerald());
    }
    p.chain(false);
}

// Two thin rings.
void twinRings(NosePen& p)
{
    p.through(12);
    p.hoop(12, 1.8, false);
    p.through(19);
    p.hoop(19, 1.8, false);
}

// Pink stones and a pearl chain.
void pinkStones(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(22);
    p.hoop(22, 2.4, false);
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 4.0);
        gem(cr, p.cx + 22 * std::cos(a), p.cy + 22 * std::sin(a), 4, magenta());
    }
    p.chain(true);
}

// A flower stud.
void flowerStud(NosePen& p)
{
    cairo_t* cr = p.cr;
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        circle(cr, 16 + 4.5 * std::cos(i * kPi / 3), 58 + 4.5 * std::sin(i * kPi / 3), 2.8);
        setGold(cr, 10, 52, 22, 64);
        cairo_fill(cr);
    }
    gem(cr, 16, 58, 2.6, red());
}

// The big bridal nath: wide ring, beads, drops and a chain.
void bridalNath(NosePen& p)
{
    cairo_t* cr = p.cr;
    p.through(30);
    p.hoop(30, 3, false);
    for (int i = 0; i < 11; ++i) {
        const double a = kPi * (0.0 + 1.0 * i / 10.0);
        if (i % 2) pearl(cr, p.cx + 30 * std::cos(a), p.cy + 30 * std::sin(a), 2.6);
        else gem(cr, p.cx + 30 * std::cos(a), p.cy + 30 * std::sin(a), 2.6, red());
    }
    gem(cr, p.cx + 16, p.cy + 26, 5, red());
    p.chain(true);
}

// Nose ring n is kNoseRings[n - 1].
const NosePainter kNoseRings[10] = {goldNath, diamondStud, pearlHoop, rubyDropHoop, silverHoop, emeraldHoop, twinRings, pinkStones, flowerStud, bridalNath};

// ---- head jewels -----------------------------------------------------------------------------

// Round gold with a ruby.
void rubyRound(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    circle(cr, 0, at, 14);
    setGold(cr, -14, at - 14, 14, at + 14);
    fillOutlined(cr, goldDark(), 1);
    gem(cr, 0, at, 7, red());
    pearl(cr, 0, at + 19, 3.5);
}

// Emerald teardrop.
void emeraldTeardrop(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    teardrop(cr, 0, at + 4, 13, 20);
    setGold(cr, -13, at - 16, 13, at + 16);
    cairo_fill(cr);
    cairo_new_path(cr);
    teardrop(cr, 0, at + 4, 9, 14);
    setRadial(cr, -2, at, 1, 12, {{0, lighter(emerald(), 0.5)}, {1, emeraldDark()}});
    cairo_fill(cr);
}

// Pearl drops.
void pearlDrops(cairo_t* cr, double at)
{
    for (int i = -1; i <= 1; ++i) pearl(cr, i * 9, at + (i == 0 ? 6 : 0), i == 0 ? 7 : 5);
}

// Crescent with a ruby.
void rubyCrescent(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, at - 2, 17, kPi * 0.05, kPi * 0.95);
    cairo_arc_negative(cr, 0, at - 8, 12, kPi * 0.9, kPi * 0.1);
    cairo_close_path(cr);
    setGold(cr, -17, 0, 17, 0);
    fillOutlined(cr, goldDark(), 1);
    gem(cr, 0, at - 6, 5, red());
    for (int i = 0; i < 5; ++i) pearl(cr, -12 + i * 6, at + 18, 2.4);
}

// Big kundan square turned as a diamond.
void kundanDiamond(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    polygon(cr, {{0, at - 20}, {20, at}, {0, at + 20}, {-20, at}});
    setGold(cr, -20, 0, 20, 0);
    fillOutlined(cr, goldDark(), 1);
    gem(cr, 0, at, 8, white());
    for (int i = 0; i < 4; ++i) gem(cr, 12 * std::cos(i * kPi / 2), at + 12 * std::sin(i * kPi / 2), 2.6, magenta());
}

// Borla: a gold bell dome.
void borla(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, at + 4, 15, kPi, 2 * kPi);
    cairo_close_path(cr);
    setGold(cr, -15, 0, 15, 0);
    fillOutlined(cr, goldDark(), 1);
    for (int i = 0; i < 6; ++i) goldBead(cr, -12.5 + i * 5, at + 8, 2.4);
}

// Small round with the side chains.
void mathaPatti(cairo_t* cr, double at)
{
    gem(cr, 0, at, 8, red());
}

// Silver with a blue stone.
void silverBlue(cairo_t* cr, double at)
{
    cairo_new_path(cr);
    circle(cr, 0, at, 14);
    silverFill(cr, -14, at - 14, 14, at + 14);
    fillOutlined(cr, hex(0x4A525A), 1);
    gem(cr, 0, at, 6.5, hex(0x2A5AC8));
}

// Long drop with three tiers.
void threeTiers(cairo_t* cr, double at)
{
    for (int t = 0; t < 3; ++t) gem(cr, 0, at - 14 + t * 14, 5 - t, t == 1 ? emerald() : red());
    pearl(cr, 0, at + 22, 3.5);
}

// A gold flower with a pearl string.
void goldFlower(cairo_t* cr, double at)
{
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        petal(cr, 0, at, i * kPi / 4, 16, 9);
        setGold(cr, -16, at - 16, 16, at + 16);
        cairo_fill(cr);
    }
    gem(cr, 0, at, 5, magenta());
}

// The pendant of head jewel n, at height `at` on the parting, is kTikkaPendants[n - 1].
const PendantPainter kTikkaPendants[10] = {rubyRound, emeraldTeardrop, pearlDrops, rubyCrescent, kundanDiamond, borla, mathaPatti, silverBlue, threeTiers, goldFlower};

int item1to10(int item) { return std::clamp(item, 1, 10); }

}  // namespace

void paintOneEarring(cairo_t* cr, int item) { kEarrings[item1to10(item) - 1](cr); }

void paintEarrings(cairo_t* cr, int item)
{
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * 124, 40);
        dropShadow(cr, [&](cairo_t* c) { ellipse(c, 0, 36, 24, 36); }, 4, 2, 3, withAlpha(ink(), 0.25));
        paintOneEarring(cr, item);
        cairo_restore(cr);
    }
}

namespace {
void paintNecklaceWith(cairo_t* cr, int item, bool shadow)
{
    cairo_save(cr);
    if (shadow) dropShadow(cr, [&](cairo_t* c) { ellipse(c, 0, 250, 70, 70); }, 8, 0, 4, withAlpha(ink(), 0.15));
    kNecklaces[item1to10(item) - 1](cr);
    cairo_restore(cr);
}
}  // namespace

void paintNecklace(cairo_t* cr, int item) { paintNecklaceWith(cr, item, true); }
void paintNecklaceAlone(cairo_t* cr, int item) { paintNecklaceWith(cr, item, false); }

void paintBindi(cairo_t* cr, int item) { kBindis[item1to10(item) - 1](cr, 2.5, -26); }

void paintNoseRing(cairo_t* cr, int item)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    NosePen pen{cr};
    kNoseRings[item1to10(item) - 1](pen);
    cairo_restore(cr);
}

void paintTikka(cairo_t* cr, int item)
{
    const int k = std::clamp(item, 1, 10);
    const double top = -238, at = -104;  // the chain starts at the crown; the pendant on the forehead
    const bool silver = k == 8;
    cairo_save(cr);
    // The chain down the parting.
    if (k == 3 || k == 10) beadChain(cr, 0, top, 0, at - 16, 0, 2.6, 20, true);
    else {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top);
        cairo_line_to(cr, 0, at - 14);
        if (silver) silverFill(cr, -2, 0, 2, 0);
        else setGold(cr, -2, 0, 2, 0);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            if (silver) {
                cairo_new_path(cr);
                circle(cr, 0, top + 14 + i * 15, 2.2);
                silverFill(cr, -2, 0, 2, 0);
                cairo_fill(cr);
            } else goldBead(cr, 0, top + 14 + i * 15, 2.2);
        }
    }
    if (k == 7) {  // matha patti: chains along the hairline
        for (double s : {-1.0, 1.0}) {
            beadChain(cr, 0, at - 18, s * 110, -50, 10, 2.4, 16, false);
            beadChain(cr, 0, at - 30, s * 100, -96, 8, 2.0, 12, true);
        }
    }
    dropShadow(cr, [&](cairo_t* c) { circle(c, 0, at, 18); }, 4, 1, 3, withAlpha(ink(), 0.25));
    kTikkaPendants[k - 1](cr, at);
    cairo_restore(cr);
}

}  // namespace assetgen::art::bride
