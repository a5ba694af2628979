// The ceremony on a headless 1080 x 1920 phone with a real GPU: building the scene with its
// textures cached (warm; a frame is 16 ms) and after the texture cache was emptied (cold; the
// loading pass hides up to 100 ms), and its heaviest move, a fast rubbing stroke that draws one
// erase stamp per screen unit into the stroke canvas.
#include "engine/audio/AudioBackend.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "game/activities/story/WeddingView.h"
#include "game/app/GameState.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The game launched as the headless host launches it, with a GPU for the render textures.
struct LaunchedGame {
    LaunchedGame()
    {
        resetGameStateToLoadValues();
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "ceremony-bench").string();
        std::string error;
        if (!hosts::prepareApp(config, error)) return;
        context = stage::HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) return;
        stage::GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.designSize = {768, 1024};
        options.screenFramebuffer = context->getFramebuffer();
        gpu = std::make_unique<stage::GLRenderer>(options);
        frames = std::make_unique<hosts::DiscardingRenderer>(gpu.get());
        stage::Director::getInstance()->setRenderer(frames.get());
        launched = hosts::launchApp();
        for (int i = 0; i < 130; ++i) hosts::stepApp();  // past the splash
    }
    ~LaunchedGame()
    {
        hosts::shutDownApp();
        frames.reset();
        gpu.reset();
        context.reset();
    }
    bool ok(benchmark::State& state) const
    {
        if (launched && gpu && gpu->ok()) return true;
        state.SkipWithError("no GPU or the game did not launch");
        return false;
    }
    void enterCeremony()
    {
        hooks::route(11);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != "WeddingView"; ++i) hosts::stepApp();
    }
    void wait(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) hosts::stepApp();
    }
    void drag(stage::Vec2 from, stage::Vec2 to)
    {
        finger.down(hosts::designToWindow(from));
        hosts::stepApp();
        for (int i = 1; i <= 10; ++i) {
            finger.move(hosts::designToWindow(from + (to - from) * (i / 10.0f)));
            hosts::stepApp();
        }
        finger.up(hosts::designToWindow(to));
        hosts::stepApp();
    }
    void tap(stage::Vec2 at)
    {
        finger.down(hosts::designToWindow(at));
        hosts::stepApp();
        finger.up(hosts::designToWindow(at));
        hosts::stepApp();
    }

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> gpu;
    std::unique_ptr<hosts::DiscardingRenderer> frames;
    hosts::TouchInput finger;
    bool launched = false;
};

void buildScene(benchmark::State& state, bool cold)
{
    LaunchedGame game;
    if (!game.ok(state)) return;
    game.enterCeremony();  // every image loaded once
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            stage::TextureCache::getInstance()->removeAllTextures();
            state.ResumeTiming();
        }
        stage::Scene* scene = WeddingView::createScene();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        stage::AutoreleasePool::instance().drain();  // gone before the next build, as at a frame's end
        state.ResumeTiming();
    }
}

void BM_BuildCeremonyWarm(benchmark::State& state) { buildScene(state, false); }
void BM_BuildCeremonyCold(benchmark::State& state) { buildScene(state, true); }

// Step 5 with the close-up open, then strokes far from the mark's line, so the step never ends:
// each move covers `range(0)` design units across, that many screen units on this phone.
void BM_RubbingMove(benchmark::State& state)
{
    LaunchedGame game;
    if (!game.ok(state)) return;
    game.enterCeremony();
    game.drag({384, 213}, {216, 563});
    game.wait(1.1);
    game.drag({384, 213}, {539, 579});
    game.wait(1.5);
    game.drag({384, 213}, {376, 574});
    game.wait(1.4);
    game.tap({384, 229});
    game.wait(6.9);
    game.tap({384, 224});
    game.wait(6.9);
    game.tap({384, 211});
    game.wait(0.5);
    const float span = static_cast<float>(state.range(0));
    const stage::Vec2 left{120, 400}, right{120 + span, 400};
    game.finger.down(hosts::designToWindow(left));
    // One random angle per stamp: check the stroke really rubs before timing it.
    stage::Random::global().setSeed(5);
    game.finger.move(hosts::designToWindow(right));
    const uint32_t next = stage::Random::global().next();
    stage::Random replay(5);
    int draws = 0;
    while (draws < 100000 && replay.next() != next) ++draws;
    if (draws != static_cast<int>(span)) {
        state.SkipWithError("the close-up is not being rubbed");
        return;
    }
    bool towardsRight = false;
    for (auto _ : state) {
        game.finger.move(hosts::designToWindow(towardsRight ? right : left));
        towardsRight = !towardsRight;
    }
    game.finger.up(hosts::designToWindow(left));
    state.counters["stamps/move"] = span;
}

}  // namespace

BENCHMARK(BM_BuildCeremonyWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCeremonyCold)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RubbingMove)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
