// The face packs painted on and washed off: the snapshot, stamps along the finger, coverage,
// the repeat-guarded sound and the tool's way back to the panel.
#include "game/activities/styling/FaceSpa.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Random.h"
#include "game/app/Completion.h"

using namespace stage;

namespace {

// Points on the face and neck the tool must pass over, in the order they are looked for.
const std::vector<Vec2> kCheckpoints = {
    {320, 768}, {320, 749}, {359, 779}, {365, 745}, {395, 777}, {401, 751}, {438, 757}, {363, 718},
    {366, 687}, {366, 666}, {283, 678}, {320, 673}, {295, 649}, {325, 635}, {321, 618}, {338, 617},
    {343, 593}, {364, 604}, {376, 586}, {395, 617}, {421, 616}, {407, 637}, {437, 641}, {399, 665},
    {408, 681}, {434, 672}, {450, 694}, {334, 567}, {401, 569}, {373, 552}, {319, 552}, {370, 527},
    {421, 531}, {294, 541}, {346, 516}, {388, 508}, {273, 537}, {308, 509}, {340, 489},
};
// The step is done once no more than this many are left.
constexpr size_t kCheckpointsLeftWhenDone = 8;
constexpr float kStampScale = 1.5f;

const Vec2 kApplicatorOffset{-100, 125};
const Vec2 kShowerOffset{65, 70};

}  // namespace

void FaceSpa::visitAll()
{
    if (toolIndex != kApplicator && toolIndex != kShower) return;
    checkpoints.fill(kCheckpoints);
    if (toolIndex == kApplicator) {
        canvas.snapshot(this, faceSnapshot);
        facePack->setVisible(true);
    } else {
        canvas.snapshot(this, {facePack});
        facePack->setVisible(false);
    }
}

void FaceSpa::masking()
{
    if (toolIndex != kApplicator && toolIndex != kShower) return;
    const Vec2 offset = toolIndex == kApplicator ? kApplicatorOffset : kShowerOffset;
    canvas.stampAlong(
        previousPoint, currentPoint, offset, kStampScale, [] { return static_cast<float>(random32() % 361); },
        [this](const Vec2&) { hintHand->setVisible(false); });
    previousPoint = currentPoint;

    if (checkpoints.empty()) return;
    if (!checkpoints.removeFirstInside(probe->getBoundingBox())) return;
    playSound("MaskSfx.mp3", 0.42f);
    if (checkpoints.remaining() > kCheckpointsLeftWhenDone) return;

    SimpleAudioEngine::getInstance()->stopAllEffects();
    checkpoints.clear();
    canvas.clear();
    stepComplete(this, facePack->getPosition());
    isSnapshotNeeded = true;
    const int k = toolIndex;
    toolIndex = 0;
    openEyes();
    if (k == kApplicator) {
        tools[kPackDisplay]->setOpacity(150);
        toolReturn(k, [this] { tools[kShower]->setOpacity(255); });
    } else {
        endStage(k);
    }
}

void FaceSpa::playSound(const std::string& file, float guardSeconds)
{
    if (isSoundGuard) return;
    isSoundGuard = true;
    currentSoundId = SimpleAudioEngine::getInstance()->playEffect(file, false, 1, 0, 1);
    runAction(Sequence::create(DelayTime::create(guardSeconds), CallFunc::create([this] { isSoundGuard = false; })));
}
