// Helpers for the makeup and dress-up scene tests: finding their buttons, dragging a panel and
// holding still before lifting (so it does not glide on), and reading the screen's pixels.
#pragma once

#include "GameFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <memory>
#include <string>

class StylingTest : public GameTest {
protected:
    // Buttons of the running scene with this tag whose image starts with `imagePrefix`.
    static std::vector<stage::ui::Button*> buttons(const std::string& imagePrefix, int tag = -1)
    {
        std::vector<stage::ui::Button*> out;
        for (auto* b : findAll<stage::ui::Button>(hosts::mainLayer()))
            if (b->getNormalImage().rfind(imagePrefix, 0) == 0 && (tag < 0 || b->getTag() == tag)) out.push_back(b);
        return out;
    }
    static stage::ui::Button* button(const std::string& imagePrefix, int tag)
    {
        auto found = buttons(imagePrefix, tag);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // The centre of a node's content, in the main layer's design space.
    static stage::Vec2 centreOf(const stage::Node* node)
    {
        const stage::Size s = node->getContentSize();
        return hosts::mainLayer()->convertToNodeSpace(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // A drag that stops and holds for a moment before the finger lifts.
    void dragAndHold(stage::Vec2 from, stage::Vec2 to, double seconds)
    {
        finger.down(hosts::designToWindow(from));
        frames(1);
        const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        for (int i = 1; i <= n; ++i) {
            finger.move(hosts::designToWindow(from + (to - from) * (static_cast<float>(i) / n)));
            frames(1);
        }
        frames(20);
        finger.up(hosts::designToWindow(to));
        frames(1);
    }
    // Drags the scroll view `panel` until `target`'s centre lies near `spot` (each drag within
    // the view), then taps it there.
    void scrollToAndTap(stage::ui::ScrollView* panel, stage::Node* target, stage::Vec2 spot)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(panel, nullptr);
        const stage::Size view = panel->getContentSize();
        const stage::Vec2 middle = centreOf(panel);
        for (int attempt = 0; attempt < 8; ++attempt) {
            stage::Vec2 delta = spot - centreOf(target);
            if (delta.length() < 20) break;
            const float reach = 0.8f * std::max(view.width, view.height);
            if (delta.length() > reach) delta = delta * (reach / delta.length());
            dragAndHold(middle - delta * 0.5f, middle + delta * 0.5f, 0.6);
            wait(0.8);  // any spring-back settles
        }
        const stage::Vec2 at = centreOf(target);
        tap(at.x, at.y);
    }

    // Draws the running scene as the last frame left it and returns the window's pixels.
    stage::Image screenPixels()
    {
        auto* director = stage::Director::getInstance();
        if (!context) {
            const stage::Size px = director->getOpenGLView()->getFrameSize();
            context = stage::HeadlessContext::create(static_cast<int>(px.width), static_cast<int>(px.height));
            if (!context->ok()) return {};
            stage::GLRendererOptions options;
            options.viewportWidth = static_cast<int>(px.width);
            options.viewportHeight = static_cast<int>(px.height);
            options.designSize = director->getDesignSize();
            options.screenFramebuffer = context->getFramebuffer();
            renderer = std::make_unique<stage::GLRenderer>(options);
        }
        stage::Renderer* previous = director->getRenderer();
        renderer->setDesignSize(director->getDesignSize());
        renderer->beginFrame();
        director->setRenderer(renderer.get());
        director->drawScene();
        director->setRenderer(previous);
        return renderer->readScreen();
    }
    void TearDown() override
    {
        if (renderer) {
            stage::Director::getInstance()->reset();
            stage::TextureCache::getInstance()->removeAllTextures();
        }
        GameTest::TearDown();
        renderer.reset();
        context.reset();
    }

    std::unique_ptr<stage::HeadlessContext> context;
    std::unique_ptr<stage::GLRenderer> renderer;
};
