// The whole game in the headless engine: launched as the hosts launch it, driven by real
// touches at design positions and the fixed 1/60 s clock.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameState.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/DiscardingRenderer.h"
#include "platform/CallLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GameTest : public ::testing::Test {
protected:
    // Launches the game on a device screen of `width` x `height` pixels.
    void launch(int width = 1080, int height = 1920, std::set<std::string> ads = {"home", "top_banner", "gameover"})
    {
        resetGameStateToLoadValues();
        writable = std::filesystem::path(::testing::TempDir()) / ("game-" + testFolderName());
        std::filesystem::remove_all(writable);
        hosts::AppConfig config;
        config.screen = {width, height};
        config.resourceDir = resourceDir;
        config.writableDir = writable.string();
        config.adPlacements = std::move(ads);
        config.onEnd = [this] { ++endCount; };
        std::string error;
        ASSERT_TRUE(hosts::prepareApp(config, error)) << error;
        ASSERT_TRUE(hosts::launchApp());
        screenWidth = width;
        screenHeight = height;
        frames(1);
    }
    // Suite and test, so that equal test names in two suites under ctest -j get their own folders.
    static std::string testFolderName()
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    void TearDown() override
    {
        hosts::shutDownApp();
        stage::AutoreleasePool::instance().drain();  // what the last frame made, with no frame after it
        frameRenderer.reset();
        gpu.reset();
        gpuContext.reset();
    }

    // A real GPU from now on (a headless GL context of the launched screen): render textures get
    // pixels, as in the game. Frames still skip drawing the screen, as the headless host does;
    // `screenPixels()` draws it when asked. Call after launch().
    void useGpu()
    {
        gpuContext = stage::HeadlessContext::create(screenWidth, screenHeight);
        ASSERT_TRUE(gpuContext->ok()) << gpuContext->error();
        stage::GLRendererOptions options;
        options.viewportWidth = screenWidth;
        options.viewportHeight = screenHeight;
        options.designSize = stage::Director::getInstance()->getDesignSize();
        options.screenFramebuffer = gpuContext->getFramebuffer();
        gpu = std::make_unique<stage::GLRenderer>(options);
        ASSERT_TRUE(gpu->ok()) << gpu->error();
        frameRenderer = std::make_unique<hosts::DiscardingRenderer>(gpu.get());
        stage::Director::getInstance()->setRenderer(frameRenderer.get());
    }
    // The screen as it stands, drawn now, top row first (needs useGpu()).
    stage::Image screenPixels()
    {
        if (!gpu) return {};
        auto* director = stage::Director::getInstance();
        gpu->beginFrame();
        director->setRenderer(gpu.get());
        director->drawScene();
        director->setRenderer(frameRenderer.get());
        return gpu->readScreen();
    }

    // After launch: past the splash, through the router to `routeCode`, and on until the scene
    // class `sceneClass` runs (its timers start on that frame). Fails the test if it never does.
    static void enter(int routeCode, const std::string& sceneClass)
    {
        wait(2.1);
        hooks::route(routeCode);
        for (int i = 0; i < 600 && scene() != sceneClass; ++i) frames(1);
        ASSERT_EQ(scene(), sceneClass);
    }

    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) hosts::stepApp();
    }
    static void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

    // A tap at a point of the running scene's main layer: down, one frame, up, one frame.
    void tap(float x, float y)
    {
        const stage::Vec2 px = hosts::designToWindow({x, y});
        finger.down(px);
        frames(1);
        finger.up(px);
        frames(1);
    }
    void drag(stage::Vec2 from, stage::Vec2 to, double seconds)
    {
        finger.down(hosts::designToWindow(from));
        const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= n; ++i) {
            finger.move(hosts::designToWindow(from + (to - from) * (static_cast<float>(i) / n)));
            frames(1);
        }
        finger.up(hosts::designToWindow(to));
        frames(1);
    }
    static void backKey()
    {
        auto* dispatcher = stage::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchKey(stage::KeyCode::BACK, true);
        dispatcher->dispatchKey(stage::KeyCode::BACK, false);
        frames(1);
    }
    static void hooksBackground() { hooks::enterBackground(); }
    static void hooksForeground() { hooks::enterForeground(); }
    static std::string scene() { return hosts::runningSceneClass(); }
    template <class T>
    static T* layer()
    {
        return dynamic_cast<T*>(hosts::mainLayer());
    }
    // Calls recorded since launch with this destination and name.
    // With `firstArg`, only calls whose first argument it is.
    static int callCount(const std::string& to, const std::string& name, const std::string& firstArg = "")
    {
        int n = 0;
        for (const auto& call : platform::CallLog::instance().calls())
            if (call.to == to && call.name == name &&
                (firstArg.empty() || (!call.args.empty() && call.args[0] == firstArg)))
                ++n;
        return n;
    }
    // Interstitials asked for, from the SDK or from the host activity.
    static int interstitialRequests()
    {
        return callCount("ads", "show", "gameover") + callCount("host", "showInterstitialAd");
    }

    // Every node of type T under `root`, depth first in child order.
    template <class T>
    static std::vector<T*> findAll(stage::Node* root)
    {
        std::vector<T*> out;
        if (auto* t = dynamic_cast<T*>(root)) out.push_back(t);
        for (stage::Node* child : root->getChildren()) {
            auto more = findAll<T>(child);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
    // Sprites under `root` showing `image`.
    static std::vector<stage::Sprite*> spritesShowing(stage::Node* root, const std::string& image)
    {
        std::vector<stage::Sprite*> out;
        for (stage::Sprite* s : findAll<stage::Sprite>(root))
            if (s->getTextureName() == image) out.push_back(s);
        return out;
    }
    // The image a sprite or widget shows now.
    static std::string imageOf(const stage::Node* node)
    {
        stage::NodeDumpState state;
        node->fillDumpState(state);
        return state.image.value_or("");
    }
    // Effects played since launch with this file name.
    static int effectCount(const std::string& file);
    // Whether an effect of this file was started looping and not stopped.
    static bool looping(const std::string& file);

    hosts::TouchInput finger;
    std::string resourceDir = WEDDING_RESOURCE_DIR;  // set before launch() to play other files
    std::filesystem::path writable;
    int endCount = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::unique_ptr<stage::HeadlessContext> gpuContext;
    std::unique_ptr<stage::GLRenderer> gpu;
    std::unique_ptr<hosts::DiscardingRenderer> frameRenderer;
};
