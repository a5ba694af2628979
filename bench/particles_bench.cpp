// Cost of a frame full of particles: the celebration's petals over the loading stars.
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace stage;

namespace {

// Measures the CPU cost of simulating particle systems and submitting their quads, with no GPU
// work, because this renderer merely counts the quads it is handed. The benchmark gives it to the
// director, fills a scene with emitters, steps the main loop until the population is steady, then
// times single steps. The count, averaged over the timed frames, shows how many particles each
// frame really carried.
class CountingRenderer : public Renderer {
public:
    void drawQuad(Texture*, const QuadVertex[4], const BlendFunc&) override { ++quads; }
    void flush() override {}
    long quads = 0;
};

EmitterConfig petals(int count)
{
    EmitterConfig config;
    config.maxParticles = count;
    config.lifespan = {3.3f, 0.3f};
    // Emitting the cap once per mean lifespan balances births against deaths near the cap: 150 /
    // 3.3 is about 45 petals a second.
    config.emissionRate = static_cast<float>(count) / 3.3f;
    config.speed = {850, 180};
    config.angle = {90, 20};
    config.gravity = {0, -700};
    config.startSize = {40, 12};
    config.finishSize = {32, 6};
    config.rotationStart = {0, 180};
    config.rotationEnd = {720, 360};
    config.sourcePositionVariance = {160, 20};
    return config;
}

}  // namespace

// Simulating and drawing `range` systems of 150 petals each, all at their cap.
static void BM_FrameOfFullPetalSystems(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    CountingRenderer renderer;
    director->setRenderer(&renderer);
    Image white;
    white.width = white.height = 2;
    // 2 x 2 pixels of 4 bytes each make 16 bytes, all opaque white.
    white.rgba.assign(16, 255);
    RefPtr<Texture> texture(Texture::createWithImage(white, "petal"));
    for (int i = 0; i < state.range(0); ++i) {
        ParticleSystemQuad* system = ParticleSystemQuad::createWithConfig(petals(150));
        system->setTexture(texture.get());
        system->setPosition({384, 512});
        scene->addChild(system);
    }
    // 240 steps simulate 4 s, longer than the 3.6 s a petal can live, so the first petals have
    // already died and been replaced.
    for (int i = 0; i < 60 * 4; ++i) director->mainLoop(1.0 / 60);  // fill up to the cap
    // Warm-up quads must not enter the average; two full systems should then report about 300 per
    // frame, seven about 1050.
    renderer.quads = 0;
    for (auto _ : state) director->mainLoop(1.0 / 60);
    state.counters["particles"] = static_cast<double>(renderer.quads) / static_cast<double>(state.iterations());
    state.SetLabel("per frame");
    // Resets while the renderer and texture, both locals, still exist.
    director->reset();
}
BENCHMARK(BM_FrameOfFullPetalSystems)->Arg(2)->Arg(7)->Unit(benchmark::kMicrosecond);
