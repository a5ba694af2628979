// A headless 1080 x 1920 screen, GL renderer and running scene, for the length of one benchmark.
#pragma once

#include "engine/director/Director.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

constexpr int kFrameWidth = 1080;
constexpr int kFrameHeight = 1920;

struct HeadlessStage {
    HeadlessStage()
    {
        using namespace stage;
        Director::getInstance()->reset();
        GLView::setDeviceFrameSize({kFrameWidth, kFrameHeight});
        Director::getInstance()->setOpenGLView(GLView::create("bench"));
        context = HeadlessContext::create(kFrameWidth, kFrameHeight);
        if (!context->ok()) return;
        GLRendererOptions options;
        options.viewportWidth = kFrameWidth;
        options.viewportHeight = kFrameHeight;
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<GLRenderer>(options);
        Director::getInstance()->setRenderer(renderer.get());
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);  // the first scene runs at once
    }
    ~HeadlessStage()
    {
        stage::Director::getInstance()->reset();
        renderer.reset();
        context.reset();
    }
    // False (and the benchmark skipped with the reason) when there is no GL.
    bool ok(benchmark::State& state) const
    {
        if (context->ok() && renderer && renderer->ok()) return true;
        state.SkipWithError(context->ok() ? renderer->error().c_str() : context->error().c_str());
        return false;
    }

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
    stage::Scene* scene = nullptr;
};

}  // namespace bench
