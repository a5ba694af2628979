// A headless GL screen of 1080 x 1920 pixels showing the 768 x 1024 design space, with helpers to
// make test images and read pixels back.
#pragma once

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rendertest {

using stage::Color4B;

constexpr int kFrameWidth = 1080;
constexpr int kFrameHeight = 1920;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

inline std::string describe(Color4B c)
{
    std::ostringstream out;
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

// Equal within `tolerance` per channel: blending rounds differently across GPUs.
inline ::testing::AssertionResult sameColor(Color4B actual, Color4B expected, int tolerance = 2)
{
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
    return ::testing::AssertionSuccess();
}

// Pixel (x, y) of an image, y counted from the top row.
// The largest difference of one channel between two pictures of one size. Two quads that cover
// the same pixels with other triangles interpolate texture coordinates differently in the last
// bits, so a conforming rasteriser may filter one level apart (softpipe does; llvmpipe does not).
inline int largestDifference(const stage::Image& a, const stage::Image& b)
{
    if (a.rgba.size() != b.rgba.size()) return 256;
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
}

inline Color4B pixelAt(const stage::Image& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {1, 2, 3, 4};
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// An image whose pixel (x, y from the top) is `color(x, y)`, premultiplied.
inline stage::Image makeImage(int width, int height, const std::function<Color4B(int, int)>& color)
{
    stage::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color4B c = color(x, y);
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            image.rgba[i] = c.r;
            image.rgba[i + 1] = c.g;
            image.rgba[i + 2] = c.b;
            image.rgba[i + 3] = c.a;
        }
    return image;
}

inline stage::Texture* solidTexture(int width, int height, Color4B color, const std::string& name = "solid")
{
    return stage::Texture::createWithImage(makeImage(width, height, [color](int, int) { return color; }), name);
}

// Collects engine messages for the lifetime of the object.
class LogCapture {
public:
    LogCapture()
    {
        _previous = stage::log::setSink([this](stage::log::Level level, const std::string& message) {
            (level == stage::log::Level::Error ? errors : warnings).push_back(message);
        });
    }
    ~LogCapture() { stage::log::setSink(std::move(_previous)); }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    stage::log::Sink _previous;
};

class RenderTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        stage::log::resetOnce();
        director()->reset();
        stage::GLView::setDeviceFrameSize({kFrameWidth, kFrameHeight});
        director()->setOpenGLView(stage::GLView::create("render test"));
        ASSERT_NO_FATAL_FAILURE(startRenderer());
        scene = stage::Scene::create();
        director()->runWithScene(scene);
    }

    void TearDown() override
    {
        director()->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        stopRenderer();
    }

    // A headless context must exist on every machine the game is built on: failing loudly here
    // beats a suite that silently tests nothing.
    void startRenderer()
    {
        context = stage::HeadlessContext::create(kFrameWidth, kFrameHeight);
        ASSERT_TRUE(context->ok()) << context->error();
        stage::GLRendererOptions options;
        options.viewportWidth = kFrameWidth;
        options.viewportHeight = kFrameHeight;
        options.designSize = {768, 1024};
        options.screenFramebuffer = context->getFramebuffer();
        renderer = std::make_unique<stage::GLRenderer>(options);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        director()->setRenderer(renderer.get());
    }

    void stopRenderer()
    {
        director()->setRenderer(nullptr);
        renderer.reset();
        context.reset();
    }

    static stage::Director* director() { return stage::Director::getInstance(); }

    // One frame on a black screen; returns the screen's pixels.
    stage::Image frame()
    {
        renderer->beginFrame({0, 0, 0, 1});
        director()->mainLoop(kFrame);
        return renderer->readScreen();
    }

    // The window pixel under a design-space point (exact fit of 768 x 1024 onto 1080 x 1920).
    static Color4B atDesign(const stage::Image& screen, float x, float y)
    {
        return pixelAt(screen, static_cast<int>(x * kFrameWidth / 768),
                       static_cast<int>((1024 - y) * kFrameHeight / 1024));
    }

    stage::Sprite* addSprite(stage::Texture* texture, stage::Vec2 position, stage::Node* parent = nullptr)
    {
        stage::Sprite* sprite = stage::Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        (parent ? parent : scene)->addChild(sprite);
        return sprite;
    }

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
    stage::Scene* scene = nullptr;
};

}  // namespace rendertest
