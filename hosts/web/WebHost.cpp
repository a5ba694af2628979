// The browser host: a WebGL 1 context on the page's canvas, touch and mouse as the finger,
// Escape/Backspace and the browser's back as the back key, page visibility as the app's lifecycle.
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerAudio.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/gl/GLRenderer.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AdPlaceholders.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/TextInput.h"
#include "hosts/common/TouchInput.h"
#include "hosts/web/ViewportFit.h"
#include "hosts/web/WebProbe.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

// The page (hosts/web/shell.html) shows and hides the phone keyboard and hears of the first frame.
EM_JS(void, wedding_page_keyboard, (int open, int digits, int last), {
    if (window.weddingPage) weddingPage.keyboard(!!open, !!digits, !!last);
});
EM_JS(void, wedding_page_first_frame, (), {
    if (window.weddingPage) weddingPage.firstFrame();
});
EM_JS(double, wedding_page_css_width, (), { return window.innerWidth; });
EM_JS(double, wedding_page_css_height, (), { return window.innerHeight; });
EM_JS(double, wedding_page_pixel_ratio, (), { return window.devicePixelRatio || 1; });
// "?seed=N" repeats a run (tests compare with the headless host); -1 without one.
// The body is JavaScript, which the C++ formatter would break (!== and the regex).
// clang-format off
EM_JS(double, wedding_page_seed, (), {
    const seed = new URLSearchParams(location.search).get('seed');
    return seed !== null && /^[0-9]{1,15}$/.test(seed) ? Number(seed) : -1;
});
// clang-format on

namespace hosts {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

class WebHost {
public:
    bool open(ScreenSize device, ScreenSize css);
    void frame();

    void touch(int type, const EmscriptenTouchEvent& event);
    void mouse(int type, const EmscriptenMouseEvent& event);
    bool key(int type, const EmscriptenKeyboardEvent& event);
    void visibility(bool hidden);
    void back();
    // `again`: tell the page even when nothing changed (a touch may have moved the page's focus).
    void syncKeyboard(bool again = false);

    double frameMs() const { return _frameMs; }

private:
    stage::Vec2 toDevicePixels(long cssX, long cssY) const;

    ScreenSize _device;
    ScreenSize _css;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    std::unique_ptr<stage::GLRenderer> _renderer;
    TouchInput _touch;
    long _touchId = -1;
    AdPlaceholders _ads;
    bool _keyboardOpen = false;
    KeyboardKind _keyboardKind = KeyboardKind::None;
    bool _hidden = false;
    bool _firstFrame = true;
    double _due = 0;
    double _frameMs = 0;  // the last frame's own work, for the page's frame meter
};

WebHost host;

bool WebHost::open(ScreenSize device, ScreenSize css)
{
    _device = device;
    _css = css;
    // The canvas holds a pixel for every screen pixel; the page shows it at CSS size, so it is crisp.
    emscripten_set_canvas_element_size(kCanvas, device.width, device.height);
    emscripten_set_element_css_size(kCanvas, css.width, css.height);

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    _context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (_context <= 0) {
        std::fprintf(stderr, "wedding: this browser gives no WebGL 1 context (error %d)\n", static_cast<int>(_context));
        return false;
    }
    emscripten_webgl_make_context_current(_context);

    stage::GLRendererOptions options;
    options.viewportWidth = device.width;
    options.viewportHeight = device.height;
    options.designSize = stage::Director::getInstance()->getDesignSize();
    options.screenFramebuffer = 0;
    // No picture kept between frames: its copy to the screen costs a whole screen on every frame
    // drawn, more than redrawing only what changed saves where most frames change much (measured
    // with bench/desktop_frames.py: the face spa and the henna fell from 37 to 28 fps under load).
    options.keepPicture = false;
    _renderer = std::make_unique<stage::GLRenderer>(options);
    if (!_renderer->ok()) {
        std::fprintf(stderr, "wedding: %s\n", _renderer->error().c_str());
        return false;
    }
    auto* director = stage::Director::getInstance();
    director->setRenderer(_renderer.get());
    // A frame that draws nothing leaves the canvas alone, and the page keeps showing the last picture.
    director->setDrawOnlyChanges(true);
    // Still layers cost their fill once, then one screen a frame; "?still=0" draws every layer of
    // every frame, to measure what that saves.
    director->setKeepStillLayers(
        emscripten_run_script_int("new URLSearchParams(location.search).get('still') === '0' ? 0 : 1") != 0);
    director->setOverlay([this](stage::Renderer& renderer) {
        _ads.update(platform::SimulatedAdNetwork::instance().visibleAds(),
                    stage::Director::getInstance()->getFrameSize());
        _ads.draw(renderer);
    });
    return true;
}

void WebHost::frame()
{
    auto* director = stage::Director::getInstance();
    if (director->isEnded()) {
        // The exit popup's yes: a page cannot close itself, so the game stops and says so.
        emscripten_cancel_main_loop();
        EM_ASM({
            if (window.weddingPage) weddingPage.ended();
        });
        return;
    }
    // requestAnimationFrame runs at the display's rate; the game steps at 60 Hz whatever it is.
    const double now = emscripten_get_now();
    if (_due == 0) _due = now;
    if (now + 2.0 < _due) return;
    _due = now > _due + kFrameMs ? now + kFrameMs : _due + kFrameMs;

    const double start = emscripten_get_now();
    _renderer->setDesignSize(director->getDesignSize());
    _renderer->beginFrame();
    stepApp();
    syncKeyboard();
    _frameMs = emscripten_get_now() - start;
    if (_firstFrame) {
        _firstFrame = false;
        wedding_page_first_frame();
    }
}

stage::Vec2 WebHost::toDevicePixels(long cssX, long cssY) const
{
    return {static_cast<float>(cssX) * _device.width / static_cast<float>(std::max(1, _css.width)),
            static_cast<float>(cssY) * _device.height / static_cast<float>(std::max(1, _css.height))};
}

void WebHost::touch(int type, const EmscriptenTouchEvent& event)
{
    auto& ads = platform::SimulatedAdNetwork::instance();
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        if (!point.isChanged) continue;
        const stage::Vec2 at = toDevicePixels(point.targetX, point.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // One finger plays; a second one is ignored until the first lifts.
            if (_touchId >= 0) continue;
            // A full-screen ad covers the game: the touch closes it and reaches nothing else.
            if (ads.isInterstitialShowing()) {
                ads.closeInterstitial();
                continue;
            }
            _touchId = point.identifier;
            _touch.down(at);
        } else if (point.identifier == _touchId) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                _touch.move(at);
            } else {
                if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
                    _touch.cancel();
                else
                    _touch.up(at);
                _touchId = -1;
            }
        }
    }
    // Inside the touch's own handler, so that a phone opens its keyboard for an edit box.
    syncKeyboard(type == EMSCRIPTEN_EVENT_TOUCHEND);
}

void WebHost::mouse(int type, const EmscriptenMouseEvent& event)
{
    if (event.button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return;
    const stage::Vec2 at = toDevicePixels(event.targetX, event.targetY);
    auto& ads = platform::SimulatedAdNetwork::instance();
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (ads.isInterstitialShowing()) {
            ads.closeInterstitial();
            break;
        }
        _touch.down(at);
        break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (_touch.isDown() && _touchId < 0) _touch.move(at);
        break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (_touch.isDown() && _touchId < 0) _touch.up(at);
        break;
    default: break;
    }
    syncKeyboard(type == EMSCRIPTEN_EVENT_MOUSEUP);
}

bool WebHost::key(int type, const EmscriptenKeyboardEvent& event)
{
    // While an edit box has focus the hidden input on the page takes the keys.
    if (hasFocusedEditBox()) return false;
    const bool back = std::strcmp(event.key, "Escape") == 0 || std::strcmp(event.key, "Backspace") == 0 ||
                      std::strcmp(event.key, "GoBack") == 0 || std::strcmp(event.key, "BrowserBack") == 0;
    if (!back) return false;
    if (!event.repeat)
        stage::Director::getInstance()->getEventDispatcher()->dispatchKey(stage::KeyCode::BACK,
                                                                          type == EMSCRIPTEN_EVENT_KEYDOWN);
    return true;
}

void WebHost::back()
{
    auto* keys = stage::Director::getInstance()->getEventDispatcher();
    keys->dispatchKey(stage::KeyCode::BACK, true);
    keys->dispatchKey(stage::KeyCode::BACK, false);
}

void WebHost::visibility(bool hidden)
{
    if (hidden == _hidden) return;
    _hidden = hidden;
    if (hidden) {
        _touch.cancel();
        _touchId = -1;
        hooks::enterBackground();
    } else {
        _due = 0;  // no catching up on the frames that were never drawn
        hooks::enterForeground();
    }
}

void WebHost::syncKeyboard(bool again)
{
    const bool wanted = hasFocusedEditBox();
    // Tab from a name to the day changes the keys a phone should show.
    const KeyboardKind kind = focusedKeyboardKind();
    if (wanted == _keyboardOpen && kind == _keyboardKind && !again) return;
    _keyboardOpen = wanted;
    _keyboardKind = kind;
    wedding_page_keyboard(wanted ? 1 : 0, kind == KeyboardKind::Digits ? 1 : 0, focusedEditBoxIsLast() ? 1 : 0);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*)
{
    host.touch(type, *event);
    return EM_TRUE;  // no emulated mouse events, no scrolling or zoom
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*)
{
    host.mouse(type, *event);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) { return host.key(type, *event); }

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*)
{
    host.visibility(event->hidden);
    return EM_FALSE;
}

void frameCallback() { host.frame(); }

}  // namespace
}  // namespace hosts

// Called by the page (hosts/web/shell.html): the browser's back button, and the hidden input's text.
extern "C" {
EMSCRIPTEN_KEEPALIVE void wedding_back() { hosts::host.back(); }
EMSCRIPTEN_KEEPALIVE void wedding_type(const char* text)
{
    if (text) hosts::typeIntoFocusedEditBox(text);
}
EMSCRIPTEN_KEEPALIVE void wedding_paste(const char* text)
{
    if (text) hosts::pasteIntoFocusedEditBox(text);
}
EMSCRIPTEN_KEEPALIVE void wedding_backspace() { hosts::deleteBackwardInFocusedEditBox(); }
EMSCRIPTEN_KEEPALIVE void wedding_close_keyboard()
{
    hosts::closeKeyboard();
    hosts::host.syncKeyboard();
}
EMSCRIPTEN_KEEPALIVE void wedding_tab(int backwards)
{
    hosts::tabFromFocusedEditBox(backwards != 0);
    hosts::host.syncKeyboard(true);
}
EMSCRIPTEN_KEEPALIVE void wedding_enter()
{
    hosts::enterInFocusedEditBox();
    hosts::host.syncKeyboard(true);
}
EMSCRIPTEN_KEEPALIVE double wedding_frame_ms() { return hosts::host.frameMs(); }
}

int main()
{
    using namespace hosts;
    const double ratio = wedding_page_pixel_ratio();
    const ScreenSize viewport{static_cast<int>(wedding_page_css_width()), static_cast<int>(wedding_page_css_height())};
    // A desktop-shaped window shows the game in the middle (the page centres the canvas).
    const PixelRect area = gameAreaForViewport(viewport);
    const ScreenSize css{area.width, area.height};
    const ScreenSize device = deviceScreenForViewport(css, ratio);

    AppConfig config;
    config.screen = device;
    config.resourceDir = "/res";
    config.writableDir = "/home/web_user/wedding";
    const double seed = wedding_page_seed();
    config.seed = seed >= 0 ? static_cast<uint64_t>(seed) : std::random_device{}();
    config.audio = std::make_unique<stage::AudioRecorder>(std::make_unique<stage::MixerAudio>());
    // The same fill as the desktop and headless hosts, so the browser meets the same ads (and their
    // placeholders) and a script plays there as it does headless.
    config.adPlacements = HostOptions{}.adPlacements;
    // "?ads=home,top_banner" (or "none") picks the fill, as the other hosts' --ads does.
    const std::string ads = emscripten_run_script_string("new URLSearchParams(location.search).get('ads') || ''");
    std::string adsError;
    if (!ads.empty() && !platform::SimulatedAdNetwork::parsePlacementList(ads, config.adPlacements, adsError))
        std::fprintf(stderr, "wedding: ?ads=: %s; the ads stay as they are\n", adsError.c_str());
    // Before the game starts, so a test's dump holds every warning and written file of the run.
    startWebProbe(device, config.writableDir);
    std::string error;
    if (!prepareApp(config, error)) {
        std::fprintf(stderr, "wedding: %s\n", error.c_str());
        return kExitHostFailure;
    }
    platform::web::installWebPlatform();
    // The player closes interstitials with a touch; "?interstitial=S" closes them after S seconds
    // instead, as the headless host's close after 2 s, so a test plays a headless script unchanged.
    const double interstitialSeconds =
        emscripten_run_script_int(
            "(() => { const s = Number(new URLSearchParams(location.search).get('interstitial')); "
            "return Number.isFinite(s) && s > 0 && s < 60 ? Math.round(s * 1000) : 0; })()") /
        1000.0;
    platform::SimulatedAdNetwork::instance().setInterstitialSeconds(interstitialSeconds);
    if (!host.open(device, css)) return kExitHostFailure;
    if (!launchApp()) {
        std::fprintf(stderr, "wedding: the game failed to launch\n");
        return kExitHostFailure;
    }
    std::printf("wedding: %dx%d device (%dx%d CSS pixels at %.2fx)\n", device.width, device.height, css.width,
                css.height, ratio);

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    // requestAnimationFrame; the frame callback keeps the game at 60 steps a second.
    emscripten_set_main_loop(frameCallback, 0, EM_FALSE);
    return kExitOk;
}
