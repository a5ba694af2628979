// Draw order of a tree.
#include "engine/scene/DrawOrder.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace stage {
namespace {

// Flattens a tree into a list of nodes with their world transform and opacity, then draws that
// list. visit() stops at a clipping node, and drawTree() draws that node's children inside its
// clip by calling itself for each. Global z therefore sorts only within one such call: a child of
// a clipping node cannot rise above nodes outside it.
void visit(Node* node, const Affine& parentWorld, unsigned parentOpacity, bool includeHidden,
           std::vector<DrawItem>& out)
{
    if (!node->isVisible() && !includeHidden) return;
    const Affine world = parentWorld * node->getNodeToParentTransform();
    // Rounds down: 128 under a parent of 128 gives 16384 / 255 = 64.
    const unsigned opacity = parentOpacity * node->getOpacity() / 255;
    if (node->isClippingChildren() && !includeHidden) {
        // A clipping node draws its own subtree inside the clip (see drawTree).
        out.push_back({node, world, static_cast<uint8_t>(opacity)});
        return;
    }
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by local z, as Node::insertChild() keeps them; `i` then
    // marks where the node itself belongs.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], world, opacity, includeHidden, out);
    out.push_back({node, world, static_cast<uint8_t>(opacity)});
    for (; i < children.size(); ++i) visit(children[i], world, opacity, includeHidden, out);
}

}  // namespace

std::vector<DrawItem> collectDrawOrder(Node* root, const Affine& parentWorld, uint8_t parentOpacity, bool includeHidden)
{
    std::vector<DrawItem> out;
    if (!root) return out;
    visit(root, parentWorld, parentOpacity, includeHidden, out);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
    });
    return out;
}

void drawTree(Renderer& renderer, Node* root, const Affine& parentWorld, uint8_t parentOpacity)
{
    for (const DrawItem& item : collectDrawOrder(root, parentWorld, parentOpacity)) {
        item.node->draw(renderer, item.world, item.opacity);
        if (!item.node->isClippingChildren()) continue;
        const Size size = item.node->getContentSize();
        renderer.pushClip(item.world.applyToRect({0, 0, size.width, size.height}));
        // The clipping node has already been drawn, so its children with negative z also land on
        // top of it.
        for (Node* child : item.node->getChildren()) drawTree(renderer, child, item.world, item.opacity);
        renderer.popClip();
    }
}

}  // namespace stage
