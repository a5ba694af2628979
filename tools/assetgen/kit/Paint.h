// Paths and fills for flat-vector art: shapes, gradients, outlines and gloss.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen::kit {

using Stops = std::vector<std::pair<double, Rgba>>;
using PathFn = std::function<void(cairo_t*)>;

// ---- sources: each returns a pattern owned by the caller, or sets it as the source ----------
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, const Stops& stops);
cairo_pattern_t* radial(double cx, double cy, double r0, double r1, const Stops& stops);
cairo_pattern_t* radial2(double fx, double fy, double r0, double cx, double cy, double r1, const Stops& stops);
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops);
void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Stops& stops);
void setRadial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1, const Stops& stops);

// Gold as jewellery is drawn: bright highlight bands over a warm base, along the given axis.
Stops goldStops();
void setGold(cairo_t* cr, double x0, double y0, double x1, double y1);

// ---- paths: they add to the current path --------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation = 0);
// A petal or leaf from its base point, pointing at `angle` (radians, 0 = +x), length and width.
void petal(cairo_t* cr, double x, double y, double angle, double length, double width);
// A teardrop: round bottom at (cx, cy + r), point at (cx, cy - h).
void teardrop(cairo_t* cr, double cx, double cy, double r, double h);
void heart(cairo_t* cr, double cx, double cy, double size);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// ---- fills ----------------------------------------------------------------------------------
// Fills the path with the current source, then strokes it with `line` of `width` (if > 0).
void fillOutlined(cairo_t* cr, Rgba line, double width);
// Builds `path`, fills it with `fill` and strokes it with `line` (width <= 0: no line).
void shape(cairo_t* cr, const PathFn& path, Rgba fill, Rgba line = {}, double width = 0);
// A soft light or shade: `colour` at (cx, cy) fading to nothing at an ellipse of radii rx, ry. The
// gradient is squashed with the ellipse, so it ends in no visible line.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba colour);
// A soft white sheen over the upper part of a path (a glossy highlight).
void gloss(cairo_t* cr, const PathFn& path, double top, double bottom, double strength = 0.55);

// Saves, runs `body`, restores.
void scoped(cairo_t* cr, const std::function<void()>& body);

constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen::kit
