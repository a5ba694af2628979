// Texture lifetime: file textures let their CPU pixels go once uploaded, leave the cache when a
// replaced scene no longer uses them, and come back with the same pixels when asked for again.
#include "RenderFixture.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace stage;
using namespace rendertest;

namespace {

// 4 x 4 quadrants of 8 x 8 pixels: red, green / blue, white; the files these tests load.
Image quadrants(uint8_t alpha)
{
    // The picture splits at column 8 and row 8. Colour channels are scaled by alpha because images
    // hold premultiplied pixels: at alpha 128 red is stored as (128, 0, 0, 128), while at 255 the
    // colours stay as they are.
    return makeImage(16, 16, [alpha](int x, int y) {
        const Color4B c = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
        return Color4B{static_cast<uint8_t>(c.r * alpha / 255), static_cast<uint8_t>(c.g * alpha / 255),
                       static_cast<uint8_t>(c.b * alpha / 255), alpha};
    });
}

// Each test gets its own folder holding the two pictures, and the search paths point at that
// folder alone, so a bare name such as "opaque.png" finds the file written here.
class TextureLifetime : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        // The test's name keeps the tests of one run apart. The same seed can come up again, so
        // anything left under that name is deleted before the folder is made.
        folder = std::filesystem::temp_directory_path() /
                 ("texture_lifetime_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(writePng(quadrants(255), (folder / "opaque.png").string()));
        ASSERT_TRUE(writePng(quadrants(128), (folder / "glass.png").string()));
        // Saved before they are replaced: FileUtils is shared by the whole test program, and
        // TearDown puts these paths back.
        previousPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({folder.string()});
    }

    void TearDown() override
    {
        RenderTest::TearDown();
        FileUtils::getInstance()->setSearchPaths(previousPaths);
        std::filesystem::remove_all(folder);
    }

    // A new running scene showing `file` scaled up in the middle; takes over in the next frame.
    void showScene(const std::string& file)
    {
        Scene* next = Scene::create();
        // An empty name gives a scene without a sprite, which is how the tests replace a picture
        // with nothing. At scale 20 the 16-pixel picture covers 320 units, x 224-544 and y
        // 352-672.
        if (!file.empty()) {
            Sprite* sprite = Sprite::create(file);
            sprite->setPosition({384, 512});
            sprite->setScale(20);
            next->addChild(sprite);
        }
        director()->replaceScene(next);
    }

    std::filesystem::path folder;
    std::vector<std::string> previousPaths;
};

TEST_F(TextureLifetime, AFileTextureKeepsNoCpuPixelsOnceDrawn)
{
    showScene("opaque.png");
    frame();
    // The cache key is the name given to Sprite::create, not the full path of the file.
    Texture* texture = TextureCache::getInstance()->getTextureForKey("opaque.png");
    ASSERT_NE(texture, nullptr);
    // The size has to outlive the pixels: the image is empty after the upload, yet the texture
    // still reports 16 x 16.
    EXPECT_TRUE(texture->getImage().empty());
    EXPECT_EQ(texture->getPixelsWide(), 16);
    EXPECT_EQ(texture->getPixelsHigh(), 16);
    const TextureMemory memory = TextureCache::getInstance()->memory();
    EXPECT_EQ(memory.textures, 1u);
    EXPECT_EQ(memory.cpuBytes, 0u);
    // Four bytes for each pixel and nothing more: 16 * 16 * 4 = 1024.
    EXPECT_EQ(memory.gpuBytes, 16u * 16 * 4);
}

TEST_F(TextureLifetime, AReplacedSceneReleasesItsTexturesAndAVisitAgainDrawsTheSamePixels)
{
    for (const char* file : {"opaque.png", "glass.png"}) {
        SCOPED_TRACE(file);
        showScene(file);
        const Image first = frame();
        // Over black: red top-left, white bottom-right, as loaded.
        const Color4B expectRed = std::string(file) == "opaque.png" ? kRed : Color4B{128, 0, 0, 255};
        // Design y grows upwards, so +40 is above the centre. At scale 20, 40 units are two
        // picture pixels, well inside the 8-pixel quadrant and away from its blended edges.
        Color4B topLeft = atDesign(first, 384 - 40, 512 + 40);
        // Only the colour is under test, so the alpha of the frame is overwritten before
        // comparing.
        topLeft.a = 255;
        EXPECT_TRUE(sameColor(topLeft, expectRed));

        showScene("");
        // The replacement happens in this frame; before it the old scene would still hold the
        // texture.
        frame();
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(file), nullptr);
        EXPECT_EQ(TextureCache::getInstance()->memory().textures, 0u);

        showScene(file);
        const Image again = frame();
        // Compared byte for byte over the whole frame, with no tolerance, since both come from the
        // same file.
        EXPECT_TRUE(first.rgba == again.rgba) << "the reloaded texture draws other pixels";
    }
}

TEST_F(TextureLifetime, ATextureStillShownOrRegisteredByHandStaysInTheCache)
{
    RefPtr<Texture> registered = solidTexture(4, 4, kGreen, "registered");
    TextureCache::getInstance()->addTexture("registered.png", registered.get());
    // Drops the test's own reference, so the texture has to stay because it was registered, not
    // because the test holds it.
    registered = nullptr;
    Sprite* kept = Sprite::create("opaque.png");
    kept->retain();  // held by the game across the replacement, as a scene member would be
    // The glass picture is the control. Its disappearance shows that unused textures really were
    // released, without which the two checks for kept textures would pass even if nothing ever
    // left the cache.
    showScene("glass.png");
    frame();
    showScene("");
    frame();
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("registered.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("opaque.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("glass.png"), nullptr);
    kept->release();
}

TEST_F(TextureLifetime, AFileTextureDecodesItsFileAgainForANewContext)
{
    showScene("opaque.png");
    const Image first = frame();
    ASSERT_TRUE(TextureCache::getInstance()->getTextureForKey("opaque.png")->getImage().empty());
    stopRenderer();  // a phone's context lost in the background
    ASSERT_NO_FATAL_FAILURE(startRenderer());
    ASSERT_FALSE(HasFatalFailure());
    const Image again = frame();
    EXPECT_TRUE(first.rgba == again.rgba);
}

TEST_F(TextureLifetime, OnlyFullyOpaqueFilesAreOpaqueAndTranslucentDrawingStillBlends)
{
    Texture* opaque = TextureCache::getInstance()->addImage("opaque.png");
    Texture* glass = TextureCache::getInstance()->addImage("glass.png");
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_FALSE(glass->isOpaque());

    // Over a blue floor: the opaque picture at half opacity must still let the blue through.
    struct Case {
        const char* name;
        Texture* texture;
        uint8_t opacity;
        Color4B expectedTopLeft;
    };
    // Half-opaque red over blue gives red 128 and blue 255 * (255 - 128) / 255 = 127. The glass
    // file stores that same premultiplied red with alpha 128, so both cases expect one colour; at
    // full opacity the opaque picture hides the blue.
    const Case cases[] = {
        {"opaque, full", opaque, 255, kRed},
        {"opaque, half", opaque, 128, {128, 0, 127, 255}},
        {"glass, full", glass, 255, {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // The floor is 40 * 10 = 400 units wide, more than the sprite's 320, so there is blue
        // behind all of it.
        addSprite(solidTexture(40, 40, kBlue), {384, 512})->setScale(10);
        Sprite* sprite = addSprite(c.texture, {384, 512});
        sprite->setScale(20);
        sprite->setOpacity(c.opacity);
        Color4B got = atDesign(frame(), 384 - 40, 512 + 40);
        got.a = 255;
        EXPECT_TRUE(sameColor(got, c.expectedTopLeft));
    }
}

}  // namespace

TEST_F(TextureLifetime, APreloadedFileDrawsWhatTheFileDrawsWithoutDecodingAgain)
{
    showScene("glass.png");
    const Image onDemand = frame();
    showScene("");
    frame();
    // If the texture were still cached, the later scene would find it there and the preload would
    // prove nothing.
    ASSERT_EQ(TextureCache::getInstance()->getTextureForKey("glass.png"), nullptr);

    TextureCache::getInstance()->preload({"glass.png", "opaque.png"});
    // Taken after the preload, so the difference covers only what the scene asks for. A preloaded
    // picture counts when it is first used: opaque.png is never shown, hence + 1 and not + 2.
    const TextureLoads before = TextureCache::getInstance()->loads();
    showScene("glass.png");
    const Image preloaded = frame();
    const TextureLoads after = TextureCache::getInstance()->loads();
    EXPECT_EQ(after.onDemand, before.onDemand);
    EXPECT_EQ(after.preloaded, before.preloaded + 1);
    EXPECT_TRUE(preloaded.rgba == onDemand.rgba) << "a preloaded texture draws other pixels";
    // Released and asked for again, it decodes from its file like any other.
    EXPECT_TRUE(TextureCache::getInstance()->getTextureForKey("glass.png")->getImage().empty());
}

// A scene asks for the next one's pictures while the one it replaces still holds its own: the
// decoding starts at the end of the frame, once that scene's pictures have gone.
TEST_F(TextureLifetime, APreloadDecodesFromTheEndOfTheFrameOn)
{
    if (!TexturePreloader::available()) GTEST_SKIP() << "no threads";
    showScene("opaque.png");
    frame();
    showScene("");
    TextureCache::getInstance()->preload({"glass.png"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(TextureCache::getInstance()->preloadedBytes(), 0u);
    frame();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("opaque.png"), nullptr);
    size_t decoded = 0;
    for (int i = 0; i < 200 && decoded == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        decoded = TextureCache::getInstance()->preloadedBytes();
    }
    EXPECT_GE(decoded, 16u * 16 * 4);
    const TextureLoads before = TextureCache::getInstance()->loads();
    showScene("glass.png");
    EXPECT_EQ(TextureCache::getInstance()->loads().preloaded, before.preloaded + 1);
    EXPECT_EQ(TextureCache::getInstance()->preloadedBytes(), 0u);
}

// A screen that gets no pixels (a headless run between shots) uploads nothing, yet counts what
// it would draw; the first frame that draws uploads, with the file's pixels. Let go after it, a
// file's picture is decoded again for the next such frame, which shows the same, while a picture
// made in memory keeps its copy; a file gone meanwhile is a warning and draws nothing.
TEST_F(TextureLifetime, PicturesOfFilesComeBackTheSameAfterADiscardedScreenAndALetGo)
{
    showScene("glass.png");
    frame();
    Texture* made = solidTexture(8, 8, kBlue);
    addSprite(made, {100, 100}, director()->getRunningScene());
    Texture* glass = TextureCache::getInstance()->getTextureForKey("glass.png");
    ASSERT_NE(glass, nullptr);
    renderer->releaseFileTextures();
    renderer->setScreenDiscarded(true);
    const uint64_t before = director()->getPixelsDrawn();
    frame();
    EXPECT_GT(director()->getPixelsDrawn(), before) << "a discarded frame still counts its fill";
    EXPECT_EQ(glass->getGpuBytes(), 0u);
    EXPECT_EQ(made->getGpuBytes(), 0u);
    renderer->setScreenDiscarded(false);
    const Image drawn = frame();
    EXPECT_GT(glass->getGpuBytes(), 0u);
    renderer->releaseFileTextures();
    EXPECT_EQ(glass->getGpuBytes(), 0u);
    EXPECT_TRUE(glass->getImage().empty());
    EXPECT_EQ(made->getGpuBytes(), 8u * 8 * 4);
    EXPECT_TRUE(frame().rgba == drawn.rgba);

    renderer->releaseFileTextures();
    std::filesystem::remove(folder / "glass.png");
    LogCapture log;
    const Image without = frame();
    ASSERT_FALSE(log.warnings.empty());
    for (const std::string& warning : log.warnings) EXPECT_NE(warning.find("glass.png"), std::string::npos) << warning;
    EXPECT_FALSE(without.rgba == drawn.rgba);
}

TEST_F(TextureLifetime, WhatAPreloadHoldsGoesAtTheSecondSceneReplacementIfNobodyAskedForIt)
{
    showScene("opaque.png");
    frame();
    // One name cached (kept for the next scene), one decoded ahead.
    TextureCache::getInstance()->preload({"opaque.png", "glass.png"});
    // Only glass.png counts as preloading, because opaque.png was already in the cache. Both
    // survive the first replacement although the new scene uses neither, and both are gone after
    // the second.
    EXPECT_EQ(TextureCache::getInstance()->preloading(), 1u);
    showScene("");
    frame();
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("opaque.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->preloading(), 1u);
    showScene("");
    frame();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("opaque.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->preloading(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->memory().textures, 0u);
}

TEST_F(TextureLifetime, APreloadOfAMissingOrBrokenFileEndsInTheUsualWarning)
{
    {
        // The inner block closes the stream, so the bytes are on disk before the file is read.
        std::ofstream broken(folder / "broken.png", std::ios::binary);
        broken << "not a picture";
    }
    for (const char* name : {"broken.png", "absent.png"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> warnings;
        log::resetOnce();
        // The sink writes into a vector local to this pass of the loop. The previous sink goes
        // back before the checks, because a failing ASSERT leaves the function and would leave the
        // log with a dead reference.
        const log::Sink previous = log::setSink([&](log::Level level, const std::string& message) {
            if (level != log::Level::Info) warnings.push_back(message);
        });
        TextureCache::getInstance()->preload({name});
        // A failed load still returns a texture, an empty one, not null. One warning is allowed
        // for preload and addImage together, so the failure must not be reported twice.
        Texture* texture = TextureCache::getInstance()->addImage(name);
        log::setSink(previous);
        EXPECT_TRUE(texture->isEmpty());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(name), std::string::npos) << warnings[0];
    }
}
