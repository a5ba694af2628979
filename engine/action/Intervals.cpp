// Interval actions.
#include "engine/action/Intervals.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace stage {
namespace {
// Changes node properties over time in a common pattern. A create function stores the duration and
// the end values, startWithTarget reads the node's current value as the starting point, and update
// computes the new value from that start and the progress t. Results do not build on the previous
// update, so rounding does not add up over the frames. Because the start is read late, one action
// object can be run again from wherever the node is by then.
template <class T>
T* make(float duration)
{
    auto* action = new T();
    action->autorelease();
    return action;
}
// Progress is not clamped here: an easing curve may pass t above 1, and lerp(0, 10, 1.35) then
// gives 13.5, beyond the end.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* a = make<MoveTo>(duration);
    a->initWithDuration(duration);
    a->_end = position;
    return a;
}
void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}
void MoveTo::update(float t)
{
    if (_target) _target->setPosition(Vec2(lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* a = make<MoveBy>(duration);
    a->initWithDuration(duration);
    a->_delta = delta;
    return a;
}
void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}
void MoveBy::update(float t)
{
    if (!_target) return;
    // Whatever else moved the node since our last frame is kept, so overlapping relative moves
    // add up; alone, the move still lands exactly on start + delta.
    _start += _target->getPosition() - _previous;
    _previous = _start + _delta * t;
    _target->setPosition(_previous);
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* a = make<ScaleTo>(duration);
    a->initWithDuration(duration);
    a->_endX = scaleX;
    a->_endY = scaleY;
    return a;
}
void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}
void ScaleTo::update(float t)
{
    // The last step lands exactly on the end values, whatever the float rounding on the way.
    if (_target) _target->setScale(t >= 1 ? _endX : lerp(_startX, _endX, t), t >= 1 ? _endY : lerp(_startY, _endY, t));
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* a = make<RotateTo>(duration);
    a->initWithDuration(duration);
    a->_end = degrees;
    return a;
}
void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // fmod leaves a difference between -360 and 360, so one correction is enough. From 350 to 10
    // it is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20. Exactly 180 keeps
    // its sign.
    _diff = std::fmod(_end - _start, 360.0f);
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}
void RotateTo::update(float t)
{
    // Ends at start plus difference, not at the given angle: the turn from 350 to 10 finishes at
    // 370, which looks the same.
    if (_target) _target->setRotation(t >= 1 ? _start + _diff : _start + _diff * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees)
{
    auto* a = make<RotateBy>(duration);
    a->initWithDuration(duration);
    a->_delta = deltaDegrees;
    return a;
}
void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    _previous = _start;
}
void RotateBy::update(float t)
{
    if (!_target) return;
    _start += _target->getRotation() - _previous;  // as for MoveBy: overlapping turns add up
    _previous = _start + _delta * t;
    _target->setRotation(_previous);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* a = make<JumpTo>(duration);
    a->initWithDuration(duration);
    a->_end = position;
    a->_height = height;
    // At least one jump, so zero or negative counts still give a hop.
    a->_jumps = jumps > 0 ? jumps : 1;
    return a;
}
void JumpTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}
void JumpTo::update(float t)
{
    if (!_target) return;
    if (t >= 1) {
        _target->setPosition(_end);
        return;
    }
    // The fraction within the current hop: with 2 jumps, t = 0.25 and t = 0.75 both give 0.5. The
    // parabola below is 0 at both ends of a hop and reaches _height at 0.5, and it is added to the
    // straight path.
    const float phase = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    const float lift = _height * 4 * phase * (1 - phase);
    _target->setPosition(Vec2(lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t) + lift));
}

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* a = make<FadeTo>(duration);
    a->initWithDuration(duration);
    a->_to = opacity;
    return a;
}
void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}
void FadeTo::update(float t)
{
    // The clamp matters under an elastic ease: 0 to 255 at t = 1.35 would give about 344, which
    // does not fit a byte. Rounding turns 127.5 into 128 where a plain cast would cut it to 127.
    if (_target) _target->setOpacity(static_cast<uint8_t>(std::lround(lerp(_from, _to, t > 1 ? 1 : t))));
}

FadeIn* FadeIn::create(float duration)
{
    auto* a = make<FadeIn>(duration);
    a->initWithDuration(duration);
    // The fade starts from the node's current opacity, so a node that is already at 255 shows no
    // change.
    a->_to = 255;
    return a;
}

FadeOut* FadeOut::create(float duration)
{
    auto* a = make<FadeOut>(duration);
    a->initWithDuration(duration);
    a->_to = 0;
    return a;
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b)
{
    auto* a = make<TintTo>(duration);
    a->initWithDuration(duration);
    a->_to = {r, g, b};
    return a;
}
void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}
void TintTo::update(float t)
{
    if (!_target) return;
    // Channels are mixed separately, with t held to 1 at most so that an overshooting ease cannot
    // push a channel out of its range.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t > 1 ? 1 : t))); };
    _target->setColor({mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)});
}

Blink* Blink::create(float duration, int blinks)
{
    auto* a = make<Blink>(duration);
    a->initWithDuration(duration);
    a->_blinks = blinks > 0 ? blinks : 1;
    return a;
}
void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Kept for the end of the run. Since stop puts it back, a repeated blink reads the true state
    // again and not a hidden phase.
    _originalVisible = target->isVisible();
}
void Blink::update(float t)
{
    if (!_target) return;
    if (t >= 1) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5, so t = 0.1 hides the node, 0.3 shows it and 0.6 hides it again.
    const float slice = 1.0f / static_cast<float>(_blinks);
    const float m = std::fmod(t, slice);
    _target->setVisible(m > slice / 2);
}
void Blink::stop()
{
    // Covers a stop in a hidden phase, and must come before the base stop because it needs
    // _target.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration)
{
    // Changes nothing on the node; in a Sequence it holds back the parts that follow until its
    // time is over.
    auto* a = make<DelayTime>(duration);
    a->initWithDuration(duration);
    return a;
}

}  // namespace stage
