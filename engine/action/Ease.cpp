// Easing curves.
#include "engine/action/Ease.h"

#include <cmath>

namespace stage {

// Bends the progress of an inner interval action. The wrapper takes over the inner duration and
// keeps the time itself; the inner action is started and stopped along with it but gets its
// progress through update, not step.
void ActionEase::initWithAction(ActionInterval* inner)
{
    _inner = inner;
    initWithDuration(inner ? inner->getDuration() : 0);
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    // From t = 1 on the curve is bypassed, so the inner action ends on exactly 1.
    if (_inner) _inner->update(t >= 1 ? 1.0f : ease(t));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period)
{
    auto* e = new EaseElasticOut();
    e->initWithAction(inner);
    // The curve divides by the period, so zero and negative values are replaced.
    e->_period = period > 0 ? period : 0.3f;
    e->autorelease();
    return e;
}

float EaseElasticOut::ease(float t) const
{
    if (t <= 0 || t >= 1) return t;
    // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. With period
    // 0.3 it reaches about 1.35 at t = 0.15.
    const float s = _period / 4;
    constexpr float twoPi = 6.2831853f;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * twoPi / _period) + 1;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner)
{
    auto* e = new EaseExponentialOut();
    e->initWithAction(inner);
    e->autorelease();
    return e;
}

float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

}  // namespace stage
