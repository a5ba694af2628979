// The horizontal strip of thumbnails under a decoration panel.
#pragma once

#include "game/activities/decoration/PanelButton.h"

#include "engine/ui/ScrollView.h"

#include <vector>

namespace decoration {

// A horizontal scroll view on `parent`, placed by its lower-left corner, showing `view` of an inner
// container of `inner`; scroll bar hidden, bounce on, touch enabled.
stage::ui::ScrollView* createThumbnailStrip(stage::Node* parent, const stage::Size& view, const stage::Vec2& lowerLeft,
                                            const stage::Size& inner);

// Thumbnails t = 1..count with images itemImage(prefix, category, t), tags t, in the strip's inner
// container at (110 + 200 (t - 1), y).
std::vector<stage::ui::Button*> addThumbnails(stage::ui::ScrollView* strip, const std::string& prefix, int32_t category,
                                              int32_t count, float y, const ButtonHandler& handler);

// Opening a category: the strip jumps back to its left end and thumbnail t shows item t of `category`.
void showCategory(stage::ui::ScrollView* strip, const std::vector<stage::ui::Button*>& thumbnails,
                  const std::string& prefix, int32_t category);

}  // namespace decoration
