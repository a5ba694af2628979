// Level 3, first screen: the groom's and the bride's names and the wedding date for the card.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "game/app/CommonClass.h"

#include <cstdint>
#include <string>

class NamePopup : public stage::Layer, public stage::ui::EditBoxDelegate {
public:
    static constexpr int kFieldCount = 5;  // tags 1..5 edit editName[1..5]

    static stage::Scene* createScene();
    bool init() override;

    void editBoxEditingDidBegin(stage::ui::EditBox* editBox) override;
    void editBoxTextChanged(stage::ui::EditBox* editBox, const std::string& text) override;
    void editBoxEditingDidEnd(stage::ui::EditBox*) override {}
    void editBoxEditingDidEndWithAction(stage::ui::EditBox*, EditBoxEndAction) override {}
    void editBoxReturn(stage::ui::EditBox*) override {}

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    void touchStop(float delay);

private:
    void createEditBoxes();
    void nextPressed();
    void skipPressed();
    // The first complaint about editName's entries, or "" when the card can be made.
    static std::string entryProblem();

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* board = nullptr;
    stage::ui::EditBox* editBoxes[kFieldCount + 1] = {};  // by tag; [0] unused
    stage::Sprite* nextButton = nullptr;
    stage::Sprite* closeButton = nullptr;
    int32_t activeField = 0;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
    stage::Vec2 touchPoint;
};
