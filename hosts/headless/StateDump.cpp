// State dump assembly: clock, scene, globals, node tree, listeners, audio, outside calls, files.
#include "hosts/headless/StateDump.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "engine/event/EventListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/HostHooks.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/headless/EngineMessages.h"
#include "platform/CallLog.h"

#include <algorithm>
#include <map>

namespace hosts {
namespace {

// Builds the dump through one json::Writer that every helper appends to, so the order of calls is
// the order of the output. Some helpers write a bare value and need the caller to have written its
// key just before; others write their own key and need an open object. The main function picks
// where the logs start, writes the sections one after another and stores new marks last. The node
// tree is written by recursion, with transforms multiplied on the way down and the touch listeners
// gathered once before the walk.
stage::Director* director() { return stage::Director::getInstance(); }

// Nodes owning touch listeners report whether any of them is enabled.
std::map<const stage::Node*, bool> touchListenerOwners()
{
    std::map<const stage::Node*, bool> owners;
    for (stage::EventListener* l : director()->getEventDispatcher()->getListeners()) {
        // A node left out of the map differs from one mapped to false: the first gets no
        // "touchEnabled" from here, the second gets false.
        if (l->getKind() != stage::EventListener::Kind::Touch || !l->getOwner()) continue;
        // operator[] starts a new owner at false, so the order of listeners does not matter:
        // disabled then enabled gives false, then true, and a later disabled one keeps it true.
        owners[l->getOwner()] = owners[l->getOwner()] || l->isEnabled();
    }
    return owners;
}

// Holds what stays the same for a whole walk; the parent's transform changes per level and so
// travels as an argument. `json` is a reference, so the writer must outlive this object.
struct TreeWriter {
    stage::json::Writer& json;
    stage::Affine worldToLayer;
    std::map<const stage::Node*, bool> touchOwners;

    void write(stage::Node* node, const stage::Affine& parentWorld)
    {
        // The parent stands on the left, so a point goes through the node's own transform first.
        // Carrying the product down costs one multiplication per node instead of a climb through
        // its ancestors.
        const stage::Affine world = parentWorld * node->getNodeToParentTransform();
        json.beginObject();
        json.field("type", node->getTypeName());
        json.field("class", classNameOf(node));
        if (!node->getName().empty()) json.field("name", node->getName());

        // Widgets fill in what they show; plain sprites and labels are read directly.
        stage::NodeDumpState widget;
        // Must run before the sprite and label fallbacks, which fill only what is still unset; a
        // widget's own answer therefore wins.
        node->fillDumpState(widget);
        const auto* sprite = dynamic_cast<const stage::Sprite*>(node);
        if (!widget.image && sprite) widget.image = sprite->getTextureName();
        if (const auto* label = dynamic_cast<const stage::Label*>(node); label && !widget.text)
            widget.text = label->getString();
        if (widget.image) json.field("image", *widget.image);
        if (widget.text) json.field("text", *widget.text);

        const stage::Vec2 anchor = node->getAnchorPoint();
        json.field("x", node->getPositionX()).field("y", node->getPositionY());
        json.field("z", node->getLocalZOrder()).field("globalZ", node->getGlobalZOrder());
        json.field("tag", node->getTag());
        json.key("anchor").beginArray().value(anchor.x).value(anchor.y).endArray();
        json.field("scaleX", node->getScaleX()).field("scaleY", node->getScaleY());
        json.field("rotation", node->getRotation());
        // Nodes that are not sprites write false for both, so the keys are present on every node.
        json.field("flipX", sprite && sprite->isFlippedX()).field("flipY", sprite && sprite->isFlippedY());
        json.field("opacity", static_cast<int>(node->getOpacity()));
        json.field("visible", node->isVisible());
        json.field("actions", static_cast<uint64_t>(node->getNumberOfRunningActions()));

        const stage::Size size = node->getContentSize();
        // The content rectangle starts at the node's own (0, 0). With an identity layer transform,
        // a world transform that scales by 2 and moves by (100, 50) turns a 20 x 10 node into the
        // box 100, 50, 40, 20.
        const stage::Rect box = (worldToLayer * world).applyToRect({0, 0, size.width, size.height});
        json.key("box").beginArray().value(box.origin.x).value(box.origin.y);
        json.value(box.size.width).value(box.size.height).endArray();

        if (widget.page) json.field("page", *widget.page);
        if (widget.offset) json.key("offset").beginArray().value(widget.offset->x).value(widget.offset->y).endArray();
        // The widget's own answer comes before the listener map; with neither, the key is left
        // out.
        if (widget.touchEnabled) {
            json.field("touchEnabled", *widget.touchEnabled);
        } else if (auto owner = touchOwners.find(node); owner != touchOwners.end()) {
            json.field("touchEnabled", owner->second);
        }

        json.key("children").beginArray();
        // Passes this node's `world`, not `parentWorld`, as the children's parent transform. A
        // leaf still writes an empty array.
        for (stage::Node* child : node->getChildren()) write(child, world);
        json.endArray();
        json.endObject();
    }
};

void writeListeners(stage::json::Writer& json)
{
    json.beginArray();
    for (stage::EventListener* l : director()->getEventDispatcher()->getListeners()) {
        json.beginObject();
        json.field("owner", classNameOf(l->getOwner()));
        json.field("kind", l->getKind() == stage::EventListener::Kind::Touch ? "touch" : "key");
        json.field("enabled", l->isEnabled());
        json.field("paused", l->isPaused());
        // The cast relies on the kind test; key listeners get no "swallow".
        if (l->getKind() == stage::EventListener::Kind::Touch)
            json.field("swallow", static_cast<stage::EventListenerTouchOneByOne*>(l)->isSwallowTouches());
        json.endObject();
    }
    json.endArray();
}

void writeAudio(stage::json::Writer& json, size_t fromLog)
{
    if (const stage::AudioRecorder* recorder = stage::AudioEngine::getRecorder()) {
        // Inserted as finished JSON. Only this branch uses `fromLog`; the fallback below has an
        // empty log.
        json.raw(recorder->toJson(fromLog));
        return;
    }
    // Not recorded (a playback-only backend): the volumes are all that is known.
    const stage::AudioBackend* audio = stage::AudioEngine::getInstance();
    json.beginObject();
    json.field("effectsVolume", audio->getEffectsVolume()).field("musicVolume", audio->getBackgroundMusicVolume());
    // The file and loop flag are fixed here even while music plays; only the state is read from
    // the backend.
    json.key("music").beginObject().field("file", "").field("loop", false);
    json.field("state", audio->isBackgroundMusicPlaying() ? "playing" : "stopped").endObject();
    json.key("log").beginArray().endArray();
    json.endObject();
}

void writeTextures(stage::json::Writer& json)
{
    const stage::TextureCache* cache = stage::TextureCache::getInstance();
    const stage::TextureMemory memory = cache->memory();
    json.key("textures").beginObject();
    json.field("count", static_cast<uint64_t>(memory.textures));
    json.field("cpuBytes", static_cast<uint64_t>(memory.cpuBytes))
        .field("gpuBytes", static_cast<uint64_t>(memory.gpuBytes));
    json.field("preloaded", static_cast<uint64_t>(cache->loads().preloaded));
    json.field("loadedOnDemand", static_cast<uint64_t>(cache->loads().onDemand));
    json.endObject();
}

// What frames cost the renderer: an idle screen draws no frame; fill per drawn frame over the
// screen's pixels is the overdraw.
void writeRender(stage::json::Writer& json)
{
    json.key("render").beginObject();
    json.field("framesDrawn", director()->getFramesDrawn());
    json.field("pixelsDrawn", director()->getPixelsDrawn());
    json.endObject();
}

// Each mark is a log's present length, which is the index of the first entry not yet dumped. A log
// without a source keeps mark 0.
DumpMarks marksNow(const DumpSources& sources)
{
    DumpMarks now;
    now.time = appClock();
    now.calls = platform::CallLog::instance().calls().size();
    if (const stage::AudioRecorder* recorder = stage::AudioEngine::getRecorder()) now.audio = recorder->log().size();
    if (sources.messages) now.messages = sources.messages->all().size();
    return now;
}

}  // namespace

void writeNodeTree(stage::json::Writer& json, stage::Node* node)
{
    // The caller has already written a key, so a missing node still has to produce a value.
    if (!node) {
        json.null();
        return;
    }
    const stage::Node* layer = mainLayer();
    TreeWriter writer{json, layer ? layer->getWorldToNodeTransform() : stage::Affine(), touchListenerOwners()};
    stage::Affine parentWorld;
    // A node taken from mid-tree starts from its parent's world transform, so its box matches the
    // one in a full dump.
    if (node->getParent()) parentWorld = node->getParent()->getNodeToWorldTransform();
    writer.write(node, parentWorld);
}

std::string stateDumpJson(const DumpSources& sources)
{
    // Without `sinceLast` or without marks, all-zero marks start the logs at their first entry.
    const DumpMarks from = sources.sinceLast && sources.marks ? *sources.marks : DumpMarks{};
    stage::json::Writer json;
    json.beginObject();
    json.field("time", appClock());
    json.field("frame", static_cast<uint64_t>(director()->getTotalFrames()));
    json.key("screen").beginObject().field("w", sources.screen.width).field("h", sources.screen.height).endObject();
    json.field("scene", runningSceneClass());
    const std::string globals = hooks::globalsJson();
    // An empty string is not a JSON value, so it becomes an empty object.
    if (globals.empty())
        json.key("globals").beginObject().endObject();
    else
        json.key("globals").raw(globals);
    json.key("tree");
    writeNodeTree(json, director()->getRunningScene());
    json.key("listeners");
    writeListeners(json);
    json.key("audio");
    writeAudio(json, from.audio);
    json.key("calls").raw(platform::CallLog::instance().toJson(from.calls));
    json.key("files").beginArray();
    if (sources.files)
        for (const std::string& name : sources.files->list()) json.value(name);
    json.endArray();
    json.field("ended", director()->isEnded());
    json.field("paused", director()->isPaused());
    json.key("messages").beginArray();
    if (sources.messages) {
        const auto& all = sources.messages->all();
        // The clamp covers a log shorter than its mark: mark 10 with 4 entries starts at 4 and
        // writes nothing, while mark 3 with 5 entries writes entries 3 and 4.
        for (size_t i = std::min(from.messages, all.size()); i < all.size(); ++i)
            json.beginObject()
                .field("t", all[i].time)
                .field("level", levelName(all[i].level))
                .field("text", all[i].text)
                .endObject();
    }
    json.endArray();
    writeTextures(json);
    writeRender(json);
    // Written as 0 when `sinceLast` is set but no marks were given.
    if (sources.sinceLast) json.field("since", from.time);
    json.endObject();
    // Comes after the logs were read from the old marks. A full dump moves the marks too, so the
    // next partial one starts from here.
    if (sources.marks) *sources.marks = marksNow(sources);
    return json.str();
}

}  // namespace hosts
