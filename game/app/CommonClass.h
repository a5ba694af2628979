// The overlay every activity adds on top: banner strip, level button, next button, back key.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CommonClass : public stage::Layer {
public:
    static CommonClass* create();
    bool init() override;

    // The activity is complete: the level button goes, the next button pulses.
    void ViewComplete();
    void keybackOn();
    // The banner strip and the two buttons, for scenes that move them or make the strip transparent.
    stage::Sprite* getBannerStrip() const { return strip; }
    stage::Sprite* getLevelButton() const { return levelButton; }
    stage::Sprite* getNextButton() const { return nextButton; }

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    void onKeyReleased(stage::KeyCode keyCode, stage::Event* event);

private:
    void leaveToLevelSelection();

    stage::Sprite* strip = nullptr;
    stage::Sprite* levelButton = nullptr;
    stage::Sprite* nextButton = nullptr;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::RefPtr<stage::EventListenerKeyboard> keyListener;
    stage::Vec2 touchPoint;
};
