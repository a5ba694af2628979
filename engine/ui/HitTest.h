// Whether a touch in design space lands on a node as the player sees it: shown, on its content, not clipped away.
#pragma once

#include "engine/base/Types.h"

namespace stage {

class Node;

namespace ui {

// The node and every ancestor are visible.
bool isShownOnScreen(const Node* node);
// The point (design space) lies on the node's content rectangle, through its full transform.
bool contentContainsWorldPoint(const Node* node, const Vec2& worldPoint);
// The point lies inside the clip rectangle of every clipping ancestor (scroll views, edit boxes).
bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint);
// All three: what a tap must satisfy to reach the node.
bool isTouchableAt(const Node* node, const Vec2& worldPoint);

}  // namespace ui
}  // namespace stage
