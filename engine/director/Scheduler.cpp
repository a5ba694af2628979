// The scheduler.
#include "engine/director/Scheduler.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace stage {

// Keeps two lists, per-frame updates and keyed timers, and runs both from update(). Cancelling
// only nulls an entry's target; compact() erases such entries, at once when idle or at the end of
// update() while _updating is set, so the loops' indexes and Timer pointers stay valid when a
// call-back cancels something. Targets are plain pointers, so a node must be unscheduled before it
// dies. Scheduling an update twice keeps the first entry and its paused flag.
void Scheduler::scheduleUpdate(Node* target, bool paused)
{
    for (auto& u : _updates)
        if (u.target == target) return;
    _updates.push_back({target, paused});
}

void Scheduler::unscheduleUpdate(const Node* target)
{
    for (auto& u : _updates)
        if (u.target == target) u.target = nullptr;
    if (!_updating) compact();
}

void Scheduler::schedule(std::function<void(float)> callback, Node* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key)
{
    // Drops a timer with the same key first, so a target has at most one live timer per key and
    // the new one counts from zero.
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval > 0 ? interval : 0;
    timer->delay = delay > 0 ? delay : 0;
    timer->repeat = repeat;
    timer->paused = paused;
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target)
{
    for (auto& t : _timers)
        if (t->target == target && t->key == key) t->target = nullptr;
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const
{
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const std::unique_ptr<Timer>& t) { return t->target == target && t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const Node* target)
{
    for (auto& u : _updates)
        if (u.target == target) u.target = nullptr;
    for (auto& t : _timers)
        if (t->target == target) t->target = nullptr;
    if (!_updating) compact();
}

void Scheduler::unscheduleAll()
{
    for (auto& u : _updates) u.target = nullptr;
    for (auto& t : _timers) t->target = nullptr;
    if (!_updating) compact();
}

// A paused timer gathers no elapsed time: one paused at 0.3 of 0.5 seconds still has 0.2 to wait
// after resumeTarget().
void Scheduler::pauseTarget(const Node* target)
{
    for (auto& u : _updates)
        if (u.target == target) u.paused = true;
    for (auto& t : _timers)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(const Node* target)
{
    for (auto& u : _updates)
        if (u.target == target) u.paused = false;
    for (auto& t : _timers)
        if (t->target == target) t->paused = false;
}

void Scheduler::update(double dt)
{
    _updating = true;
    // Fixed before the loop, so entries appended by a call-back wait for the next frame. Indexing
    // also survives the vector growing, where an iterator would not.
    const size_t updateCount = _updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (!_updates[i].target || _updates[i].paused) continue;
        RefPtr<Node> keepAlive(_updates[i].target);
        keepAlive->update(static_cast<float>(dt));
    }
    const size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = _timers[i].get();
        if (!timer->target || timer->paused) continue;
        timer->elapsed += dt;
        // The first firing waits for the delay, or for one interval when there is no delay; later
        // ones wait for the interval.
        const double due = timer->started ? timer->interval : (timer->delay > 0 ? timer->delay : timer->interval);
        if (timer->elapsed + kTimeEpsilon < due) continue;
        const float elapsed = static_cast<float>(timer->elapsed);
        // The overshoot carries over: with an interval of 0.5, firing at 0.6 leaves 0.1. A timer
        // fires at most once a frame. The clamp covers a firing that kTimeEpsilon let through
        // slightly early.
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        timer->started = true;
        // Here fired still excludes this call: with repeat 2 it reads 0, 1, then 2, so the third
        // call is the last.
        const bool last = timer->repeat != kRepeatForever && timer->fired >= timer->repeat;
        ++timer->fired;
        RefPtr<Node> keepAlive(timer->target);
        auto callback = timer->callback;  // the call-back may cancel or replace its own timer
        if (last) timer->target = nullptr;
        callback(elapsed);
    }
    _updating = false;
    compact();
}

void Scheduler::compact()
{
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& u) { return !u.target; }),
                   _updates.end());
    _timers.erase(
        std::remove_if(_timers.begin(), _timers.end(), [](const std::unique_ptr<Timer>& t) { return !t->target; }),
        _timers.end());
}

}  // namespace stage
