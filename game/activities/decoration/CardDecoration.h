// Level 3, the invitation card: a card picture, two decorations and a text, with the names and date.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/CommonClass.h"

#include <cstdint>
#include <string>

class CardDecoration : public stage::Layer {
public:
    static constexpr int kCategoryCount = 4;
    static constexpr int kThumbnailCount = 10;
    // The invitation texts by thumbnail tag 1..10 ([0] unused).
    static const char* const kInvitationTexts[kThumbnailCount + 1];

    static stage::Scene* createScene();
    bool init() override;

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void createCard();
    void share();

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* closeButton = nullptr;
    stage::Sprite* shareButton = nullptr;
    stage::Layer* cardLayer = nullptr;
    stage::Sprite* itemSprites[kCategoryCount] = {};  // categories 1..3 by index; [0] unused
    stage::Label* textLabel = nullptr;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
