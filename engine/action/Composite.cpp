// Sequences, spawns and repeats, stepping their parts with carried-over time.
#include "engine/action/Composite.h"

#include <algorithm>

namespace stage {

// Builds larger actions out of smaller ones and passes time between them. A step returns the time
// it did not use, which a parent hands to the next part or pass, so no time is lost at the joins.
// Parts are started, stepped until done and then stopped by their parent. Call-backs may stop the
// whole action in the middle of a step, so _target is tested after a part has run, and a null
// there ends the step at once.
Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    auto* s = new Sequence();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        // Null parts are dropped and add nothing to the duration.
        if (!a) continue;
        s->_actions.emplace_back(a);
        total += a->getDuration();
    }
    s->initWithDuration(total);
    s->autorelease();
    return s;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _index = 0;
    _currentStarted = false;
}

double Sequence::step(double dt)
{
    if (_done) return dt;
    Node* target = _target;
    double remaining = dt;
    _elapsed += dt;
    // Several parts can finish in one step: if the first returns 0.2 of a step of 0.7, the second
    // starts now and gets 0.2. An empty sequence is done on its first step and returns the whole
    // dt.
    while (_index < _actions.size()) {
        // The local reference keeps the part alive while its call-backs run.
        RefPtr<FiniteTimeAction> current = _actions[_index];
        if (!_currentStarted) {
            current->startWithTarget(target);
            _currentStarted = true;
        }
        remaining = current->step(remaining);
        if (!_target) return 0;  // stopped from inside a call-back
        if (!current->isDone()) return 0;
        current->stop();
        _currentStarted = false;
        ++_index;
    }
    _done = true;
    return remaining;
}

void Sequence::stop()
{
    // Just the current part can be running: earlier ones were stopped as they ended, and later
    // ones have not started.
    if (_currentStarted && _index < _actions.size()) _actions[_index]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    auto* s = new Spawn();
    double longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        s->_actions.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (auto& a : _actions) a->startWithTarget(target);
}

double Spawn::step(double dt)
{
    if (_done) return dt;
    _elapsed += dt;
    bool allDone = true;
    for (size_t i = 0; i < _actions.size(); ++i) {
        RefPtr<FiniteTimeAction> a = _actions[i];
        if (!a->isDone()) {
            // Each unfinished part gets the full dt, since the parts run side by side.
            a->step(dt);
            if (!_target) return 0;
            // Stopped as soon as it ends, while longer parts go on; stop() then skips finished
            // parts, so they are not stopped twice.
            if (a->isDone()) a->stop();
        }
        allDone = allDone && a->isDone();
    }
    if (!allDone) return 0;
    _done = true;
    // With a duration of 2, going from 1.8 elapsed by a step of 0.5 leaves 0.3 for whatever
    // follows; the clamp keeps the result from going negative.
    return std::max(0.0, _elapsed - _duration);
}

void Spawn::stop()
{
    for (auto& a : _actions)
        if (!a->isDone()) a->stop();
    ActionInterval::stop();
}

Repeat* Repeat::create(FiniteTimeAction* action, uint32_t times)
{
    auto* r = new Repeat();
    r->_inner = action;
    r->_times = times;
    r->initWithDuration(action ? action->getDuration() * static_cast<double>(times) : 0);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _count = 0;
    _innerStarted = false;
    // With nothing to run it is done from the start, so step returns before it uses _inner.
    if (!_inner || _times == 0) _done = true;
}

// Shared by Repeat and RepeatForever: one pass of the inner action; `finished` when a pass ended.
static double stepPass(FiniteTimeAction* inner, Node* target, bool& started, double dt, bool& finished)
{
    // The inner action starts when its pass begins, so it reads the node's state as the last pass
    // left it: a MoveBy of 10 repeated 3 times moves the node by 30.
    if (!started) {
        inner->startWithTarget(target);
        started = true;
    }
    const double left = inner->step(dt);
    finished = inner->isDone();
    if (finished) {
        inner->stop();
        started = false;
    }
    return left;
}

double Repeat::step(double dt)
{
    if (_done) return dt;
    Node* target = _target;
    // An instant body runs all its passes at once, but a huge count is spread over frames
    // so that one step can never hang the game.
    const bool instantBody = _inner->getDuration() < kTimeEpsilon;
    constexpr int kMaxInstantPassesPerStep = 10000;
    int passes = 0;
    double remaining = dt;
    while (true) {
        bool finished = false;
        remaining = stepPass(_inner.get(), target, _innerStarted, remaining, finished);
        if (!_target) return 0;
        if (!finished) return 0;
        if (++_count >= _times) {
            _done = true;
            return remaining;
        }
        // A count of 25000 instant passes takes three steps: 10000, 10000 and 5000. Returning 0
        // while not done makes a parent Sequence wait for the rest.
        if (instantBody && ++passes >= kMaxInstantPassesPerStep) return 0;
    }
}

void Repeat::stop()
{
    if (_innerStarted && _inner) _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    auto* r = new RepeatForever();
    r->_inner = action;
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    _innerStarted = false;
}

double RepeatForever::step(double dt)
{
    // Without an inner action it stays in place and does nothing, since isDone is false.
    if (!_inner) return 0;
    Node* target = _target;
    const bool instantBody = _inner->getDuration() < kTimeEpsilon;
    double remaining = dt;
    while (true) {
        bool finished = false;
        remaining = stepPass(_inner.get(), target, _innerStarted, remaining, finished);
        // An inner action of 0.25 stepped by 0.6 runs two passes and puts 0.1 into a third. An
        // instant body uses up no time, so it gets one pass per step; otherwise this loop would
        // not end.
        if (!_target || !finished || instantBody) return 0;
    }
}

void RepeatForever::stop()
{
    if (_innerStarted && _inner) _inner->stop();
    _innerStarted = false;
    Action::stop();
}

}  // namespace stage
