// The running scene's nodes at one moment, each with its fields as the state dump shows them,
// so that scripts select and check nodes by exactly what a dump would say.
#pragma once

#include "hosts/headless/JsonReader.h"
#include "hosts/headless/NodeSelector.h"

#include <string>
#include <vector>

namespace stage {
class Node;
}

namespace hosts {

class SceneNodes {
public:
    struct Entry {
        stage::Node* node = nullptr;
        const JsonValue* fields = nullptr;  // the node's object in the dump's tree
        int parent = -1;                    // index of the parent's entry; -1 for the scene
        // What a player can see and touch: visible with all its ancestors, not fully transparent
        // (opacity multiplied down the tree as drawing does), and of some size on screen.
        bool shown = false;
    };

    // The running scene as it stands now; empty without one.
    SceneNodes();
    SceneNodes(const SceneNodes&) = delete;
    SceneNodes& operator=(const SceneNodes&) = delete;

    // Matching entries in the dump's order: depth first, children in drawing order.
    std::vector<const Entry*> select(const NodeSelector& selector) const;
    // "Sprite uiNext.png at box [647.5, 616.8, 125.1, 125.1]", for messages.
    std::string describe(const Entry& entry) const;

private:
    bool matches(const Entry& entry, const NodeTerm& term) const;
    void add(stage::Node* node, const JsonValue& fields, int parent, bool parentVisible, unsigned parentOpacity);

    JsonValue _tree;
    std::vector<Entry> _entries;
};

}  // namespace hosts
