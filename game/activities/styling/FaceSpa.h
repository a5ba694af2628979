// Level 6: the bride's face spa. Nine tool steps on a sliding panel: soap, rinse, towel, three
// face packs painted on and washed off, two steamers, then the finale.
#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/activities/styling/StrokeCanvas.h"
#include "game/app/CommonClass.h"

#include <functional>
#include <string>
#include <vector>

namespace stage {
class ParticleSystemQuad;
}

class FaceSpa : public stage::Layer {
public:
    // Tool indices on the panel.
    static constexpr int kPlaceholder = 0, kSoap = 1, kShower = 2, kTowel = 3, kPackDisplay = 4, kApplicator = 5,
                         kSteamer1 = 6, kSteamer2 = 7, kToolCount = 8;

    static stage::Scene* createScene();
    bool init() override;
    void onExit() override;

    void createBody();
    void HaldiDone();
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);
    void onTouchMoved(stage::Touch* touch, stage::Event* event);
    void onTouchEnded(stage::Touch* touch, stage::Event* event);
    void touchStop(float delay);
    void toolsMoving();
    void toolsMoving1();

    // The face packs: snapshot at pick-up, then stamps and coverage on every move.
    void visitAll();
    void masking();
    // Plays `file` once unless the last call's guard of `guardSeconds` still runs.
    void playSound(const std::string& file, float guardSeconds);

    // The hair and the steam.
    void soapAction();
    void soapRemover();
    void combAction();
    void steaming();

    // Read-only views for tests and tools.
    size_t remainingCheckpoints() const { return checkpoints.remaining(); }
    const StrokeCanvas& strokeCanvas() const { return canvas; }
    int activeTool() const { return toolIndex; }
    int currentPanelStage() const { return panelStage; }

private:
    // Sends the held tool `k` back to its panel slot, dimmed, then runs `followUp`.
    void toolReturn(int k, const std::function<void()>& followUp);
    // The held tool `k` has finished its panel stage: the stage's tools are withdrawn, `k`
    // returns, and the panel moves on.
    void endStage(int k);
    // The tools the current panel stage slides out when it ends.
    std::vector<int> stageTools() const;
    void startHint(const stage::Vec2& start, const stage::Vec2& a, const stage::Vec2& b);
    void armHint(const stage::Vec2& start, const stage::Vec2& a, const stage::Vec2& b);
    void closeEyes();
    void openEyes();
    void slideIn(int k, const std::function<void()>& then = nullptr);
    void slideOut(int k);
    void placeRight(int k);
    void changePack(const char* display, const char* applicator, const char* pack, const char* applicatorInHand);
    stage::Sprite* bodySprite(const char* file, const stage::Vec2& position);

    CommonClass* overlay = nullptr;
    stage::Sprite* tools[kToolCount] = {};
    stage::Vec2 savedPositions[kToolCount];
    stage::Sprite* inHand[kToolCount] = {};  // none for the placeholder and the pack display
    stage::ParticleSystemQuad* showerParticle = nullptr;
    int toolIndex = 0;
    int panelStage = 1;
    bool isHairWet = true;

    // The bride.
    std::vector<stage::Node*> faceSnapshot;  // what the applicator's snapshot draws, in order
    stage::Sprite* hairOne = nullptr;
    stage::Sprite* wetHair = nullptr;
    stage::Sprite* eyeLash = nullptr;
    stage::Sprite* eyeBlink = nullptr;
    stage::Sprite* facePack = nullptr;
    stage::Sprite* hintHand = nullptr;
    std::vector<stage::Sprite*> blobs;
    int blobCounter = 0;
    int steamCounter = 0;

    // The stroke mechanic.
    StrokeCanvas canvas;
    CoverageCheckpoints checkpoints;
    stage::Sprite* probe = nullptr;
    stage::Vec2 previousPoint;
    stage::Vec2 currentPoint;
    bool isSnapshotNeeded = true;
    unsigned currentSoundId = 0;
    unsigned loopSoundId = 0;  // the shower's or a steamer's loop while held (rubbing sounds take currentSoundId)
    bool isSoundGuard = false;

    stage::RefPtr<stage::EventListenerTouchOneByOne> touchListener;
};
