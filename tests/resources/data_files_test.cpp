// The generated fonts and particle files: present under the game's names, readable, and
// behaving as their scenes need at the places the scenes put them.
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace stage;
namespace fs = std::filesystem;

namespace {

// The built resource files sit one folder below this root, for instance Common/BgStar.plist. The
// macro comes from the build and has to expand to something a path can be made from.
const fs::path kResources = WEDDING_RESOURCE_DIR;

// Reads in binary, so the bytes come back unchanged and two files can be compared exactly. A file
// that can't be opened gives an empty string rather than an error, so callers check that it exists
// first or search the result for text that must be there.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ParticleFile {
    const char* folder;
    const char* name;
    // What the plist's duration has to say: negative for an endless effect, zero or more for one
    // that ends.
    bool endless;
};

// The parse test walks all of these and EndlessEffectsKeepGoing those marked endless. The finite
// ones are named again, with their time limits, in FiniteEffectsFinishAndRemoveThemselves, so a
// new finite file has to be added there too.
const ParticleFile kParticleFiles[] = {
    {"Common", "BgStar.plist", true},           {"Common", "ToolComplate1.plist", false},
    {"Common", "Flowerpart1.plist", false},     {"Common", "Flowerpart2.plist", false},
    {"Common", "showerParticle.plist", true},   {"FaceSpa", "soapBubbles.plist", true},
    {"WeddingView", "FeraFlower1.plist", true}, {"WeddingView", "FeraFlower2.plist", true},
    {"WeddingView", "FeraFlower3.plist", true}, {"WeddingView", "FeraFlower4.plist", true},
    {"WeddingView", "FeraFlower5.plist", true},
};

// The particle images the plists may name (drawn by the image generator into "Common").
const std::set<std::string> kParticleTextures = {"ParticleDot.png", "ParticleStar.png", "ParticlePetal.png",
                                                 "ParticleDrop.png", "ParticleBubble.png"};

// Stands in for a real renderer: it draws nothing and notes where each quad's middle would be, so
// the tests can judge an effect by the places its particles pass.
class ParticleCentres : public Renderer {
public:
    void drawQuad(Texture*, const QuadVertex q[4], const BlendFunc&) override
    {
        // Corners 0 and 3 have to be diagonally opposite for this to be the middle, and then it
        // holds for a rotated quad too. Corners at (10, 20) and (14, 24) give (12, 22).
        centres.push_back({(q[0].x + q[3].x) / 2, (q[0].y + q[3].y) / 2});
    }
    void flush() override {}
    std::vector<Vec2> centres;
};

// The particle files played in a bare scene, with stand-in textures so every particle draws.
class GeneratedParticles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, so what it does must
        // also work when nothing below was set up.
        ASSERT_TRUE(fs::exists(kResources / "Common" / "BgStar.plist"))
            << "no generated particle files in " << kResources << ": build the resource_data target";
        // The director, the file utilities and the texture cache are shared by the whole process,
        // so each test starts them afresh and TearDown clears them again.
        director()->reset();
        director()->setOpenGLView(GLView::create("test"));
        scene = Scene::create();
        director()->runWithScene(scene);
        director()->setRenderer(&renderer);
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setResourceRoot(kResources.string());
        // With these folders searched, the tests can play an effect by its bare file name.
        FileUtils::getInstance()->setSearchPaths({"Resources", "Common", "FaceSpa", "WeddingView"});
        Image white;
        white.width = white.height = 2;
        // 2 x 2 pixels of 4 bytes each make 16; all at 255 is opaque white.
        white.rgba.assign(16, 255);
        // The keys must be the names the plists give, which is why the parse test holds those
        // names to the same set.
        for (const std::string& name : kParticleTextures)
            TextureCache::getInstance()->addTexture(name, Texture::createWithImage(white, name));
        // A fixed seed repeats the same particle paths on each run; the position limits in the
        // tests below would otherwise be checked against a different spread every time.
        Random::global().setSeed(2018);
    }
    void TearDown() override
    {
        // The director was given a pointer to this fixture's renderer, so it is reset here, while
        // that member still exists.
        director()->reset();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->reset();
    }
    static Director* director() { return Director::getInstance(); }

    // A finite effect takes itself out of the scene when it ends, so the returned pointer is only
    // for effects that are still running; tests of finite ones count the scene's children instead.
    ParticleSystemQuad* play(const std::string& name, Vec2 at)
    {
        ParticleSystemQuad* system = ParticleSystemQuad::create(name);
        system->setAutoRemoveOnFinish(true);
        system->setPosition(at);
        scene->addChild(system, 100);
        return system;
    }
    // Runs `seconds` of frames and returns every particle centre drawn on the way.
    std::vector<Vec2> run(double seconds)
    {
        // Each call reports only its own frames, not those of an earlier run.
        renderer.centres.clear();
        // Steps of a fixed 1/60 second, independent of the real clock: 0.2 seconds are 12 frames,
        // 2.5 are 150. A fraction of a frame is dropped.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) director()->mainLoop(1.0 / 60);
        return renderer.centres;
    }

    Scene* scene = nullptr;
    ParticleCentres renderer;
};

}  // namespace

TEST(GeneratedFonts, AreTheDebianFontsUnchangedWithTheirLicences)
{
    struct Case {
        const char* name;
        std::vector<const char*> sources;  // the first that exists is the one copied
        const char* licence;
        const char* licenceMentions;
    } cases[] = {
        {"DroidSans-Bold.ttf",
         {"/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"},
         "DroidSans-Bold.LICENSE.txt",
         "Apache"},
        {"Krungthep.ttf",
         {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
          "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
         "Krungthep.LICENSE.txt",
         "Open Font License"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path font = kResources / "Resources" / c.name;
        ASSERT_TRUE(fs::exists(font)) << "build the resource_data target";
        // Takes the sources in their listed order, so the Regular font is compared only where the
        // Bold one isn't installed.
        const auto source =
            std::find_if(c.sources.begin(), c.sources.end(), [](const char* p) { return fs::exists(p); });
        // With none of the sources installed the test stops here, before the end iterator would be
        // dereferenced.
        ASSERT_NE(source, c.sources.end());
        EXPECT_EQ(readAll(font), readAll(*source));
        // A missing licence file reads as empty and so fails this search as well.
        EXPECT_NE(readAll(kResources / "Resources" / c.licence).find(c.licenceMentions), std::string::npos);

        // Every character the game writes with it has a glyph (the chat's curly quote and ellipsis too).
        std::shared_ptr<FontFile> file = FontCache::instance().file(font.string());
        ASSERT_NE(file, nullptr);
        // Decoding first makes the curly quote and the ellipsis one character each instead of
        // three bytes. Glyph 0 is the font's "missing" glyph.
        for (char32_t ch : utf8::decode("AZaz09.,:;!?'&/|()-…’"))
            EXPECT_NE(file->glyphIndex(ch), 0u) << static_cast<uint32_t>(ch);
    }
}

TEST(GeneratedParticleFiles, ParseCompletelyAndNameAParticleTexture)
{
    const char* requiredKeys[] = {"maxParticles",
                                  "duration",
                                  "emitterType",
                                  "particleLifespan",
                                  "particleLifespanVariance",
                                  "speed",
                                  "speedVariance",
                                  "angle",
                                  "angleVariance",
                                  "gravityx",
                                  "gravityy",
                                  "radialAcceleration",
                                  "radialAccelerationVariance",
                                  "tangentialAcceleration",
                                  "tangentialAccelerationVariance",
                                  "startParticleSize",
                                  "startParticleSizeVariance",
                                  "finishParticleSize",
                                  "finishParticleSizeVariance",
                                  "rotationStart",
                                  "rotationStartVariance",
                                  "rotationEnd",
                                  "rotationEndVariance",
                                  "startColorRed",
                                  "startColorGreen",
                                  "startColorBlue",
                                  "startColorAlpha",
                                  "finishColorRed",
                                  "finishColorGreen",
                                  "finishColorBlue",
                                  "finishColorAlpha",
                                  "sourcePositionx",
                                  "sourcePositiony",
                                  "sourcePositionVariancex",
                                  "sourcePositionVariancey",
                                  "maxRadius",
                                  "maxRadiusVariance",
                                  "minRadius",
                                  "rotatePerSecond",
                                  "rotatePerSecondVariance",
                                  "blendFuncSource",
                                  "blendFuncDestination",
                                  "textureFileName"};
    for (const ParticleFile& f : kParticleFiles) {
        SCOPED_TRACE(f.name);
        const fs::path path = kResources / f.folder / f.name;
        ASSERT_TRUE(fs::exists(path)) << "build the resource_data target";
        std::string error;
        const PlistValue plist = readPlistFile(path.string(), &error);
        ASSERT_EQ(plist.type, PlistValue::Type::Dict) << error;
        // Only the presence of a key is checked here; the values that matter are checked on the
        // parsed config below.
        for (const char* key : requiredKeys) EXPECT_NE(plist.find(key), nullptr) << key;
        const EmitterConfig config = EmitterConfig::fromPlist(plist);
        EXPECT_EQ(kParticleTextures.count(config.textureFileName), 1u) << config.textureFileName;
        EXPECT_GT(config.maxParticles, 0);
        EXPECT_GT(config.emissionRate, 0);
        // Compares both ways: an endless file with a set duration fails, and so does a finite one
        // without an end.
        EXPECT_EQ(config.duration < 0, f.endless);
    }
}

TEST_F(GeneratedParticles, FiniteEffectsFinishAndRemoveThemselves)
{
    struct Case {
        const char* name;
        // Counted from after the first 0.2 seconds, so 2.5 allows 162 frames in all.
        double within;  // seconds
    } cases[] = {{"ToolComplate1.plist", 2.5}, {"Flowerpart1.plist", 6}, {"Flowerpart2.plist", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.name, {384, 512});
        run(0.2);
        // Shows that the effect was really added and did not end at once; without this, the zero
        // below would prove nothing.
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        run(c.within);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(GeneratedParticles, EndlessEffectsKeepGoing)
{
    for (const ParticleFile& f : kParticleFiles) {
        if (!f.endless) continue;
        SCOPED_TRACE(f.name);
        ParticleSystemQuad* system = play(f.name, {384, 512});
        run(12);
        // Auto-removal is switched on for these as well, so still having its parent shows that the
        // system never counted itself finished.
        EXPECT_EQ(system->getParent(), scene);
        EXPECT_TRUE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0u);
        // An endless system never leaves by itself and would go on running beside the next file's.
        system->removeFromParent();
    }
}

TEST_F(GeneratedParticles, CelebrationPetalsRainOverTheWholeScreen)
{
    for (const char* name : {"Flowerpart1.plist", "Flowerpart2.plist"}) {
        SCOPED_TRACE(name);
        play(name, {384, 512});
        const std::vector<Vec2> seen = run(6);
        // The extremes below are dereferenced, which an empty list would not allow.
        ASSERT_FALSE(seen.empty());
        // From the middle they rise near the top edge, then fall through the bottom one.
        const auto [low, high] =
            std::minmax_element(seen.begin(), seen.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        // The start is at y 512 and y grows upwards, so some petal has to climb more than 338 and
        // some petal has to drop below the bottom edge at 0.
        EXPECT_GT(high->y, 850);
        EXPECT_LT(low->y, 0);
        const auto [left, right] =
            std::minmax_element(seen.begin(), seen.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        // The same margin on both sides of a screen 768 wide: 768 - 150 = 618.
        EXPECT_LT(left->x, 150);
        EXPECT_GT(right->x, 618);
    }
}

TEST_F(GeneratedParticles, FirePetalsFallFromAboveTheScreenAcrossIt)
{
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "FeraFlower" + std::to_string(n) + ".plist";
        SCOPED_TRACE(name);
        // 76 above the top edge at 1024, so the petals' first positions are off the screen.
        ParticleSystemQuad* system = play(name, {365, 1100});
        const std::vector<Vec2> seen = run(6);
        const auto onScreen = std::count_if(seen.begin(), seen.end(),
                                            [](Vec2 p) { return p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024; });
        // Part of each fall is out of sight, so more than a third is enough: of 3000 recorded
        // centres, at least 1001.
        EXPECT_GT(onScreen, static_cast<long>(seen.size() / 3));
        const auto lowest = std::min_element(seen.begin(), seen.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        ASSERT_NE(lowest, seen.end());
        EXPECT_LT(lowest->y, 100);  // they reach the fire and the floor, not fade half way
        // Left in the scene, this endless system would add its centres to the next file's.
        system->removeFromParent();
    }
}
