// Level 1: the groom and the bride chat in thirteen speech bubbles, typed letter by letter.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/CommonClass.h"

#include <string>
#include <vector>

class ChatView : public stage::Layer {
public:
    static constexpr int kLineCount = 13;
    // The dialogue by line index: even lines are the boy's, odd lines the girl's.
    static const char* const kDialogue[kLineCount];

    static stage::Scene* createScene();
    bool init() override;

    void ChatAction();
    void LabelAction(const std::string& lineText);
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    enum class Side { Boy, Girl };
    void endOfLine(Side side);
    void slideSides(stage::Sprite* arrow, float dx);

    int32_t lineCounter = 0;
    stage::Layer* boySide = nullptr;
    stage::Layer* girlSide = nullptr;
    stage::Sprite* boyBubble = nullptr;
    stage::Sprite* girlBubble = nullptr;
    stage::Sprite* rightArrow = nullptr;
    stage::Sprite* leftArrow = nullptr;
    stage::Label* textLabel = nullptr;
    std::vector<std::string> prefixes;
    int32_t step = 0;
    CommonClass* overlay = nullptr;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
