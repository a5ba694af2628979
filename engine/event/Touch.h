// One finger on the screen: where it is now, where it was, and where it started.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace stage {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint);
    int getId() const { return _id; }

    // Window pixels, origin at the top-left, y down.
    const Vec2& getLocationInView() const { return _point; }
    const Vec2& getPreviousLocationInView() const { return _previous; }
    const Vec2& getStartLocationInView() const { return _start; }
    // Design space (GL coordinates), origin at the bottom-left.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    void moveTo(const Vec2& viewPoint)
    {
        _previous = _point;
        _point = viewPoint;
    }

private:
    Touch() = default;
    int _id = 0;
    Vec2 _point, _previous, _start;
};

class Event {
public:
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    bool _stopped = false;
};

enum class KeyCode : int {
    NONE = 0,
    BACK = 6,  // Android's back key; Escape and Backspace on desktop
    ENTER = 35,
};

}  // namespace stage
