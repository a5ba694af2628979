// An opaque picture kept as the PNG encoder wants it: colour without alpha, each row after a byte
// for its filter, top row first. A screenshot is read into it a band at a time, straight from the
// screen: a quarter smaller than its RGBA, and no second copy on the way to its file.
#pragma once

#include "engine/io/Image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

struct OpaqueRows {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;  // height rows of rowBytes()

    OpaqueRows() = default;
    // width x height black pixels; none when either is not positive.
    OpaqueRows(int width, int height);
    // The colours of `image`, whatever its alpha (a screen as a phone shows it).
    static OpaqueRows of(const Image& image);

    bool empty() const { return width <= 0 || height <= 0; }
    size_t rowBytes() const { return 1 + 3 * static_cast<size_t>(width); }
    // Row y's colours, three bytes a pixel.
    uint8_t* row(int y) { return bytes.data() + static_cast<size_t>(y) * rowBytes() + 1; }
    const uint8_t* row(int y) const { return bytes.data() + static_cast<size_t>(y) * rowBytes() + 1; }
    // Row y from `width` RGBA pixels, their alpha dropped.
    void setRow(int y, const uint8_t* rgba);
};

}  // namespace stage
