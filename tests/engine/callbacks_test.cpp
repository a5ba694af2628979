// Call-backs that change the world they run in: removing their node, replacing the scene,
// adding and stopping actions and listeners mid-dispatch.
#include "EngineFixture.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

using namespace stage;

using CallbackSafety = EngineTest;

// Runs actions and touch listeners whose call-backs change the very thing being walked: the node,
// the scene, the action list or the listener list. Each test sets up the change, steps frames or
// dispatches a touch, then counts what still ran. The lambdas write to counters on the test's
// stack, so a call-back that runs one time too many shows up as a wrong number.
TEST_F(CallbackSafety, CallbackRemovesItsOwnNodeMidSequence)
{
    Node* node = addNode();
    bool after = false;
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParent(); }), DelayTime::create(0.1f),
                                     CallFunc::create([&] { after = true; })));
    // 30 frames are half a second, well past the 0.1 s delay, so the flag would be set if the
    // sequence had gone on.
    frames(30);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after) << "a removed node's actions must stop";
}

TEST_F(CallbackSafety, CallbackReplacesTheSceneItRunsIn)
{
    Node* node = addNode();
    Scene* next = Scene::create();
    int oldSceneCallbacks = 0;
    // The second call-back follows the swap request with no delay and is the 1 expected below. The
    // third sits behind 0.2 s and would make it 2.
    node->runAction(Sequence::create(CallFunc::create([&] { director()->replaceScene(next); }),
                                     CallFunc::create([&] { ++oldSceneCallbacks; }), DelayTime::create(0.2f),
                                     CallFunc::create([&] { ++oldSceneCallbacks; })));
    // Steps the action manager alone, so the end of the frame, where the scene is swapped, is not
    // reached yet.
    director()->getActionManager()->update(1.0 / 60);
    EXPECT_EQ(director()->getRunningScene(), scene) << "the swap waits for the end of the frame";
    frames(30);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(oldSceneCallbacks, 1) << "the old scene's pending call-backs end with it";
}

TEST_F(CallbackSafety, NodeDestroyedWhileItsActionsRun)
{
    // The extra reference keeps the node alive past removeFromParent, so leaving the scene and
    // being destroyed are two separate steps.
    RefPtr<Node> keep = Node::create();
    scene->addChild(keep.get());
    keep->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    frames(3);
    keep->removeFromParent();
    keep = nullptr;  // last reference: the node dies with a running action
    frames(3);
    // The count is asked of the manager, as the node is no longer there to ask.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(CallbackSafety, ActionsRunFromACallbackStartNextFrame)
{
    Node* node = addNode();
    int started = 0;
    node->runAction(CallFunc::create([&, node] {
        node->runAction(CallFunc::create([&] { ++started; }));
        // The action with tag 99 was added after the one now running, so the node's list shrinks
        // ahead of the current position.
        node->stopActionByTag(99);
    }));
    // Five seconds far outlast the two frames run here, so the final count of 0 shows that
    // stopping by tag worked.
    Action* doomed = DelayTime::create(5);
    doomed->setTag(99);
    node->runAction(doomed);
    frames(1);
    EXPECT_EQ(started, 0);
    frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CallbackSafety, ListenersAddedOrRemovedDuringDispatch)
{
    auto* front = addNode();
    auto* back = addNode();
    // The higher order makes front hear the touch first, so its handler can act before back's turn
    // comes.
    front->setLocalZOrder(1);
    int frontHits = 0, backHits = 0, lateHits = 0;
    EventListenerTouchOneByOne* backListener = EventListenerTouchOneByOne::create();
    backListener->onTouchBegan = [&](Touch*, Event*) {
        ++backHits;
        return false;
    };
    auto* frontListener = EventListenerTouchOneByOne::create();
    frontListener->onTouchBegan = [&](Touch*, Event*) {
        ++frontHits;
        director()->getEventDispatcher()->removeEventListener(backListener);  // removed mid-dispatch
        auto* late = EventListenerTouchOneByOne::create();
        late->onTouchBegan = [&](Touch*, Event*) {
            ++lateHits;
            return false;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(late, back);
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(backListener, back);
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(frontListener, front);

    RefPtr<Touch> touch = Touch::create(0, {10, 10});
    director()->getEventDispatcher()->dispatchTouch(TouchPhase::Began, touch.get());
    EXPECT_EQ(frontHits, 1);
    EXPECT_EQ(backHits, 0);
    EXPECT_EQ(lateHits, 0) << "a listener added mid-dispatch waits for the next touch";
    // The front handler runs again and adds another late listener, which also has to wait. Only
    // the one from the first touch answers, so the count is 1 and not 2.
    director()->getEventDispatcher()->dispatchTouch(TouchPhase::Began, touch.get());
    EXPECT_EQ(lateHits, 1);
}
