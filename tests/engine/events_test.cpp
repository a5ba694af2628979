// Touch dispatch order, swallowing, keys, and the view -> design -> node conversion.
#include "EngineFixture.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

using namespace stage;

namespace {
// Sends touches and keys through the dispatcher and compares who answered, and in what order. A
// Recorder's listeners append "name.began" and "name.ended" to one shared list; they hold a
// pointer to the Recorder, so it must stay in place while touches are sent. Began has to be sent
// before Ended, because the answer to Began decides who hears Ended. The last test dispatches
// nothing and checks the coordinate conversion there and back.
struct Recorder {
    std::vector<std::string> order;
    EventListenerTouchOneByOne* listen(Node* owner, const std::string& name, bool claim, bool swallow)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name is captured by value: it comes in as a reference, often to a temporary that is
        // gone when the touch arrives.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            order.push_back(name + ".began");
            return claim;
        };
        l->onTouchEnded = [this, name](Touch*, Event*) { order.push_back(name + ".ended"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, owner);
        return l;
    }
};
void touch(TouchPhase phase, Vec2 px)
{
    // Each call builds a new Touch, so a claim made on Began has to carry over to a different
    // object on Ended.
    RefPtr<Touch> t = Touch::create(0, px);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, t.get());
}
}  // namespace

using TouchDispatch = EngineTest;

TEST_F(TouchDispatch, FrontMostFirstAndSwallowStopsTheRest)
{
    Node* back = addNode();
    Node* middle = addNode();
    Node* front = addNode();
    front->setLocalZOrder(5);
    Node* child = Node::create();
    back->addChild(child, -1);  // drawn before its parent: lowest priority
    Recorder r;
    r.listen(child, "child", true, false);
    r.listen(back, "back", true, false);
    r.listen(middle, "middle", true, true);
    r.listen(front, "front", true, false);
    touch(TouchPhase::Began, {5, 5});
    touch(TouchPhase::Ended, {5, 5});
    // Front claims without swallowing, so middle hears Began too. Middle claims and swallows, so
    // back and child get no Began and, having claimed nothing, no Ended.
    EXPECT_EQ(r.order, (std::vector<std::string>{"front.began", "middle.began", "front.ended", "middle.ended"}));
}

TEST_F(TouchDispatch, GlobalZOrderBeatsTreeOrder)
{
    Node* a = addNode();
    Node* b = addNode();
    // Without this b would come first, since the later of two equal siblings is in front.
    a->setGlobalZOrder(10);
    Recorder r;
    r.listen(a, "a", false, false);
    r.listen(b, "b", false, false);
    touch(TouchPhase::Began, {5, 5});
    EXPECT_EQ(r.order, (std::vector<std::string>{"a.began", "b.began"}));
}

TEST_F(TouchDispatch, OnlyTheListenerThatClaimedBeganSeesTheRest)
{
    Recorder r;
    // This listener is behind "claims", which does not swallow, so it still hears Began. It
    // returns false there and so gets no Ended.
    r.listen(addNode(), "declines", false, false);
    r.listen(addNode(), "claims", true, false);
    touch(TouchPhase::Began, {1, 1});
    touch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(r.order, (std::vector<std::string>{"claims.began", "declines.began", "claims.ended"}));
}

TEST_F(TouchDispatch, DisabledListenersAndHiddenOrPausedOwnersHearNothing)
{
    Recorder r;
    r.listen(addNode(), "disabled", true, false)->setEnabled(false);
    Node* hidden = addNode();
    r.listen(hidden, "hidden", true, false);
    hidden->setVisible(false);  // a hidden owner still listens, as scenes rely on
    Node* paused = addNode();
    r.listen(paused, "paused", true, false);
    // Pausing comes after the listener was added, so it has to affect listeners already
    // registered.
    paused->pause();
    touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(r.order, (std::vector<std::string>{"hidden.began"}));
}

TEST_F(TouchDispatch, BackKeyReachesKeyboardListeners)
{
    Node* node = addNode();
    std::vector<int> keys;
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back(static_cast<int>(key)); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    director()->getEventDispatcher()->dispatchKey(KeyCode::BACK, true);
    director()->getEventDispatcher()->dispatchKey(KeyCode::BACK, false);
    // Only onKeyReleased is set, so the two dispatches may add just one entry, the numeric value
    // of BACK.
    EXPECT_EQ(keys, std::vector<int>{6});
}

TEST_F(TouchDispatch, ViewPixelsToNodeSpaceUnderAScaledLayer)
{
    // A 1080 x 1920 phone: the layer is scaled (1, 0.75) about its centre, as every scene is.
    Layer* layer = Layer::create();
    // The design space is 768 x 1024, so a pixel is worth 768 / 1080 = 0.711 units across and 1024
    // / 1920 = 0.533 down. Dividing the latter by 0.75 gives 0.711 again, so shapes in the layer
    // keep their proportions on this screen.
    layer->setScale(1, 0.75f);
    scene->addChild(layer);
    struct Case {
        Vec2 px;
        Vec2 node;
    };
    const Case cases[] = {
        {{540, 960}, {384, 512}},             // centre stays centre
        {{0, 1920}, {0, 512 - 512 / 0.75f}},  // bottom-left corner sees -iDiffY
        {{1080, 0}, {768, 512 + 512 / 0.75f}},
    };
    for (const Case& c : cases) {
        RefPtr<Touch> t = Touch::create(0, c.px);
        // View y runs down and design y runs up. Pixel (0, 1920) becomes (0, 0), and undoing the
        // scale about the centre gives y = 512 - 512 / 0.75 = -170.67.
        const Vec2 p = layer->convertToNodeSpace(t->getLocation());
        EXPECT_NEAR(p.x, c.node.x, 1e-3);
        EXPECT_NEAR(p.y, c.node.y, 1e-2);
        // The way back through world space must end at the starting pixel, so both directions have
        // to use the same scale, centre and flip.
        const Vec2 back = director()->convertToUI(layer->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, c.px.x, 1e-2);
        EXPECT_NEAR(back.y, c.px.y, 1e-2);
    }
}
