// Where tool 1 must pass to draw the whole design, in list order (the first match goes first),
// before the screen's iDiffY is added. All ten designs of a body part share one list.
#pragma once

#include "engine/base/Types.h"

#include <vector>

extern const std::vector<stage::Vec2> kHandCheckpoints;  // 59 points over both palms
extern const std::vector<stage::Vec2> kLegCheckpoints;   // 63 points over both feet
