// Level 9: the bride's makeup, eleven categories of ten items, each choice kept in SetItem.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/styling/MakeupFace.h"
#include "game/app/CommonClass.h"

#include <array>

// Holds the state that links the tab column, the item strip and the bride's layers. init builds
// the bride and both panels before touches are handled; from then on currentCategory decides what
// the strip shows and which layer an item tap changes. The used flags and their count decide when
// ViewDone may finish the level.
class MakeUp : public stage::Layer {
public:
    static constexpr int kCategoryCount = makeupface::kCategoryCount;
    static constexpr int kItemCount = 10;
    // The used-category count once the activity is complete: no completion after that.
    static constexpr int kCompleteCount = 100;

    static stage::Scene* createScene();
    bool init() override;

    void createBody();
    void MainItemSelect(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void playParticle();
    void ViewDone();

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void createCategoryPanel();
    void createItemPanel();
    void refillItemPanel();

    CommonClass* overlay = nullptr;
    stage::Layer* bodyLayer = nullptr;
    // Filled by createBody; SelectItem indexes its applied layers by category, from 1.
    makeupface::Layers model;
    stage::ui::ScrollView* categoryPanel = nullptr;
    stage::ui::ScrollView* itemPanel = nullptr;
    std::array<stage::ui::Button*, kItemCount + 1> thumbnails{};  // [1..10]
    int32_t currentCategory = 1;
    std::array<bool, kCategoryCount + 1> categoryUsed{};  // [1..11]
    // Runs from 0 to 11 as categories get their first choice, then jumps to kCompleteCount.
    int32_t usedCount = 0;
    // Vertical shift of the item strip: 0 when bgS is 1, otherwise 50 less iDiffY capped at 230,
    // so never below -180.
    int32_t panelOffset = 0;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
