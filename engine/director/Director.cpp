#include "engine/director/Director.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scene.h"

namespace stage {

Director* Director::getInstance()
{
    static Director* director = new Director();  // never destroyed: nodes may outlive main()
    return director;
}

void Director::reset()
{
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene = nullptr;
    _nextScene = nullptr;
    AutoreleasePool::instance().drain();
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _eventDispatcher.removeAllEventListeners();
    _view = nullptr;
    _renderer = nullptr;
    _endHandler = nullptr;
    _overlay = nullptr;
    _frame.clear();
    _shown.clear();
    _stillLayers = StillLayers();
    _drawOnlyChanges = false;
    _keepStillLayers = false;
    _needsRedraw = true;
    _drewLastFrame = false;
    _framesDrawn = 0;
    _pixelsDrawn = 0;
    _animationInterval = 1.0 / 60;
    _totalTime = 0;
    _frames = 0;
    _paused = false;
    _ended = false;
}

void Director::runWithScene(Scene* scene)
{
    // With nothing running or pending, the scene is entered at once instead of waiting for a
    // frame.
    if (!_runningScene && !_nextScene) {
        _nextScene = scene;
        setNextScene();
    } else {
        replaceScene(scene);
    }
}

void Director::replaceScene(Scene* scene)
{
    // Null is ignored, and of several requests in one frame the last wins.
    if (scene) _nextScene = scene;
}

void Director::setNextScene()
{
    RefPtr<Scene> old = _runningScene;
    _runningScene = _nextScene;
    // Cleared before the call-backs, so a replaceScene() made inside onEnter() survives for the
    // next frame.
    _nextScene = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (_runningScene) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

void Director::end()
{
    if (_ended) return;
    // Set before the handler runs, so a handler that calls end() again returns early.
    _ended = true;
    if (_endHandler) _endHandler();
}

Size Director::getDesignSize() const { return _view ? _view->getDesignResolutionSize() : Size{768, 1024}; }

Size Director::getFrameSize() const { return _view ? _view->getFrameSize() : GLView::getDeviceFrameSize(); }

Vec2 Director::convertToGL(const Vec2& p) const
{
    const Size frame = getFrameSize(), design = getDesignSize();
    // With a 1080x1920 frame and a 768x1024 design, (540, 480) becomes (384, 768); convertToUI()
    // turns it back.
    return {p.x * design.width / frame.width, (frame.height - p.y) * design.height / frame.height};
}

Vec2 Director::convertToUI(const Vec2& p) const
{
    const Size frame = getFrameSize(), design = getDesignSize();
    return {p.x * frame.width / design.width, frame.height - p.y * frame.height / design.height};
}

void Director::mainLoop(double dt)
{
    if (_ended) return;
    _totalTime += dt;
    ++_frames;
    if (!_paused) {
        _actionManager.update(dt);
        _scheduler.update(dt);
    }
    // A scene replaced during this frame's updates takes over before drawing; its own actions
    // take their first step next frame.
    const bool replaced = _nextScene != nullptr;
    if (replaced) setNextScene();
    if (_renderer) drawFrame();
    AutoreleasePool::instance().drain();
    // The old scene is gone now: what only it drew leaves memory (and loads again if asked for).
    if (replaced) TextureCache::getInstance()->removeUnusedFileTextures();
    // Only then do the pictures asked for ahead start decoding.
    TextureCache::getInstance()->startPreloads();
}

void Director::drawScene()
{
    if (!_renderer || !_runningScene) return;
    // This picture has no overlay: the next frame draws the whole screen again.
    if (_overlay) _needsRedraw = true;
    // Through a list trimmed as frames are, so a shot has the pixels a frame shows.
    FrameRecord shot;
    record(shot, false);
    _renderer->setQuadsTrimmed(shot.isTrimmed());
    shot.replay(*_renderer);
    _renderer->setQuadsTrimmed(false);
    _renderer->flush();
}

void Director::record(FrameRecord& frame, bool withOverlay)
{
    frame.clear();
    frame.setOffscreen(_renderer);
    if (_runningScene) drawTree(frame, _runningScene.get(), Affine());
    if (withOverlay && _overlay) _overlay(frame);
    const Size screen = _renderer->getScreenSize();
    if (screen.width > 0 && screen.height > 0) frame.trimHidden(screen);
}

void Director::drawFrame()
{
    Renderer& renderer = *_renderer;
    const uint64_t pixelsBefore = renderer.getScreenPixels();
    if (!_drawOnlyChanges) {
        if (_runningScene) drawTree(renderer, _runningScene.get(), Affine());
        if (_overlay) _overlay(renderer);
    } else {
        // Drawn into a list first: only a picture different from the one shown reaches the renderer.
        record(_frame, true);
        const bool whole = _needsRedraw || renderer.screenChanged();
        if (!whole && _frame.sameAs(_shown)) {
            renderer.keepLastFrame();
            _drewLastFrame = false;
            return;
        }
        renderer.setQuadsTrimmed(_frame.isTrimmed());
        if (!_keepStillLayers || !_stillLayers.draw(_frame, _shown, renderer)) {
            // Where the screen still holds the last frame, only the part that changed is drawn
            // again (what moves costs its own area, not the screen's).
            if (!whole && renderer.keepsLastPicture() && _frame.changedAreas(_shown, _changed))
                renderer.limitFrameTo(_changed);
            _frame.replay(renderer);
        }
        renderer.setQuadsTrimmed(false);
        std::swap(_frame, _shown);
        _frame.clear();
    }
    renderer.finishFrame();
    _needsRedraw = false;
    _drewLastFrame = true;
    ++_framesDrawn;
    _pixelsDrawn += renderer.getScreenPixels() - pixelsBefore;
}

void Director::flush()
{
    if (_renderer) _renderer->flush();
}

}  // namespace stage
