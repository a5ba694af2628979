// Actions change a node over time; the action manager steps them every frame.
#pragma once

#include "engine/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; it no longer touches its target.
    virtual void stop() { _target = nullptr; }
    // Advances by `dt` seconds. Returns the time left over once the action has finished
    // (so a sequence can hand it to the next step), 0 while it still runs.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    // The node the action was run on, even while a wrapper drives it.
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    Node* _target = nullptr;  // not retained: the manager keeps the target alive while stepping
    Node* _originalTarget = nullptr;
    int _tag = kInvalidTag;
};

// An action of known length.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return _duration; }

protected:
    double _duration = 0;
};

// Runs over `duration` seconds, mapping elapsed time to progress t in [0, 1] for update(t).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    // Progress in [0, 1] (eased actions pass other values through their inner action).
    virtual void update(float t) {}
    double getElapsed() const { return _elapsed; }

protected:
    void initWithDuration(double duration) { _duration = duration > 0 ? duration : 0; }
    double _elapsed = 0;
    bool _done = false;
};

// Happens at once, on the first step; keeps the whole step's time as leftover.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    virtual void execute() = 0;

protected:
    bool _done = false;
};

// Tolerance for float durations against fixed frame steps (1/60 s steps must land exactly).
constexpr double kTimeEpsilon = 1e-5;

}  // namespace stage
