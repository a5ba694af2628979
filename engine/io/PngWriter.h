// PNG encoding of our premultiplied images, saved with ordinary (straight) alpha as viewers expect.
#pragma once

#include "engine/io/Image.h"
#include "engine/io/OpaqueRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

// Straight-alpha copy of premultiplied pixels (colour / alpha, rounded; transparent pixels black).
Image unpremultiplied(const Image& image);

// The PNG bytes of `image` (premultiplied RGBA); empty, with `error` set, when it cannot be encoded.
std::vector<uint8_t> encodePng(const Image& image, std::string* error = nullptr);
// The same for a picture that is not needed afterwards: an opaque one is filtered in its own
// buffer, so a screenshot costs no second copy of the screen on the way to its file.
std::vector<uint8_t> encodePng(Image&& image, std::string* error = nullptr);
// The PNG of an opaque picture's rows: the bytes encodePng writes for it as an Image. They are
// filtered in their own buffer, which is gone once the PNG is made.
std::vector<uint8_t> encodePng(OpaqueRows&& rows, std::string* error = nullptr);

// An opaque picture's PNG given a band of rows at a time, top first, so the whole picture is never
// held as RGBA (a contact sheet is tens of megabytes so): the bytes encodePng writes for it.
class OpaquePngBuilder {
public:
    OpaquePngBuilder(int width, int height);
    // The next rows: `band.width` must be the picture's and every pixel opaque.
    void addRows(const Image& band);
    // The PNG; empty, with `error` set, when a band did not fit or rows are missing.
    std::vector<uint8_t> finish(std::string* error = nullptr);

private:
    OpaqueRows _rows;
    int _added = 0;  // rows so far
    std::string _error;
};

// Encodes and writes to a full path; false, with a logged error, on any failure.
bool writePng(const Image& image, const std::string& fullPath);

}  // namespace stage
