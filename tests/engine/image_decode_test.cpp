// Decoding PNG and JPEG bytes: exact pixels for good files, and for broken ones an empty image
// with a reason of its own, never a crash.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/io/PngWriter.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>

using namespace stage;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds PNG and JPEG bytes in memory, sound and broken, and checks what decoding makes of them.
// The small helpers stack up: the checksum and big-endian writer serve chunk, which serves the
// hand-made PNGs, while the sound pictures come from the engine's PNG encoder and from libjpeg.
// The first tests call Image::decode directly and look at pixels and reasons. The ones that count
// warnings go through files, so they point FileUtils at a temporary folder, swap the log sink and
// put both back.
uint32_t crc32(const uint8_t* data, size_t size)
{
    // Starting from all ones and inverting at the end is what PNG asks for; no input at all gives
    // 0.
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and 0 when it is not, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32(Bytes& out, uint32_t v)
{
    // PNG numbers are big-endian, highest byte first: 260 is written as 0, 0, 1, 4.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One PNG chunk with a correct CRC.
void chunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts the data alone, while the checksum below covers the four type letters as
    // well. An empty chunk such as IEND therefore has length 0 but still a checksum over its name.
    put32(out, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

Bytes pngSignature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

// Returns the 13 data bytes of the header. The size is not checked, which lets a test claim 100000
// x 100000.
Bytes ihdr(uint32_t width, uint32_t height)
{
    Bytes data;
    put32(data, width);
    put32(data, height);
    for (uint8_t b : {8, 6, 0, 0, 0}) data.push_back(b);  // 8-bit RGBA, no interlace
    return data;
}

// A PNG whose header is sound and whose pixel data is `idat`.
Bytes pngWithData(uint32_t width, uint32_t height, const Bytes& idat)
{
    // Each chunk's checksum matches its content whatever idat holds, so a decoder cannot turn the
    // file away for a bad checksum and has to deal with the data itself.
    Bytes out = pngSignature();
    chunk(out, "IHDR", ihdr(width, height));
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

Bytes goodPng()
{
    Image image;
    image.width = 2;
    image.height = 2;
    // Four premultiplied pixels, so no colour is above its alpha. The third, 64, 32, 0 at alpha
    // 128, stands for about 128, 64, 0 unmultiplied, which is how PNG stores it.
    image.rgba = {255, 0, 0, 255, 0, 0, 0, 0, 64, 32, 0, 128, 10, 200, 30, 255};
    return encodePng(image);
}

// A JPEG written by libjpeg itself: 16 x 8 of one colour, or a larger one with rows of changing colour.
Bytes goodJpeg(unsigned width = 16, unsigned height = 8)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, since creation
    // already reports through it. The standard one ends the program on an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and may move it as it grows, so
    // buffer and size hold good only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    // jpeg_set_defaults chooses its settings from the input colour space, so these fields must be
    // filled in before it is called.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(width * 3);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines moves next_scanline on, which is what ends the loop.
        const unsigned y = info.next_scanline;
        for (size_t x = 0; x < width; ++x) {
            row[x * 3] = 200;
            // A height of 8 gives flat green 100, whatever the width. Other heights vary it: x =
            // 40, y = 0 gives 280 % 256 = 24.
            row[x * 3 + 1] = static_cast<uint8_t>(height == 8 ? 100 : (x * 7 + y * 3) % 256);
            row[x * 3 + 2] = 50;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out first. Destroying the compressor does not release this buffer; it
    // came from malloc and is the caller's to free.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

}  // namespace

TEST(ImageDecode, GoodPngGivesItsPremultipliedPixels)
{
    std::string error;
    const Image image = Image::decode(goodPng(), &error);
    // Asserted rather than expected: the loop below indexes the pixels and must not run on an
    // empty image.
    ASSERT_EQ(image.width, 2) << error;
    ASSERT_EQ(image.height, 2);
    const std::vector<int> expected = {255, 0, 0, 255, 0, 0, 0, 0, 64, 32, 0, 128, 10, 200, 30, 255};
    // The tolerance of 1 leaves room for rounding when the alpha is divided out for the file and
    // multiplied in again.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(image.rgba[i], expected[i], 1) << "byte " << i;
}

TEST(ImageDecode, GoodJpegGivesOpaquePixelsOfItsColour)
{
    std::string error;
    const Image image = Image::decode(goodJpeg(), &error);
    ASSERT_EQ(image.width, 16) << error;
    ASSERT_EQ(image.height, 8);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        // JPEG is lossy, so colours may be off by 3. It has no alpha channel, so the alpha must be
        // exactly 255.
        EXPECT_NEAR(image.rgba[i], 200, 3);
        EXPECT_NEAR(image.rgba[i + 1], 100, 3);
        EXPECT_NEAR(image.rgba[i + 2], 50, 3);
        EXPECT_EQ(image.rgba[i + 3], 255);
    }
}

TEST(ImageDecode, BrokenBytesGiveAnEmptyImageAndAReason)
{
    const Bytes png = goodPng();
    const Bytes jpeg = goodJpeg();
    Bytes png47 = pngSignature();
    chunk(png47, "IHDR", ihdr(4, 4));
    // The signature takes 8 bytes and the header chunk 4 + 4 + 13 + 4 = 25, so the padding begins
    // at byte 33.
    png47.resize(47, 0x5a);  // signature and header, then 14 bytes of nothing

    Bytes bogusHuffman = {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x15, 0x00};
    // Sixteen counts of 255 claim 16 * 255 = 4080 codes.
    for (int i = 0; i < 16; ++i) bogusHuffman.push_back(0xff);  // counts far over 256 codes
    bogusHuffman.insert(bogusHuffman.end(), {0xff, 0xd9});

    Bytes garbage;
    // Starts 11, 48, 85, which is neither format's signature.
    for (int i = 0; i < 1000; ++i) garbage.push_back(static_cast<uint8_t>(i * 37 + 11));

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reasonHas;
    };
    // Bytes that begin like a PNG or JPEG must be blamed on that format, others on being neither.
    // The 100000 x 100000 picture would need 40,000,000,000 bytes at four per pixel, so its size
    // has to be refused, not allocated. The header-only case takes 200 bytes, which the
    // quantisation and Huffman tables in a libjpeg file already exceed.
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"the 47-byte png", png47, "PNG"},
        {"png cut in half", Bytes(png.begin(), png.begin() + png.size() / 2), "PNG"},
        {"png with an empty IDAT", pngWithData(4, 4, {}), "PNG"},
        {"png claiming 100000 x 100000", pngWithData(100000, 100000, {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}),
         "too large"},
        {"png signature only", pngSignature(), "PNG"},
        {"jpeg start marker only", {0xff, 0xd8, 0xff}, "JPEG"},
        {"jpeg with a bogus Huffman table", bogusHuffman, "JPEG"},
        {"jpeg header only", Bytes(jpeg.begin(), jpeg.begin() + 200), "JPEG"},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "neither PNG nor JPEG"},
        {"garbage", garbage, "neither PNG nor JPEG"},
    };
    for (const Case& c : cases) {
        std::string error;
        const Image image = Image::decode(c.bytes, &error);
        EXPECT_TRUE(image.empty()) << c.name;
        // The pixels are checked apart from the size, so nothing half-decoded may stay behind.
        EXPECT_TRUE(image.rgba.empty()) << c.name;
        EXPECT_NE(error.find(c.reasonHas), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ImageDecode, ATruncatedJpegStillGivesAPictureOfItsSize)
{
    const Bytes jpeg = goodJpeg();
    std::string error;
    const Image image = Image::decode(Bytes(jpeg.begin(), jpeg.end() - 20), &error);
    // Either outcome is accepted, but a picture must have its full 16 * 8 * 4 = 512 bytes and a
    // refusal must give a reason.
    if (!image.empty()) {
        EXPECT_EQ(image.width, 16);
        EXPECT_EQ(image.rgba.size(), 16u * 8 * 4);
    } else {
        EXPECT_FALSE(error.empty());
    }
}

// A JPEG cut short decodes with libjpeg's "premature end" warning: the part that was read is
// kept (the rest grey, as libjpeg fills it) and the player's log says so once per file, whether
// the picture was decoded on demand or by the preloader.
TEST(ImageDecode, AJpegCutToHalfItsLengthIsKeptAndWarnsOnce)
{
    // The larger picture with varied colour has much more pixel data, so that half the file
    // reaches past the headers and there is a part to keep.
    const Bytes whole = goodJpeg(64, 64);
    const Bytes half(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    std::string error;
    std::string damage;
    // Damage is reported apart from error, because the decode succeeds: the image is usable and
    // the caller can still learn that it is incomplete.
    const Image image = Image::decode(half, &error, &damage);
    ASSERT_FALSE(image.empty()) << error;
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 64);
    EXPECT_NE(damage.find("Premature end"), std::string::npos) << damage;
    // Emptied first, or the half file's message would look like damage in the whole one.
    damage.clear();
    EXPECT_FALSE(Image::decode(whole, &error, &damage).empty());
    EXPECT_EQ(damage, "") << "a sound JPEG is reported as damaged";

    const fs::path root = fs::path(::testing::TempDir()) / "image-decode-half-jpeg";
    fs::remove_all(root);
    fs::create_directories(root);
    // The same bytes go under two names, one for the preloader and one for loading on demand, so
    // each route has its own warning to give.
    for (const char* name : {"DoliBg.jpg", "DVbg.jpg"})
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(half.data()), static_cast<std::streamsize>(half.size()));
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(root.string());
    log::resetOnce();
    std::vector<std::string> warnings;
    const log::Sink previous = log::setSink([&](log::Level level, const std::string& m) {
        if (level != log::Level::Info) warnings.push_back(m);
    });
    TextureCache* cache = TextureCache::getInstance();
    // Preloading comes first, so DVbg.jpg is the first name in the warnings. Asking the cache for
    // it afterwards must not warn again.
    cache->preload({"DVbg.jpg"});
    const bool preloadedKept = !cache->addImage("DVbg.jpg")->isEmpty();
    const bool loadedKept = !Image::load("DoliBg.jpg").empty();
    const bool againKept = !Image::load("DoliBg.jpg").empty();
    // The sink writes to a local vector, so it is put back before any assertion that could leave
    // the test early. That is why the results above are kept in flags and checked only after the
    // clean-up.
    log::setSink(previous);
    cache->removeAllTextures();
    AutoreleasePool::instance().drain();  // no frame follows to release the texture
    files->reset();
    files->setResourceRoot("");
    EXPECT_TRUE(preloadedKept && loadedKept && againKept);
    ASSERT_EQ(warnings.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "\"DVbg.jpg\"" : "\"DoliBg.jpg\"";
        EXPECT_NE(warnings[i].find(name + " is damaged JPEG: Premature end"), std::string::npos) << warnings[i];
        EXPECT_NE(warnings[i].find("the part that could be read is shown"), std::string::npos) << warnings[i];
    }
}

TEST(ImageDecode, EachBrokenFileWarnsOnceWithItsOwnReason)
{
    const fs::path root = fs::path(::testing::TempDir()) / "image-decode-warnings";
    fs::remove_all(root);
    fs::create_directories(root);
    // The name ends in .png but the bytes do not, and the reason expected below goes by the bytes.
    std::ofstream(root / "garbage.png", std::ios::binary) << "not an image at all";
    {
        Bytes png47 = pngSignature();
        chunk(png47, "IHDR", ihdr(4, 4));
        png47.resize(47, 0x5a);
        std::ofstream(root / "short.png", std::ios::binary).write(reinterpret_cast<const char*>(png47.data()), 47);
    }
    FileUtils* files = FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(root.string());
    log::resetOnce();
    std::vector<std::string> warnings;
    const log::Sink previous = log::setSink([&](log::Level level, const std::string& m) {
        if (level != log::Level::Info) warnings.push_back(m);
    });
    // Two rounds make four failed loads but only two warnings, in the order of the first round:
    // short.png, then garbage.png.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Image::load("short.png").empty());
        EXPECT_TRUE(Image::load("garbage.png").empty());
    }
    log::setSink(previous);
    files->reset();
    files->setResourceRoot("");
    // Stops here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"short.png\": broken PNG"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"garbage.png\": neither PNG nor JPEG"), std::string::npos) << warnings[1];
}
