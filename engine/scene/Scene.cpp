// Scene.
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace stage {

// Gives a scene the director's design size, with its position placing the bottom-left corner
// despite the centred anchor.
Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getDesignSize());
    return true;
}

}  // namespace stage
