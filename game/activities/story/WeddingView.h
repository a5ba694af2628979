// Level 11: the wedding ceremony at the sacred fire, six steps from the garlands to the necklace.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/activities/styling/StrokeCanvas.h"
#include "game/app/CommonClass.h"

#include <array>
#include <functional>

class WeddingView : public stage::Layer {
public:
    static stage::Scene* createScene();
    bool init() override;

    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);

    void EnableTouch();
    void DisableTouch();
    // Locks input for `seconds` while a step animates. (Its name is the described interface's: keep it.)
    void TouchMethod(float seconds);
    void hintShow(int hint);

private:
    void addSceneContents();
    void addTools();
    void addPicturePopup();
    void openPicture(int pictureNumber);
    void startRubbing();
    void rub();
    void slideTools(stage::Sprite* used, stage::Sprite* next);
    void pickUp(stage::Sprite* tool, stage::Sprite* inHand);
    // Tool 1, 2 or 6 is chosen: its item is in the player's hand.
    bool itemInHand() const;
    // The item has reached its target: the icon goes, the sparkle plays, input rests for 1 s.
    void celebrateGift(stage::Sprite* icon, stage::Sprite* inHand, stage::Sprite* target);
    void returnItem(stage::Sprite* inHand, const std::function<void()>& whenBack);
    void ceremonyDone();

    CommonClass* overlay = nullptr;
    // Tools 1 to 6 at indices 1 to 6 (index 0 unused, so the numbers read as in the ceremony).
    std::array<stage::Sprite*, 7> tools{};
    stage::Sprite* icon1a = nullptr;
    stage::Sprite* icon1b = nullptr;
    stage::Sprite* icon2 = nullptr;
    stage::Sprite* icon6 = nullptr;
    stage::Sprite* inHand1 = nullptr;
    stage::Sprite* inHand2 = nullptr;
    stage::Sprite* inHand6 = nullptr;
    stage::Sprite* target1a = nullptr;
    stage::Sprite* target1b = nullptr;
    stage::Sprite* target2 = nullptr;
    stage::Sprite* target6 = nullptr;
    stage::Sprite* headMark = nullptr;
    stage::Vec2 startPoint;

    stage::Layer* popup = nullptr;
    stage::Sprite* popupBackdrop = nullptr;
    stage::Sprite* picture = nullptr;
    stage::Sprite* pictureOverlay = nullptr;  // "WVUse41.png", shown with picture 4
    stage::Label* title = nullptr;
    stage::Sprite* closeUpMark = nullptr;
    std::array<stage::ParticleSystemQuad*, 5> flowers{};

    StrokeCanvas canvas;
    stage::Sprite* probe = nullptr;
    CoverageCheckpoints checkpoints;
    stage::Sprite* hintHand = nullptr;

    stage::Vec2 touchPoint;
    stage::Vec2 touchLocation;          // screen coordinates, for the rubbing distance
    stage::Vec2 previousTouchLocation;  // screen coordinates
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
