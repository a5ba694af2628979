// Plays a parsed script against the running app: input as real events, fixed frames, shots and dumps.
#pragma once

#include "engine/io/Image.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/Script.h"
#include "hosts/headless/ShotWriter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// What the player needs from the host around it; tests give a window-less one.
struct PlayerHost {
    // Advances the app by one 1/60 s frame (main loop, ad SDK tick, drawing).
    std::function<void()> stepFrame;
    // The framebuffer (screen size) as PNG bytes; empty with `error` set on failure.
    std::function<std::vector<uint8_t>(std::string& error)> shotPng;
    // Optional, and then used instead of shotPng: the framebuffer's premultiplied pixels (empty
    // with `error` set on failure). The player encodes and writes them on worker threads while
    // the script goes on; a shot that cannot be written then stops the script at a later command.
    std::function<stage::Image(std::string& error)> shotPixels;
    // The state dump, as JSON text.
    std::function<std::string()> dumpJson;
};

class ScriptPlayer {
public:
    // Messages go to `messages` (expect failures, warnings); progress lines of `step` to `progress`.
    ScriptPlayer(PlayerHost host, std::filesystem::path outDir, std::ostream& progress, std::ostream& messages);

    // Runs every command; returns the exit status (kExitOk, kExitExpectFailed, kExitHostFailure).
    int play(const Script& script);

private:
    // Each returns the exit status so far: kExitOk to go on.
    int playCommands(const Script& script);
    int run(const Script& script, const ScriptCommand& cmd);
    int shot(const Script& script, const ScriptCommand& cmd);
    // Reports the shots that failed on the workers; kExitHostFailure if any did.
    int reportShotFailures();
    int expectScene(const Script& script, const ScriptCommand& cmd);
    int waitScene(const Script& script, const ScriptCommand& cmd);
    int expectNode(const Script& script, const ScriptCommand& cmd);
    int tapNode(const Script& script, const ScriptCommand& cmd);

    void frames(int64_t count);
    void tap(const stage::Vec2& windowPoint);
    void drag(const stage::Vec2& from, const stage::Vec2& to, int64_t moveFrames);
    void path(const std::vector<stage::Vec2>& windowPoints, int64_t movesPerSegment);
    void typeText(const std::string& text, const std::string& where);
    void clearText(const std::string& where);
    bool writeOutput(const std::string& name, std::string_view data, const std::string& where);
    std::string where(const Script& script, const ScriptCommand& cmd) const;

    PlayerHost _host;
    std::filesystem::path _outDir;
    std::ostream& _progress;
    std::ostream& _messages;
    TouchInput _touch;
    int _stepsDone = 0;
    std::unique_ptr<ShotWriter> _shots;  // made at the first shot of pixels
};

}  // namespace hosts
