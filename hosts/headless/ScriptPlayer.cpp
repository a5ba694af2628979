// The script player: each verb becomes the events a phone would deliver, on the fixed clock.
#include "hosts/headless/ScriptPlayer.h"

#include "engine/base/FreedMemory.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileWriter.h"
#include "engine/io/PngWriter.h"
#include "engine/text/FontCache.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/TextInput.h"
#include "hosts/headless/SceneNodes.h"
#include "platform/host/NativeMethods.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <future>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace hosts {
namespace {

// Runs a parsed script one command at a time on the calling thread: play() hands each command to
// run(), which turns it into touch, key, text or host calls and, for most input, steps frames so
// that the app reacts before the next command. Script points pass through the anchor shift and the
// design-to-window conversion, while pixel verbs and node taps are already in window pixels. A
// shot reads the screen at once but is encoded and written on a worker, so its failure surfaces
// later, when its future is collected. That happens before the next shot, the contact sheet, an
// output to the same file, or the end of the script.
stage::Director* director() { return stage::Director::getInstance(); }

// The game's own font, found through its search paths, captions the contact sheet.
constexpr const char* kCaptionFont = "DroidSans-Bold.ttf";

// After the app has ended only these still act: output, checks and progress lines.
bool runsAfterEnd(Verb verb)
{
    // The two wait verbs belong here because their loops check once and then give up on an ended
    // app without stepping a frame, so they report the end instead of being skipped. Verbs outside
    // this list are passed over silently, Anchor included, which leaves the shift as it was.
    return verb == Verb::Shot || verb == Verb::Sheet || verb == Verb::Dump || verb == Verb::DumpSinceLast ||
           verb == Verb::ExpectScene || verb == Verb::ExpectNode || verb == Verb::WaitScene || verb == Verb::WaitNode ||
           verb == Verb::Step;
}

std::string sceneOrNone(const std::string& scene) { return scene.empty() ? "(none)" : scene; }

bool isPixelVerb(Verb verb)
{
    return verb == Verb::PixelTap || verb == Verb::PixelDown || verb == Verb::PixelMove || verb == Verb::PixelUp;
}

// Writes `data` as `file`, whole (see stage::writeWholeFile), with the folders it needs, through
// `writer`. Returns what went wrong, or "".
std::string writeWhole(stage::FileWriter& writer, const fs::path& file, std::string_view data)
{
    // The error code is dropped on purpose: if the folder could not be made, the write below fails
    // and its message is the one reported.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::string error =
        stage::writeWholeFile(writer, reinterpret_cast<const uint8_t*>(data.data()), data.size(), file.string());
    return error.empty() ? "" : "cannot write " + file.string() + ": " + error;
}

// What tap-node taps: the first shown node that `selector` matches, if its centre is on the screen;
// null, with `whyNot` said for a message, when there is none.
const SceneNodes::Entry* tapTarget(const SceneNodes& nodes, const NodeSelector& selector, std::string& whyNot)
{
    const auto found = nodes.select(selector);
    const SceneNodes::Entry* target = nullptr;
    // Hidden matches are passed over, so a selector that matches a hidden node first and a shown
    // one second yields the second.
    for (const SceneNodes::Entry* entry : found)
        if (entry->shown && !target) target = entry;
    if (!target) {
        whyNot =
            found.empty()
                ? "no node matches " + selector.source
                : std::to_string(found.size()) + (found.size() == 1 ? " node matches" : " nodes match") +
                      " but none is shown (visible, not transparent, of some size): " + nodes.describe(*found.front());
        return nullptr;
    }
    // Only the first shown match is considered: if its centre is off the screen the search fails,
    // even when a later shown match is on it.
    const stage::Vec2 point = nodeCentreInWindow(target->node);
    if (!isInWindow(point)) {
        std::ostringstream where;
        where << "the centre of " << nodes.describe(*target) << " is off the screen, at window pixel (" << point.x
              << ", " << point.y << ")";
        whyNot = where.str();
        return nullptr;
    }
    return target;
}

// How many shots may be encoded while the game plays on: each holds a screen's pixels and its
// encoding, and one keeps up with the demo (its shots come seconds of play apart).
constexpr size_t kShotsInFlight = 1;

}  // namespace

// Both streams are kept by reference, so they must outlive the player.
ScriptPlayer::ScriptPlayer(PlayerHost host, fs::path outDir, std::ostream& progress, std::ostream& messages)
    : _host(std::move(host)), _outDir(std::move(outDir)), _progress(progress), _messages(messages)
{
}

std::string ScriptPlayer::where(const Script& script, const ScriptCommand& cmd) const
{
    return script.name + ":" + std::to_string(cmd.line);
}

// Stops at the first command that does not return kExitOk. The check for an ended app is made anew
// before each command, since any command that steps frames may end it.
int ScriptPlayer::play(const Script& script)
{
    // Only the step counter starts afresh: the anchor shift, the touch state and the contact
    // sheet's pictures carry over into a further call on the same player.
    _stepsDone = 0;
    for (const ScriptCommand& cmd : script.commands) {
        if (director()->isEnded() && !runsAfterEnd(cmd.verb)) continue;
        if (const int status = run(script, cmd); status != kExitOk) {
            // Shots in flight are still written and their errors printed, but the status of the
            // command that failed is the one returned.
            finishShots();
            return status;
        }
    }
    // A shot returns kExitOk before its file exists, so a failure of the last one can only show in
    // the exit status here.
    return finishShots();
}

// Compares the running scene as it is now and steps no frame; a script that needs time for a
// transition uses wait-scene.
int ScriptPlayer::expectScene(const Script& script, const ScriptCommand& cmd)
{
    const std::string actual = runningSceneClass();
    if (actual == cmd.text) return kExitOk;
    _messages << where(script, cmd) << ": expect scene " << cmd.text << " failed: the running scene is "
              << sceneOrNone(actual) << "\n";
    return kExitExpectFailed;
}

int ScriptPlayer::waitScene(const Script& script, const ScriptCommand& cmd)
{
    // Checked before every frame, so a scene that is already running costs none.
    for (int64_t i = 0;; ++i) {
        if (runningSceneClass() == cmd.text) return kExitOk;
        // The limit is tested after the check and before the step, so the scene is looked at once
        // more after the last frame. With frames = 3 there are four checks and three steps; with
        // frames = 0 there is one check and no step.
        if (i == cmd.frames || director()->isEnded()) break;
        _host.stepFrame();
    }
    const std::string scene = sceneOrNone(runningSceneClass());
    _messages << where(script, cmd) << ": wait-scene " << cmd.text << " failed: "
              << (director()->isEnded() ? "the app has ended, on the scene " + scene
                                        : "after " + cmd.text2 + " s the running scene is " + scene)
              << "\n";
    return kExitExpectFailed;
}

// Judges the first matching node whether it is shown or not, unlike tap-node and wait-node, so a
// script can also check the fields of hidden nodes.
int ScriptPlayer::expectNode(const Script& script, const ScriptCommand& cmd)
{
    const SceneNodes nodes;
    const auto found = nodes.select(cmd.selector);
    const std::string failed = where(script, cmd) + ": " + cmd.source + " failed: ";
    if (found.empty()) {
        _messages << failed << "no node matches " << cmd.selector.source << "\n";
        return kExitExpectFailed;
    }
    // The field is looked up twice: once as a known field, which tells how to compare it, and once
    // among this node's own values. Missing from either, it gives the same message.
    const NodeField* field = findNodeField(cmd.text);
    const JsonValue* actual = found.front()->fields->find(cmd.text);
    const std::string which =
        (found.size() == 1 ? "the one matching node, "
                           : "the first of " + std::to_string(found.size()) + " matching nodes, ") +
        nodes.describe(*found.front());
    if (!field || !actual) {
        _messages << failed << which << ", has no field " << cmd.text << "\n";
        return kExitExpectFailed;
    }
    if (fieldEquals(*actual, *field, cmd.text2)) return kExitOk;
    _messages << failed << cmd.text << " is " << describeValue(*actual) << " on " << which << "\n";
    return kExitExpectFailed;
}

// Finds the node's place at the moment of the tap, so it needs neither design coordinates nor an
// anchor.
int ScriptPlayer::tapNode(const Script& script, const ScriptCommand& cmd)
{
    const SceneNodes nodes;
    std::string whyNot;
    const SceneNodes::Entry* target = tapTarget(nodes, cmd.selector, whyNot);
    if (!target) {
        _messages << where(script, cmd) << ": " << cmd.source << " failed: " << whyNot << "\n";
        return kExitExpectFailed;
    }
    // The centre is already in window pixels, so it goes straight to tap() and not through
    // scriptToWindow(), which would add the anchor shift and convert it a second time.
    tap(nodeCentreInWindow(target->node));
    return kExitOk;
}

// Waits for the same condition that tap-node needs, a shown node with its centre on the screen, so
// a tap-node with the same selector right after it finds its target. On a timeout the message
// gives the reason from the last check.
int ScriptPlayer::waitNode(const Script& script, const ScriptCommand& cmd)
{
    // Checked before every frame, so a node that is already there costs none.
    std::string whyNot;
    for (int64_t i = 0;; ++i) {
        // The nodes are gathered anew on each pass because a frame may have changed the scene. The
        // temporary is gone once the condition is evaluated, so the returned pointer is only
        // tested for null and not kept.
        if (tapTarget(SceneNodes(), cmd.selector, whyNot)) return kExitOk;
        if (i == cmd.frames || director()->isEnded()) break;
        _host.stepFrame();
    }
    _messages << where(script, cmd) << ": " << cmd.source << " failed: "
              << (director()->isEnded() ? "the app has ended, on the scene " + sceneOrNone(runningSceneClass())
                                        : "after " + cmd.text2 + " s " + whyNot)
              << "\n";
    return kExitExpectFailed;
}

// Reads the screen on the calling thread, then leaves the thumbnail, the encoding and the writing
// to a worker. kExitOk here means the screen was read, not that the file is written. A failure of
// the previous shot is returned from here too, before this one is taken.
int ScriptPlayer::shot(const Script& script, const ScriptCommand& cmd)
{
    // Waited for before the next screen is read, so at most kShotsInFlight screens are held.
    if (_pendingShots.size() >= kShotsInFlight)
        if (const int status = finishOldestShot(); status != kExitOk) return status;
    std::string error;
    stage::OpaqueRows picture = _host.screenshot(error);
    if (picture.empty()) {
        _messages << where(script, cmd) << ": shot " << cmd.text << ": " << (error.empty() ? "no picture" : error)
                  << "\n";
        return kExitHostFailure;
    }
    // The thumbnail and the PNG are most of a shot's cost: they are made beside the game, which
    // needs neither.
    const std::string whereText = where(script, cmd) + ": shot " + cmd.text + ": ";
    const fs::path file = _outDir / cmd.text;
    // The writer is made on the calling thread and moved into the task, so the worker does not
    // call FileUtils itself.
    std::unique_ptr<stage::FileWriter> writer = stage::FileUtils::getInstance()->makeWriter();
    // The async policy makes the work start now; a deferred task would not run until get() and
    // would then hold up the game. The lambda is mutable because it moves the captured picture
    // into the encoder, and it captures no reference to the player, its streams or the command.
    _pendingShots.push_back(
        {file.lexically_normal(),
         std::async(std::launch::async, [picture = std::move(picture), file, writer = std::move(writer), whereText,
                                         caption = cmd.text2]() mutable {
             // The tile has to be made first, because encodePng below takes the picture over.
             ShotDone done{"", ContactSheet::tileOf(picture, std::move(caption))};
             std::string encodeError;
             // The encoder filters the rows in their own buffer and lets them go.
             const std::vector<uint8_t> png = stage::encodePng(std::move(picture), &encodeError);
             // An empty result marks a failed encoding. The tile is returned all the same, so the
             // contact sheet still shows this shot.
             if (png.empty()) {
                 done.error = whereText + (encodeError.empty() ? "no picture" : encodeError);
                 return done;
             }
             // Errors travel back as text in the result and are printed by finishOldestShot(), so
             // the message stream is written by the calling thread alone.
             const std::string writeError =
                 writeWhole(*writer, file, {reinterpret_cast<const char*>(png.data()), png.size()});
             if (!writeError.empty()) done.error = whereText + writeError;
             return done;
         })});
    return kExitOk;
}

// Needs a pending shot: front() on an empty queue is undefined. get() blocks until the worker is
// done.
int ScriptPlayer::finishOldestShot()
{
    ShotDone done = _pendingShots.front().done.get();
    _pendingShots.pop_front();
    // The screen's copy and its encoding went on the worker, whose heap keeps them otherwise.
    stage::returnFreedMemory();
    // Shots are collected oldest first, so the tiles stand on the sheet in the order the script
    // took them. The tile is added before the error is looked at, so a failed write does not leave
    // a gap.
    _sheet.add(std::move(done.tile));
    if (done.error.empty()) return kExitOk;
    _messages << done.error << "\n";
    return kExitHostFailure;
}

// Goes on after a failure, so that every pending shot is collected and each error is printed; the
// first bad status is the one returned.
int ScriptPlayer::finishShots()
{
    int status = kExitOk;
    while (!_pendingShots.empty())
        if (const int s = finishOldestShot(); s != kExitOk && status == kExitOk) status = s;
    return status;
}

// The sheet is not emptied afterwards, so a second one in the same script shows the earlier
// pictures again together with the newer ones.
int ScriptPlayer::sheet(const Script& script, const ScriptCommand& cmd)
{
    // The line that follows says the pictures are there: so they must be.
    if (const int status = finishShots(); status != kExitOk) return status;
    const std::string font = stage::FileUtils::getInstance()->fullPathForFilename(kCaptionFont);
    // A missing font costs only the captions: the message is printed and the sheet is composed
    // with a null font.
    if (font.empty()) _messages << where(script, cmd) << ": sheet: no " << kCaptionFont << ", so no captions\n";
    if (_sheet.size() == 0) {
        _messages << where(script, cmd) << ": sheet " << cmd.text << ": no shot was taken before it\n";
        return kExitExpectFailed;
    }
    std::string error;
    const std::vector<uint8_t> png =
        _sheet.composePng(font.empty() ? nullptr : stage::FontCache::instance().file(font), &error);
    if (png.empty()) {
        _messages << where(script, cmd) << ": sheet " << cmd.text << ": " << error << "\n";
        return kExitHostFailure;
    }
    if (!writeOutput(cmd.text, {reinterpret_cast<const char*>(png.data()), png.size()}, where(script, cmd)))
        return kExitHostFailure;
    _progress << "The pictures are in " << _outDir.string() << ": " << _sheet.size()
              << (_sheet.size() == 1 ? " screenshot" : " screenshots") << ", and all of them on the contact sheet "
              << (_outDir / cmd.text).string() << "\n"
              << std::flush;
    return kExitOk;
}

stage::Vec2 ScriptPlayer::scriptToWindow(const stage::Vec2& point) const
{
    // The shift is added in design units, before the conversion, so it means the same distance in
    // the design at any window size.
    return designToWindow(point + _anchorShift);
}

// Sets the shift from where a node is now against where the script's numbers have it. For a box of
// 100, 200, 40, 20 the centre is (120, 210); with p1 = (110, 200) the shift becomes (10, 10), and
// a later tap at (50, 60) lands on design point (60, 70).
int ScriptPlayer::anchor(const Script& script, const ScriptCommand& cmd)
{
    if (cmd.number == 0) {
        _anchorShift = {};
        return kExitOk;
    }
    const SceneNodes nodes;
    const auto found = nodes.select(cmd.selector);
    const JsonValue* box = found.empty() ? nullptr : found.front()->fields->find("box");
    if (!box || box->items.size() != 4) {
        _messages << where(script, cmd) << ": " << cmd.source << " failed: no node matches " << cmd.selector.source
                  << "\n";
        return kExitExpectFailed;
    }
    // The box's centre, in the main layer's space as script points are.
    const stage::Vec2 centre{static_cast<float>(box->items[0].number + box->items[2].number / 2),
                             static_cast<float>(box->items[1].number + box->items[3].number / 2)};
    // Assigned, not added to: each anchor is worked out from unshifted script numbers, so
    // successive ones replace each other and do not pile up.
    _anchorShift = centre - cmd.p1;
    return kExitOk;
}

// Cases that can fail return their own status; those that break out of the switch count as
// kExitOk. Touch, key and text cases step a frame after the event so that the app handles it
// before the next command, whereas the app-state, route, native and SDK cases step none, so a
// script that needs time after them must wait for it.
int ScriptPlayer::run(const Script& script, const ScriptCommand& cmd)
{
    // Pixel verbs share their case with the design-space ones and differ only here: their points
    // are left as written, untouched by the anchor.
    const auto toWindow = [this](Verb verb, const stage::Vec2& point) {
        return isPixelVerb(verb) ? point : scriptToWindow(point);
    };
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
    case Verb::Drag: drag(scriptToWindow(cmd.p1), scriptToWindow(cmd.p2), cmd.frames); break;
    case Verb::Path: {
        // Every point is placed on the glass when the path starts, as a drag's are.
        std::vector<stage::Vec2> window;
        for (const stage::Vec2& p : cmd.points) window.push_back(scriptToWindow(p));
        path(window, cmd.number);
        break;
    }
    case Verb::TapNode: return tapNode(script, cmd);
    case Verb::ExpectNode: return expectNode(script, cmd);
    case Verb::ExpectScene: return expectScene(script, cmd);
    case Verb::WaitScene: return waitScene(script, cmd);
    case Verb::KeyBack:
        // Press and release are both delivered before the frame runs, so the key is not held
        // across a frame.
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
    case Verb::WaitNode: return waitNode(script, cmd);
    case Verb::Shot: return shot(script, cmd);
    case Verb::Sheet: return sheet(script, cmd);
    case Verb::Anchor: return anchor(script, cmd);
    case Verb::Dump:
    case Verb::DumpSinceLast:
        // The flag passed on is true only for DumpSinceLast, which limits the logs; both verbs
        // write their text through the same path as the sheet.
        return writeOutput(cmd.text, _host.dumpJson(cmd.verb == Verb::DumpSinceLast) + "\n", where(script, cmd))
                   ? kExitOk
                   : kExitHostFailure;
    case Verb::Step: {
        // Step lines still run after the app has ended, so the count can reach the script's total
        // even when the commands between them are skipped.
        ++_stepsDone;
        const std::string scene = runningSceneClass();
        std::ostringstream line;
        line << "[" << _stepsDone << "/" << script.stepCount << "] " << cmd.text << "  (scene "
             << (scene.empty() ? "(none)" : scene) << ", t=" << std::fixed << std::setprecision(2) << appClock() << " s"
             << (director()->isEnded() ? ", ended" : "") << ")\n";
        _progress << line.str() << std::flush;
        break;
    }
    }
    return kExitOk;
}

void ScriptPlayer::frames(int64_t count)
{
    // Tested before every step, so no frame runs once the app has ended, and a zero or negative
    // count does nothing.
    for (int64_t i = 0; i < count && !director()->isEnded(); ++i) _host.stepFrame();
}

// Takes two frames, one with the finger down and one after it is lifted, so that the app sees the
// press and the release in separate frames.
void ScriptPlayer::tap(const stage::Vec2& windowPoint)
{
    _touch.down(windowPoint);
    frames(1);
    // The press alone may end the app, and then no release is sent to it.
    if (director()->isEnded()) return;
    _touch.up(windowPoint);
    frames(1);
}

// Takes moveFrames + 2 frames: one for the press, one for each move and one for the release. With
// moveFrames = 0 the loop and its division are skipped, and the finger is lifted at the end point
// without a move.
void ScriptPlayer::drag(const stage::Vec2& from, const stage::Vec2& to, int64_t moveFrames)
{
    _touch.down(from);
    frames(1);
    for (int64_t i = 1; i <= moveFrames && !director()->isEnded(); ++i) {
        // Counting from 1 puts the first move off the start and the last exactly at the end. From
        // x = 0 to x = 100 in 4 frames, the moves are at 25, 50, 75 and 100.
        const float f = static_cast<float>(i) / static_cast<float>(moveFrames);
        _touch.move(from + (to - from) * f);
        frames(1);
    }
    if (director()->isEnded()) return;
    _touch.up(to);
    frames(1);
}

// Needs at least one point, as front() and back() are read unconditionally. One finger stays down
// through the whole route: 3 points with 10 moves for each segment make 20 moves, and 22 frames
// with the press and the release.
void ScriptPlayer::path(const std::vector<stage::Vec2>& points, int64_t movesPerSegment)
{
    _touch.down(points.front());
    frames(1);
    for (size_t k = 1; k < points.size(); ++k) {
        const stage::Vec2 from = points[k - 1], to = points[k];
        // Starting at 1 keeps a corner from being sent twice, since the segment before it already
        // ended there. After the app ends, the remaining segments fall through without a move.
        for (int64_t i = 1; i <= movesPerSegment && !director()->isEnded(); ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(movesPerSegment);
            _touch.move(from + (to - from) * f);
            frames(1);
        }
    }
    if (director()->isEnded()) return;
    _touch.up(points.back());
    frames(1);
}

// Without a focused edit box this only prints a message; the script goes on and its exit status is
// not affected. clearText() treats that case the same way.
void ScriptPlayer::typeText(const std::string& text, const std::string& whereText)
{
    if (!typeIntoFocusedEditBox(text)) _messages << whereText << ": type: no edit box has focus; nothing typed\n";
}

void ScriptPlayer::clearText(const std::string& whereText)
{
    if (!clearFocusedEditBox()) _messages << whereText << ": type-clear: no edit box has focus\n";
}

// Returns false once the failure has been printed, so callers only turn it into a status.
bool ScriptPlayer::writeOutput(const std::string& name, std::string_view data, const std::string& whereText)
{
    // A shot still being written to the same file would write its partial file beside this one
    // (the same name): it finishes first, and this later output then replaces it.
    const fs::path file = _outDir / name;
    // Both sides are compared in normal form, so two spellings of one path, such as a/../b.png and
    // b.png, count as the same file.
    for (const PendingShot& pending : _pendingShots)
        if (pending.file == file.lexically_normal()) {
            // finishShots() empties the queue this loop walks over, so the loop must be left
            // straight after it, by the return or the break.
            if (finishShots() != kExitOk) return false;  // its failure is said already
            break;
        }
    const std::string error = writeWhole(*stage::FileUtils::getInstance()->makeWriter(), file, data);
    if (!error.empty()) _messages << whereText << ": " << error << "\n";
    return error.empty();
}

}  // namespace hosts
