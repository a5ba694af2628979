// The contact sheet: shots shrunk by averaging, laid out in rows in the order taken, captioned below.
#include "engine/io/PngWriter.h"
#include "engine/text/FontCache.h"
#include "hosts/headless/ContactSheet.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

using hosts::ContactSheet;

stage::Image filled(int width, int height, std::array<uint8_t, 3> rgb)
{
    stage::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
    return image;
}

std::array<uint8_t, 4> pixel(const stage::Image& image, int x, int y)
{
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

TEST(ContactSheet, ShrinkingAveragesThePixelsEachCovers)
{
    // 4 x 2: the left half black and white in columns, the right half 100 and 200 in rows.
    stage::Image image{4, 2, {}};
    const uint8_t grey[2][4] = {{0, 255, 100, 100}, {0, 255, 200, 200}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.rgba.insert(image.rgba.end(), {grey[y][x], grey[y][x], grey[y][x], 255});
    const stage::Image half = ContactSheet::shrink(image, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(pixel(half, 0, 0), (std::array<uint8_t, 4>{128, 128, 128, 255}));  // (0+255+0+255)/4, rounded
    EXPECT_EQ(pixel(half, 1, 0), (std::array<uint8_t, 4>{150, 150, 150, 255}));

    // A phone's shot keeps its shape; a small picture is never grown.
    const stage::Image phone = ContactSheet::shrink(filled(1080, 1920, {10, 20, 30}), 270);
    EXPECT_EQ(phone.width, 270);
    EXPECT_EQ(phone.height, 480);
    EXPECT_EQ(pixel(phone, 135, 240), (std::array<uint8_t, 4>{10, 20, 30, 255}));
    EXPECT_EQ(ContactSheet::shrink(filled(1440, 3120, {0, 0, 0}), 270).height, 585);
    EXPECT_EQ(ContactSheet::shrink(filled(8, 16, {0, 0, 0}), 270).width, 8);
}

// A shot comes as opaque rows: its tile is the one its RGBA gives.
TEST(ContactSheet, AShotsRowsShrinkAsItsPixels)
{
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1440, 3120}, {541, 963}, {200, 90}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        stage::Image shot{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                shot.rgba.insert(shot.rgba.end(), {static_cast<uint8_t>(x * 3 + y), static_cast<uint8_t>(y / 5),
                                                   static_cast<uint8_t>(x ^ y), 255});
        const stage::Image fromRows = ContactSheet::shrink(stage::OpaqueRows::of(shot), ContactSheet::kTileWidth);
        EXPECT_TRUE(fromRows.rgba == ContactSheet::shrink(shot, ContactSheet::kTileWidth).rgba);
        EXPECT_EQ(fromRows.height, ContactSheet::shrink(shot, ContactSheet::kTileWidth).height);
    }
}

TEST(ContactSheet, ColumnsMakeTheSheetAboutSquare)
{
    const struct {
        size_t count;
        int cellWidth, cellHeight;
        int columns;
    } cases[] = {
        {0, 282, 526, 0},                     // nothing to lay out
        {1, 282, 526, 1},  {2, 282, 526, 2},  // sqrt(3.7) rounds up to 2
        {26, 282, 526, 7},                    // sqrt(48.5): 7 columns of 4 rows, 1974 x 2104
        {4, 526, 282, 2},                     // wide cells: sqrt(2.1) rounds up to 2
        {3, 1000, 10, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContactSheet::columnsFor(c.count, c.cellWidth, c.cellHeight), c.columns)
            << c.count << " cells of " << c.cellWidth << " x " << c.cellHeight;
}

TEST(ContactSheet, TilesGoInRowsInTheOrderTakenWithTheirCaptionsBelow)
{
    ContactSheet sheet;
    EXPECT_TRUE(sheet.compose(nullptr).empty());
    // Four 540 x 960 shots become 270 x 480 tiles; cells of 282 x 526 make three columns.
    sheet.add(filled(540, 960, {200, 0, 0}), "one");
    sheet.add(filled(540, 960, {0, 200, 0}), "two");
    sheet.add(filled(540, 960, {0, 0, 200}), "three");
    sheet.add(filled(540, 960, {200, 200, 0}), "four");
    const auto font = stage::FontCache::instance().file(WEDDING_RESOURCE_DIR "/Resources/DroidSans-Bold.ttf");
    ASSERT_TRUE(font);
    const stage::Image image = sheet.compose(font);
    ASSERT_EQ(image.width, 12 + 3 * 282);
    ASSERT_EQ(image.height, 12 + 2 * 526);

    const std::array<uint8_t, 4> ground{24, 24, 24, 255};
    EXPECT_EQ(pixel(image, 5, 5), ground);
    EXPECT_EQ(pixel(image, 12 + 135, 12 + 240), (std::array<uint8_t, 4>{200, 0, 0, 255}));
    EXPECT_EQ(pixel(image, 294 + 135, 12 + 240), (std::array<uint8_t, 4>{0, 200, 0, 255}));
    EXPECT_EQ(pixel(image, 576 + 135, 12 + 240), (std::array<uint8_t, 4>{0, 0, 200, 255}));
    EXPECT_EQ(pixel(image, 12 + 269, 538 + 479), (std::array<uint8_t, 4>{200, 200, 0, 255}));
    EXPECT_EQ(pixel(image, 294 + 135, 538 + 240), ground);  // no fifth tile
    // Between the tiles, the ground.
    EXPECT_EQ(pixel(image, 288, 12 + 240), ground);

    // Each caption is light ink in the strip under its tile, near the middle, and nowhere else there.
    auto inkIn = [&](int left, int top, int width, int height) {
        int light = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) light += pixel(image, x, y)[0] > 128;
        return light;
    };
    EXPECT_GT(inkIn(12 + 100, 12 + 480, 70, 34), 20);
    EXPECT_EQ(inkIn(12, 12 + 480, 60, 34), 0);  // "one" is short: the strip's ends stay clear
    EXPECT_GT(inkIn(12 + 100, 538 + 480, 70, 34), 20);
}

// The sheet's file, made a row of tiles at a time, is the one the whole composed sheet encodes to.
TEST(ContactSheet, ThePngMadeRowByRowIsTheWholeSheetsFile)
{
    const auto font = stage::FontCache::instance().file(WEDDING_RESOURCE_DIR "/Resources/DroidSans-Bold.ttf");
    ASSERT_TRUE(font);
    ContactSheet sheet;
    std::string error;
    EXPECT_TRUE(sheet.composePng(font, &error).empty());
    EXPECT_FALSE(error.empty());
    // Seven tiles of two shapes (the shorter ones centred), long captions shrunk to fit: three rows.
    for (int i = 0; i < 7; ++i)
        sheet.add(filled(540, i % 2 ? 960 : 700, {static_cast<uint8_t>(30 * i), 90, 200}),
                  i % 3 ? "level " + std::to_string(i)
                        : "a caption far longer than the tile is wide, " + std::to_string(i));
    for (const auto& captions : {font, std::shared_ptr<stage::FontFile>()}) {
        const std::vector<uint8_t> whole = stage::encodePng(sheet.compose(captions));
        ASSERT_FALSE(whole.empty());
        EXPECT_TRUE(sheet.composePng(captions, &error) == whole) << error;
    }
}

}  // namespace
