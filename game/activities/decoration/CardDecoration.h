// Level 3, the invitation card: a card picture, two decorations and one of ten texts, with the
// couple's names and the wedding date printed on it; shared as a picture once it is complete.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/activities/decoration/CategoryPanel.h"
#include "game/activities/decoration/DecorationChoices.h"
#include "game/app/CommonClass.h"

#include <array>
#include <cstdint>
#include <string>

class CardDecoration : public stage::Layer {
public:
    static constexpr int32_t kCategories = 4;  // card picture, frame, motif, text
    static constexpr int32_t kThumbnails = 10;
    static constexpr int32_t kTextCategory = 4;
    // The invitation texts by thumbnail tag 1..10 ([0] unused).
    static const char* const kInvitationTexts[kThumbnails + 1];

    static stage::Scene* createScene();
    bool init() override;

    void MItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void SelectItem(stage::Ref* sender, stage::ui::Widget::TouchEventType type);
    void panelInOut(bool showTabs);
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

private:
    void createCard();
    void createPanel();
    void share();

    CommonClass* overlay = nullptr;
    stage::Sprite* background = nullptr;
    // The panel sprite, close button, current category, tabs, strip and thumbnails.
    decoration::CategoryPanel categoryPanel{{.prefix = "Card",
                                             .categories = kCategories,
                                             .thumbnails = kThumbnails,
                                             .stripLengths = 2,
                                             .pauseAfterOpening = false,
                                             .pauseAfterClosing = true}};
    stage::Sprite* shareButton = nullptr;
    stage::Layer* cardLayer = nullptr;                      // the only thing drawn into the shared picture
    std::array<stage::Sprite*, kCategories> itemSprites{};  // categories 1..3, index 0 unused
    stage::Label* textLabel = nullptr;
    decoration::DecorationChoices choices{kCategories};
    stage::ui::ScrollView* tabHolder = nullptr;
    stage::Vec2 touchPoint;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
