// A contact sheet: every screenshot of a run as a small captioned tile, in rows, in the order taken.
#pragma once

#include "engine/io/Image.h"
#include "engine/io/OpaqueRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {
class FontFile;
}

namespace hosts {

class ContactSheet {
public:
    // Tiles are this many pixels wide, as tall as the shot's shape needs; the caption goes below.
    static constexpr int kTileWidth = 270;
    static constexpr int kCaptionHeight = 34;
    static constexpr int kGap = 12;
    static constexpr uint8_t kBackground = 24;  // a dark grey, so light and dark pictures both stand out

    // What the sheet keeps of a shot: a shrunk copy, packed as PNG (a sheet of a long run would
    // otherwise hold megabytes of thumbnails), and its caption.
    struct Tile {
        std::vector<uint8_t> png;
        int width = 0, height = 0;
        std::string caption;
    };
    // The tile of `shot`; pure, so shots make theirs on their worker threads.
    static Tile tileOf(const stage::Image& shot, std::string caption);
    static Tile tileOf(const stage::OpaqueRows& shot, std::string caption);
    void add(Tile tile) { _tiles.push_back(std::move(tile)); }
    void add(const stage::Image& shot, std::string caption) { add(tileOf(shot, std::move(caption))); }

    size_t size() const { return _tiles.size(); }

    // Columns for `count` tiles of `cellWidth` x `cellHeight`: about as wide as the sheet is tall.
    static int columnsFor(size_t count, int cellWidth, int cellHeight);

    // The sheet, opaque; captions are drawn with `font` (none when it is null). Empty without tiles.
    stage::Image compose(const std::shared_ptr<stage::FontFile>& font) const;
    // The PNG of compose(), made a row of tiles at a time so the whole sheet is never held as
    // pixels; empty, with `error` set, without tiles or when it cannot be encoded.
    std::vector<uint8_t> composePng(const std::shared_ptr<stage::FontFile>& font, std::string* error) const;

    // `image` shrunk to `width` pixels across (never grown), each pixel the mean of those it covers.
    static stage::Image shrink(const stage::Image& image, int width);
    static stage::Image shrink(const stage::OpaqueRows& rows, int width);

private:
    struct Layout {
        int width = 0, height = 0;
        int columns = 0;
        int tileHeight = 0, cellWidth = 0, cellHeight = 0;
    };
    Layout layout() const;
    // Rows top to top + height - 1 of the sheet.
    stage::Image composeRows(const std::shared_ptr<stage::FontFile>& font, const Layout& layout, int top,
                             int height) const;

    std::vector<Tile> _tiles;
};

}  // namespace hosts
