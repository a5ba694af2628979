// The ornaments, built from petals, arcs and dots.
#include "kit/Patterns.h"

#include "kit/Paint.h"

#include <cmath>

namespace assetgen::kit {

using namespace palette;

// Draws ornaments straight onto a cairo context, each built from back to front out of simple
// outlines that are filled or stroked one at a time. Sizes are fractions of one radius, size or
// length, so an ornament scales as a whole, though some line widths have a floor or come from the
// caller. The garlands are rows of `marigold` flowers, and `petal` is the common outline for
// leaves, almonds and flower petals. Outlines add to the current path, which is why a new path is
// started before each separately painted shape.
void mandala(cairo_t* cr, double cx, double cy, double radius, const MandalaStyle& style)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, style.lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double R = radius;
    auto strokeLine = [&] {
        setColor(cr, style.line);
        cairo_stroke(cr);
    };
    // A fully transparent fill colour gives a line-only mandala. The fill has to keep the path,
    // because the stroke after it draws the same outline and then uses it up.
    auto fillThenStroke = [&] {
        if (style.fill.a > 0) {
            setColor(cr, style.fill);
            cairo_fill_preserve(cr);
        }
        strokeLine();
    };
    // Centre.
    cairo_new_path(cr);
    circle(cr, 0, 0, R * 0.06);
    setColor(cr, style.line);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, R * 0.11);
    strokeLine();
    // Dot ring.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        cairo_new_path(cr);
        // Part of the dot's size follows the pen, so dots keep their weight beside the lines: R =
        // 100 with a line width of 2 gives 1.2 + 0.8 = 2.
        circle(cr, R * 0.16 * std::cos(a), R * 0.16 * std::sin(a), R * 0.012 + style.lineWidth * 0.4);
        setColor(cr, style.line);
        cairo_fill(cr);
    }
    // Almond petals with an inner almond.
    const int inner = style.petals / 2;
    // Half as many almonds as outer leaves, rounded down: 16 petals give 8, 45 degrees apart. Each
    // inner almond runs from 0.25 R to 0.43 R, within the outer one's 0.2 R to 0.5 R.
    for (int i = 0; i < inner; ++i) {
        const double a = i * 2 * kPi / inner;
        cairo_new_path(cr);
        petal(cr, R * 0.2 * std::cos(a), R * 0.2 * std::sin(a), a, R * 0.3, R * 0.15);
        fillThenStroke();
        cairo_new_path(cr);
        petal(cr, R * 0.25 * std::cos(a), R * 0.25 * std::sin(a), a, R * 0.18, R * 0.07);
        strokeLine();
    }
    // Circle with a scalloped edge.
    cairo_new_path(cr);
    circle(cr, 0, 0, R * 0.52);
    strokeLine();
    const int scallops = style.petals * 2;
    for (int i = 0; i < scallops; ++i) {
        // There are two scallops to each outer leaf, and the half step sets them on either side of
        // the leaf's axis instead of on it.
        const double a = (i + 0.5) * 2 * kPi / scallops;
        cairo_new_path(cr);
        // Only the half facing away from the centre is drawn, reaching 0.595 R, just short of the
        // leaves that start at 0.6 R.
        cairo_arc(cr, R * 0.55 * std::cos(a), R * 0.55 * std::sin(a), R * 0.045, a - kPi / 2, a + kPi / 2);
        strokeLine();
    }
    // Outer leaves with hatching, and small drops between them.
    for (int i = 0; i < style.petals; ++i) {
        const double a = i * 2 * kPi / style.petals;
        const double bx = R * 0.6 * std::cos(a), by = R * 0.6 * std::sin(a);
        cairo_new_path(cr);
        petal(cr, bx, by, a, R * 0.32, R * 0.16);
        fillThenStroke();
        if (style.hatched) {
            // The outline was used up by the stroke, so the leaf is built again as a clip. The
            // hatch lines are 0.2 R long, wider than the leaf, and the clip trims them to its
            // edge; the restore removes the clip and the thinner pen.
            cairo_save(cr);
            cairo_new_path(cr);
            petal(cr, bx, by, a, R * 0.32, R * 0.16);
            cairo_clip(cr);
            cairo_set_line_width(cr, style.lineWidth * 0.6);
            // Five lines at 1/6 to 5/6 of the leaf, leaving out the base and the tip, gathered
            // into one path and stroked together.
            for (int k = 1; k < 6; ++k) {
                const double t = k / 6.0;
                const double px = bx + R * 0.32 * t * std::cos(a), py = by + R * 0.32 * t * std::sin(a);
                const double nx = -std::sin(a) * R * 0.1, ny = std::cos(a) * R * 0.1;
                cairo_move_to(cr, px - nx, py - ny);
                cairo_line_to(cr, px + nx, py + ny);
            }
            strokeLine();
            cairo_restore(cr);
        }
        // Half a leaf step further round, so the drop stands in the gap between this leaf and the
        // next.
        const double b = a + kPi / style.petals;
        cairo_new_path(cr);
        petal(cr, R * 0.66 * std::cos(b), R * 0.66 * std::sin(b), b, R * 0.14, R * 0.06);
        setColor(cr, style.line);
        cairo_fill(cr);
    }
    // Outer dotted ring.
    const int dots = style.petals * 4;
    for (int i = 0; i < dots; ++i) {
        const double a = i * 2 * kPi / dots;
        cairo_new_path(cr);
        circle(cr, R * 0.98 * std::cos(a), R * 0.98 * std::sin(a), R * 0.008 + style.lineWidth * 0.5);
        setColor(cr, style.line);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paisley(cairo_t* cr, double x, double y, double size, double angle, Rgba line, Rgba fill, double lineWidth,
             bool detailed)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double r = size * 0.32;
    // Works in the turned frame, with the round body about the origin and the tip towards +x. `k`
    // scales every point about the origin, so a smaller value gives the same outline nested
    // inside.
    auto outline = [&](double k) {
        cairo_new_path(cr);
        cairo_move_to(cr, size * k, -r * 0.2 * k);
        cairo_curve_to(cr, size * 0.55 * k, -r * 1.6 * k, -r * 1.05 * k, -r * 1.35 * k, -r * k, 0);
        cairo_curve_to(cr, -r * 0.95 * k, r * 1.1 * k, r * 0.9 * k, r * 1.2 * k, r * 0.9 * k, r * 0.1 * k);
        cairo_curve_to(cr, r * 1.5 * k, -r * 0.5 * k, size * 0.6 * k, -r * 0.4 * k, size * k, -r * 0.2 * k);
        cairo_close_path(cr);
    };
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(1);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_stroke(cr);
    if (detailed) {
        // The source is still `line` from the outer stroke, so the inner outline and the circle
        // need no colour of their own.
        outline(0.7);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, 0, 0, r * 0.35);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_new_path(cr);
            petal(cr, 0, 0, a, r * 0.3, r * 0.16);
            setColor(cr, line);
            cairo_fill(cr);
        }
        // Dots around the outside.
        for (int i = 0; i < 14; ++i) {
            // 14 dots make 13 steps, taking `a` from -0.1 to 1.15 kPi. With the minus signs below
            // they start at the body's left, pass over the top and end on the right, before the
            // ornament's own turn.
            const double a = -kPi * 0.1 + i * kPi * 1.25 / 13;
            cairo_new_path(cr);
            circle(cr, -r * 1.25 * std::cos(a) + r * 0.1, -r * 1.25 * std::sin(a) * 0.95, lineWidth * 0.7);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Rgba line, double lineWidth, int leaves,
          Rgba leafFill)
{
    cairo_save(cr);
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    // The unit normal to the straight line between the ends. `len` is a divisor, so the two ends
    // must differ.
    const double nx = -dy / len, ny = dx / len;
    auto at = [&](double t, double& px, double& py) {
        // One full sine wave: it is 0 at both ends, so the stem meets the given points, and swings
        // by `bend` to one side at t = 0.25 and to the other at 0.75.
        const double wave = std::sin(t * kPi * 2) * bend;
        px = x0 + dx * t + nx * wave;
        py = y0 + dy * t + ny * wave;
    };
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        double px, py;
        at(i / 40.0, px, py);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    // Spiral tendril at the end.
    double ex, ey;
    at(1, ex, ey);
    const double base = std::atan2(dy, dx);
    // Continues the stem's path, so both are stroked as one line. The tendril makes 1.1 turns
    // round the end while its radius shrinks from about 0.06 to 0.012 of the length.
    for (int i = 1; i <= 24; ++i) {
        const double t = i / 24.0;
        const double a = base + t * kPi * 2.2;
        const double r = len * 0.06 * (1 - t * 0.8);
        cairo_line_to(cr, ex + std::cos(a) * r - std::cos(base) * len * 0.06 * 0, ey + std::sin(a) * r);
    }
    setColor(cr, line);
    cairo_stroke(cr);
    for (int i = 0; i < leaves; ++i) {
        // Keeps leaves off both ends: five of them sit from 0.7 / 5.5 = 0.13 to 4.7 / 5.5 = 0.85
        // of the way.
        const double t = (i + 0.7) / (leaves + 0.5);
        double px, py;
        at(t, px, py);
        const double side = (i % 2) ? 1 : -1;
        // Leaves lean 0.9 radians, about 52 degrees, from the line between the ends, not from the
        // wave's local direction.
        const double a = base + side * 0.9;
        cairo_new_path(cr);
        petal(cr, px, py, a, len * 0.16, len * 0.08);
        setColor(cr, leafFill);
        cairo_fill_preserve(cr);
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth * 0.8);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + std::cos(a) * len * 0.12, py + std::sin(a) * len * 0.12);
        cairo_set_line_width(cr, lineWidth * 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void marigold(cairo_t* cr, double x, double y, double r, Rgba base)
{
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    // The small highlight circle sits up and to the left but wholly inside the flower's disc, so
    // the gradient shades it all like a ball.
    setRadial2(cr, x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r,
               {{0, lighter(base, 0.45)}, {0.55, base}, {1, darker(base, 0.25)}});
    cairo_fill(cr);
    // Ruffled petal rings: small arcs darker at the edges.
    for (int ring = 0; ring < 2; ++ring) {
        const double rr = r * (ring ? 0.5 : 0.85);
        const int n = ring ? 7 : 11;
        for (int i = 0; i < n; ++i) {
            // The inner ring has fewer ruffles and is turned by 0.3 radians, so its arcs do not
            // line up with the outer ones.
            const double a = i * 2 * kPi / n + ring * 0.3;
            cairo_new_path(cr);
            cairo_arc(cr, x + std::cos(a) * rr, y + std::sin(a) * rr, r * 0.2, a - 1.2, a + 1.2);
            setColor(cr, withAlpha(darker(base, 0.3), 0.5));
            cairo_set_line_width(cr, std::max(0.6, r * 0.07));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void garlandSwag(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r)
{
    // A rough length, straight distance plus sag, that serves only to choose the number of
    // flowers.
    const double len = std::hypot(x1 - x0, y1 - y0) + sag;
    // Flowers stand about 1.45 r apart and so overlap. A length of 300 with r = 10 gives 20 steps
    // and 21 flowers; the minimum of 2 keeps one at each end and one in the middle.
    const int n = std::max(2, static_cast<int>(len / (r * 1.45)));
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = x0 + (x1 - x0) * t;
        // 4t(1 - t) is 0 at the ends and 1 halfway, so the middle hangs exactly `sag` below the
        // straight line.
        const double y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        marigold(cr, x, y, r, (i % 2) ? yellow() : marigold());
    }
}

void garlandString(cairo_t* cr, double x, double y, double length, double r)
{
    const int n = std::max(1, static_cast<int>(length / (r * 1.6)));
    for (int i = 0; i < n; ++i)
        marigold(cr, x, y + i * r * 1.6, r * (i % 2 ? 0.9 : 1.0), (i % 2) ? marigoldDeep() : marigold());
    // Starts 1.1 r below the last flower's centre, just clear of its edge, and points down. With
    // length 100 and r = 10, six flowers end at y + 80 and the leaf runs from y + 91 to y + 113.
    leaf(cr, x, y + n * r * 1.6 - r * 0.5, kPi / 2, r * 2.2, palette::leaf());
}

void bokeh(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgba color, double rMin,
           double rMax)
{
    for (int i = 0; i < count; ++i) {
        // Each spot takes its draws in the order x, y, radius, strength; adding or moving one
        // changes what all later users of `rng` get.
        const double px = x + rng.unit() * w, py = y + rng.unit() * h;
        const double r = rng.range(rMin, rMax);
        const double a = color.a * rng.range(0.35, 1.0);
        cairo_new_path(cr);
        circle(cr, px, py, r);
        // Holds three quarters of its strength out to 0.7 of the radius and then drops to nothing,
        // which reads as a flat disc with a soft rim.
        setRadial(cr, px, py, 0, r,
                  {{0, withAlpha(color, a)}, {0.7, withAlpha(color, a * 0.75)}, {1, withAlpha(color, 0)}});
        cairo_fill(cr);
    }
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgba color)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    // Both control points share one spot close to the centre, which pulls the sides inwards and
    // leaves four thin points.
    cairo_curve_to(cr, x + r * 0.1, y - r * 0.1, x + r * 0.1, y - r * 0.1, x + r, y);
    cairo_curve_to(cr, x + r * 0.1, y + r * 0.1, x + r * 0.1, y + r * 0.1, x, y + r);
    cairo_curve_to(cr, x - r * 0.1, y + r * 0.1, x - r * 0.1, y + r * 0.1, x - r, y);
    cairo_curve_to(cr, x - r * 0.1, y - r * 0.1, x - r * 0.1, y - r * 0.1, x, y - r);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r * 0.5);
    setRadial(cr, x, y, 0, r * 0.5, {{0, withAlpha(color, color.a * 0.8)}, {1, withAlpha(color, 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double angle, double length, Rgba fill)
{
    cairo_save(cr);
    cairo_new_path(cr);
    petal(cr, x, y, angle, length, length * 0.45);
    setLinear(cr, x, y, x + std::cos(angle) * length, y + std::sin(angle) * length,
              {{0, darker(fill, 0.2)}, {1, lighter(fill, 0.2)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle) * length * 0.85, y + std::sin(angle) * length * 0.85);
    setColor(cr, withAlpha(lighter(fill, 0.4), 0.8));
    cairo_set_line_width(cr, std::max(0.5, length * 0.04));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void lotus(cairo_t* cr, double x, double y, double size, Rgba petals, Rgba centre)
{
    cairo_save(cr);
    const double s = size;
    // Four shorter, darker petals go behind, then three longer, lighter ones in front. The back
    // ones lean 0.25 and 0.75 radians either way, the front ones 0 and 0.55, so both layers show.
    for (int layer = 0; layer < 2; ++layer) {
        const int n = layer ? 3 : 4;
        for (int i = 0; i < n; ++i) {
            const double spread = layer ? 0.55 : 0.5;
            const double a = -kPi / 2 + (i - (n - 1) / 2.0) * spread;
            cairo_new_path(cr);
            petal(cr, x, y, a, s * (layer ? 0.9 : 0.75), s * 0.42);
            setLinear(cr, x, y, x + std::cos(a) * s, y + std::sin(a) * s,
                      {{0, layer ? lighter(petals, 0.2) : darker(petals, 0.1)}, {1, lighter(petals, 0.5)}});
            fillOutlined(cr, darker(petals, 0.3), s * 0.03);
        }
    }
    cairo_new_path(cr);
    // Painted last, over the point where all petals begin.
    ellipse(cr, x, y - s * 0.05, s * 0.16, s * 0.08);
    setColor(cr, centre);
    cairo_fill(cr);
    cairo_restore(cr);
}

void rose(cairo_t* cr, double x, double y, double r, Rgba color)
{
    cairo_save(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial(cr, x - r * 0.3, y - r * 0.3, 0, r * 1.1, {{0, lighter(color, 0.3)}, {1, darker(color, 0.25)}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double rr = r * (0.8 - i * 0.25);
        cairo_new_path(cr);
        // Each arc covers 4.2 radians, about 240 degrees, and starts 1.7 further round than the
        // one outside it, so the gaps are staggered like folded petals.
        cairo_arc(cr, x + (i % 2 ? -1 : 1) * r * 0.05, y, rr, 0.4 + i * 1.7, 0.4 + i * 1.7 + 4.2);
        setColor(cr, withAlpha(darker(color, 0.45), 0.8));
        cairo_set_line_width(cr, std::max(0.6, r * 0.12));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void rangoli(cairo_t* cr, double cx, double cy, double radius, double squash)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    // Powder on the floor: soft-edged rings, each of its own colour, outside in.
    const Rgba rings[] = {hex(0xC2185B), hex(0xFFB300), hex(0x00897B), hex(0xF4F0E8), hex(0xE65100), hex(0x8E24AA)};
    const double radii[] = {1.0, 0.86, 0.72, 0.58, 0.44, 0.28};
    // Each ring is a full scalloped disc painted over the one before, so only its rim stays
    // visible. The order must stay from large to small.
    for (int i = 0; i < 6; ++i) {
        const double r = radius * radii[i];
        // From 28 scallops on the outermost ring down to 8 on the innermost.
        const int petals = 8 + 4 * (5 - i);
        cairo_new_path(cr);
        for (int k = 0; k < petals; ++k) {
            const double a = 2 * kPi * k / petals, b = 2 * kPi * (k + 1) / petals, m = (a + b) / 2;
            const double inner = r * 0.8;
            if (k == 0) cairo_move_to(cr, inner * std::cos(a), inner * std::sin(a));
            // Each scallop ends on the inner radius where the next begins, so one move is enough.
            // The curve does not reach its control points and peaks at about 0.95 r.
            cairo_curve_to(cr, r * 1.02 * std::cos(m - 0.12), r * 1.02 * std::sin(m - 0.12),
                           r * 1.02 * std::cos(m + 0.12), r * 1.02 * std::sin(m + 0.12), inner * std::cos(b),
                           inner * std::sin(b));
        }
        cairo_close_path(cr);
        setRadial(cr, 0, 0, r * 0.7, r, {{0, darker(rings[i], 0.08)}, {0.85, rings[i]}, {1, lighter(rings[i], 0.25)}});
        cairo_fill(cr);
    }
    // White dots on the joins and a lotus-like centre.
    for (int i = 0; i < 5; ++i) {
        const double r = radius * (radii[i] * 0.8 + radii[i + 1]) / 2;
        const int dots = 10 + 4 * (5 - i);
        for (int k = 0; k < dots; ++k) {
            const double a = 2 * kPi * (k + 0.5) / dots;
            cairo_new_path(cr);
            circle(cr, r * std::cos(a), r * std::sin(a), radius * 0.018);
            setColor(cr, withAlpha(white(), 0.9));
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
    circle(cr, 0, 0, radius * 0.12);
    setRadial(cr, 0, 0, 0, radius * 0.12, {{0, hex(0xFFF3B0)}, {1, hex(0xFFB300)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void diya(cairo_t* cr, double x, double y, double size)
{
    cairo_save(cr);
    const double w = size / 2;
    // Flame with a glow.
    cairo_new_path(cr);
    circle(cr, x, y - w * 0.9, w * 1.4);
    setRadial(cr, x, y - w * 0.9, 0, w * 1.4, {{0, withAlpha(hex(0xFFD27A), 0.55)}, {1, withAlpha(hex(0xFFB040), 0)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // With size 100, w is 50: the flame's tip is at y - 75 and its lowest point near y - 11.
    teardrop(cr, x, y - w * 0.55, w * 0.28, w * 0.95);
    setLinear(cr, x, y - w * 1.5, x, y - w * 0.3, {{0, hex(0xFFF3B0)}, {0.5, hex(0xFFC23A)}, {1, hex(0xF06A10)}});
    cairo_fill(cr);
    // Clay bowl.
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y - w * 0.25);
    cairo_curve_to(cr, x - w * 0.8, y + w * 0.55, x + w * 0.8, y + w * 0.55, x + w, y - w * 0.25);
    cairo_curve_to(cr, x + w * 0.5, y - w * 0.05, x - w * 0.5, y - w * 0.05, x - w, y - w * 0.25);
    cairo_close_path(cr);
    setLinear(cr, x, y - w * 0.3, x, y + w * 0.4, {{0, hex(0xE0782E)}, {1, hex(0x9A3A12)}});
    fillOutlined(cr, hex(0x6E2408), std::max(0.6, w * 0.05));
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        circle(cr, x + i * w * 0.3, y + w * 0.12, w * 0.06);
        setColor(cr, hex(0xFFD34D));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::kit
