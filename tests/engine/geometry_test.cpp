// Bounding boxes and transforms under scale, rotation and anchor; z-order among equals.
#include "EngineFixture.h"

#include "engine/scene/DrawOrder.h"

using namespace stage;

using Geometry = EngineTest;

// The expected boxes are origin and size in the parent's space. A 20 x 40 node at (100, 200) with
// a centred anchor starts at (100 - 10, 200 - 20) = (90, 180). A quarter turn swaps the sides to
// 40 x 20, which moves the origin to (80, 190), and a negative scale must still give a positive
// width.
TEST_F(Geometry, BoundingBoxInTheParentsSpace)
{
    struct Case {
        const char* name;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect expected;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {90, 180, 20, 40}},
        {"anchor bottom-left", {0, 0}, 1, 1, 0, {100, 200, 20, 40}},
        {"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {80, 190, 40, 20}},
        {"flipped by negative scale", {0.5f, 0.5f}, -1, 1, 0, {90, 180, 20, 40}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {80, 190, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setContentSize({20, 40});
        node->setAnchorPoint(c.anchor);
        node->setPosition({100, 200});
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        // Rotation brings in sines and cosines, so the sides are compared with a tolerance.
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

// At scale 0 the box shrinks to the node's position, (10, 10), which is the very point tested. A
// containment test that counted the edges without looking at the size would report a hit.
TEST_F(Geometry, ScaleZeroGivesAnEmptyBoxThatContainsNothing)
{
    Node* node = addNode();
    node->setContentSize({50, 50});
    node->setPosition({10, 10});
    node->setScale(0);
    const Rect box = node->getBoundingBox();
    EXPECT_EQ(box.size.width, 0);
    EXPECT_EQ(box.size.height, 0);
    EXPECT_FALSE(box.containsPoint({10, 10})) << "buttons waiting at scale 0 must not be hit";
}

// y points up, so the point 10 units to the right must end up 10 units below the origin after a
// clockwise quarter turn. A counter-clockwise turn would give +10.
TEST_F(Geometry, RotationIsClockwise)
{
    Node* node = addNode();
    node->setRotation(90);
    const Vec2 p = node->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

// The children are added out of z order on purpose. Sorting gives under (-1), then the parent
// itself, then b (0), then a and c, which share z 1 and keep the order in which they were added.
TEST_F(Geometry, EqualZKeepsTheOrderOfAdditionAndNegativeZDrawsBeforeTheParent)
{
    Node* parent = addNode();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* under = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(under, -1);
    a->setLocalZOrder(1);  // setting the same z again keeps its place
    std::vector<Node*> order;
    // Collection starts from an identity transform and full opacity, so the parent is treated as
    // the root of what is drawn.
    for (const DrawItem& item : collectDrawOrder(parent, Affine(), 255)) order.push_back(item.node);
    EXPECT_EQ(order, (std::vector<Node*>{under, parent, b, a, c}));
}

// Opacities multiply as fractions of 255: 128 x 128 / 255 is 64.25, stored as 64. The hidden child
// stays in the tree but is left out of the list, so two items remain, with the parent first.
TEST_F(Geometry, OpacityCascadesAndHiddenSubtreesAreNotDrawn)
{
    Node* parent = addNode();
    Node* child = Node::create();
    Node* hidden = Node::create();
    parent->addChild(child);
    parent->addChild(hidden);
    parent->setOpacity(128);
    child->setOpacity(128);
    hidden->setVisible(false);
    const auto items = collectDrawOrder(parent, Affine(), 255);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].node, child);
    EXPECT_EQ(items[1].opacity, 64);
}

// Removal has to clear both directions of the link: the parent no longer finds the child by its
// tag, and the child no longer points to the parent.
TEST_F(Geometry, ChildrenByTagAndRemoval)
{
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child, 0, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    child->removeFromParent();
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
}
