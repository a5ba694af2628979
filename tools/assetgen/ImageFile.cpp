// PNG through libpng, JPEG through TurboJPEG; both deterministic for the same pixels.
#include "ImageFile.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

// Straight RGBA rows from cairo's premultiplied native-endian ARGB32.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Input rows are located by cairo's stride, in bytes, while the output is packed at w * 4
        // bytes per row, as encodePng() expects.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* o = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // Shifting the 32-bit value, rather than picking bytes, gives the same channels on
            // either byte order.
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Adding a / 2 rounds to nearest. For a = 128 and r = 64: (16320 + 64) / 128 =
                // 128.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                // Valid premultiplied colour never exceeds its alpha, but other input could: r =
                // 200 with a = 100 gives 510, which the cast to a byte would turn into 254.
                if (r > 255) r = 255;
                if (g > 255) g = 255;
                if (b > 255) b = 255;
            }
            o[x * 4 + 0] = static_cast<uint8_t>(r);
            o[x * 4 + 1] = static_cast<uint8_t>(g);
            o[x * 4 + 2] = static_cast<uint8_t>(b);
            o[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

// libpng calls this for each piece of output; the io pointer is the vector that encodePng()
// registered, so the file grows in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but a null callback would make libpng fall back to its default, which
// treats the io pointer as a FILE.
void flushNothing(png_structp) {}

}  // namespace

bool hasExtension(const std::string& fileName, const std::string& extension)
{
    // The size test must come first, or the subtraction would wrap for names shorter than the
    // extension. The comparison is case-sensitive, so "A.PNG" does not match ".png".
    return fileName.size() >= extension.size() &&
           fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
}

std::vector<uint8_t> encodePng(cairo_surface_t* surface)
{
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Both vectors are built before setjmp, so an error jump does not cross their construction and
    // they are still released on return.
    std::vector<uint8_t> rgba = straightRgba(surface);
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // libpng reports errors by jumping back here, so this must precede the writing calls. The
    // empty result is what generate() takes as a failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    // The level affects the compressed bytes. This source file is part of the digest of each
    // recipe whose source is readable, so changing the level makes those stamps stale.
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + static_cast<size_t>(y) * w * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> encodeJpeg(cairo_surface_t* surface, int quality)
{
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Premultiplied colour over black is the colour itself: flattening is dropping alpha.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint8_t* o = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
            // Each cast keeps the low 8 bits: red from bits 16 to 23, then green, then blue. A
            // colour of 200 at alpha 128 is stored as about 100, which is also its value over
            // black.
            o[0] = static_cast<uint8_t>(row[x] >> 16);
            o[1] = static_cast<uint8_t>(row[x] >> 8);
            o[2] = static_cast<uint8_t>(row[x]);
        }
    }
    tjhandle handle = tjInitCompress();
    if (!handle) return {};
    // A null pointer and zero size let TurboJPEG allocate the buffer itself, which is why it must
    // be released with tjFree().
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The pitch of 0 means rows packed at w * 3 bytes, as built above. TJSAMP_444 keeps colour at
    // full resolution.
    const int rc =
        tjCompress2(handle, rgb.data(), w, 0, h, TJPF_RGB, &jpeg, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::vector<uint8_t> out;
    // The bytes are copied before the buffer is freed; after a failure `out` stays empty, which
    // callers read as an error.
    if (rc == 0) out.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

std::vector<uint8_t> encodeFor(const std::string& fileName, cairo_surface_t* surface)
{
    // The JPEG branch uses the default quality from the header. Matching is exact, so ".jpeg" gets
    // the empty result.
    if (hasExtension(fileName, ".png")) return encodePng(surface);
    if (hasExtension(fileName, ".jpg")) return encodeJpeg(surface);
    return {};
}

cairo_surface_t* loadImage(const std::string& path, std::string* error)
{
    if (hasExtension(path, ".png")) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        // cairo returns a surface in an error state rather than null, so the status has to be
        // checked, and even a failed surface must be destroyed.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            if (error) *error = cairo_status_to_string(cairo_surface_status(s));
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as zero bytes, so both cases share one message.
    if (bytes.empty()) {
        if (error) *error = "missing or empty";
        return nullptr;
    }
    tjhandle handle = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    // The header is decoded first because the surface needs its dimensions before any pixels can
    // be written.
    if (!handle || tjDecompressHeader3(handle, bytes.data(), bytes.size(), &w, &h, &sub, &space) != 0) {
        if (error) *error = "not a JPEG";
        if (handle) tjDestroy(handle);
        return nullptr;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    // BGRX in memory is cairo's native RGB24 on little-endian machines.
    const int rc = tjDecompress2(handle, bytes.data(), bytes.size(), cairo_image_surface_get_data(s), w,
                                 cairo_image_surface_get_stride(s), h, TJPF_BGRX, 0);
    tjDestroy(handle);
    // The decoder wrote behind cairo's back: the flush before and this call after are what cairo
    // requires around direct pixel access.
    cairo_surface_mark_dirty(s);
    if (rc != 0) {
        if (error) *error = "undecodable JPEG";
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The result is not checked here: if the folder is missing, opening the temporary file fails
    // below and reports it.
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The temporary file sits beside its target, so the rename stays in one folder. Its name is
    // fixed, so two threads must not write the same path at once; selectAssets() leaves one recipe
    // per file name.
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream, and so writes out its buffer, before the rename. A
        // failed open makes the write fail too, so the one check below covers both.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            if (error) *error = "cannot write " + temp;
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot rename " + temp + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace assetgen
