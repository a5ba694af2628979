// Henna application: four tools in a fixed order over the hand or the leg, each step celebrated,
// the last one releasing the overlay's next button.
#include "game/activities/henna/MehndiView.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/activities/henna/HennaCheckpoints.h"
#include "game/activities/henna/HennaFiles.h"
#include "game/activities/henna/MehndiSelection.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/ToolStates.h"

#include <cmath>

using namespace stage;

namespace {

// Per tool: where its panel icon sits (before iDiffY), where its image goes relative to the
// touch while moving, and where the probe goes relative to the touch (tool 1 probes its stamps).
struct ToolPlace {
    const char* iconImage;
    const char* toolImage;
    // Kept without iDiffY, which iconPosition adds at the time of the call.
    Vec2 icon;
    Vec2 inHandOffset;
    // For tool 4 the probe lies (175, 120) from the touch and the image (90, 80), so the probe is
    // (85, 40) away from the image's position. Tool 1's entry is not read, as the stamps place its
    // probe.
    Vec2 probeOffset;
};
// Tools are numbered from 1, because activeTool 0 means an empty hand; tool n is therefore entry n
// - 1 here and in the icon and tool arrays.
const ToolPlace kToolPlaces[MehndiView::kToolCount] = {
    {"HMPanelTool1.png", "HMTool1.png", {114, 945}, {0, 0}, {0, 0}},
    {"HMPanelTool2.png", "HMTool2.png", {311, 953}, {0, 100}, {0, 100}},
    {"HMPanelTool3.png", "HMTool3.png", {475, 949}, {0, 20}, {0, 40}},
    {"HMPanelTool4.png", "HMTool4.png", {676, 946}, {90, 80}, {175, 120}},
};

// The cone's tip lies below and left of the finger; its stamps are twice the brush image.
constexpr Vec2 kStampOffset{-60, -100};
constexpr float kStampScale = 2;
// Tools 2 and 4 appear this far above the finger when picked up.
constexpr Vec2 kPickUpOffset{0, 70};

Vec2 iconPosition(int n) { return {kToolPlaces[n - 1].icon.x, iDiffY + kToolPlaces[n - 1].icon.y}; }

void stopEffect(unsigned id) { SimpleAudioEngine::getInstance()->stopEffect(id); }

}  // namespace

// SelectedMehndi must already hold a design number, since createBody puts it into the image file
// names.
Scene* MehndiView::createScene() { return createSceneWith<MehndiView>(); }

bool MehndiView::init()
{
    if (!Layer::init()) return false;
    activeTool = 0;
    overlay = CommonClass::create();
    addChild(overlay, 1000);

    // The position is provisional: placeOverlayButtons sets the real one from the level button, so
    // it needs both the overlay and this arrow to exist.
    backArrow = createSprite(this, "uiNext.png", {0, 0}, 100);
    backArrow->setFlippedX(true);
    SdkboxHelper::hideBanner();
    overlay->getBannerStrip()->setOpacity(0);
    placeOverlayButtons();

    const Size window = Director::getInstance()->getVisibleSize();
    background = createSprite(this, "LMBg.jpg", {window.width / 2, window.height / 2});
    background->setScale(1, bgS);

    createBody();
    // The probe takes the same scale as the stamps, because drawWithCone tests the checkpoints
    // against its bounding box.
    probe = createProbe(this, kStampScale);
    // The canvas takes a picture of the body and the design, so both must have been created by
    // now.
    createCanvas();
    createPanel();
    createTools();

    DummyPushBack();
    if (isHandMehndi) {
        // Rect takes origin and size: this zone covers x 75 to 275 and y 325 to 825. A probe in
        // either zone counts as working on the body.
        zones[0] = Rect(75, 325, 200, 500);
        zones[1] = Rect(512, 325, 200, 500);
    } else {
        zones[0] = Rect(125, 220, 185, 500);
        zones[1] = Rect(455, 135, 185, 500);
    }

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void MehndiView::onExit()
{
    // Leaving through the back key with the dryer or the shower in the hand: no sound outlives the scene.
    if (activeTool != 0) stopEffect(currentSoundId);
    Layer::onExit();
}

void MehndiView::placeOverlayButtons()
{
    Sprite* level = overlay->getLevelButton();
    Sprite* next = overlay->getNextButton();
    if (isHandMehndi) {
        // The panel holds the top: the buttons and the back arrow go to the lower left and right.
        const float y = iDiffY < 100 ? 76 - iDiffY : 176 - iDiffY;
        // The step at 100 keeps the buttons on the screen: iDiffY 50 gives 26, and iDiffY 150
        // gives 26 as well.
        level->setPositionY(y);
        next->setPositionY(y);
        backArrow->setPosition({level->getPositionX(), level->getPositionY() + 120});
    } else {
        for (Sprite* button : {level, next}) {
            button->setPositionY(button->getPositionY() - 250);
            if (iDiffY < 100) button->setPositionY(button->getPositionY() + 125);
        }
        // Measured from the level button after its move, so this has to follow the loop.
        backArrow->setPosition({level->getPositionX(), level->getPositionY() - 120});
    }
}

// The fresh and the red design lie at the same place, so that the shower can fade one into the
// other. Two of the sprites also store progress: the red design's tag counts for tool 2 and its
// opacity for tool 4, while the tag of toolThreeCounter counts for tool 3.
void MehndiView::createBody()
{
    if (isHandMehndi) {
        // The hands lie fingers down, wrists under the panel.
        body = createSprite(this, "HMHand.png", {384, iDiffY + 555});
        design = createSprite(this, numberedFile("HMMehndi%d.png", SelectedMehndi), {384, iDiffY + 549});
        redDesign = createSprite(this, numberedFile("HMRedMehndi%d.png", SelectedMehndi), {384, iDiffY + 549});
        toolThreeCounter = createSprite(this, "HMNail0.png", {384, iDiffY + 350}, 2);
        for (Sprite* flipped : {body, design, redDesign, toolThreeCounter}) flipped->setFlippedY(true);
    } else {
        body = createSprite(this, "LMLeg.png", {389, iDiffY + 518});
        design = createSprite(this, numberedFile("LMMehndi%d.png", SelectedMehndi), {390, iDiffY + 444});
        redDesign = createSprite(this, numberedFile("LMRedMehndi%d.png", SelectedMehndi), {390, iDiffY + 444});
        redDesign->setTag(0);
        // The leg has no nail overlay; this sprite is parked and serves through its tag as tool
        // 3's counter.
        toolThreeCounter = createSprite(this, numberedFile("LMRedMehndi%d.png", 1), kParked);
        toolThreeCounter->setTag(0);
    }
    // The faint value is meant for the canvas picture; createCanvas raises the design to full
    // opacity once that is taken.
    design->setOpacity(80);
    redDesign->setOpacity(0);
}

void MehndiView::createCanvas()
{
    // The canvas holds the body with a faint design; the cone's stamps erase it down to the full
    // design underneath.
    const Size window = Director::getInstance()->getVisibleSize();
    const float height = window.height + 2 * iDiffY;
    canvas.create(this, {window.width, height}, {window.width / 2, height / 2}, 0);
    canvas.snapshot(this, {body, design});
    // The picture has to be drawn while the design is still at opacity 80. Raising the opacity
    // before the flush could put the full design into the canvas, and the cone would then reveal
    // nothing new.
    Director::getInstance()->flush();
    design->setOpacity(255);
}

void MehndiView::createPanel()
{
    panel = isHandMehndi ? createSprite(this, "HMPanel.png", {384, iDiffY + 968})
                         : createSprite(this, "LMPanel.png", {384, iDiffY + 916});
    for (int n = 1; n <= kToolCount; ++n) {
        icons[n - 1] = createSprite(this, kToolPlaces[n - 1].iconImage, iconPosition(n));
        // Opacity doubles as the lock: onTouchBegan accepts an icon at exactly 255, so just the
        // first tool can be picked at the start.
        if (n > 1) icons[n - 1]->setOpacity(150);
    }
}

void MehndiView::createTools()
{
    for (int n = 1; n <= kToolCount; ++n) tools[n - 1] = createSprite(this, kToolPlaces[n - 1].toolImage, kParked, 5);

    Sprite* dryer = inHand(2);
    // The fan and the air are children of the dryer and move with it; their negative order draws
    // them behind it.
    dryerFan = createSprite(dryer, "HMTool21.png", {109, 210}, -1);
    dryerFan->runAction(RepeatForever::create(RotateBy::create(0.1f, 360)));
    const Size dryerSize = dryer->getContentSize();
    dryerAir = createSprite(dryer, "HMTool22.png", {dryerSize.width / 2, dryerSize.height / 2}, -2);

    Sprite* showerHead = inHand(4);
    const Size showerSize = showerHead->getContentSize();
    shower = ParticleSystemQuad::create("showerParticle.plist");
    showerHead->addChild(shower);
    shower->setPosition({0.85f * showerSize.width, 0.72f * showerSize.height});
    shower->setRotation(-40);
    shower->setVisible(false);
}

void MehndiView::DummyPushBack() { checkpoints.fill(isHandMehndi ? kHandCheckpoints : kLegCheckpoints, {0, iDiffY}); }

// A call during the rest is dropped, not queued, and leaves currentSoundId unchanged. With rest 1,
// a call half a second after a sound started plays nothing.
void MehndiView::playRepetSound(const std::string& file, float rest)
{
    if (soundGuard) return;
    soundGuard = true;
    currentSoundId = SimpleAudioEngine::getInstance()->playEffect(file, false, 1, 0, 1);
    runAction(Sequence::create(DelayTime::create(rest), CallFunc::create([this] { soundGuard = false; })));
}

// The leading :: reaches the free helper; without it the name would find this one-argument member
// and the call would not compile.
void MehndiView::touchStop(float delay) { ::touchStop(this, touchListener.get(), delay); }

bool MehndiView::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // Starts the cone's next stroke at this touch; otherwise the first move would stamp a line
    // from where the last stroke ended.
    previousPoint = touchPoint;

    if (backArrow->getBoundingBox().containsPoint(touchPoint)) {
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(backArrow);
        Director::getInstance()->replaceScene(TransitionFade::create(0, MehndiSelection::createScene()));
    }

    for (int n = 1; n <= kToolCount; ++n) {
        // Three conditions guard the pick: the touch is on the icon, no tool is in the hand, and
        // the icon is at full opacity. Locked and finished tools stand at 150 and fail the last
        // one.
        if (icon(n)->getBoundingBox().containsPoint(touchPoint) && activeTool == 0 && icon(n)->getOpacity() == 255) {
            pickTool(n);
            break;
        }
    }
    return true;
}

// Takes tool n into the hand and hides the ways out of the scene until onTouchEnded or
// completeTool brings them back. Tools 1 and 3 stay parked until the first move places them, while
// 2 and 4 appear at once.
void MehndiView::pickTool(int n)
{
    backArrow->setScale(0);
    overlay->getLevelButton()->setScale(0);
    activeTool = n;
    tapSound();
    SimpleEffect(icon(n));
    icon(n)->setVisible(false);
    switch (n) {
    case 1: icon(1)->setVisible(true); break;  // the cone's icon stays while it draws
    case 2:
        inHand(2)->setPosition(touchPoint + kPickUpOffset);
        // This sound loops, so its id must be kept: onTouchEnded, completeTool and onExit need it
        // to end the sound.
        currentSoundId = SimpleAudioEngine::getInstance()->playEffect("MehndiDry.mp3", true, 1, 0, 1);
        break;
    case 4:
        shower->setVisible(true);
        inHand(4)->setPosition(touchPoint + kPickUpOffset);
        currentSoundId = SimpleAudioEngine::getInstance()->playEffect("Shower.mp3", true, 1, 0, 1);
        break;
    default: break;
    }
}

void MehndiView::onTouchMoved(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // completeTool sets activeTool to 0 in the middle of a touch, so the remaining moves of that
    // touch end here.
    if (SelectedMehndi == 0 || activeTool == 0) return;

    inHand(activeTool)->setPosition(touchPoint + kToolPlaces[activeTool - 1].inHandOffset);
    switch (activeTool) {
    case 1: drawWithCone(); break;
    case 2:
    case 3: countInZone(activeTool); break;
    case 4: washInZone(); break;
    default: break;
    }
}

void MehndiView::drawWithCone()
{
    currentPoint = touchPoint;
    // The callback carries the probe along with the stamps, and the checkpoint test below uses the
    // place it was given last.
    canvas.stampAlong(previousPoint, currentPoint, kStampOffset, kStampScale, nullptr,
                      [this](const Vec2& at) { probe->setPosition(at); });
    Director::getInstance()->flush();
    // The next stretch starts where this one ended, which leaves no gap between two moves.
    previousPoint = currentPoint;

    // One checkpoint per move at most, however many the probe covers.
    if (!checkpoints.removeFirstInside(probe->getBoundingBox())) return;
    playRepetSound("Mask Spread.mp3", 1);
    // With the hand's 59 points the tool is done at the 50th removal, with the leg's 63 at the
    // 54th. Points already passed stay removed when the finger lifts, so a drawing can be finished
    // in several strokes.
    if (checkpoints.remaining() > kCheckpointsLeftWhenDrawn) return;
    completeTool(1);
}

bool MehndiView::inZone(const Vec2& point) const
{
    return zones[0].containsPoint(point) || zones[1].containsPoint(point);
}

// Progress grows with moves inside a zone, not with time. From tag 0, 125 moves bring it to 250,
// and the next move in a zone finds it above 249 and completes the tool. The tag survives lifting
// the finger.
void MehndiView::countInZone(int n)
{
    probe->setPosition(touchPoint + kToolPlaces[n - 1].probeOffset);
    if (!inZone(probe->getPosition())) return;
    Sprite* counter = n == 2 ? redDesign : toolThreeCounter;
    if (counter->getTag() == kDone) return;
    if (counter->getTag() > 249) {
        completeTool(n);
        return;
    }
    counter->setTag(counter->getTag() + 2);
    // Tool 2 must not play a sound this way: it would overwrite currentSoundId, and the looping
    // dryer sound could no longer be stopped.
    if (n == 3) playRepetSound("MaskSfx.mp3", 0.42f);
}

// Fades the fresh design out while the red one comes in, with the red opacity as the progress
// counter. After 125 moves in a zone they stand at 5 and 250, and the next one completes the tool.
void MehndiView::washInZone()
{
    probe->setPosition(touchPoint + kToolPlaces[3].probeOffset);
    if (!inZone(probe->getPosition())) return;
    if (redDesign->getOpacity() == kDone) return;
    // Stopping above 249 also keeps both values in the range of a byte: the red opacity can't pass
    // 251 by steps of 2.
    if (redDesign->getOpacity() > 249) {
        completeTool(4);
        return;
    }
    redDesign->setOpacity(static_cast<uint8_t>(redDesign->getOpacity() + 2));
    design->setOpacity(static_cast<uint8_t>(design->getOpacity() - 2));
}

// Runs inside onTouchMoved while the finger is still down. It settles the tool's end state,
// celebrates, empties the hand and locks touches; the actions at the end then park the tool, open
// the next one and unlock.
void MehndiView::completeTool(int n)
{
    backArrow->setScale(1);
    overlay->getLevelButton()->setScale(1);

    switch (n) {
    case 1:
        DummyPushBack();
        // The cone's icon stayed visible during the drawing; 254 looks the same as 255 but fails
        // the pick test.
        icon(1)->setOpacity(254);
        canvas.clear();  // the whole design shows
        break;
    case 2:
    case 3:
        stopEffect(currentSoundId);
        (n == 2 ? redDesign : toolThreeCounter)->setTag(kDone);
        break;
    case 4:
        stopEffect(currentSoundId);
        shower->setVisible(false);
        // The fade stops at 250 and 5, so the exact end values are set here.
        redDesign->setOpacity(255);
        design->setOpacity(0);
        break;
    default: break;
    }

    const Vec2 left = isHandMehndi ? Vec2{158, iDiffY + 577} : Vec2{244, iDiffY + 516};
    const Vec2 right = isHandMehndi ? Vec2{611, iDiffY + 577} : Vec2{538, iDiffY + 516};
    addStepParticle(this, left);
    addStepParticle(this, right);
    appriciation();
    particleSound();

    // With the hand empty, lifting the finger makes onTouchEnded return early and not start a
    // second move of the same tool.
    activeTool = 0;
    touchListener->setEnabled(false);

    Sprite* tool = inHand(n);
    // The number is captured by value, since activeTool is already 0 when this runs.
    auto* backToPanel = CallFunc::create([this, tool, n] {
        tool->setPosition(kParked);
        icon(n)->setOpacity(150);
        icon(n)->setVisible(true);
        // Full opacity on the next icon is what unlocks it, and this keeps the tools in their
        // fixed order.
        if (n < kToolCount) icon(n + 1)->setOpacity(255);
    });
    // Touches come back 0.4 seconds after completion, when the tool is parked and the next icon is
    // open; after tool 4 they stay off.
    auto* carryOn = CallFunc::create([this, n] {
        if (n < kToolCount)
            touchListener->setEnabled(true);
        else
            finishActivity();
    });
    tool->runAction(
        Sequence::create(MoveTo::create(0.2f, iconPosition(n)), backToPanel, DelayTime::create(0.2f), carryOn));
}

void MehndiView::finishActivity()
{
    // completeTool has just shown the arrow again, so it has to be hidden once more.
    backArrow->setScale(0);
    activityComplete(this, overlay);  // the touch listener stays off: the overlay leads on
}

// Handles a finger lifted before the tool is done: the tool goes back to its icon, and
// checkpoints, tags and opacities keep their progress. The icon is still at 255, so the tool can
// be picked again.
void MehndiView::onTouchEnded(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (activeTool == 0) return;

    backArrow->setScale(1);
    overlay->getLevelButton()->setScale(1);
    shower->setVisible(false);
    stopEffect(currentSoundId);

    const int n = activeTool;
    activeTool = 0;
    // The lock of 0.3 seconds outlasts the way back of 0.25, so the tool can't be picked again
    // before it is parked.
    touchStop(0.3f);

    Sprite* tool = inHand(n);
    tool->runAction(Sequence::create(MoveTo::create(0.25f, iconPosition(n)), CallFunc::create([this, tool, n] {
                                         tool->setPosition(kParked);
                                         icon(n)->setVisible(true);
                                     })));
}
