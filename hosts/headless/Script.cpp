// Script parsing: every malformed line is reported with its file and line number before anything runs.
#include "hosts/headless/Script.h"

#include "hosts/common/AppBootstrap.h"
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

std::optional<double> parseDecimal(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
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

enum class Args { None, Point, TwoPointsAndSeconds, Seconds, Count, Integer, File, Rest };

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
        {"drag", {Verb::Drag, Args::TwoPointsAndSeconds, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"ptap", {Verb::PixelTap, Args::Point, "ptap PX PY"}},
        {"pdown", {Verb::PixelDown, Args::Point, "pdown PX PY"}},
        {"pmove", {Verb::PixelMove, Args::Point, "pmove PX PY"}},
        {"pup", {Verb::PixelUp, Args::Point, "pup PX PY"}},
        {"key", {Verb::KeyBack, Args::None, "key back"}},
        {"type", {Verb::Type, Args::Rest, "type TEXT"}},
        {"type-clear", {Verb::TypeClear, Args::None, "type-clear"}},
        {"background", {Verb::Background, Args::None, "background"}},
        {"foreground", {Verb::Foreground, Args::None, "foreground"}},
        {"route", {Verb::Route, Args::Integer, "route CODE"}},
        {"native", {Verb::Native, Args::None, "native checkBanner|adSourceReady INT"}},
        {"sdk", {Verb::Sdk, Args::None, "sdk EVENT PLACEMENT"}},
        {"shot", {Verb::Shot, Args::File, "shot FILE"}},
        {"dump", {Verb::Dump, Args::File, "dump FILE"}},
        {"expect", {Verb::ExpectScene, Args::None, "expect scene NAME"}},
        {"step", {Verb::Step, Args::Rest, "step TEXT"}},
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

bool isPointerVerb(Verb v, bool& pressing, bool& releasing, bool& moving)
{
    pressing = v == Verb::Down || v == Verb::PixelDown;
    releasing = v == Verb::Up || v == Verb::PixelUp;
    moving = v == Verb::Move || v == Verb::PixelMove;
    return pressing || releasing || moving || v == Verb::Tap || v == Verb::PixelTap || v == Verb::Drag;
}

}  // namespace

int64_t framesForSeconds(double seconds) { return std::llround(seconds * kFramesPerSecond); }

ParsedScript parseScript(std::string_view text, const std::string& name)
{
    ParsedScript result;
    result.script.name = name;
    bool fingerDown = false;  // touch id 0 is held between a down and its up
    int downLine = 0;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t newline = text.find('\n', pos);
        std::string_view line = text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        auto fail = [&](const std::string& message) {
            result.error = name + ":" + std::to_string(lineNumber) + ": " + message;
            return result;
        };

        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        // Not trimmed on the right: the text of `type` may end in spaces.
        const std::string_view content = line.substr(first);
        const size_t verbEnd = content.find_first_of(" \t");
        const std::string verbWord(content.substr(0, verbEnd));
        const auto found = verbTable().find(verbWord);
        if (found == verbTable().end()) return fail("unknown command \"" + verbWord + "\"");
        const VerbInfo& info = found->second;

        // Everything after the verb; `type` keeps it verbatim ('#' included), others drop a comment.
        std::string_view rest = verbEnd == std::string_view::npos ? std::string_view{} : content.substr(verbEnd + 1);
        if (info.verb != Verb::Type) rest = trim(rest.substr(0, rest.find('#')));
        const std::vector<std::string> words = splitWords(rest);
        auto usage = [&]() { return fail("expected \"" + std::string(info.usage) + "\""); };

        ScriptCommand cmd;
        cmd.verb = info.verb;
        cmd.line = lineNumber;

        auto point = [&](size_t first, stage::Vec2& out) {
            const auto x = parseDecimal(words[first]), y = parseDecimal(words[first + 1]);
            if (!x || !y) return false;
            out = {static_cast<float>(*x), static_cast<float>(*y)};
            return true;
        };
        // Seconds as frames; a word that is no number is a usage error, a number out of range its own.
        std::string rangeError;
        auto seconds = [&](const std::string& word, const char* what) -> std::optional<int64_t> {
            const auto s = parseDecimal(word);
            if (!s) return std::nullopt;
            if (*s < 0 || *s > kMaxWaitSeconds) {
                rangeError = std::string(what) + " time must be 0 to " + std::to_string(int(kMaxWaitSeconds)) +
                             " seconds";
                return std::nullopt;
            }
            return framesForSeconds(*s);
        };

        switch (info.args) {
        case Args::None:
            break;
        case Args::Point:
            if (words.size() != 2 || !point(0, cmd.p1)) return usage();
            break;
        case Args::TwoPointsAndSeconds: {
            if (words.size() != 5 || !point(0, cmd.p1) || !point(2, cmd.p2)) return usage();
            const auto frames = seconds(words[4], "drag");
            if (!frames) return rangeError.empty() ? usage() : fail(rangeError);
            cmd.frames = *frames;
            break;
        }
        case Args::Seconds: {
            if (words.size() != 1) return usage();
            const auto frames = seconds(words[0], "wait");
            if (!frames) return rangeError.empty() ? usage() : fail(rangeError);
            cmd.frames = *frames;
            break;
        }
        case Args::Count: {
            const auto n = words.size() == 1 ? parseInteger(words[0], 0, framesForSeconds(kMaxWaitSeconds))
                                             : std::nullopt;
            if (!n) return fail("frames wants a whole number from 0 to " +
                                std::to_string(framesForSeconds(kMaxWaitSeconds)));
            cmd.frames = *n;
            break;
        }
        case Args::Integer: {
            const auto n = words.size() == 1 ? parseInteger(words[0], std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max())
                                             : std::nullopt;
            if (!n) return usage();
            cmd.number = *n;
            break;
        }
        case Args::File:
            if (words.size() != 1) return usage();
            if (!isSafeOutputName(words[0]))
                return fail("\"" + words[0] + "\" must be a relative file name inside --out (no \"..\")");
            cmd.text = words[0];
            break;
        case Args::Rest:
            cmd.text = std::string(rest);
            break;
        }

        switch (info.verb) {
        case Verb::KeyBack:
            if (words.size() != 1 || words[0] != "back") return fail("only \"key back\" is known");
            break;
        case Verb::Native:
            if (words.size() != 2 || (words[0] != "checkBanner" && words[0] != "adSourceReady")) return usage();
            if (const auto n = parseInteger(words[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                cmd.number = *n;
            else
                return usage();
            cmd.text = words[0];
            break;
        case Verb::Sdk:
            if (words.size() != 2) return usage();
            if (!contains(platform::SimulatedAdNetwork::eventNames(), words[0]))
                return fail("unknown ad event \"" + words[0] + "\" (known: " + joined(platform::SimulatedAdNetwork::eventNames()) + ")");
            if (!contains(platform::SimulatedAdNetwork::placementNames(), words[1]))
                return fail("unknown ad placement \"" + words[1] + "\" (known: " + joined(platform::SimulatedAdNetwork::placementNames()) + ")");
            cmd.text = words[0];
            cmd.text2 = words[1];
            break;
        case Verb::ExpectScene:
            if (words.size() != 2 || words[0] != "scene") return usage();
            cmd.text = words[1];
            break;
        case Verb::Step:
            if (cmd.text.empty()) return usage();
            ++result.script.stepCount;
            break;
        case Verb::TypeClear:
        case Verb::Background:
        case Verb::Foreground:
            if (!words.empty()) return usage();
            break;
        default:
            break;
        }

        // The one finger: a press needs it up, a move or release needs it down.
        bool pressing = false, releasing = false, moving = false;
        if (isPointerVerb(info.verb, pressing, releasing, moving)) {
            if ((moving || releasing) && !fingerDown) return fail(verbWord + " without a touch down");
            if (!moving && !releasing && fingerDown)
                return fail(verbWord + " while the touch from line " + std::to_string(downLine) + " is still down");
            if (pressing) {
                fingerDown = true;
                downLine = lineNumber;
            }
            if (releasing) fingerDown = false;
        }
        result.script.commands.push_back(std::move(cmd));
    }
    return result;
}

}  // namespace hosts
