// Cost of one frame of the action manager and scheduler for a busy scene.
#include "engine/action/Composite.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace stage;

// Times main loop steps of 1/60 s over a scene whose nodes each repeat a 1.3 s action sequence,
// about 78 frames, and hold one pending timer. The director is shared by the whole process, so it
// is reset before and after.
static void BM_StepScene2000RepeatForeverSequences(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.3f, 1.2f),
                                                   DelayTime::create(0.1f), RotateBy::create(0.4f, 30))));
        node->scheduleOnce([](float) {}, 1000.0f, "idle");
    }
    // Runs one step untimed, to keep first-step work out of the measurement.
    director->mainLoop(1.0 / 60);
    for (auto _ : state) director->mainLoop(1.0 / 60);
    state.SetLabel("per frame");
    director->reset();
}
BENCHMARK(BM_StepScene2000RepeatForeverSequences)->Arg(2000)->Unit(benchmark::kMillisecond);
