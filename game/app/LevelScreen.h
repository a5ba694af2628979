// Level selection: the level pictures on a paged view; opens on the page of the current level.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <vector>

// Holds the chooser's widgets and its two input listeners between init and the change of scene.
// The plain pointers name sprites and widgets placed in the layer's node tree, while the listeners
// are held by reference so that handlers can switch them off at any later time.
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
    std::vector<stage::ui::Button*> levelButtons;  // by level number, from 1
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    // Null until EnableKeyback runs, two seconds after init; test it before use elsewhere.
    stage::RefPtr<stage::EventListenerKeyboard> keyListener;
    stage::Vec2 touchPoint;
};
