// Text rasterising: glyph coverage is gathered in 8-bit layers, then composed "over" in
// premultiplied colour.
#include "engine/text/TextRaster.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace stage {
namespace {

// Images larger than this in either axis are cut (nothing on a phone screen needs more).
constexpr int kMaxImageSide = 4096;

// An integer pixel rectangle, y up: [x0, x1) by [y0, y1).
struct PixelBox {
    // Starts inverted, so the first add() takes over the other box's edges through min and max,
    // and empty() holds until then.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void add(const PixelBox& o)
    {
        if (o.empty()) return;
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
    // An empty box is returned untouched: adding to its INT_MAX and INT_MIN edges could overflow.
    PixelBox shifted(int dx, int dy) const { return empty() ? *this : PixelBox{x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    PixelBox grown(int by) const { return empty() ? *this : PixelBox{x0 - by, y0 - by, x1 + by, y1 + by}; }
    PixelBox clipped(const PixelBox& o) const
    {
        // Boxes that don't overlap give an inverted result, which empty() reports.
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// One glyph bitmap and where its top-left pixel lands (y up: `top` is the top edge).
struct Stamp {
    // Not owned: the bitmap has to stay alive until the stamp has been drawn.
    const GlyphBitmap* bitmap;
    int left, top;
    PixelBox box() const { return {left, top - bitmap->rows, left + bitmap->width, top}; }
};

// One 8-bit layer the size of the image. Rows run from the top down, unlike PixelBox where y goes
// up, so each method that mixes the two has to flip y.
struct Coverage {
    int width, height;
    std::vector<uint8_t> alpha;
    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<size_t>(w) * h, 0) {}
    // No bounds check; callers test the column and row first.
    uint8_t& at(int x, int y) { return alpha[static_cast<size_t>(y) * width + x]; }

    // `origin` is the image's top-left corner in pixel space (x, top edge).
    void stamp(const Stamp& s, int originX, int originTop)
    {
        const GlyphBitmap& g = *s.bitmap;
        for (int j = 0; j < g.rows; ++j) {
            // The flip from y up to rows down: with the image's top at 20 and the glyph's at 15,
            // the glyph's first row lands on row 5. Pixels outside the layer are skipped, which is
            // what cuts glyphs at a clipped or size-limited box.
            const int row = originTop - s.top + j;
            if (row < 0 || row >= height) continue;
            for (int i = 0; i < g.width; ++i) {
                const int col = s.left - originX + i;
                if (col < 0 || col >= width) continue;
                uint8_t& dst = at(col, row);
                // The larger value wins instead of the sum, so overlapping glyphs neither overflow
                // a byte nor get darker where their soft edges meet.
                dst = std::max(dst, g.coverage[static_cast<size_t>(j) * g.width + i]);
            }
        }
    }

    // A copy moved by (dx, dy) pixels, y up as everywhere here.
    Coverage shifted(int dx, int dy) const
    {
        Coverage out(width, height);
        for (int y = 0; y < height; ++y) {
            // Rows run down, so moving up means reading from a lower row: with dy = -2, row 5
            // takes row 3 and the picture moves down. Pixels with no source stay 0.
            const int sy = y + dy;
            if (sy < 0 || sy >= height) continue;
            for (int x = 0; x < width; ++x) {
                const int sx = x - dx;
                if (sx >= 0 && sx < width)
                    out.alpha[static_cast<size_t>(y) * width + x] = alpha[static_cast<size_t>(sy) * width + sx];
            }
        }
        return out;
    }

    // Three box blurs approximate a Gaussian of about `radius` pixels.
    void blur(int radius)
    {
        if (radius <= 0) return;
        for (int pass = 0; pass < 3; ++pass) {
            // Rows first, stepping 1 within a line and `width` between lines; then columns with
            // the two strides swapped. Blurring each axis separately gives the square box blur at
            // a cost that doesn't depend on the radius.
            blurLine(radius, width, height, 1, width);
            blurLine(radius, height, width, width, 1);
        }
    }

private:
    void blurLine(int radius, int length, int lines, int step, int lineStride)
    {
        // A copy of the source line, because the results overwrite it while the window still needs
        // the old values.
        std::vector<int> line(length);
        const int window = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            uint8_t* p = alpha.data() + static_cast<size_t>(l) * lineStride;
            for (int i = 0; i < length; ++i) line[i] = p[static_cast<size_t>(i) * step];
            int sum = 0;
            // The window around pixel 0. Positions off either end count as 0, so coverage fades
            // towards the borders.
            for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[i] : 0;
            for (int i = 0; i < length; ++i) {
                // Adding half the window rounds to nearest. With radius 1, a lone 255 becomes 85
                // on itself and on both neighbours.
                p[static_cast<size_t>(i) * step] = static_cast<uint8_t>((sum + window / 2) / window);
                // Slides the window one pixel: the leftmost sample leaves and the next one on the
                // right enters, so each pixel costs two steps whatever the radius.
                const int out = i - radius, in = i + radius + 1;
                if (out >= 0) sum -= line[out];
                if (in < length) sum += line[in];
            }
        }
    }
};

// Premultiplied "over": a layer of `color` at `coverage` on top of what the pixel holds.
void composeOver(std::vector<uint8_t>& rgba, const Coverage& coverage, const Color4B& color)
{
    for (size_t i = 0; i < coverage.alpha.size(); ++i) {
        // The layer's alpha at this pixel: glyph coverage scaled by the colour's own alpha.
        const unsigned a = coverage.alpha[i] * color.a / 255u;
        if (a == 0) continue;
        uint8_t* px = &rgba[i * 4];
        const unsigned keep = 255 - a;
        // `color` is not premultiplied, so it is multiplied by `a` here, while the stored pixel
        // already is and only takes `keep`. The weights add up to 255, so the result stays within
        // a byte. White at a = 128 over an empty pixel gives 128 in all four channels.
        px[0] = static_cast<uint8_t>((color.r * a + px[0] * keep + 127) / 255);
        px[1] = static_cast<uint8_t>((color.g * a + px[1] * keep + 127) / 255);
        px[2] = static_cast<uint8_t>((color.b * a + px[2] * keep + 127) / 255);
        px[3] = static_cast<uint8_t>((255 * a + px[3] * keep + 127) / 255);
    }
}

}  // namespace

// Works in two passes: first it collects stamps and the ink they cover, which settles the image's
// size, then it draws them into layers and composes those from back to front.
RasterisedText rasteriseText(FontFace& face, const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                             bool clipToContent)
{
    const float s = pixelsPerUnit;
    // Outline growth in pixels; 0 turns off each outline step below.
    const float grow = style.outline ? std::max(0.0f, style.outlineSize) * s : 0;
    std::vector<Stamp> fills, outlines;
    PixelBox ink;
    for (const PlacedGlyph& g : layout.glyphs) {
        // Pens and baselines snap to whole pixels because stamps are copied without resampling.
        const int penX = static_cast<int>(std::lround(g.x * s));
        const int baseline = static_cast<int>(std::lround(g.baseline * s));
        const GlyphBitmap& fill = face.glyph(g.glyph);
        // Glyphs with no pixels, such as a space usually is, add neither a stamp nor ink.
        if (fill.width > 0 && fill.rows > 0) {
            fills.push_back({&fill, penX + fill.left, baseline + fill.top});
            ink.add(fills.back().box());
        }
        if (grow > 0) {
            const GlyphBitmap& grown = face.glyph(g.glyph, grow);
            if (grown.width > 0 && grown.rows > 0) {
                outlines.push_back({&grown, penX + grown.left, baseline + grown.top});
                ink.add(outlines.back().box());
            }
        }
    }

    const int shadowX = static_cast<int>(std::lround(style.shadowOffset.x * s));
    const int shadowY = static_cast<int>(std::lround(style.shadowOffset.y * s));
    const int blur = static_cast<int>(std::lround(std::max(0.0f, style.shadowBlur) * s));
    // The small bias keeps float error from adding a pixel: 100.0005 still gives 100, not 101.
    PixelBox box{0, 0, static_cast<int>(std::ceil(layout.contentSize.width * s - 1e-3f)),
                 static_cast<int>(std::ceil(layout.contentSize.height * s - 1e-3f))};
    // Kept before the box grows, as the limit for `clipToContent`.
    const PixelBox contentBox = box;
    box.add(ink);
    if (style.shadow) box.add(ink.shifted(shadowX, shadowY).grown(blur * 2));
    if (clipToContent) box = box.clipped(contentBox);
    // An oversized image keeps its left and top parts: x1 is pulled in, and y0 is raised because y
    // goes up.
    box.x1 = std::min(box.x1, box.x0 + kMaxImageSide);
    box.y0 = std::max(box.y0, box.y1 - kMaxImageSide);

    RasterisedText out;
    // Without ink the result is an empty image, even when the content box has a size.
    if (box.empty() || ink.empty()) return out;
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    // Taken from the whole-pixel box, not from the content size, so that one image pixel stays one
    // device pixel when drawn at this scale.
    out.rect = Rect(box.x0 / s, box.y0 / s, width / s, height / s);

    Coverage fillCoverage(width, height);
    for (const Stamp& st : fills) fillCoverage.stamp(st, box.x0, box.y1);
    // Takes no memory without an outline; `outlines` is then empty too, so nothing is stamped into
    // it.
    Coverage outlineCoverage(grow > 0 ? width : 0, grow > 0 ? height : 0);
    for (const Stamp& st : outlines) outlineCoverage.stamp(st, box.x0, box.y1);

    out.image.width = width;
    out.image.height = height;
    out.image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    if (style.shadow && style.shadowColor.a > 0) {
        // The shadow is cast by outline and fill together, joined by maximum. It is a copy, since
        // the two layers are still needed unshifted below.
        Coverage silhouette = grow > 0 ? outlineCoverage : fillCoverage;
        if (grow > 0)
            for (size_t i = 0; i < silhouette.alpha.size(); ++i)
                silhouette.alpha[i] = std::max(silhouette.alpha[i], fillCoverage.alpha[i]);
        Coverage shadow = silhouette.shifted(shadowX, shadowY);
        shadow.blur(blur);
        composeOver(out.image.rgba, shadow, style.shadowColor);
    }
    if (grow > 0) composeOver(out.image.rgba, outlineCoverage, style.outlineColor);
    // Last, so the fill covers the inner part of the outline layer.
    composeOver(out.image.rgba, fillCoverage, style.textColor);
    return out;
}

}  // namespace stage
