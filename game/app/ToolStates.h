// What the levels with tools in a hand share: where a sprite waits out of sight until it is
// needed, and the opacities by which a tool shows its state (a step below full each: the eye
// cannot tell them apart, the scene reads them back).
#pragma once

#include "engine/base/Types.h"

#include <cstdint>

// Far outside every screen: a parked sprite draws nothing and no touch reaches it.
inline constexpr stage::Vec2 kParked{999999, 999999};

// A tool's opacity is its state.
inline constexpr uint8_t kOffered = 255;  // in its panel, waiting to be used
inline constexpr uint8_t kChosen = 254;   // used, or in use
inline constexpr uint8_t kDone = 253;     // its step is finished
