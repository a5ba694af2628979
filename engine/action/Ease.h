// Easing wrappers: the inner action's progress follows a curve instead of a straight line.
#pragma once

#include "engine/action/Action.h"

namespace stage {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    void initWithAction(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> _inner;
};

// Overshoots and settles like a spring; `period` sets how fast it wobbles.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);

protected:
    float ease(float t) const override;
    float _period = 0.3f;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* inner);

protected:
    float ease(float t) const override;
};

}  // namespace stage
