// Panel buttons, the busy test and item picture names.
#include "game/activities/decoration/PanelButton.h"

namespace decoration {

// Tabs and thumbnails come from one factory, and a node's count of running actions serves as its
// busy flag, so no separate flag has to be set or cleared.
stage::ui::Button* createPanelButton(const std::string& image, int32_t tag, ButtonHandler handler)
{
    stage::ui::Button* button = stage::ui::Button::create(image, "", "");
    button->setZoomScale(0);
    button->setTouchEnabled(true);
    button->setTag(tag);
    button->addTouchEventListener(std::move(handler));
    return button;
}

bool isBusy(const stage::Node* node) { return node->getNumberOfRunningActions() != 0; }

// Nothing separates the two numbers, so names stay distinct only while categories have one digit:
// 1 with 10 and 11 with 0 would both give "110".
std::string itemImage(const std::string& prefix, int32_t category, int32_t item)
{
    return prefix + std::to_string(category) + std::to_string(item) + ".png";
}

}  // namespace decoration
