// The base of the touchable widgets: one finger at a time, hit tests as seen on screen, touch events
// to a call-back, and hand-over of a drag to the scroll view the widget sits in.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>

namespace stage::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    static Widget* create();
    bool init() override;

    // Touch is off on a plain widget; buttons, scroll views and edit boxes turn it on.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget ignores touches (and may show its disabled look).
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // A swallowing widget hides the touches it takes from whatever lies behind it (the default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether this widget's touches are offered to the scroll view around it (the default).
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    // BEGAN, then MOVED for every move; the touch finishes with ENDED when released on the widget,
    // or CANCELED when released elsewhere or taken over by a scroll view (then nothing more follows).
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }

    // Pressed, with the finger still on the widget.
    bool isHighlighted() const { return _highlighted; }

    // Whether a design-space point lies on the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Shown, on the widget, and not clipped away by a scroll view: what a touch must meet.
    bool isTouchableAt(const Vec2& worldPoint) const;

    // A child offers its touch to the widgets around it; the default passes it further out.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Called by the scroll view that takes this widget's touch for a drag: the touch ends CANCELED now.
    void cancelTouchForParent();

    void onExit() override;
    void fillDumpState(NodeDumpState& state) const override;
    const char* getTypeName() const override { return "Widget"; }

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Hooks for subclasses: the pressed look changed; a touch event is about to reach the call-back;
    // the enabled flag changed.
    virtual void onHighlightChanged() {}
    virtual void onTouchEvent(TouchEventType type) {}
    virtual void onEnabledChanged() {}

    void setHighlighted(bool highlighted);
    // Offers a touch phase to the nearest widget ancestor.
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    int getTrackedTouchId() const { return _touchId; }

private:
    void sendTouchEvent(TouchEventType type);
    // Forgets the finger without a call-back, and tells the scroll view around it the touch is over.
    void abandonTouch();
    void refreshListener();

    RefPtr<EventListenerTouchOneByOne> _listener;
    TouchCallback _touchCallback;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _highlighted = false;
    bool _takenByParent = false;
    int _touchId = -1;  // the finger this widget follows, or -1
    RefPtr<Touch> _touch;
};

}  // namespace stage::ui
