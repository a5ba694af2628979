// PNG writing with libpng.
#include "engine/io/PngWriter.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <png.h>

#include <algorithm>

namespace stage {

// Turns premultiplied RGBA images into PNG bytes or files. writePng calls encodePng, which checks
// the buffer, takes a straight-alpha copy from unpremultiplied only if some pixel is not opaque,
// and passes it to encodeRows. libpng's callbacks there collect bytes and the error text in one
// PngOutput, and an empty byte vector is how failure travels back up.
Image unpremultiplied(const Image& image)
{
    Image straight = image;
    for (size_t i = 0; i + 3 < straight.rgba.size(); i += 4) {
        const unsigned a = straight.rgba[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Alpha 0 is handled apart to avoid dividing by zero, and a colour above its
            // alpha would exceed 255, hence the clamp below.
            const unsigned value = a == 0 ? 0 : (straight.rgba[i + c] * 255u + a / 2) / a;
            straight.rgba[i + c] = static_cast<uint8_t>(std::min(value, 255u));
        }
    }
    return straight;
}

namespace {

struct PngOutput {
    std::vector<uint8_t> bytes;
    std::string error;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

// Must not return to libpng, so it stores the message first and then jumps to the setjmp in
// encodeRows.
[[noreturn]] void onPngError(png_structp png, png_const_charp message)
{
    auto* out = static_cast<PngOutput*>(png_get_error_ptr(png));
    out->error = message ? message : "unknown libpng error";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so nothing with a destructor may live in this frame.
bool encodeRows(const Image& straight, PngOutput& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A failed write comes back here with a nonzero setjmp. Both pointers were set before it and
    // are unchanged since, so they can still be destroyed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    // Fast settings (measured in render_bench): a share or a screenshot must not stall the game
    // for long, and our pictures, flat colour and gradients, still compress well.
    png_set_compression_level(png, 2);
    // SUB stores each byte as its difference from the pixel to the left, so flat runs become
    // zeros.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(straight.width), static_cast<png_uint_32>(straight.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(straight.width) * 4;
    for (int y = 0; y < straight.height; ++y)
        png_write_row(png, const_cast<png_bytep>(straight.rgba.data() + y * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image, std::string* error)
{
    auto failed = [error](const std::string& why) {
        if (error) *error = why;
        return std::vector<uint8_t>{};
    };
    if (image.empty()) return failed("the image is empty");
    // encodeRows reads width * 4 bytes per row unchecked, so a 3x2 image must hold exactly 24. The
    // cast makes the product size_t rather than int.
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return failed("the pixel buffer does not match " + std::to_string(image.width) + "x" +
                      std::to_string(image.height));

    // A screenshot is opaque: its straight colours are the premultiplied ones, so no copy is needed.
    bool opaque = true;
    for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    Image straightCopy;
    if (!opaque) straightCopy = unpremultiplied(image);
    const Image& straight = opaque ? image : straightCopy;
    PngOutput out;
    out.bytes.reserve(straight.rgba.size() / 4);
    if (!encodeRows(straight, out)) return failed("libpng: " + (out.error.empty() ? "out of memory" : out.error));
    // A member is not moved implicitly on return, so without std::move the bytes would be copied.
    return std::move(out.bytes);
}

bool writePng(const Image& image, const std::string& fullPath)
{
    std::string error;
    const std::vector<uint8_t> bytes = encodePng(image, &error);
    if (bytes.empty()) {
        log::error("cannot encode \"" + fullPath + "\" as PNG: " + error);
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(bytes, fullPath);
}

}  // namespace stage
