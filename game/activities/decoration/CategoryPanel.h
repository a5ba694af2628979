// The panel of the doli, the car and the card: category tabs, a close button and a strip of
// thumbnails, two states (tabs shown, or a category's strip shown) and the busy time between
// them. A scene holds one, configured by a small definition, and keeps its own handlers
// (`MItem`, `SelectItem`, `panelInOut`, `onTouchBegan`), which hand their events to it.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/decoration/PanelButton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace decoration {

struct PanelDefinition {
    std::string prefix;              // "Doli": "DoliPanel.png", tabs "DoliTool%d.png", thumbnails "DoliThumb%d%d.png"
    int32_t categories = 0;          // tabs 1..categories
    int32_t thumbnails = 0;          // thumbnails 1..thumbnails per category
    int32_t stripLengths = 0;        // the strip's inner width, in 1.33 panel widths (five thumbnails)
    bool pauseAfterOpening = false;  // a tab's busy sequence ends with another 0.4 s
    bool pauseAfterClosing = false;  // so does the close button's
};

class CategoryPanel {
public:
    explicit CategoryPanel(PanelDefinition definition) : _definition(std::move(definition)) {}

    // Building, in the scene's drawing order.
    stage::Sprite* addCloseButton(stage::Node* layer, const stage::Vec2& parked);
    stage::Sprite* addPanel(stage::Node* layer, const stage::Vec2& position);
    // Tab i at positions[i - 1] on `holder`. The tabs slide, or `holder` does when it is not the
    // scene's layer (the card's tabs sit in a scroll view that slides as one piece).
    void addTabs(stage::Node* holder, const std::vector<stage::Vec2>& positions, const ButtonHandler& onTab,
                 bool holderSlides);
    // The strip of the panel's size, by its lower-left corner, and its thumbnails of category 1.
    stage::ui::ScrollView* addStrip(stage::Node* layer, const stage::Vec2& lowerLeft);
    void addThumbnails(const ButtonHandler& onThumbnail);

    // A tab's touch: opens its category through the busy sequence, which calls `panelInOut`.
    void tabTouched(stage::Ref* sender, stage::ui::Widget::TouchEventType type, std::function<void()> panelInOut);
    // Slides tabs, strip and close button; opening turns the strip to the current category.
    void slide(bool showTabs);
    // A touch began at `point`: true when the panel took it (busy, or its close button, which
    // closes the category through the busy sequence calling `panelInOut`).
    bool touchBegan(const stage::Vec2& point, std::function<void()> panelInOut);
    // A thumbnail's touch: its tag once it counts (pulsed), else 0 (not ended, busy, no category).
    int32_t thumbnailTouched(stage::Ref* sender, stage::ui::Widget::TouchEventType type);

    int32_t currentCategory() const { return _currentCategory; }
    bool isBusy() const;
    stage::Sprite* panel() const { return _panel; }
    stage::Sprite* closeButton() const { return _closeButton; }
    const std::vector<stage::ui::Button*>& tabButtons() const { return _tabButtons; }
    stage::ui::ScrollView* thumbnailStrip() const { return _thumbnailStrip; }
    const std::vector<stage::ui::Button*>& thumbnailButtons() const { return _thumbnailButtons; }

private:
    PanelDefinition _definition;
    stage::Sprite* _panel = nullptr;
    stage::Sprite* _closeButton = nullptr;
    std::vector<stage::ui::Button*> _tabButtons;
    std::vector<stage::Node*> _slidingTabs;
    stage::ui::ScrollView* _thumbnailStrip = nullptr;
    std::vector<stage::ui::Button*> _thumbnailButtons;
    int32_t _currentCategory = 0;  // 0 while the tabs are shown
};

}  // namespace decoration
