// The script player: each verb becomes the events a phone would deliver, on the fixed clock.
#include "hosts/headless/ScriptPlayer.h"

#include "engine/director/Director.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TextInput.h"
#include "platform/host/NativeMethods.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace hosts {
namespace {

stage::Director* director() { return stage::Director::getInstance(); }

// After the app has ended only these still act: output, checks and progress lines.
bool runsAfterEnd(Verb verb)
{
    return verb == Verb::Shot || verb == Verb::Dump || verb == Verb::ExpectScene || verb == Verb::Step;
}

stage::Vec2 toWindow(Verb verb, const stage::Vec2& point)
{
    switch (verb) {
    case Verb::PixelTap:
    case Verb::PixelDown:
    case Verb::PixelMove:
    case Verb::PixelUp: return point;
    default: return designToWindow(point);
    }
}

}  // namespace

ScriptPlayer::ScriptPlayer(PlayerHost host, fs::path outDir, std::ostream& progress, std::ostream& messages)
    : _host(std::move(host)), _outDir(std::move(outDir)), _progress(progress), _messages(messages)
{
}

std::string ScriptPlayer::where(const Script& script, const ScriptCommand& cmd) const
{
    return script.name + ":" + std::to_string(cmd.line);
}

int ScriptPlayer::play(const Script& script)
{
    _stepsDone = 0;
    for (const ScriptCommand& cmd : script.commands) {
        if (director()->isEnded() && !runsAfterEnd(cmd.verb)) continue;
        if (cmd.verb == Verb::ExpectScene) {
            const std::string actual = runningSceneClass();
            if (actual != cmd.text) {
                _messages << where(script, cmd) << ": expect scene " << cmd.text << " failed: the running scene is "
                          << (actual.empty() ? "(none)" : actual) << "\n";
                return kExitExpectFailed;
            }
            continue;
        }
        if (!run(script, cmd)) return kExitHostFailure;
    }
    return kExitOk;
}

bool ScriptPlayer::run(const Script& script, const ScriptCommand& cmd)
{
    switch (cmd.verb) {
    case Verb::Wait:
    case Verb::Frames: frames(cmd.frames); break;
    case Verb::Tap:
    case Verb::PixelTap: tap(toWindow(cmd.verb, cmd.p1)); break;
    case Verb::Down:
    case Verb::PixelDown:
        _touch.down(toWindow(cmd.verb, cmd.p1));
        frames(1);
        break;
    case Verb::Move:
    case Verb::PixelMove:
        _touch.move(toWindow(cmd.verb, cmd.p1));
        frames(1);
        break;
    case Verb::Up:
    case Verb::PixelUp:
        _touch.up(toWindow(cmd.verb, cmd.p1));
        frames(1);
        break;
    case Verb::Drag: drag(designToWindow(cmd.p1), designToWindow(cmd.p2), cmd.frames); break;
    case Verb::KeyBack:
        director()->getEventDispatcher()->dispatchKey(stage::KeyCode::BACK, true);
        director()->getEventDispatcher()->dispatchKey(stage::KeyCode::BACK, false);
        frames(1);
        break;
    case Verb::Type:
        typeText(cmd.text, where(script, cmd));
        frames(1);
        break;
    case Verb::TypeClear:
        clearText(where(script, cmd));
        frames(1);
        break;
    case Verb::Background: hooks::enterBackground(); break;
    case Verb::Foreground: hooks::enterForeground(); break;
    case Verb::Route: hooks::route(static_cast<int>(cmd.number)); break;
    case Verb::Native: platform::callNative(cmd.text, static_cast<int>(cmd.number)); break;
    case Verb::Sdk: platform::SimulatedAdNetwork::instance().fire(cmd.text, cmd.text2); break;
    case Verb::Shot: {
        std::string error;
        const std::vector<uint8_t> png = _host.shotPng(error);
        if (png.empty()) {
            _messages << where(script, cmd) << ": shot " << cmd.text << ": " << (error.empty() ? "no picture" : error)
                      << "\n";
            return false;
        }
        return writeOutput(cmd.text, {reinterpret_cast<const char*>(png.data()), png.size()}, where(script, cmd));
    }
    case Verb::Dump: return writeOutput(cmd.text, _host.dumpJson() + "\n", where(script, cmd));
    case Verb::Step: {
        ++_stepsDone;
        const std::string scene = runningSceneClass();
        std::ostringstream line;
        line << "[" << _stepsDone << "/" << script.stepCount << "] " << cmd.text << "  (scene "
             << (scene.empty() ? "(none)" : scene) << ", t=" << std::fixed << std::setprecision(2) << appClock()
             << " s" << (director()->isEnded() ? ", ended" : "") << ")\n";
        _progress << line.str() << std::flush;
        break;
    }
    case Verb::ExpectScene: break;  // handled by play()
    }
    return true;
}

void ScriptPlayer::frames(int64_t count)
{
    for (int64_t i = 0; i < count && !director()->isEnded(); ++i) _host.stepFrame();
}

void ScriptPlayer::tap(const stage::Vec2& windowPoint)
{
    _touch.down(windowPoint);
    frames(1);
    if (director()->isEnded()) return;
    _touch.up(windowPoint);
    frames(1);
}

void ScriptPlayer::drag(const stage::Vec2& from, const stage::Vec2& to, int64_t moveFrames)
{
    _touch.down(from);
    frames(1);
    for (int64_t i = 1; i <= moveFrames && !director()->isEnded(); ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moveFrames);
        _touch.move(from + (to - from) * f);
        frames(1);
    }
    if (director()->isEnded()) return;
    _touch.up(to);
    frames(1);
}

void ScriptPlayer::typeText(const std::string& text, const std::string& whereText)
{
    if (!typeIntoFocusedEditBox(text)) _messages << whereText << ": type: no edit box has focus; nothing typed\n";
}

void ScriptPlayer::clearText(const std::string& whereText)
{
    if (!clearFocusedEditBox()) _messages << whereText << ": type-clear: no edit box has focus\n";
}

bool ScriptPlayer::writeOutput(const std::string& name, std::string_view data, const std::string& whereText)
{
    const fs::path file = _outDir / name;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Written next to the target and renamed, so a reader never sees half a file.
    const fs::path partial = fs::path(file).concat(".partial");
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        written = static_cast<bool>(out.flush());
    }
    if (written) fs::rename(partial, file, ec);
    if (!written || ec) {
        _messages << whereText << ": cannot write " << file.string() << (ec ? ": " + ec.message() : "") << "\n";
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace hosts
