// glReadPixels into an Image.
#include "engine/render/gl/FramebufferPixels.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace stage {

Image readFramebufferPixels(int width, int height, RowOrder order, int x, int y)
{
    Image image;
    // Checked before the resize: a negative size cast to size_t would ask for an enormous buffer.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    // RGBA rows are a multiple of 4 bytes, so this alignment adds no padding and the rows lie
    // packed.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (order == RowOrder::BottomFirst) {
        const size_t stride = static_cast<size_t>(width) * 4;
        // Swaps rows from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and
        // row 2 stays.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(image.rgba.begin() + top * stride, image.rgba.begin() + (top + 1) * stride,
                             image.rgba.begin() + bottom * stride);
    }
    return image;
}

OpaqueRows readFramebufferOpaqueRows(int width, int height, int x, int y)
{
    OpaqueRows rows(width, height);
    if (rows.empty()) return rows;
    constexpr int kBandRows = 64;
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> band(stride * kBandRows);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // From the top: the framebuffer's rows go bottom-up.
    for (int top = 0; top < height; top += kBandRows) {
        const int count = std::min(kBandRows, height - top);
        // With height 100 the first band reads 64 rows from y + 36 and the second the last 36 from
        // y. Inside a band GL's last row is the topmost, hence the reversed index below.
        glReadPixels(x, y + height - top - count, width, count, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        for (int i = 0; i < count; ++i) rows.setRow(top + i, band.data() + static_cast<size_t>(count - 1 - i) * stride);
    }
    return rows;
}

}  // namespace stage
