// Broken resource files of every kind: each gives one warning, and the game goes on.
#include "GameFixture.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "game/app/SceneTextures.h"

#include <fstream>

using namespace stage;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The real resources, with broken copies of some files in "Resources", the first search path,
// where they shadow the good ones.
class BrokenResources : public GameTest {
protected:
    void SetUp() override
    {
        const fs::path real = WEDDING_RESOURCE_DIR;
        // One root per test: CTest runs them side by side.
        root = fs::path(::testing::TempDir()) /
               ("broken-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "Resources");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "Resources")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(real / "Resources"))
            fs::create_symlink(entry.path(), root / "Resources" / entry.path().filename());
        resourceDir = root.string();
        log::resetOnce();
        previous = log::setSink([this](log::Level level, const std::string& m) {
            if (level != log::Level::Info) warnings.push_back(m);
        });
    }
    void TearDown() override
    {
        GameTest::TearDown();
        log::setSink(previous);
    }
    // Puts `bytes` under `name` in front of the real file.
    void breakFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        fs::remove(root / "Resources" / name);
        write(root / "Resources" / name, bytes);
    }
    // The real file's bytes, from whichever folder holds it.
    static std::vector<uint8_t> real(const std::string& name)
    {
        for (const auto& entry : fs::recursive_directory_iterator(WEDDING_RESOURCE_DIR))
            if (entry.path().filename() == name) return bytesOf(entry.path());
        ADD_FAILURE() << name << " is not among the resources";
        return {};
    }
    int warningsNaming(const std::string& name) const
    {
        int n = 0;
        for (const std::string& w : warnings) n += w.find(name) != std::string::npos;
        return n;
    }

    fs::path root;
    std::vector<std::string> warnings;
    log::Sink previous;
};

TEST_F(BrokenResources, EachBrokenFileWarnsOnceAndThePlayGoesOn)
{
    const std::vector<uint8_t> garbage(700, 0x5a);
    const auto truncated = [](std::vector<uint8_t> bytes) {
        bytes.resize(bytes.size() / 3);
        return bytes;
    };
    const std::string plistText = "<?xml version=\"1.0\"?><plist><dict><key>a</key></dict></plist>";
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"Homebg.jpg", truncated(real("Homebg.jpg"))},                                // a cut JPEG still shows its top
        {"HomeBoyHead.png", truncated(real("HomeBoyHead.png"))},                      // truncated
        {"HomeTitle.png", {}},                                                        // zero length
        {"HomeCharacter.png", garbage},                                               // garbage
        {"HomePanel.png", std::vector<uint8_t>(plistText.begin(), plistText.end())},  // wrong format
        {"ToolComplate1.plist", garbage},                                             // the burst when play is pressed
        {"BgStar.plist", {}},
        {"DroidSans-Bold.ttf", truncated(real("DroidSans-Bold.ttf"))},  // the loading label's font
    };
    for (const Case& c : cases) breakFile(c.file, c.bytes);

    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.1);
    ASSERT_EQ(scene(), "MainScreen");
    wait(1);
    tap(364, 190);  // play: its burst is the broken particle file
    wait(0.5);
    for (int i = 0; i < 600 && scene() != "LevelScreen"; ++i) frames(1);
    EXPECT_EQ(scene(), "LevelScreen") << "the game goes on";

    for (const Case& c : cases) {
        if (std::string(c.file) == "Homebg.jpg") continue;  // decodes, cut short: no warning owed
        EXPECT_EQ(warningsNaming(c.file), 1) << c.file;
    }
}

// Without the loading pass's lists nothing is decoded ahead: one warning, and every scene still builds.
TEST_F(BrokenResources, WithoutTheSceneListsScenesLoadAsTheyBuild)
{
    fs::remove(root / "Resources" / kSceneTexturesFile);
    launch();
    wait(2.1);
    hooks::route(1);
    for (int i = 0; i < 600 && scene() != "ChatView"; ++i) frames(1);
    EXPECT_EQ(scene(), "ChatView");
    EXPECT_EQ(TextureCache::getInstance()->loads().preloaded, 0u);
    EXPECT_EQ(warningsNaming(kSceneTexturesFile), 1);
}

// The app launched again in the same process on the good resources shows their pictures, not the
// broken ones the run before cached (as --repeat, the Java host and these tests relaunch).
TEST_F(BrokenResources, ARelaunchOnOtherResourcesShowsTheirPictures)
{
    breakFile("HomeTitle.png", {});
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.1);
    ASSERT_EQ(scene(), "MainScreen");
    const auto titleFromFile = [] {
        const Texture* title = TextureCache::getInstance()->getTextureForKey("HomeTitle.png");
        return title && title->isFromFile();
    };
    EXPECT_FALSE(titleFromFile());
    hosts::shutDownApp();
    resourceDir = WEDDING_RESOURCE_DIR;
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.1);
    ASSERT_EQ(scene(), "MainScreen");
    EXPECT_TRUE(titleFromFile());
}
