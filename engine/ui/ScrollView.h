// A window onto larger content: the inner container moves under the view as the player drags it,
// glides on after a flick, springs back from the edges, and scrolls to its ends on request.
//
// Positions: the scroll view is placed by its lower-left corner; its content size is the view. The inner
// container's position runs from (0, 0), showing its bottom-left, down to (view - inner), showing its
// top-right. A new container starts at its top-left.
//
// A finger on a button inside stays the button's until it travels kDragThreshold along the scroll
// direction; then the scroll view takes the touch and the button's touch ends CANCELED. The scroll
// view's own touches drive scrolling only: it sends no touch events to a call-back.
#pragma once

#include "engine/ui/ScrollBar.h"
#include "engine/ui/Widget.h"

#include <deque>

namespace stage::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    // The view's size; the inner container grows to at least this.
    void setContentSize(const Size& size) override;
    // The content's size, never smaller than the view. The content keeps its top-left where it was.
    virtual void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return _inner; }
    // Stops any scrolling; the position is kept within the scrollable range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Children go into the inner container and scroll with it.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

    // Dragging past an edge stretches and springs back (off: the content stops at the edges).
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    // The content glides on after a flick (on by default).
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }
    // Thin bars along the edges while scrolling (on by default).
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    // Children are drawn and touchable only inside the view (on by default).
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    bool isClippingChildren() const override { return _clippingEnabled; }

    // At once: top = the content's top edge at the view's top; the other axis stays.
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Over `timeInSec`; attenuated scrolls slow down towards the end, others run at an even speed.
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    // To an inner container position (kept within the scrollable range).
    void scrollToPosition(const Vec2& innerPosition, float timeInSec, bool attenuated);
    // Ends gliding and scrolling where the content is now.
    void stopScrolling();
    // Dragged, gliding, springing back or scrolling on request.
    bool isScrolling() const;

    // Takes over a child's touch once it turns into a drag along the scroll direction.
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void setTouchEnabled(bool enabled) override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    const char* getTypeName() const override { return "ScrollView"; }
    void fillDumpState(NodeDumpState& state) const override;

    // How far a finger on a child must travel along the scroll direction before the drag is the
    // scroll view's (design units).
    static constexpr float kDragThreshold = 12;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Hooks for the paged view: a finger came down; the content was dragged; the finger lifted
    // (velocity in design units per second; `dragged` false for a tap); a requested scroll arrived.
    virtual void onTrackingBegan() {}
    virtual void onDragMoved() {}
    virtual void onDragReleased(const Vec2& velocity, bool dragged);
    virtual void onAutoScrollFinished() {}

    // The scrollable range of inner positions: lowest is (view - inner), highest (0, 0).
    Vec2 lowestInnerPosition() const;
    Vec2 clampToRange(const Vec2& position) const;
    bool isOutOfRange() const;
    // Sets the inner container's position as it is (no clamping, no stopping).
    void placeInner(const Vec2& position);
    void startAutoScroll(const Vec2& target, float timeInSec, bool attenuated);
    // Sets the inner size exactly as the layout asks (paged views), keeping the top-left.
    void resizeInner(const Size& size);
    bool isDragging() const { return _dragging; }

private:
    struct Sample {
        double time;
        Vec2 position;
    };
    struct AutoScroll {
        bool active = false;
        Vec2 from, to;
        double duration = 0, elapsed = 0;
        bool attenuated = false;
    };

    Vec2 alongDirection(const Vec2& v) const;
    // Sizes the inner container for the view (after the view was `oldView`).
    void layoutInner(const Size& oldView);
    void beginTracking(Touch* touch, bool throughChild);
    void moveTracking(Touch* touch, Widget* child);
    void endTracking(Touch* touch);
    void dragBy(const Vec2& delta);
    Vec2 releaseVelocity() const;
    void startGlide(const Vec2& velocity);
    void stepGlide(float dt);
    void stepAutoScroll(float dt);
    void bounceBack();
    void refreshScrollBars(float dt);

    Node* _inner = nullptr;  // a child, retained as one
    Size _requestedInnerSize;
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _inertiaEnabled = true;
    bool _scrollBarEnabled = true;
    bool _clippingEnabled = true;
    ScrollBar* _verticalBar = nullptr;  // children while the bars are on
    ScrollBar* _horizontalBar = nullptr;

    // The finger being followed.
    int _trackedId = -1;
    const Touch* _trackedTouch = nullptr;  // identity only, to tell a child's offer of the same touch
    bool _throughChild = false;
    bool _dragging = false;
    Vec2 _touchStart, _touchLast;
    std::deque<Sample> _samples;

    Vec2 _glideVelocity;
    bool _gliding = false;
    AutoScroll _auto;
};

}  // namespace stage::ui
