// The cost of every scene of the game, in one table: each built on a headless 1080 x 1920 phone with a
// real GPU, warm (its textures already cached: a frame is 16 ms), cold (the texture cache emptied
// first) and after its loading pass (the cache emptied, a loading pass built for the scene's route,
// and a third of a second for its workers, of the four seconds the pass shows). The heaviest touch
// of each level has its own benchmark beside its scene's (game_*_bench).
//
//   build/bench/game_scenes_bench --benchmark_format=console
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "game/activities/decoration/CarDecoration.h"
#include "game/activities/decoration/CardDecoration.h"
#include "game/activities/decoration/DoliDecoration.h"
#include "game/activities/decoration/NamePopup.h"
#include "game/activities/decoration/RingDecoration.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/activities/henna/MehndiView.h"
#include "game/activities/story/ChatView.h"
#include "game/activities/story/WeddingView.h"
#include "game/activities/styling/DressUp.h"
#include "game/activities/styling/FaceSpa.h"
#include "game/activities/styling/MakeUp.h"
#include "game/app/GameState.h"
#include "game/app/LevelScreen.h"
#include "game/app/Loading.h"
#include "game/app/MainScreen.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/headless/DiscardingRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

using namespace stage;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The game launched as the headless host launches it, past its splash pass.
struct GameStage {
    GameStage()
    {
        resetGameStateToLoadValues();
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "wedding-scenes-bench").string();
        std::string error;
        if (!hosts::prepareApp(config, error)) return;
        context = HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) return;
        GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.designSize = {768, 1024};
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<GLRenderer>(options);
        frames = std::make_unique<hosts::DiscardingRenderer>(renderer.get());
        Director::getInstance()->setRenderer(frames.get());
        launched = hosts::launchApp();
        for (int i = 0; i < 130; ++i) hosts::stepApp();
        // The henna scenes read the level's target and design, as level selection leaves them.
        isHandMehndi = true;
        SelectedMehndi = 3;
    }
    ~GameStage()
    {
        hosts::shutDownApp();
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        frames.reset();
        renderer.reset();
        context.reset();
    }
    bool ok(benchmark::State& state) const
    {
        if (launched && context->ok() && renderer && renderer->ok()) return true;
        state.SkipWithError("no GL context or the game did not launch");
        return false;
    }
    std::unique_ptr<HeadlessContext> context;
    std::unique_ptr<GLRenderer> renderer;
    std::unique_ptr<hosts::DiscardingRenderer> frames;
    bool launched = false;
};

enum Start { kWarm = 0, kCold = 1, kAfterLoading = 2 };

// Argument 0: how the build starts (Start); argument 1: the route code that leads to the scene.
template <class SceneClass>
void BM_Build(benchmark::State& state)
{
    GameStage stage;
    if (!stage.ok(state)) return;
    const auto start = static_cast<Start>(state.range(0));
    RefPtr<Scene> keep = SceneClass::createScene();  // the first build fills the cache
    RefPtr<Scene> loading;
    for (auto _ : state) {
        state.PauseTiming();
        keep = nullptr;
        loading = nullptr;
        hosts::stepApp();  // the frame's end releases what the last build left to the pool
        if (start != kWarm) TextureCache::getInstance()->removeAllTextures();
        if (start == kAfterLoading) {
            tempNext = static_cast<int32_t>(state.range(1));
            loading = Loading::createScene();
            std::this_thread::sleep_for(std::chrono::milliseconds(330));
        }
        state.ResumeTiming();
        keep = SceneClass::createScene();
        benchmark::DoNotOptimize(keep.get());
    }
}

// Scenes the router builds are measured after their loading pass too; `route` -1 for the others.
void startsOf(benchmark::internal::Benchmark* b, int route)
{
    b->ArgNames({"start", "route"})->Args({kWarm, route})->Args({kCold, route});
    if (route >= 0) b->Args({kAfterLoading, route});
    b->Unit(benchmark::kMillisecond)->Iterations(20);
}

#define SCENE_BENCHMARK(SceneClass, route)                                                                             \
    BENCHMARK_TEMPLATE(BM_Build, SceneClass)->Apply([](benchmark::internal::Benchmark* b) { startsOf(b, route); })

SCENE_BENCHMARK(Loading, -1);
SCENE_BENCHMARK(MainScreen, 100);
SCENE_BENCHMARK(LevelScreen, 0);
SCENE_BENCHMARK(ChatView, 1);
SCENE_BENCHMARK(RingDecoration, 2);
SCENE_BENCHMARK(NamePopup, 3);
SCENE_BENCHMARK(CardDecoration, -1);
SCENE_BENCHMARK(DoliDecoration, 4);
SCENE_BENCHMARK(CarDecoration, 5);
SCENE_BENCHMARK(FaceSpa, 6);
SCENE_BENCHMARK(MehndiSelection, 7);
SCENE_BENCHMARK(MehndiView, -1);
SCENE_BENCHMARK(MakeUp, 9);
SCENE_BENCHMARK(DressUp, 10);
SCENE_BENCHMARK(WeddingView, 11);

}  // namespace
