// Three box passes per axis with running sums: linear in the pixel count whatever the radius.
#include "kit/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::kit {

namespace {

// One box pass over `count` samples spaced `step` apart, for `channels` interleaved bytes.
void boxLine(uint8_t* data, int count, int step, int channels, int radius, std::vector<int>& scratch)
{
    const int window = 2 * radius + 1;
    // Results wait in scratch until the line is done. Written straight back, they would replace
    // samples that the running sum still has to subtract.
    scratch.resize(static_cast<size_t>(count) * channels);
    for (int c = 0; c < channels; ++c) {
        int sum = 0;
        // The window around sample 0 covers samples 0 to radius; its other half lies before the
        // line and counts as zero.
        for (int i = 0; i <= radius && i < count; ++i) sum += data[static_cast<size_t>(i) * step + c];
        for (int i = 0; i < count; ++i) {
            // Dividing by the full window even at the ends makes edges fade. With radius 1, the
            // first sample of an all-255 line becomes (510 + 1) / 3 = 170.
            scratch[static_cast<size_t>(i) * channels + c] = (sum + window / 2) / window;
            // Moves the window on by one: with radius 1 and i = 3 it covers 2 to 4, so sample 5
            // enters and 2 leaves.
            const int add = i + radius + 1, drop = i - radius;
            if (add < count) sum += data[static_cast<size_t>(add) * step + c];
            if (drop >= 0) sum -= data[static_cast<size_t>(drop) * step + c];
        }
    }
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i) * step + c] =
                static_cast<uint8_t>(scratch[static_cast<size_t>(i) * channels + c]);
}

}  // namespace

void boxBlur(cairo_surface_t* surface, int radius)
{
    if (radius <= 0) return;
    // Cairo must finish pending drawing before the bytes are touched directly, and be told of the
    // change afterwards.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // ARGB32 holds premultiplied colour, so averaging its four bytes separately doesn't darken or
    // tint soft edges.
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<int> scratch;
    // Each pass spreads a pixel by radius, three passes by 3 * radius. Callers therefore pad their
    // surfaces by radius * 3 + 2.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(data + static_cast<size_t>(y) * stride, w, channels, channels, radius, scratch);
        // Columns step by the stride rather than by the width, as cairo may pad its rows.
        for (int x = 0; x < w; ++x)
            boxLine(data + static_cast<size_t>(x) * channels, h, stride, channels, radius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

namespace {

struct DeviceBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

DeviceBox toDevice(cairo_t* cr, double ux0, double uy0, double ux1, double uy1, int grow)
{
    // All four corners are mapped, because under a rotation the extremes can come from any of
    // them.
    double xs[4] = {ux0, ux1, ux0, ux1}, ys[4] = {uy0, uy0, uy1, uy1};
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    cairo_surface_t* target = cairo_get_target(cr);
    int tw = 1 << 14, th = 1 << 14;
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        tw = cairo_image_surface_get_width(target);
        th = cairo_image_surface_get_height(target);
    }
    DeviceBox b{static_cast<int>(std::floor(minX)) - grow, static_cast<int>(std::floor(minY)) - grow,
                static_cast<int>(std::ceil(maxX)) + grow, static_cast<int>(std::ceil(maxY)) + grow};
    // Clamping leaves a rim of `grow` around the target, since a shape just outside can still blur
    // into view. One lying further out ends with x1 <= x0 and counts as empty.
    b.x0 = std::max(b.x0, -grow);
    b.y0 = std::max(b.y0, -grow);
    b.x1 = std::min(b.x1, tw + grow);
    b.y1 = std::min(b.y1, th + grow);
    return b;
}

// A context on `surface` whose user space matches `cr`'s, shifted so device (x0, y0) is its origin.
cairo_t* matchingContext(cairo_t* cr, cairo_surface_t* surface, int x0, int y0)
{
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    cairo_t* t = cairo_create(surface);
    cairo_translate(t, -x0, -y0);
    // The order matters: points go through cr's transform first and are then shifted. A point at
    // device x 110 lands on 10 when x0 is 100.
    cairo_transform(t, &ctm);
    cairo_set_antialias(t, cairo_get_antialias(cr));
    return t;
}

}  // namespace

void dropShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Rgba color, double grow)
{
    const int radius = static_cast<int>(std::lround(blur));
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The path is built on cr just to measure it, then discarded; its silhouette is drawn on the
    // mask.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    x0 -= grow;
    y0 -= grow;
    x1 += grow;
    y1 += grow;
    cairo_new_path(cr);
    const DeviceBox box = toDevice(cr, x0, y0, x1, y1, radius * 3 + 2);
    if (box.empty()) {
        cairo_restore(cr);
        return;
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, box.x1 - box.x0, box.y1 - box.y0);
    cairo_t* t = matchingContext(cr, mask, box.x0, box.y0);
    path(t);
    cairo_set_source_rgba(t, 0, 0, 0, 1);
    if (grow > 0) {
        // Half of a stroke lies outside its path, so a line of twice `grow` widens the silhouette
        // by `grow`.
        cairo_set_line_width(t, grow * 2);
        cairo_set_line_join(t, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(t);
    }
    cairo_fill(t);
    cairo_destroy(t);
    boxBlur(mask, radius);
    // The mask is already in device pixels, so cr's transform must not apply again. The offset is
    // then in pixels too, while cr's clip still holds.
    cairo_identity_matrix(cr);
    setColor(cr, color);
    cairo_mask_surface(cr, mask, box.x0 + dx, box.y0 + dy);
    cairo_surface_destroy(mask);
    cairo_restore(cr);
}

void blurred(cairo_t* cr, Bounds bounds, double blur, const std::function<void(cairo_t*)>& painter, double opacity)
{
    const int radius = static_cast<int>(std::lround(blur));
    const DeviceBox box = toDevice(cr, bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h, radius * 3 + 2);
    if (box.empty()) return;
    // Unlike the shadow's mask, this layer keeps the painter's own colours.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.x1 - box.x0, box.y1 - box.y0);
    cairo_t* t = matchingContext(cr, layer, box.x0, box.y0);
    painter(t);
    cairo_destroy(t);
    boxBlur(layer, radius);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, box.x0, box.y0);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

}  // namespace assetgen::kit
