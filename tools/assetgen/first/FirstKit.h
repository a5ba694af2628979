// Small cairo helpers shared by the first-version image recipes: colours, paths, fills, shadows,
// a seeded random source, design-space framing and a simple stylised bride.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace firstkit {

// ---- colours ----------------------------------------------------------------------------------
struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

Color rgb(uint32_t hex, double alpha = 1.0);  // 0xRRGGBB
Color mix(Color a, Color b, double t);        // t = 0 gives a, 1 gives b
Color shade(Color c, double factor);          // factor < 1 darkens, > 1 lightens towards white
Color withAlpha(Color c, double alpha);
void setColor(cairo_t* cr, Color c);

// The game's palette, so every recipe uses the same skin, gold and henna tones.
namespace palette {
Color skin();
Color skinShade();
Color marigold();
Color yellow();
Color red();
Color maroon();
Color magenta();
Color rose();
Color gold();
Color goldDark();
Color emerald();
Color turquoise();
Color hennaFresh();
Color hennaStained();
Color hair();
Color cream();
}  // namespace palette

struct Stop {
    double offset;
    Color color;
};

// ---- paths (they add to the current path; fill or stroke them afterwards) ---------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips; rotation in radians.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A drop / petal: round end at (cx,cy), pointed tip `length` away in direction `angle` (radians).
void petal(cairo_t* cr, double cx, double cy, double length, double width, double angle);

// ---- fills and strokes (they consume the current path unless keep is true) ---------------------
void fill(cairo_t* cr, Color c, bool keep = false);
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keep = false);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops,
                bool keep = false);
// Jewellery gold: a light-dark-light gradient from (x0,y0) to (x1,y1).
void fillGold(cairo_t* cr, double x0, double y0, double x1, double y1, bool keep = false);
void stroke(cairo_t* cr, Color c, double width, bool keep = false);

// ---- soft shadow ------------------------------------------------------------------------------
// Box-blurs an in-place copy of the target surface's pixels (ARGB32 or A8).
void boxBlur(cairo_surface_t* image, int radius, int passes = 3);
// Paints a blurred shadow of whatever `shape` fills (it is called with a fresh path and should
// fill it in any colour); offset and blur are in device pixels, alpha 0..1.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                double alpha, Color color = Color{0.25, 0.08, 0.05, 1});

// ---- deterministic randomness -----------------------------------------------------------------
class Random {
public:
    explicit Random(uint32_t seed);
    uint32_t next();
    double uniform();                    // [0,1)
    double range(double lo, double hi);  // [lo,hi)
    int below(int n);                    // 0..n-1

private:
    uint64_t state_;
};

// ---- framing ----------------------------------------------------------------------------------
// Makes user space the game's design space (768 x 1024, y up) so that design point (cx,cy) falls
// on the centre of a width x height image; `pixelsPerUnit` scales design units to pixels.
void designSpace(cairo_t* cr, int width, int height, double cx, double cy, double pixelsPerUnit = 1.0);

// ---- decorations ------------------------------------------------------------------------------
// A rounded-square glossy tile filling the image (thumbnail background), y down.
void thumbTile(cairo_t* cr, int width, int height, Color base);
// Faint round mandala outline (watermarks, henna); draws strokes only.
void mandala(cairo_t* cr, double cx, double cy, double radius, Color c, double lineWidth, int petals = 12);
// A marigold flower head.
void marigold(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, Color c = palette::marigold());
// Soft bokeh dots scattered over a w x h area starting at (x,y).
void bokeh(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed, Color c);
// A warm full-image background gradient (y down) with a faint mandala watermark and bokeh.
void warmBackground(cairo_t* cr, int width, int height, Color top, Color bottom, uint32_t seed);

// ---- the bride --------------------------------------------------------------------------------
// Each draws in current user space around (cx,cy). With yUp true the user space is taken to point
// up (as after designSpace); otherwise ordinary cairo y-down.
// The complete head: hair, face, eyes, lips, bindi, tikka and earrings; `height` is the
// distance from chin to crown of the hair.
void brideFace(cairo_t* cr, double cx, double cy, double height, bool yUp = false);
// An open hand, palm towards the viewer, fingers pointing up, with the wrist at the bottom;
// (cx,cy) is the palm centre, `height` the wrist-to-fingertip length. `mirrored` gives the other hand.
void brideHand(cairo_t* cr, double cx, double cy, double height, double angleDegrees = 0, bool mirrored = false,
               bool yUp = false);
// A foot seen from above, toes up, ankle at the bottom; (cx,cy) is the middle of the foot.
void brideLeg(cairo_t* cr, double cx, double cy, double height, bool mirrored = false, bool yUp = false);

}  // namespace firstkit
