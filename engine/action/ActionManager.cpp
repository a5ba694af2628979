// The action manager.
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace stage {

// Groups running actions by target node and steps them, in the order added, on every update. A
// vector owns the entries, and a map holds plain pointers to them for lookup; a removed entry
// loses its target and its map key together. Removal empties a slot rather than erasing it, and
// compact later erases empty slots and entries. While update runs, _updating holds compact back,
// so its indices and entry pointers stay valid when call-backs add or remove actions.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    Entry* entry = find(target);
    // The paused argument counts just for a node without an entry; a node already known keeps its
    // state, so adding with paused = false does not resume it.
    if (!entry) {
        _entries.push_back(std::make_unique<Entry>());
        entry = _entries.back().get();
        entry->target = target;
        entry->paused = paused;
        _byTarget[target] = entry;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::stopSlot(RefPtr<Action>& slot)
{
    // The slot is emptied before stop runs, so code called from stop finds the action already
    // gone, while the local reference keeps the action alive until stop returns.
    RefPtr<Action> action = std::move(slot);
    slot = RefPtr<Action>();
    if (action) action->stop();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& slot : entry->actions)
        if (slot.get() == action) {
            stopSlot(slot);
            break;
        }
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target)
{
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& slot : entry->actions)
        if (slot && slot->getTag() == tag) {
            stopSlot(slot);
            break;
        }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target)
{
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& slot : entry->actions)
        if (slot && slot->getTag() == tag) stopSlot(slot);
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    Entry* entry = find(target);
    if (!entry) return;
    // Key and target are cleared before anything is stopped, so an action that a stop adds to this
    // same node gets a fresh entry.
    _byTarget.erase(target);
    entry->target = nullptr;
    // Stopping may run code that adds actions to other nodes: work on a detached list.
    std::vector<RefPtr<Action>> actions;
    actions.swap(entry->actions);
    for (auto& slot : actions) stopSlot(slot);
    if (!_updating) compact();
}

void ActionManager::removeAllActions()
{
    // Targets are copied first because each removal outside update compacts _entries, which would
    // upset a loop over it.
    std::vector<const Node*> targets;
    for (auto& entry : _entries)
        if (entry->target) targets.push_back(entry->target);
    for (const Node* target : targets) removeAllActionsFromTarget(target);
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const auto& slot : entry->actions)
        if (slot && slot->getTag() == tag) return slot.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = find(target);
    if (!entry) return 0;
    // Slots emptied during an update stay in the list until compact, so they must be left out of
    // the count.
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const RefPtr<Action>& a) { return static_cast<bool>(a); }));
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t n = 0;
    for (const auto& entry : _entries)
        if (entry->target) n += getNumberOfRunningActionsInTarget(entry->target);
    return n;
}

void ActionManager::pauseTarget(const Node* target)
{
    // Without an entry nothing happens: the pause is not remembered for actions added later.
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target)
{
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(double dt)
{
    _updating = true;
    // Entries and actions added from call-backs lie beyond these counts: they start next frame.
    const size_t entryCount = _entries.size();
    for (size_t e = 0; e < entryCount; ++e) {
        Entry* entry = _entries[e].get();
        if (!entry->target || entry->paused) continue;
        RefPtr<Node> keepAlive(entry->target);
        const size_t actionCount = entry->actions.size();
        for (size_t i = 0; i < actionCount && entry->target && !entry->paused; ++i) {
            if (i >= entry->actions.size()) break;
            RefPtr<Action> action = entry->actions[i];
            if (!action) continue;
            action->step(dt);
            if (action->isDone() && i < entry->actions.size() && entry->actions[i] == action)
                stopSlot(entry->actions[i]);
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact()
{
    for (auto& entry : _entries) {
        auto& actions = entry->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const RefPtr<Action>& a) { return !a; }),
                      actions.end());
        // An entry without actions goes together with its pause state; the next addAction for that
        // node sets the state afresh.
        if (entry->target && actions.empty()) {
            _byTarget.erase(entry->target);
            entry->target = nullptr;
        }
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->target == nullptr; }),
                   _entries.end());
}

}  // namespace stage
