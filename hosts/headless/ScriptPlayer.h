// Plays a parsed script against the running app: input as real events, fixed frames, shots and dumps.
#pragma once

#include "engine/io/OpaqueRows.h"
#include "hosts/common/TouchInput.h"
#include "hosts/headless/ContactSheet.h"
#include "hosts/headless/Script.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// What the player needs from the host around it; tests give a window-less one.
struct PlayerHost {
    // Advances the app by one 1/60 s frame (main loop, ad SDK tick, drawing).
    std::function<void()> stepFrame;
    // The framebuffer (screen size, opaque); empty, with `error` set, on failure.
    std::function<stage::OpaqueRows(std::string& error)> screenshot;
    // The state dump, as JSON text; with true its logs hold only what came since the previous dump.
    std::function<std::string(bool sinceLast)> dumpJson;
};

class ScriptPlayer {
public:
    // Messages go to `messages` (expect failures, warnings); progress lines of `step` to `progress`.
    ScriptPlayer(PlayerHost host, std::filesystem::path outDir, std::ostream& progress, std::ostream& messages);

    // Runs every command; returns the exit status (kExitOk, kExitExpectFailed, kExitHostFailure).
    int play(const Script& script);

private:
    // Each returns the exit status so far: kExitOk to go on.
    int run(const Script& script, const ScriptCommand& cmd);
    int expectScene(const Script& script, const ScriptCommand& cmd);
    int waitScene(const Script& script, const ScriptCommand& cmd);
    int expectNode(const Script& script, const ScriptCommand& cmd);
    int tapNode(const Script& script, const ScriptCommand& cmd);
    int waitNode(const Script& script, const ScriptCommand& cmd);
    int shot(const Script& script, const ScriptCommand& cmd);
    int sheet(const Script& script, const ScriptCommand& cmd);
    int anchor(const Script& script, const ScriptCommand& cmd);
    // Waits for the oldest shot still being written, or for all; kExitHostFailure when one failed.
    int finishOldestShot();
    int finishShots();
    // A design point of the script, moved by the anchor, in window pixels.
    stage::Vec2 scriptToWindow(const stage::Vec2& point) const;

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
    ContactSheet _sheet;  // every shot so far, for `sheet`
    struct ShotDone {
        std::string error;  // what went wrong, or ""
        ContactSheet::Tile tile;
    };
    struct PendingShot {
        std::filesystem::path file;  // lexically normal
        std::future<ShotDone> done;
    };
    std::deque<PendingShot> _pendingShots;
    stage::Vec2 _anchorShift;  // added to every design point since the last `anchor`
};

}  // namespace hosts
