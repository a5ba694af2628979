// The main loop: the running scene, the frame clock, and the managers every node shares.
#pragma once

#include "engine/action/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/StillLayers.h"

#include <cstdint>
#include <functional>

namespace stage {

class Renderer;
class Scene;

class Director {
public:
    static Director* getInstance();

    // Back to a freshly started engine: no scene, no actions, timers or listeners, clock at zero.
    void reset();

    // The first scene, or a replacement; the swap happens after this frame's updates, so the
    // caller (often a call-back of the old scene) finishes safely.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }
    Scene* getNextScene() const { return _nextScene.get(); }

    // Paused: actions and timers stand still; drawing and input go on.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    // Ends the app: the host's end handler is told once, and the loop stops stepping.
    void end();
    bool isEnded() const { return _ended; }
    void setEndHandler(std::function<void()> handler) { _endHandler = std::move(handler); }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }

    GLView* getOpenGLView() const { return _view.get(); }
    void setOpenGLView(GLView* view) { _view = view; }

    Size getDesignSize() const;
    Size getWinSize() const { return getDesignSize(); }
    Size getVisibleSize() const { return getDesignSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    Size getFrameSize() const;

    // Window pixels (origin top-left, y down) <-> design space (origin bottom-left).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // One frame of `dt` seconds: actions, timers, a pending scene swap, then drawing if a renderer is set.
    void mainLoop(double dt);
    // Draws the running scene now, whatever the last frame showed (shots, tests).
    void drawScene();
    // Draws the running scene as a frame does (only a change, still layers from their picture), with
    // no time passing: the picture a window would show now.
    void drawFrameNow()
    {
        if (_renderer) drawFrame();
    }
    void setRenderer(Renderer* renderer)
    {
        if (renderer != _renderer) {
            _needsRedraw = true;
            _stillLayers.forget();
        }
        _renderer = renderer;
    }
    Renderer* getRenderer() const { return _renderer; }
    // Sends everything drawn so far to the GPU at once (render textures included); does nothing
    // without a renderer.
    void flush();

    // A frame whose picture would be the last one's draws nothing (the renderer keeps showing it);
    // for hosts that present what is drawn. Off: every frame draws.
    void setDrawOnlyChanges(bool on) { _drawOnlyChanges = on; }
    bool isDrawingOnlyChanges() const { return _drawOnlyChanges; }
    // With drawing only changes: the bottom of the frame that stays still is drawn once into a
    // picture the renderer keeps and shown from there (see StillLayers). Off: every layer is drawn.
    void setKeepStillLayers(bool on) { _keepStillLayers = on; }
    bool isKeepingStillLayers() const { return _keepStillLayers; }
    const StillLayers& getStillLayers() const { return _stillLayers; }
    // The next frame draws whatever it shows (the window was uncovered, its pixels are lost).
    void setNeedsRedraw() { _needsRedraw = true; }
    // Whether the last frame drew (a window then presents it, otherwise keeps the previous one).
    bool didDrawLastFrame() const { return _drewLastFrame; }
    // Drawn over the scene every frame, as part of it (the ad stand-ins of the window); not in shots.
    void setOverlay(std::function<void(Renderer&)> overlay) { _overlay = std::move(overlay); }
    // Since the start (or reset()): frames that drew anything, and the screen pixels they covered.
    uint64_t getFramesDrawn() const { return _framesDrawn; }
    uint64_t getPixelsDrawn() const { return _pixelsDrawn; }

    double getTotalTime() const { return _totalTime; }
    uint64_t getTotalFrames() const { return _frames; }

    ActionManager* getActionManager() { return &_actionManager; }
    Scheduler* getScheduler() { return &_scheduler; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }

private:
    Director() = default;
    void setNextScene();
    void drawFrame();
    // The running scene (and the overlay) drawn into `frame`, trimmed for the renderer's screen.
    void record(FrameRecord& frame, bool withOverlay);

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    RefPtr<GLView> _view;
    ActionManager _actionManager;
    Scheduler _scheduler;
    EventDispatcher _eventDispatcher;
    Renderer* _renderer = nullptr;
    std::function<void()> _endHandler;
    std::function<void(Renderer&)> _overlay;
    FrameRecord _frame;  // this frame's drawing, then the one on screen
    FrameRecord _shown;
    std::vector<Rect> _changed;  // where this frame differs from the one shown
    StillLayers _stillLayers;
    bool _drawOnlyChanges = false;
    bool _keepStillLayers = false;
    bool _needsRedraw = true;
    bool _drewLastFrame = false;
    uint64_t _framesDrawn = 0;
    uint64_t _pixelsDrawn = 0;
    double _animationInterval = 1.0 / 60;
    double _totalTime = 0;
    uint64_t _frames = 0;
    bool _paused = false;
    bool _ended = false;
};

// A fade between scenes. Only the zero-length fade is used: it is the new scene itself.
struct TransitionFade {
    static Scene* create(float duration, Scene* scene) { return scene; }
};

}  // namespace stage
