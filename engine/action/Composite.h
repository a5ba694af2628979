// Actions made of actions: one after another, side by side, repeated.
#pragma once

#include "engine/action/Action.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace stage {

// Runs its steps in order; time left over when a step ends goes to the next one.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest)
    {
        return create({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

protected:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    size_t _index = 0;
    bool _currentStarted = false;
};

// Runs its actions together; done when the longest is.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest)
    {
        return create({first, static_cast<FiniteTimeAction*>(rest)...});
    }
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;

protected:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
};

// Runs an action `times` times (up to 4294967295).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, uint32_t times);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    void stop() override;
    uint64_t getCompletedCount() const { return _count; }

protected:
    RefPtr<FiniteTimeAction> _inner;
    uint64_t _times = 1;
    uint64_t _count = 0;
    bool _innerStarted = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;

protected:
    RefPtr<FiniteTimeAction> _inner;
    bool _innerStarted = false;
};

}  // namespace stage
