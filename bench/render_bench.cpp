// GPU renderer costs on headless Mesa: a busy frame on a phone-sized screen, a stroke-canvas
// stamping pass, and the share picture (draw into a render texture and save it as PNG).
#include "HeadlessStage.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

using namespace stage;

namespace {

using bench::kFrameHeight;
using bench::kFrameWidth;

// A soft disc of `size` pixels in one colour, premultiplied, like most of the game's images.
Texture* discTexture(int size, uint8_t r, uint8_t g, uint8_t b, const std::string& name)
{
    Image image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * size * 4);
    const float radius = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const float edge = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto a = static_cast<unsigned>(edge * 255);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(r * a / 255);
            p[1] = static_cast<uint8_t>(g * a / 255);
            p[2] = static_cast<uint8_t>(b * a / 255);
            p[3] = static_cast<uint8_t>(a);
        }
    return Texture::createWithImage(std::move(image), name);
}

using Stage = bench::HeadlessStage;

// 500 sprites of 10 textures; arg 0 = textures interleaved in tree order, 1 = grouped by texture.
void BM_Frame500Sprites(benchmark::State& state)
{
    Stage stage;
    if (!stage.ok(state)) return;
    const bool grouped = state.range(0) == 1;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024), angle(0, 360), scale(0.5f, 1.5f);
    std::vector<RefPtr<Texture>> textures;
    for (int t = 0; t < 10; ++t)
        textures.emplace_back(discTexture(96, static_cast<uint8_t>(25 * t), 120, static_cast<uint8_t>(250 - 25 * t),
                                          "disc" + std::to_string(t)));
    for (int i = 0; i < 500; ++i) {
        const int t = grouped ? i / 50 : i % 10;
        Sprite* sprite = Sprite::createWithTexture(textures[static_cast<size_t>(t)].get());
        sprite->setPosition({x(random), y(random)});
        sprite->setRotation(angle(random));
        sprite->setScale(scale(random));
        stage.scene->addChild(sprite);
    }
    for (auto _ : state) {
        stage.renderer->beginFrame();
        Director::getInstance()->mainLoop(1.0 / 60);
        glFinish();  // count the rasterising, not only the queuing
    }
    state.counters["draw_calls"] = static_cast<double>(stage.renderer->getStats().drawCalls);
}
BENCHMARK(BM_Frame500Sprites)->Arg(0)->Arg(1)->ArgName("grouped")->Unit(benchmark::kMillisecond);

// Four full-screen backgrounds, as the scenes' JPEG pictures are: arg 1 = every pixel opaque (drawn
// without blending), 0 = one transparent corner pixel, so the same fill goes through blending.
void BM_FourFullScreenBackgrounds(benchmark::State& state)
{
    Stage stage;
    if (!stage.ok(state)) return;
    Image image;
    image.width = 768;
    image.height = 1024;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 200);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    if (state.range(0) == 0) std::fill(image.rgba.begin(), image.rgba.begin() + 4, uint8_t{0});
    RefPtr<Texture> texture = Texture::createWithImage(std::move(image), "background");
    for (int i = 0; i < 4; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition({384, 512});
        stage.scene->addChild(sprite);
    }
    for (auto _ : state) {
        stage.renderer->beginFrame();
        Director::getInstance()->mainLoop(1.0 / 60);
        glFinish();
    }
}
BENCHMARK(BM_FourFullScreenBackgrounds)->Arg(0)->Arg(1)->ArgName("opaque")->Unit(benchmark::kMillisecond);

// One touch-moved event of the stroke canvas: 60 fresh erase stamps, rotated and scaled, then end.
void BM_StampPass60(benchmark::State& state)
{
    Stage stage;
    if (!stage.ok(state)) return;
    RefPtr<Texture> burn = discTexture(static_cast<int>(state.range(0)), 255, 255, 255, "burn");
    RefPtr<RenderTexture> canvas = RenderTexture::create(768, 1024);
    canvas->beginWithClear(0.9f, 0.7f, 0.6f, 1);
    canvas->end();
    std::mt19937 random(11);
    float along = 0;
    for (auto _ : state) {
        canvas->begin();
        for (int i = 0; i < 60; ++i, along += 1) {
            Sprite* stamp = Sprite::createWithTexture(burn.get());
            stamp->setBlendFunc(BlendFunc::erase());
            stamp->setRotation(static_cast<float>(random() % 361));
            stamp->setScale(1.5f);
            stamp->setPosition({100 + std::fmod(along, 568.0f), 300 + 200 * std::sin(along / 90)});
            canvas->draw(stamp);
        }
        canvas->end();
        glFinish();
        AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_StampPass60)->Arg(64)->Arg(128)->ArgName("stamp_px")->Unit(benchmark::kMillisecond);

// The share button: a card layer of 40 sprites into a 768 x 1024 render texture, saved as PNG.
void BM_SharePicture(benchmark::State& state)
{
    Stage stage;
    if (!stage.ok(state)) return;
    const auto folder = std::filesystem::temp_directory_path() / "render_bench";
    std::filesystem::create_directories(folder);
    FileUtils::getInstance()->setWritablePath(folder.string());
    RefPtr<Texture> texture = discTexture(200, 200, 60, 90, "card");
    Layer* card = Layer::create();
    stage.scene->addChild(card);
    for (int i = 0; i < 40; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition({static_cast<float>(40 + (i % 8) * 90), static_cast<float>(100 + (i / 8) * 180)});
        card->addChild(sprite);
    }
    for (auto _ : state) {
        RefPtr<RenderTexture> picture = RenderTexture::create(768, 1024);
        picture->begin();
        picture->draw(card);
        picture->end();
        benchmark::DoNotOptimize(picture->saveToFile("wedding.png"));
        AutoreleasePool::instance().drain();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SharePicture)->Unit(benchmark::kMillisecond);

// The part of the share picture that is not GPU work: PNG encoding of the 768 x 1024 pixels.
void BM_EncodeSharePng(benchmark::State& state)
{
    Stage stage;
    if (!stage.ok(state)) return;
    RefPtr<Texture> texture = discTexture(200, 200, 60, 90, "card");
    RefPtr<RenderTexture> picture = RenderTexture::create(768, 1024);
    picture->begin();
    for (int i = 0; i < 40; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition({static_cast<float>(40 + (i % 8) * 90), static_cast<float>(100 + (i / 8) * 180)});
        picture->draw(sprite);
    }
    picture->end();
    const Image pixels = picture->readPixels();
    for (auto _ : state) benchmark::DoNotOptimize(encodePng(pixels));
}
BENCHMARK(BM_EncodeSharePng)->Unit(benchmark::kMillisecond);

}  // namespace
