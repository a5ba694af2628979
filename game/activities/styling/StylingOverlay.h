// The overlay as the makeup and dress-up levels set it up: level and next button share one spot.
#pragma once

namespace stage {
class Node;
}
class CommonClass;

// Adds a new overlay to `layer` at z-order 1000 and puts its next button where its level button
// is. With less than a banner's height to spare (iDiffY < 100) the banner goes, the strip turns
// transparent and both buttons stand 120 higher.
CommonClass* addStylingOverlay(stage::Node* layer);
