// Touch delivery through the event dispatcher.
#include "hosts/common/TouchInput.h"

#include "engine/director/Director.h"

namespace hosts {
namespace {

// Turns one pointer's presses, moves and releases into Began, Moved, Ended and Cancelled touches
// for the director's event dispatcher; the held touch both marks the finger as down and carries
// its position between calls.
void dispatch(stage::TouchPhase phase, stage::Touch* touch)
{
    stage::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, touch);
}

}  // namespace

void TouchInput::down(const stage::Vec2& windowPoint)
{
    if (_touch) up(_touch->getLocationInView());
    _touch = stage::Touch::create(0, windowPoint);
    dispatch(stage::TouchPhase::Began, _touch.get());
}

void TouchInput::move(const stage::Vec2& windowPoint)
{
    if (!_touch) return;
    _touch->moveTo(windowPoint);
    dispatch(stage::TouchPhase::Moved, _touch.get());
}

void TouchInput::up(const stage::Vec2& windowPoint)
{
    if (!_touch) return;
    // Cleared before the dispatch, so a listener that calls back in finds the finger already up;
    // the local reference keeps the touch alive meanwhile.
    stage::RefPtr<stage::Touch> touch = _touch;
    _touch = nullptr;
    touch->moveTo(windowPoint);
    dispatch(stage::TouchPhase::Ended, touch.get());
}

void TouchInput::cancel()
{
    if (!_touch) return;
    stage::RefPtr<stage::Touch> touch = _touch;
    _touch = nullptr;
    dispatch(stage::TouchPhase::Cancelled, touch.get());
}

}  // namespace hosts
