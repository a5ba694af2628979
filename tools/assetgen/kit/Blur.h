// Soft shadows and glows: shapes painted off-screen, box-blurred (three passes, close to a
// gaussian) and composited back. Blur radii and shadow offsets are in device pixels.
#pragma once

#include "kit/Color.h"
#include "kit/Paint.h"

#include <cairo.h>

#include <functional>

namespace assetgen::kit {

// Blurs an ARGB32 or A8 image surface in place; everything outside it counts as transparent.
void boxBlur(cairo_surface_t* surface, int radius);

// The path's silhouette, blurred, in `color`, offset by (dx, dy) device pixels (down-right > 0).
// `grow` (user units) widens the silhouette, e.g. by an outline drawn around the fill.
// `path` only builds a path; it must not paint.
void dropShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Rgba color, double grow = 0);

// Whatever `painter` draws (with the current transform), blurred and composited at `opacity`.
// Only the device area of `bounds` (user space x, y, w, h), grown by the blur, is processed.
struct Bounds {
    double x = 0, y = 0, w = 0, h = 0;
};
void blurred(cairo_t* cr, Bounds bounds, double blur, const std::function<void(cairo_t*)>& painter,
             double opacity = 1.0);

}  // namespace assetgen::kit
