// The two celebrations every level shows: a finished step's sparkle and the finished activity.
#pragma once

#include "engine/base/Types.h"

namespace stage {
class Node;
class ParticleSystemQuad;
}  // namespace stage
class CommonClass;

// A "ToolComplate1.plist" burst on `parent` at z-order 100000, removing itself when it finishes.
stage::ParticleSystemQuad* addStepParticle(stage::Node* parent, const stage::Vec2& position);

// A step is done: the burst, then `particleSound` and `appriciation` (in that order: each draws
// from the random source, so the order decides which sounds play).
void stepComplete(stage::Node* parent, const stage::Vec2& position);

// The activity is done: "FullParticle.mp3", the two flower showers ("Flowerpart1.plist",
// "Flowerpart2.plist") on `layer` at z-order 100 at the centre of the visible window, and the
// overlay's `ViewComplete`, which releases its next button.
void activityComplete(stage::Node* layer, CommonClass* overlay);
