// The decoration levels on a headless 1080 x 1920 screen with the GL renderer: building each scene
// with its images already cached (warm) and from an empty texture cache (cold, every image decoded
// and uploaded again), and one frame of the doli's strip sliding in with all ten thumbnails.
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "game/activities/decoration/CarDecoration.h"
#include "game/activities/decoration/DoliDecoration.h"
#include "game/activities/decoration/RingDecoration.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace stage;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The game launched on a GL context, past its splash pass.
struct GameStage {
    GameStage()
    {
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "wedding-bench").string();
        config.adPlacements = {"home", "top_banner", "gameover"};
        std::string error;
        if (!hosts::prepareApp(config, error)) return;
        context = HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) return;
        GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<GLRenderer>(options);
        Director::getInstance()->setRenderer(renderer.get());
        launched = hosts::launchApp();
        for (int i = 0; i < 130; ++i) hosts::stepApp();
    }
    ~GameStage()
    {
        hosts::shutDownApp();
        Director::getInstance()->reset();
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
    bool launched = false;
};

template <class SceneClass>
void buildScene(benchmark::State& state, bool cold)
{
    GameStage stage;
    if (!stage.ok(state)) return;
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

void BM_BuildDoliWarm(benchmark::State& state) { buildScene<DoliDecoration>(state, false); }
void BM_BuildDoliCold(benchmark::State& state) { buildScene<DoliDecoration>(state, true); }
void BM_BuildCarWarm(benchmark::State& state) { buildScene<CarDecoration>(state, false); }
void BM_BuildCarCold(benchmark::State& state) { buildScene<CarDecoration>(state, true); }
void BM_BuildRingWarm(benchmark::State& state) { buildScene<RingDecoration>(state, false); }
void BM_BuildRingCold(benchmark::State& state) { buildScene<RingDecoration>(state, true); }

// One frame (update and draw) while the doli's tabs slide out and its strip of ten thumbnails slides in.
void BM_DoliStripSlideFrame(benchmark::State& state)
{
    GameStage stage;
    if (!stage.ok(state)) return;
    Director::getInstance()->replaceScene(DoliDecoration::createScene());
    hosts::stepApp();
    hosts::TouchInput finger;
    for (auto _ : state) {
        state.PauseTiming();
        // Open category 1 from the first tab and stop in the middle of the slide.
        const Vec2 tab = hosts::designToWindow({134, 170.6667f + 802});
        finger.down(tab);
        hosts::stepApp();
        finger.up(tab);
        for (int i = 0; i < 24 + 9; ++i) hosts::stepApp();
        state.ResumeTiming();
        hosts::stepApp();
        state.PauseTiming();
        for (int i = 0; i < 40; ++i) hosts::stepApp();
        Director::getInstance()->replaceScene(DoliDecoration::createScene());
        hosts::stepApp();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BuildDoliWarm)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BuildDoliCold)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_BuildCarWarm)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BuildCarCold)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_BuildRingWarm)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_BuildRingCold)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_DoliStripSlideFrame)->Unit(benchmark::kMillisecond)->Iterations(30);
