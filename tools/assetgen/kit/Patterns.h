// Procedural ornaments: mandala, paisley, vines, marigolds and garlands, bokeh, sparkles,
// lotus, diya. All draw at the given position in the current user space (y down).
#pragma once

#include "kit/Color.h"
#include "kit/Random.h"

#include <cairo.h>

namespace assetgen::kit {

struct MandalaStyle {
    Rgba line = withAlpha(palette::white(), 0.35);
    Rgba fill = withAlpha(palette::white(), 0.0);  // optional tint inside the petals
    double lineWidth = 2;
    int petals = 16;
    bool hatched = true;  // hatch lines across the outer leaves, as drawn with a henna cone
};
// A line-art mandala of `radius`: centre dot, almond ring, scalloped circles, leaf ring, dots.
void mandala(cairo_t* cr, double cx, double cy, double radius, const MandalaStyle& style = {});

// A paisley (mango) of `size` (length), its round end at (x, y), tip towards `angle`.
void paisley(cairo_t* cr, double x, double y, double size, double angle, Rgba line, Rgba fill, double lineWidth = 2,
             bool detailed = true);

// A curling vine from (x0, y0) to (x1, y1) with leaves on alternate sides and a spiral end.
void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Rgba line, double lineWidth, int leaves,
          Rgba leafFill);

// One marigold bloom seen from the front.
void marigold(cairo_t* cr, double x, double y, double r, Rgba base);
// A swag of marigolds from (x0, y0) to (x1, y1) sagging by `sag`, alternating orange and yellow.
void garlandSwag(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r);
// A string of marigolds hanging down from (x, y), ending in a green leaf tassel.
void garlandString(cairo_t* cr, double x, double y, double length, double r);

// Soft round lights scattered over a rectangle.
void bokeh(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgba color, double rMin,
           double rMax);

// A four-point glint.
void sparkle(cairo_t* cr, double x, double y, double r, Rgba color);

void leaf(cairo_t* cr, double x, double y, double angle, double length, Rgba fill);
void lotus(cairo_t* cr, double x, double y, double size, Rgba petals, Rgba centre);
void rose(cairo_t* cr, double x, double y, double r, Rgba color);
// An oil lamp with its flame; `size` is the bowl width.
void diya(cairo_t* cr, double x, double y, double size);

// A coloured floor rangoli of `radius` seen at a slant: its height is `squash` times its width
// (1 seen from above). Rings of petals in marigold, magenta, turquoise and white, dots between.
void rangoli(cairo_t* cr, double cx, double cy, double radius, double squash);

}  // namespace assetgen::kit
