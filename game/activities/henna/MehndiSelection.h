// Levels 7 and 8, first scene: the bare hand (or leg), a strip of ten henna designs and a preview
// of the chosen one in its stained red; the scene's own next sprite opens the application.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/app/CommonClass.h"

class MehndiSelection : public stage::Layer {
public:
    static constexpr int kDesignCount = 10;

    static stage::Scene* createScene();
    bool init() override;

    // Every thumbnail's touch events; a touch that ends on a thumbnail chooses its design.
    void MainItemSelect(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void adjustOverlayForLeg();
    void createBody();
    void createStrip();

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* body = nullptr;
    stage::Sprite* preview = nullptr;
    stage::Sprite* nail = nullptr;
    stage::Sprite* panel = nullptr;
    stage::ui::ScrollView* strip = nullptr;
    stage::Sprite* nextSprite = nullptr;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
