// Drawing helpers for the decoration, invitation and ceremony first-version images: colours,
// paths, gradients, blurred shadows, seeded randomness, design-space framing and small ornaments.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace bkit {

// ---- colours --------------------------------------------------------------------------------
struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb dark(Rgb c, double amount);   // towards black
Rgb light(Rgb c, double amount);  // towards white
void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// Colours every scene of this share uses, so the figures and jewellery match.
namespace tone {
Rgb skin();
Rgb skinShade();
Rgb hair();
Rgb gold();
Rgb goldDark();
Rgb goldLight();
Rgb red();
Rgb maroon();
Rgb marigold();
Rgb yellow();
Rgb magenta();
Rgb rose();
Rgb emerald();
Rgb turquoise();
Rgb cream();
Rgb ivory();
Rgb leaf();
}  // namespace tone

struct Stop {
    double at;
    Rgb c;
    double a = 1.0;
};

// ---- paths ----------------------------------------------------------------------------------
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// A leaf / petal shape from base (x,y) of given length and half-width, pointing at `angle` radians.
void petal(cairo_t* cr, double x, double y, double length, double halfWidth, double angle);
void star(cairo_t* cr, double x, double y, double outer, double inner, int points, double rot = 0);
// Arc-free heart centred at (x,y), size = its width.
void heart(cairo_t* cr, double x, double y, double size);

// ---- paints ---------------------------------------------------------------------------------
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, double x, double y, double r0, double r1, std::initializer_list<Stop> stops);
// Jewellery gold across the line (x0,y0)-(x1,y1): light, deep, bright, deep.
void goldPaint(cairo_t* cr, double x0, double y0, double x1, double y1);
void fillKeep(cairo_t* cr, Rgb c, double a = 1.0);
void fill(cairo_t* cr, Rgb c, double a = 1.0);
void stroke(cairo_t* cr, Rgb c, double width, double a = 1.0);
void strokeKeep(cairo_t* cr, Rgb c, double width, double a = 1.0);

// Blurred copy of whatever `shape` fills, in `c`, offset by (dx,dy) user units; blur in user units.
// Works on image surfaces (outside push_group); elsewhere it falls back to a plain offset fill.
void shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
            double alpha, Rgb c = Rgb{0.22, 0.06, 0.04});

// ---- randomness -----------------------------------------------------------------------------
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    double uni();  // [0,1)
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
    int below(int n) { return int(uni() * n); }

private:
    uint64_t s_;
};

// ---- framing --------------------------------------------------------------------------------
// Design space is 768 x 1024 with y up; recipes here draw in "screen" units, the same space with
// y down (sy converts). frame() makes the w x h image show the screen rectangle centred on design
// point (cx, cy), so a sprite placed there lines up with everything drawn the same way.
constexpr double kDesignH = 1024.0;
inline double sy(double designY) { return kDesignH - designY; }
void frame(cairo_t* cr, int w, int h, double cx, double designCy);
// Maps the source rectangle into the destination rectangle, uniformly scaled and centred.
void fit(cairo_t* cr, double sx, double sy0, double sw, double sh, double dx, double dy, double dw, double dh);

// ---- text -----------------------------------------------------------------------------------
// Bold sans text centred at (x,y) (baseline adjusted to the visual centre).
void text(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb c, double alpha = 1.0,
          bool serif = false);
// Same with an outline of `outline` width drawn first.
void textOutlined(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb fillC, Rgb lineC,
                  double outline, bool serif = false);
double textWidth(cairo_t* cr, const std::string& s, double size, bool serif = false);

// ---- ornaments ------------------------------------------------------------------------------
void marigold(cairo_t* cr, double x, double y, double r, Rgb c, uint64_t seed);
void rose(cairo_t* cr, double x, double y, double r, Rgb c);
void jasmine(cairo_t* cr, double x, double y, double r);
void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c = tone::leaf());
// A string of flowers along a sagging curve from (x0,y0) to (x1,y1), `sag` units down in the middle.
enum class Bead { Marigold, Rose, Jasmine, Mixed, Pearl };
void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, Bead kind,
             Rgb c, uint64_t seed);
// Flowers along the cubic curve p0..p3 (control points p1, p2), spaced by their size.
void garlandCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                  double r, Bead kind, Rgb c, uint64_t seed);
// A vertical hanging strand of beads from (x,y) down `len` units, ending in a tassel drop.
void strand(cairo_t* cr, double x, double y, double len, double r, Bead kind, Rgb c, uint64_t seed);
// Faint line mandala (watermark) of `petals` petals.
void mandala(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, int petals = 16);
// A paisley (mango) outline filled with `c`, tip towards `angle`.
void paisley(cairo_t* cr, double x, double y, double size, double angle, Rgb c, double alpha = 1.0);
void bokeh(cairo_t* cr, double x, double y, double w, double h, int n, Rgb c, uint64_t seed);
// A cut gemstone seen from the front, radius r.
void gem(cairo_t* cr, double x, double y, double r, Rgb c, int shape = 0);
void pearl(cairo_t* cr, double x, double y, double r);
// Gentle sparkle cross.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha = 1.0);

// Full image warm background: vertical gradient, watermark mandala, bokeh and an optional garland
// hung along the top edge. Opaque.
void backdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, Rgb watermark, uint64_t seed, bool topGarland);

// Rounded thumbnail tile filling a w x h image, with an inset area for the item; returns nothing,
// the caller draws into (inset, inset, w-2*inset, h-2*inset).
void tile(cairo_t* cr, int w, int h, Rgb base);
constexpr double kTileInset = 16.0;
// Wide decoration panel: rich band with a gold border on top and plain rows at the bottom so a
// stretched texture rectangle looks clean.
void panel(cairo_t* cr, int w, int h, Rgb base, uint64_t seed);
// The same for a panel the game stretches below its last row (texture rectangle taller than the
// image): from `pleatsTop` down the rows are vertical pleats, the same in every row, so the
// stretched rows carry the pleats on to the screen's edge.
void stretchedPanel(cairo_t* cr, int w, int h, Rgb base, uint64_t seed, double pleatsTop);
// Round-cornered tab button with an icon area; the caller draws the icon afterwards.
void tabButton(cairo_t* cr, int w, int h, Rgb base);

}  // namespace bkit
