// The home screen at 1080 x 1920: a frame drawn on the GPU renderer, and a `shot` (drawing, reading
// the pixels back, PNG encoding); and the demo played as the headless host plays it, reporting the
// texture memory of every scene.
// Budgets: a frame within 16.7 ms; a shot within 30 ms on the frame's path (the host encodes on
// worker threads); the whole demo's textures well under 250 MB.
#include "engine/audio/AudioBackend.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/headless/DemoScript.h"
#include "hosts/headless/DiscardingRenderer.h"
#include "hosts/headless/PlayerSupport.h"
#include "hosts/headless/ScriptPlayer.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

// The game launched on a headless 1080 x 1920 screen with a GL renderer, on its home screen.
struct LaunchedGame {
    // With `discardFrames` frames skip the screen's pixels, as the headless host's do.
    explicit LaunchedGame(bool discardFrames = false, int width = 1080, int height = 1920)
    {
        context = stage::HeadlessContext::create(width, height);
        if (!context->ok()) return;
        hosts::AppConfig config;
        config.screen = {width, height};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "wedding-shot-bench").string();
        std::string error;
        if (!hosts::prepareApp(config, error)) return;
        stage::GLRendererOptions options;
        options.viewportWidth = width;
        options.viewportHeight = height;
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<stage::GLRenderer>(options);
        discarding = std::make_unique<hosts::DiscardingRenderer>(renderer.get());
        frameRenderer = discardFrames ? static_cast<stage::Renderer*>(discarding.get()) : renderer.get();
        stage::Director::getInstance()->setRenderer(frameRenderer);
        launched = renderer->ok() && hosts::launchApp();
        for (int i = 0; launched && i < 250; ++i) {
            hosts::stepApp();
            glFlush();  // as a swap would: the driver works through each frame
        }
        glFinish();
    }
    ~LaunchedGame()
    {
        stage::Director::getInstance()->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        hosts::shutDownApp();
        renderer.reset();
        context.reset();
    }
    bool ok(benchmark::State& state) const
    {
        if (launched) return true;
        state.SkipWithError("no GL context or the game did not launch");
        return false;
    }
    // The screen as the headless host's shot reads it: drawn, read back, made opaque.
    stage::OpaqueRows screen()
    {
        std::string error;
        return hosts::drawAndReadScreen(*renderer, *frameRenderer, error);
    }

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
    std::unique_ptr<hosts::DiscardingRenderer> discarding;
    stage::Renderer* frameRenderer = nullptr;
    bool launched = false;
};

// One frame of the home screen as a window shows it: the game's step, drawn, finished on the GPU;
// on the phone's 1080 x 1920 and on the desktop window's 540 x 960.
void BM_HomeFrame(benchmark::State& state)
{
    LaunchedGame game(false, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!game.ok(state)) return;
    for (auto _ : state) {
        game.renderer->beginFrame();
        hosts::stepApp();
        glFinish();
    }
}
BENCHMARK(BM_HomeFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShotOfHome(benchmark::State& state)
{
    LaunchedGame game;
    if (!game.ok(state)) return;
    game.screen();  // the textures' first upload is not a shot's work
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> png = stage::encodePng(game.screen());
        bytes = png.size();
    }
    state.counters["png_KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_ShotOfHome)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a shot: drawing and reading back, then encoding alone.
void BM_ShotOfHomeDrawAndRead(benchmark::State& state)
{
    LaunchedGame game;
    if (!game.ok(state)) return;
    game.screen();
    for (auto _ : state) benchmark::DoNotOptimize(game.screen());
}
BENCHMARK(BM_ShotOfHomeDrawAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShotOfHomeEncode(benchmark::State& state)
{
    LaunchedGame game;
    if (!game.ok(state)) return;
    const stage::OpaqueRows screen = game.screen();
    if (const char* dumpTo = std::getenv("SHOT_BENCH_PNG"))
        stage::FileUtils::getInstance()->writeDataToFile(stage::encodePng(stage::OpaqueRows(screen)), dumpTo);
    for (auto _ : state) {
        // The encoder takes its rows over: each round gets its own copy, not timed.
        state.PauseTiming();
        stage::OpaqueRows rows = screen;
        state.ResumeTiming();
        benchmark::DoNotOptimize(stage::encodePng(std::move(rows)));
    }
}
BENCHMARK(BM_ShotOfHomeEncode)->Unit(benchmark::kMillisecond);

// The built-in demo with its shots; counters give the most texture memory the cache held while
// each scene ran (MB, CPU and GPU), and the textures in it.
void BM_DemoTextureMemory(benchmark::State& state)
{
    for (auto _ : state) {
        LaunchedGame game(true);
        if (!game.ok(state)) return;
        struct Peak {
            size_t textures = 0, cpu = 0, gpu = 0;
        };
        std::map<std::string, Peak> peaks;
        hosts::PlayerHost host;
        host.stepFrame = [&] {
            hosts::stepApp();
            glFlush();
            const stage::TextureMemory m = stage::TextureCache::getInstance()->memory();
            Peak& p = peaks[hosts::runningSceneClass()];
            p.textures = std::max(p.textures, m.textures);
            p.cpu = std::max(p.cpu, m.cpuBytes);
            p.gpu = std::max(p.gpu, m.gpuBytes);
        };
        host.screenshot = [&](std::string&) { return game.screen(); };
        host.dumpJson = [](bool) { return std::string("{}"); };
        std::ostringstream progress, messages;
        const auto out = std::filesystem::temp_directory_path() / "wedding-shot-bench-out";
        hosts::ScriptPlayer player(std::move(host), out, progress, messages);
        const hosts::ParsedScript parsed = hosts::parseScript(hosts::kDemoScript, "demo.script");
        if (player.play(parsed.script) != hosts::kExitOk) {
            state.SkipWithError(("the demo failed: " + messages.str()).c_str());
            return;
        }
        std::filesystem::remove_all(out);
        state.PauseTiming();
        for (const auto& [scene, p] : peaks) {
            state.counters[scene + "_textures"] = static_cast<double>(p.textures);
            state.counters[scene + "_cpuMB"] = static_cast<double>(p.cpu) / (1 << 20);
            state.counters[scene + "_gpuMB"] = static_cast<double>(p.gpu) / (1 << 20);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoTextureMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
