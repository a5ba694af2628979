// Saving render textures as PNG files in the writable folder, and what happens when that fails.
#include "RenderFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/FramebufferPixels.h"

#include <GLES2/gl2.h>

#include <png.h>

#include <filesystem>

using namespace stage;
using namespace rendertest;

namespace {

// The file's pixels as stored: straight alpha, not premultiplied.
Image readStraightPng(const std::string& path)
{
    // libpng's simplified reader needs the struct zeroed and its version set before the first
    // call, or the read fails.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    // Set after begin_read, which fills in the file's own format, and before PNG_IMAGE_SIZE, which
    // depends on it: as RGBA, 64 x 48 pixels take 64 * 48 * 4 = 12288 bytes.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // Row stride 0 means tightly packed rows, top row first. A file that breaks off here gives an
    // empty image, not a half-filled one, so one empty() check in the tests catches both kinds of
    // failure.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    return image;
}

}  // namespace

class Saving : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the canvas would be built on a fixture that is not set up.
        if (HasFatalFailure()) return;
        folder = std::filesystem::temp_directory_path() /
                 ("render_tests_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run would spoil the check that failed saves leave the folder
        // empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // FileUtils is one shared instance, so the old path is kept for TearDown to put back;
        // otherwise later tests would inherit a deleted folder.
        previousWritable = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(folder.string());

        // Opaque red left half, a half-transparent green square, the rest transparent.
        canvas = RenderTexture::create(64, 48);
        scene->addChild(canvas);
        Sprite* left = Sprite::createWithTexture(solidTexture(32, 48, kRed));
        left->setAnchorPoint({0, 0});
        Sprite* glass = Sprite::createWithTexture(solidTexture(16, 16, {0, 100, 0, 128}));
        // Centred on its position, the square covers x 40-55 and rows 16-31. That is clear of the
        // red half, so it lands on transparent pixels and keeps its alpha of 128.
        glass->setPosition({48, 24});
        canvas->begin();
        canvas->draw(left);
        canvas->draw(glass);
        canvas->end();
    }

    void TearDown() override
    {
        FileUtils::getInstance()->setWritablePath(previousWritable);
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }

    std::filesystem::path folder;
    std::string previousWritable;
    RenderTexture* canvas = nullptr;
};

TEST_F(Saving, SavedPngReadsBackAsTheSamePixels)
{
    ASSERT_TRUE(canvas->saveToFile("wedding.png"));
    const std::string path = (folder / "wedding.png").string();
    ASSERT_TRUE(std::filesystem::exists(path));

    // Both sides are premultiplied, so the trip has to undo itself: green 100 at alpha 128 is
    // stored as 100 * 255 / 128 = 199, and 199 * 128 / 255 = 99.9 rounds back to 100.
    const Image drawn = canvas->readPixels();
    const Image loaded = Image::decode(FileUtils::getInstance()->getDataFromFile(path));
    ASSERT_EQ(loaded.width, 64);
    ASSERT_EQ(loaded.height, 48);
    EXPECT_EQ(loaded.rgba, drawn.rgba) << "premultiplied pixels survive a save and a load exactly";

    // Viewers expect straight alpha: the half-transparent green is stored at full strength.
    const Image stored = readStraightPng(path);
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(sameColor(pixelAt(stored, 48, 24), {0, 199, 0, 128}));
    EXPECT_TRUE(sameColor(pixelAt(stored, 10, 10), kRed, 0));
    EXPECT_TRUE(sameColor(pixelAt(stored, 60, 2), kClear, 0));
}

TEST_F(Saving, WithoutAlphaTheFileIsThePictureOverBlack)
{
    // Over black a premultiplied colour is already the result, so the green stays 100 instead of
    // becoming 199, and transparent pixels turn into opaque black.
    ASSERT_TRUE(canvas->saveToFile("opaque.png", false));
    const Image stored = readStraightPng((folder / "opaque.png").string());
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(sameColor(pixelAt(stored, 48, 24), {0, 100, 0, 255}));
    EXPECT_TRUE(sameColor(pixelAt(stored, 60, 2), kBlack, 0));
}

TEST_F(Saving, SavingAgainOverwrites)
{
    ASSERT_TRUE(canvas->saveToFile("wedding.png"));
    // Blue replaces the red at (10, 10), so that pixel tells the second save from the first.
    canvas->clear(0, 0, 1, 1);
    ASSERT_TRUE(canvas->saveToFile("wedding.png"));
    const Image stored = readStraightPng((folder / "wedding.png").string());
    EXPECT_TRUE(sameColor(pixelAt(stored, 10, 10), kBlue, 0));
}

TEST_F(Saving, FailuresReturnFalseWithAnErrorAndNeverWriteElsewhere)
{
    struct Case {
        const char* name;
        std::string writable;  // "" keeps the test folder
        std::string fileName;
    };
    const Case cases[] = {
        {"missing folder", "/nonexistent-folder/for-render-tests", "wedding.png"},
        {"no writable folder set", "-", "wedding.png"},
        {"empty name", "", ""},
        {"name with a folder", "", "sub/wedding.png"},
        {"name climbing out", "", "../wedding.png"},
        {"parent folder", "", ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "-" stands for an empty writable path, since "" in the table already means the test
        // folder.
        if (c.writable == "-")
            FileUtils::getInstance()->setWritablePath("");
        else
            FileUtils::getInstance()->setWritablePath(c.writable.empty() ? folder.string() : c.writable);
        // Made anew for each case, so the count below is of this case's errors alone.
        LogCapture log;
        EXPECT_FALSE(canvas->saveToFile(c.fileName));
        ASSERT_EQ(log.errors.size(), 1u);
        // Searching for an empty string succeeds in any message, so the check would prove nothing
        // for the empty name.
        if (!c.fileName.empty()) {
            EXPECT_NE(log.errors[0].find(c.fileName), std::string::npos) << log.errors[0];
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The temp folder itself, where "../wedding.png" would land if it were joined to the writable
    // path unchecked.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "wedding.png"));
}

TEST_F(Saving, ScreenshotsAreTheWindowsPixels)
{
    Sprite* marker = Sprite::createWithTexture(solidTexture(20, 24, kGreen));
    marker->setAnchorPoint({0, 1});
    // Anchored by its top-left corner to the design's top-left, the marker covers about 28 x 45
    // window pixels, so (5, 5) is well inside it. A file written upside down would have it at the
    // bottom, where the last check expects black.
    marker->setPosition({0, 1024});
    scene->addChild(marker);
    const Image screen = frame();
    ASSERT_TRUE(writePng(screen, (folder / "screen.png").string()));
    const Image stored = readStraightPng((folder / "screen.png").string());
    ASSERT_EQ(stored.width, kFrameWidth);
    ASSERT_EQ(stored.height, kFrameHeight);
    EXPECT_TRUE(sameColor(pixelAt(stored, 5, 5), kGreen, 0)) << "the top-left corner is the file's first pixel";
    EXPECT_TRUE(sameColor(pixelAt(stored, 5, kFrameHeight - 5), kBlack, 0));
}

// A shot is read a band of rows at a time into the encoder's rows: the same pixels as a whole
// read, opaque, for frames of a band's height and either side of it, and from a place inside
// the framebuffer as a letterboxed screen's.
TEST(ScreenRows, ReadInBandsTheyAreTheFramebuffersPixelsOpaque)
{
    struct Case {
        int width, height, x, y;
    };
    // Heights 63, 64 and 65 surround one band, and 129 is two bands and a single row.
    const Case cases[] = {{7, 1, 0, 0}, {33, 63, 0, 0}, {33, 64, 0, 0}, {33, 65, 2, 3}, {20, 129, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
        // One spare column and two spare rows beyond the region: a read from the wrong offset
        // stays inside the framebuffer and returns other rows' colours instead of undefined
        // pixels.
        auto context = HeadlessContext::create(c.width + c.x + 1, c.height + c.y + 2);
        ASSERT_TRUE(context->ok()) << context->error();
        // Each row its own colour, translucent on odd rows.
        glEnable(GL_SCISSOR_TEST);
        for (int row = 0; row < c.height + c.y + 2; ++row) {
            glScissor(0, row, c.width + c.x + 1, 1);
            // The tallest framebuffer here has 129 + 1 + 2 = 132 rows, fewer than 251, so red
            // alone tells any two rows apart.
            glClearColor(static_cast<float>(row % 251) / 255, static_cast<float>((row * 7) % 256) / 255, 0.5f,
                         row % 2 ? 0.5f : 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        Image whole = readFramebufferPixels(c.width, c.height, RowOrder::BottomFirst, c.x, c.y);
        // Index 3 and each fourth byte after it is alpha; the odd rows were cleared to 0.5 and
        // would otherwise differ from the opaque rows.
        for (size_t i = 3; i < whole.rgba.size(); i += 4) whole.rgba[i] = 255;
        const OpaqueRows rows = readFramebufferOpaqueRows(c.width, c.height, c.x, c.y);
        ASSERT_EQ(rows.width, c.width);
        ASSERT_EQ(rows.height, c.height);
        EXPECT_TRUE(rows.bytes == OpaqueRows::of(whole).bytes);
    }
}
