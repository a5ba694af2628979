// Actions that change a node over a duration: motion, scale, rotation, jumps, fades, blinks, delays.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace stage {

// Declares the actions that drive one node property from a start value to an end value. Fields for
// the end or the change are filled by create, those for the start by startWithTarget, and update
// reads both, so update is meaningful just after a start. Classes ending in To aim at a fixed
// value, while those ending in By add a change to whatever value the node has when they start.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start, _end;
};

// Relative actions add their own change each frame to wherever the node is, so two that
// overlap on one node sum.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start, _delta;
    Vec2 _previous;  // where this move last put the node
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The axes are kept apart, so a node with unequal scales moves on both towards its own end
    // values.
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

// Turns the short way round to the given angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // _diff is the signed turn worked out at the start, between -180 and 180.
    float _start = 0, _end = 0, _diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _start = 0, _delta = 0;
    float _previous = 0;  // the rotation this turn last set
};

// Moves to a point in `jumps` parabolic hops of the given height.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start, _end;
    // Peak of a hop above the straight line between _start and _end, added to y.
    float _height = 0;
    int _jumps = 1;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // _to is set by create, here and in the two subclasses; _from is overwritten at each start.
    uint8_t _from = 255, _to = 255;
};

// Differs from FadeTo just in its fixed end value, full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Ends at opacity 0 but leaves the node's visible flag as it is.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B _from, _to;
};

// Toggles visibility `blinks` times over the duration; restores it when done or stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    // Kept at 1 or more by create, because update divides by it.
    int _blinks = 1;
    // Visibility found at the start, so a node that was hidden before blinking ends hidden.
    bool _originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

}  // namespace stage
