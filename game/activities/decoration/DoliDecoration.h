// Level 4: the doli (bridal palanquin), dressed from three categories of ten items.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/activities/decoration/CategoryPanel.h"
#include "game/activities/decoration/DecorationChoices.h"
#include "game/app/CommonClass.h"

#include <array>

// Scene layer for dressing the doli. The category panel supplies the tab and thumbnail events, the
// item sprites show the result, and the choices object remembers what each category shows and
// whether it has had a choice. init builds the overlay, background, body and panel before any
// handler can use them.
class DoliDecoration : public stage::Layer {
public:
    // Sizes the sprite array, the panel's tabs and the choices alike, so the three agree on valid
    // categories.
    static constexpr int32_t kCategories = 3;
    static constexpr int32_t kThumbnails = 10;

    static stage::Scene* createScene();
    bool init() override;

    void createBody();
    void MItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void panelInOut(bool showTabs);
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void adjustOverlay();
    stage::Vec2 sparklePosition(int32_t category) const;

    CommonClass* overlay = nullptr;
    // Also carries the completion checks: their delays run on it and its opacity drops from 255 to
    // 254 once celebrated.
    stage::Sprite* background = nullptr;
    // The panel sprite, close button, current category, tabs, strip and thumbnails.
    decoration::CategoryPanel categoryPanel{{.prefix = "Doli",
                                             .categories = kCategories,
                                             .thumbnails = kThumbnails,
                                             .stripLengths = 2,
                                             .pauseAfterOpening = true,
                                             .pauseAfterClosing = true}};
    stage::Layer* body = nullptr;
    std::array<stage::Sprite*, kCategories + 1> itemSprites{};  // by category, index 0 unused
    decoration::DecorationChoices choices{kCategories};
    // Latest touch position in this layer's coordinates.
    stage::Vec2 touchPoint;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
