// PNG encoding of premultiplied images: straight alpha in the file, nothing lost on the way back.
#include "RenderFixture.h"

#include "engine/io/PngWriter.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace stage;
using namespace rendertest;

// Covers all 256 x 256 colour and alpha pairs in one image. Exact recovery is possible because
// straight colour is at least as fine as premultiplied: 1 at alpha 2 is written as 128, and 128 *
// 2 / 255 is 1.004, which rounds back to 1.
TEST(PngWriter, EveryPremultipliedPixelSurvivesEncodeAndDecode)
{
    // Pixel (c, a) holds colour c at alpha a, for every valid premultiplied pair (c <= a).
    const Image all = makeImage(256, 256, [](int c, int a) {
        // Pairs with c above a are not valid premultiplied colour, so they become 0 and keep their
        // alpha. Blue runs against red and green: c 50 at a 200 gives {50, 50, 150, 200}, still
        // with no channel above alpha.
        const auto value = static_cast<uint8_t>(c <= a ? c : 0);
        return Color4B{value, value, static_cast<uint8_t>(c <= a ? a - c : 0), static_cast<uint8_t>(a)};
    });
    std::string error;
    const std::vector<uint8_t> bytes = encodePng(all, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    const Image decoded = Image::decode(bytes);
    ASSERT_EQ(decoded.width, 256);
    ASSERT_EQ(decoded.height, 256);
    EXPECT_EQ(decoded.rgba, all.rgba);
}

// Opaque pictures are written without alpha, and noise that hardly compresses takes the
// encoder's larger output buffer: both must come back pixel for pixel.
TEST(PngWriter, OpaqueAndIncompressiblePicturesSurviveEncodeAndDecode)
{
    uint32_t seed = 12345;
    auto noise = [&seed]() {
        // The unsigned product wraps modulo 2^32 by definition, so the fixed seed gives the same
        // numbers on every run. The byte comes from bits 16 to 23 because the lowest bits of such
        // a generator repeat after very few steps.
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint8_t>(seed >> 16);
    };
    struct Case {
        const char* name;
        Image image;
    };
    const Case cases[] = {
        {"opaque gradient",
         makeImage(
             300, 200,
             [](int x, int y) {
                 return Color4B{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255};
             })},
        {"opaque noise", makeImage(200, 150,
                                   [&](int, int) {
                                       // Braces evaluate their items left to right, so the three
                                       // calls fill red, green and blue in a fixed order; call
                                       // parentheses would not promise that.
                                       return Color4B{noise(), noise(), noise(), 255};
                                   })},
        {"translucent noise",
         makeImage(200, 150,
                   [&](int, int) {
                       const uint8_t a = noise();
                       // The remainder keeps red within 0 to a, which premultiplied colour needs.
                       // a + 1 is computed as int, so alpha 255 gives % 256 rather than a division
                       // by a byte that wrapped to 0.
                       return Color4B{static_cast<uint8_t>(noise() % (a + 1)), 0, static_cast<uint8_t>(a / 2), a};
                   })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::vector<uint8_t> bytes = encodePng(c.image, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        const Image decoded = Image::decode(bytes, &error);
        ASSERT_EQ(decoded.width, c.image.width) << error;
        ASSERT_EQ(decoded.height, c.image.height);
        EXPECT_TRUE(decoded.rgba == c.image.rgba);
        // A picture handed over (an opaque one filtered in its own buffer) gives the same file, and
        // so do an opaque one's rows (a screenshot's).
        Image handedOver = c.image;
        EXPECT_TRUE(encodePng(std::move(handedOver), &error) == bytes) << error;
        // The first pixel's alpha is enough to pick out the opaque cases, since both of them hold
        // 255 in every pixel.
        if (c.image.rgba[3] == 255) {
            EXPECT_TRUE(encodePng(OpaqueRows::of(c.image), &error) == bytes) << error;
        }
    }
}

TEST(PngWriter, UnpremultiplyDividesByAlpha)
{
    struct Case {
        Color4B premultiplied, straight;
    };
    // Each channel is colour * 255 / alpha, rounded to nearest: 64 at alpha 128 is 127.5 and gives
    // 128. Alpha 0 has nothing to divide by and must give 0, and 90 at alpha 60 would be 382.5, so
    // it stops at 255.
    const Case cases[] = {
        {{128, 0, 64, 128}, {255, 0, 128, 128}}, {{1, 0, 0, 2}, {128, 0, 0, 2}},    {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{200, 10, 0, 255}, {200, 10, 0, 255}},  {{90, 0, 0, 60}, {255, 0, 0, 60}},  // invalid input (colour above
                                                                                     // alpha) clamps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.premultiplied));
        const Image straight = unpremultiplied(makeImage(1, 1, [&](int, int) { return c.premultiplied; }));
        EXPECT_TRUE(sameColor(pixelAt(straight, 0, 0), c.straight, 0));
    }
}

TEST(PngWriter, RefusesImagesItCannotEncode)
{
    struct Case {
        const char* name;
        Image image;
    };
    Image truncated = makeImage(4, 4, [](int, int) { return kRed; });
    // Ten bytes are left where 4 x 4 RGBA pixels need 64, so an encoder that went by width and
    // height alone would read past the end of the buffer.
    truncated.rgba.resize(10);
    const Case cases[] = {{"empty", Image{}}, {"buffer shorter than its size", truncated}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_TRUE(encodePng(c.image, &error).empty());
        EXPECT_FALSE(error.empty());
        // Capture starts after the encodePng call, so the single error counted below is the one
        // writePng logs for this image.
        LogCapture log;
        EXPECT_FALSE(writePng(c.image, "/tmp/never-written.png"));
        EXPECT_EQ(log.errors.size(), 1u);
    }
    OpaqueRows cut(4, 4);
    cut.bytes.resize(10);
    // Each item is copied into `rows` because the elements of a braced list are const and could
    // not be moved from.
    for (OpaqueRows rows : {OpaqueRows{}, OpaqueRows(0, 3), cut}) {
        std::string error;
        EXPECT_TRUE(encodePng(std::move(rows), &error).empty());
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// The rows `top` to `top + height - 1` of `image`.
Image rowsOf(const Image& image, int top, int height)
{
    // Nothing is checked here: top + height must not pass image.height, or the iterators run off
    // the buffer. For a picture 123 wide the stride is 492, so rows 50 to 96 are bytes 24600 up to
    // 47724.
    Image band{image.width, height, {}};
    const size_t stride = static_cast<size_t>(image.width) * 4;
    band.rgba.assign(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((top + height) * stride));
    return band;
}

}  // namespace

// A picture given in bands of rows makes the file encodePng makes of the whole, however it is cut.
TEST(OpaquePngBuilder, BandsOfRowsMakeTheSameFileAsTheWholePicture)
{
    uint32_t seed = 777;
    const Image picture = makeImage(123, 97, [&](int x, int y) {
        seed = seed * 1103515245u + 12345u;
        // Red and green change slowly while blue is noise, so rows differ in how well they
        // compress. At 123 x 97 neither slow channel wraps: red reaches 244 and green at most 96 +
        // 15.
        return Color4B{static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y + (seed >> 28)),
                       static_cast<uint8_t>(seed >> 16), 255};
    });
    const std::vector<uint8_t> whole = encodePng(picture);
    ASSERT_FALSE(whole.empty());
    // The 97 rows are cut as one band, as 50 + 47, as three of 32 and a last single row, as
    // thirteen of 7 and one of 6, and row by row.
    for (const int band : {97, 50, 32, 7, 1}) {
        SCOPED_TRACE(band);
        OpaquePngBuilder builder(picture.width, picture.height);
        for (int top = 0; top < picture.height; top += band)
            builder.addRows(rowsOf(picture, top, std::min(band, picture.height - top)));
        std::string error;
        EXPECT_TRUE(builder.finish(&error) == whole) << error;
    }
}

TEST(OpaquePngBuilder, RefusesRowsThatDoNotFitAndMissingRows)
{
    const Image opaque = makeImage(8, 6, [](int x, int) { return Color4B{static_cast<uint8_t>(x), 0, 0, 255}; });
    const Image translucent = makeImage(8, 2, [](int, int) { return Color4B{0, 0, 0, 128}; });
    const Image narrow = makeImage(7, 2, [](int, int) { return kRed; });
    struct Case {
        const char* name;
        std::vector<Image> bands;
    };
    // The last three cases add up to the right six rows or would without the bad band, so the
    // count alone cannot explain the refusal. After the empty band the remaining rows still
    // arrive, which shows that a refused band spoils the picture for good.
    const Case cases[] = {
        {"rows missing", {rowsOf(opaque, 0, 4)}},
        {"too many rows", {opaque, rowsOf(opaque, 0, 1)}},
        {"a band of another width", {rowsOf(opaque, 0, 4), narrow}},
        {"a translucent band", {rowsOf(opaque, 0, 4), translucent}},
        {"an empty band", {rowsOf(opaque, 0, 4), Image{}, rowsOf(opaque, 4, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpaquePngBuilder builder(opaque.width, opaque.height);
        for (const Image& band : c.bands) builder.addRows(band);
        std::string error;
        // addRows gives no result to check here, so a bad band has to show up at finish, as no
        // bytes and a message.
        EXPECT_TRUE(builder.finish(&error).empty());
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // A picture without width is refused even though no rows were ever added.
    EXPECT_TRUE(OpaquePngBuilder(0, 5).finish(&error).empty());
    EXPECT_FALSE(error.empty());
}
