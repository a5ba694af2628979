// Ten hand and ten foot designs, each with its own idea: a palm mandala, an Arabic vine, a
// jaali net, a paisley, a rising sun, a lotus, a chain of mandalas, a hand jewel, scattered
// flowers, chevrons. Fine cone lines, dots and small solid fills, as henna is drawn.
#include "art/HennaDesigns.h"

#include "art/HennaBody.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <cmath>

namespace assetgen::henna {

using namespace kit;

namespace {

// ---- strokes in the current ink ------------------------------------------------------------

struct Pen {
    // Borrowed, not owned; a pen lives no longer than the handDesign or footDesign call that makes
    // it.
    cairo_t* cr;
    Rgba ink;
    double bold = 1;  // line widths are multiplied by this (thumbnails draw bolder)

    // For widths handed to the kit's drawing functions, which know nothing of the pen. The pen's
    // own methods take unscaled widths, so passing them w(v) would apply bold twice.
    double w(double v) const { return v * bold; }
    void width(double v) const
    {
        cairo_set_line_width(cr, w(v));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    }
    // The parameter hides the method w here; the scaling happens inside width. At bold 2.6 the
    // default 2.2 becomes 5.72. The current path is used up.
    void stroke(double w = 2.2) const
    {
        width(w);
        setColor(cr, ink);
        cairo_stroke(cr);
    }
    void fill() const
    {
        setColor(cr, ink);
        cairo_fill(cr);
    }
    // Throws away any unfinished path, as line and ring do, so a longer path has to be stroked
    // before dots are added. The radius isn't scaled by bold.
    void dot(double x, double y, double r) const
    {
        cairo_new_path(cr);
        circle(cr, x, y, r);
        fill();
    }
    void line(double x0, double y0, double x1, double y1, double w = 2.2) const
    {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        stroke(w);
    }
    void ring(double x, double y, double r, double w = 2.2) const
    {
        cairo_new_path(cr);
        circle(cr, x, y, r);
        stroke(w);
    }
    // Both ends get a dot, so 12 dots from x = 60 to 290 are 230 / 11, about 21, apart. A single
    // dot goes to the middle, which also avoids dividing by zero, and a count of zero draws
    // nothing.
    void dotsAlong(double x0, double y0, double x1, double y1, int count, double r) const
    {
        for (int i = 0; i < count; ++i) {
            const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
            dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r);
        }
    }
    // A flower of `petals` outlined petals around a solid centre.
    void flower(double x, double y, double r, int petals, double turn = 0, bool filled = false) const
    {
        for (int i = 0; i < petals; ++i) {
            const double a = turn + i * 2 * kPi / petals;
            cairo_new_path(cr);
            // The petal starts 0.18 r out and is 0.82 r long, so its tip reaches r.
            petal(cr, x + std::cos(a) * r * 0.18, y + std::sin(a) * r * 0.18, a, r * 0.82, r * 0.55);
            if (filled) {
                setColor(cr, ink);
                // Keeps the path so that the outline below can still be stroked.
                cairo_fill_preserve(cr);
            }
            stroke(1.8);
        }
        // Drawn last, and at 0.2 r just wide enough to cover the petals' inner ends at 0.18 r.
        dot(x, y, r * 0.2);
    }
    // A leaf with its midrib; solid when `solid`.
    void leafAt(double x, double y, double angle, double length, bool solid = false) const
    {
        cairo_new_path(cr);
        petal(cr, x, y, angle, length, length * 0.42);
        if (solid) {
            setColor(cr, ink);
            cairo_fill_preserve(cr);
        }
        stroke(1.8);
        // The midrib would vanish in a solid leaf of the same ink. It comes after the stroke
        // because line clears the path.
        if (!solid) line(x, y, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8, 1.2);
    }
    void mandalaAt(double x, double y, double r, int petals, bool hatched = true) const
    {
        MandalaStyle style;
        style.line = ink;
        // Thin lines are held at 1.6 before bold is applied: a radius of 98 gives 2.45, while 52
        // would give 1.3 and gets 1.6. The switch is at a radius of 64.
        style.lineWidth = w(std::max(1.6, r / 40));
        style.petals = petals;
        style.hatched = hatched;
        mandala(cr, x, y, r, style);
    }
};

// Points along a digit, t = 0 at its base, 1 at its tip.
struct Along {
    double x, y, angle;  // angle: across the digit
};
// The angle is the digit's direction plus a quarter turn, so callers subtract kPi / 2 to point
// towards the tip. For a finger pointing straight down it is 0, that is, along +x. t isn't
// clamped; values above 1 run on past the tip centre.
Along along(const Digit& d, double t)
{
    return {d.x0 + (d.x1 - d.x0) * t, d.y0 + (d.y1 - d.y0) * t, std::atan2(d.y1 - d.y0, d.x1 - d.x0) + kPi / 2};
}

// A line across a digit at t.
void across(const Pen& p, const Digit& d, double t, double w = 2.2)
{
    const Along a = along(d, t);
    // Reaches 0.6 of the width to either side, a little past the skin on purpose-free ground: 30
    // units on the middle finger, whose half width is 25. The skin mask of onHands and onFeet
    // trims the ends.
    const double r = d.width * 0.6;
    p.line(a.x - std::cos(a.angle) * r, a.y - std::sin(a.angle) * r, a.x + std::cos(a.angle) * r,
           a.y + std::sin(a.angle) * r, w);
}

// The tip of a digit filled solid from t onwards, with a fine line and dots below it.
void tipCap(const Pen& p, const Digit& d, double t)
{
    cairo_save(p.cr);
    // The clip is set before the transform below and stays where it is when the axes move, so the
    // big rectangle is cut to the digit's rounded shape.
    cairo_new_path(p.cr);
    digitPath(p.cr, d);
    cairo_clip(p.cr);
    const Along a = along(d, t);
    const double ux = (d.x1 - d.x0), uy = (d.y1 - d.y0);
    const double len = std::hypot(ux, uy);
    cairo_new_path(p.cr);
    // A half-plane beyond the line across the digit at t, as a big rotated rectangle.
    cairo_translate(p.cr, a.x, a.y);
    // Local +x now runs from base to tip, so the rectangle covers what lies beyond t. Twice the
    // digit's length and 100 to either side are more than any digit here needs.
    cairo_rotate(p.cr, std::atan2(uy, ux));
    cairo_rectangle(p.cr, 0, -100, len * 2, 200);
    p.fill();
    cairo_restore(p.cr);
    // After the restore, so neither the clip nor the rotation applies. The trim takes up the digit
    // down to t - 0.16: a cap at 0.78 has its line at 0.70 and its dot at 0.62, and other bands
    // must end before that.
    across(p, d, t - 0.08, 1.8);
    const Along b = along(d, t - 0.16);
    p.dot(b.x, b.y, 2.6);
}

// Bands of lines and dots across a digit.
void digitBands(const Pen& p, const Digit& d, double t, int lines)
{
    // The step is a fraction of the digit's length, so bands lie wider apart on long fingers:
    // about 11.6 units on the middle one and 6.8 on the little one. From 0.38, three lines end at
    // 0.47 and the dot follows at 0.555.
    for (int i = 0; i < lines; ++i) across(p, d, t + i * 0.045, 1.8);
    const Along a = along(d, t + lines * 0.045 + 0.04);
    p.dot(a.x, a.y, 2.4);
}

// A vine up a digit from t0 to t1: a fine wavy stem with small solid leaves on alternate sides.
void digitVine(const Pen& p, const Digit& d, double t0, double t1, int leaves)
{
    const double dir = std::atan2(d.y1 - d.y0, d.x1 - d.x0);
    const double wave = d.width * 0.12;
    cairo_new_path(p.cr);
    for (int i = 0; i <= 24; ++i) {
        const double t = t0 + (t1 - t0) * i / 24.0;
        const Along a = along(d, t);
        const double off = std::sin(i * kPi / 6) * wave;
        cairo_line_to(p.cr, a.x + std::cos(a.angle) * off, a.y + std::sin(a.angle) * off);
    }
    p.stroke(1.5);
    for (int i = 0; i < leaves; ++i) {
        const double t = t0 + (t1 - t0) * (i + 0.5) / leaves;
        const Along a = along(d, t);
        const double side = i % 2 == 0 ? 1 : -1;
        cairo_new_path(p.cr);
        petal(p.cr, a.x, a.y, dir + side * 0.75, d.width * 0.34, d.width * 0.15);
        p.fill();
    }
}

// A wrist or ankle band: a bold rule, a chain of big and small dots under it, and a row of fine
// scallops with a dot in each under that.
void dotChain(const Pen& p, double x0, double x1, double y, double dir = 1)
{
    p.line(x0, y, x1, y, 2.8);
    int k = 0;
    for (double x = x0 + 5; x < x1 - 2; x += 9, ++k) p.dot(x, y + dir * 8, k % 2 == 0 ? 3.4 : 1.8);
    for (double x = x0 + 8; x < x1 - 8; x += 18) {
        cairo_new_path(p.cr);
        cairo_arc(p.cr, x + 9, y + dir * 15, 9, dir > 0 ? 0 : kPi, dir > 0 ? kPi : 2 * kPi);
        p.stroke(1.3);
        p.dot(x + 9, y + dir * 19, 1.9);
    }
}

// A band across a body part between y0 and y1 from x0 to x1: 0 crosshatch, 1 zigzag, 2 dots,
// 3 scallops, 4 solid triangles.
void band(const Pen& p, double x0, double x1, double y0, double y1, int kind)
{
    // The edge lines are drawn before the clip, which would otherwise cut away half their width.
    p.line(x0, y0, x1, y0, 2.4);
    p.line(x0, y1, x1, y1, 2.4);
    // Must be above zero: the zigzag, scallops and triangles advance by h, and their loops would
    // not end without it. The height therefore also sets how many repeats fit across.
    const double h = y1 - y0;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    // The patterns below start or end outside the band so that it is filled right into the
    // corners; this clip cuts them off.
    cairo_rectangle(p.cr, x0, y0, x1 - x0, h);
    cairo_clip(p.cr);
    if (kind == 0) {
        // Starts a full height to the left, because a diagonal from there still enters the band
        // before reaching its top edge.
        for (double x = x0 - h; x < x1 + h; x += 12) {
            p.line(x, y0, x + h, y1, 1.4);
            p.line(x + h, y0, x, y1, 1.4);
        }
    } else if (kind == 1) {
        cairo_new_path(p.cr);
        for (double x = x0; x <= x1 + h; x += h) {
            // With no current point the first cairo_line_to acts as a move, so the zigzag needs no
            // special case for its start. The 3 units keep the points off the edge lines.
            cairo_line_to(p.cr, x, y0 + 3);
            cairo_line_to(p.cr, x + h / 2, y1 - 3);
        }
        p.stroke(1.8);
    } else if (kind == 2) {
        for (double x = x0 + 6; x < x1; x += 12) p.dot(x, (y0 + y1) / 2, 2.8);
    } else if (kind == 3) {
        for (double x = x0; x < x1 + h; x += h) {
            cairo_new_path(p.cr);
            // Half circles centred on the lower edge and bulging towards y1. With radius h / 2 and
            // step h neighbours just touch, and they rise to the middle of the band.
            cairo_arc(p.cr, x, y0, h * 0.5, 0, kPi);
            p.stroke(1.8);
            p.dot(x, y0 + h * 0.2, 2);
        }
    } else {
        // Any kind other than 0 to 3 ends up here. The triangles stand on y0 with their points on
        // y1.
        for (double x = x0; x < x1; x += h) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, x, y0);
            cairo_line_to(p.cr, x + h / 2, y1);
            cairo_line_to(p.cr, x + h, y0);
            cairo_close_path(p.cr);
            p.fill();
        }
    }
    cairo_restore(p.cr);
}

// A net of diagonal lines with a dot in every cell, inside the current clip.
void jaali(const Pen& p, double x0, double y0, double x1, double y1, double cell)
{
    // The diagonals rise at 45 degrees, so they spread sideways by the full height and run past x0
    // and x1. Nothing is clipped here; a caller sets the clip first and passes a box larger than
    // it. The cell must be above zero or the loops never end.
    const double h = y1 - y0;
    for (double x = x0 - h; x < x1 + h; x += cell) {
        p.line(x, y0, x + h, y1, 1.3);
        p.line(x + h, y0, x, y1, 1.3);
    }
    for (double y = y0 + cell / 2; y < y1; y += cell)
        for (double x = x0 + cell / 2; x < x1; x += cell) p.dot(x, y, 1.6);
}

// A petal with a bold outline and fine hatching slanting across it, as cone-drawn leaves are.
void hatchedPetal(const Pen& p, double x, double y, double angle, double length, double width)
{
    const double c = std::cos(angle), s = std::sin(angle);
    auto at = [&](double u, double v) { return std::pair{x + u * c - v * s, y + u * s + v * c}; };
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    petal(p.cr, x, y, angle, length, width);
    cairo_clip(p.cr);
    cairo_new_path(p.cr);
    const double step = std::max(length / 6, p.w(2.6));
    for (double u = length * 0.16; u < length; u += step) {
        const auto [ax, ay] = at(u, -width);
        const auto [bx, by] = at(u + width * 0.6, width);
        cairo_move_to(p.cr, ax, ay);
        cairo_line_to(p.cr, bx, by);
    }
    p.stroke(1.0);
    cairo_restore(p.cr);
    cairo_new_path(p.cr);
    petal(p.cr, x, y, angle, length, width);
    p.stroke(2.6);
}

// A ring of `count` hatched leaves pointing outwards from radius r0, a solid drop between each two.
void leafRing(const Pen& p, double x, double y, double r0, double length, int count, double turn = 0,
              double from = 0, double to = 2 * kPi)
{
    const double step = (to - from) / count;
    for (int i = 0; i < count; ++i) {
        const double a = turn + from + (i + 0.5) * step;
        hatchedPetal(p, x + std::cos(a) * r0, y + std::sin(a) * r0, a, length, length * 0.42);
        if (i + 1 < count || to - from > 6) {
            const double b = a + step / 2;
            cairo_new_path(p.cr);
            petal(p.cr, x + std::cos(b) * (r0 + length * 0.25), y + std::sin(b) * (r0 + length * 0.25), b,
                  length * 0.35, length * 0.16);
            p.fill();
        }
    }
}

// A trailing vine from (x0, y0) to (x1, y1), bowed sideways by `bend`: a bold stem, hatched
// leaves on alternate sides with a small solid leaf opposite each, a curl at its end.
void trail(const Pen& p, double x0, double y0, double x1, double y1, double bend, int leaves, double leaf)
{
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    const double cx = (x0 + x1) / 2 + nx * bend, cy = (y0 + y1) / 2 + ny * bend;
    auto at = [&](double t) {
        const double u = 1 - t;
        return std::pair{u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1};
    };
    auto heading = [&](double t) {
        return std::atan2(2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy), 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx));
    };
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, x0, y0);
    cairo_curve_to(p.cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    p.stroke(2.6);
    for (int i = 0; i < leaves; ++i) {
        const double t = (i + 0.6) / (leaves + 0.4);
        const auto [x, y] = at(t);
        const double side = i % 2 == 0 ? 1 : -1, a = heading(t);
        hatchedPetal(p, x, y, a + side * 0.9, leaf, leaf * 0.4);
        cairo_new_path(p.cr);
        petal(p.cr, x, y, a - side * 0.7, leaf * 0.45, leaf * 0.18);
        p.fill();
    }
    // The curl: a spiral tangent to the stem's end, turning in towards its centre.
    const double a1 = heading(1), r = leaf * 0.32;
    const double ox = x1 - std::sin(a1) * r, oy = y1 + std::cos(a1) * r;
    const double start = std::atan2(y1 - oy, x1 - ox);
    const double turn = std::cos(a1) * -std::sin(start) + std::sin(a1) * std::cos(start) >= 0 ? 1 : -1;
    cairo_new_path(p.cr);
    double ex = x1, ey = y1;
    for (int k = 0; k <= 28; ++k) {
        const double th = start + turn * k * 0.26, rr = r * (1 - k / 36.0);
        ex = ox + std::cos(th) * rr, ey = oy + std::sin(th) * rr;
        cairo_line_to(p.cr, ex, ey);
    }
    p.stroke(1.8);
    p.dot(ex, ey, 2.6);
}

// A round henna flower: a solid heart in a ring of dots, outlined almond petals with a fine line
// inside each, a bold circle with scallops, a ring of hatched leaves and a ring of dots.
void bloom(const Pen& p, double x, double y, double r, int petals = 8, double turn = 0)
{
    p.dot(x, y, r * 0.1);
    for (int i = 0; i < 10; ++i) {
        const double a = turn + i * 2 * kPi / 10;
        p.dot(x + std::cos(a) * r * 0.17, y + std::sin(a) * r * 0.17, std::max(r * 0.025, p.w(1.1)));
    }
    for (int i = 0; i < petals; ++i) {
        const double a = turn + i * 2 * kPi / petals;
        const double px = x + std::cos(a) * r * 0.23, py = y + std::sin(a) * r * 0.23;
        cairo_new_path(p.cr);
        petal(p.cr, px, py, a, r * 0.36, r * 0.22);
        p.stroke(2.2);
        cairo_new_path(p.cr);
        petal(p.cr, px + std::cos(a) * r * 0.06, py + std::sin(a) * r * 0.06, a, r * 0.22, r * 0.09);
        p.fill();
    }
    p.ring(x, y, r * 0.64, 3.0);
    for (int i = 0; i < petals * 2; ++i) {
        const double a = turn + i * kPi / petals;
        cairo_new_path(p.cr);
        cairo_arc(p.cr, x + std::cos(a) * r * 0.64, y + std::sin(a) * r * 0.64, r * 0.07, a - kPi / 2, a + kPi / 2);
        p.stroke(1.4);
    }
    leafRing(p, x, y, r * 0.72, r * 0.3, petals * 2, turn);
    for (int i = 0; i < petals * 3; ++i) {
        const double a = turn + i * 2 * kPi / (petals * 3);
        p.dot(x + std::cos(a) * r * 1.1, y + std::sin(a) * r * 1.1, std::max(r * 0.028, p.w(1.3)));
    }
}

// A paisley's outline (round end at the origin, tip along +x) scaled by k.
void paisleyPath(cairo_t* cr, double size, double k)
{
    const double r = size * 0.32;
    cairo_move_to(cr, size * k, -r * 0.2 * k);
    cairo_curve_to(cr, size * 0.55 * k, -r * 1.6 * k, -r * 1.05 * k, -r * 1.35 * k, -r * k, 0);
    cairo_curve_to(cr, -r * 0.95 * k, r * 1.1 * k, r * 0.9 * k, r * 1.2 * k, r * 0.9 * k, r * 0.1 * k);
    cairo_curve_to(cr, r * 1.5 * k, -r * 0.5 * k, size * 0.6 * k, -r * 0.4 * k, size * k, -r * 0.2 * k);
    cairo_close_path(cr);
}

// A henna paisley: a bold outline, a fine one inside with hatching between them, a flower in its
// round end and a chain of dots round the outside.
void paisleyMotif(const Pen& p, double x, double y, double size, double angle)
{
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double r = size * 0.32;
    cairo_save(cr);
    cairo_new_path(cr);
    paisleyPath(cr, size, 1);
    cairo_new_sub_path(cr);
    paisleyPath(cr, size, 0.72);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double step = std::max(size / 16, p.w(2.8));
    for (double u = -size; u < size * 1.6; u += step) {
        cairo_move_to(cr, u, -size);
        cairo_line_to(cr, u + size * 0.5, size);
    }
    p.stroke(1.0);
    cairo_restore(cr);
    cairo_new_path(cr);
    paisleyPath(cr, size, 1);
    p.stroke(3.0);
    cairo_new_path(cr);
    paisleyPath(cr, size, 0.72);
    p.stroke(1.8);
    // Dots along an outline a little outside the paisley.
    cairo_new_path(cr);
    cairo_translate(cr, -r * 0.1, 0);
    paisleyPath(cr, size * 1.06, 1.22);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    const double gap = std::max(size / 14, p.w(4.5));
    double lx = 0, ly = 0, until = gap / 2;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& head = flat->data[i];
        if (head.header.type == CAIRO_PATH_CLOSE_PATH) continue;
        const double nx = flat->data[i + 1].point.x, ny = flat->data[i + 1].point.y;
        if (head.header.type == CAIRO_PATH_LINE_TO) {
            const double len = std::hypot(nx - lx, ny - ly);
            for (; until <= len; until += gap)
                p.dot(lx + (nx - lx) * until / len, ly + (ny - ly) * until / len, std::max(size * 0.012, p.w(1.2)));
            until -= len;
        }
        lx = nx, ly = ny;
    }
    cairo_path_destroy(flat);
    cairo_restore(cr);
    p.flower(x, y, size * 0.2, 6);
    p.ring(x, y, size * 0.24, 1.2);
}

void lotusMotif(const Pen& p, double x, double y, double size, double dir)
{
    // Hatched petals fanning away from the base at (x, y) towards dir (1: +y, -1: -y), a solid
    // petal in each, an arc of dots over them.
    const double base = dir > 0 ? kPi / 2 : -kPi / 2;
    for (int i = -3; i <= 3; ++i) {
        const double a = base + i * 0.32;
        const double len = size * (1 - std::abs(i) * 0.12);
        hatchedPetal(p, x, y, a, len, size * 0.34);
        cairo_new_path(p.cr);
        petal(p.cr, x, y, a, len * 0.5, size * 0.1);
        p.fill();
    }
    for (int i = 0; i <= 14; ++i) {
        const double a = base - 1.2 + i * 2.4 / 14;
        p.dot(x + std::cos(a) * size * 1.14, y + std::sin(a) * size * 1.14, i % 2 == 0 ? 3.2 : 1.8);
    }
    cairo_new_path(p.cr);
    cairo_arc(p.cr, x, y, size * 0.22, dir > 0 ? kPi : 0, dir > 0 ? 2 * kPi : kPi);
    p.fill();
    cairo_new_path(p.cr);
    cairo_arc(p.cr, x, y, size * 0.3, dir > 0 ? kPi : 0, dir > 0 ? 2 * kPi : kPi);
    p.stroke(1.4);
}

void chevrons(const Pen& p, double x0, double x1, double y0, double y1, double step, double depth)
{
    // Rows of zigzags, bold and fine by turns, a dot under every point.
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row) {
        cairo_new_path(p.cr);
        for (double x = x0; x <= x1; x += depth * 2) {
            cairo_line_to(p.cr, x, y);
            cairo_line_to(p.cr, x + depth, y + depth);
        }
        p.stroke(row % 2 == 0 ? 2.8 : 1.3);
        for (double x = x0 + depth; x <= x1; x += depth * 2) p.dot(x, y + depth + 6, row % 2 == 0 ? 2.6 : 1.6);
    }
}

// A frieze of hatched leaves along y from x0 to x1, pointing to `dir` (1: +y), a dot between each two.
void leafFrieze(const Pen& p, double x0, double x1, double y, double leaf, double dir)
{
    const int count = std::max(1, static_cast<int>((x1 - x0) / (leaf * 0.75)));
    const double step = (x1 - x0) / count;
    for (int i = 0; i < count; ++i) {
        const double x = x0 + (i + 0.5) * step;
        hatchedPetal(p, x, y, dir * kPi / 2, leaf, leaf * 0.36);
        if (i + 1 < count) p.dot(x + step / 2, y + dir * leaf * 0.3, 2.4);
    }
}

// ---- the hand designs (left hand, fingers down; see HennaBody.h) ----------------------------

const Digit* fingers() { return kFingers; }

// The caps include the thumb, index 4, which many of the band loops leave out.
void fingertips(const Pen& p, double t) { for (int i = 0; i < 5; ++i) tipCap(p, fingers()[i], t); }

void handMandala(const Pen& p)
{
    bloom(p, kPalmX + 2, kPalmY, 104, 8);
    fingertips(p, 0.8);
    for (int i = 0; i < 4; ++i) {
        digitVine(p, fingers()[i], 0.12, 0.62, 4);
        across(p, fingers()[i], 0.68, 2.6);
    }
    digitVine(p, fingers()[4], 0.3, 0.66, 3);
    dotChain(p, 44, 300, 772);
    band(p, 44, 300, 804, 826, 0);
}

void handVine(const Pen& p)
{
    // A trail from the index fingertip to a flower at its root, then across the palm to the
    // outer wrist.
    const Digit& index = fingers()[3];
    const double fx = 206, fy = 584;
    trail(p, index.x1, index.y1 + 14, fx + 8, fy - 40, 8, 4, 22);
    trail(p, fx - 30, fy + 24, 70, 860, 44, 7, 42);
    bloom(p, fx, fy, 46, 6, 0.3);
    p.flower(262, 696, 28, 6, 0.1);
    p.ring(262, 696, 31, 1.2);
    p.dotsAlong(262, 736, 262, 776, 3, 2.8);
    p.flower(322, 520, 20, 5, 0.5, true);
    digitVine(p, fingers()[4], 0.15, 0.5, 3);
    for (int i = 0; i < 3; ++i) {
        tipCap(p, fingers()[i], 0.84);
        digitVine(p, fingers()[i], 0.45, 0.72, 2);
    }
    p.dotsAlong(100, 600, 46, 720, 6, 2.6);
}

// A flower in the middle of a net: the net cleared round it, a petal ring and a solid heart.
void netFlower(const Pen& p, double x, double y, double r)
{
    cairo_new_path(p.cr);
    circle(p.cr, x, y, r + 6);
    p.stroke(2.6);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        p.dot(x + std::cos(a) * (r + 13), y + std::sin(a) * (r + 13), 2.2);
    }
    p.flower(x, y, r * 0.95, 8, 0.2);
    p.flower(x, y, r * 0.5, 6, 0.5, true);
}

void handJaali(const Pen& p)
{
    const double cx = kPalmX + 6, cy = kPalmY + 10, heart = 42;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 120, 110);
    cairo_new_sub_path(p.cr);
    cairo_arc_negative(p.cr, cx, cy, heart + 12, 2 * kPi, 0);
    cairo_clip(p.cr);
    jaali(p, 20, 470, 320, 740, 22);
    cairo_restore(p.cr);
    netFlower(p, cx, cy, heart);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 122, 112);
    p.stroke(3.4);
    // Scallops round the net, each with a dot.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        const double x = cx + std::cos(a) * 130, y = cy + std::sin(a) * 120;
        cairo_new_path(p.cr);
        cairo_arc(p.cr, x, y, 8, 0, 2 * kPi);
        p.stroke(1.8);
        p.dot(x, y, 2.4);
    }
    fingertips(p, 0.86);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        cairo_save(p.cr);
        cairo_new_path(p.cr);
        digitPath(p.cr, f);
        cairo_clip(p.cr);
        const Along a = along(f, 0.72);
        cairo_new_path(p.cr);
        circle(p.cr, a.x, a.y, f.width * 0.5);
        cairo_clip(p.cr);
        jaali(p, a.x - 40, a.y - 40, a.x + 40, a.y + 40, 12);
        cairo_restore(p.cr);
        across(p, f, 0.6, 2.2);
        across(p, f, 0.84, 2.2);
    }
    band(p, 44, 300, 790, 808, 2);
    band(p, 44, 300, 826, 850, 0);
}

void handPaisley(const Pen& p)
{
    paisleyMotif(p, 130, 640, 170, -kPi * 0.62);
    for (int i = 0; i < 4; ++i) {
        const Digit& f = fingers()[i];
        digitVine(p, f, 0.1, 0.4, 2);
        for (double t : {0.5, 0.7}) {
            const Along a = along(f, t);
            p.leafAt(a.x, a.y, a.angle - kPi / 2 + 0.5, f.width * 0.4, true);
            p.leafAt(a.x, a.y, a.angle - kPi / 2 - 0.5 + kPi, f.width * 0.4, true);
        }
        tipCap(p, f, 0.88);
    }
    trail(p, 276, 766, 250, 560, -24, 4, 30);  // a vine up beside the paisley to the index finger
    p.flower(250, 540, 18, 5, 0.3, true);
    dotChain(p, 44, 300, 792);
    band(p, 44, 300, 826, 850, 3);
}

// A half flower with its flat side on y = cy, opening towards lower y: rings, a fan of hatched
// leaves and a rim of big and small dots.
void halfFlower(const Pen& p, double cx, double cy, double r)
{
    cairo_new_path(p.cr);
    cairo_arc(p.cr, cx, cy, r * 0.3, kPi, 2 * kPi);
    p.fill();
    for (double k : {0.42, 0.56}) {
        cairo_new_path(p.cr);
        cairo_arc(p.cr, cx, cy, r * k, kPi, 2 * kPi);
        p.stroke(k == 0.56 ? 3.0 : 1.4);
    }
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + (i + 0.5) * kPi / 9;
        cairo_new_path(p.cr);
        petal(p.cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, a, r * 0.12, r * 0.06);
        p.stroke(1.2);
    }
    leafRing(p, cx, cy, r * 0.6, r * 0.4, 11, 0, kPi, 2 * kPi);
    for (int i = 0; i <= 22; ++i) {
        const double a = kPi + i * kPi / 22;
        p.dot(cx + std::cos(a) * r * 1.08, cy + std::sin(a) * r * 1.08, i % 2 == 0 ? 3.2 : 1.8);
    }
}

void handSunrise(const Pen& p)
{
    halfFlower(p, kPalmX + 4, 735, 130);  // rising from the wrist towards the fingers
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.8);
        p.ring(a.x, a.y, f.width * 0.32, 2.4);
        p.dot(a.x, a.y, 3.4);
        for (int k = 0; k < 6; ++k) {
            const double b = k * kPi / 3;
            p.dot(a.x + std::cos(b) * f.width * 0.44, a.y + std::sin(b) * f.width * 0.44, 1.6);
        }
        across(p, f, 0.5, 2.4);
        across(p, f, 0.55, 1.2);
        digitVine(p, f, 0.1, 0.45, 2);
    }
    band(p, 44, 300, 745, 770, 4);
    dotChain(p, 44, 300, 780);
}

void handLotus(const Pen& p)
{
    lotusMotif(p, kPalmX + 10, 690, 120, -1);
    bloom(p, kPalmX + 8, 532, 40, 6);
    for (int i = 0; i < 4; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.15), b = along(f, 0.9);
        p.line(a.x, a.y, b.x, b.y, 2.2);
        for (double t : {0.35, 0.55, 0.75}) {
            const Along c = along(f, t);
            hatchedPetal(p, c.x, c.y, c.angle - kPi / 2 + 0.7, f.width * 0.36, f.width * 0.15);
            hatchedPetal(p, c.x, c.y, c.angle - kPi / 2 - 0.7, f.width * 0.36, f.width * 0.15);
        }
        const Along tip = along(f, 0.95);
        p.dot(tip.x, tip.y, 4);
    }
    tipCap(p, fingers()[4], 0.8);
    digitVine(p, fingers()[4], 0.2, 0.6, 3);
    dotChain(p, 44, 300, 796);
}

void handChain(const Pen& p)
{
    // Three flowers down the palm joined by dots, a dotted ring on every finger.
    for (double y : {520.0, 640.0, 770.0}) bloom(p, kPalmX + 4, y, 50, y == 640.0 ? 8 : 6, y == 640.0 ? 0 : 0.3);
    for (double y : {578.0, 700.0}) p.dotsAlong(kPalmX + 4, y - 4, kPalmX + 4, y + 8, 2, 2.6);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        const Along a = along(f, 0.84);
        p.dot(a.x, a.y, f.width * 0.26);
        p.ring(a.x, a.y, f.width * 0.4, 1.4);
        digitBands(p, f, 0.45, 2);
        digitVine(p, f, 0.1, 0.4, 2);
    }
    p.dotsAlong(60, 580, 60, 720, 6, 2.8);
    p.dotsAlong(285, 600, 285, 720, 5, 2.8);
}

void handJewel(const Pen& p)
{
    // A hand jewel (haath phool): a ring on the middle finger, chains to a flower, a cuff.
    const Digit& middle = fingers()[2];
    const Along ringAt = along(middle, 0.35);
    band(p, ringAt.x - 28, ringAt.x + 28, ringAt.y - 8, ringAt.y + 8, 0);
    p.dotsAlong(ringAt.x, ringAt.y + 12, kPalmX + 2, 566, 5, 2.8);
    bloom(p, kPalmX + 2, 620, 52, 8);
    for (double dx : {-80.0, 80.0}) {
        p.dotsAlong(kPalmX + 2 + dx * 0.6, 676, kPalmX + 2 + dx, 770, 7, 2.8);
        hatchedPetal(p, kPalmX + 2 + dx * 0.55, 600, dx > 0 ? -0.5 : kPi + 0.5, 30, 12);
    }
    band(p, 44, 300, 770, 800, 4);
    dotChain(p, 44, 300, 806);
    for (int i = 0; i < 5; ++i) tipCap(p, fingers()[i], 0.9);
}

void handFlowers(const Pen& p)
{
    // Flowers scattered over the palm, each with two hatched leaves, dot trios between them.
    const double flowers[][3] = {{90, 530, 26}, {200, 560, 30}, {130, 640, 24}, {250, 650, 22}, {90, 740, 28},
                                 {200, 740, 26}, {300, 560, 18}, {150, 850, 24}, {250, 860, 22}};
    for (int i = 0; i < 9; ++i) {
        const double x = flowers[i][0], y = flowers[i][1], r = flowers[i][2];
        const double a = i * 0.9;
        hatchedPetal(p, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, a, r * 0.9, r * 0.38);
        hatchedPetal(p, x - std::cos(a) * r * 0.8, y - std::sin(a) * r * 0.8, a + kPi, r * 0.7, r * 0.3);
        p.flower(x, y, r, 5 + i % 3, i * 0.4, i % 3 == 0);
    }
    const double dots[][2] = {{145, 590}, {60, 620}, {190, 690}, {280, 720}, {120, 800}, {230, 800}, {170, 520}};
    for (const auto& d : dots)
        for (int k = 0; k < 3; ++k) p.dot(d[0] + std::cos(k * 2.1) * 6, d[1] + std::sin(k * 2.1) * 6, 2.6);
    for (int i = 0; i < 4; ++i) {
        const Along a = along(fingers()[i], 0.62);
        p.flower(a.x, a.y, fingers()[i].width * 0.42, 5, i * 0.5);
        const Along tip = along(fingers()[i], 0.9);
        p.dot(tip.x, tip.y, 4);
    }
}

void handChevrons(const Pen& p)
{
    // A block of zigzags framed by a bold line, with a frieze of leaves above and below it.
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    roundedRect(p.cr, 40, 540, 250, 190, 30);
    cairo_clip(p.cr);
    chevrons(p, 30, 300, 548, 722, 34, 16);
    cairo_restore(p.cr);
    cairo_new_path(p.cr);
    roundedRect(p.cr, 40, 540, 250, 190, 30);
    p.stroke(3.0);
    leafFrieze(p, 50, 280, 534, 26, -1);
    leafFrieze(p, 50, 280, 736, 22, 1);
    for (int i = 0; i < 5; ++i) {
        const Digit& f = fingers()[i];
        for (double t : {0.3, 0.45, 0.6, 0.75}) across(p, f, t, t == 0.45 ? 3.5 : 1.4);
        tipCap(p, f, 0.9);
    }
    dotChain(p, 44, 300, 790);
}

// ---- the foot designs (left foot, toes down) -------------------------------------------------

const Digit* toes() { return kToes; }

void toeRings(const Pen& p, double t)
{
    for (int i = 0; i < 5; ++i) {
        across(p, toes()[i], t, 2.4);
        across(p, toes()[i], t + 0.08, 1.2);
    }
}

// Each toe filled solid between t0 and t1 (behind its nail), a fine line and a dot below.
void toeCaps(const Pen& p, double t0, double t1)
{
    for (int i = 0; i < 5; ++i) {
        const Digit& d = toes()[i];
        cairo_save(p.cr);
        cairo_new_path(p.cr);
        digitPath(p.cr, d);
        cairo_clip(p.cr);
        const Along a = along(d, t0), b = along(d, t1);
        const double r = d.width;
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, a.x - std::cos(a.angle) * r, a.y - std::sin(a.angle) * r);
        cairo_line_to(p.cr, a.x + std::cos(a.angle) * r, a.y + std::sin(a.angle) * r);
        cairo_line_to(p.cr, b.x + std::cos(b.angle) * r, b.y + std::sin(b.angle) * r);
        cairo_line_to(p.cr, b.x - std::cos(b.angle) * r, b.y - std::sin(b.angle) * r);
        cairo_close_path(p.cr);
        p.fill();
        cairo_restore(p.cr);
        across(p, d, t0 - 0.1, 1.2);
        const Along c = along(d, t0 - 0.2);
        p.dot(c.x, c.y, 2.4);
    }
}

void anklet(const Pen& p, double y, int kind)
{
    band(p, 180, 330, y, y + 28, kind);
    dotChain(p, 180, 330, y + 40);
}

void footMandala(const Pen& p)
{
    bloom(p, kFootX + 8, kFootY + 10, 80, 8);
    // Two short vines up from the flower to the ankle bones.
    trail(p, kFootX - 6, kFootY + 96, 214, 500, 10, 2, 24);
    trail(p, kFootX + 28, kFootY + 96, 290, 500, -10, 2, 24);
    toeCaps(p, 0.32, 0.5);
    anklet(p, 520, 0);
    anklet(p, 640, 3);
}

void footVine(const Pen& p)
{
    const Digit& big = toes()[0];
    trail(p, big.x1, big.y1 + 24, 256, 350, 14, 3, 26);
    trail(p, 246, 416, 262, 640, 46, 4, 44);  // winding up the shin
    trail(p, 262, 640, 236, 900, -46, 4, 44);
    p.flower(262, 640, 16, 6, 0.2, true);
    bloom(p, 252, 380, 40, 6, 0.2);
    p.flower(170, 300, 24, 6);
    p.ring(170, 300, 27, 1.2);
    p.flower(296, 620, 18, 5, 0.4, true);
    p.dotsAlong(150, 250, 190, 200, 4, 2.6);
    for (int i = 1; i < 5; ++i) {
        across(p, toes()[i], 0.4, 2.4);
        const Along a = along(toes()[i], 0.2);
        p.dot(a.x, a.y, 3);
    }
}

void footJaali(const Pen& p)
{
    const double cx = kFootX + 10, cy = kFootY, heart = 34;
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    ellipse(p.cr, cx, cy, 92, 100);
    cairo_new_sub_path(p.cr);
    cairo_arc_negative(p.cr, cx, cy, heart + 12, 2 * kPi, 0);
    cairo_clip(p.cr);
    jaali(p, 100, 190, 330, 410, 20);
    cairo_restore(p.cr);
    netFlower(p, cx, cy, heart);
    cairo_new_path(p.cr);
    ellipse(p.cr, kFootX + 10, kFootY, 94, 102);
    p.stroke(3);
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * kPi / 20;
        p.dot(kFootX + 10 + std::cos(a) * 104, kFootY + std::sin(a) * 112, 2.6);
    }
    anklet(p, 500, 0);
    band(p, 180, 330, 580, 600, 0);
    toeRings(p, 0.3);
}

void footPaisley(const Pen& p)
{
    paisleyMotif(p, 236, 250, 150, kPi * 0.55);
    paisleyMotif(p, 254, 700, 110, -kPi * 0.45);
    toeCaps(p, 0.36, 0.5);
    anklet(p, 520, 1);
}

void footSunrise(const Pen& p)
{
    halfFlower(p, 256, 470, 110);  // opening over the foot from the ankle
    for (int i = 0; i < 5; ++i) {
        const Along a = along(toes()[i], 0.4);
        p.ring(a.x, a.y, toes()[i].width * 0.28, 2.2);
        p.dot(a.x, a.y, 3);
    }
    band(p, 180, 330, 490, 514, 4);
    dotChain(p, 180, 330, 524);
    band(p, 190, 320, 760, 780, 2);
}

void footLotus(const Pen& p)
{
    lotusMotif(p, kFootX + 16, 250, 110, 1);
    p.line(254, 400, 254, 900, 2.4);
    for (double y : {430.0, 520.0, 610.0, 700.0, 790.0}) {
        hatchedPetal(p, 254, y, kPi * 0.72, 36, 15);
        hatchedPetal(p, 254, y, kPi * 0.28, 36, 15);
        p.dot(254, y, 4);
    }
    toeCaps(p, 0.3, 0.46);
}

void footChain(const Pen& p)
{
    for (double y : {280.0, 420.0, 600.0, 780.0}) bloom(p, y < 300 ? kFootX + 10 : 254, y, y < 300 ? 60 : 46, 6);
    for (double y : {350.0, 510.0, 690.0}) p.dotsAlong(y < 400 ? 238 : 254, y - 8, 254, y + 8, 3, 2.8);
    toeRings(p, 0.45);
}

void footPayal(const Pen& p)
{
    // A foot jewel: toe rings chained to a flower on the foot, a wide anklet.
    const Digit& second = toes()[1];
    const Along ringAt = along(second, 0.35);
    p.ring(ringAt.x, ringAt.y, second.width * 0.45, 3);
    p.dotsAlong(ringAt.x, ringAt.y + 20, kFootX + 10, 270, 4, 2.8);
    bloom(p, kFootX + 10, 320, 46, 8);
    for (double dx : {-60.0, 60.0}) p.dotsAlong(kFootX + 10 + dx * 0.6, 376, 254 + dx, 500, 6, 2.8);
    band(p, 180, 330, 505, 540, 4);
    dotChain(p, 180, 330, 548);
    band(p, 180, 330, 578, 600, 0);
}

void footFlowers(const Pen& p)
{
    const double flowers[][3] = {{170, 260, 24}, {250, 250, 28}, {210, 340, 22}, {270, 400, 20}, {230, 480, 24},
                                 {250, 580, 26}, {220, 680, 22}, {280, 760, 24}, {240, 860, 22}};
    for (int i = 0; i < 9; ++i) {
        const double x = flowers[i][0], y = flowers[i][1], r = flowers[i][2];
        const double a = 0.5 + i * 1.1;
        hatchedPetal(p, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, a, r * 0.9, r * 0.38);
        p.flower(x, y, r, 5 + i % 3, i * 0.5, i % 3 == 1);
    }
    const double dots[][2] = {{200, 300}, {290, 320}, {210, 420}, {290, 520}, {210, 620}, {290, 680}, {210, 780}};
    for (const auto& d : dots)
        for (int k = 0; k < 3; ++k) p.dot(d[0] + std::cos(k * 2.1) * 6, d[1] + std::sin(k * 2.1) * 6, 2.6);
    for (int i = 0; i < 5; ++i) {
        const Along a = along(toes()[i], 0.45);
        p.dot(a.x, a.y, toes()[i].width * 0.16);
    }
}

void footChevrons(const Pen& p)
{
    cairo_save(p.cr);
    cairo_new_path(p.cr);
    footPath(p.cr);
    cairo_clip(p.cr);
    chevrons(p, 100, 340, 220, 440, 32, 15);
    chevrons(p, 180, 340, 600, 720, 40, 15);
    leafFrieze(p, 180, 330, 770, 26, 1);  // a row of leaves across the shin between the zigzags
    chevrons(p, 180, 340, 810, 900, 40, 15);
    cairo_restore(p.cr);
    band(p, 180, 330, 496, 526, 4);
    dotChain(p, 180, 330, 534);
    toeCaps(p, 0.32, 0.48);
}

}  // namespace

void handDesign(cairo_t* cr, int n, Rgba ink, double bold)
{
    using Draw = void (*)(const Pen&);
    // The position is the design number used in the picture file names, so reordering swaps
    // pictures between files. The table must hold kDesignCount entries: missing ones would be null
    // pointers and crash when called.
    static const Draw kDesigns[kDesignCount] = {handMandala, handVine, handJaali, handPaisley, handSunrise,
                                                handLotus,   handChain, handJewel, handFlowers, handChevrons};
    const Pen pen{cr, ink, bold};
    // The designs draw the left hand and are mirrored here. n counts from 1 and wraps past the
    // end, so with ten designs 11 gives the first again; 0 would index -1, so it must not be
    // passed. Nothing is masked here; callers wrap this in onHands.
    bothSides(cr, [&] { kDesigns[(n - 1) % kDesignCount](pen); });
}

void footDesign(cairo_t* cr, int n, Rgba ink, double bold)
{
    using Draw = void (*)(const Pen&);
    // Numbered like the hand designs, so the same n gives a matching pair, such as the mandalas
    // for 1. The rule on the table's length holds here too.
    static const Draw kDesigns[kDesignCount] = {footMandala, footVine, footJaali, footPaisley, footSunrise,
                                                footLotus,   footChain, footPayal, footFlowers, footChevrons};
    const Pen pen{cr, ink, bold};
    // The same indexing as for the hands, with n from 1; callers wrap this one in onFeet.
    bothSides(cr, [&] { kDesigns[(n - 1) % kDesignCount](pen); });
}

}  // namespace assetgen::henna
