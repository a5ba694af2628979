// Script parsing: every malformed line is reported with its file and line number before anything runs.
#include "hosts/headless/Script.h"

#include "hosts/common/AppBootstrap.h"
#include "hosts/headless/NumberText.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

namespace hosts {
namespace {

// A day of game time is more than any script needs; beyond it a typo is more likely.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;

std::string_view trim(std::string_view s)
{
    const size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(" \t");
    return s.substr(begin, end - begin + 1);
}

std::vector<std::string> splitWords(std::string_view s)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.emplace_back(s.substr(start, i - start));
    }
    return words;
}

std::optional<double> parseDecimal(const std::string& text) { return parsePlainDecimal(text); }

// Far beyond any screen, yet every value up to it is an exact-enough float.
constexpr double kMaxCoordinate = 1e7;

// One coordinate: "" and `out` set, else what is wrong with it (`usage` when it is no number).
std::string readCoordinate(const std::string& word, float& out, const std::string& usage)
{
    const auto value = parseDecimal(word);
    if (!value) {
        // Digits that do not fit a double are a number too, just far too large.
        const bool digits = !word.empty() && word.find_first_not_of("-.0123456789") == std::string::npos &&
                            word.find_first_of("0123456789") != std::string::npos;
        if (!digits) return usage;
    }
    if (!value || *value < -kMaxCoordinate || *value > kMaxCoordinate) {
        const std::string shown =
            word.size() > 24 ? word.substr(0, 20) + "... (" + std::to_string(word.size()) + " characters)" : word;
        return "coordinate " + shown + " is out of range (at most 10000000 either way)";
    }
    out = static_cast<float>(*value);
    return "";
}

std::optional<int64_t> parseInteger(const std::string& text, int64_t min, int64_t max)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

// Output files stay inside --out: relative, no "..".
bool isSafeOutputName(const std::string& name)
{
    if (name.empty()) return false;
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return path.has_filename();
}

// How a verb's arguments read.
enum class Args {
    None,         // no arguments
    Point,        // X Y
    Drag,         // X1 Y1 X2 Y2 SECONDS
    Seconds,      // SECONDS
    Count,        // N
    Integer,      // INT
    File,         // FILE under --out
    Rest,         // the rest of the line
    Key,          // back
    Native,       // checkBanner|adSourceReady INT
    Sdk,          // EVENT PLACEMENT
    Expect,       // scene NAME | node SELECTOR FIELD VALUE
    Path,         // X1 Y1 X2 Y2 ... [STEPS]
    WaitScene,    // NAME [SECONDS]
    FileCaption,  // FILE [CAPTION...]
    Anchor,       // SELECTOR at X Y, or off
    Selector,     // SELECTOR
    WaitNode,     // SELECTOR [SECONDS]
};

struct VerbInfo {
    Verb verb;
    Args args;
    const char* usage;
};

const std::map<std::string, VerbInfo, std::less<>>& verbTable()
{
    static const std::map<std::string, VerbInfo, std::less<>> table{
        {"wait", {Verb::Wait, Args::Seconds, "wait SECONDS"}},
        {"frames", {Verb::Frames, Args::Count, "frames N"}},
        {"tap", {Verb::Tap, Args::Point, "tap X Y"}},
        {"down", {Verb::Down, Args::Point, "down X Y"}},
        {"move", {Verb::Move, Args::Point, "move X Y"}},
        {"up", {Verb::Up, Args::Point, "up X Y"}},
        {"drag", {Verb::Drag, Args::Drag, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"ptap", {Verb::PixelTap, Args::Point, "ptap PX PY"}},
        {"pdown", {Verb::PixelDown, Args::Point, "pdown PX PY"}},
        {"pmove", {Verb::PixelMove, Args::Point, "pmove PX PY"}},
        {"pup", {Verb::PixelUp, Args::Point, "pup PX PY"}},
        {"key", {Verb::KeyBack, Args::Key, "key back"}},
        {"type", {Verb::Type, Args::Rest, "type TEXT"}},
        {"type-clear", {Verb::TypeClear, Args::None, "type-clear"}},
        {"background", {Verb::Background, Args::None, "background"}},
        {"foreground", {Verb::Foreground, Args::None, "foreground"}},
        {"route", {Verb::Route, Args::Integer, "route CODE"}},
        {"native", {Verb::Native, Args::Native, "native checkBanner|adSourceReady INT"}},
        {"sdk", {Verb::Sdk, Args::Sdk, "sdk EVENT PLACEMENT"}},
        {"shot", {Verb::Shot, Args::FileCaption, "shot FILE [CAPTION]"}},
        {"dump", {Verb::Dump, Args::File, "dump FILE"}},
        {"dump-since-last", {Verb::DumpSinceLast, Args::File, "dump-since-last FILE"}},
        {"expect", {Verb::ExpectScene, Args::Expect, "expect scene NAME\" or \"expect node SELECTOR FIELD VALUE"}},
        {"step", {Verb::Step, Args::Rest, "step TEXT"}},
        {"path", {Verb::Path, Args::Path, "path X1 Y1 X2 Y2 ... [STEPS]"}},
        {"wait-scene", {Verb::WaitScene, Args::WaitScene, "wait-scene NAME [SECONDS]"}},
        {"tap-node", {Verb::TapNode, Args::Selector, "tap-node SELECTOR"}},
        {"wait-node", {Verb::WaitNode, Args::WaitNode, "wait-node SELECTOR [SECONDS]"}},
        {"sheet", {Verb::Sheet, Args::File, "sheet FILE"}},
        {"anchor", {Verb::Anchor, Args::Anchor, "anchor SELECTOR at X Y\" or \"anchor off"}},
    };
    return table;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<int64_t> parseInt32(const std::string& text)
{
    return parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// X1 Y1 X2 Y2 ... [STEPS]: an odd count of numbers ends in STEPS.
std::string readPath(const std::vector<std::string>& words, ScriptCommand& cmd)
{
    const std::string usage = "expected \"path X1 Y1 X2 Y2 ... [STEPS]\"";
    size_t coordinates = words.size();
    cmd.number = kDefaultPathSteps;
    const int64_t most = framesForSeconds(kMaxWaitSeconds);
    if (coordinates % 2 == 1) {
        --coordinates;
        const auto steps = parseInteger(words.back(), 1, most);
        if (!steps) return "path STEPS (the odd last number) must be a whole number from 1 to " + std::to_string(most);
        cmd.number = *steps;
    }
    for (size_t i = 0; i < coordinates; i += 2) {
        stage::Vec2 p;
        for (size_t k = 0; k < 2; ++k)
            if (std::string error = readCoordinate(words[i + k], k ? p.y : p.x, usage); !error.empty()) return error;
        cmd.points.push_back(p);
    }
    if (cmd.points.size() < 2) return "path needs at least two points: " + usage.substr(9);
    return "";
}

// FILE [CAPTION]: a file under --out, and the rest as written (blanks inside kept) as its caption,
// by default the file's name.
std::string readFile(const std::vector<std::string>& words, std::string_view rest, ScriptCommand& cmd)
{
    if (!isSafeOutputName(words[0])) {
        std::string error = "\"";
        error += words[0];
        error += "\" must be a relative file name inside --out (no \"..\")";
        return error;
    }
    cmd.text = words[0];
    cmd.text2 = words.size() > 1 ? std::string(trim(rest.substr(words[0].size())))
                                 : std::filesystem::path(words[0]).stem().string();
    return "";
}

// node SELECTOR FIELD VALUE, from just after "node".
std::string readExpectNode(std::string_view text, ScriptCommand& cmd)
{
    const std::string usage = "expected \"expect node SELECTOR FIELD VALUE\"";
    cmd.verb = Verb::ExpectNode;
    std::string_view rest;
    if (std::string error = readSelector(text, cmd.selector, rest); !error.empty()) return error;
    if (cmd.selector.terms.empty()) return usage + ": a selector is FIELD=VALUE terms, e.g. image=uiNext.png";
    const size_t fieldEnd = rest.find_first_of(" \t");
    if (fieldEnd == std::string_view::npos) return usage;
    cmd.text = std::string(rest.substr(0, fieldEnd));
    std::string_view value = trim(rest.substr(fieldEnd));
    const NodeField* field = findNodeField(cmd.text);
    if (!field) return "unknown node field \"" + cmd.text + "\" (known: " + nodeFieldNames() + ")";
    // A text may be quoted, to hold outer blanks or nothing at all.
    if (field->kind == FieldKind::Text && value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    else if (value.empty())
        return usage;
    if (std::string error = checkFieldValue(*field, value); !error.empty()) return error;
    cmd.text2 = std::string(value);
    return "";
}

// Reads the arguments of one command from the words after its verb (or, for Args::Rest, the raw rest).
// Returns "" when they are good, else what is wrong.
std::string readArguments(const VerbInfo& info, std::string_view rest, const std::vector<std::string>& words,
                          ScriptCommand& cmd)
{
    const std::string usage = "expected \"" + std::string(info.usage) + "\"";
    // "" when words[first] and words[first + 1] are a good point, else what is wrong.
    auto point = [&](size_t first, stage::Vec2& out) -> std::string {
        stage::Vec2 p;
        for (size_t k = 0; k < 2; ++k)
            if (std::string error = readCoordinate(words[first + k], k ? p.y : p.x, usage); !error.empty())
                return error;
        out = p;
        return "";
    };
    // A word that is no number is a usage error; a number out of range says so.
    auto seconds = [&](const std::string& word, const char* what) -> std::string {
        const auto s = parseDecimal(word);
        if (!s) return usage;
        if (*s < 0 || *s > kMaxWaitSeconds)
            return std::string(what) + " time must be 0 to " + std::to_string(int(kMaxWaitSeconds)) + " seconds";
        cmd.frames = framesForSeconds(*s);
        return "";
    };

    switch (info.args) {
    case Args::None: return words.empty() ? "" : usage;
    case Args::Point: return words.size() == 2 ? point(0, cmd.p1) : usage;
    case Args::Drag: {
        if (words.size() != 5) return usage;
        if (std::string error = point(0, cmd.p1); !error.empty()) return error;
        if (std::string error = point(2, cmd.p2); !error.empty()) return error;
        return seconds(words[4], "drag");
    }
    case Args::Seconds: return words.size() == 1 ? seconds(words[0], "wait") : usage;
    case Args::Count: {
        const int64_t most = framesForSeconds(kMaxWaitSeconds);
        const auto n = words.size() == 1 ? parseInteger(words[0], 0, most) : std::nullopt;
        if (!n) return "frames wants a whole number from 0 to " + std::to_string(most);
        cmd.frames = *n;
        return "";
    }
    case Args::Integer: {
        const auto n = words.size() == 1 ? parseInt32(words[0]) : std::nullopt;
        if (!n) return usage;
        cmd.number = *n;
        return "";
    }
    case Args::File:
        if (words.size() != 1) return usage;
        return readFile(words, rest, cmd);
    case Args::FileCaption:
        if (words.empty()) return usage;
        return readFile(words, rest, cmd);
    case Args::Rest: cmd.text = std::string(rest); return cmd.text.empty() && info.verb == Verb::Step ? usage : "";
    case Args::Key: return words.size() == 1 && words[0] == "back" ? "" : "only \"key back\" is known";
    case Args::Native: {
        if (words.size() != 2 || (words[0] != "checkBanner" && words[0] != "adSourceReady")) return usage;
        const auto n = parseInt32(words[1]);
        if (!n) return usage;
        cmd.text = words[0];
        cmd.number = *n;
        return "";
    }
    case Args::Sdk: {
        if (words.size() != 2) return usage;
        const auto& events = platform::SimulatedAdNetwork::eventNames();
        const auto& placements = platform::SimulatedAdNetwork::placementNames();
        if (!contains(events, words[0])) return "unknown ad event \"" + words[0] + "\" (known: " + joined(events) + ")";
        if (!contains(placements, words[1]))
            return "unknown ad placement \"" + words[1] + "\" (known: " + joined(placements) + ")";
        cmd.text = words[0];
        cmd.text2 = words[1];
        return "";
    }
    case Args::Expect:
        if (!words.empty() && words[0] == "node") return readExpectNode(rest.substr(4), cmd);
        if (words.size() != 2 || words[0] != "scene") return usage;
        cmd.text = words[1];
        return "";
    case Args::Path: return readPath(words, cmd);
    case Args::WaitScene:
        if (words.empty() || words.size() > 2) return usage;
        cmd.text = words[0];
        cmd.text2 = words.size() == 2 ? words[1] : std::to_string(kDefaultWaitSceneSeconds);
        return seconds(words.size() == 2 ? words[1] : cmd.text2, "wait-scene");
    case Args::Anchor: {
        if (words.size() == 1 && words[0] == "off") return "";
        cmd.number = 1;
        std::string_view after;
        if (std::string error = readSelector(rest, cmd.selector, after); !error.empty()) return error;
        const std::vector<std::string> place = splitWords(after);
        if (cmd.selector.terms.empty() || place.size() != 3 || place[0] != "at") return usage;
        const auto x = parseDecimal(place[1]), y = parseDecimal(place[2]);
        if (!x || !y) return usage;
        cmd.p1 = {static_cast<float>(*x), static_cast<float>(*y)};
        return "";
    }
    case Args::Selector: {
        std::string_view after;
        if (std::string error = readSelector(rest, cmd.selector, after); !error.empty()) return error;
        if (cmd.selector.terms.empty()) return usage + ": a selector is FIELD=VALUE terms, e.g. image=uiNext.png";
        if (!after.empty()) return "\"" + std::string(after) + "\" is no FIELD=VALUE term of the selector";
        return "";
    }
    case Args::WaitNode: {
        std::string_view after;
        if (std::string error = readSelector(rest, cmd.selector, after); !error.empty()) return error;
        if (cmd.selector.terms.empty()) return usage + ": a selector is FIELD=VALUE terms, e.g. image=uiNext.png";
        const std::vector<std::string> timeout = splitWords(after);
        if (timeout.size() > 1) return usage;
        cmd.text2 = timeout.empty() ? std::to_string(kDefaultWaitSceneSeconds) : timeout[0];
        return seconds(cmd.text2, "wait-node");
    }
    }
    return usage;
}

// Touch id 0 is one finger: a press needs it up, a move or a release needs it down.
class FingerCheck {
public:
    // "" when `cmd` fits the finger's state, else what is wrong.
    std::string accept(const ScriptCommand& cmd, const std::string& verbWord)
    {
        const Verb v = cmd.verb;
        const bool press = v == Verb::Down || v == Verb::PixelDown;
        const bool release = v == Verb::Up || v == Verb::PixelUp;
        const bool move = v == Verb::Move || v == Verb::PixelMove;
        const bool complete =
            v == Verb::Tap || v == Verb::PixelTap || v == Verb::Drag || v == Verb::Path || v == Verb::TapNode;
        if ((move || release) && !_down) return verbWord + " without a touch down";
        if ((press || complete) && _down)
            return verbWord + " while the touch from line " + std::to_string(_downLine) + " is still down";
        if (press) {
            _down = true;
            _downLine = cmd.line;
        }
        if (release) _down = false;
        return "";
    }

private:
    bool _down = false;
    int _downLine = 0;
};

}  // namespace

int64_t framesForSeconds(double seconds) { return std::llround(seconds * kFramesPerSecond); }

ParsedScript parseScript(std::string_view text, const std::string& name)
{
    ParsedScript result;
    result.script.name = name;
    FingerCheck finger;
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the first command.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    for (size_t pos = 0; pos <= text.size();) {
        const size_t newline = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, newline - pos);
        pos = newline + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        // Not trimmed on the right: the text of `type` may end in spaces.
        const std::string_view content = line.substr(first);
        const size_t verbEnd = content.find_first_of(" \t");
        const std::string verbWord(content.substr(0, verbEnd));
        // After the verb and one blank; `type` keeps it verbatim ('#' included), the others drop a comment.
        std::string_view rest = verbEnd == std::string_view::npos ? std::string_view{} : content.substr(verbEnd + 1);

        ScriptCommand cmd;
        cmd.line = lineNumber;
        std::string error;
        const auto found = verbTable().find(verbWord);
        if (found == verbTable().end()) {
            error = "unknown command \"" + verbWord + "\"";
        } else {
            cmd.verb = found->second.verb;
            if (cmd.verb != Verb::Type) rest = trim(rest.substr(0, rest.find('#')));
            cmd.source = verbWord + (rest.empty() ? "" : " " + std::string(rest));
            error = readArguments(found->second, rest, splitWords(rest), cmd);
            if (error.empty()) error = finger.accept(cmd, verbWord);
        }
        if (!error.empty()) {
            result.error = name + ":" + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        if (cmd.verb == Verb::Step) ++result.script.stepCount;
        result.script.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace hosts
