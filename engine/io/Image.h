// Decoded images: RGBA8 pixels, premultiplied by alpha, first row at the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, premultiplied

    bool empty() const { return width == 0 || height == 0; }

    // PNG or JPEG bytes; an empty image (and `error` set) when they cannot be decoded.
    static Image decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Loads through the search paths; empty (with a warning) when missing or broken.
    static Image load(const std::string& name);
};

}  // namespace stage
