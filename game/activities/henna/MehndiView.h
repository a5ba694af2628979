// Levels 7 and 8, second scene: the chosen henna design applied in four tool steps — the cone
// draws it, the dryer dries it, the lemon pad is rubbed over it, the shower washes it off and
// leaves the red stain.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/activities/styling/StrokeCanvas.h"
#include "game/app/CommonClass.h"

#include <string>

class MehndiView : public stage::Layer {
public:
    static constexpr int kToolCount = 4;
    // Tool 1 is done once no more than this many checkpoints are left.
    static constexpr size_t kCheckpointsLeftWhenDrawn = 9;
    // A counter or the red design's opacity at this value means the tool is done.
    static constexpr int kDone = 255;

    static stage::Scene* createScene();
    bool init() override;
    void onExit() override;

    // The checkpoint list of the body part, shifted up by iDiffY like the body. (Its name is the
    // described interface's: keep it.)
    void DummyPushBack();
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    // Plays `file` once unless a sound played less than `rest` seconds ago (one guard for all).
    void playRepetSound(const std::string& file, float rest);
    // Locks the scene's touches for `delay` seconds.
    void touchStop(float delay);
    // Tool 1's checkpoints not yet passed over.
    size_t checkpointsLeft() const { return checkpoints.remaining(); }

private:
    void placeOverlayButtons();
    void createBody();
    void createCanvas();
    void createPanel();
    void createTools();

    void pickTool(int n);
    void drawWithCone();
    void countInZone(int n);
    void washInZone();
    bool inZone(const stage::Vec2& point) const;
    void completeTool(int n);
    void finishActivity();

    stage::Sprite* icon(int n) const { return icons[n - 1]; }
    stage::Sprite* inHand(int n) const { return tools[n - 1]; }

    CommonClass* overlay = nullptr;
    stage::Sprite* backArrow = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* body = nullptr;
    stage::Sprite* design = nullptr;
    stage::Sprite* redDesign = nullptr;
    stage::Sprite* toolThreeCounter = nullptr;  // the nail overlay on the hand
    StrokeCanvas canvas;
    stage::Sprite* probe = nullptr;
    stage::Sprite* panel = nullptr;
    stage::Sprite* icons[kToolCount] = {};
    stage::Sprite* tools[kToolCount] = {};
    stage::Sprite* dryerFan = nullptr;
    stage::Sprite* dryerAir = nullptr;
    stage::ParticleSystemQuad* shower = nullptr;
    CoverageCheckpoints checkpoints;
    int activeTool = 0;
    stage::Vec2 previousPoint;
    stage::Vec2 currentPoint;
    stage::Vec2 touchPoint;
    stage::Rect zones[2];
    unsigned currentSoundId = 0;
    bool soundGuard = false;
    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
