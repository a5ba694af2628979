// The face spa at 1080 x 1920 on a headless GPU: one touch-moved event of 40 units with the
// applicator (40 erase stamps, the flush, the coverage walk) against a bare GL ES 2 loop drawing
// the same 40 stamps into a 768 x 1024 target; and the frame that builds the scene, with the
// texture cache warm and cold. Both sides of the comparison end with glFinish, so the GPU work
// is inside the time; engine_ms, minimal_ms and their ratio are medians of interleaved runs.
#include "BareStamps.h"
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "game/activities/styling/FaceSpa.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace stage;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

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

// The game launched as the headless host launches it, on a GPU, and entered at the face spa.
struct SpaStage {
    explicit SpaStage(benchmark::State& state)
    {
        hosts::AppConfig config;
        config.screen = {kWidth, kHeight};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "facespa-bench").string();
        config.adPlacements = {"home", "top_banner", "gameover"};
        std::string error;
        if (!hosts::prepareApp(config, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        context = HeadlessContext::create(kWidth, kHeight);
        if (!context->ok()) {
            state.SkipWithError(context->error().c_str());
            return;
        }
        GLRendererOptions options;
        options.viewportWidth = kWidth;
        options.viewportHeight = kHeight;
        options.designSize = {768, 1024};
        options.screenFramebuffer = context->getFramebuffer();
        gpu = std::make_unique<GLRenderer>(options);
        if (!gpu->ok()) {
            state.SkipWithError(gpu->error().c_str());
            return;
        }
        frames = std::make_unique<hosts::DiscardingRenderer>(gpu.get());
        Director::getInstance()->setRenderer(frames.get());
        if (!hosts::launchApp()) {
            state.SkipWithError("the game did not launch");
            return;
        }
        step(127);
        hooks::route(6);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != "FaceSpa"; ++i) step(1);
        spa = dynamic_cast<FaceSpa*>(hosts::mainLayer());
        if (!spa) state.SkipWithError("the face spa did not open");
    }
    ~SpaStage()
    {
        hosts::shutDownApp();
        frames.reset();
        gpu.reset();
        context.reset();
    }
    static void step(int n)
    {
        for (int i = 0; i < n; ++i) hosts::stepApp();
    }
    void down(Vec2 p)
    {
        finger.down(hosts::designToWindow(p));
        step(1);
    }
    void move(Vec2 p)
    {
        finger.move(hosts::designToWindow(p));
        step(1);
    }
    void up(Vec2 p)
    {
        finger.up(hosts::designToWindow(p));
        step(1);
    }
    // Soap, rinse and towel, so the applicator is offered.
    void playToThePack()
    {
        const Vec2 blobs[19] = {{261, 750}, {284, 775}, {325, 801}, {384, 811}, {303, 578}, {271, 792}, {358, 832},
                                {313, 835}, {261, 576}, {229, 572}, {429, 587}, {239, 646}, {460, 587}, {466, 632},
                                {273, 604}, {494, 588}, {226, 603}, {401, 831}, {428, 796}};
        down({260, 202});
        for (Vec2 b : blobs) move({b.x, b.y - 100});
        up({428, 696});
        step(30);
        down({532, 177});
        for (Vec2 b : blobs) move({b.x - 65, b.y - 70});
        up({363, 726});
        step(150);
        down({397, 170});
        for (int i = 0; i < 81; ++i) move({406.0f + static_cast<float>(i % 2), 594});
        up({406, 594});
        step(150);
    }

    std::unique_ptr<HeadlessContext> context;
    std::unique_ptr<GLRenderer> gpu;
    std::unique_ptr<hosts::DiscardingRenderer> frames;
    hosts::TouchInput finger;
    FaceSpa* spa = nullptr;
};

void BM_ApplicatorMoveOf40UnitsEngineVsMinimal(benchmark::State& state)
{
    SpaStage spa(state);
    if (!spa.spa) return;
    spa.playToThePack();
    if (spa.spa->currentPanelStage() != 3) {
        state.SkipWithError("the applicator is not offered");
        return;
    }
    const std::string brushPath = FileUtils::getInstance()->fullPathForFilename("BurnSprite.png");
    const Image brush = Image::decode(FileUtils::getInstance()->getDataFromFile(brushPath));
    // The bare loop: the same 40 rotated quads of the brush, erase blend, into a 768 x 1024 target.
    bench::BareStamps bare;
    if (brush.empty() || !bare.build(brush, {{768, 1024}, 1.5f, {-100, 125}, true})) {
        state.SkipWithError("the bare loop does not build");
        return;
    }
    // Over the chest, below every face point: each move walks all 39 and removes none.
    const Vec2 left{300, 300}, right{340, 300};
    spa.down({253, 231});
    spa.move(left);
    std::vector<double> engineTimes, minimalTimes;
    bool toRight = true, engineFirst = true;
    unsigned seed = 1;
    for (auto _ : state) {
        const Vec2 to = toRight ? right : left;
        const Vec2 from = toRight ? left : right;
        const Vec2 window = hosts::designToWindow(to);
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst)
                engineTimes.push_back(millisecondsOf([&] {
                    spa.finger.move(window);  // the touch-moved handler runs as the event is delivered
                    glFinish();
                }));
            else
                minimalTimes.push_back(millisecondsOf([&] { bare.stroke(from, to, seed++); }));
        }
        toRight = !toRight;
        engineFirst = !engineFirst;
    }
    const double e = median(engineTimes), m = median(minimalTimes);
    state.counters["engine_ms"] = e;
    state.counters["minimal_ms"] = m;
    state.counters["ratio"] = m > 0 ? e / m : 0;
    state.counters["checkpoints_left"] = static_cast<double>(spa.spa->remainingCheckpoints());
    spa.up(left);
}
BENCHMARK(BM_ApplicatorMoveOf40UnitsEngineVsMinimal)->Unit(benchmark::kMillisecond)->MinTime(2);

// The frame in which the router builds the face spa and it starts running.
void buildFrame(benchmark::State& state, bool cold)
{
    SpaStage spa(state);
    if (!spa.spa) return;
    std::vector<double> times, before;
    for (auto _ : state) {
        state.PauseTiming();
        hooks::route(0);
        for (int i = 0; i < 600 && hosts::runningSceneClass() != "LevelScreen"; ++i) SpaStage::step(1);
        if (cold) TextureCache::getInstance()->removeAllTextures();
        hooks::route(6);
        for (int i = 0; i < 60 && hosts::runningSceneClass() != "Loading"; ++i) SpaStage::step(1);
        // Each frame of the loading pass, timed; the one after which the face spa runs is kept.
        int guard = 0;
        double previous = 0;
        while (hosts::runningSceneClass() == "Loading" && guard++ < 600) {
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            SpaStage::step(1);
            glFinish();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            if (hosts::runningSceneClass() == "FaceSpa") {
                times.push_back(ms);
                before.push_back(previous);
            }
            previous = ms;
        }
        state.ResumeTiming();
    }
    state.counters["build_frame_ms"] = median(times);
    state.counters["frame_before_ms"] = median(before);
}

void BM_FaceSpaBuildFrameWarm(benchmark::State& state) { buildFrame(state, false); }
void BM_FaceSpaBuildFrameCold(benchmark::State& state) { buildFrame(state, true); }
BENCHMARK(BM_FaceSpaBuildFrameWarm)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_FaceSpaBuildFrameCold)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
