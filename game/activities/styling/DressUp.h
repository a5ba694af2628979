// Level 10: the bride in full figure, wearing the made-up face at half size; seven categories
// of ten items on two sliding panels, each choice kept in SetItem rows 51..57.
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

class DressUp : public stage::Layer {
public:
    static constexpr int kCategoryCount = 7;
    static constexpr int kItemCount = 10;
    // SetItem row of category k is kFirstRow + k.
    static constexpr int kFirstRow = 50;

    static stage::Scene* createScene();
    bool init() override;

    void createBody();
    void MItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    // true: the categories come back, the items and the close button go; false: the reverse.
    void panelInOut(bool showCategories);

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void createCategoryPanel();
    void createItemPanel();
    void applyItem(int k, int n);
    void checkComplete();

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* closeButton = nullptr;
    stage::Layer* bodyLayer = nullptr;
    stage::Layer* faceLayer = nullptr;
    stage::Sprite* dressBase = nullptr;
    stage::Sprite* dressOverlay = nullptr;
    stage::Sprite* accessory = nullptr;
    makeupface::Layers face;
    stage::ui::ScrollView* categoryPanel = nullptr;
    stage::ui::ScrollView* itemPanel = nullptr;
    std::array<stage::ui::Button*, kItemCount + 1> thumbnails{};  // [1..10]
    int32_t currentCategory = 0;                                  // 0 while the categories are shown
    std::array<bool, kCategoryCount + 1> categoryUsed{};          // [1..7]
    bool completed = false;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
