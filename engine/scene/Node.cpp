// Scene-graph node.
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace stage {
namespace {
// Keeps a tree of reference-counted nodes, each list of children sorted by local z, and works out
// transforms on demand by walking up the parents. addChild() retains a child and, under a running
// parent, enters it at once; detachChild() undoes this for every removal. Actions, timers and
// event listeners live in the Director's managers under the node as target. Actions and timers
// added while the node is not running start paused; onEnter() resumes a node's entries and
// onExit() pauses them.
unsigned nextOrderOfArrival()
{
    static unsigned counter = 0;
    return ++counter;
}
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() : _orderOfArrival(nextOrderOfArrival()) {}

Node::~Node()
{
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : _children) {
        // Someone else may still retain the child, which then outlives this node and must not keep
        // a pointer to it.
        child->_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Vec2& position)
{
    _position = position;
    onTransformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
    onTransformChanged();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 200 x 100 node gives (100, 50).
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
    onTransformChanged();
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
    onTransformChanged();
}

void Node::setScale(float scale) { setScale(scale, scale); }

// The other scale setters all end here, so both factors are stored and onTransformChanged() runs
// once per call.
void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    onTransformChanged();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees)
{
    _rotation = degrees;
    onTransformChanged();
}

void Node::setLocalZOrder(int z)
{
    if (z == _localZOrder) return;  // keeps its place among equals
    if (!_parent) {
        _localZOrder = z;
        _orderOfArrival = nextOrderOfArrival();
        return;
    }
    // Re-insert so the parent's list stays sorted; the node counts as newly arrived among equals.
    Node* parent = _parent;
    auto& siblings = parent->_children;
    // The node leaves the list before its z changes, because insertChild() searches a list that
    // must be sorted. The parent's reference simply carries over: there is no retain or release,
    // and no onExit() or onEnter().
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _orderOfArrival = nextOrderOfArrival();
    parent->insertChild(this, z);
}

void Node::insertChild(Node* child, int localZOrder)
{
    child->_localZOrder = localZOrder;
    // Finds the place after the last equal z: adding 0 to -1, 0, 0, 2 puts the child at index 3,
    // so equals stay in order of arrival.
    auto pos = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->_localZOrder; });
    _children.insert(pos, child);
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : -1); }

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child || child == this) return;
    // Taken before the old parent lets go, since its reference may be the last one. This reference
    // then belongs to the new parent until detachChild() releases it.
    child->retain();
    // Moving a node from another parent keeps its actions running.
    if (child->_parent) child->removeFromParentAndCleanup(false);
    child->_tag = tag;
    child->_orderOfArrival = nextOrderOfArrival();
    insertChild(child, localZOrder);
    child->_parent = this;
    // Under a parent that is not running the child just waits; the parent's own onEnter() reaches
    // it later.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The child is out of the list before its onExit() runs, but keeps _parent through onExit() and
// cleanup(), so both can still look up the tree. The release comes last because it may destroy the
// child.
void Node::detachChild(std::vector<Node*>::iterator it, bool cleanup)
{
    Node* child = *it;
    _children.erase(it);
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(it, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Taking from the end shifts no other child, and testing the list anew each time also catches
// children added by an onExit() along the way.
void Node::removeAllChildren()
{
    while (!_children.empty()) detachChild(_children.end() - 1, true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent) _parent->removeChild(this, cleanup);
}

// Looks at direct children only and returns the first match, the one with the lowest local z when
// tags repeat.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const
{
    const Node* node = this;
    while (node->_parent) node = node->_parent;
    // Null when the topmost node is not a Scene, as in a tree not yet attached to one. A scene
    // returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// The rightmost factor acts first: the anchor moves to the origin, then come scale and rotation,
// then the move into the parent.
Affine Node::getNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    // Rotation and scale happen about the anchor; the position places the anchor
    // (or, when ignored, the bottom-left corner) in the parent.
    Vec2 pivotInParent = _position;
    // With size 100 x 50, anchor (0.5, 0.5) and position (10, 20), the bottom-left corner lands at
    // (-40, -5). With the anchor ignored the pivot becomes (60, 45) and the corner lands at (10,
    // 20).
    if (_ignoreAnchorPointForPosition) pivotInParent += anchor;
    Affine t = Affine::translation(pivotInParent.x, pivotInParent.y);
    if (_rotation != 0) t = t * Affine::rotationClockwise(_rotation);
    if (_scaleX != 1 || _scaleY != 1) t = t * Affine::scaling(_scaleX, _scaleY);
    return t * Affine::translation(-anchor.x, -anchor.y);
}

Affine Node::getNodeToWorldTransform() const
{
    Affine t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor instead of the bottom-left corner: with the anchor at (50, 25), that
// corner comes out as (-50, -25).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box is in the parent's coordinates and covers the node's own content size; children reaching
// outside it do not count.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() { Director::getInstance()->getScheduler()->scheduleUpdate(this, !_running); }
void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

// Interval 0 and repeat 0 leave the delay as the only wait before the single call.
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, 0, 0, delay, !_running, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0,
                                                      !_running, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// Affects this node alone: children keep going, and _running does not change.
void Node::pause()
{
    Director* director = Director::getInstance();
    director->getActionManager()->pauseTarget(this);
    director->getScheduler()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    Director* director = Director::getInstance();
    director->getActionManager()->resumeTarget(this);
    director->getScheduler()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::onEnter()
{
    // Set before the children enter, so a node added to this one from a child's onEnter() is
    // entered by addChild() straight away.
    _running = true;
    resume();
    // A child's onEnter may add or remove siblings: walk a retained copy.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    // The copy may be out of date: a child removed meanwhile has another parent or none, and one
    // removed and added again is already running. Both are skipped.
    for (auto& child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (auto& child : children)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit()
{
    pause();
    // Cleared before the children exit, so a node added during the walk is not entered.
    _running = false;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (auto& child : children)
        if (child->_parent == this && child->_running) child->onExit();
}

// Drops actions and timers through the whole subtree but leaves event listeners, which stay until
// the destructor removes them. The children stay attached.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : _children) child->cleanup();
}

}  // namespace stage
