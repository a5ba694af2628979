// Scroll view: touch tracking, dragging with resistance past the edges, gliding, springing back,
// requested scrolls, and the scroll bars.
#include "engine/ui/ScrollView.h"

#include "engine/action/Action.h"
#include "engine/director/Director.h"
#include "engine/event/Touch.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace stage::ui {
namespace {

// Moves a single inner container behind the view's frame. Touches arrive directly through the
// onTouch methods or by way of a child widget through interceptTouchEvent, and both routes share
// beginTracking, moveTracking and endTracking, which drag the container and sample its position.
// On release, onDragReleased picks a glide, a spring back or nothing, and update then advances the
// running movement before it refreshes the bars. Inner positions run from view size minus inner
// size (top or right end) up to 0 (bottom or left end).
constexpr double kVelocityWindow = 0.1;   // seconds of drag that set the release speed
constexpr double kStillBeforeLift = 0.1;  // a finger held this long before lifting throws nothing
constexpr float kMaxSpeed = 5000;         // design units per second
constexpr float kMinGlideSpeed = 50;
constexpr float kStopSpeed = 10;
// Inside the range, a glide released at 1000 units per second falls to kStopSpeed after ln(100) /
// 4, about 1.15 seconds.
constexpr float kGlideDecay = 4;         // per second: the glide loses speed as exp(-k t)
constexpr float kOutsideDecay = 30;      // past an edge it stops quickly, then springs back
constexpr float kMaxOvershoot = 0.3f;    // how far past an edge, as a share of the view
constexpr float kEdgeResistance = 0.5f;  // past an edge the content follows the finger at this rate
constexpr float kBounceBackTime = 0.3f;
constexpr int kScrollBarZ = INT_MAX;

double now() { return Director::getInstance()->getTotalTime(); }

// Fast at first and slow at the end: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the
// way is done.
float easeOutCubic(float t)
{
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init()
{
    Widget::init();
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    _inner = Node::create();
    // Calls Node::addChild directly because _inner is already set, and this class's own addChild
    // would try to add the container to itself.
    Node::addChild(_inner, 0, -1);
    setScrollBarEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setDirection(Direction direction) { _direction = direction; }

// Drops the part of a movement that the view does not scroll along. With NONE the result is zero,
// so moveTracking does not get past its threshold and no drag begins.
Vec2 ScrollView::alongDirection(const Vec2& v) const
{
    switch (_direction) {
    case Direction::VERTICAL: return {0, v.y};
    case Direction::HORIZONTAL: return {v.x, 0};
    case Direction::BOTH: return v;
    case Direction::NONE: break;
    }
    return {0, 0};
}

// --- sizes and positions -----------------------------------------------------------------------

void ScrollView::setContentSize(const Size& size)
{
    // The old size is read before the base class replaces it, because layoutInner needs it to
    // measure the gap at the top.
    const Size oldView = getContentSize();
    Widget::setContentSize(size);
    layoutInner(oldView);
}

void ScrollView::setInnerContainerSize(const Size& size) { resizeInner(size); }

void ScrollView::resizeInner(const Size& size)
{
    // Stores the size as asked for, before layoutInner enlarges it to fill the view. A view that
    // grows and later shrinks can thus return to the requested inner size.
    _requestedInnerSize = size;
    layoutInner(getContentSize());
}

void ScrollView::layoutInner(const Size& oldView)
{
    if (!_inner) return;
    // The content keeps its top-left where it was: the gap between its top and the view's top stays.
    const Size view = getContentSize();
    // Must be measured before the container is resized. With an old view height of 300 and an
    // inner height of 500 at y = -200, the gap is 300 - (-200 + 500) = 0; if the view grows to
    // 400, y becomes 400 - 500 - 0 = -100 and the top is still aligned.
    const float topGap = oldView.height - (_inner->getPositionY() + _inner->getContentSize().height);
    const Size inner(std::max(_requestedInnerSize.width, view.width),
                     std::max(_requestedInnerSize.height, view.height));
    _inner->setContentSize(inner);
    placeInner(clampToRange({_inner->getPositionX(), view.height - inner.height - topGap}));
}

const Size& ScrollView::getInnerContainerSize() const
{
    static const Size none;
    return _inner ? _inner->getContentSize() : none;
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    static const Vec2 origin;
    return _inner ? _inner->getPosition() : origin;
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    // Without this, a glide or requested scroll still under way would move the container off the
    // new position at the next update.
    stopScrolling();
    placeInner(clampToRange(position));
}

void ScrollView::placeInner(const Vec2& position)
{
    if (_inner) _inner->setPosition(position);
}

// A view of 300 over content of 500 gives -200. Capping at 0 keeps the lower limit from exceeding
// the upper one, which std::clamp requires in clampToRange.
Vec2 ScrollView::lowestInnerPosition() const
{
    const Size view = getContentSize(), inner = getInnerContainerSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToRange(const Vec2& position) const
{
    const Vec2 low = lowestInnerPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

bool ScrollView::isOutOfRange() const
{
    const Vec2 position = getInnerContainerPosition();
    // The small tolerance keeps rounding errors from starting a spring back.
    return (clampToRange(position) - position).length() > 1e-3f;
}

// Children go into the inner container so that they scroll with it. The container and the bars
// belong to the view itself and are attached through Node::addChild instead.
void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    if (_inner)
        _inner->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

// --- requested scrolls ---------------------------------------------------------------------------

void ScrollView::jumpToTop() { setInnerContainerPosition({getInnerContainerPosition().x, lowestInnerPosition().y}); }
// At y = 0 the container's bottom edge lies on the view's bottom edge, and the top shows at the
// lowest y. Left and right work the same way with x.
void ScrollView::jumpToBottom() { setInnerContainerPosition({getInnerContainerPosition().x, 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, getInnerContainerPosition().y}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({lowestInnerPosition().x, getInnerContainerPosition().y}); }

void ScrollView::scrollToTop(float timeInSec, bool attenuated)
{
    scrollToPosition({getInnerContainerPosition().x, lowestInnerPosition().y}, timeInSec, attenuated);
}

void ScrollView::scrollToBottom(float timeInSec, bool attenuated)
{
    scrollToPosition({getInnerContainerPosition().x, 0}, timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated)
{
    scrollToPosition({0, getInnerContainerPosition().y}, timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated)
{
    scrollToPosition({lowestInnerPosition().x, getInnerContainerPosition().y}, timeInSec, attenuated);
}

void ScrollView::scrollToPosition(const Vec2& innerPosition, float timeInSec, bool attenuated)
{
    startAutoScroll(clampToRange(innerPosition), timeInSec, attenuated);
}

// A time of zero or less places the container and calls onAutoScrollFinished before returning,
// which also keeps a zero duration out of the division in stepAutoScroll. Otherwise update carries
// the scroll out. Starting a scroll replaces one already running, from the present position and
// without a finished call for the old one.
void ScrollView::startAutoScroll(const Vec2& target, float timeInSec, bool attenuated)
{
    _gliding = false;
    if (timeInSec <= 0) {
        _auto.active = false;
        placeInner(target);
        onAutoScrollFinished();
        return;
    }
    _auto = {true, getInnerContainerPosition(), target, timeInSec, 0, attenuated};
}

void ScrollView::stopScrolling()
{
    _gliding = false;
    _auto.active = false;
}

bool ScrollView::isScrolling() const { return _dragging || _gliding || _auto.active; }

// --- touches -------------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    if (!isTouchEnabled() || !isEnabled()) return false;
    if (_trackedId >= 0) {
        if (_trackedId != touch->getId()) return false;             // one finger at a time
        if (_throughChild && _trackedTouch == touch) return false;  // a child already handed it over
    }
    if (!isTouchableAt(touch->getLocation())) return false;
    beginTracking(touch, false);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    // A finger followed through a child is moved by interceptTouchEvent, so it is skipped here;
    // otherwise the same movement could be applied twice.
    if (touch->getId() == _trackedId && !_throughChild) moveTracking(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch, Event*)
{
    if (touch->getId() == _trackedId && !_throughChild) endTracking(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*)
{
    // A cancelled touch is released like a lifted one, so content pulled past an edge still
    // springs back.
    if (touch->getId() == _trackedId && !_throughChild) endTracking(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (!isTouchEnabled() || !isEnabled()) {
        Widget::interceptTouchEvent(type, sender, touch);  // a scroll view further out may want it
        return;
    }
    const int id = touch->getId();
    switch (type) {
    case TouchEventType::BEGAN:
        if (_trackedId < 0 || _trackedId == id) beginTracking(touch, true);
        break;
    case TouchEventType::MOVED:
        if (id == _trackedId && _throughChild) moveTracking(touch, sender);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        if (id == _trackedId && _throughChild) {
            // The lift may be reported at a place no move event covered. It is applied here, with
            // the sender, because endTracking makes this last move just for direct touches.
            if (touch->getLocation() != _touchLast) moveTracking(touch, sender);
            endTracking(touch);
        }
        break;
    }
}

void ScrollView::beginTracking(Touch* touch, bool throughChild)
{
    _trackedId = touch->getId();
    _trackedTouch = touch;
    _throughChild = throughChild;
    _dragging = false;
    _touchStart = _touchLast = touch->getLocation();
    stopScrolling();  // a finger on moving content holds it
    _samples.clear();
    // The starting position is the first sample, so a single move is enough to give a release
    // speed.
    _samples.push_back({now(), getInnerContainerPosition()});
    onTrackingBegan();
}

void ScrollView::moveTracking(Touch* touch, Widget* child)
{
    const Vec2 location = touch->getLocation();
    const Vec2 delta = location - _touchLast;
    // Updated even while the drag has not begun. The distance used up in reaching the threshold is
    // therefore not made up later, and the content starts with the latest step instead of jumping.
    _touchLast = location;
    if (!_dragging) {
        // A finger on a child scrolls only once it has clearly set off along the scroll direction.
        const float travelled = alongDirection(location - _touchStart).length();
        const float threshold = _throughChild ? kDragThreshold : 0;
        if (travelled <= threshold) return;
        _dragging = true;
        if (child) child->cancelTouchForParent();
    }
    dragBy(alongDirection(delta));
    const double t = now();
    // Samples hold the content's position, not the finger's, so resistance past an edge also
    // lowers the release speed. Samples older than twice the velocity window are dropped, but at
    // least two are kept.
    _samples.push_back({t, getInnerContainerPosition()});
    while (_samples.size() > 2 && _samples.front().time < t - 2 * kVelocityWindow) _samples.pop_front();
    onDragMoved();
}

void ScrollView::endTracking(Touch* touch)
{
    if (!_throughChild && touch->getLocation() != _touchLast) moveTracking(touch, nullptr);
    const bool dragged = _dragging;
    // Has to be read before the tracking state and the samples are cleared below.
    const Vec2 velocity = dragged ? releaseVelocity() : Vec2();
    _trackedId = -1;
    _trackedTouch = nullptr;
    _throughChild = false;
    _dragging = false;
    _samples.clear();
    // Holds a reference so that the view outlives onDragReleased even if code run from there lets
    // go of it.
    RefPtr<Node> keepAlive(this);
    onDragReleased(velocity, dragged);
}

Vec2 ScrollView::releaseVelocity() const
{
    if (_samples.size() < 2) return {};
    const Sample& last = _samples.back();
    if (now() - last.time > kStillBeforeLift) return {};
    // Looks for the oldest sample within 0.1 seconds of the last one. With samples at 0, 0.05,
    // 0.10 and 0.15 seconds it takes the one at 0.05, and 40 units moved since then give 400 units
    // per second. If just the last sample qualifies, the speed is zero.
    const Sample* first = &_samples.front();
    for (const Sample& s : _samples)
        if (s.time >= last.time - kVelocityWindow - 1e-9) {
            first = &s;
            break;
        }
    // Taking at least one sixtieth of a second avoids dividing by zero or by a tiny span when
    // samples fall in the same frame.
    const double span = std::max(last.time - first->time, 1.0 / 60);
    Vec2 v = (last.position - first->position) / static_cast<float>(span);
    if (v.length() > kMaxSpeed) v = v * (kMaxSpeed / v.length());
    return v;
}

void ScrollView::setTouchEnabled(bool enabled)
{
    // The tracking state is cleared before the hook runs, and the zero velocity rules out a glide,
    // so content outside the range springs back.
    if (!enabled && _trackedId >= 0) {
        // The finger is let go of as if lifted still: paged views settle on a page.
        const bool dragged = _dragging;
        _trackedId = -1;
        _trackedTouch = nullptr;
        _throughChild = false;
        _dragging = false;
        _samples.clear();
        onDragReleased({}, dragged);
    }
    Widget::setTouchEnabled(enabled);
}

// --- dragging and gliding ------------------------------------------------------------------------

namespace {

// One axis of a drag: free inside the range; past an edge, resisted (bounce) or stopped.
float dragAxis(float position, float delta, float lowest, float highest, bool bounce, float maxOvershoot)
{
    const float target = position + delta;
    if (!bounce) return std::clamp(target, lowest, highest);
    float resisted = target;
    if (delta > 0 && target > highest) {
        // Just the part beyond the edge is halved. From -10 with a delta of 30 and an edge at 0,
        // the first 10 are free and the other 20 count as 10, ending at 10. A drag back towards
        // the range is not resisted.
        const float free = std::max(0.0f, highest - position);
        resisted = position + free + (delta - free) * kEdgeResistance;
    } else if (delta < 0 && target < lowest) {
        // The mirror case with negative values: from -190 with a delta of -30 and an edge at -200,
        // -10 is free and -20 counts as -10, ending at -210.
        const float free = std::min(0.0f, lowest - position);
        resisted = position + free + (delta - free) * kEdgeResistance;
    }
    return std::clamp(resisted, lowest - maxOvershoot, highest + maxOvershoot);
}

}  // namespace

void ScrollView::dragBy(const Vec2& delta)
{
    const Vec2 position = getInnerContainerPosition(), low = lowestInnerPosition();
    const Size view = getContentSize();
    placeInner({dragAxis(position.x, delta.x, low.x, 0, _bounceEnabled, kMaxOvershoot * view.width),
                dragAxis(position.y, delta.y, low.y, 0, _bounceEnabled, kMaxOvershoot * view.height)});
}

void ScrollView::onDragReleased(const Vec2& velocity, bool dragged)
{
    // A fast release glides even when the content is already past an edge; stepGlide then brakes
    // it hard and starts the spring back itself.
    if (dragged && _inertiaEnabled && velocity.length() > kMinGlideSpeed) {
        startGlide(velocity);
    } else if (isOutOfRange()) {
        bounceBack();
    }
}

void ScrollView::startGlide(const Vec2& velocity)
{
    _auto.active = false;
    _glideVelocity = alongDirection(velocity);
    _gliding = true;
}

void ScrollView::stepGlide(float dt)
{
    const Vec2 low = lowestInnerPosition();
    const Size view = getContentSize();
    Vec2 position = getInnerContainerPosition();
    auto stepAxis = [&](float& p, float& v, float lowest, float viewLength) {
        const bool outside = p < lowest || p > 0;
        // The exponential makes the loss of speed independent of the frame rate: two steps of half
        // the length slow the glide as much as one full step.
        v *= std::exp(-(outside ? kOutsideDecay : kGlideDecay) * dt);
        p += v * dt;
        const float overshoot = _bounceEnabled ? kMaxOvershoot * viewLength : 0;
        if (p < lowest - overshoot || p > overshoot) {
            p = std::clamp(p, lowest - overshoot, overshoot);
            v = 0;  // stopped by the edge
        }
    };
    stepAxis(position.x, _glideVelocity.x, low.x, view.width);
    stepAxis(position.y, _glideVelocity.y, low.y, view.height);
    placeInner(position);
    // Tests both axes together, so the glide goes on until their combined speed is low. A glide
    // that ends past an edge hands over to bounceBack.
    if (_glideVelocity.length() < kStopSpeed) {
        _gliding = false;
        if (isOutOfRange()) bounceBack();
    }
}

void ScrollView::bounceBack() { startAutoScroll(clampToRange(getInnerContainerPosition()), kBounceBackTime, true); }

void ScrollView::stepAutoScroll(float dt)
{
    _auto.elapsed += dt;
    // The epsilon counts the scroll as finished when the summed frame times fall just short of the
    // duration, which spares an extra frame.
    const bool done = _auto.elapsed + kTimeEpsilon >= _auto.duration;
    const float t = done ? 1.0f : static_cast<float>(_auto.elapsed / _auto.duration);
    const float progress = _auto.attenuated ? easeOutCubic(t) : t;
    placeInner(_auto.from + (_auto.to - _auto.from) * progress);
    if (done) {
        // Cleared before the hook is called, so that a new scroll started from
        // onAutoScrollFinished stays active.
        _auto.active = false;
        placeInner(_auto.to);
        onAutoScrollFinished();
    }
}

void ScrollView::update(float dt)
{
    // Starting either movement clears the other's flag, so one of them runs at a time. The bars
    // are refreshed afterwards to match the position just set.
    if (_auto.active)
        stepAutoScroll(dt);
    else if (_gliding)
        stepGlide(dt);
    refreshScrollBars(dt);
}

// --- scroll bars ---------------------------------------------------------------------------------

void ScrollView::setScrollBarEnabled(bool enabled)
{
    _scrollBarEnabled = enabled;
    // Checking _verticalBar stands for both bars, which are created and dropped together, so
    // repeated calls with the same value add or remove nothing.
    if (enabled && !_verticalBar) {
        _verticalBar = ScrollBar::create(ScrollBar::Axis::VERTICAL);
        _horizontalBar = ScrollBar::create(ScrollBar::Axis::HORIZONTAL);
        Node::addChild(_verticalBar, kScrollBarZ, -1);
        Node::addChild(_horizontalBar, kScrollBarZ, -1);
    } else if (!enabled && _verticalBar) {
        Node::removeChild(_verticalBar);
        Node::removeChild(_horizontalBar);
        _verticalBar = _horizontalBar = nullptr;
    }
}

void ScrollView::refreshScrollBars(float dt)
{
    if (!_verticalBar) return;
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    const Vec2 position = getInnerContainerPosition();
    const bool scrolling = isScrolling();
    const bool vertical = _direction == Direction::VERTICAL || _direction == Direction::BOTH;
    const bool horizontal = _direction == Direction::HORIZONTAL || _direction == Direction::BOTH;
    // An axis the view does not scroll along shows no bar: give it content no larger than the view.
    _verticalBar->refresh(view, vertical ? inner : view, position, scrolling, dt);
    _horizontalBar->refresh(view, horizontal ? inner : view, position, scrolling, dt);
}

// --- lifecycle and dumps ---------------------------------------------------------------------------

void ScrollView::onEnter()
{
    Widget::onEnter();
    scheduleUpdate();  // again, in case an earlier exit cleaned the node up
}

void ScrollView::onExit()
{
    // The finger is forgotten without calling onDragReleased, so leaving the scene starts no glide
    // or spring back, unlike switching touch off during a drag.
    _trackedId = -1;
    _trackedTouch = nullptr;
    _throughChild = false;
    _dragging = false;
    _samples.clear();
    Widget::onExit();
}

void ScrollView::fillDumpState(NodeDumpState& state) const
{
    Widget::fillDumpState(state);
    state.offset = getInnerContainerPosition();
}

}  // namespace stage::ui
