// The henna application on a real GPU at 1080 x 1920: the cone's heaviest move (a 40-unit
// stroke: 40 erase stamps into the canvas and a flush, then the checkpoint test), alone and
// against a bare GL ES 2 loop stamping the same quads into a canvas of the same size (engine_ms,
// minimal_ms and their ratio are medians of interleaved runs, both ending with glFinish); and
// building each henna scene with its textures cached (warm) and after the cache was emptied (cold).
#include "BareStamps.h"
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/activities/henna/MehndiView.h"
#include "game/app/GameState.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The game launched headless with a GPU, past its splash.
struct HennaStage {
    HennaStage()
    {
        resetGameStateToLoadValues();
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "henna-bench").string();
        std::string error;
        if (!hosts::prepareApp(config, error) || !hosts::launchApp()) return;
        context = HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) return;
        GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.designSize = Director::getInstance()->getDesignSize();
        options.screenFramebuffer = context->getFramebuffer();
        gpu = std::make_unique<GLRenderer>(options);
        frames = std::make_unique<hosts::DiscardingRenderer>(gpu.get());
        Director::getInstance()->setRenderer(frames.get());
        for (int i = 0; i < 130; ++i) hosts::stepApp();
    }
    ~HennaStage()
    {
        hosts::shutDownApp();
        frames.reset();
        gpu.reset();
        context.reset();
    }
    bool ok(benchmark::State& state) const
    {
        if (context && context->ok() && gpu && gpu->ok()) return true;
        state.SkipWithError("no GPU context");
        return false;
    }
    void show(Scene* scene)
    {
        Director::getInstance()->replaceScene(TransitionFade::create(0, scene));
        for (int i = 0; i < 3; ++i) hosts::stepApp();
    }

    std::unique_ptr<HeadlessContext> context;
    std::unique_ptr<GLRenderer> gpu;
    std::unique_ptr<hosts::DiscardingRenderer> frames;
};

void ToolOneMoveOf40Units(benchmark::State& state)
{
    HennaStage stage;
    if (!stage.ok(state)) return;
    isHandMehndi = state.range(0) != 0;
    SelectedMehndi = 3;
    stage.show(MehndiView::createScene());
    hosts::TouchInput finger;
    finger.down(hosts::designToWindow({114, 945 + iDiffY}));  // the cone
    hosts::stepApp();
    // Back and forth along a row of the palm where no checkpoint is left after the first pass.
    float x = 400;
    finger.move(hosts::designToWindow({x, 500}));
    for (auto _ : state) {
        x = x == 400 ? 440 : 400;
        finger.move(hosts::designToWindow({x, 500}));
        glFinish();  // the stamps' GPU work belongs to the move
    }
    finger.up(hosts::designToWindow({x, 500}));
}
BENCHMARK(ToolOneMoveOf40Units)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ToolOneMoveEngineVsMinimal(benchmark::State& state)
{
    HennaStage stage;
    if (!stage.ok(state)) return;
    isHandMehndi = true;
    SelectedMehndi = 3;
    stage.show(MehndiView::createScene());
    const Image brush = Image::decode(
        FileUtils::getInstance()->getDataFromFile(FileUtils::getInstance()->fullPathForFilename("BurnSprite.png")));
    bench::BareStamps bare;
    if (brush.empty() || !bare.build(brush, {{768, std::floor(1024 + 2 * iDiffY)}, 2, {-60, -100}})) {
        state.SkipWithError("the bare loop does not build");
        return;
    }
    hosts::TouchInput finger;
    finger.down(hosts::designToWindow({114, 945 + iDiffY}));
    hosts::stepApp();
    const Vec2 left{400, 500}, right{440, 500};
    finger.move(hosts::designToWindow(left));
    std::vector<double> engineTimes, minimalTimes;
    bool toRight = true, engineFirst = true;
    for (auto _ : state) {
        const Vec2 to = toRight ? right : left, from = toRight ? left : right;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst)
                engineTimes.push_back(millisecondsOf([&] {
                    finger.move(hosts::designToWindow(to));
                    glFinish();
                }));
            else
                minimalTimes.push_back(millisecondsOf([&] { bare.stroke(from, to); }));
        }
        toRight = !toRight;
        engineFirst = !engineFirst;
    }
    const double e = median(engineTimes), m = median(minimalTimes);
    state.counters["engine_ms"] = e;
    state.counters["minimal_ms"] = m;
    state.counters["ratio"] = m > 0 ? e / m : 0;
    finger.up(hosts::designToWindow(left));
}
BENCHMARK(ToolOneMoveEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(2);

template <class SceneClass>
void BuildScene(benchmark::State& state)
{
    HennaStage stage;
    if (!stage.ok(state)) return;
    isHandMehndi = state.range(0) != 0;
    const bool cold = state.range(1) != 0;
    SelectedMehndi = 5;
    stage.show(SceneClass::createScene());  // textures loaded once
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            stage.show(Scene::create());
            TextureCache::getInstance()->removeAllTextures();
            state.ResumeTiming();
        }
        Scene* scene = SceneClass::createScene();
        glFinish();
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        stage.show(scene);
        state.ResumeTiming();
    }
}
// Args: hand (1) or leg (0); cold (1) or warm (0).
void handOrLegWarmOrCold(benchmark::internal::Benchmark* b)
{
    b->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
}
BENCHMARK_TEMPLATE(BuildScene, MehndiSelection)->Apply(handOrLegWarmOrCold);
BENCHMARK_TEMPLATE(BuildScene, MehndiView)->Apply(handOrLegWarmOrCold);

}  // namespace
