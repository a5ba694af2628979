// What a test in the browser may ask of the running game, in the terms of the headless scripts:
// the scene's class, the frames stepped, where a node (by a script's selector) is on the canvas and
// in design space, which edit box has the focus, and the state dump. It only reads; every input
// still comes through the page's real events.
#include "hosts/web/WebProbe.h"

#include "engine/director/Director.h"
#include "engine/ui/EditBox.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/headless/EngineMessages.h"
#include "hosts/headless/NodeSelector.h"
#include "hosts/headless/SceneNodes.h"
#include "hosts/headless/StateDump.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string answer;

const char* answerError(const std::string& error)
{
    answer = "{\"error\": " + quoted(error) + "}";
    return answer.c_str();
}

// Reads the selector terms at the start of a test's text, as a script's selector: at least one
// (none would match every node, the scene first). Returns "" or what is wrong.
std::string readTerms(const char* text, hosts::NodeSelector& selector, std::string_view& rest)
{
    const std::string error = hosts::readSelector(text ? text : "", selector, rest);
    if (!error.empty()) return error;
    if (selector.terms.empty()) return "a selector is FIELD=VALUE terms, e.g. image=uiNext.png";
    return "";
}

// Reads a test's selector with nothing after it; a bad one is answered {"error": "..."} (false).
bool readSelectorOrAnswer(const char* text, hosts::NodeSelector& selector)
{
    std::string_view rest;
    std::string error = readTerms(text, selector, rest);
    if (error.empty() && !rest.empty()) error = "\"" + std::string(rest) + "\" is no FIELD=VALUE term of the selector";
    if (error.empty()) return true;
    answerError(error);
    return false;
}

struct DumpState {
    hosts::ScreenSize screen;
    hosts::EngineMessages messages;
    hosts::WrittenFiles written;
    hosts::DumpMarks marks;
    DumpState(hosts::ScreenSize s, const std::filesystem::path& writable) : screen(s), written(writable) {}
};
std::unique_ptr<DumpState> dumpState;

}  // namespace

namespace hosts {

void startWebProbe(ScreenSize screen, const std::filesystem::path& writableDir)
{
    std::filesystem::create_directories(writableDir);
    dumpState = std::make_unique<DumpState>(screen, writableDir);
}

}  // namespace hosts

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* wedding_scene()
{
    answer = hosts::runningSceneClass();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE double wedding_frames()
{
    return static_cast<double>(stage::Director::getInstance()->getTotalFrames());
}

// A design point of the running scene's main layer in canvas pixels, as "x y".
EMSCRIPTEN_KEEPALIVE const char* wedding_design_to_window(double x, double y)
{
    const stage::Vec2 point = hosts::designToWindow({static_cast<float>(x), static_cast<float>(y)});
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f", point.x, point.y);
    answer = text;
    return answer.c_str();
}

// {"error": "..."} for a bad selector; otherwise how many nodes match and, for the first one shown,
// its centre in canvas pixels: {"matches": 2, "shown": true, "x": 540, "y": 1210}.
// While an interstitial covers the game nothing is shown ("covered": true).
EMSCRIPTEN_KEEPALIVE const char* wedding_find(const char* selectorText)
{
    hosts::NodeSelector selector;
    if (!readSelectorOrAnswer(selectorText, selector)) return answer.c_str();
    const hosts::SceneNodes nodes;
    const auto found = nodes.select(selector);
    // A full-screen ad covers the whole game: a player can tap nothing of it until the ad closes.
    const bool covered = platform::SimulatedAdNetwork::instance().isInterstitialShowing();
    const hosts::SceneNodes::Entry* shown = nullptr;
    for (const auto* entry : found)
        if (entry->shown && !shown && !covered) shown = entry;
    answer = "{\"matches\": " + std::to_string(found.size());
    if (covered) answer += ", \"covered\": true";
    if (shown) {
        const stage::Vec2 centre = hosts::nodeCentreInWindow(shown->node);
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, ", \"shown\": true, \"x\": %.1f, \"y\": %.1f", centre.x, centre.y);
        answer += numbers;
        answer += ", \"what\": " + quoted(nodes.describe(*shown));
    } else {
        answer += ", \"shown\": false";
    }
    answer += "}";
    return answer.c_str();
}

// The tag of the edit box with the keyboard focus; -1 when none has it.
EMSCRIPTEN_KEEPALIVE int wedding_focused_box()
{
    const stage::ui::EditBox* box = stage::ui::EditBox::getFocused();
    return box ? box->getTag() : -1;
}

// "selector field value" as a script's `expect node` has it: "" when the first match has that value,
// else what is wrong.
EMSCRIPTEN_KEEPALIVE const char* wedding_expect_node(const char* text)
{
    hosts::NodeSelector selector;
    std::string_view rest;
    answer = readTerms(text, selector, rest);
    if (!answer.empty()) return answer.c_str();
    const size_t blank = rest.find(' ');
    const std::string fieldName(rest.substr(0, blank));
    std::string_view expected = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    const hosts::NodeField* field = hosts::findNodeField(fieldName);
    if (!field) {
        answer = "no field " + fieldName;
        return answer.c_str();
    }
    // A text may be quoted, as in the headless scripts.
    if (field->kind == hosts::FieldKind::Text && expected.size() >= 2 && expected.front() == '"' &&
        expected.back() == '"')
        expected = expected.substr(1, expected.size() - 2);
    const hosts::SceneNodes nodes;
    const auto found = nodes.select(selector);
    if (found.empty()) {
        answer = "no node matches " + selector.source;
        return answer.c_str();
    }
    const hosts::JsonValue* actual = found.front()->fields->find(fieldName);
    if (!actual)
        answer = nodes.describe(*found.front()) + " has no field " + fieldName;
    else if (!hosts::fieldEquals(*actual, *field, expected))
        answer = fieldName + " is " + hosts::describeValue(*actual) + " on " + nodes.describe(*found.front());
    return answer.c_str();
}

// The centre of the first node a selector matches (its dump box), in the main layer's design space,
// as the script verb `anchor` needs it: {"x": 384, "y": 512}, or {"error": "..."}.
EMSCRIPTEN_KEEPALIVE const char* wedding_node_centre(const char* selectorText)
{
    hosts::NodeSelector selector;
    if (!readSelectorOrAnswer(selectorText, selector)) return answer.c_str();
    const hosts::SceneNodes nodes;
    const auto found = nodes.select(selector);
    const hosts::JsonValue* box = found.empty() ? nullptr : found.front()->fields->find("box");
    if (!box || box->items.size() != 4) return answerError("no node matches " + selector.source);
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "{\"x\": %.4f, \"y\": %.4f}",
                  box->items[0].number + box->items[2].number / 2, box->items[1].number + box->items[3].number / 2);
    answer = numbers;
    return answer.c_str();
}

// The state dump of docs/automation.md, as the headless host's `dump` (or `dump-since-last`) writes it.
EMSCRIPTEN_KEEPALIVE const char* wedding_dump(int sinceLast)
{
    if (!dumpState) return "";
    answer = hosts::stateDumpJson(
        {dumpState->screen, &dumpState->written, &dumpState->messages, &dumpState->marks, sinceLast != 0});
    return answer.c_str();
}

}  // extern "C"
