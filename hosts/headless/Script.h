// The headless host's script: one command per line, parsed and checked before anything runs.
#pragma once

#include "engine/base/Types.h"
#include "hosts/headless/NodeSelector.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

enum class Verb {
    Wait,       // frames
    Frames,     // frames
    Tap,        // p1 (design)
    Down,       // p1 (design)
    Move,       // p1 (design)
    Up,         // p1 (design)
    Drag,       // p1, p2 (design), frames
    PixelTap,   // p1 (window pixels)
    PixelDown,  // p1
    PixelMove,  // p1
    PixelUp,    // p1
    KeyBack,
    Type,  // text
    TypeClear,
    Background,
    Foreground,
    Route,          // number
    Native,         // text = method name, number
    Sdk,            // text = event, text2 = placement
    Shot,           // text = file under --out, text2 = its caption on the contact sheet
    Dump,           // text = file under --out
    DumpSinceLast,  // text = file under --out; the logs only since the previous dump
    ExpectScene,    // text = class name
    Step,           // text = what the step is, for the progress line
    Path,           // points (design), number = moves along each segment
    WaitScene,      // text = class name, frames = timeout, text2 = the timeout as written
    ExpectNode,     // selector, text = field, text2 = value
    TapNode,        // selector
    WaitNode,       // selector, frames = timeout, text2 = the timeout as written
    Sheet,          // text = file under --out
    Anchor,         // selector, p1 = where the script's numbers have the node; number = 0 for "anchor off"
};

// Moves along each segment of a `path` when the script does not say.
inline constexpr int64_t kDefaultPathSteps = 10;
// How long `wait-scene` and `wait-node` wait when the script does not say.
inline constexpr int kDefaultWaitSceneSeconds = 10;

struct ScriptCommand {
    Verb verb = Verb::Frames;
    int line = 0;
    int64_t frames = 0;
    stage::Vec2 p1, p2;
    std::string text, text2;
    int64_t number = 0;
    std::vector<stage::Vec2> points;
    NodeSelector selector;
    std::string source;  // the command as written (comment and outer blanks dropped), for messages
};

struct Script {
    std::string name;  // file name for messages ("<stdin>" for standard input)
    std::vector<ScriptCommand> commands;
    int stepCount = 0;  // how many `step` lines, for "[2/6]" progress
};

struct ParsedScript {
    Script script;
    std::string error;  // "name:line: message", empty when the script is good
    bool ok() const { return error.empty(); }
};

// 1/60 s frames in `seconds`, rounded to the nearest frame.
int64_t framesForSeconds(double seconds);

ParsedScript parseScript(std::string_view text, const std::string& name);

}  // namespace hosts
