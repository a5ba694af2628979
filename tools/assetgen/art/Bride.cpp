// The makeup bride's frames and the shapes her topic files share: face, eyes, hairline, gems.
#include "art/BrideShapes.h"

#include "kit/Design.h"
#include "kit/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

void makeupFrame(cairo_t* cr) { localFrame(cr, kMakeupOriginX, kMakeupOriginY, 1.0); }
void dressupFrame(cairo_t* cr) { localFrame(cr, kDressupOriginX, kDressupOriginY, 0.5); }

Rgba skinTone() { return skin(); }
Rgba outline() { return withAlpha(skinLine(), 0.85); }

// ---- the head's shapes ------------------------------------------------------------------

// The face from the forehead round the chin (right half mirrored).
void facePath(cairo_t* cr)
{
    cairo_move_to(cr, 0, -152);
    cairo_curve_to(cr, 72, -152, 118, -112, 122, -42);
    cairo_curve_to(cr, 126, 8, 122, 48, 108, 84);
    cairo_curve_to(cr, 88, 124, 42, 152, 0, 154);
    cairo_curve_to(cr, -42, 152, -88, 124, -108, 84);
    cairo_curve_to(cr, -122, 48, -126, 8, -122, -42);
    cairo_curve_to(cr, -118, -112, -72, -152, 0, -152);
    cairo_close_path(cr);
}

// One almond eye; s = +1 the viewer's right, -1 the left.
void eyePath(cairo_t* cr, double s)
{
    cairo_move_to(cr, s * 28, 3);
    cairo_curve_to(cr, s * 40, -15, s * 78, -19, s * 96, -4);
    cairo_curve_to(cr, s * 80, 10, s * 46, 13, s * 28, 3);
    cairo_close_path(cr);
}
void eyesPath(cairo_t* cr)
{
    eyePath(cr, 1);
    eyePath(cr, -1);
}
// The upper lid's edge as an open path.
void upperLidPath(cairo_t* cr, double s)
{
    cairo_move_to(cr, s * 28, 3);
    cairo_curve_to(cr, s * 40, -15, s * 78, -19, s * 96, -4);
}
// A point on the upper lid, t = 0 inner corner .. 1 outer corner (the same cubic).
void upperLidPoint(double s, double t, double& x, double& y)
{
    const double u = 1 - t;
    x = s * (u * u * u * 28 + 3 * u * u * t * 40 + 3 * u * t * t * 78 + t * t * t * 96);
    y = u * u * u * 3 + 3 * u * u * t * -15 + 3 * u * t * t * -19 + t * t * t * -4;
}

// Where hair must not go: the face below the hairline, and the ears.
void faceWindow(cairo_t* cr, double partX)
{
    cairo_move_to(cr, partX, -124);
    cairo_curve_to(cr, partX + 60, -126, 116, -92, 121, -26);
    cairo_line_to(cr, 140, -22);
    cairo_line_to(cr, 142, 48);
    cairo_line_to(cr, 110, 84);
    cairo_curve_to(cr, 88, 126, 42, 156, 0, 158);
    cairo_curve_to(cr, -42, 156, -88, 126, -110, 84);
    cairo_line_to(cr, -142, 48);
    cairo_line_to(cr, -140, -22);
    cairo_line_to(cr, -121, -26);
    cairo_curve_to(cr, -116, -92, partX - 60, -126, partX, -124);
    cairo_close_path(cr);
}

void clipOutside(cairo_t* cr, const std::function<void(cairo_t*)>& path)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, -3000, -3000, 6000, 6000);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}

void gem(cairo_t* cr, double x, double y, double r, Rgba c)
{
    cairo_new_path(cr);
    circle(cr, x, y, r + std::max(0.8, r * 0.3));
    setGold(cr, x - r, y - r, x + r, y + r);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r, {{0, lighter(c, 0.6)}, {0.5, c}, {1, darker(c, 0.45)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    setColor(cr, withAlpha(white(), 0.8));
    cairo_fill(cr);
}

void pearl(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, white()}, {0.7, hex(0xF1E8DA)}, {1, hex(0xC9B89E)}});
    cairo_fill(cr);
}

void goldBead(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, goldLight()}, {0.6, gold()}, {1, goldDark()}});
    cairo_fill(cr);
}

void silverFill(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    setLinear(cr, x0, y0, x1, y1,
              {{0, hex(0xF4F6F8)}, {0.35, hex(0xB8C0C8)}, {0.55, hex(0xFFFFFF)}, {1, hex(0x7E8790)}});
}

// Beads along a sagging curve from (x0, y0) to (x1, y1).
void beadChain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, int count,
               bool pearls)
{
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        if (pearls) pearl(cr, x, y, r);
        else goldBead(cr, x, y, r);
    }
}
}  // namespace assetgen::art::bride
