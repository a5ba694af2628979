// The desktop host: SDL2 window and GL ES 2 context, mouse and keys as phone input, 60 frames a second.
#include "hosts/desktop/DesktopHost.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerAudio.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/common/AdPlaceholders.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/Letterbox.h"
#include "hosts/common/ResidentLibraries.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/SoftwareRasterizer.h"
#include "hosts/common/TextInput.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/desktop/DesktopInput.h"
#include "hosts/desktop/WindowFit.h"
#include "hosts/headless/EngineMessages.h"
#include "hosts/headless/PlayerSupport.h"
#include "hosts/headless/ScriptPlayer.h"
#include "hosts/headless/StateDump.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/XdgOpen.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <SDL.h>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace hosts {
namespace {

// One frame: the scene it showed, the time spent making it (update, draw, swap), the time since
// the previous frame started, and whether it drew.
struct FrameTime {
    std::string scene;
    double workMs = 0;
    double intervalMs = 0;
    bool drew = false;    // false: nothing changed, the window kept the previous picture
    uint64_t pixels = 0;  // screen pixels the frame's quads covered
    bool still = false;   // its still bottom came from the kept picture
};

class DesktopWindow {
public:
    // `logFrames`: keep each frame's time for frameTimes() (only then, so a long session grows nothing).
    DesktopWindow(ScreenSize device, bool logFrames, bool keepStillLayers, std::ostream& err)
        : _device(device), _err(err), _input(device), _logFrames(logFrames), _keepStillLayers(keepStillLayers)
    {
    }
    ~DesktopWindow() { close(); }

    // On failure the reason goes to the error stream, and a window or context already made is left
    // for close() to free.
    bool open();
    // Runs until the window closes or the app ends.
    void run();
    // Plays `script` at 60 frames a second (the mouse still works); the window closing ends the app,
    // so the rest of the script runs no input. Returns the player's exit status.
    int play(const Script& script, const std::string& outDir, std::ostream& out, std::ostream& err,
             const WrittenFiles& written, const EngineMessages& messages);
    void close();
    const std::vector<FrameTime>& frameTimes() const { return _frameTimes; }

private:
    // The game's name, and for a while what went wrong outside the game (a web page that would not open).
    void showTitle();
    void reportFailedOpens();
    void handle(const SDL_Event& event);
    void syncTextInput();
    void drawFrame();
    void waitForNextFrame();

    ScreenSize _device;
    std::ostream& _err;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<stage::GLRenderer> _renderer;
    DesktopInput _input;
    AdPlaceholders _ads;
    bool _vsync = false;
    uint64_t _lastFrame = 0;
    uint64_t _lastStart = 0;
    bool _logFrames = false;
    bool _keepStillLayers = true;
    std::vector<FrameTime> _frameTimes;
    PixelRect _picture;    // where the phone is drawn in the window's pixels
    ScreenSize _drawable;  // the window's pixels
    std::string _titleNote;
    uint64_t _titleNoteUntil = 0;
};

constexpr const char* kWindowTitle = "Shubh Vivah";
// How long the title bar tells of a page that did not open.
constexpr double kTitleNoteSeconds = 10;

// At 1,000,000 ticks a second, 16,667 ticks give 16.667 ms. The ticks are unsigned, so `to` must
// not come before `from`.
double millisecondsBetween(uint64_t from, uint64_t to)
{
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Nearest rank in a sorted copy: p * (n - 1) is rounded by adding 0.5 and cutting off the
// fraction. Ten values at p = 0.95 give 8.55 + 0.5, so index 9, the largest; at p = 0.5 they give
// index 5, the sixth smallest. `p` must lie between 0 and 1 to stay inside the list.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

// The CSV for tools, and one line for people: frames, rate and the work time's spread.
bool writeFrameTimes(const std::vector<FrameTime>& frames, const std::string& file, std::ostream& out,
                     std::ostream& err)
{
    std::ofstream csv(file);
    csv << "frame,scene,work_ms,interval_ms,drew,pixels,still\n" << std::fixed << std::setprecision(3);
    std::vector<double> work, intervals;
    for (size_t i = 0; i < frames.size(); ++i) {
        csv << i << ',' << frames[i].scene << ',' << frames[i].workMs << ',' << frames[i].intervalMs << ','
            << (frames[i].drew ? 1 : 0) << ',' << frames[i].pixels << ',' << (frames[i].still ? 1 : 0) << '\n';
        work.push_back(frames[i].workMs);
        if (i > 0) intervals.push_back(frames[i].intervalMs);
    }
    if (!csv.flush()) {
        err << "wedding: cannot write the frame times to \"" << file << "\"\n";
        return false;
    }
    double total = 0;
    for (double interval : intervals) total += interval;
    out << std::fixed << std::setprecision(1) << "wedding: " << frames.size() << " frames, "
        << (total > 0 ? 1000.0 * static_cast<double>(intervals.size()) / total : 0.0) << " fps; work median "
        << percentile(work, 0.5) << " ms, p95 " << percentile(work, 0.95) << " ms; " << memoryInUse() << "; frames in "
        << file << "\n";
    return true;
}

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
    _window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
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
    keepLibrariesResidentUnderSanitizers();
    const ScreenSize smallest = minimumWindowSize(_device);
    SDL_SetWindowMinimumSize(_window, smallest.width, smallest.height);
    SDL_GL_MakeCurrent(_window, _context);
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    // SDL starts with text input on; the keyboard is only "up" while an edit box has focus.
    SDL_StopTextInput();

    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
    const PixelRect picture = letterbox(_device, {drawableW, drawableH});
    stage::GLRendererOptions options;
    options.viewportWidth = picture.width;
    options.viewportHeight = picture.height;
    options.designSize = stage::Director::getInstance()->getDesignSize();
    options.screenFramebuffer = 0;
    // No picture kept between frames: its copy to the screen costs a whole screen on every frame
    // drawn, more than redrawing only what changed saves where most frames change much (measured
    // with bench/desktop_frames.py: the face spa and the henna fell from 37 to 28 fps under load).
    options.keepPicture = false;
    _renderer = std::make_unique<stage::GLRenderer>(options);
    if (!_renderer->ok()) {
        _err << "wedding: " << _renderer->error() << "\n";
        return false;
    }
    _renderer->setViewportOrigin(picture.x, drawableH - picture.y - picture.height);
    auto* director = stage::Director::getInstance();
    director->setRenderer(_renderer.get());
    // A still screen costs nothing: the window keeps showing the last picture drawn.
    director->setDrawOnlyChanges(true);
    // Still layers cost their fill once, then one screen a frame.
    director->setKeepStillLayers(_keepStillLayers);
    director->setOverlay([this](stage::Renderer& renderer) {
        _ads.update(platform::SimulatedAdNetwork::instance().visibleAds(),
                    stage::Director::getInstance()->getFrameSize());
        _ads.draw(renderer);
    });
    return true;
}

void DesktopWindow::close()
{
    // Skipped when open() failed before it made a renderer, and on a second call, when the pointer
    // is already null.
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
    // SDL counts how often a subsystem was started; this gives back the start made by open(), and
    // the test skips it once video is down.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::showTitle()
{
    const std::string title = _titleNote.empty() ? kWindowTitle : std::string(kWindowTitle) + " - " + _titleNote;
    SDL_SetWindowTitle(_window, title.c_str());
}

void DesktopWindow::reportFailedOpens()
{
    const uint64_t now = SDL_GetPerformanceCounter();
    const std::vector<platform::desktop::FailedOpen> failed = platform::desktop::collectFailedOpens();
    if (!failed.empty()) {
        _titleNote = "could not open " + failed.back().url + " (" + failed.back().reason + ")";
        _titleNoteUntil = now + static_cast<uint64_t>(kTitleNoteSeconds * SDL_GetPerformanceFrequency());
        showTitle();
    } else if (!_titleNote.empty() && now > _titleNoteUntil) {
        _titleNote.clear();
        showTitle();
    }
}

void DesktopWindow::run()
{
    showTitle();
    _lastFrame = SDL_GetPerformanceCounter();
    while (!_input.quitRequested()) {
        SDL_Event event;
        // Minimised, nothing is drawn: sleep until something happens.
        if (_input.minimised() && SDL_WaitEventTimeout(&event, 250)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        if (_input.quitRequested() || stage::Director::getInstance()->isEnded()) break;
        if (_input.minimised()) continue;
        reportFailedOpens();
        syncTextInput();
        drawFrame();
        waitForNextFrame();
    }
}

void DesktopWindow::drawFrame()
{
    const uint64_t start = SDL_GetPerformanceCounter();
    auto* director = stage::Director::getInstance();
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(_window, &drawableW, &drawableH);
    // The phone's picture as large as the window allows, undistorted; GL counts rows from the bottom.
    const PixelRect picture = letterbox(_device, {drawableW, drawableH});
    if (picture != _picture || drawableW != _drawable.width || drawableH != _drawable.height) {
        _renderer->setViewportSize(picture.width, picture.height);
        _renderer->setViewportOrigin(picture.x, drawableH - picture.y - picture.height);
        // A resized window shows nothing of the last picture: draw it again, bands and all.
        director->setNeedsRedraw();
        _picture = picture;
        _drawable = {drawableW, drawableH};
    }
    _renderer->setDesignSize(director->getDesignSize());
    _renderer->beginFrame();
    const uint64_t pixelsBefore = director->getPixelsDrawn();
    stepApp();
    // Not swapping leaves the last picture drawn on screen (the back buffer is not shown).
    const bool drew = director->didDrawLastFrame();
    if (drew) SDL_GL_SwapWindow(_window);
    const uint64_t end = SDL_GetPerformanceCounter();
    if (_logFrames) {
        _frameTimes.push_back({runningSceneClass(), millisecondsBetween(start, end),
                               _lastStart ? millisecondsBetween(_lastStart, start) : 0.0, drew,
                               director->getPixelsDrawn() - pixelsBefore,
                               drew && director->getStillLayers().getCommandsFromPicture() > 0});
    }
    _lastStart = start;
}

int DesktopWindow::play(const Script& script, const std::string& outDir, std::ostream& out, std::ostream& err,
                        const WrittenFiles& written, const EngineMessages& messages)
{
    showTitle();
    _lastFrame = SDL_GetPerformanceCounter();
    PlayerHost host;
    host.stepFrame = [this] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        auto* director = stage::Director::getInstance();
        if (_input.quitRequested() && !director->isEnded()) director->end();
        reportFailedOpens();
        syncTextInput();
        drawFrame();
        waitForNextFrame();
    };
    host.screenshot = [this](std::string& error) { return drawAndReadScreen(*_renderer, *_renderer, error); };
    DumpMarks marks;
    host.dumpJson = [this, &written, &messages, &marks](bool sinceLast) {
        return stateDumpJson({_device, &written, &messages, &marks, sinceLast});
    };
    ScriptPlayer player(std::move(host), outDir, out, err);
    return player.play(script);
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
        while ((now = SDL_GetPerformanceCounter()) < due) {}
    }
    // After a stall, start afresh rather than racing to catch up.
    _lastFrame = now > due + frameTicks ? now : due;
}

void DesktopWindow::handle(const SDL_Event& event)
{
    // Uncovered or restored, the window may have lost its pixels: the next frame draws them again.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        stage::Director::getInstance()->setNeedsRedraw();
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION) {
        int width = 1, height = 1;
        SDL_GetWindowSize(_window, &width, &height);
        _input.setWindowSize(width, height);
    }
    _input.handle(event);
}

void DesktopWindow::syncTextInput()
{
    const bool wanted = hasFocusedEditBox();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

int runDesktop(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    std::optional<ParsedScript> script;
    if (options.script) {
        script = loadScript(*options.script, err);
        if (!script) return kExitUsage;
        if (!script->ok()) {
            err << script->error << "\n";
            return kExitUsage;
        }
    }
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

    // A script's dumps show the engine's warnings, as headless runs do.
    std::optional<EngineMessages> messages;
    if (script) messages.emplace();
    spreadSoftwareRasterizer();
    DesktopWindow window(device, options.frameTimes.has_value(), !options.drawAllLayers, err);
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
    out << "wedding: " << device.width << "x" << device.height
        << " device; the mouse is the finger, Escape or Backspace the back key; the game pauses without focus.\n";
    int status = kExitOk;
    if (script) {
        const WrittenFiles written(config.writableDir);
        status = window.play(script->script, options.outDir, out, err, written, *messages);
    } else {
        window.run();
    }
    if (options.frameTimes && !writeFrameTimes(window.frameTimes(), *options.frameTimes, out, err))
        status = status == kExitOk ? kExitHostFailure : status;
    window.close();
    shutDownApp();
    return status;
}

}  // namespace hosts
