// Layer.
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace stage {

// Creates layers through init(), which copies the Director's design size into each one at that
// moment.
Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getDesignSize());
    return true;
}

}  // namespace stage
