// Action timing.
#include "engine/action/Action.h"

#include <algorithm>

namespace stage {

void Action::startWithTarget(Node* target)
{
    _target = target;
    _originalTarget = target;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    // Clearing progress here lets a finished action run again from the start.
    _elapsed = 0;
    _done = false;
}

double ActionInterval::step(double dt)
{
    if (_done) return dt;
    _elapsed += dt;
    // The tolerance absorbs rounding in the summed steps. For dt of 0 or more, a zero duration
    // also ends here, before the division below.
    if (_elapsed + kTimeEpsilon >= _duration) {
        _done = true;
        update(1.0f);
        // Finishing within the tolerance can make this difference negative, hence the clamp; 1.25
        // s into a 1 s action leaves 0.25.
        return std::max(0.0, _elapsed - _duration);
    }
    update(static_cast<float>(_elapsed / _duration));
    return 0;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _done = false;
}

double ActionInstant::step(double dt)
{
    if (!_done) {
        // Set before execute(), so a step() made from inside it cannot execute twice.
        _done = true;
        execute();
    }
    return dt;
}

}  // namespace stage
