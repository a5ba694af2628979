// Actions that happen at once: call-backs, placing, showing and hiding.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Types.h"

#include <functional>

namespace stage {

// Declares actions without a duration, each overriding execute to do its work: one runs a
// function, the others change _target. Objects come from the static create functions, which return
// them autoreleased, so a caller that wants to keep one must hold a reference.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    void execute() override;

protected:
    std::function<void()> _callback;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void execute() override;

protected:
    Vec2 _position;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void execute() override;
};

}  // namespace stage
