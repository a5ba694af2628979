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
    // An item dragged from its tool onto the couple: picked up with the tap sound, given with a
    // sparkle and its sound as soon as the item in hand covers the target's centre.
    struct Gift {
        stage::Sprite* tool = nullptr;
        stage::Sprite* icon = nullptr;    // on the tool: the item still to give
        stage::Sprite* inHand = nullptr;  // follows the finger; both garlands share tool 1's
        stage::Sprite* target = nullptr;  // on the couple, shown once given
        int hint = 0;                     // hintShow's number: from the tool to the target
        bool chosen() const;              // the item is in the player's hand
    };
    // hintShow's numbers; any other only shows the hand where it is.
    enum Hint { kGroomGarlandHint = 1, kBrideGarlandHint, kKnotHint, kMangalsutraHint, kSindoorHint };

    void addSceneContents();
    void addTools();
    void addPicturePopup();
    void openPicture(stage::Sprite* tool, int pictureNumber, stage::Sprite* nextTool);
    void startRubbing();
    void rub();
    void slideTools(stage::Sprite* used, stage::Sprite* next);
    void pickUp(const Gift& gift);
    bool itemInHand() const;
    void carry(const Gift& gift);  // the item in hand follows the finger
    // The item in hand covers the centre of the gift's target.
    bool reached(const Gift& gift) const;
    // The gift is given: its icon goes, the sparkle plays, input rests for 1 s.
    void celebrateGift(const Gift& gift);
    void returnItem(const Gift& gift, const std::function<void()>& whenBack);
    void ceremonyDone();

    CommonClass* overlay = nullptr;

    // The steps in the order the player goes through them, each on a tool of its own (the two
    // garlands share the first).
    Gift groomGarland{.hint = kGroomGarlandHint};  // 1a: a garland onto the groom
    Gift brideGarland{.hint = kBrideGarlandHint};  // 1b: then one onto the bride
    Gift knot{.hint = kKnotHint};                  // 2: the sash tied between them
    stage::Sprite* offeringTool = nullptr;         // 3: a tap opens the couple at the fire
    stage::Sprite* pheraTool = nullptr;            // 4: a tap opens the rounds, with the title
    stage::Sprite* sindoorTool = nullptr;          // 5: a tap opens the close-up the mark is rubbed onto
    Gift mangalsutra{.hint = kMangalsutraHint};    // 6: the necklace onto the bride
    stage::Sprite* headMark = nullptr;             // the sindoor on the bride once rubbed on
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
