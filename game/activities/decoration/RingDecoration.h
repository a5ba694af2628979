// Level 2: a ring on each of the couple's hands, picked from two strips that are always in view.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/decoration/DecorationChoices.h"
#include "game/app/CommonClass.h"

#include <array>
#include <vector>

class RingDecoration : public stage::Layer {
public:
    static constexpr int32_t kCategories = 2;  // 1 the lower hand, 2 the upper hand
    static constexpr int32_t kThumbnails = 10;

    static stage::Scene* createScene();
    bool init() override;

    void createBody();
    // The lower strip's thumbnails (the lower hand's rings).
    void MItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    // The upper strip's thumbnails (the upper hand's rings).
    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void adjustOverlay();
    void createPanels();
    void createStrips();
    void chooseRing(int32_t category, stage::ui::Button* thumbnail, stage::ui::Widget::TouchEventType type);

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* upperPanel = nullptr;
    stage::Sprite* lowerPanelBacking = nullptr;
    stage::Sprite* lowerPanel = nullptr;
    stage::Layer* body = nullptr;
    std::array<stage::Sprite*, kCategories + 1> itemSprites{};  // by category, index 0 unused
    int32_t currentCategory = 0;
    decoration::DecorationChoices choices{kCategories};
    stage::ui::ScrollView* lowerStrip = nullptr;
    stage::ui::ScrollView* upperStrip = nullptr;
    std::vector<stage::ui::Button*> lowerThumbnails;
    std::vector<stage::ui::Button*> upperThumbnails;
    stage::Vec2 touchPoint;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
