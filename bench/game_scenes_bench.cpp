// The cost of every scene of the game, in one table: each built on a headless 1080 x 1920 phone with a
// real GPU, warm (its textures already cached: a frame is 16 ms) and cold (the texture cache emptied
// first: the loading pass that comes before a scene hides up to 100 ms). The heaviest touch of each
// level has its own benchmark beside its scene's (game_*_bench).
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

#include <filesystem>
#include <memory>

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

// Argument 0: warm; 1: cold.
template <class SceneClass>
void BM_Build(benchmark::State& state)
{
    GameStage stage;
    if (!stage.ok(state)) return;
    const bool cold = state.range(0) != 0;
    RefPtr<Scene> keep = SceneClass::createScene();  // the first build fills the cache
    for (auto _ : state) {
        state.PauseTiming();
        keep = nullptr;
        hosts::stepApp();  // the frame's end releases what the last build left to the pool
        if (cold) TextureCache::getInstance()->removeAllTextures();
        state.ResumeTiming();
        keep = SceneClass::createScene();
        benchmark::DoNotOptimize(keep.get());
    }
}

#define SCENE_BENCHMARK(SceneClass) \
    BENCHMARK_TEMPLATE(BM_Build, SceneClass)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)

SCENE_BENCHMARK(Loading);
SCENE_BENCHMARK(MainScreen);
SCENE_BENCHMARK(LevelScreen);
SCENE_BENCHMARK(ChatView);
SCENE_BENCHMARK(RingDecoration);
SCENE_BENCHMARK(NamePopup);
SCENE_BENCHMARK(CardDecoration);
SCENE_BENCHMARK(DoliDecoration);
SCENE_BENCHMARK(CarDecoration);
SCENE_BENCHMARK(FaceSpa);
SCENE_BENCHMARK(MehndiSelection);
SCENE_BENCHMARK(MehndiView);
SCENE_BENCHMARK(MakeUp);
SCENE_BENCHMARK(DressUp);
SCENE_BENCHMARK(WeddingView);

}  // namespace
