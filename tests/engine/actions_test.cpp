// Action timing: frames at which things fire, carry-over between steps, edge lengths.
#include "EngineFixture.h"

#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"

using namespace stage;

using ActionTiming = EngineTest;

// Runs actions on nodes of a live scene, steps the engine by whole frames of 1/60 s and checks
// what has happened by a given frame. Most lengths are therefore chosen to be whole numbers of
// frames, such as 0.3 s for 18. After an action's last frame its target must be met, and the
// node's count of running actions must have dropped, which shows that the action was removed and
// not just idle.
TEST_F(ActionTiming, DelayThenCallbackFiresOnTheFrameThatReachesTheDelay)
{
    Node* node = addNode();
    // The callback reads `frame` by reference, so it records the number of the step it fired in;
    // -1 would mean it never fired.
    int firedAt = -1, frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([&] { firedAt = frame; })));
    for (frame = 1; frame <= 30; ++frame) frames(1);
    // 0.4 s at 60 fps is 24 frames: the 24th step reaches it.
    EXPECT_EQ(firedAt, 24);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, LeftoverTimeCarriesIntoTheNextStep)
{
    Node* node = addNode();
    node->setPosition({0, 0});
    node->runAction(Sequence::create(MoveTo::create(0.1f, {100, 0}), MoveBy::create(1.0f, {0, 100})));
    // One step of 0.15 s: 0.1 s finishes the first move, 0.05 s goes into the second.
    director()->mainLoop(0.15);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100);
    // 0.05 s of a 1 s move by 100 is 5.
    EXPECT_NEAR(node->getPosition().y, 5, 1e-3);
}

// With no length there is no fraction of time to compute, so the target has to be applied
// outright. The sequence must get through both of its empty steps in the same frame.
TEST_F(ActionTiming, ZeroLengthActionsCompleteOnTheirFirstStep)
{
    Node* node = addNode();
    node->runAction(MoveTo::create(0, {50, 60}));
    auto* other = addNode();
    other->setScale(3);
    other->runAction(Sequence::create(ScaleTo::create(0, 1), FadeTo::create(0, 10)));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(50, 60));
    EXPECT_FLOAT_EQ(other->getScaleX(), 1);
    EXPECT_EQ(other->getOpacity(), 10);
    EXPECT_EQ(node->getNumberOfRunningActions() + other->getNumberOfRunningActions(), 0u);
}

// The count is the largest 32-bit unsigned number. Adding one to it would wrap to 0, and the whole
// repeat would last about 214.7 million seconds, so neither may make it end early.
TEST_F(ActionTiming, RepeatWithTheLargestCountKeepsRunning)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++calls; })), 4294967295u));
    frames(600);
    // 600 frames are 10 s, and 10 / 0.05 is 200 calls; the margin of 2 allows for rounding at
    // frame edges.
    EXPECT_NEAR(calls, 200, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The body takes no time, so the repeat cannot tell from elapsed time when it is done: it has to
// count runs, and make exactly 3.
TEST_F(ActionTiming, RepeatOfAnInstantBodyRunsItsCountAndEnds)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    frames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ScalePulseEndsExactlyAtItsStartScale)
{
    // The press feedback: 0.75 -> 0.65 -> 0.75, repeated; it must not drift.
    Node* node = addNode();
    node->setScale(0.75f);
    node->runAction(Repeat::create(Sequence::create(ScaleTo::create(0.1f, 0.65f), ScaleTo::create(0.1f, 0.75f)), 7));
    // Five of the six frames of the first shrink, so the scale is near 0.667.
    frames(5);
    EXPECT_LT(node->getScaleX(), 0.75f);
    // Seven pulses of 0.2 s last 84 frames, so 125 in all are well past the end.
    frames(120);
    // Compared exactly: each pulse has to finish on its target itself, or small errors would add
    // up over the seven.
    EXPECT_EQ(node->getScaleX(), 0.75f);
    EXPECT_EQ(node->getScaleY(), 0.75f);
}

TEST_F(ActionTiming, IntervalActionsLandExactlyOnTheirTargets)
{
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    // The starts are set in the loop below: position (100, 100), opacity 0 and rotation 0. So
    // MoveBy (-5, 5) ends at (95, 105). Turning to 350 the shortest way may end at -10, which the
    // check folds back to 350.
    const std::vector<Case> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.3f, {10, 20});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.3f, {-5, 5});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(95, 105)); }},
        {"ScaleTo xy", [] { return ScaleTo::create(0.3f, 2, 0.5f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2);
             EXPECT_EQ(n->getScaleY(), 0.5f);
         }},
        {"RotateTo shortest way", [] { return RotateTo::create(0.3f, 350); },
         [](Node* n) { EXPECT_NEAR(std::fmod(n->getRotation() + 360, 360), 350, 1e-3); }},
        {"RotateBy", [] { return RotateBy::create(0.3f, 720); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 720); }},
        {"JumpTo",
         [] {
             return JumpTo::create(0.3f, {0, 0}, 50, 2);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 0)); }},
        {"FadeIn", [] { return FadeIn::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"Blink leaves it visible", [] { return Blink::create(0.3f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Elastic",
         [] {
             // An elastic ease swings past its target on the way, so exact equality shows that the
             // last step lands on the target itself.
             return EaseElasticOut::create(MoveTo::create(0.3f, {1, 2}), 0.3f);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        {"Exponential", [] { return EaseExponentialOut::create(ScaleTo::create(0.3f, 4)); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 4); }},
        {"Spawn",
         [] {
             // The parts differ in length: the move is over after 0.2 s and must hold its end
             // while the fade runs on to 0.3 s.
             return Spawn::create(MoveTo::create(0.2f, {3, 3}), FadeTo::create(0.3f, 7));
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(3, 3));
             EXPECT_EQ(n->getOpacity(), 7);
         }},
        {"Place and Hide",
         [] {
             // Two instants in a row, both applied although neither takes any time.
             return Sequence::create(Place::create({9, 9}), Hide::create());
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(9, 9));
             EXPECT_FALSE(n->isVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setPosition({100, 100});
        node->setOpacity(0);
        node->runAction(c.make());
        frames(19);  // 0.3 s is 18 frames; one more to be sure it has ended
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTiming, StopByTagAndStopAll)
{
    Node* node = addNode();
    // The tag is set before the action runs, and the second action has none, so stopping by tag 5
    // must leave that one running.
    Action* tagged = MoveBy::create(1, {10, 0});
    tagged->setTag(5);
    node->runAction(tagged);
    node->runAction(RotateBy::create(1, 90));
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, OverlappingRelativeChangesAddUp)
{
    // Each relative action adds its own change every frame, wherever the node is: a second
    // slide started during the first one sums with it, and both ends land on the total.
    Node* node = addNode();
    node->setPosition({0, 0});
    node->runAction(Sequence::create(MoveBy::create(0.3f, {768, 0}), MoveBy::create(0.3f, {-768, 0})));
    frames(3);
    node->runAction(Sequence::create(MoveBy::create(0.3f, {768, 0}), MoveBy::create(0.3f, {-768, 0})));
    frames(6);
    // 9 frames of the first (+768 × 9/18) and 6 of the second (+768 × 6/18).
    EXPECT_NEAR(node->getPosition().x, 768 * 15.0f / 18, 1e-3);
    // Each round trip takes 36 frames; by now the first has had 49 and the second 46.
    frames(40);
    EXPECT_NEAR(node->getPosition().x, 0, 1e-3) << "both round trips end where they began";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A relative move also keeps what an absolute one does in the meantime, and turns add up too.
    node->setPosition({0, 0});
    node->runAction(MoveBy::create(0.5f, {0, 100}));
    // Sets an absolute position in each of its 6 frames, wiping out what the move-by added to y.
    // The remaining 24 of the 30 frames then bring y to 80.
    node->runAction(MoveTo::create(0.1f, {50, 0}));
    node->runAction(RotateBy::create(0.5f, 90));
    node->runAction(RotateBy::create(0.25f, 45));
    // One frame more than the 30 that the longest of the four needs.
    frames(31);
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 100 - 100 * 6.0f / 30, 1e-3) << "the move-to held y at 0 for its 6 frames";
    // Both turns count in full although they overlap: 90 + 45.
    EXPECT_NEAR(node->getRotation(), 135, 1e-3);
}
