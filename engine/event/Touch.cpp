// Touch.
#include "engine/event/Touch.h"

#include "engine/director/Director.h"

namespace stage {

// Makes touches whose current, previous and start points all begin at the same view point; the
// design-space getters convert the stored window pixels through the Director on each call.
Touch* Touch::create(int id, const Vec2& viewPoint)
{
    auto* touch = new Touch();
    touch->_id = id;
    touch->_point = touch->_previous = touch->_start = viewPoint;
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(_point); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(_previous); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(_start); }

}  // namespace stage
