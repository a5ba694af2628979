// Thumbnails from items: a rounded-square tile with the item drawn inside it, scaled to fit,
// so a picker shows the same drawing the scene uses. Drawn in image pixels, y down.
#pragma once

#include "kit/Color.h"
#include "kit/Paint.h"

#include <cairo.h>

#include <functional>

namespace assetgen::kit {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// The tile: soft shadow, gold rim, a light radial face tinted by `accent`.
void thumbnailTile(cairo_t* cr, double w, double h, Rgba accent);

// Draws `item` (which paints within `itemBounds` of its own coordinates) scaled uniformly and
// centred into `target`, with `margin` pixels left free on every side.
void drawFitted(cairo_t* cr, Box target, Box itemBounds, double margin, const std::function<void(cairo_t*)>& item);

// Both together: a tile of w x h with the item fitted inside.
void thumbnail(cairo_t* cr, int w, int h, Rgba accent, Box itemBounds, const std::function<void(cairo_t*)>& item);

}  // namespace assetgen::kit
