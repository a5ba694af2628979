// The texture preloader holds a bounded amount of decoded pixels, and a preload larger than that
// still gives every picture, the rest decoded when asked for.
#include "engine/io/PngWriter.h"
#include "engine/render/TexturePreloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

using namespace stage;
namespace fs = std::filesystem;

namespace {

Image flat(int width, int height, uint8_t red)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = red;
    return image;
}

}  // namespace

TEST(TexturePreloader, HoldsNoMoreThanItsLimitAndStillGivesEveryPicture)
{
    if (!TexturePreloader::available()) GTEST_SKIP() << "no threads";
    const fs::path folder = fs::path(::testing::TempDir()) / "texture_preloader_limit";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Twelve 2048 x 1024 pictures: 8 MB each decoded, 96 MB in all, twice what may be held.
    constexpr int kCount = 12;
    constexpr size_t kEach = 2048u * 1024 * 4;
    TexturePreloader preloader;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        ASSERT_TRUE(writePng(flat(2048, 1024, static_cast<uint8_t>(i * 20)), (folder / name).string()));
        preloader.start(name, (folder / name).string(), 0);
    }
    // The workers run until the limit stops them: wait until what they hold stays put.
    size_t held = 0;
    for (int unchanged = 0, i = 0; unchanged < 5 && i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const size_t now = preloader.heldBytes();
        unchanged = now == held && now > 0 ? unchanged + 1 : 0;
        held = now;
    }
    EXPECT_GT(held, 0u);
    // Each worker checks the limit before it starts, so a few pictures may overshoot it.
    EXPECT_LE(held, TexturePreloader::kHeldBytesLimit + 4 * kEach);
    EXPECT_LT(held, kCount * kEach);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const TexturePreloader::Decoded decoded = preloader.take("big" + std::to_string(i) + ".png");
        ASSERT_EQ(decoded.image.width, 2048);
        ASSERT_EQ(decoded.image.rgba.size(), kEach);
        EXPECT_EQ(decoded.image.rgba[kEach - 4], static_cast<uint8_t>(i * 20));
    }
    EXPECT_EQ(preloader.heldBytes(), 0u);
    fs::remove_all(folder);
}

// A queued decode waits for startQueued(), so whoever queues it chooses when the memory is spent;
// asked for before then, it is decoded on the spot, and a cancelled one never starts.
TEST(TexturePreloader, QueuedDecodesWaitUntilStarted)
{
    if (!TexturePreloader::available()) GTEST_SKIP() << "no threads";
    const fs::path folder = fs::path(::testing::TempDir()) / "texture_preloader_queued";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_TRUE(writePng(flat(64, 32, 90), (folder / name).string()));
    TexturePreloader preloader;
    for (const char* name : {"a.png", "b.png", "c.png"}) preloader.queue(name, (folder / name).string(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(preloader.heldBytes(), 0u) << "a worker decoded before the start";

    const TexturePreloader::Decoded early = preloader.take("a.png");
    EXPECT_EQ(early.image.width, 64);
    preloader.dropAll();
    preloader.queue("b.png", (folder / "b.png").string(), 0);
    preloader.startQueued();
    size_t held = 0;
    for (int i = 0; i < 200 && held == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        held = preloader.heldBytes();
    }
    EXPECT_GE(held, 64u * 32 * 4);
    EXPECT_LT(held, 2u * 64 * 32 * 4) << "only the one queued again is decoded";
    const TexturePreloader::Decoded later = preloader.take("b.png");
    ASSERT_EQ(later.image.rgba.size(), 64u * 32 * 4);
    EXPECT_EQ(later.image.rgba[0], 90);
    EXPECT_EQ(preloader.take("c.png").image.width, 0) << "a dropped job is forgotten";
    fs::remove_all(folder);
}
