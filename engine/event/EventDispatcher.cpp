// Event dispatch.
#include "engine/event/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace stage {

// Hands touches and keys to registered listeners whose owner is in the running scene. A touch goes
// front to back by drawing order: a listener that accepts Began stores the touch id in _claimed,
// and only claimants get the later phases. Keys go in registration order, without claims. Both
// dispatches walk a retained copy of the list, and removal clears _registered, so listeners
// removed by a call-back are skipped. A listener has one owner at a time: adding it while
// registered does nothing. It starts paused if the owner is not running.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* owner)
{
    if (!listener || !owner || listener->_registered) return;
    listener->_owner = owner;
    listener->_registered = true;
    listener->_paused = !owner->isRunning();
    _listeners.emplace_back(listener);
}

// The flags are cleared before the erase, which may drop the last reference; a dispatch in
// progress reads them through its own copy.
void EventDispatcher::removeEventListener(EventListener* listener)
{
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    (*it)->_registered = false;
    (*it)->_owner = nullptr;
    _listeners.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(const Node* owner)
{
    for (auto& l : _listeners)
        if (l->_owner == owner) {
            l->_registered = false;
            l->_owner = nullptr;
        }
    // Listeners in the list are otherwise registered, so a cleared flag marks just those of this
    // owner.
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                    [](const RefPtr<EventListener>& l) { return !l->_registered; }),
                     _listeners.end());
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& l : _listeners) {
        l->_registered = false;
        l->_owner = nullptr;
    }
    _listeners.clear();
}

void EventDispatcher::pauseEventListenersForTarget(const Node* owner)
{
    for (auto& l : _listeners)
        if (l->_owner == owner) l->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* owner)
{
    for (auto& l : _listeners)
        if (l->_owner == owner) l->_paused = false;
}

// The pointers are not retained, so a caller must not rely on them after a removal.
std::vector<EventListener*> EventDispatcher::getListeners() const
{
    std::vector<EventListener*> out;
    for (const auto& l : _listeners) out.push_back(l.get());
    return out;
}

// Disabled and paused listeners stay in the result; dispatchTouch() skips them.
std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchListenersInPriorityOrder() const
{
    std::vector<EventListenerTouchOneByOne*> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return out;
    // Rank owners by drawing order; listeners of one owner keep their registration order.
    std::unordered_map<const Node*, size_t> rank;
    const auto order = collectDrawOrder(scene, Affine::identity(), 255, true);
    // A later place in the order is drawn on top, so a higher rank is nearer the front: an owner
    // at 7 is asked before one at 3.
    for (size_t i = 0; i < order.size(); ++i) rank[order[i].node] = i;
    std::vector<std::pair<size_t, EventListenerTouchOneByOne*>> ranked;
    for (const auto& l : _listeners) {
        if (l->getKind() != EventListener::Kind::Touch) continue;
        auto it = rank.find(l->_owner);
        if (it == rank.end()) continue;  // owner not in the running scene
        ranked.emplace_back(it->second, static_cast<EventListenerTouchOneByOne*>(l.get()));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [r, l] : ranked) out.push_back(l);
    return out;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch)
{
    if (!touch) return;
    RefPtr<Touch> keepTouch(touch);
    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners;
    for (auto* l : touchListenersInPriorityOrder()) listeners.emplace_back(l);
    const int id = touch->getId();
    Event event;
    for (auto& l : listeners) {
        if (!l->_registered) continue;  // removed by an earlier call-back
        if (phase == TouchPhase::Began) {
            if (!l->isEnabled() || l->isPaused()) continue;
            const bool claimed = l->onTouchBegan ? l->onTouchBegan(touch, &event) : false;
            // A listener that was removed during its own call-back gets no claim and does not
            // swallow the touch.
            if (claimed && l->_registered) {
                l->_claimed.insert(id);
                // With A in front claiming and B behind it claiming and swallowing, C further back
                // is not asked about this touch.
                if (l->_swallow) break;
            }
        } else {
            if (!l->_claimed.count(id)) continue;
            // The claim goes before the enabled check and the call-back, so a listener disabled
            // mid-touch does not keep an id that a later touch may carry.
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) l->_claimed.erase(id);
            // A disabled listener hears nothing more of its touch (input locks rely on it).
            if (!l->isEnabled() || l->isPaused()) continue;
            if (phase == TouchPhase::Moved && l->onTouchMoved) l->onTouchMoved(touch, &event);
            if (phase == TouchPhase::Ended && l->onTouchEnded) l->onTouchEnded(touch, &event);
            if (phase == TouchPhase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
            if (l->_swallow && l->_registered) break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed)
{
    std::vector<RefPtr<EventListener>> listeners(_listeners.begin(), _listeners.end());
    Event event;
    for (auto& l : listeners) {
        if (!l->_registered || l->getKind() != EventListener::Kind::Keyboard) continue;
        if (!l->isEnabled() || l->isPaused()) continue;
        // The running scene is asked for again for each listener, since an earlier call-back may
        // have changed it.
        if (!l->_owner || !l->_owner->getScene() || l->_owner->getScene() != Director::getInstance()->getRunningScene())
            continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(l.get());
        if (pressed && keyboard->onKeyPressed) keyboard->onKeyPressed(key, &event);
        if (!pressed && keyboard->onKeyReleased) keyboard->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace stage
