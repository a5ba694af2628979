// Per-frame updates and once-after-a-delay call-backs, paused with their node.
#include "EngineFixture.h"

using namespace stage;

namespace {
// Counts per-frame updates and one-off timers while frames are stepped by hand. Counter records
// how often update ran and how much time it was given, so a test can tell a skipped frame from a
// wrong step. Nodes join the running scene before frames are stepped, and the tests then pause,
// resume, unschedule or remove them to see that updates and timers stop and go on together.
class Counter : public Node {
public:
    static Counter* create() { return createAutoreleased<Counter>(); }
    void update(float dt) override
    {
        ++updates;
        total += dt;
    }
    int updates = 0;
    double total = 0;
};
}  // namespace

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, UpdateEveryFrameWhileInTheRunningScene)
{
    Counter* node = Counter::create();
    scene->addChild(node);
    node->scheduleUpdate();
    frames(10);
    EXPECT_EQ(node->updates, 10);
    EXPECT_NEAR(node->total, 10 * kFrame, 1e-6);
    node->unscheduleUpdate();
    frames(3);
    EXPECT_EQ(node->updates, 10);
}

TEST_F(SchedulerTest, OnceAfterADelayFiresOnce)
{
    Node* node = addNode();
    int fired = 0, frame = 0, firedAt = 0;
    node->scheduleOnce(
        [&](float) {
            ++fired;
            firedAt = frame;
        },
        0.5f, "once");
    // The call-back captures frame by reference, so firedAt is the frame being run when it fires:
    // 0.5 s at 60 frames a second is 30.
    for (frame = 1; frame <= 60; ++frame) frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, 30);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, UnscheduleBeforeItFires)
{
    Node* node = addNode();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.2f, "k");
    // Five frames are about 0.083 s, so the 0.2 s timer is still waiting when it is removed.
    frames(5);
    node->unschedule("k");
    frames(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, PausedWithItsNodeAndResumedWhereItWas)
{
    Counter* node = Counter::create();
    scene->addChild(node);
    node->scheduleUpdate();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "k");
    frames(15);
    node->pause();
    frames(60);
    EXPECT_EQ(node->updates, 15);
    EXPECT_EQ(fired, 0);
    node->resume();
    // 15 + 14 = 29 frames make 0.483 s, just short of 0.5; two more pass it. If the 60 paused
    // frames counted, the timer would have fired already.
    frames(14);
    EXPECT_EQ(fired, 0);
    frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, DirectorPauseStopsTheClockOfActionsAndTimers)
{
    Counter* node = Counter::create();
    scene->addChild(node);
    node->scheduleUpdate();
    director()->pause();
    frames(10);
    EXPECT_EQ(node->updates, 0);
    director()->resume();
    // One frame gives one update: the ten paused frames are not made up for.
    frames(1);
    EXPECT_EQ(node->updates, 1);
}

TEST_F(SchedulerTest, EverythingOfANodeStopsWhenItLeavesTheScene)
{
    Counter* node = Counter::create();
    scene->addChild(node);
    node->scheduleUpdate();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "k");
    // Taken before the removal, which may drop the scene's reference, so that updates can still be
    // read at the end.
    RefPtr<Node> keep = node;
    node->removeFromParent();
    frames(30);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(fired, 0);
}
