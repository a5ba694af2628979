// The panel's two states, tabs shown or a category's strip shown, and the busy time between them.
#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <vector>

namespace stage {
class Node;
}

namespace decoration {

// How far tabs, strip and close button travel between their shown and parked places.
constexpr float kSlideDistance = 1000;
constexpr float kSlideTime = 0.3f;
constexpr float kBusyDelay = 0.4f;

// The panel sprite runs a delay of 0.4 s, `call`, and with `trailingDelay` another 0.4 s. The panel
// is busy all that time, which is what keeps tabs, thumbnails and the close button from answering.
void runBusySequence(stage::Node* panel, std::function<void()> call, bool trailingDelay);

// Every node moves by `by` over 0.3 s, linearly, all starting now. Opening a category moves them by
// (-1000, 0) (tabs out to the left, strip and close button in from the right); closing by (1000, 0).
void slidePanel(const std::vector<stage::Node*>& nodes, const stage::Vec2& by);

}  // namespace decoration
