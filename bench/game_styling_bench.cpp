// The styling levels: building the makeup and dress-up scenes with their images already cached
// (warm; target 16 ms) and decoded from disk (cold; target 100 ms), and one frame of a panel
// slide drawn on a headless 1080 x 1920 GL screen.
#include "engine/audio/AudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/activities/styling/DressUp.h"
#include "game/activities/styling/MakeUp.h"
#include "game/app/GameState.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace stage;

namespace {

// The game launched headless, past its splash, on a 1080 x 1920 screen.
struct LaunchedGame {
    LaunchedGame()
    {
        resetGameStateToLoadValues();
        hosts::AppConfig config;
        config.screen = {1080, 1920};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "wedding-styling-bench").string();
        config.adPlacements = {"home", "top_banner", "gameover"};
        std::string error;
        ok = hosts::prepareApp(config, error) && hosts::launchApp();
        for (int i = 0; ok && i < 130; ++i) hosts::stepApp();
    }
    ~LaunchedGame()
    {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        hosts::shutDownApp();
    }
    void enter(int routeCode, const std::string& sceneClass)
    {
        hooks::route(routeCode);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != sceneClass; ++i) hosts::stepApp();
        for (int i = 0; i < 150; ++i) hosts::stepApp();  // the panels slide in
    }
    bool ok = false;
};

template <class SceneClass>
void buildScene(benchmark::State& state)
{
    LaunchedGame game;
    if (!game.ok) {
        state.SkipWithError("the game did not launch");
        return;
    }
    const bool cold = state.range(0) == 1;
    {
        RefPtr<Scene> first = SceneClass::createScene();
    }  // fills the cache for the warm runs
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            TextureCache::getInstance()->removeAllTextures();
            state.ResumeTiming();
        }
        {
            RefPtr<Scene> scene = SceneClass::createScene();
            benchmark::DoNotOptimize(scene.get());
        }
        AutoreleasePool::instance().drain();
    }
}

void BM_BuildMakeUp(benchmark::State& state) { buildScene<MakeUp>(state); }
void BM_BuildDressUp(benchmark::State& state) { buildScene<DressUp>(state); }
BENCHMARK(BM_BuildMakeUp)->Arg(0)->Arg(1)->ArgNames({"cold"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDressUp)->Arg(0)->Arg(1)->ArgNames({"cold"})->Unit(benchmark::kMillisecond);

// One frame while the makeup item strip slides out and in after a tab: update and draw.
void BM_MakeupPanelSlideFrame(benchmark::State& state)
{
    LaunchedGame game;
    auto context = HeadlessContext::create(1080, 1920);
    if (!game.ok || !context->ok()) {
        state.SkipWithError("no game or no headless GL");
        return;
    }
    GLRendererOptions options;
    options.viewportWidth = 1080;
    options.viewportHeight = 1920;
    options.designSize = Director::getInstance()->getDesignSize();
    options.screenFramebuffer = context->getFramebuffer();
    GLRenderer renderer(options);
    Renderer* previous = Director::getInstance()->getRenderer();
    Director::getInstance()->setRenderer(&renderer);
    game.enter(9, "MakeUp");

    for (int i = 0; i < 10; ++i) {  // every texture uploaded before timing
        renderer.beginFrame();
        hosts::stepApp();
    }
    glFinish();

    hosts::TouchInput finger;
    // The tabs of categories 2 and 3 in turn, where the panel settles.
    const Vec2 tabs[2] = {hosts::designToWindow({695, 739}), hosts::designToWindow({695, 567})};
    int next = 0;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            finger.down(tabs[next]);
            hosts::stepApp();
            finger.up(tabs[next]);
            next = 1 - next;
            framesLeft = 42;  // 0.3 + 0.1 + 0.3 s
            state.ResumeTiming();
        }
        renderer.beginFrame();
        hosts::stepApp();
        glFinish();
        --framesLeft;
    }
    Director::getInstance()->setRenderer(previous);
    Director::getInstance()->reset();
    TextureCache::getInstance()->removeAllTextures();
}
BENCHMARK(BM_MakeupPanelSlideFrame)->Unit(benchmark::kMillisecond);

}  // namespace
