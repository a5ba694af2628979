// scenetextures: builds every routed scene of the levels table once, headless, and writes the
// pictures each build loads, for the loading pass to decode ahead (game/app/SceneTextures.h).
// The build runs it after the images are drawn, so the lists follow the scenes by themselves.
#include "engine/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "game/app/GameState.h"
#include "game/app/HostHooks.h"
#include "game/app/Levels.h"
#include "game/app/NextScene.h"
#include "game/app/SceneTextures.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Route {
    std::string key;  // the route code, or "card"
    int code;
    std::string sceneClass;
};

void frames(int n)
{
    for (int i = 0; i < n; ++i) hosts::stepApp();
}

void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

bool waitFor(const std::string& sceneClass)
{
    for (int i = 0; i < 600 && hosts::runningSceneClass() != sceneClass; ++i) frames(1);
    return hosts::runningSceneClass() == sceneClass;
}

// Home, then through the router to the route's scene, as a scene routes; the card is entered
// from the details popup by its next button, as the player does.
bool play(const Route& route, const std::string& resources, const fs::path& writable, std::vector<std::string>& loaded,
          std::string& error)
{
    resetGameStateToLoadValues();
    hosts::AppConfig config;
    config.screen = {1080, 1920};
    config.resourceDir = resources;
    config.writableDir = writable.string();
    config.adPlacements = {"home", "top_banner", "gameover"};
    if (!hosts::prepareApp(config, error) || !hosts::launchApp()) {
        if (error.empty()) error = "the game did not launch";
        return false;
    }
    frames(1);
    wait(2.1);
    hooks::route(route.code);
    for (int i = 0; i < 60 && hosts::runningSceneClass() != "Loading"; ++i) frames(1);
    bool ok = waitFor(route.key == "card" ? "NamePopup" : route.sceneClass);
    if (ok && route.key == "card") {
        wait(1);
        hosts::TouchInput finger;
        const stage::Vec2 next = hosts::designToWindow({384, 240});
        finger.down(next);
        frames(1);
        finger.up(next);
        frames(1);
        ok = waitFor(route.sceneClass);
    }
    if (ok)
        loaded = stage::TextureCache::getInstance()->fileTextureNames();
    else
        error = "route " + route.key + " never reached " + route.sceneClass;
    hosts::shutDownApp();
    stage::AutoreleasePool::instance().drain();
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenetextures RESOURCE_DIR OUTPUT_FILE\n");
        return 2;
    }
    const std::string resources = argv[1];
    const fs::path output = argv[2];
    // The lists are measured with no preloading at all: an old list would count itself.
    std::error_code ec;
    fs::remove(output, ec);
    stage::log::setSink([](stage::log::Level level, const std::string& message) {
        if (message.find(kSceneTexturesFile) == std::string::npos)
            std::fprintf(stderr, "scenetextures: %s\n", message.c_str());
    });
    const fs::path writable = fs::temp_directory_path() / ("scenetextures-" + std::to_string(::getpid()));

    std::vector<Route> routes = {{std::to_string(kRouteLevelSelection), kRouteLevelSelection, "LevelScreen"}};
    for (const Level& level : levels()) routes.push_back({std::to_string(level.number), level.number, level.scene});
    routes.push_back({std::to_string(kRouteDetails), kRouteDetails, "NamePopup"});
    routes.push_back({std::to_string(kRouteHome), kRouteHome, "MainScreen"});
    routes.push_back({"card", 3, "CardDecoration"});

    std::string text = "# Written by tools/scenetextures: route code (or card), then what its scene's build loads.\n";
    for (const Route& route : routes) {
        std::vector<std::string> loaded;
        std::string error;
        if (!play(route, resources, writable, loaded, error)) {
            std::fprintf(stderr, "scenetextures: %s\n", error.c_str());
            fs::remove_all(writable, ec);
            return 1;
        }
        text += route.key;
        for (const std::string& name : loaded) text += ' ' + name;
        text += '\n';
    }
    fs::remove_all(writable, ec);

    const fs::path partial = output.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "scenetextures: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    fs::rename(partial, output, ec);
    if (ec) {
        std::fprintf(stderr, "scenetextures: cannot write %s: %s\n", output.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
