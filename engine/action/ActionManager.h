// Steps every running action once per frame, per node, in the order they were run.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();

    // Starts the action on `target` now; a paused target's actions wait for resume.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Actions run during this call (from call-backs) take their first step next frame.
    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;               // null once removed; compacted after the update
        std::vector<RefPtr<Action>> actions;  // null slots are removed actions
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    void compact();
    static void stopSlot(RefPtr<Action>& slot);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const Node*, Entry*> _byTarget;
    bool _updating = false;
};

}  // namespace stage
