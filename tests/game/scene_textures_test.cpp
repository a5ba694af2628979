// The loading pass decodes the pictures of the scene it leads to, so that scene builds warm.
#include "GameFixture.h"

#include "engine/render/TextureCache.h"
#include "game/app/SceneTextures.h"

#include <algorithm>

using namespace stage;

namespace {

struct Route {
    int code;
    const char* sceneClass;
};

const Route kRoutes[] = {{0, "LevelScreen"}, {1, "ChatView"},         {2, "RingDecoration"}, {3, "NamePopup"},
                         {4, "DoliDecoration"}, {5, "CarDecoration"}, {6, "FaceSpa"},        {7, "MehndiSelection"},
                         {8, "MehndiSelection"}, {9, "MakeUp"},        {10, "DressUp"},       {11, "WeddingView"},
                         {50, "NamePopup"},     {100, "MainScreen"}};

// The list as it is written in game/app/SceneTextures.cpp, wrapped at 110 columns.
std::string asSource(int code, const std::vector<std::string>& names)
{
    std::string out = "        {" + std::to_string(code) + ", {";
    size_t lineStart = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string item = '"' + names[i] + '"' + (i + 1 < names.size() ? "," : "}},");
        if (out.size() - lineStart + item.size() + 1 > 110) {
            out += "\n";
            lineStart = out.size();
            out += "            ";
        } else if (i > 0) {
            out += ' ';
        }
        out += item;
    }
    if (names.empty()) out += "}},";
    return out;
}

}  // namespace

class SceneTextures : public GameTest {
protected:
    // From home through the router; stops on the first frame of the loading pass.
    void startRoute(int code)
    {
        launch();
        wait(2.1);
        hooks::route(code);
        for (int i = 0; i < 60 && scene() != "Loading"; ++i) frames(1);
        ASSERT_EQ(scene(), "Loading");
    }
    void waitFor(const std::string& sceneClass)
    {
        for (int i = 0; i < 600 && scene() != sceneClass; ++i) frames(1);
        ASSERT_EQ(scene(), sceneClass);
    }
};

// Each list names exactly the files its scene's build loads: a picture left out would load cold,
// one too many would be decoded for nothing.
TEST_F(SceneTextures, EachRouteListsWhatItsSceneBuildLoads)
{
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.sceneClass);
        startRoute(route.code);
        waitFor(route.sceneClass);
        const std::vector<std::string> loaded = TextureCache::getInstance()->fileTextureNames();
        std::vector<std::string> listed = sceneTexturesOfRoute(route.code);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, loaded) << "the list should read:\n" << asSource(route.code, loaded);
        TearDown();
    }
}

TEST_F(SceneTextures, AfterItsLoadingPassASceneBuildsWithNothingLeftToDecode)
{
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.sceneClass);
        startRoute(route.code);
        const TextureLoads before = TextureCache::getInstance()->loads();
        waitFor(route.sceneClass);
        const TextureLoads after = TextureCache::getInstance()->loads();
        EXPECT_EQ(after.onDemand, before.onDemand);
        // Nothing is left on its way, but the card the details popup prepares.
        if (std::string(route.sceneClass) == "NamePopup") {
            EXPECT_GT(TextureCache::getInstance()->preloading(), 0u);
        } else {
            EXPECT_EQ(TextureCache::getInstance()->preloading(), 0u);
        }
        TearDown();
    }
}

// The card comes from the details popup without a loading pass: the popup prepares its pictures.
TEST_F(SceneTextures, TheDetailsPopupPreparesTheCardsPictures)
{
    startRoute(3);
    waitFor("NamePopup");
    wait(1);
    const TextureLoads before = TextureCache::getInstance()->loads();
    tap(384, 240);  // next, with the boxes as they are
    waitFor("CardDecoration");
    EXPECT_EQ(TextureCache::getInstance()->loads().onDemand, before.onDemand);
    std::vector<std::string> listed = cardSceneTextures();
    std::sort(listed.begin(), listed.end());
    const std::vector<std::string> loaded = TextureCache::getInstance()->fileTextureNames();
    EXPECT_EQ(listed, loaded) << "cardSceneTextures() should list:\n" << asSource(0, loaded);
    EXPECT_EQ(TextureCache::getInstance()->preloading(), 0u);
}
