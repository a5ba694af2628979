// Instant actions.
#include "engine/action/Instants.h"

#include "engine/scene/Node.h"

namespace stage {

// Holds actions that do their whole work in one execute call, on the node in _target where they
// need one. Those that change a node do nothing when _target is null.
CallFunc* CallFunc::create(std::function<void()> callback)
{
    auto* a = new CallFunc();
    a->_callback = std::move(callback);
    a->autorelease();
    return a;
}

void CallFunc::execute()
{
    // The call-back may stop this action or destroy its owner: keep the function alive meanwhile.
    RefPtr<CallFunc> self(this);
    if (_callback) {
        // Runs a copy, so state that a mutable lambda changes in itself is not kept for the next
        // run.
        auto callback = _callback;
        callback();
    }
}

Place* Place::create(const Vec2& position)
{
    auto* a = new Place();
    a->_position = position;
    a->autorelease();
    return a;
}
void Place::execute()
{
    if (_target) _target->setPosition(_position);
}

Show* Show::create()
{
    auto* a = new Show();
    a->autorelease();
    return a;
}
void Show::execute()
{
    if (_target) _target->setVisible(true);
}

Hide* Hide::create()
{
    auto* a = new Hide();
    a->autorelease();
    return a;
}
void Hide::execute()
{
    if (_target) _target->setVisible(false);
}

RemoveSelf* RemoveSelf::create()
{
    auto* a = new RemoveSelf();
    a->autorelease();
    return a;
}
void RemoveSelf::execute()
{
    // The node is not touched after this call; during ActionManager::update the manager holds a
    // reference to it, so it outlives its own removal there.
    if (_target) _target->removeFromParent();
}

}  // namespace stage
