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

    // PNG or JPEG bytes; an empty image (and `error` set) when they cannot be decoded. A picture
    // that decodes only in part (a JPEG cut short) is kept, and `damage` says what was wrong.
    static Image decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr, std::string* damage = nullptr);
    // Loads through the search paths; empty (with a warning) when missing or broken, and a
    // damaged picture with a warning.
    static Image load(const std::string& name);
    // The once-per-file warning for a picture that decoded only in part.
    static void warnDamaged(const std::string& name, const std::string& damage);
};

}  // namespace stage
