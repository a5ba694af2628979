// The head's numbers and the paths built from them.
#include "kit/Head.h"

#include <cstddef>

namespace assetgen::kit {

void facePath(cairo_t* cr, const HeadShape& head)
{
    const auto& f = head.faceHalf;
    cairo_move_to(cr, f[0].x, f[0].y);
    for (int i = 1; i < 10; i += 3) cairo_curve_to(cr, f[i].x, f[i].y, f[i + 1].x, f[i + 1].y, f[i + 2].x, f[i + 2].y);
    for (int i = 8; i > 0; i -= 3)
        cairo_curve_to(cr, -f[i].x, f[i].y, -f[i - 1].x, f[i - 1].y, -f[i - 2].x, f[i - 2].y);
    cairo_close_path(cr);
}

namespace {

// A point of the right eye's outline, grown by `grow` away from the eye's middle, for side s.
Pt2 eyePoint(const HeadShape& head, int i, double s, double grow)
{
    Pt2 p = head.eye[static_cast<std::size_t>(i)];
    if (i == 0) p.x -= grow;
    if (i == 3) p.x += grow;
    if (i == 1 || i == 2) p.y -= grow;
    if (i == 4 || i == 5) p.y += grow;
    return {s * (head.eyeX + p.x), p.y};
}

}  // namespace

void eyePath(cairo_t* cr, const HeadShape& head, double s, double grow)
{
    Pt2 p[6];
    for (int i = 0; i < 6; ++i) p[i] = eyePoint(head, i, s, grow);
    cairo_move_to(cr, p[0].x, p[0].y);
    cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    cairo_curve_to(cr, p[4].x, p[4].y, p[5].x, p[5].y, p[0].x, p[0].y);
    cairo_close_path(cr);
}

void upperLidPath(cairo_t* cr, const HeadShape& head, double s)
{
    Pt2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = eyePoint(head, i, s, 0);
    cairo_move_to(cr, p[0].x, p[0].y);
    cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
}

Pt2 upperLidPoint(const HeadShape& head, double s, double t)
{
    Pt2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = eyePoint(head, i, 1, 0);
    const double u = 1 - t;
    const double x = u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x;
    const double y = u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y;
    return {s * x, y};
}

void browPath(cairo_t* cr, const HeadShape& head, double s)
{
    const auto& b = head.brow;
    auto x = [&](std::size_t i) { return s * (head.eyeX + b[i].x); };
    cairo_move_to(cr, x(0), b[0].y);
    cairo_curve_to(cr, x(1), b[1].y, x(2), b[2].y, x(3), b[3].y);
    cairo_curve_to(cr, x(4), b[4].y, x(5), b[5].y, x(6), b[6].y);
    cairo_close_path(cr);
}

}  // namespace assetgen::kit
