// Delivers touches and keys to listeners, front-most node first.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"

#include <vector>

namespace stage {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    // Priority follows the owner's place in the drawing order (front-most first).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* owner);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* owner);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* owner);
    void resumeEventListenersForTarget(const Node* owner);

    void dispatchTouch(TouchPhase phase, Touch* touch);
    void dispatchKey(KeyCode key, bool pressed);

    // Registered listeners, in registration order (for state dumps).
    std::vector<EventListener*> getListeners() const;
    // Listeners that would receive a touch now, front-most first.
    std::vector<EventListenerTouchOneByOne*> touchListenersInPriorityOrder() const;

private:
    std::vector<RefPtr<EventListener>> _listeners;
};

}  // namespace stage
