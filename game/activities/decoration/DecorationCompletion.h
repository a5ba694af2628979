// The sparkle of a choice and the once-only celebration of a finished decoration.
#pragma once

#include "engine/base/Types.h"

#include <functional>

namespace stage {
class Node;
class Sprite;
}  // namespace stage
class CommonClass;

namespace decoration {

class DecorationChoices;

// A new choice: the "ToolComplate1.plist" burst at `sparkle` on `layer` (z-order 100000), then the
// praise voice, then the sparkle sound (in that order: each draws from the random source).
void celebrateChoice(stage::Node* layer, const stage::Vec2& sparkle);

// Each choice schedules its own check: the background waits 2 s, then, if every category of `choices`
// is done and the background's opacity is still 255, sets it to 254 and runs `celebrate` (so only the
// first check that finds the decoration complete celebrates). `choices` must outlive the background.
void scheduleCompletionCheck(stage::Sprite* background, const DecorationChoices& choices,
                             std::function<void()> celebrate);

// The usual celebration: "FullParticle.mp3", the two flower showers on `layer` at the window centre
// (z-order 100), and the overlay's ViewComplete.
void celebrateDecoration(stage::Node* layer, CommonClass* overlay);

// The background's opacity marks whether the celebration has played.
constexpr int kNotCelebrated = 255;
constexpr int kCelebrated = 254;

}  // namespace decoration
