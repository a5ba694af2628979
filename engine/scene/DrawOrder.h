// The order in which a tree is drawn; touch priority is the same order, front-most first.
#pragma once

#include "engine/base/Affine.h"

#include <vector>

namespace stage {

class Node;
class Renderer;

struct DrawItem {
    Node* node;
    Affine world;
    uint8_t opacity;  // own opacity times the parents'
};

// Depth first: children with negative z, then the node, then the rest; then a stable sort by
// global z across the tree. Hidden nodes (and their subtrees) are left out unless asked for.
std::vector<DrawItem> collectDrawOrder(Node* root, const Affine& parentWorld, uint8_t parentOpacity,
                                       bool includeHidden = false);

// Draws `root` and its subtree with the given parent transform (the screen, or a render target).
void drawTree(Renderer& renderer, Node* root, const Affine& parentWorld, uint8_t parentOpacity = 255);

}  // namespace stage
