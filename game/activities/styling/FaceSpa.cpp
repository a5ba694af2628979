// The face spa scene: the bride at the tub, the tool panel and its stages, picking up, dragging
// and dropping tools, the hint hand and the finale.
#include "game/activities/styling/FaceSpa.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/ToolStates.h"

using namespace stage;

namespace {

struct ToolSlot {
    const char* panelImage;
    Vec2 position;
};
// The rows follow the tool indices in FaceSpa.h, so swapping two rows would swap the pictures and
// slots of two tools.
const ToolSlot kTools[FaceSpa::kToolCount] = {
    {"SVtool11.png", {211, 1960}},  // placeholder above the visible area, never picked
    {"SVtool1.png", {260, 202}},   {"SVtool2.png", {532, 177}}, {"SVtool3.png", {397, 170}},
    {"SVtool41.png", {198, 206}},  {"SVtool4.png", {253, 231}}, {"SVtool5.png", {384, 250}},
    {"SVtool10.png", {384, 200}},
};

// The number of spots also sets the length of soap and rinse, because both compare blobCounter
// with the blob count minus three: 22 spots finish at 19 changes.
const Vec2 kBlobPositions[] = {
    {261, 750}, {284, 775}, {325, 801}, {384, 811}, {303, 578}, {271, 792}, {358, 832}, {313, 835},
    {261, 576}, {229, 572}, {429, 587}, {239, 646}, {460, 587}, {466, 632}, {273, 604}, {494, 588},
    {226, 603}, {401, 831}, {428, 796}, {455, 763}, {474, 737}, {262, 625},
};

// The hint hand's start and its two turning points, per tool.
struct Hint {
    Vec2 start, a, b;
};
const Hint kSoapHint{{323, 139}, {331, 781}, {450, 781}};
const Hint kTowelHint{{401, 129}, {331, 781}, {450, 781}};
const Hint kApplicatorHint{{274, 151}, {336, 628}, {436, 628}};
const Hint kSteamerHint{{410, 151}, {336, 628}, {436, 628}};

float windowWidth() { return Director::getInstance()->getWinSize().width; }

}  // namespace

Scene* FaceSpa::createScene() { return createSceneWith<FaceSpa>(); }

// The order matters: createBody() makes the hint hand that HaldiDone() starts at the end, and
// HaldiDone() also needs the panel tools.
bool FaceSpa::init()
{
    if (!Layer::init()) return false;
    isHairWet = true;
    isSnapshotNeeded = true;
    blobCounter = 0;
    steamCounter = 0;
    panelStage = 1;
    toolIndex = 0;

    overlay = CommonClass::create();
    addChild(overlay, 100);

    const Size visible = Director::getInstance()->getVisibleSize();
    Sprite* background = createSprite(this, "SVbg.jpg", {visible.width / 2, visible.height / 2});
    background->setScale(1, bgS);

    createBody();

    createSprite(this, "SVPenal.png", {384, 75});
    for (int k = 0; k < kToolCount; ++k) tools[k] = createSprite(this, kTools[k].panelImage, kTools[k].position);

    inHand[kSoap] = createSprite(this, "SVtool1.png", kParked);
    inHand[kShower] = createSprite(this, "SVuseTool2.png", kParked);
    inHand[kShower]->setAnchorPoint({0.15f, 0.1f});
    inHand[kTowel] = createSprite(this, "SVuseTool3.png", kParked);
    inHand[kApplicator] = createSprite(this, "SVuseTool4.png", kParked);
    inHand[kSteamer1] = createSprite(this, "SVuseTool5.png", kParked);
    inHand[kSteamer2] = createSprite(this, "SVuseTool10.png", kParked);

    const Size soap = inHand[kSoap]->getContentSize();
    ParticleSystemQuad* bubbles = ParticleSystemQuad::create("soapBubbles.plist");
    inHand[kSoap]->addChild(bubbles, -1);
    bubbles->setPosition({soap.width / 2, soap.height / 2});

    const Size shower = inHand[kShower]->getContentSize();
    showerParticle = ParticleSystemQuad::create("showerParticle.plist");
    inHand[kShower]->addChild(showerParticle, 0);
    showerParticle->setPosition({0.75f * shower.width, 0.73f * shower.height});
    showerParticle->setRotation(-20);
    showerParticle->setVisible(false);  // only while the shower is held

    // A duration of -1 keeps the steam running without end, so picking up a steamer has nothing to
    // restart.
    for (int k : {kSteamer1, kSteamer2}) {
        const Size steamer = inHand[k]->getContentSize();
        ParticleSystemQuad* steam = ParticleSystemQuad::create("ToolComplate1.plist");
        inHand[k]->addChild(steam, -1);
        steam->setPosition({0.5f * steamer.width, 0.85f * steamer.height});
        steam->setScale(0.4f);
        steam->setDuration(-1);
    }

    // Tools from the towel on wait off-screen to the right until their stage.
    const float w = windowWidth();
    // The slot must be saved before the shift. In a window 768 wide the towel's x of 397 is kept
    // while its sprite waits at 1165, and a slide of -768 lands it on the slot again.
    for (int k = 0; k < kToolCount; ++k) {
        savedPositions[k] = tools[k]->getPosition();
        if (k >= kTowel) tools[k]->setPosition({w + savedPositions[k].x, savedPositions[k].y});
    }

    HaldiDone();
    setScale(iSx, iSy);
    touchListener = addTouchListener(this);
    return true;
}

void FaceSpa::onExit()
{
    // Leaving through the back key with the shower or a steamer in the hand: no sound outlives the scene.
    if (toolIndex == kShower || toolIndex == kSteamer1 || toolIndex == kSteamer2)
        SimpleAudioEngine::getInstance()->stopEffect(loopSoundId);
    Layer::onExit();
}

Sprite* FaceSpa::bodySprite(const char* file, const Vec2& position) { return createSprite(this, file, position); }

// The parts that change later exist from the start: wet hair and foam at opacity 0, closed lids
// and face pack hidden. The steps then alter opacity or visibility instead of creating sprites.
void FaceSpa::createBody()
{
    bodySprite("FSWaterTub1.png", {385, 303});
    bodySprite("FSWater1.png", {370, 329});
    bodySprite("SVHair0.png", {363, 562});
    Sprite* character = bodySprite("SVcharacter.png", {375, 447});
    Sprite* waterFront = bodySprite("FSWater2.png", {373, 313});
    Sprite* tubFront = bodySprite("FSWaterTub2.png", {382, 255});
    Sprite* eyeWhite = bodySprite("SVEyeWhite.png", {364, 704});
    Sprite* eyeBalls = bodySprite("SVEyebvalls.png", {363, 704});
    Sprite* face = bodySprite("SVFace.png", {368, 722});
    Sprite* lips = bodySprite("SVLips.png", {369, 622});
    hairOne = bodySprite("SVHair1.png", {365, 774});
    wetHair = bodySprite("SVHair2.png", {346, 704});
    wetHair->setOpacity(0);
    Sprite* eyeBrow = bodySprite("SVEyebrow.png", {365, 737});
    eyeLash = bodySprite("SVEyelash.png", {364, 711});
    eyeBlink = bodySprite("SVEyeblink.png", {366, 714});
    eyeBlink->setVisible(false);
    facePack = bodySprite("SVmask2.png", {357, 630});
    facePack->setVisible(false);
    // The face pack is left out, so the picture that visitAll() takes for the applicator shows the
    // bare face.
    faceSnapshot = {character, eyeWhite, eyeBalls, face, lips, hairOne, eyeBrow, eyeLash, waterFront, tubFront};

    const Size win = Director::getInstance()->getWinSize();
    canvas.create(this, win, {win.width / 2, win.height / 2}, 0);
    probe = createProbe(this, 1.5f);

    hintHand = createSprite(this, "commonHint.png", kParked, 90);

    // A blob's opacity is its state: 0 is no foam, 255 is foam, and soapAction() and soapRemover()
    // test for exactly these values. An animation here may therefore change the scale but not the
    // opacity.
    for (const Vec2& at : kBlobPositions) {
        Sprite* blob = createSprite(this, "SVmask1.png", at);
        blob->setOpacity(0);
        // The random quotient runs from 0 to 1, so t is 1 to 2 seconds and s is 1.1 to 1.2; a draw
        // in the middle gives 1.5 and 1.15.
        const float t = 1.0f + static_cast<float>(random32()) / 4294967295.0f;
        const float s = 1.1f + 0.1f * static_cast<float>(random32()) / 4294967295.0f;
        blob->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(t, s), ScaleTo::create(t, 1))));
        blobs.push_back(blob);
    }
}

void FaceSpa::startHint(const Vec2& start, const Vec2& a, const Vec2& b)
{
    auto* loop = Sequence::create(RotateTo::create(0, 0), Place::create(start), DelayTime::create(0.5f),
                                  Spawn::create(JumpTo::create(0.8f, a, 100, 1), RotateTo::create(0.8f, 30)),
                                  MoveTo::create(0.4f, b), MoveTo::create(0.4f, a), MoveTo::create(0.4f, b));
    hintHand->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(), Repeat::create(loop, 4294967295u)));
}

// The old loop goes on running while the hand is hidden, so it must be stopped first or two loops
// would pull the hand to different places. The Show in startHint() brings back a hand that a
// pick-up has hidden.
void FaceSpa::armHint(const Vec2& start, const Vec2& a, const Vec2& b)
{
    hintHand->stopAllActions();
    startHint(start, a, b);
}

void FaceSpa::HaldiDone()
{
    tools[kSoap]->setOpacity(255);
    startHint(kSoapHint.start, kSoapHint.a, kSoapHint.b);
}

// The lash and the closed lids stand in for one another, so both must change together.
void FaceSpa::closeEyes()
{
    eyeLash->setVisible(false);
    eyeBlink->setVisible(true);
}

void FaceSpa::openEyes()
{
    eyeBlink->setVisible(false);
    eyeLash->setVisible(true);
}

void FaceSpa::touchStop(float delay) { ::touchStop(this, touchListener.get(), delay); }

// Returns true even where no tool is hit, so the rest of the touch still arrives; toolIndex is
// then 0 and the other handlers leave the tools alone.
bool FaceSpa::onTouchBegan(Touch* touch, Event*)
{
    currentPoint = touchPointIn(this, touch);
    // masking() stamps from previousPoint to currentPoint, so a value left from the last touch
    // would draw a line across the face to the new one.
    previousPoint = currentPoint;
    int k = 0;
    for (int i = 1; i < kToolCount && k == 0; ++i) {
        // The pack display has nothing to hold: it is never picked up, even while it is offered
        // during its first slide-in.
        if (i == kPackDisplay) continue;
        Sprite* tool = tools[i];
        // Exactly 255 means that a tool is offered: 254 looks much the same but cannot be picked,
        // and 150 marks a used tool. The visibility test rules out a tool still flying back to its
        // slot.
        if (tool->getBoundingBox().containsPoint(currentPoint) && tool->getOpacity() == 255 && tool->isVisible()) k = i;
    }
    if (k == 0) return true;

    tapSound();
    toolIndex = k;
    tools[k]->setVisible(false);
    hintHand->setVisible(false);
    const float x = currentPoint.x, y = currentPoint.y;
    auto* audio = SimpleAudioEngine::getInstance();
    switch (k) {
    case kSoap:
        closeEyes();
        inHand[kSoap]->setPosition({x, y + 100});
        break;
    case kShower:
        closeEyes();
        showerParticle->setVisible(true);
        // The first pick-up takes the snapshot and fills the checkpoints. The flag then stays
        // false until a step sets it again, so a player who lets go halfway keeps the progress.
        if (isSnapshotNeeded) {
            isSnapshotNeeded = false;
            visitAll();
        }
        inHand[kShower]->setPosition({x + 20, y + 120});
        currentSoundId = loopSoundId = audio->playEffect("Shower.mp3", true, 1, 0, 1);
        break;
    case kTowel: inHand[kTowel]->setPosition({x - 20, y + 30}); break;
    case kApplicator:
        if (isSnapshotNeeded) {
            isSnapshotNeeded = false;
            visitAll();
        }
        inHand[kApplicator]->setPosition({x, y + 45});
        break;
    case kSteamer1:
    case kSteamer2:
        // Interval 0 calls steaming() on each frame, so steam works while the finger rests; the
        // other tools act in onTouchMoved().
        schedule([this](float) { steaming(); }, 0, "steaming");
        inHand[k]->setPosition({x, y + 100});
        // Steam acts where the nozzle is from the start, not where the last tool left the probe.
        probe->setPosition({x, y + 150});
        currentSoundId = loopSoundId = audio->playEffect("spray.mp3", true, 1, 0, 1);
        break;
    default: break;
    }
    return true;
}

// The probe is moved before the tool's step runs, because the step reads its position. A step that
// finishes sets toolIndex to 0, and further moves of the same touch then reach the default case.
void FaceSpa::onTouchMoved(Touch* touch, Event*)
{
    currentPoint = touchPointIn(this, touch);
    const float x = currentPoint.x, y = currentPoint.y;
    switch (toolIndex) {
    case kSoap:
        inHand[kSoap]->setPosition({x, y + 100});
        probe->setPosition({x, y + 100});
        soapAction();
        break;
    case kShower:
        inHand[kShower]->setPosition({x, y});
        // Must equal kShowerOffset in FaceSpaStroke.cpp: stamps use that offset and checkpoints
        // use the probe, so a difference would count points away from the visible stroke.
        probe->setPosition({x + 65, y + 70});
        // The shower has two jobs: it rinses off the foam until combAction() has dried the hair
        // and cleared isHairWet, and after that it washes off the face packs.
        if (isHairWet)
            soapRemover();
        else
            masking();
        break;
    case kTowel:
        inHand[kTowel]->setPosition({x - 20, y + 30});
        probe->setPosition({x - 60, y + 110});
        combAction();
        break;
    case kApplicator:
        inHand[kApplicator]->setPosition({x - 30, y + 45});
        // Must equal kApplicatorOffset in the same way. With the finger at (400, 500), stamp and
        // probe are both at (300, 625).
        probe->setPosition({x - 100, y + 125});
        masking();
        break;
    case kSteamer1:
    case kSteamer2:
        inHand[toolIndex]->setPosition({x, y + 100});
        probe->setPosition({x, y + 150});
        break;
    default: break;
    }
}

// Handles a tool let go before its step is done. If the step finished during the touch, toolIndex
// is already 0 and toolReturn() is flying the tool back, so a second flight must not start here.
void FaceSpa::onTouchEnded(Touch* touch, Event*)
{
    currentPoint = touchPointIn(this, touch);
    if (toolIndex == 0) return;
    SimpleAudioEngine::getInstance()->stopAllEffects();
    touchStop(0.25f);
    const int k = toolIndex;
    toolIndex = 0;
    Sprite* panelTool = tools[k];
    // The panel picture reappears after 0.25 seconds, the time the held tool needs to reach the
    // slot. Its opacity is untouched, so it can be picked up again.
    runAction(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([panelTool] { panelTool->setVisible(true); })));
    if (inHand[k])
        inHand[k]->runAction(Sequence::create(MoveTo::create(0.25f, savedPositions[k]), Place::create(kParked)));
    openEyes();
    if (k == kShower) showerParticle->setVisible(false);
    if (k == kSteamer1 || k == kSteamer2) unschedule("steaming");
}

// Opacity 150 dims the tool and also keeps onTouchBegan() from picking it. The follow-up runs
// after the flight, once the panel picture is visible; it may be empty, as when soapAction()
// passes nullptr.
void FaceSpa::toolReturn(int k, const std::function<void()>& followUp)
{
    tools[k]->setOpacity(150);
    Sprite* panelTool = tools[k];
    auto* back = CallFunc::create([panelTool, followUp] {
        panelTool->setVisible(true);
        if (followUp) followUp();
    });
    inHand[k]->runAction(Sequence::create(MoveTo::create(0.3f, savedPositions[k]), Place::create(kParked), back));
}

void FaceSpa::endStage(int k)
{
    // A tool of the stage that is still offered leaves with it: the soap, when the shared count
    // lets the rinse finish first, could otherwise be caught on its way out and lather the hair
    // again with no rinse to follow.
    for (int t : stageTools())
        if (tools[t]->getOpacity() == 255) tools[t]->setOpacity(254);
    toolReturn(k, [this] { toolsMoving(); });
}

void FaceSpa::slideOut(int k) { tools[k]->runAction(MoveBy::create(1.0f, {-windowWidth(), 0})); }

// The slide covers one window width, so the tool must start exactly that far to the right of its
// slot, where init() or placeRight() puts it.
void FaceSpa::slideIn(int k, const std::function<void()>& then)
{
    auto* move = MoveBy::create(1.0f, {-windowWidth(), 0});
    if (then)
        tools[k]->runAction(Sequence::create(move, CallFunc::create(then)));
    else
        tools[k]->runAction(move);
}

// Reads panelStage before toolsMoving1() raises it, so the answer is for the stage now ending.
// Stages 3, 4 and 6 are the three face packs, which share one set of tools.
std::vector<int> FaceSpa::stageTools() const
{
    switch (panelStage) {
    case 1: return {kSoap, kShower};
    case 2: return {kTowel};
    case 3:
    case 4:
    case 6: return {kPackDisplay, kApplicator, kShower};
    case 5: return {kSteamer1};
    case 7: return {kSteamer2};
    default: return {};
    }
}

void FaceSpa::toolsMoving()
{
    for (int k : stageTools()) slideOut(k);
    scheduleOnce([this](float) { toolsMoving1(); }, 1.0f, "toolsMoving1");
}

void FaceSpa::placeRight(int k)
{
    // The slide out may still have its last frame to run, which would carry the tool on from
    // where it was: it has arrived, so end it here.
    tools[k]->stopAllActions();
    // In a window 768 wide the shower, with its slot at x 532, has slid out to -236; it is set to
    // 1300 and the next slide ends at 532.
    tools[k]->setPosition({savedPositions[k].x + windowWidth(), savedPositions[k].y});
}

void FaceSpa::changePack(const char* display, const char* applicator, const char* pack, const char* applicatorInHand)
{
    // 254 keeps both from being picked during the slide. The applicator gets 255 on arrival, and
    // the shower stays dim until masking() has finished the pack.
    tools[kPackDisplay]->setOpacity(254);
    tools[kApplicator]->setOpacity(254);
    tools[kPackDisplay]->setTexture(display);
    tools[kApplicator]->setTexture(applicator);
    facePack->setTexture(pack);
    inHand[kApplicator]->setTexture(applicatorInHand);
    for (int k : {kShower, kPackDisplay, kApplicator}) placeRight(k);
    slideIn(kShower);
    slideIn(kPackDisplay);
    slideIn(kApplicator, [this] {
        tools[kApplicator]->setOpacity(255);
        armHint(kApplicatorHint.start, kApplicatorHint.a, kApplicatorHint.b);
    });
}

// A case number names the stage that has just ended: case 1 follows the rinse and brings the
// towel, case 7 follows the second steamer and ends the activity.
void FaceSpa::toolsMoving1()
{
    const float w = windowWidth();
    // A steamer comes in, fades in and shows its hint: it is offered as soon as it is on screen.
    auto steamerIn = [this](int k) {
        tools[k]->runAction(Sequence::create(
            MoveBy::create(1.0f, {-windowWidth(), 0}), FadeIn::create(0.01f),
            CallFunc::create([this] { armHint(kSteamerHint.start, kSteamerHint.a, kSteamerHint.b); })));
    };
    switch (panelStage) {
    case 1:
        tools[kTowel]->runAction(
            Sequence::create(MoveBy::create(1.0f, {-w, 0}), FadeIn::create(0.01f), CallFunc::create([this] {
                                 tools[kTowel]->setOpacity(255);
                                 armHint(kTowelHint.start, kTowelHint.a, kTowelHint.b);
                             })));
        break;
    case 2:
        // The shower went out to the left after the rinse and has to start from the right again;
        // the display and the applicator have waited there since init().
        placeRight(kShower);
        slideIn(kShower);
        slideIn(kPackDisplay);
        slideIn(kApplicator, [this] {
            tools[kPackDisplay]->setOpacity(254);
            tools[kApplicator]->setOpacity(255);
            armHint(kApplicatorHint.start, kApplicatorHint.a, kApplicatorHint.b);
        });
        break;
    case 3: changePack("SVtool61.png", "SVtool6.png", "SVmask4.png", "SVuseTool6.png"); break;
    case 4: steamerIn(kSteamer1); break;
    case 5: changePack("SVtool71.png", "SVtool7.png", "SVmask3.png", "SVuseTool7.png"); break;
    case 6: steamerIn(kSteamer2); break;
    case 7: activityComplete(this, overlay); break;
    default: break;
    }
    // Raised after the switch, so the next toolsMoving() slides out the tools brought in here.
    ++panelStage;
}
