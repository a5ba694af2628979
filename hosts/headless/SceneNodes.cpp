// The dump's tree is written once and read back, then walked beside the scene graph: both list
// children in the same order, so every node meets its own fields.
#include "hosts/headless/SceneNodes.h"

#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/StateDump.h"

namespace hosts {

// Takes a snapshot of the running scene: the tree is dumped to JSON, parsed back, and add() pairs
// each node with its object in a flat list linked by parent index. select() tests the terms
// against those stored fields, so later changes in the scene show only in a new SceneNodes.
// Without a scene or a readable dump the list stays empty.
SceneNodes::SceneNodes()
{
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene) return;
    stage::json::Writer json;
    writeNodeTree(json, scene);
    auto tree = parseJson(json.str());
    if (!tree) return;
    // The tree must be in its final place before add() runs, because the entries keep pointers
    // into it.
    _tree = std::move(*tree);
    add(scene, _tree, -1, true, 255);
}

void SceneNodes::add(stage::Node* node, const JsonValue& fields, int parent, bool parentVisible, unsigned parentOpacity)
{
    const bool visible = parentVisible && node->isVisible();
    // Whole-number division rounds down: 128 under 128 gives 64, and 10 under 20 gives 0, which
    // counts as not shown.
    const unsigned opacity = parentOpacity * node->getOpacity() / 255;
    bool sized = false;
    if (const JsonValue* box = fields.find("box"); box && box->items.size() == 4)
        sized = box->items[2].number > 0 && box->items[3].number > 0;

    // Children refer to this entry by index, since a pointer would dangle when the vector grows.
    const int index = static_cast<int>(_entries.size());
    _entries.push_back({node, &fields, parent, visible && opacity > 0 && sized});

    const JsonValue* children = fields.find("children");
    const auto& nodes = node->getChildren();
    // If the counts differ, the children are left out rather than paired with the wrong fields;
    // the node itself stays listed.
    if (!children || children->items.size() != nodes.size()) return;
    for (size_t i = 0; i < nodes.size(); ++i) add(nodes[i], children->items[i], index, visible, opacity);
}

bool SceneNodes::matches(const Entry& entry, const NodeTerm& term) const
{
    if (term.field == "in") {
        static const NodeField className{"class", FieldKind::Text, 1};
        // Starts at the parent, so a node's own class does not count, and ends after the scene,
        // whose parent is -1.
        for (int i = entry.parent; i >= 0; i = _entries[static_cast<size_t>(i)].parent) {
            const JsonValue* cls = _entries[static_cast<size_t>(i)].fields->find("class");
            if (cls && fieldEquals(*cls, className, term.value)) return true;
        }
        return false;
    }
    const NodeField* field = findNodeField(term.field);
    const JsonValue* actual = entry.fields->find(term.field);
    // A field that this node's object lacks makes the term fail; it is no error.
    return field && actual && fieldEquals(*actual, *field, term.value);
}

// A selector without terms matches every entry. The pointers are good only while this object
// lives.
std::vector<const SceneNodes::Entry*> SceneNodes::select(const NodeSelector& selector) const
{
    std::vector<const Entry*> found;
    for (const Entry& entry : _entries) {
        bool all = true;
        for (const NodeTerm& term : selector.terms) all = all && matches(entry, term);
        if (all) found.push_back(&entry);
    }
    return found;
}

std::string SceneNodes::describe(const Entry& entry) const
{
    const JsonValue* cls = entry.fields->find("class");
    std::string out = cls ? cls->text : "node";
    for (const char* key : {"image", "text"})
        if (const JsonValue* v = entry.fields->find(key)) out += " " + describeValue(*v);
    if (const JsonValue* box = entry.fields->find("box")) out += " at box " + describeValue(*box);
    return out;
}

}  // namespace hosts
