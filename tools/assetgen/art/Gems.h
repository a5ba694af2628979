// Cut stones, pearls and metals for jewellery items, drawn face-on at a centre in y-down units.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::gems {

enum class Metal { Gold, RoseGold, Silver, TwoTone };
enum class Cut { None, Round, Princess, Oval, Heart, Pearl, Flower, Halo, Marquise, Trio, Eternity, Kundan, Emerald };

// Light, middle and dark tones of a metal, for gradients across a band.
struct MetalTones {
    kit::Rgba light, base, dark;
};
MetalTones tones(Metal metal);
// A cylindrical metal shine across the segment (x0, y0)-(x1, y1): dark edges, a bright band.
void setMetal(cairo_t* cr, Metal metal, double x0, double y0, double x1, double y1);

// One faceted stone of `size` (its width) in `gem`, with a glint.
void brilliant(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem);
void princess(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem);
void emeraldCut(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem);
void ovalStone(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem);
void heartStone(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem);
void marquise(cairo_t* cr, double cx, double cy, double size, kit::Rgba gem, double angle = 0);
void pearl(cairo_t* cr, double cx, double cy, double size);
// Prongs round a stone of `size`.
void prongs(cairo_t* cr, double cx, double cy, double size, Metal metal, int count = 4);

// A whole setting as seen from above: the cut's stones with their prongs or bezel, `size` wide.
void setting(cairo_t* cr, Cut cut, double cx, double cy, double size, kit::Rgba gem, Metal metal);

}  // namespace assetgen::gems
