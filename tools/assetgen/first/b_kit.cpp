// Drawing helpers for the decoration, invitation and ceremony first-version images.
#include "b_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bkit {

namespace {
// Builds ornament pictures on a cairo context in layers: path helpers append geometry, paint
// helpers set a source, and the ornaments combine both and then fill or stroke. Garlands and
// strands place beads along a curve or line, while backdrops, tiles, panels and buttons stack such
// pieces from back to front. What passes between calls is the state of the context, meaning its
// current path, source, line width and transform, so order matters and a path left over from
// earlier joins the next fill. Random variation comes from generators seeded by the caller, so
// equal seeds repeat the same picture.
constexpr double kPi = 3.14159265358979323846;

// Three passes of a box blur on one 8-bit channel (A8 surface), limited to a rectangle.
void blurA8(cairo_surface_t* s, int x0, int y0, int x1, int y1, int radius) {
    if (radius < 1) return;
    // Cairo needs a flush before its pixels are touched directly, and the mark_dirty at the end
    // before it draws with them again.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    std::vector<int> line(std::max(w, h));
    std::vector<unsigned char> out(std::max(w, h));
    // Window width: radius 3 averages 7 pixels.
    const int win = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = y0; y < y1; ++y) {
            unsigned char* row = d + y * stride;
            int sum = 0;
            // Fills the window for the first pixel. Positions beyond the rectangle repeat its edge
            // pixel, so the divisor stays the same near the borders.
            for (int i = -radius; i <= radius; ++i) sum += row[std::clamp(x0 + i, x0, x1 - 1)];
            for (int x = x0; x < x1; ++x) {
                out[x - x0] = (unsigned char)(sum / win);
                // Slides the window by one: the pixel entering on the right is added and the one
                // leaving on the left dropped, so the cost per pixel does not grow with the
                // radius. Results go to `out` because the row must keep its old values until they
                // have left the window.
                sum += row[std::min(x + radius + 1, x1 - 1)] - row[std::max(x - radius, x0)];
            }
            std::copy(out.begin(), out.begin() + w, row + x0);
        }
        for (int x = x0; x < x1; ++x) {
            int sum = 0;
            // The same running sum down a column, stepping by stride.
            for (int i = -radius; i <= radius; ++i) sum += d[std::clamp(y0 + i, y0, y1 - 1) * stride + x];
            for (int y = y0; y < y1; ++y) {
                out[y - y0] = (unsigned char)(sum / win);
                sum += d[std::min(y + radius + 1, y1 - 1) * stride + x] - d[std::max(y - radius, y0) * stride + x];
            }
            for (int y = y0; y < y1; ++y) d[y * stride + x] = out[y - y0];
        }
    }
    cairo_surface_mark_dirty(s);
}

// Square root of the transform's area factor, so rotation and mirroring do not change it. A scale
// of 2 by 8 gives 4.
double userScale(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

// Changes the font on cr and leaves it changed, so the callers here wrap it in save and restore.
void selectFont(cairo_t* cr, double size, bool serif) {
    cairo_select_font_face(cr, serif ? "DejaVu Serif" : "Open Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
}  // namespace

// ---- colours --------------------------------------------------------------------------------
Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped, so it should stay within 0 to
// 1.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// k is the share of black, so 0.25 keeps three quarters of each channel.
Rgb dark(Rgb c, double k) { return mix(c, Rgb{0, 0, 0}, k); }
Rgb light(Rgb c, double k) { return mix(c, Rgb{1, 1, 1}, k); }
void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

namespace tone {
Rgb skin() { return hex(0xF1C6A0); }  // same tone as FirstKit's palette
Rgb skinShade() { return hex(0xD99D78); }
Rgb hair() { return hex(0x2A1712); }
Rgb gold() { return hex(0xD9A521); }
Rgb goldDark() { return hex(0x9A6A10); }
Rgb goldLight() { return hex(0xFBE7A0); }
Rgb red() { return hex(0xC8102E); }
Rgb maroon() { return hex(0x6E0F23); }
Rgb marigold() { return hex(0xF28C13); }
Rgb yellow() { return hex(0xFFC61A); }
Rgb magenta() { return hex(0xC2185B); }
Rgb rose() { return hex(0xE85A86); }
Rgb emerald() { return hex(0x138A5A); }
Rgb turquoise() { return hex(0x1BA8A0); }
Rgb cream() { return hex(0xF6E7C8); }
Rgb ivory() { return hex(0xFFF8E8); }
Rgb leaf() { return hex(0x2F8A3A); }
}  // namespace tone

// ---- paths ----------------------------------------------------------------------------------
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 100 by
    // 20 box asked for 15 gets 10 and ends in half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Starts a separate subpath; otherwise cairo_arc would draw a line from the current point.
    // This lets several circles gather in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Only the path is built under the scaled transform. Cairo keeps the path across the restore, so a
// later stroke has an even width instead of a stretched one. rx and ry must not be zero, as cairo
// rejects a transform that cannot be inverted.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

// A closed leaf shape from its base at (x, y) to a tip len away along angle. hw steers the control
// points rather than the outline: the curve swells to only about 0.8 hw on each side.
void petal(cairo_t* cr, double x, double y, double len, double hw, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    // Maps u along the petal and v across it into user space.
    auto P = [&](double u, double v) { return std::pair<double, double>{x + u * c - v * s, y + u * s + v * c}; };
    auto [ax, ay] = P(0, 0);
    auto [b1x, b1y] = P(len * 0.3, -hw * 1.3);
    auto [b2x, b2y] = P(len * 0.8, -hw * 0.8);
    auto [tx, ty] = P(len, 0);
    auto [c1x, c1y] = P(len * 0.8, hw * 0.8);
    auto [c2x, c2y] = P(len * 0.3, hw * 1.3);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, b1x, b1y, b2x, b2y, tx, ty);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, ax, ay);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, int n, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        // Starts straight up, since y points down, and alternates outer and inner corners. With n
        // = 4 there are 8 corners, 45 degrees apart.
        const double a = rot - kPi / 2 + i * kPi / n;
        const double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double x, double y, double s) {
    // With h as half of s, the lower tip sits 0.45 s below y and the notch 0.225 s above it.
    const double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + h * 0.9);
    cairo_curve_to(cr, x - s * 0.75, y + h * 0.1, x - s * 0.45, y - h * 1.15, x, y - h * 0.45);
    cairo_curve_to(cr, x + s * 0.45, y - h * 1.15, x + s * 0.75, y + h * 0.1, x, y + h * 0.9);
    cairo_close_path(cr);
}

// ---- paints ---------------------------------------------------------------------------------
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(p);
}

// Both circles share one centre, so highlights are set off-centre by shifting (x, y) and not by
// the radii.
void radial(cairo_t* cr, double x, double y, double r0, double r1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r0, x, y, r1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Sets a metallic source running from light through dark and back to light between the two points.
// It draws nothing; the caller fills or strokes afterwards.
void goldPaint(cairo_t* cr, double x0, double y0, double x1, double y1) {
    linear(cr, x0, y0, x1, y1,
           {{0, tone::goldLight()}, {0.35, tone::gold()}, {0.55, tone::goldDark()}, {0.75, tone::gold()},
            {1, tone::goldLight()}});
}

void fillKeep(cairo_t* cr, Rgb c, double a) {
    set(cr, c, a);
    // Keeps the path so the same outline can be stroked next; fill below uses it up.
    cairo_fill_preserve(cr);
}
void fill(cairo_t* cr, Rgb c, double a) {
    set(cr, c, a);
    cairo_fill(cr);
}
void stroke(cairo_t* cr, Rgb c, double w, double a) {
    set(cr, c, a);
    // The width is in user units, so it grows with the transform in force at the stroke.
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
void strokeKeep(cairo_t* cr, Rgb c, double w, double a) {
    set(cr, c, a);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
}

// Draws the shape into an alpha mask, blurs it and paints c through it. The callback must build
// its path on the context it is given, which is usually the mask's and not cr. It should only
// append a path, because the filling is done here.
void shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
            double alpha, Rgb c) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    // The blurred route lays a full-size mask at device (0, 0), which only lines up with a plain
    // image target without an offset. Other targets, such as an offset group, get a hard-edged
    // copy at 0.6 of the alpha instead.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || ox != 0 || oy != 0) {
        // The path keeps its shifted place after the restore, so the fill below still lands at the
        // offset.
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_new_path(cr);
        shape(cr);
        cairo_restore(cr);
        set(cr, c, alpha * 0.6);
        cairo_fill(cr);
        return;
    }
    const int W = cairo_image_surface_get_width(target), H = cairo_image_surface_get_height(target);
    const double k = userScale(cr);
    // Converts the blur from user units to pixels, at least 1. A blur of 5 at scale 1 gives 2.5,
    // rounded to 3; at scale 2 it gives 5.
    const int radius = std::max(1, int(std::lround(blur * k / 2.0)));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
    cairo_t* mc = cairo_create(mask);
    // With the same transform as cr, the shape falls on the same pixels in the mask, and dx and dy
    // stay in user units.
    cairo_set_matrix(mc, &m);
    cairo_translate(mc, dx, dy);
    shape(mc);
    // Resetting the transform does not move the path, but makes the extents below come back in
    // pixels, as the blur rectangle needs.
    cairo_identity_matrix(mc);
    double x1, y1, x2, y2;
    cairo_fill_extents(mc, &x1, &y1, &x2, &y2);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    // Each of the three blur passes spreads the shape by one radius, so 3 radii plus 2 spare
    // pixels hold the whole soft edge: radius 3 needs 11.
    const int pad = radius * 3 + 2;
    // Clamping keeps blurA8 inside the mask. A shape wholly off the canvas gives an empty
    // rectangle, which blurA8 skips.
    const int bx0 = std::clamp(int(std::floor(x1)) - pad, 0, W), by0 = std::clamp(int(std::floor(y1)) - pad, 0, H);
    const int bx1 = std::clamp(int(std::ceil(x2)) + pad, 0, W), by1 = std::clamp(int(std::ceil(y2)) + pad, 0, H);
    blurA8(mask, bx0, by0, bx1, by1, radius);
    cairo_save(cr);
    // The mask is already in device pixels, so it must be placed without the user transform or it
    // would be scaled twice.
    cairo_identity_matrix(cr);
    set(cr, c, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// ---- randomness -----------------------------------------------------------------------------
uint64_t Rng::next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is at
// least 0 and always below 1.
double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

// ---- framing --------------------------------------------------------------------------------
void frame(cairo_t* cr, int w, int h, double cx, double designCy) {
    // Moves the point (cx, sy(designCy)) to the middle of a w by h image. The shift stays on cr,
    // so later drawing uses design coordinates.
    cairo_translate(cr, w / 2.0 - cx, h / 2.0 - sy(designCy));
}

// Scales evenly by the tighter of the two ratios and centres the rest. A 100 by 50 source in a 200
// by 200 box gets k = 2, fills the width and leaves 50 free above and below. sw and sh must not be
// zero.
void fit(cairo_t* cr, double sx0, double sy0, double sw, double sh, double dx, double dy, double dw, double dh) {
    const double k = std::min(dw / sw, dh / sh);
    // Cairo applies the last call to points first: the source centre goes to the origin, is scaled
    // there, then moves to the box centre.
    cairo_translate(cr, dx + dw / 2, dy + dh / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(sx0 + sw / 2), -(sy0 + sh / 2));
}

// ---- text -----------------------------------------------------------------------------------
double textWidth(cairo_t* cr, const std::string& s, double size, bool serif) {
    cairo_save(cr);
    selectFont(cr, size, serif);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    // The advance rather than the ink width, which is also the measure textPath centres by.
    return e.x_advance;
}

namespace {
void textPath(cairo_t* cr, const std::string& s, double x, double y, double size, bool serif) {
    selectFont(cr, size, serif);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Centre on the cap height so mixed-case words sit in the middle.
    cairo_move_to(cr, x - e.x_advance / 2, y + size * 0.36);
    cairo_text_path(cr, s.c_str());
}
}  // namespace

void text(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb c, double a, bool serif) {
    cairo_save(cr);
    // Drops any leftover path, which the fill would otherwise paint along with the letters.
    cairo_new_path(cr);
    textPath(cr, s, x, y, size, serif);
    fill(cr, c, a);
    cairo_restore(cr);
}

void textOutlined(cairo_t* cr, const std::string& s, double x, double y, double size, Rgb f, Rgb l, double w,
                  bool serif) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, s, x, y, size, serif);
    // Round joins stop the wide stroke from forming spikes at sharp letter corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke straddles the outline, and the fill then covers its inner half, so twice w leaves a
    // rim w wide.
    strokeKeep(cr, l, w * 2);
    fill(cr, f);
    cairo_restore(cr);
}

// ---- ornaments ------------------------------------------------------------------------------
void marigold(cairo_t* cr, double x, double y, double r, Rgb c, uint64_t seed) {
    Rng rng(seed);
    radial(cr, x - r * 0.2, y - r * 0.25, r * 0.1, r * 1.05, {{0, light(c, 0.35)}, {0.7, c}, {1, dark(c, 0.25)}});
    circle(cr, x, y, r);
    cairo_fill(cr);
    // Ruffled petal rings.
    for (int ring = 0; ring < 2; ++ring) {
        // The outer ring has 11 circles of 0.24 r centred at 0.78 r. They reach 1.02 r, just past
        // the disc, which gives the ruffled edge.
        const double rr = r * (ring ? 0.45 : 0.78);
        const int n = ring ? 7 : 11;
        const double off = rng.uni() * kPi;
        for (int i = 0; i < n; ++i) {
            const double a = off + i * 2 * kPi / n;
            circle(cr, x + rr * std::cos(a), y + rr * std::sin(a), r * (ring ? 0.2 : 0.24));
        }
        set(cr, ring ? light(c, 0.25) : light(c, 0.12), 0.55);
        // One fill for the whole ring keeps the translucent colour even where neighbouring circles
        // overlap.
        cairo_fill(cr);
    }
    circle(cr, x, y, r);
    stroke(cr, dark(c, 0.35), std::max(0.6, r * 0.08), 0.6);
}

void rose(cairo_t* cr, double x, double y, double r, Rgb c) {
    radial(cr, x, y, 0, r, {{0, dark(c, 0.25)}, {0.6, c}, {1, dark(c, 0.15)}});
    circle(cr, x, y, r);
    cairo_fill(cr);
    // Still set on cr after the call, as there is no save around it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double rr = r * (0.3 + 0.22 * i);
        cairo_new_path(cr);
        // Three open arcs of about 240 degrees at 0.3, 0.52 and 0.74 r, each starting about 120
        // degrees further round, suggest curled petals.
        cairo_arc(cr, x, y, rr, i * 2.1, i * 2.1 + 4.2);
        stroke(cr, dark(c, 0.45), std::max(0.6, r * 0.12), 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x - r * 0.2, y - r * 0.25, r * 0.45, 3.6, 4.8);
    stroke(cr, light(c, 0.5), std::max(0.5, r * 0.1), 0.6);
}

void jasmine(cairo_t* cr, double x, double y, double r) {
    // All five petals share one path, so the fill and the outline below treat the flower as a
    // whole. The first points up.
    for (int i = 0; i < 5; ++i) petal(cr, x, y, r, r * 0.38, i * 2 * kPi / 5 - kPi / 2);
    fillKeep(cr, hex(0xFFFDF5));
    stroke(cr, hex(0xC9C2A8), std::max(0.4, r * 0.08));
    circle(cr, x, y, r * 0.2);
    fill(cr, hex(0xF2D36B));
}

void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    petal(cr, x, y, len, len * 0.28, angle);
    // Shades from a dark base to a light tip, following the leaf's own direction.
    linear(cr, x, y, x + len * std::cos(angle), y + len * std::sin(angle), {{0, dark(c, 0.2)}, {1, light(c, 0.2)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.4), std::max(0.4, len * 0.05), 0.8);
}

namespace {
// i is the bead's position and picks the colour or flower in a cycle of three. Only marigolds draw
// a number from rng, so changing which beads are marigolds also changes the seeds of those after
// them. Jasmine and pearl ignore c.
void bead(cairo_t* cr, double x, double y, double r, Bead kind, Rgb c, Rng& rng, int i) {
    switch (kind) {
        case Bead::Marigold:
            marigold(cr, x, y, r, (i % 3 == 1) ? tone::yellow() : c, rng.next());
            break;
        case Bead::Rose:
            rose(cr, x, y, r, c);
            break;
        case Bead::Jasmine:
            jasmine(cr, x, y, r * 1.1);
            break;
        case Bead::Mixed:
            // The cycle is red rose, marigold, jasmine; c colours only the marigold.
            if (i % 3 == 0)
                rose(cr, x, y, r, tone::red());
            else if (i % 3 == 1)
                marigold(cr, x, y, r, c, rng.next());
            else
                jasmine(cr, x, y, r * 1.1);
            break;
        case Bead::Pearl:
            pearl(cr, x, y, r * 0.8);
            break;
    }
}
}  // namespace

void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, Bead kind, Rgb c,
             uint64_t seed) {
    Rng rng(seed);
    // Quadratic curve with its middle `sag` below the chord; sample by length.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + 2 * sag;
    // At t = 0.5 the control point counts for half, hence the doubled sag above: for a sag of 34
    // it hangs 68 below the chord and the curve's middle 34.
    auto at = [&](double t) {
        const double u = 1 - t;
        return std::pair<double, double>{u * u * x0 + 2 * u * t * mx + t * t * x1, u * u * y0 + 2 * u * t * my + t * t * y1};
    };
    double len = 0;
    auto prev = at(0);
    // Adds up 64 short chords as a close estimate of the curve's length.
    for (int i = 1; i <= 64; ++i) {
        auto p = at(i / 64.0);
        len += std::hypot(p.first - prev.first, p.second - prev.second);
        prev = p;
    }
    // The length only sets the number of gaps; the beads sit at equal steps of t, so their spacing
    // is slightly uneven on a curve. Length 200 with r = 11 gives 11 gaps and 12 beads. r must be
    // above zero.
    const int n = std::max(2, int(len / (r * 1.6)));
    for (int i = 0; i <= n; ++i) {
        auto p = at(double(i) / n);
        bead(cr, p.first, p.second, r, kind, c, rng, i);
    }
}

// Cubic Bezier from (x0, y0) to (x3, y3), the two middle points being its controls.
void garlandCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                  double r, Bead kind, Rgb c, uint64_t seed) {
    Rng rng(seed);
    auto at = [&](double t) {
        const double u = 1 - t;
        return std::pair<double, double>{u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                                         u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3};
    };
    // Walk the curve finely and drop a bead every 1.6 r of arc length.
    auto prev = at(0);
    // The start gets its bead here because the walk only drops one after a full gap. The far end
    // gets none unless a gap happens to finish there.
    bead(cr, prev.first, prev.second, r, kind, c, rng, 0);
    double run = 0;
    int i = 1;
    for (int k = 1; k <= 400; ++k) {
        const auto p = at(k / 400.0);
        run += std::hypot(p.first - prev.first, p.second - prev.second);
        prev = p;
        if (run >= r * 1.6) {
            bead(cr, p.first, p.second, r, kind, c, rng, i++);
            // The overshoot is dropped, so gaps are 1.6 r or up to one step longer. At most one
            // bead falls per step, which caps the row at 401.
            run = 0;
        }
    }
}

void strand(cairo_t* cr, double x, double y, double len, double r, Bead kind, Rgb c, uint64_t seed) {
    Rng rng(seed);
    // Number of gaps, with one more bead than that. A length of 70 with r = 8 gives 5 gaps of 14
    // and 6 beads, the first at y and the last at y + len.
    const int n = std::max(1, int(len / (r * 1.7)));
    for (int i = 0; i <= n; ++i) bead(cr, x, y + len * i / n, r, kind, c, rng, i);
    // The closing leaf points down and hangs past len, so the strand reaches about 2.8 r below its
    // last bead centre.
    leaf(cr, x, y + len + r * 0.6, r * 2.2, kPi / 2, tone::leaf());
}

void mandala(cairo_t* cr, double x, double y, double r, Rgb c, double a, int petals) {
    cairo_save(cr);
    set(cr, c, a);
    cairo_set_line_width(cr, std::max(1.0, r * 0.012));
    circle(cr, x, y, r * 0.42);
    cairo_stroke(cr);
    circle(cr, x, y, r * 0.12);
    cairo_stroke(cr);
    for (int i = 0; i < petals; ++i) {
        const double ang = i * 2 * kPi / petals;
        // Outer petals span 0.44 to 0.94 r, just outside the middle circle at 0.42 r.
        petal(cr, x + r * 0.44 * std::cos(ang), y + r * 0.44 * std::sin(ang), r * 0.5, r * 0.09, ang);
        cairo_stroke(cr);
        // Half a petal step on, so the small inner petals and the outer dots fall between the
        // large ones. The dots reach 1.045 r, slightly beyond the nominal radius.
        const double a2 = ang + kPi / petals;
        petal(cr, x + r * 0.2 * std::cos(a2), y + r * 0.2 * std::sin(a2), r * 0.2, r * 0.06, a2);
        cairo_stroke(cr);
        circle(cr, x + r * 1.02 * std::cos(a2), y + r * 1.02 * std::sin(a2), r * 0.025);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paisley(cairo_t* cr, double x, double y, double s, double angle, Rgb c, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // Drawn in local units from the round bottom at 0.5 s up to the curled tip at (0.2 s, -0.75
    // s), so (x, y) is the turning point and not the exact middle.
    cairo_move_to(cr, 0, s * 0.5);
    cairo_curve_to(cr, -s * 0.55, s * 0.5, -s * 0.55, -s * 0.15, -s * 0.1, -s * 0.3);
    cairo_curve_to(cr, s * 0.2, -s * 0.4, s * 0.35, -s * 0.55, s * 0.2, -s * 0.75);
    cairo_curve_to(cr, s * 0.7, -s * 0.5, s * 0.55, s * 0.5, 0, s * 0.5);
    cairo_close_path(cr);
    fillKeep(cr, c, a);
    stroke(cr, dark(c, 0.35), s * 0.05, a);
    circle(cr, s * 0.02, s * 0.1, s * 0.16);
    stroke(cr, light(c, 0.5), s * 0.05, a);
    cairo_restore(cr);
}

void bokeh(cairo_t* cr, double x, double y, double w, double h, int n, Rgb c, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // Each spot takes four numbers in the order x, y, radius, alpha; changing that order
        // changes the picture for a given seed. Radii run from 4 to 22.
        const double px = x + rng.uni() * w, py = y + rng.uni() * h, r = 4 + rng.uni() * 18;
        const double a = 0.05 + rng.uni() * 0.14;
        // Fading to zero alpha at r hides the rim of the circle filled below.
        radial(cr, px, py, 0, r, {{0, c, a}, {0.7, c, a * 0.8}, {1, c, 0}});
        circle(cr, px, py, r);
        cairo_fill(cr);
    }
}

// Shapes 1 to 3 are named below, and other values give a round stone. The facets and glint are the
// same for each shape.
void gem(cairo_t* cr, double x, double y, double r, Rgb c, int shape) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (shape == 1) {  // oval
        ellipse(cr, x, y, r * 0.78, r);
    } else if (shape == 2) {  // heart
        heart(cr, x, y + r * 0.05, r * 2.0);
    } else if (shape == 3) {  // square / emerald cut
        roundRect(cr, x - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6, r * 0.2);
    } else {
        circle(cr, x, y, r);
    }
    radial(cr, x - r * 0.3, y - r * 0.35, r * 0.05, r * 1.1, {{0, light(c, 0.7)}, {0.45, c}, {1, dark(c, 0.45)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.55), std::max(0.5, r * 0.1));
    // Facets.
    set(cr, light(c, 0.6), 0.55);
    cairo_set_line_width(cr, std::max(0.4, r * 0.06));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, x + r * 0.4 * std::cos(a), y + r * 0.4 * std::sin(a));
        // The outer end is turned by 0.2 radians, which slants the eight facet lines like a
        // pinwheel. They are gathered in one path and stroked once.
        cairo_line_to(cr, x + r * 0.85 * std::cos(a + 0.2), y + r * 0.85 * std::sin(a + 0.2));
    }
    cairo_stroke(cr);
    star(cr, x - r * 0.3, y - r * 0.35, r * 0.38, r * 0.08, 4);
    fill(cr, Rgb{1, 1, 1}, 0.85);
    cairo_restore(cr);
}

void pearl(cairo_t* cr, double x, double y, double r) {
    radial(cr, x - r * 0.35, y - r * 0.35, r * 0.05, r * 1.05,
           {{0, Rgb{1, 1, 1}}, {0.55, hex(0xF3ECE0)}, {1, hex(0xBFB3A0)}});
    circle(cr, x, y, r);
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, double a) {
    star(cr, x, y, r, r * 0.18, 4);
    // The colour fades out towards the points, so the star seems to glow from its centre.
    radial(cr, x, y, 0, r, {{0, Rgb{1, 1, 1}, a}, {1, hex(0xFFF3B0), 0}});
    cairo_fill(cr);
}

void backdrop(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, Rgb wm, uint64_t seed, bool topGarland) {
    // Paints the whole clip area, not just w by h. Later layers are translucent or small and must
    // follow it.
    linear(cr, 0, 0, 0, h, {{0, top}, {0.55, mix(top, bottom, 0.55)}, {1, bottom}});
    cairo_paint(cr);
    radial(cr, w * 0.5, h * 0.45, 0, h * 0.7, {{0, light(mix(top, bottom, 0.5), 0.25), 0.55}, {1, top, 0}});
    cairo_paint(cr);
    mandala(cr, w * 0.5, h * 0.46, w * 0.46, wm, 0.16, 16);
    mandala(cr, w * 0.5, h * 0.46, w * 0.24, wm, 0.12, 10);
    bokeh(cr, 0, 0, w, h, 40, Rgb{1, 0.95, 0.85}, seed);
    if (topGarland) {
        // The offset gives the garlands a number sequence unlike that of the bokeh, which starts
        // from seed itself.
        Rng rng(seed + 7);
        for (int i = 0; i < 4; ++i) {
            const double x0 = i * w / 4.0, x1 = (i + 1) * w / 4.0;
            garland(cr, x0, 10, x1, 10, 34, 11, Bead::Marigold, tone::marigold(), rng.next());
        }
        // Five strands cover the joins of the four swags. The first and last are centred on the
        // image edges, so only half of each shows.
        for (int i = 0; i <= 4; ++i) strand(cr, i * w / 4.0, 18, 70, 8, Bead::Marigold, tone::marigold(), rng.next());
    }
}

void tile(cairo_t* cr, int w, int h, Rgb base) {
    // The margin leaves room for the shadow and the outer half of the border. The insets below
    // need w above 34, or the gloss would get a negative width.
    const double m = 9;
    shadow(cr, [&](cairo_t* c) { roundRect(c, m, m, w - 2 * m, h - 2 * m, 22); }, 0, 2, 5, 0.45);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, 22);
    linear(cr, 0, m, 0, h - m, {{0, light(base, 0.55)}, {0.5, light(base, 0.25)}, {1, base}});
    // Keeps the outline so the gold border is stroked along the same edge.
    cairo_fill_preserve(cr);
    goldPaint(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundRect(cr, m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, 17);
    stroke(cr, Rgb{1, 1, 1}, 1.5, 0.5);
    // Gloss.
    roundRect(cr, m + 8, m + 7, w - 2 * m - 16, (h - 2 * m) * 0.38, 15);
    linear(cr, 0, m, 0, m + (h - 2 * m) * 0.4, {{0, Rgb{1, 1, 1}, 0.45}, {1, Rgb{1, 1, 1}, 0}});
    cairo_fill(cr);
}

void panel(cairo_t* cr, int w, int h, Rgb base, uint64_t seed) {
    // Plain base colour everywhere first: the rows below the art are what a stretched rect repeats.
    set(cr, dark(base, 0.15));
    cairo_paint(cr);
    // The decorated part is at most 200 high, and its gradient ends in the colour just painted, so
    // no seam shows below it.
    const double band = std::min(double(h), 200.0);
    linear(cr, 0, 0, 0, band, {{0, light(base, 0.15)}, {0.6, base}, {1, dark(base, 0.15)}});
    cairo_rectangle(cr, 0, 0, w, band);
    cairo_fill(cr);
    // Paisley row as a faint texture.
    const double shift = double(seed % 64);  // each panel's row starts somewhere else
    // Starts one step to the left because the shift can open a gap of up to 63 there. With a shift
    // of 40 the first motif sits at x = 8.
    for (int i = -1; i < w / 64 + 1; ++i) paisley(cr, 32 + shift + i * 64, band * 0.5, 26, 0.5, light(base, 0.2), 0.35);
    // Gold border along the top edge with a scalloped fringe.
    cairo_rectangle(cr, 0, 0, w, 12);
    goldPaint(cr, 0, 0, 0, 12);
    cairo_fill(cr);
    for (int i = 0; i < w / 24 + 1; ++i) {
        cairo_new_path(cr);
        // With y down, 0 to pi is the lower half of the circle, so each scallop hangs from the
        // border. They are 24 apart and 20 wide.
        cairo_arc(cr, 12 + i * 24, 12, 10, 0, kPi);
        goldPaint(cr, 0, 12, 0, 22);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, w, 3);
    fill(cr, tone::goldLight(), 0.9);
}

// Covers the panel from pleatsTop down with opaque folds. As they vary only across x, the rows
// below the cord's shadow are alike and can be repeated without a visible step; pleatsTop + 14
// must therefore stay well above h.
void stretchedPanel(cairo_t* cr, int w, int h, Rgb base, uint64_t seed, double pleatsTop) {
    panel(cr, w, h, base, seed);
    // Folds 28 wide: shading across x only.
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, 28, 0);
    const Rgb deep = dark(base, 0.42), lit = light(base, 0.08);
    cairo_pattern_add_color_stop_rgb(folds, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.55, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(folds, 1, deep.r, deep.g, deep.b);
    // Repeats the 28-wide gradient across the panel. The first and last stops are the same colour,
    // so neighbouring folds meet without a seam.
    cairo_pattern_set_extend(folds, CAIRO_EXTEND_REPEAT);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, pleatsTop, w, h - pleatsTop);
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
    // Where the folds hang from: a gold cord and its shadow, well above the last rows.
    linear(cr, 0, pleatsTop, 0, pleatsTop + 14, {{0, Rgb{0, 0, 0}, 0.35}, {1, Rgb{0, 0, 0}, 0}});
    cairo_rectangle(cr, 0, pleatsTop, w, 14);
    cairo_fill(cr);
    // Drawn after the shadow so that the cord, from 3 above pleatsTop to 2 below it, lies on top.
    cairo_rectangle(cr, 0, pleatsTop - 3, w, 5);
    goldPaint(cr, 0, pleatsTop - 3, 0, pleatsTop + 2);
    cairo_fill(cr);
}

// Layers a shadow, body, gold border and gloss as tile does, but shades the body towards dark at
// the bottom for a raised look. w must exceed 38 for the gloss to have any width.
void tabButton(cairo_t* cr, int w, int h, Rgb base) {
    const double m = 10;
    shadow(cr, [&](cairo_t* c) { roundRect(c, m, m, w - 2 * m, h - 2 * m, 26); }, 0, 3, 5, 0.5);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, 26);
    linear(cr, 0, m, 0, h - m, {{0, light(base, 0.35)}, {0.55, base}, {1, dark(base, 0.3)}});
    cairo_fill_preserve(cr);
    goldPaint(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundRect(cr, m + 9, m + 7, w - 2 * m - 18, (h - 2 * m) * 0.4, 18);
    linear(cr, 0, m, 0, m + (h - 2 * m) * 0.45, {{0, Rgb{1, 1, 1}, 0.4}, {1, Rgb{1, 1, 1}, 0}});
    cairo_fill(cr);
}

}  // namespace bkit
