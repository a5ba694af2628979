// Per-frame updates and timed call-backs of nodes, paused and resumed with them.
#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    // target->update(dt) every frame.
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(const Node* target);
    // Fires after `delay`, then every `interval` seconds, `repeat` more times (0 = once).
    // Scheduling a key again for the same target replaces the old timer.
    void schedule(std::function<void(float)> callback, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Updates first, then timers; anything scheduled during this call starts next frame.
    void update(double dt);

private:
    struct Timer {
        Node* target = nullptr;  // null once cancelled
        std::string key;
        std::function<void(float)> callback;
        double interval = 0, delay = 0, elapsed = 0;
        unsigned repeat = 0;  // further firings after the first
        unsigned fired = 0;
        bool paused = false;
        bool started = false;  // the delay is over
    };
    struct UpdateEntry {
        Node* target = nullptr;
        bool paused = false;
    };
    void compact();

    std::vector<UpdateEntry> _updates;
    std::vector<std::unique_ptr<Timer>> _timers;
    bool _updating = false;
};

}  // namespace stage
