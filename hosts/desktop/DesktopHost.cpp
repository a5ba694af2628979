// The desktop host: SDL2 window and GL ES 2 context, mouse and keys as phone input, 60 frames a second.
#include "hosts/desktop/DesktopHost.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerAudio.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/TextInput.h"
#include "hosts/common/TouchInput.h"
#include "hosts/common/AdPlaceholders.h"
#include "hosts/desktop/WindowFit.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <cstring>
#include <SDL.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <random>

namespace hosts {
namespace {

class DesktopWindow {
public:
    DesktopWindow(ScreenSize device, std::ostream& err) : _device(device), _err(err) {}
    ~DesktopWindow() { close(); }

    bool open();
    // Runs until the window closes or the app ends.
    void run();
    void close();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);
    void updateLifecycle();
    void syncTextInput();
    void drawFrame();
    void waitForNextFrame();
    stage::Vec2 toDevicePixels(int x, int y) const;

    ScreenSize _device;
    std::ostream& _err;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<stage::GLRenderer> _renderer;
    TouchInput _touch;
    AdPlaceholders _ads;
    bool _quit = false;
    bool _minimised = false;
    bool _focused = true;
    bool _inBackground = false;
    bool _vsync = false;
    uint64_t _lastFrame = 0;
};

bool DesktopWindow::open()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _err << "wedding: cannot open a window: " << SDL_GetError()
             << "\nWithout a display, play the scripted demo with --headless (./run.sh does so by itself).\n";
        return false;
    }
    // With no display SDL quietly picks an invisible driver; a player would see nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strstr(asked, driver))) {
        _err << "wedding: cannot open a window: no display (SDL chose its \"" << driver << "\" driver)"
             << "\nWithout a display, play the scripted demo with --headless (./run.sh does so by itself).\n";
        SDL_Quit();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const ScreenSize size = fitWindowToMonitor(_device, {usable.w, usable.h});
    _window = SDL_CreateWindow("wedding", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        _err << "wedding: cannot open a window: " << SDL_GetError()
             << "\nWithout a display, play the scripted demo with --headless.\n";
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _err << "wedding: no OpenGL ES 2.0 context for the window: " << SDL_GetError()
             << "\nTry --headless, or check the Mesa drivers (libgl1-mesa-dri, libegl-mesa0).\n";
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    // SDL starts with text input on; the keyboard is only "up" while an edit box has focus.
    SDL_StopTextInput();

    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
    stage::GLRendererOptions options;
    options.viewportWidth = drawableW;
    options.viewportHeight = drawableH;
    options.designSize = stage::Director::getInstance()->getDesignSize();
    options.screenFramebuffer = 0;
    _renderer = std::make_unique<stage::GLRenderer>(options);
    if (!_renderer->ok()) {
        _err << "wedding: " << _renderer->error() << "\n";
        return false;
    }
    stage::Director::getInstance()->setRenderer(_renderer.get());
    return true;
}

void DesktopWindow::close()
{
    if (_renderer) {
        // Scene and textures go while the GL context still exists.
        stage::Director::getInstance()->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        _ads = AdPlaceholders();
        _renderer.reset();
    }
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (_context) SDL_GL_DeleteContext(_context);
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::run()
{
    if (auto* view = stage::Director::getInstance()->getOpenGLView())
        SDL_SetWindowTitle(_window, view->getViewName().c_str());
    _lastFrame = SDL_GetPerformanceCounter();
    while (!_quit) {
        SDL_Event event;
        // Minimised, nothing is drawn: sleep until something happens.
        if (_minimised && SDL_WaitEventTimeout(&event, 250)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        if (_quit || stage::Director::getInstance()->isEnded()) break;
        if (_minimised) continue;
        syncTextInput();
        drawFrame();
        waitForNextFrame();
    }
}

void DesktopWindow::drawFrame()
{
    auto* director = stage::Director::getInstance();
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
    if (drawableW != _renderer->getOptions().viewportWidth || drawableH != _renderer->getOptions().viewportHeight)
        _renderer->setViewportSize(drawableW, drawableH);
    _renderer->setDesignSize(director->getDesignSize());
    _renderer->beginFrame();
    stepApp();
    _ads.update(platform::SimulatedAdNetwork::instance().visibleAds(), director->getFrameSize());
    _ads.draw(*_renderer);
    SDL_GL_SwapWindow(_window);
}

void DesktopWindow::waitForNextFrame()
{
    // Vsync may run faster than 60 Hz (or be ignored), so the limiter always has the last word.
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frameTicks = static_cast<uint64_t>(frequency * kFrameSeconds);
    uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t due = _lastFrame + frameTicks;
    if (now < due) {
        // Sleep the whole milliseconds, spin only the rest (under 1 ms).
        const uint64_t waitMs = (due - now) * 1000 / frequency;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
        while ((now = SDL_GetPerformanceCounter()) < due) {
        }
    }
    // After a stall, start afresh rather than racing to catch up.
    _lastFrame = now > due + frameTicks ? now : due;
}

stage::Vec2 DesktopWindow::toDevicePixels(int x, int y) const
{
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    return {static_cast<float>(x) * _device.width / static_cast<float>(std::max(1, windowW)),
            static_cast<float>(y) * _device.height / static_cast<float>(std::max(1, windowH))};
}

void DesktopWindow::handle(const SDL_Event& event)
{
    auto& ads = platform::SimulatedAdNetwork::instance();
    switch (event.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // A full-screen ad covers the game: the click closes it and reaches nothing else.
        if (ads.isInterstitialShowing()) {
            ads.closeInterstitial();
            break;
        }
        _touch.down(toDevicePixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (_touch.isDown()) _touch.move(toDevicePixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) _touch.up(toDevicePixels(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT:
        if (hasFocusedEditBox()) typeIntoFocusedEditBox(event.text.text);
        break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: break;
    }
}

// The clipboard's text into the focused edit box (Ctrl+V).
static void pasteClipboard()
{
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (text) pasteIntoFocusedEditBox(text);
    SDL_free(text);
}

void DesktopWindow::handleKey(const SDL_KeyboardEvent& key)
{
    const bool pressed = key.type == SDL_KEYDOWN;
    const SDL_Keycode code = key.keysym.sym;
    if (hasFocusedEditBox()) {
        if (!pressed) return;
        if (code == SDLK_BACKSPACE) deleteBackwardInFocusedEditBox();
        else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) pasteClipboard();
        else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) closeKeyboard();
        else if (code == SDLK_ESCAPE) closeKeyboard();
        return;
    }
    if ((code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) && !key.repeat)
        stage::Director::getInstance()->getEventDispatcher()->dispatchKey(stage::KeyCode::BACK, pressed);
}

void DesktopWindow::handleWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: _minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        _touch.cancel();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
    case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
    default: break;
    }
    updateLifecycle();
}

void DesktopWindow::updateLifecycle()
{
    // A phone app is in the background while it cannot be used: minimised or without focus.
    const bool background = _minimised || !_focused;
    if (background == _inBackground) return;
    _inBackground = background;
    if (background) hooks::enterBackground();
    else hooks::enterForeground();
}

void DesktopWindow::syncTextInput()
{
    const bool wanted = hasFocusedEditBox();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace

int runDesktop(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    const ScreenSize device = options.screenOrDefault();
    AppConfig config;
    config.screen = device;
    config.resourceDir = options.resourceDir;
    config.writableDir = options.writableOrDefault();
    config.seed = options.seed.value_or(std::random_device{}());
    config.adPlacements = options.adPlacements;
    // Wakes the event loop, which then sees the ended director and closes.
    config.onEnd = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    // Recorded like headless runs, and played for real.
    config.audio = std::make_unique<stage::AudioRecorder>(std::make_unique<stage::MixerAudio>());
    std::string error;
    if (!prepareApp(config, error)) {
        err << "wedding: " << error << "\n";
        return kExitHostFailure;
    }
    platform::desktop::installDesktopPlatform();
    // The player closes interstitials with a click.
    platform::SimulatedAdNetwork::instance().setInterstitialSeconds(0);

    DesktopWindow window(device, err);
    if (!window.open()) {
        window.close();
        shutDownApp();
        return kExitHostFailure;
    }
    if (!launchApp()) {
        err << "wedding: the game failed to launch\n";
        window.close();
        shutDownApp();
        return kExitHostFailure;
    }
    out << "wedding: " << device.width << "x" << device.height << " device; Escape is the back key.\n";
    window.run();
    window.close();
    shutDownApp();
    return kExitOk;
}

}  // namespace hosts
