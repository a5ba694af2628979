// The home screen: music, the couple and the fire, the six buttons, share, and the exit popup.
#include "game/app/MainScreen.h"

#include "engine/action/Animate.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/AlertPopup.h"
#include "game/app/Completion.h"
#include "game/app/GameConfig.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/NextScene.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/SharePicture.h"
#include "platform/OpenUrl.h"

using namespace stage;

namespace {

// Builds the home screen, starts its music and answers six buttons and the back key. The tags
// double as indexes into the buttons array: addButtons fills it in tag order and SelectItem acts
// on the tag of the pressed button. Play sets the background's opacity to 254, and SelectItem and
// onKeyReleased read that as a sign that the scene is leaving. While the exit popup is a child of
// the layer, found by its tag, the buttons do nothing.
enum ButtonTag { kPlay = 0, kSound = 1, kShare = 2, kRate = 3, kMore = 4, kPrivacy = 5 };

// Sound is switched by volume alone: the music keeps playing silently and is heard again from
// wherever it has got to.
void applySoundVolumes(bool on)
{
    SimpleAudioEngine::getInstance()->setEffectsVolume(on ? 1 : 0);
    SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(on ? 1 : 0);
}

}  // namespace

Scene* MainScreen::createScene() { return createSceneWith<MainScreen>(); }

bool MainScreen::init()
{
    if (!Layer::init()) return false;

    SdkboxHelper::hideBanner();
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("wedding1.mp3", true);
    // Provisional: addButtons runs later in init and sets the volumes by isSound, so music stays
    // silent if sound was off.
    audio->setBackgroundMusicVolume(1);
    // Coming home resets the chooser: on an ordinary visit it opens on the page of level 1.
    ViewNo = 1;

    background = createSprite(this, "Homebg.jpg", {384, 512});
    background->setScaleY(bgS);

    createSprite(this, "HomeCharacter.png", {384, 563});
    createSprite(this, "HomeBoyHead.png", {221, 801});
    createSprite(this, "HomeGirlHead.png", {537, 848});

    Sprite* boyBlink = createSprite(this, "HomeBoyEB.png", {216, 813});
    boyBlink->setVisible(false);
    boyBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.5f), Blink::create(0.2f, 1))));
    Sprite* girlBlink = createSprite(this, "HomeGirlEB.png", {536, 800});
    girlBlink->setVisible(false);
    // This cycle lasts 3.2 seconds and the other 2.7, so the two blinks drift apart.
    girlBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(3), Blink::create(0.2f, 1))));

    // The order of creation is the drawing order here: the fire has to be added between the two
    // HomeKund pictures to appear inside them.
    createSprite(this, "HomeKund1.png", {369, 309});
    Sprite* fire = createSprite(this, "HomeFire1.png", {353, 567});
    std::vector<std::string> frames;
    // 25 frames of 0.1 seconds make a loop of 2.5 seconds.
    for (int i = 1; i <= 25; ++i) frames.push_back("HomeFire" + std::to_string(i) + ".png");
    fire->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
    createSprite(this, "HomeKund2.png", {369, 309});

    Sprite* panel = createSprite(this, "HomePanel.png", {384, 0});
    // Hung from its top edge, this copy grows downwards only and fills the space below the design
    // area. For a panel 200 high and iDiffY 100, its top is at 170 and its 400 units reach down to
    // -230, while the copy added next covers -30 to 170.
    panel->setAnchorPoint({0.5f, 1});
    const Size panelSize = panel->getContentSize();
    panel->setPosition({384, 0.5f * panelSize.height + 70});
    panel->setTextureRect(Rect(0, 0, panelSize.width, panelSize.height + 2 * iDiffY));
    createSprite(this, "HomePanel.png", {384, 70});
    createSprite(this, "HomeTitle.png", {384, 32});

    addButtons();

    touchListener = addTouchListener(this);
    scheduleOnce([this](float) { keybackOn(); }, 2, "keybackOn");
    setScale(iSx, iSy);
    return true;
}

void MainScreen::addButtons()
{
    // A button waits at start, outside the design area, for delay seconds, then moves by slide; it
    // comes to rest at their sum.
    struct Entry {
        const char* image;
        Vec2 start;
        float delay;
        Vec2 slide;
    };
    // Rows must follow the order of ButtonTag. Play rests at (364, 190), from -610 + 800, and
    // sound at (556, 150), from 1556 - 1000.
    const Entry entries[6] = {
        {"HomePlay.png", {364, -610}, 0.25f, {0, 800}}, {"uiSoundOn.png", {1556, 150}, 0.2f, {-1000, 0}},
        {"uiShare.png", {1704, 150}, 0.4f, {-1000, 0}}, {"uiRate.png", {-817, 150}, 0.2f, {1000, 0}},
        {"uiMore.png", {-944, 150}, 0.3f, {1000, 0}},   {"uiPrivacy.png", {1678, iDiffYBtn + 980}, 0.25f, {-1000, 0}},
    };
    for (int tag = 0; tag < 6; ++tag) {
        const Entry& e = entries[tag];
        ui::Button* button = ui::Button::create(e.image);
        button->setPosition(e.start);
        FiniteTimeAction* slide = EaseElasticOut::create(MoveBy::create(0.5f, e.slide), 1);
        if (tag == kPlay) {
            // A sequence needs steps of finite length, so the pulse is a Repeat with a huge count
            // and not a RepeatForever. It starts once the slide is over.
            auto* pulse = Repeat::create(
                Sequence::create(ScaleTo::create(0.3f, 0.9f), EaseExponentialOut::create(ScaleTo::create(0.6f, 1))),
                4294967295u);
            button->runAction(Sequence::create(DelayTime::create(e.delay), slide, pulse));
        } else {
            button->runAction(Sequence::create(DelayTime::create(e.delay), slide));
        }
        buttons[tag] = button;
    }
    // isSound outlives the scene, so the picture and the volumes are brought in line with it on
    // each visit.
    if (isSound) {
        buttons[kSound]->loadTextureNormal("uiSoundOn.png");
        applySoundVolumes(true);
    } else {
        buttons[kSound]->loadTextureNormal("uiSoundOff.png");
        applySoundVolumes(false);
    }
    for (int tag = 0; tag < 6; ++tag) {
        ui::Button* button = buttons[tag];
        addChild(button);
        button->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });
        button->setZoomScale(0);
        button->setTouchEnabled(true);
        button->setTag(tag);
    }
}

void MainScreen::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) return;
    if (getChildByTag(kExitPopupTag)) return;
    auto* button = static_cast<ui::Button*>(sender);
    const int tag = button->getTag();

    if (tag == kPlay) {
        // Ends the endless pulse, which would otherwise fight the press effect over the scale.
        // Setting the scale to 1 next gives SimpleEffect the right size to return to.
        button->stopAllActions();
        button->setScale(1);
        buttonSound();
        SimpleEffect(button);
        // One step below opaque: the eye does not notice it, but the handlers can test for it.
        background->setOpacity(254);
        addStepParticle(this, button->getPosition());
        particleSound();
        runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] { NextScene(0); })));
    }
    // Play also arrives here and returns, since its mark has just been set. Other buttons are
    // ignored while they slide in or still show their last press, so a quick double tap switches
    // the sound only once.
    if (button->getNumberOfRunningActions() != 0 || background->getOpacity() == 254) return;
    buttonSound();
    SimpleEffect(button);
    switch (tag) {
    case kSound:
        isSound = !isSound;
        button->loadTextureNormal(isSound ? "uiSoundOn.png" : "uiSoundOff.png");
        applySoundVolumes(isSound);
        break;
    case kShare: share(button); break;
    case kRate: SdkboxHelper::OpenPlayStore(); break;
    case kMore: platform::openURL(GameConfig::kMoreGamesUrl); break;
    case kPrivacy: platform::openURL(GameConfig::kPrivacyPolicyUrl); break;
    default: break;
    }
}

void MainScreen::share(ui::Button* shareButton)
{
    shareButton->runAction(FadeIn::create(1));
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();

    RenderTexture* target = RenderTexture::create(768, 1024);
    target->setPosition({384, 512});
    // The buttons are left out of the shared picture and shown again right after the drawing.
    for (ui::Button* button : buttons) button->setVisible(false);
    // The picture is the design area itself: on screens wider than 3:4 a horizontal scale of
    // iSx would squeeze it and leave transparent strips at the sides.
    setScale(1, 1);
    background->setScaleY(1);
    target->begin();
    target->draw(this);
    target->end();
    for (ui::Button* button : buttons) button->setVisible(true);
    // The screen's own scales come back before this function returns, so no frame is shown with
    // the picture's layout.
    background->setScaleY(bgS);
    setScale(iSx, iSy);

    sharePicture(target, this);
}

void MainScreen::keybackOn() { keyListener = addKeyListener(this); }

bool MainScreen::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // Accepted so that the later move and end events of the touch arrive too.
    return true;
}
void MainScreen::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void MainScreen::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }

void MainScreen::onKeyReleased(KeyCode keyCode, Event*)
{
    if (keyCode != KeyCode::BACK) return;
    if (background->getOpacity() == 254) return;  // play was pressed: the route is on its way
    // A second press of the back key closes the popup that the first one opened.
    if (Node* popup = getChildByTag(kExitPopupTag)) {
        popup->removeFromParent();
        return;
    }
    AlertPopup* popup = AlertPopup::create();
    addChild(popup, 50000);
    popup->setGlobalZOrder(1000);
    // The tag is how this handler and SelectItem find the open popup; without it the buttons would
    // stay active beneath it.
    popup->setTag(kExitPopupTag);
}
