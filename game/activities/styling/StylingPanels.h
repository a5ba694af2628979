// The category and item panels of the makeup and the dress-up: scroll views of buttons, the
// category panel's slide-in at start, and the item panel turned to a category.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace styling {

using ButtonHandler = std::function<void(stage::Ref* sender, stage::ui::Widget::TouchEventType type)>;

struct PanelView {
    stage::Size view;
    stage::Vec2 position;
    stage::Size inner;
    stage::ui::ScrollView::Direction direction;
    bool touchEnabled;
};

// A scroll view on `layer` at z-order 0: bounce on, scroll bar hidden.
stage::ui::ScrollView* addPanelView(stage::Node* layer, const PanelView& panel);

// A button of one image on `panel` at `position`, tag `tag`, no press zoom, touch on.
stage::ui::Button* addPanelButton(stage::ui::ScrollView* panel, const std::string& image, const stage::Vec2& position,
                                  int tag, const ButtonHandler& handler);

// At start the category panel slides in by `dx` showing its last tabs, then glides up to the first.
void slideInToTheFirstTabs(stage::ui::ScrollView* panel, float dx);

// `prefix` with the category and the item: "MVthumb" 3 10 -> "MVthumb310.png".
std::string thumbnailImage(const std::string& prefix, int category, int item);

// Thumbnails [1..N] show the items of `category`.
template <size_t N>
void showCategory(const std::array<stage::ui::Button*, N>& thumbnails, const std::string& prefix, int category)
{
    for (size_t n = 1; n < N; ++n)
        thumbnails[n]->loadTextureNormal(thumbnailImage(prefix, category, static_cast<int>(n)));
}

}  // namespace styling
