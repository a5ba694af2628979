// The invitation card: building its scene with the textures cached (warm) and after the texture
// cache was emptied (cold, every picture read and decoded again), and its share: the card drawn
// into a 768 x 1024 render texture and written as "wedding.png".
// Budgets: warm within a frame (16 ms), cold within 100 ms.
#include "engine/audio/AudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/activities/decoration/CardDecoration.h"
#include "game/app/GameState.h"
#include "hosts/common/AppBootstrap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The game launched on a headless 1080 x 1920 screen with a GL renderer, past its splash.
struct LaunchedGame {
    LaunchedGame()
    {
        context = stage::HeadlessContext::create(1080, 1920);
        if (!context->ok()) return;
        hosts::AppConfig config;
        config.screen = {1080, 1920};
        config.resourceDir = WEDDING_RESOURCE_DIR;
        config.writableDir = (std::filesystem::temp_directory_path() / "wedding-card-bench").string();
        std::string error;
        if (!hosts::prepareApp(config, error)) return;
        stage::GLRendererOptions options;
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<stage::GLRenderer>(options);
        stage::Director::getInstance()->setRenderer(renderer.get());
        launched = renderer->ok() && hosts::launchApp();
        for (int i = 0; launched && i < 130; ++i) hosts::stepApp();
    }
    ~LaunchedGame()
    {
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

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
    bool launched = false;
};

LaunchedGame& game()
{
    static LaunchedGame instance;
    return instance;
}

void dropAllTextures()
{
    stage::TextureCache::getInstance()->removeAllTextures();
    stage::TextureCache::getInstance()->removeUnusedTextures();
}

void BM_CardSceneWarm(benchmark::State& state)
{
    if (!game().ok(state)) return;
    {
        stage::RefPtr<stage::Scene> first = CardDecoration::createScene();
    }  // fills the texture cache
    for (auto _ : state) {
        stage::RefPtr<stage::Scene> scene = CardDecoration::createScene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene = nullptr;
        stage::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CardSceneWarm)->Unit(benchmark::kMillisecond);

void BM_CardSceneCold(benchmark::State& state)
{
    if (!game().ok(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        dropAllTextures();
        state.ResumeTiming();
        stage::RefPtr<stage::Scene> scene = CardDecoration::createScene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene = nullptr;
        stage::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CardSceneCold)->Unit(benchmark::kMillisecond);

// The share's own work on a running card: draw the card layer, then write the PNG.
void BM_CardShareDrawAndPng(benchmark::State& state)
{
    if (!game().ok(state)) return;
    stage::Director::getInstance()->replaceScene(CardDecoration::createScene());
    hosts::stepApp();
    stage::Node* layer = stage::Director::getInstance()->getRunningScene()->getChildren().front();
    stage::Node* card = nullptr;
    for (stage::Node* child : layer->getChildren())
        for (stage::Node* grandchild : child->getChildren())
            if (dynamic_cast<stage::Label*>(grandchild)) card = child;
    if (!card) {
        state.SkipWithError("no card layer");
        return;
    }
    for (auto _ : state) {
        stage::RefPtr<stage::RenderTexture> target = stage::RenderTexture::create(768, 1024);
        target->begin();
        target->draw(card);
        target->end();
        stage::Director::getInstance()->flush();
        if (!target->saveToFile("wedding.png", true)) {
            state.SkipWithError("the picture could not be saved");
            return;
        }
    }
}
BENCHMARK(BM_CardShareDrawAndPng)->Unit(benchmark::kMillisecond);

}  // namespace
