// The ceremony: garlands, the offering, two pictures at the fire, the mark rubbed on, the necklace.
#include "game/activities/story/WeddingView.h"

#include "engine/action/Animate.h"
#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/render/RenderTexture.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/ToolStates.h"

#include <cmath>
#include <string>
#include <vector>

using namespace stage;

namespace {

// A tool's opacity is its state (game/app/ToolStates.h). The tap tools (3, 4, 5) stay chosen
// once used; only the dragged ones are marked done.

Size windowSize() { return Director::getInstance()->getWinSize(); }
Vec2 windowCentre() { return {windowSize().width / 2, windowSize().height / 2}; }

CallFunc* call(std::function<void()> f) { return CallFunc::create(std::move(f)); }

}  // namespace

Scene* WeddingView::createScene() { return createSceneWith<WeddingView>(); }

bool WeddingView::init()
{
    if (!Layer::init()) return false;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Without extra height the banner strip would cut off the groom's turban.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
    }

    addSceneContents();
    addTools();
    addPicturePopup();

    for (int i = 0; i < 5; ++i) {
        flowers[i] = ParticleSystemQuad::create("FeraFlower" + std::to_string(i + 1) + ".plist");
        addChild(flowers[i], 10);
        flowers[i]->setPosition({365, iDiffY + 1100});
        flowers[i]->stopSystem();
        flowers[i]->setVisible(false);
    }

    inHand1 = createSprite(this, "WVUse1.png", kParked, 10);
    inHand2 = createSprite(this, "WVUse2.png", kParked, 10);
    inHand6 = createSprite(this, "WVUse6.png", kParked, 10);

    const Size window = windowSize();
    canvas.create(this, {std::floor(window.width), std::floor(window.height)}, windowCentre(), 15);
    probe = createProbe(this, 1.5f);

    hintHand = createSprite(this, "commonHint.png", kParked, 90);
    hintShow(1);

    setScale(iSx, iSy);
    touchListener = addTouchListener(this);
    // A touch the system takes away ends like a lifted finger: the item goes back to the panel
    // instead of staying in hand with its tool locked.
    touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    EnableTouch();
    return true;
}

void WeddingView::addSceneContents()
{
    createSprite(this, "Homebg.jpg", windowCentre())->setScale(bgS);
    createSprite(this, "HomeCharacter.png", {384, 563});
    createSprite(this, "HomeBoyHead.png", {221, 801});
    createSprite(this, "HomeGirlHead.png", {537, 848});

    Sprite* groomBlink = createSprite(this, "HomeBoyEB.png", {216, 813});
    groomBlink->setVisible(false);
    groomBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.5f), Blink::create(0.2f, 1))));
    Sprite* brideBlink = createSprite(this, "HomeGirlEB.png", {536, 800});
    brideBlink->setVisible(false);
    brideBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(3), Blink::create(0.2f, 1))));

    createSprite(this, "HomeKund1.png", {369, 309});
    target2 = createSprite(this, "WVUse2.png", {376, 574});
    target2->setScale(0);
    headMark = createSprite(this, "WVUse5.png", {537, 854});
    headMark->setScale(0.1f);
    headMark->setVisible(false);
    target6 = createSprite(this, "WVUse6.png", {536, 635});
    target6->setScale(0.75f, 0.85f);
    target6->setVisible(false);
    target1a = createSprite(this, "WVUse1.png", {216, 563});
    target1a->setScale(0);
    target1b = createSprite(this, "WVUse11.png", {539, 579});
    target1b->setScale(0);

    Sprite* fire = createSprite(this, "HomeFire1.png", {353, 567});
    std::vector<std::string> frames;
    for (int i = 1; i <= 25; ++i) frames.push_back("HomeFire" + std::to_string(i) + ".png");
    fire->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
    createSprite(this, "HomeKund2.png", {369, 309});

    // The backdrop reaches down past the bottom of the visible area on tall screens.
    Sprite* backdrop = createSprite(this, "MVpanel1.png", {384, 0});
    backdrop->setAnchorPoint({0.5f, 1});
    const Size panelSize = backdrop->getContentSize();
    backdrop->setPosition({384, panelSize.height / 2 + 146});
    backdrop->setTextureRect(Rect(0, 0, panelSize.width, panelSize.height + 2 * iDiffY));
    createSprite(this, "MVpanel1.png", {384, 146});
}

void WeddingView::addTools()
{
    const float W = windowSize().width;
    tools[1] = createSprite(this, "WVTool2.png", {384, 213});
    icon1a = createSprite(tools[1], "WVTool11.png", {152, 106});
    icon1b = createSprite(tools[1], "WVTool11.png", {107, 106});
    tools[2] = createSprite(this, "WVTool2.png", {W + 384, 213});
    icon2 = createSprite(tools[2], "WVTool21.png", {140, 106});
    icon2->setRotation(30);
    tools[3] = createSprite(this, "WVTool3.png", {W + 384, 229});
    tools[4] = createSprite(this, "WVTool4.png", {W + 384, 224});
    tools[5] = createSprite(this, "WVTool5.png", {W + 384, 211});
    tools[6] = createSprite(this, "WVTool6.png", {W + 384, 234});
    icon6 = createSprite(tools[6], "WVTool61.png", {80, 87});
}

void WeddingView::addPicturePopup()
{
    popup = Layer::create();
    addChild(popup, 10);
    popupBackdrop = createSprite(popup, "LoadingBg.jpg", windowCentre());
    popupBackdrop->setColor({0, 0, 0});
    popupBackdrop->setOpacity(150);
    popupBackdrop->setScale(2);
    picture = createSprite(popup, "WVUse51.png", {384, 512});
    picture->setScale(bgS);
    pictureOverlay = createSprite(popup, "WVUse41.png", {384, 512});
    pictureOverlay->setVisible(false);

    title = Label::createWithTTF("Mangal Fera", "DroidSans-Bold.ttf", 80);
    popup->addChild(title);
    title->setDimensions(500, 300);
    title->setHorizontalAlignment(TextHAlignment::CENTER);
    title->setTextColor(Color4B{255, 255, 255, 255});
    title->enableOutline(Color4B{0, 0, 0, 255}, 3);
    title->setPosition({384, 250});
    title->setVisible(false);

    closeUpMark = createSprite(popup, "WVUse5.png", {404, 738});
    closeUpMark->setVisible(false);
    popup->setScale(0);
}

void WeddingView::EnableTouch() { touchListener->setEnabled(true); }
void WeddingView::DisableTouch() { touchListener->setEnabled(false); }

void WeddingView::TouchMethod(float seconds)
{
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, seconds, "EnableTouch");
}

bool WeddingView::itemInHand() const
{
    for (int n : {1, 2, 6})
        if (tools[n]->getOpacity() == kChosen) return true;
    return false;
}

void WeddingView::hintShow(int hint)
{
    // A hint due while the player already holds an item waits: the return shows it again.
    if (itemInHand()) return;
    hintHand->stopAllActions();
    struct Path {
        Vec2 from, to;
    };
    Path path;
    switch (hint) {
    case 1: path = {tools[1]->getPosition(), target1a->getPosition()}; break;
    case 2: path = {tools[1]->getPosition(), target1b->getPosition()}; break;
    case 3: path = {tools[2]->getPosition(), target2->getPosition()}; break;
    case 4: path = {tools[6]->getPosition(), target6->getPosition()}; break;
    case 5: path = {{432, 766}, {432, 648}}; break;
    default: hintHand->setVisible(true); return;
    }
    hintHand->runAction(RepeatForever::create(Sequence::create(Place::create(path.from), MoveTo::create(1, path.to))));
    hintHand->setVisible(true);
}

void WeddingView::slideTools(Sprite* used, Sprite* next)
{
    const float W = windowSize().width;
    used->runAction(MoveBy::create(0.3f, {-W, 0}));
    next->runAction(MoveBy::create(0.3f, {-W, 0}));
}

bool WeddingView::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    auto offered = [this](int n) {
        return tools[n]->getBoundingBox().containsPoint(touchPoint) && tools[n]->getOpacity() == kOffered;
    };

    if (offered(2)) {
        pickUp(tools[2], inHand2);
        icon2->setVisible(false);
    } else if (offered(1)) {
        pickUp(tools[1], inHand1);
        if (target1a->getScale() == 0)
            icon1a->setVisible(false);
        else if (target1b->getScale() == 0)
            icon1b->setVisible(false);
    } else if (offered(5)) {
        picture->setScale(1);
        picture->setTexture("WVUse51.png");
        tools[5]->setOpacity(kChosen);
        tapSound();
        TouchMethod(0.4f);
        SimpleEffect(tools[5]);
        popup->runAction(Sequence::create(ScaleTo::create(0.2f, 1), call([this] { startRubbing(); })));
    } else if (offered(6)) {
        pickUp(tools[6], inHand6);
        icon6->setVisible(false);
    }

    if (offered(3))
        openPicture(3);
    else if (offered(4))
        openPicture(4);
    return true;
}

void WeddingView::pickUp(Sprite* tool, Sprite* inHand)
{
    hintHand->setVisible(false);
    tool->setOpacity(kChosen);
    tapSound();
    SimpleEffect(tool);
    inHand->setPosition(touchPoint);
    startPoint = touchPoint;
}

void WeddingView::openPicture(int pictureNumber)
{
    Sprite* tool = tools[pictureNumber];
    if (pictureNumber == 4) {
        pictureOverlay->setVisible(true);
        title->setVisible(true);
    }
    picture->setTexture("WVUse" + std::to_string(pictureNumber) + ".jpg");
    tool->setOpacity(kChosen);
    tapSound();
    SimpleEffect(tool);
    popup->runAction(ScaleTo::create(0.2f, 1));
    playSound("FullParticle.mp3");
    for (ParticleSystemQuad* f : flowers) {
        f->resetSystem();
        f->setVisible(true);
    }
    TouchMethod(6.5f);
    runAction(Sequence::create(DelayTime::create(6), call([this] {
                                   for (ParticleSystemQuad* f : flowers) {
                                       f->stopSystem();
                                       f->setVisible(false);
                                   }
                                   popup->runAction(ScaleTo::create(0.2f, 0));
                               }),
                               DelayTime::create(0.5f), call([this, tool, pictureNumber] {
                                   pictureOverlay->setVisible(false);
                                   title->setVisible(false);
                                   slideTools(tool, tools[pictureNumber + 1]);
                               })));
}

void WeddingView::startRubbing()
{
    // The canvas gets the close-up as it is now, without the mark and the dark backdrop; the
    // stamps then clear it where the player rubs, and the mark under it shows through.
    popupBackdrop->setVisible(false);
    canvas.snapshot(this, {popup});
    closeUpMark->setVisible(true);
    popupBackdrop->setVisible(true);
    checkpoints.fill({{407, 787}, {406, 739}, {406, 698}, {403, 658}});
    hintShow(5);
}

void WeddingView::celebrateGift(Sprite* icon, Sprite* inHand, Sprite* target)
{
    icon->setScale(0);
    hintHand->setVisible(false);
    TouchMethod(1);
    inHand->setPosition(kParked);
    addStepParticle(this, target->getPosition());
    particleSound();
}

void WeddingView::onTouchMoved(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    touchLocation = touch->getLocation();
    previousTouchLocation = touch->getPreviousLocation();

    if (tools[6]->getOpacity() == kChosen) {
        inHand6->setPosition(touchPoint);
        if (inHand6->getBoundingBox().containsPoint(target6->getPosition())) {
            tools[6]->setOpacity(kDone);
            inHand6->setOpacity(0);
            target6->setVisible(true);
            celebrateGift(icon6, inHand6, target6);
            runAction(Sequence::create(DelayTime::create(1), call([this] {
                                           tools[6]->runAction(MoveBy::create(0.3f, {-500, 0}));
                                       }),
                                       DelayTime::create(1), call([this] { ceremonyDone(); })));
        }
    } else if (tools[2]->getOpacity() == kChosen) {
        inHand2->setPosition(touchPoint);
        if (inHand2->getBoundingBox().containsPoint(target2->getPosition())) {
            tools[2]->setOpacity(kDone);
            inHand2->setOpacity(0);
            target2->setScale(1);
            celebrateGift(icon2, inHand2, target2);
            runAction(Sequence::create(DelayTime::create(1), call([this] { slideTools(tools[2], tools[3]); })));
        }
    } else if (tools[1]->getOpacity() == kChosen) {
        inHand1->setPosition(touchPoint);
        const Rect box = inHand1->getBoundingBox();
        if (box.containsPoint(target1a->getPosition()) && target1a->getScale() == 0 && icon1a->getScale() != 0) {
            target1a->setScale(1);
            tools[1]->setOpacity(kOffered);
            celebrateGift(icon1a, inHand1, target1a);
            runAction(Sequence::create(DelayTime::create(1), call([this] { hintShow(2); })));
        } else if (box.containsPoint(target1b->getPosition()) && target1b->getScale() == 0 && icon1a->getScale() == 0) {
            target1b->setScale(1);
            tools[1]->setOpacity(kDone);
            celebrateGift(icon1b, inHand1, target1b);
            runAction(Sequence::create(DelayTime::create(1), call([this] { slideTools(tools[1], tools[2]); }),
                                       DelayTime::create(0.4f), call([this] { hintShow(3); })));
        }
    } else if (closeUpMark->isVisible() && closeUpMark->getOpacity() == kOffered) {
        rub();
    }
}

void WeddingView::rub()
{
    // Counted in screen units: on a tall screen the same design-space move draws fewer stamps.
    const float dx = touchLocation.x - previousTouchLocation.x;
    const float dy = touchLocation.y - previousTouchLocation.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    canvas.beginStamps();
    if (d > 0) {
        const int stamps = static_cast<int>(std::ceil(d));
        for (int i = 0; i < stamps; ++i) {
            const float rotation = static_cast<float>(random32() % 211 + 150);
            probe->setPosition(touchPoint);
            canvas.stamp(touchPoint, 2, rotation);
        }
    }
    canvas.endStamps();

    // A still finger tests the probe where it last was.
    if (checkpoints.removeAllInside(probe->getBoundingBox()) > 0) hintHand->setVisible(false);
    if (!checkpoints.empty()) return;

    headMark->setVisible(true);
    canvas.clear();
    addStepParticle(this, closeUpMark->getPosition());
    particleSound();
    closeUpMark->setOpacity(kChosen);
    TouchMethod(2);
    popup->runAction(Sequence::create(DelayTime::create(1), ScaleTo::create(0.2f, 0),
                                      call([this] { slideTools(tools[5], tools[6]); }), DelayTime::create(0.5f),
                                      call([this] { hintShow(4); })));
}

void WeddingView::returnItem(Sprite* inHand, const std::function<void()>& whenBack)
{
    TouchMethod(0.32f);
    inHand->runAction(Sequence::create(MoveTo::create(0.25f, startPoint), Place::create(kParked), call(whenBack)));
}

void WeddingView::onTouchEnded(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (tools[2]->getOpacity() == kChosen) {
        returnItem(inHand2, [this] {
            tools[2]->setOpacity(kOffered);
            icon2->setVisible(true);
            hintShow(3);
        });
    } else if (tools[1]->getOpacity() == kChosen) {
        returnItem(inHand1, [this] {
            tools[1]->setOpacity(kOffered);
            icon1a->setVisible(true);
            icon1b->setVisible(true);
            hintShow(icon1a->getScale() != 0 ? 1 : 2);
        });
    } else if (tools[6]->getOpacity() == kChosen) {
        returnItem(inHand6, [this] {
            tools[6]->setOpacity(kOffered);
            icon6->setVisible(true);
            hintShow(4);
        });
    }
}

void WeddingView::ceremonyDone() { activityComplete(this, overlay); }
