// The scene graph's element: a transform, a look, children, and the actions and timers it runs.
#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class Action;
class Renderer;
class Scene;

// What a state dump shows of a node beyond its transform; each node fills in what it has.
struct NodeDumpState {
    std::optional<std::string> image;  // the texture file name now shown
    std::optional<std::string> text;   // the text now held (labels, edit boxes)
    std::optional<int> page;           // paged views: current page index
    std::optional<Vec2> offset;        // scroll views: the inner container's position
    std::optional<bool> touchEnabled;  // widgets
};

class Node : public Ref {
public:
    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // --- geometry -----------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    // Normalised: (0, 0) bottom-left of the content, (0.5, 0.5) its centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the content's bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale (the usual meaning of "the scale" of a uniformly scaled node).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // --- drawing order ------------------------------------------------------------------
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Sorts across the whole tree (equal values keep the tree's order).
    void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned getOrderOfArrival() const { return _orderOfArrival; }

    // --- identity and look --------------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }

    // --- hierarchy ----------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    // Containers such as scroll views redirect this to the node that holds their content.
    virtual void addChild(Node* child, int localZOrder, int tag);
    // With cleanup the child's actions and timers stop for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In drawing order: ascending local z, then order of addition.
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node belongs to, or nullptr.
    Scene* getScene() const;

    // --- transforms ---------------------------------------------------------------------
    Affine getNodeToParentTransform() const;
    Affine getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle through this node's transform, in the parent's space.
    Rect getBoundingBox() const;

    // --- actions ------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers -------------------------------------------------------------------------
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    // Every `interval` seconds (0 = every frame).
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Freezes / thaws this node's actions, timers and listeners (not its children's).
    void pause();
    void resume();

    // --- lifecycle ----------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers of this node and its children for good.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- drawing ------------------------------------------------------------------------
    // Draws this node alone (not its children) with its world transform and opacity.
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t displayedOpacity) {}
    // The engine type for dumps ("Node", "Sprite", ...).
    virtual const char* getTypeName() const { return "Node"; }
    // Children are drawn clipped to this node's content rectangle (scroll views).
    virtual bool isClippingChildren() const { return false; }
    // Adds what this node shows to a state dump (widgets report image, text, page, offset...).
    virtual void fillDumpState(NodeDumpState& state) const {}

protected:
    // Called on every change that moves the node's content (subclasses cache geometry).
    virtual void onTransformChanged() {}

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::vector<Node*>::iterator it, bool cleanup);

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;

    int _localZOrder = 0;
    float _globalZOrder = 0;
    unsigned _orderOfArrival = 0;

    int _tag = -1;
    std::string _name;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color;

    Node* _parent = nullptr;
    std::vector<Node*> _children;  // retained
    bool _running = false;
};

}  // namespace stage
