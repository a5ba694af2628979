// Shapes and gradients built on cairo paths.
#include "kit/Paint.h"

#include <cmath>

namespace assetgen::kit {

namespace {

// Turns lists of colour stops into cairo patterns and appends closed outlines to the context's
// current path. The path builders neither clear the path nor paint it, so a caller starts with
// cairo_new_path, adds one or more outlines, sets a source and then fills or strokes. `shape`,
// `glow` and `gloss` run that whole sequence themselves, discard any path the caller had begun and
// leave none behind.
void addStops(cairo_pattern_t* p, const Stops& stops)
{
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// cairo_set_source takes its own reference, so ours is dropped at once and the pattern lives as
// long as the context needs it. `p` must not be used after this call.
void setAndRelease(cairo_t* cr, cairo_pattern_t* p)
{
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

}  // namespace

cairo_pattern_t* linear(double x0, double y0, double x1, double y1, const Stops& stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    return p;
}

cairo_pattern_t* radial(double cx, double cy, double r0, double r1, const Stops& stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    addStops(p, stops);
    return p;
}

cairo_pattern_t* radial2(double fx, double fy, double r0, double cx, double cy, double r1, const Stops& stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    addStops(p, stops);
    return p;
}

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops)
{
    setAndRelease(cr, linear(x0, y0, x1, y1, stops));
}

void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Stops& stops)
{
    setAndRelease(cr, radial(cx, cy, r0, r1, stops));
}

void setRadial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1, const Stops& stops)
{
    setAndRelease(cr, radial2(fx, fy, r0, cx, cy, r1, stops));
}

Stops goldStops()
{
    return {{0.0, hex(0xFFF1B8)},  {0.18, hex(0xF2C24E)}, {0.42, hex(0xB7832A)},
            {0.58, hex(0xE9B949)}, {0.78, hex(0xFFE08A)}, {1.0, hex(0x9C6A1C)}};
}

void setGold(cairo_t* cr, double x0, double y0, double x1, double y1) { setLinear(cr, x0, y0, x1, y1, goldStops()); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The corners may take at most half the shorter side, or the arcs would overlap: a 100 x 20
    // box asked for r = 30 gets 10, and its short ends become half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // cairo_arc draws a line from the current point to its own start, so the four arcs alone also
    // give the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale cannot be inverted and would put the context into an error state that stops all
    // later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, while a later stroke uses the caller's unscaled
    // pen and so has an even width.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate every kPi / points, 36 degrees for five points; the
        // -kPi / 2 puts the first outer corner at the top.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void petal(cairo_t* cr, double x, double y, double angle, double length, double width)
{
    const double c = std::cos(angle), s = std::sin(angle);
    // Maps u along the petal and v across it to user space. The control points pull the sides out
    // without being reached, so the petal is only about 0.8 of `width` across.
    auto pt = [&](double u, double v) { return std::pair{x + u * c - v * s, y + u * s + v * c}; };
    const auto tip = pt(length, 0);
    const auto c1 = pt(length * 0.25, width * 0.62), c2 = pt(length * 0.8, width * 0.45);
    const auto c3 = pt(length * 0.8, -width * 0.45), c4 = pt(length * 0.25, -width * 0.62);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, c1.first, c1.second, c2.first, c2.second, tip.first, tip.second);
    cairo_curve_to(cr, c3.first, c3.second, c4.first, c4.second, x, y);
    cairo_close_path(cr);
}

void teardrop(cairo_t* cr, double cx, double cy, double r, double h)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h);
    cairo_curve_to(cr, cx + r * 0.35, cy - h * 0.55, cx + r, cy - r * 0.3, cx + r, cy + r * 0.15);
    // The arc begins where the curve ended, with the control point straight above, so the side
    // runs on smoothly. The lowest point is cy + 1.15 * r.
    cairo_arc(cr, cx, cy + r * 0.15, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.3, cx - r * 0.35, cy - h * 0.55, cx, cy - h);
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size)
{
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.25, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.25, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    bool first = true;
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, Rgba line, double width)
{
    if (width <= 0) {
        cairo_fill(cr);
        return;
    }
    // Keeps the path for the stroke, which is centred on the edge and so reaches half of `width`
    // outside the fill.
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void shape(cairo_t* cr, const PathFn& path, Rgba fill, Rgba line, double width)
{
    cairo_new_path(cr);
    path(cr);
    setColor(cr, fill);
    fillOutlined(cr, line, width);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba colour)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes the circle and, as the source is set under the same matrix, its gradient too. `rx`
    // is a divisor and must not be 0.
    cairo_scale(cr, 1, ry / rx);
    cairo_new_path(cr);
    circle(cr, 0, 0, rx);
    setRadial(cr, 0, 0, 0, rx, {{0, colour}, {1, withAlpha(colour, 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void gloss(cairo_t* cr, const PathFn& path, double top, double bottom, double strength)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // Above `top` the sheen stays at full strength and below `bottom` it is clear, since cairo
    // extends a gradient's end colours; the clip keeps the paint inside the path.
    setLinear(cr, 0, top, 0, bottom,
              {{0, withAlpha(palette::white(), strength)},
               {0.55, withAlpha(palette::white(), strength * 0.25)},
               {1, withAlpha(palette::white(), 0)}});
    cairo_paint(cr);
    cairo_restore(cr);
}

void scoped(cairo_t* cr, const std::function<void()>& body)
{
    // Colour, line settings, matrix and clip come back afterwards, but the current path is not
    // part of cairo's saved state.
    cairo_save(cr);
    body();
    cairo_restore(cr);
}

}  // namespace assetgen::kit
