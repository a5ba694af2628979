// Widgets on a fresh engine: a phone-sized window, test images in the texture cache, a finger that
// sends real touches through the event dispatcher, and a renderer that records quads.
#pragma once

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps each quad and clip rectangle it is given instead of drawing them, so that tests can look
// at what a frame would show. The lists only grow here; UiTest::draw empties them before each
// recorded frame.
class RecordingRenderer : public stage::Renderer {
public:
    struct Quad {
        stage::Texture* texture;
        stage::QuadVertex vertices[4];  // bl, br, tl, tr
        // Uses just the bottom left and top right corners, so it holds for upright quads only.
        // Corners (334, 482) and (434, 542) give a rectangle at (334, 482) of 100 by 60.
        stage::Rect bounds() const
        {
            return {vertices[0].x, vertices[0].y, vertices[3].x - vertices[0].x, vertices[3].y - vertices[0].y};
        }
    };
    void drawQuad(stage::Texture* texture, const stage::QuadVertex quad[4], const stage::BlendFunc&) override
    {
        // The array parameter is really a pointer into the caller's memory, so the four vertices
        // are copied one by one. The texture is kept as a plain pointer and must still exist when
        // quadsOf asks for its name.
        quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}});
    }
    void flush() override {}
    void pushClip(const stage::Rect& rect) override { clips.push_back(rect); }
    // Returns copies in drawing order. Quads without a texture are skipped, and the name must
    // match exactly.
    std::vector<Quad> quadsOf(const std::string& textureName) const
    {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.texture && q.texture->getName() == textureName) out.push_back(q);
        return out;
    }
    std::vector<Quad> quads;
    std::vector<stage::Rect> clips;
};

// One finger, in design coordinates, delivered as window pixels like the hosts do.
class Finger {
public:
    explicit Finger(int id = 0) : _id(id) {}
    // Starts a new touch, so it has to come before move, up or cancel, which all use the touch
    // made here.
    void down(stage::Vec2 design)
    {
        _touch = stage::Touch::create(_id, toWindow(design));
        dispatch(stage::TouchPhase::Began);
    }
    // Moves the same touch object, so the receivers see one continuing touch rather than a new
    // one.
    void move(stage::Vec2 design)
    {
        _touch->moveTo(toWindow(design));
        dispatch(stage::TouchPhase::Moved);
    }
    void up(stage::Vec2 design)
    {
        // The touch goes to its last point without a Moved event; a release far from the last move
        // therefore reaches the widgets as an Ended event alone.
        _touch->moveTo(toWindow(design));
        dispatch(stage::TouchPhase::Ended);
        _touch = nullptr;
    }
    void cancel()
    {
        dispatch(stage::TouchPhase::Cancelled);
        _touch = nullptr;
    }

private:
    // Tests speak in design coordinates, while the dispatcher expects window pixels, so each point
    // passes through here first.
    static stage::Vec2 toWindow(stage::Vec2 design) { return stage::Director::getInstance()->convertToUI(design); }
    void dispatch(stage::TouchPhase phase)
    {
        stage::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, _touch.get());
    }
    int _id;
    stage::RefPtr<stage::Touch> _touch;
};

// Gives each test a director with a new view and a running empty scene, and collects warnings.
// Derived fixtures call this SetUp before adding their nodes, since it creates the scene they add
// them to.
class UiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        director()->reset();
        stage::GLView::setDeviceFrameSize({1080, 1920});
        director()->setOpenGLView(stage::GLView::create("test"));
        scene = stage::Scene::create();
        director()->runWithScene(scene);
        stage::log::resetOnce();
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed. Messages below or above Warning are dropped.
        previousSink = stage::log::setSink([this](stage::log::Level level, const std::string& message) {
            if (level == stage::log::Level::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override
    {
        // The director lets go of its state before the textures are removed, and the old sink
        // comes back last, so warnings logged during the teardown still land in a living vector.
        director()->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::log::setSink(previousSink);
    }

    static stage::Director* director() { return stage::Director::getInstance(); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where plain
    // truncation would run 19.
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A plain white picture of the given size, found by `name` like a file.
    static void addImage(const std::string& name, int width, int height)
    {
        stage::Image image;
        image.width = width;
        image.height = height;
        // Four bytes per pixel, all 255, make opaque white; a 100 by 60 picture takes 24000 bytes.
        // The cast comes first so that the product is computed as size_t and not as int.
        image.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
        // The name is used twice: as the key in the cache and as the texture's own name, which
        // quadsOf compares.
        stage::TextureCache::getInstance()->addTexture(name, stage::Texture::createWithImage(std::move(image), name));
    }

    // A finger pressed at `from`, moved once per frame along a straight line for `frameCount` frames, lifted at `to`.
    static void drag(stage::Vec2 from, stage::Vec2 to, int frameCount)
    {
        Finger finger;
        finger.down(from);
        for (int i = 1; i <= frameCount; ++i) {
            frames(1);
            // The fraction is computed in float, as integer division would give 0 until the last
            // step. From x 0 to 100 in 4 frames the finger visits 25, 50, 75 and 100, so the
            // release adds no further distance.
            finger.move(from + (to - from) * (static_cast<float>(i) / frameCount));
        }
        finger.up(to);
    }
    // One frame passes while the finger is down and one after it is lifted, so per-frame work sees
    // both states. No Moved event is sent.
    static void tap(stage::Vec2 at)
    {
        Finger finger;
        finger.down(at);
        frames(1);
        finger.up(at);
        frames(1);
    }

    // The renderer is attached for this one drawing only. The lists then hold exactly one frame,
    // and the director is not left pointing at a member of the fixture.
    void draw()
    {
        renderer.quads.clear();
        renderer.clips.clear();
        director()->setRenderer(&renderer);
        director()->drawScene();
        director()->setRenderer(nullptr);
    }

    stage::Scene* scene = nullptr;
    RecordingRenderer renderer;
    std::vector<std::string> warnings;
    stage::log::Sink previousSink;
};

// Touch events a widget reported, as short names ("began", "moved", "ended", "canceled").
struct TouchEventLog {
    std::vector<std::string> events;
    template <class W>
    void listenTo(W* widget)
    {
        // The listener holds the address of this log, so the log must stay in place and outlive
        // the widget's use of it.
        widget->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
            // Indexed by the numeric value of the event type, so the order here must follow the
            // enum's.
            static const char* const names[] = {"began", "moved", "ended", "canceled"};
            events.push_back(names[static_cast<int>(type)]);
        });
    }
    // The events without the moves.
    std::vector<std::string> withoutMoves() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "moved") out.push_back(e);
        return out;
    }
};
