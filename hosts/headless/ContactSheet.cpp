// Contact sheet: box-filtered thumbnails on a dark ground, each with its caption centred below.
#include "hosts/headless/ContactSheet.h"

#include "engine/io/PngWriter.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hosts {
namespace {

// Turns shots into small captioned tiles and lays them out on a grid. Each shot is shrunk and
// packed as PNG when its tile is made, and unpacked again only while a sheet is drawn. The grid's
// measures come from the whole set of tiles, and composeRows draws one horizontal band of that
// grid. compose asks for a single band as tall as the sheet, while composePng asks for one band
// after another and feeds them to the PNG builder. Bands may cut through cells, which works
// because blit clips.
constexpr float kCaptionFontSize = 19;

// `picture` copied into `sheet` with its top-left corner at (left, top), clipped to the sheet.
void blit(stage::Image& sheet, const stage::Image& picture, int left, int top)
{
    // Rows and columns outside the sheet are skipped, not refused: a band passes a negative `top`
    // for a tile that began in the band above.
    for (int y = 0; y < picture.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= sheet.height) continue;
        for (int x = 0; x < picture.width; ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= sheet.width) continue;
            const size_t from = (static_cast<size_t>(y) * picture.width + x) * 4;
            const size_t to = (static_cast<size_t>(sy) * sheet.width + sx) * 4;
            // Premultiplied "over" an opaque ground.
            const unsigned a = picture.rgba[from + 3];
            // Adding 127 before dividing by 255 rounds to nearest: colour 100 with alpha 128 over
            // ground 24 gives 100 + (24 * 127 + 127) / 255 = 112. The sum stays within a byte only
            // while no colour exceeds its own alpha, as premultiplied pixels guarantee.
            for (int c = 0; c < 3; ++c)
                sheet.rgba[to + c] =
                    static_cast<uint8_t>(picture.rgba[from + c] + (sheet.rgba[to + c] * (255u - a) + 127u) / 255u);
            sheet.rgba[to + 3] = 255;
        }
    }
}

// The caption in white, shrunk to fit the box when it is long, centred in it.
void drawCaption(stage::Image& sheet, stage::FontFile& font, const std::string& caption, int left, int top, int width,
                 int height)
{
    stage::TextLayoutOptions options;
    options.fontSize = kCaptionFontSize;
    options.box = {static_cast<float>(width), static_cast<float>(height)};
    options.hAlign = stage::TextHAlignment::CENTER;
    options.vAlign = stage::TextVAlignment::CENTER;
    options.shrinkToFit = true;
    const stage::TextLayout layout = stage::layoutText(font, stage::utf8::decode(caption), options);
    // The face is fetched at the layout's size, not kCaptionFontSize, because a long caption may
    // have been shrunk and its glyphs must match the positions laid out.
    auto face = stage::FontCache::instance().face(stage::FontCache::instance().file(font.path()), layout.fontSize);
    if (!face || !face->isValid()) return;
    stage::TextStyle style;
    style.textColor = {235, 235, 235, 255};
    const stage::RasterisedText text = stage::rasteriseText(*face, layout, style, 1, true);
    if (text.image.empty()) return;
    // The layout's space has y up from the box's bottom; the sheet's rows go down from the top.
    const int x = left + static_cast<int>(std::lround(text.rect.origin.x));
    // With a 34 pixel box, ink starting 5 above the bottom and 20 tall begins 34 - 25 = 9 rows
    // below `top`.
    const int y = top + height - static_cast<int>(std::lround(text.rect.origin.y + text.rect.size.height));
    blit(sheet, text.image, x, y);
}

}  // namespace

namespace {

// `channels(x, y)` gives the four channels of a width x height picture's pixel; the picture shrunk
// to `outWidth` across, each pixel the mean of those it covers.
template <typename Channels>
stage::Image shrinkPixels(int width, int height, int outWidth, const Channels& channels)
{
    // A 1440 x 3120 picture at 270 across becomes 585 tall; a very flat one still keeps one row.
    // `width` must not be zero, which both shrink overloads check first.
    const int outHeight = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * outWidth / width)));
    stage::Image out;
    out.width = outWidth;
    out.height = outHeight;
    out.rgba.assign(static_cast<size_t>(outWidth) * outHeight * 4, 0);
    for (int y = 0; y < outHeight; ++y) {
        // Each block ends where the next begins, so no source pixel is lost or counted twice: 10
        // rows into 4 split at 0, 2, 5, 7 and 10. The product is taken in 64 bits so that it
        // cannot overflow an int.
        const int y0 = static_cast<int>(static_cast<int64_t>(y) * height / outHeight);
        // At least one row per block keeps the divisor `n` above zero.
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * height / outHeight));
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = static_cast<int>(static_cast<int64_t>(x) * width / outWidth);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * width / outWidth));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::array<uint8_t, 4> pixel = channels(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
                }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            const size_t o = (static_cast<size_t>(y) * outWidth + x) * 4;
            // Half of `n` is added to round to nearest: a sum of 10 over 4 pixels gives 3, not 2.
            for (int c = 0; c < 4; ++c) out.rgba[o + c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

// An empty picture gives a tile without PNG bytes, which composeRows leaves as a blank cell with
// its caption.
ContactSheet::Tile tileFrom(stage::Image small, std::string caption)
{
    // The size is read first, since `small` is given away to the encoder before the tile's width
    // and height are filled in.
    const int width = small.width, height = small.height;
    return {small.empty() ? std::vector<uint8_t>{} : stage::encodePng(std::move(small)), width, height,
            std::move(caption)};
}

}  // namespace

stage::Image ContactSheet::shrink(const stage::Image& image, int width)
{
    if (image.empty() || width <= 0) return {};
    // A picture already narrow enough keeps its size, so a tile can be narrower than kTileWidth.
    if (width >= image.width) return image;
    return shrinkPixels(image.width, image.height, width, [&](int x, int y) {
        const uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
        return std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]};
    });
}

stage::Image ContactSheet::shrink(const stage::OpaqueRows& rows, int width)
{
    if (rows.empty() || width <= 0) return {};
    // When the rows are narrow enough already, every block is one pixel and this amounts to a copy
    // with an alpha of 255 added.
    return shrinkPixels(rows.width, rows.height, std::min(width, rows.width), [&](int x, int y) {
        const uint8_t* p = rows.row(y) + static_cast<size_t>(x) * 3;
        return std::array<uint8_t, 4>{p[0], p[1], p[2], 255};
    });
}

ContactSheet::Tile ContactSheet::tileOf(const stage::Image& shot, std::string caption)
{
    return tileFrom(shrink(shot, kTileWidth), std::move(caption));
}

ContactSheet::Tile ContactSheet::tileOf(const stage::OpaqueRows& shot, std::string caption)
{
    return tileFrom(shrink(shot, kTileWidth), std::move(caption));
}

int ContactSheet::columnsFor(size_t count, int cellWidth, int cellHeight)
{
    if (count == 0) return 0;
    // c columns make a sheet c * w wide and (count / c) * h tall: equal when c = sqrt(count * h / w).
    const double balanced = std::sqrt(static_cast<double>(count) * cellHeight / std::max(1, cellWidth));
    // Ten cells of 282 x 631 give sqrt(22.4) = 4.7, so 5 columns and a grid of 1410 x 1262. The
    // upper bound avoids empty columns: a single such cell would otherwise get 2.
    return static_cast<int>(std::clamp<double>(std::ceil(balanced), 1, static_cast<double>(count)));
}

// Needs at least one tile: with none, columnsFor returns 0 and the row count would divide by it.
// Both callers return early in that case.
ContactSheet::Layout ContactSheet::layout() const
{
    Layout l;
    // The tallest tile sets the height of every cell, so shots of mixed shapes still line up.
    for (const Tile& t : _tiles) l.tileHeight = std::max(l.tileHeight, t.height);
    l.cellWidth = kTileWidth + kGap;
    l.cellHeight = l.tileHeight + kCaptionHeight + kGap;
    l.columns = columnsFor(_tiles.size(), l.cellWidth, l.cellHeight);
    // Rounds up, so a part-filled last row counts: 11 tiles in 5 columns make 3 rows.
    const int rows = static_cast<int>((_tiles.size() + l.columns - 1) / l.columns);
    // Each cell carries its gap on the right and below; the extra one is the left and top margin.
    l.width = kGap + l.columns * l.cellWidth;
    l.height = kGap + rows * l.cellHeight;
    return l;
}

stage::Image ContactSheet::composeRows(const std::shared_ptr<stage::FontFile>& font, const Layout& layout, int top,
                                       int height) const
{
    stage::Image sheet;
    sheet.width = layout.width;
    sheet.height = height;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, kBackground);
    // The fill above wrote the grey into alpha too; blit blends as if the ground were opaque, so
    // alpha is set before anything is drawn.
    for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    for (size_t i = 0; i < _tiles.size(); ++i) {
        const int left = kGap + static_cast<int>(i % layout.columns) * layout.cellWidth;
        // Measured from the band's first row, so it is negative for cells that start above the
        // band.
        const int cellTop = kGap + static_cast<int>(i / layout.columns) * layout.cellHeight - top;
        // A picture stays inside its cell; a caption's ink might reach a neighbouring row's.
        const bool pictureShows = cellTop < height && cellTop + layout.tileHeight > 0;
        // Captions are drawn for cells up to one cell height outside the band as well, so ink that
        // crosses a band's edge appears on both sides of it and the joined bands match compose().
        const bool captionMayShow = cellTop < height + layout.cellHeight && cellTop + 2 * layout.cellHeight > 0;
        if (pictureShows && !_tiles[i].png.empty()) {
            // Unpacked one at a time; a tile that cannot be read stays an empty cell.
            const stage::Image picture = stage::Image::decode(_tiles[i].png);
            // A shorter picture sits centred in its cell.
            blit(sheet, picture, left + (kTileWidth - picture.width) / 2,
                 cellTop + (layout.tileHeight - picture.height) / 2);
        }
        if (font && captionMayShow)
            drawCaption(sheet, *font, _tiles[i].caption, left, cellTop + layout.tileHeight, kTileWidth, kCaptionHeight);
    }
    return sheet;
}

stage::Image ContactSheet::compose(const std::shared_ptr<stage::FontFile>& font) const
{
    if (_tiles.empty()) return {};
    const Layout l = layout();
    return composeRows(font, l, 0, l.height);
}

std::vector<uint8_t> ContactSheet::composePng(const std::shared_ptr<stage::FontFile>& font, std::string* error) const
{
    if (_tiles.empty()) {
        if (error) *error = "no shot was taken before it";
        return {};
    }
    const Layout l = layout();
    stage::OpaquePngBuilder png(l.width, l.height);
    // The top margin shifts the cells down, so the last band holds just the closing gap: two rows
    // of 631 make a sheet of 1274, cut into 631, 631 and 12. All bands share one layout, and their
    // heights add up to the height given to the builder.
    for (int top = 0; top < l.height; top += l.cellHeight)
        png.addRows(composeRows(font, l, top, std::min(l.cellHeight, l.height - top)));
    return png.finish(error);
}

}  // namespace hosts
