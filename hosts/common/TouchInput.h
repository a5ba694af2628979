// One finger (touch id 0) fed to the engine as real touch events, in window pixels.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/event/Touch.h"

namespace hosts {

class TouchInput {
public:
    // A press while the finger is already down lifts it first, so listeners always see pairs.
    void down(const stage::Vec2& windowPoint);
    // Ignored while the finger is up.
    void move(const stage::Vec2& windowPoint);
    void up(const stage::Vec2& windowPoint);
    // Ends the touch as cancelled (the window lost the mouse).
    void cancel();
    bool isDown() const { return static_cast<bool>(_touch); }

private:
    stage::RefPtr<stage::Touch> _touch;
};

}  // namespace hosts
