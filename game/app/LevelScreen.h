// Level selection: eleven level pictures on a paged view; opens on the page of the current level.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

class LevelScreen : public stage::Layer {
public:
    static stage::Scene* createScene();
    bool init() override;

    void SelectLevel(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void ReplaceScene();
    void EnableKeyback();
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    void onKeyReleased(stage::KeyCode keyCode, stage::Event* event);

private:
    stage::Sprite* homeButton = nullptr;
    stage::Sprite* background = nullptr;
    stage::ui::PageView* pageView = nullptr;
    stage::ui::Button* levelButtons[12] = {};  // by level number 1 to 11
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::RefPtr<stage::EventListenerKeyboard> keyListener;
    stage::Vec2 touchPoint;
};
