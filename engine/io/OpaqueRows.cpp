// Opaque pictures as the PNG encoder keeps their rows.
#include "engine/io/OpaqueRows.h"

namespace stage {

// Packs RGBA pixels into RGB rows, each after a spare byte for the PNG filter type; of() sizes the
// buffer through the constructor, then fills it with setRow().
OpaqueRows::OpaqueRows(int w, int h)
{
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    bytes.resize(rowBytes() * static_cast<size_t>(h));
}

OpaqueRows OpaqueRows::of(const Image& image)
{
    // A buffer of the wrong size gives empty rows, since the loop below trusts width and height.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return {};
    OpaqueRows rows(image.width, image.height);
    for (int y = 0; y < image.height; ++y) rows.setRow(y, image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
    return rows;
}

void OpaqueRows::setRow(int y, const uint8_t* rgba)
{
    uint8_t* out = row(y);
    for (int x = 0; x < width; ++x, rgba += 4, out += 3) {
        out[0] = rgba[0];
        out[1] = rgba[1];
        out[2] = rgba[2];
    }
}

}  // namespace stage
