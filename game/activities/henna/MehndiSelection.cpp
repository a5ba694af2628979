// Henna design selection: the strip glides in from its last designs, a tap on a thumbnail shows
// that design stained red on the body, and the pulsing next sprite leads to the application.
#include "game/activities/henna/MehndiSelection.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/activities/henna/HennaFiles.h"
#include "game/activities/henna/MehndiView.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;

// Lets the player pick a henna design and stores its number in SelectedMehndi, which the
// application scene reads to load its images. The scene is built with no design chosen, an
// invisible preview and a next sprite of scale 0. A finished tap on a thumbnail sets the number,
// shows the preview and brings out the next sprite; a touch on that sprite then replaces the
// scene. Positions depend on isHandMehndi and are shifted by iDiffY, down for the hand and up for
// the leg.
Scene* MehndiSelection::createScene() { return createSceneWith<MehndiSelection>(); }

bool MehndiSelection::init()
{
    if (!Layer::init()) return false;
    // Thumbnail tags start at 1, so 0 matches none of them and the first tap on any thumbnail
    // counts as a new choice.
    SelectedMehndi = 0;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // This must run before the next sprite is created, since that sprite copies the next button's
    // position once and would not follow a later move.
    if (!isHandMehndi) adjustOverlayForLeg();

    // Takes the place of the overlay's next button, which stays hidden here.
    nextSprite = createSprite(this, "uiNext.png", overlay->getNextButton()->getPosition(), 100);
    // Scale 0 both hides the sprite and marks that no design is chosen yet; MainItemSelect tests
    // it.
    nextSprite->setScale(0);

    const Size window = Director::getInstance()->getVisibleSize();
    background = createSprite(this, "LMBg.jpg", {window.width / 2, window.height / 2});
    background->setScale(1, bgS);

    // The strip takes its width from the panel, so the body, which creates the panel, comes first.
    createBody();
    createStrip();

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void MehndiSelection::adjustOverlayForLeg()
{
    SdkboxHelper::hideBanner();
    overlay->getBannerStrip()->setOpacity(0);
    // The leg's panel takes the top: the corner buttons go below it (less far on short screens).
    for (Sprite* button : {overlay->getLevelButton(), overlay->getNextButton()}) {
        button->setPositionY(button->getPositionY() - 250);
        // A button at y 900 ends at 650, or at 775 when iDiffY is below 100.
        if (iDiffY < 100) button->setPositionY(button->getPositionY() + 125);
    }
}

void MehndiSelection::createBody()
{
    if (isHandMehndi) {
        body = createSprite(this, "HMHand.png", {384, 480 - iDiffY});
        preview = createSprite(this, numberedFile("HMRedMehndi%d.png", 1), {384, 474 - iDiffY});
        // Design 1 is just a first texture; it stays invisible until a tap loads the chosen one.
        preview->setOpacity(0);
        nail = createSprite(this, "HMNail0.png", {384, 686 - iDiffY});
        panel = createSprite(this, "HMPanel.png", {384, 88 - iDiffY});
    } else {
        body = createSprite(this, "LMLeg.png", {389, iDiffY + 518});
        preview = createSprite(this, numberedFile("LMRedMehndi%d.png", 1), {390, iDiffY + 444});
        preview->setOpacity(0);
        panel = createSprite(this, "LMPanel.png", {384, iDiffY + 916});
    }
}

void MehndiSelection::createStrip()
{
    const float panelWidth = panel->getContentSize().width;
    strip = ui::ScrollView::create();
    strip->setContentSize({panelWidth, 130});
    strip->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    strip->setBounceEnabled(false);
    strip->setTouchEnabled(true);
    strip->setInnerContainerSize({1.65f * panelWidth, 130});
    strip->setScrollBarEnabled(false);
    // Touches on the strip also go on to the scene's own listener, as do those on the thumbnails
    // below.
    strip->setSwallowTouches(false);
    addChild(strip, 0);
    strip->setPosition(isHandMehndi ? Vec2{0, -iDiffY} : Vec2{0, iDiffY + 795});

    // Shown from its end, the strip glides back to the first designs.
    strip->scrollToRight(0.005f, false);
    // The wait gives the jump to the right end time to finish before the one-second glide starts.
    runAction(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { strip->scrollToLeft(1.0f, false); })));

    const char* pattern = isHandMehndi ? "HMMehndiThumb%d.png" : "LMMehndiThumb%d.png";
    for (int n = 1; n <= kDesignCount; ++n) {
        ui::Button* thumb = ui::Button::create(numberedFile(pattern, n));
        thumb->setTouchEnabled(true);
        thumb->setTag(n);
        thumb->setContentSize({100, 100});
        thumb->setZoomScale(0);
        thumb->setSwallowTouches(false);
        thumb->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType type) { MainItemSelect(sender, type); });
        strip->addChild(thumb);
        // The tenth thumbnail lies at 72 + 125 * 9 = 1197, which the inner width of 1.65 panels
        // has to cover.
        thumb->setPosition({72 + 125.0f * static_cast<float>(n - 1), 65});
    }
}

void MehndiSelection::MainItemSelect(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) return;
    auto* thumb = dynamic_cast<ui::Button*>(sender);
    if (!thumb) return;
    // A thumbnail still playing its tap effect is ignored, and so is the design already shown, so
    // neither repeats the sounds and particles.
    if (thumb->getNumberOfRunningActions() > 0 || thumb->getTag() == SelectedMehndi) return;

    // True for the first choice alone: from then on the scale swings between 0.9 and 1. Later taps
    // therefore don't start a second endless pulse on top of the first.
    if (nextSprite->getScaleX() == 0) {
        overlay->getLevelButton()->setScale(0);
        nextSprite->setScale(1);
        const float sx = nextSprite->getScaleX(), sy = nextSprite->getScaleY();
        nextSprite->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.2f, sx - 0.1f, sy - 0.1f), ScaleTo::create(0.2f, sx, sy))));
    }

    SelectedMehndi = thumb->getTag();
    SimpleEffect(thumb);
    tapSound();

    preview->setTexture(numberedFile(isHandMehndi ? "HMRedMehndi%d.png" : "LMRedMehndi%d.png", SelectedMehndi));
    preview->setOpacity(255);

    particleSound();
    // One burst for each hand or foot; the points shift with iDiffY in the same direction as the
    // body.
    const Vec2 left = isHandMehndi ? Vec2{163, 445 - iDiffY} : Vec2{244, iDiffY + 516};
    const Vec2 right = isHandMehndi ? Vec2{605, 445 - iDiffY} : Vec2{538, iDiffY + 516};
    addStepParticle(this, left);
    addStepParticle(this, right);
}

bool MehndiSelection::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // At scale 0 the box has no area, so the way on opens with the first chosen design.
    if (nextSprite->getBoundingBox().containsPoint(touchPoint)) {
        // Switched off before the scene is replaced, so a second touch can't replace it again.
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(nextSprite);
        Director::getInstance()->replaceScene(TransitionFade::create(0, MehndiView::createScene()));
    }
    return true;
}

void MehndiSelection::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void MehndiSelection::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
