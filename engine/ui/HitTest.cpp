// Hit tests in design space.
#include "engine/ui/HitTest.h"

#include "engine/scene/Node.h"

namespace stage::ui {

// Decides whether a design-space point reaches a node by walking its parent chain twice, for
// visibility and for clip rectangles, and testing the node's own content rectangle in local space
// in between.
bool isShownOnScreen(const Node* node)
{
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // A null node skips the loop and counts as not shown, which makes isTouchableAt stop before
    // the two tests that dereference the node.
    return node != nullptr;
}

bool contentContainsWorldPoint(const Node* node, const Vec2& worldPoint)
{
    const Size size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node->convertToNodeSpace(worldPoint));
}

bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint)
{
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        if (!p->isClippingChildren()) continue;
        // The same rectangle the renderer clips to: the axis-aligned box of the content on screen.
        const Size size = p->getContentSize();
        const Rect clip = p->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
        if (!clip.containsPoint(worldPoint)) return false;
    }
    return true;
}

bool isTouchableAt(const Node* node, const Vec2& worldPoint)
{
    return isShownOnScreen(node) && contentContainsWorldPoint(node, worldPoint) &&
           isInsideClippingAncestors(node, worldPoint);
}

}  // namespace stage::ui
