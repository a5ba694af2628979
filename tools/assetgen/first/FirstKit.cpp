// Small cairo helpers shared by the first-version image recipes (see FirstKit.h).
#include "FirstKit.h"

#include "a_Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace firstkit {

// Turns colours, shapes and seeds into cairo drawing calls, from single paths up to whole
// thumbnails and backgrounds. Path functions append to the context's current path, and the fill
// and stroke functions then consume or keep it, so the order of calls decides what is painted.
// Tiles, flowers and backgrounds are built from those pieces, while shadows go through a blurred
// mask the size of the target image. Seeded numbers drive the scatter, so the same seed repeats
// it. The bride functions place head, hand and foot art under a temporary transform.
Color rgb(uint32_t hex, double alpha) {
    return Color{((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Color mix(Color a, Color b, double t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(Color c, double factor) {
    if (factor <= 1.0) return Color{c.r * factor, c.g * factor, c.b * factor, c.a};
    // The part above 1 is the share of white mixed in: factor 1.35 takes a channel of 0.6 to 0.6 +
    // 0.4 * 0.35 = 0.74, and 2 or more gives pure white. The white carries c.a, so the mix leaves
    // alpha unchanged.
    double t = std::min(1.0, factor - 1.0);
    return mix(c, Color{1, 1, 1, c.a}, t);
}

Color withAlpha(Color c, double alpha) { return Color{c.r, c.g, c.b, alpha}; }

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace palette {
Color skin() { return rgb(0xf1c6a0); }
Color skinShade() { return rgb(0xd99d78); }
Color marigold() { return rgb(0xf5901e); }
Color yellow() { return rgb(0xffcf3a); }
Color red() { return rgb(0xc8102e); }
Color maroon() { return rgb(0x7a1028); }
Color magenta() { return rgb(0xc2187a); }
Color rose() { return rgb(0xf06292); }
Color gold() { return rgb(0xe8b33a); }
Color goldDark() { return rgb(0x9c6b12); }
Color emerald() { return rgb(0x109a5e); }
Color turquoise() { return rgb(0x1fb5b0); }
Color hennaFresh() { return rgb(0x4a3a1c); }
Color hennaStained() { return rgb(0xc2451e); }
Color hair() { return rgb(0x2a1a14); }
Color cream() { return rgb(0xfbefd5); }
}  // namespace palette

// ---- paths ----
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping; an
    // oversized radius yields a pill shape. The straight sides need no calls, because cairo_arc
    // joins each arc to the previous one with a line.
    double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the circle's
    // start, linking shapes gathered in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would make the matrix non-invertible and put the whole context into an error
    // state, so flat ellipses add nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path is not part of cairo's saved state, so the ellipse survives while the scale goes. A
    // later stroke therefore has an even width instead of a stretched one.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at steps of pi / points: five points give ten vertices 36
        // degrees apart. The quarter turn back puts the first tip at the top when y points down.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void petal(cairo_t* cr, double cx, double cy, double length, double width, double angle) {
    double ca = std::cos(angle), sa = std::sin(angle);
    // Maps petal coordinates, u along the axis and v across it, to user space.
    auto pt = [&](double u, double v, double& x, double& y) {
        x = cx + u * ca - v * sa;
        y = cy + u * sa + v * ca;
    };
    double w = width / 2;
    double x0, y0, x1, y1, x2, y2, x3, y3;
    cairo_new_sub_path(cr);
    pt(length, 0, x0, y0);
    cairo_move_to(cr, x0, y0);
    pt(length * 0.55, w * 1.1, x1, y1);
    pt(-w * 0.2, w * 1.25, x2, y2);
    pt(-w, 0, x3, y3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    // The second curve mirrors the first across the axis and runs from the round end back to the
    // tip. It reuses x1..y2 but needs x0, y0 untouched. The round end lies half a width behind
    // (cx,cy), so the whole petal measures length + width / 2.
    pt(-w * 0.2, -w * 1.25, x1, y1);
    pt(length * 0.55, -w * 1.1, x2, y2);
    cairo_curve_to(cr, x1, y1, x2, y2, x0, y0);
    cairo_close_path(cr);
}

// ---- fills ----
void fill(cairo_t* cr, Color c, bool keep) {
    setColor(cr, c);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

static void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops, bool keep) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this releases
    // only the local one.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops, bool keep) {
    // Both circles share a centre and the inner one has radius 0, so offset 0 is the middle and 1
    // the rim. Parts of the path beyond the radius take the last stop's colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStops(p, stops);
    cairo_set_source(cr, p);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillGold(cairo_t* cr, double x0, double y0, double x1, double y1, bool keep) {
    fillLinear(cr, x0, y0, x1, y1,
               {{0.0, rgb(0xfff1b8)}, {0.35, rgb(0xf0c04a)}, {0.65, rgb(0xb8801c)}, {1.0, rgb(0xf7d56e)}}, keep);
}

void stroke(cairo_t* cr, Color c, double width, bool keep) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

// ---- blur and shadow ----
static void blurLine(uint8_t* data, int count, int step, int radius, std::vector<int>& tmp) {
    tmp.resize(count);
    // The line is copied first because the results overwrite the input while the sliding window
    // still needs the original values. The step lets the same code walk a row, a column or one
    // channel.
    for (int i = 0; i < count; ++i) tmp[i] = data[i * step];
    int window = 2 * radius + 1;
    long sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += tmp[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<uint8_t>(sum / window);
        int out = std::clamp(i - radius, 0, count - 1);
        int in = std::clamp(i + radius + 1, 0, count - 1);
        sum += tmp[in] - tmp[out];
    }
}

void boxBlur(cairo_surface_t* image, int radius, int passes) {
    if (radius <= 0) return;
    // Flushing completes pending drawing before the bytes are touched directly; the matching
    // mark_dirty call tells cairo that they have changed.
    cairo_surface_flush(image);
    uint8_t* data = cairo_image_surface_get_data(image);
    int w = cairo_image_surface_get_width(image);
    int h = cairo_image_surface_get_height(image);
    int stride = cairo_image_surface_get_stride(image);
    // Formats other than A8 are treated as four bytes per pixel, and each byte channel is blurred
    // separately.
    int channels = cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::vector<int> tmp;
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < channels; ++c) blurLine(data + y * stride + c, w, channels, radius, tmp);
        // The column pass works on the rows' output, which makes the blur two-dimensional. It
        // steps by stride, not by width, since rows may be padded.
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) blurLine(data + x * channels + c, h, stride, radius, tmp);
    }
    cairo_surface_mark_dirty(image);
}

void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                double alpha, Color color) {
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target);
    int h = cairo_image_surface_get_height(target);
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The mask is as large as the target and uses the caller's matrix, so the shape lands on the
    // same device pixels as it would on the target.
    cairo_set_matrix(m, &matrix);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shape(m);
    cairo_destroy(m);
    // Half the blur becomes the box radius, at least 1. A blur of 10 gives radius 5, and three
    // passes spread the edge by up to 15 pixels.
    boxBlur(mask, std::max(1, static_cast<int>(blur / 2)), 3);
    cairo_save(cr);
    // Under the identity matrix the mask lines up pixel for pixel, and dx and dy count in device
    // pixels whatever the caller's scale or flip.
    cairo_identity_matrix(cr);
    setColor(cr, withAlpha(color, alpha));
    cairo_mask_surface(cr, mask, dx, dy);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// ---- randomness ----
Random::Random(uint32_t seed) : state_(0x9e3779b97f4a7c15ull ^ (static_cast<uint64_t>(seed) * 0xbf58476d1ce4e5b9ull)) {}

// Advances the state by a fixed step with 64-bit wraparound, then scrambles a copy of it and
// returns the upper 32 bits. The state itself is never scrambled.
uint32_t Random::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Dividing by 2^32 keeps the result below 1, even for the largest 32-bit value.
double Random::uniform() { return next() / 4294967296.0; }
double Random::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// With n at 0 or below, no number is drawn, so the sequence does not advance.
int Random::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

// ---- framing ----
void designSpace(cairo_t* cr, int width, int height, double cx, double cy, double pixelsPerUnit) {
    cairo_matrix_t m;
    // Device x is width / 2 + scale * (x - cx), and y is height / 2 - scale * (y - cy). For a 200
    // x 100 image, centre (384,600) and scale 0.5, the offsets are -92 and 350, which put that
    // point at (100,50). The result is combined with any transform already set.
    cairo_matrix_init(&m, pixelsPerUnit, 0, 0, -pixelsPerUnit, width / 2.0 - pixelsPerUnit * cx,
                      height / 2.0 + pixelsPerUnit * cy);
    cairo_transform(cr, &m);
}

// ---- decorations ----
void thumbTile(cairo_t* cr, int width, int height, Color base) {
    double inset = std::max(3.0, width * 0.035);
    double x = inset, y = inset, w = width - 2 * inset, h = height - 2 * inset;
    double r = std::min(w, h) * 0.2;
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, x, y + inset * 0.4, w, h, r); cairo_fill(c); }, 0, inset * 0.35,
        inset * 1.2, 0.45);
    roundedRect(cr, x, y, w, h, r);
    // The path is kept because the clip below is made from the same outline.
    fillLinear(cr, 0, y, 0, y + h, {{0, shade(base, 1.35)}, {0.55, base}, {1, shade(base, 0.78)}}, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Drops the tile outline left by the preserving clip, so that only the gloss ellipse is
    // filled. Its centre lies above the top edge, and the clip cuts off what sticks out.
    cairo_new_path(cr);
    ellipse(cr, x + w / 2, y - h * 0.05, w * 0.75, h * 0.42);
    fillLinear(cr, 0, y, 0, y + h * 0.4, {{0, Color{1, 1, 1, 0.45}}, {1, Color{1, 1, 1, 0.05}}});
    cairo_restore(cr);
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5);
    cairo_set_line_width(cr, std::max(2.0, width * 0.02));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.91, 0.70, 0.23);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.42, 0.08);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void mandala(cairo_t* cr, double cx, double cy, double radius, Color c, double lineWidth, int petals) {
    cairo_save(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, lineWidth);
    circle(cr, cx, cy, radius * 0.14);
    circle(cr, cx, cy, radius * 0.32);
    cairo_stroke(cr);
    for (int i = 0; i < petals; ++i) {
        double a = 2 * M_PI * i / petals;
        petal(cr, cx + std::cos(a) * radius * 0.3, cy + std::sin(a) * radius * 0.3, radius * 0.38, radius * 0.2, a);
        // The outer petals sit half a step between the inner ones: with 16 petals, 22.5 degrees
        // apart, they are turned by 11.25. They reach 0.95 of the radius, just inside the ring at
        // 0.97.
        double a2 = a + M_PI / petals;
        petal(cr, cx + std::cos(a2) * radius * 0.55, cy + std::sin(a2) * radius * 0.55, radius * 0.4,
              radius * 0.22, a2);
    }
    // All petals go into one stroke, so a translucent colour does not build up where their lines
    // cross.
    cairo_stroke(cr);
    circle(cr, cx, cy, radius * 0.97);
    cairo_stroke(cr);
    for (int i = 0; i < petals * 2; ++i) {
        double a = M_PI * i / petals;
        circle(cr, cx + std::cos(a) * radius * 0.97, cy + std::sin(a) * radius * 0.97, lineWidth * 1.6);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void marigold(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, Color c) {
    Random rnd(seed);
    fillRadial(cr, cx, cy, radius, {{0, shade(c, 0.7)}, {1, shade(c, 0.7)}});
    circle(cr, cx, cy, radius);
    fillRadial(cr, cx, cy, radius, {{0, shade(c, 0.75)}, {0.7, c}, {1, shade(c, 0.85)}});
    for (int ring = 0; ring < 3; ++ring) {
        // Rings are painted from the outside in, so inner blobs overlap outer ones. They hold 12,
        // 9 and 6 blobs, centred at 0.68, 0.464 and 0.248 of the radius.
        double rr = radius * (0.85 - ring * 0.27);
        int n = 12 - ring * 3;
        for (int i = 0; i < n; ++i) {
            // Each blob shifts by up to half its slot, and each ring turns one more radian, so the
            // blobs do not line up in spokes.
            double a = 2 * M_PI * (i + rnd.uniform() * 0.5) / n + ring;
            circle(cr, cx + std::cos(a) * rr * 0.8, cy + std::sin(a) * rr * 0.8, radius * (0.24 - ring * 0.04));
            fill(cr, shade(c, ring % 2 ? 1.18 : 0.92));
        }
    }
    circle(cr, cx, cy, radius * 0.18);
    fill(cr, shade(c, 0.6));
}

void bokeh(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed, Color c) {
    Random rnd(seed);
    for (int i = 0; i < count; ++i) {
        // Every dot draws x, y, radius and alpha in this order; adding or swapping a draw changes
        // the scatter for existing seeds. Centres stay inside the area, but dots may reach past
        // its edge.
        double px = x + rnd.uniform() * w, py = y + rnd.uniform() * h;
        double r = rnd.range(6, 26);
        double a = c.a * rnd.range(0.25, 1.0);
        circle(cr, px, py, r);
        fillRadial(cr, px, py, r, {{0, withAlpha(c, a)}, {0.7, withAlpha(c, a * 0.6)}, {1, withAlpha(c, 0)}});
    }
}

void warmBackground(cairo_t* cr, int width, int height, Color top, Color bottom, uint32_t seed) {
    cairo_rectangle(cr, 0, 0, width, height);
    fillLinear(cr, 0, 0, 0, height, {{0, top}, {1, bottom}});
    // The first fill consumed the rectangle, so it is added again for the glow.
    cairo_rectangle(cr, 0, 0, width, height);
    fillRadial(cr, width / 2.0, height * 0.42, height * 0.7,
               {{0, Color{1, 0.95, 0.8, 0.35}}, {1, Color{1, 0.95, 0.8, 0}}});
    mandala(cr, width / 2.0, height * 0.45, width * 0.46, Color{1, 1, 1, 0.08}, 3, 16);
    mandala(cr, width / 2.0, height * 0.45, width * 0.28, Color{1, 1, 1, 0.06}, 2, 10);
    bokeh(cr, 0, 0, width, height, 40, seed, Color{1, 0.93, 0.7, 0.22});
}

// ---- the bride ----
static void frameFor(cairo_t* cr, double cx, double cy, double unitsScale, bool yUp) {
    cairo_translate(cr, cx, cy);
    // The art is authored y up, so it is flipped when user space points down.
    cairo_scale(cr, unitsScale, yUp ? unitsScale : -unitsScale);
}

void brideFace(cairo_t* cr, double cx, double cy, double height, bool yUp) {
    // The parts are authored on a head 364 units from chin to crown, with the eyes 30 units
    // below the middle of that span.
    cairo_save(cr);
    frameFor(cr, cx, cy, height / 364.0, yUp);
    firstA::FaceFrame f{0, -30, 1.0};
    firstA::drawWholeHead(cr, f);
    cairo_restore(cr);
}

void brideHand(cairo_t* cr, double cx, double cy, double height, double angleDegrees, bool mirrored, bool yUp) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * M_PI / 180.0);
    double s = height / 560.0;
    // Points pass through these transforms in reverse order: the hand is mirrored and scaled
    // first, then rotated, then moved. Mirroring therefore does not reverse the direction of
    // angleDegrees.
    cairo_scale(cr, mirrored ? -s : s, yUp ? s : -s);
    firstA::drawHandAlone(cr);
    cairo_restore(cr);
}

void brideLeg(cairo_t* cr, double cx, double cy, double height, bool mirrored, bool yUp) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    double s = height / 640.0;
    // the foot is authored toes-down in y-up units; turn it toes-up
    cairo_scale(cr, mirrored ? -s : s, yUp ? -s : s);
    firstA::drawFootAlone(cr);
    cairo_restore(cr);
}

}  // namespace firstkit
