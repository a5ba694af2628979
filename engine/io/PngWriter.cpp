// PNG writing: libdeflate where the platform has it, libpng otherwise.
#include "engine/io/PngWriter.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#ifdef WEDDING_LIBDEFLATE
#include <libdeflate.h>

#include <memory>
#else
#include <png.h>

#include <functional>
#endif

#include <algorithm>
#include <cstddef>

namespace stage {
namespace {

// Colour / alpha, rounded; black where transparent.
uint8_t straightChannel(unsigned premultiplied, unsigned alpha)
{
    return static_cast<uint8_t>(alpha == 0 ? 0 : std::min((premultiplied * 255u + alpha / 2) / alpha, 255u));
}

}  // namespace

Image unpremultiplied(const Image& image)
{
    Image straight = image;
    for (size_t i = 0; i + 3 < straight.rgba.size(); i += 4) {
        const unsigned a = straight.rgba[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) straight.rgba[i + c] = straightChannel(straight.rgba[i + c], a);
    }
    return straight;
}

namespace {

bool isOpaque(const Image& image)
{
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

#ifdef WEDDING_LIBDEFLATE

// libdeflate compresses a whole buffer at once, about twice as fast as zlib at the same size
// (measured on the demo's shots); the PNG around it is three chunks we write ourselves.

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size)
{
    put32(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    put32(out, libdeflate_crc32(0, out.data() + typeAt, size + 4));
}

// Rows in PNG order, each a filter byte then straight colour, filtered by the difference from
// the pixel to the left ("sub"): cheap, and our flat colours and gradients compress well with it.
// An opaque picture goes without its alpha channel, a quarter less to compress. `out` may be the
// pixels' own buffer when `channels` is 3: a row's output (1 + 3 w bytes) never reaches past the
// input of the pixel it is at (4 bytes each), and each pixel is read before its output is written.
void filterRows(const uint8_t* pixels, size_t width, size_t height, int channels, uint8_t* out)
{
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = pixels + y * width * 4;
        uint8_t left[4] = {0, 0, 0, 0};
        for (size_t x = 0; x < width; ++x, in += 4) {
            uint8_t straight[4] = {in[0], in[1], in[2], in[3]};
            if (straight[3] != 255)
                for (int c = 0; c < 3; ++c) straight[c] = straightChannel(straight[c], straight[3]);
            if (x == 0) *out++ = 1;  // sub
            for (int c = 0; c < channels; ++c) {
                *out++ = static_cast<uint8_t>(straight[c] - left[c]);
                left[c] = straight[c];
            }
        }
    }
}

size_t filteredSize(const Image& image, int channels)
{
    return (static_cast<size_t>(image.width) * static_cast<size_t>(channels) + 1) * static_cast<size_t>(image.height);
}

struct Packed {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
};

// The filtered rows deflated; empty, with `error` set, on failure.
Packed deflateRows(const uint8_t* rows, size_t rowBytes, std::string& error)
{
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(libdeflate_alloc_compressor(1),
                                                                                        libdeflate_free_compressor);
    if (!compressor) {
        error = "out of memory";
        return {};
    }
    // A screenshot shrinks to a fifth or so: try a buffer of half the rows first, so the
    // worst-case one is only ever touched for pictures that hardly compress. Left uninitialised,
    // a buffer's pages cost memory only where the compressor writes.
    Packed packed;
    for (const size_t room : {rowBytes / 2 + 1024, libdeflate_zlib_compress_bound(compressor.get(), rowBytes)}) {
        packed.bytes.reset(new uint8_t[room]);
        packed.size = libdeflate_zlib_compress(compressor.get(), rows, rowBytes, packed.bytes.get(), room);
        if (packed.size) break;
    }
    if (!packed.size) error = "libdeflate could not compress the rows";
    return packed;
}

// The PNG file around deflated rows.
std::vector<uint8_t> pngAround(const Packed& packed, int width, int height, int channels)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(packed.size + 64);
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    // 8 bits a channel, RGB or RGBA, deflate, adaptive filtering, no interlace.
    for (const uint8_t b : {uint8_t{8}, uint8_t(channels == 3 ? 2 : 6), uint8_t{0}, uint8_t{0}, uint8_t{0}})
        header.push_back(b);
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", packed.bytes.get(), packed.size);
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

std::vector<uint8_t> encodeImage(const Image& image, std::string& error)
{
    const int channels = isOpaque(image) ? 3 : 4;
    std::vector<uint8_t> rows(filteredSize(image, channels));
    filterRows(image.rgba.data(), static_cast<size_t>(image.width), static_cast<size_t>(image.height), channels,
               rows.data());
    const Packed packed = deflateRows(rows.data(), rows.size(), error);
    if (!packed.size) return {};
    rows = {};  // the rows go before the file is put together
    return pngAround(packed, image.width, image.height, channels);
}

std::vector<uint8_t> encodeImage(Image&& image, std::string& error)
{
    if (!isOpaque(image)) return encodeImage(static_cast<const Image&>(image), error);
    Image rows = std::move(image);
    const int width = rows.width, height = rows.height;
    filterRows(rows.rgba.data(), static_cast<size_t>(width), static_cast<size_t>(height), 3, rows.rgba.data());
    const Packed packed = deflateRows(rows.rgba.data(), filteredSize(rows, 3), error);
    if (!packed.size) return {};
    rows = {};
    return pngAround(packed, width, height, 3);
}

// The "sub" filter of filterRows() on rows without alpha, in their own buffer: right to left, so
// each pixel is taken from the one before it while that one is still unfiltered.
void filterInPlace(OpaqueRows& rows)
{
    const size_t colourBytes = 3 * static_cast<size_t>(rows.width);
    for (int y = 0; y < rows.height; ++y) {
        uint8_t* row = rows.row(y);
        row[-1] = 1;  // sub
        for (size_t i = colourBytes; i-- > 3;) row[i] = static_cast<uint8_t>(row[i] - row[i - 3]);
    }
}

std::vector<uint8_t> encodeOpaqueRows(OpaqueRows&& given, std::string& error)
{
    OpaqueRows rows = std::move(given);
    filterInPlace(rows);
    const Packed packed = deflateRows(rows.bytes.data(), rows.bytes.size(), error);
    const int width = rows.width, height = rows.height;
    rows = {};
    if (!packed.size) return {};
    return pngAround(packed, width, height, 3);
}

#else  // libpng: the browser build, which has no libdeflate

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
// `rowAt(y)` gives row y as straight RGBA.
bool encodeRows(int width, int height, const std::function<const uint8_t*(int)>& rowAt, PngOutput& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    // Fast settings (measured in render_bench): a share or a screenshot must not stall the game
    // for long, and our pictures, flat colour and gradients, still compress well.
    png_set_compression_level(png, 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rowAt(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<uint8_t> encodeImage(const Image& image, std::string& error)
{
    // A screenshot is opaque: its straight colours are the premultiplied ones, so no copy is needed.
    const bool opaque = isOpaque(image);
    Image straightCopy;
    if (!opaque) straightCopy = unpremultiplied(image);
    const Image& straight = opaque ? image : straightCopy;
    PngOutput out;
    out.bytes.reserve(straight.rgba.size() / 4);
    const size_t stride = static_cast<size_t>(straight.width) * 4;
    if (!encodeRows(
            straight.width, straight.height, [&](int y) { return straight.rgba.data() + y * stride; }, out)) {
        error = "libpng: " + (out.error.empty() ? "out of memory" : out.error);
        return {};
    }
    return std::move(out.bytes);
}

std::vector<uint8_t> encodeImage(Image&& image, std::string& error)
{
    return encodeImage(static_cast<const Image&>(image), error);
}

// Written as RGBA like every other picture here, a row at a time.
std::vector<uint8_t> encodeOpaqueRows(OpaqueRows&& given, std::string& error)
{
    const OpaqueRows rows = std::move(given);
    std::vector<uint8_t> rgba(static_cast<size_t>(rows.width) * 4, 255);
    auto rowAt = [&](int y) {
        const uint8_t* colour = rows.row(y);
        for (size_t x = 0; x < static_cast<size_t>(rows.width); ++x)
            for (size_t c = 0; c < 3; ++c) rgba[x * 4 + c] = colour[x * 3 + c];
        return rgba.data();
    };
    PngOutput out;
    out.bytes.reserve(static_cast<size_t>(rows.width) * rows.height);
    if (!encodeRows(rows.width, rows.height, rowAt, out)) {
        error = "libpng: " + (out.error.empty() ? "out of memory" : out.error);
        return {};
    }
    return std::move(out.bytes);
}

#endif

std::string unencodable(const Image& image)
{
    if (image.empty()) return "the image is empty";
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return "the pixel buffer does not match " + std::to_string(image.width) + "x" + std::to_string(image.height);
    return "";
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image, std::string* error)
{
    std::string why = unencodable(image);
    std::vector<uint8_t> png;
    if (why.empty()) png = encodeImage(image, why);
    if (png.empty() && error) *error = why;
    return png;
}

std::vector<uint8_t> encodePng(Image&& image, std::string* error)
{
    std::string why = unencodable(image);
    std::vector<uint8_t> png;
    if (why.empty()) png = encodeImage(std::move(image), why);
    if (png.empty() && error) *error = why;
    return png;
}

std::vector<uint8_t> encodePng(OpaqueRows&& rows, std::string* error)
{
    std::string why;
    if (rows.empty())
        why = "the image is empty";
    else if (rows.bytes.size() != rows.rowBytes() * static_cast<size_t>(rows.height))
        why = "the pixel buffer does not match " + std::to_string(rows.width) + "x" + std::to_string(rows.height);
    std::vector<uint8_t> png;
    if (why.empty()) png = encodeOpaqueRows(std::move(rows), why);
    if (png.empty() && error) *error = why;
    return png;
}

OpaquePngBuilder::OpaquePngBuilder(int width, int height) : _rows(width, height)
{
    if (width <= 0 || height <= 0) _error = "the picture is " + std::to_string(width) + "x" + std::to_string(height);
}

void OpaquePngBuilder::addRows(const Image& band)
{
    if (!_error.empty()) return;
    if (!unencodable(band).empty() || band.width != _rows.width || band.height > _rows.height - _added) {
        _error = "rows of " + std::to_string(band.width) + "x" + std::to_string(band.height) + " do not fit a " +
                 std::to_string(_rows.width) + "x" + std::to_string(_rows.height) + " picture after " +
                 std::to_string(_added) + " rows";
    } else if (!isOpaque(band)) {
        _error = "the rows from " + std::to_string(_added) + " are not opaque";
    } else {
        for (int y = 0; y < band.height; ++y)
            _rows.setRow(_added + y, band.rgba.data() + static_cast<size_t>(y) * band.width * 4);
        _added += band.height;
    }
}

std::vector<uint8_t> OpaquePngBuilder::finish(std::string* error)
{
    std::string why = _error;
    if (why.empty() && _added != _rows.height)
        why = std::to_string(_added) + " of the picture's " + std::to_string(_rows.height) + " rows were given";
    std::vector<uint8_t> png;
    if (why.empty()) png = encodePng(std::move(_rows), &why);
    _rows = {};
    _error = "the picture was finished already";
    if (png.empty() && error) *error = why;
    return png;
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
