// The loading pass decodes the pictures of the scene it leads to, so that scene builds warm.
#include "GameFixture.h"

#include "engine/render/TextureCache.h"
#include "game/app/Levels.h"
#include "game/app/NextScene.h"
#include "game/app/SceneTextures.h"

#include <algorithm>

using namespace stage;

namespace {

struct Route {
    int code;
    std::string sceneClass;
};

// Every routed scene: the level selection, each level of the table, the details' second code, home.
std::vector<Route> routes()
{
    std::vector<Route> all = {{kRouteLevelSelection, "LevelScreen"}};
    for (const Level& level : levels()) all.push_back({level.number, level.scene});
    all.push_back({kRouteDetails, "NamePopup"});
    all.push_back({kRouteHome, "MainScreen"});
    return all;
}

}  // namespace

class SceneTextures : public GameTest {
protected:
    // From home through the router; stops on the first frame of the loading pass.
    void startRoute(int code)
    {
        ASSERT_NO_FATAL_FAILURE(launch());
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
// one too many would be decoded for nothing. The lists are measured by tools/scenetextures at build
// time; a scene that loads differently once its pictures are preloaded shows here.
TEST_F(SceneTextures, EachRouteListsWhatItsSceneBuildLoads)
{
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.sceneClass);
        ASSERT_NO_FATAL_FAILURE(startRoute(route.code));
        ASSERT_NO_FATAL_FAILURE(waitFor(route.sceneClass));
        const std::vector<std::string> loaded = TextureCache::getInstance()->fileTextureNames();
        std::vector<std::string> listed = sceneTexturesOfRoute(route.code);
        std::sort(listed.begin(), listed.end());
        EXPECT_FALSE(listed.empty()) << "no list for route " << route.code << " in " << kSceneTexturesFile;
        EXPECT_EQ(listed, loaded);
        TearDown();
    }
}

TEST_F(SceneTextures, AfterItsLoadingPassASceneBuildsWithNothingLeftToDecode)
{
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.sceneClass);
        ASSERT_NO_FATAL_FAILURE(startRoute(route.code));
        const TextureLoads before = TextureCache::getInstance()->loads();
        ASSERT_NO_FATAL_FAILURE(waitFor(route.sceneClass));
        const TextureLoads after = TextureCache::getInstance()->loads();
        EXPECT_EQ(after.onDemand, before.onDemand);
        // Nothing is left on its way, but the card the details popup prepares.
        if (route.sceneClass == "NamePopup") {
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
    ASSERT_NO_FATAL_FAILURE(startRoute(3));
    ASSERT_NO_FATAL_FAILURE(waitFor("NamePopup"));
    wait(1);
    const TextureLoads before = TextureCache::getInstance()->loads();
    tap(384, 240);  // next, with the boxes as they are
    ASSERT_NO_FATAL_FAILURE(waitFor("CardDecoration"));
    EXPECT_EQ(TextureCache::getInstance()->loads().onDemand, before.onDemand);
    std::vector<std::string> listed = cardSceneTextures();
    std::sort(listed.begin(), listed.end());
    const std::vector<std::string> loaded = TextureCache::getInstance()->fileTextureNames();
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(listed, loaded);
    EXPECT_EQ(TextureCache::getInstance()->preloading(), 0u);
}
