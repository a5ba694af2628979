// What the hosts ask of the running scene: its main layer, class names, design <-> window points.
#pragma once

#include "engine/base/Types.h"

#include <string>

namespace stage {
class Node;
}

namespace hosts {

// The running scene's first child (what the scene class's createScene() adds), or null.
stage::Node* mainLayer();

// Game classes report their own class ("MainScreen"); engine nodes their type ("Sprite").
std::string classNameOf(const stage::Node* node);

// Class of the running scene's main layer; "" when there is no scene.
std::string runningSceneClass();

// A point in the main layer's own coordinates -> window pixels (origin top-left, y down).
// Without a main layer the point is taken as design space.
stage::Vec2 designToWindow(const stage::Vec2& designPoint);

// The centre of `node`'s content rectangle, through its world transform, in window pixels.
stage::Vec2 nodeCentreInWindow(const stage::Node* node);

// Whether a window pixel lies on the screen (its edges included).
bool isInWindow(const stage::Vec2& windowPoint);

}  // namespace hosts
