// The buttons of the decoration panels (tabs and thumbnails) and the busy test that guards them.
#pragma once

#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <string>

namespace decoration {

using ButtonHandler = std::function<void(stage::Ref* sender, stage::ui::Widget::TouchEventType type)>;

// One normal image, no pressed or disabled image, no press zoom, touch on, `handler` bound.
stage::ui::Button* createPanelButton(const std::string& image, int32_t tag, ButtonHandler handler);

// A node running an action is busy: taps on it, or guarded by it, are ignored.
bool isBusy(const stage::Node* node);

// Handlers act on the end of a touch only.
inline bool isTouchEnd(stage::ui::Widget::TouchEventType type)
{
    return type == stage::ui::Widget::TouchEventType::ENDED;
}

// An item's picture: `prefix`, the category and the item as decimals, ".png" ("Doli" 3 10 -> "Doli310.png").
std::string itemImage(const std::string& prefix, int32_t category, int32_t item);

}  // namespace decoration
