// Choice sparkles and the completion check.
#include "game/activities/decoration/DecorationCompletion.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/scene/Sprite.h"
#include "game/activities/decoration/DecorationChoices.h"
#include "game/app/Completion.h"
#include "game/app/Helpers.h"

using namespace stage;

namespace decoration {

// Gives feedback for a choice and ends a decoration once. Each new choice gets its burst, voice
// and sound, then a delayed check on the background decides whether to celebrate, using the
// background's opacity as the shared marker.
void celebrateChoice(Node* layer, const Vec2& sparkle)
{
    addStepParticle(layer, sparkle);
    appriciation();
    particleSound();
}

void scheduleCompletionCheck(Sprite* background, const DecorationChoices& choices, std::function<void()> celebrate)
{
    const DecorationChoices* watched = &choices;
    background->runAction(Sequence::create(
        {DelayTime::create(2.0f), CallFunc::create([background, watched, celebrate = std::move(celebrate)] {
             // Read through the pointer when the delay ends, so later choices count: with the last
             // three made at 0, 1 and 1.5 s, the check at 2 s celebrates and those at 3 and 3.5 s
             // find 254.
             if (!watched->allDone() || background->getOpacity() != kNotCelebrated) return;
             background->setOpacity(kCelebrated);
             if (celebrate) celebrate();
         })}));
}

void celebrateDecoration(Node* layer, CommonClass* overlay) { activityComplete(layer, overlay); }

}  // namespace decoration
