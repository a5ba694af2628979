// Level 5: the wedding car, chosen from five and decorated with one of five decorations, the couple inside.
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

class CarDecoration : public stage::Layer {
public:
    static constexpr int32_t kCategories = 2;
    static constexpr int32_t kThumbnails = 5;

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

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    // The panel sprite, close button, current category, tabs, strip and thumbnails; five
    // thumbnails need only 1.33 panel widths.
    decoration::CategoryPanel categoryPanel{{.prefix = "Car",
                                             .categories = kCategories,
                                             .thumbnails = kThumbnails,
                                             .stripLengths = 1,
                                             .pauseAfterOpening = false,
                                             .pauseAfterClosing = false}};
    stage::Layer* body = nullptr;
    std::array<stage::Sprite*, kCategories + 1> itemSprites{};  // by category, index 0 unused
    decoration::DecorationChoices choices{kCategories};
    stage::Vec2 touchPoint;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
