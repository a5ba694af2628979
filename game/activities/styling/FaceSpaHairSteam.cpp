// The steps that need no canvas: lathering the hair, rinsing it, towelling it dry, and steaming.
#include "game/activities/styling/FaceSpa.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "game/app/Completion.h"

using namespace stage;

namespace {

// Soap and rinse are done once all blobs but three of the 22 have changed.
constexpr int kBlobsThatMayStayUnchanged = 3;
// steaming() adds 2 per call, so 81 frames over the face bring the counter to 162 and the next
// call finishes. Letting go does not reset it.
constexpr int kSteamDone = 161;
const Rect kSteamArea(265, 470, 230, 320);  // the face

}  // namespace

// At most one blob changes per move, since the loop breaks at the first hit, however many the
// probe covers.
void FaceSpa::soapAction()
{
    const Rect box = probe->getBoundingBox();
    for (Sprite* blob : blobs) {
        if (blob->getOpacity() == 0 && box.containsPoint(blob->getPosition())) {
            playSound("Mask Spread.mp3", 1.0f);
            blob->setOpacity(255);
            ++blobCounter;
            break;
        }
    }
    if (blobCounter < static_cast<int>(blobs.size()) - kBlobsThatMayStayUnchanged) return;

    openEyes();
    SimpleAudioEngine::getInstance()->stopAllEffects();
    stepComplete(this, hairOne->getPosition());
    // Fills in the blobs that were missed, so the rinse starts with all 22 covered and can reach
    // its 19.
    for (Sprite* blob : blobs) blob->setOpacity(255);
    const int k = toolIndex;
    blobCounter = 0;
    toolIndex = 0;
    toolReturn(k, nullptr);
    tools[kShower]->setOpacity(255);
}

void FaceSpa::soapRemover()
{
    const Rect box = probe->getBoundingBox();
    for (Sprite* blob : blobs) {
        if (blob->getOpacity() == 255 && box.containsPoint(blob->getPosition())) {
            // The jump to 255 from above 229 keeps the sum within uint8_t. Nineteen blobs add just
            // 95, so the end of the step sets the full value.
            wetHair->setOpacity(static_cast<uint8_t>(wetHair->getOpacity() > 229 ? 255 : wetHair->getOpacity() + 5));
            blob->setOpacity(0);
            ++blobCounter;
            break;
        }
    }
    if (blobCounter < static_cast<int>(blobs.size()) - kBlobsThatMayStayUnchanged) return;

    wetHair->setOpacity(255);
    openEyes();
    SimpleAudioEngine::getInstance()->stopAllEffects();
    stepComplete(this, hairOne->getPosition());
    for (Sprite* blob : blobs) blob->setOpacity(0);
    const int k = toolIndex;
    blobCounter = 0;
    toolIndex = 0;
    endStage(k);
}

void FaceSpa::combAction()
{
    if (wetHair->getOpacity() == 0) return;
    if (!wetHair->getBoundingBox().containsPoint(probe->getPosition())) return;
    playSound("towel rub.mp3", 0.75f);
    // From 255 in steps of 3, 80 rubs bring the hair to 15, and the next one finishes the step.
    if (wetHair->getOpacity() >= 16) {
        wetHair->setOpacity(static_cast<uint8_t>(wetHair->getOpacity() - 3));
        return;
    }
    wetHair->setOpacity(0);
    SimpleAudioEngine::getInstance()->stopAllEffects();
    stepComplete(this, wetHair->getPosition());
    isHairWet = false;
    // The rinse used up this flag when the shower was picked up; unless it is set again, the
    // applicator would start without a snapshot of the face.
    isSnapshotNeeded = true;
    const int k = toolIndex;
    toolIndex = 0;
    endStage(k);
}

void FaceSpa::steaming()
{
    if (toolIndex != kSteamer1 && toolIndex != kSteamer2) return;
    if (!kSteamArea.containsPoint(probe->getPosition())) return;
    if (tools[toolIndex]->getOpacity() != 255) return;
    if (steamCounter < kSteamDone) {
        steamCounter += 2;
        hintHand->setVisible(false);
        return;
    }
    SimpleAudioEngine::getInstance()->stopAllEffects();
    // onTouchEnded() returns early once toolIndex is 0, so the schedule has to be ended here.
    unschedule("steaming");
    tools[toolIndex]->setOpacity(150);
    steamCounter = 0;
    stepComplete(this, facePack->getPosition());
    touchStop(0.25f);
    const int k = toolIndex;
    toolIndex = 0;
    endStage(k);
}
