// Image decoding with libpng and libjpeg(-turbo): maintained, continuously fuzzed decoders, so a
// broken resource file costs one warning and never the game.
#include "engine/io/Image.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace stage {
namespace {

// Far above any picture of the game; stops a forged header from asking for gigabytes.
constexpr uint32_t kMaxSide = 16384;
// Caps the area as well, since two sides within kMaxSide could still ask for 16384x16384. The
// limit is 67108864 pixels, so 8192x8192 just passes and takes 256 MiB at four bytes a pixel.
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;

bool sizeAllowed(uint64_t width, uint64_t height, std::string* error)
{
    // Refusing zero sides keeps Image::empty() a sign of failure: a successful decode has at least
    // one pixel.
    if (width == 0 || height == 0) {
        if (error) *error = "it has no pixels";
        return false;
    }
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        if (error) *error = "it is too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    return true;
}

bool isPng(const std::vector<uint8_t>& bytes)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first so that memcmp cannot read past a short buffer.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool isJpeg(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

Image decodePng(const std::vector<uint8_t>& bytes, std::string* error)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        if (error) *error = std::string("broken PNG: ") + png.message;
        png_image_free(&png);
        return {};
    }
    // Only the header has been read here, so a refused size costs no pixel buffer.
    if (!sizeAllowed(png.width, png.height, error)) {
        png_image_free(&png);
        return {};
    }
    // Straight alpha, 8 bits a channel; premultiplied below.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.rgba.resize(static_cast<size_t>(png.width) * png.height * 4);
    // A row stride of 0 means tightly packed rows, which matches the buffer size above.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        if (error) *error = std::string("broken PNG: ") + png.message;
        png_image_free(&png);
        return {};
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        // A shortcut only: with a = 255 the formula below gives each colour back unchanged.
        if (a == 255) continue;
        // Adding 127 rounds to nearest: colour 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where plain division would give 100. Alpha 0 turns the colours to 0.
        for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
    return image;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
    char firstWarning[JMSG_LENGTH_MAX];
};

// libjpeg requires error_exit not to return, so this saves the message and jumps back to the
// setjmp in decodeJpegInto.
void jpegFail(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Level -1 is libjpeg's corrupt-data warning (a file cut short among them): the picture still
// decodes, the unreadable rest grey, so the first such warning is kept for the caller to report.
void jpegWarning(j_common_ptr info, int level)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level >= 0 || errors->firstWarning[0] != '\0') return;
    (*info->err->format_message)(info, errors->firstWarning);
}

// Nothing with a destructor is made between the setjmp and a longjmp: the pixel and row buffers
// are the caller's.
bool decodeJpegInto(const std::vector<uint8_t>& bytes, Image& image, [[maybe_unused]] std::vector<uint8_t>& scanline,
                    std::string* error, std::string* damage)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFail;
    errors.manager.emit_message = jpegWarning;
    errors.message[0] = '\0';
    errors.firstWarning[0] = '\0';
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = std::string("broken JPEG: ") + errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo writes the RGBA rows itself (alpha 255), a few rows a call: no copy through an RGB row.
    info.out_color_space = JCS_EXT_RGBA;
    constexpr int kComponents = 4;
#else
    info.out_color_space = JCS_RGB;
    constexpr int kComponents = 3;
#endif
    jpeg_start_decompress(&info);
    if (info.output_components != kComponents) {
        jpeg_destroy_decompress(&info);
        if (error) *error = "unsupported JPEG colour space";
        return false;
    }
    const size_t width = info.output_width;
    image.rgba.assign(width * info.output_height * 4, 255);
#ifdef JCS_EXTENSIONS
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[8];
        JDIMENSION count = 0;
        for (; count < 8 && info.output_scanline + count < info.output_height; ++count)
            rows[count] = image.rgba.data() + (info.output_scanline + count) * width * 4;
        jpeg_read_scanlines(&info, rows, count);
    }
#else
    scanline.assign(width * 3, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = scanline.data();
        const size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        uint8_t* out = image.rgba.data() + y * width * 4;
        for (size_t x = 0; x < width; ++x) std::memcpy(out + x * 4, row + x * 3, 3);
    }
#endif
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(info.output_height);
    if (damage && errors.firstWarning[0] != '\0') *damage = std::string("damaged JPEG: ") + errors.firstWarning;
    return true;
}

}  // namespace

Image Image::decode(const std::vector<uint8_t>& bytes, std::string* error, std::string* damage)
{
    if (bytes.empty()) {
        if (error) *error = "no data";
        return {};
    }
    if (isPng(bytes)) return decodePng(bytes, error);
    if (isJpeg(bytes)) {
        Image image;
        std::vector<uint8_t> scanline;
        if (!decodeJpegInto(bytes, image, scanline, error, damage)) return {};
        return image;
    }
    if (error) *error = "neither PNG nor JPEG";
    return {};
}

Image Image::load(const std::string& name)
{
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(name);
    if (bytes.empty()) {
        // A missing file has had its warning; an empty one gets its own.
        if (FileUtils::getInstance()->isFileExist(name))
            log::warnOnce("undecodable:" + name, "cannot decode image \"" + name + "\": the file is empty");
        return {};
    }
    std::string error;
    std::string damage;
    Image image = decode(bytes, &error, &damage);
    if (image.empty())
        log::warnOnce("undecodable:" + name, "cannot decode image \"" + name + "\": " + error);
    else if (!damage.empty())
        warnDamaged(name, damage);
    return image;
}

void Image::warnDamaged(const std::string& name, const std::string& damage)
{
    log::warnOnce("undecodable:" + name,
                  "image \"" + name + "\" is " + damage + "; the part that could be read is shown");
}

}  // namespace stage
