// Listener factories.
#include "engine/event/EventListener.h"

namespace stage {

// Both factories return an autoreleased listener, so the caller must register or retain it to keep
// it alive.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

}  // namespace stage
