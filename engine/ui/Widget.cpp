// Widget touch handling.
#include "engine/ui/Widget.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/HitTest.h"

namespace stage::ui {

// Follows one finger at a time and turns its raw touches into highlight changes and touch events.
// The listener call-backs lead to the virtual handlers, each holding a reference so the widget
// outlives whatever they set off. The handlers offer the touch to the nearest ancestor widget
// before reporting it through sendTouchEvent, since that ancestor may take it over. _touchId is -1
// while no finger is followed, and _takenByParent mutes the widget's own events for the rest of a
// touch.
Widget::Widget()
{
    // Made here rather than in init() so every widget, however built, has its listener.
    _listener = EventListenerTouchOneByOne::create();
    _listener->onTouchBegan = [this](Touch* t, Event* e) {
        RefPtr<Node> keepAlive(this);
        return onTouchBegan(t, e);
    };
    _listener->onTouchMoved = [this](Touch* t, Event* e) {
        RefPtr<Node> keepAlive(this);
        onTouchMoved(t, e);
    };
    _listener->onTouchEnded = [this](Touch* t, Event* e) {
        RefPtr<Node> keepAlive(this);
        onTouchEnded(t, e);
    };
    _listener->onTouchCancelled = [this](Touch* t, Event* e) {
        RefPtr<Node> keepAlive(this);
        onTouchCancelled(t, e);
    };
    refreshListener();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init()
{
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Widget::refreshListener()
{
    // Both flags must be on for the listener to hear touches, so the setters call this after each
    // change.
    _listener->setEnabled(_touchEnabled && _enabled);
    _listener->setSwallowTouches(_swallowTouches);
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (!enabled) abandonTouch();
    refreshListener();
}

void Widget::setEnabled(bool enabled)
{
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!enabled) abandonTouch();
    refreshListener();
    onEnabledChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    refreshListener();
}

bool Widget::hitTest(const Vec2& worldPoint) const { return contentContainsWorldPoint(this, worldPoint); }

bool Widget::isTouchableAt(const Vec2& worldPoint) const
{
    // Being within the bounds is not enough: a button scrolled out of a clipping view still has
    // bounds there but must not react.
    return isShownOnScreen(this) && hitTest(worldPoint) && isInsideClippingAncestors(this, worldPoint);
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    onHighlightChanged();
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch)
{
    if (!_propagateTouchEvents) return;
    // Skips plain nodes, such as a scroll view's inner container, and stops at the first widget,
    // which decides whether the event goes further up.
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(p)) {
            widget->interceptTouchEvent(type, this, touch);
            return;
        }
    }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (!_propagateTouchEvents) return;
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(p)) {
            // The sender stays the widget that was touched, not the one relaying, so a scroll view
            // further out cancels the right touch.
            widget->interceptTouchEvent(type, sender, touch);
            return;
        }
    }
}

void Widget::sendTouchEvent(TouchEventType type)
{
    // Needed here as well because cancelTouchForParent can be called from outside this widget's
    // own listener call-backs.
    RefPtr<Node> keepAlive(this);
    onTouchEvent(type);
    if (!_touchCallback) return;
    TouchCallback callback = _touchCallback;  // the call-back may replace itself
    callback(this, type);
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    if (_touchId >= 0 && _touchId != touch->getId()) return false;  // one finger at a time
    if (!_touchEnabled || !_enabled || !isTouchableAt(touch->getLocation())) return false;
    _touchId = touch->getId();
    _touch = touch;
    _takenByParent = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    // The touch may have been taken or abandoned during the two calls above, and then no BEGAN is
    // sent. The handler still returns true.
    if (_touchId == touch->getId() && !_takenByParent) sendTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    if (touch->getId() != _touchId) return;
    propagateTouchEvent(TouchEventType::MOVED, touch);
    // If the call above turned the touch into a scroll, CANCELED has already been sent and the
    // highlight is off.
    if (_takenByParent || touch->getId() != _touchId) return;
    // Sliding off the widget turns the highlight off and sliding back turns it on, without ending
    // the touch.
    setHighlighted(isTouchableAt(touch->getLocation()));
    sendTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    if (touch->getId() != _touchId) return;
    propagateTouchEvent(TouchEventType::ENDED, touch);
    if (touch->getId() != _touchId) return;  // abandoned meanwhile
    const bool taken = _takenByParent;
    const bool inside = isTouchableAt(touch->getLocation());
    // Cleared before the call-back runs, so one that disables or removes the widget leaves
    // abandonTouch nothing to report and the parent is not told twice.
    _touchId = -1;
    _touch = nullptr;
    _takenByParent = false;
    setHighlighted(false);
    // A lift away from the widget reports CANCELED, so ENDED means the finger was lifted on it.
    if (!taken) sendTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    if (touch->getId() != _touchId) return;
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    if (touch->getId() != _touchId) return;
    const bool taken = _takenByParent;
    _touchId = -1;
    _touch = nullptr;
    _takenByParent = false;
    setHighlighted(false);
    if (!taken) sendTouchEvent(TouchEventType::CANCELED);
}

void Widget::cancelTouchForParent()
{
    if (_touchId < 0 || _takenByParent) return;
    // _touchId stays set, so the finger's later moves still pass up to the parent that is now
    // dragging. Setting the flag first also makes a repeated call return at once.
    _takenByParent = true;
    setHighlighted(false);
    sendTouchEvent(TouchEventType::CANCELED);
}

void Widget::abandonTouch()
{
    if (_touchId < 0) return;
    // Holds the touch past the clearing of the field, for the message to the parent. The widget's
    // own call-back is not told.
    RefPtr<Touch> touch = _touch;
    _touchId = -1;
    _touch = nullptr;
    _takenByParent = false;
    setHighlighted(false);
    // The listener hears no more of this finger, so the scroll view around must not wait for its end.
    if (touch) propagateTouchEvent(TouchEventType::CANCELED, touch.get());
}

void Widget::onExit()
{
    abandonTouch();
    Node::onExit();
}

void Widget::fillDumpState(NodeDumpState& state) const { state.touchEnabled = _touchEnabled; }

}  // namespace stage::ui
