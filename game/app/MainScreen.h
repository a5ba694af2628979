// The home screen: the couple, the fire, music, and the six buttons that slide in.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

class MainScreen : public stage::Layer {
public:
    static constexpr int kExitPopupTag = 1010;

    static stage::Scene* createScene();
    bool init() override;

    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void keybackOn();
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    void onKeyReleased(stage::KeyCode keyCode, stage::Event* event);

private:
    void addButtons();
    void share(stage::ui::Button* shareButton);

    // Its opacity is the leaving mark: 254 once play has been pressed.
    stage::Sprite* background = nullptr;
    stage::ui::Button* buttons[6] = {};
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::RefPtr<stage::EventListenerKeyboard> keyListener;
    stage::Vec2 touchPoint;
};
